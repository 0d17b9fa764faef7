// Settings and series of a frost project's last frost calculation: the stored times, the freezing index, frost
// quantity and temperature at every output interface, the profiles, the frost-front depths and the verification
// series, and the four pick operations that read the other quantities at one value of Qpf, time, depth or Iatm.
// Output interfaces are counted from the deepest (0, the top of the last structure layer) to the surface (M - 1).
#pragma once

#include <QList>
#include <QObject>
#include <QVector>

class FrostResult : public QObject
{
    Q_OBJECT

public:
    explicit FrostResult(QObject *parent = nullptr, int indexLayerZpf = 0);

    // Settings of the calculation.
    Q_INVOKABLE double getLenghtObsv() const { return m_lenghtObsv; }
    Q_INVOKABLE double getDeltaT() const { return m_deltaT; }
    Q_INVOKABLE double getPointGelNb() const { return m_pointGelNb; }
    Q_INVOKABLE double getSpatialStep() const { return m_spatialStep; }
    Q_INVOKABLE double getTempStep() const { return m_tempStep; }
    Q_INVOKABLE void setLenghtObsv(double days);
    Q_INVOKABLE void setDeltaT(double hours) { m_deltaT = hours; }
    Q_INVOKABLE void setPointGelNb(double count) { m_pointGelNb = count; }
    Q_INVOKABLE void setSpatialStep(double metres) { m_spatialStep = metres; }
    Q_INVOKABLE void setTempStep(double seconds) { m_tempStep = seconds; }
    Q_INVOKABLE void setIndexLayerZpf(int index) { m_indexLayerZpf = index; }
    Q_INVOKABLE QList<int> getDayProfilesZ() const { return m_dayProfilesZ; }
    int getIndexLayerZpf() const { return m_indexLayerZpf; }

    // Series of the last run (copies).
    Q_INVOKABLE QList<double> getTabJour() const { return m_tabJour; }
    Q_INVOKABLE QList<double> getQpfTab() const { return m_qpfTab; }
    Q_INVOKABLE QList<double> getIsurfTab() const { return m_isurfTab; }
    Q_INVOKABLE QList<double> getIatmTab() const { return m_iatmTab; }
    Q_INVOKABLE QList<double> getIsimpTab() const { return m_isimpTab; }
    Q_INVOKABLE QList<double> getTabDepthFrost() const { return m_tabDepthFrost; }
    Q_INVOKABLE int getTabJourNb() const { return m_tabJour.size(); }
    Q_INVOKABLE int getIGLen() const { return m_iG.size(); }
    Q_INVOKABLE int getQGLen() const { return m_qG.size(); }
    // List k of its series; empty outside 0 .. M - 1.
    Q_INVOKABLE QList<double> getIG(int k) const { return m_iG.value(k); }
    Q_INVOKABLE QList<double> getQG(int k) const { return m_qG.value(k); }
    Q_INVOKABLE QList<double> getTabTetaInterSurf(int k) const { return m_tabTetaInterSurf.value(k); }
    int getTabTetaInterSurfNb() const { return m_tabTetaInterSurf.size(); }
    void addIG(const double *values, int n);
    void addQG(const double *values, int n);

    // Pick operations: the key's value is stored, the other four picked values follow from the run.
    Q_INVOKABLE void setQpfVal(double value);
    Q_INVOKABLE void setTimeVal(double value);
    Q_INVOKABLE void setPgelVal(double value);
    Q_INVOKABLE void setIatmVal(double value);
    Q_INVOKABLE double getQpfVal() const { return m_qpfVal; }
    Q_INVOKABLE double getIatmVal() const { return m_iatmVal; }
    Q_INVOKABLE double getPgelVal() const { return m_pgelVal; }
    Q_INVOKABLE double getTimeVal() const { return m_timeVal; }
    Q_INVOKABLE double getTetaInterSurfVal() const { return m_tetaInterSurfVal; }

    // Filled by the frost calculation, read by the graphs and the note; each set appends.
    void resetResults();
    void setGelCoeffA(double a) { m_gelCoeffA = a; }
    void setGelCoeffB(double b) { m_gelCoeffB = b; }
    double getGelCoeffA() const { return m_gelCoeffA; }
    double getGelCoeffB() const { return m_gelCoeffB; }
    void setTabJour(const double *values, int n) { append(m_tabJour, values, n); }
    void setQpfTab(const double *values, int n) { append(m_qpfTab, values, n); }
    void setIsurfTab(const double *values, int n) { append(m_isurfTab, values, n); }
    void setIatmTab(const double *values, int n) { append(m_iatmTab, values, n); }
    void setIsimpTab(const double *values, int n) { append(m_isimpTab, values, n); }
    void setInterfaceDepths(const double *values, int n) { append(m_interfaceDepths, values, n); }
    // rows[j] holds the F front depths of stored step j; appended front after front.
    void setTabDepthFrost(const double *const *rows, int frontCount, int n);
    // rows[k] holds the n temperatures of output interface k.
    void setTabTetaInterSurf(const double *const *rows, int m, int n);
    void setProfiles(const double *const *heights, const double *const *temperatures, int profileCount, int nodeCount);
    int getNbProfiles() const { return m_profileTemperatures.size(); }
    QList<double> getProfileTemperatures(int p) const { return m_profileTemperatures.value(p); }
    QList<double> getProfileDepths(int p) const { return m_profileDepths.value(p); }
    // Surface first; 0 outside the list.
    double getInterfaceDepth(int i) const { return m_interfaceDepths.value(i); }
    // Depth of output interface k (counted from the deepest).
    double getInterfaceDepthFromBase(int k) const { return m_interfaceDepths.value(m_interfaceDepths.size() - 1 - k); }
    int getInterfaceDepthNb() const { return m_interfaceDepths.size(); }

private:
    enum class Key { Qpf, Time, Depth, Iatm };

    static void append(QList<double> &series, const double *values, int n);
    void pick(Key key, double value);
    void takeStep(Key key, int step);
    void clearOthers(Key key);
    void interpolate(Key key, int i, double value);

    double m_lenghtObsv = 60.0;   // days
    double m_deltaT = 1.0;        // hours
    double m_pointGelNb = 2000;   // nodes
    double m_spatialStep = 0.005; // m
    double m_tempStep = 360.0;    // s
    QList<int> m_dayProfilesZ;
    int m_indexLayerZpf = 0;
    double m_gelCoeffA = 0.0;
    double m_gelCoeffB = 0.0;

    QList<double> m_tabJour;                    // days
    QList<double> m_qpfTab;                     // (degC.day)^1/2
    QList<double> m_isurfTab;                   // degC.day
    QList<double> m_iatmTab;                    // degC.day
    QList<double> m_isimpTab;                   // degC.day
    QList<double> m_tabDepthFrost;              // m, front after front
    QList<QList<double>> m_tabTetaInterSurf;    // degC
    QList<QList<double>> m_iG;                  // degC.day
    QList<QList<double>> m_qG;                  // (degC.day)^1/2
    QList<QList<double>> m_profileTemperatures; // degC
    QList<QList<double>> m_profileDepths;       // m
    QList<double> m_interfaceDepths;            // m, surface first

    double m_qpfVal = 0.0;
    double m_iatmVal = 0.0;
    double m_pgelVal = 0.0;          // m
    double m_timeVal = 0.0;          // days
    double m_tetaInterSurfVal = 0.0; // degC
};
