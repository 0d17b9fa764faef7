// The road load file and the load export: the layouts of single and twin wheels, the codes of the reader, and that a
// file which does not read leaves the project's load as it was.
#include "closeenough.h"
#include "fichiercharge.h"
#include "jumelage.h"
#include "safefilewriter.h"
#include "stdroadproject.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Lines of a text file without their line ends. The empty piece after a final newline is dropped,
// so the size is the number of lines written; an empty or unreadable file gives an empty list.
QStringList linesOf(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Gives the load a radius r and a pressure p in place of the standard twin, with d as the spacing.
// Both are flagged as given before majCharge() derives the wheel load from them, so that call has
// to come last. Option 0 is the standard twin, which takes no values.
void setLoad(Jumelage *j, int option, double r, double p, double d)
{
    j->setOptionJum(option);
    if (option == 0)
        return;
    j->setConfRayon(1);
    j->setConfPression(1);
    j->setRayon(r);
    j->setPression(p);
    j->setEntreAxe(d);
    j->majCharge();
}
} // namespace

// Tests the load file from both sides. A load is saved from one project and loaded into a second,
// so that nothing can be carried over in memory, and the written lines are also checked one by
// one. Refusals are checked by their return value, by their message and by what they leave
// untouched: the file already there for the writer, the current load for the reader. The options
// used are 0 for the standard twin, 1 for another twin and 2 for a single wheel.
class tst_FichierCharge : public QObject
{
    Q_OBJECT

private slots:
    void singleWheelLayout();
    void roundTrip_data();
    void roundTrip();
    void writerKeepsToItsReader_data();
    void writerKeepsToItsReader();
    void derivedValueNotTheGivenOnes_data();
    void derivedValueNotTheGivenOnes();
    void readerCodes_data();
    void readerCodes();
    void loadExport();
    void namesTheReaderTakes_data();
    void namesTheReaderTakes();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Shared by all the tests and rows of the run, and removed with the test object. Names such as
    // "c.car" are written again by later rows, so a test must not count on a file being absent
    // unless its name is its own.
    QTemporaryDir m_dir;
};

void tst_FichierCharge::singleWheelLayout()
{
    StdRoadProject p;
    p.addNewJumelage();
    setLoad(p.getJumelage(0), 2, 0.15, 0.662, 0);
    QVERIFY(p.saveJumelage(QUrl::fromLocalFile(path("single.car")), QStringLiteral("Roue isolée")));
    const QStringList lines = linesOf(path("single.car"));
    // A single wheel takes 14 lines, with one load line and one observation point; a twin has one
    // more of each, hence the 16 of roundTrip_data().
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines.at(0), QStringLiteral("Vorel2"));
    QCOMPARE(lines.at(4), QStringLiteral("Roue isolée"));
    // The flags say which values were given, in the order radius, pressure, wheel load: here the
    // first two, the wheel load being derived.
    QCOMPARE(lines.at(7), QStringLiteral("1\t1\t0"));
    QVERIFY(lines.at(9).endsWith(QStringLiteral("\t1")));
    // The fields are x, y, radius, pressure and wheel load, with four decimals. The last is pi x
    // 0.15^2 x 0.662 = 0.0468 MN.
    QCOMPARE(lines.at(11), QStringLiteral("0.0000\t0.0000\t0.1500\t0.6620\t0.0468"));
    QVERIFY(lines.at(12).endsWith(QStringLiteral("1")));
    QCOMPARE(lines.at(13), QStringLiteral("0.0000\t0.0000"));
}

void tst_FichierCharge::roundTrip_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("readOption");
    QTest::newRow("single wheel") << 2 << 14 << 2;
    QTest::newRow("other twin") << 1 << 16 << 1;
}

