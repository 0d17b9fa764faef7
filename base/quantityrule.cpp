#include "quantityrule.h"

#include "messagenumber.h"
#include "textnumber.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

bool QuantityRule::within(double value) const
{
    if (!std::isfinite(value))
        return false;
    if (m_zeroNotGiven && value == 0.0)
        return true;
    return value >= m_min && value <= m_max;
}

double QuantityRule::stepped(double value) const
{
    double read = 0.0;
    TextNumber::toReal(write(value), read);
    return read;
}

QuantityRule::Fault QuantityRule::fault(double value) const
{
    if (!std::isfinite(value))
        return Fault::NotNumber;
    if (!within(value))
        return Fault::OutOfRange;
    // Compared with what the file would hold once read back: a value the writer changes is not the one shown. A value
    // computed rather than typed (0.06 + 0.01) may lie a rounding error off the decimal it stands for; that is the
    // same value, and the writer gives it back.
    const double back = stepped(value);
    const double unit = m_decimals < 0 ? std::fabs(value) * 1e-6 : std::pow(10.0, -m_decimals);
    return std::fabs(back - value) <= unit * 1e-9 ? Fault::None : Fault::OffStep;
}

bool QuantityRule::sameValue(double held, double back)
{
    if (!std::isfinite(held) || !std::isfinite(back))
        return false;
    // A difference of a millionth of a millionth of the value is the rounding error of a few sums or products (a
    // thickness added up from its parts), which no page and no file shows; a file that writes fewer digits than the
    // value has changes it by far more.
    return std::fabs(back - held) <= 1e-12 * std::max(std::fabs(held), std::fabs(back));
}

QString QuantityRule::write(double value) const
{
    return m_decimals < 0 ? QString::number(value, 'g', 6) : QString::number(value, 'f', m_decimals);
}

QuantityRule::Fault QuantityRule::read(const QString &text, double &value, bool comma) const
{
    QString plain = text;
    if (comma)
        plain.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!TextNumber::toReal(plain, value))
        return Fault::NotNumber;
    return fault(value);
}

QString QuantityRule::shown(double value)
{
    return MessageNumber::text(value);
}

QString QuantityRule::held(double value)
{
    return MessageNumber::held(value);
}

QString QuantityRule::range(const QString &unit) const
{
    QString text = QCoreApplication::translate("QuantityRule", "de %1 à %2").arg(shown(m_min), shown(m_max));
    if (!unit.isEmpty())
        text += QLatin1Char(' ') + unit;
    return text;
}
