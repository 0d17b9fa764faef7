// The structure model's actions on the layers themselves: thickness and the granular cut, the type of unbound base,
// and the layers added and removed.
#include "aerostructuremodel.h"

#include "aerolayerrules.h"
#include "avstdroad.h"
#include "granularsublayers.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "projetaero.h"
#include "structure.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {
// Passed with NFP_2019_NUMBER for each layer the insert methods create from this library, and used
// again by insertBitum to look up the library's index, so the text must match the library's name
// exactly.
const QString LAYERS_NFP_2019 = QStringLiteral("NFP98-086 2019");
constexpr int NFP_2019_NUMBER = 3;
constexpr double NU = 0.35;
constexpr double TEMPERATURE = 15.0; // °C
constexpr double FREQUENCY = 10.0;   // Hz
constexpr int BONDED = 1;
constexpr int SEMI_BONDED = 2;
// The thinnest layer the page takes (mm): the file writes thicknesses to the millimetre, and a layer of 0 mm is none.
constexpr double LEAST_THICKNESS = 1.0;

// Takes out the binary remainder left by repeated subtraction: 0.3 - 0.1 gives
// 0.19999999999999998, which becomes 0.2 again. Without this, the comparisons with GNT_SLICE
// during a cut could go wrong by one slice.
double roundedToMillimetre(double metres)
{
    return std::round(metres * 1000.0) / 1000.0;
}

// Goes by the material type, not the name, so that both "gnt cg1" and "gnt cg2" count. A null
// layer is not granular.
bool isGranular(const Layer *layer)
{
    return layer && layer->getMatType() == QLatin1String("gntSo");
}
} // namespace

double AeroStructureModel::minThickness(int row) const
{
    // In design mode a granular layer typed as 0 removes the granular layer just above the platform, while another
    // stays between the bituminous layers and the platform; the only layer left there is raised to its least.
    const Structure *s = designStructure();
    const int platform = platformIndex(s);
    const int bitum = leadingBitumLayers(s);
    // The granular zone is the rows from bitum up to, but not including, platform. The getLayer
    // call below is reached only for a row inside it.
    if (!modeDim() || row < bitum || row >= platform)
        return LEAST_THICKNESS;
    // With two bituminous layers and the platform at row 4, rows 2 and 3 lie between, so a
    // granular one may be typed as 0. With the platform at row 3, row 2 is alone: 0 is still
    // accepted, and applyThickness raises it.
    const bool removes = platform - bitum > 1 && isGranular(s->getLayer(row));
    const bool raised = platform - bitum == 1;
    return removes || raised ? 0.0 : LEAST_THICKNESS;
}

void AeroStructureModel::setThickness(int row, double millimetres)
{
    // The note is this edit's, kept through the change of rows the edit ends with.
    m_keepThicknessNote = true;
    // Cleared before the entry is checked, so that a refused thickness does not leave the notice
    // of an earlier edit showing.
    m_thicknessNote = ThicknessNote();
    // A method of its own so that its Edit is closed on return, before the flag is lowered below.
    applyThickness(row, millimetres);
    m_keepThicknessNote = false;
}

