// The real program with the shipped scenes, driven only by clicks on the scenes: the control panel
// places the electrodes and starts a recording, the bench stretches the muscle, and the three
// channels fill with traces.
#include "app/formtobrel.h"
#include "app/tobrelapplication.h"
#include "app/windowset.h"
#include "movies/scenefixture.h"

#include <QDir>
#include <QTest>

using namespace tobrel;

namespace
{
// Pixels that differ from the same channel freshly cleared: what the sweep drew.
int drawnPixels(const ChannelCanvas& drawn, const ChannelCanvas& cleared)
{
    int n = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            n += drawn.image().pixel(x, y) != cleared.image().pixel(x, y);
    return n;
}

void press(MoviePlayer& player, const char* name)
{
    QQuickItem* it = scenetest::item(player, name);
    QVERIFY2(it, name);
    scenetest::click(player, it);
}

// The program as it starts, in the folder of the shipped scenes, both scenes laid out.
bool startProgram(WindowSet& windows)
{
    QDir::setCurrent(QStringLiteral(TOBREL_MOVIES_DIR));
    createWindows(windows, defaultPlayerFactory());
    TFormTobrel& w = *windows.FormTobrel;
    if (!QTest::qWaitForWindowExposed(&w) || !w.FlashMenu->rootObject() || !w.FlashXP->rootObject())
        return false;
    w.FlashMenu->view()->grabFramebuffer();
    w.FlashXP->view()->grabFramebuffer();
    return true;
}

void layOut(MoviePlayer& player)
{
    QTRY_VERIFY(player.rootObject());
    player.view()->grabFramebuffer();
}
} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void clicksOnTheScenesDrawTraces()
    {
        WindowSet windows;
        QVERIFY(startProgram(windows));
        TFormTobrel& w = *windows.FormTobrel;
        press(*w.FlashMenu, "fibreIa");
        QTRY_COMPARE(w.fibre(), Fibre::Ia);
        press(*w.FlashMenu, "startrecord");
        QTRY_VERIFY(w.Enregistrement);
        for (int i = 0; i < 8; ++i)
            press(*w.FlashXP, "plus");
        QTRY_COMPARE(w.modele.Etirement, 8);
        QTRY_VERIFY_WITH_TIMEOUT(w.Abscisse >= 160, 10000);

        Oscilloscope fresh;
        fresh.ImageOscilloE.create(w.ecran.ImageOscilloE.width(), w.ecran.ImageOscilloE.height());
        fresh.ImageOscilloT.create(w.ecran.ImageOscilloT.width(), w.ecran.ImageOscilloT.height());
        fresh.ImageOscilloN.create(w.ecran.ImageOscilloN.width(), w.ecran.ImageOscilloN.height());
        fresh.clear(true, Fibre::Ia, w.PasTemporel, 100, w.font().pointSize());
        QVERIFY(drawnPixels(w.ecran.ImageOscilloE, fresh.ImageOscilloE) > 100);
        QVERIFY(drawnPixels(w.ecran.ImageOscilloT, fresh.ImageOscilloT) > 100);
        QVERIFY(drawnPixels(w.ecran.ImageOscilloN, fresh.ImageOscilloN) > 100);
        // The bench shows the tension the program wrote back.
        QVERIFY(!scenetest::visibleTextsContaining(*w.FlashXP, QStringLiteral(" N")).isEmpty());
        QVERIFY(w.FlashXP->GetVariable(QStringLiteral("tension")).endsWith(QLatin1String(" N")));
    }

    // The spinal cat's bench, chosen on the panel, shows the passive tension of 2 N per mm.
    void spinalCatShowsPassiveTension()
    {
        WindowSet windows;
        QVERIFY(startProgram(windows));
        TFormTobrel& w = *windows.FormTobrel;
        press(*w.FlashMenu, "utiliser_chat_demedulle");
        QTRY_COMPARE(w.Preparation, ChatDemedulle);
        QVERIFY(w.FlashXP->movie().endsWith(QLatin1String("/tobrel_demedulle.swf")));
        layOut(*w.FlashXP);
        for (int i = 0; i < 5; ++i)
            press(*w.FlashXP, "plus");
        QTRY_COMPARE(w.FlashXP->GetVariable(QStringLiteral("tension")), QStringLiteral("10 N"));
    }

    // Holding "Forcer la patte" on the decerebrate bench brings the tension down to 4 N; letting go
    // brings it back.
    void forcingTheLegCollapsesTheTension()
    {
        WindowSet windows;
        QVERIFY(startProgram(windows));
        TFormTobrel& w = *windows.FormTobrel;
        for (int i = 0; i < 8; ++i)
            press(*w.FlashXP, "plus");
        QTRY_COMPARE(w.modele.Etirement, 8);
        QQuickItem* forcer = scenetest::item(*w.FlashXP, "forcerPatte");
        QVERIFY(forcer);
        QTest::mousePress(w.FlashXP->view(), Qt::LeftButton, Qt::NoModifier, scenetest::at(forcer));
        QTRY_VERIFY(w.modele.PatteEtiree);
        QTRY_COMPARE(w.FlashXP->GetVariable(QStringLiteral("tension")), QStringLiteral("4 N"));
        QTest::mouseRelease(w.FlashXP->view(), Qt::LeftButton, Qt::NoModifier, scenetest::at(forcer));
        QTRY_VERIFY(!w.modele.PatteEtiree);
        QTRY_VERIFY(w.modele.TensionMuscle > 20);
    }
};

int main(int argc, char* argv[])
{
    MoviePlayer::prepareRuntime();
    TobrelApplication app(argc, argv);
    TestEndToEnd tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "test_endtoend.moc"
