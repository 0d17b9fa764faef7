// A number typed into a cell: read whole, in either decimal mark and whatever the program's locale, or refused with
// the reason; never read from what is left once the letters are dropped.
#include "closeenough.h"
#include "typednumber.h"

#include <QLocale>
#include <QtTest>

#include <cmath>

// read() and read_data() cover the parsing itself, with its fault and its number; judgeForCells()
// covers the map with the keys ok, value and reason that judge() builds for a cell.
class tst_TypedNumber : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void read_data();
    void read();
    void judgeForCells();
};

// Test columns store their values as QVariant, which needs the enum declared as a metatype before
// addColumn and QFETCH use it.
Q_DECLARE_METATYPE(TypedNumber::Fault)

void tst_TypedNumber::read_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TypedNumber::Fault>("fault");
    QTest::addColumn<double>("value");
    using F = TypedNumber::Fault;
    // Either mark is a decimal mark here, so "1,2.5" has two of them and is refused, not read as
    // grouped thousands. "1e-400" would round to 0, while "1e-320" does fit a double but only as a
    // subnormal with few digits left; both count as too small. Each refused text expects 0.
    const struct
    {
        const char *name;
        const char *text;
        F fault;
        double value;
    } cases[] = {
        {"integer", "250", F::None, 250.0},
        {"decimal point", "0.35", F::None, 0.35},
        {"decimal comma", "1,35", F::None, 1.35},
        {"signs and blanks", " +7.25 ", F::None, 7.25},
        {"negative", "-12,5", F::None, -12.5},
        {"leading mark", ",5", F::None, 0.5},
        {"trailing mark", "3.", F::None, 3.0},
        {"exponent, as a modulus", "1e9", F::None, 1e9},
        {"exponent, as a count", "1e4", F::None, 1e4},
        {"exponent after a decimal comma", "1,5e3", F::None, 1500.0},
        {"negative exponent", "2.5E-3", F::None, 0.0025},
        {"negative zero is zero", "-0", F::None, 0.0},
        {"zero with an exponent", "0e5", F::None, 0.0},
        {"exponent without digits", "2e", F::NotNumber, 0.0},
        {"exponent sign without digits", "2e-", F::NotNumber, 0.0},
        {"letters", "abc", F::NotNumber, 0.0},
        {"digits then a unit", "12 MPa", F::NotNumber, 0.0},
        {"two decimal marks", "1,2.5", F::NotNumber, 0.0},
        {"groups of thousands", "1 000", F::NotNumber, 0.0},
        {"mark alone", ".", F::NotNumber, 0.0},
        {"sign alone", "-", F::NotNumber, 0.0},
        {"infinity", "inf", F::NotNumber, 0.0},
        {"not a number", "nan", F::NotNumber, 0.0},
        {"empty", "", F::Empty, 0.0},
        {"blanks only", "  ", F::Empty, 0.0},
        {"beyond a double", "1e999", F::TooLarge, 0.0},
        {"negative beyond a double", "-2e400", F::TooLarge, 0.0},
        {"nearer 0 than a double", "1e-400", F::TooSmall, 0.0},
        {"nearer 0 than a double keeps its digits", "1e-320", F::TooSmall, 0.0},
    };
    // In German the point groups thousands, so "0.35" under de_DE shows that the default locale
    // has no say. The 29 cases make 87 rows.
    for (const auto &c : cases) {
        for (const char *locale : {"C", "fr_FR", "de_DE"})
            QTest::addRow("%s / %s", c.name, locale)
                << QString::fromLatin1(locale) << QString::fromLatin1(c.text) << c.fault << c.value;
    }
}

void tst_TypedNumber::read()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(TypedNumber::Fault, fault);
    QFETCH(double, value);
    QLocale::setDefault(QLocale(locale));
    double read = -1.0;
    QCOMPARE(TypedNumber::read(text, read), fault);
    // The tolerance is relative above 1 and absolute below: 0.001 for 1e9, but 1e-12 for 0.0025.
    // Refused rows are compared too, so the starting -1.0 must have been replaced by 0.
    QVERIFY2(closeenough::within(read, value, 1e-12 * std::max(1.0, std::fabs(value))),
             closeenough::describe("value read", read, value, 1e-12 * std::max(1.0, std::fabs(value)),
                                   "a short decimal text is read as the nearest double"));
    // A cell never shows "-0" nor hands a negative zero on.
    QVERIFY(!std::signbit(read) || read < 0.0);
    // A reason is given for each fault and for no accepted number.
    QCOMPARE(TypedNumber::reason(fault, text).isEmpty(), fault == TypedNumber::Fault::None);
}

// What a cell receives: the number, or the reason naming the text as typed.
void tst_TypedNumber::judgeForCells()
{
    TypedNumber reader;
    const QVariantMap taken = reader.judge(QStringLiteral("1,5e3"));
    QVERIFY(taken.value(QStringLiteral("ok")).toBool());
    QCOMPARE(taken.value(QStringLiteral("value")).toDouble(), 1500.0);
    QVERIFY(taken.value(QStringLiteral("reason")).toString().isEmpty());

    // The reason quotes the text without the blanks typed around it: " 2e " is shown as « 2e ».
    const QVariantMap refused = reader.judge(QStringLiteral(" 2e "));
    QVERIFY(!refused.value(QStringLiteral("ok")).toBool());
    QCOMPARE(refused.value(QStringLiteral("reason")).toString(), QStringLiteral("« 2e » n'est pas un nombre"));
    // A null string counts as an empty cell and gets a sentence of its own, since there is no text
    // to quote.
    QCOMPARE(reader.judge(QString()).value(QStringLiteral("reason")).toString(),
             QStringLiteral("Un nombre est attendu"));
}

QTEST_GUILESS_MAIN(tst_TypedNumber)
#include "tst_typednumber.moc"
