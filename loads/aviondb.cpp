#include "aviondb.h"

#include "avion2.h"
#include "charge.h"
#include "tableacr.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QTextStream>
#include <QVector>

#include <algorithm>

// Resources compiled into a static library are registered by hand before first use.
static void initAircraftResources()
{
    Q_INIT_RESOURCE(aircraft);
}

namespace {
constexpr int F_KIND = 1;
constexpr int F_MARQUE = 2;
constexpr int F_MODELE = 3;
constexpr int F_TYPE = 4;
constexpr int F_VARIANT = 5;
constexpr int F_MRW = 6;
constexpr int F_MTOW = 7;
constexpr int F_MLW = 8;
constexpr int F_P_NOSE = 9;
constexpr int F_P_MAIN = 10;
constexpr int F_FRAC_NOSE = 13;
constexpr int F_FRAC_MAIN = 14;
constexpr int F_NB_NOSE = 50;
constexpr int F_NB_MAIN = 51;
constexpr int F_WHEELS = 52;
constexpr int MIN_LINE_FIELDS = F_WHEELS; // a line must at least hold its wheel counts
constexpr double LIGHT_AIRCRAFT_KG = 5700.0;
constexpr double RSER_PRESSURE = 0.780388411; // MPa: 10 t on a 0.20 m radius wheel

double number(const QStringList &f, int i)
{
    return i < f.size() ? f[i].trimmed().toDouble() : 0.0; // an empty or bad field reads as 0
}

// A wheel count of the catalogue: 0 to the 32 wheel groups a line holds; -1 for anything else (a huge, negative or
// not-a-number value), which refuses the line.
int count(const QStringList &f, int i)
{
    const double x = number(f, i);
    if (!(x >= 0.0 && x <= Avion2::MAX_WHEELS))
        return -1;
    return int(x);
}

int groupFor(double mrw, double s)
{
    if (mrw < LIGHT_AIRCRAFT_KG)
        return 1;
    if (s < 2.0)
        return 2;
    if (s < 4.1)
        return 3;
    if (s < 5.5)
        return 4;
    return 5;
}

// Appends the wheel groups from index `from` that carry a pressure.
void addWheels(Avion2 *a, const QStringList &f, int from, int nbNose, int mainLocalisation)
{
    const int groups = std::min(Avion2::MAX_WHEELS, (f.size() - F_WHEELS) / 4);
    for (int i = std::max(0, from); i < groups; ++i) {
        const int at = F_WHEELS + 4 * i;
        const double p = number(f, at + 3);
        if (p == 0.0)
            continue;
        const double r = number(f, at + 2);
        a->ajouterCharge(0, number(f, at), number(f, at + 1), r, r, 0.0, p, i < nbNose ? 1 : mainLocalisation);
    }
}
} // namespace

AvionDB::AvionDB(QObject *parent) : QObject(parent)
{
    initAircraftResources();
}

AvionDB::~AvionDB() = default;

int AvionDB::getNbModeles(int i) const
{
    return (i >= 0 && i < m_modeles.size()) ? m_modeles[i].size() : 0;
}

int AvionDB::getNbTypes(int i, int j) const
{
    if (i < 0 || i >= m_types.size() || j < 0 || j >= m_types[i].size())
        return 0;
    return m_types[i][j].size();
}

QString AvionDB::getStrMarque(int i) const
{
    return m_marques.value(i);
}

QString AvionDB::marqueLabel(int i) const
{
    static const char *const groups[] = {QT_TR_NOOP("Helico"), QT_TR_NOOP("Militaires"), QT_TR_NOOP("Autres")};
    const QString name = getStrMarque(i);
    for (const char *group : groups)
        if (name == QLatin1String(group))
            return tr(group);
    return name;
}

QString AvionDB::getStrModele(int i, int j) const
{
    return m_modeles.value(i).value(j);
}

QString AvionDB::getStrType(int i, int j, int k) const
{
    return m_types.value(i).value(j).value(k);
}

Avion2 *AvionDB::getAvion(int i, int j, int k) const
{
    return m_avions.value(i).value(j).value(k, nullptr);
}

void AvionDB::file(Avion2 *avion, const QString &marque, const QString &modele, const QString &type)
{
    int i = m_marques.indexOf(marque);
    int j = 0;
    if (i < 0) {
        m_marques.append(marque);
        m_modeles.append(QStringList{modele});
        m_types.append(QList<QStringList>{QStringList{type}});
        m_avions.append(QList<QList<Avion2 *>>{QList<Avion2 *>{avion}});
        i = m_marques.size() - 1;
    } else {
        j = m_modeles[i].indexOf(modele);
        if (j < 0) {
            m_modeles[i].append(modele);
            m_types[i].append(QStringList{type});
            m_avions[i].append(QList<Avion2 *>{avion});
            j = m_modeles[i].size() - 1;
        } else {
            m_types[i][j].append(type);
            m_avions[i][j].append(avion);
        }
    }
    avion->setMarque(i);
    avion->setModele(j);
    avion->setType(m_types[i][j].size() - 1);
    ++m_nbAvions;
}

