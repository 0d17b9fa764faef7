#include "aerostructuremodel.h"

#include "aeroadmissiblerules.h"
#include "aerolayerrules.h"
#include "avstdroad.h"
#include "calculgrille.h"
#include "layer.h"
#include "libraryvalues.h"
#include "materialdb.h"
#include "projetaero.h"
#include "structure.h"

#include <QStringList>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace {
constexpr double STATIC_CHECK_A = 24000.0;
constexpr int TENSILE_STRAIN = 1;
constexpr int VERTICAL_STRAIN = 3;

bool isBitum(const Layer *layer)
{
    return layer && layer->getMatType() == QLatin1String("bitum");
}
} // namespace

AeroStructureModel::AeroStructureModel(QObject *parent) : QObject(parent) {}

void AeroStructureModel::setProject(ProjetAero *project)
{
    if (m_project == project)
        return;
    m_project = project;
    emit projectChanged();
    reload();
}

void AeroStructureModel::setPcrMode(bool value)
{
    if (m_pcrMode == value)
        return;
    m_pcrMode = value;
    emit pcrModeChanged();
}

void AeroStructureModel::setRisqueGlobal(double value)
{
    m_risqueGlobal = value;
}

Structure *AeroStructureModel::designStructure() const
{
    return m_project ? m_project->getStructure(m_project->getVerifStatique() ? 1 : 0) : nullptr;
}

Structure *AeroStructureModel::shownStructure() const
{
    return m_project ? m_project->getStructure(0) : nullptr;
}

bool AeroStructureModel::isStaticCopy(const Structure *s) const
{
    return s && verifStatique() && s == m_project->getStructure(0);
}

AeroStructureModel::Edit::Edit(AeroStructureModel *model) : m_model(model), m_outer(model->m_editDepth == 0)
{
    ++m_model->m_editDepth;
    if (!m_outer)
        return;
    Structure *s = m_model->designStructure();
    m_model->knowOwnValues(s);
    m_own = std::make_unique<AeroOwnValues>(s);
}

AeroStructureModel::Edit::~Edit()
{
    --m_model->m_editDepth;
    if (!m_outer)
        return;
    Structure *s = m_model->designStructure();
    m_model->m_ownValuesDropped = m_own->apply(s, m_model->rulesOf(s));
    m_model->renewStaticCopy();
    m_model->reload();
}

void AeroStructureModel::Edit::typed(Layer *layer, const QString &key, double value)
{
    if (m_own)
        m_own->typed(layer, key, value);
}

AeroOwnValues::Rules AeroStructureModel::rulesOf(const Structure *s) const
{
    AeroOwnValues::Rules rules;
    rules.risk = m_risqueGlobal;
    rules.baseHeight = baseHeight(s);
    rules.db = m_project ? m_project->materialDB() : nullptr;
    rules.bedrockRow = s && s->getIsRigidBedrock() ? s->getLayerNb() - 1 : -1;
    rules.rating = m_pcrMode;
    return rules;
}

// The copy is made from the design structure as the project makes it when the check is turned on or a project saved
// with it is read: what the page shows and computes with the check on is what a re-opened project shows and computes.
void AeroStructureModel::renewStaticCopy()
{
    Structure *copy = shownStructure();
    Structure *design = designStructure();
    if (!copy || !design || copy == design)
        return;
    copy->copyMStructStatique(design);
    copy->setIsRigidBedrock(design->getIsRigidBedrock());
    // The copy holds the design structure's values as the page's rules left them, those the user typed included: only
    // what the check itself changes is set here, so that it computes with the values the page shows.
    criteriaByPosition(copy);
}

bool AeroStructureModel::modeDim() const
{
    return !m_pcrMode && m_project && m_project->getModeDim();
}

bool AeroStructureModel::verifStatique() const
{
    return m_project && m_project->getVerifStatique();
}

