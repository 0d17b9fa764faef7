// The built-in libraries as filed: list lengths, names at the indices that structures and catalogues rely on, the
// values each type carries, frost categories and descriptions. The whole table is checked against a transcription of
// the published editions (data/builtinmaterials-ref.txt), row by row and field by field.
#include "builtinmaterialtable.h"
#include "englishcatalogue.h"
#include "frostmat.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"

#include <QFile>
#include <QHash>
#include <QTextStream>
#include <QtTest>

namespace {
// These two numbers are the voie argument of the MaterialDB calls. In the lengths expected below,
// AERO lists are empty except for type 0 of library 1, which holds three materials.
constexpr int ROUTE = 1;
constexpr int AERO = 0;

// Gives the sentinel as a plain double, the type in which the value lists are compared. The tests
// match it with ==, so they rely on it being equal to itself, which a NaN would not be.
double undefined()
{
    return UndefinedValue;
}

// EDITIONS and LIBRARIES run in parallel, and the position in either one is the library number
// (bib) given to MaterialDB. "NFP98-086 2011" is found at 1, and EDITIONS[1] is "2011". A new
// edition has to go in at the same place in both.
const QStringList EDITIONS = {"1998", "2011", "2019"};
const QStringList LIBRARIES = {"Catalogue 1998", "NFP98-086 2011", "NFP98-086 2019"};

// The published editions, as transcribed in the reference file.
struct Published
{
    // Filled by position from a braced list in readPublished(), so the order of the fields
    // matters. The length is the number written in the file, kept apart from the names so that
    // listsAsPublished() can hold one against the other.
    struct List
    {
        QString edition, type, voie;
        int length = 0;
        QStringList names;
    };
    QList<List> lists;
    // [edition + " " + name] -> field -> value as written ("–", "n/a", a number or, for "frost", a category name).
    QHash<QString, QHash<QString, QString>> values;
    // [edition + " " + name] -> how many table rows name the material.
    QHash<QString, int> mentions;
    QList<QStringList> descriptions; // edition, name, text
    // Reading problems are gathered here because QVERIFY does a bare return and cannot be used in
    // a function that returns a value. Callers check that this is empty before they use the rest.
    QStringList errors;
};

// Empty parts are kept, so a line with outer bars gives an empty first and last cell: "| a | b |"
// becomes "", "a", "b", "".
QStringList cellsOf(const QString &line)
{
    QStringList cells = line.split(QLatin1Char('|'));
    for (QString &c : cells)
        c = c.trimmed();
    return cells;
}

// Reads the reference file in one pass, choosing by the first word of each line. "fixed" and
// "table" lines set a state that later rows use, so both must stand above the rows they apply to.
// A line of no known form is recorded as an error, so a typing slip in the data cannot drop a
// material silently.
Published readPublished()
{
    Published p;
    // TEST_DATA_DIR is a string literal supplied by the build and joined to the file name at
    // compile time.
    QFile file(QStringLiteral(TEST_DATA_DIR "/builtinmaterials-ref.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        p.errors << QStringLiteral("cannot open %1").arg(file.fileName());
        return p;
    }
    QTextStream in(&file);
    // Set before the first read: the en dash that marks an undefined value is not ASCII, and under
    // another codec it would no longer match the literal in storedValue().
    in.setCodec("UTF-8");
    // Holds the fields that are the same for a whole material type, so that the tables need no
    // column for them. They are copied into each material when its row is read.
    QHash<QString, QHash<QString, QString>> fixed; // type -> field -> value
    QString tableType;
    QStringList columns;
    // The first use of a key creates its entry. A field that comes a second time is reported and
    // still overwrites the first, so the error list is what tells that the values are in doubt.
    auto add = [&p](const QString &key, const QString &field, const QString &value) {
        QHash<QString, QString> &fields = p.values[key];
        if (fields.contains(field))
            p.errors << QStringLiteral("%1: %2 given twice").arg(key, field);
        fields.insert(field, value);
    };
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Only the first ": " separates the head from the rest, so a description may contain
        // further colons. A table row without one gives -1, and left(-1) is then the whole line;
        // its first word still begins with a bar, so it falls through to the row branch.
        const int colon = line.indexOf(QStringLiteral(": "));
        const QStringList head = line.left(colon).split(QLatin1Char(' '));
        const QString rest = line.mid(colon + 2);
        if (head.first() == QLatin1String("list") && head.size() == 5) {
            // A length that is not a number is read as 0. The names always have at least one part
            // after the split, so the comparison of the two in listsAsPublished() then fails.
            p.lists.append({head[1], head[2], head[3], head[4].toInt(), rest.split(QStringLiteral(", "))});
        } else if (head.first() == QLatin1String("fixed") && head.size() == 2) {
            for (const QString &pair : cellsOf(rest)) {
                // Split at the first space: "nu 0.35" gives the field "nu" and the value "0.35".
                const int space = pair.indexOf(QLatin1Char(' '));
                fixed[head[1]].insert(pair.left(space), pair.mid(space + 1));
            }
        } else if (head.first() == QLatin1String("table") && head.size() == 2) {
            // The header is written without outer bars, unlike the rows, since its cells are taken
            // as they come. Its last column is the one that names the materials.
            tableType = head[1];
            columns = cellsOf(rest);
        } else if (head.first() == QLatin1String("description") && head.size() == 3) {
            // The head must be exactly three words, so a name that contains a space, such as "gnt
            // cg1", does not fit this form and ends up among the errors.
            p.descriptions.append({head[1], head[2], rest});
        } else if (line.startsWith(QLatin1Char('|'))) {
            // Skips the empty cell before the first bar and takes as many as the header has: with
            // two columns, "", "a", "b", "" becomes "a", "b". The closing bar is tested separately
            // because a row without it can still give the right count.
            const QStringList cells = cellsOf(line).mid(1, columns.size());
            if (cells.size() != columns.size() || !line.endsWith(QLatin1Char('|'))) {
                p.errors << QStringLiteral("row of %1 columns under %2: %3").arg(cells.size()).arg(tableType, line);
                continue;
            }
            // Materials with equal values share one row, separated by commas in the last cell.
            // Each is written with its edition in front, which makes the key the same "edition
            // name" that everyRowAsPublished() builds from a filed row.
            for (const QString &material : cells.last().split(QStringLiteral(", "))) {
                const QString key = material.trimmed();
                ++p.mentions[key];
                add(key, QStringLiteral("type"), tableType);
                // Stops one short of the end, as the last column holds the names and not a value.
                for (int c = 0; c + 1 < columns.size(); ++c)
                    add(key, columns[c], cells[c]);
                // A type without a "fixed" line adds nothing here. A field belongs either in the
                // "fixed" line or in a column: given in both, it is reported by add() as given
                // twice.
                for (auto f = fixed.value(tableType).cbegin(); f != fixed.value(tableType).cend(); ++f)
                    add(key, f.key(), f.value());
            }
        } else {
            p.errors << QStringLiteral("unread line: %1").arg(line);
        }
    }
    return p;
}

// A value as the table stores it.
double storedValue(const QString &written)
{
    // The en dash lies outside Latin-1, so it needs a QStringLiteral where the plain ASCII mark
    // below can be a QLatin1String.
    if (written == QStringLiteral("–"))
        return UndefinedValue;
    if (written == QLatin1String("n/a"))
        return NotApplicableValue;
    // Text that is no number becomes NaN, which differs from every value including itself. The
    // field comparison in everyRowAsPublished() therefore reports it instead of letting it pass as
    // 0.
    bool ok = false;
    const double v = written.toDouble(&ok);
    return ok ? v : qQNaN();
}
} // namespace

