// The structure model's dealings with the materials library: the admissible values a catalogue material gives a
// layer, and the materials a row may take.
#include "aerostructuremodel.h"

#include "aerolayervalues.h"
#include "aeroscreens.h"
#include "avstdroad.h"
#include "layer.h"
#include "libraryrebinding.h"
#include "libraryvalues.h"
#include "material.h"
#include "materialdb.h"
#include "messagenumber.h"
#include "modelcodes.h"
#include "projetaero.h"
#include "structure.h"

#include <QMap>
#include <QStringList>
#include <QVariantMap>
#include <QtNumeric>

#include <cmath>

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

void AeroStructureModel::initVAFields(Structure *s) const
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

// What a layer bound to a user library held before the library was loaded again.
struct AeroStructureModel::HeldBefore
{
    QPointer<Layer> layer;
    int row = -1;
    double modulus = 0.0; // MPa
    double nu = 0.0;
    QHash<QString, double> values;
};

QHash<QString, double> AeroStructureModel::recordValues(const AVStdRoad &av)
{
    QHash<QString, double> values;
    for (const QString &key : AeroOwnValues::keys())
        values.insert(key, AeroOwnValues::valueOf(av, key));
    values.insert(QStringLiteral("EDD"), av.getDblEDD());
    values.insert(QStringLiteral("ETF"), av.getDblETF());
    return values;
}

int AeroStructureModel::userLayersToOther()
{
    int rebound = 0;
    m_userLayersNotice = QStringList(rebindUserLayers(&rebound).values()).join(QLatin1Char('\n'));
    return rebound;
}

QMap<int, QString> AeroStructureModel::rebindUserLayers(int *rebound)
{
    QMap<int, QString> said;
    MaterialDB *db = m_project ? m_project->materialDB() : nullptr;
    if (!designStructure() || !db)
        return said;
    QList<HeldBefore> kept;
    {
        // The edit ends by giving every layer still bound to its material the values its material now gives, but for
        // those the layer holds of its own.
        Edit edit(this);
        Structure *s = edit.structure();
        // The airfield pages bind a material at its reference modulus and type any modulus over it.
        LibraryRebinding::Rules rules;
        rules.modulus = LibraryRebinding::Modulus::Reference;
        for (int i = 0; i < s->getLayerNb(); ++i) {
            Layer *layer = s->getLayer(i);
            if (layer->getBibNum() < 1 || isBedrockRow(s, i))
                continue;
            // The libraries of the program (built-in, "Aero") keep their layers; a user library is found by its name.
            const int bib = db->indexOfBib(layer->getBibName());
            if (bib >= 0 && db->get_url(bib).isEmpty())
                continue;
            HeldBefore before{layer, i, layer->getModule(), layer->getNu(), {}};
            if (const AVStdRoad *av = layer->getAVStdRoad())
                before.values = recordValues(*av);
            const LibraryRebinding::Outcome outcome = LibraryRebinding::rebind(*layer, *db, rules);
            if (outcome.found == LibraryRebinding::Found::Kept) {
                kept << before;
                continue;
            }
            const QString why = LibraryRebinding::whyNotFound(*layer, outcome.found);
            // Type "bitum", library "NFP98-086 2019", voie "route", its first material.
            layer->setBibMat(0, LibraryIndex::Nfp2019, static_cast<int>(VoieIndex::Route), 0);
            said.insert(i, tr("Couche %1 : %2 ; elle prend le matériau %3 de %4 et ses valeurs.")
                               .arg(i + 1)
                               .arg(why, layer->getMateriau(), layer->getBibName()));
            if (rebound)
                ++*rebound;
        }
    }
    for (const HeldBefore &before : kept) {
        const QString changes = reloadSaid(before, before.layer ? before.layer->getBibMat() : nullptr);
        if (!changes.isEmpty())
            said.insert(before.row,
                        tr("Couche %1 (%2) : %3.").arg(before.row + 1).arg(before.layer->getMateriau(), changes));
    }
    return said;
}

