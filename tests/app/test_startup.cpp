// Start-up order, the start-up failure, the error report and the end of the program.
#include "fakeplayer.h"

#include "windows/formmistou.h"
#include "windows/formpresentationxp.h"
#include "windows/formschema.h"

#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace tobrel;

namespace
{
// Gathers the top-level widgets that are visible right now, so that failedStartUp can check that
// the box was alone on screen and that nothing is left once runTobrel has returned.
QList<QWidget*> visibleTopLevels()
{
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) shown << w;
    return shown;
}
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls cleanup after every test function. Deleting leftover message boxes here stops
    // a box from one test from being counted by visibleTopLevels or errorReport in the next one.
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w)) delete w;
    }

    // The main window is activated at the end of its own creation, before the others exist.
    void windowsAreCreatedInOrder()
    {
        QList<FakePlayer*> players;
        QStringList order;
        // The starting values are chosen so that the comparisons below fail if the activation
        // callback never runs: true for "others existed", and -1 for the two snapshots.
        bool othersExistedAtActivation = true;
        int preparationAtActivation = -1;
        int ticksBeforeLoop = -1;
        WindowSet windows;
        // The third argument is called with each window. The test records the class names in call
        // order, and on the first call only it takes a snapshot of the other window pointers, the
        // main window's Preparation and the first player's "Get " count.
        createWindows(
            windows,
            [&players](QWidget* parent) {
                // Every player is recorded in creation order, so players.at(0) is the first one
                // made and the static_casts to FakePlayer below hold.
                auto* p = new FakePlayer(parent);
                players << p;
                return p;
            },
            [&](QWidget* w) {
                order << QString::fromLatin1(w->metaObject()->className());
                if (order.size() == 1) {
                    // When the first callback runs, all three pointers must still be null. Any
                    // non-null pointer means that window was built before the main window was
                    // activated.
                    othersExistedAtActivation =
                        windows.FormMistou || windows.FormPresentationXP || windows.FormSchema;
                    preparationAtActivation = windows.FormTobrel->Preparation;
                    // A count of 0 means nothing had queried the first player yet when the main
                    // window was activated.
                    ticksBeforeLoop = players.at(0)->count("Get ");
                }
            });
        // className() returns the name with its namespace, hence the "tobrel::" prefixes.
        QCOMPARE(order, (QStringList{"tobrel::TFormTobrel", "tobrel::TFormMistou",
                                     "tobrel::TFormPresentationXP", "tobrel::TFormSchema"}));
        QVERIFY(!othersExistedAtActivation);
        QCOMPARE(preparationAtActivation, ChatDecerebre);
        QCOMPARE(ticksBeforeLoop, 0);
        QVERIFY(windows.FormTobrel->isVisible());
        QVERIFY(!windows.FormMistou->isVisible());
        QVERIFY(!windows.FormPresentationXP->isVisible());
        QVERIFY(!windows.FormSchema->isVisible());
        // The movie paths are built from the working directory, so the expected calls are built
        // from QDir::currentPath() as well. Each of the main window's two players gets exactly one
        // Movie followed by one Play.
        const QString dir = QDir::currentPath();
        QCOMPARE(static_cast<FakePlayer*>(windows.FormTobrel->FlashMenu)->calls,
                 (QStringList{"Movie " + dir + "/menu_panel2.swf", "Play"}));
        QCOMPARE(static_cast<FakePlayer*>(windows.FormTobrel->FlashXP)->calls,
                 (QStringList{"Movie " + dir + "/tobrel_decerebre.swf", "Play"}));
    }

    void failedStartUp_data()
    {
        // failingPlayer is the 1-based creation index of the player whose factory call throws.
        QTest::addColumn<int>("failingPlayer");
        QTest::newRow("main window") << 1;
        QTest::newRow("presentation window") << 3;
        QTest::newRow("schema window") << 4;
    }
    // A window that cannot be made: "Erreur d'application", status 1, nothing left on screen.
    void failedStartUp()
    {
        QFETCH(int, failingPlayer);
        int made = 0;
        // The pre-increment numbers the first call as 1, so failingPlayer = 1 throws before any
        // other player exists.
        const PlayerFactory factory = [&made, failingPlayer](QWidget* parent) -> MoviePlayer* {
            if (++made == failingPlayer) throw PlayerError("composant lecteur absent");
            return new FakePlayer(parent);
        };
        QString title, text;
        QList<QWidget*> shownWithBox;
        // runTobrel does not return while its error box is open. This 10 ms timer therefore runs
        // inside that nested loop: it reads the box's title and text, records what is visible, and
        // accepts the box so that runTobrel can finish.
        QTimer watcher;
        watcher.setInterval(10);
        connect(&watcher, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Ticks that come before the box appears do nothing.
            if (!box) return;
            title = box->windowTitle();
            text = box->text();
            shownWithBox = visibleTopLevels();
            box->accept();
        });
        watcher.start();
        const int status = runTobrel(*qApp, factory);
        watcher.stop();
        QCOMPARE(status, 1);
        QCOMPARE(title, QStringLiteral("Erreur d'application"));
        QCOMPARE(text, QStringLiteral("composant lecteur absent"));
        // At the moment the box was shown, it was the only visible top-level widget, so none of
        // the windows made before the failure was on screen.
        QCOMPARE(shownWithBox.size(), 1); // the box alone
        QVERIFY(visibleTopLevels().isEmpty());
    }

    // A failure on every tick shows one box that counts the repeats; a later failure opens a new one.
    void repeatedFailureShowsOneBox()
    {
        FakeProgram p;
        // Stopping Timer1 means only the twelve queued ticks below run, which keeps the repeat
        // count exact.
        p.main().Timer1->stop();
        p.xp().failing = QStringLiteral("GetVariable");
        // The ticks are queued, so they run inside the processEvents calls below and not on this
        // stack.
        for (int i = 0; i < 12; ++i)
            QMetaObject::invokeMethod(
                &p.main(), [&p] { p.main().Timer1Timer(); }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
        // A second pass handles events that were posted while the first pass ran.
        QCoreApplication::processEvents();
        QList<QMessageBox*> boxes;
        for (QWidget* w : visibleTopLevels())
            if (auto* b = qobject_cast<QMessageBox*>(w)) boxes << b;
        // Twelve failures give one box: the first failure opens it and the other eleven are
        // counted, hence repeats() == 11.
        QCOMPARE(boxes.size(), 1);
        QMessageBox* box = boxes.first();
        QCOMPARE(box->windowTitle(), QStringLiteral("Expérience de Tobrel"));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->text(), QStringLiteral("lecteur indisponible"));
        QCOMPARE(static_cast<TobrelApplication*>(qApp)->errorReport().repeats(), 11);
        QVERIFY(box->informativeText().contains(QStringLiteral("11")));
        // The program went on: the main window still takes the next event.
        QCOMPARE(p.main().Preparation, ChatDecerebre);

        // Closing the box clears errorReport().box() once events are processed. The next failure
        // then opens a fresh box with repeats() starting again at 0.
        box->close();
        QCoreApplication::processEvents();
        QVERIFY(!static_cast<TobrelApplication*>(qApp)->errorReport().box());
        QMetaObject::invokeMethod(
            &p.main(), [&p] { p.main().Timer1Timer(); }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(static_cast<TobrelApplication*>(qApp)->errorReport().box());
        QCOMPARE(static_cast<TobrelApplication*>(qApp)->errorReport().repeats(), 0);
    }

    // A player that fails during the activation leaves the program running without an animal.
    void failedActivationLeavesNoAnimal()
    {
        QList<FakePlayer*> players;
        WindowSet windows;
        // The player with creation index 1, the second one made, fails on setMovie.
        createWindows(windows, [&players](QWidget* parent) {
            auto* p = new FakePlayer(parent);
            if (players.size() == 1) p->failing = QStringLiteral("setMovie"); // the control panel's player
            players << p;
            return p;
        });
        // Preparation is PasDAnimal rather than the ChatDecerebre reached in
        // windowsAreCreatedInOrder, yet the main window is still shown.
        QCOMPARE(windows.FormTobrel->Preparation, PasDAnimal);
        QVERIFY(windows.FormTobrel->isVisible());
        // The error box appears only after events are processed, so QTRY_VERIFY keeps processing
        // events until it exists.
        QTRY_VERIFY(static_cast<TobrelApplication*>(qApp)->errorReport().box());
        windows.FormTobrel->Timer1Timer();
        // A tick in this state does not query the first player at all.
        QCOMPARE(players.at(0)->count("Get "), 0);
    }

    void closingEndsTheProgram_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("menu Quitter") << "menu";
        QTest::newRow("control panel quitter") << "panel";
        QTest::newRow("system close") << "system";
    }
    // Closing shrinks the main window to 50 x 50 and ends the event loop with status 0, asking nothing.
    void closingEndsTheProgram()
    {
        QFETCH(QString, road);
        FakeProgram p;
        // The program is started first, so each way of closing is tried on a running program.
        p.main().Demarrer1Click();
        // A zero-delay single shot postpones the close until QCoreApplication::exec() below is
        // running, so the exit status comes from that loop.
        QTimer::singleShot(0, &p.main(), [&p, road] {
            if (road == QLatin1String("menu"))
                p.main().MainMenu1->action("Quitter1")->trigger();
            else if (road == QLatin1String("panel"))
                emit p.panel().OnFSCommand(QStringLiteral("quitter"), QString());
            else
                p.main().close();
        });
        // If closing fails to end the loop, the guard exits it with 99 after 5 s, so the
        // comparison fails instead of hanging.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        guard.start(5000);
        // A status of 0 with no modal box handled shows that closing asked no question.
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(p.main().size(), QSize(50, 50));
        QVERIFY(!p.main().isVisible());
    }
};

TOBREL_APP_TEST_MAIN(TestStartup)
#include "test_startup.moc"
