// The stretch bench scenes: they load cleanly at every bench size; the student sets the stretch
// in whole millimetres (lever, slider, +/−) within its range; ramps step one millimetre at a time,
// the fast one sooner than the slow one; forcing the leg sends its two words once each; the
// transducer shows the tension the program writes; no key is taken from the window.
#include "scenefixture.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQmlProperty>
#include <QSignalSpy>

using scenetest::item;
using scenetest::playScene;

namespace
{

// The smallest bench size in `loadsAtEverySize`, used by every test that needs only one size.
const QSize kBench(682, 374);

// Every value the root's `etirement` takes, in order.
class StretchRecorder : public QObject
{
    Q_OBJECT
public:
    // Records only changes made after construction; the value already set at that moment is not
    // added.
    explicit StretchRecorder(QObject* root) : root_(root)
    {
        QQmlProperty(root, QStringLiteral("etirement")).connectNotifySignal(this, SLOT(changed()));
    }
    // Tests compare and clear this list between phases, so each phase sees only its own changes.
    QList<int> values;

public slots:
    // Reads the value back on each notification, so a notification without a new value still
    // appends an entry.
    void changed() { values << root_->property("etirement").toInt(); }

private:
    // Not owned; `changed` reads from it, so the root must still exist whenever `etirement`
    // notifies.
    QObject* root_;
};

// Stands as the parent window of a scene, recording in order each key code that reaches it.
class KeyCatcher : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* e) override { keys << e->key(); }
};

// Returns -1000 when the variable is not an integer, for example the empty string of the empty
// bench. `toInt` would otherwise give 0, and a wait for 0 mm would pass.
int stretch(tobrel::MoviePlayer& player)
{
    bool ok = false;
    const int mm = player.GetVariable(QStringLiteral("etirement")).toInt(&ok);
    return ok ? mm : -1000;
}

// The values strictly after `from` up to and including `to`, as a recorder sees them one step at a
// time. range(0, 3) gives {1, 2, 3}, range(3, 0) gives {2, 1, 0}, and range(5, 5) is empty.
QList<int> range(int from, int to)
{
    QList<int> r;
    for (int v = from; v != to; v += (to > from ? 1 : -1))
        r << (to > from ? v + 1 : v - 1);
    return r;
}

// Drags the lever by `designPx` pixels of the drawing, in several moves, and lets go.
void dragLever(tobrel::MoviePlayer& player, qreal designPx)
{
    // The handle's centre, mapped from item coordinates to view coordinates, so the drag follows
    // the drawing at any scale.
    QQuickItem* handle = item(player, "poigneeLevier");
    const QPointF local(handle->width() / 2, handle->height() / 2);
    const QPoint start = scenetest::at(handle, local);
    QTest::mousePress(player.view(), Qt::LeftButton, Qt::NoModifier, start);
    // Each of the five moves adds a fifth of the offset; a negative `designPx` pushes the lever
    // back.
    for (int i = 1; i <= 5; ++i)
        QTest::mouseMove(player.view(), scenetest::at(handle, local + QPointF(designPx * i / 5, 0)));
    QTest::mouseRelease(player.view(), Qt::LeftButton, Qt::NoModifier,
                        scenetest::at(handle, local + QPointF(designPx, 0)));
}

} // namespace

