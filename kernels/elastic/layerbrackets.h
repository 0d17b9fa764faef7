// Brackets of the layer equations at one depth lambda: the multipliers of a layer's A, B, C, D in its vertical and
// shear stresses and its radial and vertical displacements, e1 and e2 being the exponentials of the B, D and of the
// A, C terms there. For one value of m (T = double) or several side by side (a vector type). Internal to the kernel.
#ifndef LAYERBRACKETS_H
#define LAYERBRACKETS_H

namespace layersystem {

template <class T> struct Bracket
{
    T a, b, c, d;
};

// Always inlined, so that a vector type never crosses a call.
#define LAYERBRACKET_INLINE __attribute__((always_inline)) inline

template <class T>
LAYERBRACKET_INLINE void verticalStress(const T &m, double nu, double lambda, const T &e1, const T &e2, Bracket<T> &out)
{
    out = {e2, e1, -(1.0 - 2.0 * nu - m * lambda) * e2, (1.0 - 2.0 * nu + m * lambda) * e1};
}

template <class T>
LAYERBRACKET_INLINE void shearStress(const T &m, double nu, double lambda, const T &e1, const T &e2, Bracket<T> &out)
{
    out = {e2, -e1, (2.0 * nu + m * lambda) * e2, (2.0 * nu - m * lambda) * e1};
}

template <class T>
LAYERBRACKET_INLINE void radialDisplacement(const T &m, double lambda, const T &e1, const T &e2, Bracket<T> &out)
{
    out = {e2, e1, (1.0 + m * lambda) * e2, -(1.0 - m * lambda) * e1};
}

template <class T>
LAYERBRACKET_INLINE void verticalDisplacement(const T &m, double nu, double lambda, const T &e1, const T &e2,
                                              Bracket<T> &out)
{
    out = {e2, -e1, -(2.0 - 4.0 * nu - m * lambda) * e2, -(2.0 - 4.0 * nu + m * lambda) * e1};
}

#undef LAYERBRACKET_INLINE

} // namespace layersystem

#endif
