// Expérience de Tobrel: a teaching simulator of the stretch reflex of the cat.
#include "app/tobrelapplication.h"
#include "app/windowset.h"
#include "player/movieplayer.h"

#include <QFont>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    // The players' preparation comes before the application object exists.
    tobrel::MoviePlayer::prepareRuntime();
    tobrel::TobrelApplication app(argc, argv);
    // A fixed style and font keep the menu bar's height, and so the layout, the same everywhere.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    return tobrel::runTobrel(app, tobrel::defaultPlayerFactory());
}
