// The catalogue's design sheets as they are laid out for review: per network and sheet, one row per traffic class
// holding the PF2, PF3 and PF4 thicknesses in cm, with the sheet's layer sequences. Private to the table.
#pragma once

#include "stdstructuretable.h"

namespace StdStructureTable {

constexpr int MAX_LAYERS = 4; // above the platform
constexpr int NO_TEXT = 0;
constexpr int SAME_TEXT = -1;

// Layers above the platform, top first, and the interface code under each of them followed by the platform's.
struct Sequence
{
    const char *materials[MAX_LAYERS];
    int interfaces[MAX_LAYERS + 1];
};

// Thicknesses in cm of the layers above the platform, top first; all zero for a title-only entry.
struct Cell
{
    double cm[MAX_LAYERS];
};
constexpr Cell TITLE_ONLY{};

// One traffic class: its PF2, PF3 and PF4 entries and the surface-layer text of those that carry layers (the PF4
// entry may carry a text of its own).
struct Row
{
    Cell pf2, pf3, pf4;
    int surface;
    int surfacePf4 = SAME_TEXT;
};

// One design sheet of one network. A cell with n layers above the platform takes the sequence with n materials.
struct Sheet
{
    int roadType;
    int fiche;
    const char *title;
    int phase;
    double cam;
    Sequence sequences[3];
    Row rows[TRAFFIC_CLASS_COUNT];
};

extern const Sheet SHEETS[];
extern const int SHEET_COUNT;

} // namespace StdStructureTable
