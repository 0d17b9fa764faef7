// What a coupled road and frost project holds of its structure at one moment, layer by layer under the identities a
// sequence gives its layers: each layer's library, material, values, thermal data and base-course mark, the platform
// top, the layer of the automatic e, the base course as the structure reports it, and the road page's hand-over notice.
// Values are kept as the text of their full precision, so that two snapshots compare exactly and a difference prints as
// it is.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class CoupledDesk;
class MaterialDB;

class StructureSnapshot
{
public:
    struct Layer
    {
        int id = 0;
        // Named values; the platform has no thickness and no interface here, as they differ by side.
        QMap<QString, QString> fields;
        bool mark = false;
        bool usableThermal = false;
        // The frost category's number in its library (-1 when the frost side holds none for the layer).
        int category = -1;
    };

    // ids: the identity of each row, top first.
    static StructureSnapshot capture(CoupledDesk &desk, const QList<int> &ids);
    static QString number(double v);
    static QString libraryName(const MaterialDB *db, int bibNum);
    // A road material of the library of that frost category (empty when the library has none).
    static QString materialOfCategory(const MaterialDB *db, int bibNum, int category);

    int rowOf(int id) const;
    // The identity of the layer above the platform top (-1 when it lies on no layer).
    int zpfId() const;
    // The identity of the layer the Qpf page computes e at (-1 when no layer holds that mark).
    int eId() const { return eRow >= 0 && eRow < layers.size() ? layers.at(eRow).id : -1; }
    bool zpfOnLayerAbovePlatform() const { return zpfKnown && zpfRow >= 0 && zpfRow <= layers.size() - 2; }
    QString field(int row, const QString &name) const { return layers.value(row).fields.value(name); }

    QList<Layer> layers;
    int zpfRow = -1;
    // Whether the project holds a platform top and thermal data for these layers now (see capture).
    bool zpfKnown = true;
    // The layer of e as the Qpf page reads it, known while the frost side works on the road structure itself.
    int eRow = -1;
    bool eKnown = false;
    bool eAutomatic = false;
    int topAssise = -1;
    int bottomAssise = -1;
    double hAssise = 0.0;  // m
    double shown = 0.0;    // m, the height the road page shows
    double roadLast = 0.0; // m, the platform's road thickness
    QStringList notes;
};
