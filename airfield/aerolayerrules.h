// The numbers of an airfield layer as the structure page takes them and the project file holds them. The file writes
// every real with six significant digits: a modulus in whole MPa up to 999 999 and a thickness to the millimetre up to
// 10 m come back as they were, while 123 456.7 MPa would come back as 123 457. The page takes only those, its setters
// refuse anything else, the reader refuses a layer value beyond them, and the writer refuses to write one.
#pragma once

#include "materialrules.h"
#include "quantityrule.h"

#include <QString>

class Structure;

namespace AeroLayerRules {

// m, to the millimetre: the page types millimetres, up to 10 m.
constexpr QuantityRule THICKNESS(0.0, 10.0, 3);
// MPa, whole, as every structure takes it; 0 is a modulus not given. The granular layers' moduli are computed from
// the layer below (2.5 or 3 times it), and may hold a fraction that six digits keep: the file is not asked for the
// step, only for the bounds.
constexpr QuantityRule MODULUS(MaterialRules::MODULUS);
// As the library materials the layers take it from, and the calculations.
constexpr QuantityRule POISSON(MaterialRules::POISSON);

// Why layer number (from 1) of a structure, the last one (whose thickness is not typed) or not, holds a value beyond
// these bounds; empty when it holds none.
QString layerRefusal(int number, double thickness, double modulus, double nu, bool last);
// The same for the first such layer of s.
QString structureRefusal(const Structure *s);

} // namespace AeroLayerRules
