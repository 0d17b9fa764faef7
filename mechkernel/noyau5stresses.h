// Layout of the stress results of the elastic kernel: 4 values per calculation point, for a unit pressure,
// compression positive; points run over radial distances (outer), then layers, then the layer's points.
#ifndef NOYAU5STRESSES_H
#define NOYAU5STRESSES_H

struct Noyau5Stresses
{
    static constexpr int PER_POINT = 4;

    static constexpr int SIGMA_R = 0;     // radial stress
    static constexpr int SIGMA_THETA = 1; // tangential stress
    static constexpr int SIGMA_Z = 2;     // vertical stress
    static constexpr int TAU_RZ = 3;      // shear stress

    // Index of a value for radial distance radial (from 0) and point rank point among pointCount points.
    static constexpr int index(int radial, int point, int pointCount, int value)
    {
        return PER_POINT * (radial * pointCount + point) + value;
    }
};

#endif