// Qt Test runs the private slots on one object, and a slot ending in _data supplies the rows for
// the slot of the same name. Some slots ask MaterialDB for materials as the program would;
// everyRowAsPublished() reads the raw rows of BuiltInMaterialTable.
class TestBuiltInMaterialTable : public QObject
{
    Q_OBJECT

private slots:
    void rowCounts();
    void listLengths_data();
    void listLengths();
    void namesAtIndex_data();
    void namesAtIndex();
    void valuesByType_data();
    void valuesByType();
    void sameNameDifferentValues();
    void frostCategories_data();
    void frostCategories();
    void everyRowIsConsistent();
    void listsAsPublished();
    void everyRowAsPublished();
    void descriptions_data();
    void descriptions();
    void descriptionsInEnglish();

private:
    // Shared by the test functions, which expect it to hold the three built-in libraries only.
    // descriptionsInEnglish() adds a library and so works on a database of its own.
    MaterialDB m_db;
};

// Adds up the list lengths by library and by type. Both sets of sums come to the 178 rows of the
// table (38 + 57 + 83 and 43 + 68 + 15 + 30 + 22), so a row filed under a library, type or voie
// that the database does not list would show as a shortfall.
void TestBuiltInMaterialTable::rowCounts()
{
    QCOMPARE(BuiltInMaterialTable::count(), std::size_t(178));
    int perLibrary[3] = {0, 0, 0};
    // One slot per type, while the loop runs to get_nbTypes(): a sixth type needs a sixth slot
    // here.
    int perType[5] = {0, 0, 0, 0, 0};
    for (int type = 0; type < m_db.get_nbTypes(); ++type) {
        for (int bib = 0; bib < 3; ++bib) {
            for (int voie = 0; voie < m_db.get_nbVoies(); ++voie) {
                perLibrary[bib] += m_db.get_nbMat(type, bib, voie);
                perType[type] += m_db.get_nbMat(type, bib, voie);
            }
        }
    }
    QCOMPARE(perLibrary[0], 38);
    QCOMPARE(perLibrary[1], 57);
    QCOMPARE(perLibrary[2], 83);
    QCOMPARE(perType[0], 43);
    QCOMPARE(perType[1], 68);
    QCOMPARE(perType[2], 15);
    QCOMPARE(perType[3], 30);
    QCOMPARE(perType[4], 22);
}

