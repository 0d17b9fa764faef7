// Traffic of one vehicle over the design period: movements per unit of time or in total, growth, wander and speed.
#pragma once

#include <QObject>

class Trafic : public QObject
{
    Q_OBJECT
public:
    explicit Trafic(QObject *parent = nullptr);

    Q_INVOKABLE int getDuree() const { return m_duree; }
    Q_INVOKABLE int getNbMvtT() const { return m_nbMvtT; }
    Q_INVOKABLE int getNbMvtU() const { return m_nbMvtU; }
    Q_INVOKABLE int getMvtUnit() const { return m_mvtUnit; }
    Q_INVOKABLE double getTauxAcc() const { return m_tauxAcc; }
    Q_INVOKABLE double getBalayage() const { return m_balayage; }
    Q_INVOKABLE double getVitesse() const { return m_vitesse; }

    Q_INVOKABLE void setDuree(int value) { m_duree = value; }
    Q_INVOKABLE void setNbMvtT(int value) { m_nbMvtT = value; }
    Q_INVOKABLE void setNbMvtU(int value) { m_nbMvtU = value; }
    Q_INVOKABLE void setMvtUnit(int value) { m_mvtUnit = value; }
    Q_INVOKABLE void setTauxAcc(double value) { m_tauxAcc = value; }
    Q_INVOKABLE void setBalayage(double value) { m_balayage = value; }
    Q_INVOKABLE void setVitesse(double value) { m_vitesse = value; }

    // Total movements over duree years from the movements per unit and the growth rate; stored and returned.
    Q_INVOKABLE int calculerNbMvtT(int duree);

private:
    int m_duree = 0;
    int m_nbMvtT = 0;
    int m_nbMvtU = 0;
    int m_mvtUnit = 0;
    double m_tauxAcc = 0.0;
    double m_balayage = 0.75;
    double m_vitesse = 0.0;
};
