#include "structurecoupling.h"

#include "frostmat.h"
#include "frostproject.h"
#include "froststructuremodel.h"
#include "handoverline.h"
#include "layer.h"
#include "layerlimits.h"
#include "libraryvalues.h"
#include "material.h"
#include "materialdb.h"
#include "qpf.h"
#include "roadstructuremodel.h"
#include "session.h"
#include "stdroadproject.h"
#include "structure.h"

#include <vector>

namespace {

NoticeWords words(const char *source)
{
    return NoticeWords("StructureCoupling", source);
}

// A value with the six significant digits the files keep, in the decimal mark of the language shown.
NoticeWords number(double v)
{
    return NoticeWords::significant(v, 6);
}

// A density or conductivity as a notice names it: 0 marks one not given.
NoticeWords thermalWords(double v)
{
    return v == 0.0 ? LayerLimits::notGivenWords() : number(v);
}

// Whether the layer's frost category and thermal values are those its road material gives it: a road structure,
// which carries its materials, gives them again.
bool fromRoadMaterial(const Layer &l, const MaterialDB *db)
{
    if (l.getBibNum() == 0)
        return LibraryValues::hasSoilThermalValues(l);
    const Material *m = db ? LibraryValues::roadMaterialOf(&l, db) : nullptr;
    const int category = m ? m->getIndCatMxGel() : -1;
    const FrostMat *f = category >= 0 ? db->getFrostMat(l.getBibNum() - 1, category) : nullptr;
    return f && l.getBibNumMatType() == category && l.getRo() == f->getRo() && l.getW() == f->getW() &&
           l.getLdang() == f->getLdang() && l.getLdag() == f->getLdag();
}

// What the frost side holds of a structure that a road structure (made new, read from a road structure file, taken
// from the catalogue) does not carry: the platform top where it does not lie under the last layer above the platform,
// the layer e is computed at, and the frost category and thermal values of a layer that its road material does not
// give it (typed on the frost page, or of a category chosen there).
std::vector<NoticeWords> frostValuesOf(const Structure &s, const MaterialDB *db)
{
    std::vector<NoticeWords> held;
    const int n = s.getLayerNb();
    const int zpf = s.getIndexLayerZpf();
    if (n >= 2 && zpf != n - 2)
        held.push_back(words(QT_TRANSLATE_NOOP("StructureCoupling", "Zpf sous sa couche %1 (Z = %2 m)"))
                           .arg(QString::number(zpf + 1))
                           .arg(NoticeWords::fixed(s.getDepthZpf(), 3)));
    if (s.getIndexLayerE() >= 0)
        held.push_back(words(QT_TRANSLATE_NOOP("StructureCoupling", "e calculée à la base de sa couche %1"))
                           .arg(QString::number(s.getIndexLayerE() + 1)));
    for (int i = 0; i < n; ++i) {
        const Layer &l = *s.getLayer(i);
        // Values not yet given (a layer the frost side never showed) are none to lose.
        if (!(l.getRo() > 0.0) || fromRoadMaterial(l, db))
            continue;
        const FrostMat *f = db && l.getBibNum() > 0 && l.getBibNumMatType() >= 0
                                ? db->getFrostMat(l.getBibNum() - 1, l.getBibNumMatType())
                                : nullptr;
        NoticeWords values = words(QT_TRANSLATE_NOOP("StructureCoupling", "ρ %1, W %2, λng %3, λg %4"))
                                 .arg(number(l.getRo()))
                                 .arg(number(l.getW()))
                                 .arg(thermalWords(l.getLdang()))
                                 .arg(thermalWords(l.getLdag()));
        if (f)
            values = NoticeWords(nullptr, "%1, %2").arg(f->getName()).arg(values);
        held.push_back(l.getMateriau().isEmpty()
                           ? words(QT_TRANSLATE_NOOP("StructureCoupling", "sa couche %1 : %2"))
                                 .arg(QString::number(i + 1))
                                 .arg(values)
                           : words(QT_TRANSLATE_NOOP("StructureCoupling", "sa couche %1 (%2) : %3"))
                                 .arg(QString::number(i + 1))
                                 .arg(HandOverLine::layerWords(l))
                                 .arg(values));
    }
    return held;
}

} // namespace

