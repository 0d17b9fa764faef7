#include "roadstructuremodel.h"

#include "admissibleledger.h"
#include "avstdroad.h"
#include "handoverline.h"
#include "layer.h"
#include "layerlimits.h"
#include "libraryrebinding.h"
#include "libraryvalues.h"
#include "material.h"
#include "materialdb.h"
#include "messagenumber.h"
#include "modelcodes.h"
#include "roadmateriallists.h"
#include "roadnumbers.h"
#include "schemabands.h"
#include "stdroadproject.h"
#include "structure.h"

#include <cmath>

namespace {
constexpr double NEW_THICKNESS = 0.1; // m
constexpr double NEW_MODULUS = 500;   // MPa
constexpr double NEW_NU = 0.35;
constexpr double STANDARD_TEMPERATURE = 15; // °C
constexpr double STANDARD_FREQUENCY = 10;   // Hz
constexpr int LIST_BONDED = 2;
constexpr int LAST_BUILT_IN_LIBRARY = 3;
} // namespace

RoadStructureModel::RoadStructureModel(QObject *parent) : QAbstractListModel(parent)
{
    // An edit makes the structure shown another than the one a replacement's notice spoke of: the page reads the
    // notice again once its lines about the structure replaced went.
    connect(this, &RoadStructureModel::structureEdited, this, [this] {
        if (m_project && m_project->structureEdited())
            emit structureChanged();
    });
}

void RoadStructureModel::setProject(StdRoadProject *project)
{
    if (m_project == project)
        return;
    if (m_project)
        disconnect(m_project->admissibleLedger(), nullptr, this, nullptr);
    m_project = project;
    // Values dropped by a change made elsewhere (the traffic, the admissible-values form) leave the rows.
    if (m_project)
        connect(m_project->admissibleLedger(), &AdmissibleLedger::dropped, this, [this] {
            if (rowCount() > 0)
                emit dataChanged(index(0), index(rowCount() - 1));
            emit admissibleChanged();
        });
    emit projectChanged();
    reload();
}

void RoadStructureModel::setMaterialDB(MaterialDB *db)
{
    if (m_db == db)
        return;
    m_db = db;
    emit materialDBChanged();
    reloadLibraries();
    reload();
}

Structure *RoadStructureModel::structure() const
{
    return m_project ? m_project->getStruct(0) : nullptr;
}

Layer *RoadStructureModel::layer(int row) const
{
    Structure *s = structure();
    return s ? s->getLayer(row) : nullptr;
}

int RoadStructureModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    Structure *s = structure();
    return s ? s->getLayerNb() : 0;
}

QHash<int, QByteArray> RoadStructureModel::roleNames() const
{
    return {{EpaisseurRole, "epaisseur"},
            {ModuleRole, "module"},
            {NuRole, "nu"},
            {MateriauRole, "materiau"},
            {TypeMatRole, "typeMat"},
            {BibIndexRole, "bibIndex"},
            {MatIndexRole, "matIndex"},
            {TempRole, "temp"},
            {FreqRole, "freq"},
            {InterfRole, "interf"},
            {InterfTxtRole, "interfTxt"},
            {LayerIndexRole, "layerIndex"},
            {ValAdmCritRole, "valAdmCrit"},
            {ValAdmSelRole, "valAdmSel"},
            {ValAdmRole, "valAdm"},
            {AssiseRole, "assise"},
            {ModuleEditableRole, "moduleEditable"},
            {NuEditableRole, "nuEditable"},
            {ThermalRole, "thermal"}};
}

