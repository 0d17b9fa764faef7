// The structure text file: both forms written and read back, the variants, and every numbered message of the reader
// reached by a small file.
#include "closeenough.h"
#include "englishcatalogue.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "safefilewriter.h"
#include "stdroadproject.h"
#include "structure.h"
#include "structurefilemessage.h"
#include "structuretextfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

namespace {

// Eleven tab-separated titles in the order in which a long row gives its fields, so FREE_ROW and
// LAST_ROW must keep the same eleven positions. An empty field still counts: the type is empty in
// both rows and shows as two tabs in a row.
const QString COLUMNS = QStringLiteral("épaisseur\tmatériau\tmodule\tnu\ttype mat\tbibliothèque mat\tcode biblio\t"
                                       "index bdd mat\ttempérature\tfréquence\tinterface inférieure\n");
// A row bound to no library: empty type, library name "autre", library number 0 and material index
// 0. The cases that need one wrong field start from these values, so that the reader has nothing
// else to object to.
const QString FREE_ROW = QStringLiteral("0.100\tbb\t5400\t0.350\t\tautre\t0\t0\t15.0\t10.0\t1\n");
// The last row gives the word "infini" where the others give a thickness. The case for message 32
// replaces that word with 10.000 and expects a warning, not a refused file.
const QString LAST_ROW = QStringLiteral("infini\tpf\t50\t0.350\t\tautre\t0\t0\t15.0\t10.0\t0\n");
// The label ends with its tab, so callers append the code directly. Its commas matter: the reader
// quotes this line back with points in their place, which the case for message 25 has to
// reproduce.
const QString CODE_LINE = QStringLiteral("Code de variante (0: pas de variante, 1: épaisseur, 2: module E) :\t");

// A long-form file of two layers: row is the first layer's row, tail what follows the layer rows.
QString longFile(const QString &row = FREE_ROW, const QString &tail = QString(), const QString &count = "2")
{
    // With two layers the lines fall as follows: head 1, kind 2, blank 3, date 4, title 5, layer
    // count 6, column titles 7, rows 8 and 9, variant count 10, variant code 11, final "1" on 12.
    // Expected messages quote these numbers, so adding a line here shifts them. Only a null tail
    // selects the default ending; an empty but non-null one would leave the file without variant
    // lines. The count is plain text and is not checked against the rows, which lets a case claim
    // 0 or 19 layers.
    return QStringLiteral("Vorel 2\nStructure\n\n01/01/2020 à 10:00:00\nTitre\nNombre de couches :\t") + count + "\n" +
           COLUMNS + row + LAST_ROW +
           (tail.isNull() ? QStringLiteral("Nombre de variantes :\t0\n") + CODE_LINE + "0\n1\n" : tail);
}

// Six fields: thickness, modulus, ratio, interface, material and an empty sixth one made by the
// closing tab. Dropping that tab leaves five fields, which is how the case for message 5 is built.
const QString SHORT_ROW = QStringLiteral("0.100\t5400.0\t0.350\t1\tautre\t\n");
// The last row of the short form holds "xxx" in place of an interface. A digit there, as in the
// case for message 29, gives a warning.
const QString SHORT_LAST = QStringLiteral("infini\t50.0\t0.350\txxx\tautre\t\n");

QString shortFile(const QString &row = SHORT_ROW, const QString &tail = QStringLiteral("0   0\n1\n"),
                  const QString &last = SHORT_LAST, const QString &count = "2")
{
    return QStringLiteral("01/01/2020 à 10:00:00\nTitre\n") + count + "\n" + row + last + tail;
}

// The file as a program that writes the form alone would have written it: what follows the final line dropped.
QString withoutSupplement(const QString &content)
{
    // Looks for the first line that is exactly "1" and cuts after its newline, hence the 3
    // characters kept. The content must have no such line earlier: the short form writes its layer
    // count alone on a line, so a one-layer file would be cut there. The files passed in hold two
    // to four layers and a title that is a letter.
    const int at = content.indexOf(QStringLiteral("\n1\n"));
    return at < 0 ? content : content.left(at + 3);
}

QString readFile(const QString &path)
{
    // A file that cannot be opened gives an empty string, the same as an empty file. The tests
    // that edit the text first check that it contains what they are about to replace, so a missing
    // file shows up there.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// Each slot with a table of cases runs once per row, and Qt Test calls init() and cleanup() around
// each of those runs. The table slots themselves run before init(), so they cannot use m_dir or
// m_db; the ones that need material names load a database of their own.
class tst_StructureFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void longFormRoundTrip();
    void thicknessVariantsLongForm();
    void shortFormRoundTripAndBackToLong();
    void modulusVariantsShortForm();
    void historyBlockAndAppending();
    void refusedNamesAndKinds_data();
    void refusedNamesAndKinds();
    void everyMessage_data();
    void everyMessage();
    void failedReadKeepsProject();
    void pageReport_data();
    void pageReport();
    void readBackKeepsTheBaseCourse_data();
    void readBackKeepsTheBaseCourse();
    void typedValuesStayBoundToTheirLibrary_data();
    void typedValuesStayBoundToTheirLibrary();
    void damagedSupplementRefused_data();
    void damagedSupplementRefused();
    void valuesNotCarriedRefused_data();
    void valuesNotCarriedRefused();
    void valuesNotCarriedNotWritten_data();
    void valuesNotCarriedNotWritten();
    void freeLayerKeepsItsType_data();
    void freeLayerKeepsItsType();
    void libraryRatioWrittenAtTheStep_data();
    void libraryRatioWrittenAtTheStep();
    void libraryFieldsOfALongRow_data();
    void libraryFieldsOfALongRow();
    void marksComparedOnReadBack_data();
    void marksComparedOnReadBack();

private:
    // Puts the content in the temporary directory as UTF-8 and returns the URL the project's
    // reader takes. It serves both to create a file and to overwrite a saved one after editing its
    // text.
    QUrl write(const QString &name, const QString &content);
    // Returns a new project at each call, so a test can save from one and read into another that
    // has not seen the file. A reader project therefore starts with three structures of its own,
    // which a refused file must leave in place.
    StdRoadProject *project();
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // A new directory for each run. Cases reuse names such as a.dat and s.txt, and the case for
    // message 2 needs absent.dat not to exist.
    QTemporaryDir *m_dir = nullptr;
    // Owned by the fixture and handed to several projects in the same test, so no project may
    // delete it.
    MaterialDB *m_db = nullptr;
};

void tst_StructureFile::init()
{
    m_dir = new QTemporaryDir;
    m_db = new MaterialDB;
    // The user library must give at least one material, since later tests look up its "Labo A"
    // entries. A failure here stops the test function from running, instead of letting it fail
    // later for an unrelated reason.
    QVERIFY(m_db->loadMatFile2(QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/userlib.csv")), false) > 0);
}

void tst_StructureFile::cleanup()
{
    // Called after each run, including one that stopped at a failed check, so the tests free
    // neither object themselves. Deleting the directory object also removes the files the run
    // wrote.
    delete m_db;
    delete m_dir;
}

QUrl tst_StructureFile::write(const QString &name, const QString &content)
{
    // Truncating matters when a shorter text replaces a longer one, as when the supplement is
    // dropped: the old end must not survive. The file is closed when the function returns, so the
    // bytes are written before the caller opens the URL.
    QFile f(path(name));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(content.toUtf8());
    return QUrl::fromLocalFile(path(name));
}

// Structure 0 with three free layers, structures 1 and 2 as its thickness and modulus variants.
StdRoadProject *tst_StructureFile::project()
{
    auto *p = new StdRoadProject(this);
    p->setMaterialDB(m_db);
    p->setProjectUrl(QUrl::fromLocalFile(path("projet.zmsp")));
    // Values shift with the structure number so that a value read from the wrong structure is
    // noticed. The first two layers are 0.06 m at 5400 MPa and 0.20 m at 23000 MPa in structure 0,
    // then 0.07 at 5401 and 0.25 at 24000, then 0.08 at 5402 and 0.30 at 25000.
    for (int s = 0; s < 3; ++s) {
        p->addNewStructure();
        Structure *st = p->getStruct(s);
        // The material name holds a space and an accented letter, so a round trip shows that the
        // fields are split at tabs and that the text survives as UTF-8.
        st->addLayer(0.06 + 0.01 * s, 5400 + s, 0.35, 0, QStringLiteral("autre"), 0, QStringLiteral("bb é"), QString(),
                     15, 10, 1, 0);
        st->addLayer(0.2 + 0.05 * s, 23000 + 1000 * s, 0.25, 0, QStringLiteral("autre"), 0, QStringLiteral("gc"),
                     QString(), 15, 10, 2, 0);
        // The platform is held with a thickness of 10 m, but both forms write "infini" for it.
        // What comes back therefore depends on the form: 0.1 m from the long one, 10 m from the
        // short one.
        st->addLayer(10, 120 + s, 0.35, 0, QStringLiteral("autre"), 0, QStringLiteral("pf"), QString(), 15, 10, 0, 0);
    }
    return p;
}

void tst_StructureFile::longFormRoundTrip()
{
    StdRoadProject *p = project();
    // The last three arguments are the number of structures to write as variants, the variant code
    // and the form. Here they are 0 and 0 for the base structure alone, and 2 for the long form.
    // The title holds a comma on purpose.
    QVERIFY(p->saveStructureInFile(0, QStringLiteral("Titre 0,10"), QUrl::fromLocalFile(path("s.sru")), 0, 0, 2));
    QFile f(path("s.sru"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    QCOMPARE(lines.at(0), QStringLiteral("Vorel 2"));
    QCOMPARE(lines.at(5), QStringLiteral("Nombre de couches :\t3"));
    // Fixes the written precision: three decimals for the thickness, whole MPa for the modulus,
    // three decimals for the ratio, one for temperature and frequency. The two tabs after the
    // ratio enclose the empty type of a free layer.
    QCOMPARE(lines.at(7), QStringLiteral("0.060\tbb é\t5400\t0.350\t\tautre\t0\t0\t15.0\t10.0\t1"));
    // Seven characters take in the tab, which shows that the word fills the whole field.
    QCOMPARE(lines.at(9).left(7), QStringLiteral("infini\t"));
    QCOMPARE(lines.at(11), CODE_LINE + "0");
    QCOMPARE(lines.at(12), QStringLiteral("1"));

    StdRoadProject *q = project();
    const QStringList messages = q->loadStructureFromFile(QUrl::fromLocalFile(path("s.sru")));
    // Exactly three messages means that the read raised no warning. The tests that want a clean
    // read elsewhere check for this same size.
    QCOMPARE(messages, (QStringList{"chargement OK Vorel2", "Lecture Structure de base OK", "fin"}));
    // The reading project held three structures, and a successful read replaces them all by the
    // one in the file.
    QCOMPARE(q->getStructNb(), 1);
    // The long-form reader turns commas into points, in the title too, so "0,10" comes back as
    // "0.10". The short form leaves the title as it is.
    QCOMPARE(q->getStructureTitle(), QStringLiteral("Titre 0.10"));
    const Structure *s = q->getStruct(0);
    QCOMPARE(s->getLayerNb(), 3);
    QCOMPARE(s->getLayer(0)->getMateriau(), QStringLiteral("bb é"));
    QCOMPARE_NEAR(s->getLayer(0)->getEpaisseur(), 0.06, 1e-12, "written with three decimals");
    QCOMPARE_NEAR(s->getLayer(0)->getModule(), 5400, 0, "the modulus in whole MPa");
    QCOMPARE_NEAR(s->getLayer(2)->getEpaisseur(), 0.1, 0, "the last layer of the long form reads as 0.1 m");
    QCOMPARE(s->getLayer(1)->getInterface(), 2);
    QCOMPARE(s->getLayer(0)->getBibName(), QStringLiteral("autre"));
}

void tst_StructureFile::thicknessVariantsLongForm()
{
    StdRoadProject *p = project();
    // The count of 3 includes the base structure: structure 0 is written in full, and structures 1
    // and 2 give only their thicknesses. That is why the variant count and the structure count are
    // both 3 after reading.
    QVERIFY(p->saveStructureInFile(0, QStringLiteral("T"), QUrl::fromLocalFile(path("v.dat")), 3, 1, 2));
    StdRoadProject *q = project();
    const QStringList messages = q->loadStructureFromFile(QUrl::fromLocalFile(path("v.dat")));
    QCOMPARE(messages.first(), QStringLiteral("chargement OK Vorel2"));
    QCOMPARE(q->getStructNb(), 3);
    QCOMPARE(q->getVariantNb(), 3);
    QCOMPARE(q->getVariantCode(), 1);
    QCOMPARE_NEAR(q->getStruct(0)->getLayer(2)->getEpaisseur(), 0.1, 0, "structure 0's platform");
    for (int s = 1; s < 3; ++s) {
        // In the variant lines the platform has a filler of 999999 instead of a thickness, and the
        // reader stores it as it stands. Only structure 0 gets the 0.1 m given to an "infini" row.
        QCOMPARE_NEAR(q->getStruct(s)->getLayer(2)->getEpaisseur(), 999999, 0, "the variants' platform placeholder");
        QCOMPARE_NEAR(q->getStruct(s)->getLayer(1)->getEpaisseur(), 0.2 + 0.05 * s, 1e-12, "three decimals");
        // Structure 1 held 24000 MPa when it was saved, but under the thickness code the moduli of
        // the variants are not in the file. They come back as the 23000 MPa of structure 0.
        QCOMPARE_NEAR(q->getStruct(s)->getLayer(1)->getModule(), 23000, 0, "copied from structure 0");
    }
}

void tst_StructureFile::shortFormRoundTripAndBackToLong()
{
    StdRoadProject *p = project();
    QVERIFY(p->saveStructureInFile(0, QStringLiteral("Titre 0,10"), QUrl::fromLocalFile(path("s.txt")), 0, 0, 1));
    StdRoadProject *q = project();
    const QStringList messages = q->loadStructureFromFile(QUrl::fromLocalFile(path("s.txt")));
    QCOMPARE(messages.first(), QStringLiteral("chargement OK Vorel1"));
    QCOMPARE(q->getStructureTitle(), QStringLiteral("Titre 0,10"));
    const Structure *s = q->getStruct(0);
    QCOMPARE(s->getLayerNb(), 3);
    QCOMPARE_NEAR(s->getLayer(0)->getModule(), 5400, 0, "written with one decimal");
    QCOMPARE_NEAR(s->getLayer(2)->getEpaisseur(), 10, 0, "the last layer of the short form reads as 10 m");
    // The last row of the short form has no interface number, and the reader marks that with -1.
    // The next save has to accept this value when it writes the long form.
    QCOMPARE(s->getLayer(2)->getInterface(), -1);
    // The supplement gives the free layer back as it was held.
    QCOMPARE(s->getLayer(0)->getBibName(), QStringLiteral("autre"));

    // Written again in the long form, the platform's interface -1 still reads.
    QVERIFY(q->saveStructureInFile(0, QStringLiteral("T"), QUrl::fromLocalFile(path("back.zmss")), 0, 0, 2));
    StdRoadProject *r = project();
    QCOMPARE(r->loadStructureFromFile(QUrl::fromLocalFile(path("back.zmss"))).first(),
             QStringLiteral("chargement OK Vorel2"));
    QCOMPARE(r->getStruct(0)->getLayerNb(), 3);
}

void tst_StructureFile::modulusVariantsShortForm()
{
    StdRoadProject *p = project();
    QVERIFY(p->saveStructureInFile(0, QStringLiteral("T"), QUrl::fromLocalFile(path("m.txt")), 3, 2, 1));
    StdRoadProject *q = project();
    QCOMPARE(q->loadStructureFromFile(QUrl::fromLocalFile(path("m.txt"))).first(),
             QStringLiteral("chargement OK Vorel1"));
    QCOMPARE(q->getStructNb(), 3);
    // Structure 2 holds 23000 + 2 × 1000 = 25000 MPa on its second layer. Under the modulus code
    // this value comes from the variant lines, so reading 23000 here would mean that they were
    // ignored.
    QCOMPARE_NEAR(q->getStruct(2)->getLayer(1)->getModule(), 25000, 0, "four decimals of a whole modulus");
    QCOMPARE_NEAR(q->getStruct(1)->getLayer(0)->getModule(), 5401, 0, "four decimals");
}

void tst_StructureFile::historyBlockAndAppending()
{
    StdRoadProject *p = project();
    // With an empty URL the structure goes to the project's history log. Saving twice shows that
    // the second block is added after the first: the head line must be found two times.
    QVERIFY(p->saveStructureInFile(0, QStringLiteral("T"), QUrl(), 0, 0, 2));
    QVERIFY(p->saveStructureInFile(0, QStringLiteral("T"), QUrl(), 0, 0, 2));
    p->writeStructureInHF(0);
    QFile log(p->historyLogLocalPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    QCOMPARE(text.count(QStringLiteral("Vorel 2\n")), 2);
    // The block written by writeStructureInHF() has no head line, which is why the count above
    // stays at 2. It separates values with spaces and prints them without fixed decimals, 0.06 and
    // not 0.060.
    QVERIFY(text.endsWith(QStringLiteral("\nStructure\n\nepaisseur module nu matériau interface_inférieure\n"
                                         "0.06 5400 0.35 bb é 1\n0.2 23000 0.25 gc 2\ninfini 120 0.35 pf 0\n")));
    // A missing variant is refused, not read past the list.
    QVERIFY(!p->saveStructureInFile(0, QStringLiteral("T"), QUrl::fromLocalFile(path("x.dat")), 5, 1, 2));
    // The project holds three structures and five were asked for. The refusal comes without
    // creating a file, so a failed save leaves nothing behind to be taken for a result.
    QVERIFY(!QFile::exists(path("x.dat")));
    // The directory "no" does not exist, so the save has to report failure and not create it
    // silently.
    QVERIFY(!p->saveStructureInFile(0, QStringLiteral("T"), QUrl::fromLocalFile(path("no/x.dat")), 0, 0, 2));
}

void tst_StructureFile::refusedNamesAndKinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("content");
    // The content is valid in this case and the next, so the name alone causes the refusal. The
    // extension is compared with its case: "dat" is accepted in other tests and "DAT" is not.
    QTest::newRow("upper-case extension") << "s.DAT" << longFile();
    QTest::newRow("other extension") << "s.csv" << longFile();
    // Only the second line changes. A file that announces equivalent-temperature moduli has the
    // same head but must not be read as an ordinary structure.
    QTest::newRow("equivalent-temperature form")
        << "teq.dat" << QString(longFile()).replace("Structure\n", "Structure (Module température équivalente)\n");
    QTest::newRow("four lines") << "short.dat"
                                << "Vorel 2\nStructure\n\nx\n";
    // One blank after the head is enough for a refusal, so the head line is compared exactly and
    // not trimmed.
    QTest::newRow("head with a trailing blank")
        << "blank.dat" << QString(longFile()).replace("Vorel 2\n", "Vorel 2 \n");
}

void tst_StructureFile::refusedNamesAndKinds()
{
    QFETCH(QString, name);
    QFETCH(QString, content);
    StdRoadProject *p = project();
    const QStringList messages = p->loadStructureFromFile(write(name, content));
    // These refusals all give the same two messages. Nothing of the file has been applied by then,
    // so the project still has its three structures.
    QCOMPARE(messages, (QStringList{StructureFileMessage::text(3), "fin"}));
    QCOMPARE(p->getStructNb(), 3);
}

void tst_StructureFile::everyMessage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("content");
    // The code and the three columns after it are the arguments of StructureFileMessage::text(),
    // which builds the expected sentence. Their meaning depends on the message: n is a field count
    // for message 5 and a line number for message 10.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("q");

    // Materials of the loaded libraries the binding cases refer to.
    MaterialDB db;
    // The database of the fixture does not exist while this table is built, so the same user
    // library is loaded into a local one. Names and values taken from it then match those the
    // reader will find.
    db.loadMatFile2(QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/userlib.csv")), false);
    // Taking the name, ratio and modulus from the loaded material keeps the rows below right even
    // if the library's figures change. A fixed number could become wrong and trigger another
    // message than the one under test.
    const Material *bb = db.getMat(0, 1, 1, 0);
    QVERIFY(bb);
    const QString bbName = bb->getNom();
    const QString bbNu = QString::number(bb->getNu(), 'f', 3);
    // The modulus is asked for at 15 degrees and 10 Hz because libRow() writes these same values
    // in its temperature and frequency fields. At any other pair the row could raise the modulus
    // warning instead of the intended one.
    const QString bbE = QString::number(bb->getE(15.0, 10.0));
    // Builds a long row bound to a library. Each case passes one wrong argument among right ones,
    // since a second error could be met first and hide the message wanted.
    auto libRow = [&](const QString &name, const QString &e, const QString &nu, const QString &type, const QString &lib,
                      const QString &num, const QString &index) {
        return "0.100\t" + name + "\t" + e + "\t" + nu + "\t" + type + "\t" + lib + "\t" + num + "\t" + index +
               "\t15.0\t10.0\t1\n";
    };
    // The number written in a row is the library's index in the database plus one, since 0 stands
    // for no library. This library, at index 1, is therefore written "2", and the user library at
    // index 3 is written "4".
    const QString lib1 = db.get_bibName(1);
    const QString user = db.get_bibName(3);
    const QString variants = QStringLiteral("Nombre de variantes :\t");
    const QString end = "1\n";

    // For this message n is the number of the form, 2 for a long file.
    QTest::newRow("0 success") << "a.dat" << longFile() << 0 << 2 << ""
                               << "";
    QTest::newRow("1 base read") << "a.dat" << longFile() << 1 << 0 << ""
                                 << "";
    // The null content tells the test not to create the file at all. An empty but non-null string
    // would create an empty file and lead to a different refusal.
    QTest::newRow("2 cannot open") << "absent.dat" << QString() << 2 << 0 << ""
                                   << "";
    QTest::newRow("3 refused name") << "a.DAT" << longFile() << 3 << 0 << ""
                                    << "";
    QTest::newRow("4 short layer count") << "a.txt" << shortFile(SHORT_ROW, "0   0\n1\n", SHORT_LAST, "0") << 4 << 0
                                         << ""
                                         << "";
    // Five fields where six are needed. The message gives the number of fields found, the line of
    // the file, 4 because the date, title and count come first, and the text of that line.
    QTest::newRow("5 short field count") << "a.txt" << shortFile("0.100\t5400.0\t0.350\t1\tautre\n") << 5 << 5 << "4"
                                         << "0.100\t5400.0\t0.350\t1\tautre";
    QTest::newRow("6 short thickness") << "a.txt" << shortFile("abc\t5400.0\t0.350\t1\tautre\t\n") << 6 << 1 << "abc"
                                       << "";
    QTest::newRow("7 short modulus") << "a.txt" << shortFile("0.1\t-1\t0.350\t1\tautre\t\n") << 7 << 1 << "-1"
                                     << "";
    QTest::newRow("8 short ratio") << "a.txt" << shortFile("0.1\t5400\t0.6\t1\tautre\t\n") << 8 << 1 << "0.6"
                                   << "";
    QTest::newRow("9 short interface") << "a.txt" << shortFile("0.1\t5400\t0.35\t3\tautre\t\n") << 9 << 1 << "3"
                                       << "";
    // Here n is the line number: date, title, count and two rows make five lines, so the variant
    // line is the sixth.
    QTest::newRow("10 short variant count") << "a.txt" << shortFile(SHORT_ROW, "51   0\n1\n") << 10 << 6 << "51"
                                            << "";
    QTest::newRow("11 short variant code") << "a.txt" << shortFile(SHORT_ROW, "2   3\n1\n") << 11 << 6 << "3"
                                           << "";
    // The variant count includes the base structure, so a count of 2 calls for one value per
    // layer. The line gives two.
    QTest::newRow("12 short variants count")
        << "a.txt" << shortFile(SHORT_ROW, "2   2\n  100.0  200.0\n1\n") << 12 << 2 << "1"
        << "";
    // The layer of a variant value is numbered from 1, as in every other message.
    QTest::newRow("13 short variant value") << "a.txt" << shortFile(SHORT_ROW, "2   2\n  abc\n1\n") << 13 << 1 << "1"
                                            << "";
    QTest::newRow("14 long layer count 0") << "a.dat" << longFile(FREE_ROW, QString(), "0") << 14 << 0 << ""
                                           << "";
    QTest::newRow("14 long layer count 19") << "a.dat" << longFile(FREE_ROW, QString(), "19") << 14 << 0 << ""
                                            << "";
    // Without the tab the count is no longer a field of its own, so the line has no count to read
    // even though the digit is there. The result is the same message as for a count out of range.
    QTest::newRow("14 long count without field")
        << "a.dat" << QString(longFile()).replace(":\t2\n", ":2\n") << 14 << 0 << ""
        << "";
    const QString tenFields = "0.100\tbb\t5400\t0.350\t\tautre\t0\t0\t15.0\t10.0";
    QTest::newRow("15 long field count") << "a.dat" << longFile(tenFields + "\n") << 15 << 10 << "8" << tenFields;
    QTest::newRow("16 long thickness") << "a.dat" << longFile("-1\tbb\t5400\t0.35\t\tautre\t0\t0\t15\t10\t1\n") << 16
                                       << 1 << "-1"
                                       << "";
    QTest::newRow("17 long modulus") << "a.dat" << longFile("0.1\tbb\tx\t0.35\t\tautre\t0\t0\t15\t10\t1\n") << 17 << 1
                                     << "x"
                                     << "";
    QTest::newRow("18 long ratio") << "a.dat" << longFile("0.1\tbb\t5400\t0.7\t\tautre\t0\t0\t15\t10\t1\n") << 18 << 1
                                   << ""
                                   << "";
    QTest::newRow("19 long library number")
        << "a.dat" << longFile("0.1\tbb\t5400\t0.35\t\tautre\t1000\t0\t15\t10\t1\n") << 19 << 1 << "1000"
        << "";
    QTest::newRow("20 long material index")
        << "a.dat" << longFile("0.1\tbb\t5400\t0.35\t\tautre\t0\t-1\t15\t10\t1\n") << 20 << 1 << "-1"
        << "";
    QTest::newRow("21 long temperature") << "a.dat" << longFile("0.1\tbb\t5400\t0.35\t\tautre\t0\t0\t-20\t10\t1\n")
                                         << 21 << 1 << "-20"
                                         << "";
    QTest::newRow("22 long frequency") << "a.dat" << longFile("0.1\tbb\t5400\t0.35\t\tautre\t0\t0\t15\t31\t1\n") << 22
                                       << 1 << "31"
                                       << "";
    QTest::newRow("23 long interface") << "a.dat" << longFile("0.1\tbb\t5400\t0.35\t\tautre\t0\t0\t15\t10\t3\n") << 23
                                       << 1 << "3"
                                       << "";
    QTest::newRow("24 long variant count")
        << "a.dat" << longFile(FREE_ROW, variants + "51\n" + CODE_LINE + "0\n1\n") << 24 << 10 << variants + "51"
        << "";
    // The reader quotes the line after turning commas into points, so the expected text needs the
    // same replacement in the label. The code 3 is refused: the other tests use 0, 1 and 2.
    QTest::newRow("25 long variant code") << "a.dat" << longFile(FREE_ROW, variants + "2\n" + CODE_LINE + "3\n1\n")
                                          << 25 << 11 << QString(CODE_LINE).replace(',', '.') + "3"
                                          << "";
    // A count of 3 calls for two values on each layer's line. The first layer gives only 0.200
    // while the platform's line is complete, so the fault can only be reported on the first one.
    QTest::newRow("26 long variants one short")
        << "a.dat" << longFile(FREE_ROW, variants + "3\n" + CODE_LINE + "1\n0.200\t\n999999\t999999\t\n1\n") << 26 << 1
        << "2"
        << "";
    QTest::newRow("27 long variant value")
        << "a.dat" << longFile(FREE_ROW, variants + "2\n" + CODE_LINE + "1\n-5\t\n999999\t\n1\n") << 27 << 1 << "1"
        << "";
    // From this message to number 40 the reader warns and still loads the file. The cases differ
    // from those above in that the first message must still announce success.
    QTest::newRow("28 short last thickness")
        << "a.txt" << shortFile(SHORT_ROW, "0   0\n1\n", "10\t50\t0.35\txxx\tautre\t\n") << 28 << 0 << ""
        << "";
    QTest::newRow("29 short last interface")
        << "a.txt" << shortFile(SHORT_ROW, "0   0\n1\n", "infini\t50\t0.35\t0\tautre\t\n") << 29 << 0 << ""
        << "";
    QTest::newRow("30 short unknown material")
        << "a.txt" << shortFile("0.1\t5400\t0.35\t1\tzzz\t\n") << 30 << 0 << "zzz"
        << "";
    // Name and ratio are those of the loaded material and the modulus of 1 is not, so the search
    // gets as far as comparing moduli.
    QTest::newRow("31 short modulus differs")
        << "a.txt" << shortFile("0.1\t1\t" + bbNu + "\t1\t" + bbName + "\t\n") << 31 << 0 << bbName << "";
    QTest::newRow("32 long last thickness")
        << "a.dat" << QString(longFile()).replace("infini\tpf", "10.000\tpf") << 32 << 0 << ""
        << "";
    // The number 2 points to a loaded library, but the name beside it says "autre". Number and
    // name are checked against each other, and a mismatch is a warning.
    QTest::newRow("33 long library name")
        << "a.dat" << longFile(libRow(bbName, bbE, bbNu, "bitum", "autre", "2", "0")) << 33 << 1 << ""
        << "";
    QTest::newRow("34 long material index")
        << "a.dat" << longFile(libRow(bbName, bbE, bbNu, "bitum", lib1, "2", "9999")) << 34 << 1 << ""
        << "";
    QTest::newRow("35 long material name")
        << "a.dat" << longFile(libRow("autre nom", bbE, bbNu, "bitum", lib1, "2", "0")) << 35 << 1 << ""
        << "";
    QTest::newRow("36 long unknown type")
        << "a.dat" << longFile(libRow(bbName, bbE, bbNu, "xyz", lib1, "2", "0")) << 36 << 1 << ""
        << "";
    QTest::newRow("37 long ratio differs")
        << "a.dat" << longFile(libRow(bbName, bbE, "0.100", "bitum", lib1, "2", "0")) << 37 << 1 << ""
        << "";
    QTest::newRow("38 long modulus differs")
        << "a.dat" << longFile(libRow(bbName, "1", bbNu, "bitum", lib1, "2", "0")) << 38 << 1 << ""
        << "";
    // Number 5 is beyond the libraries loaded for this test, so the message names the library as
    // the file gives it.
    QTest::newRow("39 long library not loaded")
        << "a.dat" << longFile(libRow(bbName, bbE, bbNu, "bitum", "Labo Z", "5", "0")) << 39 << 1 << "Labo Z"
        << "";
    // Here the library is loaded and the material is not in it. The message needs both names,
    // which makes this one of the few cases that fill q.
    QTest::newRow("40 long material not in library")
        << "a.dat" << longFile(libRow("inconnu", bbE, bbNu, "bitum", user, "4", "0")) << 40 << 1 << "inconnu" << user;
    QTest::newRow("41 fin") << "a.dat" << longFile() << 41 << 0 << ""
                            << "";
    // Two numbers followed by a third word: the line is refused as a whole and quoted, before its
    // count or code is judged.
    QTest::newRow("42 short variant line") << "a.txt" << shortFile(SHORT_ROW, "2  1  x\n1\n") << 42 << 0 << "2  1  x"
                                           << "";
    QTest::newRow("43 long variant line")
        << "a.dat" << longFile(FREE_ROW, variants + "2\tx\n" + CODE_LINE + "0\n" + end) << 43 << 0 << variants + "2\tx"
        << "";
}

void tst_StructureFile::everyMessage()
{
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(int, code);
    QFETCH(int, n);
    QFETCH(QString, p);
    QFETCH(QString, q);
    // The local variable hides the method of the same name, hence the call through this.
    StdRoadProject *project = this->project();
    const QUrl url = content.isNull() ? QUrl::fromLocalFile(path(name)) : write(name, content);
    const QStringList messages = project->loadStructureFromFile(url);
    // The expected sentence may be only the start of the message received, because the reader can
    // add details to a refused field. That is why the search compares beginnings and the fuller
    // text is checked separately.
    const QString expected = StructureFileMessage::text(code, n, p, q);
    // A field refused is followed by its line, its text and what it must be.
    const auto found = std::find_if(messages.begin(), messages.end(),
                                    [&expected](const QString &m) { return m.startsWith(expected); });
    QVERIFY2(found != messages.end(), qPrintable(messages.join(" | ") + " lacks " + expected));
    // A longer message is accepted only if the addition gives the line of the file and the values
    // allowed. Any other difference is a failure.
    if (*found != expected)
        QVERIFY2(found->contains(QStringLiteral(" (ligne ")) && found->contains(QStringLiteral("valeurs admises : ")),
                 qPrintable(*found));
    QCOMPARE(messages.last(), QStringLiteral("fin"));
    // Codes 0, 1 and 41 report progress and 28 to 40 are warnings; the remaining ones stop the
    // reading. A new message needs a place in this condition, or its case will expect the wrong
    // first line.
    const bool error = (code >= 2 && code <= 27) || code >= 42;
    // The success line comes first exactly when there is no error, so this checks both directions:
    // an error must not be announced as a success, and a warning must not suppress it.
    QCOMPARE(messages.first() == QStringLiteral("chargement OK Vorel2") ||
                 messages.first() == QStringLiteral("chargement OK Vorel1"),
             !error);
}

void tst_StructureFile::failedReadKeepsProject()
{
    StdRoadProject *p = project();
    const Structure *before = p->getStruct(0);
    // The rows are valid and the mistake comes later, in the variant lines, where one value is
    // missing out of two. By then the reader has already parsed a complete base structure, which
    // is what makes this the interesting case.
    const QStringList messages = p->loadStructureFromFile(write(
        "v.dat", longFile(FREE_ROW, "Nombre de variantes :\t3\n" + CODE_LINE + "1\n0.200\t\n999999\t999999\t\n1\n")));
    QVERIFY(!messages.contains(QStringLiteral("Lecture Structure de base OK")));
    QCOMPARE(p->getStructNb(), 3);
    // Compares addresses: the very same object must still be in place, so a project that was
    // emptied and rebuilt with equal values would fail too.
    QCOMPARE(p->getStruct(0), before);
    QCOMPARE(p->getStructureTitle(), QString());
}

void tst_StructureFile::pageReport_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("loaded");
    // 0 for nothing to say, 1 for warnings on a file that was loaded, 2 for an error. When both
    // kinds occur the error decides, as the row with messages 40 and 26 shows.
    QTest::addColumn<int>("severity");
    // Codes of the messages the report must list, in that order.
    QTest::addColumn<QList<int>>("listed");

    MaterialDB db;
    db.loadMatFile2(QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/userlib.csv")), false);
    const QString user = db.get_bibName(3);
    // The library number 4 stands for the user library at index 3, which is loaded, so the unknown
    // material is the first thing the reader can complain about.
    const QString unknownMaterial = "0.100\tinconnu\t5400\t0.350\tbitum\t" + user + "\t4\t0\t15.0\t10.0\t1\n";
    // Three structures need two values per layer and the first line has one. Put after valid rows
    // it gives a pure error, and after the unknown material a warning followed by an error.
    const QString badVariants = "Nombre de variantes :\t3\n" + CODE_LINE + "1\n0.200\t\n999999\t999999\t\n1\n";

    QTest::newRow("clean file") << longFile() << true << 0 << QList<int>{};
    // The base structure is taken, and its warning is still shown.
    QTest::newRow("warning only") << longFile(unknownMaterial) << true << 1 << QList<int>{40};
    QTest::newRow("error") << longFile(FREE_ROW, badVariants) << false << 2 << QList<int>{26};
    QTest::newRow("warning then error") << longFile(unknownMaterial, badVariants) << false << 2 << QList<int>{40, 26};
    QTest::newRow("not a structure file") << QStringLiteral("bonjour\n") << false << 2 << QList<int>{3};
}

void tst_StructureFile::pageReport()
{
    QFETCH(QString, content);
    QFETCH(bool, loaded);
    QFETCH(int, severity);
    QFETCH(QList<int>, listed);
    StdRoadProject *p = project();
    const Structure *before = p->getStruct(0);
    const QUrl url = write("r.dat", content);
    // The plain reading gives the messages the report is built from.
    const QStringList messages = this->project()->loadStructureFromFile(url);

    const QVariantMap report = p->loadStructureFileReport(url);
    QCOMPARE(report.value("loaded").toBool(), loaded);
    QCOMPARE(report.value("severity").toInt(), severity);
    // The pointer is compared and never followed, since the structure it named may have been
    // replaced by a successful read.
    QCOMPARE(p->getStruct(0) == before, !loaded);
    const QString text = report.value("text").toString();
    const QString title = report.value("title").toString();
    QCOMPARE(title, severity == 2 ? QStringLiteral("Erreur") : severity == 1 ? QStringLiteral("Avertissement") : "");
    QCOMPARE(text.startsWith(QStringLiteral("Lecture impossible du fichier")), severity == 2);
    if (severity > 0)
        QVERIFY(text.contains(path("r.dat")));
    else
        QVERIFY(text.isEmpty());
    // Each search starts after the end of the message found before it, so the check covers the
    // order of the messages as well as their presence. For a warning then an error, the error must
    // be found beyond the warning.
    int from = 0;
    for (int code : listed) {
        QString expected;
        for (const QString &m : messages) {
            // The full message contains details that the table does not give, so it is recognised
            // by the first 15 characters of its text and then taken whole from the plain reading.
            // If two messages share that beginning, the later one is kept.
            if (m.startsWith(StructureFileMessage::text(code).left(15)))
                expected = m;
        }
        QVERIFY2(!expected.isEmpty(), qPrintable(QString::number(code) + " not read: " + messages.join(" | ")));
        const int at = text.indexOf(expected, from);
        QVERIFY2(at >= from, qPrintable(expected + " missing or out of order in " + text));
        from = at + expected.size();
    }
}

// The base course goes with the layers in the files this program writes, in either form, and comes back whatever
// structure is shown. A file holding its rows alone has none: read over the same layers, the
// structure keeps the base course marked on the one shown; over other layers it comes without one.
void tst_StructureFile::readBackKeepsTheBaseCourse_data()
{
    // The height is the expected thickness of the base course after reading, with 0 for none. The
    // test derives the expected marks from it as well.
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("supplement");
    QTest::addColumn<bool>("sameLayers");
    QTest::addColumn<double>("height");
    for (int format : {2, 1}) {
        const QString form = format == 2 ? QStringLiteral("long, ") : QStringLiteral("short, ");
        QTest::newRow(qPrintable(form + "over other layers")) << format << true << false << 0.26;
        QTest::newRow(qPrintable(form + "over the same layers")) << format << true << true << 0.26;
        // The short form alone binds the rows among every library, the first that holds the material first: the
        // layers are no longer those shown.
        QTest::newRow(qPrintable(form + "rows alone, over the same layers"))
            << format << false << true << (format == 2 ? 0.26 : 0.0);
        QTest::newRow(qPrintable(form + "rows alone, over other layers")) << format << false << false << 0.0;
    }
}

void tst_StructureFile::readBackKeepsTheBaseCourse()
{
    QFETCH(int, format);
    QFETCH(bool, supplement);
    QFETCH(bool, sameLayers);
    QFETCH(double, height);
    StdRoadProject saved;
    saved.setMaterialDB(m_db);
    saved.addNewStructure();
    // The default structure has four layers with the base course on the second and third, and
    // materials taken from a library. The two checks below guard these assumptions, since the
    // expected values depend on them.
    saved.getStruct(0)->initMStruct();
    QCOMPARE(saved.getStruct(0)->getLayer(3)->getMatType(), QStringLiteral("plateForme"));
    QCOMPARE_NEAR(saved.getStruct(0)->getHAssise(), 0.26, 1e-12, "layers 2 and 3 of the default structure");
    // The same .txt name serves for both forms. The success message checked after reading shows
    // that the form is recognised from the content and not from the extension.
    QVERIFY(saved.saveStructureInFile(0, QStringLiteral("t"), QUrl::fromLocalFile(path("kept.txt")), 0, 0, format));
    if (!supplement)
        write("kept.txt", withoutSupplement(readFile(path("kept.txt"))));

    // The structure shown before reading is part of the case: either the same default structure,
    // or the three free layers of project(), which cannot match.
    StdRoadProject *read = sameLayers ? new StdRoadProject(this) : project();
    if (sameLayers) {
        read->setMaterialDB(m_db);
        read->addNewStructure();
        read->getStruct(0)->initMStruct();
    }
    const QStringList messages = read->loadStructureFromFile(QUrl::fromLocalFile(path("kept.txt")));
    QCOMPARE(messages.first(),
             format == 2 ? QStringLiteral("chargement OK Vorel2") : QStringLiteral("chargement OK Vorel1"));
    const Structure *s = read->getStruct(0);
    QCOMPARE(s->getLayerNb(), 4);
    // With the supplement or the long rows the platform returns to library number 3, where it came
    // from. From the short rows alone it is bound to number 1, the first library found to hold the
    // material.
    QCOMPARE(s->getLayer(3)->getBibNum(), supplement || format == 2 ? 3 : 1);
    if (format == 2 || supplement)
        QCOMPARE(s->getLayer(3)->getMatType(), QStringLiteral("plateForme"));
    const bool kept = height > 0;
    // Top and bottom are layer indexes from 0, with -1 for no base course. The layers carry the
    // matching marks, 1 on the top one and 2 on the bottom one, and the two records must agree.
    QCOMPARE(s->getTopAssise(), kept ? 1 : -1);
    QCOMPARE(s->getBottomAssise(), kept ? 2 : -1);
    QCOMPARE(s->getLayer(1)->getAssise(), kept ? 1 : 0);
    QCOMPARE(s->getLayer(2)->getAssise(), kept ? 2 : 0);
    QCOMPARE_NEAR(s->getHAssise(), height, 1e-12, "the sum of the base-course layers' thicknesses");
}

// A layer bound to a library whose Poisson's ratio was typed on the page stays bound, at its own temperature and
// frequency, in both forms: the supplement marks the ratio typed over the library's, and the reader keeps the value
// marked. An asphalt's modulus is its material's at its temperature and frequency, never typed: the supplement never
// marks it, and a layer holding another one is not written; a file an older program wrote with the mark (a modulus
// typed over the library's) still reads back bound with the modulus marked. The library's values are still checked
// where they were not typed: a modulus that is no longer the library's (the library or the row changed since) makes
// the layer free with the warning of the form, and a file holding its rows alone keeps its warnings.
void tst_StructureFile::typedValuesStayBoundToTheirLibrary_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("edit");
    // Number of the warning expected, or -1 when the layer must come back bound to its library
    // without any warning.
    QTest::addColumn<int>("warning");
    QTest::addColumn<double>("typedOver"); // MPa over the library's modulus; 0 for the library's own
    for (int format : {2, 1}) {
        const QString form = format == 2 ? QStringLiteral("long, ") : QStringLiteral("short, ");
        QTest::newRow(qPrintable(form + "as written")) << format << "" << -1 << 0.0;
        QTest::newRow(qPrintable(form + "modulus marked typed above the library's")) << format << "" << -1 << 1234.0;
        QTest::newRow(qPrintable(form + "modulus marked typed below the library's")) << format << "" << -1 << -1.0;
        // Without the supplement nothing says that the ratio of 0.32 was typed, so it simply
        // differs from the library's. The long form reports the ratio with message 37, and the
        // short form finds no matching material and uses message 30.
        QTest::newRow(qPrintable(form + "rows alone")) << format << "rows alone" << (format == 2 ? 37 : 30) << 0.0;
        QTest::newRow(qPrintable(form + "modulus no longer the library's")) << format << "modulus" << 38 << 0.0;
    }
}

void tst_StructureFile::typedValuesStayBoundToTheirLibrary()
{
    QFETCH(int, format);
    QFETCH(QString, edit);
    QFETCH(int, warning);
    QFETCH(double, typedOver);
    const int bib = m_db->indexOfBib(QStringLiteral("Labo A"));
    // User libraries come after the first three, so an index of 2 or less would mean that the name
    // was found elsewhere or not at all.
    QVERIFY(bib > 2);
    const Material *m = m_db->getMat(0, bib, QStringLiteral("ub-bb"));
    QVERIFY(m);
    const int modulus = m->getE(38.0, 17.0);
    // The test needs a ratio that differs from the library's, otherwise the supplement would have
    // nothing to mark as typed.
    QVERIFY(m->getNu() != 0.32);
    // The modulus the layer should have in the end: the library's own, or that value shifted by
    // 1234 or by -1 MPa.
    const double held = modulus + typedOver;
    StdRoadProject saved;
    saved.setMaterialDB(m_db);
    saved.addNewStructure();
    Structure *s = saved.getStruct(0);
    s->addLayer(0.08, held, 0.32, bib + 1, QStringLiteral("Labo A"), 0, QStringLiteral("ub-bb"),
                QStringLiteral("bitum"), 38, 17, 2, 0);
    s->addLayer(10, 50, 0.35, 0, QStringLiteral("autre"), 0, QStringLiteral("pf"), QString(), 15, 10, 1, 0);
    if (typedOver != 0) {
        // Another modulus than its material's is not written; the file is made as an older program wrote it.
        QVERIFY(
            !saved.saveStructureInFile(0, QStringLiteral("t"), QUrl::fromLocalFile(path("typed.txt")), 0, 0, format));
        QVERIFY(!QFile::exists(path("typed.txt")));
        // The refusal is checked first, then the library's modulus is put back so that a file can
        // be saved. The typed modulus and its mark are added to the text further down.
        s->getLayer(0)->setModule(modulus);
    }
    QVERIFY(saved.saveStructureInFile(0, QStringLiteral("t"), QUrl::fromLocalFile(path("typed.txt")), 0, 0, format));
    QString content = readFile(path("typed.txt"));
    // The supplement's line of the first layer ends with the modulus and ratio typed marks and the base-course mark.
    QStringList lines = content.split(QLatin1Char('\n'));
    // The column titles of the supplement locate its layer lines, the first layer's being the next
    // one. Searching for them avoids a fixed line number, which would differ between the two
    // forms.
    const int columns = lines.indexOf(StructureTextFile::supplementColumns(format == 2));
    QVERIFY2(columns > 0 && columns + 1 < lines.size(), qPrintable(content));
    QStringList fields = lines.at(columns + 1).split(QLatin1Char('\t'));
    QVERIFY(fields.size() >= 3);
    // The last three fields read: modulus not typed, ratio typed, no base course. Only the ratio
    // is marked because the layer holds the library's modulus at 38 degrees and 17 Hz.
    QCOMPARE(fields.mid(fields.size() - 3), (QStringList{"0", "1", "0"}));
    // The long form writes a whole modulus and the short form one decimal. The tab is part of the
    // searched text so that the match ends with the field.
    const QString written = QString::number(modulus) + (format == 2 ? "\t" : ".0\t");
    if (typedOver != 0) {
        QVERIFY(content.contains(written));
        content.replace(written, QString::number(held) + (format == 2 ? "\t" : ".0\t"));
        // The text has changed, so it is split again before the mark is set. No line was added or
        // removed, and the index found earlier still points to the titles.
        lines = content.split(QLatin1Char('\n'));
        fields[fields.size() - 3] = QStringLiteral("1");
        lines[columns + 1] = fields.join(QLatin1Char('\t'));
        content = lines.join(QLatin1Char('\n'));
    }
    if (edit == QLatin1String("rows alone"))
        content = withoutSupplement(content);
    // The modulus in the row is raised by 1 MPa while its mark stays 0. The file then claims a
    // library value that the library does not give, which has to free the layer.
    if (edit == QLatin1String("modulus")) {
        QVERIFY(content.contains(written));
        content.replace(written, QString::number(modulus + 1) + (format == 2 ? "\t" : ".0\t"));
    }
    write("typed.txt", content);

    StdRoadProject *read = project();
    const QStringList messages = read->loadStructureFromFile(QUrl::fromLocalFile(path("typed.txt")));
    const Layer *l = read->getStruct(0)->getLayer(0);
    if (warning < 0) {
        // Three messages mean a load without warnings. The layer must then have its library,
        // material and type back, and also the temperature and frequency at which its modulus was
        // taken.
        QCOMPARE(messages.size(), 3);
        QCOMPARE(l->getBibNum(), bib + 1);
        QCOMPARE(l->getBibName(), QStringLiteral("Labo A"));
        QCOMPARE(l->getMateriau(), QStringLiteral("ub-bb"));
        QCOMPARE(l->getMatType(), QStringLiteral("bitum"));
        QCOMPARE_NEAR(l->getNu(), 0.32, 0, "the ratio typed");
        QCOMPARE_NEAR(l->getModule(), held, 0,
                      typedOver != 0 ? "the modulus typed" : "the library's at 38 degC and 17 Hz");
        QCOMPARE_NEAR(l->getTemperature(), 38, 0, "the layer's own");
        QCOMPARE_NEAR(l->getFrequence(), 17, 0, "the layer's own");
        QCOMPARE(l->getInterface(), 2);
        return;
    }
    // Message 30 names the material, and the other two give the layer, numbered from 1.
    const QString expected = warning == 30 ? StructureFileMessage::text(30, 0, QStringLiteral("ub-bb"))
                                           : StructureFileMessage::text(warning, 1);
    QVERIFY2(messages.contains(expected), qPrintable(messages.join(" | ") + " lacks " + expected));
    QCOMPARE(l->getBibNum(), 0);
    // The freed layer loses the 38 degrees of the file and takes 15.
    QCOMPARE_NEAR(l->getTemperature(), 15, 0, "a free layer's");
}

// A supplement that does not give every layer as this program writes it is refused with its line; the structure
// shown stays.
void tst_StructureFile::damagedSupplementRefused_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("line");

    // The long form of project(): three layers, the final line 13, the supplement's mark on 14, its column titles on
    // 15, the layers on 16 to 18; the short form's layers are on lines 11 to 13.
    const QString first = QStringLiteral("assise\n0\t0\t0\n");
    // Starts with a newline followed by a tab, that is, a line whose first field, the type, is
    // empty. The rows of the short form begin with a thickness, so they cannot match.
    const QString shortFirst = QStringLiteral("\n\tautre\t0\t0\t15.0\t");
    // The count in the supplement must agree with the number of rows, three here. The error is
    // placed on the line of the count and not on the layers.
    QTest::newRow("long, count") << 2 << "Suite des couches :\t3"
                                 << "Suite des couches :\t2" << 14;
    QTest::newRow("long, columns") << 2 << "nu saisi\tassise"
                                   << "nu\tassise" << 15;
    QTest::newRow("long, flag 2") << 2 << first << "assise\n0\t2\t0\n" << 16;
    QTest::newRow("long, base course 5") << 2 << first << "assise\n0\t0\t5\n" << 16;
    QTest::newRow("long, a field more") << 2 << first << "assise\n0\t0\t0\t0\n" << 16;
    QTest::newRow("long, cut short") << 2 << ""
                                     << "" << 18;
    // Marks no writer makes: on the platform, a bottom above its top, a top never closed.
    const QString marks = QStringLiteral("assise\n0\t0\t0\n0\t0\t0\n0\t0\t0\n");
    QTest::newRow("long, base course on the platform") << 2 << marks << "assise\n0\t0\t0\n0\t0\t0\n0\t0\t4\n" << 18;
    QTest::newRow("long, bottom above top") << 2 << marks << "assise\n0\t0\t2\n0\t0\t1\n0\t0\t0\n" << 16;
    QTest::newRow("long, top never closed") << 2 << marks << "assise\n0\t0\t1\n0\t0\t0\n0\t0\t0\n" << 17;
    QTest::newRow("short, temperature 70") << 1 << shortFirst << "\n\tautre\t0\t0\t70.0\t" << 11;
    // A free layer is written with the index 0 and its own library name; a library layer at 2 Hz at least.
    QTest::newRow("short, no library but an index") << 1 << shortFirst << "\n\tautre\t0\t3\t15.0\t" << 11;
    QTest::newRow("short, no library but a library's name") << 1 << shortFirst << "\n\tLabo A\t0\t0\t15.0\t" << 11;
    // The search text is extended by the frequency because type, library, number and frequency all
    // have to change together to describe a library layer at 0 Hz.
    QTest::newRow("short, library layer at 0 Hz") << 1 << shortFirst + "10.0"
                                                  << "\nbitum\tLabo A\t1\t0\t15.0\t0.0" << 11;
    QTest::newRow("short, library number") << 1 << shortFirst << "\n\tautre\tx\t0\t15.0\t" << 11;
}

void tst_StructureFile::damagedSupplementRefused()
{
    QFETCH(int, format);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, line);
    StdRoadProject *p = project();
    QVERIFY(p->saveStructureInFile(0, QStringLiteral("T"), QUrl::fromLocalFile(path("s.txt")), 0, 0, format));
    QString content = readFile(path("s.txt"));
    if (from.isEmpty()) {
        // The last layer's line gone.
        content.chop(QStringLiteral("0\t0\t0\n").size());
    } else {
        QVERIFY2(content.contains(from), qPrintable(content));
        // Replaces a single occurrence at a known position. Replacing the text everywhere would
        // damage the other free layers too, and the first error might be on another line.
        content.replace(content.indexOf(from), from.size(), to);
    }
    write("s.txt", content);
    StdRoadProject *q = project();
    const Structure *before = q->getStruct(0);
    const QVariantMap report = q->loadStructureFileReport(QUrl::fromLocalFile(path("s.txt")));
    QVERIFY(!report.value("loaded").toBool());
    const QString text = report.value("text").toString();
    // The line number is part of the expected text, so a refusal for the right reason but at the
    // wrong place fails as well.
    QVERIFY2(text.contains(QStringLiteral("Erreur n°45. La ligne %1 (suite des couches) est invalide").arg(line)),
             qPrintable(text));
    QCOMPARE(q->getStruct(0), before);
}

// A thickness or a modulus that no writer of the file makes is refused, with the layer (rows) or the variant and layer
// (variant lines, layers numbered from 1), and the structure shown stays: a thickness or a modulus of 0 is one not
// given, any other thickness is from 1 mm to below 1 000 m and any other modulus from 1 to 999 999 MPa, and no value
// has more decimals than its form writes (the long form the pages' steps, the short form the modulus to the tenth
// and its variant values to four decimals).
void tst_StructureFile::valuesNotCarriedRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("p");

    // A count of 2 with code 2 gives one modulus per layer. The cases put the bad value on the
    // first layer and a valid 50 on the platform, so the expected variant and layer are both 1.
    const QString variants = QStringLiteral("Nombre de variantes :\t2\n") + CODE_LINE + "2\n";
    const QString thicknessVariants = QStringLiteral("Nombre de variantes :\t2\n") + CODE_LINE + "1\n";
    auto longRow = [](const QString &thickness, const QString &modulus) {
        return thickness + "\tbb\t" + modulus + "\t0.350\t\tautre\t0\t0\t15.0\t10.0\t1\n";
    };
    auto shortRow = [](const QString &thickness, const QString &modulus) {
        return thickness + "\t" + modulus + "\t0.350\t1\tautre\t\n";
    };
    // 0 (a value not given) and 999 999 MPa are read: the table of every reader over edge values holds them.
    QTest::newRow("long, modulus 0.23") << "z.dat" << longFile(longRow("0.100", "0.23")) << 17 << 1 << "0.23";
    // The comma is read as a decimal point, so the message quotes 0.5. The value is refused for
    // its size and not for its notation.
    QTest::newRow("long, modulus 0,5") << "z.dat" << longFile(longRow("0.100", "0,5")) << 17 << 1 << "0.5";
    QTest::newRow("long, modulus 5400.4") << "z.dat" << longFile(longRow("0.100", "5400.4")) << 17 << 1 << "5400.4";
    QTest::newRow("long, modulus 999998.6")
        << "z.dat" << longFile(longRow("0.100", "999998.6")) << 17 << 1 << "999998.6";
    QTest::newRow("long, modulus 1000000") << "z.dat" << longFile(longRow("0.100", "1000000")) << 17 << 1 << "1000000";
    // Qt's number conversion accepts "inf" and "nan", so a successful conversion is not enough and
    // the bounds have to reject them. A comparison with nan is always false, which a test written
    // as "too small or too large" would let through.
    QTest::newRow("long, modulus inf") << "z.dat" << longFile(longRow("0.100", "inf")) << 17 << 1 << "inf";
    QTest::newRow("long, modulus nan") << "z.dat" << longFile(longRow("0.100", "nan")) << 17 << 1 << "nan";
    QTest::newRow("long, thickness 0.0004") << "z.dat" << longFile(longRow("0.0004", "5400")) << 16 << 1 << "0.0004";
    QTest::newRow("long, thickness 0.0625") << "z.dat" << longFile(longRow("0.0625", "5400")) << 16 << 1 << "0.0625";
    // The upper bound is excluded: 1000 m is already too much. The message quotes the field as
    // written, with its three decimals.
    QTest::newRow("long, thickness 1000") << "z.dat" << longFile(longRow("1000.000", "5400")) << 16 << 1 << "1000.000";
    QTest::newRow("long, ratio 0.3125") << "z.dat"
                                        << longFile("0.100\tbb\t5400\t0.3125\t\tautre\t0\t0\t15.0\t10.0\t1\n") << 18
                                        << 1 << "";
    QTest::newRow("long, temperature 20.55")
        << "z.dat" << longFile("0.100\tbb\t5400\t0.350\t\tautre\t0\t0\t20.55\t10.0\t1\n") << 21 << 1 << "20.55";
    QTest::newRow("long, frequency 10.05")
        << "z.dat" << longFile("0.100\tbb\t5400\t0.350\t\tautre\t0\t0\t15.0\t10.05\t1\n") << 22 << 1 << "10.05";
    QTest::newRow("long, modulus variant 0.3")
        << "z.dat" << longFile(FREE_ROW, variants + "0.3\t\n50\t\n1\n") << 27 << 1 << "1";
    QTest::newRow("long, modulus variant 999998.6")
        << "z.dat" << longFile(FREE_ROW, variants + "999998.6\t\n50\t\n1\n") << 27 << 1 << "1";
    // 999999 on the platform's line is the filler of thickness variants and is accepted there,
    // though it is far above the limit for a thickness. Only the 0.0004 of the first layer is
    // wrong.
    QTest::newRow("long, thickness variant 0.0004")
        << "z.dat" << longFile(FREE_ROW, thicknessVariants + "0.0004\t\n999999\t\n1\n") << 27 << 1 << "1";
    QTest::newRow("short, modulus 0.2") << "z.txt" << shortFile(shortRow("0.100", "0.2")) << 7 << 1 << "0.2";
    QTest::newRow("short, modulus 5400.45")
        << "z.txt" << shortFile(shortRow("0.100", "5400.45")) << 7 << 1 << "5400.45";
    QTest::newRow("short, modulus 999999.1")
        << "z.txt" << shortFile(shortRow("0.100", "999999.1")) << 7 << 1 << "999999.1";
    QTest::newRow("short, thickness 0.0004")
        << "z.txt" << shortFile(shortRow("0.0004", "5400.0")) << 6 << 1 << "0.0004";
    QTest::newRow("short, ratio 0.3125") << "z.txt" << shortFile("0.100\t5400.0\t0.3125\t1\tautre\t\n") << 8 << 1
                                         << "0.3125";
    QTest::newRow("short, modulus variant 0.3")
        << "z.txt" << shortFile(SHORT_ROW, "2   2\n  0.3000\n  50.0000\n1\n") << 13 << 1 << "1";
    // Five decimals are one more than the short form keeps for variant values. The row of the same
    // form would already refuse the fourth decimal.
    QTest::newRow("short, thickness variant 0.06255")
        << "z.txt" << shortFile(SHORT_ROW, "2   1\n  0.06255\n  999999\n1\n") << 13 << 1 << "1";
}

void tst_StructureFile::valuesNotCarriedRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(int, code);
    QFETCH(int, n);
    QFETCH(QString, p);
    StdRoadProject *project = this->project();
    const Structure *before = project->getStruct(0);
    const QVariantMap report = project->loadStructureFileReport(write(name, content));
    QVERIFY(!report.value("loaded").toBool());
    QCOMPARE(report.value("severity").toInt(), 2);
    const QString expected = StructureFileMessage::text(code, n, p);
    QVERIFY2(report.value("text").toString().contains(expected),
             qPrintable(report.value("text").toString() + " lacks " + expected));
    // Both the object and its first modulus are checked, so neither a replacement nor a change
    // made in place during the failed read goes unnoticed.
    QCOMPARE(project->getStruct(0), before);
    QCOMPARE_NEAR(before->getLayer(0)->getModule(), 5400, 0.0, "the structure shown keeps its moduli");
}

