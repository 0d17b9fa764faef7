// A layer bound to a material of a user library, once another user library file was loaded in its place: found
// again by the name of its library and its own name and type, wherever that material now stands, and bound to it
// with every value the layer holds; or said to be gone, and why.
#pragma once

#include <QString>

class Layer;
class MaterialDB;

namespace LibraryRebinding {

enum class Found {
    Kept,         // the layer is bound to the material of its name where it now stands
    LibraryGone,  // no library of the layer's name is loaded
    MaterialGone, // its library is loaded but holds no material of its name and type
};

// The library the equivalent-temperature module files itself: no file stands behind it, and a layer that names it
// finds it whatever module ran before.
extern const QString MURVA;

// Files the library of that name when it is one the program makes itself and is not loaded (a user library file
// replaces every library but the built-in ones); its index, or -1 when no library of that name is there.
int programLibrary(MaterialDB &db, const QString &name);

// Binds the layer again to the material of its library and name that the loaded libraries hold, keeping its
// modulus, ν, type, family code, frost category and thermal values; a layer whose material is not there is left as
// it was. A free layer and one of a built-in library are Kept untouched: those libraries do not change. The library
// the program files itself is filed again when the layer names it.
Found rebind(Layer &layer, MaterialDB &db);

// Why a layer that was not Kept can no longer be bound, in the language in force: its library and material named.
QString whyNotFound(const Layer &layer, Found found);

} // namespace LibraryRebinding
