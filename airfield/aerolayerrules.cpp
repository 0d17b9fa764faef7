/*
 * Decides whether the thickness, modulus and Poisson's ratio of airfield layers can be held, and
 * words the refusal when they can't. A structure is walked from its first layer down, each layer
 * being checked for bounds and then for digits. The first refusal met ends the walk and is
 * returned as it stands, so an empty string means that nothing was refused.
 */
#include "aerolayerrules.h"

#include "layer.h"
#include "structure.h"

#include <QCoreApplication>

namespace {

// The texts this file shows, under their context in the English catalogue; a struct, since the translation tool
// files a text by the class its call names.
struct LayerRuleTexts
{
    Q_DECLARE_TR_FUNCTIONS(AeroLayerRules)
};

QString boundsRefusal(int number, double thickness, double modulus, double nu, bool last)
{
    using namespace AeroLayerRules;
    // The last layer's thickness is not typed, so whatever it holds is let through here.
    if (!last && !THICKNESS.within(thickness))
        return LayerRuleTexts::tr(
                   "la couche %1 a une épaisseur de %2 m, hors des épaisseurs %3 que la page et le fichier admettent")
            .arg(number)
            .arg(QuantityRule::held(thickness), THICKNESS.range(QStringLiteral("m")));
    if (!MODULUS.within(modulus))
        return LayerRuleTexts::tr(
                   "la couche %1 a un module de %2 MPa, hors des modules %3 que la page et le fichier admettent")
            .arg(number)
            .arg(QuantityRule::held(modulus), MODULUS.range(QStringLiteral("MPa")));
    if (!POISSON.within(nu))
        return LayerRuleTexts::tr(
                   "la couche %1 a un coefficient de Poisson de %2, hors des coefficients %3 que les couches admettent")
            .arg(number)
            .arg(QuantityRule::held(nu), POISSON.range());
    return QString();
}

} // namespace

namespace AeroLayerRules {

QString layerRefusal(int number, double thickness, double modulus, double nu, bool last)
{
    // Bounds come first, so a value that breaks both rules is refused with its admitted range, not
    // for its digits.
    const QString beyond = boundsRefusal(number, thickness, modulus, nu, last);
    if (!beyond.isEmpty())
        return beyond;
    // Within the bounds, a value the file writes with its six significant digits.
    const struct
    {
        QuantityRule rule;
        // The last layer puts 0.0 here in place of its thickness, which keeps an untyped number
        // from being refused for its digits.
        double value;
        // Only marked for translation in the table; the tr() call in the loop looks it up, so both
        // must use the same context.
        const char *what;
        const char *unit;
    } values[] = {
        {THICKNESS.at(QuantityRule::SIX_DIGITS), last ? 0.0 : thickness,
         QT_TRANSLATE_NOOP("AeroLayerRules", "une épaisseur"), " m"},
        {MODULUS.at(QuantityRule::SIX_DIGITS), modulus, QT_TRANSLATE_NOOP("AeroLayerRules", "un module"), " MPa"},
        {POISSON.at(QuantityRule::SIX_DIGITS), nu, QT_TRANSLATE_NOOP("AeroLayerRules", "un coefficient de Poisson"),
         ""},
    };
    for (const auto &v : values) {
        // A thickness of 0.1234567 m lies within 0 to 10 m but has seven significant digits, so it
        // is refused here.
        if (!v.rule.takes(v.value))
            return LayerRuleTexts::tr(
                       "la couche %1 a %2 de %3, avec plus de chiffres que les six chiffres significatifs que le "
                       "fichier écrit")
                .arg(number)
                .arg(LayerRuleTexts::tr(v.what), QuantityRule::held(v.value) + QString::fromLatin1(v.unit));
    }
    return QString();
}

QString structureRefusal(const Structure *s)
{
    // A null structure counts as having no layers and gives an empty answer.
    const int n = s ? s->getLayerNb() : 0;
    for (int i = 0; i < n; ++i) {
        const Layer *l = s->getLayer(i);
        // Messages count layers from 1: of three layers, i = 2 is layer 3 and the last. A null
        // layer is passed over.
        const QString why =
            l ? layerRefusal(i + 1, l->getEpaisseur(), l->getModule(), l->getNu(), i == n - 1) : QString();
        if (!why.isEmpty())
            return why;
    }
    return QString();
}

} // namespace AeroLayerRules