// A structure holding a value the file would not carry (from an older file, or handed over by the frost side) is not
// written: the save says which layer and why, and a file already at that place stays as it was.
void tst_StructureFile::valuesNotCarriedNotWritten_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("structure");
    QTest::addColumn<int>("layer");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<double>("value");
    // 0 saves the base structure alone, 1 adds the thickness variants and 2 the modulus variants.
    // It must suit the quantity changed, because a variant's value is checked through the lines
    // that carry it.
    QTest::addColumn<int>("variantCode");
    QTest::addColumn<QString>("said");

    // What each form says of the value (long, short); empty where the form carries it and the file is written.
    const struct
    {
        const char *name;
        int structure;
        int layer;
        const char *quantity;
        double value;
        int variantCode;
        const char *saidLong;
        // The two texts differ where the precision of the forms differs. A base modulus of 5400.4
        // is refused by the long form, which writes whole MPa, and carried by the short one, which
        // writes tenths. As a variant even 5400.45 passes in the short form, which has four
        // decimals there.
        const char *saidShort;
    } rows[] = {
        {"modulus 0.23", 0, 1, "modulus", 0.23, 0, "la couche 2 a un module de 0,23 MPa, hors des valeurs admises",
         "la couche 2 a un module de 0,23 MPa, hors des valeurs admises"},
        {"modulus 0.5", 0, 0, "modulus", 0.5, 0, "la couche 1 a un module de 0,5 MPa",
         "la couche 1 a un module de 0,5 MPa"},
        {"modulus 5400.4", 0, 0, "modulus", 5400.4, 0, "la couche 1 a un module de 5\u00a0400,4 MPa", ""},
        {"modulus 5400.45", 0, 0, "modulus", 5400.45, 0, "la couche 1 a un module de 5\u00a0400,45 MPa",
         "la couche 1 a un module de 5\u00a0400,45 MPa : le fichier l'écrit au dixième près, et le relirait"},
        {"modulus 999 998.6", 0, 1, "modulus", 999998.6, 0, "la couche 2 a un module de 999\u00a0998,6 MPa", ""},
        {"modulus 1 000 000", 0, 1, "modulus", 1000000, 0, "de 1 à 999\u00a0999 MPa, en nombre entier",
         "de 1 à 999\u00a0999 MPa, au dixième près"},
        {"thickness 0.0004", 0, 0, "thickness", 0.0004, 0, "la couche 1 a une épaisseur de 0,0004 m",
         "la couche 1 a une épaisseur de 0,0004 m"},
        {"thickness 0.0625", 0, 0, "thickness", 0.0625, 0, "la couche 1 a une épaisseur de 0,0625 m",
         "la couche 1 a une épaisseur de 0,0625 m"},
        {"ratio 0.3125", 0, 1, "nu", 0.3125, 0,
         "la couche 2 a un coefficient de Poisson de 0,3125 : le fichier l'écrit au millième près, et le relirait",
         "la couche 2 a un coefficient de Poisson de 0,3125 : le fichier l'écrit au millième près, et le relirait"},
        {"modulus variant 0.3", 2, 1, "modulus", 0.3, 2, "variante 2 : la couche 2 a un module de 0,3 MPa",
         "variante 2 : la couche 2 a un module de 0,3 MPa"},
        {"modulus variant 5400.45", 2, 1, "modulus", 5400.45, 2,
         "variante 2 : la couche 2 a un module de 5\u00a0400,45 MPa", ""},
        {"thickness variant 0.0004", 1, 0, "thickness", 0.0004, 1,
         "variante 1 : la couche 1 a une épaisseur de 0,0004 m",
         "variante 1 : la couche 1 a une épaisseur de 0,0004 m"},
        {"thickness variant 0.0625", 1, 0, "thickness", 0.0625, 1,
         "variante 1 : la couche 1 a une épaisseur de 0,0625 m", ""},
        {"thickness variant 0.06255", 1, 0, "thickness", 0.06255, 1,
         "variante 1 : la couche 1 a une épaisseur de 0,06255 m",
         "variante 1 : la couche 1 a une épaisseur de 0,06255 m"},
    };
    for (int format : {2, 1}) {
        const QString form = format == 2 ? QStringLiteral("long, ") : QStringLiteral("short, ");
        // Each row gives two cases, one per form. The messages are in French notation, with a
        // decimal comma and a no-break space between thousands, so the expected texts must contain
        // that character and not an ordinary blank.
        for (const auto &r : rows)
            QTest::newRow(qPrintable(form + QString::fromUtf8(r.name)))
                << format << r.structure << r.layer << QString::fromLatin1(r.quantity) << r.value << r.variantCode
                << QString::fromUtf8(format == 2 ? r.saidLong : r.saidShort);
    }
}

