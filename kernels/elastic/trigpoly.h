// Sine and cosine without a library call, the same on every machine and within two rounding units of the C library's:
// the argument is reduced by a whole number k of pi/2, given in three parts of 33 bits so that their products with k
// are exact, then the minimax polynomials of the reduced argument are taken. Written once for a double and for a
// vector of doubles, operation for operation, so that both give the same bits.
#pragma once

namespace trigpoly {

constexpr double TWO_OVER_PI = 6.36619772367581382433e-01;

// y = x - k pi/2. Results are written through references: a vector of four doubles returned by value would be passed
// one way with AVX and another without.
template <typename T> __attribute__((always_inline)) inline void reduce(const T &x, const T &k, T &y)
{
    constexpr double PIO2_1 = 1.57079632673412561417e+00; // the first 33 bits of pi/2
    constexpr double PIO2_2 = 6.07710050630396597660e-11; // the next 33 bits
    constexpr double PIO2_3 = 2.02226624871116645580e-21; // the next 33 bits
    y = ((x - k * PIO2_1) - k * PIO2_2) - k * PIO2_3;
}

// sin y and cos y for |y| <= pi/4.
template <typename T> __attribute__((always_inline)) inline void polynomials(const T &y, T &sine, T &cosine)
{
    constexpr double S1 = -1.66666666666666324348e-01;
    constexpr double S2 = 8.33333333332248946124e-03;
    constexpr double S3 = -1.98412698298579493134e-04;
    constexpr double S4 = 2.75573137070700676789e-06;
    constexpr double S5 = -2.50507602534068634195e-08;
    constexpr double S6 = 1.58969099521155010221e-10;
    constexpr double C1 = 4.16666666666666019037e-02;
    constexpr double C2 = -1.38888888888741095749e-03;
    constexpr double C3 = 2.48015872894767294178e-05;
    constexpr double C4 = -2.75573143513906633035e-07;
    constexpr double C5 = 2.08757232129817482790e-09;
    constexpr double C6 = -1.13596475577881948265e-11;
    const T z = y * y;
    sine = y + y * z * (S1 + z * (S2 + z * (S3 + z * (S4 + z * (S5 + z * S6)))));
    cosine = (1.0 - 0.5 * z) + z * z * (C1 + z * (C2 + z * (C3 + z * (C4 + z * (C5 + z * C6)))));
}

} // namespace trigpoly
