// The airfield project's file section and its text records of the traffic and structures.
#include "aeromechsection.h"
#include "aeroownvalues.h"
#include "aerostructuremodel.h"
#include "avion2.h"
#include "aviondb.h"
#include "avstdroad.h"
#include "consoletrace.h"
#include "layer.h"
#include "layerlimits.h"
#include "libraryvalues.h"
#include "materialdb.h"
#include "modelcodes.h"
#include "platform.h"
#include "projetaero.h"
#include "quantityrule.h"
#include "safefilewriter.h"
#include "stringitemwriter.h"
#include "structure.h"
#include "texttarget.h"
#include "trafic.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QTextStream>
#include <QTime>

namespace {

QString real6(double v)
{
    return QString::number(v, 'g', 6);
}

QString flag(bool v)
{
    return v ? QStringLiteral(" 1 ") : QStringLiteral(" 0 ");
}

void writeAircraft(StringItemWriter &w, const Avion2 *a, const char *endKey)
{
    const Trafic *t = a->getTrafic();
    w << "\nMarque\n" << QString::number(a->getMarque());
    w << "Modele\n" << QString::number(a->getModele());
    w << "TypeAvion\n" << QString::number(a->getType());
    w << "TypeMasse\n" << QString::number(a->getTypeMasse());
    w << "ValeurMasse\n" << real6(a->getMasse());
    w << "MouvementsUnit\n" << QString::number(t ? t->getNbMvtU() : 0);
    w << "MouvementsTotal\n" << QString::number(t ? t->getNbMvtT() : 0);
    w << "indexMouvements\n" << QString::number(t ? t->getMvtUnit() : 0);
    w << "TauxAcc\n" << real6(t ? t->getTauxAcc() : 0.0);
    w << "Balayage\n" << real6(t ? t->getBalayage() : 0.0);
    w << "Vitesse\n" << real6(t ? t->getVitesse() : 0.0);
    w << "Temp\n" << real6(a->getTetaEq());
    w << endKey;
}

// The first real of an aircraft of a list (traffic, or the admissible traffic when admissible) that the file gives
// back other than held, named with the aircraft; empty when every one comes back. A mass typed in whole kilograms up
// to 2 000 000 is one the six significant digits may not keep.
QString aircraftChanged(const QList<Avion2 *> &held, const QList<AeroAircraftRecord> &back, bool admissible)
{
    for (int i = 0; i < held.size() && i < back.size(); ++i) {
        const Avion2 *a = held.at(i);
        const Trafic *t = a->getTrafic();
        for (const auto &kv : back.at(i).values) {
            double value = 0.0;
            const char *what = nullptr;
            const char *unit = "";
            switch (kv.first) {
            case 1:
                // A mass of the catalogue comes back from the catalogue.
                if (a->getTypeMasse() != 0)
                    continue;
                value = a->getMasse();
                what = QT_TRANSLATE_NOOP("ProjetAero", "une masse");
                unit = " kg";
                break;
            case 5:
                value = t ? t->getTauxAcc() : 0.0;
                what = QT_TRANSLATE_NOOP("ProjetAero", "un taux d'accroissement");
                break;
            case 6:
                value = t ? t->getBalayage() : 0.0;
                what = QT_TRANSLATE_NOOP("ProjetAero", "un balayage");
                break;
            case 7:
                value = t ? t->getVitesse() : 0.0;
                what = QT_TRANSLATE_NOOP("ProjetAero", "une vitesse");
                break;
            case 8:
                value = a->getTetaEq();
                what = QT_TRANSLATE_NOOP("ProjetAero", "une température équivalente");
                unit = " °C";
                break;
            default:
                continue;
            }
            const double read = kv.second.toDouble();
            if (QuantityRule::sameValue(value, read))
                continue;
            const QString aircraft =
                admissible ? QCoreApplication::translate("ProjetAero", "l'avion %1 (%2) du trafic admissible")
                           : QCoreApplication::translate("ProjetAero", "l'avion %1 (%2) du trafic");
            return QCoreApplication::translate("ProjetAero",
                                               "%1 a %2 de %3 : le fichier ne garde pas cette valeur, qui serait "
                                               "relue %4")
                .arg(aircraft.arg(i + 1).arg(a->getName()), QCoreApplication::translate("ProjetAero", what),
                     QuantityRule::held(value) + QString::fromUtf8(unit),
                     QuantityRule::held(read) + QString::fromUtf8(unit));
        }
    }
    return QString();
}

// The first value that the layer at number (from 1) holds of its own and its admissible-value block gives back as
// another, named with what it would be read back as (the risk in per cent, as it is typed); empty when every one comes
// back. A value typed is the one the layer is calculated with: a file that changes it has not saved the project shown.
QString ownValueChanged(int number, const Layer *layer, const AeroKeyValues &back)
{
    const AVStdRoad *av = layer->getAVStdRoad();
    if (!av)
        return QString();
    for (const QString &key : layer->getOwnAdmissible()) {
        const int index = AeroMechSection::admissibleIndexOf(key);
        const double held = AeroOwnValues::valueOf(*av, key);
        for (const auto &kv : back) {
            if (kv.first != index)
                continue;
            const double read = kv.second.toDouble();
            if (QuantityRule::sameValue(held, read))
                break;
            const double scale = key == QLatin1String("R") ? 100.0 : 1.0;
            const QString unit = key == QLatin1String("R") ? QStringLiteral(" %") : QString();
            return QCoreApplication::translate("ProjetAero",
                                               "la couche %1 a la valeur saisie %2 = %3 : le fichier ne garde pas "
                                               "cette valeur, qui serait relue %4")
                .arg(number)
                .arg(AeroStructureModel::fieldName(key), QuantityRule::held(held * scale) + unit,
                     QuantityRule::held(read * scale) + unit);
        }
    }
    return QString();
}

void applyAdmissible(Layer *layer, const AeroKeyValues &values)
{
    AVStdRoad *av = layer->getAVStdRoad();
    for (const auto &kv : values) {
        const double r = kv.second.toDouble();
        const int i = kv.second.toInt();
        switch (kv.first) {
        case 0:
            av->setCritere(i);
            break;
        case 1:
            layer->setCalcPlan(i);
            break;
        case 2:
            av->setDblCAM(r);
            break;
        case 3:
            av->setDblR(r);
            break;
        case 4:
            av->setDblNE(r);
            break;
        case 5:
            av->setDblEpsi6(r);
            break;
        case 6:
            av->setDblSigma6(r);
            break;
        case 7:
            av->setDblMUnB(r);
            break;
        case 8:
            av->setDblEDD(r);
            break;
        case 9:
            av->setDblETF(r);
            break;
        case 10:
            av->setHs(r);
            break;
        case 11:
            av->setRF(i);
            break;
        case 12:
            av->setDblSh(r);
            break;
        case 13:
            av->setDblSn(r);
            break;
        case 14:
            av->setDblKr(r);
            break;
        case 15:
            av->setDblKc(r);
            break;
        case 16:
            av->setDblKs(r);
            break;
        case 17:
            av->setDblKd(r);
            break;
        case 18:
            av->setDblA(r);
            break;
        case 19:
            av->setDblb(r);
            break;
        default:
            av->setBoxChecked(i == 1);
            break;
        }
    }
}

// Every layer of the file that the libraries loaded cannot bind (its library gone, or its material), named with its
// material and library: those a replacement would give the default material.
QString unboundLayers(const AeroSectionData &data, const MaterialDB *db)
{
    QStringList layers;
    for (int i = 0; i < data.layers.size(); ++i) {
        const LayerRecord &r = data.layers.at(i);
        LayerRecord bound = r;
        if (AeroMechSection::resolveLayer(bound, db) == AeroMechSection::Read)
            continue;
        const bool libraryThere = db && db->indexOfBib(r.bibName) >= 0;
        layers << (libraryThere ? QCoreApplication::translate("ProjetAero", "couche %1 : %2 est absent de %3")
                                : QCoreApplication::translate("ProjetAero",
                                                              "couche %1 : %2 de la bibliothèque %3, qui n'est pas "
                                                              "chargée"))
                      .arg(i + 1)
                      .arg(r.materiau, r.bibName);
    }
    return layers.isEmpty() ? QString()
                            : QCoreApplication::translate("ProjetAero", "Couches concernées : %1")
                                  .arg(layers.join(QStringLiteral(" ; ")));
}

void applyAircraft(Avion2 *a, const AeroKeyValues &values)
{
    Trafic *t = a->getTrafic();
    for (const auto &kv : values) {
        const double r = kv.second.toDouble();
        const int i = kv.second.toInt();
        switch (kv.first) {
        case 0:
            a->setTypeMasse(i);
            break;
        // The wheel loads follow the stored mass, as they do when the mass is typed. A mass of the catalogue (the
        // maximum ramp, take-off or landing mass chosen by its type) is stored with six significant digits: read as
        // such, it is the catalogue's own mass, which the type has just set with all its digits.
        case 1:
            if (a->getTypeMasse() == 0 || QString::number(a->getMasse(), 'g', 6).toDouble() != r)
                a->setMasseAutre(r);
            break;
        case 2:
            if (t)
                t->setNbMvtU(i);
            break;
        case 3:
            if (t)
                t->setNbMvtT(i);
            break;
        case 4:
            if (t)
                t->setMvtUnit(i);
            break;
        case 5:
            if (t)
                t->setTauxAcc(r);
            break;
        case 6:
            if (t)
                t->setBalayage(r);
            break;
        case 7:
            if (t)
                t->setVitesse(r);
            break;
        default:
            a->setTetaEq(r);
            break;
        }
    }
}

} // namespace

