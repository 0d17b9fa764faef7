#include "stdstructuregrid.h"

namespace StdStructureTable {

// Each block: network, sheet, entry title, phase, CAM; the layer sequences above the platform, each with the interface
// code under every layer and the platform's last (0 sliding, 1 bonded, 2 semi-bonded); then one row per traffic class,
// tc1 to tc8: the PF2, PF3 and PF4 thicknesses in cm, top first, and the number of the surface-layer text of the row
// (a second number is the PF4 entry's own text).
// clang-format off
const Sheet SHEETS[] = {
    // Bituminous sheets
    {VRS, 1, "1 : gb2/gb2", 0, 0.8,
     {{{"eb-bbsg3", "gb2", "gb2"}, {1, 1, 1, 1}},
      {{"eb-bbsg3", "gb2", "gb2", "gb2"}, {1, 1, 1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{6, 12, 13}, {6, 10, 10}, {6, 9, 9}, 1}, // tc4
      {{8, 14, 14}, {8, 11, 12}, {8, 10, 11}, 2}, // tc5
      {TITLE_ONLY, {8, 14, 14}, {8, 13, 13}, 2}, // tc6
      {TITLE_ONLY, {8, 11, 11, 11}, {8, 10, 10, 11}, 2}, // tc7
      {TITLE_ONLY, {8, 12, 13, 13}, {8, 11, 12, 12}, 2}, // tc8
     }},
    {VRNS, 1, "1 : gb2/gb2", 0, 0.5,
     {{{"eb-bbsg3", "gb2"}, {1, 1, 1}},
      {{"eb-bbsg3", "gb2", "gb2"}, {1, 1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {{6, 13}, {6, 9}, {6, 8}, 8}, // tc2
      {{6, 8, 9}, {6, 12}, {6, 10}, 8}, // tc3
      {{6, 10, 11}, {6, 8, 8}, {6, 14}, 8}, // tc4
      {{8, 11, 12}, {8, 9, 9}, {8, 8, 8}, 9}, // tc5
      {{8, 14, 14}, {8, 11, 12}, {8, 10, 11}, 9}, // tc6
      {TITLE_ONLY, {8, 14, 14}, {8, 12, 13}, 9}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRS, 2, "2 : gb3/gb3", 0, 0.8,
     {{{"eb-bbsg3", "gb3", "gb3"}, {1, 1, 1, 1}},
      {{"eb-bbsg3", "gb3", "gb3", "gb3"}, {1, 1, 1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{6, 11, 12}, {6, 9, 9}, {6, 8, 8}, 1}, // tc4
      {{8, 13, 13}, {8, 10, 11}, {8, 9, 9}, 2}, // tc5
      {TITLE_ONLY, {8, 13, 13}, {8, 11, 12}, 2}, // tc6
      {TITLE_ONLY, {8, 10, 10, 11}, {8, 14, 14}, 2}, // tc7
      {TITLE_ONLY, {8, 11, 12, 12}, {8, 10, 11, 11}, 2}, // tc8
     }},
    {VRNS, 2, "2 : gb3/gb3", 0, 0.5,
     {{{"eb-bbsg3", "gb3"}, {1, 1, 1}},
      {{"eb-bbsg3", "gb3", "gb3"}, {1, 1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {{6, 12}, {6, 8}, {4, 8}, 8, 10}, // tc2
      {{6, 8, 8}, {6, 11}, {6, 8}, 8}, // tc3
      {{6, 9, 10}, {6, 14}, {6, 11}, 8}, // tc4
      {{8, 10, 11}, {8, 8, 8}, {8, 14}, 9}, // tc5
      {{8, 13, 13}, {8, 10, 11}, {8, 9, 9}, 9}, // tc6
      {TITLE_ONLY, {8, 12, 13}, {8, 11, 12}, 9}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRS, 3, "3 : eme2/eme2", 0, 0.8,
     {{{"eb-bbsg3", "eme2", "eme2"}, {1, 1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{2.5, 10, 10}, {2.5, 7, 9}, {2.5, 6, 8}, 3}, // tc4
      {{2.5, 11, 12}, {2.5, 9, 10}, {2.5, 8, 9}, 3}, // tc5
      {TITLE_ONLY, {8, 9, 10}, {8, 8, 9}, 2}, // tc6
      {TITLE_ONLY, {8, 11, 12}, {8, 10, 11}, 2}, // tc7
      {TITLE_ONLY, {8, 13, 13}, {8, 12, 12}, 2}, // tc8
     }},
    {VRNS, 3, "3 : eme2/eme2", 0, 0.5,
     {{{"eb-bbsg3", "eme2"}, {1, 1, 1}},
      {{"eb-bbsg3", "eme2", "eme2"}, {1, 1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{2.5, 6, 10}, {2.5, 12}, {2.5, 10}, 3}, // tc4
      {{2.5, 10, 10}, {2.5, 7, 9}, {2.5, 6, 8}, 3}, // tc5
      {{8, 9, 10}, {8, 6, 9}, {8, 12}, 2}, // tc6
      {TITLE_ONLY, {8, 9, 10}, {8, 8, 9}, 2}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},

    // Cement-bound sheets
    {VRS, 4, "4 : gc3/gc3", 0, 1.3,
     {{{"eb-bbsg3", "gc3"}, {1, 1, 1}},
      {{"eb-bbsg3", "gc3", "gc3"}, {1, 2, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{6, 21, 20}, {6, 31}, {6, 28}, 1}, // tc4
      {{8, 22, 20}, {8, 32}, {8, 29}, 2}, // tc5
      {TITLE_ONLY, {10, 19, 18}, {10, 18, 15}, 4}, // tc6
      {TITLE_ONLY, {14, 19, 18}, {14, 18, 15}, 5}, // tc7
      {TITLE_ONLY, {14, 20, 18}, {14, 19, 15}, 5}, // tc8
     }},
    {VRNS, 4, "4 : gc3/gc3", 0, 0.8,
     {{{"eb-bbsg3", "gc3"}, {1, 1, 1}},
      {{"eb-bbsg3", "gc3", "gc3"}, {1, 2, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {{6, 30}, {6, 25}, {6, 23}, 8}, // tc2
      {{6, 32}, {6, 27}, {6, 25}, 8}, // tc3
      {{6, 20, 20}, {6, 29}, {6, 27}, 8}, // tc4
      {{8, 20, 20}, {8, 30}, {8, 28}, 9}, // tc5
      {{10, 22, 20}, {10, 17, 18}, {10, 16, 15}, 4}, // tc6
      {TITLE_ONLY, TITLE_ONLY, {14, 16, 15}, 5}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRS, 5, "5 : gc4/gc4", 0, 1.3,
     {{{"eb-bbsg3", "gc4"}, {1, 1, 1}},
      {{"eb-bbsg3", "gc4", "gc4"}, {1, 0, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{6, 18, 20}, {6, 26}, {6, 24}, 1}, // tc4
      {{8, 19, 20}, {8, 27}, {8, 25}, 2}, // tc5
      {TITLE_ONLY, {10, 18, 18}, {10, 18, 15}, 4}, // tc6
      {TITLE_ONLY, {14, 18, 18}, {14, 19, 15}, 5}, // tc7
      {TITLE_ONLY, {14, 20, 18}, {14, 20, 15}, 5}, // tc8
     }},
    {VRNS, 5, "5 : gc4/gc4", 0, 0.8,
     {{{"eb-bbsg3", "gc4"}, {1, 1, 1}},
      {{"eb-bbsg3", "gc4", "gc4"}, {1, 0, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {{6, 26}, {6, 22}, {6, 19}, 8}, // tc2
      {{6, 28}, {6, 23}, {6, 21}, 8}, // tc3
      {{6, 17, 20}, {6, 25}, {6, 22}, 8}, // tc4
      {{8, 18, 20}, {8, 25}, {8, 23}, 9}, // tc5
      {{10, 19, 20}, {10, 17, 18}, {10, 15, 15}, 4}, // tc6
      {TITLE_ONLY, TITLE_ONLY, {14, 16, 15}, 5}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRS, 6, "6 : gc3/sc3", 0, 1.3,
     {{{"eb-bbsg3", "gc3"}, {1, 1, 1}},
      {{"eb-bbsg3", "gc3", "sc3"}, {1, 2, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{6, 21, 20}, {6, 31}, {6, 28}, 1}, // tc4
      {{8, 22, 20}, {8, 32}, {8, 29}, 2}, // tc5
      {TITLE_ONLY, {10, 19, 18}, {10, 18, 15}, 4}, // tc6
      {TITLE_ONLY, {14, 19, 18}, {14, 18, 15}, 5}, // tc7
      {TITLE_ONLY, {14, 20, 18}, {14, 19, 15}, 5}, // tc8
     }},
    {VRNS, 6, "6 : gc3/sc3", 0, 0.8,
     {{{"eb-bbsg3", "gc3"}, {1, 1, 1}},
      {{"eb-bbsg3", "gc3", "sc3"}, {1, 2, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {{6, 30}, {6, 25}, {6, 23}, 8}, // tc2
      {{6, 32}, {6, 27}, {6, 25}, 8}, // tc3
      {{6, 20, 20}, {6, 29}, {6, 27}, 8}, // tc4
      {{8, 20, 20}, {8, 30}, {8, 28}, 9}, // tc5
      {{10, 22, 20}, {10, 17, 18}, {10, 16, 15}, 4}, // tc6
      {TITLE_ONLY, TITLE_ONLY, {14, 16, 15}, 5}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},

    // Slag-bound sheets
    {VRS, 7, "7 : glp/sl3", 0, 1.3,
     {{{"eb-bbsg3", "glp"}, {1, 1, 1}},
      {{"eb-bbsg3", "glp", "sl3"}, {1, 2, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{6, 21, 20}, {6, 31}, {6, 28}, 1}, // tc4
      {{8, 22, 20}, {8, 32}, {8, 29}, 2}, // tc5
      {TITLE_ONLY, {10, 19, 18}, {10, 18, 15}, 4}, // tc6
      {TITLE_ONLY, {14, 19, 18}, {14, 18, 15}, 5}, // tc7
      {TITLE_ONLY, {14, 20, 18}, {14, 19, 15}, 5}, // tc8
     }},
    {VRNS, 7, "7 : glp/sl3", 0, 0.8,
     {{{"eb-bbsg3", "glp"}, {1, 1, 1}},
      {{"eb-bbsg3", "glp", "sl3"}, {1, 2, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {{6, 30}, {6, 25}, {6, 23}, 8}, // tc2
      {{6, 32}, {6, 27}, {6, 25}, 8}, // tc3
      {{6, 20, 20}, {6, 29}, {6, 27}, 8}, // tc4
      {{8, 20, 20}, {8, 30}, {8, 28}, 9}, // tc5
      {{10, 22, 20}, {10, 17, 18}, {10, 16, 15}, 4}, // tc6
      {TITLE_ONLY, TITLE_ONLY, {14, 16, 15}, 5}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRS, 8, "8 : glp/glp", 0, 1.3,
     {{{"eb-bbsg3", "glp"}, {1, 1, 1}},
      {{"eb-bbsg3", "glp", "glp"}, {1, 2, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{6, 21, 20}, {6, 30}, {6, 28}, 1}, // tc4
      {{8, 22, 20}, {8, 32}, {8, 29}, 2}, // tc5
      {TITLE_ONLY, {10, 19, 18}, {10, 17, 15}, 4}, // tc6
      {TITLE_ONLY, {14, 19, 18}, {14, 17, 15}, 5}, // tc7
      {TITLE_ONLY, {14, 20, 18}, {14, 19, 15}, 5}, // tc8
     }},
    {VRNS, 8, "8 : glp/glp", 0, 0.8,
     {{{"eb-bbsg3", "glp"}, {1, 1, 1}},
      {{"eb-bbsg3", "glp", "glp"}, {1, 2, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {{6, 30}, {6, 25}, {6, 22}, 8}, // tc2
      {{6, 32}, {6, 27}, {6, 24}, 8}, // tc3
      {{6, 19, 20}, {6, 28}, {6, 26}, 8}, // tc4
      {{8, 20, 20}, {8, 29}, {8, 27}, 9}, // tc5
      {{10, 21, 20}, {10, 17, 18}, {10, 16, 15}, 4}, // tc6
      {TITLE_ONLY, TITLE_ONLY, {14, 16, 15}, 5}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},

    // Granulated-slag and fly-ash sheets
    {VRS, 9, "9 : glg/glg", 0, 1.3,
     {{{"eb-bbsg3", "glg", "glg"}, {1, 1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{6, 22, 22}, {6, 19, 18}, {6, 17, 17}, 1}, // tc4
      {{8, 23, 22}, {8, 20, 19}, {8, 18, 18}, 2}, // tc5
      {TITLE_ONLY, {10, 21, 20}, {10, 19, 19}, 4}, // tc6
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRNS, 9, "9 : glg/glg", 0, 0.8,
     {{{"eb-bbsg3", "glg", "glg"}, {1, 1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {{6, 18, 18}, {6, 15, 15}, {6, 14, 13}, 8}, // tc2
      {{6, 19, 19}, {6, 16, 16}, {6, 15, 14}, 8}, // tc3
      {{6, 21, 20}, {6, 18, 17}, {6, 16, 16}, 8}, // tc4
      {{8, 22, 21}, {8, 18, 18}, {8, 17, 16}, 9}, // tc5
      {{10, 23, 22}, {10, 19, 19}, {10, 18, 17}, 4}, // tc6
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRS, 10, "10 : gcv/gcv", 0, 1.3,
     {{{"eb-bbsg3", "gcv"}, {1, 1, 1}},
      {{"eb-bbsg3", "gcv", "gcv"}, {1, 0, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{6, 17, 20}, {6, 26}, {6, 24}, 1}, // tc4
      {{8, 20, 20}, {8, 27}, {8, 25}, 2}, // tc5
      {TITLE_ONLY, {10, 18, 18}, {10, 18, 15}, 4}, // tc6
      {TITLE_ONLY, {14, 18, 18}, {14, 19, 15}, 5}, // tc7
      {TITLE_ONLY, {14, 20, 18}, {14, 18, 18}, 5}, // tc8
     }},
    {VRNS, 10, "10 : gcv/gcv", 0, 0.8,
     {{{"eb-bbsg3", "gcv"}, {1, 1, 1}},
      {{"eb-bbsg3", "gcv", "gcv"}, {1, 0, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {{6, 26}, {6, 22}, {6, 20}, 8}, // tc2
      {{6, 28}, {6, 23}, {6, 21}, 8}, // tc3
      {{6, 15, 20}, {6, 25}, {6, 23}, 8}, // tc4
      {{8, 16, 20}, {8, 26}, {8, 24}, 11}, // tc5
      {{10, 20, 20}, {10, 15, 18}, {10, 15, 15}, 4}, // tc6
      {TITLE_ONLY, {14, 16, 18}, {14, 16, 15}, 5}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},

    // Treated-sand sheets
    {VRS, 11, "11 : sc3", 0, 1.3,
     {{{"eb-bbsg3", "sc3"}, {1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{8, 32}, {8, 26}, {8, 24}, 2}, // tc4
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc5
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc6
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRNS, 11, "11 : sc3", 0, 0.8,
     {{{"eb-bbsg3", "sc3"}, {1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {{6, 27}, {6, 22}, {6, 19}, 8}, // tc2
      {{8, 27}, {8, 22}, {8, 20}, 9}, // tc3
      {{8, 29}, {8, 24}, {8, 22}, 9}, // tc4
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc5
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc6
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRS, 12, "12 : sl3", 0, 1.3,
     {{{"eb-bbsg3", "sl3"}, {1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{8, 34}, {8, 28}, {8, 25}, 2}, // tc4
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc5
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc6
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRNS, 12, "12 : sl3", 0, 0.8,
     {{{"eb-bbsg3", "sl3"}, {1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {{6, 28}, {6, 22}, {6, 20}, 8}, // tc2
      {{8, 29}, {8, 23}, {8, 20}, 9}, // tc3
      {{8, 31}, {8, 26}, {8, 23}, 9}, // tc4
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc5
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc6
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRS, 13, "13 : gc3/sc2", 0, 1.3,
     {{{"eb-bbsg3", "gc3", "sc2"}, {1, 2, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{6, 18, 27}, {6, 18, 18}, {6, 15, 16}, 1}, // tc4
      {{8, 19, 27}, {8, 18, 18}, {8, 15, 17}, 2}, // tc5
      {TITLE_ONLY, {10, 18, 20}, {10, 18, 18}, 4}, // tc6
      {TITLE_ONLY, {14, 18, 21}, {14, 18, 18}, 5}, // tc7
      {TITLE_ONLY, {14, 18, 23}, {14, 18, 20}, 5}, // tc8
     }},
    {VRNS, 13, "13 : gc3/sc2", 0, 0.8,
     {{{"eb-bbsg3", "gc3", "sc2"}, {1, 2, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{6, 18, 22}, {6, 15, 18}, {6, 15, 15}, 8}, // tc4
      {{8, 18, 24}, {8, 16, 18}, {8, 15, 16}, 9}, // tc5
      {{10, 18, 28}, {10, 18, 18}, {10, 15, 17}, 4}, // tc6
      {TITLE_ONLY, {14, 18, 19}, {14, 15, 18}, 5}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRS, 14, "14 : glp/sl2", 0, 1.3,
     {{{"eb-bbsg3", "glp", "sl2"}, {1, 2, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{6, 19, 28}, {6, 18, 19}, {6, 15, 18}, 1}, // tc4
      {{8, 20, 30}, {8, 18, 20}, {8, 15, 21}, 2}, // tc5
      {TITLE_ONLY, {10, 18, 24}, {10, 18, 19}, 4}, // tc6
      {TITLE_ONLY, {14, 18, 26}, {14, 18, 21}, 5}, // tc7
      {TITLE_ONLY, {14, 19, 29}, {14, 18, 23}, 5}, // tc8
     }},
    {VRNS, 14, "14 : glp/sl2", 0, 0.8,
     {{{"eb-bbsg3", "glp", "sl2"}, {1, 2, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{6, 18, 25}, {6, 16, 18}, {6, 15, 16}, 8}, // tc4
      {{8, 18, 28}, {8, 18, 18}, {8, 15, 17}, 9}, // tc5
      {{10, 20, 28}, {10, 18, 20}, {10, 16, 18}, 4}, // tc6
      {TITLE_ONLY, {14, 18, 21}, {14, 18, 18}, 5}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},

    // Mixed sheets
    {VRS, 15, "15 : gb3/gc3", 1, 1.2,
     {{{"eb-bbsg3", "gb3", "gc3"}, {1, 1, 1, 1}},
      {{"eb-bbsg3", "gb3", "gb3", "gc3"}, {1, 1, 1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{6, 7, 8, 21}, {6, 12, 18}, TITLE_ONLY, 1}, // tc4
      {{8, 7, 8, 23}, {8, 12, 20}, {8, 11, 19}, 2}, // tc5
      {TITLE_ONLY, {8, 14, 22}, {8, 13, 21}, 2}, // tc6
      {TITLE_ONLY, {8, 8, 8, 24}, {8, 14, 22}, 2}, // tc7
      {TITLE_ONLY, {8, 8, 9, 25}, {8, 8, 8, 24}, 2}, // tc8
     }},
    {VRNS, 15, "15 : gb3/gc3", 1, 0.75,
     {{{"eb-bbsg3", "gb3", "gc3"}, {1, 1, 1, 1}},
      {{"eb-bbsg3", "gb3", "gb3", "gc3"}, {1, 1, 1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc4
      {{8, 13, 21}, {8, 11, 19}, TITLE_ONLY, 9}, // tc5
      {{8, 8, 8, 24}, {8, 13, 21}, {8, 12, 20}, 9}, // tc6
      {TITLE_ONLY, {8, 15, 23}, {8, 13, 21}, 9}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRS, 16, "16 : gb3/glp", 1, 1.2,
     {{{"eb-bbsg3", "gb3", "glp"}, {1, 1, 1, 1}},
      {{"eb-bbsg3", "gb3", "gb3", "glp"}, {1, 1, 1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{6, 14, 20}, {6, 12, 18}, TITLE_ONLY, 1}, // tc4
      {{8, 7, 8, 23}, {8, 12, 20}, {8, 10, 18}, 2}, // tc5
      {TITLE_ONLY, {8, 14, 22}, {8, 13, 21}, 2}, // tc6
      {TITLE_ONLY, {8, 8, 8, 24}, {8, 14, 22}, 2}, // tc7
      {TITLE_ONLY, {8, 9, 9, 26}, {8, 8, 8, 24}, 2}, // tc8
     }},
    {VRNS, 16, "16 : gb3/glp", 1, 0.75,
     {{{"eb-bbsg3", "gb3", "glp"}, {1, 1, 1, 1}},
      {{"eb-bbsg3", "gb3", "gb3", "glp"}, {1, 1, 1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc4
      {{8, 13, 21}, {8, 10, 18}, TITLE_ONLY, 9}, // tc5
      {{8, 8, 8, 24}, {8, 13, 21}, {8, 12, 20}, 9}, // tc6
      {TITLE_ONLY, {8, 14, 22}, {8, 13, 21}, 9}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRS, 17, "17 : gb3/sc3", 1, 1.2,
     {{{"eb-bbsg3", "gb3", "sc3"}, {1, 1, 1, 1}},
      {{"eb-bbsg3", "gb3", "gb3", "sc3"}, {1, 1, 1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc4
      {{8, 13, 21}, {8, 10, 18}, TITLE_ONLY, 2}, // tc5
      {TITLE_ONLY, {8, 13, 21}, {8, 11, 19}, 2}, // tc6
      {TITLE_ONLY, {8, 14, 22}, {8, 13, 21}, 2}, // tc7
      {TITLE_ONLY, {8, 8, 8, 24}, {8, 14, 22}, 2}, // tc8
     }},
    {VRNS, 17, "17 : gb3/sc3", 1, 0.75,
     {{{"eb-bbsg3", "gb3", "sc3"}, {1, 1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc4
      {{8, 12, 20}, TITLE_ONLY, TITLE_ONLY, 9}, // tc5
      {{8, 14, 22}, {8, 11, 19}, {8, 10, 18}, 9}, // tc6
      {TITLE_ONLY, {8, 13, 21}, {8, 11, 19}, 9}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRS, 18, "18 : gb3/sl3", 1, 1.2,
     {{{"eb-bbsg3", "gb3", "sl3"}, {1, 1, 1, 1}},
      {{"eb-bbsg3", "gb3", "gb3", "sl3"}, {1, 1, 1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{6, 14, 20}, TITLE_ONLY, TITLE_ONLY, 1}, // tc4
      {{8, 14, 22}, {8, 11, 19}, {8, 10, 18}, 2}, // tc5
      {TITLE_ONLY, {8, 14, 22}, {8, 12, 20}, 2}, // tc6
      {TITLE_ONLY, {8, 8, 8, 24}, {8, 14, 22}, 2}, // tc7
      {TITLE_ONLY, {8, 9, 9, 26}, {8, 8, 8, 24}, 2}, // tc8
     }},
    {VRNS, 18, "18 : gb3/sl3", 1, 0.75,
     {{{"eb-bbsg3", "gb3", "sl3"}, {1, 1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc4
      {{8, 13, 21}, {8, 10, 18}, TITLE_ONLY, 9}, // tc5
      {{8, 15, 23}, {8, 12, 20}, {8, 11, 19}, 9}, // tc6
      {TITLE_ONLY, {8, 14, 22}, {8, 12, 20}, 9}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},

    // Concrete sheets
    {VRS, 19, "19 : bac/bc2", 0, 1.3,
     {{{"bc5", "bc2"}, {0, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc4
      {{17, 18}, {17, 15}, TITLE_ONLY, 6}, // tc5
      {TITLE_ONLY, {19, 15}, TITLE_ONLY, 6}, // tc6
      {TITLE_ONLY, {19, 18}, TITLE_ONLY, 6}, // tc7
      {TITLE_ONLY, {20, 18}, TITLE_ONLY, 6}, // tc8
     }},
    {VRNS, 19, "19 : bac/bc2", 0, 0.8,
     {{{"bc5", "bc2"}, {0, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc4
      {{16, 18}, {15, 15}, TITLE_ONLY, 6}, // tc5
      {{18, 18}, {17, 15}, TITLE_ONLY, 6}, // tc6
      {TITLE_ONLY, {19, 15}, TITLE_ONLY, 6}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRS, 20, "20 : bc5g/bc2", 0, 1.3,
     {{{"bc5", "bc2"}, {0, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc4
      {{19, 18}, {19, 15}, TITLE_ONLY, 6}, // tc5
      {TITLE_ONLY, {21, 15}, TITLE_ONLY, 6}, // tc6
      {TITLE_ONLY, {23, 15}, TITLE_ONLY, 6}, // tc7
      {TITLE_ONLY, {22, 18}, TITLE_ONLY, 6}, // tc8
     }},
    {VRNS, 20, "20 : bc5g/bc2", 0, 0.8,
     {{{"bc5", "bc2"}, {0, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc4
      {{18, 18}, {17, 15}, TITLE_ONLY, 6}, // tc5
      {{20, 18}, {19, 15}, TITLE_ONLY, 6}, // tc6
      {TITLE_ONLY, {21, 15}, TITLE_ONLY, 6}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRS, 21, "21 : bac/bbsg", 0, 1.3,
     {{{"bc5", "eb-bbsg3"}, {0, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc4
      {TITLE_ONLY, {20, 5}, {18, 5}, 6}, // tc5
      {TITLE_ONLY, {22, 5}, {20, 5}, 6}, // tc6
      {TITLE_ONLY, {24, 5}, {22, 5}, 6}, // tc7
      {TITLE_ONLY, {25, 5}, {23, 5}, 6}, // tc8
     }},
    {VRNS, 21, "21 : bac/bbsg", 0, 0.8,
     {{{"bc5", "eb-bbsg3"}, {0, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc4
      {TITLE_ONLY, {19, 5}, {17, 5}, 6}, // tc5
      {TITLE_ONLY, {21, 5}, {19, 5}, 6}, // tc6
      {TITLE_ONLY, {22, 5}, {21, 5}, 6}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRS, 22, "22 : bc5/bc2", 0, 1.3,
     {{{"bc5", "bc2"}, {0, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{20, 18}, {20, 15}, {20, 12}, 6}, // tc4
      {{23, 18}, {22, 15}, {21, 12}, 6}, // tc5
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc6
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRNS, 22, "22 : bc5/bc2", 0, 0.8,
     {{{"bc5", "bc2"}, {0, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {{16, 18}, {16, 15}, {17, 12}, 6}, // tc3
      {{18, 18}, {18, 15}, {18, 12}, 6}, // tc4
      {{21, 18}, {20, 15}, {20, 12}, 6}, // tc5
      {{23, 18}, {22, 15}, {22, 12}, 6}, // tc6
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRS, 23, "23 : bc5/gc3", 0, 1.3,
     {{{"bc5", "gc3"}, {0, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{22, 20}, {18, 18}, {18, 15}, 6}, // tc4
      {{24, 20}, {20, 18}, {20, 15}, 6}, // tc5
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc6
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRNS, 23, "23 : bc5/gc3", 0, 0.8,
     {{{"bc5", "gc3"}, {0, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{20, 20}, {17, 18}, {16, 15}, 6}, // tc4
      {{22, 20}, {19, 18}, {18, 15}, 6}, // tc5
      {{24, 20}, {21, 18}, {20, 15}, 6}, // tc6
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRS, 24, "24 : dalle/cd", 0, 1.3,
     {{{"bc5", "gnt1"}, {1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {{35, 10}, {33, 10}, {31, 10}, 6}, // tc4
      {{37, 10}, {35, 10}, {33, 10}, 6}, // tc5
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc6
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRNS, 24, "24 : dalle/cd", 0, 0.8,
     {{{"bc5", "gnt1"}, {1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {{28, 10}, {26, 10}, {24, 10}, 6}, // tc2
      {{29, 10}, {27, 10}, {25, 10}, 6}, // tc3
      {{34, 10}, {31, 10}, {30, 10}, 6}, // tc4
      {{36, 10}, {33, 10}, {31, 10}, 6}, // tc5
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc6
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},

    // Granular and experimental sheets
    {VRS, 25, "25 : gb3/gnt/CdF-mtlh", 0, 0.8,
     {{{"eb-bbsg3", "gb3", "gnt1"}, {1, 1, 1, 1}},
      {{"eb-bbsg3", "gb3", "gb3", "gnt1"}, {1, 1, 1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {TITLE_ONLY, {6, 14, 12}, {6, 12, 12}, 1}, // tc4
      {TITLE_ONLY, {8, 9, 9, 12}, {8, 8, 8, 12}, 2}, // tc5
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc6
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRNS, 25, "25 : gb3/gnt/CdF-mtlh", 0, 0.5,
     {{{"eb-bbsg3", "gb3", "gnt1"}, {1, 1, 1, 1}},
      {{"eb-bbsg3", "gb3", "gb3", "gnt1"}, {1, 1, 1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {TITLE_ONLY, {6, 8, 12}, {6, 8, 12}, 8}, // tc4
      {TITLE_ONLY, {8, 12, 12}, {8, 10, 12}, 9}, // tc5
      {TITLE_ONLY, {8, 9, 10, 12}, {8, 8, 9, 12}, 9}, // tc6
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},

    // Granular and experimental sheets (continued)
    {VRNS, 26, "26 : gb3/gnt", 0, 0.5,
     {{{"eb-bbsg3", "gb3", "gnt1"}, {1, 1, 1, 1}},
      {{"eb-bbsg3", "gb3", "gb3", "gnt1"}, {1, 1, 1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {{4, 9, 35}, TITLE_ONLY, TITLE_ONLY, 10}, // tc2
      {{6, 10, 35}, {6, 8, 20}, TITLE_ONLY, 8}, // tc3
      {{6, 14, 35}, {6, 11, 20}, TITLE_ONLY, 8}, // tc4
      {{8, 8, 9, 35}, {8, 13, 20}, TITLE_ONLY, 9}, // tc5
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc6
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRNS, 27, "27 : gnt/gnt", 0, 1.0,
     {{{"eb-bbsg3", "gnt1"}, {1, 1, 1}},
      {{"eb-bbsg3", "gnt1", "gnt1"}, {1, 1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {{5, 20, 25}, {5, 25}, {5, 15}, 12}, // tc2
      {{8, 25, 25}, {8, 25}, {8, 15}, 13}, // tc3
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc4
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc5
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc6
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc7
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc8
     }},
    {VRS, 26, "26 : bc5/gb3", 1, 1.3,
     {{{"eb-bbsg3", "bc5", "gb3"}, {1, 1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {TITLE_ONLY, {2.5, 14, 9}, {2.5, 13, 9}, 7}, // tc4
      {TITLE_ONLY, {2.5, 15, 9}, {2.5, 14, 9}, 7}, // tc5
      {TITLE_ONLY, {2.5, 17, 9}, {2.5, 15, 9}, 7}, // tc6
      {TITLE_ONLY, {2.5, 18, 9}, {2.5, 17, 9}, 7}, // tc7
      {TITLE_ONLY, {2.5, 19, 9}, {2.5, 17, 9}, 7}, // tc8
     }},
    {VRNS, 28, "experimental : bac/gb3", 1, 0.0,
     {{{"eb-bbsg3", "bc5", "gb3"}, {1, 1, 1, 1}}},
     {
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc1
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc2
      {TITLE_ONLY, TITLE_ONLY, TITLE_ONLY, NO_TEXT}, // tc3
      {TITLE_ONLY, {2.5, 13, 9}, {2.5, 11, 9}, 7}, // tc4
      {TITLE_ONLY, {2.5, 14, 9}, {2.5, 12, 9}, 7}, // tc5
      {TITLE_ONLY, {2.5, 15, 9}, {2.5, 13, 9}, 7}, // tc6
      {TITLE_ONLY, {2.5, 17, 9}, {2.5, 15, 9}, 7}, // tc7
      {TITLE_ONLY, {2.5, 17, 9}, {2.5, 16, 9}, 7}, // tc8
     }},
};
// clang-format on

const int SHEET_COUNT = sizeof(SHEETS) / sizeof(SHEETS[0]);

} // namespace StdStructureTable
