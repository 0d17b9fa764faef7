/*
 * Edits the tables of the user's hypotheses, samples the surface hyperbola and checks the whole
 * before a calculation. The series flag decides who fills the surface table: the user's rows, or
 * buildSurfaceCurve, which then runs again after a change of a hyperbola parameter or of the base
 * table. Screen edits pass through modify and insertSorted, which place points by abscissa; the
 * checks rely on that order, as they compare neighbouring rows and take the last row as the end of
 * the curve.
 */
#include "specialmodel.h"

#include "consoletrace.h"
#include "messagenumber.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int CURVE_INTERVALS = 1000;
constexpr double DEFAULT_DURATION = 60.0; // days
constexpr double CURVE_LIMIT = 200.0;     // degC, near the pole of the hyperbola

QString advice()
{
    // A free function has no tr of its own; calling the class's puts the text in that class's
    // translation context.
    return SpecialModel::tr("Revoir obligatoirement les données ou utiliser les données du modèle Mirt-Dolve");
}

} // namespace

SpecialModel::SpecialModel(QObject *parent) : ModelTemp(parent) {}

void SpecialModel::setPente(double value)
{
    // In series mode the value is only stored, since a rebuild would overwrite the user's rows; it
    // takes effect when the hyperbola is chosen.
    m_pente = value;
    if (!m_isSeriePointsSurface)
        buildSurfaceCurve();
}

void SpecialModel::setThetaOrigin(double value)
{
    m_thetaOrigin = value;
    if (!m_isSeriePointsSurface)
        buildSurfaceCurve();
}

void SpecialModel::setThetaAsymptote(double value)
{
    m_thetaAsymptote = value;
    if (!m_isSeriePointsSurface)
        buildSurfaceCurve();
}

void SpecialModel::setIsSeriePointsSurface(bool value)
{
    // Setting true again while already in series mode also empties the rows entered.
    m_isSeriePointsSurface = value;
    if (value)
        m_surface.clear();
    else
        buildSurfaceCurve();
}

// T(t) = ((Tinf - T0) T0 + t p Tinf) / (t p + Tinf - T0): starts at T0 with slope p and tends to Tinf. A time at
// which the denominator vanishes gives no row.
void SpecialModel::buildSurfaceCurve()
{
    // The base table's last row gives the duration, cut to whole days: 45.7 becomes 45. A last row
    // at 0 keeps the default, otherwise all samples would fall at time 0.
    double duration = DEFAULT_DURATION;
    if (!m_base.isEmpty() && m_base.last().x() != 0.0)
        duration = std::trunc(m_base.last().x());
    const double p = m_pente;
    const double t0 = m_thetaOrigin;
    const double tInf = m_thetaAsymptote;
    m_surface.clear();
    for (int i = 0; i <= CURVE_INTERVALS; ++i) {
        // While the slope and tInf - t0 have the same sign, c keeps that sign and the curve has no
        // pole; with opposite signs c crosses 0 at a later time. With the initial settings over 60
        // days, the first sample is -6 / -6 = 1 degC and the last 5994 / -1206 = -4.97 degC.
        const double c = p * i * duration / CURVE_INTERVALS + tInf - t0;
        if (c == 0.0)
            continue;
        const double t = (i * p * tInf * duration / CURVE_INTERVALS + t0 * (tInf - t0)) / c;
        m_surface.append(QPointF(i * duration / CURVE_INTERVALS, std::clamp(t, -CURVE_LIMIT, CURVE_LIMIT)));
    }
}

// Nothing goes before a row at x = 0: the origin of a table stays first.
int SpecialModel::insertSorted(QList<QPointF> &table, double x, double y)
{
    if (table.isEmpty()) {
        table.append(QPointF(x, y));
        return 0;
    }
    int n = 0;
    // The strict comparison puts a new point before a row of equal abscissa: with rows at 0, 10
    // and 20, x = 10 lands on row 1 and pushes the former one to row 2. The search expects rows in
    // ascending order.
    while (n < table.size() && table.at(n).x() < x)
        ++n;
    // A second point at 0, or one below 0, therefore goes to row 1.
    if (n == 0 && table.first().x() == 0.0)
        n = 1;
    table.insert(n, QPointF(x, y));
    return n;
}

int SpecialModel::modify(QList<QPointF> &table, int i, double x, double y)
{
    // Tested before the range check below, which takes any other index outside the table as an
    // addition. The point goes first whatever its abscissa.
    if (i == -2) {
        table.prepend(QPointF(x, y));
        return 0;
    }
    if (i < 0 || i >= table.size())
        return insertSorted(table, x, y);
    // Read as a removal only here, where i is known to name an existing row.
    if (x == -1.0) {
        table.removeAt(i);
        return -1;
    }
    // With the abscissa unchanged the row keeps its place; a reinsertion could move it ahead of a
    // neighbour at the same abscissa.
    if (x == table.at(i).x()) {
        table[i] = QPointF(x, y);
        return i;
    }
    // Taken out first, so the point is not placed against its own former position. With rows at 0,
    // 10, 20 and 30, moving row 1 to 25 leaves 0, 20, 30 and returns row 2.
    table.removeAt(i);
    return insertSorted(table, x, y);
}

int SpecialModel::modifTabTempInit(int i, double x, double y)
{
    const int row = modify(m_init, i, x, y);
    // Traced after the edit, so the row count is the new one.
    ConsoleTrace::line(QStringLiteral("modiftabtempInit  line : %1 prof : %2 temp : %3 indcpp : %4 nbLignesTab : %5")
                           .arg(i)
                           .arg(x)
                           .arg(y)
                           .arg(row)
                           .arg(m_init.size()));
    return row;
}

