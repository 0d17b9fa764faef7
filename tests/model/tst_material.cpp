// The modulus law of a material: E(T) table at 10 Hz, frequency factor, the integer and real overloads and rounding.
#include "closeenough.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"

#include <QtTest>
#include <cmath>
#include <limits>
#include <memory>

namespace {
// A bituminous material with the table of the worked example (eb-bbsg1), and one with a constant modulus.
Material *tableMaterial(MaterialDB *db, int tp40 = 1000)
{
    const int u = UndefinedValue;
    return new Material(db, "table", "bitum", "system", "route", "test", u, 0.35, u, 100, 5, u, u, u, 0.25,
                        NotApplicableValue, 1.1, u, 14800, 12000, 7315, 3685, 1300, tp40, "table", 0);
}

Material *constantMaterial(MaterialDB *db, int e)
{
    const int u = UndefinedValue;
    return new Material(db, "constant", "trait", "system", "route", "test", e, 0.25, 0.75, u, 15, u, u, u, 1, 0.03, 1.4,
                        1, u, u, u, u, u, u, "constant", 0);
}
} // namespace

class TestMaterial : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_db.reset(new MaterialDB); }
    void roundedModulus_data();
    void roundedModulus();
    void tableAt10Hz_data();
    void tableAt10Hz();
    void unroundedModulus();
    void constantModulusFollowsFrequency();
    void libraryModulusAtItsOwnFrequency_data();
    void libraryModulusAtItsOwnFrequency();
    void hugeProductSaturates();
    void engineDefaults();

private:
    std::unique_ptr<MaterialDB> m_db;
};

void TestMaterial::roundedModulus_data()
{
    QTest::addColumn<bool>("integerOverload");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("f");
    QTest::addColumn<int>("expected");
    // Worked values: E(15) = (7315 + 3685) / 2 = 5500 at 10 Hz; at 1 Hz F = g3 = 0.6847.
    QTest::newRow("10 degC 10 Hz") << true << 10.0 << 10.0 << 7315;
    QTest::newRow("15 degC 10 Hz") << true << 15.0 << 10.0 << 5500;
    QTest::newRow("15 degC 1 Hz") << true << 15.0 << 1.0 << 3766;
    QTest::newRow("25 degC 3 Hz") << false << 25.0 << 3.0 << 1808;
    // Below -10 degC the first slope goes on: 12000 + 2 (14800 - 12000) = 17600 (F at -20 degC, 10 Hz rounds away).
    QTest::newRow("-20 degC 10 Hz real") << false << -20.0 << 10.0 << 17600;
    QTest::newRow("50 degC 10 Hz") << true << 50.0 << 10.0 << 1000;
    // At 10 degC the factor is taken in the 5 .. 15 interval: 0.80538 + 0.5 (0.6847 - 0.80538) at 1 Hz.
    QTest::newRow("10 degC 1 Hz") << true << 10.0 << 1.0 << 5450;
}

void TestMaterial::roundedModulus()
{
    QFETCH(bool, integerOverload);
    QFETCH(double, t);
    QFETCH(double, f);
    QFETCH(int, expected);
    const Material *m = tableMaterial(m_db.get());
    const int value = integerOverload ? m->getE(static_cast<int>(t), static_cast<int>(f)) : m->getE(t, f);
    QCOMPARE(value, expected);
}

void TestMaterial::tableAt10Hz_data()
{
    QTest::addColumn<int>("tp40");
    QTest::addColumn<double>("t");
    QTest::addColumn<bool>("integerOverload");
    QTest::addColumn<double>("expected");
    const double undefined = UndefinedValue;
    QTest::newRow("knot 10 takes Tp10") << 1000 << 10.0 << true << 7315.0;
    QTest::newRow("knot 0 takes Tp0") << 1000 << 0.0 << false << 12000.0;
    QTest::newRow("61 integer: outside the table") << 1000 << 61.0 << true << undefined;
    QTest::newRow("-16 integer: outside the table") << 1000 << -16.0 << true << undefined;
    QTest::newRow("-15 integer: last answered") << 1000 << -15.0 << true << 16200.0;
    // The real overload has no limit: 12000 - 1.6 (12000 - 14800).
    QTest::newRow("-16 real") << 1000 << -16.0 << false << 16480.0;
    QTest::newRow("61 real, Tp40 1000 stays") << 1000 << 61.0 << false << 1000.0;
    // Tp40 above 1000 falls by (1300 - 1000) / 30 per degree: 1000 MPa at 70 degC, and on below it.
    QTest::newRow("50 real, Tp40 1300") << 1300 << 50.0 << false << 1200.0;
    QTest::newRow("70 real, Tp40 1300") << 1300 << 70.0 << false << 1000.0;
    QTest::newRow("80 real, Tp40 1300") << 1300 << 80.0 << false << 900.0;
    QTest::newRow("50 integer, Tp40 1300") << 1300 << 50.0 << true << 1200.0;
}

