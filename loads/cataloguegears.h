// The main gears of a catalogue aircraft as the rating procedure loads them: the wheels of each main gear group cut
// into legs, a centre gear filed as two half legs put back together, and legs of the same layout rated once.
#pragma once

#include "maingear.h"

#include <QString>

#include <vector>

class Avion2;

class CatalogueGears
{
public:
    // The distinct gears of the aircraft, body (or only) group first. Empty, with the reason in *why, when the
    // catalogue line does not describe rateable gears (no main wheels, wheel counts that do not divide the group,
    // no share or no tyre pressure).
    static std::vector<MainGear> gears(const Avion2 &aircraft, QString *why = nullptr);
};
