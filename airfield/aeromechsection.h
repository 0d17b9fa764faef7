// The airfield section of the design (".zasp") and rating (".pasp") project files: the design structure with its
// admissible values, the calculation period and both aircraft lists, as string items after the common head. A file is
// read whole into plain values and checked to its end marker before anything of the project changes.
#pragma once

#include "layerrecord.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

class AvionDB;
class MaterialDB;
class QIODevice;

// The values of one admissible-value or aircraft block, as (key index, value text) in file order.
using AeroKeyValues = QList<QPair<int, QString>>;

struct AeroAircraftRecord
{
    int marque = 0;
    int modele = 0;
    int type = 0;
    AeroKeyValues values;
};

struct AeroSectionData
{
    bool hasTitle = false;
    QString title;
    bool hasModeDim = false;
    bool modeDim = true;
    bool hasVerifStatique = false;
    bool verifStatique = false;
    bool hasRigidBedrock = false;
    bool rigidBedrock = false;
    bool hasTypeFondGnt = false;
    int typeFondGnt = 0;
    QList<LayerRecord> layers;
    // Per layer, the reference-wheel class (Layer::getCritKcRseR) the file sets; -1 where it follows the material name.
    QList<int> critKcRseR;
    bool hasAssise = false;
    int topAssise = -1;
    int bottomAssise = -1;
    double hAssise = 0.0; // m
    QList<AeroKeyValues> admissible;
    // Per admissible-value block, the keys of the values the layer holds of its own (AeroOwnValues::keys); none where
    // the block does not say, as in a file written before layers kept them.
    QList<std::optional<QStringList>> ownAdmissible;
    bool hasPeriode = false;
    int periodeCalcul = 10; // years
    QList<AeroAircraftRecord> traffic;
    QList<AeroAircraftRecord> admissibleTraffic;
};

class AeroMechSection
{
public:
    // Codes of openMechFF.
    enum Result {
        Read = 0,
        CannotOpen = 1,
        LibraryMissing = 3,
        MaterialMissing = 4,
        MaterialTypeMismatch = 5,
        Damaged = 6,
    };

    static constexpr qint64 MAX_FILE_BYTES = 16 * 1024 * 1024;
    static constexpr int MAX_LAYERS = 64;
    static constexpr int MAX_AIRCRAFT = 10000;
    // A layer's reference-wheel class, written only where it is not the one the material name gives. The key holds
    // none of the other keys of a layer block, so that a reader that tests keys by their text passes over it and its
    // value.
    static constexpr const char *KC_RSER_KEY = "ClasseKcRseR\n";
    static constexpr int MAX_KC_RSER_CLASS = 4;
    // The keys of the admissible values a layer holds of its own, separated by spaces, in its admissible-value block.
    // Neither the key nor its value holds another key of the block, so that a reader that tests keys by their text
    // passes over both.
    static constexpr const char *OWN_VALUES_KEY = "ValeursSaisies\n";
    // The modulus and the ratio typed on a layer over its library material's (TypedValue), separated by spaces, in its
    // layer block; neither the key nor its value holds another key of the block.
    static constexpr const char *TYPED_KEY = "SaisiesStructure\n";
    // The names that value may hold.
    static const QStringList &typedNames();

    // Admissible-value keys, in the order of a block; the index is the one kept in AeroKeyValues.
    static const QStringList &admissibleKeys();
    // The index in admissibleKeys of the key a value a layer may hold of its own (AeroOwnValues::keys) is written
    // under; -1 for no such value.
    static int admissibleIndexOf(const QString &ownKey);
    // Aircraft keys after the three catalogue indices.
    static const QStringList &aircraftKeys();

    // The bytes that close the section: a count of 9, then "EndFile\n" and a zero byte.
    static QByteArray endMarker();

    // Reads the section from the bytes of a whole file (head included); Read or Damaged. A file is damaged when it
    // lacks the section marker or the end marker, ends inside a block, holds an item that cannot be decoded, a number
    // that does not convert, a count beyond its bounds or a structure without layers.
    // refusal, when given, receives why a damaged section was refused where it can be named: a value that is not a
    // number, with its key and where it is, or a layer value beyond what the structure page takes.
    // rating: the section is that of a rating (".pasp") project, whose structure page shows other fields than the
    // design module's: a value a layer holds of its own is one its row shows in the file's module.
    static int parse(const QByteArray &bytes, AeroSectionData &data, QString *refusal = nullptr, bool rating = false);
    static int parseFile(const QString &path, AeroSectionData &data, QString *refusal = nullptr, bool rating = false);

    // Checks that every aircraft of the file is in the catalogue.
    static bool aircraftKnown(const AeroSectionData &data, const AvionDB *catalogue);

    // A layer of the file that took the default bituminous material in place of its own: its row (from 0) and the
    // layer as the file gave it.
    struct Replaced
    {
        int row = -1;
        LayerRecord before;
    };
    // Binds one layer of a library number above 3 (the "Aero" library or a user library) to a library of the
    // catalogue by library name and exact material name, its library number set to where its library now stands:
    // Read, or why it cannot be bound (3, 4 or 5).
    static int resolveLayer(LayerRecord &layer, const MaterialDB *db);
    // Binds every such layer (resolveLayer); the first failure is returned. With replaceUserMat (the project opened
    // without its user library), every layer of a user library, and any other that cannot be bound, takes the default
    // bituminous material instead ("eb-bbsg1" of "NFP98-086 2019", 9000 MPa, 0.35), nothing typed on it, and is
    // appended to replaced.
    static int resolveMaterials(AeroSectionData &data, const MaterialDB *db, bool replaceUserMat,
                                QList<Replaced> *replaced);

private:
    static int parse(const QByteArray &bytes, AeroSectionData &data, QString &why, bool rating);
};
