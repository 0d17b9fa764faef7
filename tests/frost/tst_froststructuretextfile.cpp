// The frost structure text file: what each form writes, what reads back, the messages of a file that fails, and that
// a failed reading or writing leaves the structure and the files as they were.
#include "closeenough.h"
#include "frostproject.h"
#include "froststructuretextfile.h"
#include "layer.h"
#include "materialdb.h"
#include "safefilewriter.h"
#include "structure.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An unreadable or missing file gives an empty array, the same as an empty file, so callers
// compare the result with non-empty bytes to make a missing file fail the test.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns from the function it stands in, so this helper has to return void, and a file
// that cannot be opened records a failure here while the caller runs on. WriteOnly empties an
// existing file first, which lets a test reuse a name.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Eleven tab-separated titles, with the tab that ends the first literal separating the seventh
// from the eighth. A title's position counted from 1 is the "col." number of the reader's
// messages: 7 for the density, 10 for Ldag, 11 for the category.
const QByteArray HEADS = "Épaisseur\tNo bibliothèque\tNom bibliothèque\tNo mat\tMatériau\tType matériau\tRo (kg/m3)\t"
                         "W (%)\tLdang (W/M.°C)\tLdag (W/M.°C)\tNo catégorie de matériau";

// A form-2 file of the given rows, with a layer count and platform line that the caller can spoil.
QByteArray form2(const QList<QByteArray> &rows, const QByteArray &count, const QByteArray &platform,
                 const QByteArray &title = "Titre")
{
    QByteArray b = "Vorel 2\r\nStructure Module Gel\r\n\r\n14/12/2026 à 10:00:00\r\n" + title + "\r\n";
    b += "Nombre de couches :\t" + count + "\r\n" + HEADS + "\r\n";
    for (const QByteArray &r : rows)
        b += r + "\r\n";
    // The text in brackets names layer 3 whatever the index is. Files with index 0 are still
    // expected to load, so the index before it is what counts.
    b += "Sommet de la plateforme Zpf :\t" + platform + "\t(au-dessus de la couche no 3)\r\n1\r\n";
    return b;
}

// Eleven fields each, in the order of HEADS. ROW_A belongs to library 3 and ROW_B to none, hence
// its 0 and -1 and its empty fifth field. ROW_P is the platform and goes last; its 3.5 m must not
// survive the reading.
const QByteArray ROW_A = "0.06\t3\tNF P98-086 v2019\t2\tBBSG\tbitum\t2350\t1\t2\t2.1\t0";
const QByteArray ROW_B = "0.2\t0\tautre\t-1\t\tautre\t2000\t1\t2\t2\t-1";
const QByteArray ROW_P = "3.5\t3\tNF P98-086 v2019\t-1\tsolA\tplateForme\t1300\t32\t1.1\t1.8\t13";

} // namespace

// Each test builds its own projects, but all share the material database and one temporary
// directory. Files stay there from one test to the next, so a test that needs a file to be absent
// must use a name no other test writes.
class TestFrostStructureTextFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the others, and a slot whose name ends in _data supplies the
    // rows for the slot named without that ending.
    void initTestCase();
    void currentFormWrites();
    void currentFormRoundTrip();
    void olderFormRoundTrip();
    void platformTopReadBack_data();
    void platformTopReadBack();
    void reading_data();
    void reading();
    void failedReadingKeepsStructure();
    void historyLog();
    void unwritableTarget();
    void valueNotCarriedNotWritten_data();
    void valueNotCarriedNotWritten();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Built on path(), so the file a project saves through its address is the one readAll() opens
    // under the same name.
    QUrl url(const QString &name) const { return QUrl::fromLocalFile(path(name)); }
    MaterialDB m_materialDB;
    // The directory and what was written in it are removed when the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestFrostStructureTextFile::initTestCase()
{
    // When this fails, Qt Test runs none of the tests, which would otherwise each fail for want of
    // a place to write.
    QVERIFY(m_dir.isValid());
}

// The default structure: its head, "0.08" written as such, CR LF line ends, the platform line.
void TestFrostStructureTextFile::currentFormWrites()
{
    FrostProject p;
    p.setMaterialDB(&m_materialDB);
    p.initDefaultStruct();
    // The last argument picks the form: 2 for the current one, 1 for the older one.
    QVERIFY(p.saveStructureInFile(0, QStringLiteral("Essai"), url("default.dag"), 0, 0, 2));
    const QList<QByteArray> lines = readAll(path("default.dag")).split('\n');
    // The 13 lines are seven up to the column heads, one for each of the 4 layers, the platform
    // line and the closing "1".
    QCOMPARE(lines.size(), 14); // 13 lines and the empty piece after the last line end
    // Splitting at the line feed leaves the carriage return on each piece, which is why the
    // expected lines below all end with it.
    for (int i = 0; i < 13; ++i)
        QVERIFY2(lines.at(i).endsWith('\r'), lines.at(i).constData());
    QCOMPARE(lines.at(0), QByteArray("Vorel 2\r"));
    QCOMPARE(lines.at(1), QByteArray("Structure Module Gel\r"));
    // The shape of the date is checked and not its value, which changes at each run. Decoding the
    // line as UTF-8 also pins the encoding: the "à" would not match otherwise.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} à \\d\\d:\\d\\d:\\d\\d\r$"))
                .match(QString::fromUtf8(lines.at(3)))
                .hasMatch());
    QCOMPARE(lines.at(4), QByteArray("Essai\r"));
    QCOMPARE(lines.at(5), QByteArray("Nombre de couches :\t4\r"));
    QCOMPARE(lines.at(6), HEADS + '\r');
    QVERIFY(lines.at(7).startsWith("0.08\t3\t"));
    QVERIFY(lines.at(10).startsWith("40\t3\t"));
    // The index counts from 0 and the text from 1. Index 2 is the third layer, so the platform top
    // lies above layer 4, that is the index plus 2.
    QCOMPARE(lines.at(11), QByteArray("Sommet de la plateforme Zpf :\t2\t(au-dessus de la couche no 4)\r"));
    QCOMPARE(lines.at(12), QByteArray("1\r"));
}

