// The modulus optimisers: the rows they store and replace, the runs that store nothing, the guards of the Newton step,
// and the recovery of known moduli from the kernel-made measurements, without and with noise.
#include "closeenough.h"
#include "fwddatarc.h"
#include "jumelage.h"
#include "mechkernellibrary.h"
#include "projetrc.h"
#include "structurerc.h"

#include <QtTest>

#include <cmath>

namespace {
QUrl fixture(const QString &name)
{
    return QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/") + name);
}

struct Searched
{
    double thickness; // m
    int truth;        // MPa, the modulus the fixture was made with
    int start;        // MPa, first modulus of the grid
    int step;         // MPa
    int incNb;
};
} // namespace
Q_DECLARE_METATYPE(Searched)

namespace {

// A three-layer model with a small grid, every layer marked for optimisation.
void threeLayers(StructureRC *s)
{
    s->clearRCStructure();
    s->insertLayer(0, 0.10, 3000, 0.35, 0, 2000, 2);
    s->insertLayer(1, 0.30, 200, 0.35, 0, 100, 2);
    s->insertLayer(2, 1.0, 60, 0.35, 0, 20, 2);
    for (int k = 0; k < 3; ++k)
        s->setStToOpt(k, 1);
}
} // namespace

class tst_ProjetRCOptimizers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowBookkeeping();
    void failedRunRemovesNothing();
    void nothingToOptimise();
    void badIndexNeverReachesTheKernel();
    void flatGapTakesNoStep();
    void maxLimitCaps();
    void ordreOptUsesItsIndex();
    void alternativeResultsShowAnExistingRow();
    void recovery_data();
    void recovery();

private:
    void loadKernel3(ProjetRC &project);
    std::unique_ptr<MechKernelLibrary> m_kernel;
};

void tst_ProjetRCOptimizers::initTestCase()
{
    m_kernel = std::make_unique<MechKernelLibrary>(QStringLiteral(ELASTCORE_PATH));
}

void tst_ProjetRCOptimizers::loadKernel3(ProjetRC &project)
{
    project.setUrlMeasurementFile(fixture(QStringLiteral("kernel3.fwd")));
    project.loadMeasurementFile();
    threeLayers(project.getStructureRC());
}

void tst_ProjetRCOptimizers::rowBookkeeping()
{
    ProjetRC project(nullptr, m_kernel.get());
    loadKernel3(project);
    project.calculateGrid(false);
    QCOMPARE(project.getGridLength(), 27);
    const int r1 = project.optimizeInGrid(0, false);
    QCOMPARE(r1, 27);
    QCOMPARE(project.getGridLength(), 28);
    // Not kept: the next result takes its row.
    QCOMPARE(project.optimizeInGrid(3, false), 27);
    QCOMPARE(project.getGridLength(), 28);
    // Kept: the next result is a new row.
    QCOMPARE(project.optimizeInGrid(5, true), 28);
    QCOMPARE(project.getGridLength(), 29);
    // In ranked view the result is its ranking position, before the stored results of equal gap.
    project.setToRated(1);
    const int p = project.optimizeStBottomToTop(0, true);
    QVERIFY(p >= 0 && p < project.getGridLength());
    QCOMPARE(project.getGridLength(), 30);
    for (int i = 0; i < p; ++i)
        QVERIFY(project.getGridDeflexDistance(i) < project.getGridDeflexDistance(p));
    for (int i = 1; i < project.getGridLength(); ++i)
        QVERIFY(project.getGridDeflexDistance(i - 1) <= project.getGridDeflexDistance(i));
    // A new grid discards the optimisation results.
    project.calculateGrid(false);
    QCOMPARE(project.getGridLength(), 27);
}

void tst_ProjetRCOptimizers::failedRunRemovesNothing()
{
    ProjetRC project(nullptr, m_kernel.get());
    loadKernel3(project);
    project.calculateGrid(false);
    for (int k = 0; k < 3; ++k)
        project.getStructureRC()->setStToOpt(k, 0);
    QCOMPARE(project.optimizeStBottomToTop(0, false), -1);
    QCOMPARE(project.getGridLength(), 27);
    project.getStructureRC()->setStToOpt(2, 1);
    QCOMPARE(project.optimizeStBottomToTop(0, false), 27);
    QCOMPARE(project.getGridLength(), 28);
    // Deleting the unsaved result: the next run must not remove a grid combination in its place.
    project.deleteStructure(27);
    QCOMPARE(project.optimizeStBottomToTop(0, false), 27);
    QCOMPARE(project.getGridLength(), 28);
}

