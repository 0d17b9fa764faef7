// The damage that a whole aircraft traffic does to one airfield structure: one aircraft response per aircraft over
// a mesh of calculation points, summed plane by plane and lateral position by lateral position, with and without
// lateral wander. It also searches the reference single wheel, optimises a layer thickness and computes the
// pavement classification rating (those two on the project's worker thread), and answers point and profile queries.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace AirfieldKernel {
class TableCache;
}
class Avion2;
class CalculAvion;
class Grille;
class Layer;
class LayerMaterials;
class MaterialDB;
class MechKernelLibrary;
class Structure;

class CalculGrille : public QObject
{
    Q_OBJECT

public:
    // The registered type's constructor: empty lists only, not used for calculations.
    explicit CalculGrille(QObject *parent = nullptr);
    // The synchronous instance, driven step by step by the screens.
    CalculGrille(QObject *parent, MaterialDB *materialDB, Structure *structure, const QList<Avion2 *> &trafic,
                 MechKernelLibrary *kernel, double xMeshSize, double yMeshSize, int balayageMethod, int optiGrille,
                 double picThreshold, double usedWheelMaxDistance, bool isNoseCalculated, bool isRserCalculated,
                 int algoRser, double userRser, int symetrie);
    // The worker instance, without parent. It computes on copies of the structure and the traffic of its own, which
    // it may change from its thread, and on the catalogue materials of its layers looked up here: the screens never
    // read an object it writes, and it never reads the live materials library. The changes it makes to the structure
    // are signalled as it makes them (sendLayerAdd, sendLayerDlt, sendLayerThickness, sendLayerMaterial,
    // sendLayerHs), for the project's structure to follow through queued connections.
    CalculGrille(MaterialDB *materialDB, Structure *structure, const QList<Avion2 *> &trafic, MechKernelLibrary *kernel,
                 double xMeshSize, double yMeshSize, int balayageMethod, int optiGrille, double picThreshold,
                 double usedWheelMaxDistance, bool isNoseCalculated, bool isRserCalculated, int algoRser,
                 double userRser, int symetrie, int typeFondGNT);
    ~CalculGrille() override;

    // A plane the calculation computes: its number in the structure (2i the top of layer i, 2i + 1 its bottom), its
    // layer and its criterion code (0 tensile strain, 1 vertical strain, 2 tensile stress).
    struct CalculatedPlane
    {
        int plane;
        int layer;
        int critere;
    };
    // The planes computed on a structure, from the top down: one per layer with a criterion, on the plane the layer
    // names (the semi-infinite last layer has its top only). The grid, the damage page, the optimisation's targets
    // and the notes all number the planes by this one list.
    static QList<CalculatedPlane> calculatedPlanes(const Structure *structure);

    // Damage chain.
    Q_INVOKABLE void calculateDomAvionElem(int iAvion);
    // Every aircraft's damages at the current rseR, side by side on the job pool.
    void calculateDomAvions();
    Q_INVOKABLE void updateDommageAvionRser(int i);
    Q_INVOKABLE void calculateDomCumElem();
    Q_INVOKABLE double calculateDdVR();
    Q_INVOKABLE double getDommCumMax(bool balayage, int iPlan) const;
    Q_INVOKABLE QList<double> getDommCumSB(int iPlan) const { return m_dommCumSB.value(iPlan); }
    Q_INVOKABLE QList<double> getDommCumAB(int iPlan) const { return m_dommCumAB.value(iPlan); }
    Q_INVOKABLE QList<double> getYDomm() const { return m_yDomm; }
    Q_INVOKABLE QList<int> getCalculatedPlans() const { return m_calculatedPlans; }
    Q_INVOKABLE int getCriterePlan(int idxLstCalcPlan) const;
    // Largest value of a cumulative row and its position (0 when none is positive); 0 for an empty row.
    static double rowMax(const QList<double> &row, int *position);
    Q_INVOKABLE int getNbCouches() const { return m_nbCouches; }
    Q_INVOKABLE int getNbPlansParCouches() const { return m_nbPlansParCouches; }
    Q_INVOKABLE int getNbPlansTotal() const { return m_nbPlansTotal; }
    Q_INVOKABLE double getRseR() const { return m_rseR; }
    Q_INVOKABLE void setRseR(double rser) { m_rseR = rser; }
    CalculAvion *getCalculAvion(int i) const { return m_calculAvions.value(i); }
    int getNbAvions() const { return m_nbAvions; }
    Q_INVOKABLE double getXMin() const { return m_xMin; }
    Q_INVOKABLE double getXMax() const { return m_xMax; }
    Q_INVOKABLE double getYMin() const { return m_yMin; }
    Q_INVOKABLE double getYMax() const { return m_yMax; }
    int getNbElemX() const { return m_nbElemX; }
    int getNbElemY() const { return m_nbElemY; }
    Grille *getGrille() const { return m_grille; }
    Grille *getGrilleAvion(int i) const { return m_grilles.value(i); }
    QList<Avion2 *> getTrafic() const { return m_trafic; }
    // What the calculation computes on: the structure given, or the worker's own copy of it.
    Structure *getStructure() const { return m_structure; }

