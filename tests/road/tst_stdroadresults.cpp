// Road calculation results from kernel arrays made by hand: wheel superposition, strains, horizontal principal
// values, design triples, deflections and radii of curvature, result rows and the console trace.
#include "closeenough.h"
#include "stdoutcapture.h"
#include "stdroadresults.h"

#include <QtTest>

#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// One layer of the test structure, with the planes at which results are wanted. An interface depth
// is listed in both layers it separates, because the layers differ in modulus and Poisson's ratio
// and so give different strains there.
struct LayerSpec
{
    // Ignored for the last layer of a list: makeResult writes SEMI_INFINITE in its place, so the
    // test data put 0.0 there.
    double h;
    double e;
    double nu;
    QList<double> depths;
};

using Stress = std::array<double, 4>;       // sigma r, sigma theta, sigma z, tau rz, unit pressure
using Displacement = std::array<double, 6>; // kernel layout, unit pressure

// Thickness written for the bottom layer. It comes back unchanged in column 0 of the result rows,
// which resultRows checks.
const double SEMI_INFINITE = 99999999.0;

// Values come from a few products and sums of short decimals: 1e-9 relative (absolute below 1) is far below any real
// fault.
double tolerance(double expected)
{
    // An expected 17.4 is allowed about 1.7e-8, and an expected 0 is allowed 1e-9. Without the
    // floor of 1, an expected zero would leave no room for rounding.
    return 1e-9 * std::max(1.0, std::fabs(expected));
}
const char *const ROUNDING = "products and sums of short decimals: rounding only";

// The expected argument is expanded more than once, so it must be an expression without side
// effects.
#define CHECK_NEAR(actual, expected) QCOMPARE_NEAR(actual, expected, tolerance(expected), ROUNDING)

// A result filled with kernel arrays given per plane and radial distance, post-processed as the calculation does.
StdRoadResults *makeResult(int obsNb, const QList<LayerSpec> &layers, int radialNb, double p,
                           const std::function<Stress(int, int)> &stress,
                           const std::function<Displacement(int, int)> &displacement, QObject *parent)
{
    // Planes are counted over the whole structure, since the kernel arrays number them
    // continuously from the top layer down and do not restart in each layer.
    int planes = 0;
    int columns = 5;
    // Five leading columns hold the layer's properties and its plane count; the depths follow. The
    // widest layer sets the width used for the whole table.
    for (const LayerSpec &l : layers) {
        planes += l.depths.size();
        columns = std::max(columns, 5 + int(l.depths.size()));
    }
    // The table has LAYER_ROWS rows whatever the number of layers; those beyond the given layers
    // stay zero through the value initialisation. A list longer than LAYER_ROWS would be counted
    // in planes but not written here.
    auto **rows = new double *[StdRoadResults::LAYER_ROWS];
    for (int i = 0; i < StdRoadResults::LAYER_ROWS; ++i) {
        rows[i] = new double[columns]();
        if (i < layers.size()) {
            const LayerSpec &l = layers.at(i);
            rows[i][0] = (i == layers.size() - 1) ? SEMI_INFINITE : l.h;
            rows[i][1] = l.e;
            rows[i][2] = l.nu;
            // Column 4 tells how many depths follow from column 5 on. Column 3 is not set and
            // keeps its zero.
            rows[i][4] = l.depths.size();
            for (int j = 0; j < l.depths.size(); ++j)
                rows[i][5 + j] = l.depths.at(j);
        }
    }
    // Radial distance varies slowest, then plane, then component. With 3 planes, plane 1 at radial
    // index 2 starts at 4 * (2 * 3 + 1) = 28. The minimum of 1 keeps a block allocated when there
    // is no radial distance.
    auto *stresses = new double[4 * planes * std::max(1, radialNb)]();
    auto *displacements = new double[6 * planes * std::max(1, radialNb)]();
    for (int k = 0; k < radialNb; ++k) {
        for (int j = 0; j < planes; ++j) {
            const Stress s = stress(j, k);
            const Displacement d = displacement(j, k);
            for (int v = 0; v < 4; ++v)
                stresses[4 * (k * planes + j) + v] = s[v];
            for (int v = 0; v < 6; ++v)
                displacements[6 * (k * planes + j) + v] = d[v];
        }
    }
    // The parent owns the result, so a test only has to keep its QObject owner alive while it
    // reads values.
    auto *r = new StdRoadResults(parent);
    // The steps build on one another: the arrays are set first, then the wheels are combined, then
    // strains and design values are derived, and last the rows read by getUResult are filled. The
    // arrays are passed on and not released here.
    r->initResults(obsNb, layers.size(), radialNb, planes, p, rows, stresses, displacements);
    r->coeffaJumelage();
    r->calculateResults();
    r->fillUResults();
    return r;
}

