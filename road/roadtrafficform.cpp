#include "roadtrafficform.h"

#include "messagenumber.h"
#include "roadnumbers.h"
#include "roadtrafficrules.h"
#include "traficroutier.h"
#include "typednumber.h"

#include <cmath>
#include <functional>

namespace {
// The stored figures shown again as they were typed: enough digits that reading the text back gives the same traffic.
constexpr int SHOWN_DIGITS = 12;

// The number a field's text holds, as every cell reads it; 0 when it holds none.
double typed(const QString &text)
{
    double value = 0.0;
    TypedNumber::read(text, value);
    return value;
}
} // namespace

RoadTrafficForm::RoadTrafficForm(QObject *parent) : QObject(parent) {}

void RoadTrafficForm::setTrafic(TraficRoutier *trafic)
{
    if (m_trafic == trafic)
        return;
    m_trafic = trafic;
    emit traficChanged();
}

void RoadTrafficForm::load(bool newProject)
{
    if (!m_trafic)
        return;
    const TraficRoutier *t = m_trafic;
    m_userEdited = false;
    const double geom = t->getAccGeom() * 100;
    m_rate = geom == 0 || !RoadNumbers::showable(geom) ? QString() : RoadNumbers::shortest(geom, SHOWN_DIGITS);
    // A traffic saved before its page was ever used has no mode: it is shown as a new project's, and stays as saved
    // until the user types.
    const bool noMode = t->getConfigPl() == 0 && t->getConfigMJA() == 0 && t->getConfigAccGeom() == 0 &&
                        t->getConfigAccArit() == 0 && t->getConfigService() == 0;
    if (newProject || noMode) {
        m_calculated = false;
        m_rateKind = Geometric;
        m_pl.clear();
        m_mja.clear();
        m_rate = QStringLiteral("1");
        m_service.clear();
        m_valid = false;
        m_message.clear();
        if (m_trafic->getPLOK() != 0)
            m_trafic->setPLOK(0);
        emit formChanged();
        return;
    }
    if (t->getConfigPl() == 1) {
        m_calculated = false;
        m_pl = RoadNumbers::showable(t->getPl()) ? RoadNumbers::shortest(t->getPl(), SHOWN_DIGITS) : QString();
    } else {
        m_calculated = true;
        m_mja = RoadNumbers::shortest(t->getMJA(), SHOWN_DIGITS);
        if (t->getConfigAccArit() == 1) {
            m_rateKind = Arithmetic;
            m_rate = RoadNumbers::shortest(t->getAccArit() * 100, SHOWN_DIGITS);
        } else {
            m_rateKind = Geometric;
            m_rate = RoadNumbers::shortest(t->getAccGeom() * 100, SHOWN_DIGITS);
        }
        m_service = RoadNumbers::shortest(t->getService(), SHOWN_DIGITS);
    }
    setFlags();
    control();
}

void RoadTrafficForm::setFlags()
{
    if (!m_trafic)
        return;
    m_trafic->setConfigPl(m_calculated ? 0 : 1);
    m_trafic->setConfigMJA(m_calculated ? 1 : 0);
    m_trafic->setConfigAccGeom(m_calculated && m_rateKind == Geometric ? 1 : 0);
    m_trafic->setConfigAccArit(m_calculated && m_rateKind == Arithmetic ? 1 : 0);
    m_trafic->setConfigService(m_calculated ? 1 : 0);
}

void RoadTrafficForm::setCalculated(bool calculated)
{
    if (m_calculated == calculated)
        return;
    m_calculated = calculated;
    setFlags();
    control();
}

void RoadTrafficForm::setRateKind(int kind)
{
    const int k = kind == Arithmetic ? Arithmetic : Geometric;
    if (m_rateKind == k)
        return;
    m_rateKind = k;
    setFlags();
    control();
}

void RoadTrafficForm::setPlText(const QString &text)
{
    if (m_calculated || m_pl == text)
        return;
    m_userEdited = true;
    m_pl = text;
    control();
}

void RoadTrafficForm::setMjaText(const QString &text)
{
    m_userEdited = true;
    m_mja = text;
    control();
}

void RoadTrafficForm::setRateText(const QString &text)
{
    m_userEdited = true;
    m_rate = text;
    control();
}

void RoadTrafficForm::setServiceText(const QString &text)
{
    m_userEdited = true;
    m_service = text;
    control();
}

QString RoadTrafficForm::refusalOf(const QString &key, const QString &text) const
{
    QString field;
    RoadTrafficRules::Quantity q;
    if (key == QLatin1String("pl")) {
        field = tr("Trafic cumulé PL");
        q = RoadTrafficRules::Pl;
    } else if (key == QLatin1String("mja")) {
        field = tr("Moyenne journalière annuelle");
        q = RoadTrafficRules::Mja;
    } else if (key == QLatin1String("rate")) {
        field = tr("Taux d'accroissement");
        q = RoadTrafficRules::Rate;
    } else if (key == QLatin1String("service")) {
        field = tr("Durée de service");
        q = RoadTrafficRules::Service;
    } else {
        return QString();
    }
    const QString why = RoadTrafficRules::refusal(q, text);
    return why.isEmpty() ? QString() : tr("%1 : %2.").arg(field, why);
}