    // Optimisation settings: the screens give them to the project, which hands them to the worker's grid before the
    // grid goes to the worker thread.
    Q_INVOKABLE void setCoucheOpt(int value) { m_coucheOpt = value; }
    Q_INVOKABLE void setPlanCritere(int value) { m_planCritere = value; }
    Q_INVOKABLE void setMinEpaisseur(double value) { m_minEpaisseur = value; }
    Q_INVOKABLE void setMaxEpaisseur(double value) { m_maxEpaisseur = value; }
    Q_INVOKABLE void setValeurCible(double value) { m_valeurCible = value; }
    double getMinEpaisseur() const { return m_minEpaisseur; }
    double getMaxEpaisseur() const { return m_maxEpaisseur; }
    // Calculation period (years) over which the traffic's movements are counted: the remaining life is expressed in
    // it.
    void setPeriodeCalcul(int years) { m_periodeCalcul = years; }
    int getPeriodeCalcul() const { return m_periodeCalcul; }

    // Reference single wheel: the inversion the screens use, the other searches and the damage-versus-mass table.
    Q_INVOKABLE void calculateRserElem6();
    Q_INVOKABLE void calculateRserElem5();
    Q_INVOKABLE void calculateRserElem(int rserLayer);
    Q_INVOKABLE void calculateDommages2(int rserLayer);
    Q_INVOKABLE void calculateDommages3();
    Q_INVOKABLE void calculateRserElem3();
    Q_INVOKABLE void calculateRserElem4();

    // Worker operations.
    Q_INVOKABLE void optimiserUneCUnC();
    // The granular sub-layers the base is rebuilt into; -1, with nothing changed, when the base cannot be rebuilt
    // (granularBaseRefusal). It works on the top of the base that holds the optimised layer.
    Q_INVOKABLE int preOptimisationGnt();
    // The top of the run of granular layers that holds layer coucheOpt and rests on the platform (the last layer, or
    // the one above a rigid bedrock); -1 when that layer is in no such run.
    static int granularBaseTop(const Structure *structure, int coucheOpt);
    // Why a granular layer cannot be optimised: the optimisation grows its base by sub-layers from the platform up, so
    // it must rest on the platform, through granular layers only. Empty when it can, or when the layer is not
    // granular.
    static QString granularBaseRefusal(const Structure *structure, int coucheOpt);
    Q_INVOKABLE void calculatePCR(int iTypeSol);

    // Asks a running worker operation to stop at its next step; safe from any thread. The operation then ends
    // without its result signal and leaves the traffic as it found it.
    void requestStop();
    bool stopRequested() const { return stopped(); }
    // A flag of the owner that stops the operations as requestStop does; it must outlive every operation.
    void setStopFlag(const std::atomic<bool> *flag);

