// Reading user material library files into the library: the "!" rule, the columns per type, decimals, libraries in
// file order with and without "Aero", text encodings, and damaged files that must leave the library as it was.
#include "closeenough.h"
#include "frostmat.h"
#include "material.h"
#include "materialdb.h"
#include "materialrules.h"
#include "modelcodes.h"
#include "usermatlibreader.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QUrl fixture(const QString &name)
{
    return QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/") + name);
}

// The library's content as text: every library name and every material name with its place.
QStringList snapshot(const MaterialDB &db)
{
    QStringList lines;
    for (int bib = 0; bib < db.get_nbBib(); ++bib)
        lines << QStringLiteral("library %1 %2 %3").arg(bib).arg(db.get_bibName(bib), db.get_url(bib));
    for (int type = 0; type < db.get_nbTypes(); ++type) {
        for (int bib = 0; bib < db.get_nbBib(); ++bib) {
            for (int voie = 0; voie < db.get_nbVoies(); ++voie) {
                for (int i = 0; i < db.get_nbMat(type, bib, voie); ++i)
                    lines << QStringLiteral("%1 %2 %3 %4 %5")
                                 .arg(type)
                                 .arg(bib)
                                 .arg(voie)
                                 .arg(i)
                                 .arg(db.getMat(type, bib, voie, i)->getNom());
            }
        }
    }
    return lines;
}

// A library file of folder holding content; its path, empty when it could not be written.
QString writeLibrary(const QTemporaryDir &folder, const QString &name, const QByteArray &content)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

const double U = UndefinedValue;
const double NA = NotApplicableValue;
} // namespace

class TestUserMatLibFile : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void materialLines_data();
    void materialLines();
    void columnsByType_data();
    void columnsByType();
    void librariesInFileOrder_data();
    void librariesInFileOrder();
    void olderReaderReadsEveryColumn();
    void lineEndsAndEncodings_data();
    void lineEndsAndEncodings();
    void nothingToLoadKeepsTheLibrary_data();
    void nothingToLoadKeepsTheLibrary();
    void damagedFilesChangeNothing_data();
    void damagedFilesChangeNothing();
    void linesCutShortLeftOut_data();
    void linesCutShortLeftOut();
    void manyLinesLeftOutCounted();
    void cellsReadOrRefused_data();
    void cellsReadOrRefused();
    void blankFrostCellsLoad();
    void refusalNamesTheFile();
    void addressForms();
};

void TestUserMatLibFile::materialLines_data()
{
    QTest::addColumn<QString>("locale");
    // Numbers are read in the C conventions whatever the default locale.
    QTest::newRow("C") << "C";
    QTest::newRow("fr_FR") << "fr_FR";
}

// basic.csv: 9 marked lines ("!", " !", "!!", "x!y"); "Bitum" is skipped and not counted; the line naming a built-in
// library and the duplicate "ub-bb" are counted but not filed.
void TestUserMatLibFile::materialLines()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    MaterialDB db;
    QSignalSpy changed(&db, &MaterialDB::librariesChanged);
    QCOMPARE(db.loadMatFile2(fixture("basic.csv")), 8);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(db.get_nbBib(), 5);
    QCOMPARE(db.getMatByNom("ub-cap"), QList<int>());
    QCOMPARE(db.get_nbMat(0, 2, 1), 16);
    QCOMPARE(db.getMatByNom("ub-bb"), (QList<int>{0, 3, 1, 0}));
    QCOMPARE(db.getMat(0, 3, 1, 0)->getEpsi6(), 100.0);
    QCOMPARE(db.getMat(0, 3, 1, 0)->getQDescription(), QStringLiteral("Enrobé du labo"));
    QCOMPARE(db.getMat(0, 3, 1, 0)->getStatut(), QStringLiteral("User"));
    // Decimals with a point, whole numbers in the temperature table.
    const Material *dec = db.getMat(0, 4, 1, 0);
    QCOMPARE(dec->getNom(), QStringLiteral("ub-dec"));
    QCOMPARE(dec->getNu(), 0.3);
    QCOMPARE(dec->getEpsi6(), 100.5);
    QCOMPARE(dec->getTm10(), 15000);
    QCOMPARE(dec->getTp0(), 12000);
    QCOMPARE(dec->getTp10(), 7000);
    // Each user material brings its own frost material, indexed in its library's list.
    QCOMPARE(db.getMat(3, 3, 1, 0)->getIndCatMxGel(), 2);
    QCOMPARE(db.getFrostMat(3, 2)->getName(), QStringLiteral("ug-nt"));
    QCOMPARE(db.getFrostMat(3, 2)->getRo(), 2200.0);
    QCOMPARE(db.getNbFrostMat(4), 3);
}

