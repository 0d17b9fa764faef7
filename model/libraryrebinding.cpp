#include "libraryrebinding.h"

#include "avstdroad.h"
#include "frostmat.h"
#include "layer.h"
#include "layerlimits.h"
#include "libraryvalues.h"
#include "material.h"
#include "materialdb.h"
#include "messagenumber.h"
#include "modelcodes.h"
#include "structure.h"
#include "structuretextreader.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtNumeric>

#include <algorithm>
#include <cmath>

namespace {

using LibraryRebinding::Change;
using LibraryRebinding::Kept;
using LibraryRebinding::Outcome;

// The texts this file shows, under their context in the English catalogue; a struct, since the translation tool
// files a text by the class its call names.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(LibraryRebinding)
};

// Names of values as the pages name them, translated where they are said.
const char *const MODULUS = QT_TRANSLATE_NOOP("LibraryRebinding", "module");
const char *const UNFROZEN_CONDUCTIVITY = QT_TRANSLATE_NOOP("LibraryRebinding", "λng");
const char *const FROZEN_CONDUCTIVITY = QT_TRANSLATE_NOOP("LibraryRebinding", "λg");

// A platform layer names the platform's type, which no list of a library has: its material is an unbound one.
bool sameType(const Material &m, const QString &layerType)
{
    return layerType.isEmpty() || m.getType() == layerType ||
           (layerType == QLatin1String("plateForme") && m.getType() == QLatin1String("gntSo"));
}

// The values of one line of a library file, read twice, are the same numbers; the tolerance only absorbs the last
// digit of a value that went through a project file.
bool sameValue(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a));
}

// A value the layer took from its library and that went through a project or frost file since: the files write six
// significant digits of the layer's values and thermal values.
bool fromLibrary(double held, double library)
{
    return std::fabs(held - library) <= 1e-5 * std::max({1.0, std::fabs(held), std::fabs(library)});
}

bool usableModulus(double v)
{
    return v > 0.0 && v < UndefinedValue;
}

bool sameThermal(const FrostMat *f, const Layer &l)
{
    return f && sameValue(f->getRo(), l.getRo()) && sameValue(f->getW(), l.getW()) &&
           sameValue(f->getLdang(), l.getLdang()) && sameValue(f->getLdag(), l.getLdag());
}

// The frost category of the layer in the library as it now stands, when the library it was bound to before is not
// known: the category of the layer's own material follows that material; another one is recognised by the thermal
// values the layer took from it.
int categoryByValues(const MaterialDB &db, int bib, const Layer &l, const Material *before, const Material &now)
{
    const int old = l.getBibNumMatType();
    const int own = now.getIndCatMxGel();
    if (before && old == before->getIndCatMxGel())
        return own;
    const int n = db.getNbFrostMat(bib);
    const bool oldInRange = old >= 0 && old < n;
    if (oldInRange && sameThermal(db.getFrostMat(bib, old), l))
        return old;
    if (sameThermal(db.getFrostMat(bib, own), l))
        return own;
    for (int k = 0; k < n; ++k) {
        if (sameThermal(db.getFrostMat(bib, k), l))
            return k;
    }
    return oldInRange ? old : own;
}

// The category of that name (of its type first) in the library as it now stands; -1 when it has none of that name.
int categoryNamed(const MaterialDB &db, int bib, const FrostMat &category)
{
    int byName = -1;
    for (int k = 0; k < db.getNbFrostMat(bib); ++k) {
        const FrostMat *f = db.getFrostMat(bib, k);
        if (!f || f->getName() != category.getName())
            continue;
        if (f->getType() == category.getType())
            return k;
        if (byName < 0)
            byName = k;
    }
    return byName;
}

// The modulus (MPa) the material gives the layer.
double libraryModulus(const Material &m, const Layer &l, LibraryRebinding::Modulus rule)
{
    if (rule == LibraryRebinding::Modulus::Reference)
        return m.getE(10, 10);
    return StructureTextReader::libraryModulus(m, l.getMatType(), l.getTemperature(), l.getFrequence());
}

// One value of the layer: the library gave `before` and now gives `now`; the layer holds `held`. Where it holds what
// the library gave, it takes what the library gives; a value of its own stays, and is said when the library's moved.
// `before` not a number: the library gave none, and a value the layer holds was typed on it.
// zeroIsValue: 0 is a value of it, not the mark of one not given.
double follow(const QString &name, const QString &unit, double held, double before, double now, Outcome &o,
              bool zeroIsValue = false)
{
    if (std::isnan(now))
        return held;
    const bool typed = std::isnan(before) ? (std::isfinite(held) && held != 0.0) : !fromLibrary(held, before);
    if (!typed) {
        if (!fromLibrary(held, now))
            o.taken << Change{name, held, now, unit, zeroIsValue};
        return now;
    }
    if (!fromLibrary(held, now) && (std::isnan(before) || !fromLibrary(before, now)))
        o.kept << Kept{name, held, before, now, unit, zeroIsValue};
    return held;
}