QVariant RoadStructureModel::data(const QModelIndex &index, int role) const
{
    const Layer *l = layer(index.row());
    if (!l)
        return {};
    const bool last = index.row() == rowCount() - 1;
    const int interf = last ? 0 : l->getInterface() + 1;
    switch (role) {
    case EpaisseurRole:
        return l->getEpaisseur();
    case ModuleRole:
        return l->getModule();
    case NuRole:
        return l->getNu();
    case MateriauRole:
        return HandOverLine::layerName(*l);
    case TypeMatRole:
        return l->getMatType();
    case BibIndexRole:
        return l->getBibNum();
    case MatIndexRole:
        return matIndexOf(l);
    case TempRole:
        return l->getTemperature();
    case FreqRole:
        return l->getFrequence();
    case InterfRole:
        return interf;
    case InterfTxtRole:
        switch (interf) {
        case 0:
            return tr("base");
        case 1:
            return tr("glissant");
        case 2:
            return tr("collé");
        case 3:
            return tr("1/2 collé");
        default:
            return tr("erreur");
        }
    case LayerIndexRole:
        return index.row();
    case ValAdmCritRole:
        return critOf(l);
    case ValAdmSelRole:
        return l->getAVStdRoad() && l->getAVStdRoad()->getBoxChecked() ? 1 : 0;
    case ValAdmRole:
        return valAdmText(l);
    case AssiseRole:
        return l->getAssise();
    case ModuleEditableRole:
        return modulusEditable(l);
    case NuEditableRole:
        return nuEditable(l);
    case ThermalRole:
        return thermal(l);
    default:
        return {};
    }
}

int RoadStructureModel::matIndexOf(const Layer *l) const
{
    const int bib = l->getBibNum();
    if (bib <= 0 || bib >= m_matBibs.size())
        return -1;
    const QVariantList mats = m_matBibs.at(bib).toMap().value("mat").toList();
    for (int p = 0; p < mats.size(); ++p) {
        const QVariantMap m = mats.at(p).toMap();
        if (m.value("l").toInt() == l->getMatNum() && m.value("name").toString() == l->getMateriau())
            return p;
    }
    return -1;
}

int RoadStructureModel::critOf(const Layer *l) const
{
    if (l->getBibNum() > 0)
        return LibraryValues::criterionOfType(l->getMatType());
    return l->getAVStdRoad() ? l->getAVStdRoad()->getCritere() : 0;
}

QString RoadStructureModel::valAdmText(const Layer *l) const
{
    const AVStdRoad *av = l->getAVStdRoad();
    if (!av || !av->getBoxChecked())
        return QString();
    double v = 0;
    switch (critOf(l)) {
    case 1:
        v = av->getEpsiT();
        break;
    case 2:
        v = av->getSigmaT();
        break;
    case 3:
        v = av->getEpsiZ();
        break;
    default:
        return QString();
    }
    // An admissible value that could not be computed is stored as 0 or a marker: nothing is shown for it.
    if (!std::isfinite(v) || v <= 0 || v >= UndefinedValue)
        return QString();
    return MessageNumber::cellFixed(v, 3);
}

const Material *RoadStructureModel::materialOf(const Layer *l) const
{
    return LibraryValues::roadMaterialOf(l, m_db);
}

bool RoadStructureModel::modulusEditable(const Layer *l) const
{
    const int bib = l->getBibNum();
    return bib == 0 || (bib > LAST_BUILT_IN_LIBRARY && l->getMatType() != QLatin1String("bitum")) ||
           l->getMatType() == QLatin1String("soTrait");
}

bool RoadStructureModel::nuEditable(const Layer *l) const
{
    return l->getBibNum() == 0 || l->getBibNum() > LAST_BUILT_IN_LIBRARY;
}

bool RoadStructureModel::thermal(const Layer *l) const
{
    return LibraryValues::hasThermalValues(l);
}

QString RoadStructureModel::title() const
{
    Structure *s = structure();
    return s ? s->getTitleText() : QString();
}

void RoadStructureModel::setTitle(const QString &title)
{
    Structure *s = structure();
    if (!s || s->getTitleText() == title)
        return;
    s->setTitleText(title);
    emit structureEdited();
    emit structureChanged();
}

