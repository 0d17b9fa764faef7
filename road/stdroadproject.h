// The standard road design project: the structure under design and its variants, the reference load, the road
// traffic, the project admissible values, the results of the multilayer calculations and the curves drawn from them,
// the project identity, the project file address with its folder, and the history log kept in that folder.
#pragma once

#include "avstdroad.h"
#include "canvasdata.h"
#include "handoverline.h"
#include "jumelage.h"
#include "structure.h"
#include "traficroutier.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class AdmissibleLedger;
class Layer;
class Material;
class MaterialDB;
class QIODevice;
class MechKernelLibrary;
class RecentProjectList;
class StdRoadResults;
class StructureFileReader;
struct RoadLayerInput;

class StdRoadProject : public QObject
{
    Q_OBJECT

public:
    explicit StdRoadProject(QObject *parent = nullptr);
    ~StdRoadProject() override;

    // Set by the session when it creates the project.
    void setWorkingDir(const QString &dir) { m_workingDir = dir; }
    void setMechKernelLibrary(MechKernelLibrary *library) { m_kernel = library; }
    void setMaterialDB(MaterialDB *db) { m_materialDB = db; }
    void writeHeaderInHF();
    Q_INVOKABLE QString getSaveDate() const { return m_saveDate; }
    QString getSaveHour() const { return m_saveHour; }
    QString getCreationDate() const { return m_creationDate; }
    QString getCreationHour() const { return m_creationHour; }
    QString getWorkingDir() const { return m_workingDir; }
    MaterialDB *getMaterialDB() const { return m_materialDB; }

    // The folder of the project file (URL-path form, ending with "/") and the history log inside it.
    QString getProjectDir() const { return m_projectDir; }
    QString getHistoryLogPath() const { return m_historyLogPath; }
    // The history log as a local file path: the leading "/" that a URL path puts before a drive letter removed.
    QString historyLogLocalPath() const;

    // Structures.
    Q_INVOKABLE Structure *getStruct(int i) const;
    Q_INVOKABLE int getStructNb() const { return m_structures.size(); }
    Q_INVOKABLE void setStructure(Structure *structure);
    Q_INVOKABLE void addNewStructure();
    Q_INVOKABLE void clearStructureList();
    Q_INVOKABLE void copyLayer(int noStructOrigin, int noCoucheOrigin, int noStructDest);
    Q_INVOKABLE QString getStructureTitle() const { return m_structureTitle; }
    Q_INVOKABLE int getVariantNb() const { return m_variantNb; }
    Q_INVOKABLE int getVariantCode() const { return m_variantCode; }
    Q_INVOKABLE int getNbPlan(int iStruct) const;

    // Loads, traffic, project admissible values, curves.
    Q_INVOKABLE Jumelage *getJumelage(int i) const;
    Q_INVOKABLE void addNewJumelage();
    Q_INVOKABLE void clearJumelageList();
    Q_INVOKABLE TraficRoutier *getTraficRoutier() const { return m_trafic; }
    Q_INVOKABLE AVStdRoad *getAVStdRoad() const { return m_avStdRoad; }
    // What the admissible value of each layer of structure 0 was calculated from.
    AdmissibleLedger *admissibleLedger() const { return m_admissibleLedger; }
    Q_INVOKABLE CanvasData *get2DData() const { return m_canvasData; }

    // Results. Indices outside the lists and tables read 0.
    Q_INVOKABLE void addNewStdRoadResults();
    Q_INVOKABLE void clearStdRoadResultsList();
    Q_INVOKABLE int getFastObsNb(int iResult) const;
    Q_INVOKABLE int getHeavyObsNb(int iResult) const;
    Q_INVOKABLE double getDeflex(int iResult, int obs) const;
    Q_INVOKABLE double getRdc(int iResult, int obs) const;
    Q_INVOKABLE double getFastUResults(int iResult, int row, int col) const;
    Q_INVOKABLE double getHeavyUResults(int iResult, int row, int col) const;
    Q_INVOKABLE double getFastSigma(int iResult, int plane, int obs, int comp) const;
    Q_INVOKABLE double getHeavySigma(int iResult, int plane, int obs, int comp) const;
    Q_INVOKABLE double getFastEpsi(int iResult, int plane, int obs, int comp) const;
    Q_INVOKABLE double getHeavyEpsi(int iResult, int plane, int obs, int comp) const;
    int getFastResultNb() const { return m_fastResults.size(); }
    int getHeavyResultNb() const { return m_heavyResults.size(); }
    StdRoadResults *getFastResult(int iResult) const;
    StdRoadResults *getHeavyResult(int iResult) const;

