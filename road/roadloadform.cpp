#include "roadloadform.h"

#include "fichiercharge.h"
#include "jumelage.h"
#include "loadrules.h"
#include "platform.h"
#include "roadnumbers.h"

#include <algorithm>
#include <iterator>

namespace {

// What the page takes of each field is what the load file carries of it, on its step: every load the page takes is
// saved and read back as shown. The spacing is written as half of it, each wheel's offset.
QuantityRule::Fault fault(int field, double value)
{
    switch (field) {
    case RoadLoadForm::Radius:
        return LoadRules::RADIUS.fault(value);
    case RoadLoadForm::Pressure:
        return LoadRules::PRESSURE.fault(value);
    case RoadLoadForm::Weight:
        return LoadRules::WHEEL_LOAD_KN.fault(value);
    default:
        return LoadRules::HALF_SPACING.fault(value / 2.0);
    }
}

FichierCharge::Quantity quantityOf(int field)
{
    switch (field) {
    case RoadLoadForm::Radius:
        return FichierCharge::Radius;
    case RoadLoadForm::Pressure:
        return FichierCharge::Pressure;
    case RoadLoadForm::Weight:
        return FichierCharge::WheelLoad;
    default:
        return FichierCharge::Spacing;
    }
}

} // namespace

RoadLoadForm::RoadLoadForm(QObject *parent) : QObject(parent) {}

void RoadLoadForm::setJumelage(Jumelage *load)
{
    if (m_load == load)
        return;
    m_load = load;
    // A load handed over comes from a project made, opened or read from a load file.
    m_filed = filedState();
    emit jumelageChanged();
    this->load();
}

QVector<double> RoadLoadForm::filedState() const
{
    if (!m_load)
        return {};
    return {double(m_load->getOptionJum()),
            double(m_load->getConfigRayon()),
            double(m_load->getConfigPression()),
            double(m_load->getConfigPoidsRoue()),
            m_load->getRayon(),
            m_load->getPression(),
            m_load->getPoidsRoue(),
            m_load->getEntreAxe()};
}

bool RoadLoadForm::edited() const
{
    return filedState() != m_filed;
}

void RoadLoadForm::keepAsFiled()
{
    m_filed = filedState();
    if (m_edited) {
        m_edited = false;
        emit editedChanged();
    }
}

// The form changed: what it shows, and whether the load is still the one filed.
void RoadLoadForm::announce()
{
    emit formChanged();
    const bool now = edited();
    if (now != m_edited) {
        m_edited = now;
        emit editedChanged();
    }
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
        announce();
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
    // A single wheel wider than the spacing becomes two overlapping wheels once "Autre jumelage" is chosen: said
    // at once, and the calculation refuses it until the spacing or the radius is changed.
    m_message = outOfReach();
    announce();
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
        announce();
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
        // A wheel load derived and shown to the ten-thousandth of a kN is given to the tenth the file keeps: the field
        // shows the value now in use.
        if (field == Weight && ok && v >= 0)
            m_text[field] = valueText(field);
    }
    derive();
    // The values shown become the load's: said at once when they cannot be calculated as they are.
    m_message = outOfReach();
    announce();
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
        m_load->setPoidsRoue(LoadRules::wheelLoadOfKn(value));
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
    if (!ok || fault(field, v) != QuantityRule::Fault::None) {
        // The field shows the value in use again: the refused text is said in the message, not left on screen.
        m_text[field] = inUse;
        m_message =
            tr("Valeur refusée : « %1 » ; il faut %2.").arg(text.trimmed(), FichierCharge::expected(quantityOf(field)));
        announce();
        return false;
    }
    // The value is tried on the load with what it derives; a load out of reach is put back as it was, every field
    // showing its value in use.
    const double before[4] = {m_load->getRayon(), m_load->getPression(), m_load->getPoidsRoue(), m_load->getEntreAxe()};
    QString texts[4];
    std::copy(std::begin(m_text), std::end(m_text), std::begin(texts));
    texts[field] = inUse;
    write(field, v);
    if (field == Entraxe || m_checked[field])
        derive();
    const QString problem = outOfReach();
    if (!problem.isEmpty()) {
        m_load->setRayon(before[Radius]);
        m_load->setPression(before[Pressure]);
        m_load->setPoidsRoue(before[Weight]);
        m_load->setEntreAxe(before[Entraxe]);
        std::copy(std::begin(texts), std::end(texts), std::begin(m_text));
        m_message = tr("Valeur refusée : ") + problem;
        announce();
        return false;
    }
    m_message.clear();
    announce();
    return true;
}

// Why the load as it stands cannot be calculated, or saved and read back: a derived value beyond what the load file
// keeps, or twin wheels closer than their diameter (their plates would overlap); empty when it can.
QString RoadLoadForm::outOfReach() const
{
    if (!m_load || option() == 0)
        return QString();
    if (!LoadRules::RADIUS.within(m_load->getRayon()) || !LoadRules::PRESSURE.within(m_load->getPression()) ||
        !LoadRules::WHEEL_LOAD.within(m_load->getPoidsRoue()))
        return tr("la valeur déduite sortirait de ce que le fichier de charge garde : un rayon et une pression jusqu'à "
                  "%1 (m, MPa), un poids par roue jusqu'à %2 kN.")
            .arg(QuantityRule::shown(LoadRules::RADIUS.max()), QuantityRule::shown(LoadRules::WHEEL_LOAD_KN.max()));
    const double diameter = 2 * m_load->getRayon();
    if (option() == 1 && m_load->getEntreAxe() < diameter)
        return tr("les deux roues se chevaucheraient. L'entraxe d (%1 m) doit être au moins égal au diamètre "
                  "d'une roue, 2 R = %2 m.")
            .arg(RoadNumbers::fixed(m_load->getEntreAxe(), 4), RoadNumbers::fixed(diameter, 4));
    return QString();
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
    if (!m_load)
        return 1;
    const int code = m_load->majCharge();
    if (code == 0 && !outOfReach().isEmpty())
        return OUT_OF_REACH;
    return code;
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
