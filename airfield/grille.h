// The mesh of calculation points of the airfield damage calculation: a list of x values (along the aircraft) and,
// for each, its list of y values (across it). Every mesh operation lays the same y list for every x value: each y is
// one longitudinal line along which the aircraft passes, each x one position of the aircraft along it.
#pragma once

#include <QList>
#include <QObject>

class Grille : public QObject
{
    Q_OBJECT

public:
    explicit Grille(QObject *parent = nullptr);

    Q_INVOKABLE void maillerRegulier(double xmin, double ymin, double xmax, double ymax, int nbElemX, int nbElemY);
    Q_INVOKABLE void maillerLigneLongitudinale(double ixmin, double ixmax, double y, int inbElemX);
    void maillerPasX(double xmin, double ymin, double xmax, double ymax, double pasX, int nbElemY, bool avecNez);
    void maillerEntreX(const QList<double> &xs, double ymin, double ymax, double pasX, int nbElemY, bool avecNez);
    void maillerRegulierAvecX(double xmin, double ymin, double xmax, double ymax, int nbElemX, int nbElemY,
                              const QList<double> &xSup);
    void maillerRegulierAvecY(double xmin, double ymin, double xmax, double ymax, int nbElemX, int nbElemY,
                              const QList<double> &ySup);
    void maillerRoues(const Grille *reference, const QList<double> &xRoues);

    int getNbX() const { return m_listX.size(); }
    double getX(int ix) const { return m_listX.at(ix); }
    int getNbY(int ix) const { return ix >= 0 && ix < m_listY.size() ? m_listY.at(ix).size() : 0; }
    double getY(int ix, int iy) const { return m_listY.at(ix).at(iy); }
    QList<double> getListY() const { return m_listY.isEmpty() ? QList<double>() : m_listY.first(); }
    double getXMin() const { return m_xMin; }
    double getXMax() const { return m_xMax; }
    double getYMin() const { return m_yMin; }
    double getYMax() const { return m_yMax; }
    void setXMin(double value) { m_xMin = value; }
    void setXMax(double value) { m_xMax = value; }
    int getTypeMaillage() const { return m_typeMaillage; }

private:
    // value = index x ((max - min) / count) + min: the step first, then the product, as every mesh lays its values.
    static QList<double> regular(double min, double max, int count);
    void setBounds(double xmin, double ymin, double xmax, double ymax);
    void fillY(const QList<double> &ys);
    static void putNoseInFront(QList<double> &xs);

    int m_typeMaillage = 0;
    QList<double> m_listX;
    QList<QList<double>> m_listY;
    double m_xMin = 0.0;
    double m_yMin = 0.0;
    double m_xMax = 0.0;
    double m_yMax = 0.0;
    double m_longueurX = 0.0;
    double m_longueurY = 0.0;
};
