/*
 * Builds the presentation window on the shared full-screen frame. It has an Esc-bound Quitter
 * item, a hidden Redim item, and a red panel around one player made by the factory. The player's
 * commands are wired to this window. Each activation after a showing runs Redim1Click, which
 * reloads FichierFilm from the current directory and stops the movie.
 */
#include "windows/formpresentationxp.h"

#include <QDir>
#include <QFrame>
#include <QPalette>

namespace tobrel
{

namespace
{
constexpr quint16 KeyEsc = 27;
// Redim has no shortcut and is hidden; FormActivate reaches its handler directly.
constexpr MenuEntry menuEntries[] = {
    {.name = "Quitter1", .caption = "&Quitter", .parent = nullptr, .shortcut = KeyEsc},
    {.name = "Redim1", .caption = "Redim", .parent = nullptr, .shown = false},
};
} // namespace

TFormPresentationXP::TFormPresentationXP(const PlayerFactory& factory, QWidget* parent)
    : FullScreenFrame(QStringLiteral("Présentation du dispositif"), menuEntries, parent)
{
    setObjectName(QStringLiteral("FormPresentationXP"));
    MainMenu1->setHandler(QStringLiteral("Quitter1"), [this] { Quitter1Click(); });
    MainMenu1->setHandler(QStringLiteral("Redim1"), [this] { Redim1Click(); });

    QPalette red = Panel1->palette();
    red.setColor(QPalette::Window, Qt::red);
    Panel1->setPalette(red);
    Panel1->setAutoFillBackground(true);

    Flash1 = createPlayer(factory);
    Flash1->setObjectName(QStringLiteral("Flash1"));
    connect(Flash1, &MoviePlayer::OnFSCommand, this, &TFormPresentationXP::Flash1FSCommand);

    // coverScreen activates the panel's layout, which createPlayer makes, so it must come after
    // the player exists.
    coverScreen();
}

void TFormPresentationXP::FormActivate()
{
    Redim1Click();
}

void TFormPresentationXP::Redim1Click()
{
    // Read again at every showing: the working directory may have changed since the last one.
    Flash1->setMovie(QDir::currentPath() + QLatin1Char('/') + FichierFilm);
    Flash1->Stop();
    Flash1->setFocus();
}

void TFormPresentationXP::Quitter1Click()
{
    close();
}

void TFormPresentationXP::Flash1FSCommand(const QString& command, const QString& /*args*/)
{
    // Both words only close this window, never the program.
    if (command == QLatin1String("fermer_xp") || command == QLatin1String("quitter")) close();
}

} // namespace tobrel