int SpecialModel::modifTabTempSurf(int i, double x, double y)
{
    // Applied in either mode; in hyperbola mode the next rebuild of the curve replaces the edit.
    return modify(m_surface, i, x, y);
}

int SpecialModel::modifTabTempBase(int i, double x, double y)
{
    const int row = modify(m_base, i, x, y);
    // The hyperbola's duration follows the base table.
    if (!m_isSeriePointsSurface)
        buildSurfaceCurve();
    return row;
}

// Appends the heading once, before the first pair found, then one line per pair of neighbours with
// the same abscissa, numbered from 1: equal rows 2, 3 and 4 give the pairs 2-3 and 3-4. The flag
// is only ever raised, so successive calls on several tables accumulate in it.
QString SpecialModel::equalLevels(const QList<QPointF> &table, const QString &heading, const QString &pairLead,
                                  bool &abnormal)
{
    QString text;
    bool first = true;
    for (int k = 0; k + 1 < table.size(); ++k) {
        if (table.at(k).x() != table.at(k + 1).x())
            continue;
        if (first) {
            text += heading;
            first = false;
        }
        text += pairLead + QString::number(k + 1) + tr(" et point n°") + QString::number(k + 2) + QStringLiteral("\n");
        abnormal = true;
    }
    return text;
}

QString SpecialModel::validateDatas() const
{
    // The row counts come first and return at once: the reads of the last rows further down need
    // tables that are not empty.
    if (m_init.size() < LEAST_POINTS)
        return tr("Attention :\nLe profil des températures initiales To = f(Z) doit comporter 2 points au minimum.\n") +
               advice();
    if (m_surface.size() < LEAST_POINTS)
        return tr("Attention :\nLa courbe d'évolution de la température de surface Ts = f(t) doit comporter 2 points "
                  "au minimum.\n") +
               advice();
    if (m_base.size() < LEAST_POINTS)
        return tr("Attention :\nLa courbe d'évolution de la température à la base Tb = f(t) doit comporter 2 points "
                  "au minimum.\n") +
               advice();

    bool abnormal = false;
    QString report = tr("Attention, données anormales :\n");
    const QString pair = tr("\tpoint n°");
    report += equalLevels(
        m_init, tr("- Le profil des températures initiales To = f(z) présente au moins 2 points au même niveau :\n"),
        pair, abnormal);
    // The sampled hyperbola is not checked for equal levels; its times come from a regular step,
    // not from the user.
    if (m_isSeriePointsSurface) {
        const QString heading =
            m_isFluxSurface
                ? tr("- La courbe d'évolution des flux à la surface Fs = f(t) présente au moins 2 points au même "
                     "niveau :\n")
                : tr("- La courbe d'évolution de la température à la surface Ts = f(t) présente au moins 2 points au "
                     "même niveau :\n");
        report += equalLevels(m_surface, heading, pair, abnormal);
    }
    const QString baseHeading =
        m_isFluxBase
            ? tr("- La courbe d'évolution des flux à la base Fb = f(t) présente au moins 2 points au même niveau :\n")
            : tr("- La courbe d'évolution de la température à la base Tb = f(t) présente au moins 2 points au même "
                 "niveau :\n");
    report += equalLevels(m_base, baseHeading, tr("\n\tpoint n°"), abnormal);

    // The two ends must match exactly: 60 against 60.5 is reported. The hyperbola is left out
    // because its end is cut to whole days, so a base ending at 45.7 would fail against a curve
    // ending at 45.
    if (m_isSeriePointsSurface && m_surface.last().x() != m_base.last().x())
        return report +
               tr("- les courbes d'évolution θSurface = f(t) et θBase = f(t) doivent avoir les même durées\n") +
               advice();
    // Abnormal tables end the report here; A and B are looked at only once the tables show
    // nothing.
    if (abnormal)
        return report + advice();
    if (!isA(getA())) {
        report += tr("- coefficient A de la relation Is = f(Ia) : donnée non conforme (n'appartient pas à [0,3;3])\n");
        abnormal = true;
    }
    if (!isB(getB())) {
        report += tr("- coefficient B de la relation Is = f(Ia) : donnée non conforme (n'appartient pas à [-50;50])\n");
        abnormal = true;
    }
    // "OK" stays untranslated because calculationRefusal compares against this very text. The
    // opening line put in the report is dropped in that case.
    return abnormal ? report + advice() : QStringLiteral("OK");
}

QString SpecialModel::calculationRefusal() const
{
    if (m_init.isEmpty())
        return tr("Le profil des températures initiales To = f(z) des hypothèses spéciales n'a aucun point : il en "
                  "faut deux au moins pour le calcul au gel.");
    if (m_init.size() < LEAST_POINTS)
        return tr("Le profil des températures initiales To = f(z) des hypothèses spéciales n'a qu'un point : il en "
                  "faut deux au moins pour le calcul au gel.");
    // Tested ahead of validateDatas, which may return on a table anomaly before it reaches A and
    // B. The bounds also keep 0 and NaN out of the division by A.
    if (!isA(getA()))
        return tr("Le coefficient A des hypothèses spéciales vaut %1, hors de %2 : la relation Ia = (Is / A + B) / Ki "
                  "n'a de sens que dans cet intervalle.")
            .arg(MessageNumber::held(getA()), aRange());
    if (!isB(getB()))
        return tr("Le coefficient B des hypothèses spéciales vaut %1, hors de %2 : la relation Ia = (Is / A + B) / Ki "
                  "n'a de sens que dans cet intervalle.")
            .arg(MessageNumber::held(getB()), bRange());
    const QString report = validateDatas();
    // The two conventions meet here: "OK" becomes an empty string, and any other report is itself
    // the refusal.
    return report == QLatin1String("OK") ? QString() : report;
}
