// The response of one aircraft of the traffic in an airfield structure over a calculation mesh, on every calculated
// plane, and the fatigue damages it causes along its passages with and without lateral wander. The kernel is run
// once per distinct wheel radius for every radial distance of a table; every mesh point is then an interpolation
// per wheel and plane. Owned by the grid calculation that creates it and run on that calculation's thread.
#pragma once

#include <QList>
#include <QObject>
#include <QVector>

#include <atomic>
#include <memory>
#include <vector>

namespace AirfieldKernel {
class TableCache;
}
class Avion2;
class Grille;
class LayerMaterials;
class MaterialDB;
class MechKernelLibrary;
class Structure;

class CalculAvion : public QObject
{
    Q_OBJECT

public:
    // Indices of the point results (calculatePoint).
    enum PointResult {
        SXX = 0,
        SYY,
        SZZ,
        SXY,
        SYZ,
        SXZ,
        EXX,
        EYY,
        EZZ,
        EXY,
        EYZ,
        EXZ,
        S1,
        S2,
        S3,
        E1,
        E2,
        E3,
        POINT_RESULT_COUNT
    };
    // Radial table step (m) and the width of the table's last step that a table may not go below.
    static constexpr double RADIAL_STEP = 0.025;

    // The bituminous layers take their modulus from the catalogue materials given (LayerMaterials), or from the
    // library's as it holds them when the response is made.
    CalculAvion(QObject *parent, std::shared_ptr<const LayerMaterials> materials, Structure *structure, Avion2 *avion,
                Grille *grille, MechKernelLibrary *kernel, const QList<int> &calculatedPlans,
                const QList<int> &criterePlan, int balayageMethod, int optiGrille, double picThreshold,
                double usedWheelMaxDistance, int symetrie);
    CalculAvion(QObject *parent, MaterialDB *materialDB, Structure *structure, Avion2 *avion, Grille *grille,
                MechKernelLibrary *kernel, const QList<int> &calculatedPlans, const QList<int> &criterePlan,
                int balayageMethod, int optiGrille, double picThreshold, double usedWheelMaxDistance, int symetrie);

    // Responses over the mesh.
    void initResultats();
    void calculateReponses();
    void libererResultats();
    void updateModules();
    void updateCouchesGnt(int noCouche, int sens);
    void printParameters() const;

    // Point query: one kernel run per wheel.
    QList<double> calculateReponseRoue(double rayon, double pression, double r, double z, int noCouche) const;
    QList<double> calculatePoint(double x, double y, double z, int noCouche) const;
    // Many point queries at once, each result that of calculatePoint: the distances of every point to every wheel
    // of one radius at one depth go to the kernel in one run, the runs shared between the job pool's threads.
    struct PointQuery
    {
        double x, y, z; // m
        int noCouche;
    };
    QVector<QList<double>> calculatePoints(const QVector<PointQuery> &points) const;

    // Damages.
    void calculateDommages(double rser, bool avecBalayage);
    void recalculateDommages(double rser, bool avecBalayage);
    void initDommages();
    void updateLoiFatigue(int p, double rser);
    double getCoefLoi(int p, double rser);
    double getExposantLoi(int p) const { return p >= 0 && p < m_exposantLoi.size() ? m_exposantLoi.at(p) : 0.0; }
    void setNbMvt(double value) { m_nbMvt = value; }
    double getNbMvt() const { return m_nbMvt; }
    void calculateDommagePlanClassique(int p, double rser);
    void calculateDommagePlanPics(int p, double rser);
    void appliquerBalayage(int p);
    double getDommSB(int p, int iy) const;
    double getDommAB(int p, int iy) const;
    QList<double> getListDommSB(int p) const
    {
        return p >= 0 && p < m_dommSB.size() ? m_dommSB.at(p) : QList<double>();
    }
    QList<double> getListDommAB(int p) const
    {
        return p >= 0 && p < m_dommAB.size() ? m_dommAB.at(p) : QList<double>();
    }
    double getDommMax(bool avecBalayage, int p) const;
    void updateDommageRser(double rser);
    double calculateFacteurRser(int noCouche, double epsilon) const;

