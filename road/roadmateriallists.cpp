/*
 * Builds the nested QVariant lists from which a road material can be picked, reading a MaterialDB
 * for the single use ROAD_VOIE. matBibs gives each library a flat list and mMatByType splits the
 * same materials by type; both walk library, then type, then index, and take library names from
 * libraryLabel. The functions are static and keep no state, so a list shows the database as it was
 * at the call.
 */
#include "roadmateriallists.h"

#include "material.h"
#include "materialdb.h"

#include <QCoreApplication>
#include <QVariantMap>

// The translation tools need literal text in tr, hence one branch per built-in name. Any other
// name comes back as stored, and a null db gives an empty string.
QString RoadMaterialLists::libraryLabel(const MaterialDB *db, int library)
{
    const QString name = db ? db->get_bibName(library) : QString();
    if (name == QLatin1String("NFP98-086 2011"))
        return tr("NFP98-086 2011");
    if (name == QLatin1String("Catalogue 1998"))
        return tr("Catalogue 1998");
    if (name == QLatin1String("NFP98-086 2019"))
        return tr("NFP98-086 2019");
    return name;
}

QVariantList RoadMaterialLists::matBibs(const MaterialDB *db)
{
    QVariantList out;
    out.append(QVariantMap{{"name", tr("autre")}, {"mat", QVariantList()}});
    if (!db)
        return out;
    // Library j lands at entry j + 1, because "autre" takes entry 0.
    for (int j = 0; j < db->get_nbBib(); ++j) {
        QVariantList mats;
        for (int i = 0; i < db->get_nbTypes(); ++i) {
            for (int l = 0; l < db->get_nbMat(i, j, ROAD_VOIE); ++l) {
                const Material *m = db->getMat(i, j, ROAD_VOIE, l);
                if (m)
                    mats.append(QVariantMap{{"name", m->getNom()}, {"i", i}, {"j", j}, {"k", ROAD_VOIE}, {"l", l}});
            }
        }
        out.append(QVariantMap{{"name", libraryLabel(db, j)}, {"mat", mats}});
    }
    return out;
}

QVariantList RoadMaterialLists::mMatByType(const MaterialDB *db)
{
    QVariantList out;
    out.append(QVariantMap{{"name", tr("autre")}, {"type", QVariantList()}});
    if (!db)
        return out;
    for (int j = 0; j < db->get_nbBib(); ++j) {
        QVariantList types;
        // pos runs on across the types and skips null materials, so it equals the place in the
        // flat list of matBibs: with 2 materials of type 0 and 3 of type 1, the latter get 2, 3
        // and 4.
        int pos = 0;
        for (int i = 0; i < db->get_nbTypes(); ++i) {
            QVariantList mats;
            for (int l = 0; l < db->get_nbMat(i, j, ROAD_VOIE); ++l) {
                const Material *m = db->getMat(i, j, ROAD_VOIE, l);
                if (m)
                    mats.append(QVariantMap{
                        {"name", m->getNom()}, {"i", i}, {"j", j}, {"k", ROAD_VOIE}, {"l", l}, {"posInBib", pos++}});
            }
            // A type without materials still gets its entry, so the position in types stays equal
            // to i.
            types.append(QVariantMap{{"name", typeShortLabel(i)}, {"desc", typeLongLabel(i)}, {"mat", mats}});
        }
        out.append(QVariantMap{{"name", libraryLabel(db, j)}, {"type", types}});
    }
    return out;
}

QString RoadMaterialLists::typeShortLabel(int type)
{
    switch (type) {
    case 0:
        return tr("Bitum.");
    case 1:
        return tr("MTLH");
    case 2:
        return tr("Bétons");
    case 3:
        return tr("Gnt/Sols");
    case 4:
        return tr("STLH");
    default:
        return QString();
    }
}

QString RoadMaterialLists::typeLongLabel(int type)
{
    switch (type) {
    case 0:
        return tr("Matériaux bitumineux");
    case 1:
        return tr("Matériaux traités aux liants hydrauliques");
    case 2:
        return tr("Bétons");
    case 3:
        return tr("Graves non traitées et sols");
    case 4:
        return tr("Sols traités aux liants hydrauliques");
    default:
        return QString();
    }
}