void tst_FichierCharge::roundTrip()
{
    QFETCH(int, option);
    QFETCH(int, lineCount);
    QFETCH(int, readOption);
    StdRoadProject p;
    p.addNewJumelage();
    setLoad(p.getJumelage(0), option, 0.125, 0.7, 0.375);
    QVERIFY(p.saveJumelage(QUrl::fromLocalFile(path("c.car")), QStringLiteral("x")));
    const QStringList lines = linesOf(path("c.car"));
    QCOMPARE(lines.size(), lineCount);
    if (lineCount == 16) {
        // The wheels stand on either side of the origin, each at half the spacing: 0.375 / 2 =
        // 0.1875. The second observation point is below the centre of one wheel.
        QCOMPARE(lines.at(11).section('\t', 1, 1), QStringLiteral("0.1875"));
        QCOMPARE(lines.at(12).section('\t', 1, 1), QStringLiteral("-0.1875"));
        QCOMPARE(lines.at(15), QStringLiteral("0.0000\t0.1875"));
    }
    StdRoadProject q;
    q.addNewJumelage();
    QCOMPARE(q.loadJumelage(QUrl::fromLocalFile(path("c.car"))), 0);
    // Loading replaces the load at index 0 and does not add a second one.
    QCOMPARE(q.getJumelage(1), static_cast<Jumelage *>(nullptr));
    QCOMPARE(q.getJumelage(0)->getOptionJum(), readOption);
    QCOMPARE_NEAR(q.getJumelage(0)->getRayon(), 0.125, 1e-12, "four decimals hold 0.125");
    if (readOption == 1)
        QCOMPARE_NEAR(q.getJumelage(0)->getEntreAxe(), 0.375, 1e-12, "|y1| + |y2| of 0.1875 each");
}

void tst_FichierCharge::writerKeepsToItsReader_data()
{
    QTest::addColumn<int>("option");
    // The two values given: 'r' radius (m), 'p' pressure (MPa), 'w' wheel load (MN); the third is derived.
    QTest::addColumn<QString>("given");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<double>("spacing"); // m
    // What the refusal says; empty when the load is saved, and then read back with the very values given.
    QTest::addColumn<QString>("refusal");
    QTest::newRow("single, at the smallest radius") << 2 << "rp" << 0.0001 << 0.662 << 0.0 << "";
    // With the four decimals of the file this radius would be written as 0.0000, so it is refused
    // rather than rounded.
    QTest::newRow("single, between the radius steps")
        << 2 << "rp" << 0.00004 << 0.662 << 0.0
        << "0,00004 m n'est pas un rayon de 0 à 999\u00a0998,9999 m, par pas "
           "de 0,0001 m";
    QTest::newRow("single, radius 0") << 2 << "rp" << 0.0 << 0.662 << 0.0 << "la charge n'est pas complète";
    QTest::newRow("single, between the pressure steps")
        << 2 << "rp" << 0.15 << 0.66225 << 0.0 << "0,66225 MPa n'est pas une pression";
    // The wheel load is stored in MN with four decimals, a step of 0.1 kN, and 2.1 kN falls on it.
    // The derived radius, about 0.0318 m, does not fall on a step, and the load is saved all the
    // same: steps bind the values given.
    QTest::newRow("single, wheel load on its step") << 2 << "pw" << 0.662 << 0.0021 << 0.0 << "";
    QTest::newRow("single, at the largest wheel load") << 2 << "rw" << 10.0 << 999.9989 << 0.0 << "";
    // 0.03245 MN is 32.45 kN, halfway between two steps of 0.1 kN. The message speaks in kN
    // although the value is held in MN.
    QTest::newRow("single, between the wheel load steps")
        << 2 << "pw" << 0.662 << 0.03245 << 0.0
        << "32,45 kN n'est pas un poids par roue de 0 à 999\u00a0998,9 kN, par "
           "pas de 0,1 kN";
    QTest::newRow("single, beyond the largest wheel load")
        << 2 << "rw" << 10.0 << 1000.0 << 0.0 << "1\u00a0000\u00a0000 kN";
    // Both given values are within their bounds, but pi x 1000^2 x 1000 is over 3 000 000 000 MN:
    // a derived value is held to the range even though it is not held to the step.
    QTest::newRow("single, derived wheel load beyond the largest")
        << 2 << "rp" << 1000.0 << 1000.0 << 0.0 << "n'est pas un poids par roue";
    // The file holds the two half spacings, not the spacing. With four decimals for each half, the
    // spacing moves by 0.0002 m: 0.3752 gives 0.1876.
    QTest::newRow("twin, spacing on its step") << 1 << "rp" << 0.125 << 0.662 << 0.3752 << "";
    // Half of 0.3751 is 0.18755, which needs a fifth decimal, so the spacing read back would
    // differ.
    QTest::newRow("twin, spacing between its steps")
        << 1 << "rp" << 0.125 << 0.662 << 0.3751
        << "l'entraxe de 0,3751 m n'est pas un entraxe de 0 à 999\u00a0998,9998 "
           "m, par pas de 0,0002 m";
    QTest::newRow("twin, at the largest spacing") << 1 << "rp" << 0.125 << 0.662 << 999998.9998 << "";
    QTest::newRow("twin, without spacing") << 1 << "rp" << 0.125 << 0.662 << 0.0 << "la charge n'est pas complète";
    // As the load page refuses them: twin wheels closer than their diameter.
    QTest::newRow("twin, wheels overlapping") << 1 << "rp" << 0.2 << 0.662 << 0.375
                                              << "les deux roues se chevaucheraient : l'entraxe d (0.3750 m) doit être "
                                                 "au moins égal au diamètre d'une roue, 2 R = 0.4000 m";
    // The limit is included: a spacing equal to the diameter, 2 x 0.2 = 0.4 m, is accepted.
    QTest::newRow("twin, wheels touching") << 1 << "rp" << 0.2 << 0.662 << 0.4 << "";
    QTest::newRow("standard twin") << 0 << "" << 0.0 << 0.0 << 0.0
                                   << "le jumelage standard français ne s'enregistre pas";
}

