#include "aeroadmissiblerules.h"

#include "admissiblecodes.h"
#include "libraryvalues.h"
#include "messagenumber.h"
#include "normallaw.h"
#include "quantityrule.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace {

// The texts this file shows, under the context of the page model whose cells refuse with them.
struct AdmissibleRuleTexts
{
    Q_DECLARE_TR_FUNCTIONS(AeroStructureModel)
};

// The largest Sh (m) a layer takes: a standard deviation of a laid thickness beyond a metre is none a pavement layer
// has, and Kr would come out as nothing but 0.
constexpr double MOST_SH = 1.0;
// The largest value of a law's constant stays below the figure the files and libraries use for a value not given,
// which the page would show as a blank.
constexpr double MOST = 999999.0;

constexpr QuantityRule FILE_REAL(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                                 QuantityRule::SIX_DIGITS);

// The coefficients of the damage law and of the admissible value, within the values that keep a meaning in them. The
// risk coefficient divides the admissible strain: beyond a factor of ten either way (0.1 to 10) the damage is
// multiplied by 10^(-1/b), a hundred thousand for a bituminous law, and towards 0 it becomes infinite. -1/b is the
// law's exponent: the materials of the method lie between 3 and 20, and one beyond 30 or below 1 turns every strain
// below or above the constant into a damage of 0 or infinity. SN, the spread of the fatigue law in decades of cycles,
// lies between 0.25 and 1 for the method's materials; beyond 2 it alone makes Kr vanish. Ks and Kd adjust the
// admissible value for the support and for discontinuities by 1/1.2 to 1.7: half or twice the value is their reach.
struct Coefficient
{
    const char *key;
    double min;
    double max;
    bool minOpen;
};
constexpr Coefficient COEFFICIENTS[] = {
    {"Kr", 0.1, 10.0, false}, {"MUnB", 1.0, 30.0, false}, {"Sn", 0.0, 2.0, false},
    {"Ks", 0.5, 2.0, false},  {"Kd", 0.5, 2.0, false},
};

QString fieldName(const QString &key)
{
    if (key == QLatin1String("MUnB"))
        return QStringLiteral("-1/b");
    if (key == QLatin1String("Sn"))
        return QStringLiteral("SN");
    if (key == QLatin1String("Ks"))
        return QStringLiteral("1/Ks");
    if (key == QLatin1String("Kd"))
        return QStringLiteral("1/Kd");
    return key;
}

} // namespace

namespace AeroAdmissibleRules {

QString rangeRefusal(const QString &key, double value, const QString &typed)
{
    if (key == QLatin1String("R")) {
        // Outside the quantile's reach the risk would be calculated as another one, below 0.82 % with a larger
        // admissible value than its own.
        if (NormalLaw::quantileReaches(value / 100.0))
            return QString();
        return AdmissibleRuleTexts::tr("%1 : le risque (%) est un nombre de %2 à %3, les risques que la méthode évalue")
            .arg(typed, MessageNumber::text(0.82), MessageNumber::text(99.18));
    }
    if (key == QLatin1String("Sh")) {
        if (std::isfinite(value) && value >= 0.0 && value <= MOST_SH)
            return QString();
        return AdmissibleRuleTexts::tr("%1 est hors de l'intervalle [%2 ; %3] (m)")
            .arg(typed, MessageNumber::text(0.0), MessageNumber::text(MOST_SH));
    }
    for (const Coefficient &c : COEFFICIENTS) {
        if (key != QLatin1String(c.key))
            continue;
        if (std::isfinite(value) && (c.minOpen ? value > c.min : value >= c.min) && value <= c.max)
            return QString();
        return AdmissibleRuleTexts::tr(
                   "%1 est hors de l'intervalle [%2 ; %3], où %4 garde un sens dans la loi d'endommagement")
            .arg(typed, MessageNumber::text(c.min), MessageNumber::text(c.max), fieldName(key));
    }
    // An A of 0 is the method's own constant; the laws' other constants and the base-course height make no sense at
    // 0.
    const bool zeroTaken = key == QLatin1String("A");
    const bool low = zeroTaken ? value < 0.0 : value <= 0.0;
    if (std::isfinite(value) && !low && value <= MOST)
        return QString();
    return (zeroTaken ? AdmissibleRuleTexts::tr("%1 est hors de l'intervalle [%2 ; %3]")
                      : AdmissibleRuleTexts::tr("%1 est hors de l'intervalle ]%2 ; %3]"))
        .arg(typed, MessageNumber::text(0.0), MessageNumber::text(MOST));
}

bool fileKeeps(double value)
{
    return FILE_REAL.takes(value);
}

double fileValue(double value)
{
    return FILE_REAL.stepped(value);
}

double pageValue(const QString &key, double held)
{
    return key == QLatin1String("R") ? held * 100.0 : held;
}

double heldValue(const QString &key, double page)
{
    return key == QLatin1String("R") ? page / 100.0 : page;
}

bool criterionComputes(int critere)
{
    return critere == static_cast<int>(CritereCode::None) || critere == static_cast<int>(CritereCode::TensileStrain) ||
           critere == static_cast<int>(CritereCode::VerticalStrain);
}

QList<int> criteriaOffered(const QString &matType, bool freeLayer)
{
    QList<int> offered;
    if (freeLayer) {
        for (const CritereCode c :
             {CritereCode::None, CritereCode::TensileStrain, CritereCode::TensileStress, CritereCode::VerticalStrain})
            offered << static_cast<int>(c);
    } else {
        offered << static_cast<int>(CritereCode::None) << LibraryValues::criterionOfType(matType);
    }
    QList<int> computing;
    for (const int c : offered) {
        if (criterionComputes(c) && !computing.contains(c))
            computing << c;
    }
    return computing;
}

QStringList keysShown(int critere, bool rating)
{
    if (rating)
        return {QStringLiteral("R"), QStringLiteral("Hs")};
    const QString law = critere == static_cast<int>(CritereCode::TensileStress)    ? QStringLiteral("Sigma6")
                        : critere == static_cast<int>(CritereCode::VerticalStrain) ? QStringLiteral("A")
                                                                                   : QStringLiteral("Epsi6");
    return {QStringLiteral("R"),    law,
            QStringLiteral("MUnB"), QStringLiteral("Sh"),
            QStringLiteral("Sn"),   QStringLiteral("Kr"),
            QStringLiteral("Ks"),   QStringLiteral("Kd")};
}

QStringList keysShownFor(const QString &matType, bool freeLayer, bool rating)
{
    QStringList keys;
    for (const int critere : criteriaOffered(matType, freeLayer)) {
        for (const QString &key : keysShown(critere, rating)) {
            if (!keys.contains(key))
                keys << key;
        }
    }
    return keys;
}

} // namespace AeroAdmissibleRules
