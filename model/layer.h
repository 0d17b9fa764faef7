// One layer of a pavement structure: thickness, modulus and Poisson's ratio, the library material it comes from (or a
// free modulus), the bond with the layer below, the frost data, its own admissible-value record and its place in the
// base course. Layers are created, ordered and deleted by their Structure.
#ifndef LAYER_H
#define LAYER_H

#include "materialdb.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class AVStdRoad;
class Material;

class Layer : public QObject
{
    Q_OBJECT

public:
    explicit Layer(QObject *parent = nullptr);
    Layer(double epaisseur, double module, double nu, int bibNum, QString bibName, int matNum, QString materiau,
          QString matType, double temperature, double frequence, int interface, int critere, MaterialDB *materialDB,
          QObject *parent);
    Layer(double epaisseur, double module, double nu, int bibNum, QString bibName, int matNum, QString materiau,
          QString matType, double temperature, double frequence, int interface, double ro, double w, double ldang,
          double ldag, int bibNumMatType, int critere, MaterialDB *materialDB, QObject *parent);
    ~Layer() override;

    Q_INVOKABLE double getEpaisseur() const { return m_epaisseur; }
    Q_INVOKABLE double getModule() const { return m_module; }
    // Modulus at t degC and f Hz: the bound material's law for a library "bitum" layer, else the stored modulus.
    Q_INVOKABLE double getModule(int t, int f) const;
    Q_INVOKABLE double getdModule(double t, double f) const;
    Q_INVOKABLE double getNu() const { return m_nu; }
    Q_INVOKABLE int getBibNum() const { return m_bibNum; }
    Q_INVOKABLE QString getBibName() const { return m_bibName; }
    Q_INVOKABLE int getMatNum() const { return m_matNum; }
    Q_INVOKABLE QString getMateriau() const { return m_materiau; }
    // The material's name as the pages show it: a free layer's stored "autre" in the language shown.
    Q_INVOKABLE QString shownMateriau() const;
    Q_INVOKABLE QString getMatType() const { return m_matType; }
    Q_INVOKABLE double getTemperature() const { return m_temperature; }
    Q_INVOKABLE double getFrequence() const { return m_frequence; }
    Q_INVOKABLE int getInterface() const { return m_interface; }
    Q_INVOKABLE AVStdRoad *getAVStdRoad() const { return m_avStdRoad; }
    Q_INVOKABLE int getBibNumMatType() const { return m_bibNumMatType; }
    Q_INVOKABLE double getRo() const { return m_ro; }
    Q_INVOKABLE double getW() const { return m_w; }
    Q_INVOKABLE double getLdang() const { return m_ldang; }
    Q_INVOKABLE double getLdag() const { return m_ldag; }
    Q_INVOKABLE int getCritKcRseR() const { return m_critKcRseR; }
    Q_INVOKABLE void initCritKcRseR();
    // The reference-wheel class a layer of that material name takes.
    static int kcRseRClassOf(const QString &materiau);
    Q_INVOKABLE Material *getBibMat() const { return m_bibMat; }
    Q_INVOKABLE int getCalcPlan() const { return m_calcPlan; }
    Q_INVOKABLE int getAssise() const { return m_assise; }
    // Whether the top of the platform lies under this layer; the structure keeps one such layer.
    Q_INVOKABLE bool getZpf() const { return m_zpf; }
    // Whether the frost side computes e (the thawed thickness of the platform's top) at the bottom of this layer; the
    // structure keeps at most one such layer.
    Q_INVOKABLE bool getELayer() const { return m_eLayer; }

