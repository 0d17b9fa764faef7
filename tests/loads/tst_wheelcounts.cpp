// Wheel counts of an aircraft are bounded by the 32 wheels of the catalogue format, in the catalogue reader and in the
// setters the airfield screens call.
#include "avion2.h"
#include "aviondb.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

// Feeds wheel counts inside and outside the range 0 to 32 to the two places where they enter an
// aircraft, and checks what is kept. One pair of functions writes a one-line catalogue to a
// temporary directory, has AvionDB read it and counts the aircraft that got through; the other
// calls the setters of Avion2 directly. Accepted counts then go through updateChargesRoues, so
// that the load rules work with them.
class tst_WheelCounts : public QObject
{
    Q_OBJECT

private slots:
    void catalogueRefusesCountsBeyondTheFormat_data();
    void catalogueRefusesCountsBeyondTheFormat();
    void settersKeepCountsWithinTheFormat_data();
    void settersKeepCountsWithinTheFormat();
};

void tst_WheelCounts::catalogueRefusesCountsBeyondTheFormat_data()
{
    QTest::addColumn<QString>("nose");
    QTest::addColumn<QString>("main");
    QTest::addColumn<int>("aircraft");
    QTest::newRow("usual counts") << "2"
                                  << "4" << 1;
    QTest::newRow("32 wheels") << "0"
                               << "32" << 1;
    QTest::newRow("33 wheels") << "0"
                               << "33" << 0;
    QTest::newRow("beyond an int") << "1e12"
                                   << "4" << 0;
    // The sum 2 + 2147483647 does not fit in an int; a total wrapped to a negative number would
    // pass a check of the form sum <= 32.
    QTest::newRow("sum overflowing an int") << "2"
                                            << "2147483647" << 0;
    QTest::newRow("negative") << "-3"
                              << "4" << 0;
    QTest::newRow("not a number") << "nan"
                                  << "4" << 0;
}

void tst_WheelCounts::catalogueRefusesCountsBeyondTheFormat()
{
    QFETCH(QString, nose);
    QFETCH(QString, main);
    QFETCH(int, aircraft);
    // An "integral" line of 180 fields: 52 fields of data, then 32 wheel groups of which two carry a pressure.
    QStringList f;
    for (int i = 0; i < 180; ++i)
        f << QString();
    f[0] = "1";
    f[1] = "integral";
    f[2] = "Maker";
    f[3] = "Big";
    f[4] = "A";
    f[6] = f[7] = f[8] = "200000";
    f[9] = "1.2";
    f[10] = "1.4";
    f[13] = "0.1";
    f[14] = "0.45";
    f[50] = nose;
    f[51] = main;
    const QStringList wheels = {"0", "0.3", "0.18", "1.2", "10", "3", "0.2", "1.4"};
    // (180 - 52) / 32 = 4 fields a group, so the eight values fill the first two groups, fields 52
    // to 59, and the other 30 groups stay empty.
    for (int i = 0; i < wheels.size(); ++i)
        f[52 + i] = wheels.at(i);
    QTemporaryDir dir;
    QFile file(dir.filePath("c.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(f.join(';').toUtf8() + "\n");
    file.close();

    AvionDB db;
    // none.csv is not created, so the count below comes from c.csv alone.
    db.lireFichierAvions(file.fileName(), dir.filePath("none.csv"));
    QCOMPARE(db.getNbAvions(), aircraft);
    if (aircraft == 1) {
        Avion2 *a = db.getAvion(0, 0, 0);
        QVERIFY(a);
        a->setIsMultipleAtt(true);
        a->updateChargesRoues();
        QVERIFY(a->getNbRouesAtt1() <= Avion2::MAX_WHEELS);
    }
}

void tst_WheelCounts::settersKeepCountsWithinTheFormat_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("kept");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("32") << 32 << 32;
    // A count out of range is refused, not clamped: the earlier 4 stays instead of becoming 32.
    QTest::newRow("33") << 33 << 4;
    QTest::newRow("-1") << -1 << 4;
    QTest::newRow("largest int") << std::numeric_limits<int>::max() << 4;
}

void tst_WheelCounts::settersKeepCountsWithinTheFormat()
{
    QFETCH(int, value);
    QFETCH(int, kept);
    Avion2 a;
    a.setNbRouesNez(4);
    a.setNbRouesAtt1(4);
    a.setNbRouesAtt2(4);
    a.setNbRouesNez(value);
    a.setNbRouesAtt1(value);
    a.setNbRouesAtt2(value);
    QCOMPARE(a.getNbRouesNez(), kept);
    QCOMPARE(a.getNbRouesAtt1(), kept);
    QCOMPARE(a.getNbRouesAtt2(), kept);
    // The load rules walk the wheel list with these counts: they must stay inside it.
    a.ajouterCharge(0, 0, 0, 0.2, 0.2, 0, 1.0, 2);
    a.setIsMultipleAtt(true);
    a.setMasseMrw(10000);
    // No comparison follows: the call itself is the test, run with counts as high as 32 after a
    // single ajouterCharge.
    a.updateChargesRoues();
}

QTEST_GUILESS_MAIN(tst_WheelCounts)
#include "tst_wheelcounts.moc"
