/*
 * Builds a Qt menu bar from a flat table of entries, where each child names a parent that appears
 * earlier in the table. Each entry becomes an item: a sub-menu if it has children, otherwise a
 * plain action. Items are found by name, and each keeps its own caption, check and visibility
 * state. The check marks shown on the actions are always rewritten from that stored state, so only
 * setChecked changes a mark. Clicks, whether from the menu or from dispatchShortcut, run the
 * handler stored on the item. Shortcuts are 16-bit codes that pack a Windows virtual-key code with
 * modifier bits.
 */
#include "menu/menutree.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include <stdexcept>

namespace tobrel
{

namespace
{
// The modifier bits sit above the low byte that holds the key, which shortcutText reads back with
// the 0xff mask.
constexpr quint16 ShiftBit = 0x2000;
constexpr quint16 CtrlBit = 0x4000;
constexpr quint16 AltBit = 0x8000;

// Windows virtual-key codes of the keys a Qt key event can carry.
quint16 virtualKey(int key)
{
    // Qt's values for letters and digits equal their ASCII codes, and these are also their
    // virtual-key codes.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return quint16(key); // 'A'..'Z'
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return quint16(key); // '0'..'9'
    // F1 to F24 map to 0x70 to 0x87; for example, F5 gives 0x70 + 4 = 0x74.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return quint16(0x70 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace:
        return 0x08;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 0x0D;
    case Qt::Key_Pause:
        return 0x13;
    case Qt::Key_Escape:
        return 0x1B;
    case Qt::Key_Space:
        return 0x20;
    case Qt::Key_PageUp:
        return 0x21;
    case Qt::Key_PageDown:
        return 0x22;
    case Qt::Key_End:
        return 0x23;
    case Qt::Key_Home:
        return 0x24;
    case Qt::Key_Left:
        return 0x25;
    case Qt::Key_Up:
        return 0x26;
    case Qt::Key_Right:
        return 0x27;
    case Qt::Key_Down:
        return 0x28;
    case Qt::Key_Insert:
        return 0x2D;
    case Qt::Key_Delete:
        return 0x2E;
    default:
        // Zero means the key has no code, and shortcutCode then returns zero whatever modifiers
        // are held.
        return 0;
    }
}
} // namespace

quint16 shortcutCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const quint16 vk = virtualKey(qtKey);
    if (vk == 0) return 0;
    quint16 code = vk;
    // For example, Ctrl+S gives 0x53 | 0x4000 = 0x4053.
    if (modifiers & Qt::ShiftModifier) code |= ShiftBit;
    if (modifiers & Qt::ControlModifier) code |= CtrlBit;
    if (modifiers & Qt::AltModifier) code |= AltBit;
    return code;
}

quint16 shortcutCode(const QKeyEvent& event)
{
    return shortcutCode(event.key(), event.modifiers());
}

QString shortcutText(quint16 code)
{
    // Zero means the item has no shortcut, so the text is empty.
    if (code == 0) return {};
    QString text;
    if (code & ShiftBit) text += QStringLiteral("Maj+");
    if (code & CtrlBit) text += QStringLiteral("Ctrl+");
    if (code & AltBit) text += QStringLiteral("Alt+");
    const int vk = code & 0xff;
    switch (vk) {
    case 0x0D:
        return text + QStringLiteral("Entrée");
    case 0x1B:
        return text + QStringLiteral("Echap");
    case 0x20:
        return text + QStringLiteral("Espace");
    default:
        break;
    }
    // For example, 0x74 gives F(0x74 - 0x6F) = F5.
    if (vk >= 0x70 && vk <= 0x87) return text + QStringLiteral("F%1").arg(vk - 0x6F);
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return text + QChar(vk);
    // Any other key shows as its decimal code; Delete (0x2E), for example, reads "#46".
    return text + QStringLiteral("#%1").arg(vk);
}

MenuTree::MenuTree(QMenuBar* bar, std::span<const MenuEntry> entries, QObject* parent) : QObject(parent)
{
    items_.reserve(qsizetype(entries.size()));
    for (const MenuEntry& e : entries) {
        Item item;
        item.entry = e;
        item.caption = QString::fromUtf8(e.caption);
        item.checked = e.checked;
        item.shown = e.shown;
        const int index = int(items_.size());
        if (e.parent) {
            // Only earlier entries are in byName_ at this point, so a parent listed later, or one
            // that is missing, makes indexOf throw logic_error.
            item.parent = indexOf(QString::fromUtf8(e.parent));
            items_[item.parent].children.append(index);
        } else {
            roots_.append(index);
        }
        // When a name appears twice, the later entry replaces the earlier one here, so name
        // lookups reach the last entry with that name.
        byName_.insert(QString::fromUtf8(e.name), index);
        items_.append(item);
    }

    // Sub-menus for every item that has children; plain actions for the others.
    for (int i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        // A parent always has a smaller index than its children, so its QMenu already exists when
        // a child reaches this line.
        QWidget* owner = item.parent < 0 ? static_cast<QWidget*>(bar) : items_[item.parent].menu;
        if (!item.children.isEmpty()) {
            item.menu = new QMenu(item.caption, owner);
            item.menu->setObjectName(QString::fromUtf8(item.entry.name));
            item.action = item.menu->menuAction();
        } else {
            item.action = new QAction(item.caption, owner);
        }
        item.action->setObjectName(QString::fromUtf8(item.entry.name));
        if (item.parent < 0)
            bar->addAction(item.action);
        else
            items_[item.parent].menu->addAction(item.action);
        item.action->setVisible(item.shown);
        if (item.entry.mark != Mark::None) item.action->setCheckable(true);
        refreshText(i);
        // The slot captures the index, not the item, so it still finds the right entry in items_.
        connect(item.action, &QAction::triggered, this, [this, i] {
            // A click never changes a mark by itself: put back what the handlers set.
            applyMarks(i);
            click(QString::fromUtf8(items_[i].entry.name));
        });
    }
    // Radio items show as such; the exclusivity itself is kept by setChecked.
    for (int i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (item.entry.mark != Mark::Radio || item.action->actionGroup()) continue;
        // One group is built per set of radio siblings that share a groupIndex; the actionGroup
        // check skips members already placed. ExclusiveOptional lets every member of a group be
        // unchecked.
        auto* group = new QActionGroup(item.action->parent());
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        const QList<int> siblings = item.parent < 0 ? roots_ : items_[item.parent].children;
        for (int s : siblings)
            if (items_[s].entry.mark == Mark::Radio && items_[s].entry.groupIndex == item.entry.groupIndex)
                group->addAction(items_[s].action);
    }
    // Brings the actions into line with the initial checked values from the table.
    for (int i = 0; i < items_.size(); ++i)
        applyMarks(i);
}