void tst_StructureFile::valuesNotCarriedNotWritten()
{
    QFETCH(int, format);
    QFETCH(int, structure);
    QFETCH(int, layer);
    QFETCH(QString, quantity);
    QFETCH(double, value);
    QFETCH(int, variantCode);
    QFETCH(QString, said);
    StdRoadProject *p = project();
    // A file with known content is already in place, so a refused save can be seen to leave it
    // alone.
    const QUrl file = write("s.sru", QStringLiteral("ancien"));
    Layer *l = p->getStruct(structure)->getLayer(layer);
    if (quantity == QLatin1String("thickness"))
        l->setEpaisseur(value);
    else if (quantity == QLatin1String("nu"))
        l->setNu(value);
    else
        l->setModule(value);
    const bool saved =
        p->saveStructureInFile(0, QStringLiteral("T"), file, variantCode == 0 ? 0 : 3, variantCode, format);
    // An empty expected text means that the form can carry the value. The test then goes further
    // than the save and requires the exact value after reading, with no tolerance.
    if (said.isEmpty()) {
        // Carried: written, and read back as held.
        QVERIFY2(saved, qPrintable(SafeFileWriter::lastFailureMessage()));
        StdRoadProject *q = project();
        const QVariantMap report = q->loadStructureFileReport(file);
        QVERIFY2(report.value("loaded").toBool(), qPrintable(report.value("text").toString()));
        const Layer *back = q->getStruct(structure)->getLayer(layer);
        // Only thickness and modulus are compared because the ratio case is refused in both forms
        // and does not get here.
        QCOMPARE_NEAR(quantity == QLatin1String("thickness") ? back->getEpaisseur() : back->getModule(), value, 0,
                      "read back as held");
        return;
    }
    QVERIFY(!saved);
    QVERIFY2(SafeFileWriter::lastFailureMessage().contains(said), qPrintable(SafeFileWriter::lastFailureMessage()));
    QFile f(path("s.sru"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("ancien"));
}

// A free layer's material type (a cement-treated layer typed freely, a frost layer handed over) decides its drawing
// and its criterion: the long form carries it in its "type mat" column and gives it back; the short form has no such
// column, and its layers come back without one.
void tst_StructureFile::freeLayerKeepsItsType_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("type");
    // The type expected after reading. It differs from the one held only when the short rows are
    // read alone.
    QTest::addColumn<QString>("read");
    QTest::newRow("long, cement-treated") << 2 << "trait"
                                          << "trait";
    QTest::newRow("long, frost layer") << 2 << "autre"
                                       << "autre";
    QTest::newRow("long, none") << 2 << ""
                                << "";
    // The short rows have no type, but the supplement has one for each layer, so the type survives
    // in a complete file.
    QTest::newRow("short, carried after the rows") << 1 << "trait"
                                                   << "trait";
    QTest::newRow("short, rows alone") << 1 << "trait"
                                       << "";
}

