// The lists of material libraries that every road page reads: the libraries with their road materials (flat, and
// grouped by material type), entry 0 standing for a layer without library ("autre").
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QVariantList>

class Material;
class MaterialDB;

class RoadMaterialLists
{
    Q_DECLARE_TR_FUNCTIONS(RoadMaterialLists)

public:
    // The road use of a material in the library.
    static constexpr int ROAD_VOIE = 1;

    // Entries {name, mat: [{name, i, j, k, l}]}; i the type index, j the library index, k the use, l the index
    // within type and library. Entry 0 is "autre", then one per library of the materials library.
    static QVariantList matBibs(const MaterialDB *db);
    // Entries {name, type: [{name, desc, mat: [{name, i, j, k, l, posInBib}]}]}, the same libraries.
    static QVariantList mMatByType(const MaterialDB *db);
    // The library name as the pages show it (the built-in ones translated).
    static QString libraryLabel(const MaterialDB *db, int library);
    // Short and long labels of a material type index.
    static QString typeShortLabel(int type);
    static QString typeLongLabel(int type);
};