// The admissible-value inputs a record takes from a material, named as the pages name them (the spreads as the
// library page heads them, SN and Sh). A record holds 0 for an input not given, but for the spreads, where 0 is no
// spread.
struct Input
{
    const char *name;
    double (AVStdRoad::*get)() const;
    void (AVStdRoad::*set)(double);
    bool zeroIsValue;
};
const Input INPUTS[] = {
    {"ε6", &AVStdRoad::getDblEpsi6, &AVStdRoad::setDblEpsi6, false},
    {"σ6", &AVStdRoad::getDblSigma6, &AVStdRoad::setDblSigma6, false},
    {"-1/b", &AVStdRoad::getDblMUnB, &AVStdRoad::setDblMUnB, false},
    {"E(10°C, 10Hz)", &AVStdRoad::getDblEDD, &AVStdRoad::setDblEDD, false},
    {"E(θeq, f)", &AVStdRoad::getDblETF, &AVStdRoad::setDblETF, false},
    {"Sh", &AVStdRoad::getDblSh, &AVStdRoad::setDblSh, true},
    {"SN", &AVStdRoad::getDblSn, &AVStdRoad::setDblSn, true},
    {"Kc", &AVStdRoad::getDblKc, &AVStdRoad::setDblKc, false},
    {"Kd", &AVStdRoad::getDblKd, &AVStdRoad::setDblKd, false},
    {"A", &AVStdRoad::getDblA, &AVStdRoad::setDblA, false},
    {QT_TRANSLATE_NOOP("LibraryRebinding", "pente b"), &AVStdRoad::getDblb, &AVStdRoad::setDblb, false},
};

// What the material gives a record of that traffic (NE chooses the unbound law's constant), on a layer of that
// modulus; an input the material does not give is not a number.
void given(AVStdRoad &scratch, const Material &m, double ne, double layerModulus)
{
    for (const Input &input : INPUTS)
        (scratch.*input.set)(qQNaN());
    scratch.setDblNE(ne);
    LibraryValues::take(scratch, m, layerModulus);
}

// A value with the six significant digits the files keep, in the decimal mark of the language shown.
QString number(double v)
{
    return MessageNumber::significant(v, 6);
}

// A value as the notice names it: 0 of a value that 0 marks as not given is said so, without its unit.
QString shown(double v, bool zeroIsValue)
{
    return v == 0.0 && !zeroIsValue ? LayerLimits::notGiven() : number(v);
}

QString withUnit(double v, const QString &unit, bool zeroIsValue)
{
    if (unit.isEmpty() || (v == 0.0 && !zeroIsValue))
        return shown(v, zeroIsValue);
    return QStringLiteral("%1 %2").arg(number(v), unit);
}

// The frost category of the layer in the library as it now stands. One chosen on the layer is known by its name, as
// the file may number the categories otherwise; gone from the file, the layer takes its material's, and that is
// said. Without the library it was bound to before, the category is recognised by its values.
int categoryNow(const MaterialDB &db, int bib, const Layer &layer, const Material *before, const Material &now,
                const FrostMat *chosen, Outcome &o)
{
    if (!chosen)
        return categoryByValues(db, bib, layer, before, now);
    if (before && layer.getBibNumMatType() == before->getIndCatMxGel())
        return now.getIndCatMxGel();
    const int named = categoryNamed(db, bib, *chosen);
    if (named >= 0)
        return named;
    o.categoryGone = chosen->getName();
    if (const FrostMat *own = db.getFrostMat(bib, now.getIndCatMxGel()))
        o.categoryNow = own->getName();
    return now.getIndCatMxGel();
}