// One action of the window on the structure: the changes it makes on the way are followed once, when it is over.
class StructureCoupling::Action
{
public:
    explicit Action(StructureCoupling &c) : m_c(c) { ++m_c.m_actions; }
    ~Action()
    {
        if (--m_c.m_actions == 0)
            m_c.followAutomaticE();
    }
    Action(const Action &) = delete;
    Action &operator=(const Action &) = delete;

private:
    StructureCoupling &m_c;
};

StructureCoupling::StructureCoupling(QObject *parent) : QObject(parent) {}

void StructureCoupling::followAutomaticE()
{
    FrostProject *frost = coupled() && m_actions == 0 ? m_session->getFrostProject() : nullptr;
    if (frost)
        frost->followAutomaticE();
}

void StructureCoupling::setSession(Session *session)
{
    if (m_session == session)
        return;
    if (m_session)
        disconnect(m_session, nullptr, this, nullptr);
    m_session = session;
    if (m_session)
        connect(m_session, &Session::stdRoadSaved, this, &StructureCoupling::projectSaved);
    syncCoupled();
    emit sessionChanged();
}

void StructureCoupling::setRoadModel(RoadStructureModel *model)
{
    if (m_road == model)
        return;
    if (m_road)
        disconnect(m_road, nullptr, this, nullptr);
    m_road = model;
    if (m_road) {
        connect(m_road, &RoadStructureModel::structureEdited, this, [this] { setEdited(Side::Road, true); });
        // Every change of the road rows (a thickness, a material, "+", "−") reaches what the automatic e reads.
        connect(m_road, &RoadStructureModel::structureChanged, this, &StructureCoupling::followAutomaticE);
    }
    emit roadModelChanged();
}

void StructureCoupling::setFrostModel(FrostStructureModel *model)
{
    if (m_frost == model)
        return;
    if (m_frost)
        disconnect(m_frost, nullptr, this, nullptr);
    m_frost = model;
    if (m_frost) {
        connect(m_frost, &FrostStructureModel::edited, this, &StructureCoupling::frostPageEdited);
        connect(m_frost, &FrostStructureModel::carriedToRoad, this, &StructureCoupling::frostCarried);
        connect(m_frost, &FrostStructureModel::modified, this, &StructureCoupling::frostModified);
    }
    syncCoupled();
    emit frostModelChanged();
}

bool StructureCoupling::coupled() const
{
    return m_session && m_session->getCouplingMG() == 1;
}

void StructureCoupling::setEdited(Side side, bool edited)
{
    const bool road = side == Side::Road || coupled() ? edited : m_roadEdited;
    const bool frost = side == Side::Frost || coupled() ? edited : m_frostEdited;
    if (road == m_roadEdited && frost == m_frostEdited)
        return;
    m_roadEdited = road;
    m_frostEdited = frost;
    emit editedChanged();
}

// The frost rows carry a change of material to the road side only while both sides share the structure.
void StructureCoupling::syncCoupled()
{
    if (m_frost)
        m_frost->setCoupled(coupled());
}

void StructureCoupling::updateMStruct()
{
    if (!m_road)
        return;
    m_road->reload();
    // The base-course height and the spread it gives follow the structure whenever Sh is automatic.
    m_road->calculateAutoSh();
}

void StructureCoupling::updateGStruct()
{
    if (!m_frost)
        return;
    m_frost->reload();
    if (!m_frostShown)
        return;
    // The shared platform takes its frost depth; the road project keeps its own thickness aside.
    StdRoadProject *road = m_session ? m_session->getStdRoadProject() : nullptr;
    if (coupled() && road)
        road->beginFrostForm();
    m_frost->fitLastLayer();
}

