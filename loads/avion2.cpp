/*
 * Turns the mass of an aircraft into wheel loads and looks up its rating. The mass picked by the
 * type code is shared out over the gear parts, and each part's wheels then get either a new radius
 * at a fixed tyre pressure or a new pressure at a fixed radius. Parts are ranges of positions in
 * the wheel list, so the wheels must be stored nose first, then group 1, then group 2. The plain
 * setters for fractions, counts and pressures recompute nothing, so updateChargesRoues has to
 * follow them.
 */
#include "avion2.h"

#include "consoletrace.h"

#include "charge.h"
#include "tableacr.h"
#include "trafic.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double G = 9.80665;
constexpr double PI_AV = 3.141592653589793;
// Area of a 0.20 m contact radius in mm2 (pi x 200^2): a load in N over it gives MPa.
constexpr double AREA_R020_MM2 = 125663.70614359174;
} // namespace

Avion2::Avion2(QObject *parent) : Vehicule(parent)
{
    getTrafic()->setVitesse(100.0);
}

void Avion2::setTypeMasse(int code)
{
    // A code other than 1, 2 or 3 keeps the current mass, yet the wheels are still recomputed from
    // it.
    m_typeMasse = code;
    if (code == 1)
        setMasse(m_masseMrw);
    else if (code == 2)
        setMasse(m_masseMtow);
    else if (code == 3)
        setMasse(m_masseMlw);
    updateChargesRoues();
}

void Avion2::setMasseMrw(double value)
{
    m_masseMrw = value;
    if (m_typeMasse == 1)
        setMasse(value);
}

void Avion2::setMasseMtow(double value)
{
    m_masseMtow = value;
    if (m_typeMasse == 2)
        setMasse(value);
}

void Avion2::setMasseMlw(double value)
{
    m_masseMlw = value;
    if (m_typeMasse == 3)
        setMasse(value);
}

void Avion2::setMasseAutre(double value)
{
    setMasse(value);
    updateChargesRoues();
}

double Avion2::calculateAcr(int iTypeSol)
{
    ConsoleTrace::line(QStringLiteral("CALCUL DE L ACR"));
    if (!m_tableAcr) {
        ConsoleTrace::line(QStringLiteral("pas de table ACR"));
        m_acr = 0.0;
        return m_acr;
    }
    ConsoleTrace::Line() << m_tableAcr->getMasses();
    // The mass is divided by 1000 for the table, so 10000 kg is looked up as 10.
    m_acr = m_tableAcr->interpolateAcr(getMasse() / 1000.0, iTypeSol);
    ConsoleTrace::line(QStringLiteral("CALCUL FINI"));
    return m_acr;
}

void Avion2::setCount(int &count, int value)
{
    if (value < 0 || value > MAX_WHEELS) {
        ConsoleTrace::Line() << "Nombre de roues refusé :" << value;
        return;
    }
    count = value;
}

void Avion2::updateChargesRoues()
{
    if (m_typeEvolution == 1)
        updateChargesRouesRayonConst();
    else
        updateChargesRouesPressionConst();
}

// Nose wheels are those with localisation 1 at the head of the list. With two groups, group 1
// takes twice its wheel count and group 2 the rest: 2 nose wheels, a group 1 count of 4 and 20
// wheels in all give the ranges 0 to 2, 2 to 10 and 10 to 20, ends excluded. A part whose count is
// 0 is left out, so the callers can divide by the count.
QList<Avion2::Part> Avion2::loadParts() const
{
    const QList<Charge *> &wheels = charges();
    const int total = wheels.size();
    int nose = 0;
    while (nose < total && wheels[nose]->getLocalisation() == 1)
        ++nose;

    QList<Part> parts;
    if (m_nbRouesNez > 0)
        parts.append({0, nose, m_centrageNez, m_nbRouesNez, m_pRoueNez});
    const int group1End = m_isMultipleAtt ? std::min(total, nose + 2 * std::max(0, m_nbRouesAtt1)) : total;
    if (m_nbRouesAtt1 > 0)
        parts.append({nose, group1End, m_centrageAtt1, m_nbRouesAtt1, m_pRoueAtt1});
    if (m_isMultipleAtt && m_nbRouesAtt2 > 0)
        parts.append({group1End, total, m_centrageAtt2, m_nbRouesAtt2, m_pRoueAtt2});
    return parts;
}