void TestBuiltInMaterialTable::listLengths_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("bib");
    QTest::addColumn<int>("voie");
    QTest::addColumn<int>("expected");
    // Indexed by library, then type. The sums agree with rowCounts(): library 1 has 15 + 24 + 5 +
    // 10 road materials and 3 for airfields, which makes 57.
    const int lengths[3][5] = {{9, 14, 5, 10, 0}, {15, 24, 5, 10, 0}, {16, 30, 5, 10, 22}};
    for (int bib = 0; bib < 3; ++bib) {
        for (int type = 0; type < 5; ++type) {
            QTest::addRow("type %d library %d route", type, bib) << type << bib << ROUTE << lengths[bib][type];
            // An aero row is made for each pair too, so that a road material filed under the wrong
            // voie is caught where 0 is expected.
            QTest::addRow("type %d library %d aero", type, bib)
                << type << bib << AERO << (bib == 1 && type == 0 ? 3 : 0);
        }
    }
}

void TestBuiltInMaterialTable::listLengths()
{
    QFETCH(int, type);
    QFETCH(int, bib);
    QFETCH(int, voie);
    QFETCH(int, expected);
    QCOMPARE(m_db.get_nbMat(type, bib, voie), expected);
}

// Pins positions, because an index held elsewhere would point to another material if a list were
// reordered. Several rows take the last entry of a list, such as "sma" at 15 of 16 or "slcv-t2" at
// 29 of 30, so an insertion anywhere before it is noticed.
void TestBuiltInMaterialTable::namesAtIndex_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("bib");
    QTest::addColumn<int>("voie");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    // The places that default structures, the catalogue and the airfield screens use.
    QTest::newRow("eb-bba1") << 0 << 1 << AERO << 0 << "eb-bba1";
    QTest::newRow("eb-bba3") << 0 << 1 << AERO << 2 << "eb-bba3";
    QTest::newRow("eb-bbsg1 2019") << 0 << 2 << ROUTE << 0 << "eb-bbsg1";
    QTest::newRow("eb-bbsg3 2019") << 0 << 2 << ROUTE << 2 << "eb-bbsg3";
    QTest::newRow("eb-gb3 2019") << 0 << 2 << ROUTE << 11 << "eb-gb3";
    QTest::newRow("sma 2019") << 0 << 2 << ROUTE << 15 << "sma";
    QTest::newRow("eme2 1998") << 0 << 0 << ROUTE << 8 << "eme2";
    QTest::newRow("bcc 1998") << 1 << 0 << ROUTE << 13 << "bcc";
    QTest::newRow("slhr-t3 2011") << 1 << 1 << ROUTE << 23 << "slhr-t3";
    QTest::newRow("slcv-t2 2019") << 1 << 2 << ROUTE << 29 << "slcv-t2";
    QTest::newRow("bc2 2019") << 2 << 2 << ROUTE << 4 << "bc2";
    QTest::newRow("gnt cg1 2019") << 3 << 2 << ROUTE << 0 << "gnt cg1";
    QTest::newRow("pf2 2019") << 3 << 2 << ROUTE << 6 << "pf2";
    QTest::newRow("pf4 1998") << 3 << 0 << ROUTE << 9 << "pf4";
    QTest::newRow("sgc-t4 2019") << 4 << 2 << ROUTE << 21 << "sgc-t4";
}