namespace {
// One aircraft as the catalogue gives it: its line, the wing line of a two-line aircraft, and its rating table with
// the key it was searched under.
struct CatalogueEntry
{
    QStringList first;
    QStringList wing; // empty for a one-line aircraft
    QStringList acrKey;
    TableAcr table;
};

// The aircraft a catalogue file describes completely, in the file's order; none when it cannot be read.
QVector<CatalogueEntry> readCatalogue(const QString &path, const QString &acrPath)
{
    QVector<CatalogueEntry> entries;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    QTextStream stream(&in);
    const QStringList acrLines = TableAcr::readLines(acrPath);
    while (!stream.atEnd()) {
        const QStringList first = stream.readLine().split(QLatin1Char(';'));
        if (first.size() <= F_KIND)
            continue;
        const QString kind = first[F_KIND];
        QStringList wing;
        bool twoLines = false;
        if (kind.contains(QLatin1String("integral"))) {
            twoLines = false;
        } else if (kind.contains(QLatin1String("fuselage"))) {
            twoLines = true;
            if (stream.atEnd())
                continue; // a body line without its wing line describes no complete aircraft
            wing = stream.readLine().split(QLatin1Char(';'));
        } else {
            continue;
        }
        // Lines too short to hold the gear counts are skipped rather than read as half an aircraft.
        if (first.size() < MIN_LINE_FIELDS || (twoLines && wing.size() < MIN_LINE_FIELDS))
            continue;
        if (first[F_MARQUE].size() < 2)
            continue;
        if (count(first, F_NB_NOSE) < 0 || count(first, F_NB_MAIN) < 0 || (twoLines && count(wing, F_NB_MAIN) < 0))
            continue; // a wheel count beyond the line's wheel groups describes no aircraft

        const QStringList &last = twoLines ? wing : first;
        CatalogueEntry entry{
            first, wing, {first[F_MARQUE], first[F_MODELE], last[F_TYPE], last[F_VARIANT]}, TableAcr()};
        entry.table.readAcrTable(acrLines, entry.acrKey[0], entry.acrKey[1], entry.acrKey[2], entry.acrKey[3]);
        entries.append(entry);
    }
    return entries;
}

// The catalogue and rating list compiled into the program cannot change while it runs, and every session reads them
// at its start (a suite opens hundreds of sessions): they are read once a process. A file on disk is read each time,
// since it may have changed between two reads.
QVector<CatalogueEntry> catalogue(const QString &path, const QString &acrPath)
{
    if (!path.startsWith(QLatin1Char(':')) || !acrPath.startsWith(QLatin1Char(':')))
        return readCatalogue(path, acrPath);
    static QMutex mutex;
    static QHash<QString, QVector<CatalogueEntry>> read;
    const QString key = path + QLatin1Char('\n') + acrPath;
    const QMutexLocker lock(&mutex);
    auto found = read.constFind(key);
    if (found == read.constEnd())
        found = read.insert(key, readCatalogue(path, acrPath));
    return *found;
}
} // namespace

void AvionDB::lireFichierAvions(const QString &path, const QString &acrPath)
{
    for (const CatalogueEntry &entry : catalogue(path, acrPath)) {
        const QStringList &first = entry.first;
        const QStringList &wing = entry.wing;
        const bool twoLines = !wing.isEmpty();
        const QString marque = first[F_MARQUE];

        auto *a = new Avion2(this);
        m_tables.push_back(std::make_unique<TableAcr>(entry.table));
        TableAcr *table = m_tables.back().get();

        a->setIsMultipleAtt(false);
        a->setMasseMrw(number(first, F_MRW));
        a->setMasseMtow(number(first, F_MTOW));
        a->setMasseMlw(number(first, F_MLW));
        a->setCentrageNez(number(first, F_FRAC_NOSE));
        a->setCentrageAtt1(number(first, F_FRAC_MAIN));
        a->setPRoueNez(number(first, F_P_NOSE));
        a->setPRoueAtt1(number(first, F_P_MAIN));
        const int nbNose = count(first, F_NB_NOSE);
        a->setNbRouesNez(nbNose);
        a->setNbRouesAtt1(count(first, F_NB_MAIN));
        a->setGroupe(groupFor(number(first, F_MRW), a->getNbRouesAtt1() * a->getPRoueAtt1()));
        addWheels(a, first, 0, nbNose, 2);

        if (twoLines) {
            a->setIsMultipleAtt(true);
            a->setCentrageAtt2(number(wing, F_FRAC_MAIN));
            a->setPRoueAtt2(number(wing, F_P_MAIN));
            a->setNbRouesAtt2(count(wing, F_NB_MAIN));
            a->setGroupe(groupFor(number(wing, F_MRW),
                                  a->getNbRouesAtt1() * a->getPRoueAtt1() + a->getNbRouesAtt2() * a->getPRoueAtt2()));
            addWheels(a, wing, nbNose, nbNose, 3);
        }

        m_acrKeys.insert(a, entry.acrKey);
        file(a, marque, first[F_MODELE], first[F_TYPE]);
        a->setTableAcr(table);
    }
}

void AvionDB::ajouterRseR()
{
    auto *a = new Avion2(this);
    a->setMasseMrw(0.0);
    a->setMasseMtow(0.0);
    a->setMasseMlw(0.0);
    a->setTypeMasse(0); // no wheel yet: nothing to recompute
    a->setMasse(10000.0);
    a->setCentrageNez(0.0);
    a->setCentrageAtt1(1.0);
    a->setPRoueNez(0.0);
    a->setPRoueAtt1(RSER_PRESSURE);
    a->setNbRouesNez(0);
    a->setNbRouesAtt1(1);
    a->setTypeEvolution(1);
    a->setGroupe(0);
    a->ajouterCharge(0, 0.0, 0.0, 0.2, 0.2, 0.0, RSER_PRESSURE, 0);

    // Always a manufacturer of its own, after every catalogue manufacturer.
    m_marques.append(QStringLiteral("RseR"));
    m_modeles.append(QStringList{QStringLiteral("Rayon constant")});
    m_types.append(QList<QStringList>{QStringList{QStringLiteral("0.20m")}});
    m_avions.append(QList<QList<Avion2 *>>{QList<Avion2 *>{a}});
    a->setMarque(m_marques.size() - 1);
    a->setModele(0);
    a->setType(0);
    ++m_nbAvions;
}
