// Layout of the displacement results of the elastic kernel: 6 values per calculation point, for a unit pressure,
// in the same point order as the stresses. H is the thickness of the finite layers.
#ifndef NOYAU5DISPLACEMENTS_H
#define NOYAU5DISPLACEMENTS_H

struct Noyau5Displacements
{
    static constexpr int PER_POINT = 6;

    // Lengths in m for a pressure of 1 MPa: u and w scale with the pressure, the curvature radius inversely.
    static constexpr int U = 0;                   // radial displacement, away from the axis
    static constexpr int W = 1;                   // vertical displacement, downwards: the deflection
    static constexpr int CURVATURE_RADIUS = 2;    // |r / (2 dw/dr)|, on the axis 1 / (2 |d2w/dr2|)
    static constexpr int SECOND_DERIVATIVE = 3;   // d2w/dr2 times H
    static constexpr int RADIUS_OF_CURVATURE = 4; // (1 + (dw/dr)^2)^1.5 / |d2w/dr2| divided by H
    static constexpr int SLOPE = 5;               // dw/dr

    static constexpr int index(int radial, int point, int pointCount, int value)
    {
        return PER_POINT * (radial * pointCount + point) + value;
    }
};

#endif