void tst_ProjetRCOptimizers::nothingToOptimise()
{
    ProjetRC project(nullptr, m_kernel.get());
    loadKernel3(project);
    project.calculateGrid(false);
    for (int k = 0; k < 3; ++k)
        project.getStructureRC()->setStToOpt(k, 0);
    QVERIFY(project.calculateOrdreOpt(0).isEmpty());
    QCOMPARE(project.optimizeStOrdreOpt(0, false), -1);
    QCOMPARE(project.optimizeStBottomToTop(0, false), -1);
    // With nothing marked the single-layer optimiser works on the surface layer.
    const int r = project.optimizeInGrid(0, false);
    QCOMPARE(r, 27);
    QCOMPARE(project.getGridYoung(r, 1), project.getGridYoung(0, 1));
    QCOMPARE(project.getGridYoung(r, 2), project.getGridYoung(0, 2));
    QCOMPARE(project.getGridLength(), 28);
}

void tst_ProjetRCOptimizers::badIndexNeverReachesTheKernel()
{
    ProjetRC project(nullptr, m_kernel.get());
    loadKernel3(project);
    project.calculateGrid(false);
    for (int index : {-1, 27, 1000}) {
        QCOMPARE(project.optimizeInGrid(index, false), -1);
        QCOMPARE(project.optimizeStBottomToTop(index, false), -1);
        QCOMPARE(project.optimizeStOrdreOpt(index, false), -1);
        QVERIFY(project.calculateOrdreOpt(index).isEmpty());
        QCOMPARE(project.calculateAlternativeResults(index), -1);
    }
    // A combination edited to a modulus the kernel cannot take is refused, not computed.
    project.setGridYoung(0, 1, -1);
    QCOMPARE(project.optimizeStBottomToTop(0, false), -1);
    QCOMPARE(project.getGridLength(), 27);
}

void tst_ProjetRCOptimizers::flatGapTakesNoStep()
{
    // Without the kernel every gap is the same: the second difference is 0 and the moduli stay where they are.
    MechKernelLibrary missing(QStringLiteral("/nonexistent/libelastcore.so"));
    ProjetRC project(nullptr, &missing);
    threeLayers(project.getStructureRC());
    project.calculateGrid(false);
    const int r = project.optimizeStBottomToTop(4, false);
    QCOMPARE(r, 27);
    for (int k = 0; k < 3; ++k)
        QCOMPARE(project.getGridYoung(r, k), project.getGridYoung(4, k));
    const int single = project.optimizeInGrid(4, false);
    QCOMPARE(project.getGridYoung(single, 2), project.getGridYoung(4, 2));
}

void tst_ProjetRCOptimizers::maxLimitCaps()
{
    ProjetRC project(nullptr, m_kernel.get());
    loadKernel3(project);
    StructureRC *s = project.getStructureRC();
    // The platform's true 80 MPa lies above its cap of 65 MPa, far from the start.
    s->setLayerParameters(2, 1.0, 20, 0.35, 0, 0, 0, 1);
    s->setStMaxYoung(2, 65);
    s->setStToOpt(0, 0);
    s->setStToOpt(1, 0);
    project.setMaxLimit(true);
    project.calculateGrid(false);
    const int r = project.optimizeInGrid(0, false);
    QVERIFY(r >= 0);
    QVERIFY(project.getGridYoung(r, 2) <= 65);
    QVERIFY(project.getGridYoung(r, 2) >= 1);
}

void tst_ProjetRCOptimizers::ordreOptUsesItsIndex()
{
    ProjetRC project(nullptr, m_kernel.get());
    loadKernel3(project);
    project.calculateGrid(false);
    const QList<int> order0 = project.calculateOrdreOpt(0);
    QCOMPARE(order0.size(), 3);
    QVERIFY(order0.contains(0) && order0.contains(1) && order0.contains(2));
    // The sensitivities are taken around the given combination: the order is computed for each index it is given.
    bool differs = false;
    for (int i = 1; i < project.getGridLength() && !differs; ++i)
        differs = project.calculateOrdreOpt(i) != order0;
    QVERIFY(differs);
}

