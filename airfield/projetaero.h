// One open airfield project, a pavement design (".zasp") or a rating (".pasp"): the aircraft traffic and the
// admissible traffic, the structures, the settings of the grid calculation, the optimisation targets, the results
// that outlive a calculation, the report identity and export settings, the graph holders, and the calculation
// control: a grid calculation driven step by step on the GUI thread, or one run on the project's worker thread for
// the thickness optimisation and the classification rating.
#pragma once

#include <QChar>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <limits>

struct AeroSectionData;
class Avion2;
class AvionDB;
class CalculGrille;
class CanvasData;
class Charge;
class Grid2DData;
class QIODevice;
class MaterialDB;
class MechKernelLibrary;
class Structure;

class ProjetAero : public QObject
{
    Q_OBJECT
    // Said under the last rating, one sentence a line, when its critical aircraft's allowable mass exceeds the
    // aircraft's maximum mass or lies outside its rating table (with how its rating there was obtained), or when the
    // mass search did not reach a damage of 1; empty otherwise, and for a rating not computed in this session.
    Q_PROPERTY(QString pcrRatingNote READ getPcrRatingNote NOTIFY pcrRatingNoteChanged)

public:
    // For the type registration only: no catalogue, no library, no kernel.
    explicit ProjetAero(QObject *parent = nullptr);
    ProjetAero(QObject *parent, AvionDB *avionDB, MaterialDB *materialDB, MechKernelLibrary *mechKernel);
    ~ProjetAero() override;

    // Traffic.
    Q_INVOKABLE Avion2 *getAvion(int i) const { return m_avions.value(i); }
    Q_INVOKABLE int getNbAvions() const { return m_avions.size(); }
    Q_INVOKABLE void initAvionList();
    Q_INVOKABLE void addAvion();
    Q_INVOKABLE void addAvion(int marque, int modele, int type);
    Q_INVOKABLE void addAvion(int index);
    Q_INVOKABLE void addAvion(int index, int marque, int modele, int type);
    Q_INVOKABLE void addLastAvion(int index);
    Q_INVOKABLE void eraseAvion(int index);
    Q_INVOKABLE void changerAvion(int index, int marque, int modele, int type);

    // Admissible traffic.
    Q_INVOKABLE Avion2 *getAvionAdm(int i) const { return m_avionsAdm.value(i); }
    Q_INVOKABLE int getNbAvionsAdm() const { return m_avionsAdm.size(); }
    Q_INVOKABLE void initAvionAdmList();
    Q_INVOKABLE void addAvionAdm(int marque, int modele, int type);
    Q_INVOKABLE void addAvionAdm(int index, int marque, int modele, int type);
    Q_INVOKABLE void addLastAvionAdm(int index);
    Q_INVOKABLE void eraseAvionAdm(int index);
    Q_INVOKABLE void changerAvionAdm(int index, int marque, int modele, int type);
    Q_INVOKABLE void copyTraficAdmToTrafic();
    Q_INVOKABLE void removeTraficAdmOfTrafic();

    // Structures.
    Q_INVOKABLE Structure *getStructure(int i) const { return m_structures.value(i); }
    Q_INVOKABLE int getNbStructure() const { return m_structures.size(); }
    Q_INVOKABLE void initStructureList();
    // Before a calculation: a sentence naming the first layer whose criterion lacks admissible values, and which;
    // empty when every criterion can be computed.
    Q_INVOKABLE QString missingAdmissibleValues() const;
    Q_INVOKABLE void ajouterStructureStatique();
    Q_INVOKABLE void supprimerStructureStatique();
    Q_INVOKABLE bool getVerifStatique() const { return m_verifStatique; }
    Q_INVOKABLE void setVerifStatique(bool value) { m_verifStatique = value; }