    // Identity.
    Q_INVOKABLE QString getProjectName() const { return m_projectName; }
    Q_INVOKABLE void setProjectName(const QString &name);
    Q_INVOKABLE QString getProjectAuthor() const { return m_projectAuthor; }
    Q_INVOKABLE void setProjectAuthor(const QString &author) { m_projectAuthor = author; }
    Q_INVOKABLE QString getProjectDescriptive() const { return m_projectDescriptive; }
    Q_INVOKABLE void setProjectDescriptive(const QString &text) { m_projectDescriptive = text; }
    Q_INVOKABLE QString getProjectWarning() const { return m_projectWarning; }
    Q_INVOKABLE void setProjectWarning(const QString &text) { m_projectWarning = text; }
    Q_INVOKABLE QString getProjectVersion() const { return m_projectVersion; }
    Q_INVOKABLE void setProjectVersion(const QString &version) { m_projectVersion = version; }
    Q_INVOKABLE QString getProjectNb() const;
    Q_INVOKABLE void setProjectNumber(int number) { m_projectNumber = number; }
    Q_INVOKABLE bool getIsNewProject() const { return m_isNewProject; }
    Q_INVOKABLE void setIsNewProject(bool isNew) { m_isNewProject = isNew; }
    Q_INVOKABLE bool getIsShAutomatic() const { return m_isShAutomatic; }
    Q_INVOKABLE void setIsShAutomatic(bool automatic) { m_isShAutomatic = automatic; }
    Q_INVOKABLE void setSaveDate(const QString &date) { m_saveDate = date; }
    Q_INVOKABLE void setSaveHour(const QString &hour) { m_saveHour = hour; }
    Q_INVOKABLE void setCreationDate(const QString &date) { m_creationDate = date; }
    Q_INVOKABLE void setCreationHour(const QString &hour) { m_creationHour = hour; }
    Q_INVOKABLE QString getCurrentDate() const;
    Q_INVOKABLE QString getCurrentHour() const;
    int getProjectNumber() const { return m_projectNumber; }

    // Project file address.
    Q_INVOKABLE QUrl getProjectUrl() const { return m_projectUrl; }
    Q_INVOKABLE void setProjectUrl(const QUrl &url);
    Q_INVOKABLE void setProjectUrlPath(const QString &path);
    Q_INVOKABLE void initProjectUrl();
    // True when url names an existing file: the save dialogs ask before replacing one.
    Q_INVOKABLE bool isExistingFile(const QUrl &url) const;
    // The session's recent road-project list: an object that implements RecentProjectList. Its count decides whether
    // a new project's default file name is numbered.
    Q_INVOKABLE void setSTDRPDB(QObject *recentList);

    // One multilayer calculation of structure iStruct under load iJumelage; true when a result was computed.
    Q_INVOKABLE bool calculateFast(int iStruct, int iJumelage);
    Q_INVOKABLE bool calculateHeavy(int iStruct, int iJumelage);
    // Rebuilds the curve store from the heavy result; get2DData gives the new store afterwards.
    Q_INVOKABLE void update2DData();