bool AeroStructureModel::isRigidBedrock() const
{
    const Structure *s = shownStructure();
    return s && s->getIsRigidBedrock();
}

bool AeroStructureModel::isBedrockRow(const Structure *s, int row)
{
    return s && s->getIsRigidBedrock() && row == s->getLayerNb() - 1;
}

bool AeroStructureModel::freeInStaticCheck(int row) const
{
    // The check's copy makes each of the first three layers that is not unbound granular a free layer of its own
    // modulus and ratio (Structure::copyMStructStatique); the type is the same in the copy and the design structure.
    const Structure *s = designStructure();
    const Layer *layer = s ? s->getLayer(row) : nullptr;
    return verifStatique() && layer && row <= 2 && layer->getMatType() != QLatin1String("gntSo");
}

bool AeroStructureModel::secondLayerDeleted() const
{
    const Structure *s = shownStructure();
    return s && !isBitum(s->getLayer(1));
}

int AeroStructureModel::platformIndex(const Structure *s)
{
    if (!s)
        return -1;
    const int n = s->getLayerNb();
    return s->getIsRigidBedrock() && n >= 2 ? n - 2 : n - 1;
}

double AeroStructureModel::subgradeModulus() const
{
    const Structure *s = shownStructure();
    const Layer *last = s ? s->getLayer(s->getLayerNb() - 1) : nullptr;
    return last ? last->getModule() : 0.0;
}

double AeroStructureModel::totalHeight() const
{
    const Structure *s = shownStructure();
    double h = 0.0;
    for (int i = 0; s && i + 1 < s->getLayerNb(); ++i)
        h += s->getLayer(i)->getEpaisseur();
    return h;
}

QString AeroStructureModel::categorieFor(double modulus)
{
    static const char *const names[] = {"A", "B", "C", "D"};
    return QString::fromLatin1(names[indexCategorieFor(modulus)]);
}

int AeroStructureModel::indexCategorieFor(double modulus)
{
    if (modulus < 60.0)
        return 3;
    if (modulus < 100.0)
        return 2;
    if (modulus < 150.0)
        return 1;
    return 0;
}

int AeroStructureModel::critereForType(const QString &type)
{
    return LibraryValues::criterionOfType(type);
}

int AeroStructureModel::critereSetForType(const QString &type)
{
    const int critere = critereForType(type);
    // A criterion set without the user's word must be one the calculation counts: a tensile-stress plane stops it.
    return AeroAdmissibleRules::criterionComputes(critere) ? critere : 0;
}