// Every field of every layer, the platform index and the title come back as written.
void TestFrostStructureTextFile::currentFormRoundTrip()
{
    FrostProject p;
    p.setMaterialDB(&m_materialDB);
    p.initDefaultStruct();
    Structure *s = p.getStructure();
    // These changes move fields away from what initDefaultStruct() gave, so a reader that fell
    // back on defaults would be caught. The name adds spaces and an accented capital, which must
    // pass through the tab-separated UTF-8 row.
    s->getLayer(0)->setMatNum(5);
    s->getLayer(0)->setMateriau(QStringLiteral("BBSG Ô classe 3"));
    s->getLayer(1)->setW(7.5);
    s->getLayer(2)->setLdang(1.42);
    // The default index is 2; another one shows that the value comes from the file.
    s->setIndexLayerZpf(1);
    QVERIFY(p.saveStructureInFile(0, QStringLiteral("Titre été"), url("trip.dag"), 0, 0, 2));

    // initDefaultStruct() is not called on this project, so the values compared below cannot be
    // left over from it.
    FrostProject q;
    q.setMaterialDB(&m_materialDB);
    const QStringList messages = q.loadStructureFromFile(url("trip.dag"));
    // The whole list is compared, so an extra warning fails the test as much as an error does.
    QCOMPARE(messages, (QStringList{"chargement OK Vorel2", "Lecture Structure de base OK", "fin"}));
    QCOMPARE(q.getFrostStructureTitle(), QStringLiteral("Titre été"));
    const Structure *r = q.getStructure();
    QCOMPARE(r->getLayerNb(), 4);
    QCOMPARE(r->getIndexLayerZpf(), 1);
    for (int i = 0; i < 4; ++i) {
        const Layer *a = s->getLayer(i);
        const Layer *b = r->getLayer(i);
        QCOMPARE_NEAR(b->getEpaisseur(), a->getEpaisseur(), 1e-12, "6 significant digits hold these thicknesses");
        QCOMPARE(b->getBibNum(), a->getBibNum());
        QCOMPARE(b->getBibName(), a->getBibName());
        QCOMPARE(b->getMatNum(), a->getMatNum());
        QCOMPARE(b->getMateriau(), a->getMateriau());
        QCOMPARE(b->getMatType(), a->getMatType());
        // Six significant digits hold every thermal value of the pages' steps unchanged.
        QCOMPARE_NEAR(b->getRo(), a->getRo(), 0, "a density in whole kg/m3");
        // The tolerance is 0 from the density on: a value such as 7.5 or 1.42 written in decimal
        // has to parse back to the same double, not to a near one.
        QCOMPARE_NEAR(b->getW(), a->getW(), 0, "a water content to the tenth");
        QCOMPARE_NEAR(b->getLdang(), a->getLdang(), 0, "a conductivity to the hundredth");
        QCOMPARE_NEAR(b->getLdag(), a->getLdag(), 0, "a conductivity to the hundredth");
        QCOMPARE(b->getBibNumMatType(), a->getBibNumMatType());
    }
}

// The older form keeps the thermal values and binds each layer to the library material of its name.
void TestFrostStructureTextFile::olderFormRoundTrip()
{
    FrostProject p;
    p.setMaterialDB(&m_materialDB);
    p.initDefaultStruct();
    // This form gives the title back with its comma, whereas the current form gives back a point
    // in its place, as the b.dag row of reading() expects.
    QVERIFY(p.saveStructureInFile(0, QStringLiteral("Vieux, format"), url("old.dag"), 0, 0, 1));
    const QList<QByteArray> lines = readAll(path("old.dag")).split('\n');
    QCOMPARE(lines.at(1), QByteArray("Vieux, format\r"));
    // The counts line holds the number of layers, then the platform index, then a third number the
    // reader requires, all separated by two spaces.
    QCOMPARE(lines.at(2), QByteArray("4  2  0\r"));
    // Six fields: thickness, density, water content, the two conductivities and the name. No
    // library number, library name, material type or category is written, so the reader has to
    // find them again from the name.
    QCOMPARE(lines.at(3), QByteArray("0.08\t2350\t1\t2\t2.1\tbb\r"));

    FrostProject q;
    q.setMaterialDB(&m_materialDB);
    const QStringList messages = q.loadStructureFromFile(url("old.dag"));
    QCOMPARE(messages.first(), QStringLiteral("chargement OK Vorel1"));
    QCOMPARE(messages.last(), QStringLiteral("fin"));
    // Every layer of the default structure holds its category's values: each name is found with them.
    QCOMPARE(messages.size(), 3);
    // Three messages in all means that no warning stands between this one and "fin"; a density
    // that differed from the library's would add one, as p.dag shows.
    QCOMPARE(messages.at(1), QStringLiteral("Lecture Structure de base OK"));
    QCOMPARE(q.getFrostStructureTitle(), QStringLiteral("Vieux, format"));
    const Structure *r = q.getStructure();
    QCOMPARE(r->getLayerNb(), 4);
    QCOMPARE(r->getIndexLayerZpf(), 2);
    QCOMPARE(r->getLayer(0)->getMateriau(), QStringLiteral("bb"));
    // The material type is not in the file, so the layer comes back as "Autre" and without a
    // material number, even though its name was found in a library.
    QCOMPARE(r->getLayer(0)->getMatType(), QStringLiteral("Autre"));
    QCOMPARE(r->getLayer(0)->getMatNum(), -1);
    // The name alone leads back to a library, so the test asks for some library rather than a
    // given number.
    QVERIFY(r->getLayer(0)->getBibNum() > 0);
    QCOMPARE_NEAR(r->getLayer(3)->getEpaisseur(), 40.0, 1e-12, "the last layer is always 40 m");
    QCOMPARE_NEAR(r->getLayer(2)->getW(), 4.0, 1e-12, "written with 6 significant digits");
}

