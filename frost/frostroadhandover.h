// How a structure made or read on the frost side becomes the road side's. A frost structure (the default one, or one
// read from a structure file) carries the layers' materials, thicknesses and thermal values, but no modulus, Poisson's
// ratio, interface, calculation plane, base course or admissible-value settings: a layer that is the one the road side
// had at that place keeps the road side's values, and any other takes the values of its own road material. What the
// road side then holds that nobody chose is said, one line per layer, for the road structure page.
#pragma once

#include "handoverline.h"
#include "libraryvalues.h"

#include <QString>
#include <QStringList>
#include <QVector>

class Layer;
class Material;
class MaterialDB;
class Structure;

namespace FrostRoadHandOver {

// Temperature (degC) and frequency (Hz) at which a layer without its own takes its material's modulus.
constexpr double REFERENCE_TEMPERATURE = 15.0;
constexpr double REFERENCE_FREQUENCY = 10.0;

// Where the structure handed to the road side came from, which says how a layer of it can be the road layer at its
// place.
enum class Source {
    // A new structure the user asked for in place of the road side's: none of its layers is the road side's.
    NewStructure,
    // A file naming each layer's library and road material: a layer is the road side's when it names the same
    // material, or, naming none, when it has the road layer's frost category and thickness.
    CurrentForm,
    // The older file form, which names only a frost category (or, written by hand, a road material): a layer is the
    // road side's when it names the road layer's material, else when it has its frost category and thickness.
    OlderForm
};

// The first road material of library bib (index) in frost category `category`, looked for first among the road
// materials of the category's own type, then among the others; its place in the library's lists in type and index.
// Null when the library holds none.
const Material *materialOfCategory(const MaterialDB &db, int bib, int category, int *type = nullptr,
                                   int *index = nullptr);

// The road material a layer stands for: the one it names (library, number and name), else the first road material
// of its library in its frost category. Null for a free layer and when the library holds no such material.
// `byCategory` says which way it was found.
const Material *roadMaterial(const Layer &layer, const MaterialDB &db, bool *byCategory = nullptr);

// The type the road side gives a layer of this material (a platform class is a platform).
QString roadType(const Material &material);

// Whether b is the same road layer as a: the same library and material, or both free layers of the same name.
bool sameRoadLayer(const Layer &a, const Layer &b);

// What the road side got that nobody chose, for one layer, or what of the previous structure was not taken.
using Note = HandOverLine;

// The admissible-value inputs that a layer's material gives it, as its record holds them: kept before a change of
// material to say after it which of them changed.
struct MaterialInputs
{
    bool known = false;
    int criterion = 0;
    QVector<double> values;
    // The layer's material type and name: its class of material.
    QString type;
    QString name;
    // The traffic settings of its admissible value, which a material of that class keeps.
    LibraryValues::TrafficSettings traffic;
};
MaterialInputs materialInputsOf(const Layer &layer);
// The inputs of `now` that differ from `was` ("was → is"), or every one given when `was` is not known, named as the
// admissible-value page names them; empty when none. Only the road calculation's: what the airfield calibration takes
// from the material is nothing a road user can act on.
NoticeWords admissibleInputsSaid(const MaterialInputs &was, const Layer &now);

// A library layer whose frost category was just chosen takes the first road material of that category with its
// values (or no material, when the library holds none of it), keeping the traffic settings of its admissible value
// (ticked box, risk, CAM, NE, Ks) as a layer handed over in place of another does when the material is of the class
// `was` gives (LibraryValues::sameClass), a new layer's otherwise; returns what it got, or why none, for the road
// page, the admissible-value inputs said against `was` where given, and the settings not kept (also in notKept).
// The settings kept are those `was` holds, where given: the layer as it was before a choice of two picks began.
NoticeWords takeMaterialOfCategory(Layer &layer, const MaterialDB &db, const MaterialInputs *was = nullptr,
                                   NoticeWords *notKept = nullptr);

// Whether the layer `read` of a structure handed over is the road layer `road` at its place, whose road values it then
// keeps (as apply() decides it): the same road layer, or one that stands for it without naming its material.
// `bothPlatforms`: each is the last layer of its structure, whose thickness differs by side.
bool keepsRoadLayer(const Layer &road, const Layer &read, bool bothPlatforms, const MaterialDB *db, Source source);

// What the hand-over did.
struct Outcome
{
    // Rows of the layers that kept the road side's layer at the same place (with its values).
    QVector<int> kept;
    // What the road side got that nobody chose, at most one note per layer, then what of the previous structure was
    // not taken; empty when nothing.
    QVector<Note> notes;
};

// Gives the road values to every layer of `fresh`. With `previous` (the structure the road side had), a layer that is
// the same road layer as the one at its place keeps that layer's road values (modulus, Poisson's ratio, temperature,
// frequency, interface, calculation plane, admissible-value settings and value), and the base course stays on the
// longest run of its layers that are kept. Any other layer takes its road material (name, type, number), that
// material's modulus at the layer's temperature and frequency (15 degC and 10 Hz when it has none), its Poisson's
// ratio and its admissible-value inputs (with the traffic, risk and checked state of the layer it takes the place
// of; a free layer without a modulus, a new layer's), and is bonded to the layer below (or keeps its interface, with
// `keepInterfaces` and no previous structure). A previous structure that is `fresh` itself changes nothing.
// How a layer is matched with the road layer at its place follows `source`; a layer that stands for the road layer
// without naming its material (an older-form file, a layer of a frost category with no road material) keeps that
// road layer whole, its library and material too, with the file's thickness and thermal values.
Outcome apply(Structure &fresh, const Structure *previous, const MaterialDB *db, bool keepInterfaces,
              Source source = Source::CurrentForm);

} // namespace FrostRoadHandOver
