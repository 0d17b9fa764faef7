#include "froststructuremodel.h"

#include "avstdroad.h"
#include "frostmat.h"
#include "frostproject.h"
#include "frostresult.h"
#include "frostroadhandover.h"
#include "handoverline.h"
#include "layer.h"
#include "layerlimits.h"
#include "libraryvalues.h"
#include "material.h"
#include "materialdb.h"
#include "schemabands.h"
#include "structure.h"

#include <algorithm>

namespace {

const QString OTHER = QStringLiteral("autre");
// First built-in libraries whose thermal values are fixed by their categories; "autre" (0) and the user libraries
// after them have values the user types.
constexpr int LAST_FIXED_LIBRARY = 3;

// What the road side is told of a free layer, whose modulus and ratio nobody chose.
NoticeWords freeLayerSaid(const Layer &l)
{
    // A layer that held a material whose modulus is to be typed keeps the 0 that marks it.
    if (!LayerLimits::modulusGiven(l.getModule()))
        return NoticeWords("FrostStructureModel",
                           QT_TRANSLATE_NOOP("FrostStructureModel", "couche sans bibliothèque, module à saisir et ν "
                                                                    "%1 à vérifier"))
            .arg(NoticeWords::significant(l.getNu(), 6));
    return NoticeWords("FrostStructureModel",
                       QT_TRANSLATE_NOOP("FrostStructureModel", "couche sans bibliothèque, module %1 MPa et ν %2 à "
                                                                "vérifier"))
        .arg(NoticeWords::significant(l.getModule(), 6))
        .arg(NoticeWords::significant(l.getNu(), 6));
}
} // namespace

FrostStructureModel::FrostStructureModel(QObject *parent) : QAbstractListModel(parent) {}

Structure *FrostStructureModel::structure() const
{
    return m_project ? m_project->getStructure() : nullptr;
}

Layer *FrostStructureModel::layer(int row) const
{
    const Structure *s = structure();
    return s && row >= 0 && row < s->getLayerNb() ? s->getLayer(row) : nullptr;
}

int FrostStructureModel::rowCount(const QModelIndex &parent) const
{
    const Structure *s = structure();
    return parent.isValid() || !s ? 0 : s->getLayerNb();
}

QHash<int, QByteArray> FrostStructureModel::roleNames() const
{
    return {{BibIndexRole, "bibIndex"},
            {MatCatIndexRole, "matCatIndex"},
            {MatIndexRole, "matIndex"},
            {EpaisseurRole, "epaisseur"},
            {RoRole, "ro"},
            {WRole, "w"},
            {LdangRole, "ldang"},
            {LdagRole, "ldag"},
            {MatTypRole, "matTyp"},
            {ZpfRole, "zpf"},
            {LayerIndexRole, "layerIndex"},
            {FrostNameRole, "frostName"},
            {EditableRole, "editable"}};
}

QVariant FrostStructureModel::data(const QModelIndex &index, int role) const
{
    const Layer *l = layer(index.row());
    if (!l)
        return QVariant();
    const int bib = l->getBibNum();
    switch (role) {
    case BibIndexRole:
        return bib;
    case MatCatIndexRole:
        return bib == 0 ? -1 : l->getBibNumMatType();
    case MatIndexRole:
        return matIndexOf(l);
    case EpaisseurRole:
        return l->getEpaisseur();
    case RoRole:
        return l->getRo();
    case WRole:
        return l->getW();
    case LdangRole:
        return l->getLdang();
    case LdagRole:
        return l->getLdag();
    case MatTypRole:
        return l->getMatType().isEmpty() ? OTHER : l->getMatType();
    case ZpfRole:
        return index.row() == indexZpf();
    case LayerIndexRole:
        return index.row();
    case FrostNameRole: {
        const FrostMat *f = m_materialDB && bib > 0 && l->getBibNumMatType() >= 0
                                ? m_materialDB->getFrostMat(bib - 1, l->getBibNumMatType())
                                : nullptr;
        // A free layer is called by its name, as on the road page and in the notices; one without a name "autre".
        if (!f && bib == 0 && !l->getMateriau().isEmpty())
            return HandOverLine::layerName(*l);
        return f ? f->getName() : tr("autre");
    }
    case EditableRole:
        return bib == 0 || bib > LAST_FIXED_LIBRARY;
    }
    return QVariant();
}

