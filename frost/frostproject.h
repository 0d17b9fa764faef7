// The frost verification project of the road design module: a pavement structure with its thermal data, the
// temperature models, the admissible frost quantity of the platform, the weather station and reference freezing
// index, the coefficient Ki, the results of the last frost calculation and the curve stores of its graphs.
// The structure may be shared with the road design project: the project deletes only a structure it owns (its own
// child); a shared one stays with its owner, and a reference to a structure its owner deleted reads as none.
#pragma once

#include "frostroadhandover.h"
#include <QList>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class CanvasData;
class FrostKernelLibrary;
class FrostResult;
class IrMeteo;
class MaterialDB;
class MechKernelLibrary;
class MirtDolveModel;
class Qpf;
class SpecialModel;
class Structure;

class FrostProject : public QObject
{
    Q_OBJECT
    // What the last change of the automatic e said (computed again, or gone, and why); empty when nothing was said
    // since it was last computed on the Qpf page.
    Q_PROPERTY(QString automaticENote READ automaticENote NOTIFY automaticEChanged)

public:
    // Outcome of a frost calculation, for the screen that ran it.
    enum CalculationStatus {
        CalculationDone = 0,
        NoStructure = 1,         // no layer, or the platform marker outside the structure
        InvalidCoefficients = 2, // Kcr out of its bounds or Ki not a positive number: Iatm cannot be computed
        TooManyStoredSteps = 3,  // "ERREUR calcul nstevo": the run would store too many steps
        NoKernel = 4,            // the frost kernel library or its entry is missing
        KernelError = 5,         // the kernel refused the input or stopped with an error code
        LayerProblem = 6,        // "Probleme couche": no split 1 m under the platform; profiles and times only
        InvalidLayer = 7,        // a layer without a thickness, density or conductivity to calculate with, or more
                                 // layers than the kernel takes
        InvalidSpecialModel = 8  // the special hypotheses fail their own check (too few points, A or B out of bounds)
    };
    Q_ENUM(CalculationStatus)

    explicit FrostProject(QObject *parent = nullptr);
    ~FrostProject() override;

    // Project texts.
    Q_INVOKABLE QString getFrostProjectVersion() const { return m_version; }
    Q_INVOKABLE void setFrostProjectVersion(const QString &text) { m_version = text; }
    Q_INVOKABLE QString getFrostProjectName() const { return m_name; }
    Q_INVOKABLE void setFrostProjectName(const QString &text) { m_name = text; }
    Q_INVOKABLE QString getFrostProjectAuthor() const { return m_author; }
    Q_INVOKABLE void setFrostProjectAuthor(const QString &text) { m_author = text; }
    Q_INVOKABLE QString getFrostProjectDescriptive() const { return m_descriptive; }
    Q_INVOKABLE void setFrostProjectDescriptive(const QString &text) { m_descriptive = text; }
    Q_INVOKABLE QString getFrostProjectWarning() const { return m_warning; }
    Q_INVOKABLE void setFrostProjectWarning(const QString &text) { m_warning = text; }

    // Location: the project file, its directory and the history log beside it.
    Q_INVOKABLE QUrl getFrostProjectUrl() const { return m_url; }
    Q_INVOKABLE void setFrostProjectUrl(const QString &path);
    Q_INVOKABLE void setFrostProjectUrl(const QUrl &url);
    Q_INVOKABLE void initProjectUrl();
    QString projectDirectory() const { return m_projectDirectory; }
    QString historyLogPath() const { return m_historyLogPath; }

    // Status.
    Q_INVOKABLE bool getIsNewProject() const { return m_isNewProject; }
    Q_INVOKABLE void setIsNewProject(bool value) { m_isNewProject = value; }
    Q_INVOKABLE QString getCurrentDate();
    Q_INVOKABLE QString getCurrentHour();