bool ProjetAero::writeMechSection(QIODevice *device) const
{
    // With the static check in force index 0 is its copy: the design structure that the file keeps is at index 1.
    const Structure *design = m_structures.value(m_verifStatique ? 1 : 0);
    const Structure *first = m_structures.value(0);
    if (!design || !first)
        return false;
    const int n = design->getLayerNb();
    StringItemWriter w(device);
    w << "Mech\n";
    w << "TitreStructure\n" << design->getTitleText();
    w << "ModeDimensionnement\n" << flag(m_modeDim);
    w << "VerificationStatique\n" << flag(m_verifStatique);
    w << "SubstratumRigide\n" << flag(first->getIsRigidBedrock());
    w << "TypeFondGnt\n" << QString::number(m_typeFondGNT);
    w << "NbCoucheStructure\n" << QString::number(n);
    for (int i = 0; i < n; ++i) {
        const Layer *l = design->getLayer(i);
        w << "EpaisseurStructure\n" << real6(l->getEpaisseur());
        w << "ModuleStructure\n" << real6(l->getModule());
        w << "NuStructure\n" << real6(l->getNu());
        w << "BibNumStructure\n" << QString::number(l->getBibNum());
        w << "BibNameStructure\n" << l->getBibName();
        w << "MatNumStructure\n" << QString::number(l->getMatNum());
        w << "MateriauStructure\n" << l->getMateriau();
        w << "MatTypeStructure\n" << l->getMatType();
        w << "TempStructure\n" << real6(l->getTemperature());
        w << "FreqStructure\n" << real6(l->getFrequence());
        w << "InterfStructure\n" << QString::number(l->getInterface());
        w << "AssiseLayer\n" << QString::number(l->getAssise());
        // The modulus and ratio typed over the library's: a fact no value tells, which the layer keeps when its
        // library changes.
        w << AeroMechSection::TYPED_KEY << l->typedAmong(AeroMechSection::typedNames()).join(QLatin1Char(' '));
        if (l->getCritKcRseR() != Layer::kcRseRClassOf(l->getMateriau()))
            w << AeroMechSection::KC_RSER_KEY << QString::number(l->getCritKcRseR());
        w << "EndStructure\n";
    }
    w << "AssiseStructure\n"
      << QString::number(design->getTopAssise()) << QString::number(design->getBottomAssise())
      << real6(design->getHAssise());
    // A rigid bedrock, always the last layer, has no admissible values.
    const int m = design->getIsRigidBedrock() ? n - 1 : n;
    w << "VABegin\n" << QString::number(m);
    for (int i = 0; i < m; ++i) {
        const Layer *l = design->getLayer(i);
        const AVStdRoad *av = l->getAVStdRoad();
        w << "\nVACritere\n" << QString::number(av->getCritere());
        w << "\nVACalcPlan\n" << QString::number(l->getCalcPlan());
        w << "VACAM\n" << real6(av->getDblCAM());
        w << "VAR\n" << real6(av->getDblR());
        w << "VANE\n" << real6(av->getDblNE());
        w << "VAEpsi6\n" << real6(av->getDblEpsi6());
        w << "VASigma6\n" << real6(av->getDblSigma6());
        w << "VAMUnB\n" << real6(av->getDblMUnB());
        w << "VAEDD\n" << real6(av->getDblEDD());
        w << "VAETF\n" << real6(av->getDblETF());
        w << "VAHS\n" << real6(av->getHs());
        w << "VArf\n" << QString::number(av->getRF());
        w << "VASh\n" << real6(av->getDblSh());
        w << "VASn\n" << real6(av->getDblSn());
        w << "VAKr\n" << real6(av->getDblKr());
        w << "VAKc\n" << real6(av->getDblKc());
        w << "VAKs\n" << real6(av->getDblKs());
        w << "VAKd\n" << real6(av->getDblKd());
        w << "VAA\n" << real6(av->getDblA());
        w << "VAb\n" << real6(av->getDblb());
        w << "VABoxChecked\n" << QString::number(av->getBoxChecked() ? 1 : 0);
        // Which values the user typed: written wherever the layer knows, none included, so that only a file written
        // before layers kept them is read without.
        if (l->ownAdmissibleKnown())
            w << AeroMechSection::OWN_VALUES_KEY << l->getOwnAdmissible().join(QLatin1Char(' '));
        w << "EndVA\n";
    }
    w << "PeriodeCalcul\n" << QString::number(m_periodeCalcul);
    w << "TraficBegin\n" << QString::number(m_avions.size());
    for (const Avion2 *a : m_avions)
        writeAircraft(w, a, "EndTrafic\n");
    if (!m_avionsAdm.isEmpty()) {
        w << "PeriodeCalcul\n" << QString::number(m_periodeCalcul);
        w << "TraficAdmBegin\n" << QString::number(m_avionsAdm.size());
        for (const Avion2 *a : m_avionsAdm)
            writeAircraft(w, a, "EndTraficAdm\n");
    }
    if (!w.ok())
        return false;
    const QByteArray marker = AeroMechSection::endMarker();
    return device->write(marker) == marker.size();
}