// What a layer bound again to its material holds now that it did not, named as its row names it, and the values of
// its own it kept beside those its library, `now`, gives; empty when nothing changed. Values with six digits, as the
// file keeps them.
QString AeroStructureModel::reloadSaid(const HeldBefore &before, const Material *now) const
{
    const Layer *layer = before.layer;
    const AVStdRoad *av = layer ? layer->getAVStdRoad() : nullptr;
    if (!av || !now)
        return QString();
    const auto text = [](double v, const QString &unit) {
        return AeroScreens::fieldText(v, 0).isEmpty() ? tr("non renseignée") : MessageNumber::significant(v, 6) + unit;
    };
    QStringList changed;
    QStringList held;
    // One value: `was` before and `is` now on the layer; its library gives `library` (not a number where it gives
    // none). A value that stayed is said where it is the layer's own and its library gives another.
    const auto say = [&](const QString &name, double was, double is, bool own, double library, const QString &unit) {
        if (text(was, unit) != text(is, unit)) {
            changed << QStringLiteral("%1 %2 → %3").arg(name, text(was, QString()), text(is, unit));
            return;
        }
        if (own && !std::isnan(library) && text(library, unit) != text(is, unit))
            held << tr("%1 %2 (bibliothèque %3)").arg(name, text(is, unit), text(library, unit));
    };
    // The modulus and the ratio, which the layer keeps where they were typed on it.
    say(tr("Module"), before.modulus, layer->getModule(), layer->isTyped(TypedValue::MODULUS), now->getE(10, 10),
        QStringLiteral(" MPa"));
    say(tr("Nu"), before.nu, layer->getNu(), layer->isTyped(TypedValue::NU), now->getNu(), QString());
    // The admissible values, those the row shows and those it does not (another criterion's law), every one a value
    // of the layer; those typed on the layer are its own.
    const QHash<QString, double> library = AeroOwnValues::materialValues(now, layer);
    const QStringList own = layer->getOwnAdmissible();
    for (const QString &key : AeroOwnValues::keys()) {
        say(fieldName(key), pageValue(key, before.values.value(key)), pageValue(key, AeroOwnValues::valueOf(*av, key)),
            own.contains(key), pageValue(key, library.value(key, qQNaN())), QString());
    }
    // The record's library reference modulus and E(θ, f), which the row does not show: the first is what the modulus
    // kept is said beside, the second the layer's modulus.
    const bool recordMoved =
        text(before.values.value(QStringLiteral("EDD")), QString()) != text(av->getDblEDD(), QString()) ||
        text(before.values.value(QStringLiteral("ETF")), QString()) != text(av->getDblETF(), QString());
    // A value of its own kept is news only beside what the layer took: without, it holds what it held.
    if (changed.isEmpty() && !recordMoved)
        return QString();
    QStringList parts;
    if (!changed.isEmpty())
        parts << tr("la couche prend : %1").arg(changed.join(QStringLiteral(", ")));
    if (!held.isEmpty())
        parts << tr("valeurs saisies gardées : %1").arg(held.join(QStringLiteral(", ")));
    if (parts.isEmpty())
        parts << tr("la couche prend les valeurs que son matériau donne maintenant");
    return parts.join(QStringLiteral(" ; "));
}

QString AeroStructureModel::takeUserLibrariesOnOpen()
{
    Structure *design = designStructure();
    // A file written before layers kept their own values has them judged first, as every edit judges them.
    knowOwnValues(design);
    // The layers given the default material in place of their own, as the file held them.
    const QList<ProjetAero::ReplacedLayer> replacedOnOpen =
        m_project ? m_project->replacedOnOpen() : QList<ProjetAero::ReplacedLayer>();
    // Every layer of a user library takes what its material now gives, as after a "Charger" of the library: the
    // values typed on it apart.
    QMap<int, QString> said = rebindUserLayers(nullptr);
    for (const ProjetAero::ReplacedLayer &r : replacedOnOpen) {
        Layer *layer = design ? design->getLayer(r.row) : nullptr;
        if (!layer)
            continue;
        const HeldBefore before{layer, r.row, r.modulus, r.nu, r.values};
        QStringList parts{
            tr("%1 de %2 remplacé par %3 de %4").arg(r.material, r.library, layer->getMateriau(), layer->getBibName())};
        const QString changes = reloadSaid(before, layer->getBibMat());
        if (!changes.isEmpty())
            parts << changes;
        QStringList dropped;
        for (const QString &key : r.own)
            dropped << QStringLiteral("%1 %2").arg(fieldName(key),
                                                   MessageNumber::significant(pageValue(key, r.values.value(key)), 6));
        if (!dropped.isEmpty())
            parts << tr("valeurs saisies pour %1 abandonnées : %2").arg(r.material, dropped.join(QStringLiteral(", ")));
        said.insert(r.row, tr("Couche %1 : %2.").arg(r.row + 1).arg(parts.join(QStringLiteral(" ; "))));
    }
    if (said.isEmpty())
        return QString();
    const QString head = replacedOnOpen.isEmpty()
                             ? tr("La bibliothèque de matériaux utilisateurs ne donne plus les valeurs que le projet a "
                                  "enregistrées ; le "
                                  "projet, modifié, prend celles qu'elle donne :")
                             : tr("Le projet est ouvert sans sa bibliothèque de matériaux utilisateurs : les couches "
                                  "qui en tenaient leur "
                                  "matériau prennent eb-bbsg1 de NFP98-086 2019, et le projet est modifié :");
    return head + QLatin1Char('\n') + QStringList(said.values()).join(QLatin1Char('\n'));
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
            av->setCritere(critereSetForType(layer->getMatType()));
    }
    if (modeDim())
        updateGranularModuli(s);
    // The material's type gives the criterion; in design mode (and with the static check) the position decides, as
    // after every refresh, so that the damage page, the optimisation and the note see one set of criteria.
    criteriaByPosition(s);
}
