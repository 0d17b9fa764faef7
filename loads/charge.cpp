#include "charge.h"

#include <QMetaObject>

namespace {
constexpr double PI_CH = 3.141592653589793;
// MPa x m2 gives MN; the footprint force is kept in newtons.
constexpr double MN_TO_N = 1000000.0;
} // namespace

Charge::Charge(QObject *parent) : QObject(parent)
{
    // A footprint created by the interface under a vehicle keeps the vehicle's extents up to date.
    if (parent && parent->metaObject()->indexOfSlot("majCharge()") >= 0)
        connect(this, SIGNAL(sendChargeMAJ()), parent, SLOT(majCharge()));
}

Charge::Charge(QObject *parent, int type, double x, double y, double rx, double ry, double alpha, double P,
               int localisation)
    : QObject(parent), m_type(type), m_x(x), m_y(y), m_rx(rx), m_ry(ry), m_alpha(alpha), m_P(P),
      m_localisation(localisation)
{
    m_F = m_P * area(m_type, m_rx, m_ry) * MN_TO_N;
}

double Charge::area(int type, double rx, double ry)
{
    if (type == 2)
        return 4.0 * rx * ry;
    return PI_CH * rx * ry;
}

void Charge::setType(int type)
{
    // The force and pressure are left as they are until the next size or load change.
    m_type = type;
    emit sendChargeMAJ();
}

void Charge::setX(double x)
{
    m_x = x;
    emit sendChargeMAJ();
}

void Charge::setY(double y)
{
    m_y = y;
    emit sendChargeMAJ();
}

void Charge::followArea(double a, bool keepPressure)
{
    if (keepPressure)
        m_F = a * m_P * MN_TO_N;
    else if (a == 0.0)
        m_P = 0.0;
    else
        m_P = m_F / (a * MN_TO_N);
}

void Charge::setRx(double value, bool keepPressure)
{
    m_rx = value;
    if (m_type == 0)
        m_ry = value;
    followArea(area(m_type, m_rx, m_ry), keepPressure);
    emit sendChargeMAJ();
}

void Charge::setRy(double value, bool keepPressure)
{
    m_ry = value;
    if (m_type == 0)
        m_rx = value;
    followArea(area(m_type, m_rx, m_ry), keepPressure);
    emit sendChargeMAJ();
}

void Charge::setAlpha(double alpha)
{
    m_alpha = alpha;
    emit sendChargeMAJ();
}

void Charge::setP(double P)
{
    m_P = P;
    m_F = P * area(m_type, m_rx, m_ry) * MN_TO_N;
}

void Charge::setF(double F)
{
    m_F = F;
    const double a = area(m_type, m_rx, m_ry);
    m_P = (a == 0.0) ? 0.0 : F / (a * MN_TO_N);
}
