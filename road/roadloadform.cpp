#include "roadloadform.h"

#include "fichiercharge.h"
#include "jumelage.h"
#include "platform.h"
#include "roadnumbers.h"

RoadLoadForm::RoadLoadForm(QObject *parent) : QObject(parent) {}

void RoadLoadForm::setJumelage(Jumelage *load)
{
    if (m_load == load)
        return;
    m_load = load;
    emit jumelageChanged();
    this->load();
}

int RoadLoadForm::option() const
{
    return m_load ? m_load->getOptionJum() : 0;
}

QString RoadLoadForm::valueText(int field) const
{
    switch (field) {
    case Radius:
        return RoadNumbers::fixed(m_load->getRayon(), 4);
    case Pressure:
        return RoadNumbers::fixed(m_load->getPression(), 4);
    case Weight:
        return RoadNumbers::fixed(m_load->getPoidsRoue() * 1000, 4);
    default:
        return RoadNumbers::fixed(m_load->getEntreAxe(), 4);
    }
}

QString RoadLoadForm::totalLoadText() const
{
    if (!m_load)
        return QString();
    const double perWheel = m_load->getPoidsRoue() * 1000; // kN
    const double total = option() == 2 ? perWheel : 2 * perWheel;
    return RoadNumbers::fixed(total, 2) + QStringLiteral(" kN");
}

int RoadLoadForm::checkedCount() const
{
    return int(m_checked[0]) + int(m_checked[1]) + int(m_checked[2]);
}

void RoadLoadForm::load()
{
    m_message.clear();
    if (!m_load) {
        emit formChanged();
        return;
    }
    for (int f = Radius; f <= Entraxe; ++f)
        m_text[f] = valueText(f);
    if (m_load->getNbItems() == 3 || option() == 0) {
        for (bool &c : m_checked)
            c = option() != 0 && m_load->getNbItems() == 3;
    } else {
        m_checked[Radius] = m_load->getConfigRayon() == 1;
        m_checked[Pressure] = m_load->getConfigPression() == 1;
        m_checked[Weight] = m_load->getConfigPoidsRoue() == 1;
        derive();
    }
    emit formChanged();
}

void RoadLoadForm::setOption(int option)
{
    if (!m_load)
        return;
    const int o = (option == 1 || option == 2) ? option : 0;
    if (o == 0) {
        m_load->setOptionJum(0);
        m_load->majCharge();
    } else if (m_load->getOptionJum() != o) {
        m_load->setOptionJum(o);
    }
    load();
}

bool RoadLoadForm::setChecked(int field, bool checked)
{
    if (!m_load || field < Radius || field > Weight)
        return false;
    if (checked == m_checked[field])
        return true;
    if (checked && checkedCount() >= 2) {
        m_message = tr("Deux paramètres sont déjà donnés : décochez-en un avant d'en choisir un autre.");
        emit formChanged();
        return false;
    }
    m_checked[field] = checked;
    m_message.clear();
    switch (field) {
    case Radius:
        m_load->setConfRayon(checked ? 1 : 0);
        break;
    case Pressure:
        m_load->setConfPression(checked ? 1 : 0);
        break;
    default:
        m_load->setConfPoidsRoue(checked ? 1 : 0);
        break;
    }
    if (checked) {
        bool ok = false;
        const double v = RoadNumbers::parse(m_text[field], &ok);
        write(field, ok && v >= 0 ? v : 0);
    }
    derive();
    emit formChanged();
    return true;
}

void RoadLoadForm::write(int field, double value)
{
    switch (field) {
    case Radius:
        m_load->setRayon(value);
        break;
    case Pressure:
        m_load->setPression(value);
        break;
    case Weight:
        m_load->setPoidsRoue(value / 1000);
        break;
    default:
        m_load->setEntreAxe(value);
        break;
    }
}

bool RoadLoadForm::setFieldText(int field, const QString &text)
{
    if (!m_load || field < Radius || field > Entraxe)
        return false;
    const QString inUse = m_text[field];
    m_text[field] = text;
    // An empty field is no value: taken as 0 it would make a plate of radius 0 or a wheel of no weight, which the
    // calculation cannot use, so it is refused like any other text that is not a positive number.
    bool ok = !text.trimmed().isEmpty();
    const double v = ok ? RoadNumbers::parse(text, &ok) : 0.0;
    if (!ok || v < 0) {
        // The field shows the value in use again: the refused text is said in the message, not left on screen.
        m_text[field] = inUse;
        m_message = tr("Valeur refusée : un nombre positif est attendu.");
        emit formChanged();
        return false;
    }
    m_message.clear();
    write(field, v);
    if (field == Entraxe || m_checked[field])
        derive();
    emit formChanged();
    return true;
}

void RoadLoadForm::derive()
{
    if (!m_load || checkedCount() != 2 || option() == 0)
        return;
    const int code = m_load->majCharge();
    for (int f = Radius; f <= Weight; ++f) {
        if (!m_checked[f])
            m_text[f] = (code == 0 || code == 2) ? valueText(f) : QString();
    }
}

int RoadLoadForm::check()
{
    return m_load ? m_load->majCharge() : 1;
}

QVariantMap RoadLoadForm::saveAddress(const QUrl &address)
{
    const QString path = Platform::localPath(address);
    const QString readable = FichierCharge::readableName(path);
    QVariantMap out;
    out.insert(QStringLiteral("address"), path.isEmpty() ? address : QUrl::fromLocalFile(readable));
    out.insert(QStringLiteral("renamed"), FichierCharge::isOldFormatName(path));
    return out;
}

bool RoadLoadForm::isOldFormatName(const QUrl &address)
{
    return FichierCharge::isOldFormatName(Platform::localPath(address));
}
