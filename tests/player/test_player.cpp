/*
 * Exercises MoviePlayer: init makes a fresh player from defaultPlayerFactory, shows it at 320 ×
 * 240, and cleanup destroys it, so no scene state passes from one test to the next. The first
 * tests load the .qml scene named by an .swf path, read and write root properties as text through
 * GetVariable and SetVariable, expect OnFSCommand on a later event-loop turn, and check the empty
 * player left after a failed load. The sandbox tests load scenes from the sandbox folder and check
 * that native plugins, worker scripts, the network, desktop URLs, files and links outside the
 * scene's folder, extra windows and endless scripts are refused or stopped while Qt's own modules
 * still work.
 */
#include "player/movieplayer.h"
#include "testmain.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace tobrel;

// Qt 6.4's Controls leak a picture that tests/lsan.supp names; LeakSanitizer matches those Qt frames
// only with the slow unwinder, which this test alone needs since it alone shows a Controls scene.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

namespace
{

// The name may include a subfolder, as in "sandbox/probe.qml".
QString scene(const QString& name)
{
    return QStringLiteral(TOBREL_TEST_DATA_DIR "/scenes/") + name;
}

QString sceneUrl(const QString& name)
{
    return QUrl::fromLocalFile(scene(name)).toString();
}

// The top-level Qt Quick windows other than the player's own.
QList<QWindow*> sceneWindows(MoviePlayer* player)
{
    QList<QWindow*> windows;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (qobject_cast<QQuickWindow*>(window) && window != player->view()->quickWindow()) windows << window;
    return windows;
}

struct KeyRecorder : QWidget {
    // Every key code that reaches this widget, in arrival order.
    QList<int> keys;
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

// Counts the Qt Quick windows shown anywhere in the application.
struct ShowCounter : QObject {
    int count = 0;
    // Installed on the application, so the filter sees Show events for every object, not just for
    // its own children.
    ShowCounter() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QQuickWindow*>(watched)) ++count;
        // Returns false so no event is ever blocked; the filter only counts.
        return false;
    }
};

} // namespace

