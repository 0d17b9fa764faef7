#include "avmaterialchoice.h"

#include "avroadproject.h"
#include "avvaluesform.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"

#include <QLocale>

namespace {

constexpr int ROUTE = 1;
// The heavy-traffic threshold between the weak- and strong-traffic coefficient A of unbound materials.
constexpr double STRONG_TRAFFIC_NE = 250000.0;

QString text(double v)
{
    return QLocale::c().toString(v, 'g', 10);
}

} // namespace

QObject *AVMaterialChoice::materialDB() const
{
    return m_db.data();
}

void AVMaterialChoice::setMaterialDB(QObject *db)
{
    auto *d = qobject_cast<MaterialDB *>(db);
    if (d == m_db)
        return;
    m_db = d;
    emit materialDBChanged();
}

QObject *AVMaterialChoice::form() const
{
    return m_form.data();
}

void AVMaterialChoice::setForm(QObject *form)
{
    auto *f = qobject_cast<AVValuesForm *>(form);
    if (f == m_form)
        return;
    m_form = f;
    emit formChanged();
}

void AVMaterialChoice::setLocked(const QStringList &keys)
{
    if (keys == m_locked)
        return;
    m_locked = keys;
    emit lockedKeysChanged();
}

QStringList AVMaterialChoice::libraryNames() const
{
    QStringList names{tr("autre")};
    for (int b = 0; m_db && b < m_db->get_nbBib(); ++b)
        names.append(m_db->get_bibName(b));
    return names;
}

QStringList AVMaterialChoice::materialNames(int libPos, int type) const
{
    QStringList names;
    if (!m_db || libPos < 1 || libPos > m_db->get_nbBib() || type < 0 || type > 3)
        return names;
    for (int i = 0; i < m_db->get_nbMat(type, libPos - 1, ROUTE); ++i)
        names.append(m_db->getMat(type, libPos - 1, ROUTE, i)->getNom());
    return names;
}

const Material *AVMaterialChoice::material(int libPos, int type, int index) const
{
    if (!m_db || libPos < 1 || libPos > m_db->get_nbBib() || type < 0 || type > 3 || index < 0 ||
        index >= m_db->get_nbMat(type, libPos - 1, ROUTE))
        return nullptr;
    return m_db->getMat(type, libPos - 1, ROUTE, index);
}

// A value of UndefinedValue (or above) means the material does not give it: the field is emptied and left to the user.
void AVMaterialChoice::select(int libPos, int type, int index)
{
    const Material *m = material(libPos, type, index);
    if (!m_form || !m) {
        setLocked({});
        return;
    }
    QStringList locked;
    auto fill = [&](const QString &key, bool given, double value) {
        m_form->setField(key, given ? text(value) : QString());
        if (given)
            locked.append(key);
    };
    const bool defined = true;
    if (type == AVValuesForm::GntSols) {
        const double ne = QLocale::c().toDouble(m_form->texts().value(QStringLiteral("ne")).toString());
        const int a = ne >= STRONG_TRAFFIC_NE ? m->getFortT() : m->getFaibleT();
        fill(QStringLiteral("a"), a < UndefinedValue, a);
        fill(QStringLiteral("b"), m->getB() < 0.0, m->getB());
        setLocked(locked);
        return;
    }
    if (type == AVValuesForm::Bitumineux) {
        fill(QStringLiteral("epsi6"), m->getEpsi6() < UndefinedValue, m->getEpsi6());
        fill(QStringLiteral("edd"), defined, m->getTp10());
        // The equivalent temperature and frequency of the calculator's defaults: 15 °C, 10 Hz.
        fill(QStringLiteral("etf"), defined, m->getE(15.0, 10.0));
    } else {
        fill(QStringLiteral("sigma6"), m->getSigma6() < UndefinedValue, m->getSigma6());
        const double kd = m->getKd();
        const bool kdGiven = kd > 0.0 && kd < UndefinedValue;
        m_form->setField(QStringLiteral("invKd"), kdGiven ? text(1.0 / kd) : QStringLiteral("1"));
        if (kdGiven)
            locked.append(QStringLiteral("invKd"));
    }
    fill(QStringLiteral("munb"), m->getInvb() < UndefinedValue, m->getInvb());
    const double sh = m->getSh();
    if (sh > 0.0 && sh < NotApplicableValue && type != AVValuesForm::Beton) {
        fill(QStringLiteral("sh"), true, sh);
    } else if (sh > 0.0 && sh < NotApplicableValue) {
        m_form->setField(QStringLiteral("sh"), text(sh)); // concrete: given but editable
    } else {
        m_form->setField(QStringLiteral("sh"), QString());
        if (sh == NotApplicableValue && type == AVValuesForm::Bitumineux)
            locked.append(QStringLiteral("sh"));
    }
    m_form->setField(QStringLiteral("sn"), m->getSN() < UndefinedValue ? text(m->getSN()) : QString());
    locked.append(QStringLiteral("sn"));
    const double kc = m->getKc();
    const bool kcGiven = kc >= 0.1 && kc <= 3.5;
    m_form->setField(QStringLiteral("kc"), kcGiven ? text(kc * 10.0) : QStringLiteral("10"));
    if (kcGiven)
        locked.append(QStringLiteral("kc"));
    setLocked(locked);
}
