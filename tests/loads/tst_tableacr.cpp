/*
 * Checks a table of ratings by mass and class: its built-in default, its loading from
 * semicolon-separated lists and its linear interpolation. The tests use a small fixture with known
 * proportions, then the list shipped as a resource. A load is keyed by four strings and replaces
 * the table when a complete block matches; otherwise the table stays as it was.
 */
#include "aviondb.h"
#include "tableacr.h"

#include "closeenough.h"

#include <QtTest>

#include <cmath>

class TestTableAcr : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void defaultTable_data();
    void defaultTable();
    void readBlock_data();
    void readBlock();
    void repeatedMass();
    void keepsTableWhenNoBlock_data();
    void keepsTableWhenNoBlock();
    void degenerateTables();
    void shippedB737();
    void shippedListWellFormed();

private:
    QString m_small;
};

// The bound is absolute and inclusive. A NaN on either side makes the comparison false, so it
// fails the test.
static bool near(double a, double b, double tol)
{
    return std::fabs(a - b) <= tol;
}

// Qt Test runs this before the other tests and their data functions, which rely on m_small; if it
// fails, they are skipped.
void TestTableAcr::initTestCase()
{
    m_small = QStringLiteral(TEST_DATA_DIR "/acr-small.csv");
    QVERIFY(QFile::exists(m_small));
}

void TestTableAcr::defaultTable_data()
{
    QTest::addColumn<double>("masse");
    QTest::addColumn<double>("acr");
    // The default ratings are half the mass: 150 gives 75. Outside 0 to 300 the end segments are
    // prolonged, so -20 gives -10 and 400 gives 200 instead of being clamped.
    QTest::newRow("inner") << 150.0 << 75.0;
    QTest::newRow("below, extrapolated") << -20.0 << -10.0;
    QTest::newRow("last mass") << 300.0 << 150.0;
    QTest::newRow("above, extrapolated") << 400.0 << 200.0;
    QTest::newRow("tabulated") << 100.0 << 50.0;
}

void TestTableAcr::defaultTable()
{
    QFETCH(double, masse);
    QFETCH(double, acr);
    TableAcr t;
    QCOMPARE(t.getMasses(), (QList<double>{0, 100, 200, 300}));
    for (int c = 0; c < TableAcr::NB_CLASSES; ++c)
        QVERIFY2(near(t.interpolateAcr(masse, c), acr, 1e-12), qPrintable(QString::number(t.interpolateAcr(masse, c))));
}

void TestTableAcr::readBlock_data()
{
    QTest::addColumn<double>("masse");
    QTest::newRow("inner") << 37.5;
    QTest::newRow("tabulated") << 55.0;
    QTest::newRow("below") << 2.0;
    QTest::newRow("above") << 130.0;
}

void TestTableAcr::readBlock()
{
    // The fixture's rows list masses out of order; ACR = factor x mass with 1 (A), 2 (B), 3 (C), 4 (D).
    QFETCH(double, masse);
    TableAcr t;
    t.readAcrTable(m_small, "Lin", "L1", "M1", "-");
    QCOMPARE(t.getMasses().size(), 21);
    QCOMPARE(t.getMasses().first(), 10.0);
    QCOMPARE(t.getMasses().last(), 110.0);
    for (int c = 0; c < TableAcr::NB_CLASSES; ++c) {
        // Since the ratings are proportional to mass, interpolation and extrapolation are both
        // exact: at 37.5, class index 2 must give 112.5.
        const double got = t.interpolateAcr(masse, c);
        QVERIFY2(near(got, (c + 1) * masse, 1e-9), qPrintable(QString("class %1: %2").arg(c).arg(got)));
    }
}

void TestTableAcr::repeatedMass()
{
    TableAcr t;
    t.readAcrTable(m_small, "Rep", "R1", "M1", "");
    // A mass that occurs twice is kept once: a duplicate would leave a segment of zero width, and
    // a division by zero when interpolating.
    QCOMPARE(t.getMasses().size(), 20);
    for (int c = 0; c < TableAcr::NB_CLASSES; ++c) {
        QCOMPARE(t.getAcr(c).size(), 20);
        QCOMPARE(t.getAcr(c).first(), (c + 1) * 10.0); // the first of the two fields
    }
}