// The layer's modulus (MPa) once bound to `now`, from the one it held: a bituminous layer's is its material's law at
// its temperature and frequency, never typed, whatever a file said; any other follows its library where it held the
// library's, or the 0 of a modulus the library left to be typed.
double modulusNow(const Layer &layer, double held, double before, const Material &now,
                  const LibraryRebinding::Rules &rules, Outcome &o)
{
    const double library = libraryModulus(now, layer, rules.modulus);
    if (!usableModulus(library))
        return held;
    const QString mpa = QStringLiteral("MPa");
    if (rules.modulus == LibraryRebinding::Modulus::AtLayerConditions && layer.getMatType() == QLatin1String("bitum")) {
        if (!fromLibrary(held, library))
            o.taken << Change{Texts::tr(MODULUS), held, library, mpa};
        return library;
    }
    // Without the library it was bound to, nothing tells whether the modulus was typed: it stays.
    if (std::isnan(before))
        return held;
    // A library that left the modulus to be typed gave none: a layer that still holds the 0 marking it takes the
    // library's now, one typed keeps its own.
    return follow(Texts::tr(MODULUS), mpa, held, usableModulus(before) ? before : qQNaN(), library, o);
}

// The record's admissible-value inputs follow the library, from `before` (the layer's modulus `held` then, its
// library's `heldLibrary`) to `now`. E(θeq, f) is the layer's modulus, the library's or typed: one that was the layer's
// modulus or its library's follows the modulus the layer now has.
void followInputs(AVStdRoad &av, const Material &before, const Material &now, double held, double heldLibrary,
                  double modulus, bool shFromBaseCourse, Outcome &o)
{
    AVStdRoad was;
    AVStdRoad is;
    given(was, before, av.getDblNE(), usableModulus(heldLibrary) ? heldLibrary : held);
    given(is, now, av.getDblNE(), modulus);
    for (const Input &input : INPUTS) {
        if (shFromBaseCourse && input.get == &AVStdRoad::getDblSh)
            continue;
        const double value = (av.*input.get)();
        const QString name = QCoreApplication::translate("LibraryRebinding", input.name);
        double next = value;
        if (input.get == &AVStdRoad::getDblETF) {
            const bool follows =
                fromLibrary(value, held) || (usableModulus(heldLibrary) && fromLibrary(value, heldLibrary));
            if (follows && !std::isnan((is.*input.get)())) {
                next = (is.*input.get)();
                if (!fromLibrary(value, next))
                    o.taken << Change{name, value, next, QString()};
            }
        } else {
            next = follow(name, QString(), value, (was.*input.get)(), (is.*input.get)(), o, input.zeroIsValue);
        }
        if (next != value)
            (av.*input.set)(next);
    }
}

// The thermal values the layer took from its frost category follow it, from `was` to `is`.
void followThermal(Layer &layer, const FrostMat &was, const FrostMat &is, Outcome &o)
{
    const QString density = QStringLiteral("kg/m3");
    const QString conductivity = QStringLiteral("W/m.°C");
    layer.setRo(follow(QStringLiteral("ρ"), density, layer.getRo(), was.getRo(), is.getRo(), o));
    layer.setW(follow(QStringLiteral("W"), QStringLiteral("%"), layer.getW(), was.getW(), is.getW(), o, true));
    layer.setLdang(
        follow(Texts::tr(UNFROZEN_CONDUCTIVITY), conductivity, layer.getLdang(), was.getLdang(), is.getLdang(), o));
    layer.setLdag(
        follow(Texts::tr(FROZEN_CONDUCTIVITY), conductivity, layer.getLdag(), was.getLdag(), is.getLdag(), o));
}

// Binds the layer to material i of (type, bib, voie), the one of its name the library now holds, each of its values
// following the library where it held the library's before.
void bindAgain(Layer &layer, MaterialDB &db, int type, int bib, int voie, int i, const LibraryRebinding::Rules &rules,
               Outcome &o)
{
    const Material *now = db.getMat(type, bib, voie, i);
    const Material *before = LibraryRebinding::formerMaterial(db, layer);
    const QList<const FrostMat *> categories = db.formerFrostMats(layer.getBibName());
    const int oldCategory = layer.getBibNumMatType();
    const FrostMat *chosen =
        before && oldCategory >= 0 && oldCategory < categories.size() ? categories.at(oldCategory) : nullptr;
    const int category = categoryNow(db, bib, layer, before, *now, chosen, o);
    const double modulus = layer.getModule();
    const double nu = layer.getNu();
    const QString matType = layer.getMatType();
    const int family = layer.getCritKcRseR();
    const double heldLibrary = before ? libraryModulus(*before, layer, rules.modulus) : qQNaN();
    // Binding takes the library's reference values: the layer's own are put back, then each follows the library.
    layer.setBibMat(type, bib, voie, i);
    layer.setModule(modulus);
    layer.setNu(nu);
    layer.setMatType(matType);
    layer.setCritKcRseR(family);
    layer.setBibNumMatType(category);
    layer.setModule(modulusNow(layer, modulus, heldLibrary, *now, rules, o));
    // Without the library it was bound to, nothing tells what the layer took from it: it keeps the rest.
    if (!before)
        return;
    layer.setNu(follow(QStringLiteral("ν"), QString(), nu, before->getNu(), now->getNu(), o, true));
    if (AVStdRoad *av = layer.getAVStdRoad())
        followInputs(*av, *before, *now, modulus, heldLibrary, layer.getModule(),
                     rules.shFromBaseCourse && matType == QLatin1String("bitum"), o);
    const FrostMat *is = db.getFrostMat(bib, category);
    if (chosen && is && category >= 0)
        followThermal(layer, *chosen, *is, o);
}

} // namespace