    // Grid settings.
    Q_INVOKABLE int getBalayageMethod() const { return m_balayageMethod; }
    Q_INVOKABLE void setBalayageMethod(int value) { m_balayageMethod = value; }
    Q_INVOKABLE int getOptiGrille() const { return m_optiGrille; }
    Q_INVOKABLE void setOptiGrille(int value) { m_optiGrille = value; }
    Q_INVOKABLE double getPicThreshold() const { return m_picThreshold; }
    Q_INVOKABLE void setPicThreshold(double value);
    Q_INVOKABLE double getUsedWheelMaxDistance() const { return m_usedWheelMaxDistance; }
    Q_INVOKABLE void setUsedWheelMaxDistance(double value) { m_usedWheelMaxDistance = value; }
    Q_INVOKABLE bool getIsNoseCalculated() const { return m_isNoseCalculated; }
    Q_INVOKABLE void setIsNoseCalculated(bool value) { m_isNoseCalculated = value; }
    Q_INVOKABLE double getXMeshSize() const { return m_xMeshSize; }
    Q_INVOKABLE void setXMeshSize(double value) { m_xMeshSize = value; }
    Q_INVOKABLE double getYMeshSize() const { return m_yMeshSize; }
    Q_INVOKABLE void setYMeshSize(double value) { m_yMeshSize = value; }
    Q_INVOKABLE bool getIsRserCalculated() const { return m_isRserCalculated; }
    Q_INVOKABLE void setIsRserCalculated(bool value) { m_isRserCalculated = value; }
    Q_INVOKABLE int getAlgoRser() const { return m_algoRser; }
    Q_INVOKABLE void setAlgoRser(int value) { m_algoRser = value != 0 ? 1 : 0; }
    Q_INVOKABLE double getUserRser() const { return m_userRser; }
    Q_INVOKABLE void setUserRser(double value) { m_userRser = value; }
    Q_INVOKABLE int getTypeFondGNT() const { return m_typeFondGNT; }
    Q_INVOKABLE void setTypeFondGNT(int value) { m_typeFondGNT = value; }
    Q_INVOKABLE int getPeriodeCalcul() const { return m_periodeCalcul; }
    Q_INVOKABLE void setPeriodeCalcul(int value) { m_periodeCalcul = value; }

    // Optimisation targets.
    Q_INVOKABLE void setCoucheOpt(int value) { m_coucheOpt = value; }
    // The plane aimed at: an index in the grid's list of calculated planes, which holds planes that are no target.
    Q_INVOKABLE void setPlanCritere(int value) { m_planCritere = value; }
    Q_INVOKABLE int getPlanCritere() const { return m_planCritere; }
    Q_INVOKABLE void setMinEpaisseur(double value) { m_minEpaisseur = value; }
    Q_INVOKABLE void setMaxEpaisseur(double value) { m_maxEpaisseur = value; }
    Q_INVOKABLE void setValeurCible(double value) { m_valeurCible = value; }
    // The targets are handed to the worker's grid when createCalculsGrille2 makes it; targets changed since make the
    // worker's grid again with them. A synchronous grid takes them at once.
    Q_INVOKABLE void setOptimisationCalcul();
    // The largest cumulative damage with wander of every calculated plane at the thickness the last optimisation
    // found (in the order of the grid's calculated planes); empty before an optimisation has ended.
    Q_INVOKABLE QList<double> getOptimisationDamages() const { return m_optimisationDamages; }

    // Results. A remaining life not computed in this session (a project just read keeps its PCR, not the lives) is
    // not a number; one computed without any damage is negative.
    Q_INVOKABLE double getDdvr() const { return m_ddvr; }
    Q_INVOKABLE void setDdvr(double value) { m_ddvr = value; }
    Q_INVOKABLE double getDdvrAdm() const { return m_ddvrAdm; }
    Q_INVOKABLE void setDdvrAdm(double value) { m_ddvrAdm = value; }
    Q_INVOKABLE double getValuePCR() const { return m_valuePCR; }
    // The PCR as a project file gives it: the remaining lives computed with another rating go.
    Q_INVOKABLE void setValuePCR(double value);
    QString getPcrRatingNote() const { return m_pcrRatingNote; }

    // Graphs.
    Q_INVOKABLE CanvasData *get2DDataLine() const { return m_dataLine; }
    Q_INVOKABLE CanvasData *get2DDataDamage() const { return m_dataDamage; }
    Q_INVOKABLE Grid2DData *get2DDataPlan() const { return m_dataPlan; }
    Q_INVOKABLE void initPlanCurves(int rgTrafic, int codePlan, double coord, int resultat, int noCouche,
                                    const QString &strResult);