    Q_INVOKABLE void setEpaisseur(double value) { m_epaisseur = value; }
    Q_INVOKABLE void setModule(double value) { m_module = value; }
    Q_INVOKABLE void setNu(double value) { m_nu = value; }
    Q_INVOKABLE void setTemperature(double value) { m_temperature = value; }
    Q_INVOKABLE void setFrequence(double value) { m_frequence = value; }
    Q_INVOKABLE void setRo(double value) { m_ro = value; }
    Q_INVOKABLE void setW(double value) { m_w = value; }
    Q_INVOKABLE void setLdang(double value) { m_ldang = value; }
    Q_INVOKABLE void setLdag(double value) { m_ldag = value; }
    Q_INVOKABLE void setBibNum(int value) { m_bibNum = value; }
    Q_INVOKABLE void setMatNum(int value) { m_matNum = value; }
    Q_INVOKABLE void setInterface(int value) { m_interface = value; }
    Q_INVOKABLE void setBibNumMatType(int value) { m_bibNumMatType = value; }
    Q_INVOKABLE void setCritKcRseR(int value) { m_critKcRseR = value; }
    Q_INVOKABLE void setCalcPlan(int value) { m_calcPlan = value; }
    Q_INVOKABLE void setAssise(int value) { m_assise = value; }
    void setZpf(bool value) { m_zpf = value; }
    void setELayer(bool value) { m_eLayer = value; }
    Q_INVOKABLE void setBibName(const QString &value) { m_bibName = value; }
    Q_INVOKABLE void setMatType(const QString &value) { m_matType = value; }
    Q_INVOKABLE void setMateriau(const QString &value);
    // Binds the library material at (type, library, voie, index) and takes its name, modulus at 10 degC and 10 Hz,
    // Poisson's ratio and type, none of them typed; a place that holds no material leaves the layer as it was.
    Q_INVOKABLE void setBibMat(int type, int bib, int voie, int i);
    Q_INVOKABLE void initBibMat() { m_bibMat = nullptr; }
    // The admissible values the user typed on the layer, by the keys the airfield structure page names them ("Sh",
    // "Kr", ...), in the page's order: a fact the user made, which no value tells. They stay the layer's own until the
    // page sets them again; a layer read from a file that did not keep them holds none and does not know them yet.
    QStringList getOwnAdmissible() const { return m_ownAdmissible; }
    bool ownAdmissibleKnown() const { return m_ownAdmissibleKnown; }
    void setOwnAdmissible(const QStringList &keys);
    void setOwnAdmissibleUnknown();
    // The values the user typed on the layer over those its library material gives, by the names the project files
    // give them (TypedValue): a fact the user made, which no value tells. A typed value stays the layer's own when its
    // library changes, until the layer takes another material; every other value follows its library.
    QStringList getTypedValues() const { return m_typedValues; }
    bool isTyped(const QString &key) const { return m_typedValues.contains(key); }
    // The values typed on the layer that are among names (a file's part or a module's own), in their order.
    QStringList typedAmong(const QStringList &names) const;
    void setTyped(const QString &key);
    void setTypedValues(const QStringList &keys);
    // Copies the admissible-value inputs of av into the layer's own record (not the criterion, Pl or the results).
    Q_INVOKABLE void setAVStdRoad(AVStdRoad *av);
    // The values of an admissible-value record, its criterion aside.
    static void copyAdmissible(const AVStdRoad &from, AVStdRoad &to);

    MaterialDB *materialDB() const { return m_materialDB; }

private slots:
    // Keeps bibNum on the library the layer was bound to when libraries are inserted, removed or reloaded.
    void followLibraries();

private:
    void init(int critere, MaterialDB *materialDB);

    QPointer<MaterialDB> m_materialDB;
    Material *m_bibMat = nullptr;
    double m_epaisseur = 0.0; // m
    double m_module = 0.0;    // MPa
    double m_nu = 0.0;
    int m_bibNum = 0; // library index + 1; 0 = free layer
    QString m_bibName;
    int m_matNum = 0;
    QString m_materiau;
    QString m_matType;
    double m_temperature = 0.0; // degC
    double m_frequence = 0.0;   // Hz
    int m_interface = 0;
    int m_bibNumMatType = 0;
    double m_ro = 0.0;    // kg/m3
    double m_w = 0.0;     // %
    double m_ldang = 0.0; // W/(m.degC)
    double m_ldag = 0.0;  // W/(m.degC)
    AVStdRoad *m_avStdRoad = nullptr;
    int m_critKcRseR = 0;
    int m_calcPlan = 0;
    int m_assise = 0;
    bool m_zpf = false;
    bool m_eLayer = false;
    QStringList m_ownAdmissible;
    bool m_ownAdmissibleKnown = true;
    QStringList m_typedValues;
};

// The names of the values a layer may hold typed over its library's (Layer::getTypedValues), in the order the files
// write them.
namespace TypedValue {
inline const char *const MODULUS = "Module";
inline const char *const NU = "Nu";
inline const char *const EPSI6 = "Epsi6";
inline const char *const SIGMA6 = "Sigma6";
inline const char *const MUNB = "MUnB";
inline const char *const SH = "Sh";
inline const char *const SN = "Sn";
inline const char *const KC = "Kc";
inline const char *const KD = "Kd";
inline const char *const A = "A";
inline const char *const B = "b";
inline const char *const RO = "Ro";
inline const char *const W = "W";
inline const char *const LDANG = "Ldang";
inline const char *const LDAG = "Ldag";
// Every name, in that order.
const QStringList &all();
// The names a section of the files carries: the mechanical values (modulus, ν, the admissible-value inputs) and the
// thermal ones.
const QStringList &mechanical();
const QStringList &thermal();
// The keys in the order of all(), each once; empty names dropped.
QStringList inOrder(const QStringList &keys);
// Why a file's list of the values typed on a layer is refused: a name that is not one of the mechanical (or thermal)
// values, or that comes twice, named with the values a list may hold; empty when each name is one of them, once.
enum class Kind { Mechanical, Thermal };
QString namesRefusal(const QStringList &names, Kind kind);
} // namespace TypedValue

#endif
