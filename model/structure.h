// A pavement structure: the ordered list of its layers from the surface (index 0) down to the platform, its title
// and catalogue texts and the rigid-bedrock flag. The base course, the frost module's top of the platform and the
// layer its e is computed at are marks on the layers themselves, so that they follow their layers through every
// insertion, removal and copy; the indices and the base-course height are read from those marks each time they are
// asked for. Every module except back-calculation computes on it; the default structures of the modules are built here
// too.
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
    // Index of the layer the top of the platform lies under; 0 on a structure without layers.
    Q_INVOKABLE int getIndexLayerZpf() const;
    Q_INVOKABLE double getDepthZpf() const;
    // Index of the layer the frost side computes e at; -1 when no layer holds that mark (none chosen, or its layer
    // went).
    Q_INVOKABLE int getIndexLayerE() const;
    Q_INVOKABLE QString getTitleText() const { return m_titleText; }
    Q_INVOKABLE void affichStruct() const;
    Q_INVOKABLE void printStruct() const;
    // The sum of the thicknesses of the base-course layers, m.
    Q_INVOKABLE double getHAssise() const;
    // First and last layers of the base course, -1 without one.
    Q_INVOKABLE int getTopAssise() const;
    Q_INVOKABLE int getBottomAssise() const;
    Q_INVOKABLE bool getIsRigidBedrock() const { return m_isRigidBedrock; }
    Q_INVOKABLE void setSurfaceLayerText(const QString &text) { m_surfaceLayerText = text; }
    Q_INVOKABLE void setTitleText(const QString &text) { m_titleText = text; }
    Q_INVOKABLE void setPhase(int phase);
    Q_INVOKABLE void setCAM(double cam) { m_cam = cam; }
    // Marks the top of the platform under layer index, which is kept above the platform layer.
    Q_INVOKABLE void setIndexLayerZpf(int index);
    // Marks layer index as the one e is computed at; an index outside the structure leaves no layer marked.
    Q_INVOKABLE void setIndexLayerE(int index);
    Q_INVOKABLE void setLastLayerThickness();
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
    // Brings the layers' base-course flags to one contiguous run above the platform, after flags were set one by one.
    Q_INVOKABLE void updateAssise();
    Q_INVOKABLE int addRigidBedrock();
    Q_INVOKABLE int removeRigidBedrock();

    MaterialDB *materialDB() const { return m_materialDB; }

private:
    // The base course as the flags give it: the first and last flagged layers above the platform, or -1, -1.
    void baseCourseRange(int &top, int &bottom) const;
    // Flags layers top..bottom (none when the range is not one) and settles the flags.
    void markBaseCourse(int top, int bottom);
    void settleMarks();
    void insertAt(int index, Layer *layer);
    // A layer inserted at index as an edit (not read from a file): a former last layer above it gets a real bond.
    void insertInPlace(int index, Layer *layer);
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
    bool m_isRigidBedrock = false;
};

#endif