void tst_StructureFile::freeLayerKeepsItsType()
{
    QFETCH(int, format);
    QFETCH(QString, type);
    QFETCH(QString, read);
    StdRoadProject *p = project();
    p->getStruct(0)->getLayer(1)->setMatType(type);
    QVERIFY(p->saveStructureInFile(0, QStringLiteral("T"), QUrl::fromLocalFile(path("t.txt")), 0, 0, format));
    // The name of the case decides whether the supplement is removed. Renaming that row without
    // changing this text would silently turn it into a second test of the complete file.
    if (QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("rows alone")))
        write("t.txt", withoutSupplement(readFile(path("t.txt"))));
    StdRoadProject *q = project();
    QVERIFY(q->loadStructureFileReport(QUrl::fromLocalFile(path("t.txt"))).value("loaded").toBool());
    const Layer *l = q->getStruct(0)->getLayer(1);
    // The layer must stay free: a type such as "trait" must not make the reader look for a
    // library.
    QCOMPARE(l->getBibNum(), 0);
    QCOMPARE(l->getMatType(), read);
    QCOMPARE(l->getMateriau(), QStringLiteral("gc"));
}

// A ratio with more digits than the files write (0.49999, as a user library gives it): a layer that takes it from its
// library is written at the step and bound again to the library on reading, so it re-opens with the library's own; the
// same ratio on a free layer is refused in words that name the step, since it lies within the bounds.
void tst_StructureFile::libraryRatioWrittenAtTheStep_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("bound");
    for (int format : {2, 1}) {
        const QString form = format == 2 ? QStringLiteral("long, ") : QStringLiteral("short, ");
        QTest::newRow(qPrintable(form + "from the library")) << format << true;
        QTest::newRow(qPrintable(form + "on a free layer")) << format << false;
    }
}

