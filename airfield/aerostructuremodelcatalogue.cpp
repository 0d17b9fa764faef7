// The structure model's dealings with the materials library: the admissible values a catalogue material gives a
// layer, and the materials a row may take.
#include "aerostructuremodel.h"

#include "aerolayervalues.h"
#include "avstdroad.h"
#include "layer.h"
#include "libraryrebinding.h"
#include "libraryvalues.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"
#include "projetaero.h"
#include "structure.h"

#include <QStringList>
#include <QVariantMap>

namespace {
const QString NFP_2019 = QStringLiteral("NFP98-086 2019");
const QString AERO = QStringLiteral("Aero");
} // namespace

Material *AeroStructureModel::catalogueMaterial(const Layer *layer) const
{
    return AeroLayerValues::catalogueMaterial(layer, m_project ? m_project->materialDB() : nullptr);
}

void AeroStructureModel::takeCatalogueValues(Layer *layer) const
{
    AeroLayerValues::takeCatalogueValues(layer, catalogueMaterial(layer));
}

void AeroStructureModel::initVAFields(Structure *s)
{
    for (int i = 0; s && i < s->getLayerNb(); ++i) {
        Layer *layer = s->getLayer(i);
        AVStdRoad *av = layer->getAVStdRoad();
        if (!av)
            continue;
        // Only a layer bound to its catalogue material takes the project's risk with the material's values.
        const Material *m = layer->getBibMat();
        if (m) {
            av->setDblR(m_risqueGlobal);
            LibraryValues::takeOnLayer(layer, m);
        } else if (layer->getMatType() == QLatin1String("bitum") || !catalogueMaterial(layer)) {
            // E(θ, f) is the modulus of an asphalt layer or of a free one, whether or not the layer is bound. A layer
            // of another catalogue material keeps the one it holds, as it does once bound: a project read from a file,
            // whose layers are not bound, writes back the value it read.
            av->setDblETF(layer->getModule());
        }
    }
}

int AeroStructureModel::userLayersToOther()
{
    m_userLayersNotice.clear();
    Edit edit(this);
    Structure *s = edit.structure();
    MaterialDB *db = m_project ? m_project->materialDB() : nullptr;
    if (!s || !db)
        return 0;
    QStringList said;
    int rebound = 0;
    // The airfield pages bind a material at its reference modulus and type any modulus over it; S_h of a bituminous
    // layer follows the base course.
    LibraryRebinding::Rules rules;
    rules.modulus = LibraryRebinding::Modulus::Reference;
    rules.shFromBaseCourse = true;
    for (int i = 0; i < s->getLayerNb(); ++i) {
        Layer *layer = s->getLayer(i);
        if (layer->getBibNum() < 1)
            continue;
        // The libraries of the program (built-in, "Aero") keep their layers; a user library is found by its name.
        const int bib = db->indexOfBib(layer->getBibName());
        if (bib >= 0 && db->get_url(bib).isEmpty())
            continue;
        const LibraryRebinding::Outcome outcome = LibraryRebinding::rebind(*layer, *db, rules);
        if (outcome.found == LibraryRebinding::Found::Kept) {
            const QString changes = LibraryRebinding::changesSaid(outcome);
            if (!changes.isEmpty())
                said << tr("Couche %1 (%2) : %3.").arg(i + 1).arg(layer->getMateriau(), changes);
            continue;
        }
        const QString why = LibraryRebinding::whyNotFound(*layer, outcome.found);
        // Type "bitum", library "NFP98-086 2019", voie "route", its first material.
        layer->setBibMat(0, LibraryIndex::Nfp2019, static_cast<int>(VoieIndex::Route), 0);
        said << tr("Couche %1 : %2 ; elle prend le matériau %3 de %4 et ses valeurs.")
                    .arg(i + 1)
                    .arg(why, layer->getMateriau(), layer->getBibName());
        ++rebound;
    }
    m_userLayersNotice = said.join(QLatin1Char('\n'));
    return rebound;
}

