// Heavy-vehicle traffic of a road design: daily traffic of the first year, geometric and arithmetic growth, service
// life and cumulated traffic. From three given quantities calcOthers computes the fourth and the other growth rate.
#pragma once

#include <QObject>

// The calc methods pass data through the fields: each reads the quantities it needs and overwrites
// one, and calcOthers picks which to run from the five config flags. Its first call fills in the
// missing quantity, which the second needs to derive the other growth rate, so the two calls can't
// be swapped.
class TraficRoutier : public QObject
{
    Q_OBJECT
public:
    // accGeom when no geometric rate exists or its search did not converge.
    static constexpr double NO_RATE = 999999.0;

    explicit TraficRoutier(QObject *parent = nullptr);

    // A flag counts as given only when it equals 1. Weights 16, 8, 4, 2 and 1 stand for MJA,
    // accGeom, accArit, service and pl: with the last three given the code is 7, so MJA is
    // computed, then accGeom. An unlisted combination changes no quantity.
    Q_INVOKABLE void calcOthers();
    Q_INVOKABLE void calcNArit();
    Q_INVOKABLE void calcNGeom();
    // Solves a quadratic in the service life. With MJA 100, accArit 0.1 and pl 529250, the roots
    // are -29 and 10, and 10 is kept.
    Q_INVOKABLE void calcPArit();
    Q_INVOKABLE void calcPGeom();
    Q_INVOKABLE void calcTauArit();
    // Stores NO_RATE first, so every early exit of the Newton search leaves that marker.
    Q_INVOKABLE void calcTauGeom();
    Q_INVOKABLE void calcMjaArit();
    Q_INVOKABLE void calcMjaGeom();
    Q_INVOKABLE void initTrafic();

    Q_INVOKABLE double getMJA() const { return m_MJA; }
    Q_INVOKABLE double getAccGeom() const { return m_accGeom; }
    Q_INVOKABLE double getAccArit() const { return m_accArit; }
    Q_INVOKABLE double getService() const { return m_service; }
    Q_INVOKABLE double getPl() const { return m_pl; }
    Q_INVOKABLE int getConfigMJA() const { return m_configMJA; }
    Q_INVOKABLE int getConfigAccGeom() const { return m_configAccGeom; }
    Q_INVOKABLE int getConfigAccArit() const { return m_configAccArit; }
    Q_INVOKABLE int getConfigService() const { return m_configService; }
    Q_INVOKABLE int getConfigPl() const { return m_configPl; }
    Q_INVOKABLE int getPLOK() const { return m_PLOK; }

    Q_INVOKABLE void setMJA(double value) { m_MJA = value; }
    Q_INVOKABLE void setAccGeom(double value) { m_accGeom = value; }
    Q_INVOKABLE void setAccArit(double value) { m_accArit = value; }
    Q_INVOKABLE void setService(double value) { m_service = value; }
    Q_INVOKABLE void setPl(double value) { m_pl = value; }
    Q_INVOKABLE void setConfigMJA(int value) { m_configMJA = value; }
    Q_INVOKABLE void setConfigAccGeom(int value) { m_configAccGeom = value; }
    Q_INVOKABLE void setConfigAccArit(int value) { m_configAccArit = value; }
    Q_INVOKABLE void setConfigService(int value) { m_configService = value; }
    Q_INVOKABLE void setConfigPl(int value) { m_configPl = value; }
    Q_INVOKABLE void setPLOK(int value) { m_PLOK = value; }

private:
    double m_MJA = 0.0;
    double m_accGeom = 0.0;
    double m_accArit = 0.0;
    double m_service = 0.0;
    double m_pl = 0.0;
    int m_PLOK = 0;
    int m_configMJA = 0;
    int m_configAccGeom = 0;
    int m_configAccArit = 0;
    int m_configService = 0;
    int m_configPl = 0;
    // The weights add up to at most 31, which fits this type.
    unsigned char m_configCode = 0;
};
