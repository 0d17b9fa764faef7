// One layer of a structure as a project file stores it: plain values, read whole and checked before any Layer is
// made from them. The first eleven are the columns every structure has; a module stores only the rest it uses (the
// airfield the base-course mark, the frost project the thermal properties), the others keep their defaults.
#pragma once

#include <QString>
#include <QStringList>

struct LayerRecord
{
    double epaisseur = 0.0; // m
    double module = 0.0;    // MPa
    double nu = 0.0;
    int bibNum = 0;
    QString bibName;
    int matNum = 0;
    QString materiau;
    QString matType;
    double temperature = 0.0; // °C
    double frequence = 0.0;   // Hz
    int interface = 0;

    int assise = 0;
    int bibNumMatType = 0;
    double ro = 0.0;    // kg/m3
    double w = 0.0;     // %
    double ldang = 0.0; // W/(m.°C), unfrozen
    double ldag = 0.0;  // W/(m.°C), frozen
    // The thermal values typed on the layer (Layer::getTypedValues); a block that does not say holds none typed.
    QStringList typed;
    bool typedSaid = false;
};
