// One entry of the materials library: a named pavement material with its modulus (constant, or a table at six
// temperatures at 10 Hz with a temperature and frequency law), Poisson's ratio, fatigue and calibration data and the
// index of its frost material. A material never changes after it is filed.
#ifndef MATERIAL_H
#define MATERIAL_H

#include <QObject>
#include <QString>
#include <string>

class MaterialDB;

class Material : public QObject
{
    Q_OBJECT

public:
    explicit Material(QObject *parent = nullptr);
    Material(MaterialDB *parent, std::string nom, std::string type, std::string statut, std::string voie,
             std::string bib, int E, double nu, double sigma6, double epsi6, double invb, double b, int faibleT,
             int fortT, double SN, double Sh, double kc, double kd, int Tm10, int Tp0, int Tp10, int Tp20, int Tp30,
             int Tp40, std::string description, int indCatMxGel);

    Q_INVOKABLE QString getNom() const { return QString::fromStdString(m_nom); }
    Q_INVOKABLE QString getType() const { return QString::fromStdString(m_type); }
    Q_INVOKABLE QString getStatut() const { return QString::fromStdString(m_statut); }
    // Modulus at t degC and 10 Hz; an integer temperature outside -15 .. 60 degC gives UndefinedValue for a
    // material that follows its table.
    Q_INVOKABLE double getE(int t) const;
    // Modulus at t degC and f Hz, rounded to a whole MPa; at 10 Hz, the frequency of the library's values, the
    // modulus at 10 Hz itself.
    Q_INVOKABLE int getE(int t, int f) const;
    // Modulus at t degC and 10 Hz, the table extrapolated without limit.
    Q_INVOKABLE double getE(double t) const;
    Q_INVOKABLE int getE(double t, double f) const;
    // Modulus at t degC and f Hz, not rounded.
    Q_INVOKABLE double getdETF(double t, double f) const;
    Q_INVOKABLE double getNu() const { return m_nu; }
    Q_INVOKABLE double getSigma6() const { return m_sigma6; }
    Q_INVOKABLE double getEpsi6() const { return m_epsi6; }
    Q_INVOKABLE double getInvb() const { return m_invb; }
    Q_INVOKABLE double getB() const { return m_b; }
    Q_INVOKABLE int getFaibleT() const { return m_faibleT; }
    Q_INVOKABLE int getFortT() const { return m_fortT; }
    Q_INVOKABLE double getSN() const { return m_SN; }
    Q_INVOKABLE double getSh() const { return m_Sh; }
    Q_INVOKABLE double getKc() const { return m_kc; }
    Q_INVOKABLE double getKd() const { return m_kd; }
    Q_INVOKABLE int getTm10() const { return m_Tm10; }
    Q_INVOKABLE int getTp0() const { return m_Tp0; }
    Q_INVOKABLE int getTp10() const { return m_Tp10; }
    Q_INVOKABLE int getTp20() const { return m_Tp20; }
    Q_INVOKABLE int getTp30() const { return m_Tp30; }
    Q_INVOKABLE int getTp40() const { return m_Tp40; }
    Q_INVOKABLE double getRo() const { return m_ro; }
    Q_INVOKABLE double getW() const { return m_w; }
    Q_INVOKABLE double getLdang() const { return m_ldang; }
    Q_INVOKABLE double getLdag() const { return m_ldag; }
    std::string getDescription() const { return m_description; }
    Q_INVOKABLE QString getQDescription() const { return QString::fromStdString(m_description); }
    Q_INVOKABLE int getIndCatMxGel() const { return m_indCatMxGel; }

    const std::string &nom() const { return m_nom; }
    std::string type() const { return m_type; }
    std::string statut() const { return m_statut; }

    // Frequency factor of the modulus at t degC and f Hz (close to 1 at 10 Hz).
    static double frequencyFactor(double t, double f);

private:
    double interpolE(double t) const;
    double modulusAt10Hz(double t) const;

    std::string m_nom;
    std::string m_type;
    std::string m_statut;
    std::string m_voie;
    std::string m_bib;
    int m_E;
    double m_nu;
    double m_sigma6;
    double m_epsi6;
    double m_invb;
    double m_b;
    int m_faibleT;
    int m_fortT;
    double m_SN;
    double m_Sh;
    double m_kc;
    double m_kd;
    int m_Tm10;
    int m_Tp0;
    int m_Tp10;
    int m_Tp20;
    int m_Tp30;
    int m_Tp40;
    // Never filled by the library: the thermal data of a material are those of its frost material.
    double m_ro = 0.0;
    double m_w = 0.0;
    double m_ldang = 0.0;
    double m_ldag = 0.0;
    std::string m_description;
    int m_indCatMxGel;
};

#endif