    // Identity.
    Q_INVOKABLE QString getProjectName() const { return m_projectName; }
    Q_INVOKABLE void setProjectName(const QString &value);
    Q_INVOKABLE QString getProjectAuthor() const { return m_projectAuthor; }
    Q_INVOKABLE void setProjectAuthor(const QString &value) { m_projectAuthor = value; }
    Q_INVOKABLE QString getProjectDescriptive() const { return m_projectDescriptive; }
    Q_INVOKABLE void setProjectDescriptive(const QString &value) { m_projectDescriptive = value; }
    Q_INVOKABLE QString getProjectWarning() const { return m_projectWarning; }
    Q_INVOKABLE void setProjectWarning(const QString &value) { m_projectWarning = value; }
    Q_INVOKABLE QString getMyVersion() const { return m_myVersion; }
    Q_INVOKABLE void setMyVersion(const QString &value) { m_myVersion = value; }
    Q_INVOKABLE bool getModeDim() const { return m_modeDim; }
    Q_INVOKABLE void setModeDim(bool value) { m_modeDim = value; }
    Q_INVOKABLE QUrl getProjectUrl() const { return m_projectUrl; }
    Q_INVOKABLE void setProjectUrl(const QUrl &url);
    Q_INVOKABLE QString getProjectNb() const;
    Q_INVOKABLE QString getCurrentDate();
    Q_INVOKABLE QString getCurrentHour();
    Q_INVOKABLE bool getIsNewProject() const { return m_isNewProject; }
    Q_INVOKABLE bool getModeResearch() const { return m_modeResearch; }
    QString getProjectDirectory() const { return m_projectDirectory; }
    QString getHistoryLogPath() const { return m_historyLogPath; }

    // Export settings.
    Q_INVOKABLE QString getExportFile() const { return m_exportFile; }
    Q_INVOKABLE void setExportFile(const QString &value) { m_exportFile = value; }
    Q_INVOKABLE QChar getSepColonnes() const { return m_sepColonnes; }
    Q_INVOKABLE void setSepColonnes(QChar value) { m_sepColonnes = value; }
    Q_INVOKABLE QChar getSepDecimals() const { return m_sepDecimals; }
    Q_INVOKABLE void setSepDecimals(QChar value) { m_sepDecimals = value; }
    Q_INVOKABLE QChar getSepMilliers() const { return m_sepMilliers; }
    Q_INVOKABLE void setSepMilliers(QChar value) { m_sepMilliers = value; }
    Q_INVOKABLE int getNbDecimals() const { return m_nbDecimals; }
    Q_INVOKABLE void setNbDecimals(int value) { m_nbDecimals = value; }

    // Calculation control.
    Q_INVOKABLE void createCalculsGrille();
    Q_INVOKABLE void createCalculsGrille2();
    Q_INVOKABLE void deleteCalculsGrille();
    Q_INVOKABLE CalculGrille *getCalculGrille() const { return m_calculGrille; }
    Q_INVOKABLE void testerCalculAvion();
    // Stops a worker operation in progress and waits for the worker thread to end, serving meanwhile the layer
    // changes the worker may be waiting for; returns at once when the thread does not run.
    void stopWorker();
    bool isWorkerRunning() const { return m_workerThread.isRunning(); }

