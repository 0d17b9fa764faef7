// A pavement structure: the ordered list of its layers from the surface (index 0) down to the platform, its title
// and catalogue texts, the platform-top index of the frost module, the base course and the rigid-bedrock flag.
// Every module except back-calculation computes on it; the default structures of the modules are built here too.
#ifndef STRUCTURE_H
#define STRUCTURE_H

#include <QList>
#include <QObject>
#include <QString>

class Layer;
class MaterialDB;

class Structure : public QObject
{
    Q_OBJECT

public:
    explicit Structure(QObject *parent = nullptr);
    Structure(QObject *parent, MaterialDB *materialDB);
    ~Structure() override;

    Q_INVOKABLE void initMStruct();
    Q_INVOKABLE void initAStruct();
    Q_INVOKABLE void initTEqStruct();
    Q_INVOKABLE void initTEqStruct(int codeStructIni);
    Q_INVOKABLE void deleteLayer(int index);
    Q_INVOKABLE void copyMStruct(Structure *source);
    Q_INVOKABLE void copyMStructBP1(Structure *source);
    Q_INVOKABLE void copyMStructStatique(Structure *source);
    Q_INVOKABLE int getLayerNb() const { return m_layers.size(); }
    // Null outside 0 .. count - 1.
    Q_INVOKABLE Layer *getLayer(int i) const;
    Q_INVOKABLE QString getTitle() const { return m_titleText; }
    Q_INVOKABLE int getPhase() const { return m_phase; }
    Q_INVOKABLE double getCAM() const { return m_cam; }
    Q_INVOKABLE QString getSurfaceLayerText() const;
    Q_INVOKABLE int getIndexLayerZpf() const { return m_indexLayerZpf; }
    Q_INVOKABLE double getDepthZpf() const;
    Q_INVOKABLE QString getTitleText() const { return m_titleText; }
    Q_INVOKABLE void affichStruct() const;
    Q_INVOKABLE void printStruct() const;
    Q_INVOKABLE double getHAssise() const { return m_hAssise; }
    Q_INVOKABLE int getTopAssise() const { return m_topAssise; }
    Q_INVOKABLE int getBottomAssise() const { return m_bottomAssise; }
    Q_INVOKABLE bool getIsRigidBedrock() const { return m_isRigidBedrock; }
    Q_INVOKABLE void setSurfaceLayerText(const QString &text) { m_surfaceLayerText = text; }
    Q_INVOKABLE void setTitleText(const QString &text) { m_titleText = text; }
    Q_INVOKABLE void setPhase(int phase);
    Q_INVOKABLE void setCAM(double cam) { m_cam = cam; }
    Q_INVOKABLE void setIndexLayerZpf(int index) { m_indexLayerZpf = index; }
    Q_INVOKABLE void setLastLayerThickness();
    Q_INVOKABLE void setHAssise(double h) { m_hAssise = h; }
    Q_INVOKABLE void setTopAssise(int i);
    Q_INVOKABLE void setBottomAssise(int i);
    Q_INVOKABLE void setTopBottomAssise(int top, int bottom);
    Q_INVOKABLE void setIsRigidBedrock(bool value) { m_isRigidBedrock = value; }
    Q_INVOKABLE void eraseLayer(int index);
    Q_INVOKABLE void addLayer(double epaisseur, double module, double nu, int bibNum, const QString &bibName,
                              int matNum, const QString &materiau, const QString &matType, double temperature,
                              double frequence, int interface, int critere);
    Q_INVOKABLE void addLayer(double epaisseur, double module, double nu, int bibNum, const QString &bibName,
                              int matNum, const QString &materiau, const QString &matType, double temperature,
                              double frequence, int interface, int critere, double ro, double w, double ldang,
                              double ldag, int bibNumMatType);
    Q_INVOKABLE void addFrostLayer(double epaisseur, int bibNum, const QString &bibName, int matNum,
                                   const QString &materiau, const QString &matType, double ro, double w, double ldang,
                                   double ldag, int bibNumMatType);
    Q_INVOKABLE void insertLayer(int index, double epaisseur, double module, double nu, int bibNum,
                                 const QString &bibName, int matNum, const QString &materiau, const QString &matType,
                                 double temperature, double frequence, int interface, int critere);
    Q_INVOKABLE void insertLayer(int index, double epaisseur, double module, double nu, int bibNum,
                                 const QString &bibName, int matNum, const QString &materiau, const QString &matType,
                                 double temperature, double frequence, int interface, int critere, double ro, double w,
                                 double ldang, double ldag, int bibNumMatType);
    Q_INVOKABLE void insertFrostLayer(int index, double epaisseur, int bibNum, const QString &bibName, int matNum,
                                      const QString &materiau, const QString &matType, double ro, double w,
                                      double ldang, double ldag, int bibNumMatType);
    Q_INVOKABLE void addLayerAssise(int i);
    Q_INVOKABLE void removeLayerAssise(int i);
    Q_INVOKABLE void removeToLayerAssise(int i);
    Q_INVOKABLE void updateAssise();
    Q_INVOKABLE void updateHAssise();
    Q_INVOKABLE int addRigidBedrock();
    Q_INVOKABLE int removeRigidBedrock();

    int *getIndexLayerZpfPtr() { return &m_indexLayerZpf; }
    void restoreHAssise(double h) { m_hAssise = h; }
    void restoreTopAssise(int i) { m_topAssise = i; }
    void restoreBottomAssise(int i) { m_bottomAssise = i; }
    MaterialDB *materialDB() const { return m_materialDB; }

private:
    bool hasBaseCourse() const { return m_topAssise != -1 && m_bottomAssise != -1; }
    void insertAt(int index, Layer *layer);
    void removeAt(int index, bool destroy);
    void clearLayers();
    // Takes every layer out of the list; the objects stay children of the structure until it goes.
    void detachLayers();
    int fileMurvaLibrary();

    MaterialDB *m_materialDB = nullptr;
    QList<Layer *> m_layers;
    QString m_surfaceLayerText;
    QString m_titleText;
    int m_phase = 0;
    double m_cam = 0.0;
    int m_indexLayerZpf = 0;
    int m_topAssise = -1;
    int m_bottomAssise = -1;
    double m_hAssise = 0.0; // m
    bool m_isRigidBedrock = false;
};

#endif
