// Small services of the airfield screens that hold arithmetic or text rules: the PCR code, the RseR label, the
// remaining-life unit, the detection threshold list, the damage curve index, the aircraft names as the lists show
// them, the traffic rows with the aircraft replacement that keeps a row's traffic parameters, and the inputs a
// rating was computed from.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

class Avion2;
class AvionDB;
class CanvasData;
class ProjetAero;

class AeroScreens : public QObject
{
    Q_OBJECT

public:
    explicit AeroScreens(QObject *parent = nullptr);

    // The values a number cell of the traffic page takes, [min, max] in the units it shows (the growth rate in per
    // cent), by its name: "masse", "nbMvtU", "nbMvtT", "tauxAcc", "balayage", "vitesse", "tetaEq". The project
    // file's reader refuses by the same bounds.
    Q_INVOKABLE static QVariantList trafficRange(const QString &cell);
    // "62 F/B/W/T"; a PCR that rounds to 0, or a negative one (no rating), reads "XXX".
    Q_INVOKABLE static QString pcrID(double pcr, const QString &categorie);
    // Whether a PCR is a rating that pcrID writes as a number: the rest ("XXX") leaves nothing to judge an admissible
    // traffic against.
    Q_INVOKABLE static bool isRating(double pcr);
    // "RseR = 15.86 t", "RseR < 10 t", "RseR > 25 t"; empty with the static check.
    Q_INVOKABLE static QString rserLabel(double rser, bool searched, bool verifStatique);
    // A remaining life with one decimal and its unit, " an" up to 1 year, " ans" above; "-" for none (negative).
    Q_INVOKABLE static QString lifeText(double years);
    // The detection threshold list ("1%" .. "5%", "10%") and the entry of a stored value.
    Q_INVOKABLE static QStringList seuilLabels();
    Q_INVOKABLE static double seuilValue(int index);
    Q_INVOKABLE static int seuilIndex(double value);
    // The damage graph's curve of list entry e (0 cumulated, then the aircraft) on the p-th shown plane, n aircraft.
    Q_INVOKABLE static int damageCurveIndex(int nbAvions, int plane, int entry, bool balayage);
    // A number with d decimals in the program's number format; blank for an undefined or zero value.
    Q_INVOKABLE static QString fieldText(double value, int decimals);
    // A value of a number cell as the cell shows it: with d decimals where it lies on that step, with all its digits
    // where it holds more (a granular modulus computed from the layer below, a ratio from a library, a thickness read
    // from a file), so that the value shown is the value used; the cell's step is for typing only. In the decimal
    // mark of the language shown.
    Q_INVOKABLE static QString cellText(double value, int decimals);
    // A computed value with d decimals in the program's number format, as a page shows it: blank when it is not a
    // number; a value that rounds to zero reads 0, never -0.
    Q_INVOKABLE static QString valueText(double value, int decimals);
    // A damage as the pages show it: with three decimals, or, for a damage those would read as 0.000, with its three
    // first significant digits (2.14e-4 reads 0.000214): a damage is never shown as none when there is one.
    Q_INVOKABLE static QString damageText(double value);
    // A text of these (a number, a remaining life, an RseR label), written with a point, as a result page shows it:
    // with the decimal mark of the interface language.
    Q_INVOKABLE static QString withLanguageMark(const QString &text);

    // Curve i of a graph for drawing: {name, x, y} (lists of equal length; empty for a curve that does not exist).
    Q_INVOKABLE static QVariantMap curve(CanvasData *data, int index);
    // An axis range [low, high]; a range of zero width is drawn 1 wide, centred on its value.
    Q_INVOKABLE static QVariantList axisRange(double low, double high);

    // The export file chosen in a dialog, as the path the project stores: a path of this system keeps its leading
    // slash (cutting "file:///" whole would make it relative to wherever the program runs).
    Q_INVOKABLE static QString exportPath(const QUrl &address);

    // One row per aircraft of the traffic (adm false) or of the admissible traffic (adm true).
    Q_INVOKABLE static QVariantList trafficRows(ProjetAero *project, bool adm);
    // Whether an aircraft of the traffic moves at all over the calculation period. A traffic without movement does no
    // damage and limits no mass: its damage reads 0 and it gives no PCR, which the pages say rather than leave a
    // user to guess why.
    Q_INVOKABLE static bool hasMovement(ProjetAero *project);
    // Replaces the aircraft of a row and puts the row's mass kind, movements, unit, growth, wander, speed and
    // temperature back on the new one; the "RseR" make resets the mass kind.
    Q_INVOKABLE static void changeAircraft(ProjetAero *project, bool adm, int row, int marque, int modele, int type,
                                           int calcT);
    Q_INVOKABLE static void setPeriod(ProjetAero *project, int calcT);

    // The name of a catalogue type wherever the program shows or writes it (lists, notes, exports, history): a type
    // its model lists more than once is followed by the weight variant that tells it apart ("200 WV020",
    // "200 MRTT"), so that no two types of a model read the same. Empty for a type the catalogue does not hold.
    static QString typeLabel(const AvionDB *db, int marque, int modele, int type);
    // The types of a catalogue model as its list shows them (typeLabel of each).
    Q_INVOKABLE static QStringList typeLabels(AvionDB *db, int marque, int modele);
    // A traffic aircraft by make, model and type as the lists show them.
    Q_INVOKABLE static QString aircraftName(AvionDB *db, Avion2 *avion);

    // Every input of a grid calculation (the pavement rating, the thickness optimisation), in one text: the grid
    // settings, the structures with their materials and admissible values, the calculation period and the traffic
    // with each aircraft's mass, movements and wheels; with admissible set, the admissible traffic too (the remaining
    // life with it reads it, the rating does not). Two equal texts mean a result computed from one holds for the
    // other.
    Q_INVOKABLE static QString calculationInputs(ProjetAero *project, bool admissible);
};