double RoadStructureModel::hs() const
{
    Structure *s = structure();
    return s ? s->getHAssise() : 0.0;
}

double RoadStructureModel::htrTotStruct() const
{
    double total = 0;
    for (const QVariant &w : bandWeights())
        total += w.toDouble();
    return total;
}

QVariantList RoadStructureModel::bandWeights() const
{
    // One structure is one drawing, whichever file it came from.
    QVariantList weights;
    for (int i = 0; i < rowCount(); ++i)
        weights << (i == rowCount() - 1 ? SchemaBands::PLATFORM_WEIGHT : SchemaBands::weight(layer(i)->getEpaisseur()));
    return weights;
}

QStringList RoadStructureModel::notes() const
{
    bool norm = false;
    bool temperature = false;
    bool frequency = false;
    for (int i = 0; i < rowCount(); ++i) {
        const Layer *l = layer(i);
        norm = norm || l->getBibNum() != LAST_BUILT_IN_LIBRARY;
        if (l->getMatType() == QLatin1String("bitum")) {
            temperature = temperature || l->getTemperature() != STANDARD_TEMPERATURE;
            frequency = frequency || l->getFrequence() != STANDARD_FREQUENCY;
        }
    }
    QStringList out;
    if (norm)
        out << tr("Norme française") + tr(" : NF P98-086");
    if (temperature)
        out << tr("Température standard") + tr(" : 15°C");
    if (frequency)
        out << tr("Fréquence standard") + tr(" : 10Hz");
    // Why a "+" or a "-" of the table is disabled.
    if (!canAdd())
        out << tr("%1 couches au plus : aucune couche ne peut être ajoutée.").arg(MAX_LAYERS);
    if (!canRemove())
        out << tr("2 couches au moins : aucune couche ne peut être supprimée.");
    return out;
}

void RoadStructureModel::reload()
{
    beginResetModel();
    endResetModel();
    if (Structure *s = structure())
        s->updateAssise();
    emit structureChanged();
    emit admissibleChanged();
}

void RoadStructureModel::reloadLibraries()
{
    m_matBibs = RoadMaterialLists::matBibs(m_db);
    m_mMatByType = RoadMaterialLists::mMatByType(m_db);
    emit librariesChanged();
}

void RoadStructureModel::afterEdit()
{
    // An edit may have changed what an admissible value was calculated from (a material, a modulus, S_h).
    dropStaleAdmissible();
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
    emit structureChanged();
}

// An edit of the user: the shown structure now differs from any file it came from or went to.
void RoadStructureModel::afterUserEdit()
{
    afterEdit();
    emit structureEdited();
}

// The base-course height is read from the layers each time: only what follows from it is recomputed.
void RoadStructureModel::updateHAssise()
{
    calculateAutoSh();
}

void RoadStructureModel::afterBaseCourseChange()
{
    updateHAssise();
    afterUserEdit();
}

// The pages take only what the structure and project files carry (the millimetre, the whole MPa, the thousandth of
// the Poisson ratio, within their bounds), so that every structure they take is saved and read back as it is shown.
QString RoadStructureModel::thicknessRefusal(const QString &metres)
{
    return LayerLimits::typedRefusal(LayerLimits::Thickness, metres);
}

QString RoadStructureModel::setThickness(int row, const QString &metres)
{
    Layer *l = layer(row);
    if (!l || row == rowCount() - 1)
        return tr("La plate-forme est semi-infinie : son épaisseur ne se modifie pas.");
    double value = 0.0;
    const QString refusal = LayerLimits::typedRefusal(LayerLimits::Thickness, metres, value);
    if (!refusal.isEmpty())
        return refusal;
    // The same value typed again changes nothing.
    if (value == l->getEpaisseur())
        return QString();
    l->setEpaisseur(value);
    updateHAssise();
    afterUserEdit();
    return QString();
}