    // Calibration factor of the bituminous law at the reference wheel mass rser (t) for a CritKcRseR code.
    static double kc(double rser, int critKcRseR);
    // The vertical-strain law of unbound layers and the platform, eps = K N^b (micro-strain): K is the layer's
    // coefficient A, or 16000 when it gives none, and b is -0.222 whatever the layer holds.
    static double verticalLawCoefficient(double a);
    static constexpr double VERTICAL_LAW_SLOPE = -0.222;
    // The counts of one passage, from the criterion values along a line, for a law exponent c: "Classique" gives
    // the rise of e^c over the rising stretches divided by c, "Pics" the peaks' e^c minus the troughs' e^c.
    static double sumClassique(const QVector<double> &values, double c);
    static double sumPics(const QVector<double> &values, double c);
    // The same over count values in a row.
    static double sumClassique(const double *values, int count, double c);
    static double sumPics(const double *values, int count, double c);
    // Damages with wander at the lateral positions ys from those without (dSB), for a normal spread of standard
    // deviation sigma; with symmetric, the profile is first mirrored about ys[0].
    static QList<double> wanderSpread(const QList<double> &ys, const QList<double> &dSB, double sigma, bool symmetric);
    // The same spread laid once for given positions, spread and symmetry, and applied to any damages there.
    struct Wander
    {
        QList<double> ys;
        double sigma = 0.0;
        bool symmetric = false;
        bool spreads = false;    // false: the damages stay where they are (one position, or no wander)
        QVector<int> source;     // per position of the (mirrored) profile, the index of its damage
        QVector<double> weights; // [result][position]: the share of a pass at the position that falls there
    };
    static Wander wander(const QList<double> &ys, double sigma, bool symmetric);
    static QList<double> spread(const Wander &wander, const QList<double> &dSB);

    // What the calculation holds.
    Avion2 *getAvion() const { return m_avion; }
    Grille *getGrille() const { return m_grille; }
    int getNbPasRadiaux() const { return m_nbPasRadiaux; }
    double getPasRadial() const { return m_pasRadial; }
    QList<double> getRayons() const { return m_rayons; }
    QList<double> getXRoues() const { return m_xRoues; }
    QList<double> getModules() const { return m_modules; }
    QList<double> getKTheta() const { return m_kTheta; }
    QList<int> getCalculatedPlans() const { return m_calculatedPlans; }
    // Unit-pressure stress v (sr, st, sz, trz) of radius ir at radial step k on calculated plane p.
    double getTableNoyau(int ir, int k, int p, int v) const;
    // The full response arrays are kept only when asked for (the damage needs the criterion values alone):
    // 6 stresses (MPa), 6 strains (micro-strain), 2 horizontal principal stresses and strains; 0 when not kept.
    void setKeepDetail(bool keep) { m_keepDetail = keep; }
    double getContrainte(int ix, int iy, int p, int c) const { return value(m_contraintes, 6, ix, iy, p, c); }
    double getDeformation(int ix, int iy, int p, int c) const { return value(m_deformations, 6, ix, iy, p, c); }
    double getContraintePrincipale(int ix, int iy, int p, int c) const
    {
        return value(m_contraintesP, 2, ix, iy, p, c);
    }
    double getDeformationPrincipale(int ix, int iy, int p, int c) const
    {
        return value(m_deformationsP, 2, ix, iy, p, c);
    }
    // The strain of the criterion of plane p at a mesh point (micro-strain); read for every mesh point by the counts.
    double getValeurCritere(int ix, int iy, int p) const
    {
        if (ix < 0 || ix >= m_nX || iy < 0 || iy >= m_nY)
            return 0.0;
        const size_t o = critereOffset(ix, iy, p);
        return o < m_critere.size() ? m_critere[o] : 0.0;
    }

    // The radial tables of the job this response belongs to, shared with its other responses; none by default.
    void setTableCache(AirfieldKernel::TableCache *cache) { m_tableCache = cache; }

