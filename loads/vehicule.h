// A vehicle as the load of a pavement: a name, a mass, its ordered wheel footprints, its traffic, and the extents of
// its footprints in its own plane frame (used to scale drawings and to build the airfield calculation grid).
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class Charge;
class Trafic;

class Vehicule : public QObject
{
    Q_OBJECT
public:
    explicit Vehicule(QObject *parent = nullptr);
    ~Vehicule() override;

    Q_INVOKABLE double getMasse() const { return m_masse; }
    Q_INVOKABLE Charge *getCharge(int index) const;
    Q_INVOKABLE int getNbCharges() const { return m_charges.size(); }
    Q_INVOKABLE Trafic *getTrafic() const { return m_trafic; }
    Q_INVOKABLE double getMinX() const { return m_minX; }
    Q_INVOKABLE double getMaxX() const { return m_maxX; }
    Q_INVOKABLE double getMinY() const { return m_minY; }
    Q_INVOKABLE double getMaxY() const { return m_maxY; }
    Q_INVOKABLE double getMin0X() const { return m_min0X; }
    Q_INVOKABLE double getMax0X() const { return m_max0X; }
    Q_INVOKABLE double getMin0Y() const { return m_min0Y; }
    Q_INVOKABLE double getMax0Y() const { return m_max0Y; }
    Q_INVOKABLE int getSymetrie() const { return m_symetrie; }
    Q_INVOKABLE QString getName() const { return m_name; }

    Q_INVOKABLE void setMasse(double masse) { m_masse = masse; }
    Q_INVOKABLE void setTrafic(Trafic *source);
    Q_INVOKABLE void setSymetrie(int value) { m_symetrie = value; }
    Q_INVOKABLE void setName(const QString &name) { m_name = name; }

    Q_INVOKABLE void ajouterCharge(int type, double x, double y, double rx, double ry, double alpha, double P);
    Q_INVOKABLE void ajouterCharge(int type, double x, double y, double rx, double ry, double alpha, double P,
                                   int localisation);
    Q_INVOKABLE void ajouterCharge(Charge *source);
    Q_INVOKABLE void updateExtremaGrille(double x, double y, double rx, double ry, int localisation);
    Q_INVOKABLE void insertCharge(int index, int type, double x, double y, double rx, double ry, double alpha,
                                  double P);
    Q_INVOKABLE void retirerCharge(int index);
    Q_INVOKABLE void updateExtremaGrille();
    Q_INVOKABLE void updateExtremaGrilleAjout(double x, double y, double rx, double ry, double alpha, int type);
    Q_INVOKABLE double getPressionPoid(int type, double rx, double ry, double value, bool toPressure) const;
    // Exact box [xmin, xmax, ymin, ymax] of one footprint of that shape, centre, size and orientation (degrees).
    Q_INVOKABLE QList<double> getLoadMaxMin(int type, double x, double y, double rx, double ry, double alpha) const;

    static constexpr double EMPTY_MIN = 99999.9;
    static constexpr double EMPTY_MAX = -99999.9;

public slots:
    void majCharge();

protected:
    // The wheels as they stand, for the load rules of the aircraft.
    const QList<Charge *> &charges() const { return m_charges; }

private:
    void resetBox();

    QString m_name;
    double m_masse = 0.0;
    QList<Charge *> m_charges;
    Trafic *m_trafic = nullptr;
    double m_minX = EMPTY_MIN;
    double m_maxX = EMPTY_MAX;
    double m_minY = EMPTY_MIN;
    double m_maxY = EMPTY_MAX;
    double m_min0X = EMPTY_MIN;
    double m_max0X = EMPTY_MAX;
    double m_min0Y = EMPTY_MIN;
    double m_max0Y = EMPTY_MAX;
    int m_symetrie = 0;
};