void AeroStructureModel::applyThickness(int row, double millimetres)
{
    Edit edit(this);
    Structure *s = edit.structure();
    Layer *layer = s ? s->getLayer(row) : nullptr;
    // A refused entry leaves the structure as it is. The last layer takes no thickness, and
    // minThickness decides whether 0 may pass on this row.
    if (!layer || row == s->getLayerNb() - 1 || !AeroLayerRules::THICKNESS.takes(millimetres / 1000.0) ||
        millimetres < minThickness(row))
        return;
    double metres = millimetres / 1000.0;
    // Both indices are those before any layer is added or removed, and the code below relies on
    // that: they are not recomputed after an insertion.
    const int platform = platformIndex(s);
    const int bitum = leadingBitumLayers(s);
    const bool granularZone = modeDim() && row >= bitum && row < platform;
    if (granularZone) {
        const int between = platform - bitum;
        const bool granular = isGranular(layer);
        if (granular && metres > GNT_SLICE) {
            bool added = false;
            // Each slice goes in just above the platform, below the edited row, so row and layer
            // still mean the same layer. The remainder stays on the edited layer: 2.4 slices add
            // two layers and leave 0.4, and exactly two slices add one and leave a whole one,
            // never 0. The limit on layers can end the cut early; the edited layer then keeps all
            // that is left.
            while (metres > GNT_SLICE && s->getLayerNb() < MAX_CUT_LAYERS) {
                insertGnt(s, platform);
                metres = roundedToMillimetre(metres - GNT_SLICE);
                added = true;
            }
            // The marked row was the only layer between the bituminous layers and the platform;
            // with a slice added it no longer is.
            if (added)
                m_minThicknessRow = -1;
        } else if (granular && metres == 0.0 && between > 1) {
            // The layer removed is the lowest of the zone, whichever granular row was typed as 0.
            // The note copies its material and thickness before deleteLayer, since they cannot be
            // read afterwards.
            const Layer *removed = s->getLayer(platform - 1);
            ThicknessNote &note = m_thicknessNote;
            note.kind = ThicknessNote::Kind::Removed;
            note.row = platform - 1;
            note.material = removed->getMateriau();
            note.thickness = removed->getEpaisseur();
            s->deleteLayer(platform - 1);
            // With granular rows 2 to 4, a 0 typed on row 2 deletes row 4, and row 2 takes a full
            // slice. A 0 typed on row 4 deletes that row itself.
            if (row != platform - 1) {
                metres = GNT_SLICE;
                note.editedRow = row;
                note.editedThickness = metres;
            } else {
                // The edited layer is the one just deleted, so the thickness must not be written
                // to it below.
                layer = nullptr;
            }
        } else if (between == 1) {
            // The row is marked even when the thickness typed is enough. A single granular layer
            // thicker than a slice does not come here: it is cut above.
            m_minThicknessRow = row;
            if (metres < GNT_LEAST) {
                m_thicknessNote.kind = ThicknessNote::Kind::Raised;
                m_thicknessNote.row = row;
                m_thicknessNote.material = layer->getMateriau();
                // The value typed, noted before it is replaced, so that the notice can give both
                // figures.
                m_thicknessNote.thickness = metres;
                metres = GNT_LEAST;
            }
        }
        if (layer)
            layer->setEpaisseur(metres);
        // A thickness edit can add or remove layers, and each granular modulus depends on the
        // layer beneath, so the whole zone is computed again.
        updateGranularModuli(s);
    } else {
        layer->setEpaisseur(metres);
    }
}

QString AeroStructureModel::thicknessNotice() const
{
    // Millimetres as the page says them, with the decimal mark of the language shown: a file may hold a fraction.
    const auto mm = [](double metres) {
        // Rounds to the thousandth of a millimetre: 0.1234 m gives "123.400", then "123.4". The
        // three fixed decimals also protect whole numbers, as "250.000" loses its zeros only down
        // to the point and ends as "250".
        QString text = QString::number(std::round(metres * 1.0e6) / 1.0e3, 'f', 3);
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        //: The decimal mark of the numbers the airfield structure page says.
        return text.replace(QLatin1Char('.'), tr(","));
    };
    const ThicknessNote &note = m_thicknessNote;
    switch (note.kind) {
    case ThicknessNote::Kind::None:
        break;
    case ThicknessNote::Kind::Removed:
        // editedRow is filled only when the 0 was typed on another row than the one removed. Rows
        // count from 0 here and from 1 in the text.
        if (note.editedRow >= 0)
            return tr("Couche %1 (%2, %3 mm) supprimée : 0 saisi sur la couche %4 retire la couche de gnt au-dessus de "
                      "la plate-forme ; la couche %4 prend %5 mm.")
                .arg(note.row + 1)
                .arg(note.material, mm(note.thickness))
                .arg(note.editedRow + 1)
                .arg(mm(note.editedThickness));
        return tr("Couche %1 (%2, %3 mm) supprimée : 0 saisi sur la couche de gnt au-dessus de la plate-forme la "
                  "retire.")
            .arg(note.row + 1)
            .arg(note.material, mm(note.thickness));
    case ThicknessNote::Kind::Raised:
        return tr("Couche %1 (%2) : %3 mm portés à %4 mm, l'épaisseur la plus faible de la seule couche entre les "
                  "couches bitumineuses et la plate-forme.")
            .arg(note.row + 1)
            .arg(note.material, mm(note.thickness), mm(GNT_LEAST));
    }
    return QString();
}

