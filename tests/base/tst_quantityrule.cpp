// One rule per quantity: what a page takes is what the files write and read back unchanged, and what the messages
// name as the values taken.
#include "layerlimits.h"
#include "quantityrule.h"

#include <QLocale>
#include <QMetaEnum>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(QuantityRule::Fault)

namespace {

// A modulus in whole MPa with 0 for a value not given, a thickness to the millimetre, a real in six digits.
constexpr QuantityRule MODULUS(1.0, 999999.0, 0, true);
constexpr QuantityRule THICKNESS(0.001, 999.999, 3);
constexpr QuantityRule REAL(-1000.0, 1000.0, -1);

const QuantityRule *rule(const QString &name)
{
    if (name == QLatin1String("modulus"))
        return &MODULUS;
    if (name == QLatin1String("thickness"))
        return &THICKNESS;
    return &REAL;
}

} // namespace

class tst_QuantityRule : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void read_data();
    void read();
    void shown_data();
    void shown();
    void projectTable_data();
    void projectTable();
};

void tst_QuantityRule::read_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QuantityRule::Fault>("fault");
    QTest::addColumn<QString>("written");
    using F = QuantityRule::Fault;
    const struct
    {
        const char *name;
        const char *rule;
        const char *text;
        bool comma;
        F fault;
        const char *written;
    } cases[] = {
        {"modulus at its top", "modulus", "999999", false, F::None, "999999"},
        {"modulus at its foot", "modulus", "1", false, F::None, "1"},
        {"modulus not given", "modulus", "0", false, F::None, "0"},
        {"modulus between 0 and its foot", "modulus", "0.5", false, F::OutOfRange, ""},
        {"modulus beyond its top", "modulus", "1000000", false, F::OutOfRange, ""},
        {"modulus negative", "modulus", "-5", false, F::OutOfRange, ""},
        {"modulus between two steps", "modulus", "5400.4", false, F::OffStep, "5400"},
        {"modulus just under its top, off step", "modulus", "999998.6", false, F::OffStep, "999999"},
        {"modulus as a decimal on the step", "modulus", "5400.0", false, F::None, "5400"},
        {"modulus infinite", "modulus", "inf", false, F::NotNumber, ""},
        {"modulus not a number", "modulus", "nan", false, F::NotNumber, ""},
        {"modulus a letter", "modulus", "x", false, F::NotNumber, ""},
        {"modulus empty", "modulus", "", false, F::NotNumber, ""},
        {"thickness on the millimetre", "thickness", "0.063", false, F::None, "0.063"},
        {"thickness between millimetres", "thickness", "0.0625", false, F::OffStep, "0.063"},
        {"thickness with a comma where taken", "thickness", "1,5", true, F::None, "1.500"},
        {"thickness with a comma where not", "thickness", "1,5", false, F::NotNumber, ""},
        {"thickness of 0 where 0 is no mark", "thickness", "0", false, F::OutOfRange, ""},
        {"thickness under a millimetre", "thickness", "0.0004", false, F::OutOfRange, ""},
        {"thickness at its top", "thickness", "999.999", false, F::None, "999.999"},
        {"thickness a rounding error off the millimetre", "thickness", "0.06999999999999999", false, F::None, "0.070"},
        {"real in six digits", "real", "123.456", false, F::None, "123.456"},
        {"real beyond six digits", "real", "123.4567", false, F::OffStep, "123.457"},
    };
    for (const auto &c : cases)
        QTest::newRow(c.name) << QString::fromLatin1(c.rule) << QString::fromLatin1(c.text) << c.comma << c.fault
                              << QString::fromLatin1(c.written);
}

// Each text read, under the C and a decimal-comma locale alike: the fault found, and what a writer makes of the value
// read. A value taken is written back to the same number; an off-step value is written to another one, which is why
// the rule refuses it.
void tst_QuantityRule::read()
{
    QFETCH(QString, rule);
    QFETCH(QString, text);
    QFETCH(bool, comma);
    QFETCH(QuantityRule::Fault, fault);
    QFETCH(QString, written);
    for (const char *locale : {"C", "fr_FR"}) {
        QLocale::setDefault(QLocale(QLatin1String(locale)));
        const QuantityRule *r = ::rule(rule);
        double value = -1.0;
        QCOMPARE(r->read(text, value, comma), fault);
        if (fault != QuantityRule::Fault::NotNumber)
            QCOMPARE(r->takes(value), fault == QuantityRule::Fault::None);
        if (written.isEmpty())
            continue;
        QCOMPARE(r->write(value), written);
        double back = 0.0;
        QCOMPARE(r->read(r->write(value), back), QuantityRule::Fault::None);
        // A value taken comes back as itself, to a rounding error; one off the step as another value.
        QCOMPARE(std::fabs(back - value) <= 1e-12 * std::max(1.0, std::fabs(value)),
                 fault == QuantityRule::Fault::None);
        QCOMPARE(r->stepped(value), back);
    }
}