void TestBuiltInMaterialTable::namesAtIndex()
{
    QFETCH(int, type);
    QFETCH(int, bib);
    QFETCH(int, voie);
    QFETCH(int, index);
    QFETCH(QString, name);
    const Material *m = m_db.getMat(type, bib, voie, index);
    // A failed QVERIFY leaves the function, so the null pointer of a missing material is not
    // followed below.
    QVERIFY(m);
    QCOMPARE(m->getNom(), name);
    QCOMPARE(m->getStatut(), QStringLiteral("system"));
    QCOMPARE(m->getType(), m_db.get_typeName(type));
}

// Picks at least one material of each type, since the types differ in which fields they fill.
// Undefined and not applicable are separate sentinels, and the rows say which of the two is meant.
void TestBuiltInMaterialTable::valuesByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bib");
    // Fields, in order: E, nu, sigma6, epsi6, -1/b, b, faibleT, fortT, SN, Sh, kc, kd, Tm10 .. Tp40.
    QTest::addColumn<QList<double>>("values");
    const double u = undefined();
    const double na = NotApplicableValue;
    // E is undefined here because the modulus depends on temperature and stands in the last six
    // values, from -10 to 40 degC.
    QTest::newRow("bitum eb-gb3 2019") << 0 << "eb-gb3" << 2
                                       << QList<double>{u,  0.35, u, 90,    5,     u,     u,    u,    0.3,
                                                        na, 1.3,  u, 22800, 18300, 11880, 6120, 2700, 1000};
    QTest::newRow("bitum bbdr 1998") << 0 << "bbdr" << 0
                                     << QList<double>{u,  0.35, u, u,    u,    u,    u,    u,   u,
                                                      na, u,    u, 8220, 6670, 4000, 2000, 720, 560};
    QTest::newRow("trait gc-t4 2019") << 1 << "gc-t4" << 2 << QList<double>{25000, 0.25, 1.2, u, 15, u, u, u, 1,
                                                                            0.03,  1.4,  0.8, u, u,  u, u, u, u};
    QTest::newRow("trait sl-t1 2019") << 1 << "sl-t1" << 2 << QList<double>{3700,  0.25, 0.18, u, 10, u, u, u, 0.8,
                                                                            0.025, 1.5,  1,    u, u,  u, u, u, u};
    QTest::newRow("beton bc6 2019") << 2 << "bc6" << 2
                                    << QList<double>{40000, 0.25, 2.6, u, 16, u, u, u, 1, na, 1.5, u, u, u, u, u, u, u};
    QTest::newRow("gntSo gnt-inv 2011") << 3 << "gnt-inv" << 1
                                        << QList<double>{480, 0.35, u, u, u, -0.222, 19200, 14400, u,
                                                         u,   u,    u, u, u, u,      u,     u,     u};
    // For this type E and sigma6 are a real 0, not the undefined sentinel. everyRowIsConsistent()
    // asks the same of the whole type.
    QTest::newRow("soTrait sgp-t2 2019") << 4 << "sgp-t2" << 2 << QList<double>{0,    0.25, 0, u, 11, u, u, u, 1,
                                                                                0.05, 1.4,  1, u, u,  u, u, u, u};
}

