/*
 * Holds a wheel load whose radius, pressure and load are tied by load = pressure x pi x radius².
 * Option 0 forces the standard values; under any other option the three flags tell which two
 * quantities are fixed, and majCharge derives the one left.
 */
#include "jumelage.h"

#include "consoletrace.h"

#include <cmath>

namespace {
constexpr double PI_JU = 3.141592653589793;
}

Jumelage::Jumelage(QObject *parent) : QObject(parent) {}

Jumelage::~Jumelage()
{
    ConsoleTrace::line(QStringLiteral("~Jumelage"));
    std::fflush(stdout);
}

void Jumelage::restoreStandard()
{
    // The four standard values are restored as they stand, not recomputed from each other.
    m_optionJum = 0;
    m_rayon = STD_RAYON;
    m_pression = STD_PRESSION;
    m_poidsRoue = STD_POIDS_ROUE;
    m_entreAxe = STD_ENTRE_AXE;
    m_configRayon = 1;
    m_configPression = 1;
    m_configPoidsRoue = 1;
}

void Jumelage::initCharge()
{
    restoreStandard();
}

int Jumelage::majCharge()
{
    if (m_optionJum == 0) {
        restoreStandard();
        return 0;
    }
    if (getNbItems() != 2)
        return 1;
    if (m_configRayon == 0) {
        if (m_pression == 0.0)
            return 4;
        if (m_poidsRoue == 0.0)
            return 5;
        // MN over MPa gives m², here the radius squared: 0.0325 / (0.662 x pi) = 0.01563, hence a
        // radius of 0.12501. That is why the standard 0.125 is stored, not derived.
        const double area = m_poidsRoue / (m_pression * PI_JU);
        // A pressure and a load of opposite signs have no real radius: refuse rather than store NaN.
        if (area < 0.0)
            return 4;
        m_rayon = std::sqrt(area);
    } else if (m_configPoidsRoue == 0) {
        if (m_rayon == 0.0)
            return 3;
        if (m_pression == 0.0)
            return 4;
        m_poidsRoue = m_pression * PI_JU * m_rayon * m_rayon;
    } else {
        if (m_rayon == 0.0)
            return 3;
        if (m_poidsRoue == 0.0)
            return 5;
        m_pression = m_poidsRoue / (PI_JU * m_rayon * m_rayon);
    }
    // Tested last, so the computed value is already stored when 2 is returned.
    if (m_optionJum == 1 && m_entreAxe == 0.0)
        return 2;
    return 0;
}

void Jumelage::setOptionJum(int option)
{
    if (option == 0) {
        restoreStandard();
        return;
    }
    // The numbers stay but no quantity is fixed any more: majCharge returns 1 until two flags are
    // set again.
    m_optionJum = option;
    m_configRayon = 0;
    m_configPression = 0;
    m_configPoidsRoue = 0;
}

void Jumelage::setConfRayon(int value)
{
    // Stored as 0 or 1 whatever the input, because getNbItems adds the flags up.
    m_configRayon = value != 0 ? 1 : 0;
    if (value == 0)
        m_rayon = 0.0;
}

void Jumelage::setConfPression(int value)
{
    m_configPression = value != 0 ? 1 : 0;
    if (value == 0)
        m_pression = 0.0;
}

void Jumelage::setConfPoidsRoue(int value)
{
    m_configPoidsRoue = value != 0 ? 1 : 0;
    if (value == 0)
        m_poidsRoue = 0.0;
}
