#include "textnumber.h"

#include <cmath>

namespace TextNumber {

bool toReal(const QString &text, double &value)
{
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    // "inf" and "nan" are numbers to QString, but no quantity of a pavement file is one.
    return ok && std::isfinite(value);
}

bool toInteger(const QString &text, int &value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok, 10);
    return ok;
}

} // namespace TextNumber
