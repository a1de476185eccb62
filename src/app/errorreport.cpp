#include "app/errorreport.h"

#include "app/tobrelapplication.h"

#include <QMessageBox>
#include <QTimer>

namespace tobrel
{

ErrorReport::ErrorReport(QObject* parent) : QObject(parent) {}

ErrorReport::~ErrorReport()
{
    delete box_;
}

void ErrorReport::report(const QString& message)
{
    if (box_ || pending_) {
        ++repeats_;
        last_ = message;
        refresh();
        return;
    }
    first_ = last_ = message;
    repeats_ = 0;
    pending_ = true;
    // Not from inside the failed handler's unwinding: the box opens as an event of its own.
    QTimer::singleShot(0, this, [this] { show(); });
}

void ErrorReport::show()
{
    pending_ = false;
    box_ = new QMessageBox(QMessageBox::Critical, ApplicationTitle, first_, QMessageBox::Ok);
    box_->setAttribute(Qt::WA_DeleteOnClose);
    // Modal to the application, but without a nested loop: the ticks go on and feed the count.
    box_->setWindowModality(Qt::ApplicationModal);
    connect(box_, &QObject::destroyed, this, [this] { repeats_ = 0; });
    refresh();
    box_->show();
}

void ErrorReport::refresh()
{
    if (!box_) return;
    if (repeats_ == 0) {
        box_->setInformativeText({});
    } else if (last_ == first_) {
        box_->setInformativeText(tr("Cette erreur s'est reproduite %n fois depuis.", nullptr, repeats_));
    } else {
        box_->setInformativeText(
            tr("%n autre(s) erreur(s) depuis ; la dernière : %1", nullptr, repeats_).arg(last_));
    }
}

} // namespace tobrel