void TestFrostStructureTextFile::platformTopReadBack_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("action");
    // Two forms by three actions give six rows. The action is a plain word that
    // platformTopReadBack() compares, so a new one needs a branch there too; an unknown word would
    // fall into its last branch.
    const int forms[] = {2, 1};
    for (int form : forms) {
        const QString name = form == 2 ? QStringLiteral("current form, ") : QStringLiteral("older form, ");
        QTest::newRow(qPrintable(name + "road - of layer 1")) << form << "remove";
        QTest::newRow(qPrintable(name + "road + on layer 1")) << form << "insert";
        QTest::newRow(qPrintable(name + "index given on the platform")) << form << "platform";
    }
}

// Whatever the road side did to the layers, the top of the platform stays under a layer above the platform, so the
// file written is one the reader takes, with the top of the platform where it was.
void TestFrostStructureTextFile::platformTopReadBack()
{
    QFETCH(int, format);
    QFETCH(QString, action);
    FrostProject p;
    p.setMaterialDB(&m_materialDB);
    p.initDefaultStruct();
    Structure *s = p.getStructure();
    // The default structure has 4 layers and index 2. Removing the first layer leaves 3 layers and
    // index 1, inserting one above the platform top gives 5 layers and index 3, and an index of 3
    // names the platform itself and must end up as 2.
    if (action == "remove")
        s->deleteLayer(0);
    else if (action == "insert")
        s->insertLayer(1, 0.1, 500, 0.35, 0, QString(), 0, QStringLiteral("autre"), QStringLiteral("autre"), 15, 10, 1,
                       0);
    else
        s->setIndexLayerZpf(s->getLayerNb() - 1);
    // Called after the change and before the checks and the saving, because the last layer's
    // thickness depends on where the platform top lies.
    s->setLastLayerThickness();
    const int expected = action == "insert" ? 3 : (action == "remove" ? 1 : 2);
    QCOMPARE(s->getIndexLayerZpf(), expected);
    QVERIFY(p.saveStructureInFile(0, QStringLiteral("zpf"), url("zpf.dag"), 0, 0, format));

    FrostProject q;
    q.setMaterialDB(&m_materialDB);
    const QStringList messages = q.loadStructureFromFile(url("zpf.dag"));
    // The success message is looked for anywhere in the list, so a warning about a material does
    // not fail this test, whose subject is the platform top.
    QVERIFY2(messages.contains(QStringLiteral("Lecture Structure de base OK")), qPrintable(messages.join('\n')));
    QCOMPARE(q.getStructure()->getIndexLayerZpf(), expected);
    // The depth is compared as well as the index, since the right index over the wrong layers
    // would still put the platform top elsewhere. In the "platform" case it is 0.08 + 0.13 + 0.13
    // = 0.34 m.
    QCOMPARE_NEAR(q.getStructure()->getDepthZpf(), s->getDepthZpf(), 1e-9, "thicknesses of six digits or fewer");
}

