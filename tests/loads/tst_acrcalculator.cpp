#include "acrcalculator.h"
#include "avion2.h"
#include "aviondb.h"
#include "cataloguegears.h"
#include "directkernel.h"
#include "tableacr.h"

#include "closeenough.h"

#include <QtTest>

#include <stdexcept>

class TestAcrCalculator : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void singleWheelIsItsOwnDerivedWheel_data();
    void singleWheelIsItsOwnDerivedWheel();
    void guessChangesNothing();
    void shippedList_data();
    void shippedList();
    void publishedRatings_data();
    void publishedRatings();
    void mostDemandingGear_data();
    void mostDemandingGear();
    void refusesIncompleteGear();

private:
    const Avion2 *aircraft(const QStringList &key) const;

    AvionDB *m_db = nullptr;
    const AcrCalculator m_calculator{directKernel()};
};

void TestAcrCalculator::initTestCase()
{
    m_db = new AvionDB(this);
    m_db->lireFichierAvions(AvionDB::CATALOGUE_RESOURCE);
}

const Avion2 *TestAcrCalculator::aircraft(const QStringList &key) const
{
    for (int i = 0; i < m_db->getNbMarques(); ++i)
        for (int j = 0; j < m_db->getNbModeles(i); ++j)
            for (int k = 0; k < m_db->getNbTypes(i, j); ++k)
                if (m_db->getAcrKey(m_db->getAvion(i, j, k)) == key)
                    return m_db->getAvion(i, j, k);
    return nullptr;
}

void TestAcrCalculator::singleWheelIsItsOwnDerivedWheel_data()
{
    QTest::addColumn<int>("subgradeClass");
    QTest::addColumn<double>("load"); // kg
    QTest::addColumn<bool>("thinnestBase");
    QTest::newRow("20 t, class A") << 0 << 20000.0 << false;
    QTest::newRow("20 t, class D") << 3 << 20000.0 << false;
    QTest::newRow("35 t, class B") << 1 << 35000.0 << false;
    QTest::newRow("1.2 t, class A: thinnest base") << 0 << 1200.0 << true;
    QTest::newRow("0.5 t, class C: thinnest base") << 2 << 500.0 << true;
}

void TestAcrCalculator::singleWheelIsItsOwnDerivedWheel()
{
    // One wheel at the standard pressure is its own derived single wheel: its rating is its load / 50.
    QFETCH(int, subgradeClass);
    QFETCH(double, load);
    QFETCH(bool, thinnestBase);
    MainGear gear;
    gear.wheels = {{0.0, 0.0}};
    gear.share = 1.0;
    gear.pressure = AcrCalculator::STANDARD_PRESSURE;
    const AcrCalculator::Result r = m_calculator.rate(gear, load, subgradeClass);
    QCOMPARE_NEAR_REL(r.acr, load / 50.0, 1e-5, "the searches stop within 1e-5 m of base and 1e-8 of the load");
    QCOMPARE(r.atMinimumBase, thinnestBase);
    QCOMPARE(r.peaks, 1);
    if (!thinnestBase)
        QCOMPARE_NEAR_REL(r.coverages, 36500.0, 1e-3, "the base is found for the reference coverages");
}

void TestAcrCalculator::guessChangesNothing()
{
    // A guess only shortens the search.
    MainGear gear;
    gear.wheels = {{0.0, -0.43}, {0.0, 0.43}};
    gear.share = 0.475;
    gear.pressure = 1.41;
    const AcrCalculator::Result fresh = m_calculator.rate(gear, 70000.0, 2);
    for (double guess : {0.04, 0.2, fresh.baseThickness, 2.5}) {
        const AcrCalculator::Result guessed = m_calculator.rate(gear, 70000.0, 2, guess);
        QCOMPARE_NEAR(guessed.baseThickness, fresh.baseThickness, 2e-5, "two searches stopped within 1e-5 m");
        QCOMPARE_NEAR_REL(guessed.acr, fresh.acr, 1e-4, "a rating moves by about 1e-5 of itself per 1e-5 m of base");
    }
}

