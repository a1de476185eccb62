#pragma once
// The application's report of errors raised while an event is handled: one box, titled with the
// application's title, and the program goes on. A failure that repeats (say on every 100 ms tick)
// never stacks boxes: the open box counts the repeats instead.
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

namespace tobrel
{

class ErrorReport : public QObject
{
    Q_OBJECT
public:
    explicit ErrorReport(QObject* parent = nullptr);
    ~ErrorReport() override;

    // Shows the box on the next turn of the event loop, or counts the error in the open box.
    void report(const QString& message);

    QMessageBox* box() const { return box_; }
    int repeats() const { return repeats_; } // errors reported since the box opened, after the first

private:
    void show();
    void refresh();

    QPointer<QMessageBox> box_;
    bool pending_ = false;
    QString first_;
    QString last_;
    int repeats_ = 0;
};

} // namespace tobrel