void TestFrostStructureTextFile::reading_data()
{
    // The name decides the extension the reader sees, and reading() also uses it to choose its
    // extra checks. It must stay unique, because the files share one directory.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    // An entry must be given for each message, as reading() compares the two counts before the
    // texts.
    QTest::addColumn<QStringList>("expected"); // messages; "*" matches the rest of a message
    QTest::addColumn<int>("layers");           // -1: the structure is not replaced

    const QStringList ok2 = {"chargement OK Vorel2", "Lecture Structure de base OK", "fin"};
    // Layer 3 is the platform here, so index 1 is the largest the file may give.
    QTest::newRow("last layer 3.5 loads as 40 m") << "a.dag" << form2({ROW_A, ROW_B, ROW_P}, "3", "1") << ok2 << 3;
    QTest::newRow("comma in the title") << "b.dag" << form2({ROW_A, ROW_P}, "2", "0", "Route, section 2") << ok2 << 2;
    QTest::newRow("LF line ends") << "c.txt" << form2({ROW_A, ROW_P}, "2", "0").replace("\r\n", "\n") << ok2 << 2;
    // The save dialog offers ".dat": a file saved under it reads back.
    QTest::newRow("data extension") << "d.dat" << form2({ROW_A, ROW_P}, "2", "0") << ok2 << 2;
    // The content would load under another extension; the name alone causes the refusal.
    QTest::newRow("extension") << "d.csv" << form2({ROW_A, ROW_P}, "2", "0") << QStringList{"Erreur n°2. *", "fin"}
                               << -1;
    // Empty content tells reading() to write no file at all, so this table cannot describe an
    // existing file of no bytes.
    QTest::newRow("missing file") << "missing.dag" << QByteArray()
                                  << QStringList{"Erreur n°1. Impossible d'ouvrir le fichier sélectionné", "fin"} << -1;
    // Both head lines are right, but the file ends before the date and the title, and that has a
    // message of its own.
    QTest::newRow("three lines") << "e.dag" << QByteArray("Vorel 2\r\nStructure Module Gel\r\n\r\n")
                                 << QStringList{"Extension inapropriée", "fin"} << -1;
    QTest::newRow("unknown head") << "f.dag" << form2({ROW_A, ROW_P}, "2", "0").replace("Vorel 2", "Vorel 3")
                                  << QStringList{"Erreur n°2. *", "fin"} << -1;
    QTest::newRow("second line") << "g.dag"
                                 << form2({ROW_A, ROW_P}, "2", "0").replace("Structure Module Gel", "Structure Mod")
                                 << QStringList{"Erreur n°2. *", "fin"} << -1;
    QTest::newRow("0 layers") << "h.dag" << form2({ROW_A, ROW_P}, "0", "0") << QStringList{"Erreur n°22. *", "fin"}
                              << -1;
    // The file holds two rows, yet the error is 22 and not 23: the count is judged before the
    // reader looks for the rows it announces.
    QTest::newRow("19 layers") << "i.dag" << form2({ROW_A, ROW_P}, "19", "0") << QStringList{"Erreur n°22. *", "fin"}
                               << -1;
    // No star ends the first message, so it is compared in full, including the line break and the
    // offending row that the reader quotes after it.
    QTest::newRow("12 fields") << "j.dag" << form2({ROW_A + "\tx", ROW_P}, "2", "0")
                               << QStringList{"Erreur n°23. Le nombre de champs trouvé (= 12) pour lire les paramètres "
                                              "d'une couche est différent du nombre (= 11) de paramètres à lire ligne "
                                              "8\n" +
                                                  QString::fromUtf8(ROW_A + "\tx"),
                                              "fin"}
                               << -1;
    // The cut falls just before the platform line: the file announces three layers, holds one and
    // ends there. The missing second row is reported as a wrong number of fields.
    QTest::newRow("rows cut short") << "k.dag"
                                    << form2({ROW_A}, "3", "0").left(form2({ROW_A}, "3", "0").indexOf("Sommet"))
                                    << QStringList{"Erreur n°23. *", "fin"} << -1;
    // replace() works in place, so it needs a copy of the constant row.
    QTest::newRow("bad thickness") << "l.dag" << form2({QByteArray(ROW_A).replace("0.06", "abc"), ROW_P}, "2", "0")
                                   << QStringList{"Erreur n°24.0. Le champ n°1 (épaisseur) de la couche 1 est "
                                                  "invalide : abc (ligne 8 : « abc » ; valeurs admises : de 0,001 à "
                                                  "999,999 m, à six chiffres significatifs au plus, ou 0 (valeur non "
                                                  "donnée))",
                                                  "fin"}
                                   << -1;
    // A thickness other than none that the file does not carry (under a millimetre, 1 000 m or more, more than six
    // significant digits), and a value that is not a number, are refused with the layer, the value and its line: never
    // taken, never read as 0. The file writes six significant digits: a thickness of 0.0625 m is one it carries.
    auto row = [](int field, const QByteArray &value) {
        // The field number counts from 1, like the column numbers of the messages, hence the minus
        // 1 below. split() keeps empty pieces, so the row still has its eleven fields once joined
        // again.
        QList<QByteArray> f = ROW_A.split('\t');
        f[field - 1] = value;
        return f.join('\t');
    };
    QTest::newRow("thickness 0.0004") << "u.dag" << form2({row(1, "0.0004"), ROW_P}, "2", "0")
                                      << QStringList{"Erreur n°24.0. Le champ n°1 (épaisseur) de la couche 1 est "
                                                     "invalide : 0.0004 (ligne 8 *",
                                                     "fin"}
                                      << -1;
    QTest::newRow("thickness 0.0625") << "u2.dag" << form2({row(1, "0.0625"), ROW_P}, "2", "0") << ok2 << 2;
    // 0.06251234 has seven significant digits, one too many, while 0.0625 above has three and
    // passes although it is not a whole number of millimetres.
    QTest::newRow("thickness 0.06251234") << "u3.dag" << form2({row(1, "0.06251234"), ROW_P}, "2", "0")
                                          << QStringList{"Erreur n°24.0. Le champ n°1 (épaisseur) de la couche 1 est "
                                                         "invalide : 0.06251234 (ligne 8 *",
                                                         "fin"}
                                          << -1;
    // A file may be finer than the page: half a unit of density, and below a third decimal of
    // conductivity, are taken and must be held unrounded.
    QTest::newRow("density 2150.5") << "u4.dag" << form2({row(7, "2150.5"), ROW_P}, "2", "0") << ok2 << 2;
    QTest::newRow("conductivity 1.234") << "u5.dag" << form2({row(9, "1.234"), ROW_P}, "2", "0") << ok2 << 2;
    QTest::newRow("thickness 1000") << "v.dag" << form2({row(1, "1000"), ROW_P}, "2", "0")
                                    << QStringList{"Erreur n°24.0. Le champ n°1 (épaisseur) de la couche 1 est "
                                                   "invalide : 1000 (ligne 8 *",
                                                   "fin"}
                                    << -1;
    QTest::newRow("thickness none") << "w.dag" << form2({row(1, "0"), ROW_P}, "2", "0") << ok2 << 2;
    QTest::newRow("thickness 999.999") << "x.dag" << form2({row(1, "999.999"), ROW_P}, "2", "0") << ok2 << 2;
    // 24.12 is for text that is not a number, and 24.11 further down for a number outside its
    // range.
    QTest::newRow("Ro not a number")
        << "y.dag" << form2({row(7, "abc"), ROW_P}, "2", "0")
        << QStringList{"Erreur n°24.12. Couche 1, le champ 'Ro (kg/m3)' (col.7 = abc) est incorrect (type numérique "
                       "non reconnu) (ligne 8)",
                       "fin"}
        << -1;
    QTest::newRow("Ldag empty") << "z.dag" << form2({ROW_A, ROW_B, ROW_P}, "3", "1").replace("2\t2\t-1", "2\t\t-1")
                                << QStringList{"Erreur n°24.12. Couche 2, le champ 'Ldag (W/M.°C)' (col.10 = ) est "
                                               "incorrect (type numérique non reconnu) (ligne 9)",
                                               "fin"}
                                << -1;
    QTest::newRow("category not a number")
        << "za.dag" << form2({row(11, "x"), ROW_P}, "2", "0")
        << QStringList{"Erreur n°24.12. Couche 1, le champ 'No catégorie de matériau' (col.11 = x) *", "fin"} << -1;
    // "1e9" is read as a number in scientific notation, so it fails on the range and not on the
    // type.
    QTest::newRow("Ro 1e9") << "zr.dag" << form2({row(7, "1e9"), ROW_P}, "2", "0")
                            << QStringList{"Erreur n°24.11. Couche 1, le champ 'Ro (kg/m3)' (col.7 = 1e9) est en "
                                           "dehors de la plage de validité (ligne 8 *",
                                           "fin"}
                            << -1;
    QTest::newRow("library number not a number")
        << "zb.dag" << form2({row(2, "trois"), ROW_P}, "2", "0")
        << QStringList{"Erreur n°24.12. Couche 1, le champ 'No bibliothèque' (col.2 = trois) *", "fin"} << -1;
    // A library, material or category number the frost page's lists do not offer: refused with the layer, the
    // column, its line, the value and what it must be. -1 is a material or a category not chosen yet.
    const QString outOfList = "Erreur n°24.11. Couche 1, le champ '%1' (col.%2 = %3) est en dehors de la plage de "
                              "validité (ligne 8 : « %3 » ; valeurs admises : de %4 à %5, en nombre entier)";
    // Each arg() fills the lowest marker left, so the order is column title, column number, value,
    // lowest and highest; the value's marker stands twice and both are filled at once.
    QTest::newRow("library number -1")
        << "zl.dag" << form2({row(2, "-1"), ROW_P}, "2", "0")
        << QStringList{outOfList.arg("No bibliothèque").arg(2).arg("-1").arg(0).arg("999"), "fin"} << -1;
    QTest::newRow("library number 1000")
        << "zl2.dag" << form2({row(2, "1000"), ROW_P}, "2", "0")
        << QStringList{outOfList.arg("No bibliothèque").arg(2).arg("1000").arg(0).arg("999"), "fin"} << -1;
    // The highest number is given as text because the message groups thousands with a no-break
    // space, which a plain 9999 would not have.
    QTest::newRow("material number -2")
        << "zm.dag" << form2({row(4, "-2"), ROW_P}, "2", "0")
        << QStringList{outOfList.arg("No mat").arg(4).arg("-2").arg(-1).arg("9\u00a0999"), "fin"} << -1;
    // The database counts its libraries from 0 and the file from 1, so library 3 of ROW_A is
    // number 2 here. Its categories also start at 0, so the highest admitted is their number minus
    // 1, and the limit follows the library named in the row.
    const int categories = m_materialDB.getNbFrostMat(2);
    QTest::newRow("category beyond its library's")
        << "zn.dag" << form2({row(11, "500"), ROW_P}, "2", "0")
        << QStringList{outOfList.arg("No catégorie de matériau").arg(11).arg("500").arg(-1).arg(categories - 1), "fin"}
        << -1;
    QTest::newRow("category -2")
        << "zn2.dag" << form2({row(11, "-2"), ROW_P}, "2", "0")
        << QStringList{"Erreur n°24.11. Couche 1, le champ 'No catégorie de matériau' (col.11 = -2) *", "fin"} << -1;
    QTest::newRow("category not chosen") << "zn3.dag" << form2({row(11, "-1"), ROW_P}, "2", "0") << ok2 << 2;
    // The file is fine but for the platform top, which must lie under a layer above the platform: refused with its
    // line, its value and what it must be.
    // Each form's errors have their own numbers: in twenties for the current form, in tens for the older one.
    const QString platformTop = "Erreur n°%5. La plate-forme est la couche %1 : le sommet de la plate-forme Zpf, "
                                "indice à partir de 0 de la dernière couche au-dessus de lui, doit désigner l'une des "
                                "couches au-dessus d'elle (ligne %2 : « %3 » ; valeurs admises : de 0 à %4, en nombre "
                                "entier)";
    // Three layers put the platform at index 2, so 0 and 1 are admitted. The arguments are the
    // platform's layer number, the line, the value, the highest index and the error number.
    QTest::newRow("platform index naming the platform")
        << "m.dag" << form2({ROW_A, ROW_B, ROW_P}, "3", "2")
        << QStringList{platformTop.arg(3).arg(11).arg("2").arg(1).arg("22.1"), "fin"} << -1;
    QTest::newRow("platform index past the layers")
        << "m2.dag" << form2({ROW_A, ROW_B, ROW_P}, "3", "7")
        << QStringList{platformTop.arg(3).arg(11).arg("7").arg(1).arg("22.1"), "fin"} << -1;
    QTest::newRow("negative platform index")
        << "n.dag" << form2({ROW_A, ROW_B, ROW_P}, "3", "-1")
        << QStringList{platformTop.arg(3).arg(11).arg("-1").arg(1).arg("22.1"), "fin"} << -1;
    // Text in this place gets the same message as an index out of range, unlike the layer fields,
    // which have a separate error for what is not a number.
    QTest::newRow("platform index not a number")
        << "n2.dag" << form2({ROW_A, ROW_B, ROW_P}, "3", "deux")
        << QStringList{platformTop.arg(3).arg(11).arg("deux").arg(1).arg("22.1"), "fin"} << -1;

    const QByteArray older = "14/12/2026 à 10:00:00\r\nAncienne\r\n";
    QTest::newRow("older form, autre") << "o.dag"
                                       << older +
                                              "2  0  0\r\n0,1\t2000\t1\t2\t2\tautre\r\n1\t1300\t32\t1.1\t1.8\tsolA\r\n"
                                       << QStringList{"chargement OK Vorel1", "Lecture Structure de base OK", "fin"}
                                       << 2;
    // The library gives "bb" a density of 2350 and the file says 2353. The name still matches, so
    // the file loads with a warning placed between the success message and "fin".
    QTest::newRow("older form, Ro off by 3")
        << "p.dag" << older + "2  0  0\r\n0.1\t2353\t1\t2\t2.1\tbb\r\n1\t1300\t32\t1.1\t1.8\tsolA\r\n"
        << QStringList{"chargement OK Vorel1", "Lecture Structure de base OK",
                       "Avertissement n°14. Une correspondance pour le matériau : bb *", "fin"}
        << 2;
    // A name no library knows is a warning too, not an error: both layers are still loaded.
    QTest::newRow("older form, unknown material")
        << "q.dag" << older + "2  0  0\r\n0.1\t2353\t1\t2\t2.1\tpierre\r\n1\t1300\t32\t1.1\t1.8\tsolA\r\n"
        << QStringList{"chargement OK Vorel1", "Lecture Structure de base OK",
                       "Avertissement n°13. Aucune correspondance pour le matériau : pierre *", "fin"}
        << 2;
    // One conductivity is left out of the first row, which leaves 5 fields where this form has 6.
    QTest::newRow("older form, 5 fields")
        << "r.dag" << older + "2  0  0\r\n0.1\t2000\t1\t2\tautre\r\n1\t1300\t32\t1.1\t1.8\tsolA\r\n"
        << QStringList{"Erreur n°13. Le nombre de champs trouvé (= 5) *", "fin"} << -1;
    QTest::newRow("older form, platform index naming the platform")
        << "o2.dag"
        << older + "3  2  0\r\n0.1\t2000\t1\t2\t2\tautre\r\n0.2\t2000\t1\t2\t2\tautre\r\n"
                   "1\t1300\t32\t1.1\t1.8\tsolA\r\n"
        << QStringList{platformTop.arg(3).arg(3).arg("2").arg(1).arg("12.1"), "fin"} << -1;
    QTest::newRow("older form, no third count") << "s.dag" << older + "2  0\r\n0.1\t2000\t1\t2\t2\tautre\r\n"
                                                << QStringList{"Erreur n°12. *", "fin"} << -1;
    // The water content is the third column in this form and the eighth in the current one; the
    // message must give the column of the form being read.
    QTest::newRow("older form, W not a number")
        << "zc.dag" << older + "2  0  0\r\n0.1\t2000\tun\t2\t2\tautre\r\n1\t1300\t32\t1.1\t1.8\tsolA\r\n"
        << QStringList{"Erreur n°14.12. Couche 1, le champ 'W (%)' (col.3 = un) est incorrect (type numérique non "
                       "reconnu) (ligne 4)",
                       "fin"}
        << -1;
    QTest::newRow("older form, Ro 1e9")
        << "ze.dag" << older + "2  0  0\r\n0.1\t1e9\t1\t2\t2\tautre\r\n1\t1300\t32\t1.1\t1.8\tsolA\r\n"
        << QStringList{"Erreur n°14.11. Couche 1, le champ 'Ro (kg/m3)' (col.2 = 1e9) est en dehors de la plage de "
                       "validité (ligne 4 *",
                       "fin"}
        << -1;
    QTest::newRow("older form, thickness 0.0004")
        << "zd.dag" << older + "2  0  0\r\n0.0004\t2000\t1\t2\t2\tautre\r\n1\t1300\t32\t1.1\t1.8\tsolA\r\n"
        << QStringList{"Erreur n°14.0. Le champ n°1 (épaisseur) de la couche 1 est invalide : 0.0004 (ligne 4 *", "fin"}
        << -1;
    QTest::newRow("older form, bad thickness")
        << "t.dag" << older + "2  0  0\r\n-0.1\t2000\t1\t2\t2\tautre\r\n1\t1300\t32\t1.1\t1.8\tsolA\r\n"
        << QStringList{"Erreur n°14.0. Le champ n°1 (épaisseur) de la couche 1 est invalide : -0.1 (ligne 4 *", "fin"}
        << -1;
}

