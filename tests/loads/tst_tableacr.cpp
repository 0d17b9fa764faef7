#include "aviondb.h"
#include "tableacr.h"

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

static bool near(double a, double b, double tol)
{
    return std::fabs(a - b) <= tol;
}

void TestTableAcr::initTestCase()
{
    m_small = QStringLiteral(TEST_DATA_DIR "/acr-small.csv");
    QVERIFY(QFile::exists(m_small));
}

void TestTableAcr::defaultTable_data()
{
    QTest::addColumn<double>("masse");
    QTest::addColumn<double>("acr");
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
        const double got = t.interpolateAcr(masse, c);
        QVERIFY2(near(got, (c + 1) * masse, 1e-9), qPrintable(QString("class %1: %2").arg(c).arg(got)));
    }
}

void TestTableAcr::repeatedMass()
{
    TableAcr t;
    t.readAcrTable(m_small, "Rep", "R1", "M1", "");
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
    QCOMPARE(m.size(), 21);
    for (int i = 0; i < 21; ++i)
        QVERIFY2(near(m[i], 66.0 + 8.55 * i, 1e-9), qPrintable(QString::number(m[i], 'g', 12)));
    QVERIFY2(near(t.getAcr(0)[0], 313.3733, 1e-9), qPrintable(QString::number(t.getAcr(0)[0], 'g', 12)));
    QVERIFY2(near(t.getAcr(0)[1], 357.3271, 1e-9), qPrintable(QString::number(t.getAcr(0)[1], 'g', 12)));
    // "About 382.53 and 513.26": two decimals.
    const double a = t.interpolateAcr(79.333, 0);
    const double d = t.interpolateAcr(79.333, 3);
    QVERIFY2(near(a, 382.53, 0.005), qPrintable(QString::number(a, 'f', 4)));
    QVERIFY2(near(d, 513.26, 0.005), qPrintable(QString::number(d, 'f', 4)));
}

void TestTableAcr::shippedListWellFormed()
{
    // Every block of the shipped list reads as 21 masses with 21 ratings per class, in four rows of 70 fields.
    AvionDB registersResources;
    Q_UNUSED(registersResources);
    const QStringList lines = TableAcr::readLines(AvionDB::ACR_RESOURCE);
    QCOMPARE(lines.size(), 441);
    int blocks = 0;
    for (int at = 1; at < lines.size(); at += 4) {
        const QStringList f = lines[at].split(';');
        QCOMPARE(f.size(), 70);
        QCOMPARE(f[30], QString("D"));
        TableAcr t;
        t.readAcrTable(lines, f[0], f[1], f[2], f[3]);
        QVERIFY2(t.getMasses().size() == 21, qPrintable(lines[at].left(40)));
        for (int c = 0; c < TableAcr::NB_CLASSES; ++c) {
            QCOMPARE(t.getAcr(c).size(), 21);
            QVERIFY(t.getAcr(c).first() > 0.0);
        }
        ++blocks;
    }
    QCOMPARE(blocks, 110);
}

QTEST_GUILESS_MAIN(TestTableAcr)
#include "tst_tableacr.moc"