void TestUserMatLibFile::columnsByType_data()
{
    QTest::addColumn<QString>("name");
    // E at 10 degC, nu, sigma6, epsi6, -1/b, b, faibleT, fortT, SN, Sh, kc, kd, Tm10, Tp40.
    QTest::addColumn<QList<double>>("values");
    // A bituminous line keeps its table even with a value in the E column; Sh has no meaning for it.
    QTest::newRow("bitum") << "ub-bb" << QList<double>{7000, 0.35, U, 100, 5, U, U, U, 0.25, NA, 1.1, U, 14000, 900};
    QTest::newRow("trait") << "ug-c" << QList<double>{23000, 0.25, 0.75, U, 15, U, U, U, 1, 0.03, 1.4, 1, U, U};
    QTest::newRow("beton") << "ub-be" << QList<double>{35000, 0.25, 2.15, U, 16, U, U, U, 1, NA, 1.5, U, U, U};
    // An unbound line gets Sh undefined, not "not applicable".
    QTest::newRow("gntSo") << "ug-nt" << QList<double>{400, 0.35, U, U, U, -0.222, 16000, 12000, U, U, U, U, U, U};
    // A treated soil reads every column, and a blank one as 0, whatever its built-in rows hold there.
    QTest::newRow("soTrait") << "us-t" << QList<double>{0, 0.25, 0, 0, 11, 0, 0, 0, 0.8, 0.04, 1.4, 1, 0, 0};
}

void TestUserMatLibFile::columnsByType()
{
    QFETCH(QString, name);
    QFETCH(QList<double>, values);
    MaterialDB db;
    QVERIFY(db.loadMatFile2(fixture("basic.csv")) > 0);
    const QList<int> place = db.getMatByNom(name);
    QCOMPARE(place.size(), 4);
    const Material *m = db.getMat(place[0], place[1], place[2], place[3]);
    const QList<double> actual{m->getE(10),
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
                               double(m->getTp40())};
    QCOMPARE(actual, values);
}

void TestUserMatLibFile::librariesInFileOrder_data()
{
    QTest::addColumn<bool>("aero");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("without Aero") << false
                                  << QStringList{"Catalogue 1998", "NFP98-086 2011", "NFP98-086 2019", "Labo A",
                                                 "Labo B"};
    QTest::newRow("with Aero") << true << QStringList{"Catalogue 1998", "NFP98-086 2011", "NFP98-086 2019",
                                                      "Aero",           "Labo A",         "Labo B"};
}

void TestUserMatLibFile::librariesInFileOrder()
{
    QFETCH(bool, aero);
    QFETCH(QStringList, names);
    MaterialDB db;
    // A previous user library and "Aero" are replaced by the file's libraries (and "Aero" again when asked).
    QVERIFY(db.loadMatFile2(fixture("crlf.csv")) > 0);
    db.addAeroBib();
    QCOMPARE(db.loadMatFile2(fixture("basic.csv"), aero), 8);
    QStringList actual;
    for (int bib = 0; bib < db.get_nbBib(); ++bib)
        actual << db.get_bibName(bib);
    QCOMPARE(actual, names);
    const int laboA = aero ? 4 : 3;
    QCOMPARE(db.get_url(laboA), QStringLiteral(TEST_DATA_DIR "/basic.csv"));
    QCOMPARE(db.get_url(2), QString());
    QCOMPARE(db.lastUrl(), fixture("basic.csv"));
    QCOMPARE(db.getMat(4, laboA + 1, 1, 0)->getNom(), QStringLiteral("us-t"));
    QCOMPARE(db.getMatByNom("ub-crlf"), QList<int>());
}

