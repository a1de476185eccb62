// The presentation, schema and message windows, shown modally as the main window shows them.
#include "testmain.h"
#include "windows/formmistou.h"
#include "windows/formpresentationxp.h"
#include "windows/formschema.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QQuickItem>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

using namespace tobrel;

namespace
{

// A real player that also records, in order, what the window asked of it.
class RecordingPlayer : public MoviePlayer
{
public:
    // The log pointer is held, not owned: the list must outlive every player built from it, which
    // each test ensures by declaring its list before the window that owns the player.
    RecordingPlayer(QStringList* log, QWidget* parent) : MoviePlayer(parent), log_(log) {}
    // Records the path exactly as the window passes it, then loads through the real player, so a
    // test can check both the request and the properties of the loaded scene.
    void setMovie(const QString& path) override
    {
        *log_ << QStringLiteral("Movie ") + path;
        MoviePlayer::setMovie(path);
    }
    // Logged before forwarding, so the log keeps the order in which the window asked for loads,
    // starts and stops.
    void Play() override
    {
        *log_ << QStringLiteral("Play");
        MoviePlayer::Play();
    }
    void Stop() override
    {
        *log_ << QStringLiteral("Stop");
        MoviePlayer::Stop();
    }

private:
    QStringList* log_;
};

// The lambda copies the pointer, not the list, so every player this factory builds appends to the
// same list.
PlayerFactory recordingFactory(QStringList* log)
{
    return [log](QWidget* parent) { return new RecordingPlayer(log, parent); };
}

// A scene of the given name that says which folder it was loaded from; it takes no key.
void writeScene(const QString& dir, const QString& name, const QString& origin)
{
    // Writes <name>.qml into dir. The scene starts with playing true, so a window that stops its
    // movie shows as playing false. Both folders hold the same names, so only origin tells them
    // apart. If the file cannot be opened, QVERIFY records the failure and returns from this
    // function.
    QFile file(dir + QLatin1Char('/') + name + QStringLiteral(".qml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("import QtQuick\n"
                              "Rectangle {\n"
                              "    property bool playing: true\n"
                              "    property string scene: \"%1\"\n"
                              "    property string origin: \"%2\"\n"
                              "    signal fscommand(string command, string args)\n"
                              "    color: \"navy\"\n"
                              "    focus: true\n"
                              "}\n")
                   .arg(name, origin)
                   .toUtf8());
}

// A missing scene yields the marker "<empty>" instead of a null dereference, so a failed load
// shows up as a readable mismatch; bool properties come back as "true" or "false".
QString rootText(MoviePlayer* player, const char* property)
{
    return player->rootObject() ? player->rootObject()->property(property).toString()
                                : QStringLiteral("<empty>");
}

// Shows `dialog` modally. `during` runs inside the nested loop once the window is on screen and its
// activation has run. Returns the modal result, or -1 when the window was still open after `during`
// (it is then closed here so the test goes on).
int runModal(QDialog& dialog, const std::function<void()>& during)
{
    // Set only when runModal itself had to close the window, which turns the result into -1.
    bool stillOpen = false;
    // A zero timer with the dialog as context fires once exec has entered its nested loop, and is
    // dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&] {
        QCoreApplication::sendPostedEvents();          // the activation is queued by the showing
        QVERIFY(QTest::qWaitForWindowActive(&dialog)); // as a person sees it before pressing a key
        during();
        // If during() closed the window, its own result is kept; otherwise closing here with
        // Accepted lets exec return and the test go on.
        if (dialog.isVisible()) {
            stillOpen = true;
            dialog.done(QDialog::Accepted);
        }
    });
    const int result = dialog.exec();
    return stillOpen ? -1 : result;
}

// A key as the platform delivers it: to the window's focused widget, then up to its parents.
void pressKey(QDialog& dialog, Qt::Key key)
{
    // Goes through the window handle rather than a widget, so Qt routes the key to the focused
    // widget and then its parents, as for real input.
    QTest::keyClick(dialog.windowHandle(), key);
}