// For tests that look only at stresses; deflections and radii then come out as zero.
Displacement noDisplacement(int, int)
{
    return {0, 0, 0, 0, 0, 0};
}

// Three planes: 0 at the surface and 1 at the bottom of the upper layer, then 2 at the same depth
// 0.2 but in the platform. Tests that loop to 3 or index a plane directly rely on this numbering.
const QList<LayerSpec> TWO_LAYERS{{0.2, 5000.0, 0.35, {0.0, 0.2}}, {0.0, 50.0, 0.4, {0.2}}};

// Gives the integer index that getSigma and getEpsi take for a component.
int c(ResultComponent rc)
{
    return componentIndex(rc);
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name without the suffix.
class TestStdRoadResults : public QObject
{
    Q_OBJECT

private slots:
    void singleWheelSuperposition();
    void twinWheelSuperposition();
    void strainsFollowHookesLaw();
    void principalValues_data();
    void principalValues();
    void designTriplesSingleWheel_data();
    void designTriplesSingleWheel();
    void designTriplesTwin_data();
    void designTriplesTwin();
    void deflectionsAndRadii();
    void resultRows();
    void kernelAbsentGivesZeroTriples_data();
    void kernelAbsentGivesZeroTriples();
    void consoleTrace();
    void nanWarnsOnGoverningPoint();
    void emptyResult();
};

void TestStdRoadResults::singleWheelSuperposition()
{
    const double p = 0.662;
    // Values differ between components and between planes, so swapped components or planes show
    // up. Plane 1, for instance, gets 1.3, 1.5, 0.8 and 0.14.
    auto stress = [](int j, int) -> Stress { return {0.3 + j, 0.5 + j, 0.9 - 0.1 * j, 0.07 * (j + 1)}; };
    QObject owner;
    StdRoadResults *r = makeResult(1, TWO_LAYERS, 1, p, stress, noDisplacement, &owner);
    QCOMPARE(r->getObsNb(), 1);
    QCOMPARE(r->getNbPlan(), 3);
    for (int j = 0; j < 3; ++j) {
        const Stress s = stress(j, 0);
        // X takes the tangential stress and Y the radial one, not the reverse. On plane 0, X is
        // 0.662 * 0.5 = 0.331 and Y is 0.662 * 0.3 = 0.1986.
        CHECK_NEAR(r->getSigma(j, 0, c(ResultComponent::X)), p * s[1]);
        CHECK_NEAR(r->getSigma(j, 0, c(ResultComponent::Y)), p * s[0]);
        CHECK_NEAR(r->getSigma(j, 0, c(ResultComponent::Z)), p * s[2]);
        CHECK_NEAR(r->getSigma(j, 0, c(ResultComponent::YZ)), p * s[3]);
        // The kernel supplies a single shear, which goes to YZ, so these two must be exactly zero
        // and no tolerance is given.
        QCOMPARE(r->getSigma(j, 0, c(ResultComponent::XY)), 0.0);
        QCOMPARE(r->getSigma(j, 0, c(ResultComponent::ZX)), 0.0);
    }
    // No second observation point for a single wheel.
    QCOMPARE(r->getSigma(0, 1, 0), 0.0);
}

void TestStdRoadResults::twinWheelSuperposition()
{
    const double p = 0.662;
    // Distinct values per radial distance so that a wrong weight or index shows.
    auto stress = [](int j, int k) -> Stress {
        return {0.1 * (k + 1) + 0.01 * j, 0.2 * (k + 1) - 0.02 * j, 0.3 * (k + 2), 0.05 * (k + 1) * (j + 1)};
    };
    QObject owner;
    StdRoadResults *r = makeResult(2, TWO_LAYERS, 3, p, stress, noDisplacement, &owner);
    QCOMPARE(r->getObsNb(), 2);
    for (int j = 0; j < 3; ++j) {
        // Radial index 0 is the wheel's own axis, 1 is half the wheel spacing e, and 2 is the full
        // spacing. The twin-wheel tests depend on this order.
        const Stress s0 = stress(j, 0), sHalf = stress(j, 1), sE = stress(j, 2);
        // Under one wheel: its own response at 0 plus the other wheel's at e.
        CHECK_NEAR(r->getSigma(j, 0, c(ResultComponent::X)), p * (s0[1] + sE[1]));
        CHECK_NEAR(r->getSigma(j, 0, c(ResultComponent::Y)), p * (s0[0] + sE[0]));
        CHECK_NEAR(r->getSigma(j, 0, c(ResultComponent::Z)), p * (s0[2] + sE[2]));
        CHECK_NEAR(r->getSigma(j, 0, c(ResultComponent::YZ)), p * (s0[3] + sE[3]));
        // Midway: twice one wheel at e/2, shears cancelling.
        CHECK_NEAR(r->getSigma(j, 1, c(ResultComponent::X)), 2 * p * sHalf[1]);
        CHECK_NEAR(r->getSigma(j, 1, c(ResultComponent::Y)), 2 * p * sHalf[0]);
        CHECK_NEAR(r->getSigma(j, 1, c(ResultComponent::Z)), 2 * p * sHalf[2]);
        // The two wheels' shears must cancel completely at mid-distance, although the kernel
        // values at e/2 are not zero.
        for (ResultComponent shear : {ResultComponent::XY, ResultComponent::YZ, ResultComponent::ZX})
            QCOMPARE(r->getSigma(j, 1, c(shear)), 0.0);
    }
}

void TestStdRoadResults::strainsFollowHookesLaw()
{
    const double p = 1.0;
    auto stress = [](int j, int) -> Stress { return {0.4 - 0.3 * j, 0.6 - 0.2 * j, 1.0 - 0.25 * j, 0.1}; };
    QObject owner;
    StdRoadResults *r = makeResult(1, TWO_LAYERS, 1, p, stress, noDisplacement, &owner);
    // Planes 0 and 1 belong to layer 0 (E 5000, nu 0.35), plane 2 to the platform (E 50, nu 0.4).
    const double es[] = {5000, 5000, 50};
    const double nus[] = {0.35, 0.35, 0.4};
    for (int j = 0; j < 3; ++j) {
        // Stresses are read back from the result, so this test checks only the step from stress to
        // strain; the superposition tests cover the stresses themselves.
        const double x = r->getSigma(j, 0, c(ResultComponent::X));
        const double y = r->getSigma(j, 0, c(ResultComponent::Y));
        const double z = r->getSigma(j, 0, c(ResultComponent::Z));
        const double yz = r->getSigma(j, 0, c(ResultComponent::YZ));
        const double e = es[j], nu = nus[j];
        // Strains are in millionths. On plane 0, X = 0.6, Y = 0.4 and Z = 1.0 give (0.6 - 0.35 *
        // 1.4) / 5000 * 1e6 = 22.
        CHECK_NEAR(r->getEpsi(j, 0, c(ResultComponent::X)), (x - nu * (y + z)) / e * 1e6);
        CHECK_NEAR(r->getEpsi(j, 0, c(ResultComponent::Y)), (y - nu * (x + z)) / e * 1e6);
        CHECK_NEAR(r->getEpsi(j, 0, c(ResultComponent::Z)), (z - nu * (x + y)) / e * 1e6);
        // This is the tensor shear strain, half of the engineering one, hence (1 + nu) and not 2 *
        // (1 + nu). On plane 0 it is 1.35 * 0.1 / 5000 * 1e6 = 27.
        CHECK_NEAR(r->getEpsi(j, 0, c(ResultComponent::YZ)), (1 + nu) * yz / e * 1e6);
        // Principal strains from the principal stresses; the strain angle copies the stress angle.
        const double s3 = r->getSigma(j, 0, c(ResultComponent::Major));
        const double s4 = r->getSigma(j, 0, c(ResultComponent::Minor));
        // Major and Minor are the principal values within the horizontal plane, so the vertical
        // stress takes the place of the third normal stress in Hooke's law.
        CHECK_NEAR(r->getEpsi(j, 0, c(ResultComponent::Major)), (s3 - nu * (z + s4)) / e * 1e6);
        CHECK_NEAR(r->getEpsi(j, 0, c(ResultComponent::Minor)), (s4 - nu * (z + s3)) / e * 1e6);
        QCOMPARE(r->getEpsi(j, 0, c(ResultComponent::Angle)), r->getSigma(j, 0, c(ResultComponent::Angle)));
    }
}

void TestStdRoadResults::principalValues_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("xy");
    QTest::addColumn<double>("angle");
    const double pi = 3.14159265358979323846;
    // The angle is opposite in sign to the shear. Without shear it is 0 when X governs and +pi/2,
    // not -pi/2, when Y does. Equal values have no preferred direction, and 0 is expected.
    QTest::newRow("no shear, X greater") << 2.0 << -1.0 << 0.0 << 0.0;
    QTest::newRow("no shear, Y greater") << -1.0 << 2.0 << 0.0 << pi / 2;
    QTest::newRow("no shear, equal") << 0.5 << 0.5 << 0.0 << 0.0;
    QTest::newRow("pure positive shear") << 0.0 << 0.0 << 1.0 << -pi / 4;
    QTest::newRow("pure negative shear") << 0.0 << 0.0 << -1.0 << pi / 4;
    // Centre 2 and radius sqrt(1 + 1) give 3.414 and 0.586. The angle is minus half the arctangent
    // of 2 * 1 / (3 - 1), that is -pi/8.
    QTest::newRow("mixed") << 3.0 << 1.0 << 1.0 << -pi / 8;
    QTest::newRow("mixed, Y greater") << 1.0 << 3.0 << -1.0 << 3 * pi / 8;
}

