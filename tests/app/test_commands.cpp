// Every road to the handlers: keys through the window, the control panel's words, the menu's
// choices of colour, scale and preparation, and the modal windows they open.
#include "fakeplayer.h"

#include "app/clientarea.h"
#include "menu/menutree.h"
#include "windows/formmistou.h"
#include "windows/formpresentationxp.h"
#include "windows/formschema.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QQuickWidget>
#include <QTest>
#include <QTimer>

using namespace tobrel;

namespace
{

// Closes the next modal window after `delayMs`, noting its class and, for the presentation, its movie.
struct ModalCloser {
    // Class names of the modal windows closed, in the order they appeared.
    QStringList seen;
    QTimer timer;
    explicit ModalCloser(int delayMs = 0)
    {
        // A delay of 0 or less becomes 5 ms. The timer keeps repeating, so it closes every modal
        // window that comes up, not just the first.
        timer.setInterval(delayMs > 0 ? delayMs : 5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // Polled rather than awaited: a modal window's exec blocks the test, and this timer
            // fires from inside its loop.
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            QString name = QString::fromLatin1(modal->metaObject()->className());
            // For the presentation the movie is appended, for example "tobrel::TFormPresentationXP
            // aide.swf".
            if (auto* pres = qobject_cast<TFormPresentationXP*>(modal))
                name += QLatin1Char(' ') + pres->FichierFilm;
            seen << name;
            modal->close();
        });
        timer.start();
    }
};

// What a command changed, in a few words.
QString snapshot(TFormTobrel& w)
{
    // Numbers stand for the enum and bools, so fibre II, scale 8, recording on, preparation 1 and
    // hidden readout give "fibre=1 pas=8 rec=1 prep=1 n001=0".
    return QStringLiteral("fibre=%1 pas=%2 rec=%3 prep=%4 n001=%5")
        .arg(int(w.fibre()))
        .arg(w.PasTemporel)
        .arg(w.Enregistrement)
        .arg(w.Preparation)
        .arg(w.MainMenu1->isShown(QStringLiteral("N001")));
}

void sendKey(QWidget* to, int key, Qt::KeyboardModifiers mods, bool autoRepeat)
{
    // Both events are sent straight to the widget, not through the window system, so neither focus
    // nor modality stands in the way.
    QKeyEvent press(QEvent::KeyPress, key, mods, QString(), autoRepeat);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, QString(), autoRepeat);
    QApplication::sendEvent(to, &release);
}

} // namespace