    // Structure.
    // The structure worked on (none after clearStructure, or once its owner deleted it); setStructure only points.
    Q_INVOKABLE Structure *getStructure() const;
    Q_INVOKABLE void setStructure(Structure *structure);
    Q_INVOKABLE void initStructure();
    Q_INVOKABLE void initDefaultStruct();
    Q_INVOKABLE void addNewStructure();
    Q_INVOKABLE void clearStructure();
    Q_INVOKABLE QString getFrostStructureTitle() const { return m_structureTitle; }
    Q_INVOKABLE void setStructureFrostTitle(const QString &title) { m_structureTitle = title; }
    // The structure prepared for the road side on its own: each layer takes the values of its road material
    // (FrostRoadHandOver), bonded unless keepInterfaces, the platform a nominal thickness. Both take the layer's own
    // material: a layer bound to the first material of its type would calculate on another material's modulus.
    Q_INVOKABLE void updateToStdRoad(int keepInterfaces) { handToRoad(nullptr, keepInterfaces != 0); }
    Q_INVOKABLE void updateToStdRoad2(int keepInterfaces) { handToRoad(nullptr, keepInterfaces != 0); }
    // The same in place of the road side's structure `road`: a layer that is the one road had at its place keeps its
    // road values. Returns what the road side got that nobody chose, for the road structure page, and which layers
    // were kept.
    FrostRoadHandOver::Outcome handToRoad(const Structure *road, bool keepInterfaces);

    // Sub-objects.
    Q_INVOKABLE MirtDolveModel *getMirtDolveModel() const { return m_mirtDolveModel; }
    Q_INVOKABLE SpecialModel *getSpecialModel() const { return m_specialModel; }
    Q_INVOKABLE bool getIsSpecialModel() const { return m_isSpecialModel; }
    Q_INVOKABLE void setIsSpecialModel(bool value);
    Q_INVOKABLE void initSpecialModelWithStandardCil();
    // What the atmospheric freezing index is computed with when it is not the Kcr of the weather page: with the
    // special hypotheses, their A and B, in a sentence for that page. Empty with the standard model.
    Q_INVOKABLE QString getIndexCoefficientsNote() const;
    Q_INVOKABLE Qpf *getQpf() const { return m_qpf; }
    Q_INVOKABLE FrostResult *getFrostResult() const { return m_frostResult; }
    Q_INVOKABLE IrMeteo *getIrMeteo() const;
    Q_INVOKABLE void setIrMeteo(IrMeteo *table);
    Q_INVOKABLE CanvasData *get2DData() const { return m_graphData; }
    // The session's recent frost-project list: an object that implements RecentProjectList.
    Q_INVOKABLE QObject *getFROSTPDB() const { return m_recentList; }
    Q_INVOKABLE void setFROSTPDB(QObject *recentList);

    // Weather: the station and winter of the reference freezing index Ir (degC.day), and Ki. The station number is
    // the station's row in the built-in table, whatever order the list is shown in.
    Q_INVOKABLE void loadMeteoItemByIndex(int row, int type);
    Q_INVOKABLE void setMeteoIRVal(double value) { m_meteoIRVal = value; }
    Q_INVOKABLE void setMeteoIRType(int value) { m_meteoIRType = value; }
    Q_INVOKABLE void setMeteoStationType(int value) { m_meteoStationType = value; }
    Q_INVOKABLE void setMeteoStationNb(int value) { m_meteoStationNb = value; }
    Q_INVOKABLE void setMeteoStationName(const QString &name) { m_meteoStationName = name; }
    Q_INVOKABLE double getMeteoIRVal() const { return m_meteoIRVal; }
    Q_INVOKABLE int getMeteoIRType() const { return m_meteoIRType; }
    Q_INVOKABLE int getMeteoStationType() const { return m_meteoStationType; }
    Q_INVOKABLE int getMeteoStationNb() const { return m_meteoStationNb; }
    Q_INVOKABLE QString getMeteoStationName() const { return m_meteoStationName; }
    Q_INVOKABLE double getKi() const { return m_ki; }
    // The verification page's station line and verdict at the atmospheric freezing index ia (degC.day); no verdict
    // while the admissible frost quantity Qpf cannot be computed. A frost quantity probed past the simulated curves
    // is judged by where they end (FrostVerdict::RunEnd).
    Q_INVOKABLE QVariantMap getVerdict(double ia) const;
    Q_INVOKABLE void setKi(double value) { m_ki = value; }

