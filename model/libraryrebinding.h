// A layer bound to a material of a user library, once the library file it came from may have changed (another file
// loaded, or the file edited between two runs of the program): found again by the name of its library and its own
// name and type, wherever that material now stands, and bound to it with the values that material now gives, but for
// those typed on the layer (Layer::getTypedValues); or said to be gone, and why. The values are compared with those
// the layer holds, never with what a library gave before: a value the layer never took is taken and said.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Layer;
class Material;
class MaterialDB;
class Structure;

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
    // The layers of the library the program files itself (MURVA) are left as they are: that library never changes,
    // so a value of a file that differs from it was typed there, even where the file cannot say so.
    bool programLibraryAsHeld = false;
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

// A value typed on the layer, which it keeps where its library now gives another.
struct Kept
{
    QString name;
    double held = 0.0;
    double now = 0.0;
    QString unit;
    bool zeroIsValue = false;
};

struct Outcome
{
    Found found = Found::Kept;
    QList<Change> taken;
    QList<Kept> kept;
};

// The library the equivalent-temperature module files itself: no file stands behind it, and a layer that names it
// finds it whatever module ran before.
extern const QString MURVA;

// Files the library of that name when it is one the program makes itself and is not loaded (a user library file
// replaces every library but the built-in ones); its index, or -1 when no library of that name is there.
int programLibrary(MaterialDB &db, const QString &name);

// Binds the layer again to the material of its library and name that the loaded libraries hold, and gives it what
// that material now gives: modulus, ν, the admissible-value inputs its record takes from a material, the frost
// category of the material and that category's thermal values. A value typed on the layer stays, and is said when
// the library gives another; any other value that differs from the library's is replaced, and said. A free layer and
// one of a built-in library are Kept untouched: those libraries do not change. The library the program files itself
// is filed again when the layer names it.
Outcome rebind(Layer &layer, MaterialDB &db, const Rules &rules);

// What a Kept layer now holds that it did not (old → new) and the typed values it keeps beside the library's, in the
// language in force; empty when it took nothing (a typed value alone is no news: the layer holds what it held).
QString changesSaid(const Outcome &outcome);

// Why a layer that was not Kept can no longer be bound, in the language in force: its library and material named.
QString whyNotFound(const Layer &layer, Found found);

// A layer whose library or material is gone becomes a layer without library ("autre") that keeps its values, its
// material's name (every page calls it that) and its criterion.
void detach(Layer &layer);

// What binding again every layer of a structure bound to a library beyond the built-in ones did: one line per layer
// it changed or detached, in the language in force ("Couche n (material) : ..."), and the rows of those layers.
struct StructureOutcome
{
    QStringList said;
    QList<int> changed;
    QList<int> detached;
};
// Each such layer bound again (rebind); one whose library or material is gone detached.
StructureOutcome rebindStructure(Structure &s, MaterialDB &db, const Rules &rules);
// The line said of a layer detached on reading its file, its library or material being gone: its row (from 0), the
// material and library it named.
QString detachedSaid(int row, const QString &material, const QString &library, Found found);

} // namespace LibraryRebinding
