// One aircraft's response through the real kernel: the radial tables against single-point runs, the interpolation
// and the last tabulated distance, a wheel on its axis, the sharing of tables between wheels, and a count made again
// on the arrays of an earlier one.
#include "airfieldfixture.h"
#include "airfieldkernel.h"
#include "calculavion.h"
#include "charge.h"
#include "closeenough.h"
#include "grille.h"

#include <QtTest>

#include <atomic>
#include <memory>

namespace {
// Two runs of the same kernel on the same layer table, one with a single distance and one with all of them. The kernel
// cuts its integration by the farthest radial distance of the call: a distance computed within a table
// that runs to 10 m and the same distance computed alone agree to about 1e-8 relative, not to the last digit.
const double SAME_KERNEL = 1e-7;
} // namespace

class TestCalculAvion : public QObject
{
    Q_OBJECT

private slots:
    void radialSteps_data();
    void radialSteps();
    void tableMatchesSinglePointRuns();
    void meshInterpolatesAndStopsAtTheLastStep();
    void wheelOnItsAxis();
    void equalRadiiShareOneTable();
    void tooManyLayersComputesNothing();
    void recountLeavesNothingOfTheLastCount_data();
    void recountLeavesNothingOfTheLastCount();
};

void TestCalculAvion::radialSteps_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("step");
    QTest::newRow("10 m") << 10.0 << 400 << 0.025;
    QTest::newRow("5 m") << 5.0 << 200 << 0.025;
    QTest::newRow("1 m") << 1.0 << 40 << 0.025;
    QTest::newRow("0.03 m") << 0.03 << 2 << 0.015;
}

void TestCalculAvion::radialSteps()
{
    QFETCH(double, distance);
    QFETCH(int, steps);
    QFETCH(double, step);
    QObject owner;
    Structure *s = fixture::threeLayers(&owner);
    Avion2 *a = fixture::aircraft(&owner, {{0, 0, 0.15, 1.0}}, 1, 0.75);
    Grille mesh;
    mesh.maillerRegulier(0, 0, 1, 1, 1, 1);
    CalculAvion response(&owner, nullptr, s, a, &mesh, fixture::kernel(), {1, 4}, {0, 1}, 0, 0, 0.01, distance, 1);
    QCOMPARE(response.getNbPasRadiaux(), steps);
    QCOMPARE_NEAR(response.getPasRadial(), step, 1e-15, "distance / step count");
}

void TestCalculAvion::tableMatchesSinglePointRuns()
{
    QObject owner;
    Structure *s = fixture::threeLayers(&owner);
    Avion2 *a = fixture::aircraft(&owner, {{0, 0, 0.15, 1.0}}, 1, 0.75);
    Grille mesh;
    mesh.maillerRegulier(0, 0, 1, 1, 1, 1);
    CalculAvion response(&owner, nullptr, s, a, &mesh, fixture::kernel(), {1, 4}, {0, 1}, 0, 0, 0.01, 2.0, 1);
    const long long before = AirfieldKernel::runCount();
    response.initResultats();
    response.calculateReponses();
    QCOMPARE(AirfieldKernel::runCount() - before, 1LL); // one radius, every distance in one run
    // Plane 1 is the bottom of layer 0 (0.10 m), plane 4 the top of the platform (0.40 m).
    const struct
    {
        int p;
        double z;
        int layer;
    } planes[] = {{0, 0.10, 0}, {1, 0.40, 2}};
    for (const auto &plane : planes) {
        for (int k : {0, 1, 17, 79}) {
            const QList<double> single = response.calculateReponseRoue(0.15, 1.0, k * 0.025, plane.z, plane.layer);
            for (int v = 0; v < 4; ++v) {
                QCOMPARE_NEAR(response.getTableNoyau(0, k, plane.p, v), single.at(v),
                              SAME_KERNEL * (1.0 + std::fabs(single.at(v))), "table entry against its own run");
            }
        }
    }
    // Counting again on the same structure reuses the tables.
    const long long afterSingles = AirfieldKernel::runCount();
    response.initResultats();
    response.calculateReponses();
    QCOMPARE(AirfieldKernel::runCount() - afterSingles, 0LL);
    s->getLayer(0)->setEpaisseur(0.12);
    response.initResultats();
    response.calculateReponses();
    QCOMPARE(AirfieldKernel::runCount() - afterSingles, 1LL); // a changed structure runs the kernel again
}