void FrostStructureModel::setProject(FrostProject *project)
{
    if (m_project == project)
        return;
    m_project = project;
    emit projectChanged();
    reload();
}

void FrostStructureModel::setMaterialDB(MaterialDB *db)
{
    if (m_materialDB == db)
        return;
    m_materialDB = db;
    emit librariesChanged();
}

void FrostStructureModel::setCoupled(bool coupled)
{
    if (m_coupled == coupled)
        return;
    m_coupled = coupled;
    emit coupledChanged();
}

int FrostStructureModel::indexZpf() const
{
    const Structure *s = structure();
    return s ? s->getIndexLayerZpf() : 0;
}

double FrostStructureModel::depthZpf() const
{
    const Structure *s = structure();
    return s ? s->getDepthZpf() : 0.0;
}

double FrostStructureModel::htrTotStruct() const
{
    double total = 0.0;
    for (const QVariant &weight : bandWeights())
        total += weight.toDouble();
    return total;
}

QVariantList FrostStructureModel::bandWeights() const
{
    // The platform, which reaches tens of metres down, is drawn 10 high whatever its thickness.
    QVariantList weights;
    for (int i = 0; i < rowCount(); ++i)
        weights << (i == rowCount() - 1 ? PLATFORM_WEIGHT : SchemaBands::weight(layer(i)->getEpaisseur()));
    return weights;
}

double FrostStructureModel::heightShare(int row) const
{
    const QVariantList weights = bandWeights();
    if (row < 0 || row >= weights.size())
        return 0.0;
    return weights.at(row).toDouble() / htrTotStruct();
}

QVariantList FrostStructureModel::layerBottoms() const
{
    QVariantList list;
    double depth = 0.0;
    for (int i = 0; i < rowCount(); ++i) {
        depth += layer(i)->getEpaisseur();
        list.append(QVariantMap{{"bottom", depth}, {"name", data(index(i), FrostNameRole)}, {"zpf", i == indexZpf()}});
    }
    return list;
}

QVariantList FrostStructureModel::libraries() const
{
    QVariantList list;
    list.append(QVariantMap{{"name", tr("autre")}, {"frostMat", QVariantList()}});
    if (!m_materialDB)
        return list;
    for (int b = 0; b < m_materialDB->get_nbBib(); ++b) {
        // Only the categories: a layer of none shows its list with nothing chosen, not an empty entry to choose.
        QVariantList cats;
        for (int i = 0; i < m_materialDB->getNbFrostMat(b); ++i) {
            const FrostMat *f = m_materialDB->getFrostMat(b, i);
            if (f)
                cats.append(QVariantMap{{"name", f->getName()}, {"fMindex", i}, {"type", f->getType()}});
        }
        QVariantList mats;
        mats.append(QVariantMap{{"name", QString()}, {"l", -1}, {"typIndex", -1}, {"matIndexBib", 0}});
        for (int type = 0; type < m_materialDB->get_nbTypes(); ++type) {
            for (int i = 0; i < m_materialDB->get_nbMat(type, b, 1); ++i) {
                const Material *m = m_materialDB->getMat(type, b, 1, i);
                if (m)
                    mats.append(QVariantMap{{"name", m->getNom()},
                                            {"l", i},
                                            {"typIndex", m->getIndCatMxGel()},
                                            {"matIndexBib", mats.size()}});
            }
        }
        list.append(QVariantMap{{"name", m_materialDB->get_bibName(b)}, {"frostMat", cats}, {"mat", mats}});
    }
    return list;
}

