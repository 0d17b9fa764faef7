#include "admissibleledger.h"

#include "avstdroad.h"
#include "layer.h"
#include "stdroadproject.h"
#include "structure.h"
#include "traficroutier.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

struct Input
{
    const char *name;
    double (AVStdRoad::*get)() const;
    bool crit[4]; // an input of criteria 0..3
};

// The inputs of each criterion's value, named as the form labels them; Hs and the fine grading act through S_h, which
// the form derives from them.
const Input INPUTS[] = {
    {"CAM", &AVStdRoad::getDblCAM, {false, true, true, true}},
    {QT_TRANSLATE_NOOP("AdmissibleLedger", "risque"), &AVStdRoad::getDblR, {false, true, true, false}},
    {"NE", &AVStdRoad::getDblNE, {false, true, true, true}},
    {"ε6", &AVStdRoad::getDblEpsi6, {false, true, false, false}},
    {"σ6", &AVStdRoad::getDblSigma6, {false, false, true, false}},
    {"-1/b", &AVStdRoad::getDblMUnB, {false, true, true, false}},
    {"E(10°C, 10Hz)", &AVStdRoad::getDblEDD, {false, true, false, false}},
    {"E(θeq, f)", &AVStdRoad::getDblETF, {false, true, false, false}},
    {"S_h", &AVStdRoad::getDblSh, {false, true, true, false}},
    {"S_n", &AVStdRoad::getDblSn, {false, true, true, false}},
    {"Kc", &AVStdRoad::getDblKc, {false, true, true, false}},
    {"Ks", &AVStdRoad::getDblKs, {false, true, true, false}},
    {"1/Kd", &AVStdRoad::getDblKd, {false, false, true, false}},
    {"A", &AVStdRoad::getDblA, {false, false, false, true}},
    {QT_TRANSLATE_NOOP("AdmissibleLedger", "pente b"), &AVStdRoad::getDblb, {false, false, false, true}},
};

// Two values not given (not numbers) are the same input; so are two values that differ only in the digits that the
// form's text does not carry (it shows ten significant digits and stores what it shows).
bool same(double a, double b)
{
    if (a == b || (std::isnan(a) && std::isnan(b)))
        return true;
    return std::isfinite(a) && std::isfinite(b) && std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

} // namespace

AdmissibleLedger::AdmissibleLedger(StdRoadProject *project) : QObject(project), m_project(project) {}

AdmissibleLedger::Inputs AdmissibleLedger::inputsOf(const Layer *layer) const
{
    Inputs in;
    const AVStdRoad *av = layer ? layer->getAVStdRoad() : nullptr;
    if (!av)
        return in;
    in.criterion = av->getCritere();
    in.material = QString::number(layer->getBibNum()) + QLatin1Char('\t') + layer->getMateriau();
    const int crit = in.criterion >= 0 && in.criterion <= 3 ? in.criterion : 0;
    for (const Input &i : INPUTS) {
        if (!i.crit[crit])
            continue;
        in.values << (av->*i.get)();
        in.names << QString::fromUtf8(i.name);
    }
    const TraficRoutier *traffic = m_project ? m_project->getTraficRoutier() : nullptr;
    in.trafficPl = traffic ? traffic->getPl() : 0.0;
    // NE as the traffic gives it ("NE(PL,CAM)", to the whole axle): a change of that traffic leaves NE behind.
    const double fromPl = av->getDblCAM() * in.trafficPl;
    in.fromTraffic = in.trafficPl > 0 && std::isfinite(fromPl) && std::fabs(av->getDblNE() - std::round(fromPl)) < 0.5;
    return in;
}

QStringList AdmissibleLedger::Inputs::changedSince(const Inputs &earlier) const
{
    QStringList changed;
    if (criterion != earlier.criterion)
        changed << QStringLiteral(QT_TRANSLATE_NOOP("AdmissibleLedger", "critère"));
    if (changed.isEmpty() && values.size() == earlier.values.size()) {
        for (int i = 0; i < values.size(); ++i) {
            if (!same(values.at(i), earlier.values.at(i)))
                changed << names.at(i);
        }
        if (earlier.fromTraffic && !same(trafficPl, earlier.trafficPl))
            changed << QStringLiteral(QT_TRANSLATE_NOOP("AdmissibleLedger", "trafic PL"));
    }
    // The criterion and the coefficients of another material are what that material brings: the user changed the
    // material, and the value was never calculated for it.
    if (!changed.isEmpty() && material != earlier.material)
        return {QStringLiteral(QT_TRANSLATE_NOOP("AdmissibleLedger", "matériau"))};
    return changed;
}

void AdmissibleLedger::calculated(Layer *layer)
{
    if (!layer)
        return;
    connect(layer, &QObject::destroyed, this, &AdmissibleLedger::forget, Qt::UniqueConnection);
    m_calculatedFrom.insert(layer, inputsOf(layer));
    m_droppedFor.remove(layer);
    m_withoutValue.remove(layer);
}

void AdmissibleLedger::calculatedChecked(const Structure *structure)
{
    for (int i = 0; structure && i < structure->getLayerNb(); ++i) {
        Layer *layer = structure->getLayer(i);
        if (layer && layer->getAVStdRoad() && layer->getAVStdRoad()->getBoxChecked())
            calculated(layer);
    }
}

bool AdmissibleLedger::dropStale()
{
    const Structure *s = m_project ? m_project->getStruct(0) : nullptr;
    bool any = false;
    for (int i = 0; s && i < s->getLayerNb(); ++i) {
        Layer *layer = s->getLayer(i);
        const auto earlier = m_calculatedFrom.constFind(layer);
        if (earlier == m_calculatedFrom.constEnd())
            continue;
        const QStringList changed = inputsOf(layer).changedSince(*earlier);
        if (changed.isEmpty())
            continue;
        AVStdRoad *av = layer->getAVStdRoad();
        if (av->getEpsiT() == 0.0 && av->getSigmaT() == 0.0 && av->getEpsiZ() == 0.0)
            m_withoutValue.insert(layer);
        else
            m_withoutValue.remove(layer);
        // 0 is the record's "not calculated", for the value as for Kr.
        av->setEpsiT(0);
        av->setSigmaT(0);
        av->setEpsiZ(0);
        av->setDblKr(0);
        m_calculatedFrom.remove(layer);
        m_droppedFor.insert(layer, changed);
        any = true;
    }
    if (any)
        emit dropped();
    return any;
}

bool AdmissibleLedger::isCurrent(const Layer *layer) const
{
    const auto earlier = m_calculatedFrom.constFind(layer);
    return earlier != m_calculatedFrom.constEnd() && inputsOf(layer).changedSince(*earlier).isEmpty();
}

QStringList AdmissibleLedger::droppedFor(const Layer *layer) const
{
    QStringList names;
    for (const QString &name : m_droppedFor.value(layer))
        names << QCoreApplication::translate("AdmissibleLedger", name.toUtf8().constData());
    return names;
}

bool AdmissibleLedger::droppedWithoutValue(const Layer *layer) const
{
    return m_withoutValue.contains(layer);
}

void AdmissibleLedger::forget(QObject *layer)
{
    m_calculatedFrom.remove(layer);
    m_droppedFor.remove(layer);
    m_withoutValue.remove(layer);
}
