// The numbers of an aircraft of the airfield traffic as the traffic page's cells take them, in the units the project
// holds them: the project file's reader refuses what a cell would, so that a value read is one a user could have
// typed and the calculation means something with (a speed of 0 km/h gives the bituminous layers no modulus law).
#pragma once

#include "quantityrule.h"

namespace AeroTrafficRules {

constexpr QuantityRule MASS(1.0, 2e6, 0);      // kg, of the mass kind "Autre"
constexpr QuantityRule MOVEMENTS(0.0, 1e8, 0); // per unit of time
// Over the calculation period: the count the period computes saturates at the largest 32-bit one.
constexpr QuantityRule TOTAL_MOVEMENTS(0.0, 2147483647.0, 0);
constexpr QuantityRule GROWTH(-0.999, 1.0, 3);      // a fraction a year: -99.9 % to +100 %
constexpr QuantityRule WANDER(0.0, 100.0, 2);       // m
constexpr QuantityRule SPEED(1.0, 1000.0, 0);       // km/h
constexpr QuantityRule TEMPERATURE(-50.0, 60.0, 1); // degC, equivalent temperature

} // namespace AeroTrafficRules
