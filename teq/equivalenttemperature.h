// The equivalent temperatures of a damage curve: the uniform temperatures at which the damage of the whole traffic
// equals the damage cumulated over the measured profiles. The curve is computed at whole degrees; each crossing is
// found between two of them and located by the damage computed at the temperatures in between.
#pragma once

#include <QList>

#include <functional>

class EquivalentTemperature
{
public:
    // Precision to which a crossing is located (°C); the results show it with one decimal.
    static constexpr double RESOLUTION = 0.1;
    // The located crossing lies within this of the true one.
    static constexpr double TOLERANCE = 0.005;

    // The damage at any uniform temperature (°C), for the crossings to be located on the curve itself.
    using DamageAt = std::function<double(double)>;

    // One temperature per crossing of `damages` (sampled at the increasing `temperatures`) with `level`, in increasing
    // order. A sample equal to the level (to a relative 1e-9) is a crossing at that degree, a run of such samples one
    // crossing at its middle. Between two samples on either side of the level, the crossing is first estimated on the
    // logarithm of the damage (the fatigue laws are powers of the strain) by a cubic through the two samples and their
    // outer neighbours, then, when `damageAt` is given, narrowed on the damage itself to TOLERANCE. A curve whose peak
    // (or trough) between two samples passes the level crosses it twice there. No level (zero, negative or not a
    // number) has no equivalent temperature.
    static QList<double> crossings(const QList<double> &temperatures, const QList<double> &damages, double level,
                                   const DamageAt &damageAt = DamageAt());

    // A temperature as the results show it: to RESOLUTION, with one decimal.
    static double rounded(double theta);
};