void TestAcrCalculator::shippedList_data()
{
    QTest::addColumn<QStringList>("key");
    QTest::addColumn<int>("massIndex");
    QTest::addColumn<int>("subgradeClass");
    const QList<QStringList> keys{{"Boeing", "B737", "800", "-"},
                                  {"Boeing", "B777", "300ER", ""},
                                  {"Airbus", "A380", "800", "WV000"},
                                  {"Airbus", "A340", "600", "WV000"}};
    for (const QStringList &key : keys)
        for (int massIndex : {3, 17})
            for (int subgradeClass : {0, 3})
                QTest::addRow("%s %s, mass %d, class %c", qPrintable(key[1]), qPrintable(key[2]), massIndex,
                              "ABCD"[subgradeClass])
                    << key << massIndex << subgradeClass;
}

void TestAcrCalculator::shippedList()
{
    // The shipped list holds what the procedure computes.
    QFETCH(QStringList, key);
    QFETCH(int, massIndex);
    QFETCH(int, subgradeClass);
    const Avion2 *a = aircraft(key);
    QVERIFY(a);
    const TableAcr *table = a->getTableAcr();
    QCOMPARE(table->getMasses().size(), 21);
    const double mass = table->getMasses()[massIndex];
    QCOMPARE_NEAR_REL(mass, a->getMasseMrw() * (0.40 + 0.035 * massIndex) / 1000.0, 1e-5,
                      "masses from 40 % to 110 % of the ramp mass, to the kg");
    const std::vector<MainGear> gears = CatalogueGears::gears(*a);
    QVERIFY(!gears.empty());
    QCOMPARE_NEAR_REL(m_calculator.rateAircraft(gears, mass * 1000.0, subgradeClass),
                      table->getAcr(subgradeClass)[massIndex], 0.005,
                      "the list's value, written to four decimals by the same procedure");
}

void TestAcrCalculator::publishedRatings_data()
{
    // Ratings published for these aircraft at these masses, classes A to D. They were computed with the
    // manufacturers' own gear load shares and tyre pressures; ours come from the catalogue (95 % on the main gears
    // for all four), which puts us a few per cent above them.
    QTest::addColumn<QStringList>("key");
    QTest::addColumn<double>("mass"); // kg
    QTest::addColumn<QVector<double>>("published");
    QTest::newRow("B737-800") << QStringList{"Boeing", "B737", "800", "-"} << 79300.0
                              << QVector<double>{376, 409, 447, 506};
    QTest::newRow("A320-200") << QStringList{"Airbus", "A320", "200", "opt"} << 78400.0
                              << QVector<double>{370, 390, 430, 470};
    QTest::newRow("B787-9") << QStringList{"Boeing", "B787", "9", ""} << 255400.0
                            << QVector<double>{615, 655, 750, 972};
    QTest::newRow("B777-300ER") << QStringList{"Boeing", "B777", "300ER", ""} << 352400.0
                                << QVector<double>{577, 629, 787, 1232};
}

void TestAcrCalculator::publishedRatings()
{
    QFETCH(QStringList, key);
    QFETCH(double, mass);
    QFETCH(QVector<double>, published);
    const Avion2 *a = aircraft(key);
    QVERIFY(a);
    const std::vector<MainGear> gears = CatalogueGears::gears(*a);
    for (int c = 0; c < 4; ++c)
        QCOMPARE_NEAR_REL(m_calculator.rateAircraft(gears, mass, c), published[c], 0.05,
                          "published rating; different gear load shares account for up to 5 %");
}

