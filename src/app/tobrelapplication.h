#pragma once
// The application object: its title, and the error report that every event handler, the tick and
// the activation fall back on.
#include "app/errorreport.h"

#include <QApplication>

namespace tobrel
{

inline const QString ApplicationTitle = QStringLiteral("Expérience de Tobrel");

class TobrelApplication : public QApplication
{
    Q_OBJECT
public:
    TobrelApplication(int& argc, char** argv);

    // An exception that escapes a handler abandons that handler only and goes to the error report.
    bool notify(QObject* receiver, QEvent* event) override;

    ErrorReport& errorReport() { return report_; }
    static TobrelApplication* instance();

private:
    ErrorReport report_;
};

// Reports through the running TobrelApplication, or on standard error when there is none.
void reportError(const QString& message);

} // namespace tobrel