int MenuTree::indexOf(const QString& name) const
{
    const auto it = byName_.constFind(name);
    // A misspelled name fails loudly here; no call falls back on a default item.
    if (it == byName_.constEnd()) throw std::logic_error("unknown menu item " + name.toStdString());
    return *it;
}

void MenuTree::applyMarks(int index)
{
    const Item& item = items_[index];
    if (item.entry.mark == Mark::None) return;
    // Every marked sibling is rewritten, because a click inside an exclusive group can change
    // several actions at once. The QSignalBlocker keeps these writes from emitting toggled.
    const QList<int> siblings = item.parent < 0 ? roots_ : items_[item.parent].children;
    for (int s : siblings) {
        const Item& sibling = items_[s];
        if (sibling.entry.mark != Mark::None) {
            const QSignalBlocker block(sibling.action);
            sibling.action->setChecked(sibling.checked);
        }
    }
}

void MenuTree::refreshText(int index)
{
    Item& item = items_[index];
    QString text = item.caption;
    // Items of the bar never show a key; the others show it after a tab, as menus align it.
    if (item.parent >= 0 && item.entry.shortcut != 0)
        text += QLatin1Char('\t') + shortcutText(item.entry.shortcut);
    item.action->setText(text);
    if (item.menu) item.menu->setTitle(text);
}

void MenuTree::setHandler(const QString& name, std::function<void()> handler)
{
    // This replaces any earlier handler for the item.
    items_[indexOf(name)].handler = std::move(handler);
}

void MenuTree::click(const QString& name)
{
    // Copied: the handler may replace itself or rebuild state while it runs.
    const auto handler = items_[indexOf(name)].handler;
    // An item without a handler does nothing when clicked.
    if (handler) handler();
}

bool MenuTree::isChecked(const QString& name) const
{
    return items_[indexOf(name)].checked;
}

void MenuTree::setChecked(const QString& name, bool checked)
{
    const int index = indexOf(name);
    Item& item = items_[index];
    // Checking a radio item clears every radio sibling with the same groupIndex first; unchecking
    // changes only this item.
    if (item.entry.mark == Mark::Radio && checked) {
        const QList<int> siblings = item.parent < 0 ? roots_ : items_[item.parent].children;
        for (int s : siblings)
            if (items_[s].entry.mark == Mark::Radio && items_[s].entry.groupIndex == item.entry.groupIndex)
                items_[s].checked = false;
    }
    item.checked = checked;
    applyMarks(index);
}

bool MenuTree::isShown(const QString& name) const
{
    return items_[indexOf(name)].shown;
}

void MenuTree::setShown(const QString& name, bool shown)
{
    Item& item = items_[indexOf(name)];
    // The stored flag is what isShown returns, and it is kept apart from the action.
    item.shown = shown;
    item.action->setVisible(shown);
}

QString MenuTree::caption(const QString& name) const
{
    return items_[indexOf(name)].caption;
}

void MenuTree::setCaption(const QString& name, const QString& caption)
{
    const int index = indexOf(name);
    items_[index].caption = caption;
    refreshText(index);
}

// This is a depth-first search in menu order: an item is tested before its children. It returns
// the first match, or -1 if there is none.
int MenuTree::findShortcut(const QList<int>& items, quint16 code) const
{
    for (int i : items) {
        if (items_[i].entry.shortcut == code) return i;
        const int found = findShortcut(items_[i].children, code);
        if (found >= 0) return found;
    }
    return -1;
}

bool MenuTree::dispatchShortcut(quint16 code)
{
    if (code == 0) return false;
    const int found = findShortcut(roots_, code);
    if (found < 0) return false;
    QList<int> path;
    // Following the parent links up to a root builds the path from the bar down to the found item.
    for (int i = found; i >= 0; i = items_[i].parent)
        path.prepend(i);
    // Every item is enabled, so the walk clicks the whole path, the found item last.
    for (int i : path)
        click(QString::fromUtf8(items_[i].entry.name));
    return true;
}

QAction* MenuTree::action(const QString& name) const
{
    return items_[indexOf(name)].action;
}

QMenu* MenuTree::menu(const QString& name) const
{
    // This is null for items without children, which have a plain action and no menu.
    return items_[indexOf(name)].menu;
}

} // namespace tobrel