void TestMaterial::tableAt10Hz()
{
    QFETCH(int, tp40);
    QFETCH(double, t);
    QFETCH(bool, integerOverload);
    QFETCH(double, expected);
    const Material *m = tableMaterial(m_db.get(), tp40);
    const double value = integerOverload ? m->getE(static_cast<int>(t)) : m->getE(t);
    QCOMPARE_NEAR(value, expected, 1e-9, "linear interpolation between whole numbers with factors of 0.1");
}

void TestMaterial::unroundedModulus()
{
    const Material *m = tableMaterial(m_db.get());
    // F(10, 10) = 1.0000013 (to 8 digits): 7315 times it, to the precision of the quoted factor.
    const double value = m->getdETF(10, 10);
    QCOMPARE_NEAR(value, 7315 * 1.0000013, 7315 * 1e-7, "frequency factor quoted to 8 digits");
    QVERIFY2(value != 7315.0, qPrintable(QString::number(value, 'g', 17)));
    // The integer overload asked below -15 degC multiplies the undefined value: just above 999999999.
    const int outside = m->getE(-20, 10);
    QVERIFY2(outside > UndefinedValue && outside < 1000010000, qPrintable(QString::number(outside)));
}

void TestMaterial::constantModulusFollowsFrequency()
{
    const Material *m = constantMaterial(m_db.get(), 23000);
    QCOMPARE(m->getE(20), 23000.0);
    QCOMPARE(m->getE(61), 23000.0);
    QCOMPARE(m->getE(-40.0), 23000.0);
    // F(20, 1) = 0.6847 + 5 (0.47544 - 0.6847) / 15 = 0.61494667; 23000 F = 14143.77.
    QCOMPARE(m->getE(20, 1), 14144);
    QCOMPARE(m->getE(20.0, 1.0), 14144);
    // Halves and fractions of a negative product round away from zero like the positive ones.
    const Material *negative = constantMaterial(m_db.get(), -23000);
    QCOMPARE(negative->getE(20, 1), -14144);
}

// At 10 Hz, the frequency of the library's values, the factor is 1 only to within the rounding of its constants
// (1.00000075 at 15 degC, 0.99999 at 30 degC): a large modulus must still come back as the library gives it, not a
// whole MPa off, in both rounded overloads.
void TestMaterial::libraryModulusAtItsOwnFrequency_data()
{
    QTest::addColumn<int>("modulus");
    QTest::addColumn<double>("t");
    QTest::newRow("700 000 at 15 degC (factor 1.00000075)") << 700000 << 15.0;
    QTest::newRow("662 302 at 15 degC, the first to gain") << 662302 << 15.0;
    QTest::newRow("999 999 at 15 degC, the largest a file holds") << 999999 << 15.0;
    QTest::newRow("999 999 at -10 degC (factor 1.0000055)") << 999999 << -10.0;
    QTest::newRow("100 000 at 30 degC (factor 0.99999)") << 100000 << 30.0;
}

void TestMaterial::libraryModulusAtItsOwnFrequency()
{
    QFETCH(int, modulus);
    QFETCH(double, t);
    const Material *m = constantMaterial(m_db.get(), modulus);
    QCOMPARE(m->getE(static_cast<int>(t), 10), modulus);
    QCOMPARE(m->getE(t, 10.0), modulus);
    // A table read at one of its knots gives the knot's modulus.
    const int u = UndefinedValue;
    const Material *table =
        new Material(m_db.get(), "table", "bitum", "system", "route", "test", u, 0.35, u, 100, 5, u, u, u, 0.25,
                     NotApplicableValue, 1.1, u, modulus, modulus, modulus, modulus, modulus, modulus, "table", 0);
    QCOMPARE(table->getE(static_cast<int>(t), 10), modulus);
    QCOMPARE(table->getE(t, 10.0), modulus);
    // Off 10 Hz the law applies as before.
    QCOMPARE(m->getE(t, 1.0), static_cast<int>(std::round(modulus * Material::frequencyFactor(t, 1.0))));
}

void TestMaterial::hugeProductSaturates()
{
    const Material *m = tableMaterial(m_db.get());
    // 999999999 times the factor at 61 degC and 100 Hz (about 2.56) is beyond the range of int.
    QCOMPARE(m->getE(61, 100), std::numeric_limits<int>::max());
}

void TestMaterial::engineDefaults()
{
    Material m;
    QCOMPARE(m.getNom(), QStringLiteral("none"));
    QCOMPARE(m.getType(), QStringLiteral("none"));
    QCOMPARE(m.getStatut(), QStringLiteral("none"));
    QCOMPARE(m.getQDescription(), QStringLiteral("none"));
    QCOMPARE(m.getFaibleT(), UndefinedValue);
    QCOMPARE(m.getTp10(), UndefinedValue);
    QCOMPARE(m.getIndCatMxGel(), UndefinedValue);
    QCOMPARE(m.getNu(), double(UndefinedValue));
    QCOMPARE(m.getE(10), double(UndefinedValue));
}

QTEST_GUILESS_MAIN(TestMaterial)
#include "tst_material.moc"