QString RoadStructureModel::setModulus(int row, const QString &mpa)
{
    Layer *l = layer(row);
    if (!l)
        return QString();
    double value = 0.0;
    const QString refusal = LayerLimits::typedRefusal(LayerLimits::Modulus, mpa, value);
    if (!refusal.isEmpty())
        return refusal;
    if (value == l->getModule())
        return QString();
    l->setModule(value);
    l->setTyped(TypedValue::MODULUS);
    if (l->getAVStdRoad())
        l->getAVStdRoad()->setDblETF(value);
    afterUserEdit();
    return QString();
}

QString RoadStructureModel::setNu(int row, const QString &nu)
{
    Layer *l = layer(row);
    if (!l)
        return QString();
    double value = 0.0;
    const QString refusal = LayerLimits::typedRefusal(LayerLimits::Nu, nu, value);
    if (!refusal.isEmpty())
        return refusal;
    if (value == l->getNu())
        return QString();
    l->setNu(value);
    l->setTyped(TypedValue::NU);
    afterUserEdit();
    return QString();
}

QString RoadStructureModel::setTemperature(int row, const QString &celsius)
{
    Layer *l = layer(row);
    const Material *m = materialOf(l);
    if (!m)
        return QString();
    double t = 0.0;
    const QString refusal = LayerLimits::typedRefusal(LayerLimits::Temperature, celsius, t);
    if (!refusal.isEmpty())
        return refusal;
    if (t == l->getTemperature())
        return QString();
    const int modulus = m->getE(int(t), int(l->getFrequence()));
    if (modulus <= 0 || modulus >= UndefinedValue)
        return tr("Température refusée : hors de la table des modules du matériau.");
    l->setTemperature(t);
    l->setModule(modulus);
    if (l->getAVStdRoad())
        l->getAVStdRoad()->setDblETF(modulus);
    afterUserEdit();
    return QString();
}

QString RoadStructureModel::setFrequency(int row, const QString &hertz)
{
    Layer *l = layer(row);
    const Material *m = materialOf(l);
    if (!m)
        return QString();
    double f = 0.0;
    const QString refusal = LayerLimits::typedRefusal(LayerLimits::Frequency, hertz, f);
    if (!refusal.isEmpty())
        return refusal;
    if (f == l->getFrequence())
        return QString();
    const int modulus = m->getE(int(l->getTemperature()), int(f));
    if (modulus <= 0 || modulus >= UndefinedValue)
        return tr("Fréquence refusée : hors de la table des modules du matériau.");
    l->setFrequence(f);
    l->setModule(modulus);
    if (l->getAVStdRoad())
        l->getAVStdRoad()->setDblETF(modulus);
    afterUserEdit();
    return QString();
}

RoadStructureModel::ChoiceStart RoadStructureModel::choiceStartOf(const Layer *l) const
{
    ChoiceStart start;
    if (const AVStdRoad *av = l ? l->getAVStdRoad() : nullptr)
        start.traffic = LibraryValues::trafficSettingsOf(*av);
    if (l) {
        // A library layer left without a material (its frost category has none) keeps the criterion of its value.
        start.criterion = critOf(l) != 0 || !l->getAVStdRoad() ? critOf(l) : l->getAVStdRoad()->getCritere();
        start.type = l->getMatType();
        start.name = l->getMateriau();
    }
    return start;
}