QVariantList AeroStructureModel::materialChoices(int row) const
{
    QVariantList choices;
    const Structure *s = designStructure();
    MaterialDB *db = m_project ? m_project->materialDB() : nullptr;
    if (!s || !db || row < 0 || row >= s->getLayerNb() || isBedrockRow(s, row))
        return choices;
    const bool design = modeDim();
    if (!design) {
        QVariantMap other;
        other.insert(QStringLiteral("name"), tr("Autre"));
        other.insert(QStringLiteral("bib"), -1);
        choices.append(other);
    }
    enum class Group { All, Bitum, Gnt, Sol };
    const int platform = platformIndex(s);
    const int bitum = leadingBitumLayers(s);
    const Group group = !design ? Group::All : row < bitum ? Group::Bitum : row < platform ? Group::Gnt : Group::Sol;
    const int nfp = db->indexOfBib(NFP_2019);
    const int aero = db->indexOfBib(AERO);
    for (int bib = 0; bib < db->get_nbBib(); ++bib) {
        const bool user = !db->get_url(bib).isEmpty();
        if (group == Group::Bitum && bib != nfp && bib != aero && !user)
            continue;
        if (group == Group::Gnt && bib != nfp)
            continue;
        if (group == Group::Sol && bib != nfp && bib != aero)
            continue;
        for (int type = 0; type < db->get_nbTypes(); ++type) {
            for (int voie = 0; voie < db->get_nbVoies(); ++voie) {
                for (int i = 0; i < db->get_nbMat(type, bib, voie); ++i) {
                    const Material *m = db->getMat(type, bib, voie, i);
                    const QString name = m->getNom();
                    const QString matType = m->getType();
                    const bool keep = group == Group::All ||
                                      (group == Group::Bitum && matType == QLatin1String("bitum")) ||
                                      (group == Group::Gnt &&
                                       (name == QLatin1String("gnt cg1") || name == QLatin1String("gnt cg2"))) ||
                                      (group == Group::Sol && matType == QLatin1String("gntSo") &&
                                       name.contains(QLatin1String("pf")));
                    if (!keep)
                        continue;
                    QVariantMap choice;
                    choice.insert(QStringLiteral("name"), name);
                    choice.insert(QStringLiteral("library"), db->get_bibName(bib));
                    choice.insert(QStringLiteral("type"), type);
                    choice.insert(QStringLiteral("bib"), bib);
                    choice.insert(QStringLiteral("voie"), voie);
                    choice.insert(QStringLiteral("i"), i);
                    choices.append(choice);
                }
            }
        }
    }
    return choices;
}

void AeroStructureModel::setMaterial(int row, int choice)
{
    Edit edit(this);
    Structure *s = edit.structure();
    Layer *layer = s ? s->getLayer(row) : nullptr;
    const QVariantMap c = materialChoices(row).value(choice).toMap();
    if (!layer || c.isEmpty())
        return;
    const int bib = c.value(QStringLiteral("bib")).toInt();
    if (bib < 0) {
        layer->setBibNum(0);
        layer->setBibName(m_project->materialDB()->get_bibName(0));
        layer->setMateriau(QString());
        layer->setMatType(QString());
        layer->initBibMat();
    } else {
        const double thickness = layer->getEpaisseur();
        if (AVStdRoad *av = layer->getAVStdRoad())
            av->setToDefaultValues();
        layer->setBibMat(c.value(QStringLiteral("type")).toInt(), bib, c.value(QStringLiteral("voie")).toInt(),
                         c.value(QStringLiteral("i")).toInt());
        layer->setEpaisseur(thickness);
        initVAFields(s);
        if (AVStdRoad *av = layer->getAVStdRoad())
            av->setCritere(critereForType(layer->getMatType()));
    }
    if (modeDim())
        updateGranularModuli(s);
    // The material's type gives the criterion; in design mode (and with the static check) the position decides, as
    // after every refresh, so that the damage page, the optimisation and the note see one set of criteria.
    criteriaByPosition(s);
}