// The writer saves only a load its reader takes back as it was: anything else is refused, the file there is kept, and
// the session's last write failure says why.
void tst_FichierCharge::writerKeepsToItsReader()
{
    QFETCH(int, option);
    QFETCH(QString, given);
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(double, spacing);
    QFETCH(QString, refusal);
    StdRoadProject p;
    p.addNewJumelage();
    Jumelage *j = p.getJumelage(0);
    j->setOptionJum(option);
    // The standard row has an empty "given", so reading its letters would go out of range; the
    // values are set for the other options alone.
    if (option != 0) {
        j->setConfRayon(given.contains('r') ? 1 : 0);
        j->setConfPression(given.contains('p') ? 1 : 0);
        j->setConfPoidsRoue(given.contains('w') ? 1 : 0);
        // Paired with the letters of "given" by position: "pw" with 0.662 and 0.0021 sets the
        // pressure to 0.662 MPa and the wheel load to 0.0021 MN.
        const double values[] = {first, second};
        for (int k = 0; k < 2; ++k) {
            const QChar q = given.at(k);
            if (q == 'r')
                j->setRayon(values[k]);
            else if (q == 'p')
                j->setPression(values[k]);
            else
                j->setPoidsRoue(values[k]);
        }
        j->setEntreAxe(spacing);
        // Derives the third value once the flags and the two given values are set; before that it
        // would work from an incomplete load.
        j->majCharge();
    }
    const QString file = path("limite.car");
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Known content put under the target name beforehand, so that a refused save can be seen to
    // have left the file whole.
    old.write("ancienne charge\n");
    old.close();
    const bool saved = p.saveJumelage(QUrl::fromLocalFile(file), QStringLiteral("Essai"));
    if (!refusal.isEmpty()) {
        QVERIFY(!saved);
        QCOMPARE(linesOf(file), QStringList{QStringLiteral("ancienne charge")});
        QVERIFY2(SafeFileWriter::lastFailureMessage().contains(refusal),
                 qPrintable(SafeFileWriter::lastFailureMessage()));
        return;
    }
    QVERIFY2(saved, qPrintable(SafeFileWriter::lastFailureMessage()));
    StdRoadProject q;
    q.addNewJumelage();
    QCOMPARE(q.loadJumelage(QUrl::fromLocalFile(file)), 0);
    const Jumelage *b = q.getJumelage(0);
    QCOMPARE(b->getOptionJum(), option);
    QCOMPARE(b->getNbItems(), 2);
    const char *why = "a value given is written and read back as it is";
    // The given values are compared with no tolerance at all. The derived one is left out, since
    // the file holds it rounded to four decimals.
    if (j->getConfigRayon())
        QCOMPARE_NEAR(b->getRayon(), j->getRayon(), 0.0, why);
    if (j->getConfigPression())
        QCOMPARE_NEAR(b->getPression(), j->getPression(), 0.0, why);
    if (j->getConfigPoidsRoue())
        QCOMPARE_NEAR(b->getPoidsRoue(), j->getPoidsRoue(), 0.0, why);
    if (option == 1)
        QCOMPARE_NEAR(b->getEntreAxe(), spacing, 0.0, why);
}