void TestStdRoadResults::principalValues()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, xy);
    QFETCH(double, angle);
    // Mohr's circle: centre (X + Y) / 2, radius sqrt(((X - Y) / 2)^2 + XY^2).
    const double mean = (x + y) / 2;
    const double radius = std::sqrt((x - y) * (x - y) / 4 + xy * xy);
    // Calling the static function directly lets the rows with shear be tested, which no
    // single-wheel result could produce.
    const std::array<double, 3> pv = StdRoadResults::principalHorizontal(x, y, xy);
    CHECK_NEAR(pv[0], mean + radius);
    CHECK_NEAR(pv[1], mean - radius);
    CHECK_NEAR(pv[2], angle);

    // The tables carry them: one wheel has no horizontal shear, so only the XY = 0 rows can come from a kernel.
    if (xy == 0.0) {
        QObject owner;
        // Y comes first because the radial stress ends up in Y and the tangential stress in X.
        // With unit pressure the table holds x and y themselves.
        auto stress = [&](int, int) -> Stress { return {y, x, 0.0, 0.0}; };
        StdRoadResults *r = makeResult(1, TWO_LAYERS, 1, 1.0, stress, noDisplacement, &owner);
        CHECK_NEAR(r->getSigma(1, 0, c(ResultComponent::Major)), pv[0]);
        CHECK_NEAR(r->getSigma(1, 0, c(ResultComponent::Minor)), pv[1]);
        CHECK_NEAR(r->getSigma(1, 0, c(ResultComponent::Angle)), pv[2]);
    }
}

