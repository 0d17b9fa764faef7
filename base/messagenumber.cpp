#include "messagenumber.h"

#include "typednumber.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The digits of the C conventions ("-1234.50", "1e+300") with the language's decimal mark and, when `grouped` is set,
// the whole part in groups of three; the zeros ending the decimals dropped when `trim` is set.
QString spoken(QString text, bool trim, bool grouped = true)
{
    const int exponent = text.indexOf(QLatin1Char('e'));
    const QString tail = exponent < 0 ? QString() : text.mid(exponent);
    if (exponent >= 0)
        text.truncate(exponent);
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    const int point = text.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? text : text.left(point);
    QString decimals = point < 0 ? QString() : text.mid(point + 1);
    if (trim) {
        while (decimals.endsWith(QLatin1Char('0')))
            decimals.chop(1);
    }
    // A space that does not break: a message wrapped at the window's edge keeps "999 999" on one line.
    for (int i = whole.size() - 3; grouped && i > 0; i -= 3)
        whole.insert(i, QChar::Nbsp);
    // No negative zero: "-0,0" is the 0 the message means.
    const auto nonZero = [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); };
    const bool zero = std::none_of(whole.begin(), whole.end(), nonZero) &&
                      std::none_of(decimals.begin(), decimals.end(), nonZero) && tail.isEmpty();
    QString result = negative && !zero ? QStringLiteral("-") + whole : whole;
    if (!decimals.isEmpty())
        result += MessageNumber::decimalMark() + decimals;
    return result + tail;
}

// value with `digits` significant digits in the C conventions: written out in full, but beyond the size a double
// writes out in full, or nearer 0 than a message reads, with an exponent.
QString significantDigits(double value, int digits)
{
    digits = std::max(1, digits);
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    if (magnitude >= 21 || magnitude < -15)
        return QString::number(value, 'e', digits - 1);
    const int decimals = digits - 1 - magnitude;
    if (decimals >= 0) {
        const double scale = std::pow(10.0, decimals);
        return QString::number(std::round(value * scale) / scale, 'f', decimals);
    }
    // Whole digits beyond the significant ones are zeros: rounded by a power of ten, which a double holds exactly.
    const double unit = std::pow(10.0, -decimals);
    return QString::number(std::round(value / unit) * unit, 'f', 0);
}

} // namespace

QChar MessageNumber::decimalMark()
{
    //: The decimal mark of the numbers the messages write: a comma in French, a point in English.
    const QString mark = QCoreApplication::translate("MessageNumber", ",");
    return mark == QLatin1String(".") ? QLatin1Char('.') : QLatin1Char(',');
}

QString MessageNumber::text(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString::number(value);
    return spoken(QString::number(value, 'f', std::max(0, decimals)), true);
}

QString MessageNumber::fixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString::number(value);
    return spoken(QString::number(value, 'f', std::max(0, decimals)), false);
}

QString MessageNumber::significant(double value, int digits)
{
    if (!std::isfinite(value))
        return QString::number(value);
    if (value == 0.0)
        return QStringLiteral("0");
    return spoken(significantDigits(value, digits), true);
}

QString MessageNumber::held(double value)
{
    return significant(value, 12);
}

QString MessageNumber::typed(const QString &text)
{
    double value = 0.0;
    if (TypedNumber::read(text, value) != TypedNumber::Fault::None)
        return text.trimmed();
    // A plain decimal keeps the decimals it was written with ("1.0" as 1,0, as the cell shows it); a number made by
    // an exponent is written out with its digits ("1,5e3" as 1 500).
    static const QRegularExpression plain(QStringLiteral("^[+-]?\\d*(?:[.,](\\d+))?$"));
    const QRegularExpressionMatch m = plain.match(text.trimmed());
    if (m.hasMatch())
        return fixed(value, m.captured(1).size());
    return held(value);
}

QString MessageNumber::cellText(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString::number(value);
    return spoken(QString::number(value, 'f', std::max(0, decimals)), true, false);
}

QString MessageNumber::cellFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString::number(value);
    return spoken(QString::number(value, 'f', std::max(0, decimals)), false, false);
}

QString MessageNumber::cellHeld(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    if (value == 0.0)
        return QStringLiteral("0");
    return spoken(significantDigits(value, 12), true, false);
}

QString MessageNumber::marked(const QString &digits)
{
    const QChar mark = decimalMark();
    if (mark == QLatin1Char('.'))
        return digits;
    QString text = digits;
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('.') || !text.at(i + 1).isDigit())
            continue;
        const QChar before = i > 0 ? text.at(i - 1) : QChar();
        if (before.isNull() || before.isDigit() || before == QLatin1Char('-') || before == QLatin1Char('+') ||
            before.isSpace())
            text[i] = mark;
    }
    return text;
}
