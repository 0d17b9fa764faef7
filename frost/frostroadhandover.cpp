#include "frostroadhandover.h"

#include "avstdroad.h"
#include "frostmat.h"
#include "layer.h"
#include "libraryvalues.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"
#include "structure.h"

#include <QCoreApplication>

namespace {

constexpr int ROUTE = static_cast<int>(VoieIndex::Route);

QString tr(const char *text)
{
    return QCoreApplication::translate("FrostRoadHandOver", text);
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

QString categoryName(const MaterialDB &db, const Layer &layer)
{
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

// A layer that is not the road side's takes its road material and that material's values; returns what it got.
QStringList bindToMaterial(Layer &l, const MaterialDB *db)
{
    QStringList said;
    if (l.getTemperature() == 0.0)
        l.setTemperature(FrostRoadHandOver::REFERENCE_TEMPERATURE);
    if (l.getFrequence() == 0.0)
        l.setFrequence(FrostRoadHandOver::REFERENCE_FREQUENCY);
    const int bib = l.getBibNum() - 1;
    if (bib < 0) {
        if (l.getModule() <= 0.0 || l.getNu() <= 0.0)
            said << tr("couche sans bibliothèque : module et ν à saisir");
        return said;
    }
    bool byCategory = false;
    const Material *m = db ? FrostRoadHandOver::roadMaterial(l, *db, &byCategory) : nullptr;
    int type = -1;
    int index = -1;
    if (!m || !placeOf(*db, bib, m, type, index)) {
        // The road side calculates with no guessed material: the layer keeps its values, names no road material (a
        // frost category's name is none), and the page says to choose one.
        const QString category = db ? categoryName(*db, l) : QString();
        const QString library = db ? db->get_bibName(bib) : l.getBibName();
        said << (category.isEmpty() ? tr("aucun matériau routier de %1 : choisissez-en un").arg(library)
                                    : tr("aucun matériau routier de la catégorie %1 dans %2 : choisissez-en un")
                                          .arg(category, library));
        l.setMatNum(-1);
        l.setMateriau(QString());
        return said;
    }
    const QString category = categoryName(*db, l);
    l.setMatNum(index);
    l.setMateriau(m->getNom());
    l.setMatType(FrostRoadHandOver::roadType(*m));
    l.setBibName(db->get_bibName(bib));
    int modulus = m->getE(l.getTemperature(), l.getFrequence());
    if (modulus <= 0 || modulus >= UndefinedValue) {
        l.setTemperature(FrostRoadHandOver::REFERENCE_TEMPERATURE);
        l.setFrequence(FrostRoadHandOver::REFERENCE_FREQUENCY);
        modulus = m->getE(l.getTemperature(), l.getFrequence());
    }
    l.setModule(modulus);
    l.setNu(m->getNu());
    if (AVStdRoad *av = l.getAVStdRoad()) {
        av->setToDefaultValues();
        av->setCritere(LibraryValues::criterionOfType(l.getMatType()));
    }
    LibraryValues::takeOnLayer(&l, m);
    if (byCategory)
        said << tr("le premier matériau de la catégorie %1").arg(category);
    said << tr("module %1 MPa et ν %2 de la bibliothèque à %3 °C et %4 Hz")
                .arg(modulus)
                .arg(QString::number(m->getNu(), 'g', 4), QString::number(l.getTemperature()),
                     QString::number(l.getFrequence()));
    return said;
}

QString layerName(const Layer &l)
{
    return l.getMateriau().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(l.getMateriau());
}

} // namespace

namespace FrostRoadHandOver {

QString roadType(const Material &material)
{
    // The road structure page gives a platform class the platform's type, which fixes its criterion and its row.
    return material.getNom().contains(QLatin1String("pf")) ? QStringLiteral("plateForme") : material.getType();
}

const Material *roadMaterial(const Layer &layer, const MaterialDB &db, bool *byCategory)
{
    if (byCategory)
        *byCategory = false;
    const int bib = layer.getBibNum() - 1;
    if (bib < 0 || bib >= db.get_nbBib())
        return nullptr;
    if (layer.getMatNum() >= 0 && !layer.getMateriau().isEmpty()) {
        // Its own material: the bound one, else by number and name (the number repeats from one type to the next).
        if (layer.getBibMat() && layer.getBibMat()->getNom() == layer.getMateriau())
            return layer.getBibMat();
        if (const Material *own = LibraryValues::roadMaterialOf(&layer, &db))
            return own;
    }
    // A layer of the frost side names its frost category and a type: the road material is the first one of both.
    const int type = db.getTypeByName(layer.getMatType());
    const int category = layer.getBibNumMatType();
    if (layer.getMatNum() >= 0 || type < 0 || category < 0)
        return nullptr;
    for (int i = 0; i < db.get_nbMat(type, bib, ROUTE); ++i) {
        const Material *m = db.getMat(type, bib, ROUTE, i);
        if (m && m->getIndCatMxGel() == category) {
            if (byCategory)
                *byCategory = true;
            return m;
        }
    }
    return nullptr;
}

bool sameRoadLayer(const Layer &a, const Layer &b)
{
    if (a.getBibNum() != b.getBibNum() || a.getMateriau() != b.getMateriau())
        return false;
    // A free layer is its name; a library layer its material, whose name repeats in no list of its library.
    return a.getBibNum() == 0 || (!a.getMateriau().isEmpty() && a.getMatNum() == b.getMatNum() && a.getMatNum() >= 0);
}

Outcome apply(Structure &fresh, const Structure *previous, const MaterialDB *db, bool keepInterfaces)
{
    Outcome out;
    if (previous == &fresh)
        return out;
    const int n = fresh.getLayerNb();
    for (int i = 0; i < n; ++i) {
        Layer *l = fresh.getLayer(i);
        const Layer *before = previous ? previous->getLayer(i) : nullptr;
        if (before && sameRoadLayer(*before, *l)) {
            takeRoadValues(*l, *before);
            out.kept << i;
            continue;
        }
        QStringList said = bindToMaterial(*l, db);
        // The file carries no interface: a layer that is not the road side's is bonded, as a new layer is.
        if (previous || !keepInterfaces) {
            l->setInterface(1);
            // The platform's interface means nothing to the calculation: only the others are worth a word.
            if (i < n - 1)
                said << tr("collée à la couche suivante");
        }
        if (!said.isEmpty())
            out.notes << tr("Couche %1%2 : %3").arg(i + 1).arg(layerName(*l), said.join(QStringLiteral(" ; ")));
    }
    // The base course is a run of layers: kept whole where all of it is the road side's, else left to be marked again.
    const int top = previous ? previous->getTopAssise() : -1;
    const int bottom = previous ? previous->getBottomAssise() : -1;
    if (top >= 0 && bottom >= top) {
        bool whole = bottom < n - 1;
        for (int i = top; whole && i <= bottom; ++i)
            whole = out.kept.contains(i);
        if (whole) {
            fresh.setTopBottomAssise(top, bottom);
        } else {
            fresh.setTopBottomAssise(-1, -1);
            out.notes << (top == bottom ? tr("Assise (couche %1) non reprise : cette couche a changé, marquez-la de "
                                             "nouveau")
                                              .arg(top + 1)
                                        : tr("Assise (couches %1 à %2) non reprise : ces couches ont changé, "
                                             "marquez-la de nouveau")
                                              .arg(top + 1)
                                              .arg(bottom + 1));
        }
    }
    return out;
}

} // namespace FrostRoadHandOver