namespace LibraryRebinding {

const QString MURVA = QStringLiteral("MURVA");

const Material *formerMaterial(const MaterialDB &db, const Layer &layer)
{
    for (const Material *m : db.formerMaterials(layer.getBibName())) {
        if (m->getNom() == layer.getMateriau() && sameType(*m, layer.getMatType()))
            return m;
    }
    // A layer bound to it holds it.
    const Material *bound = layer.getBibMat();
    return bound && bound->getNom() == layer.getMateriau() ? bound : nullptr;
}

int programLibrary(MaterialDB &db, const QString &name)
{
    const int bib = db.indexOfBib(name);
    if (bib >= 0 || name != MURVA)
        return bib;
    // An empty equivalent-temperature structure files that library and takes no layer.
    Structure(nullptr, &db).initTEqStruct(0);
    return db.indexOfBib(name);
}

Outcome rebind(Layer &layer, MaterialDB &db, const Rules &rules)
{
    Outcome o;
    // Free layers and the built-in libraries, which never change, are not concerned.
    if (layer.getBibNum() <= LibraryIndex::FirstAdded)
        return o;
    const int bib = programLibrary(db, layer.getBibName());
    if (bib < 0) {
        o.found = Found::LibraryGone;
        return o;
    }
    for (int type = 0; type < db.get_nbTypes(); ++type) {
        for (int voie = 0; voie < db.get_nbVoies(); ++voie) {
            for (int i = 0; i < db.get_nbMat(type, bib, voie); ++i) {
                const Material *m = db.getMat(type, bib, voie, i);
                if (!m || m->getNom() != layer.getMateriau() || !sameType(*m, layer.getMatType()))
                    continue;
                // Bound to it already: given this material since the file was loaded, or bound again once.
                if (layer.getBibMat() == m)
                    return o;
                bindAgain(layer, db, type, bib, voie, i, rules, o);
                return o;
            }
        }
    }
    o.found = Found::MaterialGone;
    return o;
}

QString changesSaid(const Outcome &o)
{
    QStringList parts;
    if (!o.categoryGone.isEmpty())
        parts << Texts::tr(
                     "la catégorie de gel « %1 » choisie n'est plus dans la bibliothèque : elle prend celle de son "
                     "matériau, « %2 »")
                     .arg(o.categoryGone, o.categoryNow);
    QStringList taken;
    for (const Change &c : o.taken)
        taken << QStringLiteral("%1 %2 → %3")
                     .arg(c.name, shown(c.was, c.zeroIsValue), withUnit(c.is, c.unit, c.zeroIsValue));
    if (!taken.isEmpty())
        parts << Texts::tr("valeurs de la bibliothèque rechargée : %1").arg(taken.join(QStringLiteral(", ")));
    QStringList kept;
    for (const Kept &k : o.kept) {
        const QString library =
            std::isnan(k.before)
                ? withUnit(k.now, k.unit, k.zeroIsValue)
                : QStringLiteral("%1 → %2").arg(shown(k.before, k.zeroIsValue), withUnit(k.now, k.unit, k.zeroIsValue));
        kept << Texts::tr("%1 %2 (bibliothèque %3)").arg(k.name, shown(k.held, k.zeroIsValue), library);
    }
    if (!kept.isEmpty())
        parts << Texts::tr("valeurs saisies gardées : %1").arg(kept.join(QStringLiteral(", ")));
    return parts.join(Texts::tr(" ; "));
}

QString whyNotFound(const Layer &layer, Found found)
{
    switch (found) {
    case Found::LibraryGone:
        return Texts::tr("la bibliothèque « %1 » de son matériau « %2 » n'est plus chargée")
            .arg(layer.getBibName(), layer.getMateriau());
    case Found::MaterialGone:
        return Texts::tr("la bibliothèque « %1 » chargée n'a plus de matériau « %2 » de type %3")
            .arg(layer.getBibName(), layer.getMateriau(), layer.getMatType());
    case Found::Kept:
        break;
    }
    return QString();
}

} // namespace LibraryRebinding