void TestAcrCalculator::mostDemandingGear_data()
{
    // Aircraft with wing and centre (or body) gears, their gears built here from the public gear geometry (dual
    // spacing by tandem spacing, m), tyre pressure (MPa) and the share of the mass on each gear. The aircraft's
    // rating is that of its most demanding gear under its own share: never the gears' shares pooled.
    QTest::addColumn<QStringList>("key");
    QTest::addColumn<double>("mass");             // kg
    QTest::addColumn<QVector<double>>("rated");   // the rated gear: dual spacing, tandem spacing, pressure, share
    QTest::addColumn<QVector<double>>("lighter"); // the other gear, the same way
    QTest::addColumn<int>("lighterTandems");      // its axles (1 twin, 2 dual tandem)
    // A340-600: the wing bogies carry 36.1 % each, the four-wheel centre bogie 23 %.
    QTest::newRow("A340-600, wing bogie")
        << QStringList{"Airbus", "A340", "600", "WV000"} << 366200.0 << QVector<double>{1.397, 1.9812, 1.613373, 0.361}
        << QVector<double>{1.17602, 1.9812, 1.5307, 0.23} << 2;
    // A340-300: the wing bogies carry 42.5 % each, the centre twin 11 %.
    QTest::newRow("A340-300, wing bogie")
        << QStringList{"Airbus", "A340", "300", "std"} << 275900.0 << QVector<double>{1.397, 1.9812, 1.420321, 0.425}
        << QVector<double>{0.9652, 0.0, 1.0894, 0.11} << 1;
    // MD-11: the wing bogies carry 39 % each, the centre twin 17 %.
    QTest::newRow("MD-11, wing bogie") << QStringList{"Mc Donnel Douglas", "MD-11", "", ""} << 287129.0
                                       << QVector<double>{1.3716, 1.6256, 1.420321, 0.39}
                                       << QVector<double>{0.9525, 0.0, 1.241056, 0.17} << 1;
}

void TestAcrCalculator::mostDemandingGear()
{
    QFETCH(QStringList, key);
    QFETCH(double, mass);
    QFETCH(QVector<double>, rated);
    QFETCH(QVector<double>, lighter);
    QFETCH(int, lighterTandems);
    const Avion2 *a = aircraft(key);
    QVERIFY(a);
    const auto gear = [](const QVector<double> &g, int tandems) {
        MainGear out;
        for (int t = 0; t < tandems; ++t)
            for (double side : {-0.5, 0.5})
                out.wheels.push_back({t * g[1], side * g[0]});
        out.pressure = g[2];
        out.share = g[3];
        return out;
    };
    const std::vector<MainGear> gears = CatalogueGears::gears(*a);
    for (int c : {0, 3}) {
        const double wing = m_calculator.rate(gear(rated, 2), mass, c).acr;
        const double centre = m_calculator.rate(gear(lighter, lighterTandems), mass, c).acr;
        QVERIFY2(centre < wing, qPrintable(QStringLiteral("%1 < %2").arg(centre).arg(wing)));
        QCOMPARE_NEAR_REL(m_calculator.rateAircraft(gears, mass, c), wing, 1e-4,
                          "the searches stop within 1e-5 m of base; the catalogue rounds the spacings to the mm");
    }
}

void TestAcrCalculator::refusesIncompleteGear()
{
    MainGear gear;
    gear.share = 0.475;
    gear.pressure = 1.4;
    QVERIFY_EXCEPTION_THROWN(m_calculator.rate(gear, 70000.0, 0), std::runtime_error); // no wheels
    gear.wheels = {{0.0, 0.0}};
    gear.share = 0.0;
    QVERIFY_EXCEPTION_THROWN(m_calculator.rate(gear, 70000.0, 0), std::runtime_error);
    gear.share = 0.475;
    gear.pressure = 0.0;
    QVERIFY_EXCEPTION_THROWN(m_calculator.rate(gear, 70000.0, 0), std::runtime_error);
    gear.pressure = 1.4;
    QVERIFY_EXCEPTION_THROWN(m_calculator.rate(gear, 0.0, 0), std::runtime_error);
    // A load that no base of the kernel's layer count carries.
    QVERIFY_EXCEPTION_THROWN(m_calculator.rate(gear, 2.0e7, 3), std::runtime_error);
}

QTEST_GUILESS_MAIN(TestAcrCalculator)
#include "tst_acrcalculator.moc"