    // For the session and the project file.
    void setIsNewProject(bool value) { m_isNewProject = value; }
    QString getCreationDate() const { return m_creationDate; }
    QString getCreationHour() const { return m_creationHour; }
    QString getSaveDate() const { return m_saveDate; }
    QString getSaveHour() const { return m_saveHour; }
    void setCreationDate(const QString &value) { m_creationDate = value; }
    void setCreationHour(const QString &value) { m_creationHour = value; }
    void setSaveDate(const QString &value) { m_saveDate = value; }
    void setSaveHour(const QString &value) { m_saveHour = value; }
    double getMinEpaisseur() const { return m_minEpaisseur; }
    double getMaxEpaisseur() const { return m_maxEpaisseur; }

signals:
    void lancerOptimisation(QString);
    void lancerCalculPcr(int iTypeSol);
    void finDOptimisation(QString result);
    // The optimisation asked for cannot run on this structure, for the reason given; nothing was changed.
    void optimisationRefusee(QString reason);
    void finDeCalculPcr(QString result, double pcr, int pcrTotalTime, double ddvr, int ddvrTime);
    void finDOperation();
    void updateProg(QString etape, double prog, double epaisseur);
    void finDeMaJ(QString epaisseur);
    void lastOptiCalc(double ep, double dom, double optRser);
    void pcrRatingNoteChanged();

public slots:
    void handleResults(double epaisseur);
    void handleRefusal(const QString &reason);
    // The damages at the thickness found, received just before handleResults.
    void handleOptimisationDamages(const QList<double> &withWander);
    void handleResultsPCR(double pcr, int pcrTotalTime, double ddvr, int ddvrTime);
    // The critical aircraft of the rating about to be handled (see CalculGrille::pcrCriticalAircraft).
    void handlePcrCriticalAircraft(int aircraft, double allowableMass, double maximumMass, int acrSource, int reach);
    void calculateProg(const QString &etape, double newDist, double epaisseur);
    void deleteDifThrLayer(int index);
    void insertDifThrLayer(int index, double epaisseur, double module, double nu, int bibNum, const QString &bibName,
                           int matNum, const QString &materiau, const QString &matType, double temperature,
                           double frequence, int interface, int critere);
    void setDifThrThickness(int index, double epaisseur);
    void setDifThrMaterial(int index, int matNum, const QString &materiau, double module);
    void setDifThrHs(int index, double hs);
    void updateTerm(double ep, double dom, double optRser);

private:
    // The optimisation targets as the screens set them.
    struct OptimisationTargets
    {
        int coucheOpt = 0;
        int planCritere = 0;
        double minEpaisseur = 0.10; // m
        double maxEpaisseur = 0.30; // m
        double valeurCible = 1.0;
        bool operator==(const OptimisationTargets &o) const
        {
            return coucheOpt == o.coucheOpt && planCritere == o.planCritere && minEpaisseur == o.minEpaisseur &&
                   maxEpaisseur == o.maxEpaisseur && valeurCible == o.valeurCible;
        }
    };
    OptimisationTargets optimisationTargets() const;
    static void handTargets(CalculGrille *grid, const OptimisationTargets &targets);
    // Puts the static check's copy of the design structure (then at index 0) in front of it.
    void addStaticCopy();
    Avion2 *catalogueCopy(int marque, int modele, int type);
    static void insertClamped(QList<Avion2 *> &list, int index, Avion2 *avion);
    void addLastIn(QList<Avion2 *> &list, int index);
    void changerIn(QList<Avion2 *> &list, int index, int marque, int modele, int type);
    // Ends the worker operation after its result: the thread winds down and the worker grid goes with it.
    void endWorkerOperation();
    void setPcrRatingNote(const QString &note);
    // The rating note for the critical aircraft received with the last rating.
    QString pcrRatingNoteText() const;

    // The critical aircraft of the rating on its way from the worker; aircraft -1 when none was sent.
    struct PcrCritical
    {
        int aircraft = -1;
        double allowableMass = 0.0; // kg
        double maximumMass = 0.0;   // kg
        int acrSource = 0;          // PcrSearch::AcrSource
        int reach = 0;              // PcrSearch::Reach
    };