// A radius set on the load without deriving the wheel load again (as no page does): the file keeps the radius and the
// pressure, and the reader would derive another wheel load than the one held. The save is refused, naming both, and
// the file there stays; the wheels overlapping as well is said too.
void tst_FichierCharge::derivedValueNotTheGivenOnes_data()
{
    // The load starts at radius 0.125 m, spacing 0.375 m and 0.662 MPa. A radius of 0.15 gives a
    // diameter of 0.30 m, under the spacing; 0.2 gives 0.40 m, over it, so the second row breaks
    // two rules at once.
    QTest::addColumn<double>("radius"); // m, set after the load was derived
    QTest::addColumn<QString>("refusal");
    QTest::newRow("wheels apart") << 0.15
                                  << "le poids par roue (0.0325 MN) n'est pas celui que donnent les deux valeurs "
                                     "données : la charge serait relue avec 0.0468 MN";
    QTest::newRow("wheels overlapping") << 0.2 << "la charge serait relue avec 0.0832 MN";
}

void tst_FichierCharge::derivedValueNotTheGivenOnes()
{
    QFETCH(double, radius);
    QFETCH(QString, refusal);
    StdRoadProject p;
    p.addNewJumelage();
    Jumelage *j = p.getJumelage(0);
    setLoad(j, 1, 0.125, 0.662, 0.375);
    // pi x 0.125^2 x 0.662 is about 0.032496 MN; the tolerance is half of the file's step of
    // 0.0001.
    QCOMPARE_NEAR(j->getPoidsRoue(), 0.0325, 5e-5, "pi x 0.125^2 x 0.662 MN, at the file's step");
    // majCharge() is deliberately not called after this, so the load keeps 0.0325 MN while its
    // radius of 0.15 m would give 0.0468 MN.
    j->setRayon(radius);
    const QString file = path("derivee.car");
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    old.write("ancienne charge\n");
    old.close();
    QVERIFY(!p.saveJumelage(QUrl::fromLocalFile(file), QStringLiteral("Essai")));
    QVERIFY2(SafeFileWriter::lastFailureMessage().contains(refusal), qPrintable(SafeFileWriter::lastFailureMessage()));
    QCOMPARE(linesOf(file), QStringList{QStringLiteral("ancienne charge")});
}