void TestFrostStructureTextFile::reading()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    QFETCH(int, layers);
    // Nothing is written for empty content, which is how the missing-file case gets its missing
    // file.
    if (!content.isEmpty())
        writeFile(path(name), content);

    // The project starts with four layers and a title of its own, so a refused file can be told
    // from one that was partly taken.
    FrostProject p;
    p.setMaterialDB(&m_materialDB);
    p.initDefaultStruct();
    p.setStructureFrostTitle(QStringLiteral("avant"));
    const QStringList messages = p.loadStructureFromFile(url(name));
    // Checked first because the loop reads one message for each expected entry and would run past
    // the end of a shorter list.
    QCOMPARE(messages.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QString &e = expected.at(i);
        // A closing star asks for a match of what precedes it; chopped(1) takes the star off
        // before the comparison.
        if (e.endsWith(QLatin1Char('*')))
            QVERIFY2(messages.at(i).startsWith(e.chopped(1)), qPrintable(messages.at(i)));
        else
            QCOMPARE(messages.at(i), e);
    }
    // 4 is the layer count of the default structure, and "avant" the title set above. The checks
    // after this block apply to loaded files and must not run for a refused one.
    if (layers < 0) {
        QCOMPARE(p.getStructure()->getLayerNb(), 4);
        QCOMPARE(p.getFrostStructureTitle(), QStringLiteral("avant"));
        return;
    }
    const Structure *s = p.getStructure();
    QCOMPARE(s->getLayerNb(), layers);
    QCOMPARE_NEAR(s->getLayer(layers - 1)->getEpaisseur(), 40.0, 1e-12, "the last layer is always 40 m");
    // The reader turns the comma of "Route, section 2" into a point in this form, and the title is
    // no exception.
    if (name == QLatin1String("b.dag"))
        QCOMPARE(p.getFrostStructureTitle(), QStringLiteral("Route. section 2"));
    // A value with more digits than a page types is held as the file gives it.
    if (name == QLatin1String("u2.dag"))
        QCOMPARE_NEAR(s->getLayer(0)->getEpaisseur(), 0.0625, 0, "the thickness read");
    if (name == QLatin1String("u4.dag"))
        QCOMPARE_NEAR(s->getLayer(0)->getRo(), 2150.5, 0, "the density read");
    if (name == QLatin1String("u5.dag"))
        QCOMPARE_NEAR(s->getLayer(0)->getLdang(), 1.234, 0, "the conductivity read");
    if (name == QLatin1String("o.dag")) {
        const Layer *l = s->getLayer(0);
        QCOMPARE_NEAR(l->getEpaisseur(), 0.1, 1e-12, "the comma read as a decimal point");
        QCOMPARE(l->getMatType(), QStringLiteral("Autre"));
        // A free layer: of no library, not shown as the first one without a category.
        QCOMPARE(l->getBibNum(), 0);
        QCOMPARE(l->getBibName(), QStringLiteral("autre"));
        QCOMPARE(l->getBibNumMatType(), -1);
        QVERIFY(l->getMateriau().isEmpty());
    }
    if (name == QLatin1String("p.dag")) {
        const Layer *l = s->getLayer(0);
        QVERIFY(l->getBibNum() > 0); // bound to the library anyway
        // 0 is the position of "bb" among its library's categories.
        QCOMPARE(l->getBibNumMatType(), 0);
        // Binding the layer to the category must not overwrite 2353 with the library's 2350, or
        // opening a file would change its values.
        QCOMPARE_NEAR(l->getRo(), 2353.0, 1e-9, "the file's own density is kept");
    }
}

