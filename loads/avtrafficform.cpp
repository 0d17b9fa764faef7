#include "avtrafficform.h"

#include "messagenumber.h"
#include "roadtrafficrules.h"
#include "traficroutier.h"
#include "typednumber.h"

#include <algorithm>
#include <cmath>

namespace {
// The traffic's marker for a growth rate it could not find.
constexpr double NOT_FOUND = 999999.0;

QString shown(double value, char format, int precision)
{
    if (!std::isfinite(value) || value == NOT_FOUND)
        return QStringLiteral("Nc");
    return MessageNumber::marked(QString::number(value, format, precision));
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
    return MessageNumber::marked(QString::number(std::round(value * scale) / scale, 'f', decimals));
}
} // namespace

AVTrafficForm::AVTrafficForm(QObject *parent) : QObject(parent)
{
    for (int i = 0; i < QuantityCount; ++i) {
        m_texts << QString();
        m_reasons << QString();
    }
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
    double v = 0.0;
    if (TypedNumber::read(text, v) != TypedNumber::Fault::None)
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
    bool clearsOne = !on;
    if (on) {
        const int other = quantity == AccGeom ? AccArit : quantity == AccArit ? AccGeom : -1;
        if (other >= 0 && m_ticked[other]) {
            clearsOne = true;
            setFlag(other, false);
            m_refused[other] = false;
            m_reasons[other].clear();
        } else if (tickedCount() >= 3) {
            return false;
        }
    } else {
        m_refused[quantity] = false;
        m_reasons[quantity].clear();
    }
    setFlag(quantity, on);
    // A quantity no longer given: what the error line said was drawn from the inputs before. With fewer than three
    // given nothing is computed, so nothing is in error; the values shown still go with the fields shown until an
    // input changes. A growth rate for the other computes with the new one.
    if (clearsOne && tickedCount() != 3)
        clearError();
    else if (clearsOne)
        compute();
    emit formChanged();
    return true;
}

void AVTrafficForm::setText(int quantity, const QString &text)
{
    if (quantity < 0 || quantity >= QuantityCount || m_texts.at(quantity) == text)
        return;
    m_texts[quantity] = text;
    m_typed[quantity] = true;
    m_reasons[quantity].clear();
    compute();
    emit formChanged();
}

namespace {

RoadTrafficRules::Quantity ruleOf(int quantity)
{
    switch (quantity) {
    case AVTrafficForm::Mja:
        return RoadTrafficRules::Mja;
    case AVTrafficForm::AccGeom:
    case AVTrafficForm::AccArit:
        return RoadTrafficRules::Rate;
    case AVTrafficForm::Service:
        return RoadTrafficRules::Service;
    default:
        return RoadTrafficRules::Pl;
    }
}

} // namespace

QString AVTrafficForm::refusalOf(int quantity, const QString &text)
{
    return RoadTrafficRules::refusal(ruleOf(quantity), text);
}

void AVTrafficForm::compute()
{
    if (!m_trafic)
        return;
    m_message.clear();
    if (tickedCount() != 3) {
        // An input changed while fewer than three are given: what the others show was computed from other inputs,
        // and nothing is computed, so nothing is in error.
        clearError();
        dropComputed();
        return;
    }
    int passed = 0;
    for (int i = 0; i < QuantityCount; ++i) {
        m_refused[i] = false;
        if (!m_ticked[i])
            continue;
        const QString why = refusalOf(i, m_texts.at(i));
        if (!why.isEmpty()) {
            m_refused[i] = !m_texts.at(i).trimmed().isEmpty();
            if (m_message.isEmpty())
                m_message = why;
            continue;
        }
        double v = 0.0;
        parse(m_texts.at(i), &v);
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
    // The arithmetic growth given with the years: a decline that empties the road before their end gives no
    // cumulated traffic.
    if (passed == 3 && m_ticked[AccArit] && m_ticked[Service] &&
        !RoadTrafficRules::arithmeticTotalPositive(m_trafic->getAccArit() * 100.0, m_trafic->getService())) {
        m_message = RoadTrafficRules::arithmeticDeclineRefusal();
        passed = 0;
    }
    if (passed == 3) {
        m_trafic->calcOthers();
        // The cumulated traffic computed is one the calculation takes, as a typed one is.
        if (!m_ticked[Pl])
            m_message = RoadTrafficRules::totalRefusal(m_trafic->getPl());
    }
    m_errorShown = passed != 3 || !m_message.isEmpty();
    if (!m_errorShown) {
        refill();
    } else {
        // Nothing is computed from inputs that cannot be used: what the others showed belongs to the inputs before,
        // and the error line says why they are empty.
        dropComputed();
    }
}

QString AVTrafficForm::leaveField(int quantity, const QString &textOnEntry)
{
    if (quantity < 0 || quantity >= QuantityCount || !m_ticked[quantity] || !m_trafic)
        return QString();
    const QString typed = m_texts.at(quantity);
    if (typed.trimmed().isEmpty())
        return QString();
    QString why = refusalOf(quantity, typed);
    // A value the field takes, with which the inputs together give a traffic the calculation does not take.
    if (why.isEmpty() && m_errorShown && !m_message.isEmpty() && tickedCount() == 3) {
        bool othersTaken = true;
        for (int i = 0; i < QuantityCount; ++i) {
            if (m_ticked[i] && i != quantity && !refusalOf(i, m_texts.at(i)).isEmpty())
                othersTaken = false;
        }
        if (othersTaken)
            why = m_message;
    }
    if (why.isEmpty())
        return QString();
    // The value in use is the one the field showed when the user entered it, when the rules take it.
    const bool kept = !textOnEntry.trimmed().isEmpty() && refusalOf(quantity, textOnEntry).isEmpty();
    m_texts[quantity] = kept ? textOnEntry : QString();
    compute();
    const QString said = kept ? tr("« %1 » refusé : %2. La valeur %3 est conservée.")
                                    .arg(typed.trimmed(), why, MessageNumber::typed(textOnEntry))
                              : tr("« %1 » refusé : %2.").arg(typed.trimmed(), why);
    m_reasons[quantity] = said;
    emit formChanged();
    return said;
}

void AVTrafficForm::clearError()
{
    m_errorShown = false;
    m_message.clear();
    for (bool &refused : m_refused)
        refused = false;
}

void AVTrafficForm::dropComputed()
{
    for (int i = 0; i < QuantityCount; ++i) {
        if (!m_ticked[i] && !m_typed[i])
            m_texts[i].clear();
    }
}

void AVTrafficForm::refill()
{
    for (int i = 0; i < QuantityCount; ++i) {
        if (!m_ticked[i])
            m_typed[i] = false;
    }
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