    // Calculations. calculateFrost returns a CalculationStatus; getCalculationMessage says what went wrong.
    Q_INVOKABLE int calculateFrost();
    // Appends four known layers to the structure (platform under the third) and calculates; a CalculationStatus.
    Q_INVOKABLE int frostTest();
    Q_INVOKABLE QString getCalculationMessage() const { return m_calculationMessage; }
    // Whether the last frost calculation was made from the inputs as they are now (structure, temperature model,
    // calculation settings, Ki, Qpf and the reference index); false before any calculation.
    Q_INVOKABLE bool getResultsCurrent() const;
    QString inputSignature() const;
    Q_INVOKABLE void calculateE(Structure *structure, int layer, int criterion);
    // Whether the pairs of the last calculateE were computed from these arguments as they are now (the structure's
    // layers, the platform's place, the layer and the criterion); false when the last call computed nothing.
    Q_INVOKABLE bool getECurrent(Structure *structure, int layer, int criterion) const;
    // Whether the last calculateE found a thickness e; when it did not (the layer's bottom is not in tension, or no
    // thickness raised the value by 5 %), getEMessage says why and the pairs tried are still listed.
    Q_INVOKABLE bool getEFound() const { return m_eFound; }
    // What the page says of the last calculateE: why no e was found, or why the e found is nearly 0; empty otherwise.
    Q_INVOKABLE QString getEMessage() const { return m_eMessage; }
    // The automatic e, and Qm and Qpf with it, kept to what it is drawn from: while e is computed (Qpf::getECalculAuto)
    // and the structure worked on is the road design's, an e computed from other layers, another layer or another
    // criterion is computed again. No e stands while no layer above the platform is chosen for it. True when e
    // changed; automaticENote says how.
    Q_INVOKABLE bool followAutomaticE();
    // The Qpf page's "Calculer": the layer and criterion kept, e computed on them, and computed from then on.
    Q_INVOKABLE void calculateAutomaticE(int layer, int criterion);
    // The Qpf page's lists of the layer and the criterion of e: the choice kept, and an automatic e computed on it.
    Q_INVOKABLE void chooseELayer(int layer);
    Q_INVOKABLE void chooseECriterion(int criterion);
    // Why the automatic e has no layer to be drawn from (the one chosen went, or is no longer above the platform);
    // empty otherwise.
    Q_INVOKABLE QString getELayerNote() const;
    // The road side put a structure of its own in place of the shared one (made new, read from a file, taken from the
    // catalogue): a road structure carries no layer for e, so a layer chosen for it went with the structure replaced,
    // not with a layer removed, and getELayerNote says so until a layer is chosen again.
    void structureReplacedByRoad();
    QString automaticENote() const { return m_automaticENote; }
    Q_INVOKABLE int getEn() const { return m_en; }
    Q_INVOKABLE double getEl(int i) const { return (i >= 0 && i < m_en) ? m_elValues.at(i) : -1.0; }
    Q_INVOKABLE double getSl(int i) const { return (i >= 0 && i < m_en) ? m_slValues.at(i) : -1.0; }
    Q_INVOKABLE void calculateFromSpecialModel() {}

    // The frost part of the road project file at url. saveFrostIF appends it: 0 written, 1 the file does not open or a
    // write failed. openFrostFF restores the project from it: 0 read (a file without a frost part leaves a new empty
    // structure), 1 the file does not open, 4 a damaged frost part (the project is then only marked not new).
    Q_INVOKABLE int saveFrostIF(const QUrl &url);
    Q_INVOKABLE int openFrostFF(const QUrl &url);

    // Structure import messages.
    Q_INVOKABLE QString getLoadErrorMessage(int code, int n, const QString &p, const QString &q) const;

