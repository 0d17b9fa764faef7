// The deflection measurements: the built-in basin, the reading of ".fwd" exports (German numbers, several stations,
// the force field after the skipped one, malformed and forceless drops), the force levels and the exclusions.
#include "closeenough.h"
#include "fwddatarc.h"

#include <QtTest>

namespace {
QUrl fixture(const char *name)
{
    return QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(name));
}

// The accepted drops of multi.fwd: sensor 0 and force of each.
const double MULTI_D0[] = {400, 1234.5, 560, 410, 420};
const double MULTI_F[] = {50.0, 51.0, 70.0, 52.4, 52.6};
} // namespace

class tst_FwdDataRC : public QObject
{
    Q_OBJECT

private slots:
    void freshHoldsTheExample();
    void parseGermanNumber_data();
    void parseGermanNumber();
    void readMulti_data();
    void readMulti();
    void meanPerUnitForce();
    void maxDSign();
    void exclusionChangesTheWorkingBasin();
    void unreadableFilesKeepTheData_data();
    void unreadableFilesKeepTheData();
    void editWorkingBasin();
};

void tst_FwdDataRC::freshHoldsTheExample()
{
    FwdDataRC data;
    QCOMPARE(data.getNbOfMeasures(), 7);
    QCOMPARE(data.getNbBassin(), 0);
    QCOMPARE_NEAR(data.getMaxD(), 385.0, 0.0, "built-in value");
    QCOMPARE_NEAR(data.getMinD(), 110.0, 0.0, "built-in value");
    QCOMPARE_NEAR(data.getMinX(), 0.0, 0.0, "built-in value");
    QCOMPARE_NEAR(data.getMaxX(), 1.2, 1e-12, "built-in value");
    QCOMPARE_NEAR(data.getLoadPlateRadius(), FwdDataRC::DEFAULT_PLATE_RADIUS, 0.0, "defined before any file");
    QVERIFY(!data.isPerUnitForce());
    QCOMPARE_NEAR(data.getX(7), FwdDataRC::BAD_VALUE, 0.0, "index error value");
    QCOMPARE_NEAR(data.getMaxD(0), FwdDataRC::NO_BASIN, 0.0, "no basin yet");
}

void tst_FwdDataRC::parseGermanNumber_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("ok");
    QTest::newRow("thousands and decimals") << "1.234,5" << 1234.5 << true;
    QTest::newRow("decimal comma") << "20,0" << 20.0 << true;
    QTest::newRow("integer") << "150" << 150.0 << true;
    QTest::newRow("spaces") << " 52,4 " << 52.4 << true;
    QTest::newRow("negative") << "-3,5" << -3.5 << true;
    QTest::newRow("text") << "abc" << 0.0 << false;
    QTest::newRow("empty") << "" << 0.0 << false;
}

void tst_FwdDataRC::parseGermanNumber()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(bool, ok);
    // The export's format holds whatever the user's locale.
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        bool read = !ok;
        QCOMPARE_NEAR(FwdDataRC::parseGermanNumber(field, &read), value, 1e-12, "exact decimal");
        QCOMPARE(read, ok);
    }
    QLocale::setDefault(QLocale::c());
}

void tst_FwdDataRC::readMulti_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("comma decimal") << QLocale(QLocale::French, QLocale::France);
}

void tst_FwdDataRC::readMulti()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    FwdDataRC data;
    QCOMPARE(data.readFileFwd(fixture("multi.fwd")), 0);
    QLocale::setDefault(QLocale::c());
    QCOMPARE_NEAR(data.getLoadPlateRadius(), 0.15, 1e-12, "150 mm");
    QCOMPARE(data.getNbOfMeasures(), 9);
    QCOMPARE_NEAR(data.getX(1), 0.2, 1e-12, "20,0 cm");
    QCOMPARE_NEAR(data.getMaxX(), 1.8, 1e-12, "180 cm");
    QCOMPARE(data.getNbChainage(), 2);
    // The short line, the drop of force 0 and the drop of unreadable force are refused; the others are kept in order.
    QCOMPARE(data.getNbBassin(), 5);
    QCOMPARE(data.getNbDrops(), 5);
    for (int b = 0; b < 5; ++b) {
        QCOMPARE_NEAR(data.getForceBassin(b), MULTI_F[b], 1e-9, "force read from field 11 of nine sensors");
        QCOMPARE_NEAR(data.getDeflexion(0, b), MULTI_D0[b], 1e-9, "German number format");
    }
    QCOMPARE_NEAR(data.getDeflexion(8, 2), 56.0, 1e-9, "last sensor");
    QCOMPARE_NEAR(data.getDeflexion(9, 0), FwdDataRC::BAD_VALUE, 0.0, "no tenth sensor");
    QCOMPARE_NEAR(data.getDeflexion(0, 5), FwdDataRC::BAD_VALUE, 0.0, "no sixth basin");
    // 50.0, 51.0, 52.4 within 5 % of 50.0; 70.0 apart; 52.6 is 2.6 from 50.0, not under 2.5.
    QCOMPARE(data.getNbNiveauxForce(), 3);
    QCOMPARE_NEAR(data.getForceMoyenne(0), (50.0 + 51.0 + 52.4) / 3.0, 1e-9, "mean of the level");
    QCOMPARE_NEAR(data.getForceMoyenne(1), 70.0, 1e-9, "one drop");
    QCOMPARE_NEAR(data.getForceMoyenne(2), 52.6, 1e-9, "one drop");
    QVERIFY(data.isPerUnitForce());
}

