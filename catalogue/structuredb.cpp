/*
 * Builds the catalogue of structures once and then answers queries by index. initStructDB
 * translates the names, sizes the cells from the name lists and calls fillStructDB, which hands
 * each table entry to addStruct. addStruct looks up the materials by name, builds a Structure and
 * appends it to its cell, so the order of arrival becomes the platform class index. Numbers count
 * from 1 on the way in through addStruct and from 0 in the queries. The material library must be
 * set before the fill, or the structures get no layers.
 */
#include "structuredb.h"

#include "consoletrace.h"
#include "material.h"
#include "materialdb.h"
#include "stdstructuretable.h"
#include "structure.h"

namespace {

// Translated once, when the catalogue is filled: the session fills it before any language is chosen, so the lists
// keep these texts whatever language the interface takes later.
const char *const FICHE_NAMES_VRS[] = {
    QT_TRANSLATE_NOOP("StructureDB", "fiche 1 gb2/gb2"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 2 gb3/gb3"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 3 eme2/eme2"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 4 gc3/gc3"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 5 gc4/gc4"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 6 gc3/sc3"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 7 glp/sl3"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 8 glp/glp"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 9 glg/glg"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 10 gcv/gcv"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 11 sc3"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 12 sl3"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 13 gc3/sc2"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 14 glp/sl2"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 15 gb3/gc3"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 16 gb3/glp"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 17 gb3/sc3"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 18 gb3/sl3"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 19 bac/bc2"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 20 bc5g/bc2"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 21 bac/bbsg"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 22 bc5/bc2"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 23 bc5/gc3"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 24 dalle/cd"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 25 gb3/gnt/CdF-mtlh"),
    QT_TRANSLATE_NOOP("StructureDB", "experimental bac/gb3"),
};

// VRNS shares the first 25 names of VRS, then has these.
const char *const FICHE_NAMES_VRNS_TAIL[] = {
    QT_TRANSLATE_NOOP("StructureDB", "fiche 26 gb3/gnt"),
    QT_TRANSLATE_NOOP("StructureDB", "fiche 27 gnt/gnt"),
    QT_TRANSLATE_NOOP("StructureDB", "experimental bac/gb3"),
};
// Stops before the 26th VRS name, which is the experimental sheet. With the three names of the
// tail, VRNS gets 25 + 3 = 28 names, the number ficheCount gives for it.
constexpr int SHARED_FICHE_NAMES = 25;

// The NPL ranges are in millions.
const char *const TRAFFIC_CLASS_NAMES_VRS[] = {
    QT_TRANSLATE_NOOP("StructureDB", "tc1-30: NPL < 0.5"),
    QT_TRANSLATE_NOOP("StructureDB", "tc2-30: 0.5 < NPL < 1"),
    QT_TRANSLATE_NOOP("StructureDB", "tc3-30: 1 < NPL < 3"),
    QT_TRANSLATE_NOOP("StructureDB", "tc4-30: 3 < NPL < 6"),
    QT_TRANSLATE_NOOP("StructureDB", "tc5-30: 6 < NPL < 14"),
    QT_TRANSLATE_NOOP("StructureDB", "tc6-30: 14 < NPL < 38"),
    QT_TRANSLATE_NOOP("StructureDB", "tc7-30: 38 < NPL < 94"),
    QT_TRANSLATE_NOOP("StructureDB", "tc8-30: 94 < NPL"),
};
// The number of names also sets the number of traffic class cells: with one name fewer, addStruct
// would refuse the entries of the last class.
const char *const TRAFFIC_CLASS_NAMES_VRNS[] = {
    QT_TRANSLATE_NOOP("StructureDB", "tc1-20: NPL < 0.2"),
    QT_TRANSLATE_NOOP("StructureDB", "tc2-20: 0.2 < NPL < 0.5"),
    QT_TRANSLATE_NOOP("StructureDB", "tc3-20: 0.5 < NPL < 1.5"),
    QT_TRANSLATE_NOOP("StructureDB", "tc4-20: 1.5 < NPL < 2.5"),
    QT_TRANSLATE_NOOP("StructureDB", "tc5-20: 2.5 < NPL < 6.5"),
    QT_TRANSLATE_NOOP("StructureDB", "tc6-20: 6.5 < NPL < 17.5"),
    QT_TRANSLATE_NOOP("StructureDB", "tc7-20: 17.5 < NPL < 43.5"),
    QT_TRANSLATE_NOOP("StructureDB", "tc8-20: 43.5 < NPL"),
};

// Values every catalogue layer receives: the moduli are taken at 15 °C and 10 Hz, the platform stands for a
// half-space (10 m, sliding on nothing below) and no layer carries a design criterion.
constexpr int CATALOGUE_TEMPERATURE = 15;    // °C
constexpr double CATALOGUE_FREQUENCY = 10.0; // Hz
constexpr double PLATFORM_THICKNESS = 10.0;  // m
constexpr int PLATFORM_INTERFACE = 0;
constexpr int NO_CRITERION = 0;

// Catalogue texts travel as UTF-8 bytes in std::string, so accented letters survive only if they
// are decoded as UTF-8 here.
QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

} // namespace