void tst_FichierCharge::readerCodes_data()
{
    const QString good = "Vorel2\nCharge\n\nd à h\nc\n\nRayon\tPression\tPoids / Roue\n1\t1\t0\n\n"
                         "Nombre de charges :\t2\nx\ty\tRayon\tPression\tPoids/Roue\n"
                         "0.0000\t0,1875\t0,1250\t0.6620\t0.0325\n0.0000\t-0.1875\t0.1250\t0.6620\t0.0325\n"
                         "Nombre de points d'observations: \t2\n0.0000\t0.0000\n0.0000\t0.1875\n";
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("code");
    // What the refusal says besides the code's reason: the line (from 1), the value and what is expected.
    QTest::addColumn<QString>("detail");
    const QString radius = "un rayon de 0 à 999\u00a0998,9999 m";
    const QString wheel = "un poids par roue de 0 à 999,9989 MN";
    QTest::newRow("decimal commas") << "a.car" << good << 0 << "";
    // The content is valid, so the refusal comes from the name alone: ".chg" counts even when it
    // is not the last extension.
    QTest::newRow("name with .chg") << "essai.chg.txt" << good << 1 << "";
    // The null string tells readerCodes() to write no file, which an empty string would not do.
    QTest::newRow("absent") << "absent.car" << QString() << 1 << "";
    // Sections 0 to 12 are the first 13 lines, one fewer than the shortest file, that of a single
    // wheel.
    QTest::newRow("13 lines") << "a.car" << good.section('\n', 0, 12) + "\n" << 1 << "13 lignes";
    // "Vorel 2" with a space is the head of the load export, which loadExport() checks; that text
    // is not meant to be loaded again.
    QTest::newRow("export head") << "a.car" << QString(good).replace("Vorel2\n", "Vorel 2\n") << 2
                                 << "« Vorel 2 » et « Charge » au lieu de « Vorel2 » et « Charge »";
    QTest::newRow("flag 2") << "a.car" << QString(good).replace("1\t1\t0\n", "1\t2\t0\n") << 3
                            << "ligne 8 : « 1\t2\t0 »";
    // Three flags are expected on the line; a missing one is refused with the same code as a wrong
    // one.
    QTest::newRow("two flags") << "a.car" << QString(good).replace("1\t1\t0\n", "1\t1\n") << 3 << "ligne 8";
    QTest::newRow("three loads") << "a.car" << QString(good).replace("charges :\t2", "charges :\t3") << 4
                                 << "ligne 10 : « 3 »";
    QTest::newRow("bad radius") << "a.car" << QString(good).replace("0,1250", "-1") << 5
                                << "ligne 12 : « -1 » n'est pas " + radius;
    QTest::newRow("bad pressure") << "a.car" << QString(good).replace("0,1250\t0.6620", "0.1250\tx") << 6
                                  << "ligne 12 : « x » n'est pas une pression de 0 à 999\u00a0998,9999 MPa";
    // The text searched for runs on to the start of the next line. The second wheel's line is
    // followed by other words, so the first wheel alone is changed.
    QTest::newRow("bad load") << "a.car" << QString(good).replace("0.6620\t0.0325\n0.0000", "0.6620\t1e9\n0.0000") << 7
                              << "ligne 12 : « 1e9 » n'est pas " + wheel;
    // The spacing has no field of its own: it comes from the y of both wheels, so a bad y is
    // reported as a bad spacing.
    QTest::newRow("bad spacing") << "a.car" << QString(good).replace("0,1875", "y") << 8
                                 << "ligne 12 : « y » : l'entraxe est la somme des |y| des deux roues, un entraxe de 0 "
                                    "à 999\u00a0998,9998 m";
    // Dropping x from the second wheel leaves 4 fields. The count is checked, as reading by
    // position would take each value for its neighbour.
    QTest::newRow("four fields") << "a.car" << QString(good).replace("0.0000\t-0.1875\t", "-0.1875\t") << 9
                                 << "ligne 13 : 4 champs au lieu de 5";
    // A value that is not a number is never read as 0: each refuses the file with its code.
    QTest::newRow("flag abc") << "a.car" << QString(good).replace("1\t1\t0\n", "1\tabc\t0\n") << 3 << "abc";
    QTest::newRow("load count empty") << "a.car" << QString(good).replace("charges :\t2", "charges :\t") << 4
                                      << "ligne 10 : «  »";
    QTest::newRow("radius empty") << "a.car" << QString(good).replace("0,1875\t0,1250", "0,1875\t") << 5
                                  << "ligne 12 : «  » n'est pas " + radius;
    QTest::newRow("pressure infinite") << "a.car" << QString(good).replace("0,1250\t0.6620", "0,1250\tinf") << 6
                                       << "« inf »";
    QTest::newRow("wheel load with a unit")
        << "a.car" << QString(good).replace("0.6620\t0.0325\n0.0000", "0.6620\t0.0325 MN\n0.0000") << 7
        << "« 0.0325 MN » n'est pas " + wheel;
    QTest::newRow("spacing empty") << "a.car" << QString(good).replace("0.0000\t0,1875", "0.0000\t") << 8
                                   << "ligne 12 : «  »";
    // With the radius as the one value given, the other two cannot be derived. Each field reads
    // well by itself, so the load as a whole is refused, with a code of its own.
    QTest::newRow("a flag of a derived value")
        << "a.car" << QString(good).replace("1\t1\t0\n", "1\t0\t0\n") << 10 << "la charge n'est pas complète";
    // At and beyond the bounds the page and the writer keep to; more decimals than the file writes are read as they
    // are.
    QTest::newRow("wheel load at the largest")
        << "a.car" << QString(good).replace("0.6620\t0.0325", "0.6620\t999.9989") << 0 << "";
    QTest::newRow("wheel load beyond the largest")
        << "a.car" << QString(good).replace("0.6620\t0.0325\n0.0000", "0.6620\t999.999\n0.0000") << 7
        << "« 999.999 » n'est pas " + wheel;
    // The count is set to 1 to make this a single wheel: twin wheels of that radius would overlap
    // at a spacing of 0.375 m and be refused for another reason.
    QTest::newRow("radius at the largest")
        << "a.car" << QString(good).replace("charges :\t2", "charges :\t1").replace("0,1250", "999998.9999") << 0 << "";
    // Twin wheels closer than their diameter, which the load page does not take.
    QTest::newRow("wheels overlapping") << "a.car" << QString(good).replace("0,1250", "0.2000") << 8
                                        << "les deux roues se chevaucheraient : l'entraxe d (0.3750 m) doit être au "
                                           "moins égal au diamètre d'une roue, 2 R = 0.4000 m";
    QTest::newRow("radius 999 999") << "a.car" << QString(good).replace("0,1250", "999999") << 5
                                    << "« 999999 » n'est pas " + radius;
    // The reader is wider than the writer here: 0.12505 is taken as it is, although saving a given
    // radius between two steps is refused.
    QTest::newRow("radius with five decimals") << "a.car" << QString(good).replace("0,1250", "0.12505") << 0 << "";
}