void tst_FwdDataRC::meanPerUnitForce()
{
    FwdDataRC data;
    QCOMPARE(data.readFileFwd(fixture("twolevels.fwd")), 0);
    QCOMPARE(data.getNbOfMeasures(), 1);
    QCOMPARE_NEAR(data.getDeflexion(0), 8.0, 1e-12, "(400/50 + 800/100) / 2");
    QCOMPARE(data.getNbNiveauxForce(), 2);

    QCOMPARE(data.readFileFwd(fixture("multi.fwd")), 0);
    double mean = 0.0;
    for (int b = 0; b < 5; ++b)
        mean += MULTI_D0[b] / MULTI_F[b] / 5.0;
    QCOMPARE_NEAR(data.getDeflexion(0), mean, 1e-9, "mean of deflection per kN over the basins");
}

void tst_FwdDataRC::maxDSign()
{
    FwdDataRC data;
    QCOMPARE(data.readFileFwd(fixture("twolevels.fwd")), 0);
    // Both basins give 8 µm/kN, the working maximum: g >= w.
    QCOMPARE_NEAR(data.getMaxD(0), 8.0, 1e-12, "per-force maximum of the basin");
    data.setDeflexion(0, 9.0);
    QCOMPARE_NEAR(data.getMaxD(1), -9.0, 1e-12, "working maximum is larger: negative");
    QCOMPARE_NEAR(data.getMaxD(2), FwdDataRC::NO_BASIN, 0.0, "past the last basin");
}

void tst_FwdDataRC::exclusionChangesTheWorkingBasin()
{
    FwdDataRC data;
    QCOMPARE(data.readFileFwd(fixture("multi.fwd")), 0);
    data.addForceToExclude(0);
    data.addDropToExclude(5);
    data.excludeSelectedBassins();
    // Level 0 held drops 1, 2 and 4; drop 5 goes by number: drop 3 remains.
    QCOMPARE(data.getNbBassin(), 1);
    QCOMPARE_NEAR(data.getForceBassin(0), 70.0, 1e-12, "drop 3");
    QCOMPARE(data.getNbNiveauxForce(), 3);
    QCOMPARE_NEAR(data.getDeflexion(0), 560.0 / 70.0, 1e-9, "the fit uses what remains");

    // A second exclusion with empty lists changes nothing; excluding everything keeps the last working basin.
    data.excludeSelectedBassins();
    QCOMPARE(data.getNbBassin(), 1);
    data.addDropToExclude(3);
    data.excludeSelectedBassins();
    QCOMPARE(data.getNbBassin(), 0);
    QCOMPARE_NEAR(data.getDeflexion(0), 8.0, 1e-9, "kept rather than zeroed");
}

void tst_FwdDataRC::unreadableFilesKeepTheData_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("missing") << "absent.fwd" << 1;
    QTest::newRow("a folder") << "" << 1;
    QTest::newRow("station block cut short") << "truncated.fwd" << 2;
}

void tst_FwdDataRC::unreadableFilesKeepTheData()
{
    QFETCH(QString, name);
    FwdDataRC data;
    QCOMPARE(data.readFileFwd(fixture("twolevels.fwd")), 0);
    QTEST(data.readFileFwd(fixture(name.toLatin1().constData())), "code");
    QCOMPARE(data.getNbOfMeasures(), 1);
    QCOMPARE(data.getNbBassin(), 2);
    QCOMPARE_NEAR(data.getDeflexion(0), 8.0, 1e-12, "nothing lost");
    QCOMPARE_NEAR(data.getLoadPlateRadius(), 0.15, 1e-12, "radius of the last good file");
}

void tst_FwdDataRC::editWorkingBasin()
{
    FwdDataRC data;
    data.insertMeasure(-1, 0.5);
    QCOMPARE(data.getNbOfMeasures(), 8);
    QCOMPARE_NEAR(data.getX(0), 0.5, 0.0, "inserted in front");
    QCOMPARE_NEAR(data.getDeflexion(0), 0.0, 0.0, "default deflection");
    QCOMPARE(data.removeMeasure(8), -1);
    QCOMPARE(data.removeMeasure(0), 0);
    QCOMPARE(data.setDeflexion(7, 1.0), -1);
    QCOMPARE(data.setY(6, 1.0), 0);
    QCOMPARE_NEAR(data.getMaxY(), 1.0, 0.0, "set value");
    data.clearMeasures();
    QCOMPARE(data.getNbOfMeasures(), 0);
}

QTEST_GUILESS_MAIN(tst_FwdDataRC)
#include "tst_fwddatarc.moc"
