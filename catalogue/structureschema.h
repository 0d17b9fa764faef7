// The schema of a catalogue structure as the catalogue window draws it: one row per layer, top first, with the
// values, captions and picture of each row, so that the window only lays them out.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

class Structure;

class StructureSchema : public QObject
{
    Q_OBJECT

public:
    explicit StructureSchema(QObject *parent = nullptr);

    // One map per layer with the keys "epaisseur" (m; the platform row gets platformThickness), "materiau",
    // "typeMat" ("plateForme" for a platform material), "interf" (display code: the interface code + 1, 0 for the
    // platform), "interfTxt", "texte" (the material text), "image" (picture file name) and "index". With phaseChoice
    // 1 ("Phase 2") and a structure of phase 1 with three rows or more, the interface between the two lowest
    // layers above the platform is shown sliding; the structure itself is left as it is. No structure: no row.
    Q_INVOKABLE QVariantList rows(Structure *structure, double platformThickness, int phaseChoice) const;
    // "glissant", "collé", "1/2 collé" for the display codes 1, 2, 3; empty otherwise.
    Q_INVOKABLE QString interfaceCaption(int interf) const;
    // "gb3 : 12 cm" (cm to one decimal), or "pf2 : infini" for the platform.
    Q_INVOKABLE QString materialText(const QString &materiau, double epaisseur, bool platform) const;
    // Picture file of a material type, in the material pictures folder.
    Q_INVOKABLE QString pictureName(const QString &typeMat) const;
    // The sum from which the row heights are shared out: each row counts its thickness, but at least 5.
    Q_INVOKABLE double heightSum(const QVariantList &rows) const;
};