void tst_QuantityRule::shown_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole, grouped") << 999999.0 << QStringLiteral("999\u00a0999");
    QTest::newRow("millimetre") << 0.001 << QStringLiteral("0,001");
    QTest::newRow("grouped with decimals") << 1234.5 << QStringLiteral("1\u00a0234,5");
    QTest::newRow("negative") << -15.0 << QStringLiteral("-15");
    QTest::newRow("under a thousand") << 500.0 << QStringLiteral("500");
}

void tst_QuantityRule::shown()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QuantityRule::shown(value), text);
    QCOMPARE(MODULUS.range(QStringLiteral("MPa")), QStringLiteral("de 1 à 999\u00a0999 MPa"));
    QCOMPARE(THICKNESS.range(), QStringLiteral("de 0,001 à 999,999"));
}

void tst_QuantityRule::projectTable_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<bool>("page");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<bool>("zeroNotGiven");
    QTest::addColumn<QString>("range");
    using L = LayerLimits;
    const struct
    {
        L::Quantity quantity;
        bool page;
        double min;
        double max;
        bool zeroNotGiven;
        const char *range;
    } cases[] = {
        // m: the millimetre up to what six significant digits keep of it; 0 is a layer given no thickness.
        {L::Thickness, false, 0.001, 999.999, true, "de 0,001 à 999,999"},
        {L::Thickness, true, 0.001, 999.999, true, "de 0,001 à 999,999"},
        // MPa, whole; 0 as for the thickness.
        {L::Modulus, false, 1, 999999, true, "de 1 à 999\u00a0999"},
        {L::Modulus, true, 1, 999999, true, "de 1 à 999\u00a0999"},
        {L::Nu, false, 0, 0.5, false, "de 0 à 0,5"},
        {L::Nu, true, 0, 0.5, false, "de 0 à 0,5"},
        // degC and Hz: the range of the modulus tables; the files also hold a frequency of 0 (a frost layer's).
        {L::Temperature, false, -15, 60, false, "de -15 à 60"},
        {L::Temperature, true, -15, 60, false, "de -15 à 60"},
        {L::Frequency, false, 0, 30, false, "de 0 à 30"},
        {L::Frequency, true, 2, 30, false, "de 2 à 30"},
        // kg/m3, %, W/m.degC; the files keep 0 as not given, the frost page takes no 0.
        {L::Density, false, 1, 999999, true, "de 1 à 999\u00a0999"},
        {L::Density, true, 1, 999999, false, "de 1 à 999\u00a0999"},
        {L::WaterContent, false, 0, 100, false, "de 0 à 100"},
        {L::WaterContent, true, 0, 100, false, "de 0 à 100"},
        {L::UnfrozenConductivity, false, 0.01, 100, true, "de 0,01 à 100"},
        {L::UnfrozenConductivity, true, 0.01, 100, false, "de 0,01 à 100"},
        {L::FrozenConductivity, false, 0.01, 100, true, "de 0,01 à 100"},
        {L::FrozenConductivity, true, 0.01, 100, false, "de 0,01 à 100"},
    };
    const QMetaEnum quantities = QMetaEnum::fromType<L::Quantity>();
    QSet<int> pinned;
    for (const auto &c : cases) {
        QTest::newRow(QByteArray(quantities.valueToKey(c.quantity)) + (c.page ? ", page" : ", files"))
            << int(c.quantity) << c.page << c.min << c.max << c.zeroNotGiven << QString::fromUtf8(c.range);
        pinned << int(c.quantity);
    }
    // A quantity added to the table without its bounds pinned here fails as a row of its own.
    for (int i = 0; i < quantities.keyCount(); ++i) {
        if (!pinned.contains(quantities.value(i)))
            QTest::newRow(quantities.key(i))
                << quantities.value(i) << false << qQNaN() << qQNaN() << false << QString();
    }
}

// The bounds of the table the pages, readers and writers of the project ask, pinned once: the cases above use rules
// of their own, so a wrong bound in the project's table would pass them.
void tst_QuantityRule::projectTable()
{
    QFETCH(int, quantity);
    QFETCH(bool, page);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(bool, zeroNotGiven);
    QFETCH(QString, range);
    const auto q = LayerLimits::Quantity(quantity);
    const QuantityRule &r = page ? LayerLimits::pageRule(q) : LayerLimits::rule(q);
    QCOMPARE(r.min(), min);
    QCOMPARE(r.max(), max);
    QCOMPARE(r.zeroNotGiven(), zeroNotGiven);
    QCOMPARE(r.range(), range);
    // Every value at a bound is taken; a step beyond either is not, nor is 0 unless it marks a value not given.
    const double step =
        r.decimals() < 0 ? 1e-5 * std::max(std::fabs(min), std::fabs(max)) : std::pow(10.0, -r.decimals());
    QVERIFY(r.takes(min));
    QVERIFY(r.takes(max));
    QVERIFY(!r.takes(max + step));
    QCOMPARE(r.takes(min - step), min - step == 0.0 && zeroNotGiven);
}

QTEST_GUILESS_MAIN(tst_QuantityRule)
#include "tst_quantityrule.moc"