class TestScenesBench : public QObject
{
    Q_OBJECT
private slots:
    // Each of the three scenes gets three sizes. A row is named after the screen, but the size
    // given is that of the scene.
    void loadsAtEverySize_data()
    {
        QTest::addColumn<QString>("movie");
        QTest::addColumn<QSize>("size");
        for (const char* m : {"tobrel_decerebre.swf", "tobrel_demedulle.swf", "tobrel_vide.swf"}) {
            QTest::newRow(qPrintable(QString("%1 1024x768").arg(m))) << QString(m) << QSize(682, 374);
            QTest::newRow(qPrintable(QString("%1 1920x1080").arg(m))) << QString(m) << QSize(1280, 530);
            QTest::newRow(qPrintable(QString("%1 3840x2160").arg(m))) << QString(m) << QSize(2560, 1070);
        }
    }
    // The controls lie inside the scene and do not overlap; the empty bench says what to do.
    void loadsAtEverySize()
    {
        QFETCH(QString, movie);
        QFETCH(QSize, size);
        scenetest::QmlWarnings warnings;
        auto player = playScene(movie, size);
        QVERIFY(player && player->rootObject());
        QCOMPARE(player->rootObject()->size(), QSizeF(size));
        const QRectF scene(QPointF(0, 0), QSizeF(size));
        // The empty bench shows only the caption; every control of the experiment must be hidden
        // there.
        const bool animal = movie != "tobrel_vide.swf";
        QList<QRectF> placed;
        for (const char* name :
             {"afficheurTension", "afficheurEtirement", "moins", "curseurEtirement", "plus", "cibleMoins",
              "ciblePlus", "rampeLente", "rampeRapide", "maintien", "relacher", "forcerPatte", "consigne"}) {
            QQuickItem* it = item(*player, name);
            QVERIFY2(it, name);
            QCOMPARE(it->isVisible(), animal || QByteArray(name) == "consigne");
            // Hidden items take no space, so they are left out of the bounds and overlap checks.
            if (!it->isVisible()) continue;
            const QRectF r = scenetest::sceneRect(it);
            QVERIFY2(scene.contains(r), name);
            QVERIFY2(r.height() >= 8, name);
            // Each visible item is checked against all those placed before it, so every pair is
            // compared once.
            for (const QRectF& other : placed)
                QVERIFY2(!other.intersects(r), name);
            placed << r;
        }
        // The instructions mentioning the control panel appear on the empty bench and nowhere
        // else.
        QCOMPARE(scenetest::visibleTextsContaining(*player, "panneau de commande").isEmpty(), animal);
        QCOMPARE(item(*player, "poigneeLevier")->property("enabled").toBool(), animal);
        // Any QML warning emitted while the scene loads fails the row and is printed.
        QVERIFY2(warnings.messages().isEmpty(), qPrintable(warnings.messages().join('\n')));
    }

    // A bench left alone, after a ramp has arrived, draws nothing: no timer or animation runs on.
    void idleBenchDrawsNothing_data()
    {
        QTest::addColumn<QString>("movie");
        QTest::newRow("decerebrate") << "tobrel_decerebre.swf";
        QTest::newRow("spinal cord destroyed") << "tobrel_demedulle.swf";
        QTest::newRow("empty") << "tobrel_vide.swf";
    }
    void idleBenchDrawsNothing()
    {
        QFETCH(QString, movie);
        auto player = playScene(movie, kBench);
        QVERIFY(player && player->rootObject());
        scenetest::click(*player, item(*player, "rampeRapide"));
        // 10 mm is the default ramp length. The empty bench has no stretch, so its click is only a
        // stray click and there is nothing to wait for.
        if (movie != "tobrel_vide.swf") QTRY_COMPARE_WITH_TIMEOUT(stretch(*player), 10, 20000);
        // Lets the last frames of the ramp be drawn before idle frames are counted.
        QTest::qWait(300);
        scenetest::FrameCounter idle(*player);
        QTest::qWait(600);
        // Not a single frame may be drawn in 600 ms of idleness.
        QCOMPARE(idle.count(), 0);
        // Something that changes is drawn at once: the program's tension text, or the hint.
        scenetest::FrameCounter changed(*player);
        // The animal benches get a new tension from the program. The empty bench has no variables,
        // so its hint item's text is changed directly.
        if (movie != "tobrel_vide.swf")
            player->SetVariable("tension", "12 N");
        else
            item(*player, "consigneVide")->setProperty("text", "?");
        QTRY_VERIFY(changed.count() > 0);
    }

    void eachBenchSaysWhatWasDoneToTheAnimal_data()
    {
        QTest::addColumn<QString>("movie");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("note");
        QTest::newRow("decerebrate") << "tobrel_decerebre.swf"
                                     << "Chat décérébré"
                                     << QStringList{"tubercules quadrijumeaux", "extenseurs"};
        QTest::newRow("spinal cord destroyed")
            << "tobrel_demedulle.swf"
            << "Chat démédullé"
            << QStringList{"moelle épinière a été détruite", "aucun motoneurone", "passive"};
    }
    // The title must match exactly; each note fragment only needs to appear somewhere in the shown
    // note.
    void eachBenchSaysWhatWasDoneToTheAnimal()
    {
        QFETCH(QString, movie);
        QFETCH(QString, title);
        QFETCH(QStringList, note);
        auto player = playScene(movie, kBench);
        QVERIFY(player && player->rootObject());
        QCOMPARE(item(*player, "titreBanc")->property("titre").toString(), title);
        const QString shown = item(*player, "notePreparation")->property("text").toString();
        for (const QString& words : note)
            QVERIFY2(shown.contains(words), qPrintable(words));
        QVERIFY(item(*player, "notePreparation")->isVisible());
    }