void TestUserMatLibFile::olderReaderReadsEveryColumn()
{
    MaterialDB db;
    // Every marked line is counted, the capitalised type included; it files like the newer reader.
    QCOMPARE(db.loadMatFile(fixture("basic.csv")), 9);
    QCOMPARE(db.get_nbBib(), 5);
    const Material *bb = db.getMat(0, 3, 1, 0);
    QCOMPARE(bb->getNom(), QStringLiteral("ub-bb"));
    QCOMPARE(bb->getE(10), 5000.0);
    QCOMPARE(bb->getSh(), 0.01);
    // A blank reads as 0, as every number that cannot be read does.
    QCOMPARE(bb->getSigma6(), 0.0);
    QVERIFY(!db.hasAeroBib());
}

void TestUserMatLibFile::lineEndsAndEncodings_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("count");
    // CR LF line ends, and a last line without any.
    QTest::newRow("crlf") << "crlf.csv"
                          << "ug-crlf" << QStringLiteral("Dernière ligne sans fin") << 2;
    // Saved in the Windows Western encoding (not valid UTF-8).
    QTest::newRow("windows-1252") << "cp1252.csv"
                                  << "ub-w" << QStringLiteral("Enrobé à chaud pour l'été") << 1;
    QTest::newRow("utf-16 with mark") << "utf16bom.csv"
                                      << "ub-w" << QStringLiteral("Enrobé à chaud pour l'été") << 1;
}

void TestUserMatLibFile::lineEndsAndEncodings()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(int, count);
    MaterialDB db;
    QCOMPARE(db.loadMatFile2(fixture(file)), count);
    const QList<int> place = db.getMatByNom(name);
    QCOMPARE(place.size(), 4);
    const Material *m = db.getMat(place[0], place[1], place[2], place[3]);
    QCOMPARE(m->getQDescription(), description);
    // The last column is read whole (no line-end character left in it).
    const double ldag = db.getFrostMat(place[1], m->getIndCatMxGel())->getLdag();
    QVERIFY2(ldag > 0.0, qPrintable(QString::number(ldag, 'g', 17)));
}

void TestUserMatLibFile::nothingToLoadKeepsTheLibrary_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("empty") << "empty.csv";
    QTest::newRow("headings only") << "nomaterial.csv";
}

// A file without any material is read and answers 0; the user library loaded before stays, and "Aero" is there when
// asked for.
void TestUserMatLibFile::nothingToLoadKeepsTheLibrary()
{
    QFETCH(QString, file);
    MaterialDB fresh;
    QCOMPARE(fresh.loadMatFile2(fixture(file), true), 0);
    QCOMPARE(fresh.get_nbBib(), 4);
    QVERIFY(fresh.hasAeroBib());

    MaterialDB loaded;
    QCOMPARE(loaded.loadMatFile2(fixture("basic.csv")), 8);
    const QStringList before = snapshot(loaded);
    QCOMPARE(loaded.loadMatFile2(fixture(file)), 0);
    QCOMPARE(loaded.loadMatFile(fixture(file)), 0);
    QCOMPARE(snapshot(loaded), before);
}

void TestUserMatLibFile::damagedFilesChangeNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("missing") << "no-such-file.csv";
    QTest::newRow("binary garbage") << "garbled.csv";
    QTest::newRow("utf-16 without mark") << "utf16nobom.csv";
    QTest::newRow("a folder") << "";
}

// A file that is not there or is no text: both readers answer -1, and the library loaded before is intact: same
// libraries, same materials, and the objects that layers point at still alive.
void TestUserMatLibFile::damagedFilesChangeNothing()
{
    QFETCH(QString, file);
    MaterialDB db;
    QCOMPARE(db.loadMatFile2(fixture("basic.csv"), true), 8);
    const QStringList before = snapshot(db);
    QPointer<Material> held = db.getMat(0, 4, 1, 0);
    QSignalSpy changed(&db, &MaterialDB::librariesChanged);
    QCOMPARE(db.loadMatFile2(fixture(file)), -1);
    QCOMPARE(db.loadMatFile2(fixture(file), true), -1);
    QCOMPARE(db.loadMatFile(fixture(file)), -1);
    QCOMPARE(snapshot(db), before);
    QCOMPARE(changed.count(), 0);
    QVERIFY(held);
    QCOMPARE(db.getMat(0, 4, 1, 0), held.data());
    QCOMPARE(db.lastUrl(), fixture("basic.csv"));
}

