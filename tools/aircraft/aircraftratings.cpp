/*
 * Turns one catalogue aircraft into a rating block by running each of its main gears through the
 * calculator at every mass and subgrade class, and keeping the highest rating per point. The
 * public entry point wraps the private worker so that a caller may pass no place for the reason,
 * while the worker can write one freely. The kernel adapter is independent of both and serves to
 * construct the calculator they receive.
 */
#include "aircraftratings.h"

#include "acrcalculator.h"
#include "avion2.h"
#include "cataloguegears.h"
#include "charge.h"
#include "elastcore.h"

#include <algorithm>
#include <stdexcept>

ElasticKernel AircraftRatings::directKernel()
{
    return [](double *stresses, double *stressScratch, double *displacements, double *displacementScratch,
              double *layerTable, double *radialDistances, double *loadRadius, int *layerCount, int *radialCount) {
        NOYAU5(stresses, stressScratch, displacements, displacementScratch, layerTable, radialDistances, loadRadius,
               layerCount, radialCount);
        return true;
    };
}

bool AircraftRatings::compute(const AcrCalculator &calculator, const Avion2 &aircraft, const QStringList &key,
                              AcrList::Block *block, QString *why)
{
    QString reason;
    const bool rated = computeBlock(calculator, aircraft, key, block, &reason);
    if (!rated && why)
        *why = reason;
    return rated;
}

bool AircraftRatings::computeBlock(const AcrCalculator &calculator, const Avion2 &aircraft, const QStringList &key,
                                   AcrList::Block *block, QString *why)
{
    const std::vector<MainGear> gears = CatalogueGears::gears(aircraft, why);
    if (gears.empty())
        return false;
    // Written as a negated comparison so that zero, negative and NaN masses are all refused before
    // the mass list is derived from the value.
    if (!(aircraft.getMasseMrw() > 0.0)) {
        *why = QStringLiteral("no maximum ramp mass");
        return false;
    }

    // Built in a local block and copied out at the end, so a failure leaves the caller's block
    // untouched.
    AcrList::Block b;
    b.key = key;
    b.masses = AcrList::masses(aircraft.getMasseMrw());
    // Descriptive fields (the program does not read them): the highest main-gear tyre pressure, the share of the
    // mass on all main wheels and their number.
    b.pressure = aircraft.getIsMultipleAtt() ? std::max(aircraft.getPRoueAtt1(), aircraft.getPRoueAtt2())
                                             : aircraft.getPRoueAtt1();
    // Each charge adds its wheel's part of the gear's share: with a centrage of 0.475 on four
    // wheels, four charges add 11.875 each, giving 47.5 %. The wheel count tests avoid a division
    // by zero.
    for (int i = 0; i < aircraft.getNbCharges(); ++i) {
        const int where = aircraft.getCharge(i)->getLocalisation();
        if (where == 2 && aircraft.getNbRouesAtt1() > 0)
            b.sharePercent += 100.0 * aircraft.getCentrageAtt1() / aircraft.getNbRouesAtt1();
        else if (where == 3 && aircraft.getNbRouesAtt2() > 0)
            b.sharePercent += 100.0 * aircraft.getCentrageAtt2() / aircraft.getNbRouesAtt2();
        b.wheels += (where == 2 || where == 3) ? 1 : 0;
    }

    try {
        for (int c = 0; c < AcrList::NB_CLASSES; ++c) {
            b.acr[c].assign(b.masses.size(), 0.0);
            for (const MainGear &gear : gears) {
                // Masses ascending: the base found at one mass starts the search at the next.
                double guess = 0.0;
                for (size_t m = 0; m < b.masses.size(); ++m) {
                    // The list holds tonnes and the calculator is given kilograms, hence the
                    // factor 1000.
                    const AcrCalculator::Result r = calculator.rate(gear, b.masses[m] * 1000.0, c, guess);
                    guess = r.baseThickness;
                    b.acr[c][m] = std::max(b.acr[c][m], r.acr);
                }
            }
            // Checked on the maximum over the gears, once all are rated; two equal neighbours
            // already reject the whole aircraft.
            for (size_t m = 1; m < b.masses.size(); ++m)
                if (!(b.acr[c][m] > b.acr[c][m - 1])) {
                    *why = QStringLiteral("class %1 ratings do not increase with the mass").arg(QLatin1Char("ABCD"[c]));
                    return false;
                }
        }
    } catch (const std::exception &e) {
        *why = QString::fromStdString(e.what());
        return false;
    }
    *block = b;
    return true;
}
