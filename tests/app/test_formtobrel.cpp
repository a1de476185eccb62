// The main window: layout, electrode state, the tick through the experiment player, the sweep's
// bookkeeping and the picture the window keeps.
#include "fakeplayer.h"

#include "app/clientarea.h"
#include "menu/menutree.h"
#include "model/screengeometry.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

using namespace tobrel;

namespace
{
// Grabs the box's rectangle from the client widget and converts it to RGB32, as channel() does, so
// the two sides of an image comparison share one format and differ only in pixels.
QImage shownPart(TFormTobrel& w, const Box& b)
{
    return w.client->grab(QRect(b.left, b.top, b.width, b.height))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
QImage channel(const ChannelCanvas& c)
{
    return c.image().convertToFormat(QImage::Format_RGB32);
}
} // namespace

// Each test builds its own FakeProgram, so no window, model or player state carries from one test
// to the next; only the default locale is shared, and init() resets it.
class TestFormTobrel : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test, which undoes the French default that a tensionTextToTheScene row
    // sets before building its program.
    void init() { QLocale::setDefault(QLocale::c()); }

    // The components follow the real client area under the menu bar and the screen's width.
    void layoutFromTheClientArea()
    {
        FakeProgram p;
        TFormTobrel& w = p.main();
        QCOMPARE(w.geometry(), QGuiApplication::primaryScreen()->geometry());
        QVERIFY(w.menuBar()->isVisible());
        // The client area starts right under the menu bar, so its y equals the bar's height.
        QCOMPARE(w.client->y(), w.menuBar()->height());
        // The expected layout comes from the client area's real size, so the check holds whatever
        // the screen size or menu bar height.
        const MainLayout expected = computeLayout(w.client->width(), w.client->height(), 1024);
        QCOMPARE(w.disposition, expected);
        QCOMPARE(w.Panel1->geometry(), QRect(expected.panel1.left, expected.panel1.top, expected.panel1.width,
                                             expected.panel1.height));
        QCOMPARE(w.Panel2->geometry(), QRect(expected.panel2.left, expected.panel2.top, expected.panel2.width,
                                             expected.panel2.height));
        QCOMPARE(w.ecran.ImageOscilloE.image().size(), QSize(expected.imageE.width, expected.imageE.height));
        QCOMPARE(w.ecran.ImageOscilloN.image().size(), QSize(expected.imageN.width, expected.imageN.height));
        // The players fill their panels one pixel inside the bevel.
        QCOMPARE(w.FlashXP->geometry(), w.Panel1->rect().adjusted(1, 1, -1, -1));
    }

    // A fresh program: time step 8, not recording, decerebrate cat, the sweep at x 0, and DernierY
    // at -1, which marks that there is no previous point to join.
    void startingState()
    {
        FakeProgram p;
        TFormTobrel& w = p.main();
        QCOMPARE(w.PasTemporel, 8);
        QCOMPARE(w.Enregistrement, false);
        QCOMPARE(w.Preparation, ChatDecerebre);
        QCOMPARE(w.Abscisse, 0);
        QCOMPARE(w.DernierY, -1);
        QCOMPARE(w.modele.Adaptation, 1000.0);
        // One checked item for each of the four menu groups.
        for (const char* item : {"Utiliserunchatdcrbr1", "fibreII", "noir1", "Normale1"})
            QVERIFY2(w.MainMenu1->isChecked(item), item);
        QCOMPARE(w.ecran.ImageOscilloE.background(), qRgb(0, 0, 0));
    }

