/*
 * Keeps the materials in lists nested by type, library and voie, and the frost categories in one
 * list per library. One library index runs through the names, user flags, urls and both stores, so
 * an operation that adds or removes a library has to change them all together. The built-in
 * libraries hold 0 to 2, "Aero" takes 3 when it is present and user libraries follow. Names and
 * counts are set first, then the built-in tables are filed; a user file is read in full, then
 * initDB resets the lists and addUserBibMat files its entries. Change notices go through
 * notifyLibrariesChanged, which a ChangeBatch holds back.
 */
#include "materialdb.h"

#include "builtinfrostmattable.h"
#include "builtinmaterialtable.h"
#include "frostmat.h"
#include "material.h"
#include "modelcodes.h"
#include "platform.h"
#include "usermatlibreader.h"

#include "consoletrace.h"

#include <QStringList>
#include <cmath>

namespace {
const char *const BUILT_IN_NAMES[] = {"Catalogue 1998", "NFP98-086 2011", "NFP98-086 2019"};
// Counts the names above and is also the index where "Aero" is inserted; without it the first user
// library takes index 3.
constexpr int BUILT_IN_COUNT = 3;
const char *const AERO_NAME = "Aero";
// Translated where it is shown, with the built-in descriptions.
const char *const AERO_BBA3_DESCRIPTION =
    QT_TRANSLATE_NOOP("BuiltInMaterialTable", "Enrobé bitumineux aéronautique bba semi-grenu de classe 3");

std::string toStd(const QString &s)
{
    return s.toStdString();
}

QString toQ(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

// Collects the change notices of a compound operation (a reset followed by reloading) into one.
class MaterialDB::ChangeBatch
{
public:
    // Batches nest. When readUserFile (depth 1) calls initDB (depth 2), leaving initDB brings the
    // depth back to 1 and emits nothing; the one signal comes as readUserFile returns.
    explicit ChangeBatch(MaterialDB *db) : m_db(db) { ++m_db->m_batchDepth; }
    ~ChangeBatch()
    {
        if (--m_db->m_batchDepth == 0 && m_db->m_changePending) {
            // Cleared before the signal: a slot that opens a batch of its own would otherwise find
            // the flag still set and emit again, even with no change.
            m_db->m_changePending = false;
            emit m_db->librariesChanged();
        }
    }
    // A copy would lower the depth once more than it was raised.
    ChangeBatch(const ChangeBatch &) = delete;
    ChangeBatch &operator=(const ChangeBatch &) = delete;

private:
    MaterialDB *m_db;
};

MaterialDB::MaterialDB(QObject *parent) : QObject(parent)
{
    // The order fixes the type indices that getTypeByName returns as plain numbers, 0 for "bitum"
    // to 4 for "soTrait", so the two must change together.
    m_typeNames = {"bitum", "trait", "beton", "gntSo", "soTrait"};
    m_nbTypes = m_typeNames.size();
    for (const char *name : BUILT_IN_NAMES) {
        m_bibNames.append(name);
        m_bibIsUser.append(0);
        m_bibUrls.append(std::string());
    }
    m_nbBib = BUILT_IN_COUNT;
    m_voieNames = {"aero", "route"};
    m_nbVoies = m_voieNames.size();
    // Both fills come after the names and counts, since fillMatDB sizes its lists by the counts
    // and addBibMat finds its place by name.
    initFrostMatDB();
    fillMatDB();
}

void MaterialDB::notifyLibrariesChanged()
{
    if (m_batchDepth > 0) {
        m_changePending = true;
        return;
    }
    emit librariesChanged();
}

// Tests from the outside in, as each size can be read only once the index before it is known to be
// in range. A failed name lookup gives -1, which is refused here, so addBibMat can pass its lookup
// results unchecked.
bool MaterialDB::validPlace(int type, int bib, int voie) const
{
    return type >= 0 && type < m_mats.size() && bib >= 0 && bib < m_mats.at(type).size() && voie >= 0 &&
           voie < m_mats.at(type).at(bib).size();
}

QString MaterialDB::get_bibName(int bib) const
{
    return bib >= 0 && bib < m_nbBib ? toQ(m_bibNames.at(bib)) : QString();
}

QString MaterialDB::get_typeName(int type) const
{
    return type >= 0 && type < m_nbTypes ? toQ(m_typeNames.at(type)) : QString();
}

QString MaterialDB::get_url(int bib) const
{
    return bib >= 0 && bib < m_bibUrls.size() ? QString::fromUtf8(m_bibUrls.at(bib).c_str()) : QString();
}

int MaterialDB::getTypeByName(const QString &name) const
{
    // Case-sensitive on purpose: "soTrait" does not contain "trait", and "Plateforme" is not a platform label.
    if (name.contains(QLatin1String("bitum")))
        return 0;
    if (name.contains(QLatin1String("trait")))
        return 1;
    if (name.contains(QLatin1String("beton")))
        return 2;
    if (name.contains(QLatin1String("gntSo")) || name.contains(QLatin1String("plateforme")))
        return 3;
    if (name.contains(QLatin1String("soTrait")))
        return 4;
    return -1;
}

int MaterialDB::get_nbMat(int type, int bib, int voie) const
{
    return validPlace(type, bib, voie) ? m_mats.at(type).at(bib).at(voie).size() : 0;
}

Material *MaterialDB::getMat(int type, int bib, int voie, int i) const
{
    if (!validPlace(type, bib, voie))
        return nullptr;
    const QList<Material *> &list = m_mats.at(type).at(bib).at(voie);
    return i >= 0 && i < list.size() ? list.at(i) : nullptr;
}

// Searches "aero" before "route", so a name filed under both gives the "aero" material.
Material *MaterialDB::getMat(int type, int bib, const QString &name) const
{
    const std::string key = toStd(name);
    for (int voie = 0; voie < m_nbVoies; ++voie) {
        if (!validPlace(type, bib, voie))
            return nullptr;
        for (Material *m : m_mats.at(type).at(bib).at(voie)) {
            if (m->nom() == key)
                return m;
        }
    }
    return nullptr;
}

QString MaterialDB::qstGetTypeMat(int bib, int voie, const QString &name) const
{
    const std::string key = toStd(name);
    for (int type = 0; type < m_nbTypes; ++type) {
        if (!validPlace(type, bib, voie))
            continue;
        for (Material *m : m_mats.at(type).at(bib).at(voie)) {
            if (m->nom() == key)
                return toQ(m_typeNames.at(type));
        }
    }
    return QStringLiteral("erreur");
}

// Flattens each match into four numbers: type, library, voie and position. A material fifth in
// "route" of library 2 under "bitum" adds 0, 2, 1, 4, and a second match adds four more. No match
// gives an empty list.
QList<int> MaterialDB::getMatByNom(const QString &name) const
{
    const std::string key = toStd(name);
    QList<int> places;
    for (int type = 0; type < m_mats.size(); ++type) {
        for (int bib = 0; bib < m_mats.at(type).size(); ++bib) {
            for (int voie = 0; voie < m_mats.at(type).at(bib).size(); ++voie) {
                const QList<Material *> &list = m_mats.at(type).at(bib).at(voie);
                for (int i = 0; i < list.size(); ++i) {
                    if (list.at(i)->nom() == key)
                        places << type << bib << voie << i;
                }
            }
        }
    }
    if (places.isEmpty())
        ConsoleTrace::line(QStringLiteral("getMatByNom : Erreur"));
    return places;
}

// The scan does not stop at a match, so the last material of that name decides, whereas
// getIndiceCatMatGelByMatName takes the first. A material whose own index is -1 reads as not
// found.
int MaterialDB::getIndiceCatMatGel(const QString &name) const
{
    const std::string key = toStd(name);
    int found = -1;
    for (const auto &byBib : m_mats) {
        for (const auto &byVoie : byBib) {
            for (const auto &list : byVoie) {
                for (Material *m : list) {
                    if (m->nom() == key)
                        found = m->getIndCatMxGel();
                }
            }
        }
    }
    if (found == -1)
        ConsoleTrace::line(QStringLiteral("getIndiceCatMatGel : Erreur"));
    return found;
}

int MaterialDB::getNbFrostMat(int bib) const
{
    return bib >= 0 && bib < m_frostMats.size() ? m_frostMats.at(bib).size() : 0;
}

int MaterialDB::getIndiceCatMatGelByMatName(const QString &name) const
{
    const QList<int> places = getMatByNom(name);
    if (places.size() < 4)
        return -1;
    const Material *m = getMat(places.at(0), places.at(1), places.at(2), places.at(3));
    return m ? m->getIndCatMxGel() : -1;
}

FrostMat *MaterialDB::getFrostMat(int bib, int i) const
{
    if (bib < 0 || i < 0) {
        // A negative index stands for a layer without frost material: the first category of the first library.
        return m_frostMats.isEmpty() || m_frostMats.first().isEmpty() ? nullptr : m_frostMats.first().first();
    }
    if (bib >= m_frostMats.size() || i >= m_frostMats.at(bib).size())
        return nullptr;
    return m_frostMats.at(bib).at(i);
}

// An empty or unknown library gives the last type, 4: the result is a valid type index, but no
// proof that the library has materials.
int MaterialDB::getFirstNotEmptyTypeInBib(int bibNum, int voieNum) const
{
    for (int type = 0; type < m_nbTypes; ++type) {
        if (get_nbMat(type, bibNum, voieNum) > 0)
            return type;
    }
    return m_nbTypes - 1;
}

// Grows each list that is indexed by library in one step. Under each type the new library needs an
// empty list for each voie, or validPlace would refuse it.
void MaterialDB::addBib(const std::string &name, const QString &url)
{
    m_bibNames.append(name);
    m_bibIsUser.append(1);
    m_bibUrls.append(url.toUtf8().toStdString());
    ++m_nbBib;
    for (auto &byBib : m_mats) {
        QList<QList<Material *>> voies;
        for (int v = 0; v < m_nbVoies; ++v)
            voies.append(QList<Material *>());
        byBib.append(voies);
    }
    m_frostMats.append(QList<FrostMat *>());
    notifyLibrariesChanged();
}

// Files a built-in row, the "Aero" rows included, by looking up its type, library and voie names.
// The material belongs to this object from its creation, so one that is not filed is still freed
// with it.
void MaterialDB::addBibMat(const std::string &nom, const std::string &type, const std::string &statut,
                           const std::string &voie, const std::string &bib, int E, double nu, double sigma6,
                           double epsi6, double invb, double b, int faibleT, int fortT, double SN, double Sh, double kc,
                           double kd, int Tm10, int Tp0, int Tp10, int Tp20, int Tp30, int Tp40,
                           const std::string &description, int indCatMxGel)
{
    auto *material = new Material(this, nom, type, statut, voie, bib, E, nu, sigma6, epsi6, invb, b, faibleT, fortT, SN,
                                  Sh, kc, kd, Tm10, Tp0, Tp10, Tp20, Tp30, Tp40, description, indCatMxGel);
    if (statut != "system")
        return;
    const int typeIndex = m_typeNames.indexOf(type);
    int bibIndex = -1;
    for (int j = 0; j < m_bibNames.size(); ++j) {
        // The flag keeps a user library of the same name from receiving built-in rows.
        if (m_bibIsUser.at(j) == 0 && m_bibNames.at(j) == bib) {
            bibIndex = j;
            break;
        }
    }
    const int voieIndex = m_voieNames.indexOf(voie);
    // A row whose names match nothing is not filed (it stays a child of the library).
    if (!validPlace(typeIndex, bibIndex, voieIndex))
        return;
    m_mats[typeIndex][bibIndex][voieIndex].append(material);
}

// Makes one FrostMat per row and puts the same pointer in the list of each library the row is
// marked for. Its position can thus differ between libraries: if the first row is in library 0
// only and the second in 0 and 2, the second stands at 1 in library 0 and at 0 in library 2. The
// lists are appended, so m_frostMats must be empty on entry.
void MaterialDB::initFrostMatDB()
{
    QList<FrostMat *> lists[BUILT_IN_COUNT];
    const BuiltInFrostMatTable::Row *rows = BuiltInFrostMatTable::rows();
    for (std::size_t r = 0; r < BuiltInFrostMatTable::count(); ++r) {
        const BuiltInFrostMatTable::Row &row = rows[r];
        auto *frost =
            new FrostMat(QString::fromLatin1(row.name), row.ro, row.w, row.ldang, row.ldag, row.type, false, this);
        for (int lib = 0; lib < BUILT_IN_COUNT; ++lib) {
            if (row.inLibrary[lib])
                lists[lib].append(frost);
        }
    }
    for (const auto &list : lists)
        m_frostMats.append(list);
}

void MaterialDB::fillMatDB()
{
    m_mats.clear();
    // The empty lists must stand before the first addBibMat, which files nothing where validPlace
    // finds no list. Five types, three built-in libraries and two voies make 5 x 3 x 2 = 30 lists.
    for (int type = 0; type < m_nbTypes; ++type) {
        QList<QList<QList<Material *>>> byBib;
        for (int bib = 0; bib < m_nbBib; ++bib) {
            QList<QList<Material *>> voies;
            for (int v = 0; v < m_nbVoies; ++v)
                voies.append(QList<Material *>());
            byBib.append(voies);
        }
        m_mats.append(byBib);
    }
    const BuiltInMaterialTable::Row *rows = BuiltInMaterialTable::rows();
    for (std::size_t r = 0; r < BuiltInMaterialTable::count(); ++r) {
        const BuiltInMaterialTable::Row &row = rows[r];
        addBibMat(row.nom, row.type, BuiltInMaterialTable::statut(), row.voie, row.bib, row.E, row.nu, row.sigma6,
                  row.epsi6, row.invb, row.b, row.faibleT, row.fortT, row.SN, row.Sh, row.kc, row.kd, row.Tm10, row.Tp0,
                  row.Tp10, row.Tp20, row.Tp30, row.Tp40, row.description, row.indCatMxGel);
    }
}

// Files a user material together with its own frost category. The three indices are used
// unchecked, so the caller must have validated them.
void MaterialDB::fileUserEntry(const QString &name, int typeIndex, int bibIndex, int voieIndex, int E, double nu,
                               double sigma6, double epsi6, double invb, double b, int faibleT, int fortT, double SN,
                               double Sh, double kc, double kd, int Tm10, int Tp0, int Tp10, int Tp20, int Tp30,
                               int Tp40, const QString &description, double ro, double w, double ldang, double ldag)
{
    QList<FrostMat *> &frostList = m_frostMats[bibIndex];
    frostList.append(new FrostMat(name, ro, w, ldang, ldag, typeIndex, false, this));
    // Taken right after the append, this is the new category's position in this library, and the
    // material stores it as its link. With two categories already there it is 2, whatever the
    // material's position in its own list.
    const int frostIndex = frostList.size() - 1;
    QList<Material *> &list = m_mats[typeIndex][bibIndex][voieIndex];
    list.append(new Material(this, toStd(name), m_typeNames.at(typeIndex), "User", m_voieNames.at(voieIndex),
                             m_bibNames.at(bibIndex), E, nu, sigma6, epsi6, invb, b, faibleT, fortT, SN, Sh, kc, kd,
                             Tm10, Tp0, Tp10, Tp20, Tp30, Tp40, toStd(description), frostIndex));
    ConsoleTrace::Line() << typeIndex << bibIndex << voieIndex << list.size() - 1;
    ConsoleTrace::line(toQ(m_typeNames.at(typeIndex)));
}

// Creates the user library when it does not exist yet. A name already filed under the same type,
// library and voie is left out, so the first of several duplicates stays.
void MaterialDB::addUserBibMat(const QString &name, const QString &type, const QString &voie, const QString &library,
                               const QString &libraryPath, int E, double nu, double sigma6, double epsi6, double invb,
                               double b, int faibleT, int fortT, double SN, double Sh, double kc, double kd, int Tm10,
                               int Tp0, int Tp10, int Tp20, int Tp30, int Tp40, const QString &description, double ro,
                               double w, double ldang, double ldag)
{
    ConsoleTrace::line(QStringLiteral("addUserMat"));
    const int typeIndex = m_typeNames.indexOf(toStd(type));
    if (typeIndex < 0)
        return;
    const std::string libraryName = toStd(library);
    for (int j = 0; j < BUILT_IN_COUNT && j < m_bibNames.size(); ++j) {
        // A user material never goes into a built-in library.
        if (m_bibIsUser.at(j) == 0 && m_bibNames.at(j) == libraryName)
            return;
    }
    int bibIndex = -1;
    for (int j = BUILT_IN_COUNT; j < m_bibNames.size(); ++j) {
        if (m_bibIsUser.at(j) == 1 && m_bibNames.at(j) == libraryName)
            bibIndex = j;
    }
    if (bibIndex < 0) {
        addBib(libraryName, libraryPath);
        // addBib appends, so the new library is the last one: index 3 for the first user library
        // while "Aero" is absent.
        bibIndex = m_nbBib - 1;
    }
    const int voieIndex = m_voieNames.indexOf(toStd(voie));
    if (voieIndex < 0)
        return;
    const std::string key = toStd(name);
    for (Material *m : m_mats.at(typeIndex).at(bibIndex).at(voieIndex)) {
        if (m->nom() == key)
            return;
    }
    fileUserEntry(name, typeIndex, bibIndex, voieIndex, E, nu, sigma6, epsi6, invb, b, faibleT, fortT, SN, Sh, kc, kd,
                  Tm10, Tp0, Tp10, Tp20, Tp30, Tp40, description, ro, w, ldang, ldag);
}

// Unlike addUserBibMat, this needs the user library to exist already and does not look for a
// duplicate name, so a second entry of that name is filed after the first.
void MaterialDB::addUserMat(const QString &name, const QString &type, const QString &voie, const QString &library,
                            int E, double nu, double sigma6, double epsi6, double invb, double b, int faibleT,
                            int fortT, double SN, double Sh, double kc, double kd, int Tm10, int Tp0, int Tp10,
                            int Tp20, int Tp30, int Tp40, const QString &description, double ro, double w, double ldang,
                            double ldag)
{
    ConsoleTrace::line(QStringLiteral("addUserMat"));
    const int typeIndex = m_typeNames.indexOf(toStd(type));
    const std::string libraryName = toStd(library);
    int bibIndex = -1;
    for (int j = 0; j < m_bibNames.size(); ++j) {
        if (m_bibIsUser.at(j) == 1 && m_bibNames.at(j) == libraryName)
            bibIndex = j;
    }
    const int voieIndex = m_voieNames.indexOf(toStd(voie));
    if (typeIndex < 0 || bibIndex < 0 || voieIndex < 0)
        return;
    fileUserEntry(name, typeIndex, bibIndex, voieIndex, E, nu, sigma6, epsi6, invb, b, faibleT, fortT, SN, Sh, kc, kd,
                  Tm10, Tp0, Tp10, Tp20, Tp30, Tp40, description, ro, w, ldang, ldag);
}

// Returns to the libraries the constructor sets up, without "Aero" or user libraries and with
// newly made entries. Library indices of 3 and above no longer hold afterwards.
void MaterialDB::initDB()
{
    ChangeBatch batch(this);
    // The lists forget the entries; the objects stay children of the library, so layers keep valid pointers.
    m_bibNames.clear();
    m_bibIsUser.clear();
    m_bibUrls.clear();
    m_mats.clear();
    m_frostMats.clear();
    for (const char *name : BUILT_IN_NAMES) {
        m_bibNames.append(name);
        m_bibIsUser.append(0);
        m_bibUrls.append(std::string());
    }
    m_nbBib = BUILT_IN_COUNT;
    initFrostMatDB();
    fillMatDB();
    notifyLibrariesChanged();
}

// The count keeps at() in range, and the flag tells "Aero" from a user library of that name, which
// may stand at index 3 too.
bool MaterialDB::hasAeroBib() const
{
    return m_nbBib > BUILT_IN_COUNT && m_bibNames.at(BUILT_IN_COUNT) == AERO_NAME &&
           m_bibIsUser.at(BUILT_IN_COUNT) == 0;
}

// A built-in library wins over a user library of the same name wherever it stands. Among user
// libraries the last one wins, as in the lookups of addUserBibMat and addUserMat.
int MaterialDB::indexOfBib(const QString &name) const
{
    const std::string key = toStd(name);
    int found = -1;
    for (int j = 0; j < m_bibNames.size(); ++j) {
        if (m_bibNames.at(j) != key)
            continue;
        if (m_bibIsUser.at(j) == 0)
            return j;
        found = j;
    }
    return found;
}

// Inserts ahead of the user libraries and so moves each up by one: a user library at 3 goes to 4.
// The frost indices stored in user materials still hold, as they count within a library. Whether
// "Aero" is already there is left to the caller to check.
void MaterialDB::addAeroBib()
{
    ConsoleTrace::line(QStringLiteral(">>> MaterialDB::addAeroBib"));
    ChangeBatch batch(this);
    const int at = BUILT_IN_COUNT;
    ++m_nbBib;
    m_bibNames.insert(at, AERO_NAME);
    m_bibIsUser.insert(at, 0);
    m_bibUrls.insert(at, std::string());
    // This list gets no categories here, but it keeps m_frostMats in step with the other lists;
    // without it, index 4 would mean different libraries in the two stores.
    m_frostMats.insert(at, QList<FrostMat *>());
    for (auto &byBib : m_mats) {
        QList<QList<Material *>> voies;
        for (int v = 0; v < m_nbVoies; ++v)
            voies.append(QList<Material *>());
        byBib.insert(at, voies);
    }
    // The three airfield asphalts of the 2011 edition, filed again under "Aero".
    const BuiltInMaterialTable::Row *rows = BuiltInMaterialTable::rows();
    for (std::size_t r = 0; r < BuiltInMaterialTable::count(); ++r) {
        const BuiltInMaterialTable::Row &row = rows[r];
        if (std::string(row.voie) != "aero")
            continue;
        const std::string nom = row.nom;
        const std::string description = nom == "eb-bba3" ? AERO_BBA3_DESCRIPTION : row.description;
        addBibMat(nom, "bitum", "system", "aero", AERO_NAME, row.E, row.nu, row.sigma6, row.epsi6, row.invb, row.b,
                  row.faibleT, row.fortT, row.SN, row.Sh, row.kc, row.kd, row.Tm10, row.Tp0, row.Tp10, row.Tp20,
                  row.Tp30, row.Tp40, description, row.indCatMxGel);
    }
    notifyLibrariesChanged();
    ConsoleTrace::line(QStringLiteral("MaterialDB::addAeroBib >>>"));
}

// Removes "Aero" only: after a user-library load without the airfield flag the library at index 3 is the first user
// library, which must not go with the airfield project.
void MaterialDB::removeAeroBib()
{
    if (!hasAeroBib())
        return;
    const int at = BUILT_IN_COUNT;
    for (auto &byBib : m_mats)
        byBib.removeAt(at);
    m_bibNames.removeAt(at);
    m_bibIsUser.removeAt(at);
    m_bibUrls.removeAt(at);
    m_frostMats.removeAt(at);
    --m_nbBib;
    notifyLibrariesChanged();
}

int MaterialDB::loadMatFile(const QUrl &url)
{
    return readUserFile(url, true, false);
}

int MaterialDB::loadMatFile2(const QUrl &url, bool aeroMatDb)
{
    return readUserFile(url, false, aeroMatDb);
}

int MaterialDB::loadMatFile2(const QUrl &url)
{
    return loadMatFile2(url, false);
}

// The whole file is read and checked before the library is touched: a file that cannot be read or is not text gives -1
// and changes nothing, and a file without any material to load gives 0 and keeps the libraries loaded before. Only
// then is the library reset and the file's materials filed; its lines that cannot be read are left out and named.
int MaterialDB::readUserFile(const QUrl &url, bool allColumns, bool aeroMatDb)
{
    QStringList typeNames;
    for (const std::string &t : m_typeNames)
        typeNames << toQ(t);
    UserMatLibReader reader(typeNames);
    const QString path = Platform::localPath(url);
    const auto status =
        reader.read(path, allColumns ? UserMatLibReader::Columns::All : UserMatLibReader::Columns::ByType);
    // Kept before the status is looked at, so a failed read leaves its outcome too.
    m_lastLoad = reader.outcome(path);
    if (status == UserMatLibReader::Status::NotOpened) {
        ConsoleTrace::line(QStringLiteral("loadMatFile: file not found"));
        return -1;
    }
    if (status != UserMatLibReader::Status::Ok) {
        ConsoleTrace::line(QStringLiteral("loadMatFile: ") + reader.errorText());
        return -1;
    }
    if (!reader.refusedLines().isEmpty())
        ConsoleTrace::line(QStringLiteral("loadMatFile: ") + reader.errorText());
    m_url = url;
    const QList<UserMatLibReader::Entry> &entries = reader.entries();
    // From here on the reset, the new libraries and "Aero" give a single signal, sent when the
    // method returns.
    ChangeBatch batch(this);
    if (entries.isEmpty()) {
        m_lastLoad.noMaterial = true;
        // No reset takes place on this path, so an "Aero" from an earlier load may still be there
        // and a second insert would double it.
        if (aeroMatDb && !hasAeroBib())
            addAeroBib();
        return 0;
    }
    initDB();
    for (const UserMatLibReader::Entry &e : entries) {
        addUserBibMat(e.nom, e.type, QStringLiteral("route"), e.bib, path, e.E, e.nu, e.sigma6, e.epsi6, e.invb, e.b,
                      e.faibleT, e.fortT, e.SN, e.Sh, e.kc, e.kd, e.Tm10, e.Tp0, e.Tp10, e.Tp20, e.Tp30, e.Tp40,
                      e.description, e.ro, e.w, e.ldang, e.ldag);
    }
    // initDB has dropped any earlier "Aero", so no test is needed. Coming last, the insertion
    // moves the file's libraries from 3 and up to 4 and up.
    if (aeroMatDb)
        addAeroBib();
    return entries.size();
}

// Looks for a frost category by name, ignoring case, through the libraries and reports where it
// stands. Each of the three output pointers may be null. Without a match the result is 0 and the
// outputs keep their values.
int MaterialDB::findFrostMat(int *bib, QString *bibName, const QString &name, int *index, double ro, double w,
                             double ldang, double ldag) const
{
    int result = 0;
    QList<int> flags;
    QList<int> matchIndex;
    for (int j = 0; j < m_nbBib; ++j) {
        flags.append(0);
        matchIndex.append(-1);
    }
    for (int j = 0; j < m_nbBib && j < m_frostMats.size(); ++j) {
        const QList<FrostMat *> &list = m_frostMats.at(j);
        for (int k = 0; k < list.size(); ++k) {
            const FrostMat *f = list.at(k);
            if (f->getName().compare(name, Qt::CaseInsensitive) != 0)
                continue;
            result = 1;
            if (bibName)
                *bibName = toQ(m_bibNames.at(j));
            if (bib)
                *bib = j;
            if (index)
                *index = k;
            flags[j] = 1;
            matchIndex[j] = k;
            ConsoleTrace::line(QStringLiteral("type mat : %1, i=%2, j=%3, roDB=%4, ro=%5, WDB=%6, W=%7, LdangDB=%8, "
                                              "Ldang=%9, LdagDB=%10, Ldag=%11")
                                   .arg(name)
                                   .arg(j)
                                   .arg(k)
                                   .arg(f->getRo())
                                   .arg(ro)
                                   .arg(f->getW())
                                   .arg(w)
                                   .arg(f->getLdang())
                                   .arg(ldang)
                                   .arg(f->getLdag())
                                   .arg(ldag));
            // The limits are strict: with the other values equal, a ro of 2301.5 agrees with a
            // stored 2300, and 2302 does not.
            if (std::fabs(f->getRo() - ro) < 2 && std::fabs(f->getW() - w) < 0.1 &&
                std::fabs(f->getLdang() - ldang) < 0.1 && std::fabs(f->getLdag() - ldag) < 0.1) {
                result = 2;
                flags[j] = 2;
            }
        }
    }
    // With flags 2, 0, 2 for the built-in libraries the loop writes library 0, then library 2,
    // which stays. If no built-in library agrees, the outputs keep what the scan left in them.
    if (result == 2) {
        // Prefer a built-in library whose category agrees, the most recent edition last so that it wins.
        for (int j = 0; j < BUILT_IN_COUNT && j < flags.size(); ++j) {
            if (flags.at(j) != 2)
                continue;
            if (bibName)
                *bibName = toQ(m_bibNames.at(j));
            if (bib)
                *bib = j;
            if (index)
                *index = matchIndex.at(j);
        }
    }
    return result;
}

// The first library holding the name wins, case ignored. No match gives a translated sentence
// rather than an empty string, so a caller cannot recognise it by testing for emptiness.
QString MaterialDB::getFrostBibName(const QString &name) const
{
    for (int j = 0; j < m_frostMats.size(); ++j) {
        for (const FrostMat *f : m_frostMats.at(j)) {
            if (f->getName().compare(name, Qt::CaseInsensitive) == 0)
                return toQ(m_bibNames.at(j));
        }
    }
    return tr("Pas de biblio correspondante");
}