// The structure object, its layers and the title stay as they were when a file fails half way.
void TestFrostStructureTextFile::failedReadingKeepsStructure()
{
    // The first row is sound and the second has twelve fields, so the reader has already accepted
    // a layer when it fails.
    writeFile(path("half.dag"), form2({ROW_A, ROW_B + "\tx", ROW_P}, "3", "1"));
    FrostProject p;
    p.setMaterialDB(&m_materialDB);
    p.initDefaultStruct();
    p.setStructureFrostTitle(QStringLiteral("avant"));
    // The pointer is kept to check that the very same object is still in place, not an equal one
    // built again.
    const Structure *before = p.getStructure();
    const QStringList messages = p.loadStructureFromFile(url("half.dag"));
    QVERIFY(messages.first().startsWith(QStringLiteral("Erreur n°23.")));
    // This has to come before the pointer is used: if the structure had been replaced, QCOMPARE
    // would leave the test here instead of reading an object that may be gone.
    QCOMPARE(p.getStructure(), before);
    QCOMPARE(before->getLayerNb(), 4);
    QCOMPARE_NEAR(before->getLayer(0)->getEpaisseur(), 0.08, 1e-12, "the default top layer");
    QCOMPARE(before->getIndexLayerZpf(), 2);
    QCOMPARE(p.getFrostStructureTitle(), QStringLiteral("avant"));
}