QString RoadStructureModel::setLibrary(int row, int bibIndex)
{
    Layer *l = layer(row);
    if (!l || bibIndex == l->getBibNum() || bibIndex < 0 || bibIndex >= m_matBibs.size())
        return QString();
    // A library picked on the way of a choice begun on this layer goes on with it: the layer before the choice's first
    // pick is the one it is judged from.
    if (!m_choice.goesOnWith(l))
        m_choiceStart = choiceStartOf(l);
    if (bibIndex == 0) {
        // The layer keeps its values and its admissible-value record whole (criterion, inputs, traffic settings), as
        // the frost page's "autre" leaves it: checked, its value is calculated again at once.
        const int crit = critOf(l);
        l->setMateriau(l->getMateriau() + tr(" mod"));
        l->setMatType(QString());
        l->setBibNum(0);
        l->setBibName(m_matBibs.at(0).toMap().value("name").toString());
        l->setMatNum(0);
        l->initBibMat();
        // Nothing of a free layer follows a library: no value of it is typed over one.
        l->setTypedValues({});
        if (l->getAVStdRoad())
            l->getAVStdRoad()->setCritere(crit);
        updateHAssise();
        fromLibToCppVaI(row);
        recalculateChecked(row);
        afterUserEdit();
        // The choice ends here: what a library picked before took from the layer is said now.
        QString said;
        if (const AVStdRoad *av = l->getAVStdRoad())
            said = LibraryValues::settingsNotKept(m_choiceStart.traffic, m_choiceStart.criterion,
                                                  LibraryValues::trafficSettingsOf(*av), m_choiceStart.name,
                                                  l->getMateriau())
                       .text();
        m_choice.end();
        return said.isEmpty() ? said : tr("Couche %1 : %2.").arg(row + 1).arg(said);
    }
    if (m_matBibs.at(bibIndex).toMap().value("mat").toList().isEmpty())
        return QString();
    l->setBibNum(bibIndex);
    const QString said = takeMaterial(row, 0, m_choiceStart);
    m_choice.libraryPicked(l);
    return said;
}

QString RoadStructureModel::setMaterial(int row, int matIndex)
{
    const Layer *l = layer(row);
    // The material picked after its library ends the choice: judged from the layer before the library was picked.
    const ChoiceStart from = m_choice.goesOnWith(l) ? m_choiceStart : choiceStartOf(l);
    m_choice.end();
    return takeMaterial(row, matIndex, from);
}

QString RoadStructureModel::takeMaterial(int row, int matIndex, const ChoiceStart &from)
{
    Layer *l = layer(row);
    if (!l || !m_db)
        return QString();
    const int bib = l->getBibNum();
    if (bib <= 0 || bib >= m_matBibs.size())
        return QString();
    const QVariantList mats = m_matBibs.at(bib).toMap().value("mat").toList();
    if (matIndex < 0 || matIndex >= mats.size())
        return QString();
    const QVariantMap entry = mats.at(matIndex).toMap();
    const int i = entry.value("i").toInt();
    const int j = entry.value("j").toInt();
    const int k = entry.value("k").toInt();
    const int n = entry.value("l").toInt();
    const Material *m = m_db->getMat(i, j, k, n);
    if (!m)
        return QString();
    QString type = m->getType();
    double t = l->getTemperature();
    double f = l->getFrequence();
    if (type != QLatin1String("bitum")) {
        t = STANDARD_TEMPERATURE;
        f = STANDARD_FREQUENCY;
    }
    if (m->getNom().contains(QLatin1String("pf")))
        type = QStringLiteral("plateForme");
    int modulus = m->getE(int(t), int(f));
    if (modulus <= 0 || modulus >= UndefinedValue) {
        t = STANDARD_TEMPERATURE;
        f = STANDARD_FREQUENCY;
        modulus = m->getE(int(t), int(f));
    }
    // The layer stays where it is in the pavement, under the same traffic: of the same class of material it keeps the
    // settings of its admissible value, as a category chosen on the frost page leaves them, and takes the rest from
    // its new material. Of another class, its CAM and risk are not those of the new material: it starts again from a
    // new layer's settings, and the page says which it had.
    QString said;
    if (AVStdRoad *av = l->getAVStdRoad()) {
        const bool sameClass = LibraryValues::sameClass(from.type, from.criterion, type);
        said = LibraryValues::takeTrafficSettings(*av, from.traffic, sameClass, from.name, m->getNom(), from.criterion)
                   .text();
        av->setCritere(LibraryValues::criterionOfType(type));
    }
    l->setBibMat(i, j, k, n);
    l->setMateriau(m->getNom());
    l->setMatType(type);
    l->setNu(m->getNu());
    l->setModule(modulus);
    l->setTemperature(t);
    l->setFrequence(f);
    l->setBibNum(j + 1);
    l->setBibName(m_db->get_bibName(j));
    l->setMatNum(n);
    // The frost side shares the layer: it is of the new material's frost category from now on.
    StdRoadProject::takeFrostCategory(l, m, m_db);
    updateHAssise();
    fromLibToCppVaI(row);
    recalculateChecked(row);
    afterUserEdit();
    return said.isEmpty() ? said : tr("Couche %1 : %2.").arg(row + 1).arg(said);
}

