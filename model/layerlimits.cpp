/*
 * Decides whether each number of a layer fits what a page takes or a file writes, and builds the
 * French messages that refuse it. A quantity is first turned into a rule, by file step or by page,
 * and that rule is then asked for its verdict and for the bounds and step the message quotes.
 * Checks on a whole layer or structure go through the single-value checks and hand back the first
 * refusal found. An empty string means accepted throughout, so callers test for emptiness. Nothing
 * here keeps state: the functions work from constants and their arguments.
 */
#include "layerlimits.h"

#include "layer.h"
#include "layerrecord.h"
#include "messagenumber.h"
#include "modelcodes.h"
#include "structure.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// How the messages name each quantity: with "a" ("la couche 2 a une épaisseur de ..."), after "pour" ("valeurs
// admises pour l'épaisseur"), and its unit.
struct Words
{
    const char *indefinite;
    const char *definite;
    const char *unit;
};

// Rows are indexed by the numeric value of Quantity, so they must stay in the order of that enum,
// and a new quantity needs its row at the same position. The macro only marks the texts for
// translation; tr() looks them up later, which works because the context given here is the class
// name.
const Words WORDS[] = {
    {QT_TRANSLATE_NOOP("LayerLimits", "une épaisseur"), QT_TRANSLATE_NOOP("LayerLimits", "l'épaisseur"), "m"},
    {QT_TRANSLATE_NOOP("LayerLimits", "un module"), QT_TRANSLATE_NOOP("LayerLimits", "le module"), "MPa"},
    {QT_TRANSLATE_NOOP("LayerLimits", "un coefficient de Poisson"),
     QT_TRANSLATE_NOOP("LayerLimits", "le coefficient de Poisson"), ""},
    {QT_TRANSLATE_NOOP("LayerLimits", "une température"), QT_TRANSLATE_NOOP("LayerLimits", "la température"), "°C"},
    {QT_TRANSLATE_NOOP("LayerLimits", "une fréquence"), QT_TRANSLATE_NOOP("LayerLimits", "la fréquence"), "Hz"},
    {QT_TRANSLATE_NOOP("LayerLimits", "une masse volumique"), QT_TRANSLATE_NOOP("LayerLimits", "la masse volumique"),
     "kg/m3"},
    {QT_TRANSLATE_NOOP("LayerLimits", "une teneur en eau"), QT_TRANSLATE_NOOP("LayerLimits", "la teneur en eau"), "%"},
    {QT_TRANSLATE_NOOP("LayerLimits", "une conductivité thermique non gelée"),
     QT_TRANSLATE_NOOP("LayerLimits", "la conductivité thermique non gelée"), "W/m.°C"},
    {QT_TRANSLATE_NOOP("LayerLimits", "une conductivité thermique gelée"),
     QT_TRANSLATE_NOOP("LayerLimits", "la conductivité thermique gelée"), "W/m.°C"},
};

// There is no bounds check: a q outside the enum, or one without a row, would read past the table.
const Words &words(LayerLimits::Quantity q)
{
    return WORDS[static_cast<int>(q)];
}

// Units such as "°C" hold non-ASCII characters, hence the explicit UTF-8. The Poisson ratio gives
// an empty string, which callers test so that no stray space follows the number.
QString unitOf(LayerLimits::Quantity q)
{
    return QString::fromUtf8(words(q).unit);
}

// These two quantities may hold 9999, which lies outside their bounds (60 and 30 at most) and so
// has to be let through apart from the rule.
bool hasMark(LayerLimits::Quantity q)
{
    return q == LayerLimits::Temperature || q == LayerLimits::Frequency;
}

QString step(int decimals)
{
    // A negative count of decimals means significant digits instead. It has to be caught before
    // the switch, whose default would word it as a ten-thousandth.
    if (decimals < 0)
        return LayerLimits::tr(", à six chiffres significatifs au plus");
    switch (decimals) {
    case 0:
        return LayerLimits::tr(", en nombre entier");
    case 1:
        return LayerLimits::tr(", au dixième près");
    case 2:
        return LayerLimits::tr(", au centième près");
    case 3:
        return LayerLimits::tr(", au millième près");
    default:
        return LayerLimits::tr(", au dix-millième près");
    }
}

