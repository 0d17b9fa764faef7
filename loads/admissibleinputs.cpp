/*
 * Decides whether an input is taken, from a typed text or from a number already read, and words
 * the reason when it is not. Both routes share the upper bounds set here and lean on LawInputRules
 * for the sign, so a change to one route must be matched in the other.
 */
#include "admissibleinputs.h"

#include "lawinputrules.h"
#include "messagenumber.h"
#include "typednumber.h"

namespace {

// 0 means the key has no upper bound, hence the max > 0 test before each comparison.
double maximum(const QString &key)
{
    return key == QLatin1String("cam")  ? AdmissibleInputs::MAX_CAM
           : key == QLatin1String("ne") ? AdmissibleInputs::MAX_NE
                                        : 0.0;
}

} // namespace

bool AdmissibleInputs::takes(const QString &key, double value)
{
    const double max = maximum(key);
    return LawInputRules::takes(key, value) && !(max > 0.0 && value > max);
}

QString AdmissibleInputs::expected(const QString &key)
{
    const double max = maximum(key);
    if (max > 0.0)
        return tr("un nombre strictement positif d'au plus %1 est attendu").arg(MessageNumber::text(max));
    return LawInputRules::expected(key);
}

QString AdmissibleInputs::refusal(const QString &key, const QString &text)
{
    double v = 0.0;
    const TypedNumber::Fault fault = TypedNumber::read(text, v);
    if (fault != TypedNumber::Fault::None)
        return TypedNumber::reason(fault, text);
    // The sign as the laws take it (LawInputRules), then the traffic inputs' bounds.
    const QString read = MessageNumber::typed(text);
    // The slope b has to leave here, since the sign test below would refuse every negative value;
    // 0 is refused for it too.
    if (key == QLatin1String("b"))
        return v < 0 ? QString() : tr("%1 : la pente b doit être négative").arg(read);
    const bool zero = LawInputRules::zeroTaken(key);
    if (v < 0 || (v == 0 && !zero))
        return zero ? tr("%1 : un nombre positif ou nul est attendu").arg(read)
                    : tr("%1 : un nombre strictement positif est attendu").arg(read);
    const double max = maximum(key);
    if (max > 0.0 && v > max)
        return tr("%1 : un nombre d'au plus %2 est attendu").arg(read, MessageNumber::text(max));
    return QString();
}
