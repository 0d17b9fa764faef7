#include "aerolayervalues.h"

#include "admissiblecodes.h"
#include "avstdroad.h"
#include "layer.h"
#include "libraryvalues.h"
#include "material.h"
#include "materialdb.h"
#include "normallaw.h"
#include "structure.h"

#include <QStringList>

#include <cmath>

namespace {
constexpr int CODE_TENSILE_STRAIN = static_cast<int>(CritereCode::TensileStrain);
constexpr int CODE_TENSILE_STRESS = static_cast<int>(CritereCode::TensileStress);
constexpr int CODE_VERTICAL_STRAIN = static_cast<int>(CritereCode::VerticalStrain);
constexpr int LOWER_FACE = 1;
constexpr int UPPER_FACE = 0;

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
    if (m && av)
        LibraryValues::take(*av, *m, layer->getModule());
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
        const Material *m = catalogueMaterial(layer, db);
        if (m)
            av->setDblR(DEFAULT_RISK);
        LibraryValues::takeOnLayer(layer, m);
        av->setHs(hs);
        av->calcSh();
        av->calcKr();
        // A tensile strain is largest at the bottom of the asphalt base, a vertical strain at the top of the
        // platform: the planes where the damage is the design's.
        if (av->getCritere() == CODE_TENSILE_STRAIN)
            layer->setCalcPlan(LOWER_FACE);
        else if (av->getCritere() == CODE_VERTICAL_STRAIN)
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
    if (critere == CODE_TENSILE_STRAIN || critere == CODE_TENSILE_STRESS) {
        // A risk the method's quantile does not reach (a file may carry one) would be calculated as another one.
        if (!NormalLaw::quantileReaches(av->getDblR()))
            missing << QStringLiteral("Risque");
        if (critere == CODE_TENSILE_STRAIN && !usable(av->getDblEpsi6()))
            missing << QStringLiteral("eps6");
        if (critere == CODE_TENSILE_STRESS && !usable(av->getDblSigma6()))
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
