// A layer bound to a material of a user library when another file of that library is loaded: each value not typed on
// the layer becomes the one the file gives, each value typed on it (a fact the layer holds) stays and is said where the
// library gives another, and the layer's frost category is its material's, wherever the file puts it. The values are
// compared with those the layer holds: a value it never took is taken, and a value is named as typed only when it was.
#include "avstdroad.h"
#include "closeenough.h"
#include "frostmat.h"
#include "layer.h"
#include "libraryrebinding.h"
#include "libraryvalues.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

using Values = QMap<QString, double>;

// Library "Labo R", as first loaded: an asphalt (E 7000 MPa at 15 °C, 10 Hz: halfway between 8500 and 5500), a
// cement-bound gravel and an unbound gravel, each with its frost data.
const char *const RB_1 =
    "!;rb;bitum;Labo R;;0.35;;105;5;;;;0.25;0.01;1.1;;14000;11000;8500;5500;2500;1500;Enrobé;2350;1;2.0;2.1";
const char *const RC_1 = "!;rc;trait;Labo R;23000;0.25;0.75;;15;;;;1;0.03;1.4;1;;;;;;;Grave ciment;2250;3;1.8;1.9";
const char *const RN_1 = "!;rn;gntSo;Labo R;400;0.35;;;;-0.222;16000;12000;;;;;;;;;;;Gnt;2200;4;1.8;2.0";
// The same materials with other values: the asphalt gives 8000 MPa at 15 °C (9500 and 6500), 6500 at 20 °C and 9500
// at 10 °C.
const char *const RB_2 =
    "!;rb;bitum;Labo R;;0.33;;110;6;;;;0.3;0.02;1.2;;15500;13000;9500;6500;3000;1500;Enrobé;2400;2;2.2;2.3";
const char *const RC_2 = "!;rc;trait;Labo R;25000;0.28;0.80;;14;;;;1.1;0.04;1.5;0.9;;;;;;;Grave ciment;2260;4;1.7;1.8";
const char *const RN_2 = "!;rn;gntSo;Labo R;450;0.30;;;;-0.25;17000;13000;;;;;;;;;;;Gnt;2210;5;1.6;1.9";
// A treated soil as the built-in libraries give one: its modulus and σ6 left to be typed (0), as a blank cell gives
// them; then a file that gives both, and one that gives only σ6.
const char *const RS_0 = "!;rs;soTrait;Labo R;0;0.25;0;;11;;;;0.8;0.04;1.4;1;;;;;;;Sol traité;1900;7;1.6;1.8";
const char *const RS_GIVEN = "!;rs;soTrait;Labo R;11000;0.25;0.6;;11;;;;0.8;0.04;1.4;1;;;;;;;Sol traité;1900;7;1.6;1.8";
const char *const RS_SIGMA6 = "!;rs;soTrait;Labo R;0;0.25;0.6;;11;;;;0.8;0.04;1.4;1;;;;;;;Sol traité;1900;7;1.6;1.8";

bool writeLibrary(const QString &path, const QList<const char *> &lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray text = "Marque;Nom;Type;Biblioth\xc3\xa8que;E;nu;sigma6;epsi6;-1/b;b;A faible trafic;A fort trafic;SN;"
                      "Sh;kc;kd;E-10;E0;E10;E20;E30;E40;Description;ro;W;Ldang;Ldag\n";
    for (const char *line : lines)
        text += QByteArray(line) + '\n';
    return file.write(text) == text.size();
}

// The place of a material of the library by name.
const Material *find(const MaterialDB &db, const QString &name, int *type = nullptr, int *index = nullptr)
{
    const int bib = db.indexOfBib(QStringLiteral("Labo R"));
    for (int t = 0; t < db.get_nbTypes(); ++t) {
        for (int i = 0; i < db.get_nbMat(t, bib, 1); ++i) {
            if (db.getMat(t, bib, 1, i)->getNom() != name)
                continue;
            if (type)
                *type = t;
            if (index)
                *index = i;
            return db.getMat(t, bib, 1, i);
        }
    }
    return nullptr;
}