    // The structure as a text file. An empty url means the history log, appended to; otherwise the file is replaced.
    // intFormat 2 writes the current form, any other the older one. True only when the file was written.
    Q_INVOKABLE bool saveStructureInFile(int i, const QString &structureTitle, const QUrl &url, int variantNb,
                                         int variantCode, int intFormat);
    // What a copy in the older form says otherwise than the structure, one line per layer: a layer without a
    // library or a frost category is written as the first category of the first library, and read back as one.
    Q_INVOKABLE QStringList olderFormChanges() const;
    // The history block (format 2 only: any other format writes nothing and leaves the file alone, and is false).
    Q_INVOKABLE bool saveStructureInHistoricalFile(int i, const QString &structureTitle, const QUrl &url, int format);
    // Reads a structure file; the structure and its title are replaced only when the whole structure was read. The
    // messages end with "fin"; a read structure is announced by "Lecture Structure de base OK".
    Q_INVOKABLE QStringList loadStructureFromFile(const QUrl &url);

    // The stand-alone frost project file at the project's url: created with its head only, saved whole, opened
    // (replacing the structure and special model). False when nothing was written or read.
    Q_INVOKABLE bool createProjectFile();
    Q_INVOKABLE bool saveProjectFile();
    Q_INVOKABLE bool openProjectFile();
    QString creationDate() const { return m_creationDate; }
    QString creationHour() const { return m_creationHour; }
    QString saveDate() const { return m_saveDate; }
    QString saveHour() const { return m_saveHour; }
    void setCreationDate(const QString &text) { m_creationDate = text; }
    void setCreationHour(const QString &text) { m_creationHour = text; }
    void setSaveDate(const QString &text) { m_saveDate = text; }
    void setSaveHour(const QString &text) { m_saveHour = text; }
    // Where the history log is appended: beside the project file, or in the working folder before it has one.
    QString historyLogTarget() const;
    Q_INVOKABLE void writeStructureInFile(const QUrl &) {}
    Q_INVOKABLE void loadStructureInFile(const QUrl &) {}

    // Given by the session.
    void setMaterialDB(MaterialDB *materialDB);
    void setFrostKernelLibrary(FrostKernelLibrary *library) { m_frostKernelLibrary = library; }
    void setMechKernelLibrary(MechKernelLibrary *library) { m_mechKernelLibrary = library; }
    MaterialDB *materialDB() const;

    QStringList graphLabels() const { return m_graphLabels; }
    void setGraphLabels(const QStringList &labels) { m_graphLabels = labels; }
    // The five result graphs as named curves: update2DData replaces the screen store (fetch get2DData again after it),
    // update2DDataForNote the note store, which also holds the picked points, the platform line and the layer bottoms.
    Q_INVOKABLE void update2DData();
    void update2DDataForNote();
    CanvasData *noteGraphData() const { return m_noteGraphData; }

    // The frost calculation note, "Note_de_calcul_Gel_<date>_<time>.pdf" in the project's directory (a number is
    // added rather than replace a note of the same minute), drawn from the results as they stand: the eight options
    // of the note dialog in order (four text sections, four graph choices) and the labels of the first three graphs.
    // Returns the path of the written note, opened in the system viewer; empty when it could not be written.
    Q_INVOKABLE QString generateFrostCalculationNote(const QString &conclusion, bool bcChkdStruct, bool bcChkdModTemp,
                                                     bool bcChkdMeteo, bool bcChkdQpf, bool bcChkdValCalc,
                                                     bool bcChkdVerif, bool bcChkdGraph1, bool bcChkdGraph2,
                                                     const QString &lib5Gel, const QString &lib6Gel,
                                                     const QString &lib7Gel, const QString &lib8Gel);