// True when the window's focus widget is the given widget or one of its descendants; false when
// nothing in the window has focus.
bool focusIn(QWidget* widget, QWidget* window)
{
    QWidget* focus = window->focusWidget();
    return focus && (focus == widget || widget->isAncestorOf(focus));
}

} // namespace

class TestWindows : public QObject
{
    Q_OBJECT

private:
    // Two folders with identical scene names but different origin values, so a test can see which
    // folder a load came from after changing the current directory; both are deleted with the test
    // object.
    QTemporaryDir dirA, dirB;
    QString startDir;

private slots:
    // Fusion gives the same widget metrics on every platform for the geometry checks; the start
    // directory is saved for cleanup.
    void initTestCase()
    {
        QApplication::setStyle(QStringLiteral("Fusion"));
        startDir = QDir::currentPath();
        QVERIFY(dirA.isValid() && dirB.isValid());
        // One scene for each name the windows load: the presentation's two movies and the schema's
        // two.
        for (const char* name : {"tobrel_xp", "aide", "tobrel_schema", "tobrel_photo"}) {
            writeScene(dirA.path(), QString::fromLatin1(name), QStringLiteral("A"));
            writeScene(dirB.path(), QString::fromLatin1(name), QStringLiteral("B"));
        }
    }
    // Runs after every test function and data row, since most of them change the current
    // directory.
    void cleanup() { QDir::setCurrent(startDir); }

