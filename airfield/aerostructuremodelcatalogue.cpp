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
constexpr int TENSILE_STRAIN_CRITERION = 1;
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
    // The material of its library before, null when not known.
    const Material *former = nullptr;
};

int AeroStructureModel::userLayersToOther()
{
    m_userLayersNotice.clear();
    MaterialDB *db = m_project ? m_project->materialDB() : nullptr;
    if (!designStructure() || !db)
        return 0;
    QMap<int, QString> said;
    QList<HeldBefore> kept;
    int rebound = 0;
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
            if (layer->getBibNum() < 1)
                continue;
            // The libraries of the program (built-in, "Aero") keep their layers; a user library is found by its name.
            const int bib = db->indexOfBib(layer->getBibName());
            if (bib >= 0 && db->get_url(bib).isEmpty())
                continue;
            HeldBefore before{layer, i, layer->getModule(), layer->getNu(), {}, nullptr};
            if (const AVStdRoad *av = layer->getAVStdRoad()) {
                for (const QString &key : AeroOwnValues::keys())
                    before.values.insert(key, AeroOwnValues::valueOf(*av, key));
            }
            before.former = LibraryRebinding::formerMaterial(*db, *layer);
            const Material *bound = layer->getBibMat();
            const LibraryRebinding::Outcome outcome = LibraryRebinding::rebind(*layer, *db, rules);
            if (outcome.found == LibraryRebinding::Found::Kept) {
                // A layer bound to its material already has nothing new to take.
                if (layer->getBibMat() != bound)
                    kept << before;
                continue;
            }
            const QString why = LibraryRebinding::whyNotFound(*layer, outcome.found);
            // Type "bitum", library "NFP98-086 2019", voie "route", its first material.
            layer->setBibMat(0, LibraryIndex::Nfp2019, static_cast<int>(VoieIndex::Route), 0);
            said.insert(i, tr("Couche %1 : %2 ; elle prend le matériau %3 de %4 et ses valeurs.")
                               .arg(i + 1)
                               .arg(why, layer->getMateriau(), layer->getBibName()));
            ++rebound;
        }
    }
    for (const HeldBefore &before : kept) {
        const QString changes = reloadSaid(before, before.layer ? before.layer->getBibMat() : nullptr);
        if (!changes.isEmpty())
            said.insert(before.row,
                        tr("Couche %1 (%2) : %3.").arg(before.row + 1).arg(before.layer->getMateriau(), changes));
    }
    m_userLayersNotice = QStringList(said.values()).join(QLatin1Char('\n'));
    return rebound;
}

// What a layer bound again to its material holds now that it did not, named as its row names it, and the values of
// its own it kept where its library's moved; empty when nothing changed. Values with six digits, as the file keeps
// them.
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
    // One value: `was` before and `is` now on the layer; its library gave `libraryBefore` and gives `libraryNow`
    // (not a number where it gives none). A value that stayed is said where it is the layer's own and its library's
    // moved.
    const auto say = [&](const QString &name, double was, double is, bool own, double libraryBefore, double libraryNow,
                         const QString &unit) {
        if (text(was, unit) != text(is, unit)) {
            changed << QStringLiteral("%1 %2 → %3").arg(name, text(was, QString()), text(is, unit));
            return;
        }
        const bool moved = before.former && !std::isnan(libraryNow) && libraryBefore != libraryNow;
        if (!own || !moved || libraryNow == is)
            return;
        const QString library =
            std::isnan(libraryBefore)
                ? text(libraryNow, unit)
                : QStringLiteral("%1 → %2").arg(text(libraryBefore, QString()), text(libraryNow, unit));
        held << tr("%1 %2 (bibliothèque %3)").arg(name, text(is, unit), library);
    };
    const Material *former = before.former;
    // The modulus and the ratio, which the layer keeps where they differ from what its library gave.
    say(tr("Module"), before.modulus, layer->getModule(), true, former ? former->getE(10, 10) : qQNaN(),
        now->getE(10, 10), QStringLiteral(" MPa"));
    say(tr("Nu"), before.nu, layer->getNu(), true, former ? former->getNu() : qQNaN(), now->getNu(), QString());
    // The admissible values the row shows; those typed on the layer are its own.
    const QHash<QString, double> libraryBefore = AeroOwnValues::materialValues(former, layer);
    const QHash<QString, double> libraryNow = AeroOwnValues::materialValues(now, layer);
    const QStringList own = layer->getOwnAdmissible();
    for (const QString &key : shownKeys(av->getCritere())) {
        say(fieldName(key), pageValue(key, before.values.value(key)), pageValue(key, AeroOwnValues::valueOf(*av, key)),
            own.contains(key), pageValue(key, libraryBefore.value(key, qQNaN())),
            pageValue(key, libraryNow.value(key, qQNaN())), QString());
    }
    QStringList parts;
    if (!changed.isEmpty())
        parts << tr("la couche prend : %1").arg(changed.join(QStringLiteral(", ")));
    if (!held.isEmpty())
        parts << tr("valeurs saisies gardées : %1").arg(held.join(QStringLiteral(", ")));
    return parts.join(QStringLiteral(" ; "));
}