// An empty address appends to the log beside the project file; the history block is written in the current form only,
// and another format neither empties an existing file nor reports success.
void TestFrostStructureTextFile::historyLog()
{
    FrostProject p;
    p.setMaterialDB(&m_materialDB);
    p.initDefaultStruct();
    // Only the address is given; no project file is written. Its directory is what decides where
    // the log goes.
    p.setFrostProjectUrl(path("route.zmsp"));
    const QString log = path("historiqueGel.log");
    QCOMPARE(p.historyLogTarget(), log);
    QVERIFY(p.saveStructureInHistoricalFile(0, QStringLiteral("H1"), QUrl(), 2));
    // The ordinary save with an empty address goes to the same log, here in the older form, so the
    // log ends up holding blocks of both kinds.
    QVERIFY(p.saveStructureInFile(0, QStringLiteral("H2"), QUrl(), 0, 0, 1));
    const QByteArray text = readAll(log);
    // The text starts with the first block, so the log must not exist before this test.
    QVERIFY(text.startsWith("------------------------\r\nVorel 2\r\nStructure Module Gel\r\n-----"));
    // A history block has no date or column heads between title and platform line, and that line
    // comes before the layers, unlike in a structure file.
    QVERIFY(text.contains("H1\r\nNombre de couches :\t4\r\nSommet de la plateforme Zpf :\t2\t"));
    // The row also has its own column order, starting with the library name, with empty columns
    // between the values.
    QVERIFY(text.contains("\r\nNF P98-086 v2019\t\tbitum\t\t\t\t0.08\t\t2350\t\t1\t2\t2.1\r\n"));
    // The second block must come after the first, which shows appending. Were it absent, indexOf()
    // would give -1 and the comparison would fail, since H1 was found above.
    QVERIFY(text.indexOf("H2\r\n4  2  0\r\n") > text.indexOf("H1"));

    writeFile(path("keep.log"), "kept\r\n");
    // Format 1 is refused by this call, and the bytes of the existing file show that it was not
    // opened for writing on the way.
    QVERIFY(!p.saveStructureInHistoricalFile(0, QStringLiteral("H3"), url("keep.log"), 1));
    QCOMPARE(readAll(path("keep.log")), QByteArray("kept\r\n"));
}

