#pragma once
// The movie player: plays one QML scene, shut in a sandbox, and exchanges variables and commands
// with it. A request for "name.swf" plays "name.qml" at the same place.
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <stdexcept>

class QQmlEngine;
class QQuickWidget;
class QQuickItem;

namespace tobrel
{

// Raised by a player operation that cannot be carried out.
class PlayerError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class MoviePlayer : public QWidget
{
    Q_OBJECT
public:
    explicit MoviePlayer(QWidget* parent = nullptr);
    ~MoviePlayer() override;

    // What every program using players calls before its QApplication exists: software scene
    // graph, and no scene may open URLs through the desktop.
    static void prepareRuntime();

    // `Movie`: loading replaces what the player showed. A missing or broken scene leaves the
    // player empty (one warning on standard error); it is not an error for the program.
    virtual void setMovie(const QString& path);
    QString movie() const { return movie_; }

    virtual void Play();
    virtual void Stop();
    // Declared root properties only; the empty text when there is no scene or no such property.
    virtual QString GetVariable(const QString& name);
    virtual void SetVariable(const QString& name, const QString& value);

    // The loaded scene's root item, or null when the player is empty.
    QQuickItem* rootObject() const;
    QQuickWidget* view() const { return view_; }

signals:
    // A command from the scene, delivered on a later turn of the event loop, never inside the
    // scene's own call.
    void OnFSCommand(const QString& command, const QString& args);

private:
    QQuickWidget* view_ = nullptr;
    QString movie_;
    // (private helpers and sandbox members are the implementer's)
    struct Sandbox;
    std::unique_ptr<Sandbox> sandbox_;
    QQmlEngine* engine_ = nullptr;

    QQuickWidget* liveView() const;
    void connectCommands(QObject* root);
};

// How windows obtain their players; start-up fails when it throws.
using PlayerFactory = std::function<MoviePlayer*(QWidget* parent)>;
PlayerFactory defaultPlayerFactory();

} // namespace tobrel