    // Mechanical section of the road project file. saveMechIF appends the section to the file (0 written, 1 not
    // written: the file is left as it was). The readers return 0 read, 1 the file cannot be opened, 4 a damaged file;
    // openMechFFWithUserLib also 2 (the file cannot be read for its library link) and 3 (the library it names cannot
    // be loaded). On any failure the project keeps its data.
    Q_INVOKABLE int saveMechIF(const QUrl &url);
    Q_INVOKABLE int openMechFF(const QUrl &url, bool userLibLoaded);
    // The user-library path the file names, "noNecessaryUserLibrary" when it names none, "invalidURL" when the file
    // cannot be read.
    Q_INVOKABLE QString readUserLibIF(const QUrl &url);
    Q_INVOKABLE int openMechFFWithUserLib(const QUrl &url);
    // The lines of the project's own user library that the last openMechFFWithUserLib left out, in the library's
    // words, for the page to name once the project is open; empty when it read every line or loaded no library.
    Q_INVOKABLE QString libraryLinesLeftOut() const { return m_libraryLinesLeftOut; }
    // A project just read from its file, the frost side's own structure read with it (null when the frost side works
    // on structure 0 or has none): a user library is a file the user may edit between two runs of the program, so
    // every layer bound to one takes what it now gives, but for the values typed on the layer
    // (LibraryRebinding::rebindStructure); a layer whose library or material is gone, or that the reading left
    // without its library, keeps its values as a layer without library. The checked layers that changed have the
    // admissible value of what they now hold. What changed is said in openNotice, one line per layer, and the project
    // then differs from its file (changedOnOpen) until it is saved.
    void takeUserLibrariesOnOpen(Structure *frost);
    // What the last opening changed of the layers, one line per layer, under a line saying why; empty when nothing.
    Q_INVOKABLE QString openNotice() const { return m_openNotice; }
    bool changedOnOpen() const { return !m_openNotice.isEmpty(); }
    // A save writes what the opening changed: the project no longer differs from its file for it.
    void clearOpenNotice() { m_openNotice.clear(); }
    // Why the last reading of a project file (either version) or of a load file was refused for one of its values:
    // the value and where it is; empty when the last reading took every value.
    Q_INVOKABLE QString lastReadRefusal() const { return m_lastReadRefusal; }
    // Why the last calculation was refused (a layer given no thickness or no modulus, a load that cannot be
    // computed), for the results page; empty when it was computed.
    Q_INVOKABLE QString lastCalculationRefusal() const { return m_calculationRefusal; }
    // The section at the device's position, for the session's project file; false when a write failed.
    bool writeMechSection(QIODevice *device) const;
    // Why the section (v1: the stand-alone file of version 1.0) written now would not be read back as the project
    // holds it: the value the reader would refuse, and where; empty when it would be. The writers refuse to write
    // then, so that a file reported saved always opens again.
    QString mechSectionRefusal(bool v1 = false) const;

    // Load file and text exports. An empty url appends an export to the history log; a named file is replaced only
    // once the whole text was written. The results say whether the text was written (intFormat 2 only). A load that
    // its file cannot carry is not saved, and the session's last write failure says why.
    Q_INVOKABLE bool saveJumelage(const QUrl &url, const QString &comment);
    // 0 read (the project's loads become the one load read), 1 to 10 the reasons of the load page (the loads stay).
    Q_INVOKABLE int loadJumelage(const QUrl &url);
    Q_INVOKABLE bool saveJumelageInFile(const QUrl &fichierSauveCharge, int intFormat);
    Q_INVOKABLE bool saveTraficRoutierInFile(const QUrl &fichierSauveTrafic, int intFormat);
    Q_INVOKABLE bool saveAVInFile(int i, const QString &structureTitle, const QUrl &fichierSauveVa, int intFormat);
    Q_INVOKABLE bool saveFastResultsInFile(int j, const QString &structureTitle, const QUrl &fichierSauveResultat,
                                           int intFormat);

    // Structure text file. saveStructureInFile writes structure i and its variants i+1 .. variantNb-1 (intFormat 2 the
    // long form, any other the short form) to the file, or appends them to the history log with an empty url; true
    // when written. A structure holding a thickness or a modulus the file cannot carry is not written to a file (the
    // writer's last failure says which). loadStructureFromFile returns the numbered messages, "fin" last; the project
    // takes the structures only when no error arose.
    Q_INVOKABLE bool saveStructureInFile(int i, const QString &structureTitle, const QUrl &fichierSauveStructure,
                                         int variantNb, int variantCode, int intFormat);
    Q_INVOKABLE void writeStructureInHF(int iStruct);
    Q_INVOKABLE QStringList loadStructureFromFile(const QUrl &fichierLireStructure);
    // The same reading for the structure page: "loaded" (the project took the structures), "severity" (0 nothing to
    // say, 1 warnings, 2 errors), "title" and "text" of the message that lists every error and warning of the reader.
    Q_INVOKABLE QVariantMap loadStructureFileReport(const QUrl &fichierLireStructure);
    QString structureFileMessage(int code, int n, const QString &p, const QString &q) const;
    int findMaterialInLibraries(double module, double nu, const QString &name, QString &matType, QString &bibName,
                                int &bibNum, int &matNum, double &temperature, double &frequence) const;

