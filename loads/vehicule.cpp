/*
 * Holds a vehicle's footprints and traffic and keeps the boxes that enclose the footprints. Adding
 * a footprint creates a Charge, puts it in the list and widens the box, while removal and
 * majCharge rebuild the box by a pass over the list. Insertion and rebuilding take the extent of
 * the turned shape from getLoadMaxMin; appending uses the plain half-sizes. Footprints and traffic
 * passed in are copied, so the caller keeps its own objects.
 */
#include "vehicule.h"

#include "charge.h"
#include "trafic.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double PI = 3.141592653589793;

// atan(num / den) with the quotient's infinities taken as +-pi/2 and 0/0 taken as 0, so that a degenerate ellipse
// still yields a finite box.
double atanOfQuotient(double num, double den)
{
    if (den == 0.0) {
        if (num == 0.0)
            return 0.0;
        // A zero denominator still has a sign, which picks the side: 2 over -0.0 gives -pi/2.
        return (num > 0.0) == !std::signbit(den) ? PI / 2.0 : -PI / 2.0;
    }
    return std::atan(num / den);
}
} // namespace

Vehicule::Vehicule(QObject *parent) : QObject(parent), m_trafic(new Trafic(this)) {}

Vehicule::~Vehicule()
{
    // Drops the pointers only; the footprints are children of the vehicle and QObject's destructor
    // deletes them.
    m_charges.clear();
    // Deleting a child detaches it from its parent, so QObject's destructor won't delete it a
    // second time.
    delete m_trafic;
    m_trafic = nullptr;
}

Charge *Vehicule::getCharge(int index) const
{
    if (index < 0 || index >= m_charges.size())
        return nullptr;
    return m_charges.at(index);
}

void Vehicule::setTrafic(Trafic *source)
{
    // A null source leaves this new traffic at its default values, so m_trafic is never null after
    // the call.
    auto *copy = new Trafic(this);
    if (source) {
        copy->setNbMvtT(source->getNbMvtT());
        copy->setNbMvtU(source->getNbMvtU());
        copy->setMvtUnit(source->getMvtUnit());
        copy->setTauxAcc(source->getTauxAcc());
        copy->setBalayage(source->getBalayage());
        copy->setVitesse(source->getVitesse());
    }
    // The source may be our own traffic: copy first, delete afterwards.
    delete m_trafic;
    m_trafic = copy;
}

void Vehicule::ajouterCharge(int type, double x, double y, double rx, double ry, double alpha, double P)
{
    ajouterCharge(type, x, y, rx, ry, alpha, P, 0);
}

void Vehicule::ajouterCharge(int type, double x, double y, double rx, double ry, double alpha, double P,
                             int localisation)
{
    m_charges.append(new Charge(this, type, x, y, rx, ry, alpha, P, localisation));
    updateExtremaGrille(x, y, rx, ry, localisation);
}

void Vehicule::ajouterCharge(Charge *source)
{
    if (!source)
        return;
    ajouterCharge(source->getType(), source->getX(), source->getY(), source->getRx(), source->getRy(),
                  source->getAlpha(), source->getP(), source->getLocalisation());
}

void Vehicule::updateExtremaGrille(double x, double y, double rx, double ry, int localisation)
{
    m_minX = std::min(m_minX, x - rx);
    m_maxX = std::max(m_maxX, x + rx);
    m_minY = std::min(m_minY, y - ry);
    m_maxY = std::max(m_maxY, y + ry);
    // The second box covers only footprints appended with localisation 0.
    if (localisation == 0) {
        m_min0X = std::min(m_min0X, x - rx);
        m_max0X = std::max(m_max0X, x + rx);
        m_min0Y = std::min(m_min0Y, y - ry);
        m_max0Y = std::max(m_max0Y, y + ry);
    }
}

void Vehicule::insertCharge(int index, int type, double x, double y, double rx, double ry, double alpha, double P)
{
    // Out-of-range positions are clamped: -3 inserts at the front, and anything past the end
    // appends.
    const int at = std::clamp(index, 0, int(m_charges.size()));
    m_charges.insert(at, new Charge(this, type, x, y, rx, ry, alpha, P, 0));
    // Must follow the insertion, because the callee reads the list size to recognise the first
    // footprint.
    updateExtremaGrilleAjout(x, y, rx, ry, alpha, type);
}

void Vehicule::retirerCharge(int index)
{
    // The footprint stays a child of the vehicle: the interface may still hold it.
    if (index >= 0 && index < m_charges.size())
        m_charges.removeAt(index);
    updateExtremaGrille();
}

