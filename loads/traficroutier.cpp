#include "traficroutier.h"

#include "consoletrace.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double DAYS_PER_YEAR = 365.0;
constexpr double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();

// A quantity that the inputs cannot determine (a division by zero, no real root) is stored as NaN, which the traffic
// pages show as "Nc" and treat as an unusable traffic; an infinity would otherwise be shown as a number.
double defined(double value)
{
    return std::isfinite(value) ? value : NAN_VALUE;
}

double quotient(double num, double den)
{
    return den == 0.0 ? NAN_VALUE : defined(num / den);
}
} // namespace

TraficRoutier::TraficRoutier(QObject *parent) : QObject(parent) {}

void TraficRoutier::calcNArit()
{
    const double n = m_service;
    m_pl = defined(((n - 1.0) * n * m_accArit * 0.5 + n) * (DAYS_PER_YEAR * m_MJA));
}

void TraficRoutier::calcNGeom()
{
    const double n = m_service;
    const double b = DAYS_PER_YEAR * m_MJA;
    if (m_accGeom > 0.00001)
        m_pl = defined(b * (std::pow(1.0 + m_accGeom, n) - 1.0) / m_accGeom);
    else
        m_pl = defined(b * n);
}

void TraficRoutier::calcPArit()
{
    const double b = DAYS_PER_YEAR * m_MJA;
    const double a = m_accArit * 0.5;
    if (a == 0.0) {
        // Without growth the relation is linear: pl = b n.
        m_service = quotient(m_pl, b);
        return;
    }
    if (b == 0.0) {
        m_service = NAN_VALUE;
        return;
    }
    const double d = (1.0 - a) * (1.0 - a) + 4.0 * a * m_pl / b;
    if (!(d >= 0.0)) {
        m_service = NAN_VALUE; // no real service life gives that traffic
        return;
    }
    const double r1 = (-(1.0 - a) - std::sqrt(d)) / (2.0 * a);
    const double r2 = (std::sqrt(d) - (1.0 - a)) / (2.0 * a);
    if (r1 * r2 > 0.0)
        m_service = defined(std::min(r1, r2));
    else
        m_service = defined(std::max(r1, r2));
}

void TraficRoutier::calcPGeom()
{
    const double b = DAYS_PER_YEAR * m_MJA;
    if (b == 0.0) {
        m_service = NAN_VALUE;
        return;
    }
    if (m_accGeom == 0.0) {
        m_service = defined(m_pl / b); // the no-growth limit of the relation
        return;
    }
    m_service = quotient(std::log(1.0 + m_pl * m_accGeom / b), std::log(1.0 + m_accGeom));
}

void TraficRoutier::calcTauArit()
{
    const double n = m_service;
    const double b = DAYS_PER_YEAR * m_MJA;
    // A one-year service life carries the same traffic whatever the arithmetic rate: no rate can be derived.
    if (b == 0.0 || n == 0.0 || n == 1.0) {
        m_accArit = NAN_VALUE;
        return;
    }
    m_accArit = defined((m_pl / (b * n) - 1.0) * 2.0 / (n - 1.0));
}

void TraficRoutier::calcTauGeom()
{
    m_accGeom = NO_RATE;
    const double n = m_service;
    const double b = DAYS_PER_YEAR * m_MJA;
    if (n < 1.0 || m_pl >= 1000000000000.0)
        return;
    if (b == 0.0 || !std::isfinite(b) || !std::isfinite(m_pl))
        return;
    const double q = m_pl / b;
    auto f = [&](double x) { return std::pow(x, n) - q * x + (m_pl - b) / b; };
    auto fp = [&](double x) { return n * std::pow(x, n - 1.0) - q; };

    // x = 1 is always a root (no growth): start on the side where the rate lies.
    double x = (m_pl > b * n) ? 3.0 : 0.0;
    if (f(x) < 0.0)
        return;
    int steps = 0;
    double fx = f(x);
    while (std::fabs(fx) > 0.000001) {
        const double d = fp(x);
        if (d == 0.0)
            return;
        x -= fx / d;
        fx = f(x);
        if (!std::isfinite(x) || std::isnan(fx))
            return;
        if (++steps >= 500)
            return;
    }
    m_accGeom = x - 1.0;
}

void TraficRoutier::calcMjaArit()
{
    const double n = m_service;
    m_MJA = quotient(m_pl, ((n - 1.0) * n * m_accArit * 0.5 + n) * DAYS_PER_YEAR);
}

void TraficRoutier::calcMjaGeom()
{
    const double n = m_service;
    if (m_accGeom == 0.0) {
        m_MJA = quotient(m_pl, n * DAYS_PER_YEAR); // the no-growth limit of the relation
        return;
    }
    m_MJA = quotient(m_pl, (std::pow(1.0 + m_accGeom, n) - 1.0) / m_accGeom * DAYS_PER_YEAR);
}

void TraficRoutier::calcOthers()
{
    m_configCode = 0;
    if (m_configMJA == 1)
        m_configCode += 16;
    if (m_configAccGeom == 1)
        m_configCode += 8;
    if (m_configAccArit == 1)
        m_configCode += 4;
    if (m_configService == 1)
        m_configCode += 2;
    if (m_configPl == 1)
        m_configCode += 1;
    ConsoleTrace::Line() << "TraficRoutier::calcOthers() : this->configCode =" << int(m_configCode);
    std::fflush(stdout);

    switch (m_configCode) {
    case 7:
        calcMjaArit();
        calcTauGeom();
        break;
    case 11:
        calcMjaGeom();
        calcTauArit();
        break;
    case 19:
        calcTauGeom();
        calcTauArit();
        break;
    case 21:
        calcPArit();
        calcTauGeom();
        break;
    case 22:
        calcNArit();
        calcTauGeom();
        break;
    case 25:
        calcPGeom();
        calcTauArit();
        break;
    case 26:
        calcNGeom();
        calcTauArit();
        break;
    default:
        break;
    }
}

void TraficRoutier::initTrafic()
{
    m_MJA = 0.0;
    m_accGeom = 0.0;
    m_accArit = 0.0;
    m_service = 0.0;
    m_pl = 0.0;
    m_configMJA = 0;
    m_configAccGeom = 0;
    m_configAccArit = 0;
    m_configService = 0;
    m_configPl = 0;
}