class TestPlayer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Lift Qt's own guard on local reads, as a user may: only the player's sandbox remains.
        qputenv("QML_XHR_ALLOW_FILE_READ", "1");
    }

    void init()
    {
        // The factory's callable takes a parent; nullptr makes the player a top-level widget,
        // owned here by the unique_ptr.
        player_ = std::unique_ptr<MoviePlayer>(defaultPlayerFactory()(nullptr));
        player_->resize(320, 240);
        player_->show();
    }
    void cleanup() { player_.reset(); }

    void loadsTheSceneNamedBySwf()
    {
        player_->setMovie(scene("variables.swf"));
        QCOMPARE(player_->movie(), scene("variables.swf"));
        QVERIFY(player_->rootObject());
        // Values always come back as text, whatever the property's type: "7" and "0.5".
        QCOMPARE(player_->GetVariable("count"), QString("7"));
        QCOMPARE(player_->GetVariable("ratio"), QString("0.5"));
        // The scene's component comes from a subfolder of its own folder.
        QCOMPARE(player_->GetVariable("badgeText"), QString("lib"));
        // The scene fills the player.
        QCOMPARE(player_->rootObject()->size(), QSizeF(player_->size()));
    }

    void variables_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("int from text") << "count"
                                       << "42"
                                       << "42";
        QTest::newRow("bool from text") << "flag"
                                        << "true"
                                        << "true";
        QTest::newRow("real in the C locale") << "ratio"
                                              << "73.6"
                                              << "73.6";
        QTest::newRow("string as it is") << "tension"
                                         << "73,6 N"
                                         << "73,6 N";
        // A name the scene does not declare reads back as empty after the write.
        QTest::newRow("undeclared") << "nosuch"
                                    << "1"
                                    << "";
    }
    void variables()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        // The program runs with a French locale; variables stay in the C locale all the same.
        const auto restore = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
        // A French locale writes 73.6 as "73,6", so the "real" row fails if the player converts
        // numbers with the default locale.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        player_->setMovie(scene("variables.swf"));
        player_->SetVariable(name, value);
        QCOMPARE(player_->GetVariable(name), expected);
        if (expected.isEmpty()) // no C++-side property appears either
            QVERIFY(!player_->rootObject()->property(name.toUtf8().constData()).isValid());
    }

    void variablesOfAnEmptyPlayer()
    {
        // With no movie loaded, GetVariable returns empty and SetVariable and Play do nothing,
        // without throwing as a player without its view does.
        QCOMPARE(player_->GetVariable("count"), QString());
        player_->SetVariable("count", "3");
        player_->Play();
        QVERIFY(!player_->rootObject());
    }

    void commandArrivesOnALaterTurn_data()
    {
        QTest::addColumn<QString>("movie");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("args");
        // An empty trigger writes nothing; hello.swf sends its command on its own as it starts.
        QTest::newRow("sent while the player's call runs") << "variables.swf"
                                                           << "pattetiree"
                                                           << "pattetiree"
                                                           << "args of pattetiree";
        QTest::newRow("sent as the scene starts") << "hello.swf"
                                                  << ""
                                                  << "bonjour"
                                                  << "au chargement";
    }
    void commandArrivesOnALaterTurn()
    {
        QFETCH(QString, movie);
        QFETCH(QString, trigger);
        QFETCH(QString, command);
        QFETCH(QString, args);
        QSignalSpy spy(player_.get(), &MoviePlayer::OnFSCommand);
        player_->setMovie(scene(movie));
        if (!trigger.isEmpty()) player_->SetVariable("trigger", trigger);
        // No signal yet when setMovie or SetVariable returns, so the command is not emitted during
        // the player's call; spy.wait then runs the event loop for up to 2 s.
        QCOMPARE(spy.count(), 0);
        QVERIFY(spy.wait(2000));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), command);
        QCOMPARE(spy.at(0).at(1).toString(), args);
    }

    void playAndStopReachPlaying()
    {
        player_->setMovie(scene("variables.swf"));
        player_->Play();
        QCOMPARE(player_->GetVariable("playing"), QString("true"));
        player_->Stop();
        QCOMPARE(player_->GetVariable("playing"), QString("false"));
    }

    void sceneMessagesReachTheMessageHandler()
    {
        player_->setMovie(scene("variables.swf"));
        // The expected message has to be registered before the write that makes the scene log it;
        // if it never arrives, the test fails.
        QTest::ignoreMessage(QtWarningMsg, "bonjour de la scene");
        player_->SetVariable("say", "bonjour de la scene");
    }

    void newMovieReplacesTheScene()
    {
        player_->setMovie(scene("variables.swf"));
        // QPointer becomes null once the item is destroyed, so the check after the next setMovie
        // shows the old root is gone as soon as that call returns.
        QPointer<QQuickItem> first = player_->rootObject();
        player_->setMovie(scene("other.swf"));
        QVERIFY(!first);
        QCOMPARE(player_->GetVariable("name"), QString("other"));
        // A variable of the previous scene is no longer readable.
        QCOMPARE(player_->GetVariable("count"), QString());
        player_->Play(); // no playing property: nothing happens
        QCOMPARE(player_->GetVariable("playing"), QString());
    }

    void unplayableSceneLeavesThePlayerEmpty_data()
    {
        QTest::addColumn<QString>("movie");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing.swf"
                                 << "No such file";
        QTest::newRow("broken") << "broken.swf"
                                << "Expected token";
        QTest::newRow("root not an item") << "notitem.swf"
                                          << "not an Item";
    }
    void unplayableSceneLeavesThePlayerEmpty()
    {
        QFETCH(QString, movie);
        QFETCH(QString, reason);
        player_->setMovie(scene("variables.swf"));
        // The warning names the .qml file that stands behind the .swf path; the path is escaped so
        // its dots and slashes match literally.
        const QString file = QRegularExpression::escape(scene(movie).replace(".swf", ".qml"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(file + ".*" + reason));
        QTest::failOnWarning(QRegularExpression(".*")); // exactly one warning
        player_->setMovie(scene(movie));
        QVERIFY(!player_->rootObject());
        QCOMPARE(player_->GetVariable("count"), QString());
        // Null status means the view holds no source after the failed load.
        QCOMPARE(player_->view()->status(), QQuickWidget::Null);
    }

    void unacceptedKeysReachTheWindow()
    {
        KeyRecorder window;
        // The player is a child of the window, which owns it and deletes it.
        auto* player = new MoviePlayer(&window);
        window.show();
        // Waiting until the window is active, so the player can take keyboard focus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        player->setMovie(scene("variables.swf"));
        player->setFocus();
        QTest::keyClick(player->view(), Qt::Key_F5);
        QCOMPARE(window.keys, QList<int>{Qt::Key_F5});
    }

    void playerWithoutItsViewFails()
    {
        player_->setMovie(scene("variables.swf"));
        // The view is deleted behind the player's back; view() then returns null, and every
        // operation below must throw PlayerError.
        delete player_->view();
        QVERIFY(!player_->view());
        const std::function<void()> operations[] = {
            [this] { player_->setMovie(scene("variables.swf")); },
            [this] { player_->Play(); },
            [this] { player_->Stop(); },
            [this] { player_->GetVariable("count"); },
            [this] { player_->SetVariable("count", "1"); },
        };
        for (const auto& operation : operations)
            QVERIFY_THROWS_EXCEPTION(PlayerError, operation());
    }

    // Sandbox.

    void modulesOutOfReachAreRefused_data()
    {
        QTest::addColumn<QString>("movie");
        QTest::addColumn<QString>("reason");
        QTest::newRow("native plugin") << "native.qml"
                                       << "may not load native plugins.*native/qmldir";
        QTest::newRow("worker script") << "worker.qml"
                                       << "may not use .*QtQml/WorkerScript/qmldir";
    }
    void modulesOutOfReachAreRefused()
    {
        QFETCH(QString, movie);
        QFETCH(QString, reason);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(reason));
        // A second warning, naming the file, follows the refusal.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot play .*" + movie));
        player_->setMovie(scene("sandbox/" + movie));
        QVERIFY(!player_->rootObject());
    }

    void qtModulesWork()
    {
        // Any warning that mentions MoviePlayer fails the test, so the Controls scene must load
        // without the sandbox complaining.
        QTest::failOnWarning(QRegularExpression("MoviePlayer"));
        player_->setMovie(scene("sandbox/controls.qml"));
        QVERIFY(player_->rootObject());
        QCOMPARE(player_->GetVariable("ready"), QString("true"));
        // A non-null framebuffer grab shows the scene actually rendered.
        QVERIFY(!player_->view()->grabFramebuffer().isNull());
    }

    void networkIsUnreachable()
    {
        QTcpServer server;
        // A local server on a free port acts as the target; no scene request may ever connect to
        // it.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QString base = QString("http://127.0.0.1:%1/").arg(server.serverPort());
        player_->setMovie(scene("sandbox/probe.qml"));
        player_->SetVariable("imageUrl", base + "picture.png");
        player_->SetVariable("xhrUrl", base + "data.txt");
        player_->SetVariable("externalUrl", base + "page.html");
        QTRY_COMPARE(player_->GetVariable("readDone"), QString("true"));
        // The extra 300 ms give the image load and the external open time to try a connection.
        QTest::qWait(300);
        QVERIFY(!server.hasPendingConnections());
        QCOMPARE(player_->GetVariable("readText"), QString());
        // "1" is the text of Image.Ready.
        QVERIFY(player_->GetVariable("imageStatus") != "1"); // never Image.Ready

        // The server does notice a client that is not shut in.
        QTcpSocket client;
        // A plain socket does reach the server, so the earlier absence of connections is not the
        // server's doing.
        client.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(server.waitForNewConnection(2000));
    }

    void desktopUrlsOpenNothing_data()
    {
        QTest::addColumn<QString>("url");
        // "%1" is replaced by the server's port; the file and mailto rows have no port to fill in.
        QTest::newRow("http") << "http://127.0.0.1:%1/";
        QTest::newRow("https") << "https://127.0.0.1:%1/";
        QTest::newRow("file") << "file:///etc/hostname";
        QTest::newRow("mailto") << "mailto:eleve@example.org";
        QTest::newRow("ftp") << "ftp://127.0.0.1:%1/";
    }
    void desktopUrlsOpenNothing()
    {
        QFETCH(QString, url);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        // Taken by the player's handler (with no handler, nothing here could open it and this fails).
        url.replace("%1", QString::number(server.serverPort()));
        // openUrl returns true only because some handler accepted the URL.
        QVERIFY(QDesktopServices::openUrl(QUrl(url)));
        QTest::qWait(100);
        // Nothing connected to the server, so accepting the URL opened nothing.
        QVERIFY(!server.hasPendingConnections());
    }

    void filesOutsideTheFolderAreUnreadable_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("own folder") << "sandbox/inside.txt"
                                    << "inside the scene's folder\n";
        QTest::newRow("outside") << "outside.txt"
                                 << "";
    }
    void filesOutsideTheFolderAreUnreadable()
    {
        QFETCH(QString, file);
        QFETCH(QString, expected);
        player_->setMovie(scene("sandbox/probe.qml"));
        player_->SetVariable("xhrUrl", sceneUrl(file));
        QTRY_COMPARE(player_->GetVariable("readDone"), QString("true"));
        QCOMPARE(player_->GetVariable("readText"), expected);
    }

    void linksDoNotLeadOut()
    {
        // A temporary folder becomes the scene's folder, with a symbolic link inside it pointing
        // to a file outside.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QFile::copy(scene("sandbox/probe.qml"), folder.filePath("probe.qml")));
        QVERIFY(QFile::link(scene("outside.txt"), folder.filePath("link.txt")));
        player_->setMovie(folder.filePath("probe.qml"));
        player_->SetVariable("xhrUrl", QUrl::fromLocalFile(folder.filePath("link.txt")).toString());
        QTRY_COMPARE(player_->GetVariable("readDone"), QString("true"));
        // Reading through the link returns empty, so the check follows the link to its target
        // rather than trusting the path.
        QCOMPARE(player_->GetVariable("readText"), QString());
    }

    void loaderStaysInTheFolder_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("subfolder") << "sandbox/lib/Inner.qml" << true;
        QTest::newRow("outside") << "Outside.qml" << false;
        // The path starts inside sandbox but resolves to a file outside it.
        QTest::newRow("outside through ..") << "sandbox/../Outside.qml" << false;
    }
    void loaderStaysInTheFolder()
    {
        QFETCH(QString, file);
        QFETCH(bool, loaded);
        player_->setMovie(scene("sandbox/probe.qml"));
        player_->SetVariable("loaderUrl", sceneUrl(file));
        // A fixed wait rather than polling, since the refused rows expect "false", which is true
        // from the start.
        QTest::qWait(50);
        QCOMPARE(player_->GetVariable("loaded"), loaded ? QString("true") : QString("false"));
    }

    void windowsAreClosed_data()
    {
        QTest::addColumn<bool>("atRunTime");
        QTest::newRow("declared") << false;
        QTest::newRow("made at run time") << true;
    }
    void windowsAreClosed()
    {
        QFETCH(bool, atRunTime);
        ShowCounter shows;
        player_->setMovie(scene("sandbox/window.qml"));
        // For the run-time row, the declared window has to be gone first, and the count is reset
        // so only the window made afterwards is counted.
        if (atRunTime) {
            QTRY_VERIFY(sceneWindows(player_.get()).isEmpty());
            shows.count = 0;
            player_->SetVariable("createWindow", "true");
            QCOMPARE(player_->GetVariable("created"), QString("true"));
        }
        // The scene did show a window before it was closed, so an empty list is not simply because
        // no window was ever made.
        QTRY_VERIFY(shows.count > 0); // the scene did show its window
        QTRY_VERIFY(sceneWindows(player_.get()).isEmpty());
        QVERIFY(player_->view()->quickWindow()); // the player's own window is untouched
        QVERIFY(player_->rootObject());
    }

    void slowLoadIsNotARunaway()
    {
        // A scene that takes long to load must not trigger the interruption meant for endless
        // scripts.
        QTest::failOnWarning(QRegularExpression("interrupted"));
        player_->setMovie(scene("sandbox/slowload.qml"));
        QCOMPARE(player_->GetVariable("started"), QString("true"));
    }

    void runawayScriptIsInterrupted_data()
    {
        QTest::addColumn<QString>("start");
        QTest::newRow("inside the player's call") << "runaway";
        QTest::newRow("from the scene's timer") << "runawayLater";
    }
    void runawayScriptIsInterrupted()
    {
        QFETCH(QString, start);
        player_->setMovie(scene("sandbox/busy.qml"));
        // Ticks of a 20 ms timer on the test's own event loop.
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(20);

        player_->SetVariable(start, "true");
        QTRY_COMPARE_WITH_TIMEOUT(player_->GetVariable("entered"), QString("true"), 10000);
        // The loop only ends by being interrupted.
        QCOMPARE(player_->GetVariable("escaped"), QString("false"));
        const int ticksAfter = ticks;
        const int beatsAfter = player_->GetVariable("beats").toInt();
        // The timer keeps ticking, so the event loop is not blocked, and the scene's beats keep
        // growing, so the scene still runs after the interruption.
        QTRY_VERIFY(ticks > ticksAfter + 3);
        QTRY_VERIFY(player_->GetVariable("beats").toInt() > beatsAfter + 3);
    }

private:
    std::unique_ptr<MoviePlayer> player_;
};

TOBREL_GUI_TEST_MAIN(TestPlayer)
#include "test_player.moc"