QString ProjetAero::sectionRefusal(QByteArray *section, bool rating) const
{
    const Structure *design = m_structures.value(m_verifStatique ? 1 : 0);
    // Written and read back as an open would read it: the reader must take it (no layer value beyond its bounds), and
    // each layer and aircraft must come back with the values it holds.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!writeMechSection(&buffer))
        return QString();
    if (section)
        *section = buffer.data();
    AeroSectionData data;
    QString why;
    if (AeroMechSection::parse(buffer.data(), data, &why, rating) != AeroMechSection::Read)
        return why.isEmpty() ? tr("le projet ne serait pas relu tel qu'il est") : why;
    const QString layers = layersReadBack(design, data);
    if (!layers.isEmpty())
        return layers;
    const QString aircraft = aircraftChanged(m_avions, data.traffic, false);
    return aircraft.isEmpty() ? aircraftChanged(m_avionsAdm, data.admissibleTraffic, true) : aircraft;
}

QString ProjetAero::layersReadBack(const Structure *design, const AeroSectionData &data)
{
    const int n = design ? design->getLayerNb() : 0;
    for (int i = 0; i < n && i < data.layers.size(); ++i) {
        const Layer *layer = design->getLayer(i);
        const QString changed = LayerLimits::changedLayer(i + 1, *layer, data.layers.at(i), i == n - 1);
        if (!changed.isEmpty())
            return changed;
        // Without its own key a layer read back takes the class of its material's name.
        const int stored = data.critKcRseR.value(i, -1);
        const int back = stored >= 0 ? stored : Layer::kcRseRClassOf(data.layers.at(i).materiau);
        if (back != layer->getCritKcRseR())
            return tr("la couche %1 a la classe Kc(RseR) %2 : le fichier la relirait %3")
                .arg(i + 1)
                .arg(layer->getCritKcRseR())
                .arg(back);
        const std::optional<QStringList> own = data.ownAdmissible.value(i);
        if (layer->ownAdmissibleKnown() && i < data.ownAdmissible.size() && own != layer->getOwnAdmissible())
            return tr("la couche %1 a les valeurs saisies « %2 » : le fichier la relirait avec « %3 »")
                .arg(i + 1)
                .arg(layer->getOwnAdmissible().join(QLatin1Char(' ')), own ? own->join(QLatin1Char(' ')) : QString());
        const QString lost = ownValueChanged(i + 1, layer, data.admissible.value(i));
        if (!lost.isEmpty())
            return lost;
    }
    return QString();
}

