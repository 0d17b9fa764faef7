#include "frostroadhandover.h"

#include "avstdroad.h"
#include "frostmat.h"
#include "layer.h"
#include "layerlimits.h"
#include "libraryvalues.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"
#include "structure.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int ROUTE = static_cast<int>(VoieIndex::Route);

// A text of this file, under its context in the English catalogue, put in the language shown when the notice is
// shown.
NoticeWords words(const char *source)
{
    return NoticeWords("FrostRoadHandOver", source);
}

// The parts of what is said of a layer, one after the other.
NoticeWords parts(const std::vector<NoticeWords> &said)
{
    return NoticeWords::joined(said, words(QT_TRANSLATE_NOOP("FrostRoadHandOver", " ; ")));
}

// The place (type, index) of a road material in its library's lists; false when it is not there.
bool placeOf(const MaterialDB &db, int bib, const Material *material, int &type, int &index)
{
    for (type = 0; type < db.get_nbTypes(); ++type) {
        for (index = 0; index < db.get_nbMat(type, bib, ROUTE); ++index) {
            if (db.getMat(type, bib, ROUTE, index) == material)
                return true;
        }
    }
    return false;
}

// The name of a library layer's frost category; empty for a free layer and a layer of none (which the library would
// read as its first).
QString categoryName(const MaterialDB &db, const Layer &layer)
{
    if (layer.getBibNum() <= 0 || layer.getBibNumMatType() < 0)
        return QString();
    const FrostMat *f = db.getFrostMat(layer.getBibNum() - 1, layer.getBibNumMatType());
    return f ? f->getName() : QString();
}

// Every road value a layer holds beyond its material and thickness, from `from`.
void takeRoadValues(Layer &to, const Layer &from)
{
    to.setModule(from.getModule());
    to.setNu(from.getNu());
    to.setTemperature(from.getTemperature());
    to.setFrequence(from.getFrequence());
    to.setInterface(from.getInterface());
    to.setCalcPlan(from.getCalcPlan());
    to.setCritKcRseR(from.getCritKcRseR());
    to.setBibName(from.getBibName());
    AVStdRoad *a = from.getAVStdRoad();
    AVStdRoad *b = to.getAVStdRoad();
    if (!a || !b)
        return;
    to.setAVStdRoad(a);
    b->setCritere(a->getCritere());
    b->setDblPl(a->getDblPl());
    b->setEpsiT(a->getEpsiT());
    b->setEpsiZ(a->getEpsiZ());
    b->setSigmaT(a->getSigmaT());
}

// A free layer the road side has no values for gets those of a new layer of the structure pages.
constexpr double FREE_MODULUS = 500.0; // MPa
constexpr double FREE_NU = 0.35;

// The road material a layer names and its place in its library's lists, else the first of its frost category.
const Material *findRoadMaterial(const Layer &l, const MaterialDB &db, int &type, int &index, bool &byCategory)
{
    byCategory = false;
    const int bib = l.getBibNum() - 1;
    if (bib < 0 || bib >= db.get_nbBib())
        return nullptr;
    if (l.getMatNum() >= 0 && !l.getMateriau().isEmpty()) {
        // Its own material: the bound one, else by number and name (the number repeats from one type to the next).
        const Material *own = l.getBibMat() && l.getBibMat()->getNom() == l.getMateriau()
                                  ? l.getBibMat()
                                  : LibraryValues::roadMaterialOf(&l, &db);
        if (own && placeOf(db, bib, own, type, index))
            return own;
    }
    const Material *m = FrostRoadHandOver::materialOfCategory(db, bib, l.getBibNumMatType(), &type, &index);
    byCategory = m != nullptr;
    return m;
}