    // The empty bench exposes no variable of the experiment and sends nothing.
    void emptyBenchHasNoStretch()
    {
        // Both variables read as the empty string. Clicking the background and dragging the lever
        // must send no command at all.
        auto player = playScene("tobrel_vide.swf", kBench);
        QVERIFY(player && player->rootObject());
        QCOMPARE(player->GetVariable("etirement"), QString());
        QCOMPARE(player->GetVariable("tension"), QString());
        QSignalSpy spy(player.get(), &tobrel::MoviePlayer::OnFSCommand);
        scenetest::click(*player, player->rootObject());
        dragLever(*player, 60);
        QTest::qWait(50);
        QCOMPARE(spy.count(), 0);
    }

    // Fourteen clicks each way against a 0 to 12 range: the two extra clicks at each end must not
    // notify, so exactly 1..12 and then 11..0 are recorded.
    void plusAndMinusStayWithinRange()
    {
        auto player = playScene("tobrel_decerebre.swf", kBench);
        QVERIFY(player && player->rootObject());
        QCOMPARE(stretch(*player), 0);
        StretchRecorder rec(player->rootObject());
        for (int i = 0; i < 14; ++i)
            scenetest::click(*player, item(*player, "plus"));
        QCOMPARE(rec.values, range(0, 12));
        rec.values.clear();
        for (int i = 0; i < 14; ++i)
            scenetest::click(*player, item(*player, "moins"));
        QCOMPARE(rec.values, range(12, 0));
        QCOMPARE(stretch(*player), 0);
    }

    // The slider maps its width onto 0 to 12 mm in whole millimetres; 0.27 of the span, about 3.24
    // mm, still gives 3.
    void sliderSetsWholeMillimetres_data()
    {
        QTest::addColumn<qreal>("fraction");
        QTest::addColumn<int>("mm");
        QTest::newRow("right end") << 1.0 << 12;
        QTest::newRow("middle") << 0.5 << 6;
        QTest::newRow("a quarter") << 0.25 << 3;
        QTest::newRow("near a quarter") << 0.27 << 3;
        QTest::newRow("left end") << 0.0 << 0;
    }
    void sliderSetsWholeMillimetres()
    {
        QFETCH(qreal, fraction);
        QFETCH(int, mm);
        auto player = playScene("tobrel_demedulle.swf", kBench);
        QVERIFY(player && player->rootObject());
        // The start differs from the expected result, so the click must change the value: 0 for
        // positive fractions, 7 for the left end.
        player->SetVariable("etirement", fraction > 0 ? "0" : "7");
        QQuickItem* slider = item(*player, "curseurEtirement");
        auto* handle = slider->property("handle").value<QQuickItem*>();
        QVERIFY(handle);
        // The handle centre moves between left padding plus half a handle and that point plus the
        // span. A fraction of 0.5 clicks at left + span / 2.
        const qreal left = slider->property("leftPadding").toReal() + handle->width() / 2;
        const qreal span = slider->property("availableWidth").toReal() - handle->width();
        const QPointF local(left + fraction * span, slider->height() / 2);
        QTest::mouseClick(player->view(), Qt::LeftButton, Qt::NoModifier, scenetest::at(slider, local));
        QCOMPARE(player->GetVariable("etirement"), QString::number(mm));
    }

