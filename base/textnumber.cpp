#include "textnumber.h"

#include <QRegularExpression>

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

bool toRealDecimalComma(const QString &text, double &value)
{
    // A sign, digits either whole or in groups of three after the first, then the decimals after one comma.
    static const QRegularExpression form(QStringLiteral("^[+-]?(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d+)?$"));
    const QString trimmed = text.trimmed();
    value = 0.0;
    if (!form.match(trimmed).hasMatch())
        return false;
    QString plain = trimmed;
    plain.remove(QLatin1Char('.'));
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    return toReal(plain, value);
}

} // namespace TextNumber
