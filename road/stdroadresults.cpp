/*
 * Turns unit-pressure kernel output for a layered road structure into stresses, strains,
 * deflections and curvature radii at one or two observation points, then into rows for a results
 * table. Data flows through shared members: initResults stores the counts, pressure and kernel
 * arrays, coeffaJumelage builds the weights, calculateResults combines them into the stress and
 * strain tables and picks design values, and fillUResults joins those to the layer data. The calls
 * must come in that order, because each step reads what earlier ones left in the members. The
 * getters then read the finished tables and return zero for an index out of range.
 */
#include "stdroadresults.h"

#include "consoletrace.h"
#include "noyau5displacements.h"
#include "noyau5layertable.h"
#include "noyau5stresses.h"

#include <cmath>

namespace {

// Strains are stored in millionths: a stress of 0.5 over a modulus of 5000 is 0.0001, stored as
// 100.
const double MICRO = 1000000.0;
// Kernel displacements are metres per unit pressure; deflections are shown in 1/100 mm.
const double METRE_TO_HUNDREDTH_MM = 100000.0;
const double PI = 3.14159265358979323846;

const int X = componentIndex(ResultComponent::X);
const int Y = componentIndex(ResultComponent::Y);
const int Z = componentIndex(ResultComponent::Z);
const int MAJOR = componentIndex(ResultComponent::Major);
const int MINOR = componentIndex(ResultComponent::Minor);
const int ANGLE = componentIndex(ResultComponent::Angle);
const int XY = componentIndex(ResultComponent::XY);
const int YZ = componentIndex(ResultComponent::YZ);
const int ZX = componentIndex(ResultComponent::ZX);

// Observation indexes for twin wheels. With a single wheel, index 0 is the sole observation point.
const int WHEEL = 0;
const int MIDDLE = 1;

} // namespace

StdRoadResults::StdRoadResults(QObject *parent) : QObject(parent) {}

StdRoadResults::~StdRoadResults()
{
    ConsoleTrace::line(QStringLiteral("~StdRoadResults"));
}

// The reset calls hand the three arrays to the members' smart pointers, so the caller must not
// free them afterwards. The weights are not rebuilt here, so coeffaJumelage has to follow whenever
// the counts or the pressure change.
void StdRoadResults::initResults(int obsNb, int layerNb, int radialNb, int planeNb, double pressure, double **layerRows,
                                 double *kernelStresses, double *kernelDisplacements)
{
    m_obsNb = obsNb;
    m_layerNb = layerNb;
    m_radialNb = radialNb;
    m_planeNb = planeNb;
    m_pressure = pressure;
    m_layerRows.reset(layerRows);
    m_kernelStresses.reset(kernelStresses);
    m_kernelDisplacements.reset(kernelDisplacements);
}

// The index helper takes radial before plane, the reverse of this method's own parameters;
// swapping them would still compile.
double StdRoadResults::kernelStress(int plane, int radial, int value) const
{
    return m_kernelStresses[Noyau5Stresses::index(radial, plane, m_planeNb, value)];
}

double StdRoadResults::kernelDisplacement(int plane, int radial, int value) const
{
    return m_kernelDisplacements[Noyau5Displacements::index(radial, plane, m_planeNb, value)];
}

int StdRoadResults::layerPointCount(int layer) const
{
    return static_cast<int>(std::lround(m_layerRows[layer][Noyau5LayerTable::POINT_COUNT]));
}

