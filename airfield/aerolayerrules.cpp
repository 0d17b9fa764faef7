#include "aerolayerrules.h"

#include "layer.h"
#include "structure.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("AeroLayerRules", text);
}

} // namespace

namespace AeroLayerRules {

QString layerRefusal(int number, double thickness, double modulus, double nu, bool last)
{
    if (!last && !THICKNESS.within(thickness))
        return tr("la couche %1 a une épaisseur de %2 m, hors des épaisseurs %3 que la page et le fichier admettent")
            .arg(number)
            .arg(QuantityRule::held(thickness), THICKNESS.range(QStringLiteral("m")));
    if (!MODULUS.within(modulus))
        return tr("la couche %1 a un module de %2 MPa, hors des modules %3 que la page et le fichier admettent")
            .arg(number)
            .arg(QuantityRule::held(modulus), MODULUS.range(QStringLiteral("MPa")));
    if (!POISSON.within(nu))
        return tr("la couche %1 a un coefficient de Poisson de %2, hors des coefficients %3 que les couches admettent")
            .arg(number)
            .arg(QuantityRule::held(nu), POISSON.range());
    return QString();
}

QString structureRefusal(const Structure *s)
{
    const int n = s ? s->getLayerNb() : 0;
    for (int i = 0; i < n; ++i) {
        const Layer *l = s->getLayer(i);
        const QString why =
            l ? layerRefusal(i + 1, l->getEpaisseur(), l->getModule(), l->getNu(), i == n - 1) : QString();
        if (!why.isEmpty())
            return why;
    }
    return QString();
}

} // namespace AeroLayerRules
