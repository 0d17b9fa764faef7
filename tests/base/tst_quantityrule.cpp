// One rule per quantity: what a page takes is what the files write and read back unchanged, and what the messages
// name as the values taken.
#include "quantityrule.h"

#include <QLocale>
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

QTEST_GUILESS_MAIN(tst_QuantityRule)
#include "tst_quantityrule.moc"