void TestUserMatLibFile::linesCutShortLeftOut_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("loaded");
    QTest::newRow("last line cut short") << "truncated.csv" << 5 << 12 << 2;
    QTest::newRow("short line in the middle") << "shortline.csv" << 4 << 6 << 2;
}

// A material line cut short is left out and named with its line; the file's other materials load.
void TestUserMatLibFile::linesCutShortLeftOut()
{
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(int, fields);
    QFETCH(int, loaded);
    MaterialDB db;
    QCOMPARE(db.loadMatFile2(fixture(file)), loaded);
    QCOMPARE(db.getMatByNom(QStringLiteral("ub-bb")).size(), 4);
    QCOMPARE(db.getMatByNom(QStringLiteral("ug-c")).size(), 4);
    const QString said = db.lastLoadRefusal();
    QVERIFY2(said.contains(fixture(file).toLocalFile()), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("ligne %1 : la ligne du matériau est incomplète (%2 champs au lieu de 27)")
                               .arg(line)
                               .arg(fields)),
             qPrintable(said));
    QVERIFY2(said.endsWith(QStringLiteral("Les autres matériaux du fichier sont chargés.")), qPrintable(said));
}

// Many lines left out: the first five are named, the others counted, so that the notice stays readable.
void TestUserMatLibFile::manyLinesLeftOutCounted()
{
    const QByteArray good =
        "!;ub-ok;bitum;Labo T;;0.35;;100;5;;;;0.25;;1.1;;14000;11000;7000;3500;1300;900;Bon;2350;1;2.0;2.1\n";
    QByteArray content = good;
    for (int i = 0; i < 8; ++i)
        content += QByteArray(good).replace("ub-ok", "ub-" + QByteArray::number(i)).replace(";0.35;", ";abc;");
    QTemporaryDir folder;
    const QString path = writeLibrary(folder, QStringLiteral("many.csv"), content);
    QVERIFY(!path.isEmpty());
    MaterialDB db;
    QCOMPARE(db.loadMatFile2(QUrl::fromLocalFile(path)), 1);
    const QString said = db.lastLoadRefusal();
    for (int line = 2; line <= 6; ++line)
        QVERIFY2(said.contains(QStringLiteral("ligne %1, colonne 6 (nu)").arg(line)), qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("ligne 7,")), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("et 3 autre(s) ligne(s).")), qPrintable(said));
}

