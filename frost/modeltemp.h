// Climatic hypotheses of a frost verification: the surface-temperature history, the base-temperature history, the
// initial temperature profile, and the coefficients A and B that turn the surface freezing index into the
// atmospheric one. Common base of the standard model and of the user's special model.
#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>

class ModelTemp : public QObject
{
    Q_OBJECT

public:
    explicit ModelTemp(QObject *parent = nullptr);

    // A scales the surface freezing index to the atmospheric one, B (degC.day) shifts it; the relation is calibrated,
    // and means something, only for A in [0.3 ; 3] and B in [-50 ; 50], the bounds the method's own check of the
    // user's hypotheses gives. Kcr, the standard model's A, is the same coefficient and takes the same bounds: a Kcr
    // of 1e-300 or 1e308 would give an index of no physical sense, and 0 none at all.
    static constexpr double LOWEST_A = 0.3;
    static constexpr double HIGHEST_A = 3.0;
    static constexpr double LOWEST_B = -50.0; // degC.day
    static constexpr double HIGHEST_B = 50.0; // degC.day
    // Whether a value lies within those bounds (NaN does not).
    static bool isA(double a) { return a >= LOWEST_A && a <= HIGHEST_A; }
    static bool isB(double b) { return b >= LOWEST_B && b <= HIGHEST_B; }
    // The bounds as a message writes them, with the decimal mark of the language shown: "[0,3 ; 3]".
    static QString aRange();
    static QString bRange();
    // The bounds of A for a page's cell (Kcr on the weather page).
    Q_INVOKABLE double lowestA() const { return LOWEST_A; }
    Q_INVOKABLE double highestA() const { return HIGHEST_A; }

    Q_INVOKABLE void clearAll();
    Q_INVOKABLE int getPointsBaseNb() const { return m_base.size(); }
    Q_INVOKABLE int getPointsSurfaceNb() const { return m_surface.size(); }
    Q_INVOKABLE int getPointsInitNb() const { return m_init.size(); }
    // Column 0 the abscissa (time in days, or depth in m for the initial profile), 1 the temperature (degC);
    // 0 outside the table.
    Q_INVOKABLE double getTabTempBase(int row, int column) const { return cell(m_base, row, column); }
    Q_INVOKABLE double getTabTempSurface(int row, int column) const { return cell(m_surface, row, column); }
    Q_INVOKABLE double getTabTempInit(int row, int column) const { return cell(m_init, row, column); }
    // Extremes of each column; 0 for an empty table.
    Q_INVOKABLE double getXMinBase() const { return extreme(m_base, true, true); }
    Q_INVOKABLE double getXMaxBase() const { return extreme(m_base, true, false); }
    Q_INVOKABLE double getYMinBase() const { return extreme(m_base, false, true); }
    Q_INVOKABLE double getYMaxBase() const { return extreme(m_base, false, false); }
    Q_INVOKABLE double getXMinSurface() const { return extreme(m_surface, true, true); }
    Q_INVOKABLE double getXMaxSurface() const { return extreme(m_surface, true, false); }
    Q_INVOKABLE double getYMinSurface() const { return extreme(m_surface, false, true); }
    Q_INVOKABLE double getYMaxSurface() const { return extreme(m_surface, false, false); }
    Q_INVOKABLE double getXMinInit() const { return extreme(m_init, true, true); }
    Q_INVOKABLE double getXMaxInit() const { return extreme(m_init, true, false); }
    Q_INVOKABLE double getYMinInit() const { return extreme(m_init, false, true); }
    Q_INVOKABLE double getYMaxInit() const { return extreme(m_init, false, false); }
    Q_INVOKABLE double getA() const { return m_a; }
    Q_INVOKABLE double getB() const { return m_b; }
    Q_INVOKABLE void setA(double a) { m_a = a; }
    Q_INVOKABLE void setB(double b) { m_b = b; }

    // Row edits: an insertion beyond the end appends; a removal outside the table does nothing.
    void insertPointBase(int i, double x, double y) { insertRow(m_base, i, x, y); }
    void insertPointSurface(int i, double x, double y) { insertRow(m_surface, i, x, y); }
    void insertPointInit(int i, double x, double y) { insertRow(m_init, i, x, y); }
    void removePointBase(int i) { removeRow(m_base, i); }
    void removePointSurface(int i) { removeRow(m_surface, i); }
    void removePointInit(int i) { removeRow(m_init, i); }
    void setPointBase(int i, double x, double y) { setRow(m_base, i, x, y); }
    void setPointSurface(int i, double x, double y) { setRow(m_surface, i, x, y); }
    void setPointInit(int i, double x, double y) { setRow(m_init, i, x, y); }
    void clearBase() { m_base.clear(); }
    void clearSurface() { m_surface.clear(); }
    void clearInit() { m_init.clear(); }

    const QList<QPointF> &tabTempBase() const { return m_base; }
    const QList<QPointF> &tabTempSurface() const { return m_surface; }
    const QList<QPointF> &tabTempInit() const { return m_init; }

protected:
    static void insertRow(QList<QPointF> &table, int i, double x, double y);
    static void removeRow(QList<QPointF> &table, int i);
    static void setRow(QList<QPointF> &table, int i, double x, double y);

    QList<QPointF> m_base;    // time (days), degC
    QList<QPointF> m_surface; // time (days), degC
    QList<QPointF> m_init;    // depth below the surface (m), degC

private:
    static double cell(const QList<QPointF> &table, int row, int column);
    static double extreme(const QList<QPointF> &table, bool x, bool minimum);

    double m_a = 0.7;
    double m_b = 10.0;
};
