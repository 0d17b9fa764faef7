// One multilayer calculation of a road structure under a wheel load: the kernel's raw output and, derived from it,
// stress and strain tensors per calculation plane and observation point, horizontal principal values, surface
// deflections and radii of curvature, the design values a designer checks and one result row per plane.
// A twin wheel is the superposition of one wheel's response at the radial distances 0, e/2 and e.
#pragma once

#include "noyau5layertable.h"
#include "resultcomponent.h"
#include "roadlayertable.h"

#include <QList>
#include <QObject>

#include <array>
#include <memory>
#include <vector>

class StdRoadResults : public QObject
{
    Q_OBJECT

public:
    // Rows of the kernel's layer table handed to a result: thickness, modulus, Poisson's ratio, interface code,
    // point count, then the point depths.
    static constexpr int LAYER_ROWS = Noyau5LayerTable::ROWS;
    static constexpr int UROW_COLUMNS = 16;
    static constexpr int DESIGN_VALUES = 12;

    // Design triple: location code, direction code, value.
    static constexpr double LOCATION_WHEEL = 0.0;
    static constexpr double LOCATION_MIDDLE = 1.0;
    static constexpr double DIRECTION_X = 0.0;
    static constexpr double DIRECTION_Y = 1.0;
    static constexpr double DIRECTION_Z = 2.0;
    static constexpr double DIRECTION_XY_EQUAL = 3.0;

    explicit StdRoadResults(QObject *parent = nullptr);
    ~StdRoadResults() override;

    // Stores one kernel call. The result takes the three arrays, which must come from new[]: layerRows is an array
    // of LAYER_ROWS row arrays; the stresses hold 4 and the displacements 6 values per plane and radial distance.
    void initResults(int obsNb, int layerNb, int radialNb, int planeNb, double pressure, double **layerRows,
                     double *kernelStresses, double *kernelDisplacements);

    // Post-processing, once, in this order.
    void coeffaJumelage();
    void calculateResults();
    void fillUResults();

    // Accessors; an index outside the tables reads 0.
    int getObsNb() const { return m_obsNb; }
    int getNbPlan() const { return m_planeNb; }
    int getLayerNb() const { return m_layerNb; }
    double getSigma(int plane, int obs, int comp) const;
    double getEpsi(int plane, int obs, int comp) const;
    double getDeflex(int obs) const;
    double getRdc(int obs) const;
    double getUResult(int row, int col) const;
    int getUResultNb() const { return m_uResults.size(); }

    // Steps of calculateResults, public for the callers that drive them one by one.
    void findGoverningObsSigma();
    void findGoverningObsEpsi();
    void findDesignValuesRoue();
    void findDesignValuesJumelage();
    void calculatePrincipalValues(int plane, int obs);

    // Greater and smaller principal values of a horizontal stress state and the angle of its axes (radians).
    static std::array<double, 3> principalHorizontal(double x, double y, double xy);

private:
    using Tensor = std::vector<double>; // [plane][obs][component]

    int tensorIndex(int plane, int obs, int comp) const
    {
        return (plane * m_obsNb + obs) * RESULT_COMPONENT_COUNT + comp;
    }
    bool validPoint(int plane, int obs, int comp) const;
    double kernelStress(int plane, int radial, int value) const;
    double kernelDisplacement(int plane, int radial, int value) const;
    int layerPointCount(int layer) const;
    void computeStrains(Tensor &strains) const;
    template <typename Visit> void forEachPlane(Visit visit) const;
    void findGoverningObs(const Tensor &table, QList<QList<int>> &governing, const char *warning) const;
    QList<double> horizontalTripleRoue(const Tensor &table, int plane) const;
    QList<double> horizontalTripleJumelage(const Tensor &table, int plane) const;
    QList<double> verticalTripleJumelage(const Tensor &table, int plane) const;

    QList<QList<double>> m_uResults;
    QList<QList<QList<double>>> m_coefficients; // [obs][radial][6], pressure included
    Tensor m_sigma;                             // MPa
    Tensor m_epsi;                              // micro-strain
    QList<QList<int>> m_governingSigma;         // [plane][component]: 1 when the middle governs
    QList<QList<int>> m_governingEpsi;
    QList<QList<double>> m_designValues; // [plane][12]
    QList<double> m_deflex;              // 1/100 mm
    QList<double> m_rdc;                 // m
    std::unique_ptr<double *[], RoadLayerTable::RowsDeleter> m_layerRows;
    std::unique_ptr<double[]> m_kernelStresses;
    std::unique_ptr<double[]> m_kernelDisplacements;
    int m_layerNb = 0;
    int m_radialNb = 0;
    int m_planeNb = 0;
    int m_obsNb = 0;
    double m_pressure = 0.0; // MPa
};
