// The airfield structure page's model of structure 0: the rows it shows, and the design rules that its edits trigger
// (granular cuts, granular moduli, criteria by position, admissible values from the catalogue, subgrade category).
#pragma once

#include "aerolayervalues.h"
#include "aeroownvalues.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <memory>

class AVStdRoad;
class Layer;
class Material;
class ProjetAero;
class Structure;

class AeroStructureModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ProjetAero *project READ project WRITE setProject NOTIFY projectChanged)
    Q_PROPERTY(bool pcrMode READ pcrMode WRITE setPcrMode NOTIFY pcrModeChanged)
    Q_PROPERTY(QVariantList layers READ layers NOTIFY layersChanged)
    Q_PROPERTY(int surfBitumLayersNb READ surfBitumLayersNb NOTIFY layersChanged)
    Q_PROPERTY(double dblHauteurAssise READ dblHauteurAssise NOTIFY layersChanged)
    Q_PROPERTY(double totalHeight READ totalHeight NOTIFY layersChanged)
    Q_PROPERTY(double risqueGlobal READ risqueGlobal WRITE setRisqueGlobal NOTIFY layersChanged)
    Q_PROPERTY(bool modeDim READ modeDim NOTIFY layersChanged)
    Q_PROPERTY(bool verifStatique READ verifStatique NOTIFY layersChanged)
    Q_PROPERTY(bool isRigidBedrock READ isRigidBedrock NOTIFY layersChanged)
    Q_PROPERTY(bool secondLayerDeleted READ secondLayerDeleted NOTIFY layersChanged)
    Q_PROPERTY(int minThicknessRow READ minThicknessRow NOTIFY layersChanged)
    Q_PROPERTY(bool addLimitReached READ addLimitReached NOTIFY layersChanged)
    Q_PROPERTY(QString layerButtonsNote READ layerButtonsNote NOTIFY layersChanged)
    // What the last action could not keep of the values layers held of their own, one line per layer; empty when it
    // kept them all.
    Q_PROPERTY(QString ownValuesNotice READ ownValuesNotice NOTIFY layersChanged)
    // What the last thickness typed did beside storing it: a granular layer taken away, or the thickness raised to the
    // least the row takes; empty when it did neither. Said until the rows change again.
    Q_PROPERTY(QString thicknessNotice READ thicknessNotice NOTIFY layersChanged)
    Q_PROPERTY(QString categorieSol READ categorieSol NOTIFY layersChanged)
    Q_PROPERTY(int indexCategorieSol READ indexCategorieSol NOTIFY layersChanged)
    // The largest thickness (m) and modulus (MPa) the page takes: what the project file carries.
    Q_PROPERTY(double maxThickness READ maxThickness CONSTANT)
    Q_PROPERTY(double maxModulus READ maxModulus CONSTANT)