void AeroStructureModel::setTypeFond(int type)
{
    Edit edit(this);
    Structure *s = edit.structure();
    if (!s || !m_project)
        return;
    const int platform = platformIndex(s);
    int k = 0;
    for (int i = leadingBitumLayers(s); i < platform; ++i) {
        Layer *layer = s->getLayer(i);
        if (!isGranular(layer))
            continue;
        // Type 0 makes every granular layer cg1, type 1 only the two uppermost, and another type
        // none. With four granular layers, type 1 gives cg1, cg1, cg2, cg2; k counts granular
        // layers only, so others in between do not shift the pattern.
        const bool cg1 = type == 0 || (type == 1 && k < 2);
        layer->setMateriau(cg1 ? QStringLiteral("gnt cg1") : QStringLiteral("gnt cg2"));
        layer->setMatNum(cg1 ? 0 : 1);
        if (AVStdRoad *av = layer->getAVStdRoad()) {
            av->setToDefaultValues();
            av->setCritere(0);
        }
        ++k;
    }
    // Must follow the loop, since the modulus law is chosen by the material name just set.
    updateGranularModuli(s);
    // Kept in the project, where insertGnt reads it to choose the material of later slices.
    m_project->setTypeFondGNT(type);
}

void AeroStructureModel::updateGranularModuli()
{
    Edit edit(this);
    updateGranularModuli(edit.structure());
}

void AeroStructureModel::updateGranularModuli(Structure *s) const
{
    const int platform = platformIndex(s);
    if (!s || platform < 1)
        return;
    const int bitum = leadingBitumLayers(s);
    // Goes from the platform upwards because each modulus is computed from the one beneath, which
    // must already be the new one. With the platform at row 4, row 3 takes its modulus from row 4,
    // then row 2 from the new value of row 3. A layer of another material keeps its modulus but
    // still serves the layer above it.
    for (int i = platform - 1; i >= bitum; --i) {
        Layer *layer = s->getLayer(i);
        const double below = s->getLayer(i + 1)->getModule();
        if (layer->getMateriau() == QLatin1String("gnt cg1"))
            layer->setModule(GranularSubLayers::cg1Modulus(below));
        else if (layer->getMateriau() == QLatin1String("gnt cg2"))
            layer->setModule(GranularSubLayers::cg2Modulus(below));
    }
}

void AeroStructureModel::insertGnt(Structure *s, int index)
{
    const int type = m_project ? m_project->getTypeFondGNT() : 0;
    const bool cg1 = type == 0;
    // The modulus of 240 or 200 is a starting value: applyThickness has updateGranularModuli
    // replace it once the slices are in.
    s->insertLayer(index, GNT_SLICE, cg1 ? 240.0 : 200.0, NU, NFP_2019_NUMBER, LAYERS_NFP_2019, cg1 ? 0 : 1,
                   cg1 ? QStringLiteral("gnt cg1") : QStringLiteral("gnt cg2"), QStringLiteral("gntSo"), TEMPERATURE,
                   FREQUENCY, BONDED, 0);
    if (AVStdRoad *av = s->getLayer(index)->getAVStdRoad())
        av->setCritere(0);
}

bool AeroStructureModel::canAddLayer(int row) const
{
    const Structure *s = designStructure();
    if (!s || verifStatique())
        return false;
    // In design mode only the first row offers the addition, as addLayer puts the new layer at
    // index 1 in that mode.
    if (modeDim())
        return row == 0 && leadingBitumLayers(s) < MAX_BITUM_LAYERS;
    // The rigid bedrock stays the last layer, and comes and goes with its switch.
    return s->getLayerNb() < MAX_LAYERS && !isBedrockRow(s, row);
}

bool AeroStructureModel::addLimitReached() const
{
    const Structure *s = designStructure();
    if (!s || verifStatique())
        return false;
    // The same limits as in canAddLayer, without the conditions on the row.
    return modeDim() ? leadingBitumLayers(s) >= MAX_BITUM_LAYERS : s->getLayerNb() >= MAX_LAYERS;
}

