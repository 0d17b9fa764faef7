#include "admissibleinputs.h"

#include "messagenumber.h"
#include "typednumber.h"

QString AdmissibleInputs::refusal(const QString &key, const QString &text)
{
    double v = 0.0;
    const TypedNumber::Fault fault = TypedNumber::read(text, v);
    if (fault != TypedNumber::Fault::None)
        return TypedNumber::reason(fault, text);
    // The fatigue slope b of an unbound material is negative; 1/Kd, Sh and Sn may be 0 (not given, or no spread);
    // every other input of the laws is a positive quantity.
    const QString read = MessageNumber::typed(text);
    if (key == QLatin1String("b"))
        return v < 0 ? QString() : tr("%1 : la pente b doit être négative").arg(read);
    const bool zeroAllowed = key.compare(QLatin1String("invkd"), Qt::CaseInsensitive) == 0 ||
                             key == QLatin1String("sh") || key == QLatin1String("sn");
    if (v < 0 || (v == 0 && !zeroAllowed))
        return zeroAllowed ? tr("%1 : un nombre positif ou nul est attendu").arg(read)
                           : tr("%1 : un nombre strictement positif est attendu").arg(read);
    const double max = key == QLatin1String("cam") ? MAX_CAM : key == QLatin1String("ne") ? MAX_NE : 0.0;
    if (max > 0.0 && v > max)
        return tr("%1 : un nombre d'au plus %2 est attendu").arg(read, MessageNumber::text(max));
    return QString();
}