void TestBuiltInMaterialTable::valuesByType()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(int, bib);
    QFETCH(QList<double>, values);
    const Material *m = m_db.getMat(type, bib, name);
    QVERIFY(m);
    // Must follow the field order given in valuesByType_data(), since the two lists are compared
    // by position.
    const QList<double> actual{double(m->getE(10)),
                               m->getNu(),
                               m->getSigma6(),
                               m->getEpsi6(),
                               m->getInvb(),
                               m->getB(),
                               double(m->getFaibleT()),
                               double(m->getFortT()),
                               m->getSN(),
                               m->getSh(),
                               m->getKc(),
                               m->getKd(),
                               double(m->getTm10()),
                               double(m->getTp0()),
                               double(m->getTp10()),
                               double(m->getTp20()),
                               double(m->getTp30()),
                               double(m->getTp40())};
    // A material with a table has no constant E: compare the table modulus at 10 degC instead.
    QList<double> expected = values;
    // Position 14 is Tp10, the temperature getE(10) was asked for. For "eb-gb3" of 2019 the
    // expected first value changes from undefined to 11880, for "bbdr" of 1998 to 4000.
    if (values.at(0) == undefined())
        expected[0] = values.at(14);
    QCOMPARE(actual, expected);
}

// A name identifies a material only together with its library: "bbdr" exists in all three, with
// other values in each case checked here. Its kc is undefined in 1998 and 1.1 in 2011.
void TestBuiltInMaterialTable::sameNameDifferentValues()
{
    const Material *bbdr1998 = m_db.getMat(0, 0, QStringLiteral("bbdr"));
    const Material *bbdr2011 = m_db.getMat(0, 1, QStringLiteral("bbdr"));
    const Material *bbdr2019 = m_db.getMat(0, 2, QStringLiteral("bbdr"));
    QVERIFY(bbdr1998 && bbdr2011 && bbdr2019);
    QCOMPARE(bbdr1998->getKc(), undefined());
    QCOMPARE(bbdr2011->getKc(), 1.1);
    QCOMPARE(bbdr2019->getTp40(), 800);
    // sma keeps 510 MPa above 30 degC.
    const Material *sma = m_db.getMat(0, 2, QStringLiteral("sma"));
    QVERIFY(sma);
    // 35 lies between the last two temperatures of the table and 55 beyond its end, so a lookup
    // inside the table and one past it are both covered.
    QCOMPARE(sma->getE(35.0), 510.0);
    QCOMPARE(sma->getE(55.0), 510.0);
    // gnt1..3 are not in 2019, gnt cg1..3 only there.
    QVERIFY(!m_db.getMat(3, 2, QStringLiteral("gnt1")));
    // The lookup by name returns null when the library asked for lacks the name, even if another
    // library has it.
    QVERIFY(m_db.getMat(3, 1, QStringLiteral("gnt1")));
    QVERIFY(!m_db.getMat(3, 1, QStringLiteral("gnt cg1")));
}

// The expected number counts within the frost list of one library and means nothing without it:
// "gl" is 3 in 1998 and 4 in 2011. The category itself can change as well: "spch-t1" is "gp" in
// 2011 and "sc" in 2019.
void TestBuiltInMaterialTable::frostCategories_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bib");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("category");
    QTest::newRow("spch-t1 2011") << "spch-t1" << 1 << 1 << 10 << "gp";
    QTest::newRow("spch-t1 2019") << "spch-t1" << 2 << 1 << 7 << "sc";
    QTest::newRow("glr 1998") << "glr" << 0 << 1 << 3 << "gl";
    QTest::newRow("glhr-t3 2011") << "glhr-t3" << 1 << 1 << 4 << "gl";
    QTest::newRow("eb-eme2 2019") << "eb-eme2" << 2 << 0 << 2 << "eme";
    QTest::newRow("eme2 1998") << "eme2" << 0 << 0 << 0 << "bb";
    QTest::newRow("bcr-t4 2019") << "bcr-t4" << 2 << 1 << 14 << "bcr";
    QTest::newRow("bcr-t5 2011") << "bcr-t5" << 1 << 1 << 11 << "beton";
    QTest::newRow("pf3 1998") << "pf3" << 0 << 3 << 12 << "solA";
    QTest::newRow("ssc-t4 2019") << "ssc-t4" << 2 << 4 << 16 << "ssgt";
}

void TestBuiltInMaterialTable::frostCategories()
{
    QFETCH(QString, name);
    QFETCH(int, bib);
    QFETCH(int, type);
    QFETCH(int, expected);
    QFETCH(QString, category);
    const Material *m = m_db.getMat(type, bib, name);
    QVERIFY(m);
    QCOMPARE(m->getIndCatMxGel(), expected);
    // The index alone would still match if the frost list of the library were reordered, so the
    // name found at that place is checked too.
    QCOMPARE(m_db.getFrostMat(bib, expected)->getName(), category);
}

