// The pavement model of the back-calculation: per layer a thickness, a start modulus with its bounds and grid step,
// a Poisson ratio, the interface under it and whether the optimisers may move its modulus. Kept as parallel lists of
// plain numbers because no material or admissible value enters a back-calculation. A layer's maximum modulus may be
// out of use: one found below the layer's E0 when that E0 or the measurements changed, or one below the layer's
// modulus in the combination an optimisation starts from, is kept to be shown, but no optimiser obeys it until the
// user sets a maximum again from that modulus.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

class StructureRC : public QObject
{
    Q_OBJECT
public:
    explicit StructureRC(QObject *parent = nullptr);
    ~StructureRC() override;

    Q_INVOKABLE int getNbOfLayers() const { return m_thickness.size(); }
    Q_INVOKABLE QString getTitle() const { return m_title; }
    Q_INVOKABLE void setTitle(const QString &val) { m_title = val; }
    Q_INVOKABLE bool getIsRigidBedrock() const { return m_isRigidBedrock; }
    // Whether layer i is the rigid bedrock: the last layer while the flag is set.
    Q_INVOKABLE bool isRigidBedrockLayer(int i) const { return m_isRigidBedrock && i == m_thickness.size() - 1; }

    Q_INVOKABLE double getStThickness(int i) const;
    Q_INVOKABLE double getStPoisson(int i) const;
    Q_INVOKABLE int getStYoung(int i) const { return at(m_young, i); }
    Q_INVOKABLE int getStMaxYoung(int i) const { return at(m_maxYoung, i); }
    Q_INVOKABLE int getStMinYoung(int i) const { return at(m_minYoung, i); }
    Q_INVOKABLE int getStLink(int i) const { return at(m_link, i); }
    Q_INVOKABLE int getStDyoung(int i) const { return at(m_dyoung, i); }
    Q_INVOKABLE int getStIncNb(int i) const { return at(m_incNb, i); }
    Q_INVOKABLE int getStInterf(int i) const { return at(m_interf, i); }
    Q_INVOKABLE int getStToOpt(int i) const { return at(m_toOpt, i); }
    // False for a maximum out of use, and for a bad index.
    Q_INVOKABLE bool getStMaxYoungInUse(int i) const { return valid(i) && m_maxYoungInUse.at(i); }
    // Whether layer i's maximum bounds a combination that gives the layer `young` MPa: in use, and not below that
    // modulus, from which a maximum is typed. One below it would pull the layer down to it, far from the fit the
    // combination holds, before any optimisation began. A negative `young` (no combination) sets no floor.
    Q_INVOKABLE bool isMaxYoungInUseAt(int i, int young) const;
    // One line per layer whose maximum is out of use, saying why; empty when every maximum is in use. Given the moduli
    // of the combination shown (MPa, one per layer), each line also says from which modulus a maximum is typed again:
    // the layer's in that combination, not its E0, and a maximum below that modulus is out of use too.
    Q_INVOKABLE QString getMaxYoungNote(const QVariantList &shownYoung = QVariantList()) const;

    Q_INVOKABLE int setStThickness(int i, double val);
    Q_INVOKABLE int setStPoisson(int i, double val);
    // A new E0 above the layer's maximum puts that maximum out of use.
    Q_INVOKABLE int setStYoung(int i, int val);
    // A maximum set is in use, whatever the E0.
    Q_INVOKABLE int setStMaxYoung(int i, int val);
    Q_INVOKABLE int setStMinYoung(int i, int val) { return put(m_minYoung, i, val); }
    Q_INVOKABLE int setStLink(int i, int val) { return put(m_link, i, val); }
    Q_INVOKABLE int setStDyoung(int i, int val) { return put(m_dyoung, i, val); }
    Q_INVOKABLE int setStIncNb(int i, int val) { return put(m_incNb, i, val); }
    Q_INVOKABLE int setStToOpt(int i, int val) { return put(m_toOpt, i, val); }
    // The last layer has no interface under it to set.
    Q_INVOKABLE int setStInterf(int i, int val);

    Q_INVOKABLE int setLayerParameters(int i, double thickness, int young, double poisson, int link = 0, int dyoung = 0,
                                       int incNb = 0, int toOpt = 0);

    Q_INVOKABLE void clearRCStructure();
    Q_INVOKABLE void initRCStructure1();
    Q_INVOKABLE void initRCStructure2();
    Q_INVOKABLE void insertLayer(int i, double thickness = 0.1, int young = 500, double poisson = 0.35, int link = 0,
                                 int dyoung = 0, int incNb = 0);
    Q_INVOKABLE int removeLayer(int i);
    Q_INVOKABLE int addRigidBedrock();
    Q_INVOKABLE int removeRigidBedrock();
    Q_INVOKABLE void copy(StructureRC *modelStructure);
    // Every maximum below its layer's E0 goes out of use, every other one is in use: for measurements that replace
    // those the maxima were set against.
    Q_INVOKABLE void checkMaxYoung();

private:
    struct BuiltIn
    {
        double thickness;
        int young;
    };
    void loadBuiltIn(const BuiltIn *layers, int count);
    bool valid(int i) const { return i >= 0 && i < m_thickness.size(); }
    int at(const QList<int> &list, int i) const { return valid(i) ? list.at(i) : -1; }
    int put(QList<int> &list, int i, int val);
    void checkMaxYoung(int i);

    QList<double> m_thickness; // m
    QList<int> m_young;        // MPa
    QList<int> m_maxYoung;     // MPa
    QList<int> m_minYoung;     // MPa
    QList<double> m_poisson;
    QList<int> m_link;
    QList<int> m_dyoung; // MPa
    QList<int> m_incNb;
    QList<int> m_interf;
    QList<int> m_toOpt;
    QList<bool> m_maxYoungInUse;
    QString m_title;
    bool m_isRigidBedrock = false;
};