    // Steps of calculateFrost. Layer rows of 5 values per layer from the top (thickness m, density kg/m3, water %,
    // conductivities W/(m.degC)), the platform layer cut 1 m under the platform when that is possible.
    QList<QVector<double>> henu() const;
    void gelCoeff();
    QVector<double> depla(double lengthDays, double storageDays) const;
    int calculateParamSize(double lengthDays, double storageDays, double nodes) const;
    // Reads the kernel's output of `written` values holding `profiles` profiles; false (and "Probleme couche") when
    // its heights do not match the split structure.
    bool recuperationFrostResult(const QList<QVector<double>> &rows, const double *output, long long written, int nodes,
                                 int profiles, int platformInterface);
    // Design value under the standard twin wheel (criterion 0 stress, MPa; 1 strain, micro-strain) at the bottom of
    // layer `layer` of a layer list (thickness m, modulus MPa, Poisson ratio, interface code); false when the elastic
    // kernel computed nothing.
    bool computeStdAxleResponse(const QList<QVector<double>> &layers, int layer, int criterion, double &value) const;

signals:
    void automaticEChanged();

private:
    int fail(CalculationStatus status, const QString &message);
    // The e the pairs of the last calculateE give: the last thickness, to the millimetre, when one was found; the
    // page's limit on e said when it is passed.
    double takeFoundE();
    double foundE() const;
    // What the automatic e is drawn from, as eInputs gives it; the layer -1 while none stands.
    int automaticELayer() const;
    // followAutomaticE, for a layer or criterion chosen on the Qpf page (`chosen`) or a change of the structure.
    bool followAutomaticE(bool chosen);
    // The structure as the note of the automatic e speaks of it.
    QByteArray structureState() const;
    static QString kernelErrorWords(int error);
    // No pair of e computed, nothing said of it: what calculateE starts from and what a structure without a layer for e
    // leaves.
    void clearE();
    // What calculateE computes from, as bytes.
    QByteArray eInputs(const Structure *structure, int layer, int criterion) const;
    static QString eValueText(int criterion, double value);
    // Why the first layer the calculation cannot take is refused, naming it by its number and material; empty when
    // every layer can be calculated.
    QString layerRefusal() const;
    int runKernel(const QList<QVector<double>> &rows, QVector<double> &data, long long &written);
    Structure *newStructure();
    void useStructure(Structure *structure);
    bool ownsStructure() const;

    FrostKernelLibrary *m_frostKernelLibrary = nullptr;
    MechKernelLibrary *m_mechKernelLibrary = nullptr;
    MirtDolveModel *m_mirtDolveModel = nullptr;
    SpecialModel *m_specialModel = nullptr;
    Qpf *m_qpf = nullptr;
    FrostResult *m_frostResult = nullptr;
    QPointer<Structure> m_structure;
    QString m_version;
    QString m_name;
    QString m_author;
    QString m_descriptive;
    QString m_warning;
    QUrl m_url;
    QString m_currentDate;
    QString m_currentHour;
    QString m_structureTitle;
    // Where the structure came from: a layer the road side had is recognised by what that source gives of it.
    FrostRoadHandOver::Source m_structureSource = FrostRoadHandOver::Source::CurrentForm;
    QString m_creationDate;
    QString m_creationHour;
    QString m_saveDate;
    QString m_saveHour;
    QString m_historyLogPath = QStringLiteral("../historiqueGel.log");
    QStringList m_graphLabels{QString(), QString(), QString(), QString(), QString()};
    QPointer<MaterialDB> m_materialDB;
    QPointer<QObject> m_recentList;
    bool m_isNewProject = true;
    bool m_isSpecialModel = false;
    CanvasData *m_graphData = nullptr;
    CanvasData *m_noteGraphData = nullptr;
    int m_en = 0;
    QList<double> m_elValues; // m
    QList<double> m_slValues; // MPa or micro-strain
    QByteArray m_eInputs;     // eInputs() of the last calculateE that computed its pairs
    bool m_eFound = false;
    QString m_eMessage;
    QString m_automaticENote;
    QByteArray m_noteStructure; // structureState() when m_automaticENote was said
    bool m_eChoiceReplaced = false;
    QString m_projectDirectory;
    QPointer<IrMeteo> m_irMeteo;
    double m_meteoIRVal = 270.0; // degC.day
    int m_meteoIRType = 0;
    int m_meteoStationType = 0;
    int m_meteoStationNb = 0;
    QString m_meteoStationName = QStringLiteral("Ambérieu");
    double m_ki = 1.0;
    QString m_calculationMessage;
    QString m_resultInputs; // inputSignature() of the last calculation
};
