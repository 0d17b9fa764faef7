// The kernel's layer table for one road structure, in row form: one row per layer from the surface down (thickness,
// modulus, Poisson's ratio, interface code, point count, point depths), the platform last and semi-infinite, the
// unused rows zero. Also says whether a structure can be computed at all, so that no refused structure reaches the
// kernel.
#pragma once

#include "noyau5layertable.h"

#include <QList>
#include <QString>

#include <vector>

// What the table needs of one layer.
struct RoadLayerInput
{
    double thickness;  // m; not used for the platform
    double modulus;    // MPa
    double poisson;    // -
    int interfaceCode; // bond with the layer below: 1 bonded, 2 semi-bonded, anything else sliding
};

class RoadLayerTable
{
public:
    static constexpr int ROWS = Noyau5LayerTable::ROWS;
    static constexpr int FAST_POINTS = 2;
    static constexpr int HEAVY_POINTS = 15;

    // An empty text when the kernel can compute these layers, else why not, in the user's language: the results page
    // shows it.
    static QString refusal(const QList<RoadLayerInput> &layers);

    // pointsPerLayer: FAST_POINTS (top and bottom of each layer) or HEAVY_POINTS (fifteen depths per layer).
    RoadLayerTable(const QList<RoadLayerInput> &layers, int pointsPerLayer);

    int rowCount() const { return ROWS; }
    int columnCount() const { return m_columns; }
    int layerCount() const { return m_layerCount; }
    // Calculation planes: P points in every layer but the platform, which has one at its top.
    int planeCount() const { return m_layerCount == 0 ? 0 : m_points * (m_layerCount - 1) + 1; }
    double value(int row, int column) const { return m_cells.at(static_cast<size_t>(row * m_columns + column)); }

    // The rows as new[] arrays (ROWS arrays of columnCount doubles), as the kernel binding and the results take them.
    double **newRows() const;
    static void deleteRows(double **rows);
    // Owner of a table made by newRows.
    struct RowsDeleter
    {
        void operator()(double **rows) const { deleteRows(rows); }
    };

private:
    std::vector<double> m_cells;
    int m_columns = 0;
    int m_points = 0;
    int m_layerCount = 0;
};
