/*
 * Checks how text typed into a numeric field is cleaned up and how it is read as a number. Each
 * filter row gives the text with the cursor position, a symmetric bound and a number of decimals,
 * then the expected text and whether the input counts as refused. The same row is run under two
 * default locales and must give the same result. A second table covers number(), which turns text
 * into a double.
 */
#include "closeenough.h"
#include "expinputfilter.h"

#include <QLocale>
#include <QtTest>

class TestExpInputFilter : public QObject
{
    Q_OBJECT
private slots:
    void filter_data();
    void filter();
    void number_data();
    void number();
};

void TestExpInputFilter::filter_data()
{
    QTest::addColumn<QString>("text");
    // Position just after the character typed last: in "12a3" the cursor 3 stands behind the "a",
    // so that letter is the one to go.
    QTest::addColumn<int>("cursor");
    QTest::addColumn<double>("upper");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    // True when characters are removed or the value is brought back to the bound. Rounding or
    // changing the decimal mark does not count: "1.23456" becomes "1,2346" with false.
    QTest::addColumn<bool>("refused");

    const double cell = 99999999.0;
    QTest::newRow("letter typed after a digit is removed") << "1a" << 2 << cell << 4 << "1" << true;
    QTest::newRow("letter typed inside a number is removed") << "12a3" << 3 << cell << 4 << "123" << true;
    QTest::newRow("lone letter empties the field") << "a" << 1 << cell << 4 << "" << true;
    QTest::newRow("two letters empty the field") << "ab" << 2 << cell << 4 << "" << true;
    QTest::newRow("inf is not a number") << "inf" << 3 << cell << 4 << "" << true;
    QTest::newRow("nan is not a number") << "nan" << 3 << cell << 4 << "" << true;
    // A lone minus is no number yet, but removing it would make negative values impossible to
    // type.
    QTest::newRow("lone minus stays") << "-" << 1 << cell << 4 << "-" << false;
    QTest::newRow("minus then letter") << "-x" << 2 << cell << 4 << "-" << true;
    QTest::newRow("empty stays") << "" << 0 << cell << 4 << "" << false;
    QTest::newRow("extra decimals rounded") << "1.23456" << 7 << cell << 4 << "1,2346" << false;
    QTest::newRow("three decimals field") << "0.66249" << 7 << cell << 3 << "0,662" << false;
    // A value brought back to the bound is written with the field's full number of decimals, hence
    // the four zeros.
    QTest::newRow("above the bound") << "123456789" << 9 << cell << 4 << "99999999,0000" << true;
    QTest::newRow("below the bound") << "-123456789" << 10 << cell << 4 << "-99999999,0000" << true;
    // A decimal comma means a decimal point: dropping it would turn 1,5 into 15.
    QTest::newRow("decimal comma") << "1,5" << 3 << cell << 4 << "1,5" << false;
    QTest::newRow("second decimal mark removed") << "1.5," << 4 << cell << 4 << "1,5" << true;
    // The value equals the bound, so it is not out of range; the fifth decimal is merely rounded
    // away and nothing is refused.
    QTest::newRow("digit typed after the bound") << "99999999.00000" << 14 << cell << 4 << "99999999,0000" << false;
    // The mark changes but no zeros are added: the result is "-12,5", not "-12,5000".
    QTest::newRow("in range untouched") << "-12.5" << 5 << cell << 4 << "-12,5" << false;
    // An exponent is read as one, not dropped: "1e4" is 10000, never 14.
    QTest::newRow("exponent letter kept while typed") << "1e" << 2 << cell << 4 << "1e" << false;
    QTest::newRow("exponent sign kept while typed") << "1,5e-" << 5 << cell << 4 << "1,5e-" << false;
    QTest::newRow("exponent with its digits") << "1e4" << 3 << cell << 4 << "1e4" << false;
    // 1e9 is 1000000000, above 99999999, so the bound replaces it. 1e4 is within range and keeps
    // its exponent form.
    QTest::newRow("exponent beyond the bound") << "1e9" << 3 << cell << 4 << "99999999,0000" << true;
    QTest::newRow("second exponent removed") << "1e4e" << 4 << cell << 4 << "1e4" << true;
}

void TestExpInputFilter::filter()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(double, upper);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QFETCH(bool, refused);

    // The fields read either mark whatever the user's locale, and leave the decimal mark of the language shown (the
    // French pages' comma: the suite installs no catalogue); a comma-decimal locale changes nothing.
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::French, QLocale::France)}) {
        // Changes the process-wide default that a QLocale built without arguments takes, so the
        // same text is filtered under a decimal point and then under a decimal comma.
        QLocale::setDefault(locale);
        const ExpInputFilter::Result r = ExpInputFilter::apply(text, cursor, -upper, upper, decimals);
        QCOMPARE(r.text, expected);
        QCOMPARE(r.refused, refused);
        // The cursor may equal the text length, which is the place after the last character. An
        // emptied field leaves 0 as the sole valid position.
        QVERIFY(r.cursor >= 0 && r.cursor <= r.text.size());
    }
    QLocale::setDefault(QLocale::c());
}

void TestExpInputFilter::number_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("decimal") << "2.5" << 2.5;
    QTest::newRow("negative") << "-0.125" << -0.125;
    // Unreadable text gives 0.0, the same result as a typed zero, so the value alone does not tell
    // the two apart.
    QTest::newRow("not a number") << "abc" << 0.0;
    QTest::newRow("decimal comma") << "2,5" << 2.5;
    QTest::newRow("infinite") << "inf" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("exponent") << "1,5e3" << 1500.0;
}

void TestExpInputFilter::number()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    // Zero tolerance is possible because the expected values, such as 2.5, -0.125 and 1500, are
    // exact in binary.
    QCOMPARE_NEAR(ExpInputFilter::number(text), expected, 0.0, "exact decimal reading");
}

QTEST_GUILESS_MAIN(TestExpInputFilter)
#include "tst_expinputfilter.moc"