// Position in the library's material list as the pages get it (placeholder first, then type by type), of the
// material with the layer's number and name; the number alone repeats from one type to the next.
int FrostStructureModel::matIndexOf(const Layer *layer) const
{
    const int bib = layer->getBibNum() - 1;
    if (!m_materialDB || bib < 0 || bib >= m_materialDB->get_nbBib())
        return -1;
    int position = 1;
    for (int type = 0; type < m_materialDB->get_nbTypes(); ++type) {
        for (int i = 0; i < m_materialDB->get_nbMat(type, bib, 1); ++i) {
            const Material *m = m_materialDB->getMat(type, bib, 1, i);
            if (!m)
                continue;
            if (i == layer->getMatNum() && m->getNom() == layer->getMateriau())
                return position;
            ++position;
        }
    }
    return -1;
}

QStringList FrostStructureModel::platformLayers() const
{
    QStringList names;
    const int z = std::min(indexZpf(), rowCount() - 1);
    for (int i = 0; i <= z; ++i)
        names.append(tr("Couche") + QStringLiteral(" %1 ").arg(i + 1) + data(index(i), FrostNameRole).toString());
    return names;
}

void FrostStructureModel::reload()
{
    beginResetModel();
    endResetModel();
    say(-1, NoticeWords());
    emit structureChanged();
}

void FrostStructureModel::say(int row, const NoticeWords &notKept)
{
    const NoticeWords notice =
        notKept.isEmpty()
            ? NoticeWords()
            : NoticeWords("FrostStructureModel", QT_TRANSLATE_NOOP("FrostStructureModel", "Couche %1 : %2."))
                  .arg(QString::number(row + 1))
                  .arg(notKept);
    if (notice.isEmpty() && m_notice.isEmpty())
        return;
    m_notice = notice;
    emit noticeChanged();
}

void FrostStructureModel::fitLastLayer()
{
    Structure *s = structure();
    if (!s || s->getLayerNb() == 0)
        return;
    s->setLastLayerThickness();
    rowsChanged(rowCount() - 1, rowCount() - 1);
}

void FrostStructureModel::rowsChanged(int first, int last)
{
    if (rowCount() == 0)
        return;
    emit dataChanged(index(std::max(0, first)), index(std::min(last, rowCount() - 1)));
    say(-1, NoticeWords());
    emit structureChanged();
    emit modified();
}

void FrostStructureModel::applyCategory(Layer *l, int library, int category)
{
    l->setBibNumMatType(category);
    // The layer takes another material: what was typed was typed over the one it leaves.
    l->setTypedValues({});
    const FrostMat *f = m_materialDB ? m_materialDB->getFrostMat(library - 1, category) : nullptr;
    if (!f)
        return;
    l->setRo(f->getRo());
    l->setW(f->getW());
    l->setLdang(f->getLdang());
    l->setLdag(f->getLdag());
    QString type =
        f->getName() == QLatin1String("solA") ? QStringLiteral("plateForme") : m_materialDB->get_typeName(f->getType());
    l->setMatType(type.isEmpty() ? OTHER : type);
}

// The shared layer takes the mechanical values of the first road material of its library in its frost category (or
// none), keeping its traffic settings, as a layer handed over from a structure file does; what the road side got is
// said for its structure page.
NoticeWords FrostStructureModel::carryToRoad(Layer *l, int row, const FrostRoadHandOver::MaterialInputs &was)
{
    if (!m_coupled || !m_materialDB)
        return {};
    const int bib = l->getBibNum() - 1;
    // A layer made free keeps its admissible-value record whole (criterion, inputs, traffic settings): it is the same
    // layer, with the same modulus, and its value is calculated again from them.
    if (bib < 0) {
        l->setMatNum(0);
        emit carriedToRoad(row, freeLayerSaid(*l));
        return {};
    }
    // The first road material of the category, bound with its values, or none and why; the admissible-value inputs
    // it changed are said against those the layer had.
    NoticeWords notKept;
    emit carriedToRoad(row, FrostRoadHandOver::takeMaterialOfCategory(*l, *m_materialDB, &was, &notKept));
    return notKept;
}

