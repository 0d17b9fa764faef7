// Road calculations through the real elastic kernel: the homogeneous half-space against its closed forms, a twin
// wheel on a three-layer structure against a published case, the plane layout of the quick and detailed
// calculations, and the curves built from a detailed result.
#include "canvasdata.h"
#include "closeenough.h"
#include "jumelage.h"
#include "mechkernellibrary.h"
#include "noyau5displacements.h"
#include "noyau5stresses.h"
#include "roadlayertable.h"
#include "stdroadproject.h"
#include "stdroadresults.h"
#include "structure.h"

#include "closeenough.h"

#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

struct LayerSpec
{
    double h;  // m
    double e;  // MPa
    double nu; // -
    int bond;  // interface with the layer below
};

const int X = componentIndex(ResultComponent::X);
const int Y = componentIndex(ResultComponent::Y);
const int Z = componentIndex(ResultComponent::Z);

// Published three-layer twin case: 0.150 m over 0.600 m over the half-space, E = 3000 / 200 / 40 MPa,
// nu = 0.30 / 0.35 / 0.40, bonded; two wheels a = 0.150 m at 1.1 MPa, centres 0.300 m apart.
const QList<LayerSpec> PUBLISHED{{0.150, 3000.0, 0.30, 1}, {0.600, 200.0, 0.35, 1}, {0.0, 40.0, 0.40, 1}};
const double PUBLISHED_A = 0.150;
const double PUBLISHED_P = 1.1;
const double PUBLISHED_E = 0.300;
// Those values are given to four decimals and come from another numerical integration: agreement to four
// significant digits (5e-4 relative) is what the comparison can show.
const double FOUR_DIGITS = 5e-4;

} // namespace

Q_DECLARE_METATYPE(QList<LayerSpec>)

class TestRoadCalculation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void homogeneousHalfSpace_data();
    void homogeneousHalfSpace();
    void publishedTwinCase();
    void planeLayout_data();
    void planeLayout();
    void curvesFromTheKernel();
    void singularKernelGivesNoResult();
    void surfaceStrainOfUnboundLayers_data();
    void surfaceStrainOfUnboundLayers();

private:
    std::unique_ptr<StdRoadProject> project(const QList<LayerSpec> &layers, int option, double a, double p,
                                            double e) const;

    QTemporaryDir m_dir;
    QString m_previousDir;
    std::unique_ptr<MechKernelLibrary> m_kernel;
};

void TestRoadCalculation::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The binding writes its load trace in the working directory: keep it out of the source and build trees.
    m_previousDir = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    if (!QFileInfo::exists(QStringLiteral(ELASTCORE_PATH)))
        QSKIP("the elastic kernel library was not built");
    m_kernel.reset(new MechKernelLibrary(QStringLiteral(ELASTCORE_PATH)));
}

void TestRoadCalculation::cleanupTestCase()
{
    QDir::setCurrent(m_previousDir);
}

std::unique_ptr<StdRoadProject> TestRoadCalculation::project(const QList<LayerSpec> &layers, int option, double a,
                                                             double p, double e) const
{
    std::unique_ptr<StdRoadProject> project(new StdRoadProject);
    project->setMechKernelLibrary(m_kernel.get());
    project->addNewStructure();
    for (const LayerSpec &l : layers) {
        project->getStruct(0)->addLayer(l.h, l.e, l.nu, 0, QString(), 0, QStringLiteral("m"), QStringLiteral("bitum"),
                                        15.0, 10.0, l.bond, 0);
    }
    project->addNewJumelage();
    Jumelage *j = project->getJumelage(0);
    j->setOptionJum(option);
    j->setRayon(a);
    j->setPression(p);
    j->setEntreAxe(e);
    return project;
}

void TestRoadCalculation::homogeneousHalfSpace_data()
{
    QTest::addColumn<QList<LayerSpec>>("layers");
    QTest::addColumn<int>("fastPlanes");
    QTest::addColumn<int>("heavyPlanes");
    QTest::newRow("platform only") << QList<LayerSpec>{{0.0, 1000.0, 0.35, 1}} << 1 << 1;
    QTest::newRow("two identical bonded layers")
        << QList<LayerSpec>{{0.3, 1000.0, 0.35, 1}, {0.0, 1000.0, 0.35, 1}} << 3 << 16;
}

