#include "aerostructuremodel.h"

#include "aerolayerrules.h"
#include "avstdroad.h"
#include "calculgrille.h"
#include "granularsublayers.h"
#include "layer.h"
#include "libraryvalues.h"
#include "material.h"
#include "materialdb.h"
#include "normallaw.h"
#include "projetaero.h"
#include "structure.h"

#include <QStringList>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace {
const QString NFP_2019 = QStringLiteral("NFP98-086 2019");
constexpr int NFP_2019_NUMBER = 3;
constexpr double NU = 0.35;
constexpr double TEMPERATURE = 15.0; // °C
constexpr double FREQUENCY = 10.0;   // Hz
constexpr int BONDED = 1;
constexpr int SEMI_BONDED = 2;
constexpr double STATIC_CHECK_A = 24000.0;

bool isBitum(const Layer *layer)
{
    return layer && layer->getMatType() == QLatin1String("bitum");
}

double roundedToMillimetre(double metres)
{
    return std::round(metres * 1000.0) / 1000.0;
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

// The structure the page shows and computes on: the static check's copy while the check is on, except during an edit,
// which goes to the design structure the project keeps.
Structure *AeroStructureModel::structure() const
{
    if (!m_project)
        return nullptr;
    return m_project->getStructure(m_onDesign && m_project->getVerifStatique() ? 1 : 0);
}

bool AeroStructureModel::onStaticCopy() const
{
    return verifStatique() && !m_onDesign;
}

AeroStructureModel::DesignEdit::DesignEdit(AeroStructureModel *model)
    : m_model(model), m_active(model->verifStatique() && !model->m_onDesign)
{
    if (m_active)
        m_model->m_onDesign = true;
}

AeroStructureModel::DesignEdit::~DesignEdit()
{
    if (!m_active)
        return;
    m_model->m_onDesign = false;
    m_model->renewStaticCopy();
}

// The copy is made from the design structure as the project makes it when the check is turned on or a project saved
// with it is read: what the page shows and computes with the check on is what a re-opened project shows and computes.
void AeroStructureModel::renewStaticCopy()
{
    Structure *copy = m_project ? m_project->getStructure(0) : nullptr;
    Structure *design = m_project ? m_project->getStructure(1) : nullptr;
    if (!copy || !design || !verifStatique())
        return;
    copy->copyMStructStatique(design);
    copy->setIsRigidBedrock(design->getIsRigidBedrock());
    updateStruct();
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
    const Structure *s = structure();
    return s && s->getIsRigidBedrock();
}

bool AeroStructureModel::isBedrockRow(int row) const
{
    const Structure *s = structure();
    return s && s->getIsRigidBedrock() && row == s->getLayerNb() - 1;
}

bool AeroStructureModel::freeInStaticCheck(int row) const
{
    // The check's copy makes each of the first three layers that is not unbound granular a free layer of its own
    // modulus and ratio (Structure::copyMStructStatique); the type is the same in the copy and the design structure.
    const Structure *s = structure();
    const Layer *layer = s ? s->getLayer(row) : nullptr;
    return verifStatique() && layer && row <= 2 && layer->getMatType() != QLatin1String("gntSo");
}

bool AeroStructureModel::secondLayerDeleted() const
{
    const Structure *s = structure();
    return s && !isBitum(s->getLayer(1));
}

// The platform is the last layer, or the one above a rigid bedrock.
int AeroStructureModel::platformIndex() const
{
    const Structure *s = structure();
    if (!s)
        return -1;
    const int n = s->getLayerNb();
    return isRigidBedrock() && n >= 2 ? n - 2 : n - 1;
}

double AeroStructureModel::subgradeModulus() const
{
    const Structure *s = structure();
    const Layer *last = s ? s->getLayer(s->getLayerNb() - 1) : nullptr;
    return last ? last->getModule() : 0.0;
}

double AeroStructureModel::totalHeight() const
{
    const Structure *s = structure();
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

void AeroStructureModel::reload()
{
    m_layers.clear();
    const Structure *s = structure();
    const int n = s ? s->getLayerNb() : 0;
    const bool statique = onStaticCopy();
    for (int i = 0; i < n; ++i) {
        const Layer *layer = s->getLayer(i);
        // A rigid bedrock has no admissible values to show: the project file keeps none.
        const AVStdRoad *av = isBedrockRow(i) ? nullptr : layer->getAVStdRoad();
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
        row.insert(QStringLiteral("critKcRseR"), layer->getCritKcRseR());
        row.insert(QStringLiteral("critere"), hiddenBitum || !av ? 0 : av->getCritere());
        row.insert(QStringLiteral("bedrock"), isBedrockRow(i));
        row.insert(QStringLiteral("staticFree"), freeInStaticCheck(i));
        row.insert(QStringLiteral("calcPlan"), layer->getCalcPlan());
        if (av) {
            row.insert(QStringLiteral("R"), av->getDblR() * 100.0);
            row.insert(QStringLiteral("Epsi6"), av->getDblEpsi6());
            row.insert(QStringLiteral("Sigma6"), av->getDblSigma6());
            row.insert(QStringLiteral("A"), av->getDblA());
            row.insert(QStringLiteral("MUnB"), av->getDblMUnB());
            row.insert(QStringLiteral("Sh"), std::round(av->getDblSh() * 1000.0) / 1000.0);
            row.insert(QStringLiteral("Sn"), av->getDblSn());
            row.insert(QStringLiteral("Kr"), av->getDblKr());
            row.insert(QStringLiteral("Ks"), av->getDblKs());
            row.insert(QStringLiteral("Kd"), av->getDblKd());
            row.insert(QStringLiteral("Kc"), av->getDblKc());
            row.insert(QStringLiteral("Hs"), av->getHs());
        }
        m_layers.append(row);
    }
    emit layersChanged();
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
    return leadingBitumLayers(structure());
}

// Takes the risk of the last leading bituminous layer. A new project's default structure
// is then set by the page's rules; a project read from its file is shown as it was saved: the criteria, the typed
// admissible values and the risk factors it holds are those of the session that saved it, and only the static
// check's copy, which the file does not keep, is made again from the design structure.
void AeroStructureModel::openFromProject()
{
    takeGlobalRisk();
    if (m_project && m_project->getIsNewProject())
        updateStruct();
    else if (verifStatique())
        renewStaticCopy();
    else
        reload();
}

void AeroStructureModel::takeGlobalRisk()
{
    const Structure *s = structure();
    const int bitum = surfBitumLayersNb();
    if (bitum > 0) {
        const Layer *base = s->getLayer(bitum - 1);
        const double risk = base->getAVStdRoad() ? base->getAVStdRoad()->getDblR() : 0.0;
        if (risk != 0.0 && std::isfinite(risk))
            m_risqueGlobal = risk;
    }
}

// The base-course height: the thickness of the last leading bituminous layer (of the second layer, or the first when
// it was removed, in rating), derived from the layers each time as the admissible values of a layer read back hold it.
double AeroStructureModel::dblHauteurAssise() const
{
    const Structure *s = structure();
    const Layer *base = nullptr;
    if (s && m_pcrMode)
        base = s->getLayer(secondLayerDeleted() ? 0 : 1);
    else if (const int bitum = surfBitumLayersNb(); s && bitum > 0)
        base = s->getLayer(bitum - 1);
    return base ? base->getEpaisseur() : 0.0;
}

void AeroStructureModel::refreshAdmissible()
{
    Structure *s = structure();
    const double hs = dblHauteurAssise();
    for (int i = 0; s && i < s->getLayerNb(); ++i) {
        if (AVStdRoad *av = s->getLayer(i)->getAVStdRoad()) {
            av->setHs(hs);
            av->calcSh();
            av->calcKr();
        }
    }
}

void AeroStructureModel::updateStruct()
{
    Structure *s = structure();
    if (!s) {
        reload();
        return;
    }
    const int n = s->getLayerNb();
    const bool design = modeDim();
    const double hs = dblHauteurAssise();
    for (int i = 0; i < n; ++i) {
        if (AVStdRoad *av = s->getLayer(i)->getAVStdRoad())
            av->setHs(hs);
    }
    if (design) {
        for (int i = surfBitumLayersNb(), end = n - 1; i < end; ++i) {
            if (AVStdRoad *av = s->getLayer(i)->getAVStdRoad())
                av->setToDefaultValues();
        }
        updateGranularModuli();
    }
    initVAFields();
    criteriaByPosition();
    refreshAdmissible();
    reload();
}

void AeroStructureModel::criteriaByPosition()
{
    Structure *s = structure();
    if (!s)
        return;
    const int n = s->getLayerNb();
    const int platform = platformIndex();
    const bool statique = onStaticCopy();
    if (modeDim()) {
        for (int i = 0; i < n; ++i) {
            Layer *layer = s->getLayer(i);
            if (AVStdRoad *av = layer->getAVStdRoad())
                av->setCritere(0);
            layer->setCalcPlan(0);
        }
        if (const int bitum = surfBitumLayersNb(); !statique && bitum > 1) {
            Layer *base = s->getLayer(bitum - 1);
            if (AVStdRoad *av = base->getAVStdRoad())
                av->setCritere(1);
            base->setCalcPlan(1);
        }
        if (Layer *pf = s->getLayer(platform)) {
            if (AVStdRoad *av = pf->getAVStdRoad())
                av->setCritere(3);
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
    refreshAdmissible();
    reload();
}

void AeroStructureModel::updateGranularModuli()
{
    Structure *s = structure();
    const int platform = platformIndex();
    if (!s || platform < 1)
        return;
    const int bitum = surfBitumLayersNb();
    for (int i = platform - 1; i >= bitum; --i) {
        Layer *layer = s->getLayer(i);
        const double below = s->getLayer(i + 1)->getModule();
        if (layer->getMateriau() == QLatin1String("gnt cg1"))
            layer->setModule(GranularSubLayers::cg1Modulus(below));
        else if (layer->getMateriau() == QLatin1String("gnt cg2"))
            layer->setModule(GranularSubLayers::cg2Modulus(below));
    }
}

void AeroStructureModel::insertGnt(int index)
{
    Structure *s = structure();
    const int type = m_project ? m_project->getTypeFondGNT() : 0;
    const bool cg1 = type == 0;
    s->insertLayer(index, GNT_SLICE, cg1 ? 240.0 : 200.0, NU, NFP_2019_NUMBER, NFP_2019, cg1 ? 0 : 1,
                   cg1 ? QStringLiteral("gnt cg1") : QStringLiteral("gnt cg2"), QStringLiteral("gntSo"), TEMPERATURE,
                   FREQUENCY, BONDED, 0);
    if (AVStdRoad *av = s->getLayer(index)->getAVStdRoad())
        av->setCritere(0);
}

double AeroStructureModel::maxThickness() const
{
    return AeroLayerRules::THICKNESS.max();
}

double AeroStructureModel::maxModulus() const
{
    return AeroLayerRules::MODULUS.max();
}

void AeroStructureModel::setThickness(int row, double millimetres)
{
    DesignEdit edit(this);
    Structure *s = structure();
    Layer *layer = s ? s->getLayer(row) : nullptr;
    if (!layer || row == s->getLayerNb() - 1 || !AeroLayerRules::THICKNESS.takes(millimetres / 1000.0))
        return;
    double metres = millimetres / 1000.0;
    const int platform = platformIndex();
    const int bitum = surfBitumLayersNb();
    const bool granularZone = modeDim() && row >= bitum && row < platform;
    if (granularZone) {
        const int between = platform - bitum;
        const bool granular = layer->getMatType() == QLatin1String("gntSo");
        if (granular && metres > GNT_SLICE) {
            bool added = false;
            while (metres > GNT_SLICE && s->getLayerNb() < MAX_CUT_LAYERS) {
                insertGnt(platform);
                metres = roundedToMillimetre(metres - GNT_SLICE);
                added = true;
            }
            if (added)
                m_minThicknessRow = -1;
        } else if (granular && metres == 0.0 && between > 1) {
            deleteAt(platform - 1);
            if (row != platform - 1)
                metres = GNT_SLICE;
            else
                layer = nullptr;
        } else if (between == 1) {
            m_minThicknessRow = row;
            metres = std::max(metres, 0.010);
        }
        if (layer)
            layer->setEpaisseur(metres);
        updateGranularModuli();
    } else {
        layer->setEpaisseur(metres);
    }
    refreshAdmissible();
    reload();
}

void AeroStructureModel::setTypeFond(int type)
{
    DesignEdit edit(this);
    Structure *s = structure();
    if (!s || !m_project)
        return;
    const int platform = platformIndex();
    int k = 0;
    for (int i = surfBitumLayersNb(); i < platform; ++i) {
        Layer *layer = s->getLayer(i);
        if (layer->getMatType() != QLatin1String("gntSo"))
            continue;
        const bool cg1 = type == 0 || (type == 1 && k < 2);
        layer->setMateriau(cg1 ? QStringLiteral("gnt cg1") : QStringLiteral("gnt cg2"));
        layer->setMatNum(cg1 ? 0 : 1);
        if (AVStdRoad *av = layer->getAVStdRoad()) {
            av->setToDefaultValues();
            av->setCritere(0);
        }
        ++k;
    }
    updateGranularModuli();
    m_project->setTypeFondGNT(type);
    refreshAdmissible();
    reload();
}

bool AeroStructureModel::canAddLayer(int row) const
{
    const Structure *s = structure();
    if (!s || verifStatique())
        return false;
    if (modeDim())
        return row == 0 && surfBitumLayersNb() < MAX_BITUM_LAYERS;
    // The rigid bedrock stays the last layer, and comes and goes with its switch.
    return s->getLayerNb() < MAX_LAYERS && !isBedrockRow(row);
}

bool AeroStructureModel::addLimitReached() const
{
    const Structure *s = structure();
    if (!s || verifStatique())
        return false;
    return modeDim() ? surfBitumLayersNb() >= MAX_BITUM_LAYERS : s->getLayerNb() >= MAX_LAYERS;
}

QString AeroStructureModel::layerButtonsNote() const
{
    const Structure *s = structure();
    if (!s)
        return QString();
    if (verifStatique())
        return tr("Vérification statique : aucune couche ne peut être ajoutée ni supprimée.");
    QStringList notes;
    if (modeDim()) {
        notes << (surfBitumLayersNb() >= MAX_BITUM_LAYERS
                      ? tr("Dimensionnement : trois couches bitumineuses au plus ; aucune couche ne peut être ajoutée.")
                      : tr("Dimensionnement : le « + » de la première couche ajoute une couche bitumineuse, trois au "
                           "plus."));
        notes
            << (surfBitumLayersNb() > 1
                    ? tr("Dimensionnement : seules les couches bitumineuses sous la première peuvent être supprimées.")
                    : tr("Dimensionnement : une seule couche bitumineuse ; aucune couche ne peut être supprimée."));
        return notes.join(QLatin1Char('\n'));
    }
    if (s->getLayerNb() >= MAX_LAYERS)
        notes << tr("%1 couches au plus : aucune couche ne peut être ajoutée.").arg(MAX_LAYERS);
    if (s->getLayerNb() <= 2)
        notes << tr("2 couches au moins : aucune couche ne peut être supprimée.");
    if (s->getIsRigidBedrock())
        notes << tr("Le substratum rigide reste la dernière couche : il s'ajoute et se retire par son interrupteur.");
    return notes.join(QLatin1Char('\n'));
}

void AeroStructureModel::insertBitum(int index, bool base)
{
    Structure *s = structure();
    s->insertLayer(index, base ? 0.18 : 0.10, base ? 9000.0 : 7315.0, NU, NFP_2019_NUMBER, NFP_2019, base ? 11 : 0,
                   base ? QStringLiteral("eb-gb3") : QStringLiteral("eb-bbsg1"), QStringLiteral("bitum"), TEMPERATURE,
                   FREQUENCY, BONDED, 0);
    Layer *layer = s->getLayer(index);
    MaterialDB *db = m_project->materialDB();
    const int bib = db ? db->indexOfBib(NFP_2019) : -1;
    if (db && bib >= 0) {
        const int type = db->getTypeByName(QStringLiteral("bitum"));
        for (int voie = 0; voie < db->get_nbVoies(); ++voie) {
            for (int i = 0; i < db->get_nbMat(type, bib, voie); ++i) {
                if (db->getMat(type, bib, voie, i)->getNom() == layer->getMateriau()) {
                    // Bound for its catalogue values only: the layer keeps the thickness and the modulus it is
                    // inserted with, those of the same material in the default structure.
                    const double thickness = layer->getEpaisseur();
                    const double modulus = layer->getModule();
                    layer->setBibMat(type, bib, voie, i);
                    layer->setEpaisseur(thickness);
                    layer->setModule(modulus);
                    voie = db->get_nbVoies();
                    break;
                }
            }
        }
    }
    if (AVStdRoad *av = layer->getAVStdRoad()) {
        takeCatalogueValues(layer);
        av->setHs(dblHauteurAssise());
        av->calcSh();
        av->calcKr();
        av->setCritere(0);
    }
}

void AeroStructureModel::addLayer(int row)
{
    if (!canAddLayer(row))
        return;
    Structure *s = structure();
    if (modeDim()) {
        insertBitum(1, surfBitumLayersNb() < 2);
    } else if (m_pcrMode) {
        insertBitum(row + 1, true);
    } else {
        MaterialDB *db = m_project->materialDB();
        s->insertLayer(row + 1, 0.06, 11000.0, NU, 0, db ? db->get_bibName(0) : QString(), 0, QString(), QString(),
                       TEMPERATURE, FREQUENCY, SEMI_BONDED, 0);
    }
    updateStruct();
}

bool AeroStructureModel::canRemoveLayer(int row) const
{
    const Structure *s = structure();
    if (!s || verifStatique())
        return false;
    if (modeDim())
        return row > 0 && row < surfBitumLayersNb();
    return s->getLayerNb() > 2 && row >= 0 && row < s->getLayerNb() && !isBedrockRow(row);
}

bool AeroStructureModel::removeLayer(int row)
{
    if (!canRemoveLayer(row))
        return false;
    if (modeDim() && surfBitumLayersNb() == 2)
        return true;
    removeLayerConfirmed(row);
    return false;
}

void AeroStructureModel::deleteAt(int row)
{
    structure()->deleteLayer(row);
}

void AeroStructureModel::removeLayerConfirmed(int row)
{
    if (!canRemoveLayer(row))
        return;
    deleteAt(row);
    updateStruct();
}

void AeroStructureModel::cycleInterface(int row)
{
    DesignEdit edit(this);
    Structure *s = structure();
    Layer *layer = s ? s->getLayer(row) : nullptr;
    if (!layer || row == s->getLayerNb() - 1)
        return;
    // Screen codes 1 sliding, 2 bonded, 3 semi-bonded, in a loop; the layer keeps the code minus one.
    const int interf = layer->getInterface() + 1;
    const int next = interf == 1 ? 2 : (interf == 2 ? 3 : 1);
    layer->setInterface(next - 1);
    reload();
}

void AeroStructureModel::setModule(int row, double value)
{
    DesignEdit edit(this);
    Structure *s = structure();
    Layer *layer = s ? s->getLayer(row) : nullptr;
    if (!layer || freeInStaticCheck(row) || value == 0.0 || !AeroLayerRules::MODULUS.takes(value))
        return;
    layer->setModule(value);
    if (modeDim())
        updateGranularModuli();
    reload();
}

void AeroStructureModel::setNu(int row, double value)
{
    DesignEdit edit(this);
    Structure *s = structure();
    Layer *layer = s ? s->getLayer(row) : nullptr;
    if (!layer || freeInStaticCheck(row) || !std::isfinite(value) || value <= 0.0 || value >= 0.5)
        return;
    layer->setNu(value);
    reload();
}

void AeroStructureModel::setCritere(int row, int critere)
{
    DesignEdit edit(this);
    Structure *s = structure();
    Layer *layer = s ? s->getLayer(row) : nullptr;
    if (isBedrockRow(row) || !layer || !layer->getAVStdRoad())
        return;
    layer->getAVStdRoad()->setCritere(critere);
    reload();
}

void AeroStructureModel::setCalcPlan(int row, int plan)
{
    DesignEdit edit(this);
    Structure *s = structure();
    Layer *layer = s ? s->getLayer(row) : nullptr;
    if (isBedrockRow(row) || !layer)
        return;
    layer->setCalcPlan(plan == 1 ? 1 : 0);
    reload();
}

void AeroStructureModel::setCritKcRseR(int row, int value)
{
    DesignEdit edit(this);
    Structure *s = structure();
    Layer *layer = s ? s->getLayer(row) : nullptr;
    if (!layer)
        return;
    layer->setCritKcRseR(value);
    reload();
}

QString AeroStructureModel::admissibleRefusal(const QString &key, double value, const QString &typed,
                                              const QString &kept) const
{
    const QString shownKept = kept.isEmpty() ? tr("non renseignée") : kept;
    if (key == QLatin1String("R")) {
        // Outside the quantile's reach the risk would be calculated as another one, below 0.82 % with a larger
        // admissible value than its own.
        if (NormalLaw::quantileReaches(value / 100.0))
            return QString();
        return tr("%1 : le risque (%) est un nombre de 0,82 à 99,18, les risques que la méthode évalue ; la valeur %2 "
                  "est conservée.")
            .arg(typed, shownKept);
    }
    // The largest value a parameter takes stays below the figure the files and libraries use for a value not given,
    // which the page would show as a blank.
    constexpr double most = 999999.0;
    // A standard deviation of 0 is no dispersion, an A of 0 the method's own constant; the laws' other constants, the
    // coefficients and the base-course height make no sense at 0.
    const bool zeroTaken = key == QLatin1String("Sh") || key == QLatin1String("Sn") || key == QLatin1String("A");
    const bool low = zeroTaken ? value < 0.0 : value <= 0.0;
    if (std::isfinite(value) && !low && value <= most)
        return QString();
    return (zeroTaken ? tr("%1 est hors de l'intervalle [0 ; 999999] : la valeur %2 est conservée.")
                      : tr("%1 est hors de l'intervalle ]0 ; 999999] : la valeur %2 est conservée."))
        .arg(typed, shownKept);
}

void AeroStructureModel::setAdmissible(int row, const QString &key, double value)
{
    DesignEdit edit(this);
    Structure *s = structure();
    Layer *layer = s ? s->getLayer(row) : nullptr;
    AVStdRoad *av = layer ? layer->getAVStdRoad() : nullptr;
    if (isBedrockRow(row) || !av || !admissibleRefusal(key, value, QString(), QString()).isEmpty())
        return;
    if (key == QLatin1String("R"))
        av->setDblR(value / 100.0);
    else if (key == QLatin1String("Epsi6"))
        av->setDblEpsi6(value);
    else if (key == QLatin1String("Sigma6"))
        av->setDblSigma6(value);
    else if (key == QLatin1String("A"))
        av->setDblA(value);
    else if (key == QLatin1String("MUnB"))
        av->setDblMUnB(value);
    else if (key == QLatin1String("Sh"))
        av->setDblSh(value);
    else if (key == QLatin1String("Sn"))
        av->setDblSn(value);
    else if (key == QLatin1String("Kr"))
        av->setDblKr(value);
    else if (key == QLatin1String("Ks"))
        av->setDblKs(value);
    else if (key == QLatin1String("Kd"))
        av->setDblKd(value);
    else if (key == QLatin1String("Hs")) {
        av->setHs(value);
        av->calcSh();
        av->calcKr();
        reload();
        return;
    }
    // Kr follows its inputs (a typed Sh is one, whatever the criterion) unless it is typed itself; the value kept is
    // the one saved, and a project read back shows it as it is.
    if (key != QLatin1String("Kr"))
        av->calcKr();
    reload();
}

void AeroStructureModel::setRigidBedrock(bool on)
{
    DesignEdit edit(this);
    Structure *s = structure();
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
    updateStruct();
}

void AeroStructureModel::setVerifStatique(bool on)
{
    if (!m_project || on == m_project->getVerifStatique())
        return;
    // The project puts the copy in front, with the design structure's rigid bedrock.
    if (on) {
        m_project->ajouterStructureStatique();
    } else {
        m_project->supprimerStructureStatique();
    }
    updateStruct();
}

void AeroStructureModel::setDimensionnement(bool on)
{
    if (!m_project)
        return;
    // The default structure replaces the design structure; with the static check on, the check's copy is made again
    // from it once it is set by the page's rules.
    const bool statique = m_project->getVerifStatique();
    m_project->setModeDim(on);
    m_project->initStructureList();
    m_project->setVerifStatique(false);
    m_minThicknessRow = -1;
    takeGlobalRisk();
    updateStruct();
    if (statique) {
        m_project->ajouterStructureStatique();
        renewStaticCopy();
    }
}

QVariantList AeroStructureModel::optimisableLayers() const
{
    QVariantList list;
    const Structure *s = structure();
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
    if (bitum < platformIndex())
        add(bitum);
    return list;
}

QVariantList AeroStructureModel::calculatedPlanes() const
{
    QVariantList list;
    const Structure *s = structure();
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