int ProjetAero::saveMechIF(const QUrl &url)
{
    // The section is appended whole or not at all: a failure leaves the file as it was.
    SafeFileWriter file(Platform::localPath(url), SafeFileWriter::Mode::Append);
    QByteArray section;
    const QString refused = sectionRefusal(&section);
    if (!refused.isEmpty()) {
        file.fail(SafeFileWriter::Failure::Refused, refused);
        return 1;
    }
    // The section checked is the one written.
    const bool written = !section.isEmpty() && file.device()->write(section) == section.size();
    if (!written)
        file.fail(SafeFileWriter::Failure::WriteError);
    if (!written || !file.commit()) {
        ConsoleTrace::line(QStringLiteral("saveMechIF: écriture incomplète"));
        return 1;
    }
    m_isNewProject = false;
    m_changedOnOpen = false;
    return 0;
}

int ProjetAero::openMechFF(const QUrl &url, int replaceUserMat, bool rating)
{
    ConsoleTrace::line(QStringLiteral("openMechFF"));
    AeroSectionData data;
    const int parsed = AeroMechSection::parseFile(Platform::localPath(url), data, &m_lastReadRefusal, rating);
    if (parsed == AeroMechSection::CannotOpen) {
        ConsoleTrace::line(QStringLiteral("openMechFF: file not found"));
        return parsed;
    }
    if (parsed != AeroMechSection::Read) {
        ConsoleTrace::line(QStringLiteral("openMechFF: fichier endommagé"));
        return parsed;
    }
    if (!AeroMechSection::aircraftKnown(data, m_avionDB)) {
        ConsoleTrace::line(QStringLiteral("openMechFF: avion absent du catalogue"));
        m_lastReadRefusal = tr("un avion du trafic est absent du catalogue");
        return AeroMechSection::Damaged;
    }
    QList<AeroMechSection::Replaced> replaced;
    const int resolved = AeroMechSection::resolveMaterials(data, m_materialDB, replaceUserMat != 0, &replaced);
    if (resolved != AeroMechSection::Read) {
        if (resolved == AeroMechSection::LibraryMissing && m_materialDB)
            ConsoleTrace::line(m_materialDB->get_bibName(m_materialDB->get_nbBib() - 1));
        m_lastReadRefusal = unboundLayers(data, m_materialDB);
        return resolved;
    }
    QStringList replacedText;
    for (const AeroMechSection::Replaced &r : replaced) {
        replacedText << QStringLiteral("%1 - %2 (%3)").arg(r.row + 1).arg(r.before.materiau, r.before.bibName);
        ConsoleTrace::line(QStringLiteral("openMechFF : matériau remplacé par eb-bbsg1 : ") + replacedText.last());
    }

    // Everything was read and checked: the project changes now, once. The grid calculation computed the old
    // structure and aircraft: it goes first (a worker is stopped), then they do, once the events that may still
    // name them have been served.
    deleteCalculsGrille();
    stopWorker();
    for (QObject *old : m_avions + m_avionsAdm)
        old->deleteLater();
    for (QObject *old : m_structures)
        old->deleteLater();
    auto *structure = new Structure(this, m_materialDB);
    if (data.hasTitle)
        structure->setTitleText(data.title);
    for (int i = 0; i < data.layers.size(); ++i) {
        const LayerRecord &r = data.layers.at(i);
        structure->addLayer(r.epaisseur, r.module, r.nu, r.bibNum, r.bibName, r.matNum, r.materiau, r.matType,
                            r.temperature, r.frequence, r.interface, 0);
        Layer *layer = structure->getLayer(structure->getLayerNb() - 1);
        layer->setAssise(r.assise);
        if (r.bibNum != 0)
            layer->setTypedValues(r.typed);
        if (data.critKcRseR.value(i, -1) >= 0)
            layer->setCritKcRseR(data.critKcRseR.at(i));
    }
    if (data.hasRigidBedrock)
        structure->setIsRigidBedrock(data.rigidBedrock);
    // The layers' own flags are the base course; the range the file also holds stands in only where they say
    // nothing, and the height always follows the layers.
    if (data.hasAssise && structure->getTopAssise() < 0)
        structure->setTopBottomAssise(data.topAssise, data.bottomAssise);
    else
        structure->updateAssise();
    for (int c = 0; c < data.admissible.size(); ++c) {
        Layer *layer = structure->getLayer(c);
        applyAdmissible(layer, data.admissible.at(c));
        const std::optional<QStringList> own = data.ownAdmissible.value(c);
        if (own)
            layer->setOwnAdmissible(*own);
        else
            layer->setOwnAdmissibleUnknown();
    }
    // A layer given the default material in place of its own takes that material with its values; what it held, the
    // values typed for the material it left among them, is kept for the structure page to say.
    QList<ReplacedLayer> replacedOnOpen;
    for (const AeroMechSection::Replaced &r : replaced) {
        Layer *layer = structure->getLayer(r.row);
        if (!layer)
            continue;
        ReplacedLayer held{r.row, r.before.materiau, r.before.bibName, r.before.module, r.before.nu, {}, {}};
        if (const AVStdRoad *av = layer->getAVStdRoad())
            held.values = AeroStructureModel::recordValues(*av);
        held.own = layer->getOwnAdmissible();
        replacedOnOpen << held;
        const int criterion = layer->getAVStdRoad() ? layer->getAVStdRoad()->getCritere() : 0;
        // Type "bitum", library "NFP98-086 2019", voie "route", its first material: "eb-bbsg1".
        layer->setBibMat(0, LibraryIndex::Nfp2019, static_cast<int>(VoieIndex::Route), 0);
        // The replacement's modulus and ratio are those the file's reading gives it, not the material's own.
        layer->setModule(data.layers.at(r.row).module);
        layer->setNu(data.layers.at(r.row).nu);
        layer->setOwnAdmissible({});
        if (AVStdRoad *av = layer->getAVStdRoad()) {
            av->setCritere(criterion);
            LibraryValues::takeOnLayer(layer, layer->getBibMat());
        }
    }

    QList<Avion2 *> traffic;
    QList<Avion2 *> admissible;
    for (const AeroAircraftRecord &r : data.traffic) {
        Avion2 *a = catalogueCopy(r.marque, r.modele, r.type);
        applyAircraft(a, r.values);
        traffic.append(a);
    }
    for (const AeroAircraftRecord &r : data.admissibleTraffic) {
        Avion2 *a = catalogueCopy(r.marque, r.modele, r.type);
        applyAircraft(a, r.values);
        admissible.append(a);
    }

    m_structures = {structure};
    m_avions = traffic;
    m_avionsAdm = admissible;
    if (data.hasModeDim)
        m_modeDim = data.modeDim;
    // The static check computes on a copy of the design structure kept in front of it: a file saved with the check
    // on is read back with its copy, as the project was when it was saved.
    m_verifStatique = data.hasVerifStatique && data.verifStatique;
    if (m_verifStatique)
        addStaticCopy();
    if (data.hasTypeFondGnt)
        m_typeFondGNT = data.typeFondGnt;
    if (data.hasPeriode)
        m_periodeCalcul = data.periodeCalcul;
    m_replacedLayers = replacedText;
    m_replacedOnOpen = replacedOnOpen;
    m_isNewProject = false;
    m_changedOnOpen = false;
    return AeroMechSection::Read;
}