void tst_StructureFile::libraryRatioWrittenAtTheStep()
{
    QFETCH(int, format);
    QFETCH(bool, bound);
    QFile csv(path("nu.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    // A one-line user library with a ratio of 0.49999, more digits than either form writes. It is
    // loaded into a database of its own, separate from the fixture's.
    csv.write("!;ug-nu;trait;Labo N;23000;0.49999;0.75;;15;;;;1;0.03;1.4;1;;;;;;;Nu;2150;5;1.2;1.9\n");
    csv.close();
    // Declared before the two projects that use it, so it is destroyed after them.
    MaterialDB db;
    QCOMPARE(db.loadMatFile2(QUrl::fromLocalFile(path("nu.csv")), false), 1);
    const int bib = db.indexOfBib(QStringLiteral("Labo N"));
    QVERIFY(bib > 2);
    StdRoadProject saved;
    saved.setMaterialDB(&db);
    saved.addNewStructure();
    Structure *s = saved.getStruct(0);
    // Both layers hold the same figures and the same material name. They differ in library number,
    // library name and type, which shows that the binding decides whether the ratio may be
    // written.
    if (bound)
        s->addLayer(0.2, 23000, 0.49999, bib + 1, QStringLiteral("Labo N"), 0, QStringLiteral("ug-nu"),
                    QStringLiteral("trait"), 15, 10, 1, 0);
    else
        s->addLayer(0.2, 23000, 0.49999, 0, QStringLiteral("autre"), 0, QStringLiteral("ug-nu"), QString(), 15, 10, 1,
                    0);
    s->addLayer(10, 50, 0.35, 0, QStringLiteral("autre"), 0, QStringLiteral("pf"), QString(), 15, 10, 0, 0);
    const QUrl file = write(format == 2 ? "nu.sru" : "nu.dat", QStringLiteral("ancien"));
    const bool written = saved.saveStructureInFile(0, QStringLiteral("t"), file, 0, 0, format);
    if (!bound) {
        QVERIFY(!written);
        const QString said = SafeFileWriter::lastFailureMessage();
        QVERIFY2(said.contains(QStringLiteral("la couche 1 a un coefficient de Poisson de 0,49999 : le fichier l'écrit "
                                              "au millième près, et le relirait 0,5")),
                 qPrintable(said));
        // 0.49999 lies within the bounds, so the refusal must speak of the precision and not of a
        // value out of range, which would send the user looking for the wrong mistake.
        QVERIFY2(!said.contains(QStringLiteral("hors des valeurs")), qPrintable(said));
        QCOMPARE(readFile(file.toLocalFile()), QStringLiteral("ancien"));
        // The same refusal in English, every word of it.
        const QString english = inEnglish([&] {
            saved.saveStructureInFile(0, QStringLiteral("t"), file, 0, 0, format);
            return SafeFileWriter::lastFailureMessage();
        });
        QVERIFY2(english.contains(QStringLiteral("layer 1 has a Poisson's ratio of 0.49999: the file writes it to the "
                                                 "thousandth, and would read it back as 0.5")),
                 qPrintable(english));
        QCOMPARE(readFile(file.toLocalFile()), QStringLiteral("ancien"));
        return;
    }
    QVERIFY2(written, qPrintable(SafeFileWriter::lastFailureMessage()));
    StdRoadProject read;
    read.setMaterialDB(&db);
    const QStringList messages = read.loadStructureFromFile(file);
    // The file holds 0.500, which is not the library's 0.49999. Reading without a warning shows
    // that the comparison is made at the written precision, and the layer then takes the library's
    // exact ratio.
    QVERIFY2(messages.size() == 3, qPrintable(messages.join(" | ")));
    const Layer *l = read.getStruct(0)->getLayer(0);
    QCOMPARE(l->getBibNum(), bib + 1);
    QCOMPARE(l->getMateriau(), QStringLiteral("ug-nu"));
    QCOMPARE_NEAR(l->getNu(), 0.49999, 0, "the library's own, written 0.500");
}

// The writer checks what the file gives back, the base-course marks included: a structure whose layers carry other
// marks than its base course (as a writer that dropped them would write) is not reported saved, and the file there
// stays.
// The long form gives the library number and the frequency in its rows: in a file of this program (with the
// supplement), a free layer keeps the index 0 and the free library's name, and a library layer a frequency the
// modulus tables are read at. A row edited otherwise is refused with its line; a file without the supplement is
// another program's and keeps being read as it was.
void tst_StructureFile::libraryFieldsOfALongRow_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("supplement");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("field");
    // Covers the fields of a free row from the empty type to the frequency, with the tabs around
    // them. The cases replace the whole group because type, library, number and index must change
    // together.
    const QString free = QStringLiteral("\t\tautre\t0\t0\t15.0\t10.0\t");
    QTest::newRow("no library, an index") << free << "\t\tautre\t0\t2\t15.0\t10.0\t" << true << 19 << "0";
    QTest::newRow("no library, a library's name") << free << "\t\tLabo A\t0\t0\t15.0\t10.0\t" << true << 19 << "0";
    QTest::newRow("a library at 0 Hz") << free << "\tbitum\tLabo A\t1\t0\t15.0\t0.0\t" << true << 22 << "0.0";
    // Code 0 stands for a file that loads. The row is the same as in the case before; without the
    // supplement the frequency of 0 Hz is tolerated.
    QTest::newRow("a library at 0 Hz, rows alone") << free << "\tbitum\tLabo A\t1\t0\t15.0\t0.0\t" << false << 0 << "";
}

void tst_StructureFile::libraryFieldsOfALongRow()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, supplement);
    QFETCH(int, code);
    QFETCH(QString, field);
    StdRoadProject *p = project();
    QVERIFY(p->saveStructureInFile(0, QStringLiteral("T"), QUrl::fromLocalFile(path("r.sru")), 0, 0, 2));
    QString content = readFile(path("r.sru"));
    QVERIFY2(content.contains(from), qPrintable(content));
    content.replace(content.indexOf(from), from.size(), to);
    if (!supplement)
        content = withoutSupplement(content);
    write("r.sru", content);
    StdRoadProject *q = project();
    const Structure *before = q->getStruct(0);
    const QVariantMap report = q->loadStructureFileReport(QUrl::fromLocalFile(path("r.sru")));
    const QString text = report.value("text").toString();
    if (code == 0) {
        QVERIFY2(report.value("loaded").toBool(), qPrintable(text));
        // Only the load itself is checked here; warnings are allowed, since the edited row no
        // longer has figures that must agree with its library.
        return;
    }
    QVERIFY(!report.value("loaded").toBool());
    QVERIFY2(text.contains(StructureFileMessage::text(code, 1, field)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("(ligne 8 :")), qPrintable(text));
    QCOMPARE(q->getStruct(0), before);
}