void Vehicule::resetBox()
{
    m_minX = EMPTY_MIN;
    m_maxX = EMPTY_MAX;
    m_minY = EMPTY_MIN;
    m_maxY = EMPTY_MAX;
}

// Starts over from the list because a box can't be shrunk from its limits alone: they don't tell
// which footprint set them.
void Vehicule::updateExtremaGrille()
{
    // With no footprint left the box goes back to its empty state, as for a new vehicle.
    resetBox();
    bool first = true;
    for (const Charge *c : qAsConst(m_charges)) {
        const QList<double> b =
            getLoadMaxMin(c->getType(), c->getX(), c->getY(), c->getRx(), c->getRy(), c->getAlpha());
        if (first) {
            m_minX = b[0];
            m_maxX = b[1];
            m_minY = b[2];
            m_maxY = b[3];
            first = false;
        } else {
            m_minX = std::min(m_minX, b[0]);
            m_maxX = std::max(m_maxX, b[1]);
            m_minY = std::min(m_minY, b[2]);
            m_maxY = std::max(m_maxY, b[3]);
        }
    }
}

void Vehicule::updateExtremaGrilleAjout(double x, double y, double rx, double ry, double alpha, int type)
{
    const QList<double> b = getLoadMaxMin(type, x, y, rx, ry, alpha);
    // A size of 1 means the footprint just inserted is alone, so its limits replace the old ones
    // instead of being merged with them.
    if (m_charges.size() == 1) {
        m_minX = b[0];
        m_maxX = b[1];
        m_minY = b[2];
        m_maxY = b[3];
    } else {
        m_minX = std::min(m_minX, b[0]);
        m_maxX = std::max(m_maxX, b[1]);
        m_minY = std::min(m_minY, b[2]);
        m_maxY = std::max(m_maxY, b[3]);
    }
}

void Vehicule::majCharge()
{
    updateExtremaGrille();
}

// Converts between a load and a pressure through the footprint's area: with an area of 0.5, a
// value of 10 becomes a pressure of 20, or a load of 5 the other way.
double Vehicule::getPressionPoid(int type, double rx, double ry, double value, bool toPressure) const
{
    const double a = Charge::area(type, rx, ry);
    if (toPressure)
        return a == 0.0 ? 0.0 : value / a; // a footprint of no area carries no pressure (no division by zero)
    return value * a;
}

// Returns min x, max x, min y, max y in that order, which the callers read by index. Type 0
// ignores the orientation; alpha is in degrees.
QList<double> Vehicule::getLoadMaxMin(int type, double x, double y, double rx, double ry, double alpha) const
{
    if (type == 0)
        return {x - rx, x + rx, y - ry, y + ry};

    double t = alpha * PI / 180.0;
    if (type == 1) {
        const double c = std::cos(t);
        const double s = std::sin(t);
        auto X = [&](double th) { return x + c * rx * std::cos(th) - s * ry * std::sin(th); };
        auto Y = [&](double th) { return y + s * rx * std::cos(th) + c * ry * std::sin(th); };
        // The extremes of the turned ellipse lie where the derivative of X or Y is zero, which
        // gives these two tangents. The opposite extreme is half a turn further on; min and max
        // then sort the pair, since either may be the larger. With rx 2, ry 1 and 90 degrees, the
        // half-width is 1 and the half-height 2.
        const double th1 = atanOfQuotient(-(s * ry), c * rx);
        const double th2 = atanOfQuotient(c * ry, s * rx);
        const double x1 = X(th1), x2 = X(th1 + PI);
        const double y1 = Y(th2), y2 = Y(th2 + PI);
        return {std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)};
    }

    // Rectangle: fold the orientation into [0, pi) (its box repeats every half turn); fmod keeps a huge angle from
    // looping for ever.
    t = std::fmod(t, PI);
    // fmod keeps the sign of its argument, so -30 degrees stays negative and becomes 150 here.
    if (t < 0.0)
        t += PI;
    const double c = std::cos(t);
    const double s = std::sin(t);
    // The sine is not negative in the folded range, so only the cosine needs fabs. With rx 2, ry 1
    // and 150 degrees, hx is about 2.23 and hy about 1.87.
    const double hx = rx * std::fabs(c) + ry * s;
    const double hy = rx * s + ry * std::fabs(c);
    return {x - hx, x + hx, y - hy, y + hy};
}