namespace {

// The horizontal design value is the smallest X or Y over the observation points, the vertical one the largest Z,
// and each triple names where and in which direction its value sits. A void helper so that its checks may return:
// callers ask QTest::currentTestFailed() after it.
void checkTripleIsExtreme(const StdRoadResults &r, int plane, bool strains)
{
    auto value = [&](int obs, int comp) {
        return strains ? r.getEpsi(plane, obs, comp) : r.getSigma(plane, obs, comp);
    };
    // A row holds six stress columns from 4 and six strain columns from 10. Each group is point,
    // direction and value horizontally, then the same three vertically.
    const int first = strains ? 10 : 4;
    // Infinite starting values let the first observation point replace them whatever its sign.
    double smallest = std::numeric_limits<double>::infinity();
    double largest = -std::numeric_limits<double>::infinity();
    for (int o = 0; o < r.getObsNb(); ++o) {
        smallest = std::min({smallest, value(o, 0), value(o, 1)});
        largest = std::max(largest, value(o, 2));
    }
    // Points and directions are stored as doubles among the results. Direction 0 stands for X, 1
    // for Y, 2 for Z, and 3 for X and Y sharing the smallest value.
    const int hLoc = int(r.getUResult(plane, first));
    const int hDir = int(r.getUResult(plane, first + 1));
    const double h = r.getUResult(plane, first + 2);
    const QString where = QStringLiteral("plane %1, %2: ").arg(plane).arg(strains ? "strains" : "stresses");
    QCOMPARE_NEAR(h, smallest, tolerance(smallest), qPrintable(where + "the smallest horizontal value; " + ROUNDING));
    QVERIFY2(hDir >= 0 && hDir <= 3, qPrintable(where + QStringLiteral("direction %1").arg(hDir)));
    // The triple names the point and direction of its value.
    QCOMPARE_NEAR(value(hLoc, hDir == 3 ? 1 : hDir), h, tolerance(h),
                  qPrintable(where + QStringLiteral("point %1 direction %2; ").arg(hLoc).arg(hDir) + ROUNDING));
    // For direction 3 the point is that of the smallest Y, which the check above has used, so X
    // must be searched over the points. With X = 0.2 under the wheel and Y = 0.2 midway, the point
    // is 1 and the smallest X is found at 0.
    if (hDir == 3) { // the smallest X equals the smallest Y, wherever each sits
        double smallestX = value(0, 0);
        for (int o = 1; o < r.getObsNb(); ++o)
            smallestX = std::min(smallestX, value(o, 0));
        QCOMPARE_NEAR(smallestX, h, tolerance(h), qPrintable(where + "the smallest X; " + ROUNDING));
    }
    const int vLoc = int(r.getUResult(plane, first + 3));
    // The vertical triple has only one possible direction, so its code is fixed.
    QCOMPARE(r.getUResult(plane, first + 4), 2.0);
    const double v = r.getUResult(plane, first + 5);
    QCOMPARE_NEAR(v, largest, tolerance(largest), qPrintable(where + "the largest vertical value; " + ROUNDING));
    QCOMPARE_NEAR(value(vLoc, 2), v, tolerance(v),
                  qPrintable(where + QStringLiteral("point %1 vertically; ").arg(vLoc) + ROUNDING));
}

} // namespace

