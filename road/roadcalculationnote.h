// Writes the road calculation note of a road design project: refreshes the detailed calculation and its curves, then
// draws the cover, the chosen sections and the conclusion twice (count, then file) and opens the file.
#pragma once

#include <QString>

class StdRoadProject;

class RoadCalculationNote
{
public:
    // Section choice in the order of the report dialog's boxes.
    struct Sections
    {
        bool structure = false;
        bool chargement = false;
        bool trafic = false;
        bool valeursAdmissibles = false;
        bool courbes = false;
        bool dimensionnement = false;
        bool contraintes = false;
        bool deformations = false;
    };

    // Path of the written note; empty when it could not be written (the reason is traced on the console).
    static QString generate(StdRoadProject &project, const QString &name, const QString &conclusion,
                            const Sections &sections);
};
