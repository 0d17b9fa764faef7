#include "avtrafficform.h"

#include "traficroutier.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {
// The traffic's marker for a growth rate it could not find.
constexpr double NOT_FOUND = 999999.0;

QString shown(double value, char format, int precision)
{
    if (!std::isfinite(value) || value == NOT_FOUND)
        return QStringLiteral("Nc");
    return QString::number(value, format, precision);
}

// A count of vehicles to so many significant digits, written out in full: 5956800, never 5.9568e+06.
QString significant(double value, int digits)
{
    if (!std::isfinite(value) || value == NOT_FOUND)
        return QStringLiteral("Nc");
    if (value == 0.0)
        return QStringLiteral("0");
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, digits - 1 - magnitude);
    const double scale = std::pow(10.0, digits - 1 - magnitude);
    return QString::number(std::round(value * scale) / scale, 'f', decimals);
}
} // namespace

AVTrafficForm::AVTrafficForm(QObject *parent) : QObject(parent)
{
    for (int i = 0; i < QuantityCount; ++i)
        m_texts << QString();
}

void AVTrafficForm::setTrafic(TraficRoutier *trafic)
{
    if (m_trafic == trafic)
        return;
    m_trafic = trafic;
    if (m_trafic) {
        for (int i = 0; i < QuantityCount; ++i)
            setFlag(i, m_ticked[i]);
    }
    emit traficChanged();
}

QVariantList AVTrafficForm::ticked() const
{
    QVariantList list;
    for (bool on : m_ticked)
        list << on;
    return list;
}

QVariantList AVTrafficForm::refused() const
{
    QVariantList list;
    for (bool on : m_refused)
        list << on;
    return list;
}

bool AVTrafficForm::parse(const QString &text, double *value)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

int AVTrafficForm::tickedCount() const
{
    int n = 0;
    for (bool on : m_ticked)
        n += on ? 1 : 0;
    return n;
}

void AVTrafficForm::setFlag(int quantity, bool on)
{
    m_ticked[quantity] = on;
    if (!m_trafic)
        return;
    const int flag = on ? 1 : 0;
    switch (quantity) {
    case Mja:
        m_trafic->setConfigMJA(flag);
        break;
    case AccGeom:
        m_trafic->setConfigAccGeom(flag);
        break;
    case AccArit:
        m_trafic->setConfigAccArit(flag);
        break;
    case Service:
        m_trafic->setConfigService(flag);
        break;
    default:
        m_trafic->setConfigPl(flag);
        break;
    }
}

bool AVTrafficForm::setTicked(int quantity, bool on)
{
    if (quantity < 0 || quantity >= QuantityCount || m_ticked[quantity] == on)
        return true;
    if (on) {
        const int other = quantity == AccGeom ? AccArit : quantity == AccArit ? AccGeom : -1;
        if (other >= 0 && m_ticked[other]) {
            setFlag(other, false);
            m_refused[other] = false;
        } else if (tickedCount() >= 3) {
            return false;
        }
    } else {
        m_refused[quantity] = false;
    }
    setFlag(quantity, on);
    emit formChanged();
    return true;
}

void AVTrafficForm::setText(int quantity, const QString &text)
{
    if (quantity < 0 || quantity >= QuantityCount || m_texts.at(quantity) == text)
        return;
    m_texts[quantity] = text;
    compute();
    emit formChanged();
}

bool AVTrafficForm::acceptable(int quantity, double value) const
{
    switch (quantity) {
    case Mja:
    case Pl:
        return value > 0.0;
    case Service:
        // Under one year the growth formulas no longer describe a service life.
        return value >= 1.0;
    default:
        // A rate at or below -100 % would make the traffic vanish or change sign.
        return value > -100.0;
    }
}

void AVTrafficForm::compute()
{
    if (!m_trafic)
        return;
    if (tickedCount() != 3) {
        // An input changed while fewer than three are given: what the others show was computed from other inputs.
        dropComputed();
        return;
    }
    int passed = 0;
    for (int i = 0; i < QuantityCount; ++i) {
        m_refused[i] = false;
        if (!m_ticked[i])
            continue;
        double v = 0.0;
        if (!parse(m_texts.at(i), &v) || !acceptable(i, v)) {
            m_refused[i] = !m_texts.at(i).trimmed().isEmpty();
            continue;
        }
        switch (i) {
        case Mja:
            m_trafic->setMJA(v);
            break;
        case AccGeom:
            m_trafic->setAccGeom(v / 100.0);
            break;
        case AccArit:
            m_trafic->setAccArit(v / 100.0);
            break;
        case Service:
            m_trafic->setService(v);
            break;
        default:
            m_trafic->setPl(v);
            break;
        }
        ++passed;
    }
    m_errorShown = passed != 3;
    if (!m_errorShown) {
        m_trafic->calcOthers();
        refill();
    } else {
        // Nothing is computed from inputs that cannot be used: what the others showed belongs to the inputs before,
        // and the error line says why they are empty.
        dropComputed();
    }
}

void AVTrafficForm::dropComputed()
{
    for (int i = 0; i < QuantityCount; ++i) {
        if (!m_ticked[i])
            m_texts[i].clear();
    }
}

void AVTrafficForm::refill()
{
    if (!m_ticked[Mja])
        m_texts[Mja] = shown(m_trafic->getMJA(), 'f', 2);
    if (!m_ticked[AccGeom]) {
        const double g = m_trafic->getAccGeom();
        m_texts[AccGeom] = g == NOT_FOUND ? QStringLiteral("Nc") : shown(g * 100.0, 'f', 2);
    }
    if (!m_ticked[AccArit])
        m_texts[AccArit] = shown(m_trafic->getAccArit() * 100.0, 'f', 2);
    if (!m_ticked[Service])
        m_texts[Service] = shown(m_trafic->getService(), 'f', 1);
    if (!m_ticked[Pl])
        m_texts[Pl] = significant(m_trafic->getPl(), 5);
}

double AVTrafficForm::plValue() const
{
    double v = 0.0;
    if (parse(m_texts.at(Pl), &v) && v > 0.0)
        return v;
    return 0.0;
}
