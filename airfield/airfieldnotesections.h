// The sections of the airfield calculation notes drawn on a note page: the structure table, the design criteria, the
// three traffic tables (design traffic, rated traffic with its PCR, admissible traffic), the cumulative-damage graphs
// and the synthesis of each aircraft's share of the largest damage. Each section draws only when its bit is set.
#pragma once

#include "messagenumber.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <limits>

class Avion2;
class AvionDB;
class CalculationNoteHandler;
class CanvasData;
class Structure;

class AirfieldNoteSections
{
public:
    explicit AirfieldNoteSections(CalculationNoteHandler &handler) : m_h(handler) {}

    void writeStructureAero(const Structure *structure);
    // rser is the reference single wheel load (t) the damages were counted with, which sets the Kc of the tensile
    // strain law; not a number when none is known, and Kc is then left out.
    void writeCriteres(const Structure *structure, double rser = std::numeric_limits<double>::quiet_NaN());
    void writeTraficAero(const QList<Avion2 *> &avions, const AvionDB *db, int period);
    // The rated traffic, the PCR and the remaining life (see lifeText); ratingNote (lines separated by "\n") says what
    // the rating's critical aircraft needed beyond its data (see ProjetAero::pcrRatingNote).
    void writeTraficPCR(const QList<Avion2 *> &avions, const AvionDB *db, int period, double pcr,
                        double platformModulus, double residualLife, const QString &ratingNote = QString());
    void writeTraficAdmPCR(const QList<Avion2 *> &avions, const AvionDB *db, int period, double residualLife);
    void writeResultsAero(CanvasData *store, const Structure *structure);
    // With the static check no reference single wheel is used, and none is printed, as the damage page shows none.
    void writeSynthese(const CanvasData *store, const QList<Avion2 *> &avions, const AvionDB *db,
                       const Structure *structure, bool rserCalculated, double rser, bool verifStatique = false);

    // Texts and choices of the sections, for their checks.
    // Subgrade category of the classification code from the platform modulus (MPa): "A" to "D".
    static QString subgradeCategory(double modulus);
    // The PCR as printed: the rounded value and the four-part code, e.g. "58 F/C/W/T"; "XXX" in place of the value
    // when there is no rating, as the rating page shows it.
    static QString pcrText(double pcr, double modulus);
    // The design risk (a fraction) as the structure page takes it: in percent, with the page's two decimals.
    static QString riskText(double risk);
    // The title of each calculated plane of the structure (CalculGrille::calculatedPlanes) whose criterion has a
    // damage law (tensile or vertical strain), top down, naming the plane it lies on.
    static QStringList planeTitles(const Structure *structure);
    // For each titled plane, the index of its group in the damage store: the store holds one group per calculated
    // plane, while only the tensile and vertical strains are titled.
    static QList<int> planeGroups(const Structure *structure);
    static int calculatedPlaneCount(const Structure *structure);
    static QString rserLine(bool rserCalculated, double rser);
    // A remaining life as the rating pages show it: blank when it was not computed (not a number), "-" when no
    // damage at all gives it no end (negative), else the years with the decimals given.
    static QString lifeText(double years, int decimals);
    // The total of a synthesis table and its colour: red above 1 (as printed, 1.0004 reads 1.000 in red).
    static QString totalText(double damage) { return MessageNumber::cellFixed(damage, 3); }
    static QColor totalColour(double damage);
    // The span of the damage axis of a graph: up to 1 when the damage stays below 0.01.
    static double damageRange(double xmin, double xmax);
    static QString typeMasseLabel(int code);
    static QString mvtUnitLabel(int code);
    static QString interfaceLabel(int code);
    // The growth rate in percent and the wander width (twice the lateral wander), as the traffic tables print them.
    static QString growthText(double tauxAcc)
    {
        return MessageNumber::marked(QString::number(100.0 * tauxAcc, 'g', 6));
    }
    static QString wanderText(double balayage)
    {
        return MessageNumber::marked(QString::number(2.0 * balayage, 'g', 6));
    }

private:
    enum class TrafficKind { Design, Pcr, Admissible };
    void trafficTable(const QList<Avion2 *> &avions, const AvionDB *db, int period, TrafficKind kind);
    void trafficHeader(int x, int u, bool withAcr);
    // One cumulative-damage graph of the store (curve fct) under the cursor, damage across and position down.
    void damageGraph(CanvasData *store, int fct);
    void structureHeader(int a);
    void criteriaHeader(int b);
    // The law values of each layer with a criterion, under the criteria table.
    void criteriaLaws(const Structure *structure, double rser);
    void syntheseHeader(int c);

    CalculationNoteHandler &m_h;
};
