// Store of named curves that the graph pages draw and the calculation notes print: the curves themselves, which of
// them are displayed, the bounding box of the displayed ones and a copy of each displayed curve clipped to the
// rectangle a page shows. Producers fill it once and replace it whole when their data change.
#pragma once

#include "canvasfunction.h"

#include <QList>
#include <QObject>
#include <QString>

class CanvasData : public QObject
{
    Q_OBJECT

public:
    // [item 0 .. 2k+1][criterion][reference curve 0 or 1][value, ratio]; see tabulateCriterionMaxima.
    using CriterionMaxima = QList<QList<QList<QList<double>>>>;

    explicit CanvasData(QObject *parent = nullptr);

    // Producers.
    void ajouterFonction(const QString &name, const QList<double> &x, const QList<double> &y);
    void ajouterFonction(const QString &name, const QList<double> &x, const QList<double> &y, const QList<double> &z);
    CriterionMaxima tabulateCriterionMaxima(int k) const;

    // Counts and box.
    Q_INVOKABLE int getNbFct() const { return m_functions.size(); }
    Q_INVOKABLE int getNbFctAffich() const { return m_nbFctAffich; }
    Q_INVOKABLE double getMinX() const { return m_minX; }
    Q_INVOKABLE double getMaxX() const { return m_maxX; }
    Q_INVOKABLE double getMinY() const { return m_minY; }
    Q_INVOKABLE double getMaxY() const { return m_maxY; }
    Q_INVOKABLE double getMinZ() const { return m_minZ; }
    Q_INVOKABLE double getMaxZ() const { return m_maxZ; }
    Q_INVOKABLE double getDX() const { return m_dX; }
    Q_INVOKABLE double getDY() const { return m_dY; }
    Q_INVOKABLE double getDZ() const { return m_dZ; }

    // Curves.
    Q_INVOKABLE int getNbP(int i) const;
    Q_INVOKABLE double getX(int i, int j) const;
    Q_INVOKABLE double getY(int i, int j) const;
    Q_INVOKABLE double getZ(int i, int j) const;
    Q_INVOKABLE QString getNomFct(int i) const;
    Q_INVOKABLE QString getUnit(int i) const;
    Q_INVOKABLE bool isAVFunct(int i) const;

    // Display.
    Q_INVOKABLE bool addFctAffich(int i);
    Q_INVOKABLE void rmvFctAffich(int i);
    Q_INVOKABLE void updateMinMax(int i, bool added);

    // Clipping.
    Q_INVOKABLE void updatePFunct(double bxmin, double bxmax, double bymin, double bymax);
    Q_INVOKABLE int calcPFunctSize(int k) const;
    Q_INVOKABLE int getNbPP(int k) const;
    Q_INVOKABLE double getXP(int k, int j) const;
    Q_INVOKABLE double getYP(int k, int j) const;
    Q_INVOKABLE double getZP(int k, int j) const;

private:
    bool isCurve(int i) const { return i >= 0 && i < m_functions.size(); }
    bool isClippedPoint(int k, int j) const;
    void resetBox(double minValue, double maxValue);
    void setBoxToFirstPoint(const CanvasFunction &f);
    void widenBox(const CanvasFunction &f);
    void updateExtents();
    void appendFunction(const QString &name, const QList<double> &x, const QList<double> &y, const QList<double> &z);

    double m_minX = 0.0;
    double m_maxX = 0.0;
    double m_minY = 0.0;
    double m_maxY = 0.0;
    double m_minZ = 0.0;
    double m_maxZ = 0.0;
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dZ = 0.0;
    int m_nbFctAffich = 0;
    QList<CanvasFunction> m_functions;
    // One clipped copy per displayed curve, by display rank; only updatePFunct rebuilds it.
    QList<CanvasFunction> m_clipped;
};
