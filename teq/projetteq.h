// The equivalent-temperature project: one structure, one twin-wheel load, the hourly heavy traffic, the measured
// temperature profiles and the ε6 law, and the results of the last damage calculation (the result text and one damage
// curve against uniform temperature per calculation point).
#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVector>

#include <atomic>

class AVStdRoad;
class CanvasData;
class EpsiData;
class Jumelage;
class MaterialDB;
class MechKernelLibrary;
class Structure;
class ThetaData;
class TraficRoutier;
class TrafficData;

class ProjetTEq : public QObject
{
    Q_OBJECT

public:
    // Values of one calculation point at one evaluation point, summed over the wheels.
    enum PointResponse {
        SIGMA_R,
        SIGMA_THETA,
        TAU_RZ,
        SIGMA_XX,
        SIGMA_YY,
        SIGMA_Z,
        TAU_XY,
        TAU_YZ,
        TAU_XZ,
        SIGMA_H_MAX,
        SIGMA_H_MIN,
        SIGMA_Z2,
        EPS_XX,
        EPS_YY,
        EPS_ZZ,
        EPS_XY,
        EPS_YZ,
        EPS_XZ,
        EPS_H_MAX,
        EPS_H_MIN,
        EPS_ZZ2,
        RESPONSE_SIZE
    };
    static constexpr int EVALUATION_POINTS = 2;
    static constexpr int THETA_FIRST = -20; // °C, first uniform temperature of the damage curves
    static constexpr int THETA_LAST = 50;   // °C, last one

    explicit ProjetTEq(QObject *parent = nullptr, MaterialDB *db = nullptr, MechKernelLibrary *kernel = nullptr);
    ~ProjetTEq() override;

