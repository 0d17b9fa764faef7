/*
 * Turns typed text into numbers and numbers into the text shown. The display functions first let
 * showable reject values without a meaning, then round and print with a point, and only at the end
 * have the decimal mark replaced. Rounding is done with std::round, halves away from zero, before
 * the digits are printed.
 */
#include "roadnumbers.h"

#include "messagenumber.h"

#include <QLocale>
#include <cmath>

namespace {
// Compares the magnitude, so the negative markers match too; the match is exact, and 999998.9 is
// an ordinary value.
bool isMarker(double value)
{
    const double a = std::fabs(value);
    return a == 999999.0 || a == 999999999.0 || a == 111111111.0;
}

// The digits of the C conventions: the pages show them with the language's decimal mark.
QString fixedDigits(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    double r = std::round(value * scale) / scale;
    if (r == 0)
        r = 0; // no "-0.0"
    return QString::number(r, 'f', decimals);
}

QString significantDigits(double value, int digits)
{
    // The logarithm of zero is minus infinity, so zero must leave here.
    if (value == 0)
        return QStringLiteral("0");
    // Position of the first digit. With three digits, 1234.5 has magnitude 3 and prints 1230, and
    // 0.01234 has magnitude -2 and prints 0.0123 with four decimals.
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, digits - 1 - magnitude);
    const double scale = std::pow(10.0, digits - 1 - magnitude);
    const double r = std::round(value * scale) / scale;
    return QString::number(r, 'f', decimals);
}
} // namespace

double RoadNumbers::parse(const QString &text, bool *ok)
{
    QString t = text.trimmed();
    // "1,5" reads as 1.5, while "1,234.5" ends up with two points and is refused.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool good = false;
    const double v = QLocale::c().toDouble(t, &good);
    good = good && std::isfinite(v);
    if (ok)
        *ok = good;
    return good ? v : 0.0;
}

bool RoadNumbers::showable(double value)
{
    return std::isfinite(value) && !isMarker(value);
}

QString RoadNumbers::fixed(double value, int decimals)
{
    if (!showable(value))
        return QStringLiteral("Nc");
    return MessageNumber::marked(fixedDigits(value, decimals));
}

QString RoadNumbers::significant(double value, int digits)
{
    if (!showable(value))
        return QStringLiteral("Nc");
    return MessageNumber::marked(significantDigits(value, digits));
}

QString RoadNumbers::shortest(double value, int digits)
{
    if (!showable(value))
        return QStringLiteral("Nc");
    QString text = significantDigits(value, digits);
    // Zeros are only stripped behind a point: 150.00 becomes 150, but 150 keeps its zero. The
    // decimal mark must be applied after this test, which looks for a point.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return MessageNumber::marked(text);
}

QString RoadNumbers::deflectionMm100(double deflection)
{
    return fixed(std::round(deflection * 10) / 10, 1);
}

QString RoadNumbers::deflectionMicrons(double deflection)
{
    return fixed(std::round(deflection * 10), 0);
}

QString RoadNumbers::admissibleText(int criterion, const QString &value)
{
    bool ok = false;
    const double v = parse(value, &ok);
    if (!ok || value.trimmed().isEmpty())
        return QString();
    if (criterion == 2)
        return MessageNumber::marked(value);
    return fixed(v, 1);
}