void AeroStructureModel::reload()
{
    m_layers.clear();
    const Structure *s = shownStructure();
    const int n = s ? s->getLayerNb() : 0;
    const bool statique = isStaticCopy(s);
    // The rows' reference-wheel classes are those of the design structure, which the box edits and the file keeps.
    const Structure *design = designStructure();
    for (int i = 0; i < n; ++i) {
        const Layer *layer = s->getLayer(i);
        // A rigid bedrock has no admissible values to show: the project file keeps none.
        const AVStdRoad *av = isBedrockRow(s, i) ? nullptr : layer->getAVStdRoad();
        QVariantMap row;
        const bool hiddenBitum = statique && isBitum(layer);
        row.insert(QStringLiteral("index"), i);
        row.insert(QStringLiteral("epaisseur"), layer->getEpaisseur());
        row.insert(QStringLiteral("module"), layer->getModule());
        row.insert(QStringLiteral("nu"), layer->getNu());
        row.insert(QStringLiteral("materiau"), layer->getMateriau());
        row.insert(QStringLiteral("matType"), hiddenBitum ? QStringLiteral("autre") : layer->getMatType());
        row.insert(QStringLiteral("bibNum"), layer->getBibNum());
        row.insert(QStringLiteral("bibName"), layer->getBibName());
        row.insert(QStringLiteral("matNum"), layer->getMatNum());
        row.insert(QStringLiteral("interf"), i == n - 1 ? 0 : layer->getInterface() + 1);
        const Layer *kept = design && design->getLayer(i) ? design->getLayer(i) : layer;
        const int kcClass = kept->getCritKcRseR();
        const int materialClass = Layer::kcRseRClassOf(kept->getMateriau());
        row.insert(QStringLiteral("critKcRseR"), kcClass);
        // The box is ticked while the layer takes the class of its material; it can act unless that class is the one
        // an untick gives.
        row.insert(QStringLiteral("kcRseRTicked"), kcClass == materialClass);
        row.insert(QStringLiteral("kcRseROffered"), kcClass != materialClass || materialClass != 0);
        row.insert(QStringLiteral("critere"), hiddenBitum || !av ? 0 : av->getCritere());
        row.insert(QStringLiteral("bedrock"), isBedrockRow(s, i));
        row.insert(QStringLiteral("staticFree"), freeInStaticCheck(i));
        row.insert(QStringLiteral("calcPlan"), layer->getCalcPlan());
        row.insert(QStringLiteral("minThickness"), minThickness(i));
        // The admissible values are those of the design structure, where a value typed goes; the static check
        // computes with them but for the platform's A, its own constant, which the row shows and takes no typing of.
        const AVStdRoad *values = av && kept->getAVStdRoad() ? kept->getAVStdRoad() : av;
        const bool staticA = statique && i == platformIndex(s);
        row.insert(QStringLiteral("staticA"), staticA);
        if (values) {
            for (const QString &key : AeroOwnValues::keys())
                row.insert(key, pageValue(key, AeroOwnValues::valueOf(*values, key)));
            if (staticA)
                row.insert(QStringLiteral("A"), av->getDblA());
            row.insert(QStringLiteral("Kc"), values->getDblKc());
        }
        m_layers.append(row);
    }
    // A thickness notice tells what one edit did: any other change of the rows (another edit, an optimisation's
    // thickness) ends it. It goes before the rows are announced: a page's binding reads the notice as soon as they
    // are, before any slot connected to the announcement could clear it.
    if (!m_keepThicknessNote)
        m_thicknessNote = ThicknessNote();
    emit layersChanged();
}

QString AeroStructureModel::kcRseRLaw(int kcClass)
{
    static const char *const families[] = {"gb2", "gb3", "gb4", "eme1", "eme2"};
    const QString family =
        kcClass >= 0 && kcClass < 5 ? QString::fromLatin1(families[kcClass]) : QString::number(kcClass);
    // The high-modulus asphalts have a law of their own (CalculAvion::kc).
    return kcClass == 3 || kcClass == 4 ? tr("%1 : Kc de 1 à 1,5").arg(family) : tr("%1 : Kc de 1,3 à 2").arg(family);
}

int AeroStructureModel::leadingBitumLayers(const Structure *s)
{
    for (int i = 2; s && i >= 0; --i) {
        if (isBitum(s->getLayer(i)))
            return i + 1;
    }
    return 0;
}

int AeroStructureModel::surfBitumLayersNb() const
{
    return leadingBitumLayers(shownStructure());
}

// A new project's default structure is set by the page's rules; a project read from its file is shown as it was
// saved: the criteria, the planes and the values of their own its layers hold are those of the session that saved it;
// its other values follow their rules as after any action (the same values, unless a library changed since), and the
// static check's copy, which the file does not keep, is made again from the design structure.
void AeroStructureModel::openFromProject()
{
    m_openNotice.clear();
    if (m_project && m_project->getIsNewProject())
        updateStruct();
    else
        m_openNotice = takeUserLibrariesOnOpen();
    m_ownValuesDropped.clear();
}

// The base-course height: the thickness of the last leading bituminous layer (of the second layer, or the first when
// it was removed, in rating), derived from the layers each time as the admissible values of a layer read back hold it.
double AeroStructureModel::baseHeight(const Structure *s) const
{
    const Layer *base = nullptr;
    if (s && m_pcrMode)
        base = s->getLayer(isBitum(s->getLayer(1)) ? 1 : 0);
    else if (const int bitum = leadingBitumLayers(s); s && bitum > 0)
        base = s->getLayer(bitum - 1);
    return base ? base->getEpaisseur() : 0.0;
}

