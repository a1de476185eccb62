/*
 * Catches any exception that escapes an event handler during dispatch and sends its text to the
 * application's error report. It also lets free code reach that report, or standard error when no
 * application object exists.
 */
#include "app/tobrelapplication.h"

#include <cstdio>
#include <exception>

namespace tobrel
{

TobrelApplication::TobrelApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(ApplicationTitle);
}

TobrelApplication* TobrelApplication::instance()
{
    return qobject_cast<TobrelApplication*>(qApp);
}

bool TobrelApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        report_.report(QString::fromUtf8(e.what()));
    } catch (...) {
        report_.report(tr("Erreur inconnue"));
    }
    // After a caught exception the event counts as not handled.
    return false;
}

void reportError(const QString& message)
{
    if (auto* app = TobrelApplication::instance())
        app->errorReport().report(message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace tobrel
