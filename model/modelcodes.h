// Values and codes of the pavement model shared by every module: the two sentinel numbers of the material data and
// the codes that layers, structures and the materials library carry as plain ints.
#ifndef MODELCODES_H
#define MODELCODES_H

// A material number that does not apply to the material.
constexpr int UndefinedValue = 999999999;
// A thickness dispersion Sh that has no meaning for the material (bituminous materials and concrete).
constexpr int NotApplicableValue = 111111111;

// Bond between a layer and the layer below it.
enum class InterfaceCode : int {
    Sliding = 0,    // "Glissant"
    Bonded = 1,     // "Collé"
    SemiBonded = 2, // "1/2 collé"
};

// Place of a layer in the base course.
enum class AssiseFlag : int {
    NotInBaseCourse = 0,
    Top = 1,
    Bottom = 2,
    Middle = 3,
    Single = 4,
};

// Material types, in the order of the library's type lists.
enum class MaterialTypeCode : int {
    Bitum = 0,
    Trait = 1,
    Beton = 2,
    GntSo = 3,
    SoTrait = 4,
};

// Bituminous family of a layer for the airfield computation, from its material name.
enum class CritKcRseRCode : int {
    Gb2 = 0,
    Gb3 = 1,
    Gb4 = 2,
    Eme1 = 3,
    Eme2 = 4,
};

// Library order of the materials library; layers store the index + 1 (0 is a free layer).
namespace LibraryIndex {
constexpr int Catalogue1998 = 0;
constexpr int Nfp2011 = 1;
constexpr int Nfp2019 = 2;
constexpr int FirstAdded = 3; // "Aero" while an airfield project exists, else the first user library
} // namespace LibraryIndex

// Use of a material: airfield or road.
enum class VoieIndex : int {
    Aero = 0,
    Route = 1,
};

#endif
