/*
 * Turns the numbers and objects of an airfield project into the texts, lists and maps its pages
 * show, and carries a few edits back. Nothing is kept between calls: each method works from its
 * arguments, and only changeAircraft and setPeriod write to the project they are given. Rules that
 * must agree are asked of one method: isRating reads the text of pcrID, damageText starts from
 * valueText, and typeLabels and aircraftName both go through typeLabel. The text of
 * calculationInputs, taken for a result and again later, tells by plain equality whether an input
 * has changed.
 */
#include "aeroscreens.h"

#include "aerotrafficrules.h"
#include "avion2.h"
#include "aviondb.h"
#include "avstdroad.h"
#include "canvasdata.h"
#include "charge.h"
#include "layer.h"
#include "layerlimits.h"
#include "messagenumber.h"
#include "platform.h"
#include "projetaero.h"
#include "structure.h"
#include "trafic.h"

#include <QLocale>
#include <QRegularExpression>
#include <QVariantMap>

#include <cmath>
#include <limits>
#include <utility>

namespace {
// In the order of seuilLabels, since one index serves both: a threshold added here needs its label
// there and a new NB_SEUILS. The last entry is also the fallback of seuilValue and seuilIndex.
const double SEUILS[] = {0.01, 0.02, 0.03, 0.04, 0.05, 0.1};
constexpr int NB_SEUILS = 6;
// From this magnitude up a number stands for a value not given, which fieldText leaves blank.
constexpr double UNDEFINED = 999999999.0;
} // namespace

AeroScreens::AeroScreens(QObject *parent) : QObject(parent) {}

QVariantList AeroScreens::trafficRange(const QString &cell)
{
    using namespace AeroTrafficRules;
    const std::pair<const char *, const QuantityRule *> cells[] = {
        {"masse", &MASS},      {"nbMvtU", &MOVEMENTS}, {"nbMvtT", &TOTAL_MOVEMENTS}, {"tauxAcc", &GROWTH},
        {"balayage", &WANDER}, {"vitesse", &SPEED},    {"tetaEq", &TEMPERATURE},
    };
    for (const auto &c : cells) {
        if (cell != QLatin1String(c.first))
            continue;
        // The growth rule holds a fraction while its cell shows per cent, so a bound of 0.05 would
        // come out as 5. The other rules are already in the cell's unit.
        const double scale = c.second == &GROWTH ? 100.0 : 1.0;
        return {c.second->min() * scale, c.second->max() * scale};
    }
    // A name outside the table gives an empty list, so the caller must check the length before
    // reading the two bounds.
    return {};
}

QString AeroScreens::pcrID(double pcr, const QString &categorie)
{
    // A rating that could not be given comes as a negative value: it reads as no rating, never as a number.
    QString text = std::isfinite(pcr) && pcr > 0.0 ? QLocale().toString(pcr, 'f', 0) : QStringLiteral("0");
    // The test is on the rounded text, not on the number: 0.3 is above 0 but is written "0" and
    // reads XXX, while 0.7 is written "1" and stays a rating.
    if (text == QLatin1String("0") || text == QLatin1String("-0"))
        text = QStringLiteral("XXX");
    return text + QStringLiteral(" F/") + categorie + QStringLiteral("/W/T");
}

bool AeroScreens::isRating(double pcr)
{
    // Asking pcrID keeps both in step on rounding; the category can be empty because only the
    // start of the text is read.
    return !pcrID(pcr, QString()).startsWith(QLatin1String("XXX"));
}

QString AeroScreens::rserLabel(double rser, bool searched, bool verifStatique)
{
    if (verifStatique)
        return QString();
    // Rounded before the limits are tested, so that the figure and the limits agree: 9.996 becomes
    // 10 and reads "RseR = 10 t", not "RseR < 10 t".
    const double r = std::round(rser * 100.0) / 100.0;
    const QString value = QStringLiteral(" = ") + QLocale().toString(r, 'g', 6) + QStringLiteral(" t");
    // A value that was not searched for is written as it is, even outside 10 to 25 t; the limits
    // below apply to a search only.
    if (!searched)
        return QStringLiteral("RseR") + value;
    if (r < 10.0)
        return QStringLiteral("RseR < 10 t");
    if (r > 25.0)
        return QStringLiteral("RseR > 25 t");
    return QStringLiteral("RseR") + value;
}

QString AeroScreens::lifeText(double years)
{
    // No damage at all gives no finite life; it comes as a negative value.
    if (!std::isfinite(years) || years < 0.0)
        return QStringLiteral("-");
    return QLocale().toString(years, 'f', 1) + (years > 1.0 ? tr(" ans") : tr(" an"));
}

QStringList AeroScreens::seuilLabels()
{
    return {QStringLiteral("1%"), QStringLiteral("2%"), QStringLiteral("3%"),
            QStringLiteral("4%"), QStringLiteral("5%"), QStringLiteral("10%")};
}

