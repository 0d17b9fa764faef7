// Least-squares fit of layer moduli to a measured deflection basin. The unknowns are the logarithms of the free
// layers' moduli, so that every step and every stopping test is relative: a change of 1 % weighs the same for a
// 40 MPa subgrade and a 9 000 MPa asphalt. A sweep takes one damped Gauss-Newton step per free layer, in the caller's
// order; where those single-layer steps stall (over the sweep the gap falls by less than half, as it does along a
// valley where two moduli trade off), a damped joint step over every free layer follows (Levenberg-Marquardt). Sweeps
// repeat until the gap stops falling (a relative fall below RELATIVE_TOLERANCE) or MAX_SWEEPS is reached. Moduli stay
// within the bounds given; the fit never ends with a larger gap than at its start.
#pragma once

#include <QList>

#include <vector>

class RCBasinModel;

class RCModulusFit
{
public:
    static constexpr int MAX_SWEEPS = 60;
    static constexpr double RELATIVE_TOLERANCE = 1e-6;

    struct Result
    {
        std::vector<double> moduli; // MPa, every layer; the held ones as given
        double startSqGap = 0.0;    // µm²
        double sqGap = 0.0;         // µm²
        int sweeps = 0;
        bool valid = false;     // the basin could be computed at the start
        bool converged = false; // the gap stopped falling before the sweep bound
        int kernelCalls = 0;
    };

    // The measured deflections (µm), one per offset of the model.
    RCModulusFit(const RCBasinModel &model, const QList<double> &measured);

    // Fits the layers of `order` (indices into the model's layers) from `start` (MPa, one per layer), each free modulus
    // kept within [lower, upper] (MPa, one per layer). The start of a free layer is first brought within its bounds.
    Result run(const std::vector<double> &start, const std::vector<int> &order, const std::vector<double> &lower,
               const std::vector<double> &upper) const;

private:
    const RCBasinModel &m_model;
    std::vector<double> m_measured;
};