void TestStdRoadResults::designTriplesSingleWheel_data()
{
    QTest::addColumn<double>("sr");
    QTest::addColumn<double>("st");
    QTest::addColumn<double>("direction");
    // The first column, sr, becomes Y and the second, st, becomes X. Here Y = 0.5 and X = 0.2, so
    // X is the smaller and the direction is 0.
    QTest::newRow("Y greater: X governs") << 0.5 << 0.2 << 0.0;
    QTest::newRow("X greater: Y governs") << 0.2 << 0.5 << 1.0;
    QTest::newRow("equal") << -0.4 << -0.4 << 3.0;
}

void TestStdRoadResults::designTriplesSingleWheel()
{
    QFETCH(double, sr);
    QFETCH(double, st);
    QFETCH(double, direction);
    const double p = 0.662;
    QObject owner;
    StdRoadResults *r = makeResult(
        1, TWO_LAYERS, 1, p,
        [&](int, int) -> Stress {
            return {sr, st, 0.7, 0.0};
        },
        noDisplacement, &owner);
    // The kernel gives the same stresses on the three planes, so the expected triple is the same
    // for each, whatever the layer.
    for (int j = 0; j < 3; ++j) {
        QCOMPARE(r->getUResult(j, 4), 0.0);
        QCOMPARE(r->getUResult(j, 5), direction);
        CHECK_NEAR(r->getUResult(j, 6), p * std::min(sr, st));
        QCOMPARE(r->getUResult(j, 7), 0.0);
        QCOMPARE(r->getUResult(j, 8), 2.0);
        CHECK_NEAR(r->getUResult(j, 9), p * 0.7);
        // The strain direction must match the stress direction: by Hooke's law the X and Y strains
        // differ by (1 + nu) * (X - Y) / E, which has the sign of X - Y.
        QCOMPARE(r->getUResult(j, 11), direction);
        checkTripleIsExtreme(*r, j, false);
        // A failed check inside the helper returns only from the helper, so the loop has to be
        // left explicitly.
        if (QTest::currentTestFailed())
            return;
        checkTripleIsExtreme(*r, j, true);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestStdRoadResults::designTriplesTwin_data()
{
    // Columns ending in 0 are the stresses under a wheel (point 0), those ending in m are midway
    // (point 1). Each expected list is a triple of point, direction and value.
    QTest::addColumn<double>("x0");
    QTest::addColumn<double>("y0");
    QTest::addColumn<double>("z0");
    QTest::addColumn<double>("xm");
    QTest::addColumn<double>("ym");
    QTest::addColumn<double>("zm");
    QTest::addColumn<QList<double>>("horizontal");
    QTest::addColumn<QList<double>>("vertical");

    QTest::newRow("middle holds the smaller X, below Y")
        << 1.0 << 1.0 << 1.0 << -0.5 << 0.4 << 0.5 << QList<double>{1, 0, -0.5} << QList<double>{0, 2, 1.0};
    // Ties are settled differently: the horizontal search keeps the point under the wheel, while
    // the vertical one takes the middle.
    QTest::newRow("equal at both points: wheel horizontally, middle vertically")
        << 0.3 << 0.6 << 0.8 << 0.3 << 0.6 << 0.8 << QList<double>{0, 0, 0.3} << QList<double>{1, 2, 0.8};
    // The equal pair is X under the wheel and Y midway, both 0.2. Direction 3 then goes with the
    // point of the smallest Y, here 1.
    QTest::newRow("Xm equal to Ym: direction 3 where Ym is")
        << 0.2 << 0.7 << 0.1 << 0.5 << 0.2 << 0.3 << QList<double>{1, 3, 0.2} << QList<double>{1, 2, 0.3};
    QTest::newRow("Y under the wheel governs")
        << 0.9 << -0.3 << 0.5 << 0.8 << 0.1 << 0.7 << QList<double>{0, 1, -0.3} << QList<double>{1, 2, 0.7};
}

void TestStdRoadResults::designTriplesTwin()
{
    QFETCH(double, x0);
    QFETCH(double, y0);
    QFETCH(double, z0);
    QFETCH(double, xm);
    QFETCH(double, ym);
    QFETCH(double, zm);
    QFETCH(QList<double>, horizontal);
    QFETCH(QList<double>, vertical);
    // Unit pressure; the other wheel (distance e) contributes nothing, the middle gets twice the e/2 response.
    auto stress = [&](int, int k) -> Stress {
        // Since the contribution at distance e is zero, the values given here reach point 0
        // unchanged.
        if (k == 0)
            return {y0, x0, z0, 0.0};
        // Halved because the result doubles the response at e/2: xm = -0.5 is passed as -0.25 and
        // comes back as -0.5.
        if (k == 1)
            return {ym / 2, xm / 2, zm / 2, 0.0};
        return {0.0, 0.0, 0.0, 0.0};
    };
    QObject owner;
    StdRoadResults *r = makeResult(2, TWO_LAYERS, 3, 1.0, stress, noDisplacement, &owner);
    for (int j = 0; j < 3; ++j) {
        for (int col = 0; col < 3; ++col) {
            CHECK_NEAR(r->getUResult(j, 4 + col), horizontal.at(col));
            CHECK_NEAR(r->getUResult(j, 7 + col), vertical.at(col));
        }
        checkTripleIsExtreme(*r, j, false);
        if (QTest::currentTestFailed())
            return;
        // Strains are checked only against the general rule, not against the listed triples:
        // Hooke's law mixes the three normal stresses, so the governing strain may sit at another
        // point than the governing stress.
        checkTripleIsExtreme(*r, j, true);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestStdRoadResults::deflectionsAndRadii()
{
    QObject owner;
    {
        const double p = 0.662;
        // Unit-pressure surface deflection of a half-space, 2(1 - nu^2) a / E with a = 0.15, E = 1000, nu = 0.35.
        auto disp = [](int j, int) -> Displacement {
            // Entry 1 is the deflection and entry 2 the radius of curvature. The other planes are
            // filled with 9 so that reading anything but the surface plane gives a visibly wrong
            // value.
            return j == 0 ? Displacement{0, 0.00026325, 0.3, 0, 0, 0} : Displacement{9, 9, 9, 9, 9, 9};
        };
        StdRoadResults *r = makeResult(
            1, TWO_LAYERS, 1, p, [](int, int) { return Stress{}; }, disp, &owner);
        const double w = r->getDeflex(0);
        // 0.00026325 m x 0.662 MPa = 17.42715 (1/100 mm).
        QCOMPARE_NEAR(w, 17.427, 0.0005, "the published figure has three decimals");
        // The unit-pressure radius is divided by the pressure, not multiplied: a heavier load
        // bends the surface more tightly. Here 2 * 0.3 / 0.662 is about 0.906.
        CHECK_NEAR(r->getRdc(0), 2 * 0.3 / p);
        // A single wheel has no second observation point, so its deflection reads as zero.
        QCOMPARE(r->getDeflex(1), 0.0);
    }
    {
        const double p = 0.6;
        auto disp = [](int j, int k) -> Displacement {
            if (j != 0)
                return {9, 9, 9, 9, 9, 9};
            const double w[] = {1e-4, 2e-4, 5e-5};
            // The negative radius checks that the sign is dropped. The 7.0 at distance e must have
            // no influence, as the radius under a wheel uses only the value at distance 0.
            const double radius[] = {-0.5, 0.8, 7.0};
            return {0, w[k], radius[k], 0, 0, 0};
        };
        StdRoadResults *r = makeResult(
            2, TWO_LAYERS, 3, p, [](int, int) { return Stress{}; }, disp, &owner);
        // Deflections add up over the wheels and are converted from metres to hundredths of a
        // millimetre by 1e5: 0.6 * 1.5e-4 * 1e5 = 9 under a wheel and 2 * 0.6 * 2e-4 * 1e5 = 24
        // midway.
        CHECK_NEAR(r->getDeflex(0), p * (1e-4 + 5e-5) * 1e5);
        CHECK_NEAR(r->getDeflex(1), 2 * p * 2e-4 * 1e5);
        CHECK_NEAR(r->getRdc(0), 2 * 0.5 / p);
        // No factor 2 here, unlike under a wheel: 0.8 / 0.6 is about 1.333, against 2 * 0.5 / 0.6,
        // about 1.667, at point 0.
        CHECK_NEAR(r->getRdc(1), 0.8 / p);
    }
}

void TestStdRoadResults::resultRows()
{
    const QList<LayerSpec> layers{
        {0.08, 7000.0, 0.35, {0.0, 0.08}}, {0.25, 23000.0, 0.25, {0.08, 0.33}}, {0.0, 120.0, 0.35, {0.33}}};
    QObject owner;
    auto stress = [](int j, int k) -> Stress { return {0.1 * j - 0.2, 0.05 * j + 0.1 * k, 0.9 - 0.1 * j, 0.0}; };
    StdRoadResults *r = makeResult(2, layers, 3, 0.662, stress, noDisplacement, &owner);
    QCOMPARE(r->getUResultNb(), 5);
    // There is one row per plane, not per layer, so a layer's properties repeat for each of its
    // planes. Depths 0.08 and 0.33 appear twice, once with the layer above and once with the layer
    // below.
    const double thickness[] = {0.08, 0.08, 0.25, 0.25, SEMI_INFINITE};
    const double modulus[] = {7000, 7000, 23000, 23000, 120};
    const double nu[] = {0.35, 0.35, 0.25, 0.25, 0.35};
    const double depth[] = {0.0, 0.08, 0.08, 0.33, 0.33};
    for (int j = 0; j < 5; ++j) {
        QCOMPARE(r->getUResult(j, 0), thickness[j]);
        QCOMPARE(r->getUResult(j, 1), modulus[j]);
        QCOMPARE(r->getUResult(j, 2), nu[j]);
        QCOMPARE(r->getUResult(j, 3), depth[j]);
        checkTripleIsExtreme(*r, j, false);
        if (QTest::currentTestFailed())
            return;
        checkTripleIsExtreme(*r, j, true);
        if (QTest::currentTestFailed())
            return;
    }
    // Indices outside the table read as 0.0. Five planes make rows 0 to 4 valid, and 4 layer
    // columns plus two groups of 6 make columns 0 to 15 valid.
    QCOMPARE(r->getUResult(5, 0), 0.0);
    QCOMPARE(r->getUResult(0, 16), 0.0);
    QCOMPARE(r->getUResult(-1, 3), 0.0);
}

void TestStdRoadResults::kernelAbsentGivesZeroTriples_data()
{
    QTest::addColumn<int>("obsNb");
    QTest::addColumn<int>("radialNb");
    QTest::addColumn<QList<double>>("row");
    // With zero stresses X equals Y, hence direction 3. The twin row differs only in the vertical
    // point, which is 1 because a vertical tie goes to the middle.
    QTest::newRow("single wheel") << 1 << 1 << QList<double>{0, 3, 0, 0, 2, 0, 0, 3, 0, 0, 2, 0};
    QTest::newRow("twin wheels") << 2 << 3 << QList<double>{0, 3, 0, 1, 2, 0, 0, 3, 0, 1, 2, 0};
}

void TestStdRoadResults::kernelAbsentGivesZeroTriples()
{
    QFETCH(int, obsNb);
    QFETCH(int, radialNb);
    QFETCH(QList<double>, row);
    QObject owner;
    StdRoadResults *r = makeResult(
        obsNb, TWO_LAYERS, radialNb, 0.662, [](int, int) { return Stress{}; }, noDisplacement, &owner);
    for (int j = 0; j < 3; ++j) {
        for (int col = 0; col < 12; ++col)
            QCOMPARE(r->getUResult(j, 4 + col), row.at(col));
    }
    for (int o = 0; o < obsNb; ++o) {
        // A zero radius from the kernel must give a zero result for each observation point.
        QCOMPARE(r->getDeflex(o), 0.0);
        QCOMPARE(r->getRdc(o), 0.0);
    }
}

void TestStdRoadResults::consoleTrace()
{
    // The capture has to start before the result is built, as the trace is printed during the
    // calculation.
    StdoutCapture out;
    {
        auto disp = [](int, int k) -> Displacement { return {0, 0, k == 0 ? 0.5 : 0.25, 0, 0, 0}; };
        // Declared in the inner block so that the result is destroyed, and its destructor has
        // printed, before the captured text is compared.
        QObject owner;
        makeResult(
            2, TWO_LAYERS, 3, 1.0,
            [](int, int) {
                return Stress{0.1, 0.2, 0.3, 0.0};
            },
            disp, &owner);
    }
    // The whole output is compared, so an extra or reordered line fails the test. The numbers 1
    // and 0.25 match the radii at the two points: 2 * 0.5 / 1.0 and 0.25 / 1.0.
    QCOMPARE(out.text(), QStringLiteral("coeffaJumelage : init\ncoeffaJumelage : conf\n1\n0.25\n~StdRoadResults\n"));
}

void TestStdRoadResults::nanWarnsOnGoverningPoint()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QObject owner;
    StdoutCapture out;
    makeResult(
        2, TWO_LAYERS, 3, 1.0,
        [&](int j, int) -> Stress {
            // Only the radial stress of plane 1 is not a number. It goes into Y, and through
            // Hooke's law into the three normal strains, so both the stress and the strain
            // warnings are expected.
            return {j == 1 ? nan : 0.1, 0.2, 0.3, 0.0};
        },
        noDisplacement, &owner);
    const QString text = out.text();
    // Only the presence of the warning is checked, because the captured text also holds the
    // ordinary trace.
    QVERIFY2(text.contains(QStringLiteral("Attention : sigma utile\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Attention : epsi utile\n")), qPrintable(text));
}

void TestStdRoadResults::emptyResult()
{
    // No initResults call: the calculation steps must cope with a result that has no arrays, and
    // the getters must then return zero for the first indices too.
    StdRoadResults r;
    r.coeffaJumelage();
    r.calculateResults();
    r.fillUResults();
    QCOMPARE(r.getObsNb(), 0);
    QCOMPARE(r.getNbPlan(), 0);
    QCOMPARE(r.getUResultNb(), 0);
    QCOMPARE(r.getSigma(0, 0, 0), 0.0);
    QCOMPARE(r.getEpsi(0, 0, 2), 0.0);
    QCOMPARE(r.getDeflex(0), 0.0);
    QCOMPARE(r.getRdc(0), 0.0);
    QCOMPARE(r.getUResult(0, 0), 0.0);
}

// The main function creates an application object without a GUI, so the test runs without a
// display. The moc output is included after it because the Q_OBJECT class is defined in this
// source file, not in a header.
QTEST_GUILESS_MAIN(TestStdRoadResults)
#include "tst_stdroadresults.moc"
