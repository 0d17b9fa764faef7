// The numbers of a user library material that go into a layer as they are: its modulus (constant or from its table of
// moduli), its Poisson's ratio and the thermal values of its frost category. A library value that no layer can carry
// would reach a layer through the material chosen for it, be saved with the project and make the project refuse to
// open: the library reader refuses it instead, where the user typed it. The other values of a material feed the
// admissible values, which take only what they can use, and the frost calculation, which says itself what it cannot
// use.
#pragma once

#include "layerlimits.h"
#include "quantityrule.h"

namespace MaterialRules {

// MPa, whole: the moduli a layer takes; 0 is a modulus not given (a blank cell, a material whose modulus is to be
// typed), which a layer holds as such too.
inline constexpr const QuantityRule &MODULUS = LayerLimits::MODULUS;
// As the structure pages, files and calculations take it, to the thousandth the structure files write.
inline constexpr const QuantityRule &POISSON = LayerLimits::NU;
// The thermal values a material gives its frost category, at the steps the frost pages and files hold them; a blank
// cell (0) is a value not given, which the frost calculation refuses in its own words for a layer that needs it.
inline constexpr const QuantityRule &DENSITY = LayerLimits::DENSITY;
inline constexpr const QuantityRule &WATER_CONTENT = LayerLimits::WATER_CONTENT;
inline constexpr const QuantityRule &CONDUCTIVITY = LayerLimits::CONDUCTIVITY;

} // namespace MaterialRules
