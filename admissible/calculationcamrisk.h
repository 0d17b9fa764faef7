// The CAM coefficient and the design risk that the French design standards prescribe for a road, looked up from the
// design standard, site, lane, structure family, material and traffic class codes of the CAM and risk windows.
#ifndef CALCULATIONCAMRISK_H
#define CALCULATIONCAMRISK_H

#include <QObject>

class CalculationCAMRisk : public QObject
{
    Q_OBJECT

public:
    explicit CalculationCAMRisk(QObject *parent = nullptr);

    Q_INVOKABLE int getnorme() const { return m_norme; }
    Q_INVOKABLE int gettype() const { return m_type; }
    Q_INVOKABLE int getvoie() const { return m_voie; }
    Q_INVOKABLE int getmaterial() const { return m_material; }
    Q_INVOKABLE int getclasstrafic() const { return m_classtrafic; }
    Q_INVOKABLE int getstructure() const { return m_structure; }
    Q_INVOKABLE double getCAM() const { return m_cam; }
    Q_INVOKABLE double getRisk() const { return m_risk; }

    Q_INVOKABLE void settype(int value) { m_type = value; }
    Q_INVOKABLE void setvoie(int value) { m_voie = value; }
    Q_INVOKABLE void setnorme(int value) { m_norme = value; }
    Q_INVOKABLE void setmaterial(int value) { m_material = value; }
    Q_INVOKABLE void setclasstrafic(int value) { m_classtrafic = value; }
    Q_INVOKABLE void setstructure(int value) { m_structure = value; }
    Q_INVOKABLE void setCAM(double value) { m_cam = value; }
    Q_INVOKABLE void setRisk(double value) { m_risk = value; }

    // Each stores and returns the value of the current codes; a combination without an entry keeps the stored value.
    Q_INVOKABLE double calculateCAM();
    Q_INVOKABLE double calculateRisk();

private:
    bool camNf2019(double &value) const;
    bool camNf2011(double &value) const;
    bool camCatalogue1998(double &value) const;
    bool camGuide1994(double &value) const;
    bool riskNf(bool edition2011, double &value) const;
    bool riskCatalogue1998(double &value) const;
    bool riskGuide1994(double &value) const;

    double m_cam = 0.0;
    double m_risk = 0.0;
    int m_type = 0;
    int m_voie = 0;
    int m_norme = 0;
    int m_material = 0;
    int m_classtrafic = 0;
    int m_structure = 0;
};

#endif
