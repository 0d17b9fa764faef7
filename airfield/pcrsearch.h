// The pavement classification rating of a structure for one subgrade class, from the damage its traffic does. On
// every calculated plane, aircraft after aircraft: the most damaging aircraft takes over the damage of the remaining
// traffic, the mass at which it alone reaches a damage of 1 (its allowable mass) is searched, and its aircraft
// classification rating is taken at that mass; the search goes on until the aircraft of the largest starting rating
// has been rated. A plane's rating is the largest rating so found, the PCR the smallest over the planes. It runs on a
// calculation grid whose traffic it changes and restores.
#pragma once

#include "acrcalculator.h"

#include <QVector>

class Avion2;
class CalculAvion;
class CalculGrille;
class MechKernelLibrary;

class PcrSearch
{
public:
    // Where the rating of an aircraft at its allowable mass comes from.
    enum class AcrSource {
        Table,       // read in the aircraft's rating table, the mass lying within it
        Computed,    // the mass lies outside the table: computed at that mass by the procedure that made the table
        Extrapolated // outside the table and the procedure could not run there: the table's end segment extended
    };

    // Whether the mass search reached a damage of 1 within its steps.
    enum class Reach {
        Reached,
        StillBelow, // still below 1 at eleven times the starting mass: the true allowable mass and rating are higher
        StillAbove  // still above 1 a tenth of the starting mass above zero: they are lower
    };

    struct Rating
    {
        int aircraft = -1;          // index in the traffic
        double allowableMass = 0.0; // kg
        double maximumMass = 0.0;   // kg, the aircraft's maximum ramp mass; 0 when it has none
        double acr = 0.0;
        AcrSource source = AcrSource::Table;
        Reach reach = Reach::Reached;
    };

    struct Result
    {
        double pcr = -1.0;      // -1 when no plane could be rated
        double maxDamage = 0.0; // the largest traffic damage met
        Rating critical;        // the rating the PCR is (its aircraft -1 when there is none)
        bool stopped = false;   // the search was asked to stop: no result
    };

    // The grid's traffic is the one rated; the kernel serves the ratings outside the aircraft's tables.
    PcrSearch(CalculGrille &grid, MechKernelLibrary *kernel, int subgradeClass);

    Result run();

    // The rating of an aircraft at its current mass: from its table within the table's masses, else computed by the
    // rating procedure (Extrapolated when that cannot rate the aircraft there). An aircraft without a table rates 0.
    static Rating ratingAtMass(Avion2 &aircraft, const AcrCalculator &calculator, int subgradeClass);

private:
    struct PlaneOutcome
    {
        bool rated = false;
        Rating rating; // the plane's largest rating
    };

    void startingRatings();
    void restore(int i);
    void restoreAll();
    // The identification on plane k, aircraft after aircraft; false when asked to stop.
    bool ratePlane(int k, PlaneOutcome *outcome);
    // The damage of the present traffic on plane k (every other aircraft's damage cleared) and its lateral position.
    double trafficDamage(int k, int *position);
    // The present aircraft that contributes most at that position; -1 when none is left.
    int criticalAircraft(int k, int position) const;
    // The critical aircraft takes the movements that make its own damage the traffic's.
    void carryTraffic(int critical, int k, double damage);
    // The mass at which the critical aircraft alone reaches a damage of 1: a bracket in tenths of its mass, then a
    // bisection. The aircraft is left at the last mass tried.
    Reach searchAllowableMass(int critical, int k, double damage);
    double criticalDamage(int critical, int k, double mass);
    Avion2 *aircraft(int i) const;
    CalculAvion *response(int i) const;
    void reportStep(const QString &step);

    CalculGrille &m_grid;
    const AcrCalculator m_calculator;
    const int m_subgradeClass;
    int m_count = 0;
    QVector<double> m_acrs; // every rating, the starting ones first (traced only)
    QVector<double> m_masses;
    QVector<int> m_movements;
    QVector<bool> m_present;
    int m_maxAcrAircraft = 0;
    double m_maxDamage = 0.0;
};