int categoryOf(const MaterialDB &db, const QString &name)
{
    const int bib = db.indexOfBib(QStringLiteral("Labo R"));
    for (int k = 0; k < db.getNbFrostMat(bib); ++k) {
        if (db.getFrostMat(bib, k)->getName() == name)
            return k;
    }
    return -1;
}

void takeCategory(Layer &l, const MaterialDB &db, const QString &name)
{
    const int k = categoryOf(db, name);
    const FrostMat *f = db.getFrostMat(db.indexOfBib(QStringLiteral("Labo R")), k);
    l.setBibNumMatType(k);
    l.setRo(f->getRo());
    l.setW(f->getW());
    l.setLdang(f->getLdang());
    l.setLdag(f->getLdag());
}

// What the test reads of a layer, by the names the rows give.
double held(const Layer &l, const QString &key)
{
    const AVStdRoad *av = l.getAVStdRoad();
    const QMap<QString, double> values{
        {"module", l.getModule()},      {"nu", l.getNu()},          {"epsi6", av->getDblEpsi6()},
        {"sigma6", av->getDblSigma6()}, {"munb", av->getDblMUnB()}, {"edd", av->getDblEDD()},
        {"etf", av->getDblETF()},       {"sh", av->getDblSh()},     {"sn", av->getDblSn()},
        {"kc", av->getDblKc()},         {"kd", av->getDblKd()},     {"a", av->getDblA()},
        {"b", av->getDblb()},           {"ro", l.getRo()},          {"w", l.getW()},
        {"ldang", l.getLdang()},        {"ldag", l.getLdag()}};
    return values.value(key, qQNaN());
}

// A value typed on a page: the layer holds it, and the fact it was typed.
void type(Layer &l, const QString &key, double value)
{
    AVStdRoad *av = l.getAVStdRoad();
    if (key == QLatin1String("module")) {
        // The road page stores a typed modulus as the record's E(θeq, f) too.
        l.setModule(value);
        av->setDblETF(value);
        l.setTyped(TypedValue::MODULUS);
    } else if (key == QLatin1String("nu")) {
        l.setNu(value);
        l.setTyped(TypedValue::NU);
    } else if (key == QLatin1String("epsi6")) {
        av->setDblEpsi6(value);
        l.setTyped(TypedValue::EPSI6);
    } else if (key == QLatin1String("sigma6")) {
        av->setDblSigma6(value);
        l.setTyped(TypedValue::SIGMA6);
    } else if (key == QLatin1String("ro")) {
        l.setRo(value);
        l.setTyped(TypedValue::RO);
    } else if (key == QLatin1String("ldag")) {
        l.setLdag(value);
        l.setTyped(TypedValue::LDAG);
    }
}

// A value the layer holds without it being typed: read from a project file saved while its library gave it.
void hold(Layer &l, const QString &key, double value)
{
    AVStdRoad *av = l.getAVStdRoad();
    if (key == QLatin1String("sigma6"))
        av->setDblSigma6(value);
    else if (key == QLatin1String("epsi6"))
        av->setDblEpsi6(value);
    else if (key == QLatin1String("ro"))
        l.setRo(value);
    else if (key == QLatin1String("nu"))
        l.setNu(value);
}

using Rules = LibraryRebinding::Rules;
using Modulus = LibraryRebinding::Modulus;

} // namespace

Q_DECLARE_METATYPE(LibraryRebinding::Modulus)

class TestLibraryRebinding : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void valuesFollowTheFile_data();
    void valuesFollowTheFile();
    void notice();
    void valuesNotGivenNamed_data();
    void valuesNotGivenNamed();

private:
    QTemporaryDir m_dir;
};

void TestLibraryRebinding::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(writeLibrary(m_dir.filePath("r1.csv"), {RB_1, RC_1, RN_1}));
    // The second file lists the materials in another order, so that every frost category has another number.
    QVERIFY(writeLibrary(m_dir.filePath("r2.csv"), {RN_2, RC_2, RB_2}));
    QVERIFY(writeLibrary(m_dir.filePath("r2-sans-rn.csv"), {RC_2, RB_2}));
    QVERIFY(writeLibrary(m_dir.filePath("s0.csv"), {RS_0}));
    QVERIFY(writeLibrary(m_dir.filePath("s-given.csv"), {RS_GIVEN}));
    QVERIFY(writeLibrary(m_dir.filePath("s-sigma6.csv"), {RS_SIGMA6}));
}

