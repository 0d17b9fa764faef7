#include "frostverdict.h"

#include <QCoreApplication>

#include <cmath>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FrostProject", text);
}

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

} // namespace

FrostVerdict::Outcome FrostVerdict::outcome(int configPlatForm, double ir, double ia)
{
    if (configPlatForm == 2)
        return Outcome::NotNeeded;
    if (!std::isfinite(ir) || !std::isfinite(ia))
        return Outcome::Impossible;
    const double shown = std::round(ia * 1000.0) / 1000.0;
    if (ir < shown)
        return Outcome::Verified;
    if (ir == shown && shown > 0.0)
        return Outcome::Verified;
    if (ir > shown && shown > 0.0)
        return Outcome::NotVerified;
    return Outcome::Impossible;
}

QVariantMap FrostVerdict::texts(int configPlatForm, int irType, double ir, const QString &station, double ia)
{
    const QString kind = irType == 1 ? tr("Rigoureux non exceptionnel") : tr("Exceptionnel");
    const QString head = tr("Station : ") + station + blanks(10) + tr("Ir ") + kind + QStringLiteral(" : ") +
                         QString::number(ir, 'g', 10);
    const double shown = std::isfinite(ia) ? std::round(ia * 1000.0) / 1000.0 : 0.0;
    QString line;
    QString verdict;
    bool verified = false;
    bool showIa = true;
    switch (outcome(configPlatForm, ir, ia)) {
    case Outcome::NotNeeded:
        line = head + blanks(10);
        verdict = tr("Plateforme non gélive, vérification inutile");
        verified = true;
        showIa = false;
        break;
    case Outcome::Verified:
        line = head + (ir < shown ? QStringLiteral("     <     ") : QStringLiteral("     =     "));
        verdict = blanks(10) + tr("Condition vérifiée");
        verified = true;
        break;
    case Outcome::NotVerified:
        line = head + QStringLiteral("     >     ");
        verdict = blanks(10) + tr("Condition non vérifiée");
        break;
    case Outcome::Impossible:
        line = head + blanks(11);
        verdict = blanks(10) + tr("Vérification impossible");
        showIa = false;
        break;
    }
    return {{"stationLine", line}, {"verdict", verdict}, {"verified", verified}, {"showIa", showIa}};
}