double AeroStructureModel::dblHauteurAssise() const
{
    return baseHeight(shownStructure());
}

void AeroStructureModel::updateStruct()
{
    Edit edit(this);
    refresh(edit.structure());
}

void AeroStructureModel::refresh(Structure *s) const
{
    if (!s)
        return;
    const int n = s->getLayerNb();
    if (modeDim()) {
        // The granular layers between the bituminous ones and the platform.
        for (int i = leadingBitumLayers(s), end = platformIndex(s); i < end; ++i) {
            if (AVStdRoad *av = s->getLayer(i)->getAVStdRoad())
                av->setToDefaultValues();
        }
        updateGranularModuli(s);
    }
    initVAFields(s);
    criteriaByPosition(s);
    const double hs = baseHeight(s);
    for (int i = 0; i < n; ++i) {
        // A rigid bedrock holds no admissible value, as the project file keeps none.
        if (AVStdRoad *av = isBedrockRow(s, i) ? nullptr : s->getLayer(i)->getAVStdRoad()) {
            av->setHs(hs);
            av->calcSh();
            av->calcKr();
        }
    }
}

void AeroStructureModel::criteriaByPosition(Structure *s) const
{
    if (!s)
        return;
    const int n = s->getLayerNb();
    const int platform = platformIndex(s);
    const bool statique = isStaticCopy(s);
    if (modeDim()) {
        for (int i = 0; i < n; ++i) {
            Layer *layer = s->getLayer(i);
            if (AVStdRoad *av = layer->getAVStdRoad())
                av->setCritere(0);
            layer->setCalcPlan(0);
        }
        if (const int bitum = leadingBitumLayers(s); !statique && bitum > 1) {
            Layer *base = s->getLayer(bitum - 1);
            if (AVStdRoad *av = base->getAVStdRoad())
                av->setCritere(TENSILE_STRAIN);
            base->setCalcPlan(1);
        }
        if (Layer *pf = s->getLayer(platform)) {
            if (AVStdRoad *av = pf->getAVStdRoad())
                av->setCritere(VERTICAL_STRAIN);
            pf->setCalcPlan(0);
        }
    }
    if (statique) {
        for (int i = 0; i < n; ++i) {
            Layer *layer = s->getLayer(i);
            if (isBitum(layer) && layer->getAVStdRoad())
                layer->getAVStdRoad()->setCritere(0);
        }
        if (Layer *pf = s->getLayer(platform); pf && pf->getAVStdRoad())
            pf->getAVStdRoad()->setDblA(STATIC_CHECK_A);
    }
}

double AeroStructureModel::maxThickness() const
{
    return AeroLayerRules::THICKNESS.max();
}

double AeroStructureModel::maxModulus() const
{
    return AeroLayerRules::MODULUS.max();
}

void AeroStructureModel::cycleInterface(int row)
{
    Edit edit(this);
    Structure *s = edit.structure();
    Layer *layer = s ? s->getLayer(row) : nullptr;
    if (!layer || row == s->getLayerNb() - 1)
        return;
    // Screen codes 1 sliding, 2 bonded, 3 semi-bonded, in a loop; the layer keeps the code minus one.
    const int interf = layer->getInterface() + 1;
    const int next = interf == 1 ? 2 : (interf == 2 ? 3 : 1);
    layer->setInterface(next - 1);
}