void StructureCoupling::showFrost(bool on)
{
    const Action action(*this);
    if (!m_session)
        return;
    syncCoupled();
    const bool changed = m_frostShown != on;
    m_frostShown = on;
    if (on) {
        if (coupled())
            m_session->stdRoadToFrost();
    } else {
        // The shared platform layer has the road's thickness again.
        StdRoadProject *road = m_session->getStdRoadProject();
        if (coupled() && road)
            road->endFrostForm();
    }
    if (changed)
        emit frostShownChanged();
    emit sideShown(on);
    if (on) {
        updateGStruct();
        if (m_frost)
            m_frost->completeThermalData();
    } else {
        updateMStruct();
    }
}

void StructureCoupling::coupling(int direction)
{
    const Action action(*this);
    if (!m_session)
        return;
    if (direction == 1) {
        m_session->frostTostdRoad();
        if (m_road)
            m_road->takeHandOver();
        return;
    }
    // The structure the road side just made or read is the frost side's at once: a save, the frost page and the
    // layers' frost categories never see the one it replaced.
    StdRoadProject *road = m_session->getStdRoadProject();
    m_session->stdRoadToFrost();
    if (!m_frostShown && road)
        road->endFrostForm();
    updateGStruct();
}

void StructureCoupling::windowOpened()
{
    if (!m_road)
        return;
    // The project as made or read, with its automatic e as that gives it; one that took, as it opened, what its user
    // library now gives differs from its file.
    opened();
    const StdRoadProject *road = m_session ? m_session->getStdRoadProject() : nullptr;
    const bool changed = road && road->changedOnOpen();
    setEdited(Side::Road, changed);
    setEdited(Side::Frost, changed);
    if (m_session)
        m_session->keepStdRoadState();
}

void StructureCoupling::opened()
{
    const Action action(*this);
    StdRoadProject *road = m_session ? m_session->getStdRoadProject() : nullptr;
    if (road && road->getIsNewProject())
        m_road->fromLibToCppVaAll();
    m_road->calculateAutoSh();
    // A project read, or made from the frost side, shares its structure already: only a new one's is handed over.
    FrostProject *frost = coupled() ? m_session->getFrostProject() : nullptr;
    const Structure *before = frost ? frost->getStructure() : nullptr;
    if (frost && road && before != road->getStruct(0)) {
        m_session->shareRoadStructure();
        m_road->reload();
        updateGStruct();
    }
}

int StructureCoupling::saveProject(const QUrl &address)
{
    if (!m_session)
        return 1;
    m_session->setMdrProjectUrl(address);
    // The save hands the road structure to the frost side first, so that the frost part written is that structure's,
    // and says it saved (projectSaved).
    return m_session->saveSTDRIF();
}

int StructureCoupling::openProject(const QUrl &address, int userLibOption)
{
    if (!m_session)
        return 1;
    {
        const Action action(*this);
        const int result = m_session->openSTDRFF(address, userLibOption);
        if (result != 0)
            return result;
        emit projectRead();
        projectOpened();
    }
    m_session->keepStdRoadState();
    return 0;
}

bool StructureCoupling::saveRoadStructureFile(const QUrl &file, int format)
{
    StdRoadProject *road = m_session ? m_session->getStdRoadProject() : nullptr;
    if (!road || !m_road || !road->saveStructureInFile(0, m_road->title(), file, 0, 0, format))
        return false;
    setEdited(Side::Road, false);
    return true;
}

bool StructureCoupling::saveFrostStructureFile(const QUrl &file, const QString &title, int format)
{
    FrostProject *frost = m_session ? m_session->getFrostProject() : nullptr;
    if (!frost || !frost->saveStructureInFile(0, title, file, 0, 0, format))
        return false;
    setEdited(Side::Frost, false);
    return true;
}

