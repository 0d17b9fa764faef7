// The superposition of an aircraft's wheels over one row of the calculation mesh: at each point the stresses of every
// wheel within reach, interpolated in its radial table and turned into the aircraft's frame, summed wheel after wheel.
// Several points are computed side by side, each with the arithmetic it would have alone.
#pragma once

namespace MeshSuperposition {

// Planes of a structure: two per layer of at most 18, the last layer's top only.
constexpr int MAX_PLANES = 35;

// A wheel: its centre (m) and its radial table times its pressure, [step][plane][4] (sr, st, sz, trz; MPa).
struct Wheel
{
    double x, y;
    const double *table;
};

// The stress sextuples (PointFormulas order, MPa) of every plane at the points (xs[i], y), i < count:
// out[(i * planes + p) * 6 + c], every one written. steps: rows of each table, spaced 1 / inverseStep (m); wheels
// farther than maxDistance (m) add nothing; beyond the last row a wheel adds that row. At most MAX_PLANES planes: with
// more, MAX_PLANES are computed and laid out as if they were all, and the rest of out is left as it was.
void row(const Wheel *wheels, int wheelCount, const double *xs, int count, double y, int planes, int steps,
         double inverseStep, double maxDistance, double *out);

} // namespace MeshSuperposition
