#include "libraryvalues.h"

#include "avstdroad.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"

#include <QPair>
#include <QString>
#include <QVector>

#include <cmath>
#include <vector>

namespace {

// How near a stored Ks is to a choice of the admissible-values page's list to be that choice.
constexpr double KS_TOLERANCE = 1e-4;

bool isBound(const QString &type)
{
    return type == QLatin1String("trait") || type == QLatin1String("beton") || type == QLatin1String("soTrait");
}

// The admissible-value inputs a layer may hold typed over its material's, by the names it holds them under.
struct TypedInput
{
    const char *name;
    double (AVStdRoad::*get)() const;
    void (AVStdRoad::*set)(double);
};
const TypedInput TYPED_INPUTS[] = {
    {TypedValue::EPSI6, &AVStdRoad::getDblEpsi6, &AVStdRoad::setDblEpsi6},
    {TypedValue::SIGMA6, &AVStdRoad::getDblSigma6, &AVStdRoad::setDblSigma6},
    {TypedValue::MUNB, &AVStdRoad::getDblMUnB, &AVStdRoad::setDblMUnB},
    {TypedValue::SH, &AVStdRoad::getDblSh, &AVStdRoad::setDblSh},
    {TypedValue::SN, &AVStdRoad::getDblSn, &AVStdRoad::setDblSn},
    {TypedValue::KC, &AVStdRoad::getDblKc, &AVStdRoad::setDblKc},
    {TypedValue::KD, &AVStdRoad::getDblKd, &AVStdRoad::setDblKd},
    {TypedValue::A, &AVStdRoad::getDblA, &AVStdRoad::setDblA},
    {TypedValue::B, &AVStdRoad::getDblb, &AVStdRoad::setDblb},
};

} // namespace