void RoadTrafficForm::leaveField(const QString &key, const QString &textOnEntry)
{
    QString *text = nullptr;
    if (key == QLatin1String("pl") && !m_calculated)
        text = &m_pl;
    else if (key == QLatin1String("mja") && m_calculated)
        text = &m_mja;
    else if (key == QLatin1String("rate") && m_calculated)
        text = &m_rate;
    else if (key == QLatin1String("service") && m_calculated)
        text = &m_service;
    if (!m_trafic || !text || text->trimmed().isEmpty())
        return;
    QString why = refusalOf(key, *text);
    // A value the field takes, with which the fields together make a traffic beyond what the calculation takes.
    if (why.isEmpty() && m_totalRefused)
        why = m_message;
    if (why.isEmpty())
        return;
    // The fields are checked at every key, so the traffic may hold a value met on the way: the value in use is the
    // one the field showed when the user entered it.
    const QString refused = text->trimmed();
    const bool kept = !textOnEntry.trimmed().isEmpty() && refusalOf(key, textOnEntry).isEmpty();
    *text = kept ? textOnEntry : QString();
    control();
    m_message =
        kept ? tr("« %1 » refusé. %2 La valeur %3 est conservée.").arg(refused, why, MessageNumber::typed(textOnEntry))
             : tr("« %1 » refusé. %2").arg(refused, why);
    emit formChanged();
}

namespace {
// The value read from text, stored unless the text is what the stored value shows: a traffic shown again and left as
// it is keeps every digit it holds, beyond those the page shows.
void store(double held, const QString &text, double read, double scale, const std::function<void(double)> &set)
{
    if (RoadNumbers::showable(held * scale) && RoadNumbers::shortest(held * scale, SHOWN_DIGITS) == text.trimmed())
        return;
    set(read / scale);
}
} // namespace

void RoadTrafficForm::control()
{
    if (!m_trafic) {
        emit formChanged();
        return;
    }
    m_message.clear();
    m_totalRefused = false;
    // The text of the field the message is about; "x" when the message is about the fields together.
    QString failed = QStringLiteral("x");
    if (!m_calculated) {
        const QString why = refusalOf(QStringLiteral("pl"), m_pl);
        m_valid = why.isEmpty();
        if (m_valid)
            store(m_trafic->getPl(), m_pl, typed(m_pl), 1, [this](double v) { m_trafic->setPl(v); });
        else
            m_message = why;
        failed = m_pl;
    } else {
        const QString mjaWhy = refusalOf(QStringLiteral("mja"), m_mja);
        if (mjaWhy.isEmpty())
            store(m_trafic->getMJA(), m_mja, typed(m_mja), 1, [this](double v) { m_trafic->setMJA(v); });
        const QString rateWhy = refusalOf(QStringLiteral("rate"), m_rate);
        const double rate = typed(m_rate);
        if (rateWhy.isEmpty()) {
            if (m_rateKind == Geometric)
                store(m_trafic->getAccGeom(), m_rate, rate, 100, [this](double v) { m_trafic->setAccGeom(v); });
            else
                store(m_trafic->getAccArit(), m_rate, rate, 100, [this](double v) { m_trafic->setAccArit(v); });
        }
        const QString serviceWhy = refusalOf(QStringLiteral("service"), m_service);
        const double service = typed(m_service);
        if (serviceWhy.isEmpty())
            store(m_trafic->getService(), m_service, service, 1, [this](double v) { m_trafic->setService(v); });
        const bool fieldsOk = mjaWhy.isEmpty() && rateWhy.isEmpty() && serviceWhy.isEmpty();
        // A declining arithmetic traffic reaches zero after 1 - 2 / rate years: past that the total would shrink and
        // end negative.
        const bool totalOk =
            !(fieldsOk && m_rateKind == Arithmetic) || RoadTrafficRules::arithmeticTotalPositive(rate, service);
        m_valid = fieldsOk && totalOk;
        if (!mjaWhy.isEmpty()) {
            m_message = mjaWhy;
            failed = m_mja;
        } else if (!rateWhy.isEmpty()) {
            m_message = rateWhy;
            failed = m_rate;
        } else if (!serviceWhy.isEmpty()) {
            m_message = serviceWhy;
            failed = m_service;
        } else if (!totalOk) {
            m_totalRefused = true;
            m_message = tr("Taux d'accroissement : %1.").arg(RoadTrafficRules::arithmeticDeclineRefusal());
        }
        if (m_valid) {
            m_trafic->calcOthers();
            const double pl = m_trafic->getPl();
            const QString why = RoadTrafficRules::totalRefusal(pl);
            if (why.isEmpty() && RoadNumbers::showable(pl)) {
                m_pl = RoadNumbers::significant(pl, 5);
            } else {
                m_pl.clear();
                m_valid = false;
                m_totalRefused = true;
                m_message = tr("Trafic cumulé PL : %1.").arg(why);
            }
        } else {
            m_pl.clear();
        }
    }
    // Before any change of the user's, a field left empty (a new project's) is only waiting to be filled.
    if (!m_userEdited && failed.trimmed().isEmpty())
        m_message.clear();
    m_trafic->setPLOK(m_valid ? 1 : 0);
    emit formChanged();
}