    // Flags that, once set from any thread, make the kernel work stop at the next radius (the results stay zero).
    void setStopFlags(const std::atomic<bool> *own, const std::atomic<bool> *external)
    {
        m_stop = own;
        m_externalStop = external;
    }

private:
    struct EffectiveModulus
    {
        double modulus;
        double kTheta;
    };
    EffectiveModulus effectiveModulus(int layer) const;
    void collectWheels();
    bool stopped() const { return (m_stop && m_stop->load()) || (m_externalStop && m_externalStop->load()); }
    size_t offset(int ix, int iy, int p) const
    {
        return (static_cast<size_t>(ix) * m_nY + iy) * m_calculatedPlans.size() + p;
    }
    size_t critereOffset(int ix, int iy, int p) const { return (static_cast<size_t>(p) * m_nY + iy) * m_nX + ix; }
    double value(const std::vector<double> &array, int width, int ix, int iy, int p, int c) const;
    // Superposes every wheel at every mesh point and derives the strains and the criterion values.
    void ajouterRoues();
    // The law of a calculated plane for the strains of its points.
    struct PlaneLaw
    {
        double modulus; // MPa
        double poisson;
        bool tensile; // criterion: the tensile strain, otherwise the vertical one
    };
    // The criterion values of one plane along a mesh row, from the row's stresses (PointFormulas order, MPa; those of
    // point ix and plane p at (ix * planes + p) * 6): every point written, zero where the law has no modulus.
    static void rowCriterion(const double *stresses, int count, int planes, int p, const PlaneLaw &law, double *out);
    // The detail kept of one mesh row (m_keepDetail), from the same stresses.
    void rowDetail(const double *stresses, int iy, const std::vector<PlaneLaw> &laws);
    // Adds to the damages without wander of plane p the counts of every longitudinal line, each times scale.
    void countLines(int p, double scale, double c, double (*sum)(const double *, int, double));
    double layerPoisson(int layer) const;
    std::vector<double> tableKey() const;
    // The table key with the wheels' places and pressures and the mesh size: what the criterion values depend on.
    std::vector<double> responseKey() const;
    int layerOfPlane(int p) const;

    int m_balayageMethod = 0;
    int m_symetrie = 1;
    QList<int> m_calculatedPlans;
    int m_optiGrille = 0;
    double m_picThreshold = 0.01;
    QList<double> m_coefLoi;
    QList<double> m_exposantLoi;
    QList<int> m_criterePlan;
    double m_usedWheelMaxDistance = 10.0; // m
    int m_nbPasRadiaux = 0;
    MechKernelLibrary *m_kernel = nullptr;
    Structure *m_structure = nullptr;
    Avion2 *m_avion = nullptr;
    Grille *m_grille = nullptr;
    QList<double> m_rayons; // m
    QList<double> m_xRoues; // m
    double m_pasRadial = RADIAL_STEP;
    int m_nbCouches = 0;
    int m_nbPlansParCouches = 2;
    int m_nbPlansTotal = 0;
    QList<double> m_modules; // MPa
    QList<double> m_kTheta;
    double m_nbMvt = 0.0;
    int m_nX = 0;
    int m_nY = 0;
    std::vector<double> m_tableNoyau; // [radius][step][plane][4]
    std::vector<double> m_tableKey;   // what the radial tables were computed for
    std::vector<double> m_critere;    // [plane][iy][ix]: the strain of the plane's criterion, lines along x
    std::vector<double> m_critereKey; // what m_critere was computed for; empty when it is not complete
    bool m_keepDetail = false;
    std::vector<double> m_contraintes;   // [ix][iy][plane][6]
    std::vector<double> m_deformations;  // [ix][iy][plane][6]
    std::vector<double> m_contraintesP;  // [ix][iy][plane][2]
    std::vector<double> m_deformationsP; // [ix][iy][plane][2]
    QList<QList<double>> m_dommSB;
    QList<QList<double>> m_dommAB;
    // The wander's spread over the mesh's lateral positions: the same for every plane and every count.
    Wander m_wander;
    std::shared_ptr<const LayerMaterials> m_materials;
    const std::atomic<bool> *m_stop = nullptr;
    const std::atomic<bool> *m_externalStop = nullptr;
    AirfieldKernel::TableCache *m_tableCache = nullptr;
};