// A value within the bounds that the file would write as another: the words name the step it is written at and the
// value it would come back as, not the bounds it lies within ("la couche 2 a un coefficient de Poisson de 0.49999 :
// le fichier l'écrit au millième près, et le relirait 0.5").
QString offStep(const QuantityRule &rule, int number, const QString &indefinite, double value, const QString &unit)
{
    const QString withUnit = unit.isEmpty() ? QString() : QLatin1Char(' ') + unit;
    // The step's words without the comma that joins them to the bounds elsewhere.
    QString at = step(rule.decimals());
    if (at.startsWith(QLatin1String(", ")))
        at.remove(0, 2);
    // The four texts go in through one arg() call, which replaces their markers in a single pass;
    // chained calls would search the inserted text again, and a unit may itself be "%".
    return LayerLimits::tr("la couche %1 a %2 de %3 : le fichier l'écrit %4, et le relirait %5")
        .arg(number)
        .arg(indefinite, QuantityRule::held(value) + withUnit, at, QuantityRule::held(rule.stepped(value)) + withUnit);
}

// "la couche 2 a une épaisseur de 0.0004 m, hors des valeurs admises : ...".
QString outside(int number, const QString &indefinite, double value, const QString &unit, const QString &expected)
{
    return LayerLimits::tr("la couche %1 a %2 de %3, hors des valeurs admises : %4")
        .arg(number)
        .arg(indefinite, QuantityRule::held(value) + (unit.isEmpty() ? QString() : QLatin1Char(' ') + unit), expected);
}

// Why text typed is not a value rule takes, followed by what it takes (allowed); empty when it is one.
QString typed(const QuantityRule &rule, const QString &allowed, const QString &text, double &value)
{
    const QString typed = text.trimmed();
    switch (rule.read(typed, value, true)) {
    case QuantityRule::Fault::None:
        return QString();
    case QuantityRule::Fault::NotNumber:
        return LayerLimits::tr("« %1 » n'est pas un nombre.").arg(typed) + QLatin1Char(' ') + allowed;
    case QuantityRule::Fault::OutOfRange:
        return LayerLimits::tr("%1 est hors des valeurs admises.").arg(MessageNumber::typed(typed)) + QLatin1Char(' ') +
               allowed;
    // Leaves the switch for the message below, so that every path of the function ends in a
    // return.
    case QuantityRule::Fault::OffStep:
        break;
    }
    // The page types a value at its step; a file may carry more digits (a value from a library), but not this field.
    return LayerLimits::tr("%1 a plus de décimales que ce champ n'en prend.").arg(MessageNumber::typed(typed)) +
           QLatin1Char(' ') + allowed;
}

} // namespace

// The two conductivities share one rule, returned after the switch. With no default label, a
// compiler that checks enum switches can point out a new quantity left out here; it would
// otherwise silently get the conductivity's bounds.
const QuantityRule &LayerLimits::rule(Quantity q)
{
    switch (q) {
    case Thickness:
        return THICKNESS;
    case Modulus:
        return MODULUS;
    case Nu:
        return NU;
    case Temperature:
        return TEMPERATURE;
    case Frequency:
        return FREQUENCY;
    case Density:
        return DENSITY;
    case WaterContent:
        return WATER_CONTENT;
    case UnfrozenConductivity:
    case FrozenConductivity:
        break;
    }
    return CONDUCTIVITY;
}

// Returned by value, because the result may be a rule made here with another step and not one of
// the constants. A modulus of 2500.5 MPa shows the difference: it is off the step of StructureFile
// (no decimal) but fits ShortForm (one decimal) and SixDigits.
QuantityRule LayerLimits::rule(Quantity q, Step step)
{
    const QuantityRule &r = rule(q);
    const bool thermal = q == Density || q == WaterContent || q == UnfrozenConductivity || q == FrozenConductivity;
    switch (step) {
    case Step::StructureFile:
        break;
    case Step::ShortForm:
        return q == Modulus ? r.at(1) : r;
    case Step::SixDigits:
        return r.at(QuantityRule::SIX_DIGITS);
    }
    // The thermal values are in no structure file: every file that holds them writes six significant digits.
    return thermal ? r.at(QuantityRule::SIX_DIGITS) : r;
}