void StructureCoupling::newRoadStructure()
{
    const Action action(*this);
    if (!m_road)
        return;
    const std::vector<NoticeWords> held = frostValuesHeld();
    m_road->newStructure();
    if (coupled()) {
        coupling(0);
        sayFrostSideOfReplacement(held);
    }
    setEdited(Side::Road, false);
}

std::vector<NoticeWords> StructureCoupling::frostValuesHeld() const
{
    const StdRoadProject *road = m_session ? m_session->getStdRoadProject() : nullptr;
    const Structure *s = road ? road->getStruct(0) : nullptr;
    if (!coupled() || !s)
        return {};
    return frostValuesOf(*s, m_session->getMaterialDB());
}

// A road structure carries no frost data: the frost side took it with the platform top under its last layer above the
// platform, as on a new project, and no layer for e. The road page says so, and what of the structure replaced was
// not taken.
void StructureCoupling::sayFrostSideOfReplacement(const std::vector<NoticeWords> &held)
{
    StdRoadProject *road = m_session ? m_session->getStdRoadProject() : nullptr;
    FrostProject *frost = m_session ? m_session->getFrostProject() : nullptr;
    const Structure *s = road ? road->getStruct(0) : nullptr;
    if (!s || !m_road)
        return;
    const NoticeWords platformTop =
        words(QT_TRANSLATE_NOOP("StructureCoupling", "Zpf placé sous la couche %1, au sommet de la plate-forme : Z = "
                                                     "%2 m"))
            .arg(QString::number(s->getIndexLayerZpf() + 1))
            .arg(NoticeWords::fixed(s->getDepthZpf(), 3));
    // The layer chosen for e went with the structure replaced: the Qpf page says so, not that it was removed.
    if (frost)
        frost->structureReplacedByRoad();
    const bool automaticE = frost && frost->getQpf() && frost->getQpf()->getECalculAuto();
    const NoticeWords noLayerOfE =
        automaticE ? words(QT_TRANSLATE_NOOP("StructureCoupling", "e calculée : aucune couche n'est choisie pour son "
                                                                  "calcul, la page Qpf en propose une"))
                   : NoticeWords();
    const NoticeWords dropped =
        held.empty() ? NoticeWords()
                     : words(QT_TRANSLATE_NOOP("StructureCoupling", "Structure précédente, valeurs de gel non reprises "
                                                                    "(une structure routière n'en porte pas) : %1"))
                           .arg(NoticeWords::joined(held, words(QT_TRANSLATE_NOOP("StructureCoupling", " ; "))));
    road->setReplacementNotes(platformTop, noLayerOfE, dropped);
    // The road page reads its notice again.
    m_road->reload();
}

QVariantMap StructureCoupling::loadRoadStructureFile(const QUrl &file)
{
    const Action action(*this);
    StdRoadProject *road = m_session ? m_session->getStdRoadProject() : nullptr;
    if (!road || !m_road)
        return {};
    const std::vector<NoticeWords> held = frostValuesHeld();
    const QVariantMap report = road->loadStructureFileReport(file);
    if (report.value(QStringLiteral("loaded")).toBool()) {
        updateMStruct();
        m_road->fromLibToCppVaAll();
        // S_h follows the base course of the structure read, with the values its materials just gave.
        m_road->calculateAutoSh();
        if (coupled()) {
            coupling(0);
            sayFrostSideOfReplacement(held);
        }
        setEdited(Side::Road, false);
    }
    return report;
}

bool StructureCoupling::takeCatalogueStructure(Structure *source)
{
    const Action action(*this);
    StdRoadProject *road = m_session ? m_session->getStdRoadProject() : nullptr;
    Structure *s = road ? road->getStruct(0) : nullptr;
    if (!s || !m_road || !source || source->getLayerNb() == 0)
        return false;
    // What the frost side holds of the structure shown is read before the copy takes its place.
    const std::vector<NoticeWords> held = frostValuesHeld();
    s->copyMStructBP1(source);
    road->clearHandOverNotes();
    m_road->reloadLibraries();
    updateMStruct();
    m_road->fromLibToCppVaAll();
    m_road->calculateAutoSh();
    if (coupled()) {
        coupling(0);
        sayFrostSideOfReplacement(held);
    }
    setEdited(Side::Road, false);
    return true;
}