void TestCalculAvion::meshInterpolatesAndStopsAtTheLastStep()
{
    QObject owner;
    Structure *s = fixture::threeLayers(&owner);
    const double p = 1.2;
    Avion2 *a = fixture::aircraft(&owner, {{0, 0, 0.2, p}}, 1, 0.75);
    Grille mesh;
    // x = 0, 5.0125 (between steps 200 and 201), 9.99 (beyond the last step, 9.975 m).
    mesh.maillerRegulierAvecX(0.0, 0.0, 10.0, 0.0, 1, 0, {5.0125, 9.99});
    QCOMPARE(mesh.getNbX(), 4);
    QCOMPARE(mesh.getNbY(0), 1);
    CalculAvion response(&owner, nullptr, s, a, &mesh, fixture::kernel(), {1, 4}, {0, 1}, 0, 0, 0.01, 10.0, 1);
    response.setKeepDetail(true);
    response.initResultats();
    response.calculateReponses();
    for (int plane = 0; plane < 2; ++plane) {
        // Along x from the wheel: c = 1, s = 0, so sxx is sr and syy is st.
        const double mid = (response.getTableNoyau(0, 200, plane, 0) + response.getTableNoyau(0, 201, plane, 0)) / 2;
        QCOMPARE_NEAR(response.getContrainte(1, 0, plane, 0), mid * p, 1e-12, "halfway between two steps");
        QCOMPARE_NEAR(response.getContrainte(2, 0, plane, 0), response.getTableNoyau(0, 399, plane, 0) * p, 1e-15,
                      "the 9.99 m point takes the 9.975 m values");
        QCOMPARE_NEAR(response.getContrainte(2, 0, plane, 1), response.getTableNoyau(0, 399, plane, 1) * p, 1e-15,
                      "the 9.99 m point takes the 9.975 m values");
        QCOMPARE_NEAR(response.getContrainte(3, 0, plane, 0), response.getTableNoyau(0, 399, plane, 0) * p, 1e-15,
                      "a wheel at exactly the largest distance still counts");
    }
}

void TestCalculAvion::wheelOnItsAxis()
{
    QObject owner;
    Structure *s = fixture::threeLayers(&owner);
    const double p = 0.9;
    Avion2 *a = fixture::aircraft(&owner, {{1.5, -0.4, 0.2, p}}, 1, 0.75);
    Grille mesh;
    mesh.maillerRegulier(1.5, -0.4, 2.5, 0.6, 1, 1);
    CalculAvion response(&owner, nullptr, s, a, &mesh, fixture::kernel(), {1, 4}, {0, 1}, 0, 0, 0.01, 3.0, 1);
    const QList<double> kernel = response.calculateReponseRoue(0.2, p, 0.0, 0.10, 0);
    const QList<double> point = response.calculatePoint(1.5, -0.4, 0.10, 0);
    QCOMPARE(point.size(), 18);
    QCOMPARE_NEAR(point.at(CalculAvion::SXX), kernel.at(0), 1e-15, "sxx is sr on the axis");
    QCOMPARE_NEAR(point.at(CalculAvion::SYY), kernel.at(1), 1e-15, "syy is st on the axis");
    QCOMPARE_NEAR(point.at(CalculAvion::SZZ), kernel.at(2), 1e-15, "szz is sz");
    QCOMPARE(point.at(CalculAvion::SXY), 0.0);
    QCOMPARE(point.at(CalculAvion::SYZ), 0.0);
    // The principal stresses are the normal stresses, sorted; the strains follow Hooke's law.
    QVector<double> normals{kernel.at(0), kernel.at(1), kernel.at(2)};
    std::sort(normals.begin(), normals.end(), std::greater<double>());
    for (int i = 0; i < 3; ++i)
        QCOMPARE_NEAR(point.at(CalculAvion::S1 + i), normals.at(i), 1e-9, "principal stresses on the axis");
    const double e = 5000.0;
    const double nu = 0.35;
    QCOMPARE_NEAR(point.at(CalculAvion::EZZ), (kernel.at(2) - nu * (kernel.at(0) + kernel.at(1))) * 1e6 / e, 1e-9,
                  "Hooke");
    QVERIFY(point.at(CalculAvion::E3) <= point.at(CalculAvion::E2));
    QVERIFY(point.at(CalculAvion::E2) <= point.at(CalculAvion::E1));
    // The mesh point on the axis takes the table's first distance; its criterion value is the tensile strain.
    response.setKeepDetail(true);
    response.initResultats();
    response.calculateReponses();
    QCOMPARE_NEAR(response.getContrainte(0, 0, 0, 0), kernel.at(0), SAME_KERNEL, "mesh on the axis");
    QCOMPARE_NEAR(response.getContrainte(0, 0, 0, 1), kernel.at(1), SAME_KERNEL, "mesh on the axis");
    QCOMPARE_NEAR(response.getValeurCritere(0, 0, 0), -response.getDeformationPrincipale(0, 0, 0, 1), 1e-12,
                  "minus the smaller horizontal principal strain");
    QCOMPARE_NEAR(response.getValeurCritere(0, 0, 1), response.getDeformation(0, 0, 1, 2), 1e-12, "ezz");
}

