// The equivalent temperatures of a damage curve: the uniform temperatures at which the damage of the whole traffic
// equals the damage cumulated over the measured profiles. The curve is computed at whole degrees; a whole degree
// whose damage equals the cumulated one is an equivalent temperature, and a crossing between two whole degrees is
// interpolated linearly between them. Only where the curve passes the level and comes back between two whole
// degrees (a peak or a trough inside one degree) are the two crossings located on the curve itself.
#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <functional>

class EquivalentTemperature
{
public:
    // A whole degree whose damage differs from the level by less than this fraction of the level is an equivalent
    // temperature itself (and a peak inside a degree that comes this close touches the level once). Relative,
    // because damages span many decades. The damage of the profiles and the curve computed at the same temperature
    // agree to about 1e-12; a thousand times that still parts two crossings a thousandth of a degree apart at the
    // flat top of a fatigue curve, where the damage changes by a few millionths over a tenth of a degree.
    static constexpr double RELATIVE_TOLERANCE = 1e-9;
    // Width (°C) to which a peak inside one degree and its two crossings are narrowed on the curve: below what six
    // significant digits of a temperature show.
    static constexpr double PEAK_PRECISION = 1e-6;
    // Evaluations of the damage spent on one degree where a peak may pass the level: a golden-section search for
    // the peak, then the two crossings narrowed by bisection.
    static constexpr int MAX_PEAK_EVALUATIONS = 120;

    // The damage at any uniform temperature (°C), for the crossings inside one degree.
    using DamageAt = std::function<double(double)>;

    // The temperatures where `damages` (sampled at the increasing whole degrees `temperatures`) meets `level`, in
    // increasing order: every whole degree on the level, a flat run of them included, and one temperature per
    // crossing between two degrees. Without `damageAt` a peak inside one degree cannot be seen. No level (zero,
    // negative or not a number) has no equivalent temperature.
    // When `curve` is given it receives the curve to draw, (temperature, damage) in increasing temperature: the
    // samples, every point where the damage was computed inside a degree, and each crossing on the level, so that
    // the line drawn through them meets the level where the temperatures returned say.
    static QList<double> crossings(const QList<double> &temperatures, const QList<double> &damages, double level,
                                   const DamageAt &damageAt = DamageAt(), QList<QPointF> *curve = nullptr);

    // How the equivalent temperatures of a curve read. A flat run on the level is one range, not a list of equal
    // damages; an end of the computed range where the curve, sampled there, still goes towards the level (it lies
    // beyond that end on the side the curve heads to) says that an equivalent temperature lies past that end.
    struct Reading
    {
        struct Group
        {
            double from; // °C; from == to for one temperature
            double to;
        };
        QList<Group> groups;
        bool beyondFirst = false;
        bool beyondLast = false;
    };
    // `found` are the crossings of the same curve and level, as crossings() gives them.
    static Reading read(const QList<double> &temperatures, const QList<double> &damages, double level,
                        const QList<double> &found);

    // A temperature as the results, the graph and the export show it: six significant digits.
    static QString text(double theta);
};
