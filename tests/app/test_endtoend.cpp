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

namespace {
// Pixels that differ from the same channel freshly cleared: what the sweep drew.
int drawnPixels(const ChannelCanvas& drawn, const ChannelCanvas& cleared)
{
    int n = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) n += drawn.image().pixel(x, y) != cleared.image().pixel(x, y);
    return n;
}
} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void clicksOnTheScenesDrawTraces()
    {
        QDir::setCurrent(QStringLiteral(TOBREL_MOVIES_DIR));
        WindowSet windows;
        createWindows(windows, defaultPlayerFactory());
        TFormTobrel& w = *windows.FormTobrel;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.FlashMenu->rootObject());
        QVERIFY(w.FlashXP->rootObject());
        w.FlashMenu->view()->grabFramebuffer();
        w.FlashXP->view()->grabFramebuffer();

        const auto press = [](MoviePlayer& player, const char* name) {
            QQuickItem* it = scenetest::item(player, name);
            QVERIFY2(it, name);
            scenetest::click(player, it);
        };
        press(*w.FlashMenu, "fibreIa");
        QTRY_COMPARE(w.fibre(), Fibre::Ia);
        press(*w.FlashMenu, "startrecord");
        QTRY_VERIFY(w.Enregistrement);
        for (int i = 0; i < 8; ++i) press(*w.FlashXP, "plus");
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
};

int main(int argc, char* argv[])
{
    MoviePlayer::prepareRuntime();
    TobrelApplication app(argc, argv);
    TestEndToEnd tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "test_endtoend.moc"