// Thickness, modulus, Poisson ratio and water content have no page rule of their own and use the
// file's. The others are stricter on a page: a frequency of 1 Hz fits a file but not a page, which
// starts at 2.
const QuantityRule &LayerLimits::pageRule(Quantity q)
{
    switch (q) {
    case Temperature:
        return PAGE_TEMPERATURE;
    case Frequency:
        return PAGE_FREQUENCY;
    case Density:
        return PAGE_DENSITY;
    case UnfrozenConductivity:
    case FrozenConductivity:
        return PAGE_CONDUCTIVITY;
    default:
        return rule(q);
    }
}

bool LayerLimits::holds(Quantity q, double value, Step step)
{
    return rule(q, step).takes(value) || (hasMark(q) && value == NOT_APPLICABLE);
}

QString LayerLimits::describe(const QuantityRule &rule, const QString &unit)
{
    // The step's words bring their own leading comma, so the pieces are joined without a
    // separator.
    QString text = rule.range(unit) + step(rule.decimals());
    if (rule.zeroNotGiven())
        text += tr(", ou 0 (valeur non donnée)");
    return text;
}

// The page wording leaves out 9999, since the page rules do not take it. Step is a scoped enum and
// does not convert to bool, so the two overloads cannot be confused.
QString LayerLimits::expected(Quantity q, bool page)
{
    return page ? describe(pageRule(q), unitOf(q)) : expected(q, Step::StructureFile);
}

QString LayerLimits::expected(Quantity q, Step step)
{
    QString text = describe(rule(q, step), unitOf(q));
    if (hasMark(q))
        text += tr(", ou 9999 (sans objet)");
    return text;
}

QString LayerLimits::refusal(Quantity q, int number, double value, Step step)
{
    // Must come first: the rule alone would find 9999 out of range for a temperature or a
    // frequency.
    if (holds(q, value, step))
        return QString();
    // Within the bounds but between steps, the message says what would be read back; listing
    // bounds the value already respects would not explain the refusal.
    if (rule(q, step).fault(value) == QuantityRule::Fault::OffStep)
        return offStep(rule(q, step), number, tr(words(q).indefinite), value, unitOf(q));
    return outside(number, tr(words(q).indefinite), value, unitOf(q), expected(q, step));
}

QString LayerLimits::changed(Quantity q, int number, double held, double back)
{
    if (QuantityRule::sameValue(held, back))
        return QString();
    const QString unit = unitOf(q).isEmpty() ? QString() : QLatin1Char(' ') + unitOf(q);
    return tr("la couche %1 a %2 de %3 : le fichier ne garde pas cette valeur, qui serait relue %4")
        .arg(number)
        .arg(tr(words(q).indefinite), QuantityRule::held(held) + unit, QuantityRule::held(back) + unit);
}

// Unlike the overload taking a Quantity, this one makes no exception for 9999: given TEMPERATURE
// and 9999, it answers that the value is out of bounds.
QString LayerLimits::refusal(const QuantityRule &rule, const QString &indefinite, const QString &unit, int number,
                             double value)
{
    if (rule.fault(value) == QuantityRule::Fault::OffStep)
        return offStep(rule, number, indefinite, value, unit);
    return rule.takes(value) ? QString() : outside(number, indefinite, value, unit, describe(rule, unit));
}

QString LayerLimits::changedLayer(int number, const Layer &held, const LayerRecord &back, bool last, bool thermal)
{
    const struct
    {
        Quantity q;
        double held;
        double back;
    } values[] = {{Thickness, held.getEpaisseur(), back.epaisseur},
                  {Modulus, held.getModule(), back.module},
                  {Nu, held.getNu(), back.nu},
                  {Temperature, held.getTemperature(), back.temperature},
                  {Frequency, held.getFrequence(), back.frequence},
                  {Density, held.getRo(), back.ro},
                  {WaterContent, held.getW(), back.w},
                  {UnfrozenConductivity, held.getLdang(), back.ldang},
                  {FrozenConductivity, held.getLdag(), back.ldag}};
    for (const auto &v : values) {
        // Relies on two orders: the thermal quantities come last in the enum, from Density on, and
        // last in the table above. A non-thermal row added after them would be skipped whenever
        // thermal is false.
        if (!thermal && v.q >= Density)
            break;
        if (last && v.q == Thickness)
            continue;
        const QString why = changed(v.q, number, v.held, v.back);
        if (!why.isEmpty())
            return why;
    }
    return QString();
}