    // Points and profiles.
    Q_INVOKABLE QList<double> calculatePoint2(int rgTrafic, double x, double y, double z, int noCouche) const;
    Q_INVOKABLE QList<QList<double>> calculateVecteur2(int rgTrafic, int codeProfil, double coord1, double coord2,
                                                       int noCouche = 0) const;
    Q_INVOKABLE QList<QList<double>> calculateVecteur3(int rgTrafic, int codeProfil, double coord1, double coord2,
                                                       int noCouche, double limiteInf, double limiteSup,
                                                       int quantPoints) const;
    QList<QList<QList<double>>> calculatePlanProfiles(int rgTrafic, int codePlan, double coord, int column,
                                                      int noCouche) const;
    Q_INVOKABLE double calculateProfTot(double z, int layerNb) const;
    Q_INVOKABLE double calculateProfTotP(int plan, int layerNb) const;
    Q_INVOKABLE QList<double> calculatePoint(int rgTrafic, double x, double y, double z, int noCouche) const;
    Q_INVOKABLE QList<QList<double>> calculateVecteur(int rgTrafic, int codeProfil, double coord1, double coord2,
                                                      int noCouche) const;
    Q_INVOKABLE QList<QList<double>> calculatePlan(int rgTrafic, int codePlan, double pas, double param1, double param2,
                                                   int noCritere, int nbPlansParCouche) const;

signals:
    // Sent just before optimisationFinie: the largest cumulative damage with wander of every calculated plane (in the
    // order of getCalculatedPlans) at the thickness found, which the structure then holds.
    void optimisationDamages(QList<double> withWander);
    void optimisationFinie(double);
    // The optimisation did not run, for the reason given, and changed nothing.
    void optimisationRefusee(QString reason);
    void calculPCRFini(double, int, double, int);
    // Sent just before calculPCRFini when a rating was found: the aircraft whose rating the PCR is (its index in the
    // traffic), its allowable mass and maximum mass (kg), where its rating there comes from (PcrSearch::AcrSource)
    // and whether the mass search reached a damage of 1 (PcrSearch::Reach).
    void pcrCriticalAircraft(int aircraft, double allowableMass, double maximumMass, int acrSource, int reach);
    void sendLayerDlt(int);
    void sendLayerAdd(int, double, double, double, int, QString, int, QString, QString, double, double, int, int);
    void sendLayerThickness(int index, double epaisseur);
    void sendLayerMaterial(int index, int matNum, QString materiau, double module);
    // The layer's admissible-value record takes this hs and recomputes sh and kr from it.
    void sendLayerHs(int index, double hs);
    void progressionDOptimisation(QString etape, double prog, double epaisseur);
    void optiIncrement(double ep, double domm, double optRser);

private:
    // A point of a profile: its place, its abscissa along the profile (m) and its layer.
    struct ProfilePoint
    {
        double x, y, z, s;
        int layer;
    };
    QList<ProfilePoint> profilePoints(int codeProfil, double coord1, double coord2, int noCouche, double limiteInf,
                                      double limiteSup, int quantPoints) const;
    // The points of calculateVecteur2: along x or y over the grid's extent, or down through the structure.
    QList<ProfilePoint> profilePoints(int codeProfil, double coord1, double coord2, int noCouche) const;
    // The point results of aircraft rgTrafic at every point, computed together; zeros without that aircraft.
    QVector<QList<double>> profileResults(int rgTrafic, const QList<ProfilePoint> &points) const;
    // The 22 columns of a profile from its points and their results (from index first).
    static QList<QList<double>> profileColumns(const QList<ProfilePoint> &points, const QVector<QList<double>> &results,
                                               int first);

