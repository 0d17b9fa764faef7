// The rows that the results pages show, built from the project's first fast result: the design values per
// calculation plane, the stresses and strains per observation point and plane, the deflection and the radius of
// curvature per point. Also runs the calculations the results pages ask for.
#pragma once

#include "stdroadproject.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVector>

class RoadResultsModels : public QObject
{
    Q_OBJECT
    Q_PROPERTY(StdRoadProject *project READ project WRITE setProject NOTIFY projectChanged)
    Q_PROPERTY(QVariantList uResults READ uResults NOTIFY resultsChanged)
    Q_PROPERTY(QVariantList sigEpsi READ sigEpsi NOTIFY resultsChanged)
    Q_PROPERTY(QVariantList deflex READ deflex NOTIFY resultsChanged)
    Q_PROPERTY(QVariantList rdc READ rdc NOTIFY resultsChanged)
    Q_PROPERTY(int obsCount READ obsCount NOTIFY resultsChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY resultsChanged)
    // Why the last calculation gave no results (which layer, and why), for the page to say; empty otherwise.
    Q_PROPERTY(QString refusal READ refusal NOTIFY resultsChanged)

public:
    explicit RoadResultsModels(QObject *parent = nullptr);

    StdRoadProject *project() const { return m_project; }
    void setProject(StdRoadProject *project);
    QVariantList uResults() const { return m_uResults; }
    QVariantList sigEpsi() const { return m_sigEpsi; }
    QVariantList deflex() const { return m_deflex; }
    QVariantList rdc() const { return m_rdc; }
    int obsCount() const { return m_deflex.size(); }
    bool hasResult() const { return !m_uResults.isEmpty(); }
    QString refusal() const { return m_refusal; }

    // Clears the results, runs the quick calculation of structure 0 under load 0 and rebuilds the rows; false when no
    // result could be computed (the rows are then empty).
    Q_INVOKABLE bool calculate();
    // A new thickness (m) for a layer from a results table: nothing when it is the same or not usable, else the layer
    // is changed and the calculation run again. True when it recalculated.
    Q_INVOKABLE bool changeThickness(int layer, double thickness);
    // The dense calculation and the curve store for the curve window; false when nothing could be computed.
    Q_INVOKABLE bool prepareCurves();
    Q_INVOKABLE void rebuild();
    // True when structure 0 and load 0 are still those of the last calculation: the results shown belong to them.
    Q_INVOKABLE bool isCurrent() const;
    // True when the curves last prepared were drawn from structure 0, load 0 and the admissible values of the layers
    // as they are now.
    Q_INVOKABLE bool curvesCurrent() const;

    // Location 0 under a wheel "R", any other between the wheels "J"; direction 0..3 "X", "Y", "Z", "X/Y".
    Q_INVOKABLE static QString locationText(int code);
    Q_INVOKABLE static QString directionText(int code);

signals:
    void projectChanged();
    void resultsChanged();

private:
    // Every input of the quick calculation, in a fixed order: each layer's thickness, modulus, Poisson ratio and
    // interface, then the load's option, radius, pressure, wheel load and spacing.
    QVector<double> inputs() const;
    // The same with each layer's admissible value, which the curves draw beside the profiles.
    QVector<double> drawnInputs() const;

    QPointer<StdRoadProject> m_project;
    QVector<double> m_calculatedFrom;
    QVector<double> m_curvesFrom;
    QString m_refusal;
    QVariantList m_uResults;
    QVariantList m_sigEpsi;
    QVariantList m_deflex;
    QVariantList m_rdc;
};