QString ProjetAero::historyTarget(const QUrl &url, bool &append) const
{
    append = url.isEmpty();
    if (append)
        return m_projectDirectory.isEmpty() ? QString() : Platform::withoutDriveSlash(m_historyLogPath);
    return Platform::localPath(url);
}

bool ProjetAero::saveTraficInFile(const QUrl &fichierSauveStructure, int intFormat)
{
    const QString date = QDate::currentDate().toString(tr("dd/MM/yyyy"));
    const QString time = QTime::currentTime().toString(tr("hh:mm:ss"));
    bool append = false;
    const QString path = historyTarget(fichierSauveStructure, append);
    // The text replaces the chosen file, or is appended to the history, whole or not at all.
    TextTarget target(QStringLiteral("ProjetAero::saveTraficInFile"), path,
                      append ? SafeFileWriter::Mode::Append : SafeFileWriter::Mode::Replace);
    if (!target.open())
        return false;
    QTextStream &out = target.out();
    if (intFormat == 2) {
        out << tr("Vorel 2 Aéronautique") << '\n' << tr("Trafic") << '\n' << '\n';
        out << date << QStringLiteral(" à ") << time << '\n';
        out << tr("Nombre d'avions :\t") << m_avions.size() << '\n';
        out << "avion\tindex marque\tindex modele\tindex type\ttype masse\tmasse\tNbMvtU\tNbMvtT\tMvtUnit\tTaux "
               "Acc\tBalayage\tVitesse\tTetaEq\n";
        for (int i = 0; i < m_avions.size(); ++i) {
            const Avion2 *a = m_avions.at(i);
            const Trafic *t = a->getTrafic();
            out << libelleAvion(i) << '\t' << a->getMarque() << '\t' << a->getModele() << '\t' << a->getType() << '\t'
                << a->getTypeMasse() << '\t' << a->getMasse() << '\t' << (t ? t->getNbMvtU() : 0) << '\t'
                << (t ? t->getNbMvtT() : 0) << '\t' << (t ? t->getMvtUnit() : 0) << '\t' << (t ? t->getTauxAcc() : 0.0)
                << '\t' << (t ? t->getBalayage() : 0.0) << '\t' << (t ? t->getVitesse() : 0.0) << '\t' << a->getTetaEq()
                << '\n';
        }
        out << "1\n\n";
    }
    return target.finish();
}

