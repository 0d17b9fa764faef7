#include "roadtrafficform.h"

#include "roadnumbers.h"
#include "traficroutier.h"

#include <cmath>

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
    const double geom = t->getAccGeom() * 100;
    m_rate = geom == 0 || !RoadNumbers::showable(geom) ? QString() : RoadNumbers::significant(geom, 6);
    if (newProject) {
        m_calculated = false;
        m_rateKind = Geometric;
        m_pl.clear();
        m_mja.clear();
        m_rate.clear();
        m_service.clear();
        m_valid = false;
        m_message.clear();
        m_trafic->setPLOK(0);
        emit formChanged();
        return;
    }
    if (t->getConfigPl() == 1) {
        m_calculated = false;
        m_pl = RoadNumbers::showable(t->getPl()) ? RoadNumbers::significant(t->getPl(), 6) : QString();
    } else {
        m_calculated = true;
        m_mja = RoadNumbers::significant(t->getMJA(), 6);
        if (t->getConfigAccArit() == 1) {
            m_rateKind = Arithmetic;
            m_rate = RoadNumbers::significant(t->getAccArit() * 100, 6);
        } else {
            m_rateKind = Geometric;
            m_rate = RoadNumbers::significant(t->getAccGeom() * 100, 6);
        }
        m_service = RoadNumbers::significant(t->getService(), 6);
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
    m_pl = text;
    control();
}

void RoadTrafficForm::setMjaText(const QString &text)
{
    m_mja = text;
    control();
}

void RoadTrafficForm::setRateText(const QString &text)
{
    m_rate = text;
    control();
}

void RoadTrafficForm::setServiceText(const QString &text)
{
    m_service = text;
    control();
}

void RoadTrafficForm::control()
{
    if (!m_trafic) {
        emit formChanged();
        return;
    }
    bool ok = false;
    m_message.clear();
    if (!m_calculated) {
        const double pl = RoadNumbers::parse(m_pl, &ok);
        m_valid = ok && pl > 0;
        if (m_valid)
            m_trafic->setPl(pl);
        else
            m_message = tr("Trafic cumulé PL : un nombre strictement positif est attendu.");
    } else {
        const double mja = RoadNumbers::parse(m_mja, &ok);
        const bool mjaOk = ok && mja > 0;
        if (mjaOk)
            m_trafic->setMJA(mja);
        const double rate = RoadNumbers::parse(m_rate, &ok);
        // At -100 % or below the traffic vanishes or turns negative: the growth formulas mean nothing there.
        const bool rateOk = ok && rate > -100;
        if (rateOk) {
            if (m_rateKind == Geometric)
                m_trafic->setAccGeom(rate / 100);
            else
                m_trafic->setAccArit(rate / 100);
        }
        const double service = RoadNumbers::parse(m_service, &ok);
        const bool serviceOk = ok && service >= 1;
        if (serviceOk)
            m_trafic->setService(service);
        // A declining arithmetic traffic reaches zero after 1 - 2 / rate years: past that the total would shrink and
        // end negative.
        const bool totalOk =
            !(rateOk && serviceOk && m_rateKind == Arithmetic) || (service - 1) * (rate / 100) * 0.5 + 1 > 0;
        m_valid = mjaOk && rateOk && serviceOk && totalOk;
        if (!mjaOk)
            m_message = tr("Moyenne journalière annuelle : un nombre strictement positif est attendu.");
        else if (!rateOk)
            m_message = tr("Taux d'accroissement : un nombre supérieur à -100 % est attendu.");
        else if (!serviceOk)
            m_message = tr("Durée de service : au moins un an est attendu.");
        else if (!totalOk)
            m_message = tr("Avec ce taux arithmétique négatif, le trafic cumulé deviendrait négatif avant la fin de "
                           "la durée de service.");
        if (m_valid) {
            m_trafic->calcOthers();
            const double pl = m_trafic->getPl();
            if (RoadNumbers::showable(pl) && pl > 0) {
                m_pl = RoadNumbers::significant(pl, 5);
            } else {
                m_pl = QStringLiteral("Nc");
                m_valid = false;
            }
        } else {
            m_pl.clear();
        }
    }
    m_trafic->setPLOK(m_valid ? 1 : 0);
    emit formChanged();
}