// Applies rules that hold for whole types to every material the three libraries list, so a new row
// is covered without being named in a test.
void TestBuiltInMaterialTable::everyRowIsConsistent()
{
    for (int type = 0; type < m_db.get_nbTypes(); ++type) {
        for (int bib = 0; bib < 3; ++bib) {
            for (int voie = 0; voie < 2; ++voie) {
                for (int i = 0; i < m_db.get_nbMat(type, bib, voie); ++i) {
                    const Material *m = m_db.getMat(type, bib, voie, i);
                    const QString where = QStringLiteral("%1 in %2").arg(m->getNom(), m_db.get_bibName(bib));
                    QVERIFY2(m->getIndCatMxGel() >= 0 && m->getIndCatMxGel() < m_db.getNbFrostMat(bib),
                             qPrintable(QStringLiteral("%1: frost category %2 of %3")
                                            .arg(where)
                                            .arg(m->getIndCatMxGel())
                                            .arg(m_db.getNbFrostMat(bib))));
                    // Types 0 and 3 have 0.35, the others 0.25. The comparison with == is exact,
                    // as both sides come from the same decimal constant.
                    const double nu = (type == 0 || type == 3) ? 0.35 : 0.25;
                    QVERIFY2(m->getNu() == nu, qPrintable(where));
                    QVERIFY2(!m->getQDescription().isEmpty(), qPrintable(where));
                    // The replacement character is what decoding puts in place of bytes that are
                    // not valid UTF-8, so finding one means that a description was stored in
                    // another encoding.
                    QVERIFY2(!m->getQDescription().contains(QChar::ReplacementCharacter), qPrintable(where));
                    if (type == 4)
                        QVERIFY2(m->getE(10) == 0.0 && m->getSigma6() == 0.0, qPrintable(where));
                    if (type == 2)
                        QVERIFY2(m->getSN() == 1.0 && m->getKc() == 1.5, qPrintable(where));
                }
            }
        }
    }
}

// Each (library, type, voie) list holds the published names in the published order, and nothing else is filed.
void TestBuiltInMaterialTable::listsAsPublished()
{
    const Published published = readPublished();
    QVERIFY2(published.errors.isEmpty(), qPrintable(published.errors.join(QLatin1Char('\n'))));
    // Four lists for 1998, five for 2011 with the aero one, and five for 2019, where type 4 comes
    // in.
    QCOMPARE(published.lists.size(), 14);
    // Remembers which type, library and voie the reference file covers, so that the loops at the
    // end can require the remaining combinations to be empty.
    QSet<QString> listed;
    int total = 0;
    for (const Published::List &list : published.lists) {
        const QString where = QStringLiteral("%1 %2 %3").arg(list.edition, list.type, list.voie);
        QCOMPARE(list.names.size(), list.length);
        const int bib = EDITIONS.indexOf(list.edition);
        // Types are matched by the name the database gives them. An unknown name leaves -1, which
        // is stopped below before it can be used as an index.
        int type = -1;
        for (int t = 0; t < m_db.get_nbTypes(); ++t) {
            if (m_db.get_typeName(t) == list.type)
                type = t;
        }
        const int voie = list.voie == QLatin1String("aero") ? AERO : ROUTE;
        QVERIFY2(bib >= 0 && type >= 0, qPrintable(where));
        listed.insert(QStringLiteral("%1 %2 %3").arg(type).arg(bib).arg(voie));
        QStringList filed;
        for (int i = 0; i < m_db.get_nbMat(type, bib, voie); ++i)
            filed << m_db.getMat(type, bib, voie, i)->getNom();
        // Compares the order as well as the names, because materials are also fetched by index.
        QVERIFY2(filed == list.names, qPrintable(QStringLiteral("%1\n filed:     %2\n published: %3")
                                                     .arg(where, filed.join(", "), list.names.join(", "))));
        total += list.length;
    }
    QCOMPARE(total, 178);
    for (int type = 0; type < m_db.get_nbTypes(); ++type) {
        for (int bib = 0; bib < 3; ++bib) {
            for (int voie = 0; voie < m_db.get_nbVoies(); ++voie) {
                if (!listed.contains(QStringLiteral("%1 %2 %3").arg(type).arg(bib).arg(voie)))
                    QCOMPARE(m_db.get_nbMat(type, bib, voie), 0);
            }
        }
    }
}

