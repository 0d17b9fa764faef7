// What the road pages accept as a number and how they show one: decimal point or comma whatever the locale, the
// decimal mark of the language shown (French here: the suite installs no catalogue), and "Nc" instead of a marker, an
// infinity or a value that is not a number.
#include "closeenough.h"
#include "roadnumbers.h"

#include <QLocale>
#include <QtTest>

#include <limits>

// Each test except deflection takes its rows from the _data slot of the same name. Expected texts
// use the decimal comma, while the numbers given to the functions are plain doubles or text as
// typed.
class tst_RoadNumbers : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void fixed_data();
    void fixed();
    void significant_data();
    void significant();
    void deflection();
    void admissibleText_data();
    void admissibleText();
};

void tst_RoadNumbers::parse_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    // Every case is repeated under both default locales with the same expectation, because the
    // result of parse must not depend on the locale. The prefix keeps the row names distinct.
    for (const QString &locale : {QStringLiteral("C"), QStringLiteral("fr_FR")}) {
        const QByteArray l = locale.toLatin1();
        QTest::newRow(l + " point") << locale << "0.125" << true << 0.125;
        QTest::newRow(l + " comma") << locale << "0,125" << true << 0.125;
        QTest::newRow(l + " blanks") << locale << "  3 " << true << 3.0;
        QTest::newRow(l + " negative") << locale << "-2.5" << true << -2.5;
        QTest::newRow(l + " exponent") << locale << "1e3" << true << 1000.0;
        // Rejected texts also expect a value of 0, so the number returned on failure is part of
        // what is checked.
        QTest::newRow(l + " empty") << locale << "" << false << 0.0;
        QTest::newRow(l + " text") << locale << "abc" << false << 0.0;
        QTest::newRow(l + " infinity") << locale << "inf" << false << 0.0;
        QTest::newRow(l + " not a number") << locale << "nan" << false << 0.0;
        // 1e400 exceeds the largest double, about 1.8e308, and must be refused instead of becoming
        // an infinity.
        QTest::newRow(l + " overflow") << locale << "1e400" << false << 0.0;
        QTest::newRow(l + " two separators") << locale << "1,2.3" << false << 0.0;
    }
}

void tst_RoadNumbers::parse()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    QLocale::setDefault(QLocale(locale));
    // Starts as the opposite of the expected flag, so the test fails if parse leaves it untouched.
    bool parsed = !ok;
    const double v = RoadNumbers::parse(text, &parsed);
    // Restored before the checks, because a failing QCOMPARE leaves the function at once and the
    // French locale would stay set for the following tests.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(parsed, ok);
    QCOMPARE_NEAR(v, value, 1e-12, "a decimal text read exactly");
}

void tst_RoadNumbers::fixed_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("rounded up") << 25.36 << 1 << "25,4";
    QTest::newRow("three decimals") << 0.0804 << 3 << "0,080";
    // -0.04 rounds to zero at one decimal, and the sign must go with it.
    QTest::newRow("no minus zero") << -0.04 << 1 << "0,0";
    QTest::newRow("negative") << -1.26 << 1 << "-1,3";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 2 << "Nc";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 2 << "Nc";
    QTest::newRow("no rate marker") << 999999.0 << 2 << "Nc";
    QTest::newRow("undefined marker") << 999999999.0 << 0 << "Nc";
    QTest::newRow("not applicable marker") << 111111111.0 << 0 << "Nc";
    // A marker is recognised whatever its sign.
    QTest::newRow("negative marker") << -999999.0 << 0 << "Nc";
}

void tst_RoadNumbers::fixed()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(RoadNumbers::fixed(value, decimals), text);
}

void tst_RoadNumbers::significant_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");
    // Five significant digits of 1234567.5 are 12346; the rest is filled with zeros and no
    // exponent is used. The row for 2000000 checks that zeros before the decimal mark are not
    // trimmed.
    QTest::newRow("large") << 1234567.5 << 5 << "1234600";
    QTest::newRow("small") << 0.0123456 << 3 << "0,0123";
    QTest::newRow("exact") << 2000000.0 << 5 << "2000000";
    QTest::newRow("zero") << 0.0 << 5 << "0";
    QTest::newRow("marker") << 999999.0 << 5 << "Nc";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 5 << "Nc";
}

void tst_RoadNumbers::significant()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, text);
    QCOMPARE(RoadNumbers::significant(value, digits), text);
}

void tst_RoadNumbers::deflection()
{
    // 25.36 hundredths of a millimetre: 25.4 mm/100, that is 254 µm (the rounded value times ten).
    QCOMPARE(RoadNumbers::deflectionMm100(25.36), QStringLiteral("25,4"));
    QCOMPARE(RoadNumbers::deflectionMicrons(25.36), QStringLiteral("254"));
    // An infinite deflection gives the same Nc as the other formats.
    QCOMPARE(RoadNumbers::deflectionMm100(std::numeric_limits<double>::infinity()), QStringLiteral("Nc"));
}

void tst_RoadNumbers::admissibleText_data()
{
    QTest::addColumn<int>("criterion");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    // Criteria 1 and 3 are strains and get one decimal: 98.765 becomes 98,8 and 450.04 becomes
    // 450,0. Criterion 2 is a stress and keeps its digits, with only the decimal mark changed.
    QTest::newRow("strain one decimal") << 1 << "98.765"
                                        << "98,8";
    QTest::newRow("stress as stored") << 2 << "0.845"
                                      << "0,845";
    QTest::newRow("vertical strain") << 3 << "450.04"
                                     << "450,0";
    // Text that holds no number gives an empty string here, not the Nc of the numeric formats.
    QTest::newRow("empty") << 1 << ""
                           << "";
    QTest::newRow("not a number") << 3 << "x"
                                  << "";
}

void tst_RoadNumbers::admissibleText()
{
    QFETCH(int, criterion);
    QFETCH(QString, value);
    QFETCH(QString, text);
    QCOMPARE(RoadNumbers::admissibleText(criterion, value), text);
}

// A core application without a GUI is enough, since the tests handle only numbers, text and
// locales.
QTEST_GUILESS_MAIN(tst_RoadNumbers)
#include "tst_roadnumbers.moc"