void TestCalculAvion::equalRadiiShareOneTable()
{
    QObject owner;
    Structure *s = fixture::threeLayers(&owner);
    Avion2 *a = fixture::aircraft(&owner, {{0, -0.5, 0.2, 1.0}, {0, 0.5, 0.2, 1.4}, {1.2, 0.5, 0.25, 1.0}}, 1, 0.75);
    Grille mesh;
    mesh.maillerRegulier(-1, -1, 2, 1, 6, 4);
    CalculAvion response(&owner, nullptr, s, a, &mesh, fixture::kernel(), {1, 4}, {0, 1}, 0, 0, 0.01, 1.0, 1);
    QCOMPARE(response.getRayons(), (QList<double>{0.2, 0.25}));
    QCOMPARE(response.getXRoues(), (QList<double>{0.0, 1.2}));
    const long long before = AirfieldKernel::runCount();
    response.initResultats();
    response.calculateReponses();
    QCOMPARE(AirfieldKernel::runCount() - before, 2LL);
}

void TestCalculAvion::tooManyLayersComputesNothing()
{
    QObject owner;
    QList<fixture::LayerSpec> layers;
    for (int i = 0; i < 18; ++i)
        layers.append({0.05, 300.0, 0, 0, "gntSo"});
    layers.append({0.0, 50.0, 3, 0, "pf"});
    Structure *s = fixture::structure(&owner, layers);
    Avion2 *a = fixture::aircraft(&owner, {{0, 0, 0.2, 1.0}}, 1, 0.75);
    Grille mesh;
    mesh.maillerRegulier(-1, 0, 1, 1, 4, 2);
    CalculAvion response(&owner, nullptr, s, a, &mesh, fixture::kernel(), {36}, {1}, 0, 0, 0.01, 1.0, 1);
    const long long before = AirfieldKernel::runCount();
    response.calculateDommages(0.0, true);
    QCOMPARE(AirfieldKernel::runCount() - before, 0LL); // 19 layers: refused before the kernel
    QCOMPARE(response.getDommMax(true, 0), 0.0);
}

// The criterion values are not cleared before a count: the array of a response is kept from one count to the next,
// and the count writes every value. Each case first counts a heavy aircraft on a large mesh, then counts again after
// a change, and every criterion value must be the one drawn from the detail of that count, which starts at zero:
// minus the smaller horizontal principal strain on the asphalt's plane, the vertical strain on the platform's, and
// zero wherever the count computes nothing.
void TestCalculAvion::recountLeavesNothingOfTheLastCount_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("lighter aircraft") << "lighter";
    QTest::newRow("smaller mesh") << "mesh";
    QTest::newRow("asphalt without modulus") << "modulus";
    QTest::newRow("thicker asphalt, stopped") << "stop";
}

void TestCalculAvion::recountLeavesNothingOfTheLastCount()
{
    QFETCH(QString, change);
    QObject owner;
    Structure *s = fixture::threeLayers(&owner);
    Avion2 *a = fixture::aircraft(&owner, {{0, -0.5, 0.2, 1.4}, {0, 0.5, 0.2, 1.4}, {1.2, 0.0, 0.25, 1.2}}, 1, 0.75);
    Grille mesh;
    mesh.maillerRegulier(-2, -1, 3, 1, 40, 16);
    std::atomic<bool> stop{false};
    CalculAvion response(&owner, nullptr, s, a, &mesh, fixture::kernel(), {1, 4}, {0, 1}, 0, 0, 0.01, 2.0, 1);
    response.setStopFlags(&stop, nullptr);
    response.initResultats();
    response.calculateReponses();
    QVERIFY(response.getValeurCritere(16, 8, 0) > 0.0); // under the wheels: the first count left values behind

    if (change == "lighter") {
        for (int w = 0; w < a->getNbCharges(); ++w)
            a->getCharge(w)->setP(0.3);
    } else if (change == "mesh") {
        mesh.maillerRegulier(-0.5, 0, 1, 1, 5, 3);
    } else if (change == "modulus") {
        s->getLayer(0)->setModule(0.0);
        response.updateModules();
    } else {
        // A structure changed: the kernel runs again, and is stopped before its first radius.
        s->getLayer(0)->setEpaisseur(0.12);
        stop = true;
    }
    response.setKeepDetail(true);
    response.initResultats();
    response.calculateReponses();
    for (int ix = 0; ix < mesh.getNbX(); ++ix) {
        for (int iy = 0; iy < mesh.getNbY(0); ++iy) {
            QCOMPARE_NEAR(response.getValeurCritere(ix, iy, 0), -response.getDeformationPrincipale(ix, iy, 0, 1), 0.0,
                          "the same strains of the same count, bit for bit");
            QCOMPARE_NEAR(response.getValeurCritere(ix, iy, 1), response.getDeformation(ix, iy, 1, 2), 0.0,
                          "the same strains of the same count, bit for bit");
        }
    }
    if (change == "stop" || change == "modulus")
        QCOMPARE(response.getValeurCritere(2, 2, 0), 0.0); // nothing computed there: the detail is zero too
    else
        QVERIFY(response.getValeurCritere(2, 2, 0) != 0.0); // the count computed values, not only zeros
}

QTEST_GUILESS_MAIN(TestCalculAvion)
#include "tst_calculavion.moc"