// What an admissible value is calculated from that the layer's material gives, named as the pages name them (the
// spreads and the discontinuity's Kd, whose value the record holds, as the library page heads them). A record holds 0
// for an input not given (a material that gives none, the treated soils' σ6 and modulus), but for the spreads, where 0
// is no spread.
struct MaterialInput
{
    const char *name;
    double (AVStdRoad::*get)() const;
    bool zeroIsValue;
};
const MaterialInput MATERIAL_INPUTS[] = {
    {"ε6", &AVStdRoad::getDblEpsi6, false},
    {"σ6", &AVStdRoad::getDblSigma6, false},
    {"-1/b", &AVStdRoad::getDblMUnB, false},
    {"E(10°C, 10Hz)", &AVStdRoad::getDblEDD, false},
    {"E(θeq, f)", &AVStdRoad::getDblETF, false},
    {"Sh", &AVStdRoad::getDblSh, true},
    {"SN", &AVStdRoad::getDblSn, true},
    {"Kc", &AVStdRoad::getDblKc, false},
    {"Kd", &AVStdRoad::getDblKd, false},
    {"A", &AVStdRoad::getDblA, false},
    {QT_TRANSLATE_NOOP("FrostRoadHandOver", "pente b"), &AVStdRoad::getDblb, false},
};

// A value with the six significant digits the files keep, in the decimal mark of the language shown.
NoticeWords number(double v)
{
    return NoticeWords::significant(v, 6);
}

// An input as a notice line names it: its number, or the words of a value not given.
NoticeWords inputWords(const MaterialInput &input, double v)
{
    return v == 0.0 && !input.zeroIsValue ? LayerLimits::notGivenWords() : number(v);
}

// A layer that is not the road side's takes its road material and that material's values; returns what it got.
// `before` is the road side's layer at its place, if any; `was`, the admissible-value inputs the layer had, when they
// are not `before`'s; `traffic`, the traffic settings it keeps when there is no `before` to take them from.
std::vector<NoticeWords> bindToMaterial(Layer &l, const Layer *before, const MaterialDB *db,
                                        const FrostRoadHandOver::MaterialInputs *was = nullptr,
                                        const LibraryValues::TrafficSettings *traffic = nullptr,
                                        NoticeWords *notKept = nullptr)
{
    std::vector<NoticeWords> said;
    if (before)
        said.push_back(words(QT_TRANSLATE_NOOP("FrostRoadHandOver", "à la place de %1"))
                           .arg(before->getMateriau().isEmpty()
                                    ? words(QT_TRANSLATE_NOOP("FrostRoadHandOver", "une couche sans matériau"))
                                    : HandOverLine::layerWords(*before)));
    if (l.getTemperature() == 0.0)
        l.setTemperature(FrostRoadHandOver::REFERENCE_TEMPERATURE);
    if (l.getFrequence() == 0.0)
        l.setFrequence(FrostRoadHandOver::REFERENCE_FREQUENCY);
    const int bib = l.getBibNum() - 1;
    if (bib < 0) {
        // The road calculation refuses a zero modulus: a free layer without one is given a new layer's.
        if (l.getModule() <= 0.0 || l.getNu() <= 0.0) {
            l.setModule(FREE_MODULUS);
            l.setNu(FREE_NU);
            said.push_back(words(QT_TRANSLATE_NOOP("FrostRoadHandOver", "couche sans bibliothèque : module %1 MPa et "
                                                                        "ν %2 d'une nouvelle couche, à vérifier"))
                               .arg(number(FREE_MODULUS))
                               .arg(number(FREE_NU)));
        }
        return said;
    }
    bool byCategory = false;
    int type = -1;
    int index = -1;
    const Material *m = db ? findRoadMaterial(l, *db, type, index, byCategory) : nullptr;
    if (!m) {
        // The road side calculates with no guessed material: the layer keeps its values, names no road material (a
        // frost category's name is none), and the page says to choose one.
        const QString category = db ? categoryName(*db, l) : QString();
        const QString library = db ? db->get_bibName(bib) : l.getBibName();
        said.push_back(
            category.isEmpty()
                ? words(QT_TRANSLATE_NOOP("FrostRoadHandOver", "aucun matériau routier de %1 : choisissez-en un"))
                      .arg(library)
                : words(QT_TRANSLATE_NOOP("FrostRoadHandOver",
                                          "aucun matériau routier de la catégorie %1 dans %2 : choisissez-en "
                                          "un"))
                      .arg(category)
                      .arg(library));
        l.initBibMat();
        l.setMatNum(-1);
        l.setMateriau(QString());
        return said;
    }
    const QString category = categoryName(*db, l);
    // Bound to the material itself, so that every later look-up (the frost category of a page switch among them)
    // finds this material and not the one the layer named before.
    const double temperature = l.getTemperature();
    const double frequency = l.getFrequence();
    l.initBibMat();
    l.setBibMat(type, bib, ROUTE, index);
    l.setBibNum(bib + 1);
    l.setMatNum(index);
    l.setMateriau(m->getNom());
    l.setTemperature(temperature);
    l.setFrequence(frequency);
    l.setMatType(FrostRoadHandOver::roadType(*m));
    l.setBibName(db->get_bibName(bib));
    // The frost category is the material's: a layer found by category already has it.
    if (m->getIndCatMxGel() >= 0)
        l.setBibNumMatType(m->getIndCatMxGel());
    int modulus = m->getE(l.getTemperature(), l.getFrequence());
    if (modulus <= 0 || modulus >= UndefinedValue) {
        l.setTemperature(FrostRoadHandOver::REFERENCE_TEMPERATURE);
        l.setFrequence(FrostRoadHandOver::REFERENCE_FREQUENCY);
        modulus = m->getE(l.getTemperature(), l.getFrequence());
    }
    l.setModule(LayerLimits::modulusGiven(modulus) ? modulus : 0);
    l.setNu(m->getNu());
    if (AVStdRoad *av = l.getAVStdRoad()) {
        av->setToDefaultValues();
        if (before && before->getAVStdRoad())
            LibraryValues::keepTrafficSettings(*av, LibraryValues::trafficSettingsOf(*before->getAVStdRoad()));
        else if (traffic && was && notKept)
            said.push_back(*notKept = LibraryValues::takeTrafficSettings(
                               *av, *traffic, LibraryValues::sameClass(was->type, was->criterion, l.getMatType()),
                               was->name, l.getMateriau(), was->criterion));
        else if (traffic)
            LibraryValues::keepTrafficSettings(*av, *traffic);
        av->setCritere(LibraryValues::criterionOfType(l.getMatType()));
    }
    LibraryValues::takeOnLayer(&l, m);
    if (byCategory)
        said.push_back(
            words(QT_TRANSLATE_NOOP("FrostRoadHandOver", "le premier matériau de la catégorie %1")).arg(category));
    // A material whose library leaves its modulus to the user (the treated soils) gives the layer the 0 that marks
    // it: the line says it is to be typed, and the road calculation refuses the layer until it is.
    if (LayerLimits::modulusGiven(modulus))
        said.push_back(words(QT_TRANSLATE_NOOP("FrostRoadHandOver", "module %1 MPa et ν %2 de la bibliothèque à %3 °C "
                                                                    "et %4 Hz"))
                           .arg(number(modulus))
                           .arg(NoticeWords::significant(m->getNu(), 4))
                           .arg(number(l.getTemperature()))
                           .arg(number(l.getFrequence())));
    else
        said.push_back(words(QT_TRANSLATE_NOOP("FrostRoadHandOver", "ν %1 de la bibliothèque, qui ne donne pas de "
                                                                    "module : module à saisir sur la page Structure"))
                           .arg(NoticeWords::significant(m->getNu(), 4)));
    said.push_back(FrostRoadHandOver::admissibleInputsSaid(was      ? *was
                                                           : before ? FrostRoadHandOver::materialInputsOf(*before)
                                                                    : FrostRoadHandOver::MaterialInputs(),
                                                           l));
    return said;
}