void tst_FichierCharge::readerCodes()
{
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(int, code);
    // Tests for null, not for empty. The file is closed at the end of this block, so its content
    // is on disk before the project reads it.
    if (!content.isNull()) {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content.toUtf8());
    }
    QFETCH(QString, detail);
    StdRoadProject p;
    p.addNewJumelage();
    // Kept to compare addresses afterwards: a refused file must leave the very same load object in
    // place, not an equal copy.
    const Jumelage *before = p.getJumelage(0);
    QCOMPARE(p.loadJumelage(QUrl::fromLocalFile(path(name))), code);
    // Rows with code 1 and no detail also come here: for a refused name or an absent file the code
    // alone tells the reason.
    if (detail.isEmpty())
        QCOMPARE(p.lastReadRefusal(), QString());
    else
        QVERIFY2(p.lastReadRefusal().contains(detail), qPrintable(p.lastReadRefusal()));
    if (code != 0) {
        QCOMPARE(p.getJumelage(0), before);
        // The new load is the standard twin, option 0, so any other option would mean that part of
        // the refused file had been applied.
        QCOMPARE(p.getJumelage(0)->getOptionJum(), 0);
    } else if (p.getJumelage(0)->getOptionJum() == 1) {
        // "0,1875" and "-0.1875" add up to 0.375 by absolute value; a comma read as the end of the
        // number would give 0.1875.
        QCOMPARE_NEAR(p.getJumelage(0)->getEntreAxe(), 0.375, 1e-12, "decimal commas read as points");
    }
}