    QThread m_workerThread;
    MechKernelLibrary *m_mechKernel = nullptr;
    AvionDB *m_avionDB = nullptr;
    QPointer<MaterialDB> m_materialDB;
    QList<Avion2 *> m_avions;
    QList<Avion2 *> m_avionsAdm;
    QList<Structure *> m_structures;
    CanvasData *m_dataLine = nullptr;
    CanvasData *m_dataDamage = nullptr;
    Grid2DData *m_dataPlan = nullptr;
    CalculGrille *m_calculGrille = nullptr;
    CalculGrille *m_syncGrid = nullptr;
    QString m_projectName;
    QString m_projectAuthor;
    QString m_projectDescriptive;
    QString m_projectWarning;
    QUrl m_projectUrl;
    QString m_historyLogPath;
    QString m_projectDirectory;
    QString m_currentDate;
    QString m_currentHour;
    QString m_saveDate;
    QString m_saveHour;
    QString m_creationDate;
    QString m_creationHour;
    bool m_verifStatique = false;
    bool m_isNewProject = true;
    bool m_modeResearch = false;
    bool m_modeDim = true;
    int m_projectNb = 0;
    int m_typeFondGNT = 0;
    int m_periodeCalcul = 10; // years
    QString m_myVersion;
    int m_balayageMethod = 0;
    int m_optiGrille = 0;
    double m_picThreshold = 0.01;
    double m_usedWheelMaxDistance = 10.0; // m
    bool m_isNoseCalculated = true;
    double m_xMeshSize = 0.05; // m
    double m_yMeshSize = 0.05; // m
    bool m_isRserCalculated = true;
    int m_algoRser = 1;
    double m_userRser = 15.86;                                   // t
    double m_ddvr = std::numeric_limits<double>::quiet_NaN();    // years
    double m_ddvrAdm = std::numeric_limits<double>::quiet_NaN(); // years
    double m_valuePCR = 0.0;
    PcrCritical m_pcrCritical;
    QString m_pcrRatingNote;
    int m_coucheOpt = 0;
    int m_planCritere = 0;
    double m_minEpaisseur = 0.10; // m
    double m_maxEpaisseur = 0.30; // m
    double m_valeurCible = 1.0;
    // What the worker's grid of the current operation was given.
    OptimisationTargets m_handedTargets;
    QList<double> m_optimisationDamages;
    QString m_exportFile = QStringLiteral("results.txt");
    QChar m_sepColonnes = QLatin1Char(';');
    QChar m_sepDecimals = QLatin1Char(',');
    QChar m_sepMilliers = QLatin1Char('.');
    int m_nbDecimals = 3;
    QUrl m_urlTraficGuide;
    QUrl m_urlStructureGuide;
    QUrl m_urlRserGuide;
    QUrl m_urlRserResearchGuide;
    // Set while a worker operation is being stopped: the worker sees it at its next step, and the result slots
    // ignore what arrives meanwhile.
    std::atomic<bool> m_workerStop{false};
    bool m_stopping = false;
    bool m_holdsAeroLibrary = false;

    // ---- Project files, text records, exports and calculation notes (projetaerofiles.cpp, projetaeroexports.cpp,
    // projetaeronotes.cpp).
public:
    // The airfield section of the project file. saveMechIF appends it to the file (0 written, 1 not); writeMechSection
    // writes it to an open device. openMechFF reads the whole file and changes the project only when it read without
    // fault: 0 read, 1 the file cannot be opened, 3 a layer's library is not loaded, 4 a layer's material is not in
    // it, 5 that material has another type, 6 the file is damaged or names an aircraft the catalogue lacks. With
    // replaceUserMat a layer whose material cannot be found takes the default bituminous material instead.
    int saveMechIF(const QUrl &url);
    bool writeMechSection(QIODevice *device) const;
    // Why the section is not to be saved: a layer value that its reader would refuse or read back as another value;
    // empty when it can be. The section checked is left in `section`, for the writer to write as it is (empty when it
    // could not be written). rating: the section goes to a rating (".pasp") project file, read as such.
    QString sectionRefusal(QByteArray *section = nullptr, bool rating = false) const;
    // Why a layer of the design structure would not come back from a section read into data as it is held: a value
    // beyond what the reader takes or read back as another, a reference-wheel class the file would not give back, or
    // an admissible value the layer holds of its own that the file would give back as another; empty when every layer
    // comes back.
    static QString layersReadBack(const Structure *design, const AeroSectionData &data);
    // rating: the file is a rating (".pasp") project, whose layers hold of their own only values its structure page
    // shows (AeroMechSection::parse).
    int openMechFF(const QUrl &url, int replaceUserMat, bool rating = false);
    // The layers given the default material by the last openMechFF, as "n - material (library)".
    Q_INVOKABLE QStringList getReplacedLayers() const { return m_replacedLayers; }
    // A layer the last openMechFF gave the default material in place of its own (the project opened without its user
    // library): its row, the material and library the file named, and what the layer held then (its modulus in MPa,
    // its ratio, its admissible values by AeroOwnValues key and those of them typed on it), for the structure page to
    // say what it took.
    struct ReplacedLayer
    {
        int row = -1;
        QString material;
        QString library;
        double modulus = 0.0;
        double nu = 0.0;
        QHash<QString, double> values;
        QStringList own;
    };
    QList<ReplacedLayer> replacedOnOpen() const { return m_replacedOnOpen; }
    // Why the last openMechFF found the file damaged, where it can say: the key and the value, or the layer value
    // beyond what the pages take, or the aircraft the catalogue lacks; empty otherwise.
    Q_INVOKABLE QString lastReadRefusal() const { return m_lastReadRefusal; }
    // Set once a project just read took what the user libraries now give its layers in place of what its file holds
    // (AeroWindowSteps::projectRead): the project then differs from its file until it is saved. Cleared by a read and
    // a save.
    bool changedOnOpen() const { return m_changedOnOpen; }
    void setChangedOnOpen(bool value) { m_changedOnOpen = value; }

