// One call of the kernel entry for a structure given layer by layer: builds the column-major layer table, sizes every
// array as a caller must, and reads the results back by radial distance and point.
#ifndef NOYAU5CALL_H
#define NOYAU5CALL_H

#include "elastcoreapi.h"

#include <QMetaType>
#include <QVector>

struct TestLayer
{
    double thickness;       // m; ignored for the last layer
    double modulus;         // MPa
    double poisson;         // -
    double code;            // interface under the layer: 0 sliding, 1 bonded, 2 semi-bonded, 3 spring
    QVector<double> depths; // m from the surface
};
Q_DECLARE_METATYPE(TestLayer)

class Noyau5Call
{
public:
    static constexpr int ROWS = 18;
    static constexpr int COLUMNS = 20;

    Noyau5Call(const QVector<TestLayer> &layers, const QVector<double> &radii, double loadRadius)
        : radii(radii), loadRadius(loadRadius), layerCount(layers.size())
    {
        table.fill(0.0, ROWS * COLUMNS);
        for (int i = 0; i < layers.size(); ++i) {
            const TestLayer &layer = layers[i];
            const bool last = i == layers.size() - 1;
            cell(i, 0) = last ? 99999999.0 : layer.thickness;
            cell(i, 1) = layer.modulus;
            cell(i, 2) = layer.poisson;
            cell(i, 3) = last ? 0.0 : layer.code;
            cell(i, 4) = layer.depths.size();
            for (int j = 0; j < layer.depths.size(); ++j) {
                cell(i, 5 + j) = layer.depths[j];
            }
            points += layer.depths.size();
        }
        // A one-layer call works with one extra point.
        const int computed = points + (layers.size() == 1 ? 1 : 0);
        stresses.fill(0.0, 4 * radii.size() * computed);
        displacements.fill(0.0, 6 * radii.size() * computed);
    }

    double &cell(int row, int column) { return table[column * ROWS + row]; }

    // Spring compliances of interfaces 1..nc-1 travel in the stress array on entry.
    void setCompliance(int interfaceIndex, double compliance) { stresses[interfaceIndex] = compliance; }

    void run(const ElastcoreApi &api)
    {
        QVector<double> stressScratch(stresses.size());
        QVector<double> displacementScratch(displacements.size());
        int nr = radii.size();
        api.noyau5(stresses.data(), stressScratch.data(), displacements.data(), displacementScratch.data(),
                   table.data(), radii.data(), &loadRadius, &layerCount, &nr);
    }

    // Component 0 sigma r, 1 sigma theta, 2 sigma z, 3 tau rz (compression positive, unit pressure).
    double stress(int radius, int point, int component) const
    {
        return stresses[4 * (radius * points + point) + component];
    }
    // Component 0 u, 1 w, 2 curvature radius, 3 d2w/dr2, 4 radius of curvature, 5 slope.
    double displacement(int radius, int point, int component) const
    {
        return displacements[6 * (radius * points + point) + component];
    }

    QVector<double> table;
    QVector<double> radii;
    QVector<double> stresses;
    QVector<double> displacements;
    double loadRadius;
    int layerCount;
    int points = 0;
};

#endif
