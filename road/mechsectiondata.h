// What one reading of the mechanical part of a road project file found, as plain values: nothing of the project is
// touched while a file is being read, so a damaged file leaves the project as it was.
#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

struct MechLayerRecord
{
    double epaisseur = 0.0; // m
    double module = 0.0;    // MPa
    double nu = 0.0;
    double temperature = 0.0; // degC
    double frequence = 0.0;   // Hz
    int bibNum = 0;
    int matNum = 0;
    int interface = 0;
    int assise = 0;
    QString bibName;
    QString materiau;
    QString matType;
    // The values typed on the layer (Layer::getTypedValues); a block that does not say holds none typed.
    QStringList typed;
    bool typedSaid = false;
};

// A keyword (without its line feeds) and the value item that followed it.
using MechKeyValue = QPair<QString, QString>;

struct MechSectionData
{
    // Project texts and dates found in the file, in file order.
    QVector<MechKeyValue> header;
    bool hasTitle = false;
    QString title;
    QVector<MechLayerRecord> layers;
    bool hasUserLibrary = false;
    QString userLibrary;
    bool hasAssise = false;
    int topAssise = -1;
    int bottomAssise = -1;
    double hAssise = 0.0; // m
    // Load and traffic values in file order, the load option included.
    QVector<MechKeyValue> load;
    QVector<MechKeyValue> traffic;
    bool hasShAutomatic = false;
    bool shAutomatic = false;
    // One list of values per admissible-value block, top layer first.
    QVector<QVector<MechKeyValue>> admissible;
    // Why the reading gave up on a value, for the screens; empty when it did not.
    QString refusal;
};