void TestUserMatLibFile::cellsReadOrRefused_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("field");
    QTest::addColumn<QByteArray>("value");
    // The column (from 1) named by the refusal of each reader, 0 when the file loads.
    QTest::addColumn<int>("refusedAt");
    QTest::addColumn<int>("olderRefusedAt");
    // Why: a text that is not a number, or a number no layer can carry.
    QTest::addColumn<bool>("outOfRange");
    const QByteArray bitum =
        "!;t-bb;bitum;Labo T;;0.35;;100;5;;;;0.25;;1.1;;14000;11000;7000;3500;1300;900;Essai;2350;1;2.0;2.1";
    const QByteArray trait = "!;t-gc;trait;Labo T;23000;0.25;0.75;;15;;;;1;0.03;1.4;1;;;;;;;Essai;2250;3;1.8;1.9";
    const QByteArray gnt = "!;t-nt;gntSo;Labo T;400;0.35;;;;-0.222;16000;12000;;;;;;;;;;;Essai;2200;4;1.8;2.0";
    const QByteArray soil = "!;t-st;soTrait;Labo T;0;0.25;0;;11;;;;0.8;0.04;1.4;1;;;;;;;Essai;1900;7;1.6;1.8";
    QByteArray unknown = bitum;
    unknown.replace(";bitum;", ";Bitum;");
    QByteArray soilOnTable = soil;
    soilOnTable.replace(";1;;;;;;;Essai;", ";1;14000;11000;7000;3500;1300;900;Essai;");
    // Each line as written loads: its numbers are numbers, its blanks read as 0.
    QTest::newRow("bitum as written") << bitum << 5 << QByteArray("0.35") << 0 << 0 << false;
    QTest::newRow("gntSo as written") << gnt << 9 << QByteArray("-0.222") << 0 << 0 << false;
    QTest::newRow("soTrait as written") << soil << 7 << QByteArray() << 0 << 0 << false;
    // Text that is not a number of its column's form.
    QTest::newRow("nu abc") << bitum << 5 << QByteArray("abc") << 6 << 6 << false;
    QTest::newRow("nu with a unit") << bitum << 5 << QByteArray("0.35 -") << 6 << 6 << false;
    QTest::newRow("epsi6 with a decimal comma") << bitum << 7 << QByteArray("100,5") << 8 << 8 << false;
    QTest::newRow("kc infinite") << bitum << 14 << QByteArray("inf") << 15 << 15 << false;
    QTest::newRow("temperature table with decimals") << bitum << 16 << QByteArray("14000.5") << 17 << 17 << false;
    QTest::newRow("E text where bitum reads none") << bitum << 4 << QByteArray("abc") << 0 << 5 << false;
    QTest::newRow("trait kd abc") << trait << 15 << QByteArray("abc") << 16 << 16 << false;
    QTest::newRow("gntSo traffic constant with decimals") << gnt << 10 << QByteArray("16000.5") << 11 << 11 << false;
    QTest::newRow("soTrait epsi6 abc") << soil << 7 << QByteArray("abc") << 8 << 8 << false;
    QTest::newRow("density abc") << bitum << 23 << QByteArray("abc") << 24 << 24 << false;
    QTest::newRow("unknown type with text") << unknown << 5 << QByteArray("abc") << 0 << 6 << false;
    // A blank cell is 0, in any column: a value the user has not given.
    QTest::newRow("temperature table blank") << bitum << 17 << QByteArray() << 0 << 0 << false;
    QTest::newRow("trait E blank") << trait << 4 << QByteArray() << 0 << 0 << false;
    QTest::newRow("gntSo b blank") << gnt << 9 << QByteArray() << 0 << 0 << false;
    QTest::newRow("soTrait sigma6 blank") << soil << 6 << QByteArray() << 0 << 0 << false;
    QTest::newRow("frozen conductivity blank") << trait << 26 << QByteArray() << 0 << 0 << false;
    QTest::newRow("blank of spaces") << trait << 23 << QByteArray("  ") << 0 << 0 << false;
    // A modulus at and beyond what a layer carries, whole MPa up to the layers' largest, 0 for one not given.
    const QByteArray largest = QByteArray::number(MaterialRules::MODULUS.max(), 'f', 0);
    const QByteArray beyond = QByteArray::number(MaterialRules::MODULUS.max() + 1, 'f', 0);
    QTest::newRow("E largest") << trait << 4 << largest << 0 << 0 << false;
    QTest::newRow("E 1") << trait << 4 << QByteArray("1") << 0 << 0 << false;
    QTest::newRow("E 0") << trait << 4 << QByteArray("0") << 0 << 0 << false;
    QTest::newRow("E beyond the largest") << trait << 4 << beyond << 5 << 5 << true;
    QTest::newRow("E 1000000") << trait << 4 << QByteArray("1000000") << 5 << 5 << true;
    QTest::newRow("E -5") << gnt << 4 << QByteArray("-5") << 5 << 5 << true;
    QTest::newRow("E -5 where bitum reads none") << bitum << 4 << QByteArray("-5") << 0 << 5 << true;
    QTest::newRow("table 1000000") << bitum << 16 << QByteArray("1000000") << 17 << 17 << true;
    QTest::newRow("table -5") << bitum << 21 << QByteArray("-5") << 22 << 22 << true;
    QTest::newRow("table largest") << bitum << 16 << largest << 0 << 0 << false;
    QTest::newRow("table beyond the largest") << bitum << 20 << beyond << 21 << 21 << true;
    // The mark of a value not given: a constant modulus so marked follows the table, which must then give moduli.
    // (The older reader reads a trait's table too: blank, it gives a modulus of 0, not given.)
    QTest::newRow("trait E marked") << trait << 4 << QByteArray("999999999") << 5 << 0 << true;
    QTest::newRow("soTrait E marked, its table read") << soilOnTable << 4 << QByteArray("999999999") << 0 << 0 << false;
    QTest::newRow("soTrait E marked, table blank") << soil << 4 << QByteArray("999999999") << 0 << 0 << false;
    QByteArray soilMarked = soil;
    soilMarked.replace(";1;;;;;;;Essai;", ";1;999999999;999999999;999999999;999999999;999999999;999999999;Essai;");
    QTest::newRow("soTrait E marked, table marked") << soilMarked << 4 << QByteArray("999999999") << 17 << 17 << true;
    QTest::newRow("bitum table marked") << bitum << 18 << QByteArray("999999999") << 19 << 0 << true;
    // Poisson's ratio as the structure pages and files take it.
    QTest::newRow("nu 0.5") << bitum << 5 << QByteArray("0.5") << 0 << 0 << false;
    QTest::newRow("nu 0.6") << bitum << 5 << QByteArray("0.6") << 6 << 6 << true;
    QTest::newRow("nu -0.1") << gnt << 5 << QByteArray("-0.1") << 6 << 6 << true;
    // Any value within a layer's bounds with the six significant digits the project files keep of a layer, though a
    // page types fewer; a value with more digits is one no project could keep.
    QTest::newRow("nu 0.3125") << gnt << 5 << QByteArray("0.3125") << 0 << 0 << false;
    QTest::newRow("nu 0.3333333") << gnt << 5 << QByteArray("0.3333333") << 6 << 6 << true;
    // The thermal values of a frost category, within the bounds of the frost pages, with six significant digits.
    QTest::newRow("unfrozen conductivity 2.35") << trait << 25 << QByteArray("2.35") << 0 << 0 << false;
    QTest::newRow("unfrozen conductivity 1.234") << trait << 25 << QByteArray("1.234") << 0 << 0 << false;
    QTest::newRow("unfrozen conductivity 1.2345678") << trait << 25 << QByteArray("1.2345678") << 26 << 26 << true;
    QTest::newRow("frozen conductivity 0.004") << bitum << 26 << QByteArray("0.004") << 27 << 27 << true;
    QTest::newRow("density 2150.5") << gnt << 23 << QByteArray("2150.5") << 0 << 0 << false;
    QTest::newRow("water content 5.25") << soil << 24 << QByteArray("5.25") << 0 << 0 << false;
    QTest::newRow("water content 100.5") << soil << 24 << QByteArray("100.5") << 25 << 25 << true;
    QTest::newRow("water content 0") << soil << 24 << QByteArray("0") << 0 << 0 << false;
    // The inputs of the admissible value's law that the line's type reads, as their fields on the admissible-value
    // page take them: positive (b negative, Sh and SN positive or 0, kc from 0.1 to 3.5), a blank 0 or the library's
    // mark of a value that does not apply standing for none.
    QTest::newRow("epsi6 -100") << bitum << 7 << QByteArray("-100") << 8 << 8 << true;
    QTest::newRow("sigma6 -0.75") << trait << 6 << QByteArray("-0.75") << 7 << 7 << true;
    QTest::newRow("-1/b -5") << bitum << 8 << QByteArray("-5") << 9 << 9 << true;
    QTest::newRow("b 0.222") << gnt << 9 << QByteArray("0.222") << 10 << 10 << true;
    QTest::newRow("A -16000") << gnt << 10 << QByteArray("-16000") << 11 << 11 << true;
    QTest::newRow("SN -0.25") << bitum << 12 << QByteArray("-0.25") << 13 << 13 << true;
    QTest::newRow("Sh -0.03") << trait << 13 << QByteArray("-0.03") << 14 << 14 << true;
    QTest::newRow("kc 5") << bitum << 14 << QByteArray("5") << 15 << 15 << true;
    QTest::newRow("kc 0.05") << trait << 14 << QByteArray("0.05") << 15 << 15 << true;
    QTest::newRow("kd -1") << trait << 15 << QByteArray("-1") << 16 << 16 << true;
    QTest::newRow("sigma6 -5 where bitum reads none") << bitum << 6 << QByteArray("-5") << 0 << 0 << false;
    QTest::newRow("kc 3.5") << trait << 14 << QByteArray("3.5") << 0 << 0 << false;
    QTest::newRow("SN 0") << bitum << 12 << QByteArray("0") << 0 << 0 << false;
    QTest::newRow("epsi6 marked") << bitum << 7 << QByteArray("999999999") << 0 << 0 << false;
    QTest::newRow("Sh marked not applying") << soil << 13 << QByteArray("111111111") << 0 << 0 << false;
}

