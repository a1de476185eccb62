#include "player/movieplayer.h"

#include "player/scenesandbox.h"
#include "player/scriptwatchdog.h"

#include <QDebug>
#include <QFileInfo>
#include <QJSValue>
#include <QLibraryInfo>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QVBoxLayout>

namespace tobrel
{

struct MoviePlayer::Sandbox {
    std::shared_ptr<ScenePolicy> policy = std::make_shared<ScenePolicy>();
    SceneUrlInterceptor interceptor{policy};
    SceneNetworkFactory networkFactory{policy};
};

namespace
{

QString sceneFile(const QString& path)
{
    if (path.endsWith(QLatin1String(".swf"), Qt::CaseInsensitive))
        return path.chopped(4) + QLatin1String(".qml");
    return path;
}

void warnUnplayable(const QString& file, const QString& reason)
{
    qWarning().noquote() << "MoviePlayer: cannot play" << file + u':' << reason;
}

QString errorText(const QList<QQmlError>& errors)
{
    QStringList lines;
    for (const QQmlError& error : errors)
        lines << error.toString();
    return lines.join(QLatin1String("; "));
}

QString variableText(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QJSValue>()) return value.value<QJSValue>().toString();
    // QVariant formats numbers in the C locale and booleans as "true"/"false".
    return value.toString();
}

// Index of a property the root really has; setProperty on any other name would only make a C++-side
// dynamic property the scene never sees.
int declaredProperty(const QObject* root, const QString& name)
{
    if (!root || name.isEmpty()) return -1;
    return root->metaObject()->indexOfProperty(name.toUtf8().constData());
}

} // namespace

MoviePlayer::MoviePlayer(QWidget* parent) : QWidget(parent), sandbox_(std::make_unique<Sandbox>())
{
    SceneGuard::install();

    engine_ = new QQmlEngine(this);
    const QString imports = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
    engine_->setImportPathList({imports});
    // "." is each module's own folder, where Qt's modules keep their plugins (an empty list breaks the
    // window plugin); a scene's own modules may not name plugins at all (see the interceptor).
    engine_->setPluginPathList({QStringLiteral(".")});
    engine_->addUrlInterceptor(&sandbox_->interceptor);
    engine_->setNetworkAccessManagerFactory(&sandbox_->networkFactory);

    view_ = new QQuickWidget(engine_, this);
    view_->setResizeMode(QQuickWidget::SizeRootObjectToView);
    connect(view_, &QObject::destroyed, this, [this] { view_ = nullptr; });
    setFocusProxy(view_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    SceneGuard::addEngine(engine_);
    ScriptWatchdog::instance().watch(engine_);
}

MoviePlayer::~MoviePlayer()
{
    ScriptWatchdog::instance().unwatch(engine_);
    SceneGuard::removeEngine(engine_);
    // The scene goes before its engine, and the engine before the interceptor and factory it uses.
    delete view_;
    delete engine_;
}

void MoviePlayer::prepareRuntime()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The desktop URL handlers need the application object: the first player installs them.
    SceneGuard::install();
}

QQuickWidget* MoviePlayer::liveView() const
{
    if (!view_ || !engine_) throw PlayerError("the movie player has no scene view");
    return view_;
}

QQuickItem* MoviePlayer::rootObject() const
{
    return view_ ? view_->rootObject() : nullptr;
}

void MoviePlayer::setMovie(const QString& path)
{
    QQuickWidget* view = liveView();
    movie_ = path;
    view->setSource(QUrl());        // drops the previous scene
    engine_->clearComponentCache(); // a scene replaced on disk is read again

    const QString file = sceneFile(path);
    if (file.isEmpty()) return;
    const QFileInfo info(file);
    const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    sandbox_->policy->setSceneFolder(info.absolutePath());

    ScriptWatchdog::LoadScope loading;
    auto* component = new QQmlComponent(engine_, url, QQmlComponent::PreferSynchronous, view);
    if (component->isLoading() || component->isError()) {
        warnUnplayable(file, component->isError() ? errorText(component->errors())
                                                  : QStringLiteral("the scene did not load at once"));
        delete component;
        return;
    }
    QObject* object = component->beginCreate(engine_->rootContext());
    if (!object) {
        warnUnplayable(file, errorText(component->errors()));
        delete component;
        return;
    }
    const bool item = qobject_cast<QQuickItem*>(object) != nullptr;
    if (item) connectCommands(object); // before completion: a scene may send as it starts
    component->completeCreate();
    if (!item) {
        warnUnplayable(file, QStringLiteral("the root of the scene is not an Item"));
        delete object;
        delete component;
        return;
    }
    view->setContent(url, component, object);
}

void MoviePlayer::connectCommands(QObject* root)
{
    const QMetaObject* meta = root->metaObject();
    const int signal = meta->indexOfSignal("fscommand(QString,QString)");
    if (signal >= 0) {
        // Queued: the owner's handler runs on a later turn of the loop, outside the scene's call
        // stack, so an exception it throws cannot unwind through the QML engine.
        connect(root, meta->method(signal), this, QMetaMethod::fromSignal(&MoviePlayer::OnFSCommand),
                Qt::QueuedConnection);
        return;
    }
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).name() == "fscommand") {
            qWarning().noquote() << "MoviePlayer:" << movie_
                                 << "declares fscommand without (string command, string args):"
                                    " its commands are not heard";
            return;
        }
    }
}

void MoviePlayer::Play()
{
    liveView();
    if (QQuickItem* root = rootObject(); declaredProperty(root, QStringLiteral("playing")) >= 0)
        QQmlProperty::write(root, QStringLiteral("playing"), true);
}

void MoviePlayer::Stop()
{
    liveView();
    if (QQuickItem* root = rootObject(); declaredProperty(root, QStringLiteral("playing")) >= 0)
        QQmlProperty::write(root, QStringLiteral("playing"), false);
}

QString MoviePlayer::GetVariable(const QString& name)
{
    liveView();
    QQuickItem* root = rootObject();
    const int index = declaredProperty(root, name);
    if (index < 0) return {};
    return variableText(root->metaObject()->property(index).read(root));
}

void MoviePlayer::SetVariable(const QString& name, const QString& value)
{
    liveView();
    QQuickItem* root = rootObject();
    if (declaredProperty(root, name) < 0) return;
    // Written as QML would assign it: the text is converted to the property's type.
    QQmlProperty::write(root, name, value);
}

PlayerFactory defaultPlayerFactory()
{
    return [](QWidget* parent) { return new MoviePlayer(parent); };
}

} // namespace tobrel