public:
    // The most layers the granular cut may reach.
    static constexpr int MAX_CUT_LAYERS = 8;
    static constexpr double GNT_SLICE = 0.25; // m
    // The thinnest the only layer between the bituminous layers and the platform may be, in design mode.
    static constexpr double GNT_LEAST = 0.010; // m
    // The most layers a layer may be added to: bituminous layers in design mode, layers outside it.
    static constexpr int MAX_BITUM_LAYERS = 3;
    static constexpr int MAX_LAYERS = 18;

    explicit AeroStructureModel(QObject *parent = nullptr);

    ProjetAero *project() const { return m_project; }
    void setProject(ProjetAero *project);
    bool pcrMode() const { return m_pcrMode; }
    void setPcrMode(bool value);
    QVariantList layers() const { return m_layers; }
    // The leading bituminous layers of the structure shown: 3 when layer 2 is bituminous, else 2 when layer 1 is, else
    // 1 when layer 0 is, else 0. Derived from the layers each time, as a project read from its file derives it.
    int surfBitumLayersNb() const;
    static int leadingBitumLayers(const Structure *s);
    double dblHauteurAssise() const;
    double totalHeight() const;
    double risqueGlobal() const { return m_risqueGlobal; }
    void setRisqueGlobal(double value);
    bool modeDim() const;
    bool verifStatique() const;
    bool isRigidBedrock() const;
    bool secondLayerDeleted() const;
    int minThicknessRow() const { return m_minThicknessRow; }
    // Adding a layer would be offered but for the number of layers the structure already has.
    bool addLimitReached() const;
    // Why some "+" or "-" of the rows cannot act, one sentence a line; empty when every one can.
    QString layerButtonsNote() const;
    QString ownValuesNotice() const;
    QString thicknessNotice() const;
    QString categorieSol() const { return categorieFor(subgradeModulus()); }
    int indexCategorieSol() const { return indexCategorieFor(subgradeModulus()); }
    double maxThickness() const;
    double maxModulus() const;

    // The subgrade category of a modulus (MPa): "D" under 60, "C" under 100, "B" under 150, else "A"; index 3 to 0.
    Q_INVOKABLE static QString categorieFor(double modulus);
    Q_INVOKABLE static int indexCategorieFor(double modulus);
    // The criterion a material type leads to: 1 epsiT, 2 sigmaT, 3 epsiZ, 0 none.
    Q_INVOKABLE static int critereForType(const QString &type);
    // The criterion a layer takes by itself when a material of that type is chosen: the type's when it has a damage
    // law under aircraft, else none. The tensile stress of a bound material has none here.
    Q_INVOKABLE static int critereSetForType(const QString &type);
    // The criteria the criterion list of a row offers (AeroAdmissibleRules::criteriaOffered): for a layer of material
    // type matType, of library bibNum (0: a free layer); "Aucun" alone on a rigid bedrock.
    Q_INVOKABLE static QVariantList critereChoices(const QString &matType, int bibNum, bool bedrock);

    // Shows a project just opened or created: a new project's structure is refreshed by the page's rules; one read
    // from its file is shown as saved, but for the values its layers do not hold of their own, which follow their
    // rules. The project's risk stays the page's: the file keeps the risk of each layer, not the project's.
    // A user library is a file the user may edit between sessions: a layer bound to one whose material now gives
    // other values than the file holds takes them all, its modulus and ratio with the rest, never some of them; what
    // it takes is said in openNotice, layer by layer, old → new. The values the layer holds of its own stay, and so
    // does a modulus typed on it (one that was not its library's when the project was saved), said beside the
    // library's.
    Q_INVOKABLE void openFromProject();
    // What the last openFromProject changed of the layers, one line per layer; empty when nothing changed.
    Q_INVOKABLE QString openNotice() const { return m_openNotice; }
    // Rebuilds the rows from structure 0 without changing it.
    Q_INVOKABLE void reload();
    // The refresh after layers were added or removed, or the design switch changed. Like every action of the page, it
    // gives each layer the values its rules give now, except those the layer holds of its own (AeroOwnValues).
    Q_INVOKABLE void updateStruct();

    // Thickness typed in millimetres; in design mode the granular rules of the layers between the bituminous ones and
    // the platform apply. A thickness the project file does not carry (beyond 10 m, between millimetres) or below
    // minThickness changes nothing, nor does a modulus beyond what every structure takes or between whole MPa. What
    // the rules did beside storing it is said in thicknessNotice.
    Q_INVOKABLE void setThickness(int row, double millimetres);
    // The least thickness (mm) a row takes: 1 mm, or 0 in design mode between the bituminous layers and the platform,
    // where a 0 typed removes a granular layer or, the only one, is raised to GNT_LEAST.
    Q_INVOKABLE double minThickness(int row) const;
    Q_INVOKABLE void updateGranularModuli();
    Q_INVOKABLE void setTypeFond(int type);
    Q_INVOKABLE bool canAddLayer(int row) const;
    Q_INVOKABLE void addLayer(int row);
    Q_INVOKABLE bool canRemoveLayer(int row) const;
    // Removes the layer, or returns true without removing when the removal needs the user's confirmation.
    Q_INVOKABLE bool removeLayer(int row);
    Q_INVOKABLE void removeLayerConfirmed(int row);
    Q_INVOKABLE void cycleInterface(int row);
    Q_INVOKABLE void setModule(int row, double value);
    Q_INVOKABLE void setNu(int row, double value);
    // A criterion the row's list does not offer changes nothing.
    Q_INVOKABLE void setCritere(int row, int critere);
    Q_INVOKABLE void setCalcPlan(int row, int plan);
    Q_INVOKABLE void setCritKcRseR(int row, int value);
    // The Kc(RseR) box of a row: ticked, the layer takes the reference-wheel class of its material; unticked, class 0,
    // the law of the other asphalts.
    Q_INVOKABLE void setKcRseRBox(int row, bool ticked);
    // A reference-wheel class and the range of the calibration factor its law gives ("eme2 : Kc de 1 à 1,5").
    Q_INVOKABLE static QString kcRseRLaw(int kcClass);
    // One admissible-value parameter by its key ("R" in percent, "Epsi6", "Sigma6", "A", "MUnB", "Sh", "Sn", "Kr",
    // "Ks", "Kd", "Hs"), which the layer holds as its own from then on; then what follows from it is computed again
    // (Sh from Hs, Kr), unless typed too. A value the parameter does not take (see admissibleRefusal), the one the
    // layer holds or the one its field shows (0.74 for a Kr of 0.744018) leaves everything as it was, even whether the
    // value is the layer's own.
    Q_INVOKABLE void setAdmissible(int row, const QString &key, double value);
    // Whether a row's field of that key takes a value typed: a field the row shows (shownKeys), not on a rigid bedrock,
    // nor the platform's A with the static check on (the check computes with its own).
    Q_INVOKABLE bool takesAdmissible(int row, const QString &key) const;
    // A parameter's value as its field holds it (the risk in per cent, SH to the millimetre), from the layer's.
    static double pageValue(const QString &key, double value);
    // The text a field shows of a value it holds: Kr to the hundredth, SH to the millimetre, the others with all
    // their digits; blank for a value not given.
    Q_INVOKABLE static QString admissibleText(const QString &key, double value);
    // Whether a number typed is the one a field holding `held` shows, or that value itself.
    static bool showsAs(const QString &key, double held, double typed);
    // Why a parameter does not take a number read from `typed`, as a sentence ending with `kept`, the value it keeps
    // as its field shows it; empty when it takes it. The risk is one the method evaluates (its quantile is its own,
    // from 0.82 to 99.18 %); the laws' constants, Kr and Hs are positive; Sn and A (0: the method's own constant) not
    // negative; Sh from 0 to 1 m. None reaches the figure that marks a value not given. A value the project file would
    // read back as another (more significant digits than it keeps) is refused too, unless it is the text the field
    // shows, typed again. The numbers are written as the messages of the language shown write them.
    Q_INVOKABLE QString admissibleRefusal(const QString &key, double value, const QString &typed,
                                          const QString &kept) const;
    // The keys of the admissible values a row shows, by its criterion, in the module of the page
    // (AeroAdmissibleRules::keysShown): the risk and Hs in rating; else the risk, the law's constant of the criterion
    // (Sigma6 for a tensile stress, A for a vertical strain, else Epsi6), MUnB, Sh, Sn, Kr, Ks and Kd.
    Q_INVOKABLE QStringList shownKeys(int critere) const;
    // A key's field as the page names it ("SH", "1/Kd", "Risque").
    static QString fieldName(const QString &key);
    // The values of a layer's record that a notice compares: the admissible values by AeroOwnValues key, and the
    // library's reference modulus and the layer's modulus as "EDD" and "ETF" (MPa).
    static QHash<QString, double> recordValues(const AVStdRoad &av);
    // The materials a row may take: {name, type, bib, voie, index}.
    Q_INVOKABLE QVariantList materialChoices(int row) const;
    // After a user library file replaced the one in memory: every layer of structure 0 bound to a user library whose
    // material the libraries now hold (same library and material name, same type) stays bound to it where it now
    // stands and takes the values it now gives, but for the admissible values it holds of its own, and a modulus or
    // ratio typed on it (LibraryRebinding::rebind); any other (its material or its library gone) is rebound to the
    // first asphalt of "NFP98-086 2019". Each layer changed is named in userLayersNotice with what its row now shows
    // that it did not, and the values of its own it kept where its library's moved. The built-in libraries and "Aero"
    // keep their layers. The number of layers rebound to another material.
    Q_INVOKABLE int userLayersToOther();
    // What the last userLayersToOther changed of the layers or could not keep, one line per layer; empty when it
    // changed nothing.
    Q_INVOKABLE QString userLayersNotice() const { return m_userLayersNotice; }
    Q_INVOKABLE void setMaterial(int row, int choice);
    Q_INVOKABLE void setRigidBedrock(bool on);
    Q_INVOKABLE void setVerifStatique(bool on);
    Q_INVOKABLE void setDimensionnement(bool on);
    // The design structure is the default one a project of the mode shown starts with: the same layers and materials,
    // thicknesses, moduli, ratios, interfaces, criteria, planes, classes and admissible values, no rigid bedrock and
    // nothing typed.
    bool isDefaultStructure() const;

    // For the optimisation page: the layers whose thickness may be optimised ({name, index}); the planes a
    // calculation on structure 0 computes ({name "n- material", layer, plan 0 upper or 1 lower, critere code, index
    // in the grid calculation's list of planes}), and among them the targets an optimisation may aim at (tensile and
    // vertical strain).
    Q_INVOKABLE QVariantList optimisableLayers() const;
    Q_INVOKABLE QVariantList calculatedPlanes() const;
    Q_INVOKABLE QVariantList targetPlanes() const;