// A value that is not a number of its column's form, a modulus, ratio or thermal value no layer can carry, or an input
// of the admissible value's law its field would not take, leaves its line out, named with its line and column; the
// file's other line loads. A blank cell reads as 0 wherever it is.
void TestUserMatLibFile::cellsReadOrRefused()
{
    QFETCH(QByteArray, line);
    QFETCH(int, field);
    QFETCH(QByteArray, value);
    QFETCH(int, refusedAt);
    QFETCH(int, olderRefusedAt);
    QFETCH(bool, outOfRange);
    QList<QByteArray> fields = line.split(';');
    fields[field] = value;
    // The columns of the admissible value's law (sigma6 to kd), refused for another reason than a layer's values.
    const bool law = field >= 6 && field <= 15;
    QTemporaryDir folder;
    const QString path = writeLibrary(
        folder, QStringLiteral("library.csv"),
        "Marque;Nom;Type;Bibliothèque;E;nu\n"
        "!;ub-ok;bitum;Labo T;;0.35;;100;5;;;;0.25;;1.1;;14000;11000;7000;3500;1300;900;Bon;2350;1;2.0;2.1\n" +
            fields.join(';') + "\n");
    QVERIFY(!path.isEmpty());
    const QUrl url = QUrl::fromLocalFile(path);

    MaterialDB db;
    QCOMPARE(db.loadMatFile2(fixture("basic.csv")), 8);
    const int known = line.contains(";Bitum;") ? 1 : 2;
    QCOMPARE(db.loadMatFile2(url), refusedAt ? 1 : known);
    QCOMPARE(db.getMatByNom(QStringLiteral("ub-ok")).size(), 4);
    QCOMPARE(db.lastUrl(), url);
    const QString name = QString::fromUtf8(fields.at(1));
    if (refusedAt) {
        QCOMPARE(db.getMatByNom(name), QList<int>());
        // Said naming the file, the line and the column, and for a value out of range what a layer takes.
        const QString said = db.lastLoadRefusal();
        QVERIFY2(said.contains(path), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("ligne 3, colonne %1 (").arg(refusedAt)), qPrintable(said));
        if (outOfRange && law) {
            QVERIFY2(said.contains(field == 14 ? QStringLiteral("n'est pas un kc que la méthode connaît : un nombre de "
                                                                "0,1 à 3,5 est attendu")
                                               : QStringLiteral("n'est pas une valeur que son champ des valeurs "
                                                                "admissibles prend : un nombre")),
                     qPrintable(said));
        } else if (outOfRange) {
            const QuantityRule rule = field == 5    ? MaterialRules::POISSON
                                      : field == 23 ? MaterialRules::DENSITY
                                      : field == 24 ? MaterialRules::WATER_CONTENT
                                      : field >= 25 ? MaterialRules::CONDUCTIVITY
                                                    : MaterialRules::MODULUS;
            QVERIFY2(said.contains(rule.range()), qPrintable(said));
        }
    } else {
        QCOMPARE(db.lastLoadRefusal(), QString());
        if (known == 2 && (field == 5 || field >= 23)) {
            // The ratio or thermal value as typed, every digit of it.
            const QList<int> at = db.getMatByNom(name);
            QCOMPARE(at.size(), 4);
            const Material *m = db.getMat(at[0], at[1], at[2], at[3]);
            const FrostMat *frost = db.getFrostMat(at[1], m->getIndCatMxGel());
            const double held = field == 5    ? m->getNu()
                                : field == 23 ? frost->getRo()
                                : field == 24 ? frost->getW()
                                : field == 25 ? frost->getLdang()
                                              : frost->getLdag();
            QCOMPARE_NEAR(held, value.trimmed().isEmpty() ? 0.0 : value.toDouble(), 0, "the value of the file");
        }
    }
    QCOMPARE(db.loadMatFile(url), olderRefusedAt ? 1 : 2);

    for (const auto &[columns, column] : {std::pair{UserMatLibReader::Columns::ByType, refusedAt},
                                          std::pair{UserMatLibReader::Columns::All, olderRefusedAt}}) {
        UserMatLibReader reader(QStringList{"bitum", "trait", "beton", "gntSo", "soTrait"});
        QCOMPARE(reader.read(path, columns), UserMatLibReader::Status::Ok);
        QCOMPARE(reader.refusedLines().size(), column ? 1 : 0);
        if (column) {
            const auto refused = !outOfRange ? UserMatLibReader::Status::NotANumber
                                 : law       ? UserMatLibReader::Status::OutOfLaw
                                             : UserMatLibReader::Status::OutOfRange;
            QCOMPARE(reader.refusedLines().first().fault, refused);
            QCOMPARE(reader.errorLine(), 3);
            QCOMPARE(reader.errorField(), column - 1);
            QCOMPARE(reader.errorCell(), QString::fromUtf8(fields.at(column - 1)).trimmed());
        }
    }
}

