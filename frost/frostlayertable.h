// Layout of the frost kernel's layer table: one row of 5 values per layer, the top layer first, the rows one after
// the other.
#pragma once

namespace FrostLayerTable {

constexpr int COLUMNS = 5;
constexpr int MAX_LAYERS = 15;

enum Column {
    THICKNESS = 0, // m
    RHO = 1,       // dry density, kg/m3
    WATER = 2,     // water content, % of dry mass
    LAMBDA_U = 3,  // conductivity of the unfrozen material, W/(m.degC)
    LAMBDA_G = 4   // conductivity of the frozen material, W/(m.degC)
};

} // namespace FrostLayerTable

// The echo the kernel writes after reading: 21 values, then 11 per layer.
namespace FrostKernelEcho {

constexpr int HEAD = 21;
constexpr int PER_LAYER = 11;
constexpr int LATENT_HEAT = 4;
constexpr int ICE_HEAT = 7;
constexpr int LAYER_COUNT = 20;

constexpr int length(int layers)
{
    return HEAD + PER_LAYER * layers;
}

} // namespace FrostKernelEcho
