// Layout of the layer table that the elastic kernel reads: 18 rows (layers from the surface down), column-major,
// 5 columns of layer data followed by the depths of the layer's calculation points.
#ifndef NOYAU5LAYERTABLE_H
#define NOYAU5LAYERTABLE_H

// Thickness written for the last, semi-infinite layer (m); the kernel does not read it.
constexpr double SEMI_INFINITE_THICKNESS = 99999999.0;

struct Noyau5LayerTable
{
    static constexpr int ROWS = 18;
    static constexpr int MAX_POINTS = 15; // calculation points per layer

    // Columns.
    static constexpr int THICKNESS = 0;   // m
    static constexpr int MODULUS = 1;     // MPa
    static constexpr int POISSON = 2;     // -
    static constexpr int INTERFACE = 3;   // Noyau5InterfaceCode of the interface under the layer
    static constexpr int POINT_COUNT = 4; // 0 to 15
    static constexpr int FIRST_DEPTH = 5; // m from the surface, one column per point

    // Column count for tables holding up to pointColumns depths per layer (the road uses 2 and 15).
    static constexpr int columns(int pointColumns) { return FIRST_DEPTH + pointColumns; }
    // Index of row, column in the flat column-major table.
    static constexpr int index(int row, int column) { return column * ROWS + row; }
};

#endif