// A road user's library whose lines leave the four frost cells blank, first line of the file: it loads, and its
// frost values are 0 (which the frost calculation refuses in its own words if the material is used there).
void TestUserMatLibFile::blankFrostCellsLoad()
{
    QTemporaryDir folder;
    const QString path =
        writeLibrary(folder, QStringLiteral("route.csv"),
                     "!;ub-route;bitum;Labo R;;0.35;;100;5;;;;0.25;;1.1;;14000;11000;7000;3500;1300;900;Route;;;;\n"
                     "!;ug-route;trait;Labo R;23000;0.25;0.75;;15;;;;1;0.03;1.4;1;;;;;;;Route;;;;");
    QVERIFY(!path.isEmpty());
    MaterialDB db;
    QCOMPARE(db.loadMatFile2(QUrl::fromLocalFile(path)), 2);
    QCOMPARE(db.lastLoadRefusal(), QString());
    for (const char *name : {"ub-route", "ug-route"}) {
        const QList<int> place = db.getMatByNom(QString::fromLatin1(name));
        QCOMPARE(place.size(), 4);
        const FrostMat *f =
            db.getFrostMat(place[1], db.getMat(place[0], place[1], place[2], place[3])->getIndCatMxGel());
        QCOMPARE(f->getName(), QString::fromLatin1(name));
        QCOMPARE((QList<double>{f->getRo(), f->getW(), f->getLdang(), f->getLdag()}), (QList<double>{0, 0, 0, 0}));
    }
}