signals:
    void projectChanged();
    void pcrModeChanged();
    void layersChanged();

private:
    // One action of the page on the structure the project keeps (the design structure, behind the static check's copy
    // while the check is on), which structure() names at the call. The outermost action of a call notes first what
    // the layers hold of their own, and when it ends gives them back with what the rules give now, makes the check's
    // copy again from the design structure and rebuilds the rows.
    class Edit
    {
    public:
        explicit Edit(AeroStructureModel *model);
        ~Edit();
        Edit(const Edit &) = delete;
        Edit &operator=(const Edit &) = delete;

        Structure *structure() const { return m_model->designStructure(); }
        // A value the user typed on a layer: its own from now on.
        void typed(Layer *layer, const QString &key, double value);

    private:
        AeroStructureModel *m_model;
        bool m_outer;
        std::unique_ptr<AeroOwnValues> m_own;
    };

    struct HeldBefore;
    // What a layer holds now that it did not, its material now being `now`.
    QString reloadSaid(const HeldBefore &before, const Material *now) const;
    // openFromProject's work on a project read from its file; what it says.
    QString takeUserLibrariesOnOpen();
    // userLayersToOther's work: what it says of each layer, by row; the layers given another material counted in
    // `rebound` (when given).
    QMap<int, QString> rebindUserLayers(int *rebound);

    // The structure every edit goes to and the project file keeps.
    Structure *designStructure() const;
    // The structure the page shows and the calculation works on: the static check's copy while the check is on.
    Structure *shownStructure() const;
    bool isStaticCopy(const Structure *s) const;
    AeroOwnValues::Rules rulesOf(const Structure *s) const;
    void knowOwnValues(Structure *s) const;
    // The row of a rigid bedrock: it takes no material, criterion, plane nor admissible value.
    static bool isBedrockRow(const Structure *s, int row);
    // With the static check on, a row that the check computes as a free layer of its own modulus and ratio: the page
    // takes no modulus nor ratio there, since what the check computes would not show it.
    bool freeInStaticCheck(int row) const;
    // The check's copy made again from the design structure and refreshed.
    void renewStaticCopy();
    // The platform: the last layer, or the one above a rigid bedrock.
    static int platformIndex(const Structure *s);
    double baseHeight(const Structure *s) const;
    double subgradeModulus() const;
    Material *catalogueMaterial(const Layer *layer) const;
    void initVAFields(Structure *s) const;
    // The refresh of the page's rules on a structure: base-course height, design defaults of the granular layers,
    // catalogue values, criteria by position.
    void refresh(Structure *s) const;
    // In design mode the criteria go by position, whatever the materials: the last bituminous layer's lower plane
    // (tensile strain, without the static check) and the platform's upper plane (vertical strain). The static check
    // leaves the bituminous layers without criterion and gives the platform its coefficient.
    void criteriaByPosition(Structure *s) const;
    void takeCatalogueValues(Layer *layer) const;
    void updateGranularModuli(Structure *s) const;
    void insertGnt(Structure *s, int index);
    // setThickness's edit, which leaves its note in m_thicknessNote.
    void applyThickness(int row, double millimetres);
    void insertBitum(Structure *s, int index, bool base);

    QPointer<ProjetAero> m_project;
    bool m_pcrMode = false;
    QVariantList m_layers;
    int m_editDepth = 0;
    double m_risqueGlobal = AeroLayerValues::DEFAULT_RISK;
    int m_minThicknessRow = -1;
    QString m_userLayersNotice;
    QString m_openNotice;
    // What the last thickness typed did, said in the language shown when it is read.
    struct ThicknessNote
    {
        enum class Kind { None, Removed, Raised };
        Kind kind = Kind::None;
        int row = -1;               // the layer named: the one taken away, or the one raised
        QString material;           // its material
        double thickness = 0;       // m: the layer taken away's, or the thickness typed
        int editedRow = -1;         // the row typed on, when another layer was taken away
        double editedThickness = 0; // m, what it took
    };
    ThicknessNote m_thicknessNote;
    // Set while a thickness typed is applied: the rows it changes carry its note.
    bool m_keepThicknessNote = false;
    // The values the last action could not keep, said in the language shown when they are read.
    QList<AeroOwnValues::Dropped> m_ownValuesDropped;
};