// The file writes six significant digits of every real.
bool sameValue(double a, double b)
{
    return std::abs(a - b) <= 1e-5 * std::max(1.0, std::max(std::abs(a), std::abs(b)));
}

bool sameThermalValues(const Layer &a, const Layer &b)
{
    return sameValue(a.getRo(), b.getRo()) && sameValue(a.getW(), b.getW()) && sameValue(a.getLdang(), b.getLdang()) &&
           sameValue(a.getLdag(), b.getLdag());
}

// Whether the layer read, b, stands for the road layer a at its place though it does not name a's material: it names
// no road material (a library layer of a frost category, or a free layer) and is a's by the material name an
// older-form row gives, else by frost category and thickness. The platform's thickness is not the file's to give.
bool standsFor(const Layer &a, const Layer &b, bool bothPlatforms, const MaterialDB *db,
               FrostRoadHandOver::Source source)
{
    using FrostRoadHandOver::Source;
    if (source == Source::NewStructure || !db)
        return false;
    if (b.getBibNum() > 0 && b.getMatNum() >= 0)
        return false;
    // A row of the older form naming no frost category gives a name, which a hand-written file makes a road
    // material's.
    if (source == Source::OlderForm && b.getBibNum() == 0 && !b.getMateriau().isEmpty())
        return b.getMateriau() == a.getMateriau();
    if (!bothPlatforms && !sameValue(a.getEpaisseur(), b.getEpaisseur()))
        return false;
    if (a.getBibNum() == 0) {
        // A free layer: a free row without a name, or the category the older form writes for a free layer, with
        // the layer's own thermal values.
        if (b.getBibNum() == 0)
            return b.getMateriau().isEmpty();
        const FrostMat *written = db->getFrostMat(0, 0);
        return source == Source::OlderForm && written && categoryName(*db, b) == written->getName() &&
               sameThermalValues(a, b);
    }
    const QString category = categoryName(*db, a);
    return !category.isEmpty() && b.getBibNum() > 0 && categoryName(*db, b) == category;
}