    // Stand-alone project file of version 1.0 at the project address: 0 done, 1 the file cannot be opened or
    // written, 4 (openProjectFile) a damaged file, or one without the version 1.0 head, that changed nothing.
    Q_INVOKABLE int createProjectFile();
    Q_INVOKABLE int saveProjectFile();
    Q_INVOKABLE int openProjectFile();

    // Prepares structure 0 for the frost verification: every library layer takes the thermal data and category of its
    // frost material (its road material type is kept, so that the structure still calculates and can be handed over
    // again) but a user-library layer that holds complete thermal data, which keeps them as a free layer does; a free
    // layer keeps thermal data it has and gets those of an ordinary soil otherwise, the platform
    // becomes 40 m thick and the platform top is placed under the last layer above it (keepPlatformIndex 1 keeps it
    // where a layer holds it already).
    Q_INVOKABLE void updateToFrost(int keepPlatformIndex);
    // What the frost side gave the layers of structure 0 that nobody chose on this side (a library value, a bond, a
    // material to choose), one line each, for the structure page. A line is held by the layer it is about and numbered
    // where that layer is when shown: it goes with the layer, and once the layer no longer holds what the line says it
    // got (the user changed its material, modulus, ν or interface since); what it says of a layer above the platform,
    // or of the platform, shows only while the layer is one, and what it says of its base-course mark only while the
    // mark is as it was. A line about layers of the structure replaced names them as they were there and stays while
    // structure 0 is the one that replaced it.
    Q_INVOKABLE QStringList getHandOverNotes() const;
    // The notice of a hand-over, in place of any before; a line of row -1 is about the structure replaced.
    void setHandOverNotes(const QVector<HandOverLine> &notes);
    // What an edit on the frost page gave the layer of a row, in place of what was said of it before.
    void noteHandOver(int row, const NoticeWords &said);
    // What a structure made new, read from a structure file or taken from the catalogue did to the frost side of a
    // coupled project, said in place of any notice before: where the platform top was put (said while it stays there:
    // the same layer above it, at the same row and depth), that no layer is the one e is computed at (said while none
    // is), and what the frost side held of the structure replaced that was not taken (said while structure 0 is the
    // one that replaced it, as made: see structureEdited). Empty words are not said.
    void setReplacementNotes(const NoticeWords &platformTop, const NoticeWords &noLayerOfE, const NoticeWords &dropped);
    // The user changed structure 0: what the frost side held of the structure it replaced names layers of a structure
    // no longer shown, and goes. True when a line went.
    bool structureEdited();
    Q_INVOKABLE void clearHandOverNotes();
    // Before the frost project works on structure 0, the structure it had until then (its default one, or the one
    // its part of the project file held) gives what the road file does not carry: when it has the same layers, their
    // thermal data and the platform-top index; otherwise the platform top goes on the last layer above the platform.
    void takeFrostData(const Structure &frost);
    // A library layer of material m takes the frost category of m and that category's thermal values; false (and
    // the layer unchanged) when m has none in the library.
    static bool takeFrostCategory(Layer *layer, const Material *m, const MaterialDB *db);
    // The shared platform layer is 40 m deep on the frost side and of a nominal thickness on the road side. While the
    // frost side shows structure 0 (beginFrostForm, also done by updateToFrost) the road thickness is kept aside: the
    // project file holds it, and endFrostForm gives it back to the layer when the road side is shown again.
    Q_INVOKABLE void beginFrostForm();
    Q_INVOKABLE void endFrostForm();
    // The road thickness of structure 0's last layer, m (the layer's own while the structure is not in frost form).
    double roadLastThickness() const;
    // Structure 0 is in frost form (between beginFrostForm and endFrostForm).
    bool inFrostForm() const;