void TestLibraryRebinding::valuesFollowTheFile_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<Modulus>("modulusRule");
    QTest::addColumn<bool>("shFromBaseCourse");
    QTest::addColumn<Values>("fromFile"); // values the layer holds from a file, not typed
    QTest::addColumn<Values>("typed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<Values>("expected");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QStringList>("kept");

    const Modulus road = Modulus::AtLayerConditions;
    const Modulus airfield = Modulus::Reference;
    // Everything the asphalt takes from the second file at 15 °C, 10 Hz (its record's NE is 1e6); a library gives
    // an asphalt no S_h, which its base course gives it.
    const Values rb2{{"module", 8000}, {"nu", 0.33}, {"epsi6", 110}, {"munb", 6}, {"edd", 9500},  {"etf", 8000},
                     {"sn", 0.3},      {"kc", 1.2},  {"ro", 2400},   {"w", 2},    {"ldang", 2.2}, {"ldag", 2.3}};
    const QStringList rb2Taken{"module", "ν",  "ε6", "-1/b", "E(10°C, 10Hz)", "E(θeq, f)",
                               "SN",     "Kc", "ρ",  "W",    "λng",           "λg"};
    QTest::newRow("asphalt, nothing typed")
        << "rb" << road << false << Values{} << Values{} << "r2.csv" << rb2 << rb2Taken << QStringList{};
    Values typedKept = rb2;
    typedKept.insert("nu", 0.30);
    typedKept.insert("epsi6", 99);
    typedKept.insert("ldag", 2.5);
    QStringList fewerTaken = rb2Taken;
    fewerTaken.removeAll("ν");
    fewerTaken.removeAll("ε6");
    fewerTaken.removeAll("λg");
    QTest::newRow("asphalt, ν, ε6 and λg typed")
        << "rb" << road << false << Values{} << Values{{"nu", 0.30}, {"epsi6", 99}, {"ldag", 2.5}} << "r2.csv"
        << typedKept << fewerTaken << QStringList{"ν", "ε6", "λg"};
    // A value typed equal to the library's new one has nothing to say.
    QTest::newRow("asphalt, ν typed as the file now gives it")
        << "rb" << road << false << Values{} << Values{{"nu", 0.33}} << "r2.csv" << rb2
        << QStringList(rb2Taken.mid(0, 1) + rb2Taken.mid(2)) << QStringList{};
    // A project file keeps six significant digits of a thermal value: one read back so is the library's.
    QTest::newRow("asphalt, ρ read back from a project file")
        << "rb" << road << false << Values{{"ro", 2350.004}} << Values{} << "r2.csv" << rb2 << rb2Taken
        << QStringList{};
    // An older program may have marked an asphalt's modulus typed (7200 where its law gave 7000): its law gives it.
    QTest::newRow("asphalt, modulus a file typed over the law")
        << "rb" << road << false << Values{} << Values{{"module", 7200}} << "r2.csv" << rb2 << rb2Taken
        << QStringList{};
    // The airfield binds at 10 °C, 10 Hz (8500, then 9500) and lets a modulus be typed over it.
    Values reference = rb2;
    reference.insert("module", 9500);
    reference.insert("etf", 9500);
    QTest::newRow("asphalt on the airfield, nothing typed")
        << "rb" << airfield << true << Values{} << Values{} << "r2.csv" << reference << rb2Taken << QStringList{};
    Values typedModulus = reference;
    typedModulus.insert("module", 12000);
    typedModulus.insert("etf", 12000);
    QStringList withoutModulus = rb2Taken;
    withoutModulus.removeAll("module");
    withoutModulus.removeAll("E(θeq, f)");
    QTest::newRow("asphalt on the airfield, modulus typed")
        << "rb" << airfield << true << Values{} << Values{{"module", 12000}} << "r2.csv" << typedModulus
        << withoutModulus << QStringList{"module"};
    // A cement-bound gravel: E, ν, σ6, -1/b, S_h, S_n, Kc, Kd.
    const Values rc2{{"module", 25000}, {"nu", 0.28}, {"sigma6", 0.80}, {"munb", 14}, {"sh", 0.04},   {"sn", 1.1},
                     {"kc", 1.5},       {"kd", 0.9},  {"ro", 2260},     {"w", 4},     {"ldang", 1.7}, {"ldag", 1.8}};
    const QStringList rc2Taken{"module", "ν", "σ6", "-1/b", "Sh", "SN", "Kc", "Kd", "ρ", "W", "λng", "λg"};
    QTest::newRow("cement-bound gravel, nothing typed")
        << "rc" << road << true << Values{} << Values{} << "r2.csv" << rc2 << rc2Taken << QStringList{};
    Values rcTyped = rc2;
    rcTyped.insert("module", 24000);
    QTest::newRow("cement-bound gravel, modulus typed")
        << "rc" << road << true << Values{} << Values{{"module", 24000}} << "r2.csv" << rcTyped
        << QStringList(rc2Taken.mid(1)) << QStringList{"module"};
    // An unbound gravel: its law's constant A (NE 1e6: the high-traffic one, the file's second) and slope b.
    const Values rn2{{"module", 450}, {"nu", 0.30}, {"a", 13000},   {"b", -0.25},
                     {"ro", 2210},    {"w", 5},     {"ldang", 1.6}, {"ldag", 1.9}};
    QTest::newRow("unbound gravel, nothing typed")
        << "rn" << road << true << Values{} << Values{} << "r2.csv" << rn2
        << QStringList{"module", "ν", "A", "pente b", "ρ", "W", "λng", "λg"} << QStringList{};
    // The file loaded again as it was: a layer that holds what it gives has nothing to take nor to say.
    QTest::newRow("same file again") << "rb" << road << false << Values{} << Values{{"nu", 0.3}} << "r1.csv"
                                     << Values{{"module", 7000}, {"nu", 0.3}, {"epsi6", 105}, {"ro", 2350}}
                                     << QStringList{} << QStringList{"ν"};
    // A value the layer holds from a file saved while its library gave another, never typed: the library's is taken
    // and said, even from the very file it was bound to, and nothing is called typed.
    const Values rc1{{"module", 23000}, {"nu", 0.25}, {"sigma6", 0.75}, {"munb", 15}, {"ro", 2250}};
    QTest::newRow("cement-bound gravel, σ6 and ν held from an older file")
        << "rc" << road << true << Values{{"sigma6", 0.7}, {"nu", 0.2}} << Values{} << "r1.csv" << rc1
        << QStringList{"ν", "σ6"} << QStringList{};
    QTest::newRow("cement-bound gravel, σ6 typed, ν held")
        << "rc" << road << true << Values{{"nu", 0.2}} << Values{{"sigma6", 0.7}} << "r1.csv"
        << Values{{"module", 23000}, {"nu", 0.25}, {"sigma6", 0.7}} << QStringList{"ν"} << QStringList{"σ6"};
}

