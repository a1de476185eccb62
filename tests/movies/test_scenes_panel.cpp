// The control panel scene: it loads cleanly at every panel size, each key sends exactly its word
// when clicked with the mouse, the lit choices follow the clicks, and no key is taken from the window.
#include "scenefixture.h"
#include "testmain.h"

#include <QKeyEvent>
#include <QSignalSpy>

using scenetest::item;
using scenetest::playScene;

namespace
{

// Every key of the panel, by the object name that item() looks up; each key is expected to send
// this same text as its command. The list order sets the order of the data rows and the order in
// which rectangles are checked for overlap.
const QStringList kWords = {"fibreIa",
                            "plus_fuseau",
                            "fibreII",
                            "fibreM",
                            "echelle1",
                            "echelle2",
                            "echelle3",
                            "echelle4",
                            "stoprecord",
                            "startrecord",
                            "pauserecord",
                            "quitter",
                            "presenter_dispositif",
                            "aide",
                            "retirer_chat",
                            "utiliser_chat_decerebre",
                            "utiliser_chat_demedulle"};

// The radio groups of the panel: one word of each is lit at any time.
const QList<QStringList> kGroups = {{"retirer_chat", "utiliser_chat_decerebre", "utiliser_chat_demedulle"},
                                    {"fibreIa", "fibreII", "fibreM"},
                                    {"echelle1", "echelle2", "echelle3", "echelle4"}};

// Receives the keys the player leaves, as the main window does.
class KeyCatcher : public QWidget
{
public:
    // Every key code that reaches this widget, in arrival order; windowKeysPassThrough expects
    // exactly one entry, so a key that arrives twice or not at all fails the test.
    QList<int> keys;

protected:
    // Only presses are recorded, so each key click adds one entry and the matching release adds
    // none.
    void keyPressEvent(QKeyEvent* e) override { keys << e->key(); }
};

// Collects the words whose item has a true `choisi` property and skips any name item() cannot
// find. The result is sorted so that comparisons do not depend on kWords order; on a freshly
// loaded panel it is {"echelle2", "fibreII", "utiliser_chat_decerebre"}.
QStringList litWords(tobrel::MoviePlayer& player)
{
    QStringList lit;
    for (const QString& w : kWords) {
        // item() takes a const char*; the temporary QByteArray from toLatin1() lives until the end
        // of the full expression, which covers the call.
        QQuickItem* it = item(player, w.toLatin1().constData());
        if (it && it->property("choisi").toBool()) lit << w;
    }
    // Case-sensitive QString order puts "echelle…" before "fibre…" before "retirer…" or
    // "utiliser…", so the expected lists in the data rows are written in that order.
    lit.sort();
    return lit;
}

} // namespace

