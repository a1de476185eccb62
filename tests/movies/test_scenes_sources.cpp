// The panel, the benches and the shared components draw everything themselves from Qt's own
// modules: every import is one of the allowed Qt Quick modules or a folder of the scenes, and no
// scene reaches for a picture, a file or the network.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace
{

// The only module names allowed after `import`; any other module name fails the import check.
const QStringList kAllowedModules = {"QtQuick",           "QtQuick.Controls", "QtQuick.Templates",
                                     "QtQuick.Layouts",   "QtQuick.Shapes",   "QtQuick.Window",
                                     "QtQml.WorkerScript"};

// The four top-level scenes plus every .qml file directly inside the commun and banc folders (the
// iterator does not descend into subfolders), sorted so the data rows come in a stable order.
QStringList ourScenes()
{
    const QDir movies(QStringLiteral(TOBREL_MOVIES_DIR));
    QStringList files = {movies.filePath("menu_panel2.qml"), movies.filePath("tobrel_decerebre.qml"),
                         movies.filePath("tobrel_demedulle.qml"), movies.filePath("tobrel_vide.qml")};
    for (const char* folder : {"commun", "banc"}) {
        QDirIterator it(movies.filePath(folder), {"*.qml"}, QDir::Files);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    return files;
}

QString read(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened yields empty text, which the test then rejects.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace

class TestScenesSources : public QObject
{
    Q_OBJECT
private slots:
    void scenesUseOnlyAllowedModulesAndFolders_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = ourScenes();
        // The four top-level names are always listed, so requiring more than ten means at least
        // seven files were found in the two folders.
        QVERIFY(files.size() > 10);
        for (const QString& f : files)
            QTest::newRow(qPrintable(QFileInfo(f).fileName())) << f;
    }
    void scenesUseOnlyAllowedModulesAndFolders()
    {
        QFETCH(QString, file);
        const QString text = read(file);
        QVERIFY(!text.isEmpty());
        // Only the first token after `import` is captured, so a version number or `as` qualifier
        // that follows is not part of the name checked; for "import QtQuick 2.15" the name is
        // "QtQuick".
        static const QRegularExpression importLine(QStringLiteral("^\\s*import\\s+(\\S+)"),
                                                   QRegularExpression::MultilineOption);
        int imports = 0;
        for (auto m = importLine.globalMatch(text); m.hasNext(); ++imports) {
            const QString what = m.next().captured(1);
            // A quoted import is a folder import, and only these three spellings, quotes included,
            // are accepted.
            if (what.startsWith('"')) {
                QVERIFY2(what == "\"commun\"" || what == "\"banc\"" || what == "\"../commun\"",
                         qPrintable(what));
            } else {
                QVERIFY2(kAllowedModules.contains(what), qPrintable(what));
            }
        }
        // A file with no import line at all fails.
        QVERIFY(imports > 0);
        // A plain substring search, so a match inside a comment or a string fails too; "Image {"
        // and "Window {" match only with that exact spacing.
        for (const char* forbidden : {"Image {", "AnimatedImage", "BorderImage", "XMLHttpRequest", "http:",
                                      "https:", "file:", "Qt.openUrlExternally", "Window {", "source:"})
            QVERIFY2(!text.contains(QLatin1String(forbidden)), forbidden);
    }
};

QTEST_GUILESS_MAIN(TestScenesSources)
#include "test_scenes_sources.moc"
