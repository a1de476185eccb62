/*
 * Provides a test double for the movie player and a harness that builds the program's windows with
 * it. FakePlayer logs each setMovie, Play, Stop, GetVariable and SetVariable call as a line in
 * calls, and remembers the last movie and tension. It throws PlayerError from the operation named
 * in failing before doing anything else. FakeProgram gives createWindows a factory that makes such
 * players and keeps them in creation order; main, xp and panel reach the main window and its two
 * players.
 */
#pragma once
// A player that plays nothing: it records the calls the windows make, answers "etirement" from a
// script, and can be told to fail like a player whose engine is gone.
#include "app/formtobrel.h"
#include "app/tobrelapplication.h"
#include "app/windowset.h"
#include "player/movieplayer.h"

#include <QList>
#include <QStringList>

class FakePlayer : public tobrel::MoviePlayer
{
public:
    using MoviePlayer::MoviePlayer;

    QStringList calls;
    QString etirement = QStringLiteral("0");
    QString lastTension;
    QString lastMovie;
    // Compared by fail with the name each operation passes; any other text makes no operation
    // throw.
    QString failing; // name of the operation that throws: "setMovie", "GetVariable", "SetVariable"

    void setMovie(const QString& path) override
    {
        // Checked first: a failing load leaves lastMovie and calls as they were.
        fail("setMovie");
        lastMovie = path;
        calls << QStringLiteral("Movie ") + path;
    }
    void Play() override { calls << QStringLiteral("Play"); }
    void Stop() override { calls << QStringLiteral("Stop"); }
    QString GetVariable(const QString& name) override
    {
        fail("GetVariable");
        calls << QStringLiteral("Get ") + name;
        // Only etirement has an answer; any other name yields a null QString.
        return name == QLatin1String("etirement") ? etirement : QString();
    }
    void SetVariable(const QString& name, const QString& value) override
    {
        fail("SetVariable");
        calls << QStringLiteral("Set ") + name + QLatin1Char('=') + value;
        if (name == QLatin1String("tension")) lastTension = value;
    }
    // Counts the logged lines beginning with prefix; for example, count("Movie ") counts the
    // loads.
    int count(const QString& prefix) const
    {
        int n = 0;
        for (const QString& c : calls)
            n += c.startsWith(prefix) ? 1 : 0;
        return n;
    }

private:
    void fail(const char* operation)
    {
        // The message stands for a player whose engine is gone; callers see the same exception
        // type as from a real player.
        if (failing == QLatin1String(operation)) throw tobrel::PlayerError("lecteur indisponible");
    }
};

// The four windows made with fake players, as start-up makes them.
struct FakeProgram {
    QList<FakePlayer*> players;
    tobrel::WindowSet windows;
    FakeProgram()
    {
        // Every player the windows ask for comes through here, so players holds all of them.
        tobrel::createWindows(windows, [this](QWidget* parent) {
            auto* p = new FakePlayer(parent);
            players.append(p);
            return p;
        });
    }
    tobrel::TFormTobrel& main() { return *windows.FormTobrel; }
    // The static_cast holds only because every player was made by the factory above.
    FakePlayer& xp() { return *static_cast<FakePlayer*>(windows.FormTobrel->FlashXP); }
    FakePlayer& panel() { return *static_cast<FakePlayer*>(windows.FormTobrel->FlashMenu); }
};

// Order kept in main: the runtime is prepared before the application object exists, and the tests
// run while it is alive.
#define TOBREL_APP_TEST_MAIN(TestClass)                                                                      \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        tobrel::MoviePlayer::prepareRuntime();                                                               \
        tobrel::TobrelApplication app(argc, argv);                                                           \
        QApplication::setStyle(QStringLiteral("Fusion"));                                                    \
        TestClass tc;                                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
