#pragma once
// What shuts a scene in: the places it may read from, the URL interceptor and network access manager
// factory that enforce them, and the application-wide guards against desktop URLs and scene windows.
#include <QMutex>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlNetworkAccessManagerFactory>
#include <QString>
#include <QUrl>

#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace tobrel
{

// The places a scene may read: its own folder with its subfolders, Qt's installed QML modules and the
// resources those modules carry. Read from the engine's loader threads, written by the GUI thread.
class ScenePolicy
{
public:
    ScenePolicy();
    void setSceneFolder(const QString& folder);
    bool allows(const QUrl& url) const;
    bool isQtModule(const QUrl& url) const;

private:
    mutable QMutex mutex_;
    QString sceneRoot_;   // canonical, ends with '/'; empty while no scene is set
    QString importsRoot_; // canonical, ends with '/'
};

class SceneUrlInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    explicit SceneUrlInterceptor(std::shared_ptr<const ScenePolicy> policy) : policy_(std::move(policy)) {}
    QUrl intercept(const QUrl& url, DataType type) override;

private:
    std::shared_ptr<const ScenePolicy> policy_;
};

class SceneNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    explicit SceneNetworkFactory(std::shared_ptr<const ScenePolicy> policy) : policy_(std::move(policy)) {}
    QNetworkAccessManager* create(QObject* parent) override;

private:
    std::shared_ptr<const ScenePolicy> policy_;
};

// Application-wide guards, installed once the application object exists: desktop URL schemes go to a
// handler that does nothing, and a window shown by a sandboxed engine's scene is hidden and deleted.
namespace SceneGuard
{
void install();
void addEngine(QQmlEngine* engine);
void removeEngine(QQmlEngine* engine);
} // namespace SceneGuard

} // namespace tobrel