class TestCommands : public QObject
{
    Q_OBJECT
private slots:
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<QString>("expected"); // snapshot after the key, or a modal window's class
        // The starting state; only the recording and the readout's visibility vary by row.
        const QString start = "fibre=1 pas=8 rec=%1 prep=1 n001=%2";
        const int cs = int(Qt::ControlModifier | Qt::ShiftModifier);
        // Return, keypad Enter and their auto-repeats all start the recording.
        QTest::newRow("Enter starts") << int(Qt::Key_Return) << 0 << false << start.arg(1).arg(0);
        QTest::newRow("keypad Enter starts")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << start.arg(1).arg(0);
        QTest::newRow("Enter repeats") << int(Qt::Key_Return) << 0 << true << start.arg(1).arg(0);
        QTest::newRow("Space resumes") << int(Qt::Key_Space) << 0 << false << start.arg(1).arg(0);
        QTest::newRow("Space repeats") << int(Qt::Key_Space) << 0 << true << start.arg(1).arg(0);
        QTest::newRow("Esc stops") << int(Qt::Key_Escape) << 0 << false << start.arg(0).arg(0);
        // A hidden item's shortcut still acts: the readout appears.
        QTest::newRow("Ctrl+Shift+F shows the readout")
            << int(Qt::Key_F) << cs << false << start.arg(0).arg(1);
        QTest::newRow("Ctrl+Shift+S opens the message")
            << int(Qt::Key_S) << cs << false << "tobrel::TFormMistou";
        // Near misses: a modifier added or missing leaves everything as at the start.
        QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false
                                     << start.arg(0).arg(0);
        QTest::newRow("Ctrl+Space") << int(Qt::Key_Space) << int(Qt::ControlModifier) << false
                                    << start.arg(0).arg(0);
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << int(Qt::ControlModifier) << false << start.arg(0).arg(0);
        QTest::newRow("Shift+S") << int(Qt::Key_S) << int(Qt::ShiftModifier) << false << start.arg(0).arg(0);
        QTest::newRow("Ctrl+F") << int(Qt::Key_F) << int(Qt::ControlModifier) << false << start.arg(0).arg(0);
        QTest::newRow("Shift+F") << int(Qt::Key_F) << int(Qt::ShiftModifier) << false << start.arg(0).arg(0);
    }
    // Keys the focused scene leaves reach the menu's shortcuts, hidden items included.
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(bool, repeat);
        QFETCH(QString, expected);
        FakeProgram p;
        ModalCloser closer;
        // Sent to the experiment's player widget, as a key the scene there left unused.
        sendKey(p.main().FlashXP, key, Qt::KeyboardModifiers(mods), repeat);
        // A class-name row expects a modal window; the closer has already shut it by the time
        // sendKey returns, because the modal loop ran inside the send.
        if (expected.startsWith(QLatin1String("tobrel::")))
            QCOMPARE(closer.seen, QStringList{expected});
        else
            QCOMPARE(snapshot(p.main()), expected);
    }

    void heldKeysActAtEveryRepeat()
    {
        FakeProgram p;
        TFormTobrel& w = p.main();
        // One press and two repeats leave the recording on.
        sendKey(w.FlashXP, Qt::Key_Space, {}, false);
        sendKey(w.FlashXP, Qt::Key_Space, {}, true);
        sendKey(w.FlashXP, Qt::Key_Space, {}, true);
        QCOMPARE(w.Enregistrement, true);
        // Three ticks move the sweep, so the reset that follows can be seen.
        for (int i = 0; i < 3; ++i)
            w.Timer1Timer();
        // Abscisse back at 0 and DernierY at -1 show that the repeated Return reset the sweep.
        sendKey(w.FlashXP, Qt::Key_Return, {}, true); // a repeat starts afresh
        QCOMPARE(w.Abscisse, 0);
        QCOMPARE(w.DernierY, -1);
    }

    // F5 copies the images onto the window although its item is hidden.
    void f5RepaintsTheChannels()
    {
        FakeProgram p;
        TFormTobrel& w = p.main();
        // A yellow line on row 3 of the T image; the check before F5 proves that drawing alone
        // does not reach the window's surface.
        w.ecran.ImageOscilloT.moveTo(0, 3);
        w.ecran.ImageOscilloT.lineTo(100, 3);
        const Box b = w.disposition.imageT;
        QVERIFY(w.client->surface().pixel(b.left + 50, b.top + 3) != qRgb(255, 255, 0));
        sendKey(w.FlashXP, Qt::Key_F5, {}, false);
        QCOMPARE(w.client->surface().pixel(b.left + 50, b.top + 3), qRgb(255, 255, 0));
    }

    // A key that the focused scene takes goes no further.
    void sceneKeepsTheKeysItTakes()
    {
        FakeProgram p;
        TFormTobrel& w = p.main();
        // A real player with a test scene that counts in entrees the Return keys it takes and lets
        // Space pass.
        MoviePlayer scene(w.Panel1);
        scene.setMovie(QStringLiteral(TOBREL_TEST_DATA_DIR "/scenes/keys.qml"));
        QVERIFY(scene.rootObject());
        scene.setGeometry(w.FlashXP->geometry());
        scene.show();
        QWidget* target = scene.view();
        target->setFocus();
        // Focus only arrives inside the active window; QTRY waits for it.
        QApplication::setActiveWindow(&w);
        QTRY_VERIFY(target->hasFocus());
        sendKey(target, Qt::Key_Return, {}, false);
        // Return stayed in the scene: its count rose and the recording did not start. Space, left
        // by the scene, then starts it.
        QCOMPARE(scene.GetVariable(QStringLiteral("entrees")), QStringLiteral("1"));
        QCOMPARE(w.Enregistrement, false);
        sendKey(target, Qt::Key_Space, {}, false);
        QCOMPARE(w.Enregistrement, true);
    }

    void panelWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("expected");
        // Each program starts recording first, so rec=1 is the untouched state with fibre 1, pas 8
        // and preparation 1.
        const QString s = "fibre=%1 pas=%2 rec=%3 prep=%4 n001=0";
        QTest::newRow("fibreIa") << "fibreIa" << s.arg(0).arg(8).arg(1).arg(1);
        QTest::newRow("plus_fuseau") << "plus_fuseau"
                                     << "tobrel::TFormSchema";
        QTest::newRow("fibreII") << "fibreII" << s.arg(1).arg(8).arg(1).arg(1);
        QTest::newRow("fibreM") << "fibreM" << s.arg(2).arg(8).arg(1).arg(1);
        QTest::newRow("echelle1") << "echelle1" << s.arg(1).arg(4).arg(1).arg(1);
        QTest::newRow("echelle2") << "echelle2" << s.arg(1).arg(8).arg(1).arg(1);
        QTest::newRow("echelle3") << "echelle3" << s.arg(1).arg(12).arg(1).arg(1);
        QTest::newRow("echelle4") << "echelle4" << s.arg(1).arg(16).arg(1).arg(1);
        QTest::newRow("stoprecord") << "stoprecord" << s.arg(1).arg(8).arg(0).arg(1);
        QTest::newRow("startrecord") << "startrecord" << s.arg(1).arg(8).arg(1).arg(1);
        // A pause from a running recording leaves it off.
        QTest::newRow("pauserecord") << "pauserecord" << s.arg(1).arg(8).arg(0).arg(1);
        QTest::newRow("presenter_dispositif") << "presenter_dispositif"
                                              << "tobrel::TFormPresentationXP tobrel_xp.swf";
        QTest::newRow("aide") << "aide"
                              << "tobrel::TFormPresentationXP aide.swf";
        // Removing the cat sets preparation 0 and stops the recording.
        QTest::newRow("retirer_chat") << "retirer_chat" << s.arg(1).arg(8).arg(0).arg(0);
        QTest::newRow("utiliser_chat_decerebre")
            << "utiliser_chat_decerebre" << s.arg(1).arg(8).arg(0).arg(1);
        QTest::newRow("utiliser_chat_demedulle")
            << "utiliser_chat_demedulle" << s.arg(1).arg(8).arg(0).arg(2);
        // Matching is exact: another case, a trailing blank, an empty word or the schema window's
        // word leave the state as it was.
        QTest::newRow("letter case") << "FibreIa" << s.arg(1).arg(8).arg(1).arg(1);
        QTest::newRow("trailing blank") << "fibreIa " << s.arg(1).arg(8).arg(1).arg(1);
        QTest::newRow("startRecord") << "startRecord" << s.arg(1).arg(8).arg(1).arg(1);
        QTest::newRow("empty") << "" << s.arg(1).arg(8).arg(1).arg(1);
        QTest::newRow("the schema's word") << "showphoto" << s.arg(1).arg(8).arg(1).arg(1);
    }
    // Each word of the control panel, sent by the scene while a recording runs, reaches its handler;
    // near misses do nothing; the args are never read.
    void panelWords()
    {
        QFETCH(QString, word);
        QFETCH(QString, expected);
        ModalCloser closer;
        // Each word is sent twice, once with no args and once with text, on a fresh program each
        // time. The closer lives across both sends, so takeFirst checks each window in turn.
        for (const QString& args : {QString(), QStringLiteral("ignoré")}) {
            FakeProgram q;
            q.main().Demarrer1Click();
            // Emitted from outside the player; Qt signals are public functions.
            emit q.panel().OnFSCommand(word, args);
            if (expected.startsWith(QLatin1String("tobrel::")))
                QCOMPARE(closer.seen.takeFirst(), expected);
            else
                QCOMPARE(snapshot(q.main()), expected);
        }
    }

    // The presentation then the help: the second showing plays the second movie in the same window.
    void presentationThenHelp()
    {
        FakeProgram p;
        ModalCloser closer;
        emit p.panel().OnFSCommand(QStringLiteral("presenter_dispositif"), QString());
        // One presentation window serves both words; its player keeps the last movie loaded.
        auto* flash = static_cast<FakePlayer*>(p.windows.FormPresentationXP->Flash1);
        const QString first = flash->lastMovie;
        emit p.panel().OnFSCommand(QStringLiteral("aide"), QString());
        // Both paths are built from the current directory and FichierFilm.
        QCOMPARE(first, QDir::currentPath() + "/tobrel_xp.swf");
        QCOMPARE(flash->lastMovie, QDir::currentPath() + "/aide.swf");
    }

    // Behind a modal window the tick goes on and real input to the main window is refused; at the
    // close the channels are copied again and the recording goes on.
    void modalWindowOverARecording()
    {
        FakeProgram p;
        TFormTobrel& w = p.main();
        p.xp().etirement = QStringLiteral("6");
        w.Demarrer1Click();
        int abscisseSeen = -1;
        bool stillRecording = false;
        // Inside the modal loop: wait for two ticks of the sweep (or give up after 5 s), then try a key.
        QElapsedTimer waited;
        waited.start();
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            // Abscisse 16 means two ticks at the starting step of 8; after 5 s the test stops
            // waiting and fails on the check below.
            if (w.Abscisse < 16 && waited.elapsed() < 5000) return;
            poll.stop();
            QTest::keyClick(w.windowHandle(), Qt::Key_Escape); // real input, refused by modality
            QCoreApplication::processEvents();
            abscisseSeen = w.Abscisse;
            stillRecording = w.Enregistrement;
            // Closing the modal window ends Montrer1Click's loop, which lets the checks after it
            // run.
            if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
        });
        poll.start();
        // Returns only once the poll has closed the window this opens.
        w.Montrer1Click();
        QVERIFY(abscisseSeen >= 16);
        QVERIFY(stillRecording);
        QCOMPARE(w.Enregistrement, true);
        const Box b = w.disposition.imageE;
        // The E channel as shown on the client area matches its off-screen image, so the images
        // were copied back at the close.
        QCOMPARE(w.client->grab(QRect(b.left, b.top, b.width, b.height))
                     .toImage()
                     .convertToFormat(QImage::Format_RGB32),
                 w.ecran.ImageOscilloE.image().convertToFormat(QImage::Format_RGB32));
        QCOMPARE(p.xp().count("Movie "), 1); // the experiment scene was not reloaded
        QTRY_COMPARE(QApplication::activeWindow(), &w); // the keys reach the main window again
    }

    void preparations_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("preparation");
        QTest::addColumn<QString>("movie");
        // Each movie path is relative to the working directory.
        QTest::newRow("remove the cat") << "Retirerlechat1" << 0 << "/tobrel_vide.swf";
        QTest::newRow("decerebrate again") << "Utiliserunchatdcrbr1" << 1 << "/tobrel_decerebre.swf";
        QTest::newRow("spinal cat") << "Utiliserunchatdmdull1" << 2 << "/tobrel_demedulle.swf";
    }
    // A preparation change stops the recording, resets, reloads the movie and checks its item.
    void preparations()
    {
        QFETCH(QString, item);
        QFETCH(int, preparation);
        QFETCH(QString, movie);
        FakeProgram p;
        TFormTobrel& w = p.main();
        w.Demarrer1Click();
        // One tick so DernierY holds a value the reset must clear.
        w.Timer1Timer();
        // Cleared so that only the menu item's calls remain: one load, then Play.
        p.xp().calls.clear();
        w.MainMenu1->click(item);
        QCOMPARE(w.Enregistrement, false);
        QCOMPARE(w.DernierY, -1);
        QCOMPARE(p.xp().calls, (QStringList{"Movie " + QDir::currentPath() + movie, "Play"}));
        QCOMPARE(w.Preparation, preparation);
        QVERIFY(w.MainMenu1->isChecked(item));
        QCOMPARE(w.fibre(), Fibre::II);
    }

    // A movie that cannot be loaded leaves the preparation and its mark, the recording stopped.
    void failedPreparationLoad()
    {
        FakeProgram p;
        TFormTobrel& w = p.main();
        w.Demarrer1Click();
        p.xp().failing = QStringLiteral("setMovie");
        // The exception leaves the click; the state is checked once it has passed.
        QVERIFY_THROWS_EXCEPTION(PlayerError, w.Utiliserunchatdmdull1Click());
        QCOMPARE(w.Enregistrement, false);
        // The starting preparation, 1, stays together with its check mark.
        QCOMPARE(w.Preparation, ChatDecerebre);
        QVERIFY(w.MainMenu1->isChecked(QStringLiteral("Utiliserunchatdcrbr1")));
    }

    // White clears at once and resets; black only moves the marks; black twice changes nothing.
    void screenColour()
    {
        FakeProgram p;
        TFormTobrel& w = p.main();
        w.Demarrer1Click();
        // A value the white reset must set back to 1000.
        w.modele.Adaptation = 5;
        w.MainMenu1->action("blanc1")->trigger();
        QVERIFY(w.MainMenu1->isChecked("blanc1") && !w.MainMenu1->isChecked("noir1"));
        // Pixel (5, 2) of the E image turns white right after the click.
        QCOMPARE(w.ecran.ImageOscilloE.image().pixel(5, 2), qRgb(255, 255, 255));
        QCOMPARE(w.modele.Adaptation, 1000.0);
        QCOMPARE(w.Enregistrement, true);
        w.MainMenu1->action("noir1")->trigger();
        QVERIFY(!w.MainMenu1->isChecked("blanc1") && w.MainMenu1->isChecked("noir1"));
        // Still white: black does not clear the image.
        QCOMPARE(w.ecran.ImageOscilloE.image().pixel(5, 2), qRgb(255, 255, 255));
        w.MainMenu1->action("noir1")->trigger();
        QVERIFY(!w.MainMenu1->isChecked("blanc1") && w.MainMenu1->isChecked("noir1"));
        // Only an explicit clear shows the black background.
        w.EffacerEcran1Click();
        QCOMPARE(w.ecran.ImageOscilloE.image().pixel(5, 2), qRgb(0, 0, 0));
    }

    void timeScales_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("pas");
        QTest::addColumn<QString>("panelWord");
        // Each item, its step and the panel word it sends: Etroite 4, Normale 8, Large 12, Très
        // large 16.
        QTest::newRow("Très large") << "tlarge1" << 16 << "echelle4";
        QTest::newRow("Large") << "Large1" << 12 << "echelle3";
        QTest::newRow("Normale, already checked") << "Normale1" << 8 << "echelle2";
        QTest::newRow("Etroite") << "Etroite1" << 4 << "echelle1";
    }
    // A scale clears with marks 10 x PasTemporel apart, without resetting the model or the recording.
    void timeScales()
    {
        QFETCH(QString, item);
        QFETCH(int, pas);
        QFETCH(QString, panelWord);
        FakeProgram p;
        TFormTobrel& w = p.main();
        w.Demarrer1Click();
        for (int i = 0; i < 3; ++i)
            w.Timer1Timer();
        // Set after the ticks to show that the scale change leaves the model alone.
        w.modele.Adaptation = 5;
        w.MainMenu1->action(item)->trigger();
        QCOMPARE(p.panel().calls.last(), "Set echelle=" + panelWord); // the panel lights the same scale
        QCOMPARE(w.PasTemporel, pas);
        QVERIFY(w.MainMenu1->isChecked(item));
        for (const char* other : {"tlarge1", "Large1", "Normale1", "Etroite1"})
            if (item != QLatin1String(other)) QVERIFY(!w.MainMenu1->isChecked(other));
        QCOMPARE(w.Abscisse, 0);
        QCOMPARE(w.DernierY, -1);
        QCOMPARE(w.modele.Adaptation, 5.0);
        QCOMPARE(w.Enregistrement, true);
        const QImage& e = w.ecran.ImageOscilloE.image();
        // The first mark lies on the bottom row at x = 10 × pas; for Large, pas 12, x = 120 is red
        // and x = 119 black.
        QCOMPARE(e.pixel(10 * pas, e.height() - 1), qRgb(255, 0, 0));
        QCOMPARE(e.pixel(10 * pas - 1, e.height() - 1), qRgb(0, 0, 0));
    }

    // At start the bar shows "Fichier" and "Ecran"; "Ecran" shows five entries with their keys.
    void visibleMenuAtStart()
    {
        FakeProgram p;
        QStringList bar;
        // Hidden items stay in the bar; only the visible ones are counted.
        for (QAction* a : p.main().menuBar()->actions())
            if (a->isVisible()) bar << a->text();
        QCOMPARE(bar, (QStringList{"&Fichier", "Ecran"}));
        QStringList ecran;
        for (QAction* a : p.main().MainMenu1->menu("Ecran1")->actions())
            if (a->isVisible()) ecran << a->text();
        QCOMPARE(ecran,
                 (QStringList{"Couleur de l'écran", "Echelle temporelle", "Demarrer l'enregistrement\tEntrée",
                              "Arrêter l'enregistrement\tEchap", "Pause / Reprendre\tEspace"}));
        // After two clicks the readout's menu is expected to be visible, titled "00".
        p.main().afficherN0011Click();
        p.main().afficherN0011Click();
        QCOMPARE(p.main().MainMenu1->menu("N001")->title(), QStringLiteral("00"));
        QVERIFY(p.main().MainMenu1->menu("N001")->menuAction()->isVisible());
        // The menu shows the shortcut as Maj+Ctrl+F, the French name for Shift.
        QCOMPARE(p.main().MainMenu1->action("afficherN0011")->text(),
                 QStringLiteral("afficherN001\tMaj+Ctrl+F"));
    }
};

// Expands to main(): prepares the runtime, builds the application, then runs these tests.
TOBREL_APP_TEST_MAIN(TestCommands)
#include "test_commands.moc"