void Avion2::updateChargesRouesPressionConst()
{
    const QList<Charge *> &wheels = charges();
    for (const Part &part : loadParts()) {
        // Pi is already divided out, so this is the squared radius: 10000 kg on one wheel at
        // 0.780388 MPa gives 40000 mm2, hence 0.20 m.
        const double areaMm2 = G * part.fraction * getMasse() / part.count / (PI_AV * part.pressure);
        // A gear without tyre pressure, or a negative load, has no contact radius: its wheels are left as they are.
        if (!(part.pressure > 0.0) || !(areaMm2 >= 0.0) || !std::isfinite(areaMm2))
            continue;
        const double r = std::sqrt(areaMm2) / 1000.0;
        for (int i = part.first; i < part.end; ++i)
            wheels[i]->setRx(r, true);
    }
}

void Avion2::updateChargesRouesRayonConst()
{
    ConsoleTrace::line(QString(34, QLatin1Char('-')));
    ConsoleTrace::line(QStringLiteral("updateChargesRouesRayonConst"));
    std::fflush(stdout);
    const QList<Charge *> &wheels = charges();
    for (const Part &part : loadParts()) {
        // The part's tyre pressure plays no role here; the load is spread over the fixed 0.20 m
        // disc.
        const double p = G * part.fraction * getMasse() / part.count / AREA_R020_MM2;
        for (int i = part.first; i < part.end; ++i)
            wheels[i]->setP(p);
    }
}

Avion2 *Avion2::copy(QObject *parent, bool withNose) const
{
    auto *c = new Avion2(parent);
    c->m_marque = m_marque;
    c->m_modele = m_modele;
    c->m_type = m_type;
    c->m_typeMasse = m_typeMasse;
    c->m_isMultipleAtt = m_isMultipleAtt;
    c->m_masseMrw = m_masseMrw;
    c->m_masseMtow = m_masseMtow;
    c->m_masseMlw = m_masseMlw;
    c->m_groupe = m_groupe;
    c->m_tetaEq = m_tetaEq;
    // Taken from the current mass, since it may be none of the three reference masses.
    c->setMasse(getMasse());
    c->m_centrageNez = m_centrageNez;
    c->m_centrageAtt1 = m_centrageAtt1;
    c->m_centrageAtt2 = m_centrageAtt2;
    c->m_nbRouesNez = m_nbRouesNez;
    c->m_nbRouesAtt1 = m_nbRouesAtt1;
    c->m_nbRouesAtt2 = m_nbRouesAtt2;
    c->m_pRoueNez = m_pRoueNez;
    c->m_pRoueAtt1 = m_pRoueAtt1;
    c->m_pRoueAtt2 = m_pRoueAtt2;
    c->m_typeEvolution = m_typeEvolution;
    // The table is shared, not duplicated, so it must outlive the copy as well.
    c->m_tableAcr = m_tableAcr;
    for (Charge *wheel : charges()) {
        // Without the nose wheels, the nose count and fraction are still copied, but loadParts
        // then gives that part an empty range.
        if (withNose || wheel->getLocalisation() != 1)
            c->ajouterCharge(wheel);
    }
    c->setTrafic(getTrafic());
    return c;
}

Avion2 *Avion2::copyAvion(QObject *parent) const
{
    return copy(parent, true);
}

Avion2 *Avion2::copyAvionSansNez(QObject *parent) const
{
    return copy(parent, false);
}
