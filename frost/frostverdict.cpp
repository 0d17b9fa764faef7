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

FrostVerdict::Outcome FrostVerdict::outcome(int configPlatForm, double qpf, double ir, double ia)
{
    if (configPlatForm == 2)
        return Outcome::NotNeeded;
    if (!(qpf >= 0.0))
        return Outcome::QpfNotComputable;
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

QVariantMap FrostVerdict::texts(int configPlatForm, double qpf, int irType, double ir, const QString &station,
                                double ia)
{
    const QString kind = irType == 1 ? tr("Rigoureux non exceptionnel") : tr("Exceptionnel");
    const QString stationText = tr("Station : ") + station;
    const QString irText = tr("Ir ") + kind + QStringLiteral(" : ") + QString::number(ir, 'g', 10);
    const QString head = stationText + blanks(10) + irText;
    const double shown = std::isfinite(ia) ? std::round(ia * 1000.0) / 1000.0 : 0.0;
    QString line;
    QString verdict;
    bool verified = false;
    bool showIa = true;
    switch (outcome(configPlatForm, qpf, ir, ia)) {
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
    case Outcome::QpfNotComputable:
        line = head + blanks(11);
        verdict = blanks(10) + tr("Vérification impossible : Qpf n'est pas calculable (voir la page Qpf)");
        showIa = false;
        break;
    }
    const QString sign = line.mid(head.size()).trimmed();
    return {{"stationLine", line}, {"station", stationText}, {"irText", irText}, {"sign", sign},
            {"verdict", verdict},  {"verified", verified},   {"showIa", showIa}};
}