    void playerFactoryFailureStopsCreation_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("presentation") << "presentation";
        QTest::newRow("schema") << "schema";
    }
    void playerFactoryFailureStopsCreation()
    {
        QFETCH(QString, window);
        // The factory throws instead of returning a player; the window's constructor must let
        // PlayerError through, which QVERIFY_THROWS_EXCEPTION checks on a temporary.
        const PlayerFactory broken = [](QWidget*) -> MoviePlayer* { throw PlayerError("pas de lecteur"); };
        if (window == QLatin1String("presentation"))
            QVERIFY_THROWS_EXCEPTION(PlayerError, TFormPresentationXP{broken});
        else
            QVERIFY_THROWS_EXCEPTION(PlayerError, TFormSchema{broken});
    }

    void fullScreenWindowsCoverTheScreenFromCreation_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("presentation") << "presentation";
        QTest::newRow("schema") << "schema";
    }
    // Checks that, before being shown, the window already fills the 1024x768 primary screen: the
    // bar across the top, the panel below it, and the player inset by one pixel on each side. With
    // a 20-pixel bar, for example, the panel is 1024x748 at y 20 and the player is 1022x746 at (1,
    // 1).
    void fullScreenWindowsCoverTheScreenFromCreation()
    {
        QFETCH(QString, window);
        QStringList log;
        std::unique_ptr<FullScreenFrame> form;
        MoviePlayer* player = nullptr;
        if (window == QLatin1String("presentation")) {
            auto* f = new TFormPresentationXP(recordingFactory(&log));
            player = f->Flash1;
            form.reset(f);
            QCOMPARE(f->windowTitle(), QStringLiteral("Présentation du dispositif"));
            QCOMPARE(f->Panel1->palette().color(QPalette::Window), QColor(Qt::red));
            QVERIFY(f->Panel1->autoFillBackground());
        } else {
            auto* f = new TFormSchema(recordingFactory(&log));
            player = f->Flash;
            form.reset(f);
            QCOMPARE(f->windowTitle(), QStringLiteral("FormSchema"));
            QVERIFY(f->RepertoireSchema.isEmpty());
        }
        QVERIFY(!form->isVisible());
        QVERIFY(log.isEmpty()); // nothing is loaded before the first showing
        QVERIFY(form->windowFlags().testFlag(Qt::FramelessWindowHint));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Every geometry check below depends on this screen size; on another screen the test stops
        // here.
        QCOMPARE(screen, QRect(0, 0, 1024, 768));
        QCOMPARE(form->geometry(), screen);
        const int menuHeight = form->menuBar->height();
        QVERIFY(menuHeight > 0);
        QCOMPARE(form->menuBar->geometry(), QRect(0, 0, 1024, menuHeight));
        QCOMPARE(form->Panel1->geometry(), QRect(0, menuHeight, 1024, 768 - menuHeight));
        QCOMPARE(form->Panel1->frameShape(), QFrame::Panel);
        QCOMPARE(form->Panel1->frameShadow(), QFrame::Raised);
        QCOMPARE(player->parentWidget(), form->Panel1);
        QCOMPARE(player->geometry(), QRect(1, 1, 1022, 768 - menuHeight - 2));
        // The quit item shows on the bar; Esc reaches it through our own shortcut walk only.
        QAction* quit = form->MainMenu1->action(QStringLiteral("Quitter1"));
        QVERIFY(quit->isVisible());
        QVERIFY(quit->text().startsWith(QStringLiteral("&Quitter")));
        QVERIFY(quit->shortcut().isEmpty());
    }

    // Each showing loads its movie afresh from the directory current at that showing, then holds it
    // on its first page.
    void presentationLoadsItsMovieAtEachShowing()
    {
        QStringList log;
        TFormPresentationXP form(recordingFactory(&log));
        QVERIFY(!form.MainMenu1->isShown(QStringLiteral("Redim1")));
        struct Showing {
            QString dir, file, origin, scene;
        };
        // The third showing repeats the second unchanged, to show that the movie is reloaded and
        // stopped even when neither folder nor file differs.
        const Showing showings[] = {{dirA.path(), QStringLiteral("tobrel_xp.swf"), "A", "tobrel_xp"},
                                    {dirB.path(), QStringLiteral("aide.swf"), "B", "aide"},
                                    {dirB.path(), QStringLiteral("aide.swf"), "B", "aide"}};
        for (const Showing& s : showings) {
            // The folder current at showing time decides where the movie is loaded from, so it is
            // set before each exec.
            QDir::setCurrent(s.dir);
            form.FichierFilm = s.file;
            log.clear();
            bool checked = false;
            const int result = runModal(form, [&] {
                // The expected path uses the canonical folder, so a temporary folder reached
                // through a symbolic link still matches.
                const QString path = QDir(s.dir).canonicalPath() + QLatin1Char('/') + s.file;
                QCOMPARE(log, QStringList({QStringLiteral("Movie ") + path, QStringLiteral("Stop")}));
                QCOMPARE(form.Flash1->movie(), path);
                QCOMPARE(rootText(form.Flash1, "scene"), s.scene);
                QCOMPARE(rootText(form.Flash1, "origin"), s.origin);
                QCOMPARE(rootText(form.Flash1, "playing"), QStringLiteral("false"));
                QVERIFY(focusIn(form.Flash1, &form));
                checked = true;
            });
            QVERIFY(checked);
            // -1 means the window was still open after the checks and runModal closed it.
            QCOMPARE(result, -1);
            QVERIFY(!form.isVisible());
            QCOMPARE(log.size(), 2); // activation ran once for the showing
        }
    }

    void presentationCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("args");
        QTest::addColumn<bool>("closes");
        // Only the exact, case-sensitive words fermer_xp and quitter close the presentation,
        // whatever the arguments; a trailing space, another case, an empty command or the word
        // placed in the arguments do not.
        QTest::newRow("fermer_xp") << "fermer_xp"
                                   << "" << true;
        QTest::newRow("quitter") << "quitter"
                                 << "" << true;
        QTest::newRow("quitter with args") << "quitter"
                                           << "1" << true;
        QTest::newRow("showschema") << "showschema"
                                    << "" << false;
        QTest::newRow("showphoto") << "showphoto"
                                   << "" << false;
        QTest::newRow("other case") << "Fermer_xp"
                                    << "" << false;
        QTest::newRow("not whole") << "quitter "
                                   << "" << false;
        QTest::newRow("empty") << ""
                               << "" << false;
        QTest::newRow("word in args") << "rien"
                                      << "fermer_xp" << false;
    }
    void presentationCommands()
    {
        QFETCH(QString, command);
        QFETCH(QString, args);
        QFETCH(bool, closes);
        QDir::setCurrent(dirA.path());
        QStringList log;
        TFormPresentationXP form(recordingFactory(&log));
        form.FichierFilm = QStringLiteral("tobrel_xp.swf");
        const int result = runModal(form, [&] {
            log.clear();
            // Emits the player's signal directly, as if the scene had sent the command while the
            // window is shown.
            emit form.Flash1->OnFSCommand(command, args);
            QVERIFY(log.isEmpty()); // no command reloads or restarts the movie
        });
        // A closing command gives Rejected; any other command leaves the window open, so runModal
        // reports -1.
        QCOMPARE(result, closes ? int(QDialog::Rejected) : -1);
        // Closing hides the window and leaves its movie in the player.
        QVERIFY(form.Flash1->rootObject());
    }

    // The scene's own signal reaches the window through the player.
    void presentationClosedByItsScene()
    {
        QDir::setCurrent(dirA.path());
        QStringList log;
        TFormPresentationXP form(recordingFactory(&log));
        form.FichierFilm = QStringLiteral("tobrel_xp.swf");
        const int result = runModal(form, [&] {
            QVERIFY(form.Flash1->rootObject());
            // Calling the scene's own signal by name makes the player forward it, which exercises
            // the link between scene and player and not just the window's handler.
            QMetaObject::invokeMethod(form.Flash1->rootObject(), "fscommand",
                                      Q_ARG(QString, QStringLiteral("quitter")), Q_ARG(QString, QString()));
            // Polls, since the close may only happen once queued events have run.
            QTRY_VERIFY(!form.isVisible());
        });
        QCOMPARE(result, int(QDialog::Rejected));
    }

    void schemaCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("loads"); // the movie loaded and played, or empty
        // Unlike the presentation, quitter is ignored here while fermer_xp closes; showphoto and
        // showschema load and play the named movie.
        QTest::newRow("fermer_xp") << "fermer_xp" << true << "";
        QTest::newRow("quitter is not ours") << "quitter" << false << "";
        QTest::newRow("showphoto") << "showphoto" << false << "tobrel_photo";
        QTest::newRow("showschema") << "showschema" << false << "tobrel_schema";
        QTest::newRow("other case") << "ShowPhoto" << false << "";
        QTest::newRow("unknown") << "aide" << false << "";
    }
    void schemaCommands()
    {
        QFETCH(QString, command);
        QFETCH(bool, closes);
        QFETCH(QString, loads);
        QDir::setCurrent(dirA.path());
        QStringList log;
        TFormSchema form(recordingFactory(&log));
        const int result = runModal(form, [&] {
            log.clear();
            // The arguments are always showphoto, so a row loads something only when the command
            // itself asks for it.
            emit form.Flash->OnFSCommand(command, QStringLiteral("showphoto"));
            if (loads.isEmpty()) {
                QVERIFY(log.isEmpty());
                QCOMPARE(rootText(form.Flash, "scene"), QStringLiteral("tobrel_schema"));
            } else {
                // The expected path comes from the folder the window captured when shown, not from
                // the current directory.
                const QString path =
                    form.RepertoireSchema + QLatin1Char('/') + loads + QStringLiteral(".swf");
                QCOMPARE(log, QStringList({QStringLiteral("Movie ") + path, QStringLiteral("Play")}));
                QCOMPARE(rootText(form.Flash, "scene"), loads);
                QCOMPARE(rootText(form.Flash, "playing"), QStringLiteral("true"));
                QVERIFY(focusIn(form.Flash, &form));
            }
        });
        QCOMPARE(result, closes ? int(QDialog::Rejected) : -1);
    }

    // The commands use the directory captured when the window was shown; the next showing captures
    // it again and starts over with the schema, whatever was on screen at the close.
    void schemaKeepsItsDirectoryAndStartsWithTheSchema()
    {
        QStringList log;
        TFormSchema form(recordingFactory(&log));
        QDir::setCurrent(dirA.path());
        // The current directory read back after setCurrent, in the form the window is expected to
        // capture.
        const QString a = QDir::currentPath();
        runModal(form, [&] {
            QCOMPARE(form.RepertoireSchema, a);
            QCOMPARE(log, QStringList({QStringLiteral("Movie ") + a + QStringLiteral("/tobrel_schema.swf"),
                                       QStringLiteral("Play")}));
            QCOMPARE(rootText(form.Flash, "playing"), QStringLiteral("true"));
            QVERIFY(focusIn(form.Flash, &form));
            // Changing folder while shown must not affect later commands: the photo still loads
            // from a, as origin A confirms.
            QDir::setCurrent(dirB.path());
            emit form.Flash->OnFSCommand(QStringLiteral("showphoto"), QString());
            QCOMPARE(form.Flash->movie(), a + QStringLiteral("/tobrel_photo.swf"));
            QCOMPARE(rootText(form.Flash, "origin"), QStringLiteral("A"));
            emit form.Flash->OnFSCommand(QStringLiteral("showschema"), QString());
            QCOMPARE(form.Flash->movie(), a + QStringLiteral("/tobrel_schema.swf"));
            QCOMPARE(rootText(form.Flash, "scene"), QStringLiteral("tobrel_schema"));
            emit form.Flash->OnFSCommand(QStringLiteral("showphoto"), QString());
            emit form.Flash->OnFSCommand(QStringLiteral("fermer_xp"), QString());
        });
        QVERIFY(!form.isVisible());
        QCOMPARE(form.Flash->movie(), a + QStringLiteral("/tobrel_photo.swf")); // closing unloads nothing

        log.clear();
        // The first run left the current directory at dirB, so b names that folder, and the second
        // showing must capture it and start again with the schema.
        const QString b = QDir::currentPath();
        runModal(form, [&] {
            QCOMPARE(form.RepertoireSchema, b);
            QCOMPARE(log, QStringList({QStringLiteral("Movie ") + b + QStringLiteral("/tobrel_schema.swf"),
                                       QStringLiteral("Play")}));
            QCOMPARE(rootText(form.Flash, "origin"), QStringLiteral("B"));
        });
    }

    // Keys the focused scene leaves reach the window: Esc closes it through the menu's shortcut,
    // Enter and Space do nothing here.
    void fullScreenWindowKeys_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        // Five keys for each of the two windows gives ten rows; only Esc closes.
        for (const char* window : {"presentation", "schema"}) {
            QTest::addRow("%s Esc", window) << window << int(Qt::Key_Escape) << true;
            QTest::addRow("%s Enter", window) << window << int(Qt::Key_Return) << false;
            QTest::addRow("%s keypad Enter", window) << window << int(Qt::Key_Enter) << false;
            QTest::addRow("%s Space", window) << window << int(Qt::Key_Space) << false;
            QTest::addRow("%s F5", window) << window << int(Qt::Key_F5) << false;
        }
    }
    void fullScreenWindowKeys()
    {
        QFETCH(QString, window);
        QFETCH(int, key);
        QFETCH(bool, closes);
        QDir::setCurrent(dirA.path());
        QStringList log;
        std::unique_ptr<FullScreenFrame> form;
        MoviePlayer* player = nullptr;
        if (window == QLatin1String("presentation")) {
            auto* f = new TFormPresentationXP(recordingFactory(&log));
            f->FichierFilm = QStringLiteral("aide.swf");
            player = f->Flash1;
            form.reset(f);
        } else {
            auto* f = new TFormSchema(recordingFactory(&log));
            player = f->Flash;
            form.reset(f);
        }
        // The player must hold a scene and have focus before the key is sent, so the key reaches
        // the scene first and only what the scene leaves comes up to the window.
        const int result = runModal(*form, [&] {
            QVERIFY(player->rootObject());
            QVERIFY(focusIn(player, form.get()));
            pressKey(*form, Qt::Key(key));
        });
        QCOMPARE(result, closes ? int(QDialog::Rejected) : -1);
    }

    void messageWindowLayout()
    {
        TFormMistou form;
        QVERIFY(!form.isVisible());
        QCOMPARE(form.windowTitle(), QStringLiteral("Message du cobaye"));
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // Size, minimum and maximum are all equal, so the window cannot be resized.
        QCOMPARE(form.size(), QSize(235, 359));
        QCOMPARE(form.minimumSize(), QSize(235, 359));
        QCOMPARE(form.maximumSize(), QSize(235, 359));
        QVERIFY(form.autoFillBackground());
        QCOMPARE(form.palette().color(QPalette::Window), form.palette().color(QPalette::Button));
        QCOMPARE(form.Image1->geometry(), QRect(16, 16, 200, 340));
        QCOMPARE(form.Image1->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(!form.Image1->hasScaledContents());
        const QPixmap picture = form.Image1->pixmap();
        // 200x340 is also the size of the picture the mistoupicture tool writes.
        QCOMPARE(picture.size(), QSize(200, 340));
        // The picture drawn in the label is the picture itself: its top-left pixel lands at (16, 16).
        const QImage shown = form.grab().toImage();
        const QImage original = picture.toImage();
        for (const QPoint p :
             {QPoint(0, 0), QPoint(199, 0), QPoint(100, 150), QPoint(199, 339), QPoint(0, 300)})
            QCOMPARE(shown.pixelColor(p + QPoint(16, 16)), original.pixelColor(p));
    }

    void messageWindowIgnoresKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void messageWindowIgnoresKeys()
    {
        QFETCH(int, key);
        TFormMistou form;
        const int result = runModal(form, [&] {
            // Pressed twice; after both presses the window must still be open, so runModal returns
            // -1.
            pressKey(form, Qt::Key(key));
            pressKey(form, Qt::Key(key));
        });
        QCOMPARE(result, -1);
    }

    // Its close button and the system's close command still close it, with the cancel result.
    void messageWindowClosesByTheSystem()
    {
        TFormMistou form;
        // Closes through the platform window, as the title bar's button or the system menu would;
        // close returns true when the window accepted the request.
        const int result = runModal(form, [&] { QVERIFY(form.windowHandle()->close()); });
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(!form.isVisible());
    }

    void messageWindowCentredFirstThenWhereItWasLeft()
    {
        TFormMistou form;
        QPoint first;
        QSize outer;
        runModal(form, [&] {
            first = form.frameGeometry().topLeft();
            outer = form.frameGeometry().size();
            QCOMPARE(form.size(), QSize(235, 359));
            form.move(37, 52); // the user drags it
        });
        // The first showing centres the outer frame on the screen using integer division: an outer
        // size of 235x359 gives (394, 204).
        QCOMPARE(first, QPoint((1024 - outer.width()) / 2, (768 - outer.height()) / 2));
        QPoint second;
        runModal(form, [&] {
            second = form.frameGeometry().topLeft();
            // This time the window closes itself, and the third showing must still open at the
            // dragged place.
            form.close();
        });
        QCOMPARE(second, QPoint(37, 52));
        QPoint third;
        runModal(form, [&] { third = form.frameGeometry().topLeft(); });
        QCOMPARE(third, QPoint(37, 52));
    }
};

// Uses the shared main, so the player runtime is prepared before the QApplication exists.
TOBREL_GUI_TEST_MAIN(TestWindows)
#include "test_windows.moc"