StructureDB::StructureDB(QObject *parent) : QObject(parent) {}

// Structures are created with the store as their parent, so they go when it goes and need no
// deletion here.
StructureDB::~StructureDB() = default;

void StructureDB::initStructDB()
{
    // The name list doubles as the mark that the store is built, which works because it is the
    // first thing filled below.
    if (!nomStructs.isEmpty())
        return;

    nomStructs << QList<QString>() << QList<QString>();
    for (const char *name : FICHE_NAMES_VRS)
        nomStructs[0] << tr(name);
    for (int i = 0; i < SHARED_FICHE_NAMES; ++i)
        nomStructs[1] << tr(FICHE_NAMES_VRS[i]);
    for (const char *name : FICHE_NAMES_VRNS_TAIL)
        nomStructs[1] << tr(name);

    nomClassesTraf << QList<QString>() << QList<QString>();
    for (const char *name : TRAFFIC_CLASS_NAMES_VRS)
        nomClassesTraf[0] << tr(name);
    for (const char *name : TRAFFIC_CLASS_NAMES_VRNS)
        nomClassesTraf[1] << tr(name);

    // One empty cell per network, sheet and traffic class: (26 + 28) x 8 = 432 cells. The platform
    // level stays empty here because addStruct appends to it, three structures per cell.
    for (int network = 0; network < nomStructs.size(); ++network) {
        structs << QList<QList<QList<Structure *>>>();
        for (int fiche = 0; fiche < nomStructs.at(network).size(); ++fiche) {
            structs[network] << QList<QList<Structure *>>();
            for (int trafficClass = 0; trafficClass < nomClassesTraf.at(network).size(); ++trafficClass)
                structs[network][fiche] << QList<Structure *>();
        }
    }

    // Has to come last: addStruct refuses an entry whose cell does not exist yet.
    fillStructDB();
}

// Needs the cells made by initStructDB. Run a second time, it would append the whole catalogue
// again, and each cell would hold duplicates at platform indices 3 to 5.
void StructureDB::fillStructDB()
{
    const std::string heading = tr("couche de surface").toUtf8().toStdString();
    const QList<StdStructureEntry> entries = StdStructureTable::entries(heading);
    // The platform class is not passed on. The entries come as pf2, pf3, pf4 within a traffic
    // class, and that order alone gives the indices 0, 1, 2 that getStruct uses.
    for (const StdStructureEntry &e : entries) {
        addStruct(e.roadType, e.fiche, e.trafficClass, e.title, e.surfaceLayerText, e.materials, e.thicknesses,
                  e.interfaces, e.phase, e.cam);
    }
}

