// The frost kernel against the Neumann solution of freezing in a semi-infinite medium, under both time schemes.
#include "closeenough.h"
#include "frostrun.h"

#include <QtTest>

#include <cmath>

namespace {

// A deep homogeneous column (20 m of one soil, cut at 3 m so that the upper part is meshed at dz) at Ti = 5 degC,
// whose surface is held at Ts = -10 degC from t = 0 and whose base stays at Ti.
//
// Soil: rho = 1800 kg/m3, W = 15 %, lambda_u = 1.5, lambda_f = 2.0 W/(m.degC). With the kernel's constants:
//   theta_w = 1800 x 0.15 / 1000 = 0.27;  L = 334e6 x 0.27 = 9.018e7 J/m3
//   C_u = 1000 x 0.27 x 4180 + 836 x 1800 = 2 633 400;  C_f = 1000 x 0.27 x 2090 + 836 x 1800 = 2 069 100 J/(m3.degC)
//   a_u = 1.5 / C_u = 5.696058e-7;  a_f = 2.0 / C_f = 9.666038e-7 m2/s
//
// Neumann: the frozen zone 0 < x < X(t) (x the depth) holds T1 = Ts + (0 - Ts) erf(x / 2 sqrt(a_f t)) / erf(l), the
// unfrozen zone T2 = Ti - (Ti - 0) erfc(x / 2 sqrt(a_u t)) / erfc(l v), v = sqrt(a_f / a_u), and X = 2 l sqrt(a_f t).
// The heat balance at the front, L dX/dt = lambda_f dT1/dx - lambda_u dT2/dx, gives for l:
//   lambda_f (0 - Ts) exp(-l^2) / (erf(l) sqrt(pi a_f)) - lambda_u (Ti - 0) exp(-l^2 v^2) / (erfc(l v) sqrt(pi a_u))
//     = L l sqrt(a_f)
// whose root is l = 0.286667757 (bisection, checked below): X = 0.3705 m at 5 days, 0.9075 m at 30 days.
constexpr double RHO = 1800.0;
constexpr double W = 15.0;
constexpr double LAMBDA_U = 1.5;
constexpr double LAMBDA_F = 2.0;
constexpr double TI = 5.0;
constexpr double TS = -10.0;
constexpr double LAMBDA_ROOT = 0.286667757;
const double PI = std::acos(-1.0);

struct Soil
{
    double latent, aU, aF;
};

Soil soil()
{
    const double theta = RHO * W / 100.0 / 1000.0;
    const double cu = 1000.0 * theta * 4180.0 + 836.0 * RHO;
    const double cf = 1000.0 * theta * 2090.0 + 836.0 * RHO;
    return {334e6 * theta, LAMBDA_U / cu, LAMBDA_F / cf};
}

double stefanBalance(double l)
{
    const Soil s = soil();
    const double v = std::sqrt(s.aF / s.aU);
    return LAMBDA_F * (0.0 - TS) * std::exp(-l * l) / (std::erf(l) * std::sqrt(PI * s.aF)) -
           LAMBDA_U * (TI - 0.0) * std::exp(-l * l * v * v) / (std::erfc(l * v) * std::sqrt(PI * s.aU)) -
           s.latent * l * std::sqrt(s.aF);
}

double neumannRoot()
{
    double lo = 1e-6;
    double hi = 5.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2.0;
        if (stefanBalance(lo) * stefanBalance(mid) <= 0.0)
            hi = mid;
        else
            lo = mid;
    }
    return (lo + hi) / 2.0;
}

// Largest error of the front depth relative to the Neumann depth, over the stored days from `fromDay` on.
struct DepthError
{
    double relative = 0.0;
    double absolute = 0.0;
};

DepthError runColumn(int scheme, double dz, double dt, double fromDay)
{
    FrostRun r;
    r.layers = {{3.0, RHO, W, LAMBDA_U, LAMBDA_F}, {17.0, RHO, W, LAMBDA_U, LAMBDA_F}};
    r.scheme = scheme;
    r.dz = dz;
    r.dt = dt;
    r.length = 30;
    r.storage = 1;
    r.maxFronts = 1;
    r.setUniform(TI, TS, TI);
    r.run();
    DepthError e;
    if (r.error != 0 || r.fronts != 1) {
        e.relative = e.absolute = HUGE_VAL;
        return e;
    }
    const double l = neumannRoot();
    const double aF = soil().aF;
    for (int i = 0; i < r.days.size(); ++i) {
        if (r.days[i] < fromDay)
            continue;
        const double x = 2.0 * l * std::sqrt(aF * r.days[i] * 86400.0);
        const double d = std::fabs(r.frontDepths[i][0] - x);
        e.absolute = std::max(e.absolute, d);
        e.relative = std::max(e.relative, d / x);
    }
    return e;
}

} // namespace

class TestNeumann : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void frontDepth_data();
    void frontDepth();
};

void TestNeumann::initTestCase()
{
    QVERIFY2(FrostRun::entry(), "NOYAUGEL5 not found in " FROSTCORE_PATH);
    QCOMPARE_NEAR(neumannRoot(), LAMBDA_ROOT, 1e-9, "root of the Stefan balance quoted above");
}

// The front is created one step after the surface is cooled and crosses the first node intervals in a few large
// steps; that start leaves an offset of under 2 mm with the fully implicit scheme and of under 8 mm with
// Crank-Nicolson, whose large-step modes ring after the jump at the surface. Within 2 % of the depth from the
// first day (implicit) or the seventh (Crank-Nicolson) at the defaults dz = 0.005 m, dt = 360 s; halving both
// makes the error smaller.
void TestNeumann::frontDepth_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<double>("fromDay");

    QTest::newRow("fully implicit") << 1 << 1.0;
    QTest::newRow("Crank-Nicolson") << 0 << 7.0;
}

void TestNeumann::frontDepth()
{
    QFETCH(int, scheme);
    QFETCH(double, fromDay);

    const DepthError coarse = runColumn(scheme, 0.005, 360.0, fromDay);
    QVERIFY2(coarse.relative <= 0.02,
             qPrintable(QString("largest error %1 % of the Neumann depth").arg(100.0 * coarse.relative)));
    const DepthError fine = runColumn(scheme, 0.0025, 180.0, fromDay);
    QVERIFY2(
        fine.absolute < coarse.absolute,
        qPrintable(
            QString("error %1 m with half the steps, %2 m at the defaults").arg(fine.absolute).arg(coarse.absolute)));
}

QTEST_GUILESS_MAIN(TestNeumann)
#include "tst_neumann.moc"
