#include "player/scenesandbox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSet>

namespace tobrel
{
namespace
{

// Canonical form of a path that may not exist yet: the deepest existing ancestor is resolved (so a
// symbolic link cannot lead out of an allowed folder) and the rest is appended as written.
QString canonicalPath(const QString& path)
{
    QString head = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString tail;
    while (!head.isEmpty()) {
        QString canonical = QFileInfo(head).canonicalFilePath();
        if (!canonical.isEmpty()) {
            if (canonical.endsWith(u'/')) canonical.chop(1);
            return canonical + tail;
        }
        const qsizetype slash = head.lastIndexOf(u'/');
        if (slash <= 0) break;
        tail.prepend(head.mid(slash));
        head.truncate(slash);
    }
    return QDir::cleanPath(path);
}

QString folderRoot(const QString& folder)
{
    QString root = canonicalPath(folder);
    if (!root.endsWith(u'/')) root += u'/';
    return root;
}

// Qt modules a scene may not import. Worker scripts run on threads of their own, out of the
// watchdog's reach: a runaway worker even hangs the program when its engine is deleted, which waits
// for the worker to finish. The others write files (databases, settings), which the program never does.
constexpr const char* kRefusedModules[] = {"QtQml/WorkerScript/", "QtQuick/LocalStorage/",
                                           "Qt/labs/settings/", "QtCore/"};

bool refusedModule(const QString& path, const QString& importsRoot)
{
    for (const char* module : kRefusedModules)
        if (path.startsWith(importsRoot + QLatin1String(module))) return true;
    return false;
}

bool inside(const QString& path, const QString& root)
{
    return !root.isEmpty() && (path.startsWith(root) || path + u'/' == root);
}

// A module's qmldir may name native code ("plugin", "optional plugin") that Qt would load from the
// module's folder: in a scene's folder that would be code of any kind, outside every guard here.
bool declaresPlugin(const QString& qmldir)
{
    QFile file(qmldir);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false; // Qt cannot read it either
    while (!file.atEnd()) {
        const QList<QByteArray> words = file.readLine().simplified().split(' ');
        if (words.value(0) == "plugin" || (words.value(0) == "optional" && words.value(1) == "plugin"))
            return true;
    }
    return false;
}

class SceneNetworkAccessManager : public QNetworkAccessManager
{
public:
    SceneNetworkAccessManager(std::shared_ptr<const ScenePolicy> policy, QObject* parent)
        : QNetworkAccessManager(parent), policy_(std::move(policy))
    {
    }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override
    {
        // Scenes only read; an upload could write files even inside the allowed folders.
        const bool reading = op == GetOperation || op == HeadOperation;
        if (reading && policy_->allows(request.url()))
            return QNetworkAccessManager::createRequest(op, request, data);
        if (!request.url().isEmpty())
            qWarning().noquote() << "MoviePlayer: request of a scene blocked:" << request.url().toString();
        QNetworkRequest blocked(request);
        blocked.setUrl(QUrl());
        return QNetworkAccessManager::createRequest(op, blocked, data);
    }

private:
    std::shared_ptr<const ScenePolicy> policy_;
};

QSet<QQmlEngine*>& sandboxedEngines()
{
    static QSet<QQmlEngine*> engines;
    return engines;
}

// Hides and deletes the top-level windows that scenes open. Only windows created by a sandboxed
// engine are touched: a QQuickWidget's own window is made by C++ and belongs to no engine.
constexpr const char* kDesktopSchemes[] = {"http", "https", "file", "mailto", "ftp"};

class WindowGuard : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~WindowGuard() override
    {
        for (const char* scheme : kDesktopSchemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWindowType()) return false;
        auto* window = qobject_cast<QQuickWindow*>(watched);
        if (!window || !sandboxedEngines().contains(qmlEngine(window))) return false;
        qWarning().noquote() << "MoviePlayer: a scene may not open a window; it is closed.";
        // The show is still under way: hiding from inside it would be undone when it completes.
        QMetaObject::invokeMethod(
            this,
            [target = QPointer<QQuickWindow>(window)] {
                if (target) {
                    target->hide();
                    target->deleteLater();
                }
            },
            Qt::QueuedConnection);
        return false;
    }

public slots:
    // Target of the desktop URL schemes: a scene's Qt.openUrlExternally opens nothing.
    void openUrl(const QUrl&) {}
};

QPointer<WindowGuard>& installedGuard()
{
    static QPointer<WindowGuard> guard;
    return guard;
}

} // namespace

ScenePolicy::ScenePolicy() : importsRoot_(folderRoot(QLibraryInfo::path(QLibraryInfo::QmlImportsPath))) {}

void ScenePolicy::setSceneFolder(const QString& folder)
{
    const QString root = folderRoot(folder);
    QMutexLocker lock(&mutex_);
    sceneRoot_ = root;
}

bool ScenePolicy::isQtModule(const QUrl& url) const
{
    return url.isLocalFile() && inside(canonicalPath(url.toLocalFile()), importsRoot_);
}

bool ScenePolicy::allows(const QUrl& url) const
{
    if (url.scheme() == u"qrc") {
        // Qt's own modules prefer the compiled copies of their files held in their resources.
        const QString path = QDir::cleanPath(url.path());
        const QString imports = QStringLiteral("/qt-project.org/imports/");
        return path.startsWith(imports) && !refusedModule(path, imports);
    }
    if (!url.isLocalFile()) return false;
    const QString path = canonicalPath(url.toLocalFile());
    QMutexLocker lock(&mutex_);
    return inside(path, sceneRoot_) || (inside(path, importsRoot_) && !refusedModule(path, importsRoot_));
}

QUrl SceneUrlInterceptor::intercept(const QUrl& url, DataType type)
{
    if (url.isEmpty()) return url;
    if (!policy_->allows(url)) {
        qWarning().noquote() << "MoviePlayer: a scene may not use" << url.toString();
        return QUrl();
    }
    if (type == QmldirFile && url.isLocalFile() && !policy_->isQtModule(url) &&
        declaresPlugin(url.toLocalFile())) {
        qWarning().noquote() << "MoviePlayer: a scene may not load native plugins:" << url.toString();
        return QUrl();
    }
    return url;
}

QNetworkAccessManager* SceneNetworkFactory::create(QObject* parent)
{
    return new SceneNetworkAccessManager(policy_, parent);
}

namespace SceneGuard
{

void install()
{
    QPointer<WindowGuard>& guard = installedGuard();
    if (guard || !QCoreApplication::instance()) return;
    guard = new WindowGuard(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(guard);
    for (const char* scheme : kDesktopSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), guard, "openUrl");
}

void addEngine(QQmlEngine* engine)
{
    sandboxedEngines().insert(engine);
}

void removeEngine(QQmlEngine* engine)
{
    sandboxedEngines().remove(engine);
}

} // namespace SceneGuard

} // namespace tobrel

#include "scenesandbox.moc"