// Every row of the table carries exactly the published values: each of its eighteen numbers, its type, voie, status
// and frost category. The numbers are the same decimal constants on both sides, so they must agree exactly.
void TestBuiltInMaterialTable::everyRowAsPublished()
{
    // Works in both directions: each filed row is looked up in the reference, and afterwards each
    // published material among the rows seen.
    const Published published = readPublished();
    QVERIFY2(published.errors.isEmpty(), qPrintable(published.errors.join(QLatin1Char('\n'))));
    // The voie is stated in the "list" lines and not in the tables, so it is gathered here under
    // the same "edition name" key.
    QHash<QString, QString> voieOf;
    for (const Published::List &list : published.lists) {
        for (const QString &name : list.names)
            voieOf.insert(list.edition + QLatin1Char(' ') + name, list.voie);
    }
    // Differences are collected and reported together at the end, so that one run shows all the
    // rows to correct rather than the first.
    QStringList faults;
    for (auto m = published.mentions.cbegin(); m != published.mentions.cend(); ++m) {
        if (m.value() != 1)
            faults << QStringLiteral("%1 is named by %2 rows of the published tables").arg(m.key()).arg(m.value());
    }
    QSet<QString> seen;
    for (std::size_t i = 0; i < BuiltInMaterialTable::count(); ++i) {
        const BuiltInMaterialTable::Row &row = BuiltInMaterialTable::rows()[i];
        // An unknown library name gives -1. The key is then built from that name itself, matches
        // nothing published, and the row is reported with the text it carries.
        const int bib = LIBRARIES.indexOf(QString::fromUtf8(row.bib));
        const QString key =
            (bib >= 0 ? EDITIONS[bib] : QString::fromUtf8(row.bib)) + QLatin1Char(' ') + QString::fromUtf8(row.nom);
        if (seen.contains(key))
            faults << QStringLiteral("%1 is filed twice").arg(key);
        seen.insert(key);
        if (!published.values.contains(key)) {
            faults << QStringLiteral("%1 is not in the published tables").arg(key);
            continue;
        }
        const QHash<QString, QString> &want = published.values[key];
        // The names on the left must be spelled as the columns and "fixed" fields of the reference
        // file. E is the raw table value here, so a material with moduli by temperature keeps its
        // undefined E, unlike in valuesByType().
        const QList<QPair<QString, double>> fields = {{"E", double(row.E)},
                                                      {"nu", row.nu},
                                                      {"sigma6", row.sigma6},
                                                      {"epsi6", row.epsi6},
                                                      {"-1/b", row.invb},
                                                      {"b", row.b},
                                                      {"faibleT", double(row.faibleT)},
                                                      {"fortT", double(row.fortT)},
                                                      {"SN", row.SN},
                                                      {"Sh", row.Sh},
                                                      {"kc", row.kc},
                                                      {"kd", row.kd},
                                                      {"Tm10", double(row.Tm10)},
                                                      {"Tp0", double(row.Tp0)},
                                                      {"Tp10", double(row.Tp10)},
                                                      {"Tp20", double(row.Tp20)},
                                                      {"Tp30", double(row.Tp30)},
                                                      {"Tp40", double(row.Tp40)}};
        for (const auto &field : fields) {
            if (!want.contains(field.first))
                faults << QStringLiteral("%1: %2 is not published").arg(key, field.first);
            else if (storedValue(want[field.first]) != field.second)
                faults << QStringLiteral("%1: %2 is %3, published %4")
                              .arg(key, field.first, QString::number(field.second, 'g', 12), want[field.first]);
        }
        // The row stores a frost index but the reference a category name, so the index is resolved
        // in the row's own library first. The test of bib comes before the lookup, and an index
        // without a category reads "(none)".
        const QList<QPair<QString, QString>> words = {{"type", QString::fromUtf8(row.type)},
                                                      {"voie", QString::fromUtf8(row.voie)},
                                                      {"frost", bib >= 0 && m_db.getFrostMat(bib, row.indCatMxGel)
                                                                    ? m_db.getFrostMat(bib, row.indCatMxGel)->getName()
                                                                    : QStringLiteral("(none)")}};
        for (const auto &word : words) {
            // value() gives an empty string for a missing key, so a word that the reference lacks
            // comes out as a difference.
            const QString expected = word.first == QLatin1String("voie") ? voieOf.value(key) : want.value(word.first);
            if (word.second != expected)
                faults << QStringLiteral("%1: %2 is %3, published %4").arg(key, word.first, word.second, expected);
        }
        if (QString::fromUtf8(BuiltInMaterialTable::statut()) != QLatin1String("system"))
            faults << QStringLiteral("status %1").arg(BuiltInMaterialTable::statut());
    }
    // Finds materials missing from the table, which the loop over the filed rows cannot notice.
    for (auto v = published.values.cbegin(); v != published.values.cend(); ++v) {
        if (!seen.contains(v.key()))
            faults << QStringLiteral("%1 is published but not filed").arg(v.key());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(int(seen.size()), 178);
}

void TestBuiltInMaterialTable::descriptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bib");
    QTest::addColumn<QString>("description");
    const Published published = readPublished();
    QVERIFY2(published.errors.isEmpty(), qPrintable(published.errors.join(QLatin1Char('\n'))));
    // A lower bound, so that a reference file that has lost its descriptions fails here instead of
    // leaving the test with few rows or none.
    QVERIFY(published.descriptions.size() >= 35);
    for (const QStringList &d : published.descriptions)
        QTest::addRow("%s %s", qPrintable(d[0]), qPrintable(d[1])) << d[1] << EDITIONS.indexOf(d[0]) << d[2];
}