    Q_INVOKABLE Structure *getStructure() const { return m_structure; }
    Q_INVOKABLE Jumelage *getJumelage() const { return m_jumelage; }
    Q_INVOKABLE TraficRoutier *getTraficRoutier() const { return m_traficRoutier; }
    Q_INVOKABLE AVStdRoad *getAVStdRoad() const { return m_avStdRoad; }
    Q_INVOKABLE TrafficData *getTrafficData() const { return m_trafficData; }
    Q_INVOKABLE ThetaData *getThetaData() const { return m_thetaData; }
    Q_INVOKABLE EpsiData *getEpsiData() const { return m_epsiData; }
    Q_INVOKABLE bool getIsShAutomatic() const { return m_isShAutomatic; }
    Q_INVOKABLE bool getIsNewProject() const { return m_isNewProject; }
    Q_INVOKABLE bool getIsNuVariable() const;
    // The results text as the export writes it, its numbers in the C conventions.
    Q_INVOKABLE QString getQSResu() const { return m_qsResu; }
    // The same as the page shows it: its numbers in the decimal mark of the language shown.
    Q_INVOKABLE QString getShownResults() const;
    Q_INVOKABLE CanvasData *get2DDataDamage() const { return m_damageCurves; }
    Q_INVOKABLE double getTEqDomm(int i) const { return i >= 0 && i < m_dMax.size() ? m_dMax.at(i) : 0.0; }
    // The equivalent temperatures of calculation point i as the results show them (°C, six significant digits), in
    // increasing order, as numbers and as the text writes them.
    Q_INVOKABLE QVariantList getTEqTemperatures(int i) const;
    Q_INVOKABLE QStringList getTEqTemperatureTexts(int i) const;
    // The same as the "teq" line of the results reads them: a flat run on the level as one range, and "< -20" or
    // "> 50" for an equivalent temperature past an end of the computed temperatures.
    Q_INVOKABLE QStringList getTEqReadingTexts(int i) const { return m_teqReadings.value(i); }
    // What the results say beside those temperatures (French, for the page): of calculation point i, then of the
    // profiles against the materials' moduli.
    Q_INVOKABLE QStringList getTEqNotes(int i) const;
    Q_INVOKABLE int getNbPlansToCalculate() const;
    Q_INVOKABLE void setStructure(Structure *structure);
    Q_INVOKABLE void setIsShAutomatic(bool value) { m_isShAutomatic = value; }
    Q_INVOKABLE void setIsNewProject(bool value) { m_isNewProject = value; }
    Q_INVOKABLE void setIsNuVariable(bool value);
    Q_INVOKABLE void clearStructure();
    Q_INVOKABLE void newStructure();
    Q_INVOKABLE void newStructure(int vide);
    Q_INVOKABLE bool saveStructureInFile(const QString &structureTitle, const QUrl &fichierSauveStructure, int format);
    Q_INVOKABLE QString getLoadErrorMessage(int code, int n, const QString &p, const QString &q) const;
    // Reads a structure file; a layer of a user library takes what its library now gives, but for the values typed on
    // it, and each change is said among the messages (the file then no longer holds the structure shown).
    Q_INVOKABLE QStringList loadStructureFromFile(const QUrl &fichierLireStructure);
    Q_INVOKABLE void calculateDam();
    // Writes the result text to the file; false when it could not (the reason for the screens in
    // Session::lastWriteFailure), the file then left as it was.
    Q_INVOKABLE bool exportTEqResultsInTxt(const QUrl &url);
    Q_INVOKABLE bool saveTraficTInFile(const QUrl &fichierEnregTraficT);
    Q_INVOKABLE QStringList loadTraficTFromFile(const QUrl &fichiermportTraficT);
    // Fills the admissible-value inputs of every layer (ε6, -1/b, A, b, ...) from its library material.
    Q_INVOKABLE void initVAFields();
    // The libraries' names, and the road materials of library bib (0-based) as {name, type, index} entries.
    Q_INVOKABLE QStringList libraryNames() const;
    // The criterion a layer of this material type is checked on (1 tensile strain, 2 tensile stress, 3 vertical
    // strain, 0 none), as in every module.
    Q_INVOKABLE static int criterionOfType(const QString &type);
    Q_INVOKABLE QVariantList libraryMaterials(int bib) const;
    // Binds layer row to a library material, its admissible-value inputs taken from it; false when either is missing.
    Q_INVOKABLE bool setLayerMaterial(int row, int bib, int type, int index);
    // A value the user typed on the structure page's row: field "modulus", "nu", "a" (the law's constant of the row's
    // criterion: σ6, A or ε6) or "ub" (its slope: b or -1/b). The layer holds it typed (Layer::setTyped): it stays its
    // own when its library changes. False for another field or a value that is not a number.
    Q_INVOKABLE bool typeLayerValue(int row, const QString &field, double value);
    // The materials library window loaded a user library: every layer bound to a library beyond the built-in ones
    // takes what its material now gives, but for the values typed on it, or keeps its values without library when
    // its library or material is gone (LibraryRebinding::rebindStructure). What the window says, one line per layer
    // changed; empty when nothing changed.
    Q_INVOKABLE QString userLibraryLoaded();
    // Whether the page lets the user type the modulus, or Poisson's ratio, of layer row: a free layer's, a
    // non-bituminous layer's of an added library (the airfield or a user library), a treated soil's; the ratio of any
    // layer of an added library. A built-in library's values and a bituminous modulus come from the material.
    Q_INVOKABLE bool isModulusTyped(int row) const;
    Q_INVOKABLE bool isNuTyped(int row) const;
    static bool modulusTypedOn(int bibNum, const QString &matType);
    static bool nuTypedOn(int bibNum);
    // Sets the temperature (°C) and frequency (Hz) of a bituminous library layer and its modulus read from the
    // material at them. Empty when accepted, else why not (French, for the page), the layer left unchanged.
    Q_INVOKABLE QString setLayerTemperatureFrequency(int row, double celsius, double hertz);
    // A digest of every input of the damage calculation (structure, load, traffic, profiles, ε6 law): the page keeps
    // the one its results were computed from and drops the results once it differs.
    Q_INVOKABLE QString getInputSignature() const;
    // Digests of what a file would hold of the structure, and of the load and ε6 law, which no file holds: the window
    // compares them with those of the last file saved or read, and of its opening, to know whether leaving loses
    // anything.
    Q_INVOKABLE QString getStructureSignature() const;
    // The digest of the structure the last file read holds, before its layers took their libraries' values.
    Q_INVOKABLE QString getReadStructureSignature() const { return m_readStructureSignature; }
    Q_INVOKABLE QString getUnfiledSignature() const;
    // Why the last calculation did not run (French, for the page); empty when it ran.
    Q_INVOKABLE QString getCalcError() const { return m_calcError; }
    // What the calculation does not count of the traffic given, or shares (for the traffic page): the slots whose
    // hours count fewer whole vehicles than given, then, with profiles loaded, the hours without a profile and those
    // whose traffic several profiles share. Empty when it counts everything once.
    Q_INVOKABLE QString getCountNote() const;

    void setMechKernelLibrary(MechKernelLibrary *kernel) { m_kernel = kernel; }
    void setMaterialDB(MaterialDB *db) { m_materialDB = db; }
    MaterialDB *materialDB() const { return m_materialDB; }