    // The reference wheel with its line mesh and its response on the first calculated plane.
    struct ReferenceWheel;
    struct ReferenceSettings
    {
        int balayageMethod;
        int optiGrille;
        double picThreshold;
        double usedWheelMaxDistance; // m
        int symetrie;
    };
    // The calculated layer of the first plane, its depth (m) and the kc the fatigue law carries for RseR 1.
    struct ReferencePlane
    {
        int layer;
        double depth;
        double kcInit;
    };
    std::unique_ptr<ReferenceWheel> makeReferenceWheel(double tetaEq, double speed, double xMin, double xMax,
                                                       int nbElem, const ReferenceSettings &settings);
    ReferenceSettings gridSettings() const;
    ReferencePlane referencePlane() const;
    // Sets rseR to userRser (0 for a value that is not a number) and tells whether a search may run: the value is
    // to be calculated and there is a traffic and a calculated plane (otherwise rseR is 0).
    bool startReferenceSearch();
    // The inversion of the power law: every aircraft counted at RseR 1, then the most damaging one (mostDamaging)
    // or the proportions of the traffic's conditions; with verticalOtherwise, a first plane that is not tensile
    // takes the vertical strain of the reference wheel instead of none.
    void invertReferenceWheel(const char *name, double xMin, double xMax, int nbElem, double wheelDistance,
                              bool mostDamaging, bool verticalOtherwise);
    // The reference wheel's factor at one temperature and speed: its strain at the depth of the first plane.
    double unitWheelFactor(ReferenceWheel &reference, double tetaEq, double speed, const ReferencePlane &plane,
                           bool verticalOtherwise);
    // The largest traffic damage on the first calculated plane, every aircraft counted at rser.
    double firstPlaneTrafficDamage(double rser, bool avecBalayage);
    // The reference damage at a mass, counted at rser, traced against the traffic damage c.
    double referenceDamage(ReferenceWheel &reference, double tonnes, double rser, double c);
    // The bisection searches between masses; the traffic at 15 degC and the given speed on the given line mesh.
    void searchReferenceWheel(bool decideAt10And25, double speed, double xMin, double xMax, int nbElem,
                              const ReferenceSettings &settings, double tolerance);
    // Every aircraft's damages at the current rseR, with wander, and their sum.
    void countAtRser();
    void construct(MaterialDB *materialDB, Structure *structure, const QList<Avion2 *> &trafic,
                   MechKernelLibrary *kernel, double xMeshSize, double yMeshSize, int balayageMethod, int optiGrille,
                   double picThreshold, double usedWheelMaxDistance, bool isNoseCalculated, bool isRserCalculated,
                   int algoRser, double userRser, int symetrie, bool worker);
    void definePlans();
    void defineExtremaGrille();
    void roundExtrema(double yStart);
    void createGrilleCommune(int mode);
    void createMultipleGrille(int mode);
    int defineParamGrille(Grille *g, int i);
    void initDommCum();
    bool stopped() const { return m_stop.load() || (m_externalStop && m_externalStop->load()); }
    // Runs f for every aircraft response on the job pool, each on its own response only; none starts once a stop is
    // asked for.
    void forEachResponse(const std::function<void(int)> &f);
    // E(t) of the optimisation: the traffic's largest damage with wander on the target plane at thickness t of the
    // optimised layer.
    double damageAtThickness(double t, int hsLayer);
    // The largest cumulative damage with wander of every calculated plane, as last computed.
    QList<double> planeDamages() const;
    // The worker's changes to its structure, each made and signalled.
    void setLayerThickness(int index, double epaisseur);
    void insertSubLayer(int index, double epaisseur, double module, const Layer *model);
    void deleteLayer(int index);
    void reportStep(const QString &etape);
    void refuseOptimisation(const QString &reason);
    // The remaining life (years) for a largest damage; -1 when it cannot be computed (no damage at all).
    double remainingLife(double damage) const;

    int m_symetrie = 1;
    double m_xMeshSize = 0.05; // m
    double m_yMeshSize = 0.05; // m
    int m_nbCouches = 0;
    int m_nbPlansParCouches = 2;
    int m_nbPlansTotal = 0;
    QList<int> m_calculatedPlans;
    QList<int> m_criterePlan;
    double m_rseR = 0.0; // t
    MechKernelLibrary *m_kernel = nullptr;
    int m_nbElemX = 1;
    int m_nbElemY = 1;
    double m_xMin = 0.0;
    double m_xMax = 0.0;
    double m_yMin = 0.0;
    double m_yMax = 0.0;
    Grille *m_grille = nullptr;
    QList<Grille *> m_grilles;
    Structure *m_structure = nullptr;
    QList<Avion2 *> m_trafic;
    int m_nbAvions = 0;
    QList<CalculAvion *> m_calculAvions;
    QList<double> m_yDomm;
    QList<QList<double>> m_dommCumSB;
    QList<QList<double>> m_dommCumAB;
    // The live library for the synchronous instance; none for the worker, which reads m_materials only.
    MaterialDB *m_materialDB = nullptr;
    std::shared_ptr<const LayerMaterials> m_materials;
    int m_balayageMethod = 0;
    int m_optiGrille = 0;
    double m_picThreshold = 0.01;
    double m_usedWheelMaxDistance = 10.0; // m
    bool m_isNoseCalculated = true;
    bool m_isRserCalculated = true;
    int m_algoRser = 1;
    double m_userRser = 15.86; // t
    int m_coucheOpt = 0;
    int m_planCritere = 0;
    double m_minEpaisseur = 0.0; // m
    double m_maxEpaisseur = 0.0; // m
    double m_valeurCible = 1.0;
    int m_typeFondGNT = 0;
    int m_periodeCalcul = 10; // years
    std::atomic<bool> m_stop{false};
    const std::atomic<bool> *m_externalStop = nullptr;
    // The radial tables computed in this calculation, for its responses to share.
    std::unique_ptr<AirfieldKernel::TableCache> m_tableCache;
};