    void leverDragSetsStretch_data()
    {
        QTest::addColumn<int>("from");
        // 11 px is 2.2 mm and lands on 2. From 3 mm, 200 px would be 43 mm and is held at 12. From
        // 8 mm, -25 px gives 3. From 5 mm, -200 px is held at 0.
        QTest::addColumn<qreal>("dragged"); // pixels of the drawing; 5 per mm
        QTest::addColumn<int>("mm");
        QTest::newRow("pull 6 mm") << 0 << 30.0 << 6;
        QTest::newRow("pull between two marks") << 0 << 11.0 << 2;
        QTest::newRow("pull too far") << 3 << 200.0 << 12;
        QTest::newRow("push back") << 8 << -25.0 << 3;
        QTest::newRow("push too far") << 5 << -200.0 << 0;
    }
    void leverDragSetsStretch()
    {
        QFETCH(int, from);
        QFETCH(qreal, dragged);
        QFETCH(int, mm);
        auto player = playScene("tobrel_decerebre.swf", kBench);
        QVERIFY(player && player->rootObject());
        player->SetVariable("etirement", QString::number(from));
        QQuickItem* carriage = item(*player, "chariot");
        // The carriage sits at 352 plus 5 design pixels per millimetre, so 8 mm puts it at 392.
        // The test waits for it before dragging from the right place.
        QTRY_COMPARE(carriage->x(), 352.0 + 5 * from);
        StretchRecorder rec(player->rootObject());
        dragLever(*player, dragged);
        QCOMPARE(stretch(*player), mm);
        // Even a drag far past either end must never set a value outside 0 to 12 along the way.
        for (int v : rec.values)
            QVERIFY(v >= 0 && v <= 12);
        // The carriage, tendon and muscle follow the stretch.
        QTRY_COMPARE(carriage->x(), 352.0 + 5 * mm);
    }

    // Ramps step one millimetre at a time to the chosen length; the fast one gets there sooner.
    void rampsStepToTheirLength()
    {
        auto player = playScene("tobrel_decerebre.swf", kBench);
        QVERIFY(player && player->rootObject());
        // The ramp length defaults to 10 mm.
        QCOMPARE(item(*player, "cible")->property("text").toString(), QStringLiteral("10 mm"));
        StretchRecorder rec(player->rootObject());
        QElapsedTimer clock;

        clock.start();
        scenetest::click(*player, item(*player, "rampeRapide"));
        // The recorder then holds exactly 1..10: one millimetre per step, none skipped or
        // repeated.
        QTRY_COMPARE_WITH_TIMEOUT(stretch(*player), 10, 20000);
        const qint64 fast = clock.elapsed();
        QCOMPARE(rec.values, range(0, 10));

        rec.values.clear();
        // Release brings the stretch back down to 0 in single steps.
        scenetest::click(*player, item(*player, "relacher"));
        QTRY_COMPARE_WITH_TIMEOUT(stretch(*player), 0, 20000);
        QCOMPARE(rec.values, range(10, 0));

        rec.values.clear();
        clock.restart();
        scenetest::click(*player, item(*player, "rampeLente"));
        // The slow ramp gets a longer timeout because its steps are further apart.
        QTRY_COMPARE_WITH_TIMEOUT(stretch(*player), 10, 60000);
        const qint64 slow = clock.elapsed();
        QCOMPARE(rec.values, range(0, 10));
        QVERIFY2(fast < slow, qPrintable(QString("fast %1 ms, slow %2 ms").arg(fast).arg(slow)));

        // Once there the ramp stops: nothing moves any more.
        QTest::qWait(500);
        // After 500 ms no further value has been added, so the ramp's timer has stopped.
        QCOMPARE(rec.values, range(0, 10));
    }

    void rampLengthIsChosen()
    {
        auto player = playScene("tobrel_demedulle.swf", kBench);
        QVERIFY(player && player->rootObject());
        // The length stops at 12 mm, so two of the four clicks have no effect.
        for (int i = 0; i < 4; ++i) // 10 -> 12, and no further
            scenetest::click(*player, item(*player, "ciblePlus"));
        QCOMPARE(item(*player, "cible")->property("text").toString(), QStringLiteral("12 mm"));
        scenetest::click(*player, item(*player, "rampeRapide"));
        QTRY_COMPARE_WITH_TIMEOUT(stretch(*player), 12, 20000);
        // Nine clicks take the length from 12 down to 3 mm.
        for (int i = 0; i < 9; ++i)
            scenetest::click(*player, item(*player, "cibleMoins"));
        QCOMPARE(item(*player, "cible")->property("text").toString(), QStringLiteral("3 mm"));
        // Created after the first ramp, so only the descent 11..3 is recorded.
        StretchRecorder rec(player->rootObject());
        scenetest::click(*player, item(*player, "rampeRapide")); // a ramp also goes down to its length
        QTRY_COMPARE_WITH_TIMEOUT(stretch(*player), 3, 20000);
        QCOMPARE(rec.values, range(12, 3));
    }