    void calculateDamWNB();
    // The unit-pressure stresses at the calculation points for each radial distance, in one kernel run: per distance,
    // 4 values per point of m_points.
    QList<QList<double>> computeKernelStresses(const QList<double> &distances, double a, const QList<double> &moduli);
    // m_stressesByDistance for the twin's distances at pressure q, from the kernel or from unit stresses computed
    // before.
    void computeStressesByDistance(double a, double q, const QList<double> &moduli);
    void useStressesByDistance(double q, const QList<QList<double>> &unit);
    // The unit stresses of every temperature profile, the profiles' kernel runs side by side on the job pool.
    QVector<QList<QList<double>>> profileStresses(double a);
    static QList<double> scaleValues(double factor, const QList<double> &values);
    void superposeWheel(int w, int g, const QList<double> &moduli);
    static QList<double> principalValuesXY(double sxx, double syy, double sxy);
    void initDamageResults();
    void update2DDataDamage();
    void clearPointResponses();

    // Read back by the tests and the benchmark.
    const QVector<QVector<double>> &cumulDamage() const { return m_cumulDamage; }
    const QVector<QVector<double>> &pointResponses() const { return m_pointResponses; }
    const QList<QList<double>> &curveTemperatures() const { return m_curveTemperatures; }
    const QList<QList<double>> &curveDamages() const { return m_curveDamages; }
    QList<double> equivalentTemperatures(int i) const { return m_teq.value(i); }
    // The damage curve of calculation point i as the graph draws it (°C, damage).
    QList<QPointF> drawnCurve(int i) const { return m_drawnCurves.value(i); }
    int maxEvaluationPoint(int i) const { return m_jMax.value(i, -1); }
    int plans() const { return m_plans.size(); }
    // Radial distances the kernel was run for (a run takes the twin's three together).
    long kernelCalls() const { return m_kernelCalls.load(); }
    // N, the heavy vehicles of all the profiles: a year of profiles at the traffic the table allows passes an int.
    qint64 totalTraffic() const { return m_totalN; }

private:
    void applyConstructorSettings();
    void makeStructure(int code, bool defaults);
    QString refusal() const;
    QString epsi6Refusal(int subLayer, int layerNumber) const;
    void clearResults();
    void pointBlock(int i, qint64 totalTraffic);
    // The notes on the profiles against the materials' moduli; sets the profiles' coldest and warmest temperatures.
    QStringList profileRangeNotes();
    double uniformDamage(int i, int jmax, qint64 totalTraffic, double theta);
    double pointDamage(int i, int g, qint64 traffic, const QList<double> &epsi6, double *strain) const;

    MaterialDB *m_materialDB = nullptr;
    MechKernelLibrary *m_kernel = nullptr;
    Structure *m_structure = nullptr;
    Jumelage *m_jumelage = nullptr;
    TraficRoutier *m_traficRoutier = nullptr;
    AVStdRoad *m_avStdRoad = nullptr;
    TrafficData *m_trafficData = nullptr;
    ThetaData *m_thetaData = nullptr;
    EpsiData *m_epsiData = nullptr;
    CanvasData *m_damageCurves = nullptr;
    bool m_isShAutomatic = true;
    bool m_isNewProject = true;
    bool m_isNuVariable = false;
    QString m_qsResu;
    QString m_calcError;
    QString m_readStructureSignature;

    QList<double> m_chargesX;
    QList<double> m_chargesY;
    QList<QList<double>> m_curveTemperatures;
    QList<QList<double>> m_curveDamages;
    QList<double> m_dMax;
    QList<int> m_plans;
    QList<int> m_criteres;
    QList<double> m_grilleX;
    QList<double> m_grilleY;
    QList<double> m_distances;
    QList<QList<double>> m_stressesByDistance;
    QVector<QVector<double>> m_pointResponses;
    QVector<QVector<double>> m_cumulDamage;
    QList<QList<double>> m_teq;
    QList<QStringList> m_teqReadings;
    QList<QStringList> m_teqNotes;
    QStringList m_profileNotes;
    // The coldest and warmest temperatures (°C) the profiles give a bituminous sub-layer.
    double m_coldestProfile = 0.0;
    double m_warmestProfile = 0.0;
    QList<QList<QPointF>> m_drawnCurves;
    QList<int> m_jMax;
    // The point lists of the current calculation.
    QList<int> m_points;
    QList<int> m_pointCriteria;
    QList<int> m_pointLayers;
    std::atomic<long> m_kernelCalls{0};
    qint64 m_totalN = 0;
};
