// One entry of the standard structure catalogue as the fill hands it to the store: the arguments of one
// StructureDB::addStruct. The platform class is no field: it is the entry's place among the three of its cell.
#pragma once

#include <QList>

#include <string>

struct StdStructureEntry
{
    int roadType = 0;             // 1 VRS, 2 VRNS
    int fiche = 0;                // design sheet, from 1
    int trafficClass = 0;         // 1 to 8 for tc1 to tc8
    std::string title;            // UTF-8
    std::string surfaceLayerText; // UTF-8; empty for a title-only entry
    QList<std::string> materials; // top layer first, the platform last
    QList<double> thicknesses;    // m; the platform's is 0
    QList<int> interfaces;        // bond under each layer: 0 sliding, 1 bonded, 2 semi-bonded; the platform's is 1
    int phase = 0;
    double cam = 0.0;
};
