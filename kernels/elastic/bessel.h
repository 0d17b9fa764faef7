// J0 and J1 for the kernel's evaluation: of one argument together, the same values bit for bit as the exported
// bj0f_ and bj1f_; and along the nodes of the equal pieces of an interval for one radial distance, the phase carried
// from piece to piece by a rotation. Internal to the kernel: nothing here is exported.
#ifndef BESSEL_H
#define BESSEL_H

namespace bessel {

// Most nodes of a piece.
constexpr int MAX_NODES = 16;

// x >= 0 (dimensionless).
void j0j1(double x, double &j0, double &j1) noexcept;

// J0(m r) and J1(m r) at the nodes m of successive pieces of one interval. In the asymptotic range the phase m r
// of a node advances by r times the pieces' width from one piece to the next: it is turned through that angle
// instead of taking a sine and a cosine per node, which moves the values by a few rounding units only. Everything
// depends on r, the width and the nodes alone.
class Sweep
{
public:
    // r >= 0 (normalised length); width: the pieces' width in m (0 when they are unequal: every phase afresh).
    void start(double r, double width) noexcept;
    // The next piece: its nodes m > 0, their inverses and the square roots of those.
    void next(const double *m, const double *inverse, const double *inverseRoot, int nodes, double *j0,
              double *j1) noexcept;

private:
    double m_r = 0.0;
    double m_inverseR = 0.0;
    double m_inverseRootR = 0.0;
    double m_stepSine = 0.0;
    double m_stepCosine = 1.0;
    bool m_rotate = false;
    double m_sine[MAX_NODES] = {};
    double m_cosine[MAX_NODES] = {};
    bool m_started[MAX_NODES] = {};
};

} // namespace bessel

#endif
