// A frost (thermal) material: density, water content and the thermal conductivities of the unfrozen and frozen
// material that the frost verification takes for a layer. Built-in ones serve as categories shared by many materials.
#ifndef FROSTMAT_H
#define FROSTMAT_H

#include <QObject>
#include <QString>

class MaterialDB;

class FrostMat : public QObject
{
    Q_OBJECT

public:
    explicit FrostMat(QObject *parent = nullptr);
    FrostMat(QString name, double ro, double w, double ldang, double ldag, int type, bool statut, MaterialDB *parent);

    Q_INVOKABLE QString getName() const { return m_name; }
    Q_INVOKABLE double getRo() const { return m_ro; }
    Q_INVOKABLE double getW() const { return m_w; }
    Q_INVOKABLE double getLdang() const { return m_ldang; }
    Q_INVOKABLE double getLdag() const { return m_ldag; }
    Q_INVOKABLE int getType() const { return m_type; }
    Q_INVOKABLE bool getStatut() const { return m_statut; }

private:
    QString m_name;
    double m_ro = 0.0;    // kg/m3
    double m_w = 0.0;     // %
    double m_ldang = 0.0; // W/(m.degC), unfrozen
    double m_ldag = 0.0;  // W/(m.degC), frozen
    int m_type = 0;       // MaterialTypeCode of the category
    bool m_statut = false;
};

#endif
