// The admissible values an airfield layer takes from its catalogue material, the defaults of a new project's
// structure, and the check that every layer's criterion holds the values its damage law needs. Used by the structure
// page's model and by the project, so that a project computes the same whether or not its structure page was opened.
#pragma once

#include <QString>

class Layer;
class Material;
class MaterialDB;
class Structure;

namespace AeroLayerValues {

// The risk a new structure's layers take, and the structure page's starting global risk.
constexpr double DEFAULT_RISK = 0.05;

// The catalogue material of a layer: the one it holds, else the one it names in the library (a layer read from a
// file or made by a default structure names its material without holding it); null when there is none.
Material *catalogueMaterial(const Layer *layer, MaterialDB *db);

// Takes the material's values onto the layer's admissible values by the library rules every module shares; nothing
// without a material.
void takeCatalogueValues(Layer *layer, const Material *material);

// A new project's structure as choosing each layer's material leaves it: the risk and the catalogue values of every
// layer that has a catalogue material, the base-course height, Sh and Kr, and the planes of the criteria (lower face
// of the layer for a tensile strain, upper face for a vertical strain).
void fillDefaults(Structure *structure, MaterialDB *db);

// The values a layer's criterion lacks, named as the structure page names them ("eps6, -1/b, Kr"); empty when the
// layer has no criterion or lacks nothing.
QString missingValues(const Layer *layer);

} // namespace AeroLayerValues
