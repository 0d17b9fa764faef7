// Writes ".fwd" deflectometer exports whose deflections the elastic kernel computes for known moduli, rounded to 1 µm
// as a device records them: the measurements of a structure whose answer is known.
#pragma once

#include <QList>
#include <QString>

class ProjetRC;

namespace fwdfixture {

struct Layer
{
    double thickness; // m
    int young;        // MPa
    double poisson;
};

struct Drop
{
    int number;
    double force; // kN
};

// The offsets of the fixtures' nine sensors, cm.
inline QList<double> sensorOffsetsCm()
{
    return {0, 20, 30, 45, 60, 90, 120, 150, 180};
}

// Sets the project's model to the layers (bonded interfaces).
void setModel(ProjetRC &project, const QList<Layer> &layers);

// The text of an export of one station: a plate of radius 150 mm, the nine sensors, one drop line per drop.
QString makeExport(ProjetRC &project, const QList<Layer> &layers, const QList<Drop> &drops);

// The same with one station block per chainage (m), and on every recorded deflection a noise drawn evenly from
// [-noise, +noise] µm by a generator started from `seed`, before the rounding to 1 µm.
QString makeExport(ProjetRC &project, const QList<Layer> &layers, const QList<Drop> &drops,
                   const QList<double> &chainages, double noise, unsigned seed);

} // namespace fwdfixture
