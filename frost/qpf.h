// The pavement platform as the frost method sees it (non frost-susceptible, slightly and very frost-susceptible
// parts) and its admissible frost quantity Qpf = Qng + Qg + Qm, in (degC.day)^1/2. -1 marks a quantity that cannot
// be computed (an input missing or out of range) and carries over to Qpf.
#pragma once

#include "structure.h"

#include <QObject>
#include <QPointer>
#include <QString>

class Qpf : public QObject
{
    Q_OBJECT

public:
    // Configuration codes: the product of 2 (SGn), 3 (SGp) and 5 (SGt) for the parts present.
    enum ConfigPlatForm { SGn = 2, SGp = 3, SGt = 5, SGnSGp = 6, SGnSGt = 10, SGpSGt = 15, SGnSGpSGt = 30 };
    Q_ENUM(ConfigPlatForm)

    static constexpr double NOT_COMPUTABLE = -1.0;

    explicit Qpf(QObject *parent = nullptr);

    Q_INVOKABLE void calculateQpf();
    Q_INVOKABLE void calculateQg();
    Q_INVOKABLE void calculateQng();
    Q_INVOKABLE void calculateQm();
    Q_INVOKABLE double getQpf() const { return m_qpf; }
    Q_INVOKABLE double getQm() const { return m_qm; }
    Q_INVOKABLE double getQg() const { return m_qg; }
    Q_INVOKABLE double getQng() const { return m_qng; }
    Q_INVOKABLE double getE() const { return m_e; }
    Q_INVOKABLE double getHn() const { return m_hn; }
    Q_INVOKABLE QString getMatSGn() const { return m_matSGn; }
    Q_INVOKABLE QString getMatSGp() const { return m_matSGp; }
    Q_INVOKABLE QString getMatSGnTxt() const { return materialName(m_matSGn); }
    Q_INVOKABLE QString getMatSGpTxt() const { return materialName(m_matSGp); }
    Q_INVOKABLE double getAn() const { return m_an; }
    Q_INVOKABLE double getAp() const { return m_ap; }
    Q_INVOKABLE double getHp() const { return m_hp; }
    Q_INVOKABLE double getPSGT() const { return m_pSGt; }
    Q_INVOKABLE double getPSGp() const { return m_pSGp; }
    Q_INVOKABLE int getConfigPlatForm() const { return m_configPlatForm; }
    Q_INVOKABLE bool getIsHeavyRoadWay() const { return m_isHeavyRoadWay; }
    Q_INVOKABLE bool getECalculAuto() const { return m_eCalculAuto; }
    // False while e is the one read from a file that does not say how it was found (typed or computed); typing or
    // computing e again makes it known.
    Q_INVOKABLE bool getEOriginKnown() const { return m_eOriginKnown; }
    // The layer e is computed at, read from the mark its layer holds in the structure worked on: it follows its layer
    // through every insertion and removal. -1 without such a layer.
    Q_INVOKABLE int getIndiceCouchePourCalculerE() const;
    Q_INVOKABLE int getIndiceCriterePourCalculerE() const { return m_indiceCriterePourCalculerE; }
    Q_INVOKABLE QString getCouche() const { return m_couche; }
    Q_INVOKABLE QString getCritere() const { return m_critere; }
    // Restore stored results without recomputing.
    Q_INVOKABLE void setQpf(double value) { m_qpf = value; }
    Q_INVOKABLE void setQm(double value) { m_qm = value; }
    Q_INVOKABLE void setQg(double value) { m_qg = value; }
    Q_INVOKABLE void setQng(double value) { m_qng = value; }
    // Inputs, each recomputing what depends on it.
    Q_INVOKABLE void setE(double metres) { setInput(m_e, metres, &Qpf::calculateQm); }
    Q_INVOKABLE void setHn(double metres);
    Q_INVOKABLE void setMatSGn(const QString &code) { m_matSGn = code; }
    Q_INVOKABLE void setMatSGp(const QString &code) { m_matSGp = code; }
    Q_INVOKABLE void setAn(double value) { setInput(m_an, value, &Qpf::calculateQng); }
    Q_INVOKABLE void setAp(double value) { setInput(m_ap, value, &Qpf::calculateQg); }
    Q_INVOKABLE void setHp(double metres) { setInput(m_hp, metres, &Qpf::calculateQg); }
    Q_INVOKABLE void setPSGT(double value) { setInput(m_pSGt, value, &Qpf::calculateQg); }
    Q_INVOKABLE void setPSGp(double value) { setInput(m_pSGp, value, &Qpf::calculateQg); }
    Q_INVOKABLE void setConfigPlatForm(int code);
    Q_INVOKABLE void setIsHeavyRoadWay(bool value) { setInput(m_isHeavyRoadWay, value, &Qpf::calculateQm); }
    Q_INVOKABLE void setECalculAuto(bool value)
    {
        m_eCalculAuto = value;
        m_eOriginKnown = true;
    }
    void setEOriginUnknown()
    {
        m_eCalculAuto = false;
        m_eOriginKnown = false;
    }
    // Puts the mark on layer value of the structure worked on (on none outside it).
    Q_INVOKABLE void setIndiceCouchePourCalculerE(int value);
    Q_INVOKABLE void setIndiceCriterePourCalculerE(int value) { m_indiceCriterePourCalculerE = value; }
    Q_INVOKABLE void setCouche(const QString &text) { m_couche = text; }
    Q_INVOKABLE void setCritere(const QString &text) { m_critere = text; }

    // The structure whose layers hold the layer of e: the one the frost project works on.
    void setStructure(Structure *structure) { m_structure = structure; }

    // Name of a material from its code "t\tc\ts" (treatment, class, sub-class).
    static QString materialName(const QString &code);

private:
    template <class Value> void setInput(Value &field, Value value, void (Qpf::*recompute)())
    {
        field = value;
        (this->*recompute)();
    }

    int m_configPlatForm = SGn;
    double m_qpf = NOT_COMPUTABLE;
    double m_qm = 0.0;
    double m_qg = NOT_COMPUTABLE;
    double m_qng = NOT_COMPUTABLE;
    double m_e = NOT_COMPUTABLE; // m
    bool m_isHeavyRoadWay = false;
    double m_hn = NOT_COMPUTABLE; // m
    QString m_matSGn = QStringLiteral("0\t0\t0");
    QString m_matSGp = QStringLiteral("0\t0\t0");
    double m_an = 14.0;             // (degC.day)^1/2 per m
    double m_ap = 14.0;             // (degC.day)^1/2 per m
    double m_hp = NOT_COMPUTABLE;   // m
    double m_pSGt = NOT_COMPUTABLE; // mm/(degC.h)^1/2
    double m_pSGp = NOT_COMPUTABLE; // mm/(degC.h)^1/2
    bool m_eCalculAuto = false;
    bool m_eOriginKnown = true;
    QPointer<Structure> m_structure;
    int m_indiceCriterePourCalculerE = 0;
    QString m_couche;
    QString m_critere;
};
