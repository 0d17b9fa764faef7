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

// The modulus (MPa) the material gives the layer.
double libraryModulus(const Material &m, const Layer &l, LibraryRebinding::Modulus rule)
{
    if (rule == LibraryRebinding::Modulus::Reference)
        return m.getE(10, 10);
    return StructureTextReader::libraryModulus(m, l.getMatType(), l.getTemperature(), l.getFrequence());
}

// One value of the layer, which holds `held` where the library now gives `now` (not a number: it gives none, and the
// layer keeps its own). A value typed on the layer stays, said beside the library's when they differ; any other takes
// the library's, said when it differs. zeroIsValue: 0 is a value of it, not the mark of one not given.
double follow(const QString &name, const QString &unit, double held, double now, bool typed, Outcome &o,
              bool zeroIsValue = false)
{
    if (std::isnan(now))
        return held;
    if (typed) {
        if (!fromLibrary(held, now))
            o.kept << Kept{name, held, now, unit, zeroIsValue};
        return held;
    }
    if (!fromLibrary(held, now))
        o.taken << Change{name, held, now, unit, zeroIsValue};
    return now;
}

// The admissible-value inputs a record takes from a material, named as the pages name them (the spreads as the
// library page heads them, SN and Sh) and as the files name them typed. A record holds 0 for an input not given, but
// for the spreads, where 0 is no spread.
struct Input
{
    const char *name;
    const char *typed; // null: never typed, it follows the library or the modulus
    double (AVStdRoad::*get)() const;
    void (AVStdRoad::*set)(double);
    bool zeroIsValue;
};
const Input INPUTS[] = {
    {"ε6", TypedValue::EPSI6, &AVStdRoad::getDblEpsi6, &AVStdRoad::setDblEpsi6, false},
    {"σ6", TypedValue::SIGMA6, &AVStdRoad::getDblSigma6, &AVStdRoad::setDblSigma6, false},
    {"-1/b", TypedValue::MUNB, &AVStdRoad::getDblMUnB, &AVStdRoad::setDblMUnB, false},
    {"E(10°C, 10Hz)", nullptr, &AVStdRoad::getDblEDD, &AVStdRoad::setDblEDD, false},
    {"E(θeq, f)", nullptr, &AVStdRoad::getDblETF, &AVStdRoad::setDblETF, false},
    {"Sh", TypedValue::SH, &AVStdRoad::getDblSh, &AVStdRoad::setDblSh, true},
    {"SN", TypedValue::SN, &AVStdRoad::getDblSn, &AVStdRoad::setDblSn, true},
    {"Kc", TypedValue::KC, &AVStdRoad::getDblKc, &AVStdRoad::setDblKc, false},
    {"Kd", TypedValue::KD, &AVStdRoad::getDblKd, &AVStdRoad::setDblKd, false},
    {"A", TypedValue::A, &AVStdRoad::getDblA, &AVStdRoad::setDblA, false},
    {QT_TRANSLATE_NOOP("LibraryRebinding", "pente b"), TypedValue::B, &AVStdRoad::getDblb, &AVStdRoad::setDblb, false},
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

// The layer's modulus (MPa) once bound to `now`, from the one it held: a bituminous layer's is its material's law at
// its temperature and frequency, never typed, whatever a file said; any other is its library's unless typed. A
// library that leaves the modulus to be typed gives none: the layer keeps its own.
double modulusNow(const Layer &layer, double held, const Material &now, const LibraryRebinding::Rules &rules,
                  Outcome &o)
{
    const double library = libraryModulus(now, layer, rules.modulus);
    if (!usableModulus(library))
        return held;
    const QString mpa = QStringLiteral("MPa");
    const bool law =
        rules.modulus == LibraryRebinding::Modulus::AtLayerConditions && layer.getMatType() == QLatin1String("bitum");
    return follow(Texts::tr(MODULUS), mpa, held, library, !law && layer.isTyped(TypedValue::MODULUS), o);
}

// The record's admissible-value inputs follow the material `now`, on a layer whose modulus was `held` and is now
// `modulus`. E(θeq, f) is the layer's modulus: one that was the layer's modulus follows the modulus the layer now has.
void followInputs(AVStdRoad &av, const Layer &layer, const Material &now, double held, double modulus,
                  bool shFromBaseCourse, Outcome &o)
{
    AVStdRoad is;
    given(is, now, av.getDblNE(), modulus);
    for (const Input &input : INPUTS) {
        if (shFromBaseCourse && input.get == &AVStdRoad::getDblSh)
            continue;
        const double value = (av.*input.get)();
        const double library = (is.*input.get)();
        const QString name = QCoreApplication::translate("LibraryRebinding", input.name);
        double next = value;
        if (input.get == &AVStdRoad::getDblETF) {
            if (fromLibrary(value, held) && !std::isnan(library)) {
                next = library;
                if (!fromLibrary(value, next))
                    o.taken << Change{name, value, next, QString()};
            }
        } else {
            const bool typed = input.typed && layer.isTyped(QLatin1String(input.typed));
            next = follow(name, QString(), value, library, typed, o, input.zeroIsValue);
        }
        if (next != value)
            (av.*input.set)(next);
    }
}

// The thermal values the layer takes from its frost category, but for those typed on it.
void followThermal(Layer &layer, const FrostMat &is, Outcome &o)
{
    const QString density = QStringLiteral("kg/m3");
    const QString conductivity = QStringLiteral("W/m.°C");
    layer.setRo(follow(QStringLiteral("ρ"), density, layer.getRo(), is.getRo(), layer.isTyped(TypedValue::RO), o));
    layer.setW(follow(QStringLiteral("W"), QStringLiteral("%"), layer.getW(), is.getW(), layer.isTyped(TypedValue::W),
                      o, true));
    layer.setLdang(follow(Texts::tr(UNFROZEN_CONDUCTIVITY), conductivity, layer.getLdang(), is.getLdang(),
                          layer.isTyped(TypedValue::LDANG), o));
    layer.setLdag(follow(Texts::tr(FROZEN_CONDUCTIVITY), conductivity, layer.getLdag(), is.getLdag(),
                         layer.isTyped(TypedValue::LDAG), o));
}

// Binds the layer to material i of (type, bib, voie), the one of its name the library now holds, each of its values
// following the library but for those typed on it.
void bindAgain(Layer &layer, MaterialDB &db, int type, int bib, int voie, int i, const LibraryRebinding::Rules &rules,
               Outcome &o)
{
    const Material *now = db.getMat(type, bib, voie, i);
    const double modulus = layer.getModule();
    const double nu = layer.getNu();
    const QString matType = layer.getMatType();
    const int family = layer.getCritKcRseR();
    const QStringList typed = layer.getTypedValues();
    // Binding takes the library's reference values: the layer's own are put back, then each follows the library.
    layer.setBibMat(type, bib, voie, i);
    layer.setTypedValues(typed);
    layer.setModule(modulus);
    layer.setNu(nu);
    layer.setMatType(matType);
    layer.setCritKcRseR(family);
    layer.setModule(modulusNow(layer, modulus, *now, rules, o));
    layer.setNu(follow(QStringLiteral("ν"), QString(), nu, now->getNu(), layer.isTyped(TypedValue::NU), o, true));
    if (AVStdRoad *av = layer.getAVStdRoad())
        followInputs(*av, layer, *now, modulus, layer.getModule(),
                     rules.shFromBaseCourse && matType == QLatin1String("bitum"), o);
    // The frost category of a library material is its own; a layer that held none (a structure the frost side never
    // showed) takes none now either.
    const int category = now->getIndCatMxGel();
    const FrostMat *is = category >= 0 ? db.getFrostMat(bib, category) : nullptr;
    if (is && layer.getRo() > 0.0) {
        layer.setBibNumMatType(category);
        followThermal(layer, *is, o);
    }
}

} // namespace