void tst_StructureFile::marksComparedOnReadBack_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("long") << 2;
    QTest::newRow("short") << 1;
}

// A writer that lost the base-course marks (here, the file of a copy without them) is caught by the read-back check
// that every save runs before it writes, and the same file of the structure as it is passes.
void tst_StructureFile::marksComparedOnReadBack()
{
    QFETCH(int, format);
    StdRoadProject *p = project();
    Structure *s = p->getStruct(0);
    // Indexes count from 0, so this marks the first two layers. The refusal below names them as
    // layers 1 to 2.
    s->setTopBottomAssise(0, 1);
    Structure unmarked(nullptr, m_db);
    // The copy has the same layers, and only then are the marks removed. The two texts therefore
    // differ by the base course alone, and no other difference can explain the refusal.
    unmarked.copyMStruct(s);
    unmarked.setTopBottomAssise(-1, -1);
    // Writes the structure to a string through the same writer as a save, with a fixed date and
    // time so that the two texts are comparable.
    const auto text = [format](Structure *written) {
        QString content;
        QTextStream out(&content);
        StructureTextFile::write(out, {written}, 0, QStringLiteral("T"), 1, 0, format == 2,
                                 QStringLiteral("01/01/2026"), QStringLiteral("10:00:00"));
        // The stream buffers its output, so the string is complete only after the flush.
        out.flush();
        return content;
    };
    // An empty answer means that the text gives back the structure as held. This is checked first,
    // so that the refusal of the unmarked copy cannot come from a check that refuses everything.
    QCOMPARE(StructureTextFile::readBackRefusal(text(s), {s}, 0, 1, 0, m_db), QString());
    const QString said = StructureTextFile::readBackRefusal(text(&unmarked), {s}, 0, 1, 0, m_db);
    QVERIFY2(said.contains(QStringLiteral("le fichier ne garde pas l'assise (couches 1 à 2) : il la relirait aucune")),
             qPrintable(said));
    // A save reads back what it wrote: the structure as held saves.
    QVERIFY(p->saveStructureInFile(0, QStringLiteral("T"), QUrl::fromLocalFile(path("m.txt")), 0, 0, format));
}

// Runs the slots under a core application without a window system. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_StructureFile)
#include "tst_structurefile.moc"
