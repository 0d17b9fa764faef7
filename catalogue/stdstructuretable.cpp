/*
 * Expands the design-sheet grid into a flat list with one entry per network, sheet, traffic class
 * and platform class. entries walks these four levels in a fixed order, findSheet fetches the
 * sheet, and makeEntry turns one grid cell into materials, thicknesses and interfaces. The number
 * of thicknesses in the cell picks the layer sequence. A combination without a sheet or without
 * thicknesses still gives an entry, so the list keeps its length and order.
 */
#include "stdstructuretable.h"

#include "stdstructuregrid.h"

#include <QtGlobal>

namespace StdStructureTable {

namespace {

// The fixed lines that follow the heading of each surface-layer text, by text number. They are written into the
// structures untranslated; the catalogue window translates them when it shows them.
const char *const SURFACE_TAILS[SURFACE_TEXT_COUNT] = {
    QT_TRANSLATE_NOOP("StructureDB", "\n- 2,5bbtm/4bbm\n- 4bbdr/4bbm"),
    QT_TRANSLATE_NOOP("StructureDB", "\n- 2,5bbtm/6bbsg ou 2,5bbtm/6bbme\n- 4bbdr/6bbsg ou 4bbdr/6bbme\n- 4bbma/4bbm"),
    QT_TRANSLATE_NOOP("StructureDB", "\n- 2,5bbtm\n- 4bbdr"),
    QT_TRANSLATE_NOOP("StructureDB", "\n- 2,5bbtm/8bbsg ou 2,5bbtm/8bbme\n- 4bbdr/8bbsg ou 4bbdr/8bbme\n- 4bbma/6bbsg"),
    QT_TRANSLATE_NOOP("StructureDB", "\n- 2,5bbtm/6+6bbsg ou 2,5bbtm/6+6bbme\n- 4bbdr/6+6bbsg ou 4bbdr/6+6bbme"),
    nullptr, // the concrete sheets: no text at all
    QT_TRANSLATE_NOOP("StructureDB", "\n- 2,5bbtm/enduit es"),
    QT_TRANSLATE_NOOP("StructureDB", "\n- 2,5bbtm/4bbm\n- 4bbdr/4bbm\n- 6bbsg ou 6bbme"),
    QT_TRANSLATE_NOOP("StructureDB", "\n- 2,5bbtm/6bbsg ou 2,5bbtm/6bbme\n- 4bbdr/6bbsg ou 4bbdr/6bbme\n- "
                                     "4bbma/4bbm\n- 8bbsg ou 8bbme si trafic<tc6"),
    QT_TRANSLATE_NOOP("StructureDB", "\n- 4bbm"),
    QT_TRANSLATE_NOOP(
        "StructureDB",
        "\n- 2,5bbtm/6bbsg ou 2,5bbtm/6bbme\n- 4bbdr/6bbsg ou 4bbdr/6bbme\n- 4bbma/4bbm\n- 8bbsg ou 8bbme"),
    QT_TRANSLATE_NOOP("StructureDB", "\n- 5 cm bb pour faible trafic"),
    QT_TRANSLATE_NOOP("StructureDB", "\n- 8 cm bb pour faible trafic"),
};

const char *const PLATFORMS[PLATFORM_CLASS_COUNT] = {"pf2", "pf3", "pf4"};

// Layers are packed from the top: the first thickness that is not positive ends the cell. Testing
// MAX_LAYERS first stops a full cell from being read past that limit.
int layerCount(const Cell &cell)
{
    int n = 0;
    while (n < MAX_LAYERS && cell.cm[n] > 0.0)
        ++n;
    return n;
}

int materialCount(const Sequence &sequence)
{
    int n = 0;
    while (n < MAX_LAYERS && sequence.materials[n])
        ++n;
    return n;
}

const Sheet *findSheet(int roadType, int fiche)
{
    for (int i = 0; i < SHEET_COUNT; ++i) {
        if (SHEETS[i].roadType == roadType && SHEETS[i].fiche == fiche)
            return &SHEETS[i];
    }
    return nullptr;
}

// The layer count alone chooses the sequence: a cell with two thicknesses takes the first sequence
// of exactly two materials, so a second one of that length would not be reached.
const Sequence *findSequence(const Sheet &sheet, int layers)
{
    for (const Sequence &sequence : sheet.sequences) {
        if (materialCount(sequence) == layers)
            return &sequence;
    }
    return nullptr;
}

StdStructureEntry makeEntry(const Sheet &sheet, int trafficClass, int platformClass, const std::string &heading)
{
    StdStructureEntry entry;
    entry.roadType = sheet.roadType;
    entry.fiche = sheet.fiche;
    entry.trafficClass = trafficClass;
    entry.title = sheet.title;
    entry.phase = sheet.phase;
    entry.cam = sheet.cam;

    const Row &row = sheet.rows[trafficClass - 1];
    const Cell &cell = platformClass == 0 ? row.pf2 : platformClass == 1 ? row.pf3 : row.pf4;
    const int layers = layerCount(cell);
    const Sequence *sequence = findSequence(sheet, layers);
    // The zero test matters because findSequence would accept a sequence with no materials for 0
    // layers. The entry then keeps its numbers and title but has no layers.
    if (layers == 0 || !sequence)
        return entry;

    // Only pf4 can have its own text; pf2 and pf3 take the row's common one.
    const int text = platformClass == 2 && row.surfacePf4 != SAME_TEXT ? row.surfacePf4 : row.surface;
    entry.surfaceLayerText = surfaceLayerText(text, heading);
    for (int i = 0; i < layers; ++i) {
        entry.materials << sequence->materials[i];
        // Centimetres to metres: 12 becomes 0.12.
        entry.thicknesses << cell.cm[i] / 100.0;
        entry.interfaces << sequence->interfaces[i];
    }
    // The platform: its thickness and interface are placeholders that the store replaces.
    entry.materials << PLATFORMS[platformClass];
    entry.thicknesses << 0.0;
    // A sequence of n layers is read for n + 1 interfaces: the one at index n goes with the
    // platform.
    entry.interfaces << sequence->interfaces[layers];
    return entry;
}

} // namespace

int ficheCount(int roadType)
{
    // 26 + 28 sheets, times 8 traffic classes and 3 platform classes, make the 1296 entries.
    // StructureDB sizes its cells from its own name lists, which must keep these same lengths.
    return roadType == VRS ? 26 : roadType == VRNS ? 28 : 0;
}

std::string surfaceLayerText(int number, const std::string &heading)
{
    // The null test covers text 6: appending a null pointer to a std::string is undefined.
    if (number < 1 || number > SURFACE_TEXT_COUNT || !SURFACE_TAILS[number - 1])
        return std::string();
    return heading + SURFACE_TAILS[number - 1];
}

QList<StdStructureEntry> entries(const std::string &surfaceHeading)
{
    QList<StdStructureEntry> all;
    for (int roadType : {VRS, VRNS}) {
        for (int fiche = 1; fiche <= ficheCount(roadType); ++fiche) {
            const Sheet *sheet = findSheet(roadType, fiche);
            for (int trafficClass = 1; trafficClass <= TRAFFIC_CLASS_COUNT; ++trafficClass) {
                for (int platformClass = 0; platformClass < PLATFORM_CLASS_COUNT; ++platformClass) {
                    if (sheet) {
                        all << makeEntry(*sheet, trafficClass, platformClass, surfaceHeading);
                    } else {
                        StdStructureEntry missing;
                        missing.roadType = roadType;
                        missing.fiche = fiche;
                        missing.trafficClass = trafficClass;
                        all << missing;
                    }
                }
            }
        }
    }
    return all;
}

} // namespace StdStructureTable
