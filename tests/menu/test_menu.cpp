/*
 * Checks a menu tree built over a QMenuBar from a flat table of entries, each naming its caption,
 * its parent entry, its visibility, a mark and a 16-bit shortcut code. A shortcut code packs a key
 * with modifier bits and turns back into the text shown after a tab in item captions.
 * dispatchShortcut finds the first item that holds a code and clicks every item on its path from
 * the root. setChecked moves radio marks, a user trigger runs the handler without touching marks,
 * and an unknown item name throws std::logic_error.
 */
#include "menu/menutree.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <array>

using namespace tobrel;

namespace
{
// A small tree in the manner of the main window's: hidden menus, shortcuts on hidden items, radio
// groups and check items.
const std::array<MenuEntry, 11> entries{{
    {"Fichier1", "&Fichier", nullptr, true},
    {"Quitter1", "&Quitter", "Fichier1", true},
    {"Cache1", "Cache", nullptr, false},
    {"Sous1", "Sous", "Cache1", true},
    {"Profond1", "Profond", "Sous1", true, Mark::None, false, 0, 24659},
    {"Ecran1", "Ecran", nullptr, true},
    {"Demarrer1", "Demarrer", "Ecran1", true, Mark::None, false, 0, 13},
    {"un1", "un", "Ecran1", true, Mark::Radio, true},
    {"deux1", "deux", "Ecran1", true, Mark::Radio, false},
    {"blanc1", "blanc", "Ecran1", true, Mark::Check, false, 1},
    {"Doublon1", "Doublon", "Ecran1", true, Mark::None, false, 0, 24659},
}};
} // namespace

class TestMenu : public QObject
{
    Q_OBJECT
private slots:
    void codes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << 13 << "Entrée";
        // Return and keypad Enter share code 13, with the keypad modifier dropped.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 13 << "Entrée";
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << 27 << "Echap";
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 32 << "Espace";
        QTest::newRow("F5") << int(Qt::Key_F5) << 0 << 116 << "F5";
        // The key sits in the low byte, with 0x2000 for Shift, 0x8000 for Alt and, judging by
        // these rows, 0x4000 for Ctrl: 24659 = 0x6053 = 0x4000 | 0x2000 | 'S'.
        QTest::newRow("Ctrl+Shift+S")
            << int(Qt::Key_S) << int(Qt::ControlModifier | Qt::ShiftModifier) << 24659 << "Maj+Ctrl+S";
        QTest::newRow("Ctrl+Shift+F")
            << int(Qt::Key_F) << int(Qt::ControlModifier | Qt::ShiftModifier) << 24646 << "Maj+Ctrl+F";
        QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << (13 | 0x2000)
                                     << "Maj+Entrée";
        QTest::newRow("Alt+F") << int(Qt::Key_F) << int(Qt::AltModifier) << (70 | 0x8000) << "Alt+F";
        // A key with no code maps to 0, whose text is empty.
        QTest::newRow("no virtual key") << int(Qt::Key_Eacute) << 0 << 0 << "";
    }
    void codes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(int(shortcutCode(key, Qt::KeyboardModifiers(modifiers))), code);
        QCOMPARE(shortcutText(quint16(code)), text);
    }

    void captionsShowKeysExceptOnTheBar()
    {
        QMenuBar bar;
        MenuTree tree(&bar, entries);
        // Only an item that has a shortcut gets a tab and its key text, and Quitter1 has none.
        QCOMPARE(tree.action("Demarrer1")->text(), QStringLiteral("Demarrer\tEntrée"));
        QCOMPARE(tree.action("Quitter1")->text(), QStringLiteral("&Quitter"));
        QVERIFY(!tree.action("Cache1")->isVisible());
        // Three top-level entries give three bar actions, the hidden Cache1 among them, so hiding
        // an item keeps its action.
        QCOMPARE(bar.actions().size(), 3);
    }

    // The walk finds hidden items, takes the first in depth-first order and clicks the whole path.
    void shortcutWalk()
    {
        QMenuBar bar;
        MenuTree tree(&bar, entries);
        QStringList clicked;
        for (const char* name : {"Cache1", "Sous1", "Profond1", "Doublon1", "Demarrer1"})
            tree.setHandler(name, [&clicked, name] { clicked << name; });
        // Profond1 and Doublon1 share 24659. Profond1, under the hidden Cache1, comes first
        // depth-first, and its ancestors are clicked from the root down.
        QVERIFY(tree.dispatchShortcut(24659));
        QCOMPARE(clicked, (QStringList{"Cache1", "Sous1", "Profond1"}));
        clicked.clear();
        QVERIFY(tree.dispatchShortcut(13));
        QCOMPARE(clicked, QStringList{"Demarrer1"});
        clicked.clear();
        // Shift+Enter matches no item, and code 0 never dispatches even though most entries carry
        // 0. Neither call runs a handler.
        QVERIFY(!tree.dispatchShortcut(13 | 0x2000));
        QVERIFY(!tree.dispatchShortcut(0));
        QVERIFY(clicked.isEmpty());
    }

    void radioExclusiveAndClicksKeepMarks()
    {
        QMenuBar bar;
        MenuTree tree(&bar, entries);
        QVERIFY(tree.isChecked("un1"));
        // Setting one radio item clears the other in its group, both in the tree's state and on
        // the QActions.
        tree.setChecked("deux1", true);
        QVERIFY(!tree.isChecked("un1"));
        QVERIFY(tree.action("deux1")->isChecked());
        QVERIFY(!tree.action("un1")->isChecked());

        // A user click runs the handler but changes no mark on its own.
        int runs = 0;
        tree.setHandler("un1", [&runs] { ++runs; });
        tree.action("un1")->trigger();
        QCOMPARE(runs, 1);
        QVERIFY(tree.isChecked("deux1"));
        QVERIFY(!tree.action("un1")->isChecked());
        QVERIFY(tree.action("deux1")->isChecked());
        // A check item also keeps its mark after a trigger.
        tree.action("blanc1")->trigger();
        QVERIFY(!tree.action("blanc1")->isChecked());
    }

    void unknownItemIsAProgrammingError()
    {
        QMenuBar bar;
        MenuTree tree(&bar, entries);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, tree.click("Absent1"));
    }
};

// QTEST_MAIN builds the QApplication that QMenuBar and QAction need.
QTEST_MAIN(TestMenu)
#include "test_menu.moc"
