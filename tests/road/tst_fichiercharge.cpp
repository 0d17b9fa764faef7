// The road load file and the load export: the layouts of single and twin wheels, the codes of the reader, and that a
// file which does not read leaves the project's load as it was.
#include "closeenough.h"
#include "fichiercharge.h"
#include "jumelage.h"
#include "stdroadproject.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QStringList linesOf(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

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

class tst_FichierCharge : public QObject
{
    Q_OBJECT

private slots:
    void singleWheelLayout();
    void roundTrip_data();
    void roundTrip();
    void readerCodes_data();
    void readerCodes();
    void loadExport();
    void namesTheReaderTakes_data();
    void namesTheReaderTakes();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void tst_FichierCharge::singleWheelLayout()
{
    StdRoadProject p;
    p.addNewJumelage();
    setLoad(p.getJumelage(0), 2, 0.15, 0.662, 0);
    QVERIFY(p.saveJumelage(QUrl::fromLocalFile(path("single.car")), QStringLiteral("Roue isolée")));
    const QStringList lines = linesOf(path("single.car"));
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines.at(0), QStringLiteral("Vorel2"));
    QCOMPARE(lines.at(4), QStringLiteral("Roue isolée"));
    QCOMPARE(lines.at(7), QStringLiteral("1\t1\t0"));
    QVERIFY(lines.at(9).endsWith(QStringLiteral("\t1")));
    QCOMPARE(lines.at(11), QStringLiteral("0.0000\t0.0000\t0.1500\t0.6620\t0.0468"));
    QVERIFY(lines.at(12).endsWith(QStringLiteral("1")));
    QCOMPARE(lines.at(13), QStringLiteral("0.0000\t0.0000"));
}

void tst_FichierCharge::roundTrip_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("readOption");
    QTest::newRow("single wheel") << 2 << 14 << 0 << 2;
    QTest::newRow("other twin") << 1 << 16 << 0 << 1;
    QTest::newRow("standard twin: three fixed values") << 0 << 16 << 10 << -1;
}

void tst_FichierCharge::roundTrip()
{
    QFETCH(int, option);
    QFETCH(int, lineCount);
    QFETCH(int, code);
    QFETCH(int, readOption);
    StdRoadProject p;
    p.addNewJumelage();
    setLoad(p.getJumelage(0), option, 0.125, 0.7, 0.375);
    QVERIFY(p.saveJumelage(QUrl::fromLocalFile(path("c.car")), QStringLiteral("x")));
    const QStringList lines = linesOf(path("c.car"));
    QCOMPARE(lines.size(), lineCount);
    if (lineCount == 16) {
        QCOMPARE(lines.at(11).section('\t', 1, 1), QStringLiteral("0.1875"));
        QCOMPARE(lines.at(12).section('\t', 1, 1), QStringLiteral("-0.1875"));
        QCOMPARE(lines.at(15), QStringLiteral("0.0000\t0.1875"));
    }
    StdRoadProject q;
    q.addNewJumelage();
    const Jumelage *before = q.getJumelage(0);
    QCOMPARE(q.loadJumelage(QUrl::fromLocalFile(path("c.car"))), code);
    if (code != 0) {
        QCOMPARE(q.getJumelage(0), before);
        return;
    }
    QCOMPARE(q.getJumelage(1), static_cast<Jumelage *>(nullptr));
    QCOMPARE(q.getJumelage(0)->getOptionJum(), readOption);
    QCOMPARE_NEAR(q.getJumelage(0)->getRayon(), 0.125, 1e-12, "four decimals hold 0.125");
    if (readOption == 1)
        QCOMPARE_NEAR(q.getJumelage(0)->getEntreAxe(), 0.375, 1e-12, "|y1| + |y2| of 0.1875 each");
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
    QTest::newRow("decimal commas") << "a.car" << good << 0;
    QTest::newRow("name with .chg") << "essai.chg.txt" << good << 1;
    QTest::newRow("absent") << "absent.car" << QString() << 1;
    QTest::newRow("13 lines") << "a.car" << good.section('\n', 0, 12) + "\n" << 1;
    QTest::newRow("export head") << "a.car" << QString(good).replace("Vorel2\n", "Vorel 2\n") << 2;
    QTest::newRow("flag 2") << "a.car" << QString(good).replace("1\t1\t0\n", "1\t2\t0\n") << 3;
    QTest::newRow("two flags") << "a.car" << QString(good).replace("1\t1\t0\n", "1\t1\n") << 3;
    QTest::newRow("three loads") << "a.car" << QString(good).replace("charges :\t2", "charges :\t3") << 4;
    QTest::newRow("bad radius") << "a.car" << QString(good).replace("0,1250", "-1") << 5;
    QTest::newRow("bad pressure") << "a.car" << QString(good).replace("0,1250\t0.6620", "0.1250\tx") << 6;
    QTest::newRow("bad load") << "a.car" << QString(good).replace("0.6620\t0.0325\n0.0000", "0.6620\t1e9\n0.0000") << 7;
    QTest::newRow("bad spacing") << "a.car" << QString(good).replace("0,1875", "y") << 8;
    QTest::newRow("four fields") << "a.car" << QString(good).replace("0.0000\t-0.1875\t", "-0.1875\t") << 9;
    // A value that is not a number is never read as 0: each refuses the file with its code.
    QTest::newRow("flag abc") << "a.car" << QString(good).replace("1\t1\t0\n", "1\tabc\t0\n") << 3;
    QTest::newRow("load count empty") << "a.car" << QString(good).replace("charges :\t2", "charges :\t") << 4;
    QTest::newRow("radius empty") << "a.car" << QString(good).replace("0,1875\t0,1250", "0,1875\t") << 5;
    QTest::newRow("pressure infinite") << "a.car" << QString(good).replace("0,1250\t0.6620", "0,1250\tinf") << 6;
    QTest::newRow("wheel load with a unit")
        << "a.car" << QString(good).replace("0.6620\t0.0325\n0.0000", "0.6620\t0.0325 MN\n0.0000") << 7;
    QTest::newRow("spacing empty") << "a.car" << QString(good).replace("0.0000\t0,1875", "0.0000\t") << 8;
    QTest::newRow("a flag of a derived value") << "a.car" << QString(good).replace("1\t1\t0\n", "1\t0\t0\n") << 10;
}

