// The user's own climatic hypotheses for a frost verification: an initial profile, a base-temperature series and a
// surface series or hyperbola, edited row by row from the screens and checked before a calculation.
#pragma once

#include "modeltemp.h"

#include <QString>

class SpecialModel : public ModelTemp
{
    Q_OBJECT

public:
    explicit SpecialModel(QObject *parent = nullptr);

    Q_INVOKABLE double getPente() const { return m_pente; }
    Q_INVOKABLE double getThetaOrigin() const { return m_thetaOrigin; }
    Q_INVOKABLE double getThetaAsymptote() const { return m_thetaAsymptote; }
    Q_INVOKABLE bool getIsFluxBase() const { return m_isFluxBase; }
    Q_INVOKABLE bool getIsFluxSurface() const { return m_isFluxSurface; }
    Q_INVOKABLE bool getIsSeriePointsSurface() const { return m_isSeriePointsSurface; }
    Q_INVOKABLE bool getIsValide() const { return m_isValide; }
    // The hyperbola's slope (degC per day), origin and asymptote (degC); the surface curve follows in hyperbola mode.
    Q_INVOKABLE void setPente(double value);
    Q_INVOKABLE void setThetaOrigin(double value);
    Q_INVOKABLE void setThetaAsymptote(double value);
    Q_INVOKABLE void setIsFluxBase(bool value) { m_isFluxBase = value; }
    Q_INVOKABLE void setIsFluxSurface(bool value) { m_isFluxSurface = value; }
    Q_INVOKABLE void setIsValide(bool value) { m_isValide = value; }
    // True: the surface is a series of points (the table is emptied); false: the hyperbola (the table is rebuilt).
    Q_INVOKABLE void setIsSeriePointsSurface(bool value);

    // Screen edits of one table (i: -2 insert first, -1 add, else the row edited; x = -1 removes it). Returns the row
    // where the point now is, -1 after a removal.
    Q_INVOKABLE int modifTabTempInit(int i, double x, double y);
    Q_INVOKABLE int modifTabTempSurf(int i, double x, double y);
    Q_INVOKABLE int modifTabTempBase(int i, double x, double y);

    // Each table needs this many rows at least: a profile or a curve of one point gives no law to calculate with.
    static constexpr int LEAST_POINTS = 2;

    // "OK", or a report of what is missing or abnormal.
    Q_INVOKABLE QString validateDatas() const;
    // Why a frost calculation cannot use these hypotheses, naming the value at fault: the initial profile's points,
    // then A and B against their bounds, then whatever else validateDatas reports; empty when it reports "OK".
    QString calculationRefusal() const;

    // The hyperbola sampled at 1001 times over the base table's duration (60 days when it has none).
    void buildSurfaceCurve();

private:
    static int modify(QList<QPointF> &table, int i, double x, double y);
    static int insertSorted(QList<QPointF> &table, double x, double y);
    static QString equalLevels(const QList<QPointF> &table, const QString &heading, const QString &pairLead,
                               bool &abnormal);

    bool m_isFluxBase = false;
    bool m_isFluxSurface = false;
    bool m_isSeriePointsSurface = true;
    bool m_isValide = false;
    double m_thetaOrigin = 1.0;     // degC
    double m_thetaAsymptote = -5.0; // degC
    double m_pente = -20.0;         // degC per day
};
