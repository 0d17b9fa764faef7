/*
 * Builds the lists of a frost materials view from the material database, reading it afresh on each
 * call and caching nothing. A library's position in the list of names is the index that the
 * grouping takes. The change signal tells only of another database being set, not of changes
 * inside the one in use.
 */
#include "frostmaterialsmodel.h"

#include "frostmat.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"

QObject *FrostMaterialsModel::materialDB() const
{
    return m_db.data();
}

void FrostMaterialsModel::setMaterialDB(QObject *db)
{
    // An object of another type casts to null and so clears the database. The QPointer also turns
    // null when the database is destroyed, hence the m_db tests before each read.
    auto *d = qobject_cast<MaterialDB *>(db);
    if (d == m_db)
        return;
    m_db = d;
    emit materialDBChanged();
}

QStringList FrostMaterialsModel::libraryNames() const
{
    QStringList names;
    for (int b = 0; m_db && b < m_db->get_nbBib(); ++b) {
        const QString name = m_db->get_bibName(b);
        if (name == QLatin1String("NFP98-086 2011"))
            names.append(tr("NFP98-086 2011"));
        else if (name == QLatin1String("Catalogue 1998"))
            names.append(tr("Catalogue 1998"));
        else if (name == QLatin1String("NFP98-086 2019"))
            names.append(tr("NFP98-086 2019"));
        else
            names.append(name);
    }
    return names;
}

QVariantList FrostMaterialsModel::groups(int bib) const
{
    // Sized up front, so the caller gets GROUPS lists, empty ones included, even without a
    // database or with bib out of range.
    QVector<QVariantList> rows(GROUPS);
    if (m_db && bib >= 0 && bib < m_db->get_nbBib()) {
        const int nbFrost = m_db->getNbFrostMat(bib);
        QVector<QStringList> names(nbFrost);
        // One pass over the library's materials files each name under the frost material it refers
        // to, instead of searching them all again for each row.
        for (int type = 0; type < m_db->get_nbTypes(); ++type) {
            for (int voie = 0; voie < m_db->get_nbVoies(); ++voie) {
                for (int i = 0; i < m_db->get_nbMat(type, bib, voie); ++i) {
                    const Material *m = m_db->getMat(type, bib, voie, i);
                    const int ind = m ? m->getIndCatMxGel() : -1;
                    // A material with a negative or too large frost index refers to nothing listed
                    // here and is passed over.
                    if (ind >= 0 && ind < nbFrost)
                        names[ind].append(m->getNom());
                }
            }
        }
        // Frost materials never carry a "user" status of their own: a library read from a user file is the user's.
        const bool userLibrary = !m_db->get_url(bib).isEmpty();
        for (int f = 0; f < nbFrost; ++f) {
            const FrostMat *fm = m_db->getFrostMat(bib, f);
            if (!fm)
                continue;
            // The type code serves directly as the group's index, so treated soils must be
            // remapped before the range test; types still outside the groups get no row.
            int group = fm->getType();
            // Treated soils are hydraulic-bound materials.
            if (group == int(MaterialTypeCode::SoTrait))
                group = int(MaterialTypeCode::Trait);
            if (group < 0 || group >= GROUPS)
                continue;
            // Rows are spread over the groups and some materials are skipped, so a row's position
            // says nothing of its place in the library: frIndex carries that.
            rows[group].append(QVariantMap{{QStringLiteral("statut"), fm->getStatut() || userLibrary},
                                           {QStringLiteral("name"), fm->getName()},
                                           {QStringLiteral("ro"), fm->getRo()},
                                           {QStringLiteral("w"), fm->getW()},
                                           {QStringLiteral("ldang"), fm->getLdang()},
                                           {QStringLiteral("ldag"), fm->getLdag()},
                                           {QStringLiteral("frIndex"), f},
                                           {QStringLiteral("listMat"), names.at(f)},
                                           {QStringLiteral("listMatHide"), true}});
        }
    }
    QVariantList out;
    for (const QVariantList &g : rows)
        out.append(QVariant(g));
    return out;
}