bool ProjetAero::saveStructureInFile(int i, const QString &structureTitle, const QUrl &fichierSauveStructure,
                                     int variantNb, int variantCode, int intFormat)
{
    const QString date = QDate::currentDate().toString(tr("dd/MM/yyyy"));
    const QString time = QTime::currentTime().toString(tr("hh:mm:ss"));
    bool append = false;
    const QString path = historyTarget(fichierSauveStructure, append);
    TextTarget target(QStringLiteral("ProjetAero::saveStructureInFile"), path,
                      append ? SafeFileWriter::Mode::Append : SafeFileWriter::Mode::Replace);
    const Structure *s = m_structures.value(i);
    // A structure that does not exist has nothing to record: nothing is written, so no file is emptied.
    if (!s)
        return target.fail(QStringLiteral("structure absente"));
    if (!target.open())
        return false;
    QTextStream &out = target.out();
    const int n = s->getLayerNb();
    const bool longForm = intFormat == 2;
    const auto fixed = [](double v, int decimals) { return QString::number(v, 'f', decimals); };
    if (longForm) {
        out << tr("Vorel 2 Aéronautique") << '\n' << tr("Structure") << '\n' << '\n';
        out << date << tr(" à ") << time << '\n' << structureTitle << '\n';
        out << tr("Nombre de couches :\t") << n << '\n';
        out << QStringLiteral("épaisseur\tmatériau\tmodule\tnu\ttype mat\tbibliothèque mat\tcode biblio\tindex bdd "
                              "mat\ttempérature\tfréquence\tinterface inférieure\n");
        for (int l = 0; l < n; ++l) {
            const Layer *y = s->getLayer(l);
            if (l < n - 1)
                out << fixed(y->getEpaisseur(), 3) << '\t';
            else
                out << "infini\t";
            out << y->getMateriau() << '\t' << fixed(y->getModule(), 0) << '\t' << fixed(y->getNu(), 3) << '\t'
                << y->getMatType() << '\t' << y->getBibName() << '\t' << y->getBibNum() << '\t' << y->getMatNum()
                << '\t' << y->getInterface() << '\n';
        }
        out << tr("Nombre de variantes :\t") << variantNb << '\n';
        out << tr("Code de variante (0: pas de variante, 1: épaisseur, 2: module E) :\t") << variantCode << '\n';
    } else {
        out << date << QStringLiteral(" à ") << time << '\n' << structureTitle << '\n' << n << '\n';
        for (int l = 0; l < n; ++l) {
            const Layer *y = s->getLayer(l);
            if (l < n - 1)
                out << fixed(y->getEpaisseur(), 3) << '\t' << fixed(y->getModule(), 1) << '\t' << fixed(y->getNu(), 3)
                    << '\t' << y->getInterface() << '\t' << y->getMateriau() << '\t' << '\n';
            else
                out << "infini\t" << fixed(y->getModule(), 1) << '\t' << fixed(y->getNu(), 3) << '\t' << "xxx\t"
                    << y->getMateriau() << '\t' << '\n';
        }
        out << variantNb << "   " << variantCode << '\n';
    }
    if (variantNb != 0) {
        for (int l = 0; l < n; ++l) {
            for (int m = i + 1; m < variantNb; ++m) {
                const Structure *v = m_structures.value(m);
                const Layer *y = v ? v->getLayer(l) : nullptr;
                const double thickness = y ? y->getEpaisseur() : 0.0;
                const double modulus = y ? y->getModule() : 0.0;
                if (longForm) {
                    if (variantCode == 1)
                        out << (l == n - 1 ? QStringLiteral("999999") : fixed(thickness, 3)) << '\t';
                    else
                        out << fixed(modulus, 0) << '\t';
                } else {
                    if (variantCode == 1)
                        out << "  " << (l == n - 1 ? QStringLiteral("999999") : fixed(thickness, 4));
                    else
                        out << "  " << fixed(modulus, 4);
                }
            }
            out << '\n';
        }
    }
    out << "1\n\n";
    return target.finish();
}
