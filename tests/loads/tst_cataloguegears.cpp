/*
 * Checks the main gears that CatalogueGears::gears derives from an aircraft: how many distinct
 * gears there are, how many wheels each has and what share of the weight it takes. Two tests read
 * the shipped catalogue, which initTestCase loads once into m_db: one compares chosen aircraft
 * with expected values, the other requires at least one gear for each aircraft. The refusal test
 * builds its own aircraft in memory and expects an empty result with a reason.
 */
#include "avion2.h"
#include "aviondb.h"
#include "cataloguegears.h"

#include "closeenough.h"

#include <QtTest>

class TestCatalogueGears : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void shippedAircraft_data();
    void shippedAircraft();
    void everyShippedAircraftHasGears();
    void refused_data();
    void refused();

private:
    AvionDB *m_db = nullptr;
};

void TestCatalogueGears::initTestCase()
{
    // Parented to the test object, which therefore owns it; the catalogue tests share this one
    // instance and only read it.
    m_db = new AvionDB(this);
    m_db->lireFichierAvions(AvionDB::CATALOGUE_RESOURCE);
}

void TestCatalogueGears::shippedAircraft_data()
{
    QTest::addColumn<QStringList>("key");
    QTest::addColumn<QVector<int>>("wheels"); // per distinct gear
    QTest::addColumn<QVector<double>>("shares");
    // Shares are per leg as fractions of the whole weight: two legs of 0.475 carry 0.95, as do the
    // four legs of 0.2375 in the next row.
    QTest::newRow("twin") << QStringList{"Boeing", "B737", "800", "-"} << QVector<int>{2} << QVector<double>{0.475};
    // Four legs of the same layout and share, rated once.
    QTest::newRow("four dual-tandem legs")
        << QStringList{"Boeing", "B747", "400", ""} << QVector<int>{4} << QVector<double>{0.2375};
    // The centre twin is filed as two legs of one wheel, each with its half share.
    QTest::newRow("centre twin and wing gears")
        << QStringList{"Airbus", "A340", "200", ""} << QVector<int>{2, 4} << QVector<double>{0.14, 0.405};
    // Both gears have four wheels, yet they stay separate entries with shares of 0.23 and 0.361.
    QTest::newRow("centre dual tandem") << QStringList{"Airbus", "A340", "600", "WV000"} << QVector<int>{4, 4}
                                        << QVector<double>{0.23, 0.361};
    QTest::newRow("body and wing gears") << QStringList{"Airbus", "A380", "800", "WV000"} << QVector<int>{6, 4}
                                         << QVector<double>{0.285, 0.19};
    QTest::newRow("eight wheels a side") << QStringList{"Ilyushin", "IL-76", "T", ""} << QVector<int>{8}
                                         << QVector<double>{0.475};
}

void TestCatalogueGears::shippedAircraft()
{
    QFETCH(QStringList, key);
    QFETCH(QVector<int>, wheels);
    QFETCH(QVector<double>, shares);
    const Avion2 *a = nullptr;
    // Only the outer loop tests a, so the search ends after the make that holds the match. An
    // unknown key leaves a null, which QVERIFY catches before the dereference.
    for (int i = 0; i < m_db->getNbMarques() && !a; ++i)
        for (int j = 0; j < m_db->getNbModeles(i); ++j)
            for (int k = 0; k < m_db->getNbTypes(i, j); ++k)
                if (m_db->getAcrKey(m_db->getAvion(i, j, k)) == key)
                    a = m_db->getAvion(i, j, k);
    QVERIFY(a);
    QString why;
    const std::vector<MainGear> gears = CatalogueGears::gears(*a, &why);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    // Must precede the loop, which indexes gears by the expected count; the order of the gears
    // matters too.
    QCOMPARE(int(gears.size()), wheels.size());
    for (int g = 0; g < wheels.size(); ++g) {
        QCOMPARE(int(gears[g].wheels.size()), wheels[g]);
        QCOMPARE_NEAR(gears[g].share, shares[g], 1e-9, "the catalogue's leg shares");
        QVERIFY(gears[g].pressure > 0.0);
    }
}

void TestCatalogueGears::everyShippedAircraftHasGears()
{
    int aircraft = 0;
    for (int i = 0; i < m_db->getNbMarques(); ++i)
        for (int j = 0; j < m_db->getNbModeles(i); ++j)
            for (int k = 0; k < m_db->getNbTypes(i, j); ++k) {
                QString why;
                const Avion2 *a = m_db->getAvion(i, j, k);
                QVERIFY2(!CatalogueGears::gears(*a, &why).empty(),
                         qPrintable(m_db->getAcrKey(a).join(' ') + ": " + why));
                ++aircraft;
            }
    // Without this count an empty catalogue would pass, since the loops would check nothing.
    // Adding or removing an aircraft means updating it.
    QCOMPARE(aircraft, 320);
}

void TestCatalogueGears::refused_data()
{
    QTest::addColumn<int>("perLeg");
    QTest::addColumn<double>("share");
    QTest::addColumn<int>("wheels");
    // Three wheels cannot be split into whole legs of two.
    QTest::newRow("three wheels in legs of two") << 2 << 0.475 << 3;
    QTest::newRow("no leg count") << 0 << 0.475 << 2;
    QTest::newRow("no share") << 1 << 0.0 << 2;
    QTest::newRow("no main wheels") << 1 << 0.475 << 0;
}

void TestCatalogueGears::refused()
{
    QFETCH(int, perLeg);
    QFETCH(double, share);
    QFETCH(int, wheels);
    Avion2 a;
    a.setNbRouesAtt1(perLeg);
    a.setCentrageAtt1(share);
    a.setPRoueAtt1(1.2);
    a.ajouterCharge(0, 0.0, 0.0, 0.1, 0.1, 0.0, 0.8, 1); // nose wheel
    // Wheels alternate sides and move outwards, so no two coincide: y is -2.0, then 2.5, then
    // -3.0. The last argument is 2 here and 1 for the nose wheel, so a count of 0 leaves an
    // aircraft with a load but no main wheel.
    for (int w = 0; w < wheels; ++w)
        a.ajouterCharge(0, 12.0, (w % 2 ? 1.0 : -1.0) * (2.0 + 0.5 * w), 0.2, 0.2, 0.0, 1.2, 2);
    QString why;
    QVERIFY(CatalogueGears::gears(a, &why).empty());
    QVERIFY(!why.isEmpty());
}

QTEST_GUILESS_MAIN(TestCatalogueGears)
#include "tst_cataloguegears.moc"