QString LayerLimits::layerRefusal(int number, double metres, double mpa, double nu, double celsius, double hertz,
                                  bool last, Step step)
{
    QString why = last ? QString() : refusal(Thickness, number, metres, step);
    const struct
    {
        Quantity q;
        double value;
    } others[] = {{Modulus, mpa}, {Nu, nu}, {Temperature, celsius}, {Frequency, hertz}};
    // The loop runs to its end, but the emptiness test keeps the first refusal: with both the
    // Poisson ratio and the frequency wrong, only the ratio is reported.
    for (const auto &o : others) {
        if (why.isEmpty())
            why = refusal(o.q, number, o.value, step);
    }
    return why;
}

QString LayerLimits::structureRefusal(const Structure *s, Step step)
{
    // A null structure counts as having no layers and so gives no refusal.
    const int n = s ? s->getLayerNb() : 0;
    for (int i = 0; i < n; ++i) {
        const Layer *l = s->getLayer(i);
        if (!l)
            continue;
        // Messages count layers from 1. In a structure of four, index 3 is the platform, reported
        // as layer 4, and its thickness is not checked; a single layer is itself the platform.
        // Thermal values are not looked at here: thermalRefusal checks those.
        const QString why = layerRefusal(i + 1, l->getEpaisseur(), l->getModule(), l->getNu(), l->getTemperature(),
                                         l->getFrequence(), i == n - 1, step);
        if (!why.isEmpty())
            return why;
    }
    return QString();
}

QString LayerLimits::thermalRefusal(int number, double density, double water, double unfrozen, double frozen)
{
    const struct
    {
        Quantity q;
        double value;
    } values[] = {
        {Density, density}, {WaterContent, water}, {UnfrozenConductivity, unfrozen}, {FrozenConductivity, frozen}};
    for (const auto &v : values) {
        const QString why = refusal(v.q, number, v.value, Step::SixDigits);
        if (!why.isEmpty())
            return why;
    }
    return QString();
}

QString LayerLimits::typedRefusal(Quantity q, const QString &text, double &value)
{
    const QuantityRule &r = pageRule(q);
    // The sentence must describe the same page rule that reads the text, or a message could quote
    // bounds other than those applied.
    const QString allowed = tr("Valeurs admises pour %1 : %2.").arg(tr(words(q).definite), expected(q, true));
    return typed(r, allowed, text, value);
}

QString LayerLimits::typedRefusal(const QuantityRule &rule, const QString &definite, const QString &unit,
                                  const QString &text, double &value)
{
    return typed(rule, tr("Valeurs admises pour %1 : %2.").arg(definite, describe(rule, unit)), text, value);
}

// For QML, which cannot receive a number through a double reference; it gets the number from
// typedValue instead.
QString LayerLimits::typedRefusal(LayerLimits::Quantity q, const QString &text)
{
    double value = 0.0;
    return typedRefusal(q, text, value);
}

double LayerLimits::typedValue(const QString &text)
{
    double value = 0.0;
    // THICKNESS serves here only to read the number, whatever quantity the text is for. The fault
    // is ignored, so an answer from this method does not mean the value is accepted: typedRefusal
    // tells that.
    THICKNESS.read(text.trimmed(), value, true);
    return std::isfinite(value) ? value : 0.0;
}

QString LayerLimits::pageText(LayerLimits::Quantity q, double value)
{
    return pageText(pageRule(q), value);
}

// A value the rule does not take is written with up to twelve significant digits and no trailing
// zeros: 0.49999 under NU stays "0.49999", and a temperature of 9999 shows as "9999".
QString LayerLimits::pageText(const QuantityRule &rule, double value)
{
    // A cell shows its value with all its digits, in the decimal mark of the language shown; either mark is typed
    // back.
    return MessageNumber::marked(rule.takes(value) ? rule.write(value) : QString::number(value, 'g', 12));
}

// Both limits are strict, so 0 and UndefinedValue itself count as not given. The bounds and step
// of MODULUS are not tested here.
bool LayerLimits::modulusGiven(double mpa)
{
    return std::isfinite(mpa) && mpa > 0.0 && mpa < UndefinedValue;
}

NoticeWords LayerLimits::notGivenWords()
{
    return NoticeWords("LayerLimits", QT_TRANSLATE_NOOP("LayerLimits", "à saisir"));
}

QString LayerLimits::notGiven()
{
    return notGivenWords().text();
}
