// The documentary scenes (presentation, help, schema, illustrated section): they load cleanly at
// two screen sizes, their buttons send exactly their words when clicked with the mouse, they leave
// every key to the window and run nothing while idle; the stopped presentation keeps its first page
// but turns pages on request, the help hides each answer until it is asked for, and the schema
// explains the part under the mouse.
#include "scenefixture.h"
#include "testmain.h"

#include <QKeyEvent>
#include <QSignalSpy>

namespace
{

// An item by objectName, searched through the visual tree as well, since the items a Repeater or a
// Loader makes are children of their parent item only.
QQuickItem* findItem(QQuickItem* from, const QString& name)
{
    if (!from) return nullptr;
    if (from->objectName() == name) return from;
    for (QQuickItem* child : from->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

QQuickItem* item(tobrel::MoviePlayer& player, const char* name)
{
    return findItem(player.rootObject(), QString::fromLatin1(name));
}

// Clicks the item, which must exist.
bool clickItem(tobrel::MoviePlayer& player, const char* name)
{
    QQuickItem* it = item(player, name);
    if (!it) return false;
    scenetest::click(player, it);
    return true;
}

// What the program does: load, then Stop for the presentation window's movies, Play for the schema's.
std::unique_ptr<tobrel::MoviePlayer> loadDocument(const QString& movie, QSize size, QWidget* parent = nullptr)
{
    auto player = std::make_unique<tobrel::MoviePlayer>(parent);
    player->resize(size);
    player->show();
    if (parent) parent->show();
    if (!QTest::qWaitForWindowExposed(player->window())) return nullptr;
    player->setMovie(scenetest::moviePath(movie));
    if (movie == "tobrel_xp.swf" || movie == "aide.swf")
        player->Stop();
    else
        player->Play();
    if (player->rootObject()) player->view()->grabFramebuffer();
    return player;
}

// The buttons of each scene and the word each one sends.
struct Button {
    const char* name;
    const char* word;
};
const QMap<QString, QList<Button>>& buttonsByScene()
{
    static const QMap<QString, QList<Button>> table = {
        {"tobrel_xp.swf", {{"fermer", "fermer_xp"}}},
        {"aide.swf", {{"fermer", "fermer_xp"}, {"quitterAide", "quitter"}}},
        {"tobrel_schema.swf", {{"fermer", "fermer_xp"}, {"voirPhoto", "showphoto"}}},
        {"tobrel_photo.swf", {{"fermer", "fermer_xp"}, {"revenirSchema", "showschema"}}}};
    return table;
}

int page(tobrel::MoviePlayer& player)
{
    return player.GetVariable("page").toInt();
}

QString pageNumber(tobrel::MoviePlayer& player)
{
    QQuickItem* n = item(player, "numeroPage");
    return n ? n->property("text").toString() : QString();
}

// Receives the keys the player leaves, as the windows do.
class KeyCatcher : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* e) override { keys << e->key(); }
};

} // namespace

class TestDocuments : public QObject
{
    Q_OBJECT
private slots:
    void loadsCleanly_data()
    {
        QTest::addColumn<QString>("movie");
        QTest::addColumn<QSize>("size");
        for (const QString& movie : buttonsByScene().keys()) {
            // A 1024x768 screen less the menu bar, and a wide full-HD screen.
            QTest::newRow(qPrintable(movie + " 1024x743")) << movie << QSize(1024, 743);
            QTest::newRow(qPrintable(movie + " 1920x1056")) << movie << QSize(1920, 1056);
        }
    }
    // No QML warning, the scene fills the player, and every button lies inside it, readable.
    void loadsCleanly()
    {
        QFETCH(QString, movie);
        QFETCH(QSize, size);
        scenetest::QmlWarnings warnings;
        auto player = loadDocument(movie, size);
        QVERIFY(player);
        QVERIFY(player->rootObject());
        QCOMPARE(player->rootObject()->size(), QSizeF(size));
        const QRectF view(QPointF(0, 0), QSizeF(size));
        for (const Button& b : buttonsByScene().value(movie)) {
            QQuickItem* it = item(*player, b.name);
            QVERIFY2(it, b.name);
            QVERIFY2(it->isVisible(), b.name);
            const QRectF r = scenetest::sceneRect(it);
            QVERIFY2(view.contains(r), b.name);
            QVERIFY2(r.height() >= 24, b.name);
        }
        QCoreApplication::processEvents();
        QVERIFY2(warnings.messages().isEmpty(), qPrintable(warnings.messages().join('\n')));
    }

