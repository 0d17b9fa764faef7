// One wheel footprint of a vehicle: a uniform contact pressure over a circle, an ellipse or a rectangle placed in the
// vehicle's plane frame, with the force that the pressure makes over the footprint.
#pragma once

#include <QObject>

class Charge : public QObject
{
    Q_OBJECT
public:
    // Interface constructor: every field 0; follows the parent's slot majCharge() when the parent has one.
    explicit Charge(QObject *parent = nullptr);
    Charge(QObject *parent, int type, double x, double y, double rx, double ry, double alpha, double P,
           int localisation = 0);

    // Footprint area in m2 for a shape code: 4 rx ry for the rectangle (2), pi rx ry for every other code.
    static double area(int type, double rx, double ry);

    Q_INVOKABLE int getType() const { return m_type; }
    Q_INVOKABLE double getX() const { return m_x; }
    Q_INVOKABLE double getY() const { return m_y; }
    Q_INVOKABLE double getRx() const { return m_rx; }
    Q_INVOKABLE double getRy() const { return m_ry; }
    Q_INVOKABLE double getAlpha() const { return m_alpha; }
    Q_INVOKABLE double getF() const { return m_F; }
    Q_INVOKABLE double getP() const { return m_P; }
    Q_INVOKABLE int getLocalisation() const { return m_localisation; }

    Q_INVOKABLE void setType(int type);
    Q_INVOKABLE void setX(double x);
    Q_INVOKABLE void setY(double y);
    Q_INVOKABLE void setRx(double value, bool keepPressure);
    Q_INVOKABLE void setRy(double value, bool keepPressure);
    Q_INVOKABLE void setAlpha(double alpha);
    Q_INVOKABLE void setP(double P);
    Q_INVOKABLE void setF(double F);

signals:
    void sendChargeMAJ();

private:
    // Keeps the force or the pressure after a change of area.
    void followArea(double area, bool keepPressure);

    int m_type = 0;
    double m_x = 0.0;
    double m_y = 0.0;
    double m_rx = 0.0;
    double m_ry = 0.0;
    double m_alpha = 0.0;
    double m_P = 0.0;
    double m_F = 0.0;
    int m_localisation = 0;
};
