// An aircraft: a vehicle whose wheels are circular footprints, with its place in the aircraft catalogue, its reference
// masses, the share of the mass on each gear, its tyre pressures and the link to its classification-rating table.
#pragma once

#include "vehicule.h"

class TableAcr;

class Avion2 : public Vehicule
{
    Q_OBJECT
public:
    // Most wheels an aircraft of the catalogue format holds, and the bound of every wheel count.
    static constexpr int MAX_WHEELS = 32;

    explicit Avion2(QObject *parent = nullptr);

    Q_INVOKABLE int getMarque() const { return m_marque; }
    Q_INVOKABLE int getModele() const { return m_modele; }
    Q_INVOKABLE int getType() const { return m_type; }
    Q_INVOKABLE int getTypeMasse() const { return m_typeMasse; }
    Q_INVOKABLE int getTypeEvolution() const { return m_typeEvolution; }
    Q_INVOKABLE bool getIsMultipleAtt() const { return m_isMultipleAtt; }
    Q_INVOKABLE double getMasseMrw() const { return m_masseMrw; }
    Q_INVOKABLE double getMasseMtow() const { return m_masseMtow; }
    Q_INVOKABLE double getMasseMlw() const { return m_masseMlw; }
    Q_INVOKABLE double getTetaEq() const { return m_tetaEq; }
    Q_INVOKABLE int getGroupe() const { return m_groupe; }
    Q_INVOKABLE double getCentrageNez() const { return m_centrageNez; }
    Q_INVOKABLE double getCentrageAtt1() const { return m_centrageAtt1; }
    Q_INVOKABLE double getCentrageAtt2() const { return m_centrageAtt2; }
    Q_INVOKABLE int getNbRouesNez() const { return m_nbRouesNez; }
    Q_INVOKABLE int getNbRouesAtt1() const { return m_nbRouesAtt1; }
    Q_INVOKABLE int getNbRouesAtt2() const { return m_nbRouesAtt2; }
    Q_INVOKABLE double getPRoueNez() const { return m_pRoueNez; }
    Q_INVOKABLE double getPRoueAtt1() const { return m_pRoueAtt1; }
    Q_INVOKABLE double getPRoueAtt2() const { return m_pRoueAtt2; }
    Q_INVOKABLE double getAcr() const { return m_acr; }

    Q_INVOKABLE void setMarque(int value) { m_marque = value; }
    Q_INVOKABLE void setModele(int value) { m_modele = value; }
    Q_INVOKABLE void setType(int value) { m_type = value; }
    Q_INVOKABLE void setTypeMasse(int code);
    Q_INVOKABLE void setTypeEvolution(int code) { m_typeEvolution = code; }
    Q_INVOKABLE void setIsMultipleAtt(bool value) { m_isMultipleAtt = value; }
    Q_INVOKABLE void setMasseMrw(double value);
    Q_INVOKABLE void setMasseMtow(double value);
    Q_INVOKABLE void setMasseMlw(double value);
    Q_INVOKABLE void setMasseAutre(double value);
    Q_INVOKABLE void setTetaEq(double value) { m_tetaEq = value; }
    Q_INVOKABLE void setGroupe(int value) { m_groupe = value; }
    Q_INVOKABLE void setCentrageNez(double value) { m_centrageNez = value; }
    Q_INVOKABLE void setCentrageAtt1(double value) { m_centrageAtt1 = value; }
    Q_INVOKABLE void setCentrageAtt2(double value) { m_centrageAtt2 = value; }
    // Wheel counts: 0 to MAX_WHEELS; any other value is refused (traced) and the count kept.
    Q_INVOKABLE void setNbRouesNez(int value) { setCount(m_nbRouesNez, value); }
    Q_INVOKABLE void setNbRouesAtt1(int value) { setCount(m_nbRouesAtt1, value); }
    Q_INVOKABLE void setNbRouesAtt2(int value) { setCount(m_nbRouesAtt2, value); }
    Q_INVOKABLE void setPRoueNez(double value) { m_pRoueNez = value; }
    Q_INVOKABLE void setPRoueAtt1(double value) { m_pRoueAtt1 = value; }
    Q_INVOKABLE void setPRoueAtt2(double value) { m_pRoueAtt2 = value; }

    // ACR at the current mass for the subgrade class (0 A, 1 B, 2 C, 3 D); stored and returned. An aircraft without
    // a rating table (the reference wheel, aircraft built by the calculations) gets 0.
    Q_INVOKABLE double calculateAcr(int iTypeSol);

    void updateChargesRoues();
    void updateChargesRouesPressionConst();
    void updateChargesRouesRayonConst();
    Avion2 *copyAvion(QObject *parent) const;
    Avion2 *copyAvionSansNez(QObject *parent) const;
    void setTableAcr(const TableAcr *table) { m_tableAcr = table; }
    const TableAcr *getTableAcr() const { return m_tableAcr; }

private:
    struct Part
    {
        int first;
        int end; // one past the last wheel
        double fraction;
        int count;
        double pressure;
    };
    // The nose part, group 1 and group 2 of the wheel list, each with its load fraction, count and tyre pressure;
    // only the parts that the load rules handle are returned.
    QList<Part> loadParts() const;
    static void setCount(int &count, int value);
    Avion2 *copy(QObject *parent, bool withNose) const;

    int m_marque = 0;
    int m_modele = 0;
    int m_type = 0;
    int m_typeMasse = 1;
    int m_typeEvolution = 0;
    bool m_isMultipleAtt = false;
    double m_masseMrw = 0.0;
    double m_masseMtow = 0.0;
    double m_masseMlw = 0.0;
    double m_tetaEq = 15.0;
    int m_groupe = 0;
    double m_centrageNez = 0.0;
    double m_centrageAtt1 = 0.0;
    double m_centrageAtt2 = 0.0;
    int m_nbRouesNez = 0;
    int m_nbRouesAtt1 = 0;
    int m_nbRouesAtt2 = 0;
    double m_pRoueNez = 0.0;
    double m_pRoueAtt1 = 0.0;
    double m_pRoueAtt2 = 0.0;
    double m_acr = 0.0;
    const TableAcr *m_tableAcr = nullptr;
};
