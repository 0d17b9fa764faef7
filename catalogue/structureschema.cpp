/*
 * Turns a structure into a list of maps ready to draw, without changing it or keeping any state.
 * rows first gathers the values of each layer, using materialText and pictureName, then adjusts
 * one interface for phase 2, and adds the captions last. heightSum works on the finished rows.
 */
#include "structureschema.h"

#include "layer.h"
#include "messagenumber.h"
#include "structure.h"

#include <QVariantMap>

#include <cmath>

namespace {

constexpr double MIN_ROW_SHARE = 5.0; // in the unit of "epaisseur": every road layer counts the same
constexpr int PLATFORM_CODE = 0;
constexpr int SLIDING_CODE = 1;

} // namespace

StructureSchema::StructureSchema(QObject *parent) : QObject(parent) {}

QVariantList StructureSchema::rows(Structure *structure, double platformThickness, int phaseChoice) const
{
    QVariantList result;
    if (!structure)
        return result;
    const int n = structure->getLayerNb();
    // Rows are held here rather than put straight into the result, because an interface code can
    // still change once all are known.
    QList<QVariantMap> maps;
    for (int i = 0; i < n; ++i) {
        const Layer *layer = structure->getLayer(i);
        const bool platform = i == n - 1;
        QVariantMap row;
        row.insert(QStringLiteral("epaisseur"), platform ? platformThickness : layer->getEpaisseur());
        row.insert(QStringLiteral("materiau"), layer->getMateriau());
        // The type follows the material name, whereas the platform flag follows the position.
        const QString typeMat =
            layer->getMateriau().contains(QLatin1String("pf")) ? QStringLiteral("plateForme") : layer->getMatType();
        row.insert(QStringLiteral("typeMat"), typeMat);
        // The shift by 1 frees 0 for the platform, which has no caption: interface code 0 becomes
        // 1, "glissant".
        row.insert(QStringLiteral("interf"), platform ? PLATFORM_CODE : layer->getInterface() + 1);
        row.insert(QStringLiteral("texte"), materialText(layer->getMateriau(), layer->getEpaisseur(), platform));
        row.insert(QStringLiteral("image"), pictureName(typeMat));
        row.insert(QStringLiteral("index"), i);
        maps << row;
    }
    // Phase 2 of a phased structure: its lowest bound layer, fatigued, no longer holds to the layer above it.
    if (n >= 3 && phaseChoice == 1 && structure->getPhase() == 1)
        maps[n - 3].insert(QStringLiteral("interf"), SLIDING_CODE);
    // Captions come after the phase change so that they agree with it: with 4 rows, row 1 gets
    // code 1 and reads as sliding.
    for (QVariantMap &row : maps) {
        row.insert(QStringLiteral("interfTxt"), interfaceCaption(row.value(QStringLiteral("interf")).toInt()));
        result << row;
    }
    return result;
}

QString StructureSchema::interfaceCaption(int interf) const
{
    switch (interf) {
    case 1:
        return tr("glissant");
    case 2:
        return tr("collé");
    case 3:
        return tr("1/2 collé");
    default:
        return QString();
    }
}

QString StructureSchema::materialText(const QString &materiau, double epaisseur, bool platform) const
{
    if (platform)
        return materiau + QStringLiteral(" : ") + tr("infini");
    // Tenths of a centimetre, rounded half up: 0.025 m reads 2.5 cm, 0.12 m reads 12 cm.
    const double cm = std::floor(epaisseur * 1000.0 + 0.5) / 10.0;
    // The 'g' format drops trailing zeros: 12, not 12.0.
    return materiau + QStringLiteral(" : ") + MessageNumber::marked(QString::number(cm, 'g', 12)) +
           QStringLiteral(" cm");
}

QString StructureSchema::pictureName(const QString &typeMat) const
{
    static const QStringList known{QStringLiteral("beton"), QStringLiteral("bitum"), QStringLiteral("gntSo"),
                                   QStringLiteral("trait"), QStringLiteral("plateForme")};
    return (known.contains(typeMat) ? typeMat : QStringLiteral("autre")) + QStringLiteral(".png");
}

double StructureSchema::heightSum(const QVariantList &rows) const
{
    // With road layers of 0.06, 0.12 and 0.15 and a platform of 10, the sum is 5 + 5 + 5 + 10 =
    // 25.
    double sum = 0.0;
    for (const QVariant &row : rows)
        sum += std::max(row.toMap().value(QStringLiteral("epaisseur")).toDouble(), MIN_ROW_SHARE);
    return sum;
}
