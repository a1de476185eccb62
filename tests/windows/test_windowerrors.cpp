// A player that fails while a full-screen window is being activated: the error reaches the
// application's error report as an event of its own, and the window stays open and can be closed.
#include "windows/formpresentationxp.h"
#include "windows/formschema.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tobrel;

namespace
{

// Stands for the program's application object, which reports what a handler raised and goes on.
class ReportingApplication : public QApplication
{
public:
    using QApplication::QApplication;
    QStringList reports;
    QList<QEvent::Type> reportedDuring;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            reports << QString::fromUtf8(error.what());
            reportedDuring << event->type();
            return false;
        }
    }
};

ReportingApplication* reportingApp()
{
    return static_cast<ReportingApplication*>(qApp);
}

class BrokenPlayer : public MoviePlayer
{
public:
    using MoviePlayer::MoviePlayer;
    void setMovie(const QString&) override { throw PlayerError("lecteur indisponible"); }
};

} // namespace

class TestWindowErrors : public QObject
{
    Q_OBJECT

private slots:
    void failingActivationLeavesTheWindowOpen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("presentation") << "presentation";
        QTest::newRow("schema") << "schema";
    }
    void failingActivationLeavesTheWindowOpen()
    {
        QFETCH(QString, window);
        reportingApp()->reports.clear();
        reportingApp()->reportedDuring.clear();
        const PlayerFactory broken = [](QWidget* parent) { return new BrokenPlayer(parent); };
        std::unique_ptr<QDialog> form;
        if (window == QLatin1String("presentation")) {
            auto* f = new TFormPresentationXP(broken);
            f->FichierFilm = QStringLiteral("tobrel_xp.swf");
            form.reset(f);
        } else {
            form.reset(new TFormSchema(broken));
        }
        bool openAfterError = false;
        QTimer::singleShot(0, form.get(), [&] {
            QTRY_COMPARE(reportingApp()->reports, QStringList{QStringLiteral("lecteur indisponible")});
            openAfterError = form->isVisible();
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
            QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        });
        QTimer guard;
        connect(&guard, &QTimer::timeout, form.get(), [&] { form->done(-1); });
        guard.start(20000);
        const int result = form->exec();
        QVERIFY(openAfterError);
        // Raised by the queued activation, not inside the code that showed the window.
        QCOMPARE(reportingApp()->reportedDuring, QList<QEvent::Type>{QEvent::MetaCall});
        QCOMPARE(result, int(QDialog::Rejected)); // Esc still closes it
    }
};

int main(int argc, char* argv[])
{
    MoviePlayer::prepareRuntime();
    ReportingApplication app(argc, argv);
    TestWindowErrors tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "test_windowerrors.moc"
