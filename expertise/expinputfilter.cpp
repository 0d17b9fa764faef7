#include "expinputfilter.h"

#include "messagenumber.h"
#include "typednumber.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {

bool readNumber(const QString &text, double *value)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    // "inf" and "nan" read as numbers in the C locale: a field never holds them.
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

double roundTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

int decimalsOf(const QString &text)
{
    const int dot = text.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : text.size() - dot - 1;
}

QString format(double value, int decimals)
{
    return QLocale::c().toString(value, 'f', decimals);
}

// The edit in the C conventions: the text it leaves has a decimal point.
ExpInputFilter::Result applyPoint(const QString &text, int cursor, double lower, double upper, int decimals)
{
    // A decimal comma is taken as the decimal point it means, rather than dropped (which would make 2,5 into 25).
    ExpInputFilter::Result r{QString(text).replace(QLatin1Char(','), QLatin1Char('.')), cursor, false};
    // A number whose exponent is still being typed ("1e", "1.5e-") is let through: dropping its letter would make
    // "1e4" into 14. Left so, it is no number, which the field says when it is left.
    static const QRegularExpression exponentUnderway(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)[eE][+-]?$"));
    double value = 0.0;
    if (!readNumber(r.text, &value)) {
        if (r.text.isEmpty() || r.text == QLatin1String("-") || exponentUnderway.match(r.text).hasMatch())
            return r;
        r.refused = true;
        if (r.text.size() > 1 && cursor > 0 && cursor <= r.text.size()) {
            QString shorter = r.text;
            shorter.remove(cursor - 1, 1);
            if (readNumber(shorter, &value) || shorter == QLatin1String("-")) {
                r.text = shorter;
                r.cursor = cursor - 1;
                if (shorter == QLatin1String("-"))
                    return r;
            } else {
                r.text.clear();
                r.cursor = 0;
                return r;
            }
        } else {
            r.text.clear();
            r.cursor = 0;
            return r;
        }
    }
    const double hi = roundTo(upper, decimals);
    const double lo = roundTo(lower, decimals);
    if (value > hi) {
        r.text = format(hi, decimals);
        r.refused = true;
    } else if (value < lo) {
        r.text = format(lo, decimals);
        r.refused = true;
    } else if (decimalsOf(r.text) > decimals) {
        r.text = format(roundTo(value, decimals), decimals);
    }
    r.cursor = qMin(r.cursor, r.text.size());
    return r;
}

} // namespace

ExpInputFilter::Result ExpInputFilter::apply(const QString &text, int cursor, double lower, double upper, int decimals)
{
    Result r = applyPoint(text, cursor, lower, upper, decimals);
    // The field shows the number in the decimal mark of the language shown, whichever mark was typed: one mark
    // for the other leaves the cursor where it was.
    r.text.replace(QLatin1Char('.'), MessageNumber::decimalMark());
    return r;
}

bool ExpInputFilter::isNumber(const QString &text)
{
    double value = 0.0;
    return TypedNumber::read(text, value) == TypedNumber::Fault::None;
}

double ExpInputFilter::number(const QString &text)
{
    double value = 0.0;
    return readNumber(text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')), &value) ? value : 0.0;
}

QVariantMap ExpInputFilter::filter(const QString &text, int cursor, double lower, double upper, int decimals) const
{
    const Result r = apply(text, cursor, lower, upper, decimals);
    return {
        {QStringLiteral("text"), r.text}, {QStringLiteral("cursor"), r.cursor}, {QStringLiteral("refused"), r.refused}};
}

int ExpInputFilter::toCount(const QString &text) const
{
    bool ok = false;
    const int n = QLocale::c().toInt(text.trimmed(), &ok);
    return ok && n > 0 ? n : 0;
}