void tst_ProjetRCOptimizers::alternativeResultsShowAnExistingRow()
{
    ProjetRC project(nullptr, m_kernel.get());
    loadKernel3(project);
    StructureRC *s = project.getStructureRC();
    s->setStToOpt(0, 0);
    s->setStToOpt(1, 0);
    project.calculateGrid(false);
    project.setToRated(1);
    const int r = project.calculateAlternativeResults(0);
    QVERIFY2(r >= 0 && r < project.getGridLength(), qPrintable(QString::number(r)));
    // Held at its minimum, maximum and model modulus there is nothing else to optimise; each freed chain adds a row.
    QCOMPARE(project.getGridLength(), 30);
    QCOMPARE(s->getStToOpt(2), 1);
    for (int i = 0; i < project.getGridLength(); ++i)
        for (int k = 0; k < 3; ++k)
            QVERIFY(project.getGridYoung(i, k) >= 1);
}

void tst_ProjetRCOptimizers::recovery_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<Searched>>("layers");
    QTest::addColumn<double>("noise");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<bool>("reached");
    const QList<Searched> three{{0.10, 5000, 2200, 1500, 4}, {0.30, 300, 130, 100, 4}, {1.0, 80, 45, 20, 4}};
    const QList<Searched> four{
        {0.08, 6000, 3300, 1500, 4}, {0.20, 1500, 700, 500, 4}, {0.30, 200, 110, 50, 4}, {1.0, 50, 23, 15, 4}};
    QTest::newRow("3 layers") << "kernel3.fwd" << three << 0.0 << 0.02 << true;
    QTest::newRow("3 layers, ±2 µm") << "kernel3.fwd" << three << 2.0 << 0.10 << true;
    QTest::newRow("4 layers") << "kernel4.fwd" << four << 0.0 << 0.02 << true;
    QTest::newRow("4 layers, ±2 µm") << "kernel4.fwd" << four << 2.0 << 0.10 << false;
}