// Which file and why: "not found" only for a file that is not there.
void TestUserMatLibFile::refusalNamesTheFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    MaterialDB db;
    const QString missing = folder.filePath(QStringLiteral("absente.csv"));
    QCOMPARE(db.loadMatFile2(QUrl::fromLocalFile(missing)), -1);
    QCOMPARE(db.lastLoadRefusal(),
             QStringLiteral("La bibliothèque de matériaux utilisateurs n'a pas été trouvée au chemin : ") + missing);
    // A folder is there, but is no file to read.
    QCOMPARE(db.loadMatFile2(QUrl::fromLocalFile(folder.path())), -1);
    QVERIFY2(db.lastLoadRefusal().contains(QStringLiteral("« %1 » est refusée").arg(folder.path())),
             qPrintable(db.lastLoadRefusal()));
    QCOMPARE(db.loadMatFile2(fixture("shortline.csv")), 2);
    QVERIFY2(db.lastLoadRefusal().contains(fixture("shortline.csv").toLocalFile()), qPrintable(db.lastLoadRefusal()));
    QVERIFY2(db.lastLoadRefusal().contains(QStringLiteral("la ligne du matériau est incomplète")),
             qPrintable(db.lastLoadRefusal()));
    QCOMPARE(db.loadMatFile2(fixture("nomaterial.csv")), 0);
    QVERIFY2(db.lastLoadRefusal().contains(QStringLiteral("ne contient aucun matériau")),
             qPrintable(db.lastLoadRefusal()));
    QCOMPARE(db.loadMatFile2(fixture("basic.csv")), 8);
    QCOMPARE(db.lastLoadRefusal(), QString());
}

void TestUserMatLibFile::addressForms()
{
    MaterialDB db;
    // The bare path that the user configuration and project files keep, as well as a file URL.
    QCOMPARE(db.loadMatFile2(QUrl(QStringLiteral(TEST_DATA_DIR "/basic.csv"))), 8);
    QCOMPARE(db.get_url(3), QStringLiteral(TEST_DATA_DIR "/basic.csv"));
    QCOMPARE(db.loadMatFile2(QUrl(QStringLiteral("http://example.org/basic.csv"))), -1);
    QCOMPARE(db.loadMatFile2(QUrl()), -1);
}

QTEST_GUILESS_MAIN(TestUserMatLibFile)
#include "tst_usermatlibfile.moc"