void TestBuiltInMaterialTable::descriptions()
{
    QFETCH(QString, name);
    QFETCH(int, bib);
    QFETCH(QString, description);
    const Material *m = nullptr;
    // The reference gives no type for a description, so the types are tried in turn until one has
    // the name. The first hit is enough because everyRowAsPublished() rejects a name filed twice
    // in one library.
    for (int type = 0; type < m_db.get_nbTypes() && !m; ++type)
        m = m_db.getMat(type, bib, name);
    QVERIFY(m);
    QCOMPARE(m->getQDescription(), description);
}

// The library window shows a built-in description in the interface's language: every one has its English text in
// the catalogue the program embeds, the airfield library's own included.
void TestBuiltInMaterialTable::descriptionsInEnglish()
{
    // A separate database, because addAeroBib() adds materials that the counts expected from m_db
    // do not include.
    MaterialDB db;
    db.addAeroBib();
    QStringList french;
    for (int type = 0; type < db.get_nbTypes(); ++type) {
        for (int bib = 0; bib < db.get_nbBib(); ++bib) {
            for (int voie = 0; voie < db.get_nbVoies(); ++voie) {
                for (int i = 0; i < db.get_nbMat(type, bib, voie); ++i)
                    french << db.getMat(type, bib, voie, i)->getQDescription();
            }
        }
    }
    // The 178 rows of the table and three more from the added library.
    QCOMPARE(french.size(), 181);
    // One text per line: no description holds a line break.
    const QStringList english =
        inEnglish([&french] {
            // The texts pass through inEnglish() as a single string and are split again
            // afterwards, which keeps each one at the same index as its French source.
            QStringList out;
            for (const QString &text : french)
                out << QCoreApplication::translate("BuiltInMaterialTable", text.toUtf8().constData());
            return out.join(QLatin1Char('\n'));
        }).split(QLatin1Char('\n'));
    // A line break inside a text would shift the later ones, so the sizes are compared before the
    // two lists are read side by side.
    QCOMPARE(english.size(), french.size());
    QStringList untranslated;
    for (int i = 0; i < french.size(); ++i) {
        // translate() returns the source text when the catalogue has no entry, so a result equal
        // to the French means a missing translation.
        if (english[i] == french[i] || english[i].isEmpty())
            untranslated << french[i];
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    // The loop above accepts any text that differs from the French; this one known pair also
    // checks the wording.
    QCOMPARE(english[french.indexOf(QStringLiteral("Grave-ciment de classe T3"))],
             QStringLiteral("Cement-bound granular material, class T3"));
}

// Runs the slots under a QCoreApplication, so no display is needed. The moc include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestBuiltInMaterialTable)
#include "tst_builtinmaterialtable.moc"
