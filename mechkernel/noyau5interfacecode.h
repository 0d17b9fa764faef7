// Interface codes of the elastic kernel's layer table, and the mapping every caller applies to a layer's interface.
#ifndef NOYAU5INTERFACECODE_H
#define NOYAU5INTERFACECODE_H

enum class Noyau5InterfaceCode {
    Sliding = 0,    // vertical stress and displacement continuous, no shear
    Bonded = 1,     // stresses and displacements continuous
    SemiBonded = 2, // the average of the sliding and bonded results
    Spring = 3      // bonded with a shear spring; no caller of the program writes it
};

// The table value of a layer's interface: 1 bonded, 2 semi-bonded, anything else sliding.
constexpr double noyau5InterfaceValue(int layerInterface)
{
    return layerInterface == 1 ? 1.0 : (layerInterface == 2 ? 2.0 : 0.0);
}

#endif