// A checked layer given another material has the admissible value of what it now holds, calculated at once.
void RoadStructureModel::recalculateChecked(int row)
{
    const Layer *l = layer(row);
    if (l && l->getAVStdRoad() && l->getAVStdRoad()->getBoxChecked())
        calculateAdmissible(row);
}

void RoadStructureModel::setMaterialText(int row, const QString &text)
{
    Layer *l = layer(row);
    if (!l || l->getBibNum() != 0 || l->getMateriau() == text)
        return;
    l->setMateriau(text);
    afterUserEdit();
}

void RoadStructureModel::cycleInterface(int row)
{
    Layer *l = layer(row);
    if (!l || row >= rowCount() - 1)
        return;
    const int code = l->getInterface() + 1;
    const int next = (code == 1 || code == 2) ? code + 1 : (code == 3 ? 1 : LIST_BONDED);
    l->setInterface(next - 1);
    afterUserEdit();
}

void RoadStructureModel::toggleAssise(int row)
{
    Structure *s = structure();
    Layer *l = layer(row);
    if (!s || !l || row >= rowCount() - 1)
        return;
    if (l->getAssise() == 0)
        s->addLayerAssise(row);
    else
        s->removeToLayerAssise(row);
    afterBaseCourseChange();
}

bool RoadStructureModel::insertLayer(int index)
{
    Structure *s = structure();
    if (!s || !canAdd())
        return false;
    const int at = std::clamp(index, 0, rowCount());
    beginInsertRows(QModelIndex(), at, at);
    // A free layer of no library, named by the word the files keep whatever the language: the pages show it in the
    // language shown.
    s->insertLayer(at, NEW_THICKNESS, NEW_MODULUS, NEW_NU, 0, QStringLiteral("autre"), 0, QStringLiteral("autre"),
                   QString(), STANDARD_TEMPERATURE, STANDARD_FREQUENCY, LIST_BONDED - 1, 0);
    // The frost side shares the layer: it has at once the thermal values a layer added there has.
    LibraryValues::takeSoilThermalValues(*s->getLayer(at));
    endInsertRows();
    fromLibToCppVaI(at);
    afterBaseCourseChange();
    return true;
}

bool RoadStructureModel::removeLayer(int row)
{
    Structure *s = structure();
    if (!s || !canRemove() || row < 0 || row >= rowCount())
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    s->deleteLayer(row);
    endRemoveRows();
    afterBaseCourseChange();
    return true;
}

void RoadStructureModel::newStructure()
{
    if (!m_project)
        return;
    beginResetModel();
    m_project->clearStructureList();
    m_project->addNewStructure();
    m_project->getStruct(0)->initMStruct();
    endResetModel();
    fromLibToCppVaAll();
    // S_h follows the new base course at once, as on a new project.
    calculateAutoSh();
    reload();
}

void RoadStructureModel::setShAutomatic(bool automatic)
{
    if (!m_project)
        return;
    m_project->setIsShAutomatic(automatic);
    if (automatic)
        updateHAssise();
    afterEdit();
}