double AeroScreens::seuilValue(int index)
{
    // An index outside the list, such as the -1 of a list without a selection, gives the last
    // threshold, 0.1.
    return SEUILS[index >= 0 && index < NB_SEUILS ? index : NB_SEUILS - 1];
}

int AeroScreens::seuilIndex(double value)
{
    // 0.01 is compared more tightly than the others: it is the stored default, read back exactly.
    if (std::fabs(value - SEUILS[0]) < 1e-15)
        return 0;
    // Stops before the last entry on purpose: whatever matches nothing, 0.1 itself or a stored
    // 0.07, falls through to it, so the result is a valid index for any input.
    for (int i = 1; i < NB_SEUILS - 1; ++i) {
        if (std::fabs(value - SEUILS[i]) < 1e-12)
            return i;
    }
    return NB_SEUILS - 1;
}

int AeroScreens::damageCurveIndex(int nbAvions, int plane, int entry, bool balayage)
{
    // Curves lie plane by plane, nbAvions + 1 entries to a plane, and each entry is a pair with
    // the balayage curve first. For 3 aircraft, plane 1 and entry 2: 2 * (4 * 1 + 2) = 12 with
    // balayage, 13 without. The arguments are not checked here; curve answers an index out of
    // range with empty lists.
    return 2 * ((nbAvions + 1) * plane + entry) + (balayage ? 0 : 1);
}

QString AeroScreens::fieldText(double value, int decimals)
{
    // Zero counts as not given here; a result that can truly be 0 needs valueText, which writes
    // it.
    if (!std::isfinite(value) || value == 0.0 || std::fabs(value) >= UNDEFINED)
        return QString();
    return QLocale().toString(value, 'f', decimals);
}

QString AeroScreens::cellText(double value, int decimals)
{
    // Any value a cell may hold: its own bounds are the page's.
    const double most = std::numeric_limits<double>::max();
    return LayerLimits::pageText(QuantityRule(-most, most, decimals), value);
}