void tst_ProjetRCOptimizers::recovery()
{
    QFETCH(QString, file);
    QFETCH(QList<Searched>, layers);
    QFETCH(double, noise);
    QFETCH(double, tolerance);
#if defined(__SANITIZE_ADDRESS__)
    // About 10 000 kernel calls per 4-layer row: minutes under the sanitizers, past the suite's time budget.
    if (layers.size() > 3)
        QSKIP("4-layer recovery runs in the optimised build only");
#endif
    ProjetRC project(nullptr, m_kernel.get());
    project.setUrlMeasurementFile(fixture(file));
    project.loadMeasurementFile();
    FwdDataRC *data = project.getFwdDataRC();
    QVERIFY(data->isPerUnitForce());
    // ±noise µm on the basin under the plate, alternating in sign from sensor to sensor.
    for (int i = 0; i < data->getNbOfMeasures(); ++i)
        data->setDeflexion(i, data->getDeflexion(i) + (i % 2 ? -noise : noise) / project.plateForce());
    StructureRC *s = project.getStructureRC();
    s->clearRCStructure();
    for (int k = 0; k < layers.size(); ++k) {
        const Searched &l = layers.at(k);
        s->insertLayer(k, l.thickness, l.start, 0.35, 0, l.step, l.incNb);
        s->setStToOpt(k, 1);
    }
    // As an engineer does: a coarse grid, then grids of half the step centred on the best combination so far, until
    // the steps are within 1 % of the moduli. The kernel's gap is a narrow valley between the layers' moduli, along
    // which the one-layer-at-a-time optimiser moves by less than its 1 MPa resolution: it finishes, it cannot travel.
    project.setToRated(1);
    QList<int> steps;
    int rounds = 0;
    for (const Searched &l : layers)
        steps.append(l.step);
    for (int round = 0; round < 14; ++round) {
        project.calculateGrid(false);
        QVERIFY(project.getGridMessage().isEmpty());
        bool fine = true;
        for (int k = 0; k < layers.size(); ++k) {
            const int best = project.getGridYoung(0, k);
            // A best modulus on the edge of its range moves the range along; one inside it narrows the step.
            const bool inside = best != s->getStYoung(k) && best != s->getStYoung(k) + 4 * steps.at(k);
            fine = fine && inside && steps.at(k) <= 0.01 * best;
            if (inside)
                steps[k] = std::max(1, steps.at(k) / 2);
            s->setStYoung(k, std::max(1, best - 2 * steps.at(k)));
            s->setStDyoung(k, steps.at(k));
        }
        rounds = round + 1;
        if (fine)
            break;
    }
    // The best grid combination, then passes of the layer-by-layer optimiser until the moduli settle.
    int r = 0;
    int passes = 0;
    for (int pass = 0; pass < 200; ++pass) {
        const int next = project.optimizeStBottomToTop(r, pass > 0 ? false : true);
        QVERIFY(next >= 0);
        bool settled = pass > 0;
        for (int k = 0; k < layers.size() && settled; ++k)
            settled = project.getGridYoung(next, k) == project.getGridYoung(r, k);
        r = next;
        passes = pass + 1;
        if (settled)
            break;
    }
    QString figures;
    for (int k = 0; k < layers.size(); ++k) {
        const double found = project.getGridYoung(r, k);
        figures += QStringLiteral(" %1/%2 (%3 %)")
                       .arg(found)
                       .arg(layers.at(k).truth)
                       .arg(100.0 * (found - layers.at(k).truth) / layers.at(k).truth, 0, 'f', 2);
    }
    // The search fits the measurements as well as the moduli they were made with, within the rounding of the recorded
    // deflections: half a µm per sensor at the smallest drop force, scaled to the plate.
    StructureRC truth;
    truth.copy(s);
    for (int k = 0; k < layers.size(); ++k)
        truth.setStYoung(k, layers.at(k).truth);
    const double truthGap =
        ProjetRC::basinAbsDistance(project.measuredBasin(), project.computeBasin(&truth, data->getXList(), 0.15,
                                                                                 project.getJumelage()->getPression()));
    // How far apart the basins of the found and the true moduli are: below the noise, the measurements cannot tell them
    // apart.
    double basinSpread = 0.0;
    {
        StructureRC found;
        found.copy(s);
        for (int k = 0; k < layers.size(); ++k)
            found.setStYoung(k, project.getGridYoung(r, k));
        const double pressure = project.getJumelage()->getPression();
        const QList<double> a = project.computeBasin(&found, data->getXList(), 0.15, pressure);
        const QList<double> b = project.computeBasin(&truth, data->getXList(), 0.15, pressure);
        for (int j = 0; j < a.size() && j < b.size(); ++j)
            basinSpread = std::max(basinSpread, std::fabs(a.at(j) - b.at(j)));
    }
    qInfo().noquote() << QTest::currentDataTag() << "found/true:" << figures << "grids" << rounds << "passes" << passes
                      << "gap" << project.getGridDeflexDistance(r) << "µm, gap of the true moduli" << truthGap
                      << "µm, largest difference of their basins" << basinSpread << "µm";
    QVERIFY2(project.getGridDeflexDistance(r) <= truthGap + 9 * 0.5 * 71.0 / 49.8,
             qPrintable(QString::number(truthGap)));
    QFETCH(bool, reached);
    // Where the moduli are not reached, the measurements cannot tell the found moduli from the true ones: their basins
    // differ by less than the noise at every sensor, and the found moduli fit the noisy basin at least as well.
    if (!reached) {
        QVERIFY2(basinSpread < noise, qPrintable(QString::number(basinSpread)));
        QVERIFY(project.getGridDeflexDistance(r) <= truthGap);
    }
    if (!reached)
        QEXPECT_FAIL("",
                     "the thin stiff surface layer of the 4-layer basin is barely felt by the sensors: the fit "
                     "reaches the measured basin, not the modulus (issue 22)",
                     Continue);
    bool within = true;
    for (int k = 0; k < layers.size(); ++k)
        within = within && std::fabs(project.getGridYoung(r, k) - layers.at(k).truth) <= tolerance * layers.at(k).truth;
    QVERIFY2(within, qPrintable(figures));
}

QTEST_GUILESS_MAIN(tst_ProjetRCOptimizers)
#include "tst_projetrcoptimizers.moc"