QString AeroStructureModel::layerButtonsNote() const
{
    const Structure *s = designStructure();
    if (!s)
        return QString();
    if (verifStatique())
        return tr("Vérification statique : aucune couche ne peut être ajoutée ni supprimée.");
    QStringList notes;
    if (modeDim()) {
        const int bitum = leadingBitumLayers(s);
        notes << (bitum >= MAX_BITUM_LAYERS
                      ? tr("Dimensionnement : trois couches bitumineuses au plus ; aucune couche ne peut être ajoutée.")
                      : tr("Dimensionnement : le « + » de la première couche ajoute une couche bitumineuse, trois au "
                           "plus."));
        notes
            << (bitum > 1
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

void AeroStructureModel::insertBitum(Structure *s, int index, bool base)
{
    s->insertLayer(index, base ? 0.18 : 0.10, base ? 9000.0 : 7315.0, NU, NFP_2019_NUMBER, LAYERS_NFP_2019,
                   base ? 11 : 0, base ? QStringLiteral("eb-gb3") : QStringLiteral("eb-bbsg1"), QStringLiteral("bitum"),
                   TEMPERATURE, FREQUENCY, BONDED, 0);
    Layer *layer = s->getLayer(index);
    MaterialDB *db = m_project->materialDB();
    const int bib = db ? db->indexOfBib(LAYERS_NFP_2019) : -1;
    if (db && bib >= 0) {
        const int type = db->getTypeByName(QStringLiteral("bitum"));
        for (int voie = 0; voie < db->get_nbVoies(); ++voie) {
            for (int i = 0; i < db->get_nbMat(type, bib, voie); ++i) {
                // The catalogue entry is found by material name. If none matches, the layer stays
                // unbound with the values it was inserted with.
                if (db->getMat(type, bib, voie, i)->getNom() == layer->getMateriau()) {
                    // Bound for its catalogue values only: the layer keeps the thickness and the modulus it is
                    // inserted with, those of the same material in the default structure.
                    const double thickness = layer->getEpaisseur();
                    const double modulus = layer->getModule();
                    layer->setBibMat(type, bib, voie, i);
                    layer->setEpaisseur(thickness);
                    layer->setModule(modulus);
                    // Ends the outer loop too, so that the first match is the one kept.
                    voie = db->get_nbVoies();
                    break;
                }
            }
        }
    }
    if (AVStdRoad *av = layer->getAVStdRoad()) {
        takeCatalogueValues(layer);
        av->setHs(baseHeight(s));
        av->calcSh();
        av->calcKr();
        av->setCritere(0);
    }
}

void AeroStructureModel::addLayer(int row)
{
    if (!canAddLayer(row))
        return;
    Edit edit(this);
    Structure *s = edit.structure();
    if (modeDim()) {
        // The count is taken before the insertion. With one bituminous layer, a base layer of
        // eb-gb3, 0.18 m thick, goes under it; with two, an eb-bbsg1 layer of 0.10 m goes between
        // them and pushes the lower one to index 2.
        insertBitum(s, 1, leadingBitumLayers(s) < 2);
    } else if (m_pcrMode) {
        insertBitum(s, row + 1, true);
    } else {
        MaterialDB *db = m_project->materialDB();
        // Outside design and PCR modes the layer comes without a material name or type,
        // semi-bonded, and under the first library's name when there is a database.
        s->insertLayer(row + 1, 0.06, 11000.0, NU, 0, db ? db->get_bibName(0) : QString(), 0, QString(), QString(),
                       TEMPERATURE, FREQUENCY, SEMI_BONDED, 0);
    }
    refresh(s);
}

bool AeroStructureModel::canRemoveLayer(int row) const
{
    const Structure *s = designStructure();
    if (!s || verifStatique())
        return false;
    // The first bituminous layer can never be removed in design mode, so at least one remains.
    if (modeDim())
        return row > 0 && row < leadingBitumLayers(s);
    return s->getLayerNb() > 2 && row >= 0 && row < s->getLayerNb() && !isBedrockRow(s, row);
}

bool AeroStructureModel::removeLayer(int row)
{
    if (!canRemoveLayer(row))
        return false;
    // True means that nothing was removed and the caller must ask first, then call
    // removeLayerConfirmed. False covers both a refusal and a removal already done.
    if (modeDim() && leadingBitumLayers(designStructure()) == 2)
        return true;
    removeLayerConfirmed(row);
    return false;
}

void AeroStructureModel::removeLayerConfirmed(int row)
{
    // Checked again because this method can be called without removeLayer, or after the structure
    // has changed while the user was being asked.
    if (!canRemoveLayer(row))
        return;
    Edit edit(this);
    Structure *s = edit.structure();
    s->deleteLayer(row);
    refresh(s);
}