void AeroStructureModel::setModule(int row, double value)
{
    Edit edit(this);
    Structure *s = edit.structure();
    Layer *layer = s ? s->getLayer(row) : nullptr;
    if (!layer || freeInStaticCheck(row) || value == 0.0 || !AeroLayerRules::MODULUS.takes(value))
        return;
    // Typed over its library's, it stays the layer's own when the library changes.
    if (value != layer->getModule())
        layer->setTyped(TypedValue::MODULUS);
    layer->setModule(value);
    // E(θ, f) is the modulus of an asphalt layer or of a free one (initVAFields): the record holds the one typed.
    if (AVStdRoad *av = layer->getAVStdRoad(); av && (isBitum(layer) || !catalogueMaterial(layer)))
        av->setDblETF(value);
    if (modeDim())
        updateGranularModuli(s);
}

void AeroStructureModel::setNu(int row, double value)
{
    Edit edit(this);
    Structure *s = edit.structure();
    Layer *layer = s ? s->getLayer(row) : nullptr;
    if (!layer || freeInStaticCheck(row) || !std::isfinite(value) || value <= 0.0 || value >= 0.5)
        return;
    if (value != layer->getNu())
        layer->setTyped(TypedValue::NU);
    layer->setNu(value);
}

void AeroStructureModel::setCritere(int row, int critere)
{
    Edit edit(this);
    Structure *s = edit.structure();
    Layer *layer = s ? s->getLayer(row) : nullptr;
    if (isBedrockRow(s, row) || !layer || !layer->getAVStdRoad())
        return;
    // Only a criterion the row's list offers: one the aircraft damage counts.
    if (!AeroAdmissibleRules::criteriaOffered(layer->getMatType(), layer->getBibNum() == 0).contains(critere))
        return;
    layer->getAVStdRoad()->setCritere(critere);
}

void AeroStructureModel::setCalcPlan(int row, int plan)
{
    Edit edit(this);
    Structure *s = edit.structure();
    Layer *layer = s ? s->getLayer(row) : nullptr;
    if (isBedrockRow(s, row) || !layer)
        return;
    layer->setCalcPlan(plan == 1 ? 1 : 0);
}

void AeroStructureModel::setCritKcRseR(int row, int value)
{
    Edit edit(this);
    Structure *s = edit.structure();
    Layer *layer = s ? s->getLayer(row) : nullptr;
    if (!layer)
        return;
    layer->setCritKcRseR(value);
}

void AeroStructureModel::setKcRseRBox(int row, bool ticked)
{
    const Structure *s = designStructure();
    const Layer *layer = s ? s->getLayer(row) : nullptr;
    if (layer)
        setCritKcRseR(row, ticked ? Layer::kcRseRClassOf(layer->getMateriau()) : 0);
}

void AeroStructureModel::setRigidBedrock(bool on)
{
    Edit edit(this);
    Structure *s = edit.structure();
    if (!s || on == s->getIsRigidBedrock())
        return;
    if (on) {
        s->addRigidBedrock();
        // The project file keeps no admissible values for the bedrock: it is never checked.
        if (AVStdRoad *av = s->getLayer(s->getLayerNb() - 1)->getAVStdRoad())
            av->setCritere(0);
    } else {
        s->removeRigidBedrock();
    }
    s->setIsRigidBedrock(on);
    refresh(s);
}

void AeroStructureModel::setVerifStatique(bool on)
{
    if (!m_project || on == m_project->getVerifStatique())
        return;
    Edit edit(this);
    // The project puts the copy in front, with the design structure's rigid bedrock; the edit ends by making it
    // again from the design structure and refreshing it. Off, the design structure is refreshed as it is shown again.
    if (on) {
        m_project->ajouterStructureStatique();
    } else {
        m_project->supprimerStructureStatique();
        refresh(edit.structure());
    }
}

void AeroStructureModel::setDimensionnement(bool on)
{
    if (!m_project)
        return;
    Edit edit(this);
    // The default structure replaces the design structure; with the static check on, the check's copy is made again
    // from it once it is set by the page's rules.
    const bool statique = m_project->getVerifStatique();
    m_project->setModeDim(on);
    m_project->initStructureList();
    m_project->setVerifStatique(false);
    m_minThicknessRow = -1;
    refresh(edit.structure());
    if (statique)
        m_project->ajouterStructureStatique();
}

