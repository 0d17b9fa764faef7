// The frost kernel's output, read back from the data vector within the count of values it wrote: the profiles, the
// stored times, the output heights, the freezing index and temperature per stored step and height, and the front
// depths per stored step.
#pragma once

#include <QVector>

class FrostKernelOutput
{
public:
    // Reads `written` values holding `profiles` profiles of `nodes` pairs. False when they do not add up.
    bool read(const double *data, long long written, int nodes, int profiles);

    QVector<QVector<double>> profileHeights; // m above the base, from the base node up
    QVector<QVector<double>> profileTemps;   // degC
    QVector<double> days;                    // stored times
    QVector<double> heights;                 // output heights, m above the base, from the deepest
    QVector<QVector<double>> ig;             // [stored step][height], degC.day
    QVector<QVector<double>> temps;          // [stored step][height], degC
    int fronts = 0;
    QVector<QVector<double>> frontDepths; // [stored step][front serial - 1], m below the surface
};