void tst_FichierCharge::readerCodes()
{
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(int, code);
    if (!content.isNull()) {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content.toUtf8());
    }
    StdRoadProject p;
    p.addNewJumelage();
    const Jumelage *before = p.getJumelage(0);
    QCOMPARE(p.loadJumelage(QUrl::fromLocalFile(path(name))), code);
    if (code != 0) {
        QCOMPARE(p.getJumelage(0), before);
        QCOMPARE(p.getJumelage(0)->getOptionJum(), 0);
    } else {
        QCOMPARE_NEAR(p.getJumelage(0)->getEntreAxe(), 0.375, 1e-12, "decimal commas read as points");
    }
}

void tst_FichierCharge::loadExport()
{
    StdRoadProject p;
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
    QVERIFY(!QFile::exists(path("other.txt")));
    QVERIFY(p.saveJumelageInFile(QUrl(), 2));
    QVERIFY(p.saveJumelageInFile(QUrl(), 2));
    QCOMPARE(linesOf(p.historyLogLocalPath()).size(), 32);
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
    QTest::newRow("text file") << "/d/roue.txt"
                               << "/d/roue.txt";
    QTest::newRow("dotted folder, no extension") << "/d.chg/charge"
                                                 << "/d.chg/charge.car";
}

void tst_FichierCharge::namesTheReaderTakes()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QCOMPARE(FichierCharge::readableName(chosen), written);
    QVERIFY(!FichierCharge::isOldFormatName(written));
    StdRoadProject p;
    p.addNewJumelage();
    setLoad(p.getJumelage(0), 2, 0.15, 0.662, 0);
    const QString name = FichierCharge::readableName(path(QFileInfo(chosen).fileName()));
    QVERIFY(p.saveJumelage(QUrl::fromLocalFile(name), QStringLiteral("x")));
    StdRoadProject q;
    q.addNewJumelage();
    QCOMPARE(q.loadJumelage(QUrl::fromLocalFile(name)), 0);
}

QTEST_GUILESS_MAIN(tst_FichierCharge)
#include "tst_fichiercharge.moc"
