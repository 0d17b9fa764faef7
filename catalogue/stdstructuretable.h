// The built-in catalogue of standard road structures as data: for each network and design sheet, the grid of
// thicknesses by traffic class and platform class with the layer sequences and surface-layer texts, expanded into the
// 1296 entries that the store is filled with.
#pragma once

#include "stdstructureentry.h"

#include <QList>

#include <string>

namespace StdStructureTable {

constexpr int VRS = 1;
constexpr int VRNS = 2;
constexpr int TRAFFIC_CLASS_COUNT = 8;
constexpr int PLATFORM_CLASS_COUNT = 3;
constexpr int SURFACE_TEXT_COUNT = 13;

// Number of design sheets of a network (1 VRS, 2 VRNS); 0 for any other number.
int ficheCount(int roadType);

// Surface-layer text number 1 to 13: the heading followed by its fixed lines. Text 6 is empty whatever the heading,
// and so is any number outside 1 to 13.
std::string surfaceLayerText(int number, const std::string &heading);

// Every entry, in the order of the fill: VRS then VRNS, design sheets ascending, traffic classes tc1 to tc8, and within
// a traffic class PF2, PF3, PF4. `surfaceHeading` is the first line of the surface-layer texts, already translated.
QList<StdStructureEntry> entries(const std::string &surfaceHeading);

} // namespace StdStructureTable
