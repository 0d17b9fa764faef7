// The numbers of an airfield layer as the structure page takes them and the project file holds them. The page types
// a thickness to the millimetre up to 10 m and a modulus in whole MPa up to 999 999; the file writes every real with
// six significant digits, so it also carries a granular modulus computed with a fraction (137.5 MPa) or a value from a
// library (a ratio of 0.3125). The reader refuses a layer value beyond the bounds or with more digits than the file
// writes, and the writer refuses to write a value it would not give back as held.
#pragma once

#include "materialrules.h"
#include "quantityrule.h"

#include <QString>

class Structure;

namespace AeroLayerRules {

// m, to the millimetre: the page types millimetres, up to 10 m.
constexpr QuantityRule THICKNESS(0.0, 10.0, 3);
// MPa, whole as the page types it; 0 is a modulus not given. The granular layers' moduli are computed from the layer
// below (2.5 or 3 times it), and may hold a fraction that six digits keep.
constexpr QuantityRule MODULUS(MaterialRules::MODULUS);
// As the library materials the layers take it from, and the calculations.
constexpr QuantityRule POISSON(MaterialRules::POISSON);

// Why layer number (from 1) of a structure, the last one (whose thickness is not typed) or not, holds a value beyond
// these bounds, or with more than the file's six significant digits; empty when it holds none.
QString layerRefusal(int number, double thickness, double modulus, double nu, bool last);
// The same for the first such layer of s.
QString structureRefusal(const Structure *s);

} // namespace AeroLayerRules