    void fibreHandlers_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("fibre");
        QTest::newRow("Ia") << "fibreIa" << int(Fibre::Ia);
        // This row clicks the item that is already checked, so it shows that the reset happens
        // even when the check does not move.
        QTest::newRow("II, already checked") << "fibreII" << int(Fibre::II);
        QTest::newRow("motor") << "fibrem" << int(Fibre::Motrice);
    }
    // Placing the electrodes checks one item and resets the model, even when it was checked; the
    // reset keeps the preparation, the recording flag, the stretch and the tension.
    void fibreHandlers()
    {
        QFETCH(QString, item);
        QFETCH(int, fibre);
        FakeProgram p;
        TFormTobrel& w = p.main();
        // Moves every field that the reset should clear or keep away from its default: recording
        // on, two ticks at stretch 6 advance the sweep, and the command sets the leg flag.
        w.Demarrer1Click();
        p.xp().etirement = QStringLiteral("6");
        w.Timer1Timer();
        w.Timer1Timer();
        emit p.xp().OnFSCommand(QStringLiteral("pattetiree"), QString());
        // Lets the emitted command reach the window before the snapshot, even if its delivery is
        // queued.
        QCoreApplication::processEvents();
        const ModelState before = w.modele;
        // Without this guard, the Abscisse and DernierY checks after the click would pass without
        // any reset.
        QVERIFY(w.Abscisse > 0 && w.DernierY > 0);
        w.MainMenu1->click(item);
        QCOMPARE(int(w.fibre()), fibre);
        int checked = 0;
        // The three fibre items act as a group: exactly one stays checked.
        for (const char* f : {"fibreIa", "fibreII", "fibrem"})
            checked += w.MainMenu1->isChecked(f) ? 1 : 0;
        QCOMPARE(checked, 1);
        QCOMPARE(w.modele.Adaptation, 1000.0);
        QCOMPARE(w.modele.Inhibition, 0.0);
        QCOMPARE(w.modele.PatteEtiree, false);
        QCOMPARE(w.modele.PatteEtireePrecedente, false);
        QCOMPARE(w.Abscisse, 0);
        QCOMPARE(w.DernierY, -1);
        QCOMPARE(w.modele.Etirement, before.Etirement);
        QCOMPARE(w.modele.TensionMuscle, before.TensionMuscle);
        QCOMPARE(w.Preparation, ChatDecerebre);
        QCOMPARE(w.Enregistrement, true);
    }

    void legFlag_data()
    {
        QTest::addColumn<bool>("before");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("args");
        QTest::addColumn<bool>("after");
        // The command word must match exactly: letter case and a trailing blank both fail, and the
        // args are ignored.
        QTest::newRow("pattetiree") << false << "pattetiree"
                                    << "" << true;
        QTest::newRow("pattetiree with args") << false << "pattetiree"
                                              << "n'importe quoi" << true;
        QTest::newRow("pattelachee") << true << "pattelachee"
                                     << "" << false;
        QTest::newRow("letter case") << false << "Pattetiree"
                                     << "" << false;
        QTest::newRow("trailing blank") << false << "pattetiree "
                                        << "" << false;
        // "startrecord" sent through the experiment player's command handler leaves the leg flag
        // alone and, as the check below shows, starts no recording.
        QTest::newRow("other word") << true << "startrecord"
                                    << "" << true;
    }
    void legFlag()
    {
        QFETCH(bool, before);
        QFETCH(QString, command);
        QFETCH(QString, args);
        QFETCH(bool, after);
        FakeProgram p;
        p.main().modele.PatteEtiree = before;
        p.main().FlashXPFSCommand(command, args);
        QCOMPARE(p.main().modele.PatteEtiree, after);
        QCOMPARE(p.main().Enregistrement, false);
    }

    // With no animal a tick calls no player and changes nothing.
    void noAnimalTickIsIdle()
    {
        FakeProgram p;
        TFormTobrel& w = p.main();
        w.Retirerlechat1Click();
        QCOMPARE(w.Preparation, PasDAnimal);
        // Clears the call log so that only calls made by the two ticks would show up.
        p.xp().calls.clear();
        // A stretch the model would take in if the tick asked the player.
        p.xp().etirement = QStringLiteral("9");
        const ModelState before = w.modele;
        w.Timer1Timer();
        w.Timer1Timer();
        QVERIFY(p.xp().calls.isEmpty());
        QCOMPARE(w.modele.Etirement, before.Etirement);
        QCOMPARE(w.modele.Adaptation, before.Adaptation);
    }

    void tensionTextToTheScene_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("stretch");
        QTest::addColumn<QString>("tension");
        // The tension text uses the default locale's decimal separator: 73.6 in C, 73,6 in French.
        QTest::newRow("at rest") << QLocale::c() << "0"
                                 << "8 N";
        QTest::newRow("a rise to 10") << QLocale::c() << "10"
                                      << "73.6 N";
        QTest::newRow("a rise to 10, French") << QLocale(QLocale::French, QLocale::France) << "10"
                                              << "73,6 N";
    }
    void tensionTextToTheScene()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, stretch);
        QFETCH(QString, tension);
        // Set before the program is built, so the tick formats with it.
        QLocale::setDefault(locale);
        FakeProgram p;
        p.xp().etirement = stretch;
        p.xp().calls.clear();
        p.main().Timer1Timer();
        // Each tick makes exactly two player calls, in this order: one read of "etirement", then
        // one write of "tension".
        QCOMPARE(p.xp().calls, (QStringList{"Get etirement", "Set tension=" + tension}));
    }

    // A failing "etirement" changes nothing; a failing "tension" keeps the tick's model values and
    // skips the plotting.
    void playerFailuresInTheTick()
    {
        FakeProgram p;
        TFormTobrel& w = p.main();
        w.Demarrer1Click();
        p.xp().etirement = QStringLiteral("7");
        // The read fails, so the tick throws before it touches the model: the stretch stays 0 and
        // the adaptation stays at its start value.
        p.xp().failing = QStringLiteral("GetVariable");
        QVERIFY_THROWS_EXCEPTION(PlayerError, w.Timer1Timer());
        QCOMPARE(w.modele.Etirement, 0);
        QCOMPARE(w.modele.Adaptation, 1000.0);
        // Now the read succeeds and the write fails: stretch 7 is already in the model, but
        // Abscisse stays 0 and DernierY stays -1, so nothing was plotted.
        p.xp().failing = QStringLiteral("SetVariable");
        QVERIFY_THROWS_EXCEPTION(PlayerError, w.Timer1Timer());
        QCOMPARE(w.modele.Etirement, 7);
        QCOMPARE(w.Abscisse, 0);
        QCOMPARE(w.DernierY, -1);
        p.xp().failing.clear();
        w.Timer1Timer();
        // Once the player works again, one tick advances the sweep by the default step of 8.
        QCOMPARE(w.Abscisse, 8);
    }

    // The first tick after a start only moves the pens; the next ones draw; the readout follows.
    void sweepBookkeeping()
    {
        FakeProgram p;
        TFormTobrel& w = p.main();
        // Shows the N001 readout, which the tick updates.
        w.afficherN0011Click();
        p.xp().etirement = QStringLiteral("5");
        w.Timer1Timer();
        // Without a recording the readout keeps "00".
        QCOMPARE(w.MainMenu1->caption("N001"), QStringLiteral("00")); // not recording
        w.Demarrer1Click();
        // The start cleared the channel; this is that cleared picture.
        const QImage cleared = channel(w.ecran.ImageOscilloE);
        w.Timer1Timer();
        QCOMPARE(w.Abscisse, 8);
        // The pen runs 8 pixels ahead of Abscisse: after the first tick Abscisse is 8 and the pen
        // is at x 16, but no line has been drawn yet.
        QCOMPARE(w.ecran.ImageOscilloE.penPosition(),
                 QPoint(16, stretchY(w.ecran.ImageOscilloE.height(), 5)));
        QCOMPARE(channel(w.ecran.ImageOscilloE), cleared);
        QCOMPARE(w.DernierY, stretchY(w.ecran.ImageOscilloE.height(), 5));
        QCOMPARE(w.MainMenu1->caption("N001"), QString::number(w.Frequence));
        w.Timer1Timer();
        QVERIFY(channel(w.ecran.ImageOscilloE) != cleared);
        // The tick also copies the channel to the window, so what the client area shows matches it
        // pixel for pixel.
        QCOMPARE(shownPart(w, w.disposition.imageE), channel(w.ecran.ImageOscilloE));
    }

    // The sweep wraps when it passes the right edge: cleared, and the next point at x = 8.
    void sweepWrapsAtTheRightEdge()
    {
        FakeProgram p;
        TFormTobrel& w = p.main();
        w.tlarge1Click();
        w.Demarrer1Click();
        const int width = w.ecran.ImageOscilloE.width();
        int last = 0;
        // Ticks until Abscisse falls, which marks the wrap, with at most 100 ticks.
        for (int i = 0; i < 100 && w.Abscisse >= last; ++i) {
            last = w.Abscisse;
            w.Timer1Timer();
        }
        QCOMPARE(w.Abscisse, 0);
        // The last point before the wrap lay at or before width − 8, and one more step of up to 16
        // would have passed that mark.
        QVERIFY(last <= width - 8 && last + 16 > width - 8);
        QCOMPARE(w.ecran.ImageOscilloE.penPosition().x(), 8);
    }

    // A pause keeps the pens and the picture; the resume joins its first point to the last one.
    void pauseAndResume()
    {
        FakeProgram p;
        TFormTobrel& w = p.main();
        p.xp().etirement = QStringLiteral("4");
        w.Demarrer1Click();
        for (int i = 0; i < 3; ++i)
            w.Timer1Timer();
        const int y = w.DernierY;
        // The pen's x, which runs 8 ahead of Abscisse.
        const int lastX = w.Abscisse + 8;
        // The first click pauses; the second click below resumes.
        w.Reprendrelenregistrement1Click();
        QCOMPARE(w.Enregistrement, false);
        const QImage paused = channel(w.ecran.ImageOscilloE);
        w.Timer1Timer();
        w.Timer1Timer();
        QCOMPARE(channel(w.ecran.ImageOscilloE), paused);
        QCOMPARE(w.Abscisse + 8, lastX);
        w.Reprendrelenregistrement1Click();
        w.Timer1Timer();
        QCOMPARE(w.Abscisse + 8, lastX + 8);
        // A pixel halfway along the resume's first segment, on the last point's row, is red: that
        // segment starts from the point where the pause left off.
        QCOMPARE(w.ecran.ImageOscilloE.image().pixel(lastX + 4, y), qRgb(255, 0, 0));
    }

    // Without an animal start and pause do nothing; stop still resets and clears.
    void recordingCommandsWithoutAnimal()
    {
        FakeProgram p;
        TFormTobrel& w = p.main();
        w.Retirerlechat1Click();
        w.Demarrer1Click();
        QCOMPARE(w.Enregistrement, false);
        w.Reprendrelenregistrement1Click();
        QCOMPARE(w.Enregistrement, false);
        // A value other than the default, so the reset done by stop shows.
        w.modele.Adaptation = 3;
        w.stop1Click();
        QCOMPARE(w.modele.Adaptation, 1000.0);
        QCOMPARE(w.DernierY, -1);
    }

    // The window shows what the last copy put there whenever it repaints, and nothing newer.
    void repaintShowsTheLastCopy()
    {
        FakeProgram p;
        TFormTobrel& w = p.main();
        const QImage copied = channel(w.ecran.ImageOscilloE);
        // Draws on the channel without copying it to the window.
        w.ecran.ImageOscilloE.moveTo(0, 5);
        w.ecran.ImageOscilloE.lineTo(200, 5);
        // Repainting shows the picture from the last copy, not this new line.
        w.client->repaint();
        QCOMPARE(shownPart(w, w.disposition.imageE), copied);
        w.MainMenu1->dispatchShortcut(116); // F5
        QCOMPARE(shownPart(w, w.disposition.imageE), channel(w.ecran.ImageOscilloE));
        QVERIFY(shownPart(w, w.disposition.imageE) != copied);
    }
};

TOBREL_APP_TEST_MAIN(TestFormTobrel)
#include "test_formtobrel.moc"