// The three lists run in parallel, top layer first and platform last. Empty lists give a structure
// without layers, which still joins its cell: skipping it would shift the platform classes that
// follow.
void StructureDB::addStruct(int roadType, int fiche, int trafficClass, const std::string &title,
                            const std::string &surfaceLayerText, const QList<std::string> &materials,
                            const QList<double> &thicknesses, const QList<int> &interfaces, int phase, double cam)
{
    // The cells are made by initStructDB; an entry outside them would be lost from every query anyway.
    if (!isCell(roadType - 1, fiche - 1, trafficClass - 1)) {
        ConsoleTrace::Line() << "StructureDB::addStruct : cellule inexistante" << roadType << fiche << trafficClass;
        return;
    }

    auto *structure = new Structure(this);
    structure->setSurfaceLayerText(fromUtf8(surfaceLayerText));
    structure->setTitleText(fromUtf8(title));
    structure->setPhase(phase);
    structure->setCAM(cam);

    // The thicknesses set the number of layers. Where another list is shorter, the name is empty
    // or the interface is 1.
    const int n = thicknesses.size();
    for (int i = 0; i < n; ++i) {
        const QString name = i < materials.size() ? fromUtf8(materials.at(i)) : QString();
        // The result is a flat list of indices, four to a match, so fewer than four means no
        // match. Without a library the list is empty and the layer is left out.
        const QList<int> places = materialDB ? materialDB->getMatByNom(name) : QList<int>();
        Material *material =
            places.size() >= 4 ? materialDB->getMat(places[0], places[1], places[2], places[3]) : nullptr;
        if (!material) {
            // A layer without its material would carry no modulus: leave it out rather than compute on a zero.
            ConsoleTrace::Line() << "StructureDB::addStruct : matériau introuvable, couche ignorée :" << name;
            continue;
        }
        // The first match: the lowest-numbered library that holds the name. The layer records that library's
        // index itself; a copy into a project adds the 1 that project layers count from.
        const int library = places[1];
        const int position = places[3];
        // Judged by the place in the input, not by the layers added so far, so a skipped material
        // never turns a road layer into the platform.
        const bool platform = i == n - 1;
        // For the platform, the table's 0.0 m and its interface give way to 10 m and 0; the other
        // layers keep their own values, in metres.
        structure->addLayer(platform ? PLATFORM_THICKNESS : thicknesses.at(i), material->getE(CATALOGUE_TEMPERATURE),
                            material->getNu(), library, materialDB->get_bibName(library), position, name,
                            material->getType(), CATALOGUE_TEMPERATURE, CATALOGUE_FREQUENCY,
                            platform ? PLATFORM_INTERFACE : interfaces.value(i, 1), NO_CRITERION);
    }

    structs[roadType - 1][fiche - 1][trafficClass - 1] << structure;
}

// Returns the stored object itself, not a copy: a change made through the pointer shows in later
// calls with the same indices. For example, (1, 27, 7, 2) is VRNS, sheet 28, tc8, pf4.
Structure *StructureDB::getStruct(int network, int fiche, int trafficClass, int platformClass)
{
    if (isCell(network, fiche, trafficClass)) {
        const QList<Structure *> &cell = structs.at(network).at(fiche).at(trafficClass);
        if (platformClass >= 0 && platformClass < cell.size())
            return cell.at(platformClass);
    }
    // A fresh object at every such call, so that whatever a caller does to it never reaches another caller.
    return new Structure(this);
}

QString StructureDB::getNomStruct(int network, int fiche) const
{
    return nameAt(nomStructs, network, fiche);
}

int StructureDB::getNbFicheStructs(int network) const
{
    // The range is tested first because at() must not be given an index outside the list. Before
    // initStructDB the answer is 0.
    return network >= 0 && network < nomStructs.size() ? nomStructs.at(network).size() : 0;
}

int StructureDB::getNbClassesTraf(int network) const
{
    return network >= 0 && network < nomClassesTraf.size() ? nomClassesTraf.at(network).size() : 0;
}

QString StructureDB::getNomClassTraf(int network, int trafficClass) const
{
    return nameAt(nomClassesTraf, network, trafficClass);
}

// Serves both kinds of names. The network is tested before names.at(network) is evaluated, so the
// order of the conditions matters.
QString StructureDB::nameAt(const QList<QList<QString>> &names, int network, int index)
{
    if (network < 0 || network >= names.size() || index < 0 || index >= names.at(network).size())
        return tr("Erreur");
    return names.at(network).at(index);
}

// Each index is tested before the next level is reached through it, so the order must stay.
// addStruct passes its numbers minus 1: a number 0 arrives as -1 and is refused. The platform
// class is left for getStruct to check.
bool StructureDB::isCell(int network, int fiche, int trafficClass) const
{
    return network >= 0 && network < structs.size() && fiche >= 0 && fiche < structs.at(network).size() &&
           trafficClass >= 0 && trafficClass < structs.at(network).at(fiche).size();
}
