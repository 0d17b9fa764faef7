// A layer bound to a material of a user library, once another user library file was loaded in its place: found
// again by the name of its library and its own name and type, wherever that material now stands, and bound to it
// with the values that material now gives, but for those typed on the layer; or said to be gone, and why.
#pragma once

#include <QList>
#include <QString>

class Layer;
class Material;
class MaterialDB;

namespace LibraryRebinding {

enum class Found {
    Kept,         // the layer is bound to the material of its name where it now stands
    LibraryGone,  // no library of the layer's name is loaded
    MaterialGone, // its library is loaded but holds no material of its name and type
};

// How the layers of a module take their modulus from their library material.
enum class Modulus {
    // The material's modulus at the layer's temperature and frequency; a bituminous layer's follows its material's
    // law and is never typed.
    AtLayerConditions,
    // The reference modulus at 10 °C and 10 Hz that binding a material gives; any layer's may be typed over it.
    Reference,
};

struct Rules
{
    Modulus modulus = Modulus::AtLayerConditions;
    // S_h of a layer checked on its tensile strain is calculated from the base course, not taken from its library.
    bool shFromBaseCourse = false;
};

// A value the layer took from the library as it now stands, named as the pages name it, with its unit when it has one:
// the layer's value before, the library's now.
struct Change
{
    QString name;
    double was = 0.0;
    double is = 0.0;
    QString unit;
    // 0 is a value of it (ν, W, the spreads) rather than the mark of one not given, which the notice names so.
    bool zeroIsValue = false;
};

// A value typed on the layer, which it keeps where its library's changed: the library's before (not a number when it
// gave none) and now.
struct Kept
{
    QString name;
    double held = 0.0;
    double before = 0.0;
    double now = 0.0;
    QString unit;
    bool zeroIsValue = false;
};

struct Outcome
{
    Found found = Found::Kept;
    QList<Change> taken;
    QList<Kept> kept;
    // The frost category chosen on the layer, which the file no longer holds, and its material's, which it takes.
    QString categoryGone;
    QString categoryNow;
};

// The library the equivalent-temperature module files itself: no file stands behind it, and a layer that names it
// finds it whatever module ran before.
extern const QString MURVA;

// Files the library of that name when it is one the program makes itself and is not loaded (a user library file
// replaces every library but the built-in ones); its index, or -1 when no library of that name is there.
int programLibrary(MaterialDB &db, const QString &name);

// The material of the layer's name and type in the library it was bound to before the file now loaded replaced it
// (MaterialDB::formerMaterials), or the one it is bound to; null when neither is known.
const Material *formerMaterial(const MaterialDB &db, const Layer &layer);

// Binds the layer again to the material of its library and name that the loaded libraries hold. Each value the layer
// took from the library it was bound to before (MaterialDB::formerMaterials) becomes the one its material now gives:
// modulus, ν, the admissible-value inputs its record takes from a material, the frost category (by its name) and
// its thermal values; a value that differs from what that library gave was typed on the layer, and stays. A layer
// already bound to that material (given it since the file was loaded, or bound again once) is left as it is, as is a
// layer whose material is not there. A free layer and one of a built-in library are Kept untouched: those libraries
// do not change. The library the program files itself is filed again when the layer names it.
Outcome rebind(Layer &layer, MaterialDB &db, const Rules &rules);

// What a Kept layer now holds that it did not (old → new), the typed values it keeps and a frost category gone, in
// the language in force; empty when nothing changed.
QString changesSaid(const Outcome &outcome);

// Why a layer that was not Kept can no longer be bound, in the language in force: its library and material named.
QString whyNotFound(const Layer &layer, Found found);

} // namespace LibraryRebinding
