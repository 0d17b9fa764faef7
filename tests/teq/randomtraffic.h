// An hourly traffic table as a user could make it on the traffic page, drawn from a seed: 24 or 12 slots whose
// inner hours are hundredths, a daily traffic of 1 to 999 999 vehicles (now and then with decimals, as the new
// project's own), the week-end option on or off with rates in tenths of a percent, and each slot given either a
// share typed with six decimals of a percent or a whole count typed.
#pragma once

#include "trafficdata.h"

#include <QRandomGenerator>

#include <algorithm>
#include <set>

inline void randomTraffic(quint32 seed, TrafficData &t)
{
    QRandomGenerator g(seed);
    const int n = g.bounded(2) ? 24 : 12;
    double daily = 1 + g.bounded(999999);
    if (g.bounded(8) == 0 && daily < 999999)
        daily += g.bounded(1000) / 1000.0;
    t.setIsWEOptionActivated(g.bounded(2) == 1);
    // The page divides the rate it shows, in tenths of a percent, by 100.
    t.setSatCoeff(g.bounded(1001) / 10.0 / 100.0);
    t.setSunCoeff(g.bounded(1001) / 10.0 / 100.0);
    t.setTotalTraffic(daily);
    t.setZonesNb(n);
    std::set<int> cuts;
    while (int(cuts.size()) < n - 1)
        cuts.insert(1 + g.bounded(2399));
    int i = 1;
    for (int cut : cuts) {
        t.setH1I(i, cut / 100.0);
        t.setH2I(i - 1, cut / 100.0);
        ++i;
    }
    for (int s = 0; s < n; ++s) {
        if (g.bounded(2) == 0)
            t.setPropTrafficI(s, g.bounded(int(2e8 / n)) / 1e6 / 100.0);
        else
            t.setHTrafficI(s, g.bounded(int(2 * daily / n) + 1));
    }
}
