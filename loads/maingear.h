// One main gear as the rating procedure loads it: its wheels, the share of the aircraft's mass it carries and its
// tyre pressure.
#pragma once

#include "gearpass.h"

#include <vector>

struct MainGear
{
    std::vector<GearPass::Wheel> wheels; // m, x along the aircraft's axis
    double share = 0.0;                  // fraction of the aircraft's mass on this gear
    double pressure = 0.0;               // MPa
};