void FrostStructureModel::setLibrary(int row, int library)
{
    Layer *l = layer(row);
    if (!l || library < 0 || library == l->getBibNum())
        return;
    const int libraries = m_materialDB ? m_materialDB->get_nbBib() : 0;
    if (library > libraries)
        return;
    // A library picked on the way of a choice begun on this layer goes on with it, from the layer before its first
    // pick.
    if (!m_choice.goesOnWith(l))
        m_choiceStart = FrostRoadHandOver::materialInputsOf(*l);
    const FrostRoadHandOver::MaterialInputs was = m_choiceStart;
    l->setBibNum(library);
    l->setBibName(library == 0 ? OTHER : m_materialDB->get_bibName(library - 1));
    l->setMatType(OTHER);
    if (library > 0 && m_materialDB->getNbFrostMat(library - 1) > 0) {
        applyCategory(l, library, 0);
    } else {
        l->setBibNumMatType(-1);
        l->setTypedValues({});
    }
    const NoticeWords notKept = notKeptOfChoice(l, carryToRoad(l, row, was), was);
    rowsChanged(row, row);
    say(row, notKept);
    emit edited(row);
    if (library == 0)
        m_choice.end();
    else
        m_choice.libraryPicked(l);
}

void FrostStructureModel::setCategory(int row, int category)
{
    Layer *l = layer(row);
    if (!l || l->getBibNum() == 0 || category < 0 || category == l->getBibNumMatType())
        return;
    if (!m_materialDB || category >= m_materialDB->getNbFrostMat(l->getBibNum() - 1))
        return;
    // The category picked after its library ends the choice: judged from the layer before the library was picked.
    const FrostRoadHandOver::MaterialInputs was =
        m_choice.goesOnWith(l) ? m_choiceStart : FrostRoadHandOver::materialInputsOf(*l);
    m_choice.end();
    applyCategory(l, l->getBibNum(), category);
    if (const FrostMat *f = m_materialDB->getFrostMat(l->getBibNum() - 1, category))
        l->setMateriau(f->getName());
    const NoticeWords notKept = notKeptOfChoice(l, carryToRoad(l, row, was), was);
    rowsChanged(row, row);
    say(row, notKept);
    emit edited(row);
}

// What the choice under way did not keep of the layer before its first pick, now that its last pick is made: the
// layer made free or left without a road material keeps its record as the picks before left it, and what they took
// is said with the last one.
NoticeWords FrostStructureModel::notKeptOfChoice(const Layer *l, const NoticeWords &carried,
                                                 const FrostRoadHandOver::MaterialInputs &was) const
{
    const AVStdRoad *av = l->getAVStdRoad();
    if (!m_coupled || !av || !was.known)
        return carried;
    return LibraryValues::settingsNotKept(was.traffic, was.criterion, LibraryValues::trafficSettingsOf(*av), was.name,
                                          l->getMateriau());
}

void FrostStructureModel::setThickness(int row, double metres)
{
    Layer *l = layer(row);
    if (!l || row == rowCount() - 1 || !LayerLimits::THICKNESS.takes(metres) || metres == l->getEpaisseur())
        return;
    l->setEpaisseur(metres);
    if (indexZpf() < row)
        structure()->setLastLayerThickness();
    rowsChanged(row, rowCount() - 1);
    emit edited(row);
}

