#include "windows/fullscreenframe.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

namespace tobrel
{

FullScreenFrame::FullScreenFrame(const QString& title, std::span<const MenuEntry> menu, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(title);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("MainMenu1"));
    layout->setMenuBar(menuBar);
    MainMenu1 = new MenuTree(menuBar, menu, this);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    layout->addWidget(Panel1);
}

MoviePlayer* FullScreenFrame::createPlayer(const PlayerFactory& factory)
{
    MoviePlayer* player = factory(Panel1);
    // The frame's contents rectangle already lies one pixel inside the bevel.
    auto* inside = new QVBoxLayout(Panel1);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->setSpacing(0);
    inside->addWidget(player);
    return player;
}

void FullScreenFrame::coverScreen()
{
    // Set explicitly: a full-screen or maximized state is not honoured without a window manager,
    // and the layout must be known before the first showing.
    setGeometry(QGuiApplication::primaryScreen()->geometry());
    layout()->activate();
    // A hidden panel defers its resize: lay its player out now too.
    Panel1->layout()->activate();
    Panel1->update();
}

void FullScreenFrame::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Queued, so that an error raised by the activation reaches the application's error report as
    // an event of its own instead of unwinding through the code that shows the window.
    if (!activationPending_) {
        activationPending_ = true;
        QMetaObject::invokeMethod(this, &FullScreenFrame::runActivation, Qt::QueuedConnection);
    }
}

void FullScreenFrame::runActivation()
{
    activationPending_ = false;
    // A window closed before it came to be activated is not activated.
    if (isVisible()) FormActivate();
}

void FullScreenFrame::keyPressEvent(QKeyEvent* event)
{
    // Reached by the keys the focused scene left. Only the menu's own shortcuts act: no default
    // dialog handling of Esc or Enter.
    if (MainMenu1->dispatchShortcut(shortcutCode(*event)))
        event->accept();
    else
        event->ignore();
}

} // namespace tobrel
