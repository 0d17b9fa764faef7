/*
 * Decides whether a structure withstands a chosen winter and words the answer for the page. runEnd
 * comes first: it tells whether the probed frost quantity lies past the simulated curves. Its
 * result goes to outcome, which picks a single case, and to texts, which calls outcome itself and
 * builds the line, the sign and the verdict from that case. Nothing is kept between calls, so the
 * caller passes the same RunEnd along with the values it belongs to. Ia is rounded the same way
 * for the decision and for the display, so the sign shown agrees with the case picked.
 */
#include "frostverdict.h"

#include "messagenumber.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// The texts this file shows, under their context in the English catalogue; a struct, since the translation tool
// files a text by the class its call names.
struct VerdictTexts
{
    Q_DECLARE_TR_FUNCTIONS(FrostProject)
};

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// Halves round away from zero: 12.3456 becomes 12346 / 1000 = 12.346. A NaN stays NaN.
double threeDecimals(double v)
{
    return std::round(v * 1000.0) / 1000.0;
}

// A value as the page's probes show it: three decimals at most, no trailing zeros, the language's decimal mark.
QString shown(double v)
{
    return MessageNumber::cellText(threeDecimals(v), 3);
}

} // namespace

FrostVerdict::RunEnd FrostVerdict::runEnd(const QList<double> &days, const QList<double> &qpf,
                                          const QList<double> &iatm, double probedQpf)
{
    RunEnd end;
    // The three series are read only as far as the shortest one goes.
    const int n = std::min({days.size(), qpf.size(), iatm.size()});
    // A probe equal to the last Qpf is still within the run: with a last point of 12.0, 12.0
    // returns the default end and 12.1 goes on. A NaN probe also returns it.
    if (n == 0 || !(probedQpf > qpf.at(n - 1)))
        return end;
    end.beyond = true;
    end.qpf = qpf.at(n - 1);
    end.ia = iatm.at(n - 1);
    end.time = days.at(n - 1);
    end.rising = std::isfinite(end.ia);
    // Equal neighbours still count as rising. Ia values of 10, 40, 38 stop the loop at 38 with
    // rising false, and a NaN does the same.
    for (int i = 1; i < n && end.rising; ++i)
        end.rising = qpf.at(i) >= qpf.at(i - 1) && iatm.at(i) >= iatm.at(i - 1);
    return end;
}

FrostVerdict::Outcome FrostVerdict::outcome(int configPlatForm, double qpf, double ir, double ia, const RunEnd &end)
{
    // Tested first, so that such a platform gets this answer even with a negative qpf or a run
    // that ended too early.
    if (configPlatForm == 2)
        return Outcome::NotNeeded;
    // Negated so that NaN is caught together with the negative values.
    if (!(qpf >= 0.0))
        return Outcome::QpfNotComputable;
    if (end.beyond) {
        const double bound = threeDecimals(end.ia);
        // With a last Ia of 120.0004 the bound is 120: Ir 120 is met, while Ir 130 stays
        // undecided, since the real Ia may lie on either side of it.
        return end.rising && std::isfinite(ir) && bound > 0.0 && ir <= bound ? Outcome::VerifiedBeyondRun
                                                                             : Outcome::BeyondRun;
    }
    if (!std::isfinite(ir) || !std::isfinite(ia))
        return Outcome::Impossible;
    const double shown = threeDecimals(ia);
    if (ir < shown)
        return Outcome::Verified;
    // Equality needs an Ia above zero: Ir 0 against an Ia of 0.0004, which rounds to 0, falls
    // through to Impossible.
    if (ir == shown && shown > 0.0)
        return Outcome::Verified;
    if (ir > shown && shown > 0.0)
        return Outcome::NotVerified;
    return Outcome::Impossible;
}

