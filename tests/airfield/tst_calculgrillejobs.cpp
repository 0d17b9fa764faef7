// The grid calculation's heavy jobs on the job pool, through the real kernel: a job run on one thread and on every
// core gives the same results to the last bit (the damage of a mix, the thickness optimisation, the rating), and a
// results plane gives at each of its points what the point query gives there. Standard threads only, so that the
// thread sanitizer follows them (ctest -L parallel).
#include "airfieldfixture.h"
#include "calculavion.h"
#include "calculgrille.h"
#include "paralleljobs.h"
#include "quietstdout.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Three aircraft of different wheel radii and wander; the heaviest carries its mass on one wheel at constant
// pressure, so that the rating's mass search changes its radius.
QList<Avion2 *> mix(QObject *owner)
{
    Avion2 *twin = fixture::aircraft(owner, {{0, -0.4, 0.18, 1.0}, {0, 0.4, 0.18, 1.0}}, 5000, 0.5);
    Avion2 *tandem = fixture::aircraft(
        owner, {{0, -0.5, 0.22, 1.2}, {0, 0.5, 0.22, 1.2}, {1.4, -0.5, 0.22, 1.2}, {1.4, 0.5, 0.22, 1.2}}, 2000, 0.7);
    Avion2 *single = fixture::aircraft(owner, {{0, 0, 0.2, 1.2}}, 3000, 0.6);
    single->setMasse(20000.0);
    single->setNbRouesAtt1(1);
    single->setCentrageAtt1(1.0);
    single->setPRoueAtt1(1.2);
    single->updateChargesRouesPressionConst();
    return {twin, tandem, single};
}

// A structure whose granular base the optimisation may cut into sub-layers.
Structure *structure(QObject *owner)
{
    return fixture::structure(owner, {{0.08, 5000.0, 0, 0, "bitum"},
                                      {0.12, 7000.0, 1, 1, "bitum"},
                                      {0.30, 300.0, 0, 0, "gntSo"},
                                      {0.0, 50.0, 3, 0, "pf"}});
}

std::unique_ptr<CalculGrille> workerGrid(Structure *s, const QList<Avion2 *> &traffic)
{
    return std::make_unique<CalculGrille>(nullptr, s, traffic, fixture::kernel(), 0.25, 0.25, 0, 0, 0.01, 3.0, true,
                                          true, 1, 15.86, 1, 0);
}

// Every number a job leaves, in a fixed order.
QVector<double> damageOfTheMix()
{
    QObject owner;
    Structure *s = structure(&owner);
    CalculGrille grid(&owner, nullptr, s, mix(&owner), fixture::kernel(), 0.25, 0.25, 0, 0, 0.01, 3.0, true, true, 1,
                      15.86, 1);
    grid.calculateRserElem6();
    grid.calculateDomAvions();
    grid.calculateDomCumElem();
    QVector<double> out{grid.getRseR()};
    for (int p = 0; p < grid.getCalculatedPlans().size(); ++p) {
        for (double v : grid.getDommCumSB(p) + grid.getDommCumAB(p))
            out.append(v);
    }
    return out;
}

QVector<double> optimisation()
{
    QObject owner;
    Structure *s = structure(&owner);
    auto grid = workerGrid(s, mix(&owner));
    grid->setCoucheOpt(2);
    grid->setPlanCritere(0);
    grid->setMinEpaisseur(0.05);
    grid->setMaxEpaisseur(0.60);
    grid->setValeurCible(0.013); // between the damages at the bounds after the pre-step: the bisection runs
    QVector<double> out;
    QObject::connect(grid.get(), &CalculGrille::optiIncrement,
                     [&out](double ep, double d, double rser) { out << ep << d << rser; });
    QObject::connect(grid.get(), &CalculGrille::optimisationFinie, [&out](double t) { out << t; });
    grid->optimiserUneCUnC();
    return out;
}

QVector<double> rating()
{
    QObject owner;
    Structure *s = structure(&owner);
    auto grid = workerGrid(s, mix(&owner));
    QVector<double> out;
    QObject::connect(grid.get(), &CalculGrille::calculPCRFini,
                     [&out](double pcr, int, double life, int) { out << pcr << life; });
    grid->calculatePCR(1);
    return out;
}

} // namespace