// Layer 1 of a road structure bound to a material of the first file at 15 °C and 10 Hz, as choosing the material
// leaves it, then given the typed values; the second file loaded and the layer bound again.
void TestLibraryRebinding::valuesFollowTheFile()
{
    QFETCH(QString, material);
    QFETCH(Modulus, modulusRule);
    QFETCH(bool, shFromBaseCourse);
    QFETCH(Values, fromFile);
    QFETCH(Values, typed);
    QFETCH(QString, file);
    QFETCH(Values, expected);
    QFETCH(QStringList, taken);
    QFETCH(QStringList, kept);

    MaterialDB db;
    QVERIFY(db.loadMatFile2(QUrl::fromLocalFile(m_dir.filePath("r1.csv"))) == 3);
    int t = -1;
    int i = -1;
    const Material *m = find(db, material, &t, &i);
    QVERIFY(m);
    Layer l(0.08, 0, 0, 0, QString(), 0, QString(), QString(), 15, 10, 1, 0, &db, nullptr);
    l.setBibMat(t, db.indexOfBib(QStringLiteral("Labo R")), 1, i);
    l.setModule(modulusRule == Modulus::Reference
                    ? m->getE(10, 10)
                    : (m->getType() == QLatin1String("bitum") ? m->getE(15.0, 10.0) : m->getE(15.0)));
    l.getAVStdRoad()->setCritere(LibraryValues::criterionOfType(m->getType()));
    l.getAVStdRoad()->setDblNE(1e6);
    LibraryValues::takeOnLayer(&l, m);
    takeCategory(l, db, material);
    for (auto v = fromFile.cbegin(); v != fromFile.cend(); ++v)
        hold(l, v.key(), v.value());
    for (auto v = typed.cbegin(); v != typed.cend(); ++v)
        type(l, v.key(), v.value());

    QVERIFY(db.loadMatFile2(QUrl::fromLocalFile(m_dir.filePath(file))) > 0);
    Rules rules;
    rules.modulus = modulusRule;
    rules.shFromBaseCourse = shFromBaseCourse;
    const LibraryRebinding::Outcome o = LibraryRebinding::rebind(l, db, rules);

    QCOMPARE(o.found, LibraryRebinding::Found::Kept);
    QCOMPARE(l.getBibMat(), find(db, material));
    for (auto v = expected.cbegin(); v != expected.cend(); ++v)
        QCOMPARE_NEAR(held(l, v.key()), v.value(), 1e-9 * std::max(1.0, std::fabs(v.value())),
                      qPrintable(QStringLiteral("%1: the file's value or the typed one, as given").arg(v.key())));
    QCOMPARE(l.getBibNumMatType(), categoryOf(db, material));
    QStringList names;
    for (const LibraryRebinding::Change &c : o.taken)
        names << c.name;
    QCOMPARE(names, taken);
    names.clear();
    for (const LibraryRebinding::Kept &c : o.kept)
        names << c.name;
    QCOMPARE(names, kept);
    // A layer that took nothing has nothing to say, whatever it keeps typed.
    QCOMPARE(LibraryRebinding::changesSaid(o).isEmpty(), taken.isEmpty());
    // What was typed stays typed, and nothing else becomes so.
    QStringList typedNames;
    for (const QString &key : typed.keys())
        typedNames << QHash<QString, QString>{{"module", TypedValue::MODULUS}, {"nu", TypedValue::NU},
                                              {"epsi6", TypedValue::EPSI6},    {"sigma6", TypedValue::SIGMA6},
                                              {"ro", TypedValue::RO},          {"ldag", TypedValue::LDAG}}
                          .value(key);
    QCOMPARE(l.getTypedValues(), TypedValue::inOrder(typedNames));
}