void FrostStructureModel::setValue(int row, const QString &field, double value)
{
    const struct
    {
        const char *field;
        LayerLimits::Quantity quantity;
        void (Layer::*set)(double);
        double (Layer::*get)() const;
        const char *typed;
    } fields[] = {{"ro", LayerLimits::Density, &Layer::setRo, &Layer::getRo, TypedValue::RO},
                  {"w", LayerLimits::WaterContent, &Layer::setW, &Layer::getW, TypedValue::W},
                  {"ldang", LayerLimits::UnfrozenConductivity, &Layer::setLdang, &Layer::getLdang, TypedValue::LDANG},
                  {"ldag", LayerLimits::FrozenConductivity, &Layer::setLdag, &Layer::getLdag, TypedValue::LDAG}};
    Layer *l = layer(row);
    for (const auto &f : fields) {
        if (!l || field != QLatin1String(f.field))
            continue;
        // A value the page does not take, or the one the layer holds, changes nothing.
        if (!LayerLimits::pageRule(f.quantity).takes(value) || value == (l->*f.get)())
            return;
        (l->*f.set)(value);
        l->setTyped(QLatin1String(f.typed));
        rowsChanged(row, row);
        emit edited(row);
        return;
    }
}

void FrostStructureModel::setZpf(int row)
{
    Structure *s = structure();
    if (!s || row < 0 || row >= rowCount() - 1 || row == indexZpf())
        return;
    s->setIndexLayerZpf(row);
    if (m_project && m_project->getFrostResult())
        m_project->getFrostResult()->setIndexLayerZpf(rowCount() - row - 2);
    s->setLastLayerThickness();
    rowsChanged(0, rowCount() - 1);
    emit edited(-1);
}

void FrostStructureModel::addLayer(int position)
{
    Structure *s = structure();
    if (!s || !canAdd() || position < 0 || position > rowCount())
        return;
    beginInsertRows(QModelIndex(), position, position);
    // The new layer is free and carries the mechanical defaults too, as the road side shares it when coupled.
    s->insertFrostLayer(position, 0.1, 0, OTHER, -1, QString(), QString(), 2000.0, 1.0, 2.0, 2.0, -1);
    Layer *l = s->getLayer(position);
    // Named as a layer added on the road side is, so that both pages and the drawing call it something: by the word
    // the files keep whatever the language, which the pages show in the language shown.
    l->setMateriau(OTHER);
    l->setModule(500.0);
    l->setNu(0.35);
    l->setTemperature(15.0);
    l->setFrequence(10.0);
    l->setInterface(1);
    s->setLastLayerThickness();
    endInsertRows();
    rowsChanged(0, rowCount() - 1);
    if (m_coupled)
        emit carriedToRoad(position, freeLayerSaid(*l));
    emit edited(position);
}

void FrostStructureModel::removeLayer(int position)
{
    Structure *s = structure();
    const int n = rowCount();
    if (!s || !canRemove() || position < 0 || position >= n)
        return;
    // The top of the platform is a mark on a layer: the structure passes it on when its layer goes.
    beginRemoveRows(QModelIndex(), position, position);
    s->deleteLayer(position);
    s->setLastLayerThickness();
    endRemoveRows();
    rowsChanged(0, rowCount() - 1);
    emit edited(-1);
}

int FrostStructureModel::completeThermalData()
{
    int completed = 0;
    for (int row = 0; row < rowCount(); ++row) {
        Layer *l = layer(row);
        if (l->getRo() > 0.0 && l->getW() >= 0.0 && l->getLdang() > 0.0 && l->getLdag() > 0.0)
            continue;
        // The hand-over found no frost material for it, so its category says nothing either: the layer gets the
        // values of a layer without frost material, which the user can then replace by choosing a category.
        LibraryValues::takeSoilThermalValues(*l);
        ++completed;
    }
    if (completed > 0)
        rowsChanged(0, rowCount() - 1);
    return completed;
}

void FrostStructureModel::newStructure()
{
    if (!m_project)
        return;
    beginResetModel();
    m_project->initDefaultStruct();
    endResetModel();
    emit structureChanged();
}
