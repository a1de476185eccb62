// scenegrab: loads a QML scene at a given size with the software renderer, optionally sets root
// properties, lets it run a moment, and writes what it shows to a PNG file.
//
//   scenegrab [--size WxH] [--set name=value]... [--press objectName] [--wait ms] [--play]
//             scene.qml|scene.swf out.png
//
// --press holds the mouse button down on the centre of the named item (to see a held key).
//
// Exits with 1 (and prints the QML errors) when the scene does not load or a property is unknown.
#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QQmlError>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include <cstdio>

namespace
{

// Prints the message with a "scenegrab:" prefix to stderr and returns 1, so callers can write
// "return fail(...)" to exit main with that code.
int fail(const QString& message)
{
    std::fprintf(stderr, "scenegrab: %s\n", qPrintable(message));
    return 1;
}

// "name.swf" names the scene "name.qml", as in the program.
QString scenePath(const QString& path)
{
    // The check ignores case and drops the four characters of the extension, so "clip.SWF" becomes
    // "clip.qml"; any other path is returned unchanged.
    if (path.endsWith(QLatin1String(".swf"), Qt::CaseInsensitive))
        return path.left(path.size() - 4) + QLatin1String(".qml");
    return path;
}

} // namespace

int main(int argc, char* argv[])
{
    // The software backend has to be chosen before any QQuickWindow is created, which is why this
    // runs ahead of the application and the view.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The platform plugin is picked when QGuiApplication is constructed, so the offscreen default
    // must be in the environment first; a platform the caller set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders a QML scene to a PNG file."));
    parser.addHelpOption();
    QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Scene size, WxH."),
                                  QStringLiteral("WxH"), QStringLiteral("682x374"));
    QCommandLineOption setOption(QStringLiteral("set"), QStringLiteral("Root property to set first."),
                                 QStringLiteral("name=value"));
    QCommandLineOption waitOption(QStringLiteral("wait"), QStringLiteral("Time to let the scene run."),
                                  QStringLiteral("ms"), QStringLiteral("400"));
    QCommandLineOption playOption(QStringLiteral("play"), QStringLiteral("Set the root's playing to true."));
    QCommandLineOption pressOption(QStringLiteral("press"), QStringLiteral("Item to hold the mouse on."),
                                   QStringLiteral("objectName"));
    parser.addOptions({sizeOption, setOption, waitOption, playOption, pressOption});
    parser.addPositionalArgument(QStringLiteral("scene"), QStringLiteral("Scene file (.qml or .swf)."));
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("PNG file to write."));
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    if (args.size() != 2) return fail(QStringLiteral("expected a scene and an output file (see --help)"));

    // "682x374" splits into two parts; "682x" leaves an empty height that fails toInt, and "1x2x3"
    // has three parts, so the flags stay false and the size is rejected.
    const QStringList wh = parser.value(sizeOption).split(QLatin1Char('x'));
    bool okW = false, okH = false;
    const int w = wh.size() == 2 ? wh[0].toInt(&okW) : 0;
    const int h = wh.size() == 2 ? wh[1].toInt(&okH) : 0;
    if (!okW || !okH || w <= 0 || h <= 0 || w > 8192 || h > 8192)
        return fail(QStringLiteral("bad size: ") + parser.value(sizeOption));

    const QString scene = scenePath(args[0]);
    if (!QFileInfo::exists(scene)) return fail(QStringLiteral("no such scene: ") + scene);

    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(w, h);
    view.setSource(QUrl::fromLocalFile(QFileInfo(scene).absoluteFilePath()));
    if (view.status() != QQuickView::Ready || !view.rootObject()) {
        for (const QQmlError& e : view.errors())
            std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
        return fail(QStringLiteral("scene did not load: ") + scene);
    }
    QQuickItem* root = view.rootObject();
    // Applied before the --set loop, so "--set playing=false" still overrides --play.
    if (parser.isSet(playOption)) root->setProperty("playing", true);
    for (const QString& assignment : parser.values(setOption)) {
        // indexOf returns -1 when there is no '=' and 0 for "=5"; both are rejected, while "name="
        // writes an empty string.
        const qsizetype eq = assignment.indexOf(QLatin1Char('='));
        if (eq <= 0) return fail(QStringLiteral("bad --set: ") + assignment);
        QQmlProperty property(root, assignment.left(eq));
        if (!property.isValid() || !property.isWritable())
            return fail(QStringLiteral("no writable root property: ") + assignment.left(eq));
        // write converts the text to the property's type and returns false if it cannot.
        if (!property.write(assignment.mid(eq + 1)))
            return fail(QStringLiteral("cannot assign: ") + assignment);
    }

    // Shown before the press and before the timer starts, so the wait is counted from when the
    // window is up.
    view.show();
    if (parser.isSet(pressOption)) {
        // findChild searches all descendants recursively by objectName and takes the first match.
        auto* target = root->findChild<QQuickItem*>(parser.value(pressOption));
        if (!target) return fail(QStringLiteral("no item named ") + parser.value(pressOption));
        // The item's centre in its own coordinates, such as (50, 20) for a 100x40 item, mapped to
        // scene coordinates.
        const QPointF at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QMouseEvent press(QEvent::MouseButtonPress, at, at, view.mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // No release follows, so the button is still held when the window is grabbed.
        QCoreApplication::sendEvent(&view, &press);
    }
    int code = 0;
    // A --wait value that is not a number gives 0, and the grab then runs as soon as the event
    // loop starts.
    QTimer::singleShot(parser.value(waitOption).toInt(), &app, [&] {
        const QImage image = view.grabWindow();
        // A failed grab or save sets the exit code to 1 through fail, and the loop still quits.
        if (image.isNull() || !image.save(args[1], "PNG"))
            code = fail(QStringLiteral("cannot write ") + args[1]);
        app.quit();
    });
    // Returns once the timer's quit runs; code then holds the grab result.
    app.exec();
    return code;
}