void StructureCoupling::newFrostStructure()
{
    const Action action(*this);
    if (!m_frost)
        return;
    m_frost->newStructure();
    if (coupled())
        coupling(1);
    updateGStruct();
    // The road side's values the hand-over gave the new layers are the new structure's: nothing of it to save.
    setEdited(Side::Frost, false);
}

QStringList StructureCoupling::loadFrostStructureFile(const QUrl &file)
{
    const Action action(*this);
    FrostProject *frost = m_session ? m_session->getFrostProject() : nullptr;
    if (!frost)
        return {};
    const QStringList messages = frost->loadStructureFromFile(file);
    if (!messages.contains(frost->getLoadErrorMessage(1, 0, QString(), QString())))
        return messages;
    if (Structure *s = frost->getStructure())
        s->setTitleText(frost->getFrostStructureTitle());
    if (coupled())
        coupling(1);
    updateGStruct();
    setEdited(Side::Frost, false);
    return messages;
}

void StructureCoupling::setFrostTitle(const QString &title)
{
    if (coupled() && m_road) {
        m_road->setTitle(title);
        return;
    }
    FrostProject *frost = m_session ? m_session->getFrostProject() : nullptr;
    Structure *s = frost ? frost->getStructure() : nullptr;
    if (!s || s->getTitleText() == title)
        return;
    s->setTitleText(title);
    setEdited(Side::Frost, true);
}

void StructureCoupling::addFrostLayer(int position)
{
    const Action action(*this);
    if (m_frost)
        m_frost->addLayer(position);
}

void StructureCoupling::removeFrostLayer(int position)
{
    const Action action(*this);
    if (m_frost)
        m_frost->removeLayer(position);
}

void StructureCoupling::userLibraryLoaded()
{
    const Action action(*this);
    if (!m_road)
        return;
    m_road->reloadLibraries();
    m_road->userLayersToOther();
    m_road->calculateAutoSh();
}

void StructureCoupling::projectOpened()
{
    const Action action(*this);
    syncCoupled();
    if (m_road) {
        m_road->reloadLibraries();
        updateMStruct();
    }
    // The frost side, when shown, works on the structure read.
    if (m_frostShown)
        showFrost(true);
    else if (m_frost)
        m_frost->reload();
    // The file holds the structures shown, but for what they took from a user library that changed since.
    const StdRoadProject *road = m_session ? m_session->getStdRoadProject() : nullptr;
    const bool changed = road && road->changedOnOpen();
    setEdited(Side::Road, changed);
    setEdited(Side::Frost, changed);
}

// What the user changed on the frost page is the road structure's change too: it differs from any file, and the
// layer it reached has the admissible value of what it now holds.
void StructureCoupling::frostPageEdited(int row)
{
    const Action action(*this);
    if (coupled() && m_road)
        m_road->takeFrostEdit(row);
    setEdited(Side::Frost, true);
}

// The road structure page says what a change made on the frost page gave the shared layer.
void StructureCoupling::frostCarried(int row, const NoticeWords &said)
{
    StdRoadProject *road = m_session ? m_session->getStdRoadProject() : nullptr;
    if (road)
        road->noteHandOver(row, said);
}

// The road side reads the same layers: what it derives from them (the base-course height, Sh) follows now.
void StructureCoupling::frostModified()
{
    if (coupled() && m_road)
        m_road->followSharedLayers();
}

// The project file just written holds the structures shown.
void StructureCoupling::projectSaved()
{
    setEdited(Side::Road, false);
    setEdited(Side::Frost, false);
}