namespace LibraryRebinding {

const QString MURVA = QStringLiteral("MURVA");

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
    // A typed value the layer keeps is news only beside what its library changed: without, the layer holds what it
    // held, and its library gives what it gave.
    if (o.taken.isEmpty())
        return QString();
    QStringList parts;
    QStringList taken;
    for (const Change &c : o.taken)
        taken << QStringLiteral("%1 %2 → %3")
                     .arg(c.name, shown(c.was, c.zeroIsValue), withUnit(c.is, c.unit, c.zeroIsValue));
    if (!taken.isEmpty())
        parts << Texts::tr("valeurs de la bibliothèque : %1").arg(taken.join(QStringLiteral(", ")));
    QStringList kept;
    for (const Kept &k : o.kept)
        kept << Texts::tr("%1 %2 (bibliothèque %3)")
                    .arg(k.name, shown(k.held, k.zeroIsValue), withUnit(k.now, k.unit, k.zeroIsValue));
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

void detach(Layer &layer)
{
    const int criterion = layer.getAVStdRoad() ? layer.getAVStdRoad()->getCritere() : 0;
    layer.setBibNum(0);
    // The files' name of a free layer, whatever the language shown.
    layer.setBibName(QStringLiteral("autre"));
    layer.setMatNum(0);
    layer.setMatType(QString());
    layer.initBibMat();
    layer.setTypedValues({});
    if (layer.getAVStdRoad())
        layer.getAVStdRoad()->setCritere(criterion);
}

StructureOutcome rebindStructure(Structure &s, MaterialDB &db, const Rules &rules)
{
    StructureOutcome out;
    for (int i = 0; i < s.getLayerNb(); ++i) {
        Layer *l = s.getLayer(i);
        if (!l || l->getBibNum() <= LibraryIndex::FirstAdded)
            continue;
        if (rules.programLibraryAsHeld && l->getBibName() == MURVA)
            continue;
        const Outcome outcome = rebind(*l, db, rules);
        if (outcome.found == Found::Kept) {
            const QString changes = changesSaid(outcome);
            if (!changes.isEmpty()) {
                out.said << Texts::tr("Couche %1 (%2) : %3.").arg(i + 1).arg(l->getMateriau(), changes);
                out.changed << i;
            }
            continue;
        }
        out.said << Texts::tr("Couche %1 : %2 ; elle garde ses valeurs, sans bibliothèque (« autre »).")
                        .arg(i + 1)
                        .arg(whyNotFound(*l, outcome.found));
        detach(*l);
        out.detached << i;
    }
    return out;
}

QString detachedSaid(int row, const QString &material, const QString &library, Found found)
{
    const QString why =
        found == Found::MaterialGone
            ? Texts::tr("la bibliothèque « %1 » chargée n'a plus de matériau « %2 »").arg(library, material)
            : Texts::tr("la bibliothèque « %1 » de son matériau « %2 » n'est pas chargée").arg(library, material);
    return Texts::tr("Couche %1 : %2 ; elle garde ses valeurs, sans bibliothèque (« autre »).").arg(row + 1).arg(why);
}

} // namespace LibraryRebinding