    // Records of the traffic and of a structure in a text file, or appended to the history log for an empty URL.
    Q_INVOKABLE bool saveTraficInFile(const QUrl &fichierSauveStructure, int intFormat);
    Q_INVOKABLE bool saveStructureInFile(int i, const QString &structureTitle, const QUrl &fichierSauveStructure,
                                         int variantNb, int variantCode, int intFormat);

    // Exports appended to the export file; true when a block was written. On false,
    // SafeFileWriter::lastFailureMessage says why the file could not be written, and is empty when there was nothing
    // to export.
    Q_INVOKABLE bool exportDetailResultPoint(const QList<int> &avion, const QList<double> &x, const QList<double> &y,
                                             const QList<int> &couche, const QList<double> &z,
                                             const QList<int> &resultat, const QList<QString> &strResult);
    Q_INVOKABLE bool exportDetailResultLine(const QString &abscisse, const QString &ordonne);
    Q_INVOKABLE bool exportDetailResultPlan();
    Q_INVOKABLE bool exportDamageDatas(bool balayage, int plan, int couche);
    Q_INVOKABLE bool saveOptimisationInFile(const QString &consoleOptimisation, const QUrl &fichierSauveStructure);
    // The export file's path: an absolute name as given, a relative one by its file name in the project's folder.
    // Empty when there is no project folder yet.
    QString exportFilePath() const;
    QString formaterNombre(double x) const;
    // Traffic aircraft i as the exports, the graphs and the history name it: "i- make model type", the type as the
    // lists show it (AeroScreens::typeLabel).
    QString libelleAvion(int i) const;

    // The PDF notes, written in the project's folder and opened in the viewer; the path written, empty when none.
    Q_INVOKABLE QString generateCalculationNote(const QString &nom, const QString &conclusion, bool checkedStructure,
                                                bool checkedTraficAero, bool checkedValeursAdmissibles,
                                                bool checkedResultPAvions, bool checkedCourbes, bool checkedSynt);
    Q_INVOKABLE QString generateCalculationNotePCR(const QString &nom, const QString &conclusion, bool checkedStructure,
                                                   bool checkedTraficAero, bool checkedValeursAdmissibles,
                                                   bool checkedResultPAvions);

    // The largest cumulative damage with wander of a damage store filled for nbAvions aircraft (groups of 2 + 2n
    // curves per plane), on which the design note's cover judges the design.
    static double largestCumulativeDamage(const CanvasData *store, int nbAvions);

private:
    QString historyTarget(const QUrl &url, bool &append) const;
    QStringList m_replacedLayers;
    QList<ReplacedLayer> m_replacedOnOpen;
    QString m_lastReadRefusal;
    bool m_changedOnOpen = false;
    // Screens: the result curves of the damage and line graphs, the design guides and the single-point kernel run.
public:
    Q_INVOKABLE void initDamageResult();
    Q_INVOKABLE void initDamageResultElem();
    Q_INVOKABLE void resultDetailLine2DData(const QList<int> &avions, int codeProfil, double coord1, double coord2,
                                            int noCouche, int abscisse, int ordonnee);
    Q_INVOKABLE void resultDetailLine2DData2(const QList<int> &avions, int codeProfil, double coord1, double coord2,
                                             int noCouche, int abscisse, int ordonnee, double limiteInf,
                                             double limiteSup, int quantPoints);
    Q_INVOKABLE void openStructurePDFGuide();
    Q_INVOKABLE void openTrafficPDFGuide();
    Q_INVOKABLE void openRserPDFGuide();
    Q_INVOKABLE void calculerPointFast(Structure *structure, Charge *charge, double distance);
    MaterialDB *materialDB() const;
    AvionDB *avionDB() const { return m_avionDB; }

private:
    void fillDamageGraph();
    void fillLineGraph(const QList<int> &avions, int codeProfil, double coord1, double coord2, int noCouche,
                       int abscisse, int ordonnee, bool bounded, double limiteInf, double limiteSup, int quantPoints);
    static void openGuide(const QUrl &url);
};