// b becomes the road layer a whole: its library and material, its road values and its frost category (the same as
// b's, maybe under another index in another library); b keeps its thickness and thermal values, which are the file's.
void takeRoadLayer(Layer &b, const Layer &a, const MaterialDB *db)
{
    int type = -1;
    int index = -1;
    const Material *bound = a.getBibMat();
    b.initBibMat();
    if (bound && db && a.getBibNum() > 0 && placeOf(*db, a.getBibNum() - 1, bound, type, index))
        b.setBibMat(type, a.getBibNum() - 1, ROUTE, index);
    b.setBibNum(a.getBibNum());
    b.setMatNum(a.getMatNum());
    b.setMateriau(a.getMateriau());
    b.setMatType(a.getMatType());
    b.setBibNumMatType(a.getBibNumMatType());
    takeRoadValues(b, a);
}

} // namespace

namespace FrostRoadHandOver {

MaterialInputs materialInputsOf(const Layer &layer)
{
    MaterialInputs in;
    const AVStdRoad *av = layer.getAVStdRoad();
    if (!av)
        return in;
    in.known = true;
    in.criterion = av->getCritere();
    in.type = layer.getMatType();
    in.name = layer.getMateriau();
    in.traffic = LibraryValues::trafficSettingsOf(*av);
    for (const MaterialInput &input : MATERIAL_INPUTS)
        in.values << (av->*input.get)();
    return in;
}

NoticeWords admissibleInputsSaid(const MaterialInputs &was, const Layer &now)
{
    const MaterialInputs is = materialInputsOf(now);
    if (!is.known)
        return NoticeWords();
    std::vector<NoticeWords> changed;
    if (was.known && was.criterion != is.criterion)
        changed.push_back(words(QT_TRANSLATE_NOOP("FrostRoadHandOver", "critère %1 → %2"))
                              .arg(QString::number(was.criterion))
                              .arg(QString::number(is.criterion)));
    constexpr int INPUTS = sizeof(MATERIAL_INPUTS) / sizeof(MATERIAL_INPUTS[0]);
    for (int i = 0; i < INPUTS; ++i) {
        const NoticeWords name = words(MATERIAL_INPUTS[i].name);
        const double v = is.values.at(i);
        if (!was.known) {
            if (v != 0.0)
                changed.push_back(NoticeWords(nullptr, "%1 %2").arg(name).arg(number(v)));
        } else if (was.values.at(i) != v) {
            changed.push_back(NoticeWords(nullptr, "%1 %2 → %3")
                                  .arg(name)
                                  .arg(inputWords(MATERIAL_INPUTS[i], was.values.at(i)))
                                  .arg(inputWords(MATERIAL_INPUTS[i], v)));
        }
    }
    if (changed.empty())
        return NoticeWords();
    return words(QT_TRANSLATE_NOOP("FrostRoadHandOver", "données des valeurs admissibles du matériau : %1"))
        .arg(NoticeWords::joined(changed, NoticeWords::plain(QStringLiteral(", "))));
}

QString roadType(const Material &material)
{
    // The road structure page gives a platform class the platform's type, which fixes its criterion and its row.
    return material.getNom().contains(QLatin1String("pf")) ? QStringLiteral("plateForme") : material.getType();
}

const Material *materialOfCategory(const MaterialDB &db, int bib, int category, int *type, int *index)
{
    const FrostMat *f = bib >= 0 && category >= 0 ? db.getFrostMat(bib, category) : nullptr;
    if (!f)
        return nullptr;
    // The category's own type first: a platform's category is of the unbound materials' type, whose list holds the
    // platform classes.
    QVector<int> types{f->getType()};
    for (int t = 0; t < db.get_nbTypes(); ++t) {
        if (t != f->getType())
            types << t;
    }
    for (int t : qAsConst(types)) {
        for (int i = 0; i < db.get_nbMat(t, bib, ROUTE); ++i) {
            const Material *m = db.getMat(t, bib, ROUTE, i);
            if (m && m->getIndCatMxGel() == category) {
                if (type)
                    *type = t;
                if (index)
                    *index = i;
                return m;
            }
        }
    }
    return nullptr;
}

const Material *roadMaterial(const Layer &layer, const MaterialDB &db, bool *byCategory)
{
    int type = -1;
    int index = -1;
    bool found = false;
    const Material *m = findRoadMaterial(layer, db, type, index, found);
    if (byCategory)
        *byCategory = found;
    return m;
}

NoticeWords takeMaterialOfCategory(Layer &layer, const MaterialDB &db, const MaterialInputs *was, NoticeWords *notKept)
{
    // The layer stays where it is in the pavement, under the same traffic: as a layer of a structure handed over that
    // takes the place of another, it keeps the settings of its value, which is calculated again.
    const AVStdRoad *own = layer.getAVStdRoad();
    const LibraryValues::TrafficSettings traffic = was && was->known ? was->traffic
                                                   : own             ? LibraryValues::trafficSettingsOf(*own)
                                                                     : LibraryValues::TrafficSettings();
    // The category chosen names the material now: the one the layer had is no longer looked for.
    layer.initBibMat();
    layer.setMatNum(-1);
    layer.setMateriau(QString());
    NoticeWords dropped;
    const std::vector<NoticeWords> said = bindToMaterial(layer, nullptr, &db, was, own ? &traffic : nullptr, &dropped);
    if (notKept)
        *notKept = dropped;
    if (layer.getMateriau().isEmpty())
        layer.setMatType(QString());
    return parts(said);
}

bool keepsRoadLayer(const Layer &road, const Layer &read, bool bothPlatforms, const MaterialDB *db, Source source)
{
    return sameRoadLayer(road, read) || standsFor(road, read, bothPlatforms, db, source);
}

bool sameRoadLayer(const Layer &a, const Layer &b)
{
    if (a.getBibNum() != b.getBibNum() || a.getMateriau() != b.getMateriau())
        return false;
    // A free layer is its name; a library layer its material, whose name repeats in no list of its library.
    return a.getBibNum() == 0 || (!a.getMateriau().isEmpty() && a.getMatNum() == b.getMatNum() && a.getMatNum() >= 0);
}

Outcome apply(Structure &fresh, const Structure *previous, const MaterialDB *db, bool keepInterfaces, Source source)
{
    Outcome out;
    if (previous == &fresh)
        return out;
    const int n = fresh.getLayerNb();
    const int previousCount = previous ? previous->getLayerNb() : 0;
    // What holds of each layer wherever it goes, only while it lies above the platform, only while it is the platform,
    // and of its base-course mark while it lies above the platform with that mark.
    std::vector<std::vector<NoticeWords>> said(static_cast<std::size_t>(n));
    std::vector<std::vector<NoticeWords>> aboveOnly(static_cast<std::size_t>(n));
    std::vector<std::vector<NoticeWords>> platformOnly(static_cast<std::size_t>(n));
    std::vector<NoticeWords> baseCourse(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        Layer *l = fresh.getLayer(i);
        const Layer *before = i < previousCount ? previous->getLayer(i) : nullptr;
        // The layer of a row takes the place of the road side's layer of that row, kept or changed as the notice says:
        // it is the layer of e when that one was, and no other layer becomes it.
        if (before && before->getELayer())
            fresh.setIndexLayerE(i);
        if (before && sameRoadLayer(*before, *l)) {
            takeRoadValues(*l, *before);
            out.kept << i;
            continue;
        }
        if (before && standsFor(*before, *l, i == n - 1 && i == previousCount - 1, db, source)) {
            takeRoadLayer(*l, *before, db);
            out.kept << i;
            continue;
        }
        said[std::size_t(i)] = bindToMaterial(*l, before, db);
        // The file carries no interface: a layer that is not the road side's is bonded, as a new layer is.
        if (previous || !keepInterfaces) {
            l->setInterface(1);
            // The platform's interface means nothing to the calculation: only the others are worth a word.
            if (i < n - 1)
                aboveOnly[std::size_t(i)].push_back(
                    words(QT_TRANSLATE_NOOP("FrostRoadHandOver", "collée à la couche suivante")));
        }
    }
    // The base course is a run of layers: it stays on the longest run of its layers that are kept (the upper one of
    // two as long), and each of its layers that is not is said to have left it.
    const int top = previous ? previous->getTopAssise() : -1;
    const int bottom = previous ? std::min(previous->getBottomAssise(), n - 2) : -1;
    // A layer of it whose row is now the platform's left it too; those past the new last row are said gone below.
    const int lastMarked = previous ? std::min(previous->getBottomAssise(), n - 1) : -1;
    if (previous && top >= 0 && previous->getBottomAssise() >= top) {
        int runTop = -1;
        int runLength = 0;
        for (int i = top, length = 0; i <= bottom; ++i) {
            length = out.kept.contains(i) ? length + 1 : 0;
            if (length > runLength) {
                runLength = length;
                runTop = i - length + 1;
            }
        }
        if (runLength > 0)
            fresh.setTopBottomAssise(runTop, runTop + runLength - 1);
        else
            fresh.setTopBottomAssise(-1, -1);
        for (int i = top; i <= lastMarked; ++i) {
            if (runLength > 0 && i >= runTop && i < runTop + runLength)
                continue;
            if (i == n - 1)
                platformOnly[std::size_t(i)].push_back(words(
                    QT_TRANSLATE_NOOP("FrostRoadHandOver", "hors de l'assise : elle est maintenant la plate-forme")));
            else
                baseCourse[std::size_t(i)] =
                    out.kept.contains(i)
                        ? words(QT_TRANSLATE_NOOP("FrostRoadHandOver",
                                                  "hors de l'assise, qui est d'un seul tenant : marquez-la de nouveau"))
                        : words(QT_TRANSLATE_NOOP("FrostRoadHandOver",
                                                  "hors de l'assise, elle a changé : marquez-la de nouveau s'il le "
                                                  "faut"));
        }
    }
    for (int i = 0; i < n; ++i) {
        const std::size_t at = std::size_t(i);
        const NoticeWords line = parts(said.at(at));
        if (!line.isEmpty() || !aboveOnly.at(at).empty() || !platformOnly.at(at).empty() ||
            !baseCourse.at(at).isEmpty())
            out.notes.append({i, line, parts(aboveOnly.at(at)), parts(platformOnly.at(at)), baseCourse.at(at)});
    }
    // The previous structure's layers below the last of the new one are gone: each is named as it was there, in a line
    // that does not begin as the lines about the layers shown do, which are numbered as they are now.
    const int gone = previous ? previous->getLayerNb() - n : 0;
    if (gone > 0) {
        std::vector<NoticeWords> names;
        for (int i = n; i < previous->getLayerNb(); ++i) {
            const Layer *l = previous->getLayer(i);
            names.push_back(
                l->getMateriau().isEmpty()
                    ? NoticeWords::plain(QString::number(i + 1))
                    : NoticeWords(nullptr, "%1 (%2)").arg(QString::number(i + 1)).arg(HandOverLine::layerWords(*l)));
        }
        Note line;
        // Said as what the hand-over did, which stays true through the edits that follow it.
        line.said =
            (gone == 1 ? words(QT_TRANSLATE_NOOP("FrostRoadHandOver",
                                                 "Structure précédente : sa couche %1 n'a pas été reprise, la "
                                                 "structure reçue n'en ayant que %2"))
                       : words(QT_TRANSLATE_NOOP("FrostRoadHandOver",
                                                 "Structure précédente : ses couches %1 n'ont pas été reprises, "
                                                 "la structure reçue n'en ayant que %2")))
                .arg(NoticeWords::joined(names, NoticeWords::plain(QStringLiteral(", "))))
                .arg(QString::number(n));
        out.notes.append(line);
    }
    return out;
}

} // namespace FrostRoadHandOver