// Builds six weights for each observation point and radial distance. Slots 0 and 1 weight the two
// horizontal stresses, slot 2 the vertical, and slots 3 to 5 the XY, YZ and ZX shears.
// Combinations of counts not handled below keep zero weights.
void StdRoadResults::coeffaJumelage()
{
    m_coefficients.clear();
    ConsoleTrace::line(QStringLiteral("coeffaJumelage : init"));
    const QList<double> zeros{0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    for (int o = 0; o < m_obsNb; ++o) {
        QList<QList<double>> perRadial;
        for (int k = 0; k < m_radialNb; ++k)
            perRadial.append(zeros);
        m_coefficients.append(perRadial);
    }
    ConsoleTrace::line(QStringLiteral("coeffaJumelage : conf"));

    const double p = m_pressure;
    // Under a wheel centre each wheel's tangential stress is across the twin (X) and its radial stress along it (Y);
    // at the middle both wheels give the same contribution, and their shears cancel.
    const QList<double> ownWheel{0.0, p, p, 0.0, p, 0.0};
    if (m_obsNb == 1 && m_radialNb >= 1) {
        m_coefficients[0][0] = ownWheel;
    } else if (m_obsNb == 2 && m_radialNb >= 3) {
        // At the wheel centre, radial 0 is the wheel's own effect and radial 2 the other wheel's.
        // The middle reads radial 1 once with a doubled weight: a pressure of 0.5 gives 1.0.
        m_coefficients[0][0] = ownWheel;
        m_coefficients[0][2] = ownWheel;
        m_coefficients[1][1] = QList<double>{0.0, 2.0 * p, 2.0 * p, 0.0, 0.0, 0.0};
    }
}

void StdRoadResults::calculateResults()
{
    if (m_obsNb <= 0 || m_planeNb <= 0 || !m_kernelStresses || !m_kernelDisplacements || !m_layerRows)
        return;

    // The loop below accumulates with +=, so the table must start from zero on each run.
    m_sigma.assign(static_cast<size_t>(m_planeNb * m_obsNb * RESULT_COMPONENT_COUNT), 0.0);
    for (int o = 0; o < m_obsNb; ++o) {
        for (int j = 0; j < m_planeNb; ++j) {
            double *s = &m_sigma[static_cast<size_t>(tensorIndex(j, o, 0))];
            for (int k = 0; k < m_radialNb; ++k) {
                const QList<double> &c = m_coefficients.at(o).at(k);
                const double sr = kernelStress(j, k, Noyau5Stresses::SIGMA_R);
                const double st = kernelStress(j, k, Noyau5Stresses::SIGMA_THETA);
                const double sz = kernelStress(j, k, Noyau5Stresses::SIGMA_Z);
                const double trz = kernelStress(j, k, Noyau5Stresses::TAU_RZ);
                // With weights 0 and p, X receives the tangential stress and Y the radial one. For
                // p = 0.5, sr = 0.2 and st = 0.4, this radial adds 0.2 to X and 0.1 to Y.
                s[X] += c[0] * sr + c[1] * st;
                s[Y] += c[1] * sr + c[0] * st;
                s[Z] += c[2] * sz;
                s[XY] += c[3] * (sr - st);
                s[YZ] += c[4] * trz;
                s[ZX] += c[5] * trz;
            }
        }
    }
    if (m_obsNb == 2)
        findGoverningObsSigma();

    // Needs the finished stresses, and must precede the principal strains because it resets the
    // whole strain table to zero.
    computeStrains(m_epsi);
    if (m_obsNb == 2)
        findGoverningObsEpsi();

    // Fills the principal columns of the stress table, which the next step reads.
    for (int o = 0; o < m_obsNb; ++o) {
        for (int j = 0; j < m_planeNb; ++j)
            calculatePrincipalValues(j, o);
    }

    // Principal strains from the principal stresses of the same plane.
    forEachPlane([this](int plane, int o, double e, double nu) {
        const double *s = &m_sigma[static_cast<size_t>(tensorIndex(plane, o, 0))];
        double *eps = &m_epsi[static_cast<size_t>(tensorIndex(plane, o, 0))];
        // The vertical stress acts as the third principal stress, so both horizontal principal
        // strains include its Poisson effect.
        eps[MAJOR] = (s[MAJOR] - (s[Z] + s[MINOR]) * nu) * MICRO / e;
        eps[MINOR] = (s[MINOR] - (s[Z] + s[MAJOR]) * nu) * MICRO / e;
        // In an isotropic material the principal strains share the directions of the principal
        // stresses, so the angle is copied.
        eps[ANGLE] = s[ANGLE];
    });

    if (m_obsNb == 1)
        findDesignValuesRoue();
    else if (m_obsNb == 2)
        findDesignValuesJumelage();

    m_deflex.clear();
    m_rdc.clear();
    for (int o = 0; o < m_obsNb; ++o) {
        // Sums the vertical displacement at plane 0 with the same weights as the vertical stress.
        // A weight of 0.5 and a displacement of 0.001 add 50 hundredths of a millimetre.
        double w = 0.0;
        for (int k = 0; k < m_radialNb; ++k)
            w += m_coefficients.at(o).at(k).at(2) * kernelDisplacement(0, k, Noyau5Displacements::W) *
                 METRE_TO_HUNDREDTH_MM;
        m_deflex.append(w);
    }
    // Observation o reads radial o directly instead of summing over radials, hence the double
    // bound. A kernel value of 100 at pressure 0.5 gives 400 for the first point and 200 for the
    // second.
    for (int o = 0; o < m_obsNb && o < m_radialNb; ++o) {
        const double value = std::fabs(kernelDisplacement(0, o, Noyau5Displacements::CURVATURE_RADIUS));
        m_rdc.append(o == 0 ? 2.0 * value / m_pressure : value / m_pressure);
    }
    // qAsConst keeps the range loop from detaching the Qt list.
    for (double r : qAsConst(m_rdc))
        ConsoleTrace::line(QString::number(r));
}

// Applies Hooke's law for an isotropic material. A lone X stress of 1 with modulus 5000 and
// Poisson ratio 0.35 gives 200 in X and -70 in both Y and Z.
void StdRoadResults::computeStrains(Tensor &strains) const
{
    strains.assign(static_cast<size_t>(m_planeNb * m_obsNb * RESULT_COMPONENT_COUNT), 0.0);
    forEachPlane([this, &strains](int plane, int o, double e, double nu) {
        const double *s = &m_sigma[static_cast<size_t>(tensorIndex(plane, o, 0))];
        double *eps = &strains[static_cast<size_t>(tensorIndex(plane, o, 0))];
        eps[X] = (s[X] - (s[Y] + s[Z]) * nu) * MICRO / e;
        eps[Y] = (s[Y] - (s[X] + s[Z]) * nu) * MICRO / e;
        eps[Z] = (s[Z] - (s[X] + s[Y]) * nu) * MICRO / e;
        // This is the tensor shear strain, half the engineering shear angle.
        for (int c : {XY, YZ, ZX})
            eps[c] = (nu + 1.0) * s[c] * MICRO / e;
    });
}

// The plane counter restarts for each observation point. With layers of 2 and 3 points, planes 0
// and 1 use the first layer's properties and planes 2 to 4 the second's. The bound on m_planeNb
// keeps the visitor inside the tables if the layer counts add up to more.
template <typename Visit> void StdRoadResults::forEachPlane(Visit visit) const
{
    // Planes are numbered layer by layer; each plane takes the modulus and Poisson ratio of its layer.
    for (int o = 0; o < m_obsNb; ++o) {
        int plane = 0;
        for (int i = 0; i < m_layerNb; ++i) {
            const double e = m_layerRows[i][Noyau5LayerTable::MODULUS];
            const double nu = m_layerRows[i][Noyau5LayerTable::POISSON];
            for (int n = layerPointCount(i); n > 0 && plane < m_planeNb; --n, ++plane)
                visit(plane, o, e, nu);
        }
    }
}

void StdRoadResults::calculatePrincipalValues(int plane, int obs)
{
    double *s = &m_sigma[static_cast<size_t>(tensorIndex(plane, obs, 0))];
    const std::array<double, 3> principal = principalHorizontal(s[X], s[Y], s[XY]);
    s[MAJOR] = principal[0];
    s[MINOR] = principal[1];
    s[ANGLE] = principal[2];
}

// Rotates the horizontal stresses to their principal axes using half-angle formulas, where f is
// the diameter of Mohr's circle. For x = 3, y = 1, xy = 1, f is 2.828 and i is 0.707, giving a
// major of 3.414, a minor of 0.586 and an angle of -0.393 radians.
std::array<double, 3> StdRoadResults::principalHorizontal(double x, double y, double xy)
{
    const double d = x - y;
    const double f = std::sqrt(4.0 * xy * xy + d * d);
    double c;
    double sn;
    // The circle has shrunk to a point, so dividing by f is meaningless; the larger axis is taken
    // as major without rotation.
    if (f < 1e-20) {
        c = (x >= y) ? 1.0 : 0.0;
        sn = (x >= y) ? 0.0 : 1.0;
    } else {
        double i = std::fabs(d) / f;
        if (x < y)
            i = -i;
        // The limits keep rounding from putting a negative number under the square root.
        c = (i <= -1.0) ? 0.0 : std::sqrt((i + 1.0) * 0.5);
        sn = (i >= 1.0) ? 0.0 : std::sqrt((1.0 - i) * 0.5);
    }
    // Giving sr the sign opposite to xy makes the shear term add to the major value and reduce the
    // minor one.
    const double sr = (xy > 0.0) ? -sn : sn;
    const double major = x * c * c + y * sr * sr - 2.0 * xy * sr * c;
    const double minor = x * sr * sr + y * c * c + 2.0 * xy * sr * c;
    double angle;
    // Near a quarter turn the atan argument would divide by zero. This happens for x < y without
    // shear, where sr is 1.
    if (sr > 0.99999999)
        angle = PI / 2.0;
    else if (sr < -0.999999)
        angle = -PI / 2.0;
    else
        angle = std::atan(sr / std::sqrt(1.0 - sr * sr));
    return {major, minor, angle};
}

// Records for each plane and component which point has the larger value: 1 for the middle, also on
// a tie, and 0 for the wheel.
void StdRoadResults::findGoverningObs(const Tensor &table, QList<QList<int>> &governing, const char *warning) const
{
    for (int j = 0; j < m_planeNb; ++j)
        governing.append(QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Rows are appended, so writing starts at the first new one and leaves earlier rows untouched.
    const int first = governing.size() - m_planeNb;
    for (int j = 0; j < m_planeNb; ++j) {
        for (int c = 0; c < RESULT_COMPONENT_COUNT; ++c) {
            const double wheel = table[static_cast<size_t>(tensorIndex(j, WHEEL, c))];
            const double middle = table[static_cast<size_t>(tensorIndex(j, MIDDLE, c))];
            governing[first + j][c] = (middle >= wheel) ? 1 : 0;
        }
    }
    // Only a NaN can make the two comparisons disagree.
    for (int j = 0; j < m_planeNb; ++j) {
        for (int c = 0; c < RESULT_COMPONENT_COUNT; ++c) {
            const double wheel = table[static_cast<size_t>(tensorIndex(j, WHEEL, c))];
            const double middle = table[static_cast<size_t>(tensorIndex(j, MIDDLE, c))];
            const int entry = governing.at(first + j).at(c);
            // With a NaN, middle >= wheel is false and stores 0, while wheel > middle is false
            // too, so the second half triggers the warning.
            if ((wheel > middle && entry == 1) || (!(wheel > middle) && entry == 0))
                ConsoleTrace::line(QString::fromLatin1(warning));
        }
    }
}

void StdRoadResults::findGoverningObsSigma()
{
    findGoverningObs(m_sigma, m_governingSigma, "Attention : sigma utile");
}

void StdRoadResults::findGoverningObsEpsi()
{
    findGoverningObs(m_epsi, m_governingEpsi, "Attention : epsi utile");
}

// Returns location, direction and value for the smaller of X and Y: x = -0.3 and y = 0.1 give the
// X direction with -0.3.
QList<double> StdRoadResults::horizontalTripleRoue(const Tensor &table, int plane) const
{
    const double x = table[static_cast<size_t>(tensorIndex(plane, WHEEL, X))];
    const double y = table[static_cast<size_t>(tensorIndex(plane, WHEEL, Y))];
    if (y > x)
        return {LOCATION_WHEEL, DIRECTION_X, x};
    if (x > y)
        return {LOCATION_WHEEL, DIRECTION_Y, y};
    return {LOCATION_WHEEL, DIRECTION_XY_EQUAL, y};
}

void StdRoadResults::findDesignValuesRoue()
{
    // Each design row holds four triples, in the order horizontal stress, vertical stress,
    // horizontal strain, vertical strain. The twin-wheel variant keeps the same order, so
    // fillUResults can treat both alike.
    for (int j = 0; j < m_planeNb; ++j) {
        QList<double> values = horizontalTripleRoue(m_sigma, j);
        values << LOCATION_WHEEL << DIRECTION_Z << m_sigma[static_cast<size_t>(tensorIndex(j, WHEEL, Z))];
        values << horizontalTripleRoue(m_epsi, j);
        values << LOCATION_WHEEL << DIRECTION_Z << m_epsi[static_cast<size_t>(tensorIndex(j, WHEEL, Z))];
        m_designValues.append(values);
    }
}

QList<double> StdRoadResults::horizontalTripleJumelage(const Tensor &table, int plane) const
{
    // The smaller (more tensile) of the two points for each direction; the wheel centre on a tie.
    auto governing = [&](int comp, double &value, double &location) {
        const double wheel = table[static_cast<size_t>(tensorIndex(plane, WHEEL, comp))];
        const double middle = table[static_cast<size_t>(tensorIndex(plane, MIDDLE, comp))];
        if (middle >= wheel) {
            value = wheel;
            location = LOCATION_WHEEL;
        } else {
            value = middle;
            location = LOCATION_MIDDLE;
        }
    };
    double xm, xLoc, ym, yLoc;
    governing(X, xm, xLoc);
    governing(Y, ym, yLoc);
    if (ym > xm)
        return {xLoc, DIRECTION_X, xm};
    if (xm > ym)
        return {yLoc, DIRECTION_Y, ym};
    return {yLoc, DIRECTION_XY_EQUAL, ym};
}

QList<double> StdRoadResults::verticalTripleJumelage(const Tensor &table, int plane) const
{
    // The larger (more compressive) of the two points; the middle on a tie.
    const double wheel = table[static_cast<size_t>(tensorIndex(plane, WHEEL, Z))];
    const double middle = table[static_cast<size_t>(tensorIndex(plane, MIDDLE, Z))];
    if (middle >= wheel)
        return {LOCATION_MIDDLE, DIRECTION_Z, middle};
    return {LOCATION_WHEEL, DIRECTION_Z, wheel};
}

void StdRoadResults::findDesignValuesJumelage()
{
    for (int j = 0; j < m_planeNb; ++j) {
        QList<double> values = horizontalTripleJumelage(m_sigma, j);
        values << verticalTripleJumelage(m_sigma, j);
        values << horizontalTripleJumelage(m_epsi, j);
        values << verticalTripleJumelage(m_epsi, j);
        m_designValues.append(values);
    }
}

void StdRoadResults::fillUResults()
{
    if (!m_layerRows)
        return;
    // Runs on across layers, in the same order as forEachPlane, so that it also selects the
    // matching design row.
    int plane = 0;
    for (int i = 0; i < m_layerNb && i < LAYER_ROWS; ++i) {
        const double *row = m_layerRows[i];
        const int points = layerPointCount(i);
        for (int j = 0; j < points; ++j, ++plane) {
            QList<double> u{row[Noyau5LayerTable::THICKNESS], row[Noyau5LayerTable::MODULUS],
                            row[Noyau5LayerTable::POISSON], row[Noyau5LayerTable::FIRST_DEPTH + j]};
            if (plane < m_designValues.size())
                u << m_designValues.at(plane);
            // Pads short rows to the table width, so a plane without design values shows zeros
            // after its four layer values.
            while (u.size() < UROW_COLUMNS)
                u << 0.0;
            m_uResults.append(u);
        }
    }
}

// The emptiness test covers calls made before any calculation. It serves for strains as well,
// since calculateResults sizes both tables alike.
bool StdRoadResults::validPoint(int plane, int obs, int comp) const
{
    return plane >= 0 && plane < m_planeNb && obs >= 0 && obs < m_obsNb && comp >= 0 && comp < RESULT_COMPONENT_COUNT &&
           !m_sigma.empty();
}

double StdRoadResults::getSigma(int plane, int obs, int comp) const
{
    return validPoint(plane, obs, comp) ? m_sigma[static_cast<size_t>(tensorIndex(plane, obs, comp))] : 0.0;
}

double StdRoadResults::getEpsi(int plane, int obs, int comp) const
{
    return validPoint(plane, obs, comp) ? m_epsi[static_cast<size_t>(tensorIndex(plane, obs, comp))] : 0.0;
}

double StdRoadResults::getDeflex(int obs) const
{
    return (obs >= 0 && obs < m_deflex.size()) ? m_deflex.at(obs) : 0.0;
}

double StdRoadResults::getRdc(int obs) const
{
    return (obs >= 0 && obs < m_rdc.size()) ? m_rdc.at(obs) : 0.0;
}

double StdRoadResults::getUResult(int row, int col) const
{
    // The row must be checked before the column, because the column test already reads that row.
    if (row < 0 || row >= m_uResults.size() || col < 0 || col >= m_uResults.at(row).size())
        return 0.0;
    return m_uResults.at(row).at(col);
}
