#include "material.h"

#include "materialdb.h"
#include "modelcodes.h"

#include <cmath>
#include <limits>

namespace {
// Rounds to the nearest whole MPa, halves away from zero. A product beyond the range of int (an undefined modulus
// asked at a high frequency) saturates rather than overflowing.
int roundToInt(double v)
{
    const double r = std::round(v);
    if (!(r < static_cast<double>(std::numeric_limits<int>::max())))
        return std::isnan(r) ? UndefinedValue : std::numeric_limits<int>::max();
    if (!(r > static_cast<double>(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

// The frequency of the library's values. The frequency factor is 1 there only to within the rounding of its
// constants (1.00000075 at 15 degC, 0.99999 at 30 degC), which would move a large modulus by a whole MPa.
constexpr double LIBRARY_FREQUENCY = 10.0;

// Temperatures at which the integer-temperature table lookup stops answering.
constexpr int TABLE_T_MIN = -15;
constexpr int TABLE_T_MAX = 60;
// Above 40 degC a table whose last modulus exceeds 1000 MPa falls on to reach 1000 MPa at 70 degC.
constexpr double HOT_FLOOR_MODULUS = 1000.0;
} // namespace

Material::Material(QObject *parent)
    : QObject(parent), m_nom("none"), m_type("none"), m_statut("none"), m_voie("none"), m_bib("none"),
      m_E(UndefinedValue), m_nu(UndefinedValue), m_sigma6(UndefinedValue), m_epsi6(UndefinedValue),
      m_invb(UndefinedValue), m_b(UndefinedValue), m_faibleT(UndefinedValue), m_fortT(UndefinedValue),
      m_SN(UndefinedValue), m_Sh(UndefinedValue), m_kc(UndefinedValue), m_kd(UndefinedValue), m_Tm10(UndefinedValue),
      m_Tp0(UndefinedValue), m_Tp10(UndefinedValue), m_Tp20(UndefinedValue), m_Tp30(UndefinedValue),
      m_Tp40(UndefinedValue), m_description("none"), m_indCatMxGel(UndefinedValue)
{}

Material::Material(MaterialDB *parent, std::string nom, std::string type, std::string statut, std::string voie,
                   std::string bib, int E, double nu, double sigma6, double epsi6, double invb, double b, int faibleT,
                   int fortT, double SN, double Sh, double kc, double kd, int Tm10, int Tp0, int Tp10, int Tp20,
                   int Tp30, int Tp40, std::string description, int indCatMxGel)
    : QObject(parent), m_nom(std::move(nom)), m_type(std::move(type)), m_statut(std::move(statut)),
      m_voie(std::move(voie)), m_bib(std::move(bib)), m_E(E), m_nu(nu), m_sigma6(sigma6), m_epsi6(epsi6), m_invb(invb),
      m_b(b), m_faibleT(faibleT), m_fortT(fortT), m_SN(SN), m_Sh(Sh), m_kc(kc), m_kd(kd), m_Tm10(Tm10), m_Tp0(Tp0),
      m_Tp10(Tp10), m_Tp20(Tp20), m_Tp30(Tp30), m_Tp40(Tp40), m_description(std::move(description)),
      m_indCatMxGel(indCatMxGel)
{}

// Piecewise-linear E(T) at 10 Hz. Each knot belongs to the interval below it (t = 10 gives Tp10); the slope between
// -10 and 0 degC goes on below -10 degC without limit.
double Material::interpolE(double t) const
{
    const double tm10 = m_Tm10, tp0 = m_Tp0, tp10 = m_Tp10, tp20 = m_Tp20, tp30 = m_Tp30, tp40 = m_Tp40;
    if (t <= 0.0)
        return tp0 + t * 0.1 * (tp0 - tm10);
    if (t <= 10.0)
        return tp0 + t * 0.1 * (tp10 - tp0);
    if (t <= 20.0)
        return tp10 + (t - 10.0) * 0.1 * (tp20 - tp10);
    if (t <= 30.0)
        return tp20 + (t - 20.0) * 0.1 * (tp30 - tp20);
    if (t <= 40.0)
        return tp30 + (t - 30.0) * 0.1 * (tp40 - tp30);
    if (tp40 <= HOT_FLOOR_MODULUS)
        return tp40;
    return tp40 - (t - 40.0) * (0.1 * (tp40 - HOT_FLOOR_MODULUS) / 3.0);
}

double Material::modulusAt10Hz(double t) const
{
    return m_E != UndefinedValue ? static_cast<double>(m_E) : interpolE(t);
}

double Material::getE(int t) const
{
    if (m_E != UndefinedValue)
        return m_E;
    if (t < TABLE_T_MIN || t > TABLE_T_MAX)
        return static_cast<double>(UndefinedValue);
    return interpolE(t);
}

int Material::getE(int t, int f) const
{
    const double atLibraryFrequency = getE(t);
    // At the library's own frequency the modulus is the library's; an undefined one keeps the factor, so that it
    // still reads as beyond every modulus.
    if (f == LIBRARY_FREQUENCY && atLibraryFrequency != UndefinedValue)
        return roundToInt(atLibraryFrequency);
    return roundToInt(atLibraryFrequency * frequencyFactor(t, f));
}

double Material::getE(double t) const
{
    return modulusAt10Hz(t);
}

int Material::getE(double t, double f) const
{
    const double atLibraryFrequency = modulusAt10Hz(t);
    if (f == LIBRARY_FREQUENCY)
        return roundToInt(atLibraryFrequency);
    return roundToInt(atLibraryFrequency * frequencyFactor(t, f));
}

double Material::getdETF(double t, double f) const
{
    return modulusAt10Hz(t) * frequencyFactor(t, f);
}

// Reference factors at -5, 5, 15, 30 and 40 degC, linear in t between them and constant outside. Unlike the table,
// a knot temperature belongs to the interval above it.
double Material::frequencyFactor(double t, double f)
{
    const double g1 = 0.88004 * std::pow(f, 0.0555);
    const double g2 = 0.80538 * std::pow(f, 0.094);
    const double g3 = 0.6847 * std::pow(f, 0.1645);
    const double g4 = 0.47544 * std::pow(f, 0.3229);
    const double g5 = 0.39039 * std::pow(f, 0.4085);
    if (t < -5.0)
        return g1;
    if (t < 5.0)
        return g1 + (t + 5.0) * (g2 - g1) / 10.0;
    if (t < 15.0)
        return g2 + (t - 5.0) * (g3 - g2) / 10.0;
    if (t < 30.0)
        return g3 + (t - 15.0) * (g4 - g3) / 15.0;
    if (t < 40.0)
        return g4 + (t - 30.0) * (g5 - g4) / 10.0;
    return g5;
}
