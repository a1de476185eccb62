#pragma once
// What the presentation and schema windows share: a borderless dialog covering the whole screen,
// a menu bar whose shortcuts are walked by our own tree, and a raised panel holding one player.
#include "menu/menutree.h"
#include "player/movieplayer.h"

#include <QDialog>

#include <span>

class QFrame;
class QMenuBar;

namespace tobrel
{

class FullScreenFrame : public QDialog
{
    Q_OBJECT
public:
    MenuTree* MainMenu1 = nullptr;
    QMenuBar* menuBar = nullptr;
    QFrame* Panel1 = nullptr;

protected:
    FullScreenFrame(const QString& title, std::span<const MenuEntry> menu, QWidget* parent);

    // Creates the panel's player through the factory and lays it one pixel inside the bevel.
    MoviePlayer* createPlayer(const PlayerFactory& factory);
    // Covers the screen and lays out the panel under the menu bar, once, at creation.
    void coverScreen();

    // The window's activation handler, run once per showing after the window is on screen.
    virtual void FormActivate() = 0;

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void runActivation();
    bool activationPending_ = false;
};

} // namespace tobrel
