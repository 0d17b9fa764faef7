// The result graphs of a frost calculation as named curves: names, numbering, labels, and the note's markers.
#include "canvasdata.h"
#include "closeenough.h"
#include "frostkernellibrary.h"
#include "frostproject.h"
#include "frostresult.h"
#include "layer.h"
#include "materialdb.h"
#include "structure.h"

#include <QPointer>
#include <QtTest>

namespace {

// A curve's name carries its description as tab-separated fields: the graph number first, the
// curve's label second, its number last. The fields between vary in count: the label given to
// setGraphLabels() is at 8 in graph 0 but at 7 in graph 1, so a check by position holds for one
// graph only.
QStringList fieldsOf(const CanvasData *store, int i)
{
    return store->getNomFct(i).split(QLatin1Char('\t'));
}

// Returns store indexes in ascending order, which the tests rely on when they read at(1) of graph
// 4 as the Zpf marker. A graph without curves gives an empty list.
QList<int> curvesOf(const CanvasData *store, int graph)
{
    QList<int> found;
    for (int i = 0; i < store->getNbFct(); ++i) {
        if (fieldsOf(store, i).first() == QString::number(graph))
            found << i;
    }
    return found;
}

} // namespace

class TestFrostGraphs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void beforeAnyCalculation();
    void defaultStructureRun();
    void zpfLabel_data();
    void zpfLabel();
    void cleanupTestCase() { delete m_kernel; }

private:
    MaterialDB m_materialDB;
    FrostKernelLibrary *m_kernel = nullptr;
};

void TestFrostGraphs::initTestCase()
{
    m_kernel = new FrostKernelLibrary(QStringLiteral(FROSTCORE_PATH));
}

void TestFrostGraphs::beforeAnyCalculation()
{
    FrostProject p;
    p.initDefaultStruct();
    // update2DData() destroys the old store and makes another, which the QPointer shows by turning
    // null: a pointer from get2DData() must be fetched again after it.
    QPointer<CanvasData> old = p.get2DData();
    p.update2DData();
    QVERIFY(old.isNull() && p.get2DData());
    QCOMPARE(p.get2DData()->getNbFct(), 0);

    // The note's markers are added even without results.
    p.update2DDataForNote();
    const CanvasData *note = p.noteGraphData();
    QCOMPARE(curvesOf(note, 0).size(), 1);
    const QList<int> graph4 = curvesOf(note, 4);
    // The graph's own curve, the Zpf marker, then four more. The last fields checked here are
    // negative, -2 for Zpf and -6 for the sixth curve, where the curves of a run are numbered from
    // 1.
    QCOMPARE(graph4.size(), 1 + 1 + 4);
    const QStringList zpf = fieldsOf(note, graph4.at(1));
    QCOMPARE(zpf.at(1), QStringLiteral("Zpf = 0,34 m"));
    QCOMPARE(zpf.last(), QStringLiteral("-2"));
    QCOMPARE_NEAR(note->getY(graph4.at(1), 0), 0.34, 1e-12, "0.08 + 0.13 + 0.13 m");
    QCOMPARE(fieldsOf(note, graph4.at(5)).last(), QStringLiteral("-6"));
}

// The platform-top marker of the note prints its depth with two decimals, whole tenths included.
void TestFrostGraphs::zpfLabel_data()
{
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("second");
    QTest::addColumn<int>("zpfIndex");
    QTest::addColumn<QString>("label");
    QTest::newRow("whole tenths") << 0.2 << 0.3 << 1 << QStringLiteral("Zpf = 0,50 m");
    QTest::newRow("first layer only") << 0.08 << 0.3 << 0 << QStringLiteral("Zpf = 0,08 m");
    QTest::newRow("whole metre") << 0.6 << 0.4 << 1 << QStringLiteral("Zpf = 1,00 m");
    QTest::newRow("rounded") << 0.061 << 0.2 << 1 << QStringLiteral("Zpf = 0,26 m");
}

void TestFrostGraphs::zpfLabel()
{
    QFETCH(double, top);
    QFETCH(double, second);
    QFETCH(int, zpfIndex);
    QFETCH(QString, label);
    FrostProject p;
    p.initDefaultStruct();
    Structure *s = p.getStructure();
    s->getLayer(0)->setEpaisseur(top);
    s->getLayer(1)->setEpaisseur(second);
    // The depth runs down to this layer, included: 0.061 m and 0.2 m with index 1 make 0.261 m,
    // printed as 0,26, while index 0 counts the top layer alone.
    s->setIndexLayerZpf(zpfIndex);
    p.update2DDataForNote();
    const QList<int> graph4 = curvesOf(p.noteGraphData(), 4);
    QVERIFY(graph4.size() > 1);
    QCOMPARE(fieldsOf(p.noteGraphData(), graph4.at(1)).at(1), label);
}

void TestFrostGraphs::defaultStructureRun()
{
    FrostProject p;
    p.setMaterialDB(&m_materialDB);
    p.setFrostKernelLibrary(m_kernel);
    p.initDefaultStruct();
    p.setGraphLabels({"g0", "g1", "g2", "g3", "g4"});
    QCOMPARE(p.calculateFrost(), int(FrostProject::CalculationDone));
    p.update2DData();
    const CanvasData *store = p.get2DData();

    const QList<int> graph0 = curvesOf(store, 0);
    QCOMPARE(graph0.size(), 3);
    QCOMPARE(fieldsOf(store, graph0.at(0)),
             QStringList({"0", "Ia = (1/Ki)*(Is/A+B)", "Gel", "Quantité de gel Qpf", "√(°C.h)", "Indice de gel", "°C.j",
                          "Ia et Is = f(Qpf)", "g0", "1"}));

    const QList<int> graph1 = curvesOf(store, 1);
    // Cumulated thicknesses of the default layers from the surface down: 0, 0.08, 0.08 + 0.13 =
    // 0.21 and 0.21 + 0.13 = 0.34 m, one curve each.
    const QStringList depths = {"z = 0,000 m", "z = 0,080 m", "z = 0,210 m", "z = 0,340 m"};
    QCOMPARE(graph1.size(), depths.size());
    for (int k = 0; k < graph1.size(); ++k) {
        const QStringList f = fieldsOf(store, graph1.at(k));
        QCOMPARE(f.at(1), depths.at(k));
        QCOMPARE(f.at(7), QStringLiteral("g1"));
        QCOMPARE(f.last(), QString::number(k + 1));
        QCOMPARE(store->getNbP(graph1.at(k)), p.getFrostResult()->getTabJourNb());
    }

    const QList<int> graph2 = curvesOf(store, 2);
    QVERIFY(graph2.size() >= 2);
    QCOMPARE(fieldsOf(store, graph2.at(0)).at(1), QStringLiteral("t = 0 jour"));
    QCOMPARE(fieldsOf(store, graph2.at(1)).at(1), QStringLiteral("t = 12 jours"));
    QCOMPARE(curvesOf(store, 3).size(), 4);
    // This store holds no markers: graph 4 has its single curve here, against six in the note's
    // data.
    QCOMPARE(curvesOf(store, 4).size(), 1);
}

QTEST_GUILESS_MAIN(TestFrostGraphs)
#include "tst_frostgraphs.moc"