    // Writes the road calculation note "<name>.pdf" in the project's folder and opens it; the booleans follow the
    // boxes of the report dialog (structure, load, traffic, admissible values, curves, design values, stresses,
    // strains). Returns the path written, empty when the note could not be written.
    Q_INVOKABLE QString generateCalculationNote(const QString &name, const QString &conclusion, bool structure,
                                                bool chargement, bool trafic, bool valeursAdmissibles, bool courbes,
                                                bool dimensionnement, bool contraintes, bool deformations);

private:
    void takeStructuresRead(StructureFileReader &reader);
    StdRoadResults *calculate(int iStruct, int iJumelage, int pointsPerLayer);
    QString structureRefusal(int iStruct, QList<RoadLayerInput> &layers) const;
    int recentProjectCount() const;
    RecentProjectList *recentList() const;
    void addAdmissibleValueSteps(CanvasData *store) const;
    void addProfiles(CanvasData *store, const StdRoadResults *result, bool twin) const;

    // The structure in frost form and its platform's road thickness (m); none while the road side has it.
    QPointer<Structure> m_frostFormStructure;
    double m_roadLastThickness = 0.0;
    QPointer<QObject> m_recentList;
    // Listed structures; a structure another object owns may go away, which QPointer notices.
    QList<QPointer<Structure>> m_structures;
    QList<Jumelage *> m_jumelages;
    TraficRoutier *m_trafic = nullptr;
    QString m_workingDir;
    MechKernelLibrary *m_kernel = nullptr;
    QList<StdRoadResults *> m_fastResults;
    QList<StdRoadResults *> m_heavyResults;
    CanvasData *m_canvasData = nullptr;
    QString m_structureTitle;
    int m_variantNb = 0;
    int m_variantCode = 0;
    MaterialDB *m_materialDB = nullptr;
    QString m_projectName;
    QString m_projectAuthor;
    QString m_projectDescriptive;
    QUrl m_projectUrl;
    QString m_historyLogPath;
    QString m_lastReadRefusal;
    QString m_libraryLinesLeftOut;
    QString m_openNotice;
    // The layers the last reading left without their library, one line each (MechSectionReader::apply).
    QStringList m_detachedOnRead;
    QString m_calculationRefusal;
    QString m_projectDir;
    QString m_saveDate;
    QString m_saveHour;
    QString m_creationDate;
    QString m_creationHour;
    bool m_isNewProject = true;
    AVStdRoad *m_avStdRoad = nullptr;
    AdmissibleLedger *m_admissibleLedger = nullptr;
    QString m_projectWarning;
    int m_projectNumber = 0;
    QString m_projectVersion;
    bool m_isShAutomatic = true;

    // What keeps a line of the notice true.
    enum class Holds {
        // A line about a layer: while the layer holds what it held (handOverState), its parts as the layer now lies.
        Layer,
        // About the structure replaced: while structure 0 is the one that replaced it.
        Replaced,
        // What the frost side held of the structure a road structure replaced: while structure 0 is as that
        // replacement made it (no edit since).
        Dropped,
        // Where the platform top was put: while the same layer holds it, at the same row and depth.
        PlatformTop,
        // That no layer is the one e is computed at: while none is.
        NoLayerOfE,
    };
    struct HandOverNote
    {
        Holds holds = Holds::Layer;
        // The layer it is about; for PlatformTop, the layer the platform top lies under.
        QPointer<Layer> layer;
        // What the layer held when the line was said (handOverState), and its base-course mark.
        QString state;
        bool marked = false;
        // PlatformTop's row and depth (m).
        int row = -1;
        double depth = 0.0;
        HandOverLine line;
    };
    static QString handOverState(const Layer *layer);
    // The notes said in place of any before, about structure 0.
    void restartNotes();
    QVector<HandOverNote> m_handOverNotes;
    // The structure the notice is about.
    QPointer<Structure> m_handOverStructure;
};
