/*
 * Tests an input's sign and words the matching requirement, both branching on b first, then on
 * zeroTaken.
 */
#include "lawinputrules.h"

#include <cmath>

bool LawInputRules::zeroTaken(const QString &key)
{
    // Only invkd ignores case: "SH" would not match.
    return key.compare(QLatin1String("invkd"), Qt::CaseInsensitive) == 0 || key == QLatin1String("sh") ||
           key == QLatin1String("sn");
}

bool LawInputRules::takes(const QString &key, double value)
{
    // Infinity would otherwise pass the sign tests below.
    if (!std::isfinite(value))
        return false;
    if (key == QLatin1String("b"))
        return value < 0;
    return value > 0 || (value == 0 && zeroTaken(key));
}

QString LawInputRules::expected(const QString &key)
{
    if (key == QLatin1String("b"))
        return tr("un nombre négatif est attendu");
    if (zeroTaken(key))
        return tr("un nombre positif ou nul est attendu");
    // An unknown key also ends here, as in takes.
    return tr("un nombre strictement positif est attendu");
}
