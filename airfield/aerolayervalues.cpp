#include "aerolayervalues.h"

#include "admissiblecodes.h"
#include "avstdroad.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "structure.h"

#include <QStringList>

#include <cmath>

namespace {
constexpr double UNDEFINED = 999999999.0; // the catalogue's mark of a missing value
constexpr double HIGH_TRAFFIC_NE = 250000.0;
constexpr int TENSILE_STRAIN = static_cast<int>(CritereCode::TensileStrain);
constexpr int TENSILE_STRESS = static_cast<int>(CritereCode::TensileStress);
constexpr int VERTICAL_STRAIN = static_cast<int>(CritereCode::VerticalStrain);
constexpr int LOWER_FACE = 1;
constexpr int UPPER_FACE = 0;

bool defined(double value)
{
    return value != UNDEFINED;
}

bool usable(double value)
{
    return std::isfinite(value) && value > 0.0;
}
} // namespace

namespace AeroLayerValues {

Material *catalogueMaterial(const Layer *layer, MaterialDB *db)
{
    if (!layer)
        return nullptr;
    if (layer->getBibMat())
        return layer->getBibMat();
    if (!db || layer->getBibNum() < 1 || layer->getMatType().isEmpty())
        return nullptr;
    return db->getMat(db->getTypeByName(layer->getMatType()), layer->getBibNum() - 1, layer->getMateriau());
}

void takeCatalogueValues(Layer *layer, const Material *m)
{
    AVStdRoad *av = layer ? layer->getAVStdRoad() : nullptr;
    if (!m || !av)
        return;
    const QString type = layer->getMatType();
    if (type == QLatin1String("bitum")) {
        if (defined(m->getEpsi6()))
            av->setDblEpsi6(m->getEpsi6());
        av->setDblEDD(m->getTp10());
        av->setDblETF(layer->getModule());
    } else if (type == QLatin1String("trait") || type == QLatin1String("beton") || type == QLatin1String("soTrait")) {
        if (defined(m->getSigma6()))
            av->setDblSigma6(m->getSigma6());
        const double kd = m->getKd();
        av->setDblKd(kd > 0.0 && kd < 999999.0 ? kd : 1.0);
    }
    if (type == QLatin1String("gntSo")) {
        const double a = av->getDblNE() >= HIGH_TRAFFIC_NE ? m->getFortT() : m->getFaibleT();
        if (defined(a))
            av->setDblA(a);
        if (m->getB() < 0.0)
            av->setDblb(m->getB());
        return;
    }
    if (defined(m->getInvb()))
        av->setDblMUnB(m->getInvb());
    if (m->getSh() > 0.0 && m->getSh() < 111111111.0)
        av->setDblSh(m->getSh());
    if (defined(m->getSN()))
        av->setDblSn(m->getSN());
    if (m->getKc() >= 0.1 && m->getKc() <= 3.5)
        av->setDblKc(m->getKc());
}

void fillDefaults(Structure *structure, MaterialDB *db)
{
    if (!structure)
        return;
    // The base course is the lowest of the leading bituminous layers; its thickness is the height Sh depends on.
    double hs = 0.0;
    for (int i = 0; i < structure->getLayerNb() && structure->getLayer(i)->getMatType() == QLatin1String("bitum"); ++i)
        hs = structure->getLayer(i)->getEpaisseur();
    for (int i = 0; i < structure->getLayerNb(); ++i) {
        Layer *layer = structure->getLayer(i);
        AVStdRoad *av = layer->getAVStdRoad();
        if (!av)
            continue;
        if (const Material *m = catalogueMaterial(layer, db)) {
            av->setDblR(DEFAULT_RISK);
            takeCatalogueValues(layer, m);
        } else {
            av->setDblETF(layer->getModule());
        }
        av->setHs(hs);
        av->calcSh();
        av->calcKr();
        // A tensile strain is largest at the bottom of the asphalt base, a vertical strain at the top of the
        // platform: the planes where the damage is the design's.
        if (av->getCritere() == TENSILE_STRAIN)
            layer->setCalcPlan(LOWER_FACE);
        else if (av->getCritere() == VERTICAL_STRAIN)
            layer->setCalcPlan(UPPER_FACE);
    }
}

QString missingValues(const Layer *layer)
{
    const AVStdRoad *av = layer ? layer->getAVStdRoad() : nullptr;
    if (!av)
        return QString();
    QStringList missing;
    const int critere = av->getCritere();
    if (critere == TENSILE_STRAIN || critere == TENSILE_STRESS) {
        if (!(av->getDblR() > 0.0 && av->getDblR() < 1.0))
            missing << QStringLiteral("Risque");
        if (critere == TENSILE_STRAIN && !usable(av->getDblEpsi6()))
            missing << QStringLiteral("eps6");
        if (critere == TENSILE_STRESS && !usable(av->getDblSigma6()))
            missing << QStringLiteral("sig6");
        if (!usable(av->getDblMUnB()))
            missing << QStringLiteral("-1/b");
        if (!usable(av->getDblKr()))
            missing << QStringLiteral("Kr");
    }
    // A vertical strain without its own A takes the method's default constant: it lacks nothing.
    return missing.join(QStringLiteral(", "));
}

} // namespace AeroLayerValues
