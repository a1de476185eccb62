#include "windows/formschema.h"

#include <QDir>

namespace tobrel
{

namespace
{
constexpr quint16 KeyEsc = 27;
constexpr MenuEntry menuEntries[] = {
    {.name = "Quitter1", .caption = "&Quitter", .parent = nullptr, .shortcut = KeyEsc},
};
} // namespace

TFormSchema::TFormSchema(const PlayerFactory& factory, QWidget* parent)
    : FullScreenFrame(QStringLiteral("FormSchema"), menuEntries, parent)
{
    setObjectName(QStringLiteral("FormSchema"));
    MainMenu1->setHandler(QStringLiteral("Quitter1"), [this] { Quitter1Click(); });

    Flash = createPlayer(factory);
    Flash->setObjectName(QStringLiteral("Flash"));
    connect(Flash, &MoviePlayer::OnFSCommand, this, &TFormSchema::FlashFSCommand);

    coverScreen();
}

void TFormSchema::FormActivate()
{
    // Every showing starts again with the schema, whichever movie was on screen at the last close.
    RepertoireSchema = QDir::currentPath();
    showMovie(QStringLiteral("tobrel_schema.swf"));
}

void TFormSchema::showMovie(const QString& fileName)
{
    Flash->setMovie(RepertoireSchema + QLatin1Char('/') + fileName);
    Flash->Play();
    Flash->setFocus();
}

void TFormSchema::Quitter1Click()
{
    close();
}

void TFormSchema::FlashFSCommand(const QString& command, const QString& /*args*/)
{
    // Separate tests, each made: the movies use the directory captured when the window was shown.
    if (command == QLatin1String("fermer_xp")) close();
    if (command == QLatin1String("showschema")) showMovie(QStringLiteral("tobrel_schema.swf"));
    if (command == QLatin1String("showphoto")) showMovie(QStringLiteral("tobrel_photo.swf"));
}

} // namespace tobrel
