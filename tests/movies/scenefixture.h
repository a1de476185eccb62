#pragma once
// Helpers of the scene tests: a shown player of a given size playing one of the project's scenes,
// items found by objectName, and real mouse input at an item's place on the player.
#include "player/movieplayer.h"

#include <QMutex>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

#include <memory>

namespace scenetest
{

// QML warnings (binding errors, type errors) printed while a scene runs: a scene must print none.
class QmlWarnings
{
public:
    QmlWarnings()
    {
        previous_ = qInstallMessageHandler(&QmlWarnings::handler);
        current() = this;
    }
    ~QmlWarnings()
    {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    QStringList messages() const
    {
        QMutexLocker lock(&mutex_);
        return messages_;
    }

private:
    static QmlWarnings*& current()
    {
        static QmlWarnings* instance = nullptr;
        return instance;
    }
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (QmlWarnings* self = current();
            self && type != QtDebugMsg && type != QtInfoMsg &&
            (text.contains(QLatin1String(".qml")) || text.contains(QLatin1String("MoviePlayer")))) {
            QMutexLocker lock(&self->mutex_);
            self->messages_ << text;
        }
        if (QtMessageHandler previous = current() ? current()->previous_ : nullptr)
            previous(type, context, text);
    }
    QtMessageHandler previous_ = nullptr;
    mutable QMutex mutex_;
    QStringList messages_;
};

inline QString moviePath(const QString& name)
{
    return QStringLiteral(TOBREL_MOVIES_DIR "/") + name;
}

// A shown player of `size` playing `movie` ("name.swf"); its layout is done (a frame was rendered).
inline std::unique_ptr<tobrel::MoviePlayer> playScene(const QString& movie, QSize size,
                                                      QWidget* parent = nullptr)
{
    auto player = std::make_unique<tobrel::MoviePlayer>(parent);
    player->resize(size);
    player->show();
    if (parent) parent->show();
    if (!QTest::qWaitForWindowExposed(player->window())) return nullptr;
    player->setMovie(moviePath(movie));
    player->Play();
    if (player->rootObject()) player->view()->grabFramebuffer(); // polishes the layouts
    return player;
}

// Counts the frames the scene renders from its construction on: an idle scene renders none.
class FrameCounter
{
public:
    explicit FrameCounter(tobrel::MoviePlayer& player)
    {
        connection_ = QObject::connect(
            player.view()->quickWindow(), &QQuickWindow::afterRendering, player.view(), [this] { ++frames_; },
            Qt::DirectConnection);
    }
    ~FrameCounter() { QObject::disconnect(connection_); }
    int count() const { return frames_; }

private:
    QMetaObject::Connection connection_;
    int frames_ = 0;
};

inline QQuickItem* item(tobrel::MoviePlayer& player, const char* name)
{
    QQuickItem* root = player.rootObject();
    return root ? root->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

// Where a point of the item lies on the player's view (the item's centre by default).
inline QPoint at(QQuickItem* it, QPointF local)
{
    return it->mapToScene(local).toPoint();
}
inline QPoint at(QQuickItem* it)
{
    return at(it, QPointF(it->width() / 2, it->height() / 2));
}

inline QRectF sceneRect(QQuickItem* it)
{
    return it->mapRectToScene(QRectF(0, 0, it->width(), it->height()));
}

inline void click(tobrel::MoviePlayer& player, QQuickItem* it)
{
    QTest::mouseClick(player.view(), Qt::LeftButton, Qt::NoModifier, at(it));
}

// Every Text of the scene whose text contains `what` and that is visible.
inline QList<QQuickItem*> visibleTextsContaining(tobrel::MoviePlayer& player, const QString& what)
{
    QList<QQuickItem*> found;
    for (QQuickItem* it : player.rootObject()->findChildren<QQuickItem*>()) {
        if (it->inherits("QQuickText") && it->isVisible() && it->property("text").toString().contains(what)) {
            bool shown = true;
            for (QQuickItem* p = it; p; p = p->parentItem())
                shown = shown && p->isVisible() && p->opacity() > 0;
            if (shown) found << it;
        }
    }
    return found;
}

} // namespace scenetest