// What the window says of a layer: each value taken with its old and new value, the typed ones kept with the
// library's.
void TestLibraryRebinding::notice()
{
    MaterialDB db;
    QVERIFY(db.loadMatFile2(QUrl::fromLocalFile(m_dir.filePath("r1.csv"))) == 3);
    int t = -1;
    int i = -1;
    const Material *m = find(db, QStringLiteral("rc"), &t, &i);
    Layer l(0.2, 0, 0, 0, QString(), 0, QString(), QString(), 15, 10, 1, 0, &db, nullptr);
    l.setBibMat(t, db.indexOfBib(QStringLiteral("Labo R")), 1, i);
    l.getAVStdRoad()->setCritere(2);
    LibraryValues::takeOnLayer(&l, m);
    takeCategory(l, db, QStringLiteral("rc"));
    type(l, QStringLiteral("nu"), 0.2);
    QVERIFY(db.loadMatFile2(QUrl::fromLocalFile(m_dir.filePath("r2-sans-rn.csv"))) > 0);
    Rules rules;
    rules.shFromBaseCourse = true;
    const LibraryRebinding::Outcome o = LibraryRebinding::rebind(l, db, rules);
    QCOMPARE(LibraryRebinding::changesSaid(o),
             QStringLiteral("valeurs de la bibliothèque : module 23\u00a0000 → 25\u00a0000 MPa, σ6 0,75 → 0,8, "
                            "-1/b 15 → 14, Sh 0,03 → 0,04, SN 1 → 1,1, Kc 1,4 → 1,5, Kd 1 → 0,9, ρ 2\u00a0250 → "
                            "2\u00a0260 kg/m3, W 3 → 4 %, λng 1,8 → 1,7 W/m.°C, λg 1,9 → 1,8 W/m.°C ; valeurs saisies "
                            "gardées : ν 0,2 (bibliothèque 0,28)"));
}