void TestTableAcr::keepsTableWhenNoBlock_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("key");
    QTest::newRow("letter case differs") << m_small << QStringList{"lin", "L1", "M1", "-"};
    QTest::newRow("variant differs") << m_small << QStringList{"Lin", "L1", "M1", ""};
    QTest::newRow("row too short") << m_small << QStringList{"Short", "S1", "M1", "-"};
    QTest::newRow("cut by the end of file") << m_small << QStringList{"Cut", "C1", "M1", "-"};
    QTest::newRow("missing file") << QString(TEST_DATA_DIR "/none.csv") << QStringList{"Lin", "L1", "M1", "-"};
}

void TestTableAcr::keepsTableWhenNoBlock()
{
    QFETCH(QString, file);
    QFETCH(QStringList, key);
    // A new table holds the default, so finding it intact after the call shows that nothing was
    // partly loaded.
    TableAcr t;
    t.readAcrTable(file, key[0], key[1], key[2], key[3]);
    QCOMPARE(t.getMasses(), (QList<double>{0, 100, 200, 300}));
    QCOMPARE(t.getAcr(3), (QList<double>{0, 50, 100, 150}));
}

void TestTableAcr::degenerateTables()
{
    TableAcr t;
    t.initTable(0);
    QCOMPARE(t.interpolateAcr(50.0, 0), 0.0);
    t.initTable(1);
    QCOMPARE(t.interpolateAcr(50.0, 0), 0.0);
    QCOMPARE(t.interpolateAcr(50.0, 7), 0.0); // no such class
}

void TestTableAcr::shippedB737()
{
    AvionDB registersResources;
    Q_UNUSED(registersResources);
    TableAcr t;
    t.readAcrTable(AvionDB::ACR_RESOURCE, "Boeing", "B737", "800", "-");
    const QList<double> &m = t.getMasses();
    // Checked first because the loop below indexes up to 20, and a failed QCOMPARE leaves the
    // function.
    QCOMPARE(m.size(), 21);
    // 40 % to 110 % of the 79,242 kg ramp mass, to the kg.
    for (int i = 0; i < 21; ++i)
        QCOMPARE_NEAR(m[i], 79.242 * (0.40 + 0.035 * i), 0.000501, "masses written to the kg");
    QCOMPARE_NEAR(t.getAcr(0)[0], 147.3548, 1e-9, "the list's four decimals");
    QCOMPARE_NEAR(t.getAcr(0)[1], 160.3973, 1e-9, "the list's four decimals");
    // 79.333 lies between the masses at 99.5 % and 103 % of 79.242, about 78.846 and 81.619, so
    // these ratings are interpolated.
    const double a = t.interpolateAcr(79.333, 0);
    const double d = t.interpolateAcr(79.333, 3);
    QCOMPARE_NEAR(a, 384.46, 0.005, "computed rating, two decimals");
    QCOMPARE_NEAR(d, 517.90, 0.005, "computed rating, two decimals");
}

void TestTableAcr::shippedListWellFormed()
{
    // Every block of the shipped list reads as 21 masses with 21 ratings per class, in four rows of 70 fields.
    AvionDB registersResources;
    Q_UNUSED(registersResources);
    const QStringList lines = TableAcr::readLines(AvionDB::ACR_RESOURCE);
    // One header line, then 320 blocks of four rows: 1281 lines, with blocks starting at 1, 5, 9
    // and so on to 1277.
    QCOMPARE(lines.size(), 1 + 4 * 320);
    int blocks = 0;
    for (int at = 1; at < lines.size(); at += 4) {
        const QStringList f = lines[at].split(';');
        QCOMPARE(f.size(), 70);
        QCOMPARE(f[30], QString("D"));
        // A new table for each block: a failed read leaves the four default masses and is caught
        // by the size check, instead of showing the previous block's 21.
        TableAcr t;
        t.readAcrTable(lines, f[0], f[1], f[2], f[3]);
        QVERIFY2(t.getMasses().size() == 21, qPrintable(lines[at].left(40)));
        for (int c = 0; c < TableAcr::NB_CLASSES; ++c) {
            QCOMPARE(t.getAcr(c).size(), 21);
            QVERIFY(t.getAcr(c).first() > 0.0);
        }
        ++blocks;
    }
    QCOMPARE(blocks, 320);
}

QTEST_GUILESS_MAIN(TestTableAcr)
#include "tst_tableacr.moc"