namespace LibraryValues {

int criterionOfType(const QString &type)
{
    if (type == QLatin1String("bitum"))
        return 1;
    if (isBound(type))
        return 2;
    if (type == QLatin1String("gntSo") || type == QLatin1String("plateForme"))
        return 3;
    return 0;
}

void take(AVStdRoad &av, const Material &m, double layerModulus)
{
    const QString type = m.getType();
    if (type == QLatin1String("gntSo")) {
        // The unbound strain law has no fatigue slope nor calibration coefficients of its own.
        const int a = av.getDblNE() >= HIGH_TRAFFIC_NE ? m.getFortT() : m.getFaibleT();
        if (a != UndefinedValue)
            av.setDblA(a);
        if (m.getB() < 0.0)
            av.setDblb(m.getB());
        return;
    }
    if (type == QLatin1String("bitum")) {
        if (m.getEpsi6() < UndefinedValue)
            av.setDblEpsi6(m.getEpsi6());
        av.setDblEDD(m.getTp10());
        av.setDblETF(layerModulus);
    } else if (isBound(type)) {
        if (m.getSigma6() < UndefinedValue)
            av.setDblSigma6(m.getSigma6());
        // Kd, the reduction for the discontinuities of a bound layer (shrinkage cracks, joints), is 1 where the
        // library gives none.
        const double kd = m.getKd();
        av.setDblKd(kd > 0.0 && kd < 999999.0 ? kd : DEFAULT_KD);
    }
    if (m.getInvb() < UndefinedValue)
        av.setDblMUnB(m.getInvb());
    // Sh, the dispersion of the laid thickness (m): the library marks it not applicable for asphalt and concrete,
    // whose Sh the project computes from the base-course height.
    if (m.getSh() > 0.0 && m.getSh() < NotApplicableValue)
        av.setDblSh(m.getSh());
    if (m.getSN() != UndefinedValue)
        av.setDblSn(m.getSN());
    // Kc calibrates the method against the behaviour of real pavements; a number outside 0.1 ... 3.5 is not one, and
    // the layer keeps its own.
    if (m.getKc() >= 0.1 && m.getKc() <= 3.5)
        av.setDblKc(m.getKc());
}

void takeOnLayer(Layer *layer, const Material *material)
{
    AVStdRoad *av = layer ? layer->getAVStdRoad() : nullptr;
    if (!av)
        return;
    if (!material) {
        av->setDblETF(layer->getModule());
        return;
    }
    // A value typed on the layer stays its own.
    QVector<QPair<const TypedInput *, double>> typed;
    for (const TypedInput &input : TYPED_INPUTS) {
        if (layer->isTyped(QLatin1String(input.name)))
            typed.append({&input, (av->*input.get)()});
    }
    take(*av, *material, layer->getModule());
    for (const auto &held : qAsConst(typed))
        (av->*held.first->set)(held.second);
}

const Material *roadMaterialOf(const Layer *layer, const MaterialDB *db)
{
    if (!layer || layer->getBibNum() <= 0)
        return nullptr;
    if (layer->getBibMat())
        return layer->getBibMat();
    if (!db)
        return nullptr;
    const int route = static_cast<int>(VoieIndex::Route);
    for (int type = 0; type < db->get_nbTypes(); ++type) {
        const int n = db->get_nbMat(type, layer->getBibNum() - 1, route);
        if (layer->getMatNum() >= 0 && layer->getMatNum() < n) {
            const Material *m = db->getMat(type, layer->getBibNum() - 1, route, layer->getMatNum());
            if (m && m->getNom() == layer->getMateriau())
                return m;
        }
    }
    return nullptr;
}

bool hasThermalValues(const Layer *layer)
{
    return layer && layer->getBibNum() > 0 && layer->getMatType() == QLatin1String("bitum");
}

bool shFromBaseCourse(const Layer &layer, int criterion, bool automatic)
{
    if (criterion != 1)
        return false;
    return automatic || (layer.getBibNum() > 0 && layer.getMatType() == QLatin1String("bitum"));
}

void takeSoilThermalValues(Layer &layer)
{
    layer.setRo(2000.0);
    layer.setW(1.0);
    layer.setLdang(2.0);
    layer.setLdag(2.0);
    layer.setBibNumMatType(-1);
}

bool hasSoilThermalValues(const Layer &layer)
{
    return layer.getBibNumMatType() < 0 && layer.getRo() == 2000.0 && layer.getW() == 1.0 && layer.getLdang() == 2.0 &&
           layer.getLdag() == 2.0;
}

TrafficSettings trafficSettingsOf(const AVStdRoad &from)
{
    return {from.getBoxChecked(), from.getDblCAM(), from.getDblR(), from.getDblNE(),
            from.getDblKs(),      from.getHs(),     from.getRF(),   from.getDblSh()};
}

void keepTrafficSettings(AVStdRoad &to, const TrafficSettings &from)
{
    to.setBoxChecked(from.checked);
    to.setDblCAM(from.cam);
    to.setDblR(from.risk);
    to.setDblNE(from.ne);
    to.setDblKs(from.ks);
    to.setHs(from.hs);
    to.setRF(from.rf);
    // S_h of a bituminous or concrete layer comes from the base course, not from its library.
    to.setDblSh(from.sh);
}

bool sameClass(const QString &from, int fromCriterion, const QString &to)
{
    // A free layer's type names no class ("autre", or none): its value's criterion tells what it was. A platform class
    // is an unbound material as a layer of the platform: one class.
    const auto unbound = [](const QString &type) {
        return criterionOfType(type) == 3 ? QStringLiteral("gntSo") : type;
    };
    return criterionOfType(from) == 0 ? fromCriterion == criterionOfType(to) : unbound(from) == unbound(to);
}

NoticeWords takeTrafficSettings(AVStdRoad &av, const TrafficSettings &traffic, bool sameClass, const QString &fromName,
                                const QString &toName, int fromCriterion)
{
    av.setToDefaultValues();
    if (sameClass) {
        keepTrafficSettings(av, traffic);
        return {};
    }
    return settingsNotKept(traffic, fromCriterion, trafficSettingsOf(av), fromName, toName);
}

NoticeWords ksWords(double ks)
{
    // The page offers Ks as 1/1.2, 1/1.1, 1/1.065 and 1, by the platform's modulus; it reads a stored Ks as one of
    // them within this tolerance.
    for (const double divisor : {1.2, 1.1, 1.065}) {
        if (std::fabs(ks - 1.0 / divisor) <= KS_TOLERANCE)
            return NoticeWords(nullptr, "1/%1").arg(NoticeWords::significant(divisor, 4));
    }
    if (std::fabs(ks - 1.0) <= KS_TOLERANCE)
        return NoticeWords::plain(QStringLiteral("1"));
    return NoticeWords::significant(ks, 12);
}

NoticeWords settingsNotKept(const TrafficSettings &before, int criterion, const TrafficSettings &now,
                            const QString &fromName, const QString &toName)
{
    // The page gives a layer checked on the platform's strain no risk nor Ks: a value of them it holds (read from a
    // file, or from a class it had) is none the user set. A layer of no criterion shows none: every one set is named.
    const bool fatigue = criterion != 3;
    const auto words = [](const char *source) { return NoticeWords("LibraryValues", source); };
    std::vector<NoticeWords> values;
    if (before.cam != 0.0 && before.cam != now.cam)
        values.push_back(
            words(QT_TRANSLATE_NOOP("LibraryValues", "CAM %1")).arg(NoticeWords::significant(before.cam, 12)));
    if (fatigue && before.risk != 0.0 && before.risk != now.risk)
        values.push_back(words(QT_TRANSLATE_NOOP("LibraryValues", "risque %1 %"))
                             .arg(NoticeWords::significant(before.risk * 100.0, 12)));
    if (before.ne != 0.0 && before.ne != now.ne)
        values.push_back(
            words(QT_TRANSLATE_NOOP("LibraryValues", "NE %1")).arg(NoticeWords::significant(before.ne, 12)));
    if (fatigue && before.ks != 0.0 && before.ks != now.ks)
        values.push_back(words(QT_TRANSLATE_NOOP("LibraryValues", "Ks %1")).arg(ksWords(before.ks)));
    std::vector<NoticeWords> lost;
    if (!values.empty()) {
        NoticeWords list = values.back();
        if (values.size() > 1)
            list = words(QT_TRANSLATE_NOOP("LibraryValues", "%1 et %2"))
                       .arg(NoticeWords::joined(std::vector<NoticeWords>(values.begin(), values.end() - 1),
                                                NoticeWords::plain(QStringLiteral(", "))))
                       .arg(values.back());
        lost.push_back(words(QT_TRANSLATE_NOOP("LibraryValues", "%1 non repris")).arg(list));
    }
    if (before.checked && !now.checked)
        lost.push_back(words(QT_TRANSLATE_NOOP("LibraryValues", "case décochée")));
    if (lost.empty())
        return {};
    return words(QT_TRANSLATE_NOOP("LibraryValues",
                                   "%1 n'est pas de la classe de matériau de %2 : sa valeur admissible repart des "
                                   "réglages d'une nouvelle couche (%3), à saisir de nouveau sur la page des valeurs "
                                   "admissibles"))
        .arg(toName.isEmpty() ? words(QT_TRANSLATE_NOOP("LibraryValues", "la couche sans matériau"))
                              : NoticeWords::plain(toName))
        .arg(fromName.isEmpty() ? words(QT_TRANSLATE_NOOP("LibraryValues", "la couche sans matériau"))
                                : NoticeWords::plain(fromName))
        .arg(NoticeWords::joined(lost, NoticeWords::plain(QStringLiteral(", "))));
}

} // namespace LibraryValues