void TestLibraryRebinding::valuesNotGivenNamed_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<double>("typedModulus"); // 0: none typed
    QTest::addColumn<double>("modulus");      // the layer's after the re-load
    QTest::addColumn<QString>("said");

    // A modulus left to be typed that nobody typed is the library's once it gives one; 0, the mark of a value not
    // given, is named so in the notice, never shown as a number.
    QTest::newRow("modulus and σ6 given by the file now")
        << "s0.csv"
        << "s-given.csv" << 0.0 << 11000.0
        << "valeurs de la bibliothèque : module à saisir → 11\u00a0000 MPa, σ6 à saisir → 0,6";
    QTest::newRow("σ6 given, the modulus still to be typed")
        << "s0.csv"
        << "s-sigma6.csv" << 0.0 << 0.0 << "valeurs de la bibliothèque : σ6 à saisir → 0,6";
    // A modulus the library no longer gives: the layer keeps the one it held, and σ6 is to be typed again.
    QTest::newRow("the file now leaves both to be typed")
        << "s-given.csv"
        << "s0.csv" << 0.0 << 11000.0 << "valeurs de la bibliothèque : σ6 0,6 → à saisir";
    // A modulus typed where the library gave none stays the layer's.
    QTest::newRow("modulus typed, then given by the file")
        << "s0.csv"
        << "s-given.csv" << 9000.0 << 9000.0
        << "valeurs de la bibliothèque : σ6 à saisir → 0,6 ; valeurs saisies gardées : module 9\u00a0000 "
           "(bibliothèque 11\u00a0000 MPa)";
}

// A treated soil whose library leaves its modulus and σ6 to be typed, on a road layer, when another file of its
// library is loaded: what the notice says of those values, in words.
void TestLibraryRebinding::valuesNotGivenNamed()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(double, typedModulus);
    QFETCH(double, modulus);
    QFETCH(QString, said);

    MaterialDB db;
    QVERIFY(db.loadMatFile2(QUrl::fromLocalFile(m_dir.filePath(first))) == 1);
    int t = -1;
    int i = -1;
    const Material *m = find(db, QStringLiteral("rs"), &t, &i);
    QVERIFY(m);
    Layer l(0.2, 0, 0, 0, QString(), 0, QString(), QString(), 15, 10, 1, 0, &db, nullptr);
    l.setBibMat(t, db.indexOfBib(QStringLiteral("Labo R")), 1, i);
    l.setModule(m->getE(15.0));
    l.getAVStdRoad()->setCritere(2);
    LibraryValues::takeOnLayer(&l, m);
    takeCategory(l, db, QStringLiteral("rs"));
    if (typedModulus > 0.0)
        type(l, QStringLiteral("module"), typedModulus);

    QVERIFY(db.loadMatFile2(QUrl::fromLocalFile(m_dir.filePath(second))) == 1);
    Rules rules;
    rules.shFromBaseCourse = true;
    const LibraryRebinding::Outcome o = LibraryRebinding::rebind(l, db, rules);
    QCOMPARE(o.found, LibraryRebinding::Found::Kept);
    QCOMPARE(l.getModule(), modulus);
    QCOMPARE(LibraryRebinding::changesSaid(o), said);
}

QTEST_GUILESS_MAIN(TestLibraryRebinding)
#include "tst_libraryrebinding.moc"