bool AeroStructureModel::isDefaultStructure() const
{
    const Structure *s = designStructure();
    MaterialDB *db = m_project ? m_project->materialDB() : nullptr;
    if (!s || s->getIsRigidBedrock())
        return false;
    // The default structure as a new project of this mode has it: set by the page's rules.
    Structure fresh(nullptr, db);
    fresh.initAStruct();
    AeroLayerValues::fillDefaults(&fresh, db);
    refresh(&fresh);
    AeroOwnValues(&fresh).apply(&fresh, rulesOf(&fresh));
    if (fresh.getLayerNb() != s->getLayerNb())
        return false;
    // Values read back from a file, with six digits, are the same values.
    const auto same = [](double a, double b) {
        return std::fabs(a - b) <= 1e-5 * std::max(std::fabs(a), std::fabs(b));
    };
    for (int i = 0; i < s->getLayerNb(); ++i) {
        const Layer *a = s->getLayer(i);
        const Layer *b = fresh.getLayer(i);
        const AVStdRoad *av = a->getAVStdRoad();
        const AVStdRoad *bv = b->getAVStdRoad();
        if (!av || !bv || !a->getOwnAdmissible().isEmpty() || a->getBibName() != b->getBibName() ||
            a->getMateriau() != b->getMateriau() || a->getMatType() != b->getMatType() ||
            a->getInterface() != b->getInterface() || a->getCalcPlan() != b->getCalcPlan() ||
            a->getCritKcRseR() != b->getCritKcRseR() || av->getCritere() != bv->getCritere() ||
            !same(a->getEpaisseur(), b->getEpaisseur()) || !same(a->getModule(), b->getModule()) ||
            !same(a->getNu(), b->getNu()))
            return false;
        for (const QString &key : AeroOwnValues::keys()) {
            if (!same(AeroOwnValues::valueOf(*av, key), AeroOwnValues::valueOf(*bv, key)))
                return false;
        }
    }
    return true;
}

QVariantList AeroStructureModel::optimisableLayers() const
{
    QVariantList list;
    const Structure *s = shownStructure();
    if (!s)
        return list;
    auto add = [&list, s](int i) {
        if (const Layer *layer = s->getLayer(i)) {
            QVariantMap m;
            m.insert(QStringLiteral("name"), layer->getMateriau());
            m.insert(QStringLiteral("index"), i);
            list.append(m);
        }
    };
    const int bitum = surfBitumLayersNb();
    if (bitum > 1 && !verifStatique())
        add(bitum - 1);
    if (bitum < platformIndex(s))
        add(bitum);
    return list;
}

QVariantList AeroStructureModel::calculatedPlanes() const
{
    QVariantList list;
    const Structure *s = shownStructure();
    const QList<CalculGrille::CalculatedPlane> planes = CalculGrille::calculatedPlanes(s);
    for (int k = 0; k < planes.size(); ++k) {
        const CalculGrille::CalculatedPlane &p = planes.at(k);
        QVariantMap m;
        m.insert(QStringLiteral("name"),
                 QString::number(p.layer + 1) + QStringLiteral("- ") + s->getLayer(p.layer)->getMateriau());
        m.insert(QStringLiteral("layer"), p.layer);
        m.insert(QStringLiteral("plan"), p.plane % 2);
        m.insert(QStringLiteral("critere"), p.critere);
        m.insert(QStringLiteral("index"), k);
        list.append(m);
    }
    return list;
}

QVariantList AeroStructureModel::targetPlanes() const
{
    QVariantList list;
    // The damage laws count the tensile strain and the vertical strain only.
    for (const QVariant &plane : calculatedPlanes()) {
        const int code = plane.toMap().value(QStringLiteral("critere")).toInt();
        if (code == 0 || code == 1)
            list.append(plane);
    }
    return list;
}
