// The numbers of a user library material that go into a layer as they are: its modulus (constant or from its table of
// moduli), its Poisson's ratio and the thermal values of its frost category. A library value that no layer can carry
// would reach a layer through the material chosen for it, be saved with the project and make the project refuse to
// open, or not be saved: the library reader refuses its line instead, where the user typed it. The other values of a
// material feed the admissible values, which take only what they can use, and the frost calculation, which says itself
// what it cannot use.
#pragma once

#include "layerlimits.h"
#include "quantityrule.h"

namespace MaterialRules {

// MPa, whole: the file's modulus columns hold integers. 0 is a modulus not given (a blank cell, a material whose
// modulus is to be typed), which a layer holds as such too.
inline constexpr QuantityRule MODULUS = LayerLimits::MODULUS;
// Within the layer's bounds, with the six significant digits the project files keep of a layer: a ratio of 0.3125 or
// a density of 2 150.5 kg/m3 is shown, used and saved as typed in the library, though a page types neither.
inline constexpr QuantityRule POISSON = LayerLimits::NU.at(QuantityRule::SIX_DIGITS);
// The thermal values a material gives its frost category; a blank cell (0) is a value not given, which the frost
// calculation refuses in its own words for a layer that needs it.
inline constexpr QuantityRule DENSITY = LayerLimits::DENSITY.at(QuantityRule::SIX_DIGITS);
inline constexpr QuantityRule WATER_CONTENT = LayerLimits::WATER_CONTENT.at(QuantityRule::SIX_DIGITS);
inline constexpr QuantityRule CONDUCTIVITY = LayerLimits::CONDUCTIVITY.at(QuantityRule::SIX_DIGITS);

} // namespace MaterialRules
