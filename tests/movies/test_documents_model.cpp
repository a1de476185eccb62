// The documents draw their curves with a JavaScript copy of the tick model: it must give, tick for
// tick, the tension and the rates that the program computes.
#include "model/tickmodel.h"

#include <QFile>
#include <QJSEngine>
#include <QTest>

#include <vector>

using namespace tobrel;

// Checks the JavaScript `simuler` against the C++ `stepModel`, row by row, comparing each tick's
// tension and each fibre's rate for the same stretch and leg sequence.
class TestDocumentsModel : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives one stretch and one leg flag per tick, both lists of equal length, plus the
    // preparation passed unchanged to both models.
    void javaScriptCopyMatchesTheModel_data()
    {
        QTest::addColumn<QList<int>>("stretches");
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<int>("preparation");
        // 21 ticks: rest, a rise of 2 per tick to 10, a plateau of eight ticks, a fall back to 0,
        // then rest.
        const QList<int> ramp{0, 0, 2, 4, 6, 8, 10, 10, 10, 10, 10, 10, 10, 10, 8, 6, 4, 2, 0, 0, 0};
        QList<int> none(ramp.size(), 0);
        QList<int> forced = none;
        // Ticks 9 to 12 lie on the plateau, where the stretch stays at 10 while the leg is held.
        for (int i = 9; i < 13; ++i)
            forced[i] = 1;
        QTest::newRow("decerebrate, ramp") << ramp << none << 1;
        QTest::newRow("decerebrate, forced leg") << ramp << forced << 1;
        QTest::newRow("spinal, ramp") << ramp << none << 2;
        QTest::newRow("decerebrate, steps and falls")
            << QList<int>{0, 12, 3, 3, 11, 0, 7, 7, 7, 1} << QList<int>{0, 0, 1, 1, 0, 0, 1, 0, 1, 0} << 1;
    }
    void javaScriptCopyMatchesTheModel()
    {
        QFETCH(QList<int>, stretches);
        QFETCH(QList<int>, held);
        QFETCH(int, preparation);

        QFile file(QStringLiteral(TOBREL_MOVIES_DIR "/documents/modele.js"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString source = QString::fromUtf8(file.readAll());
        source.remove(QStringLiteral(".pragma library")); // a QML directive, not JavaScript
        QJSEngine js;
        const QJSValue loaded = js.evaluate(source);
        QVERIFY2(!loaded.isError(), qPrintable(loaded.toString()));
        // `held` goes to JavaScript as booleans, the same test the C++ side makes with `held[i] !=
        // 0`.
        QJSValue e = js.newArray(uint(stretches.size())), h = js.newArray(uint(held.size()));
        for (int i = 0; i < stretches.size(); ++i) {
            e.setProperty(quint32(i), stretches[i]);
            h.setProperty(quint32(i), held[i] != 0);
        }
        // The call returns one object with a `tension` array and one array per fibre name, indexed
        // by tick.
        const QJSValue r = js.globalObject().property(QStringLiteral("simuler")).call({e, preparation, h});
        QVERIFY2(!r.isError(), qPrintable(r.toString()));

        const std::pair<Fibre, const char*> fibres[] = {
            {Fibre::Ia, "ia"}, {Fibre::II, "ii"}, {Fibre::Motrice, "motrice"}};
        // `stepModel` yields the rate of one fibre only, so each fibre replays the whole sequence
        // from a fresh reset state.
        for (const auto& [fibre, name] : fibres) {
            ModelState s;
            resetModel(s);
            for (int i = 0; i < stretches.size(); ++i) {
                // The leg state is set before the step, so tick i is computed with that tick's leg
                // flag.
                s.PatteEtiree = held[i] != 0;
                // A recording from the first tick: no point before it, one plotted at every tick after.
                const int rate =
                    stepModel(s, std::to_string(stretches[i]), fibre, preparation, i == 0 ? -1 : 16);
                // An exact comparison: the JavaScript number must equal the C++ double bit for
                // bit, with no tolerance.
                QCOMPARE(r.property(QStringLiteral("tension")).property(quint32(i)).toNumber(),
                         s.TensionMuscle);
                QCOMPARE(r.property(QString::fromLatin1(name)).property(quint32(i)).toInt(), rate);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestDocumentsModel)
#include "test_documents_model.moc"
