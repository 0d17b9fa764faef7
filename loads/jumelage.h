// The load of the road modules: the French standard twin-wheel axle, another twin-wheel group or a single wheel.
// Of radius, pressure and load per wheel the user fixes two and majCharge computes the third.
#pragma once

#include <QObject>

class Jumelage : public QObject
{
    Q_OBJECT
public:
    static constexpr double STD_RAYON = 0.125;       // m
    static constexpr double STD_PRESSION = 0.662;    // MPa
    static constexpr double STD_POIDS_ROUE = 0.0325; // MN
    static constexpr double STD_ENTRE_AXE = 0.375;   // m

    explicit Jumelage(QObject *parent = nullptr);
    ~Jumelage() override;

    // Completes the group; 0 done, 1 not exactly two fixed values, 2 twin group without spacing (value computed),
    // 3 fixed radius 0, 4 fixed pressure 0, 5 fixed load 0.
    Q_INVOKABLE int majCharge();
    Q_INVOKABLE void initCharge();
    Q_INVOKABLE int getOptionJum() const { return m_optionJum; }
    Q_INVOKABLE int getNbItems() const { return m_configRayon + m_configPression + m_configPoidsRoue; }
    Q_INVOKABLE double getEntreAxe() const { return m_entreAxe; }
    Q_INVOKABLE int getConfigRayon() const { return m_configRayon; }
    Q_INVOKABLE int getConfigPression() const { return m_configPression; }
    Q_INVOKABLE int getConfigPoidsRoue() const { return m_configPoidsRoue; }
    Q_INVOKABLE double getRayon() const { return m_rayon; }
    Q_INVOKABLE double getPression() const { return m_pression; }
    Q_INVOKABLE double getPoidsRoue() const { return m_poidsRoue; }
    Q_INVOKABLE double getBalayage() const { return m_balayage; }
    Q_INVOKABLE void setOptionJum(int option);
    Q_INVOKABLE void setEntreAxe(double value) { m_entreAxe = value; }
    Q_INVOKABLE void setConfRayon(int value);
    Q_INVOKABLE void setConfPression(int value);
    Q_INVOKABLE void setConfPoidsRoue(int value);
    Q_INVOKABLE void setRayon(double value) { m_rayon = value; }
    Q_INVOKABLE void setPression(double value) { m_pression = value; }
    Q_INVOKABLE void setPoidsRoue(double value) { m_poidsRoue = value; }
    Q_INVOKABLE void setBalayage(double value) { m_balayage = value; }

private:
    void restoreStandard();

    double m_rayon = STD_RAYON;
    double m_pression = STD_PRESSION;
    double m_poidsRoue = STD_POIDS_ROUE;
    int m_optionJum = 0;
    double m_entreAxe = STD_ENTRE_AXE;
    int m_configRayon = 1;
    int m_configPression = 1;
    int m_configPoidsRoue = 1;
    double m_balayage = 0.0;
};
