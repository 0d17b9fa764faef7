// The numbers of a road reference load as the load page takes them and the load file holds them. The file writes the
// radius, the pressure and the wheel load with four decimals and reads each back only below 999 999; it holds the
// spacing of twin wheels as their two offsets from the axis, ±d/2, with four decimals too. The page takes only what
// the file carries, and the file's writer refuses what its reader would refuse or read back changed.
#pragma once

#include "quantityrule.h"

namespace LoadRules {

constexpr QuantityRule RADIUS(0.0, 999998.9999, 4);   // m
constexpr QuantityRule PRESSURE(0.0, 999998.9999, 4); // MPa
// MN, as the file holds it. The page types it in kN, in tenths: the same values, a thousand times larger, and no larger
// than the page has always taken (below 999 999 kN).
constexpr QuantityRule WHEEL_LOAD(0.0, 999.9989, 4);
constexpr QuantityRule WHEEL_LOAD_KN(0.0, 999998.9, 1);
// m: half the spacing d of twin wheels, the offset each wheel is written at; their sum is read back below 999 999.
constexpr QuantityRule HALF_SPACING(0.0, 499999.4999, 4);

// The wheel load as the file will hold it, in MN, of one typed in kN on the wheel-load step: the file's own number,
// so that what is saved reads back as the very value held.
inline double wheelLoadOfKn(double kn)
{
    return WHEEL_LOAD.stepped(kn / 1000.0);
}

} // namespace LoadRules