QVariantMap FrostVerdict::texts(int configPlatForm, double qpf, int irType, double ir, const QString &station,
                                double ia, const RunEnd &end, double probedQpf)
{
    const QString kind =
        irType == 1 ? VerdictTexts::tr("Rigoureux non exceptionnel") : VerdictTexts::tr("Exceptionnel");
    const QString stationText = VerdictTexts::tr("Station : ") + station;
    const QString irText =
        VerdictTexts::tr("Ir ") + kind + QStringLiteral(" : ") + MessageNumber::marked(QString::number(ir, 'g', 10));
    const QString head = stationText + blanks(10) + irText;
    // The 0.0 only keeps the value finite; Verified, the one case that reads it, requires a finite
    // Ia.
    const double shownIa = std::isfinite(ia) ? threeDecimals(ia) : 0.0;
    // Where the curves stop, said the same way whatever follows.
    const QString beyond =
        VerdictTexts::tr(
            "Qpf (%1) dépasse les courbes simulées, qui s'arrêtent à Qpf = %2 au bout de %3 jours, où Ia vaut %4")
            .arg(shown(probedQpf), shown(end.qpf), shown(end.time), shown(end.ia));
    QString line;
    QString verdict;
    QString iaText;
    bool verified = false;
    bool showIa = true;
    switch (outcome(configPlatForm, qpf, ir, ia, end)) {
    case Outcome::NotNeeded:
        line = head + blanks(10);
        verdict = VerdictTexts::tr("Plateforme non gélive, vérification inutile");
        verified = true;
        showIa = false;
        break;
    case Outcome::Verified:
        // Verified covers both "less" and "equal", so the sign is worked out again here, from the
        // same rounded Ia.
        line = head + (ir < shownIa ? QStringLiteral("     <     ") : QStringLiteral("     =     "));
        verdict = blanks(10) + VerdictTexts::tr("Condition vérifiée");
        verified = true;
        break;
    case Outcome::NotVerified:
        line = head + QStringLiteral("     >     ");
        verdict = blanks(10) + VerdictTexts::tr("Condition non vérifiée");
        break;
    case Outcome::Impossible:
        line = head + blanks(11);
        verdict = blanks(10) + VerdictTexts::tr("Vérification impossible");
        showIa = false;
        break;
    case Outcome::QpfNotComputable:
        line = head + blanks(11);
        verdict =
            blanks(10) + VerdictTexts::tr("Vérification impossible : Qpf n'est pas calculable (voir la page Qpf)");
        showIa = false;
        break;
    case Outcome::VerifiedBeyondRun:
        line = head + (ir < threeDecimals(end.ia) ? QStringLiteral("     <     ") : QStringLiteral("     ≤     "));
        iaText = QStringLiteral("Ia ≥ ") + shown(end.ia);
        verdict = blanks(10) + VerdictTexts::tr("Condition vérifiée a fortiori : ") + beyond +
                  VerdictTexts::tr(" ; Ia croît avec Qpf, donc Ia ≥ %1 ≥ Ir").arg(shown(end.ia));
        verified = true;
        break;
    case Outcome::BeyondRun:
        line = head + blanks(11);
        // The order of the reasons matters: unless the curves rise, the last Ia bounds nothing.
        // The final text is left for a bound that is not above zero or an Ir that is NaN.
        verdict =
            blanks(10) + VerdictTexts::tr("Vérification impossible : ") + beyond +
            (!end.rising
                 ? VerdictTexts::tr(" ; Ia ne croît pas avec Qpf sur toute la simulation et ne peut pas être borné")
             : ir > threeDecimals(end.ia)
                 ? VerdictTexts::tr(" ; Ia ≥ %1 seulement, moins que Ir").arg(shown(end.ia))
                 : VerdictTexts::tr(" ; Ia ≥ %1 ne permet pas de conclure").arg(shown(end.ia)));
        showIa = false;
        break;
    }
    // Each case starts line with head, so what follows is the padded sign; a case padded with
    // blanks alone gives an empty one.
    const QString sign = line.mid(head.size()).trimmed();
    return {{"stationLine", line}, {"station", stationText}, {"irText", irText},
            {"sign", sign},        {"verdict", verdict},     {"verified", verified},
            {"showIa", showIa},    {"iaText", iaText},       {"beyond", end.beyond}};
}