QString AeroScreens::valueText(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString();
    const QLocale locale;
    // A negative count of decimals is taken as 0. With three decimals, -0.0004 comes out as
    // "-0.000" and loses its sign below, while -0.002 keeps it.
    QString text = locale.toString(value, 'f', std::max(decimals, 0));
    // A small negative value keeps its sign through the rounding: "-0.000" would read as a result of its own.
    if (text.startsWith(locale.negativeSign()) && !text.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        text.remove(0, 1);
    return text;
}

QString AeroScreens::damageText(double value)
{
    constexpr int DECIMALS = 3;
    const QString fixed = valueText(value, DECIMALS);
    // A digit from 1 to 9 in the rounded text means three decimals are enough: 0.0123 leaves here
    // as "0.012". 0.0002144 gives "0.000" and goes on to three significant digits, 0.000214.
    if (!std::isfinite(value) || value == 0.0 || fixed.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        return fixed;
    return QLocale().toString(value, 'g', DECIMALS);
}

QString AeroScreens::withLanguageMark(const QString &text)
{
    return MessageNumber::marked(text);
}

QVariantList AeroScreens::trafficRows(ProjetAero *project, bool adm)
{
    QVariantList rows;
    if (!project)
        return rows;
    const int n = adm ? project->getNbAvionsAdm() : project->getNbAvions();
    for (int i = 0; i < n; ++i) {
        Avion2 *a = adm ? project->getAvionAdm(i) : project->getAvion(i);
        // An aircraft that is missing gives no row, so a row's position equals the project's index
        // only while none is missing.
        if (!a)
            continue;
        QVariantMap row;
        row.insert(QStringLiteral("marque"), a->getMarque());
        row.insert(QStringLiteral("modele"), a->getModele());
        row.insert(QStringLiteral("type"), a->getType());
        row.insert(QStringLiteral("typeMasse"), a->getTypeMasse());
        row.insert(QStringLiteral("masse"), a->getMasse());
        row.insert(QStringLiteral("groupe"), a->getGroupe());
        row.insert(QStringLiteral("tetaEq"), a->getTetaEq());
        row.insert(QStringLiteral("acr"), a->getAcr());
        // Without a Trafic the row simply lacks these keys, so a reader must allow for their
        // absence.
        if (const Trafic *t = a->getTrafic()) {
            row.insert(QStringLiteral("nbMvtU"), t->getNbMvtU());
            row.insert(QStringLiteral("mvtUnit"), t->getMvtUnit());
            row.insert(QStringLiteral("tauxAcc"), t->getTauxAcc());
            row.insert(QStringLiteral("nbMvtT"), t->getNbMvtT());
            row.insert(QStringLiteral("balayage"), t->getBalayage());
            row.insert(QStringLiteral("vitesse"), t->getVitesse());
        }
        rows.append(row);
    }
    return rows;
}

bool AeroScreens::hasMovement(ProjetAero *project)
{
    // The project is tested in the loop's condition, so a null one runs no turn and answers false.
    for (int i = 0; project && i < project->getNbAvions(); ++i) {
        const Avion2 *a = project->getAvion(i);
        if (a && a->getTrafic() && a->getTrafic()->getNbMvtT() > 0)
            return true;
    }
    return false;
}

void AeroScreens::changeAircraft(ProjetAero *project, bool adm, int row, int marque, int modele, int type, int calcT)
{
    if (!project)
        return;
    Avion2 *old = adm ? project->getAvionAdm(row) : project->getAvion(row);
    if (!old)
        return;
    // The row's settings are copied out before the replacement, because neither old nor t is
    // relied on after it. Without a Trafic the copies are zeros, and those zeros are what the new
    // aircraft receives.
    const int typeMasse = old->getTypeMasse();
    const double tetaEq = old->getTetaEq();
    Trafic *t = old->getTrafic();
    const int nbMvtU = t ? t->getNbMvtU() : 0;
    const int unit = t ? t->getMvtUnit() : 0;
    const double taux = t ? t->getTauxAcc() : 0.0;
    const double balayage = t ? t->getBalayage() : 0.0;
    const double vitesse = t ? t->getVitesse() : 0.0;
    if (adm)
        project->changerAvionAdm(row, marque, modele, type);
    else
        project->changerAvion(row, marque, modele, type);
    // Fetched again by row, since the aircraft there is now another one.
    Avion2 *a = adm ? project->getAvionAdm(row) : project->getAvion(row);
    if (!a)
        return;
    // Without a catalogue the make cannot be recognised, and the mass kind is kept.
    const bool rser = project->avionDB() && project->avionDB()->getStrMarque(marque) == QLatin1String("RseR");
    a->setTypeMasse(rser ? 0 : typeMasse);
    a->setTetaEq(tetaEq);
    if (Trafic *nt = a->getTrafic()) {
        nt->setNbMvtU(nbMvtU);
        nt->setMvtUnit(unit);
        nt->setTauxAcc(taux);
        nt->setBalayage(balayage);
        nt->setVitesse(vitesse);
        // The total is not copied but worked out anew for calcT, and last, once the values set
        // above are in place.
        nt->calculerNbMvtT(calcT);
    }
}

void AeroScreens::setPeriod(ProjetAero *project, int calcT)
{
    // A period of 0 or less is ignored as a whole: the project keeps its period and no total is
    // recomputed.
    if (!project || calcT <= 0)
        return;
    project->setPeriodeCalcul(calcT);
    for (int i = 0; i < project->getNbAvions(); ++i) {
        // Totals depend on the period, so they are renewed right after it changes; the loop goes
        // over the traffic, not the admissible aircraft.
        if (Trafic *t = project->getAvion(i)->getTrafic())
            t->calculerNbMvtT(calcT);
    }
}

QVariantMap AeroScreens::curve(CanvasData *data, int index)
{
    QVariantMap result;
    QVariantList xs;
    QVariantList ys;
    // An index out of range still returns x and y, both empty, but no name.
    if (data && index >= 0 && index < data->getNbFct()) {
        result.insert(QStringLiteral("name"), data->getNomFct(index));
        for (int j = 0; j < data->getNbP(index); ++j) {
            const double x = data->getX(index, j);
            const double y = data->getY(index, j);
            // A point that is not a number would poison the drawing's bounds: it is left out.
            if (!std::isfinite(x) || !std::isfinite(y))
                continue;
            xs.append(x);
            ys.append(y);
        }
    }
    result.insert(QStringLiteral("x"), xs);
    result.insert(QStringLiteral("y"), ys);
    return result;
}

QVariantList AeroScreens::axisRange(double low, double high)
{
    if (!std::isfinite(low) || !std::isfinite(high))
        return {0.0, 1.0};
    if (high < low)
        std::swap(low, high);
    // A zero width would leave the drawing nothing to divide by: 3 and 3 give [2.5, 3.5]. The swap
    // above has to come first, or a reversed range such as 5 and 2 would pass for a narrow one.
    if (high - low < 1e-12)
        return {low - 0.5, low + 0.5};
    return {low, high};
}

QString AeroScreens::exportPath(const QUrl &address)
{
    return Platform::withoutDriveSlash(Platform::localPath(address));
}

QString AeroScreens::typeLabel(const AvionDB *db, int marque, int modele, int type)
{
    if (!db || type < 0 || type >= db->getNbTypes(marque, modele))
        return QString();
    const QString name = db->getStrType(marque, modele, type);
    bool repeated = false;
    // Compares the name with the model's other types and stops at the first match.
    for (int other = 0; other < db->getNbTypes(marque, modele) && !repeated; ++other)
        repeated = other != type && db->getStrType(marque, modele, other) == name;
    // The variant is the fourth field of the key; when it is absent or blank the name stands
    // alone, even if repeated.
    const QString variant = db->getAcrKey(db->getAvion(marque, modele, type)).value(3).trimmed();
    if (!repeated || variant.isEmpty())
        return name;
    return name.isEmpty() ? variant : name + QLatin1Char(' ') + variant;
}

QStringList AeroScreens::typeLabels(AvionDB *db, int marque, int modele)
{
    QStringList labels;
    // An empty label is appended too, so that an entry's position stays the catalogue's type
    // number.
    for (int k = 0; db && k < db->getNbTypes(marque, modele); ++k)
        labels.append(typeLabel(db, marque, modele, k));
    return labels;
}

QString AeroScreens::aircraftName(AvionDB *db, Avion2 *avion)
{
    if (!db || !avion)
        return QString();
    const int i = avion->getMarque();
    const int j = avion->getModele();
    return db->marqueLabel(i) + QLatin1Char(' ') + db->getStrModele(i, j) + QLatin1Char(' ') +
           typeLabel(db, i, j, avion->getType());
}

QString AeroScreens::calculationInputs(ProjetAero *project, bool admissible)
{
    // An empty text stands for no project; a real one always writes its settings, so the two never
    // compare equal.
    if (!project)
        return QString();
    QStringList f;
    // Every digit of a double: a change too small to show on a page still changes the text.
    const auto real = [&f](double v) { f.append(QString::number(v, 'g', 17)); };
    const auto whole = [&f](int v) { f.append(QString::number(v)); };
    whole(project->getBalayageMethod());
    whole(project->getOptiGrille());
    real(project->getPicThreshold());
    real(project->getUsedWheelMaxDistance());
    whole(project->getIsNoseCalculated());
    real(project->getXMeshSize());
    real(project->getYMeshSize());
    whole(project->getIsRserCalculated());
    whole(project->getAlgoRser());
    real(project->getUserRser());
    whole(project->getTypeFondGNT());
    whole(project->getVerifStatique());
    whole(project->getModeDim());
    whole(project->getPeriodeCalcul());
    for (int s = 0; s < project->getNbStructure(); ++s) {
        const Structure *structure = project->getStructure(s);
        // The word marks where each structure begins, so that layers moving from one structure to
        // the next change the text.
        f.append(QStringLiteral("structure"));
        whole(structure->getIsRigidBedrock());
        for (int i = 0; i < structure->getLayerNb(); ++i) {
            const Layer *l = structure->getLayer(i);
            f.append(l->getMateriau());
            f.append(l->getMatType());
            real(l->getEpaisseur());
            real(l->getModule());
            real(l->getNu());
            whole(l->getInterface());
            whole(l->getCalcPlan());
            whole(l->getCritKcRseR());
            if (const AVStdRoad *av = l->getAVStdRoad()) {
                whole(av->getCritere());
                for (double v :
                     {av->getDblCAM(), av->getDblR(), av->getDblNE(), av->getDblEpsi6(), av->getDblSigma6(),
                      av->getDblMUnB(), av->getDblEDD(), av->getDblETF(), av->getHs(), av->getDblSh(), av->getDblSn(),
                      av->getDblKr(), av->getDblKc(), av->getDblKs(), av->getDblKd(), av->getDblA(), av->getDblb()})
                    real(v);
                whole(av->getRF());
            }
        }
    }
    const auto aircraft = [&](const Avion2 *avion) {
        f.append(QStringLiteral("aircraft"));
        whole(avion->getMarque());
        whole(avion->getModele());
        whole(avion->getType());
        whole(avion->getTypeMasse());
        real(avion->getMasse());
        real(avion->getTetaEq());
        if (const Trafic *t = avion->getTrafic()) {
            // Only the total of movements is written: a change of yearly movements, unit or growth
            // counts once the total has been recomputed.
            whole(t->getNbMvtT());
            real(t->getBalayage());
            real(t->getVitesse());
        }
        for (int c = 0; c < avion->getNbCharges(); ++c) {
            const Charge *w = avion->getCharge(c);
            for (double v : {w->getX(), w->getY(), w->getRx(), w->getRy(), w->getAlpha(), w->getP()})
                real(v);
            whole(w->getLocalisation());
        }
    };
    for (int a = 0; a < project->getNbAvions(); ++a)
        aircraft(project->getAvion(a));
    // The marker is written even when the admissible list is empty, so compare only texts made
    // with the same value of admissible.
    if (admissible) {
        f.append(QStringLiteral("admissible"));
        for (int a = 0; a < project->getNbAvionsAdm(); ++a)
            aircraft(project->getAvionAdm(a));
    }
    return f.join(QLatin1Char(';'));
}