QString AeroStructureModel::takeUserLibrariesOnOpen()
{
    MaterialDB *db = m_project ? m_project->materialDB() : nullptr;
    Structure *design = designStructure();
    // The file keeps six significant digits: a value is the library's when it reads the same.
    const auto same = [](double a, double b) { return QString::number(a, 'g', 6) == QString::number(b, 'g', 6); };
    struct Opened
    {
        HeldBefore before;
        const Material *material = nullptr;
        bool takes = false;
        bool modulusTyped = false;
        // An asphalt's library gives another reference modulus than the one its record kept.
        bool libraryModulusMoved = false;
    };
    QList<Opened> opened;
    // A file written before layers kept their own values has them judged first, as the edit below judges them.
    knowOwnValues(design);
    for (int i = 0; db && design && i < design->getLayerNb(); ++i) {
        Layer *layer = design->getLayer(i);
        const AVStdRoad *av = layer->getAVStdRoad();
        if (!av || layer->getBibNum() < 1 || isBedrockRow(design, i))
            continue;
        // The libraries of the program (built-in, "Aero") are the same in every session; a user library is a file.
        const int bib = db->indexOfBib(layer->getBibName());
        const Material *m = bib >= 0 && !db->get_url(bib).isEmpty() ? catalogueMaterial(layer) : nullptr;
        if (!m)
            continue;
        Opened o{{layer, i, layer->getModule(), layer->getNu(), {}, nullptr}, m, false, false, false};
        for (const QString &key : AeroOwnValues::keys())
            o.before.values.insert(key, AeroOwnValues::valueOf(*av, key));
        // Did the library change what it gives the layer? The values the layer does not hold of its own are those
        // its material gave when the project was saved; Sh of a tensile strain follows the base course.
        bool moved = false;
        const QHash<QString, double> now = AeroOwnValues::materialValues(m, layer);
        const QStringList own = layer->getOwnAdmissible();
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            const bool fromHeight = it.key() == QLatin1String("Sh") && av->getCritere() == TENSILE_STRAIN_CRITERION;
            if (!own.contains(it.key()) && !fromHeight && !same(o.before.values.value(it.key()), it.value()))
                moved = true;
        }
        // The modulus: an asphalt's record keeps the reference modulus its library gave when the project was saved,
        // so a modulus other than that one was typed and stays. Any other layer's modulus follows its library where
        // the library changed the rest it gives; where only the modulus differs, the file does not tell a modulus
        // typed from a library's, and the layer keeps the one it was saved with.
        const double modulusNow = m->getE(10, 10);
        const double given = av->getDblEDD();
        const bool asphaltGiven = m->getType() == QLatin1String("bitum") && given > 0.0;
        bool modulusFollows = false;
        if (asphaltGiven) {
            o.modulusTyped = !same(o.before.modulus, given);
            o.libraryModulusMoved = !same(given, m->getTp10());
            modulusFollows = !o.modulusTyped && !same(o.before.modulus, modulusNow);
        } else {
            modulusFollows = moved && !same(o.before.modulus, modulusNow);
        }
        o.takes = moved || modulusFollows || (o.modulusTyped && o.libraryModulusMoved);
        if (o.takes)
            opened << o;
    }
    {
        // The edit gives every layer the values its rules give now, but for those it holds of its own.
        Edit edit(this);
        for (const Opened &o : opened) {
            Layer *layer = o.before.layer;
            if (!o.takes || !layer)
                continue;
            if (!o.modulusTyped)
                layer->setModule(o.material->getE(10, 10));
            layer->setNu(o.material->getNu());
            if (AVStdRoad *av = layer->getAVStdRoad(); av && o.material->getType() == QLatin1String("bitum")) {
                av->setDblEDD(o.material->getTp10());
                av->setDblETF(layer->getModule());
            }
        }
    }
    QStringList said;
    for (const Opened &o : opened) {
        if (!o.before.layer)
            continue;
        QStringList parts;
        // A value the row does not show is named by what the layer did.
        const QString changes = reloadSaid(o.before, o.material);
        parts << (changes.isEmpty() ? tr("la couche prend les valeurs que son matériau donne maintenant") : changes);
        if (o.modulusTyped && o.libraryModulusMoved)
            parts << tr("module saisi gardé : %1 MPa (bibliothèque %2 MPa)")
                         .arg(MessageNumber::significant(o.before.layer->getModule(), 6),
                              MessageNumber::significant(o.material->getE(10, 10), 6));
        if (!parts.isEmpty())
            said << tr("Couche %1 (%2) : %3.")
                        .arg(o.before.row + 1)
                        .arg(o.before.layer->getMateriau(), parts.join(QStringLiteral(" ; ")));
    }
    if (said.isEmpty())
        return QString();
    return tr("La bibliothèque de matériaux utilisateurs ne donne plus les valeurs que le projet a enregistrées ; le "
              "projet, modifié, prend celles qu'elle donne :") +
           QLatin1Char('\n') + said.join(QLatin1Char('\n'));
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