    // "Maintien" and any hand on the stretch stop a running ramp where it is.
    void holdStopsARamp_data()
    {
        QTest::addColumn<QString>("stopper");
        QTest::addColumn<int>("change"); // what the stopper itself does to the stretch
        QTest::newRow("maintien") << "maintien" << 0;
        QTest::newRow("plus key") << "plus" << 1;
    }
    void holdStopsARamp()
    {
        QFETCH(QString, stopper);
        QFETCH(int, change);
        auto player = playScene("tobrel_decerebre.swf", kBench);
        QVERIFY(player && player->rootObject());
        scenetest::click(*player, item(*player, "rampeLente"));
        // Stopping at 2 mm or more leaves the ramp well short of its 10 mm length.
        QTRY_VERIFY_WITH_TIMEOUT(stretch(*player) >= 2, 20000);
        scenetest::click(*player, item(*player, stopper.toLatin1().constData()));
        const int held = stretch(*player);
        // The plus key adds its own millimetre before the ramp stops, hence `2 + change`. Staying
        // below 10 shows the ramp did not finish.
        QVERIFY(held >= 2 + change && held < 10);
        // The stretch must not move during this wait.
        QTest::qWait(1300); // several steps of a slow ramp
        QCOMPARE(stretch(*player), held);
    }