class TestScenesPanel : public QObject
{
    Q_OBJECT
private slots:
    // Each row matches a third of the named screen's width and its height minus 20: 1024 / 3
    // truncates to 341 and 768 − 20 = 748, and likewise 640 × 1060 and 1280 × 2140.
    void loadsAtEverySize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024x768 screen") << QSize(341, 748);
        QTest::newRow("1920x1080 screen") << QSize(640, 1060);
        QTest::newRow("3840x2160 screen") << QSize(1280, 2140);
    }
    // Every key is inside the panel, large enough to hit, and overlaps no other key.
    void loadsAtEverySize()
    {
        QFETCH(QSize, size);
        // The collector has to exist before playScene so that warnings raised while loading are
        // caught; the list is checked for emptiness at the end.
        scenetest::QmlWarnings warnings;
        auto player = playScene("menu_panel2.swf", size);
        QVERIFY(player);
        QVERIFY(player->rootObject());
        QCOMPARE(player->rootObject()->size(), QSizeF(size));
        // The panel in scene coordinates starts at the origin, so contains() demands that each
        // key's whole rectangle lie inside the root item.
        const QRectF panel(QPointF(0, 0), QSizeF(size));
        QList<QRectF> keys;
        for (const QString& w : kWords) {
            QQuickItem* it = item(*player, w.toLatin1().constData());
            QVERIFY2(it, qPrintable(w));
            QVERIFY2(it->isVisible(), qPrintable(w));
            const QRectF r = scenetest::sceneRect(it);
            QVERIFY2(panel.contains(r), qPrintable(w));
            // With a 1/40 threshold a key must be at least 748 / 40 = 18.7 px tall at the smallest
            // size and 2140 / 40 = 53.5 px at the largest.
            QVERIFY2(r.height() >= size.height() / 40.0, qPrintable(w)); // about 3 % of the column
            // Each key is compared with all the keys accepted before it, so every pair is checked
            // once.
            for (const QRectF& other : keys)
                QVERIFY2(!other.intersects(r), qPrintable(w));
            keys << r;
        }
        QVERIFY2(warnings.messages().isEmpty(), qPrintable(warnings.messages().join('\n')));
    }

    // Nothing moves on a panel left alone, so it draws nothing; a click draws again.
    void idlePanelDrawsNothing()
    {
        auto player = playScene("menu_panel2.swf", QSize(341, 748));
        QVERIFY(player && player->rootObject());
        // The first 200 ms let frames from loading finish before counting starts.
        QTest::qWait(200);
        // This counter is created after the wait, so it sees only frames drawn during the next 600
        // ms; any running animation or timer-driven repaint makes its count nonzero.
        scenetest::FrameCounter idle(*player);
        QTest::qWait(600);
        QCOMPARE(idle.count(), 0);
        // A fresh counter, so frames caused by the press are counted apart from the idle period.
        scenetest::FrameCounter pressed(*player);
        QTest::mousePress(player->view(), Qt::LeftButton, Qt::NoModifier,
                          scenetest::at(item(*player, "fibreIa")));
        QTRY_VERIFY(pressed.count() > 0);
        // Releasing at the same point completes the click, so the view is not left with a held
        // button when the test ends.
        QTest::mouseRelease(player->view(), Qt::LeftButton, Qt::NoModifier,
                            scenetest::at(item(*player, "fibreIa")));
    }

    void startsWithTheWindowsChoices()
    {
        auto player = playScene("menu_panel2.swf", QSize(341, 748));
        QVERIFY(player && player->rootObject());
        // One word from each group of kGroups is lit at the start.
        QCOMPARE(litWords(*player), (QStringList{"echelle2", "fibreII", "utiliser_chat_decerebre"}));
        // The `etat` text of groupeFibre names the fibre that is lit, here the starting fibreII.
        QCOMPARE(item(*player, "groupeFibre")->property("etat").toString(), QStringLiteral("fibre II"));
    }

    // One data row per key, named after its word.
    void eachKeySendsItsWord_data()
    {
        QTest::addColumn<QString>("word");
        for (const QString& w : kWords)
            QTest::newRow(qPrintable(w)) << w;
    }
    void eachKeySendsItsWord()
    {
        QFETCH(QString, word);
        auto player = playScene("menu_panel2.swf", QSize(640, 1060));
        QVERIFY(player && player->rootObject());
        QSignalSpy spy(player.get(), &tobrel::MoviePlayer::OnFSCommand);
        QQuickItem* key = item(*player, word.toLatin1().constData());
        QVERIFY(key);
        scenetest::click(*player, key);
        // Commands arrive on a later event-loop turn, so this polls rather than checking straight
        // after the click.
        QTRY_COMPARE(spy.count(), 1);
        // The first signal argument is the command; the second, its argument text, is empty for
        // every panel key.
        QCOMPARE(spy.at(0).at(0).toString(), word);
        QCOMPARE(spy.at(0).at(1).toString(), QString());
        // Nothing else follows.
        QTest::qWait(50);
        // After a further 50 ms the count is still one: a single click sends a single command.
        QCOMPARE(spy.count(), 1);
    }

    // A press that leaves the key before the release sends nothing, as on any button.
    void pressDraggedOffSendsNothing()
    {
        auto player = playScene("menu_panel2.swf", QSize(341, 748));
        QVERIFY(player && player->rootObject());
        QSignalSpy spy(player.get(), &tobrel::MoviePlayer::OnFSCommand);
        QQuickItem* key = item(*player, "startrecord");
        // groupeFibre only serves as a point away from the key, where the pointer is moved and
        // then released.
        QQuickItem* elsewhere = item(*player, "groupeFibre");
        QTest::mousePress(player->view(), Qt::LeftButton, Qt::NoModifier, scenetest::at(key));
        QTest::mouseMove(player->view(), scenetest::at(elsewhere));
        QTest::mouseRelease(player->view(), Qt::LeftButton, Qt::NoModifier, scenetest::at(elsewhere));
        // The wait gives a command queued for a later turn time to arrive before the count is
        // checked.
        QTest::qWait(50);
        QCOMPARE(spy.count(), 0);
    }

    // Each row gives the keys clicked in order, the expected sorted lit set, and the `etat` text
    // of groupeFibre; rows that click no fibre key keep the starting "fibre II".
    void litChoicesFollowTheClicks_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("lit");
        QTest::addColumn<QString>("fibreShown");
        QTest::newRow("another fibre")
            << QStringList{"fibreIa"} << QStringList{"echelle2", "fibreIa", "utiliser_chat_decerebre"}
            << "fibre Ia";
        QTest::newRow("motor fibre, spinal cat, widest scale")
            << QStringList{"fibreM", "utiliser_chat_demedulle", "echelle4"}
            << QStringList{"echelle4", "fibreM", "utiliser_chat_demedulle"} << "fibre motrice";
        QTest::newRow("cat removed") << QStringList{"retirer_chat"}
                                     << QStringList{"echelle2", "fibreII", "retirer_chat"} << "fibre II";
        // Clicking an already lit choice leaves it lit instead of switching it off, and it still
        // sends its word each time, so two commands are expected.
        QTest::newRow("same choice twice")
            << QStringList{"echelle1", "echelle1"}
            << QStringList{"echelle1", "fibreII", "utiliser_chat_decerebre"} << "fibre II";
        // Only the first click, fibreIa, changes a group; the command keys after it leave every
        // choice as it was.
        QTest::newRow("commands light nothing")
            << QStringList{"fibreIa", "startrecord", "pauserecord",          "stoprecord",
                           "aide",    "plus_fuseau", "presenter_dispositif", "quitter"}
            << QStringList{"echelle2", "fibreIa", "utiliser_chat_decerebre"} << "fibre Ia";
    }
    void litChoicesFollowTheClicks()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, lit);
        QFETCH(QString, fibreShown);
        auto player = playScene("menu_panel2.swf", QSize(341, 748));
        QVERIFY(player && player->rootObject());
        QSignalSpy spy(player.get(), &tobrel::MoviePlayer::OnFSCommand);
        for (const QString& w : clicks)
            scenetest::click(*player, item(*player, w.toLatin1().constData()));
        // One command per click, duplicates included, so this also waits until every click has
        // been handled before the lit state is read.
        QTRY_COMPARE(spy.count(), clicks.size());
        QCOMPARE(litWords(*player), lit);
        // Whatever was clicked, each radio group has exactly one lit word.
        for (const QStringList& group : kGroups) {
            int n = 0;
            for (const QString& w : group)
                n += item(*player, w.toLatin1().constData())->property("choisi").toBool() ? 1 : 0;
            QCOMPARE(n, 1);
        }
        QCOMPARE(item(*player, "groupeFibre")->property("etat").toString(), fibreShown);
        // The hint under the group explains the lit fibre.
        const QString hint = item(*player, "aideFibre")->property("text").toString();
        QVERIFY(!hint.isEmpty());
        // In every row the sorted lit list has the fibre word second, between the scale word and
        // the cat word, so lit.at(1) is the lit fibre, which is then looked up in the root's
        // `aides` map. For example, {"echelle2", "fibreII", "retirer_chat"} gives "fibreII".
        QCOMPARE(player->rootObject()->property("aides").toMap().value(lit.at(1)).toString(), hint);
    }

    // The program may set a choice made elsewhere (the time scale from the menu bar); a word that
    // is not of the group lights nothing and names nothing.
    void choicesWrittenByTheProgram_data()
    {
        // Rows: the variable passed to SetVariable, the value written, the object name of the
        // group, and the `etat` text expected; an empty text means the value names nothing in the
        // group.
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("shown");
        QTest::newRow("time scale") << "echelle"
                                    << "echelle3"
                                    << "groupeEchelle"
                                    << "large";
        QTest::newRow("fibre") << "fibre"
                               << "fibreM"
                               << "groupeFibre"
                               << "fibre motrice";
        QTest::newRow("unknown word") << "echelle"
                                      << "echelle9"
                                      << "groupeEchelle"
                                      << "";
    }
    void choicesWrittenByTheProgram()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(QString, group);
        QFETCH(QString, shown);
        scenetest::QmlWarnings warnings;
        auto player = playScene("menu_panel2.swf", QSize(341, 748));
        QVERIFY(player && player->rootObject());
        QSignalSpy spy(player.get(), &tobrel::MoviePlayer::OnFSCommand);
        player->SetVariable(variable, value);
        QCOMPARE(item(*player, group.toLatin1().constData())->property("etat").toString(), shown);
        const QStringList lit = litWords(*player);
        // A value is lit only when the group shows a name for it; "echelle9" is not a key at all,
        // so it can never be lit.
        QCOMPARE(lit.contains(value), !shown.isEmpty());
        // A known value leaves one lit word per group, three in all; the unknown "echelle9" leaves
        // the scale group with nothing lit, so only {"fibreII", "utiliser_chat_decerebre"} remain.
        QCOMPARE(lit.size(), shown.isEmpty() ? 2 : 3);
        QTest::qWait(50);
        QCOMPARE(spy.count(), 0); // writing a choice sends nothing back
        QVERIFY2(warnings.messages().isEmpty(), qPrintable(warnings.messages().join('\n')));
    }

    // Each key's explanation, shown under its group while the pointer is on the key, fits the
    // panel at its narrowest without being cut.
    void hintsFitUncut_data()
    {
        QTest::addColumn<QString>("word");
        for (const QString& w : kWords)
            QTest::newRow(qPrintable(w)) << w;
    }
    void hintsFitUncut()
    {
        QFETCH(QString, word);
        auto player = playScene("menu_panel2.swf", QSize(341, 748));
        QVERIFY(player && player->rootObject());
        QQuickItem* key = item(*player, word.toLatin1().constData());
        // Moving the pointer onto the key without pressing it, then waiting until the root's
        // `survol` property names that key.
        QTest::mouseMove(player->view(), scenetest::at(key));
        QTRY_COMPARE(player->rootObject()->property("survol").toString(), word);
        const QString hint = player->rootObject()->property("aides").toMap().value(word).toString();
        QVERIFY(!hint.isEmpty());
        // The hint text is checked to be nonempty for quitter too, before this early return skips
        // the placement check.
        if (word == "quitter") return; // the last key has no group to explain it under
        // Exactly one visible text shows the hint, and its `truncated` property being false means
        // nothing was cut at the narrowest width of 341.
        const QList<QQuickItem*> shown = scenetest::visibleTextsContaining(*player, hint);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first()->property("truncated").toBool(), false);
    }

    // The keys of the window pass through the panel, also after a key was clicked.
    void windowKeysPassThrough_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("F5") << int(Qt::Key_F5);
    }
    void windowKeysPassThrough()
    {
        QFETCH(int, key);
        // The catcher is the player's parent, so key presses the player ignores propagate up to it
        // as they would to the main window.
        KeyCatcher window;
        window.resize(341, 748);
        auto player = playScene("menu_panel2.swf", QSize(341, 748), &window);
        window.show();
        // Input is sent only once the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(player && player->rootObject());
        QSignalSpy spy(player.get(), &tobrel::MoviePlayer::OnFSCommand);
        // A key is clicked first, so the test covers a clicked button that could otherwise keep
        // focus and react to Space or Enter.
        scenetest::click(*player, item(*player, "pauserecord"));
        QTRY_COMPARE(spy.count(), 1);
        // Focus goes back to the view so the key event starts inside the player.
        player->view()->setFocus();
        QTest::keyClick(player->view(), Qt::Key(key));
        // Exactly the key sent reached the window, once.
        QCOMPARE(window.keys, QList<int>{key});
        QTest::qWait(50);
        QCOMPARE(spy.count(), 1); // Space did not press the clicked key again
    }
};

TOBREL_GUI_TEST_MAIN(TestScenesPanel)
#include "test_scenes_panel.moc"