    void buttonsSendTheirWords_data()
    {
        QTest::addColumn<QString>("movie");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("word");
        for (auto it = buttonsByScene().begin(); it != buttonsByScene().end(); ++it)
            for (const Button& b : it.value())
                QTest::newRow(qPrintable(it.key() + " " + b.name)) << it.key() << b.name << b.word;
    }
    void buttonsSendTheirWords()
    {
        QFETCH(QString, movie);
        QFETCH(QString, button);
        QFETCH(QString, word);
        auto player = loadDocument(movie, QSize(1024, 743));
        QVERIFY(player && player->rootObject());
        QSignalSpy spy(player.get(), &tobrel::MoviePlayer::OnFSCommand);
        QQuickItem* it = item(*player, button.toLatin1().constData());
        QVERIFY(it);
        scenetest::click(*player, it);
        QTRY_COMPARE(spy.count(), 1);
        QTest::qWait(50);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), word);
        QCOMPARE(spy.at(0).at(1).toString(), QString());
        // A button takes no focus from the scene.
        QVERIFY(!it->hasActiveFocus());
    }

    // Keys go on to the window (Esc closes it, Enter and Space act on the recording there).
    void leavesEveryKeyToTheWindow_data()
    {
        QTest::addColumn<QString>("movie");
        for (const QString& movie : buttonsByScene().keys())
            QTest::newRow(qPrintable(movie)) << movie;
    }
    void leavesEveryKeyToTheWindow()
    {
        QFETCH(QString, movie);
        KeyCatcher window;
        window.resize(1024, 743);
        auto player = loadDocument(movie, QSize(1024, 743), &window);
        QVERIFY(player && player->rootObject());
        // After a click on a button, as a reader would do before pressing a key.
        QVERIFY(clickItem(*player, "fermer"));
        player->setFocus();
        const QList<int> keys = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_F5, Qt::Key_Right};
        for (int k : keys)
            QTest::keyClick(player->view(), Qt::Key(k));
        QCOMPARE(window.keys, keys);
    }

    // Nothing runs in a scene that shows no motion: no running timer or animation.
    void idleSceneRunsNothing_data() { leavesEveryKeyToTheWindow_data(); }
    void idleSceneRunsNothing()
    {
        QFETCH(QString, movie);
        auto player = loadDocument(movie, QSize(1024, 743));
        QVERIFY(player && player->rootObject());
        int timers = 0;
        for (QObject* o : player->rootObject()->findChildren<QObject*>()) {
            const QString cls = QString::fromLatin1(o->metaObject()->className());
            if (cls.startsWith("QQmlTimer") || o->inherits("QQuickAbstractAnimation")) {
                ++timers;
                QVERIFY2(!o->property("running").toBool(), qPrintable(cls));
            }
        }
        // The presentation's page timer exists; it is idle only because the scene is stopped.
        if (movie == "tobrel_xp.swf") QVERIFY(timers > 0);
    }

    // Stopped after loading, the presentation keeps its first page however long it waits; once
    // played it turns its pages by itself and stops at the last one.
    void presentationHoldsItsFirstPageWhileStopped()
    {
        auto player = loadDocument("tobrel_xp.swf", QSize(1024, 743));
        QVERIFY(player && player->rootObject());
        player->SetVariable("dureePage", "40");
        QTest::qWait(400);
        QCOMPARE(page(*player), 0);
        QCOMPARE(pageNumber(*player), QString("1 / 9"));

        player->Play();
        QTRY_VERIFY(page(*player) > 0);
        QTRY_COMPARE(page(*player), 8);
        QTest::qWait(200);
        QCOMPARE(page(*player), 8);

        // Stop halts the turning where it is.
        player->setMovie(scenetest::moviePath("tobrel_xp.swf"));
        player->Stop();
        player->SetVariable("dureePage", "40");
        player->Play();
        QTRY_VERIFY(page(*player) > 0);
        player->Stop();
        const int held = page(*player);
        QTest::qWait(300);
        QCOMPARE(page(*player), held);
    }

    // The reader turns the pages with the buttons and the page dots while the scene is stopped.
    void presentationTurnsPagesOnRequest()
    {
        auto player = loadDocument("tobrel_xp.swf", QSize(1024, 743));
        QVERIFY(player && player->rootObject());
        QQuickItem* suivant = item(*player, "suivant");
        QQuickItem* precedent = item(*player, "precedent");
        QVERIFY(suivant && precedent);
        QQuickItem* contenu = item(*player, "contenuPage");
        QVERIFY(contenu);
        QObject* first = contenu->property("item").value<QObject*>();
        QVERIFY(first);
        const QString firstTitle = first->property("titre").toString();
        QVERIFY(firstTitle.contains("étirement"));

        // At the first page "Précédent" does nothing.
        scenetest::click(*player, precedent);
        QCOMPARE(page(*player), 0);

        scenetest::click(*player, suivant);
        QCOMPARE(page(*player), 1);
        QCOMPARE(pageNumber(*player), QString("2 / 9"));
        QObject* second = contenu->property("item").value<QObject*>();
        QVERIFY(second);
        QVERIFY(second->property("titre").toString() != firstTitle);

        scenetest::click(*player, precedent);
        QCOMPARE(page(*player), 0);

        // A page dot goes straight to its page; "Suivant" stops at the last page.
        QQuickItem* last = item(*player, "point8");
        QVERIFY(last);
        scenetest::click(*player, last);
        QCOMPARE(page(*player), 8);
        QCOMPARE(pageNumber(*player), QString("9 / 9"));
        scenetest::click(*player, suivant);
        QCOMPARE(page(*player), 8);
        QVERIFY(!scenetest::visibleTextsContaining(*player, "Sherrington C. S.").isEmpty());
    }

    // Each answer of the worksheet stays hidden until its button is clicked, and only that one opens.
    void helpHidesEachAnswerUntilAsked()
    {
        auto player = loadDocument("aide.swf", QSize(1024, 743));
        QVERIFY(player && player->rootObject());
        const QVariantList exercises = player->rootObject()->property("exercices").toList();
        QVERIFY(exercises.size() >= 5 && exercises.size() <= 8);

        QVERIFY(clickItem(*player, "rubrique4"));
        player->view()->grabFramebuffer();
        for (int n = 0; n < exercises.size(); ++n) {
            const QString name = QString("exercice%1").arg(n + 1);
            QQuickItem* number = item(*player, name.toLatin1().constData());
            QVERIFY2(number, qPrintable(name));
            scenetest::click(*player, number);
            player->view()->grabFramebuffer();
            const QVariantMap ex = exercises.at(n).toMap();
            const QString question = ex.value("question").toString().left(30);
            const QString answer = ex.value("reponse").toString().left(30);
            QVERIFY2(!scenetest::visibleTextsContaining(*player, question).isEmpty(), qPrintable(name));
            QVERIFY2(scenetest::visibleTextsContaining(*player, answer).isEmpty(), qPrintable(name));

            QVERIFY(clickItem(*player, "voirReponse"));
            player->view()->grabFramebuffer();
            QVERIFY2(!scenetest::visibleTextsContaining(*player, answer).isEmpty(), qPrintable(name));
        }
        // Back to the first exercise: its answer stays open; a second click hides it again.
        QVERIFY(clickItem(*player, "exercice1"));
        const QString first = exercises.at(0).toMap().value("reponse").toString().left(30);
        QVERIFY(!scenetest::visibleTextsContaining(*player, first).isEmpty());
        QVERIFY(clickItem(*player, "voirReponse"));
        QVERIFY(scenetest::visibleTextsContaining(*player, first).isEmpty());
    }

    // The schema explains the part under the mouse, and keeps the part last clicked.
    void schemaExplainsThePartUnderTheMouse()
    {
        auto player = loadDocument("tobrel_schema.swf", QSize(1024, 743));
        QVERIFY(player && player->rootObject());
        QQuickItem* title = item(*player, "titreExplication");
        QVERIFY(title);
        const QString idle = title->property("text").toString();

        QQuickItem* alpha = item(*player, "zoneAlpha");
        QQuickItem* golgi = item(*player, "zoneGolgi");
        QQuickItem* ia = item(*player, "zoneIa");
        QVERIFY(alpha && golgi && ia);
        QTest::mouseMove(player->view(), scenetest::at(alpha));
        QTRY_COMPARE(title->property("text").toString(), QString("Motoneurone α"));
        QTest::mouseMove(player->view(), scenetest::at(ia));
        QTRY_VERIFY(title->property("text").toString().contains("fibre Ia"));

        // Clicked, the tendon organ stays explained once the mouse has left the drawing.
        scenetest::click(*player, golgi);
        QQuickItem* panel = item(*player, "panneauExplication");
        QVERIFY(panel);
        QTest::mouseMove(player->view(), scenetest::at(panel));
        QTRY_COMPARE(title->property("text").toString(), QString("Organe tendineux de Golgi"));
        QVERIFY(title->property("text").toString() != idle);
    }

    // The section is a drawing and says so.
    void photoIsCaptionedAsAnIllustration()
    {
        auto player = loadDocument("tobrel_photo.swf", QSize(1024, 743));
        QVERIFY(player && player->rootObject());
        QQuickItem* caption = item(*player, "mentionIllustration");
        QVERIFY(caption);
        QVERIFY(caption->isVisible());
        QVERIFY(caption->property("text").toString().contains("Illustration"));
        QVERIFY(caption->property("text").toString().contains("pas une photographie"));
    }
};

TOBREL_GUI_TEST_MAIN(TestDocuments)
#include "test_documents.moc"