    void forcingTheLegSendsEachWordOnce_data()
    {
        QTest::addColumn<QString>("movie");
        QTest::addColumn<bool>("releaseOutside");
        QTest::newRow("decerebrate, let go on the key") << "tobrel_decerebre.swf" << false;
        QTest::newRow("decerebrate, let go elsewhere") << "tobrel_decerebre.swf" << true;
        QTest::newRow("spinal cord destroyed") << "tobrel_demedulle.swf" << false;
    }
    void forcingTheLegSendsEachWordOnce()
    {
        QFETCH(QString, movie);
        QFETCH(bool, releaseOutside);
        auto player = playScene(movie, kBench);
        QVERIFY(player && player->rootObject());
        // A non-zero stretch shows that forcing the leg leaves it untouched.
        player->SetVariable("etirement", "8");
        QSignalSpy spy(player.get(), &tobrel::MoviePlayer::OnFSCommand);
        QQuickItem* key = item(*player, "forcerPatte");
        const QPoint on = scenetest::at(key);
        QTest::mousePress(player->view(), Qt::LeftButton, Qt::NoModifier, on);
        // The press alone sends `pattetiree`, with an empty second argument.
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("pattetiree"));
        QCOMPARE(spy.at(0).at(1).toString(), QString());
        // Held: moving over the key sends nothing more.
        QTest::mouseMove(player->view(), on + QPoint(3, 1));
        QTest::qWait(200);
        QCOMPARE(spy.count(), 1);
        // Releasing over the tension display, away from the key, must still send `pattelachee`
        // exactly once.
        const QPoint off = releaseOutside ? scenetest::at(item(*player, "afficheurTension")) : on;
        if (releaseOutside) QTest::mouseMove(player->view(), off);
        QTest::mouseRelease(player->view(), Qt::LeftButton, Qt::NoModifier, off);
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("pattelachee"));
        QCOMPARE(spy.at(1).at(1).toString(), QString());
        // The short wait catches any late duplicate of the release word.
        QTest::qWait(50);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(stretch(*player), 8); // forcing is not stretching
    }

    // A scene replaced while the leg is held lets go of it.
    void replacedWhileForcedLetsGo()
    {
        auto player = playScene("tobrel_decerebre.swf", kBench);
        QVERIFY(player && player->rootObject());
        QSignalSpy spy(player.get(), &tobrel::MoviePlayer::OnFSCommand);
        QTest::mousePress(player->view(), Qt::LeftButton, Qt::NoModifier,
                          scenetest::at(item(*player, "forcerPatte")));
        QTRY_COMPARE(spy.count(), 1);
        // Replacing the movie while the button is down must itself send `pattelachee`.
        player->setMovie(scenetest::moviePath("tobrel_vide.swf"));
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("pattelachee"));
        // Releases the button so no press is left held in the view.
        QTest::mouseRelease(player->view(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    }

    // The caption under the bench changes with what the student does; it always fits uncut.
    void captionFitsUncut_data()
    {
        QTest::addColumn<QString>("movie");
        QTest::addColumn<QString>("state");
        // Both animal benches, each in every state; the empty bench is checked only at rest.
        for (const char* m : {"tobrel_decerebre.swf", "tobrel_demedulle.swf"})
            for (const char* st : {"rest", "stretched", "slow ramp", "release", "forced"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(m, st))) << QString(m) << QString(st);
        QTest::newRow("empty bench") << "tobrel_vide.swf"
                                     << "rest";
    }
    void captionFitsUncut()
    {
        QFETCH(QString, movie);
        QFETCH(QString, state);
        auto player = playScene(movie, kBench);
        QVERIFY(player && player->rootObject());
        QQuickItem* caption = item(*player, "consigne");
        // The resting text is kept so each other state can be shown to change it.
        const QString atRest = caption->property("text").toString();
        if (state == "stretched")
            player->SetVariable("etirement", "5");
        else if (state == "slow ramp")
            scenetest::click(*player, item(*player, "rampeLente"));
        else if (state == "release") {
            player->SetVariable("etirement", "12");
            scenetest::click(*player, item(*player, "relacher"));
        } else if (state == "forced")
            QTest::mousePress(player->view(), Qt::LeftButton, Qt::NoModifier,
                              scenetest::at(item(*player, "forcerPatte")));
        QVERIFY(!caption->property("text").toString().isEmpty());
        // Only the rest state keeps the resting caption; every other state must show different
        // text.
        QCOMPARE(caption->property("text").toString() != atRest, state != "rest");
        // A frame is rendered before `truncated` is read.
        player->view()->grabFramebuffer();
        QCOMPARE(caption->property("truncated").toBool(), false);
        // The pressed button is released so the forced state does not persist after the test.
        if (state == "forced")
            QTest::mouseRelease(player->view(), Qt::LeftButton, Qt::NoModifier,
                                scenetest::at(item(*player, "forcerPatte")));
    }

    // Tensions come with either a comma or a full stop as separator, and may be negative.
    void tensionIsShown_data()
    {
        QTest::addColumn<QString>("movie");
        QTest::addColumn<QString>("tension");
        QTest::newRow("peak") << "tobrel_decerebre.swf"
                              << "73,6 N";
        QTest::newRow("rest") << "tobrel_decerebre.swf"
                              << "8 N";
        QTest::newRow("full stop separator") << "tobrel_decerebre.swf"
                                             << "45.5 N";
        QTest::newRow("spinal at rest") << "tobrel_demedulle.swf"
                                        << "0 N";
        QTest::newRow("spinal pushed shorter") << "tobrel_demedulle.swf"
                                               << "-6 N";
    }
    void tensionIsShown()
    {
        QFETCH(QString, movie);
        QFETCH(QString, tension);
        auto player = playScene(movie, kBench);
        QVERIFY(player && player->rootObject());
        // The test value must not already be visible, or the following checks would prove nothing.
        QVERIFY(scenetest::visibleTextsContaining(*player, tension).isEmpty());
        player->SetVariable("tension", tension);
        QCOMPARE(player->GetVariable("tension"), tension);
        const QList<QQuickItem*> shown = scenetest::visibleTextsContaining(*player, tension);
        // The same text must appear in at least two visible items, one of them the transducer's.
        QVERIFY(shown.size() >= 2); // on the transducer and on the bench's display
        QVERIFY(shown.contains(item(*player, "tensionCapteur")));
        // The next tick's value replaces it.
        player->SetVariable("tension", "12,5 N");
        QVERIFY(scenetest::visibleTextsContaining(*player, tension).isEmpty());
        QVERIFY(!scenetest::visibleTextsContaining(*player, "12,5 N").isEmpty());
    }

    // The muscle swells with the reflex tension of the decerebrate cat; without a spinal cord the
    // tension is passive and the muscle does not swell.
    void muscleSwellsWithReflexTension_data()
    {
        QTest::addColumn<QString>("movie");
        QTest::addColumn<QString>("tension");
        QTest::addColumn<bool>("swells");
        // Only the decerebrate bench's high tensions swell the muscle; low, passive and
        // non-numeric tensions leave it at 0.
        QTest::newRow("decerebrate peak") << "tobrel_decerebre.swf"
                                          << "73,6 N" << true;
        QTest::newRow("decerebrate, full stop") << "tobrel_decerebre.swf"
                                                << "45.5 N" << true;
        QTest::newRow("decerebrate at rest") << "tobrel_decerebre.swf"
                                             << "8 N" << false;
        QTest::newRow("decerebrate, leg forced") << "tobrel_decerebre.swf"
                                                 << "4 N" << false;
        QTest::newRow("spinal cord destroyed") << "tobrel_demedulle.swf"
                                               << "24 N" << false;
        QTest::newRow("not a number") << "tobrel_decerebre.swf"
                                      << "N" << false;
    }
    void muscleSwellsWithReflexTension()
    {
        QFETCH(QString, movie);
        QFETCH(QString, tension);
        QFETCH(bool, swells);
        scenetest::QmlWarnings warnings;
        auto player = playScene(movie, kBench);
        QVERIFY(player && player->rootObject());
        // Full stretch is set first, so only the tension decides the contraction.
        player->SetVariable("etirement", "12");
        player->SetVariable("tension", tension);
        QQuickItem* drawing = item(*player, "dessin");
        if (swells)
            QTRY_VERIFY(drawing->property("contraction").toReal() > 0.5);
        else {
            // The test waits before asserting, to show that the contraction stays exactly 0 and
            // does not merely start there.
            QTest::qWait(200);
            QCOMPARE(drawing->property("contraction").toReal(), 0.0);
        }
        // A tension that is not a number must not raise QML warnings either.
        QVERIFY2(warnings.messages().isEmpty(), qPrintable(warnings.messages().join('\n')));
    }

    void windowKeysPassThrough_data()
    {
        QTest::addColumn<QString>("movie");
        QTest::addColumn<int>("key");
        for (const char* m : {"tobrel_decerebre.swf", "tobrel_demedulle.swf", "tobrel_vide.swf"}) {
            QTest::newRow(qPrintable(QString("%1 Enter").arg(m))) << QString(m) << int(Qt::Key_Return);
            QTest::newRow(qPrintable(QString("%1 Esc").arg(m))) << QString(m) << int(Qt::Key_Escape);
            QTest::newRow(qPrintable(QString("%1 Space").arg(m))) << QString(m) << int(Qt::Key_Space);
            QTest::newRow(qPrintable(QString("%1 F5").arg(m))) << QString(m) << int(Qt::Key_F5);
        }
    }
    // Also after the student used the bench's keys and slider with the mouse.
    void windowKeysPassThrough()
    {
        QFETCH(QString, movie);
        QFETCH(int, key);
        // The window gets the bench's size and becomes the scene's parent, so keys the scene does
        // not take reach it.
        KeyCatcher window;
        window.resize(kBench);
        auto player = playScene(movie, kBench, &window);
        QVERIFY(player && player->rootObject());
        // Clicks on a ramp, Maintien and the slider give these controls every chance to take
        // keyboard focus before the key is sent.
        scenetest::click(*player, item(*player, "rampeRapide"));
        scenetest::click(*player, item(*player, "maintien"));
        scenetest::click(*player, item(*player, "curseurEtirement"));
        const QString before = player->GetVariable("etirement");
        player->view()->setFocus();
        QTest::keyClick(player->view(), Qt::Key(key));
        // The key reaches the window exactly once, and the stretch is unchanged, so the scene
        // neither consumed nor acted on it.
        QCOMPARE(window.keys, QList<int>{key});
        QCOMPARE(player->GetVariable("etirement"), before);
    }
};

TOBREL_GUI_TEST_MAIN(TestScenesBench)
#include "test_scenes_bench.moc"
