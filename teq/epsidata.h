// The law that makes the fatigue strain ε6 of a bituminous layer depend on its temperature: the square root of the
// modulus ratio to 10 °C, a cubic polynomial in θ, or a constant.
#pragma once

#include <QObject>

class Material;

enum class EpsiLawCode { ModulusRatio = 0, Polynomial = 1 };

class EpsiData : public QObject
{
    Q_OBJECT

public:
    explicit EpsiData(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE int getLoi() const { return m_loi; }
    Q_INVOKABLE double getP0() const { return m_p0; }
    Q_INVOKABLE double getP1() const { return m_p1; }
    Q_INVOKABLE double getP2() const { return m_p2; }
    Q_INVOKABLE double getP3() const { return m_p3; }
    Q_INVOKABLE void setLoi(int n) { m_loi = n; }
    Q_INVOKABLE void setP0(double val) { m_p0 = val; }
    Q_INVOKABLE void setP1(double val) { m_p1 = val; }
    Q_INVOKABLE void setP2(double val) { m_p2 = val; }
    Q_INVOKABLE void setP3(double val) { m_p3 = val; }

    // ε6 at theta (°C) of a material whose ε6 is given at 10 °C, 25 Hz; its moduli at 10 Hz serve law 0.
    double epsi6(const Material &material, double theta) const;

private:
    int m_loi = 2;
    double m_p0 = 0.0;
    double m_p1 = 0.0;
    double m_p2 = 0.0;
    double m_p3 = 0.0;
};
