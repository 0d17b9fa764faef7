/*
 * Picks, for one fatigue-law input of a layer, the rule that bounds it and the words that name it,
 * and hands both to LayerLimits, which builds the text. No state is kept between calls. Text typed
 * on the page enters by typedRefusal with a quantity number, while the structure file's writer
 * enters by layerRefusal.
 */
#include "teqlimits.h"

#include "avstdroad.h"
#include "layerlimits.h"

namespace {

// How the messages name each quantity: with "a" ("la couche 2 a un ε6 de ..."), after "pour" ("valeurs admises pour
// ε6"), and its unit.
struct Words
{
    const char *indefinite;
    const char *definite;
    const char *unit;
};

// Indexed by the quantity's number, so the rows must stay in the order of the enum: ε6, σ6, A,
// -1/b, b. QT_TRANSLATE_NOOP only marks the words; tr translates them at each call.
const Words WORDS[] = {
    {QT_TRANSLATE_NOOP("TEqLimits", "un ε6"), QT_TRANSLATE_NOOP("TEqLimits", "ε6"), "µdef"},
    {QT_TRANSLATE_NOOP("TEqLimits", "un σ6"), QT_TRANSLATE_NOOP("TEqLimits", "σ6"), "MPa"},
    {QT_TRANSLATE_NOOP("TEqLimits", "un coefficient A"), QT_TRANSLATE_NOOP("TEqLimits", "le coefficient A"), "µdef"},
    {QT_TRANSLATE_NOOP("TEqLimits", "un -1/b"), QT_TRANSLATE_NOOP("TEqLimits", "-1/b"), ""},
    {QT_TRANSLATE_NOOP("TEqLimits", "une pente b"), QT_TRANSLATE_NOOP("TEqLimits", "la pente b"), ""},
};

const Words &words(TEqLimits::Quantity q)
{
    return WORDS[static_cast<int>(q)];
}

bool isQuantity(int q)
{
    return q >= TEqLimits::Epsi6 && q <= TEqLimits::B;
}

} // namespace

const QuantityRule &TEqLimits::rule(Quantity q)
{
    switch (q) {
    case Epsi6:
        return EPSI6;
    case Sigma6:
        return SIGMA6;
    case A:
        return A_COEFFICIENT;
    case MinusOneOverB:
        return MINUS_ONE_OVER_B;
    case B:
        break;
    }
    return SLOPE_B;
}

int TEqLimits::strength(int criterion)
{
    return criterion == 2 ? Sigma6 : criterion == 3 ? A : Epsi6;
}

int TEqLimits::slope(int criterion)
{
    return criterion == 3 ? B : MinusOneOverB;
}

QString TEqLimits::typedRefusal(int q, const QString &text)
{
    // The number arrives as a plain int: without this check, words could index outside WORDS.
    if (!isQuantity(q))
        return QString();
    const Quantity quantity = static_cast<Quantity>(q);
    double value = 0.0;
    return LayerLimits::typedRefusal(rule(quantity), tr(words(quantity).definite),
                                     QString::fromUtf8(words(quantity).unit), text, value);
}

QString TEqLimits::expected(Quantity q)
{
    return LayerLimits::describe(rule(q), QString::fromUtf8(words(q).unit));
}

QString TEqLimits::refusal(Quantity q, int number, double value)
{
    return LayerLimits::refusal(rule(q), tr(words(q).indefinite), QString::fromUtf8(words(q).unit), number, value);
}

QString TEqLimits::layerRefusal(int number, const AVStdRoad &av)
{
    // The order decides which message is given: with σ6 and A both refused, only σ6's is returned.
    // Each value is paired with its quantity, so this order need not follow the enum.
    const struct
    {
        Quantity q;
        double value;
    } inputs[] = {{Epsi6, av.getDblEpsi6()},
                  {Sigma6, av.getDblSigma6()},
                  {MinusOneOverB, av.getDblMUnB()},
                  {A, av.getDblA()},
                  {B, av.getDblb()}};
    for (const auto &input : inputs) {
        const QString why = refusal(input.q, number, input.value);
        if (!why.isEmpty())
            return why;
    }
    return QString();
}
