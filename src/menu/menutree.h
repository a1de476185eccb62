#pragma once
// A window's menu bar built from one table, with the marks held as state and the keyboard
// shortcuts found by our own walk of the tree. Qt's shortcut system is not used: it ignores
// hidden items and fires before a focused scene sees the key.
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <span>

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;

namespace tobrel
{

enum class Mark { None, Radio, Check };

struct MenuEntry {
    const char* name;    // component name, e.g. "Demarrer1"
    const char* caption; // "&" marks the access letter
    const char* parent;  // nullptr: an item of the bar itself
    bool shown = true;
    Mark mark = Mark::None;
    bool checked = false;
    int groupIndex = 0;
    quint16 shortcut = 0; // virtual-key code + 0x2000 Shift + 0x4000 Ctrl + 0x8000 Alt
};

class MenuTree : public QObject
{
    Q_OBJECT
public:
    // Items must come in menu order, each after its parent.
    MenuTree(QMenuBar* bar, std::span<const MenuEntry> entries, QObject* parent = nullptr);

    void setHandler(const QString& name, std::function<void()> handler);
    void click(const QString& name); // what a click does: the handler, if any

    bool isChecked(const QString& name) const;
    // Checking a radio item unchecks its radio siblings of the same group index.
    void setChecked(const QString& name, bool checked);
    bool isShown(const QString& name) const;
    void setShown(const QString& name, bool shown);
    QString caption(const QString& name) const;
    void setCaption(const QString& name, const QString& caption);

    // The first item in depth-first menu order whose shortcut is `code`, shown or not; clicks each
    // item on the path from its top-level menu down to it. False when nothing matched or code is 0.
    bool dispatchShortcut(quint16 code);

    QAction* action(const QString& name) const;
    QMenu* menu(const QString& name) const; // the sub-menu an item opens, or null

private:
    struct Item {
        MenuEntry entry;
        QString caption;
        int parent = -1;
        QList<int> children;
        bool checked = false;
        bool shown = true;
        QAction* action = nullptr;
        QMenu* menu = nullptr;
        std::function<void()> handler;
    };
    int indexOf(const QString& name) const;
    void applyMarks(int index);
    void refreshText(int index);
    int findShortcut(const QList<int>& items, quint16 code) const;

    QList<Item> items_;
    QList<int> roots_;
    QHash<QString, int> byName_;
};

// The shortcut code of a key press: its virtual-key code and the exact Shift/Ctrl/Alt state.
// 0 for a key that has no virtual-key code. The keypad's Enter is Enter.
quint16 shortcutCode(int qtKey, Qt::KeyboardModifiers modifiers);
quint16 shortcutCode(const QKeyEvent& event);
// How a menu names a shortcut: "Entrée", "Echap", "Espace", "F5", "Maj+Ctrl+F".
QString shortcutText(quint16 code);

} // namespace tobrel