void TestFrostStructureTextFile::unwritableTarget()
{
    FrostProject p;
    p.setMaterialDB(&m_materialDB);
    p.initDefaultStruct();
    // None of the parent directories exists. Saving must report failure in both forms and in the
    // history, and the last check shows that no directory was created in the attempt.
    const QUrl target = QUrl::fromLocalFile(path("no/such/dir/s.dag"));
    QVERIFY(!p.saveStructureInFile(0, QStringLiteral("t"), target, 0, 0, 2));
    QVERIFY(!p.saveStructureInFile(0, QStringLiteral("t"), target, 0, 0, 1));
    QVERIFY(!p.saveStructureInHistoricalFile(0, QStringLiteral("t"), target, 2));
    QVERIFY(!QFile::exists(path("no")));
}

// A structure holding a thickness the files do not carry (from an older project) is not written in either form: the
// save says which layer, and the file already there stays as it was. A layer of no thickness is written.
// A layer value the reader would refuse (a thickness between the millimetres or beyond them, from an older file; a
// thermal value between the steps of its rule, as a library file may give it) is not written: the file stays as it
// was and the failure names the layer and the value. Any other is written and read back as it was.
void TestFrostStructureTextFile::valueNotCarriedNotWritten_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("said"); // what the failure says; empty when the file is written
    const struct
    {
        const char *quantity;
        double value;
        const char *said;
    } cases[] = {
        {"thickness", 0.0004, "la couche 2 a une épaisseur de 0,0004 m"},
        {"thickness", 1000.0, "la couche 2 a une épaisseur de 1\u00a0000 m"},
        {"thickness", 0.0625, ""},
        {"thickness", 676.07025, "la couche 2 a une épaisseur de 676,07025 m"},
        {"thickness", 0.0, ""},
        {"thickness", 0.001, ""},
        {"density", 2350.5, ""},
        {"density", 2150.1234, "la couche 2 a une masse volumique de 2\u00a0150,1234 kg/m3"},
        {"density", 0.0, ""},
        {"water", 1.25, ""},
        {"water", 100.5, "la couche 2 a une teneur en eau de 100,5 %"},
        {"unfrozen", 1.234567, "la couche 2 a une conductivité thermique non gelée de 1,234567 W/m.°C"},
        {"unfrozen", 1.42, ""},
        {"frozen", 0.001, "la couche 2 a une conductivité thermique gelée de 0,001 W/m.°C"},
        {"frozen", 99.99, ""},
    };
    // The 15 cases run in both forms, 30 rows in all. number() shortens the value to six
    // significant digits, but just for the row's name: 676.07025 shows as 676.07 while the column
    // holds the full value.
    for (int format : {2, 1}) {
        const QString form = format == 2 ? QStringLiteral("current form, ") : QStringLiteral("older form, ");
        for (const auto &c : cases)
            QTest::newRow(qPrintable(form + c.quantity + QLatin1Char(' ') + QString::number(c.value)))
                << format << QString::fromLatin1(c.quantity) << c.value << QString::fromUtf8(c.said);
    }
}

void TestFrostStructureTextFile::valueNotCarriedNotWritten()
{
    QFETCH(int, format);
    QFETCH(QString, quantity);
    QFETCH(double, value);
    QFETCH(QString, said);
    // The two maps must hold the same keys as the table. value() gives a null member pointer for
    // an unknown key, and calling through it is undefined, so a new quantity needs an entry in
    // each.
    const QMap<QString, void (Layer::*)(double)> setters = {{"thickness", &Layer::setEpaisseur},
                                                            {"density", &Layer::setRo},
                                                            {"water", &Layer::setW},
                                                            {"unfrozen", &Layer::setLdang},
                                                            {"frozen", &Layer::setLdag}};
    const QMap<QString, double (Layer::*)() const> getters = {{"thickness", &Layer::getEpaisseur},
                                                              {"density", &Layer::getRo},
                                                              {"water", &Layer::getW},
                                                              {"unfrozen", &Layer::getLdang},
                                                              {"frozen", &Layer::getLdag}};
    FrostProject p;
    p.setMaterialDB(&m_materialDB);
    p.initDefaultStruct();
    (p.getStructure()->getLayer(1)->*setters.value(quantity))(value);
    // Written again for each row, because rows that succeed leave a structure file under the same
    // name. Its few bytes show whether a refused save touched the file.
    writeFile(path("old.dag"), "ancien");
    // An empty "said" means the save must succeed, any other text that it must fail. The changed
    // layer has index 1, which the messages call "couche 2".
    QCOMPARE(p.saveStructureInFile(0, QStringLiteral("t"), url("old.dag"), 0, 0, format), said.isEmpty());
    if (said.isEmpty()) {
        FrostProject q;
        q.setMaterialDB(&m_materialDB);
        // The first 19 characters stop just before the form's digit, so the same check serves
        // "Vorel1" and "Vorel2".
        QCOMPARE(q.loadStructureFromFile(url("old.dag")).first().left(19), QStringLiteral("chargement OK Vorel"));
        QCOMPARE_NEAR((q.getStructure()->getLayer(1)->*getters.value(quantity))(), value, 0, "read back as it was");
        return;
    }
    QCOMPARE(readAll(path("old.dag")), QByteArray("ancien"));
    // The message belongs to the last failure, so it is read straight after the save that failed.
    // The expected text is a part of it, with a decimal comma and a no-break space between
    // thousands.
    QVERIFY2(SafeFileWriter::lastFailureMessage().contains(said), qPrintable(SafeFileWriter::lastFailureMessage()));
}

// The test runs on a core application without windows, so it needs no display.
QTEST_GUILESS_MAIN(TestFrostStructureTextFile)
#include "tst_froststructuretextfile.moc"
