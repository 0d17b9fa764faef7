/*
 * Turns the wheel list of an aircraft into the distinct main gears to be rated. The body group,
 * then the wing group if there is one, is filtered out of the aircraft's charges by localisation,
 * cut into legs of equal wheel count, and appended to one shared list. A leg enters that list only
 * if no gear already there has the same share, pressure and wheel layout, directly or mirrored. A
 * group that cannot be cut or loaded makes the whole result empty.
 */
#include "cataloguegears.h"

#include "avion2.h"
#include "charge.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int BODY_OR_ONLY_GROUP = 2; // wheel localisation of the first main gear group
constexpr int WING_GROUP = 3;
// A leg whose wheels all lie this close to the aircraft's axis is half of a centre gear: two separate legs could not
// stand so close.
constexpr double CENTRE_ZONE = 1.0;  // m
constexpr double SAME_LAYOUT = 1e-3; // m, wheels of two legs closer than this stand at the same place

// Returns false in every case, so a caller can store the reason and leave in one statement; why
// may be null.
bool fail(QString *why, const QString &reason)
{
    if (why)
        *why = reason;
    return false;
}

// Wheel positions about their centroid, sorted; mirrored across the axis when asked.
std::vector<GearPass::Wheel> layout(const std::vector<GearPass::Wheel> &wheels, bool mirrored)
{
    // The division below needs at least one wheel; addGroup passes only legs it has filled.
    double cx = 0.0;
    double cy = 0.0;
    for (const auto &w : wheels) {
        cx += w.x;
        cy += w.y;
    }
    cx /= wheels.size();
    cy /= wheels.size();
    std::vector<GearPass::Wheel> out;
    for (const auto &w : wheels)
        out.push_back({w.x - cx, mirrored ? cy - w.y : w.y - cy});
    std::sort(out.begin(), out.end(), [](const auto &a, const auto &b) {
        if (std::fabs(a.x - b.x) > SAME_LAYOUT)
            return a.x < b.x;
        return a.y < b.y;
    });
    return out;
}

bool sameLayout(const std::vector<GearPass::Wheel> &a, const std::vector<GearPass::Wheel> &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i].x - b[i].x) > SAME_LAYOUT || std::fabs(a[i].y - b[i].y) > SAME_LAYOUT)
            return false;
    return true;
}

bool addGroup(const Avion2 &aircraft, int localisation, int perLeg, double share, double pressure,
              std::vector<MainGear> &gears, QString *why)
{
    std::vector<GearPass::Wheel> wheels;
    for (int i = 0; i < aircraft.getNbCharges(); ++i) {
        const Charge *c = aircraft.getCharge(i);
        if (c->getLocalisation() == localisation)
            wheels.push_back({c->getX(), c->getY()});
    }
    const QString group = localisation == WING_GROUP ? QStringLiteral("wing gear") : QStringLiteral("main gear");
    if (wheels.empty())
        return fail(why, QStringLiteral("no %1 wheels").arg(group));
    // The test for perLeg <= 0 comes first because the remainder by zero is undefined.
    if (perLeg <= 0 || wheels.size() % perLeg != 0)
        return fail(
            why, QStringLiteral("%1 wheels (%2) are not whole legs of %3").arg(group).arg(wheels.size()).arg(perLeg));
    // Written as negations so that a NaN is refused too.
    if (!(share > 0.0) || !(pressure > 0.0))
        return fail(why, QStringLiteral("%1 without a share of the mass or a tyre pressure").arg(group));

    // The catalogue files each leg's wheels together.
    std::vector<MainGear> legs;
    MainGear centre;
    centre.pressure = pressure;
    // Legs are cut by position in the list: 8 wheels with perLeg 4 give wheels 0 to 3 and 4 to 7.
    // Reordering the wheels would mix the legs.
    for (size_t first = 0; first < wheels.size(); first += perLeg) {
        MainGear leg;
        leg.wheels.assign(wheels.begin() + first, wheels.begin() + first + perLeg);
        leg.share = share;
        leg.pressure = pressure;
        const bool inCentre = std::all_of(leg.wheels.begin(), leg.wheels.end(),
                                          [](const GearPass::Wheel &w) { return std::fabs(w.y) <= CENTRE_ZONE; });
        if (inCentre) {
            centre.wheels.insert(centre.wheels.end(), leg.wheels.begin(), leg.wheels.end());
            // The share is per leg, so it adds up: two half legs of 0.2 make one centre gear of
            // 0.4.
            centre.share += share;
        } else {
            legs.push_back(leg);
        }
    }
    if (!centre.wheels.empty())
        legs.push_back(centre);

    // Wheels at y = -5.5 and -4.5 and wheels at 4.5 and 5.5, with equal x, both centre to -0.5 and
    // 0.5, so the second leg is dropped. The gear kept holds its original coordinates.
    for (const MainGear &leg : legs) {
        const auto mine = layout(leg.wheels, false);
        const auto mirror = layout(leg.wheels, true);
        const bool known = std::any_of(gears.begin(), gears.end(), [&](const MainGear &g) {
            return g.share == leg.share && g.pressure == leg.pressure &&
                   (sameLayout(layout(g.wheels, false), mine) || sameLayout(layout(g.wheels, false), mirror));
        });
        if (!known)
            gears.push_back(leg);
    }
    return true;
}
} // namespace

std::vector<MainGear> CatalogueGears::gears(const Avion2 &aircraft, QString *why)
{
    std::vector<MainGear> out;
    if (!addGroup(aircraft, BODY_OR_ONLY_GROUP, aircraft.getNbRouesAtt1(), aircraft.getCentrageAtt1(),
                  aircraft.getPRoueAtt1(), out, why))
        return {};
    // A wing group that fails also discards the body gears already found, so a partial list is
    // never returned.
    if (aircraft.getIsMultipleAtt() && !addGroup(aircraft, WING_GROUP, aircraft.getNbRouesAtt2(),
                                                 aircraft.getCentrageAtt2(), aircraft.getPRoueAtt2(), out, why))
        return {};
    return out;
}
