// The numbers of our text files: what every reader accepts as a finite real or a base-10 integer, whatever the
// locale the program runs in.
#include "closeenough.h"
#include "textnumber.h"

#include <QLocale>
#include <QtTest>

// Each case runs under the C locale and under one that writes a decimal comma, and both must give
// the same answer. The readers return whether the text was accepted and hand the number back
// through their second argument.
class tst_TextNumber : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every row, even one that stopped at a failed check, so the default
    // locale set by one row does not reach the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void toReal_data();
    void toReal();
    void toInteger_data();
    void toInteger();
    void toRealDecimalComma_data();
    void toRealDecimalComma();
};

void tst_TextNumber::toReal_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    // In the refused rows the value is only a filler: toReal() compares it when ok is true and
    // ignores it otherwise.
    const struct
    {
        const char *name;
        const char *text;
        bool ok;
        double value;
    } cases[] = {
        {"decimal point", "0.25", true, 0.25},    {"blanks and tab around", " \t-12.5 ", true, -12.5},
        {"exponent", "7.5e3", true, 7500.0},      {"integer text", "9999", true, 9999.0},
        {"decimal comma", "0,25", false, 0.0},    {"empty", "", false, 0.0},
        {"letters", "abc", false, 0.0},           {"number then text", "12 m", false, 0.0},
        {"infinity", "inf", false, 0.0},          {"not a number", "nan", false, 0.0},
        {"beyond a double", "1e999", false, 0.0},
    };
    // Each case gives two rows, such as "exponent / C" and "exponent / fr_FR", so the 11 cases
    // make 22 rows and a failure names its locale.
    for (const auto &c : cases) {
        for (const char *locale : {"C", "fr_FR"})
            QTest::addRow("%s / %s", c.name, locale)
                << QString::fromLatin1(locale) << QString::fromLatin1(c.text) << c.ok << c.value;
    }
}

void tst_TextNumber::toReal()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    QLocale::setDefault(QLocale(locale));
    // No accepted row expects -1, so a reader that reports success without storing a number is
    // caught.
    double read = -1.0;
    QCOMPARE(TextNumber::toReal(text, read), ok);
    if (ok)
        QCOMPARE_NEAR(read, value, 0.0, "a decimal text read exactly as the nearest double");
}

void tst_TextNumber::toInteger_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    // "010" must give 10, not the 8 that C's octal prefix would make of it, and "0x10" is refused
    // rather than read as 16. "99999999999" has only digits but lies past 2147483647, the largest
    // 32-bit int.
    const struct
    {
        const char *name;
        const char *text;
        bool ok;
        int value;
    } cases[] = {
        {"plain", "18", true, 18},
        {"blanks and sign", "  -1 ", true, -1},
        {"leading zero stays decimal", "010", true, 10},
        {"hexadecimal", "0x10", false, 0},
        {"decimal point", "1.0", false, 0},
        {"empty", "", false, 0},
        {"beyond an int", "99999999999", false, 0},
    };
    for (const auto &c : cases) {
        for (const char *locale : {"C", "fr_FR"})
            QTest::addRow("%s / %s", c.name, locale)
                << QString::fromLatin1(locale) << QString::fromLatin1(c.text) << c.ok << c.value;
    }
}

void tst_TextNumber::toInteger()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    QLocale::setDefault(QLocale(locale));
    int read = -1;
    QCOMPARE(TextNumber::toInteger(text, read), ok);
    if (ok)
        QCOMPARE(read, value);
}

void tst_TextNumber::toRealDecimalComma_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    // A point is accepted only as a thousands mark in front of exactly three digits: "1.234,5"
    // gives 1234.5, while "1.2345" and "20.5" are refused instead of being read as 12345 and 205.
    // Exponents are refused here, although toReal() accepts "7.5e3".
    const struct
    {
        const char *name;
        const char *text;
        bool ok;
        double value;
    } cases[] = {
        {"decimal comma", "20,5", true, 20.5},
        {"integer", "150", true, 150.0},
        {"thousands and decimals", "1.234,5", true, 1234.5},
        {"two thousands points", "-1.234.567,25", true, -1234567.25},
        {"blanks around", " 52,4 ", true, 52.4},
        {"plus sign", "+3,5", true, 3.5},
        {"decimal point", "20.5", false, 0.0},
        {"point in a group of four", "1.2345", false, 0.0},
        {"two commas", "1,2,3", false, 0.0},
        {"comma before a point", "1,234.5", false, 0.0},
        {"nothing after the comma", "20,", false, 0.0},
        {"empty", "", false, 0.0},
        {"letters", "abc", false, 0.0},
        {"exponent", "1,5e3", false, 0.0},
        {"infinity", "inf", false, 0.0},
    };
    // German writes numbers in this very form and the C locale does not, so the pair shows that
    // the comma comes from the function and not from the default locale.
    for (const auto &c : cases) {
        for (const char *locale : {"C", "de_DE"})
            QTest::addRow("%s / %s", c.name, locale)
                << QString::fromLatin1(locale) << QString::fromLatin1(c.text) << c.ok << c.value;
    }
}

void tst_TextNumber::toRealDecimalComma()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    QLocale::setDefault(QLocale(locale));
    double read = -1.0;
    QCOMPARE(TextNumber::toRealDecimalComma(text, read), ok);
    // Unlike in toReal(), the number is compared in refused rows too: a refusal must overwrite the
    // starting -1.0 with 0.
    QCOMPARE_NEAR(read, value, 0.0, "the decimal text as the nearest double, 0 when refused");
}

QTEST_GUILESS_MAIN(tst_TextNumber)
#include "tst_textnumber.moc"