void TestRoadCalculation::homogeneousHalfSpace()
{
    QFETCH(QList<LayerSpec>, layers);
    QFETCH(int, fastPlanes);
    QFETCH(int, heavyPlanes);
    const double a = 0.15;
    const double p = 0.662;
    const double nu = 0.35;
    std::unique_ptr<StdRoadProject> pr = project(layers, 2, a, p, 0.0);
    QVERIFY(pr->calculateFast(0, 0));
    QVERIFY(pr->calculateHeavy(0, 0));
    QCOMPARE(pr->getFastObsNb(0), 1);
    QCOMPARE(pr->getFastResult(0)->getNbPlan(), fastPlanes);
    QCOMPARE(pr->getHeavyResult(0)->getNbPlan(), heavyPlanes);

    // Surface deflection 2(1 - nu^2) a / E = 0.00026325 m per MPa, times 0.662 MPa: 17.427 hundredths of a mm,
    // the figure being given to three decimals.
    QCOMPARE_NEAR(pr->getDeflex(0, 0), 17.427, 0.0005, "closed form to three decimals");
    // At the surface under the centre: sigma z = p and sigma r = sigma theta = (1 + 2 nu) / 2 p.
    QCOMPARE_NEAR(pr->getFastSigma(0, 0, 0, Z), p, 1e-6, "the kernel's surface condition");
    QCOMPARE_NEAR(pr->getFastSigma(0, 0, 0, X), (1 + 2 * nu) / 2 * p, 1e-5, "closed form, kernel to five digits");
    // The last row shows the platform as semi-infinite, also for a one-layer structure.
    QCOMPARE(pr->getFastUResults(0, fastPlanes - 1, 0), SEMI_INFINITE_THICKNESS);

    for (int plane = 0; plane < heavyPlanes; ++plane) {
        const double z = pr->getHeavyUResults(0, plane, 3);
        // On the axis: sigma z = p (1 - z^3 / (a^2 + z^2)^1.5); the kernel's quadrature gives about 1e-7.
        QCOMPARE_NEAR(pr->getHeavySigma(0, plane, 0, Z), p * (1 - z * z * z / std::pow(a * a + z * z, 1.5)), 1e-5,
                      "closed form on the axis");
        // Under one wheel X and Y are the two equal horizontal stresses of the axis: the triple says so.
        QCOMPARE(pr->getHeavySigma(0, plane, 0, X), pr->getHeavySigma(0, plane, 0, Y));
        QCOMPARE(pr->getHeavyUResults(0, plane, 5), 3.0);
        QCOMPARE(pr->getHeavyUResults(0, plane, 11), 3.0);
    }
}

void TestRoadCalculation::publishedTwinCase()
{
    std::unique_ptr<StdRoadProject> pr = project(PUBLISHED, 1, PUBLISHED_A, PUBLISHED_P, PUBLISHED_E);
    QVERIFY(pr->calculateFast(0, 0));
    QCOMPARE(pr->getFastObsNb(0), 2);
    QCOMPARE(pr->getFastResult(0)->getNbPlan(), 5);
    // Plane 1 is the bottom of the first layer, z = 0.150; observation point 1 is midway between the wheels.
    QCOMPARE(pr->getFastUResults(0, 1, 3), 0.150);
    const int mid = 1;
    const struct
    {
        int component;
        double published;
    } cases[] = {{X, -2.2806}, {Y, -1.4829}, {Z, 0.3726}};
    for (const auto &c : cases) {
        const double v = pr->getFastSigma(0, 1, mid, c.component);
        QCOMPARE_NEAR_REL(v, c.published, FOUR_DIGITS, "published to four digits");
    }
    for (ResultComponent shear : {ResultComponent::XY, ResultComponent::YZ, ResultComponent::ZX})
        QCOMPARE(pr->getFastSigma(0, 1, mid, componentIndex(shear)), 0.0);

    // The midpoint is where the first layer is most in tension, across the twin: horizontal triple (1, 0, X);
    // the vertical stress is also larger there.
    const double xMid = pr->getFastSigma(0, 1, mid, X);
    QCOMPARE(pr->getFastUResults(0, 1, 4), 1.0);
    QCOMPARE(pr->getFastUResults(0, 1, 5), 0.0);
    QCOMPARE(pr->getFastUResults(0, 1, 6), xMid);
    QCOMPARE(pr->getFastUResults(0, 1, 7), 1.0);
    QCOMPARE(pr->getFastUResults(0, 1, 8), 2.0);
    QCOMPARE(pr->getFastUResults(0, 1, 9), pr->getFastSigma(0, 1, mid, Z));
    // Strains at the same place: Hooke's law with the first layer's E and nu.
    const double ex = (xMid - 0.30 * (pr->getFastSigma(0, 1, mid, Y) + pr->getFastSigma(0, 1, mid, Z))) / 3000 * 1e6;
    QCOMPARE_NEAR_REL(pr->getFastEpsi(0, 1, mid, X), ex, 1e-9, "same arithmetic");
    QCOMPARE(pr->getFastUResults(0, 1, 12), pr->getFastEpsi(0, 1, mid, X));

    // The published deflection is at z = 0.150 in the middle: twice one wheel's w at e/2, which the result does
    // not keep below the surface; ask the binding for it, on the same table.
    QList<RoadLayerInput> inputs;
    for (const LayerSpec &l : PUBLISHED)
        inputs.append(RoadLayerInput{l.h, l.e, l.nu, l.bond});
    const RoadLayerTable table(inputs, RoadLayerTable::FAST_POINTS);
    double **rows = table.newRows();
    std::unique_ptr<double[]> flat(MechKernelLibrary::rowsToFlat(rows, RoadLayerTable::ROWS, table.columnCount()));
    RoadLayerTable::deleteRows(rows);
    const int points = table.planeCount();
    std::vector<double> s(4 * points), sw(4 * points), d(6 * points), dw(6 * points);
    double r = PUBLISHED_E / 2;
    double a = PUBLISHED_A;
    int nc = PUBLISHED.size();
    int nr = 1;
    QCOMPARE(m_kernel->callNoyau5(s.data(), sw.data(), d.data(), dw.data(), flat.get(), &r, &a, &nc, &nr),
             MechKernelLibrary::CallResult::Done);
    const double wMm = 2 * PUBLISHED_P * d[Noyau5Displacements::index(0, 1, points, Noyau5Displacements::W)] * 1000;
    QCOMPARE_NEAR_REL(wMm, 1.8936, FOUR_DIGITS, "published to four digits");
    // Midpoint stresses are that same single-wheel call, doubled.
    const double zMid = 2 * PUBLISHED_P * s[Noyau5Stresses::index(0, 1, points, Noyau5Stresses::SIGMA_Z)];
    QCOMPARE_NEAR_REL(pr->getFastSigma(0, 1, mid, Z), zMid, 2e-5, "same problem, another set of radial distances");
    // Surface deflection in the middle: 2 p w(e/2) at the surface, in 1/100 mm. The kernel decides when to end its
    // integration from all the radial distances of a call, so a call with e/2 alone differs in the sixth digit.
    const double w0 = 2 * PUBLISHED_P * d[Noyau5Displacements::W] * 1e5;
    QCOMPARE_NEAR_REL(pr->getDeflex(0, mid), w0, 2e-5, "same problem, another set of radial distances");
}

