#include "avmaterialchoice.h"

#include "avroadproject.h"
#include "avstdroad.h"
#include "avtrafficform.h"
#include "avvaluesform.h"
#include "material.h"
#include "materialdb.h"
#include "messagenumber.h"
#include "modelcodes.h"
#include "typednumber.h"

#include <QLocale>

#include <cmath>

namespace {

constexpr int ROUTE = 1;
// The heavy-traffic threshold between the weak- and strong-traffic coefficient A of unbound materials.
constexpr double STRONG_TRAFFIC_NE = 250000.0;

QString text(double v)
{
    return MessageNumber::marked(QLocale::c().toString(v, 'g', 10));
}

// A whole number in [low, high], as typed in the calculator's fields.
bool wholeNumber(const QString &typed, int low, int high, int *value)
{
    // Read as every cell reads a number, so that the field takes what its rule says it takes ("2e1" is 20).
    double v = 0.0;
    if (TypedNumber::read(typed, v) != TypedNumber::Fault::None || v != std::round(v) || v < low || v > high)
        return false;
    *value = int(v);
    return true;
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

void AVMaterialChoice::setRefused(const QString &key, bool refused)
{
    if (refused == m_refused.contains(key))
        return;
    if (refused)
        m_refused.append(key);
    else
        m_refused.removeAll(key);
    emit refusedKeysChanged();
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
    const bool bituminous = m_form && m && type == AVValuesForm::Bitumineux;
    m_libPos = bituminous ? libPos : 0;
    m_index = bituminous ? index : -1;
    if (bituminous != m_libraryBituminous) {
        m_libraryBituminous = bituminous;
        emit libraryBituminousChanged();
    }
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
        // The calculator's defaults, kept when the user already gave a temperature or frequency.
        if (m_form->texts().value(QStringLiteral("thetaEq")).toString().isEmpty())
            m_form->setField(QStringLiteral("thetaEq"), QStringLiteral("15"));
        if (m_form->texts().value(QStringLiteral("freq")).toString().isEmpty())
            m_form->setField(QStringLiteral("freq"), QStringLiteral("10"));
        updateEtf();
        locked.append(QStringLiteral("etf"));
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
    } else if (sh == NotApplicableValue && type == AVValuesForm::Bitumineux) {
        // S_h comes from the thickness of the bituminous structure: from the one shown, as the modulus comes from the
        // temperature and frequency shown; empty until one is given.
        if (!updateSh())
            m_form->setField(QStringLiteral("sh"), QString());
        locked.append(QStringLiteral("sh"));
    } else {
        m_form->setField(QStringLiteral("sh"), QString());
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

// The modulus is read at whole degrees and hertz; outside the material's table it has no value, and the field is
// emptied rather than showing the table's marker.
void AVMaterialChoice::updateEtf()
{
    const QVariantMap texts = m_form ? m_form->texts() : QVariantMap();
    int theta = 0;
    int freq = 0;
    const bool thetaOk = wholeNumber(texts.value(QStringLiteral("thetaEq")).toString(), MIN_THETA, MAX_THETA, &theta);
    const bool freqOk = wholeNumber(texts.value(QStringLiteral("freq")).toString(), MIN_FREQ, MAX_FREQ, &freq);
    setRefused(QStringLiteral("thetaEq"), !thetaOk);
    setRefused(QStringLiteral("freq"), !freqOk);
    const Material *m = material(m_libPos, AVValuesForm::Bitumineux, m_index);
    if (!m_libraryBituminous || !m)
        return;
    const int e = thetaOk && freqOk ? m->getE(theta, freq) : 0;
    m_form->setField(QStringLiteral("etf"),
                     e > 0 && e < UndefinedValue ? MessageNumber::marked(QString::number(e)) : QString());
}

void AVMaterialChoice::setThetaEq(const QString &text)
{
    if (!m_form)
        return;
    m_form->setField(QStringLiteral("thetaEq"), text);
    updateEtf();
}

void AVMaterialChoice::setFrequency(const QString &text)
{
    if (!m_form)
        return;
    m_form->setField(QStringLiteral("freq"), text);
    updateEtf();
}

// S_h from the height and the grading; an empty or meaningless height computes nothing, so that no S_h is shown
// for a structure the user has not described.
bool AVMaterialChoice::updateSh()
{
    if (!m_form || !m_form->project() || m_form->materialType() != AVValuesForm::Bitumineux)
        return false;
    double hs = 0.0;
    const QString typed = m_form->texts().value(QStringLiteral("hs")).toString();
    const bool valid = AVTrafficForm::parse(typed, &hs) && hs > 0.0;
    setRefused(QStringLiteral("hs"), !valid && !typed.trimmed().isEmpty());
    if (!valid)
        return false;
    AVStdRoad *av = m_form->project()->getAVStdRoad();
    av->setHs(hs);
    av->setRF(m_form->texts().value(QStringLiteral("rf")).toBool() ? 1 : 0);
    av->calcSh();
    m_form->setField(QStringLiteral("sh"), MessageNumber::cellFixed(av->getDblSh(), 3));
    return true;
}

void AVMaterialChoice::setHs(const QString &text)
{
    if (!m_form)
        return;
    m_form->setField(QStringLiteral("hs"), text);
    updateSh();
}

void AVMaterialChoice::setFineGrading(bool fine)
{
    if (!m_form)
        return;
    m_form->setField(QStringLiteral("rf"), fine ? QStringLiteral("true") : QStringLiteral("false"));
    if (m_form->project())
        m_form->project()->getAVStdRoad()->setRF(fine ? 1 : 0);
    updateSh();
}