void tst_FichierCharge::loadExport()
{
    StdRoadProject p;
    // The project needs a place on disk before the history log, read further down, can have a
    // path.
    p.setProjectUrl(QUrl::fromLocalFile(path("projet.zmsp")));
    p.addNewJumelage();
    setLoad(p.getJumelage(0), 1, 0.125, 0.662, 0.375);
    QVERIFY(p.saveJumelageInFile(QUrl::fromLocalFile(path("export.txt")), 2));
    const QStringList lines = linesOf(path("export.txt"));
    QCOMPARE(lines.at(0), QStringLiteral("Vorel 2"));
    QCOMPARE(lines.at(1), QStringLiteral("Charge"));
    QVERIFY(lines.at(3).contains(QStringLiteral(" à ")));
    QCOMPARE(lines.at(6).section('\t', 0, 1), QStringLiteral("0.125\t0.662"));
    QCOMPARE(lines.at(8), QStringLiteral("Nombre de charges :\t2"));
    QCOMPARE(lines.last(), QString(80, '='));
    QCOMPARE(lines.size(), 16);
    // Only format 2 writes; the history log grows with each export.
    QVERIFY(!p.saveJumelageInFile(QUrl::fromLocalFile(path("other.txt")), 1));
    // A refused format must not leave even an empty file behind.
    QVERIFY(!QFile::exists(path("other.txt")));
    // Without a file address the export goes to the history log. Two exports of 16 lines make the
    // 32 counted below, so the second is appended and the export to "export.txt" added nothing
    // there.
    QVERIFY(p.saveJumelageInFile(QUrl(), 2));
    QVERIFY(p.saveJumelageInFile(QUrl(), 2));
    QCOMPARE(linesOf(p.historyLogLocalPath()).size(), 32);
    // The folder does not exist, and the export reports the failure instead of claiming success.
    QVERIFY(!p.saveJumelageInFile(QUrl::fromLocalFile(path("missing/x.txt")), 2));
}

// A load is written only under a name its reader takes back: ".car" for a name without extension, ".car" in place of
// the previous generation's ".chg" (which the reader refuses whatever the file holds).
void tst_FichierCharge::namesTheReaderTakes_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "/d/charge80"
                                  << "/d/charge80.car";
    QTest::newRow("old extension") << "/d/charge80.chg"
                                   << "/d/charge80.car";
    QTest::newRow("old extension inside") << "/d/essai.chg.txt"
                                          << "/d/essai.car.txt";
    // Another extension is kept as chosen, since the reader takes any name without ".chg".
    QTest::newRow("text file") << "/d/roue.txt"
                               << "/d/roue.txt";
    // The file name alone is looked at: the dot of the folder does not count as an extension, and
    // its ".chg" is left as it is.
    QTest::newRow("dotted folder, no extension") << "/d.chg/charge"
                                                 << "/d.chg/charge.car";
}

void tst_FichierCharge::namesTheReaderTakes()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    // Works on the text of the path alone, so the folders under "/d" need not exist.
    QCOMPARE(FichierCharge::readableName(chosen), written);
    QVERIFY(!FichierCharge::isOldFormatName(written));
    StdRoadProject p;
    p.addNewJumelage();
    setLoad(p.getJumelage(0), 2, 0.15, 0.662, 0);
    // The folder of the row is dropped and its file name moved to the temporary folder, where a
    // real save and load prove that the name is accepted by both sides.
    const QString name = FichierCharge::readableName(path(QFileInfo(chosen).fileName()));
    QVERIFY(p.saveJumelage(QUrl::fromLocalFile(name), QStringLiteral("x")));
    StdRoadProject q;
    q.addNewJumelage();
    QCOMPARE(q.loadJumelage(QUrl::fromLocalFile(name)), 0);
}

QTEST_GUILESS_MAIN(tst_FichierCharge)
#include "tst_fichiercharge.moc"
