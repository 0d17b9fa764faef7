// The search of the automatic thickness e: the thickness of a soft layer inserted on the platform that raises a
// pavement's design value by 5 %. Tries 0.01, 0.02, ... m until the value reaches 1.05 times the value without the
// layer (at most 1000 tries), then halves the last interval until the value is within 0.001 of that target. A value
// is raised when it goes further the way it already went: one that crossed 0 to the other side is no more of a
// tension (or of a compression), however large it has become.
#pragma once

#include <QList>
#include <functional>

class SoftLayerSearch
{
public:
    // The design value with the soft layer of a thickness (m); false when it could not be computed.
    using Evaluate = std::function<bool(double thickness, double &value)>;

    static constexpr int MAX_COARSE = 1000;
    static constexpr int MAX_PAIRS_FOR_BISECTION = 49;
    static constexpr double STEP = 0.01;       // m
    static constexpr double TOLERANCE = 0.001; // units of the design value
    static constexpr double TARGET_RATIO = 1.05;

    // Fills the thicknesses tried (the first 0, the structure as it is) and the values found. False when an
    // evaluation failed: the lists then hold the pairs found before it.
    static bool run(double unchanged, const Evaluate &evaluate, QList<double> &thicknesses, QList<double> &values);
    // Whether a value reaches the target: as large, and on the same side of 0.
    static bool reached(double value, double target);
};