void RoadStructureModel::fromLibToCppVaI(int row)
{
    Layer *l = layer(row);
    LibraryValues::takeOnLayer(l, materialOf(l));
    // A library layer's criterion is its material's, and so is its record's: a layer read from a structure file comes
    // with none, and an automatic S_h follows only the record of a strain criterion.
    if (l && l->getBibNum() > 0 && l->getAVStdRoad())
        l->getAVStdRoad()->setCritere(critOf(l));
}

void RoadStructureModel::fromLibToCppVaAll()
{
    for (int i = 0; i < rowCount(); ++i)
        fromLibToCppVaI(i);
    afterEdit();
}

void RoadStructureModel::calculateAutoSh()
{
    if (!m_project || !m_project->getIsShAutomatic())
        return;
    const double h = hs();
    for (int i = 0; i < rowCount(); ++i) {
        Layer *l = layer(i);
        AVStdRoad *av = l->getAVStdRoad();
        if (!av)
            continue;
        if (std::fabs(av->getHs() - h) > 1e-6)
            av->setHs(h);
        if (critOf(l) != 1)
            continue;
        const double old = av->getDblSh();
        av->calcSh();
        // An S_h not given before (blank) is a change as much as another number.
        if (!(std::fabs(old - av->getDblSh()) <= 1e-9) && av->getBoxChecked()) {
            av->calcKrOfRisk();
            if (av->testCalcEpsiT() == 0)
                av->calcEpsiT();
            else
                av->setEpsiT(0);
            m_project->admissibleLedger()->calculated(l);
        }
    }
    // A layer not checked keeps no value of another S_h.
    dropStaleAdmissible();
}

bool RoadStructureModel::calculateAdmissible(int row)
{
    Layer *l = layer(row);
    AVStdRoad *av = l ? l->getAVStdRoad() : nullptr;
    if (!av || !m_project)
        return false;
    bool done = true;
    switch (critOf(l)) {
    case 1:
        if (shFromBaseCourse(row)) {
            const bool automatic = m_project->getIsShAutomatic();
            if (!((automatic ? hs() : av->getHs()) > 0)) {
                av->setEpsiT(0);
                av->setDblKr(0);
                done = false;
                break;
            }
            // The spread of the height typed; an automatic one follows the base course already.
            if (!automatic)
                av->calcSh();
        }
        av->calcKrOfRisk();
        if (av->testCalcEpsiT() == 0)
            av->calcEpsiT();
        else
            av->setEpsiT(0);
        break;
    case 2:
        av->calcKrOfRisk();
        if (av->testCalcSigmaT() == 0)
            av->calcSigmaT();
        else
            av->setSigmaT(0);
        break;
    case 3:
        if (av->testCalcEpsiZ() == 0)
            av->calcEpsiZ();
        else
            av->setEpsiZ(0);
        break;
    default:
        break;
    }
    m_project->admissibleLedger()->calculated(l);
    return done;
}

void RoadStructureModel::takeHandOver()
{
    reload();
    calculateAutoSh();
    for (int i = 0; i < rowCount(); ++i) {
        const Layer *l = layer(i);
        if (l->getAVStdRoad() && l->getAVStdRoad()->getBoxChecked())
            calculateAdmissible(i);
    }
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
    emit admissibleChanged();
    emit structureEdited();
}

void RoadStructureModel::followSharedLayers()
{
    calculateAutoSh();
    emit structureChanged();
}

void RoadStructureModel::takeFrostEdit(int row)
{
    // A layer added or removed there changes the rows here.
    beginResetModel();
    endResetModel();
    calculateAutoSh();
    const Layer *l = layer(row);
    if (l && l->getAVStdRoad() && l->getAVStdRoad()->getBoxChecked())
        calculateAdmissible(row);
    afterUserEdit();
    emit admissibleChanged();
}