void TestRoadCalculation::planeLayout_data()
{
    QTest::addColumn<int>("option");
    QTest::newRow("standard twin") << 0;
    QTest::newRow("single wheel") << 2;
}

void TestRoadCalculation::planeLayout()
{
    QFETCH(int, option);
    const QList<LayerSpec> four{{0.06, 5400, 0.35, 1}, {0.08, 9300, 0.35, 1}, {0.10, 9300, 0.35, 2}, {0, 50, 0.35, 1}};
    std::unique_ptr<StdRoadProject> pr = project(four, option, 0.125, 0.662, 0.375);
    QVERIFY(pr->calculateFast(0, 0));
    QVERIFY(pr->calculateHeavy(0, 0));
    QCOMPARE(pr->getNbPlan(0), 7);
    QCOMPARE(pr->getFastResult(0)->getNbPlan(), 7);
    QCOMPARE(pr->getHeavyResult(0)->getNbPlan(), 46);
    QCOMPARE(pr->getFastResult(0)->getUResultNb(), 7);
    QCOMPARE(pr->getHeavyResult(0)->getUResultNb(), 46);
    // Fast planes: top and bottom of each layer, then the top of the platform.
    const double depths[] = {0.0, 0.06, 0.06, 0.14, 0.14, 0.24, 0.24};
    const double thickness[] = {0.06, 0.06, 0.08, 0.08, 0.10, 0.10, SEMI_INFINITE_THICKNESS};
    for (int j = 0; j < 7; ++j) {
        QCOMPARE_NEAR(pr->getFastUResults(0, j, 3), depths[j], 1e-15, "sums of the thicknesses");
        QCOMPARE(pr->getFastUResults(0, j, 0), thickness[j]);
    }
    // Heavy planes: fifteen per layer, increasing, the last one the platform's top.
    for (int j = 1; j < 46; ++j)
        QVERIFY2(pr->getHeavyUResults(0, j, 3) >= pr->getHeavyUResults(0, j - 1, 3),
                 qPrintable(QStringLiteral("plane %1 at %2 above plane %3 at %4")
                                .arg(j)
                                .arg(pr->getHeavyUResults(0, j, 3), 0, 'g', 17)
                                .arg(j - 1)
                                .arg(pr->getHeavyUResults(0, j - 1, 3), 0, 'g', 17)));
    QCOMPARE_NEAR(pr->getHeavyUResults(0, 45, 3), 0.24, 1e-12, "accumulated steps");
    // Both densities compute the same state at a shared depth: the bottom of the second layer.
    for (int obs = 0; obs < pr->getFastObsNb(0); ++obs) {
        for (int comp : {X, Y, Z}) {
            QCOMPARE_NEAR(pr->getHeavySigma(0, 29, obs, comp), pr->getFastSigma(0, 3, obs, comp), 1e-9,
                          "same depth, same kernel");
        }
    }
}