class TestCalculGrilleJobs : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void serialAndParallelAgree_data();
    void serialAndParallelAgree();
    void planeIsItsPoints_data();
    void planeIsItsPoints();
};

void TestCalculGrilleJobs::cleanup()
{
    ParallelJobs::setThreadLimit(0);
}

void TestCalculGrilleJobs::serialAndParallelAgree_data()
{
    QTest::addColumn<int>("job");
    QTest::newRow("damage of a mix") << 0;
    QTest::newRow("thickness optimisation") << 1;
    QTest::newRow("rating") << 2;
}

void TestCalculGrilleJobs::serialAndParallelAgree()
{
    QFETCH(int, job);
    QuietStdout quiet;
    const auto run = [job]() { return job == 0 ? damageOfTheMix() : job == 1 ? optimisation() : rating(); };
    ParallelJobs::setThreadLimit(1);
    const QVector<double> serial = run();
    ParallelJobs::setThreadLimit(0);
    const QVector<double> parallel = run();
    QVERIFY(serial.size() > 1);
    QCOMPARE(parallel.size(), serial.size());
    for (int i = 0; i < serial.size(); ++i) {
        QVERIFY2(parallel.at(i) == serial.at(i) || (std::isnan(parallel.at(i)) && std::isnan(serial.at(i))),
                 qPrintable(QStringLiteral("value %1: serial %2, parallel %3")
                                .arg(i)
                                .arg(serial.at(i), 0, 'g', 17)
                                .arg(parallel.at(i), 0, 'g', 17)));
    }
}

void TestCalculGrilleJobs::planeIsItsPoints_data()
{
    QTest::addColumn<int>("codePlan");
    QTest::addColumn<double>("coord");
    QTest::newRow("horizontal, bottom of the asphalt") << 0 << 0.20;
    QTest::newRow("vertical along x") << 1 << 0.3;
    QTest::newRow("vertical along y") << 2 << 0.7;
}

// The plane's points computed together are the point queries one by one, bit for bit: the page of a point and the
// plane through it show the same number.
void TestCalculGrilleJobs::planeIsItsPoints()
{
    QFETCH(int, codePlan);
    QFETCH(double, coord);
    QuietStdout quiet;
    QObject owner;
    Structure *s = structure(&owner);
    CalculGrille grid(&owner, nullptr, s, mix(&owner), fixture::kernel(), 0.25, 0.25, 0, 0, 0.01, 3.0, true, true, 1,
                      15.86, 1);
    const int column = 4 + CalculAvion::EXX;
    const QList<QList<QList<double>>> plane = grid.calculatePlanProfiles(1, codePlan, coord, column, 1);
    QCOMPARE(plane.size(), 50);
    for (int i : {0, 17, 49}) {
        const QList<QList<double>> &profile = plane.at(i);
        QCOMPARE(profile.value(2).size(), 50);
        for (int k : {0, 21, 49}) {
            // The plane gives the profile's abscissa and ordinate: rebuild the point from them.
            const double a = profile.at(0).at(k);
            const double b = profile.at(1).at(k);
            double x, y, z;
            int layer = 1;
            if (codePlan == 0) {
                x = a;
                y = b;
                z = coord;
            } else {
                x = codePlan == 1 ? a : coord;
                y = codePlan == 1 ? coord : a;
                z = b;
                layer = 3;
                double bottom = 0.0;
                for (int j = 0; j + 1 < s->getLayerNb(); ++j) {
                    bottom += s->getLayer(j)->getEpaisseur();
                    if (bottom >= z) {
                        layer = j;
                        break;
                    }
                }
            }
            const QList<double> point = grid.calculatePoint2(1, x, y, z, layer);
            QCOMPARE(profile.at(2).at(k), point.at(CalculAvion::EXX));
        }
    }
}

QTEST_GUILESS_MAIN(TestCalculGrilleJobs)
#include "tst_calculgrillejobs.moc"