void RoadStructureModel::takeOutsideEdit()
{
    // An automatic S_h follows the base course, and the admissible values with it, before the rows are read again.
    calculateAutoSh();
    reload();
    emit structureEdited();
}

bool RoadStructureModel::dropStaleAdmissible()
{
    return m_project && m_project->admissibleLedger()->dropStale();
}

QString RoadStructureModel::admissibleDropped() const
{
    QStringList lines;
    const AdmissibleLedger *ledger = m_project ? m_project->admissibleLedger() : nullptr;
    for (int i = 0; ledger && i < rowCount(); ++i) {
        const Layer *l = layer(i);
        const QStringList changed = ledger->droppedFor(l);
        // A layer not checked shows no value: nothing went from the pages.
        if (changed.isEmpty() || !l->getAVStdRoad() || !l->getAVStdRoad()->getBoxChecked())
            continue;
        const QString name = l->getMateriau().isEmpty() ? QString::number(i + 1)
                                                        : QStringLiteral("%1 (%2)").arg(i + 1).arg(l->getMateriau());
        // A layer whose last calculation gave no value lost none: it is still to be calculated.
        if (ledger->droppedWithoutValue(l))
            lines << tr("Couche %1 : valeur admissible non calculée, ses données ont changé depuis le dernier calcul "
                        "(%2). « Calcul des valeurs admissibles » la calcule.")
                         .arg(name, changed.join(QStringLiteral(", ")));
        else
            lines
                << tr("Couche %1 : valeur admissible retirée, ses données ont changé depuis son calcul (%2). « Calcul "
                      "des valeurs admissibles » la calcule de nouveau.")
                       .arg(name, changed.join(QStringLiteral(", ")));
    }
    return lines.join(QLatin1Char('\n'));
}

int RoadStructureModel::layerOfPlane(int plane)
{
    return plane <= 0 ? 0 : plane / 2;
}

QString RoadStructureModel::admissibleOfLayer(int row) const
{
    const Layer *l = layer(row);
    return l ? RoadNumbers::admissibleText(critOf(l), valAdmText(l)) : QString();
}

bool RoadStructureModel::shFromBaseCourse(int row) const
{
    const Layer *l = layer(row);
    return l && m_project && LibraryValues::shFromBaseCourse(*l, critOf(l), m_project->getIsShAutomatic());
}

int RoadStructureModel::criterionOfRow(int row) const
{
    const Layer *l = layer(row);
    return l ? critOf(l) : 0;
}

void RoadStructureModel::userLayersToOther()
{
    const int libraries = m_db ? m_db->get_nbBib() : 0;
    LibraryRebinding::Rules rules;
    rules.modulus = LibraryRebinding::Modulus::AtLayerConditions;
    rules.shFromBaseCourse = m_project && m_project->getIsShAutomatic();
    Structure *s = structure();
    LibraryRebinding::StructureOutcome outcome;
    if (s && m_db)
        outcome = LibraryRebinding::rebindStructure(*s, *m_db, rules);
    const QStringList said = outcome.said;
    const bool detached = !outcome.detached.isEmpty();
    const QList<int> changedRows = outcome.changed;
    m_userLayersNotice = said.join(QLatin1Char('\n'));
    // A library the program files itself, filed again for a layer that names it, joins the page's lists.
    if (m_db && m_db->get_nbBib() != libraries)
        reloadLibraries();
    // A layer whose values the library changed has, once checked, the admissible value of what it now holds, as
    // after a hand-over: S_h first, from the base course, then the value.
    if (!changedRows.isEmpty()) {
        calculateAutoSh();
        for (int row : qAsConst(changedRows)) {
            const Layer *l = layer(row);
            if (l->getAVStdRoad() && l->getAVStdRoad()->getBoxChecked())
                calculateAdmissible(row);
        }
    }
    // The kept layers may stand at other places of the lists: every row is read again.
    afterEdit();
    if (detached || !changedRows.isEmpty())
        emit structureEdited();
}