void TestRoadCalculation::curvesFromTheKernel()
{
    const QList<LayerSpec> two{{0.2, 5000, 0.35, 1}, {0, 50, 0.35, 1}};
    std::unique_ptr<StdRoadProject> pr = project(two, 0, 0.125, 0.662, 0.375);
    QVERIFY(pr->calculateHeavy(0, 0));
    pr->update2DData();
    const CanvasData *store = pr->get2DData();
    QCOMPARE(store->getNbFct(), 28);
    QCOMPARE(store->getNomFct(27), QStringLiteral("SigmaZX jumelage"));
    for (int f = 0; f < 28; ++f)
        QCOMPARE(store->getNbP(f), 16);
    // "SigmaZ" is the vertical design value: the larger of the two points, plane by plane.
    QCOMPARE(store->getNomFct(3), QStringLiteral("SigmaZ"));
    for (int j = 0; j < 16; ++j) {
        QCOMPARE(store->getY(3, j), pr->getHeavyUResults(0, j, 9));
        QCOMPARE(store->getY(3, j), std::max(pr->getHeavySigma(0, j, 0, Z), pr->getHeavySigma(0, j, 1, Z)));
    }
    // "SigmaZ roue" is the profile under the wheel, plane by plane.
    QCOMPARE(store->getNomFct(20), QStringLiteral("SigmaZ roue"));
    for (int j = 0; j < 16; ++j)
        QCOMPARE(store->getY(20, j), pr->getHeavySigma(0, j, 0, Z));
}

void TestRoadCalculation::singularKernelGivesNoResult()
{
    // A kernel whose layer system is singular answers NaN everywhere; the binding clears it and says so, and the
    // project keeps no result rather than showing zeros or NaN as the structure's response.
    std::unique_ptr<MechKernelLibrary> nanKernel(new MechKernelLibrary(QStringLiteral(FAKE_NAN_KERNEL_PATH)));
    std::unique_ptr<StdRoadProject> pr = project(PUBLISHED, 0, 0.125, 0.662, 0.375);
    pr->setMechKernelLibrary(nanKernel.get());
    QVERIFY(!pr->calculateFast(0, 0));
    QVERIFY(!pr->calculateHeavy(0, 0));
    QCOMPARE(pr->getFastResultNb(), 0);
    QCOMPARE(pr->getHeavyResultNb(), 0);
    QCOMPARE(pr->getFastUResults(0, 1, 6), 0.0);
    pr->update2DData();
    QCOMPARE(pr->get2DData()->getNbFct(), 0);
}

void TestRoadCalculation::surfaceStrainOfUnboundLayers_data()
{
    QTest::addColumn<QList<LayerSpec>>("layers");
    QTest::addColumn<double>("epsilonZ"); // micro-strain
    // Independent layered solution (tests/kernels/elastic/data/reference.txt, case "unsurfaced granular, standard
    // twin"): under a wheel its own stresses plus those of the other wheel 0.375 m away, Hooke's law with
    // E = 200 MPa and nu = 0.35, times 0.662 MPa.
    QTest::newRow("unsurfaced granular layer on a platform")
        << QList<LayerSpec>{{0.35, 200.0, 0.35, 1}, {0.0, 50.0, 0.35, 1}} << 1036.4273918;
    // Half-space in closed form: under a wheel sigma z = p, sigma r = sigma theta = (1 + 2 nu) / 2 p, the other
    // wheel at three load radii adding -/+ (1 - 2 nu) p / 18 radially and around;
    // (1 - 0.35 * 1.7) / 50 * 0.662e6.
    QTest::newRow("bare platform") << QList<LayerSpec>{{0.0, 50.0, 0.35, 1}} << 5362.2;
}

// The vertical strain at the surface of an unbound layer under the standard twin, the design value of such a layer.
void TestRoadCalculation::surfaceStrainOfUnboundLayers()
{
    QFETCH(QList<LayerSpec>, layers);
    QFETCH(double, epsilonZ);
    std::unique_ptr<StdRoadProject> pr = project(layers, 0, 0.125, 0.662, 0.375);
    QVERIFY(pr->calculateFast(0, 0));
    // Column 15: the vertical strain's design value at the plane.
    QCOMPARE_NEAR_REL(pr->getFastUResults(0, 0, 15), epsilonZ, 2e-4, "independent solution");
}

QTEST_GUILESS_MAIN(TestRoadCalculation)
#include "tst_roadcalculation.moc"
