/*
 * Decides whether a traffic quantity is acceptable and words the refusal in French. The range
 * tests sit in takes, and refusal and totalRefusal build on it, so a bound changed in the header
 * moves both the test and the message. An empty string means accepted.
 */
#include "roadtrafficrules.h"

#include "messagenumber.h"
#include "typednumber.h"

#include <cmath>

bool RoadTrafficRules::takes(Quantity q, double value)
{
    if (!std::isfinite(value))
        return false;
    switch (q) {
    case Mja:
        return value > 0.0 && value <= MAX_MJA;
    case Rate:
        return value > MIN_RATE && value <= MAX_RATE;
    case Service:
        return value >= MIN_SERVICE && value <= MAX_SERVICE;
    // Pl leaves the switch for the return below, which also covers a value outside the
    // enumeration.
    case Pl:
        break;
    }
    return value > 0.0 && value <= MAX_PL;
}

QString RoadTrafficRules::expected(Quantity q)
{
    switch (q) {
    case Mja:
        return tr("un nombre strictement positif, au plus %1 PL par jour, est attendu")
            .arg(MessageNumber::text(MAX_MJA));
    case Rate:
        return tr("un nombre supérieur à %1 % et d'au plus %2 % est attendu")
            .arg(MessageNumber::text(MIN_RATE), MessageNumber::text(MAX_RATE));
    case Service:
        return tr("un nombre d'années de %1 à %2 est attendu")
            .arg(MessageNumber::text(MIN_SERVICE), MessageNumber::text(MAX_SERVICE));
    case Pl:
        break;
    }
    return tr("un nombre strictement positif, au plus %1, est attendu").arg(MessageNumber::text(MAX_PL));
}

QString RoadTrafficRules::refusal(Quantity q, const QString &text)
{
    double value = 0.0;
    const TypedNumber::Fault fault = TypedNumber::read(text, value);
    if (fault == TypedNumber::Fault::Empty)
        return expected(q);
    // The range is checked only after a faultless read, since value means nothing before that.
    if (fault != TypedNumber::Fault::None)
        return tr("%1 ; %2").arg(TypedNumber::reason(fault, text), expected(q));
    if (!takes(q, value))
        return tr("%1 n'est pas une valeur que le calcul prend ; %2").arg(MessageNumber::typed(text), expected(q));
    return QString();
}

QString RoadTrafficRules::totalRefusal(double pl)
{
    if (takes(Pl, pl))
        return QString();
    // Only a finite excess is told the limit; zero, negative, infinite or NaN totals get the
    // general sentence.
    if (std::isfinite(pl) && pl > MAX_PL)
        return tr("ces valeurs donnent plus de %1 PL, le plus grand trafic que le calcul prend")
            .arg(MessageNumber::text(MAX_PL));
    return tr("ces valeurs ne donnent pas de trafic que le calcul prenne");
}

bool RoadTrafficRules::arithmeticTotalPositive(double rate, double years)
{
    // Mean yearly traffic relative to the first year, halfway between 1 and the last year's 1 +
    // (years - 1) x rate / 100. At -10 %, 20 years give 1 - 0.95 = 0.05, accepted; 21 years give
    // 0, refused.
    return (years - 1) * (rate / 100) * 0.5 + 1 > 0;
}

QString RoadTrafficRules::arithmeticDeclineRefusal()
{
    return tr("avec ce taux arithmétique négatif, le trafic cumulé deviendrait négatif avant la fin de la durée de "
              "service");
}
