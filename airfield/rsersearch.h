// The searches for the mass of the reference single wheel from a damage-versus-mass function: the 10 t / 25 t
// decision, the upward stepping, the bisection and the fixed point. Plain functions of the damages, so that their
// bounds hold whatever the damages do (no positive damage, a value that is not a number).
#pragma once

#include <functional>

namespace RserSearch {

// Damage of the reference wheel at a mass in tonnes.
using Damage = std::function<double(double tonnes)>;

// Heaviest reference wheel the upward stepping tries (t): far above any aircraft wheel.
constexpr double MAX_MASS = 1000.0;
// Bisection steps at most: halving 25 t sixty times already reaches the resolution of a double.
constexpr int MAX_BISECTIONS = 200;
// Rounds of the fixed point at most.
constexpr int MAX_FIXED_POINT = 50;
// Distance to the traffic damage within which 10 t or 25 t is taken as it stands.
constexpr double BOUND_TOLERANCE = 0.01;

// The mass between lower and upper whose damage comes within tolerance of c: the upper bound moves to the midpoint
// when c <= d(midpoint), else the lower bound; the last midpoint. It also stops when the midpoint can no longer
// move or after MAX_BISECTIONS steps.
double bisect(const Damage &d, double c, double lower, double upper, double tolerance);

// 0 when d(10) > c, 10 when d(10) is within BOUND_TOLERANCE of c, 100 when d(25) < c, 25 when d(25) is within
// BOUND_TOLERANCE of c, else the bisection on [10, 25]. 0 when c is not a finite number.
double between10And25(const Damage &d, double c, double tolerance);

// By 10 t upward from 10 t while c > d(M), then the bisection on [M - 10, M] (on [0, 10] when d(10) >= c). 0 when
// c is not a finite number or no mass up to MAX_MASS reaches it (the reference wheel does no damage).
double upward(const Damage &d, double c, double tolerance);

// From c = 0, d := next(c) and c := d again while |d - c| > tolerance, at most MAX_FIXED_POINT rounds; the last d.
double fixedPoint(const std::function<double(double)> &next, double tolerance);

} // namespace RserSearch
