#include "avtrafficform.h"
#include "closeenough.h"
#include "traficroutier.h"

#include <QtTest>

#include <cmath>

namespace {

// MJA 100, a geometric growth of 2 % and 20 years given: the form computes the two others.
void giveThree(AVTrafficForm &form)
{
    for (int t : {0, 1, 3})
        form.setTicked(t, true);
    form.setText(0, QStringLiteral("100"));
    form.setText(1, QStringLiteral("2"));
    form.setText(3, QStringLiteral("20"));
    QVERIFY(!form.texts().at(4).isEmpty());
}

} // namespace

class TstAVTrafficForm : public QObject
{
    Q_OBJECT
private slots:
    void solvesTheTwoOthers_data();
    void solvesTheTwoOthers();
    void refusesMeaninglessInputs_data();
    void refusesMeaninglessInputs();
    void fourthTickRefusedAndRatesExclusive();
    void computedGoesWithTwoGiven();
};

void TstAVTrafficForm::solvesTheTwoOthers_data()
{
    QTest::addColumn<QList<int>>("ticks");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("result");
    QTest::addColumn<double>("expected");
    // PL = 365 MJA ((1 + g)^n - 1) / g with g = 2 %, n = 20: 886 870.6.
    const double geometric = 365.0 * 100.0 * (std::pow(1.02, 20) - 1.0) / 0.02;
    QTest::newRow("geometric PL") << QList<int>{0, 1, 3} << QStringList{"100", "2", "", "20", ""} << 4 << geometric;
    QTest::newRow("MJA from PL, comma rate")
        << QList<int>{1, 3, 4} << QStringList{"", "2,0", "", "20", QString::number(geometric, 'f', 3)} << 0 << 100.0;
    // PL = 365 MJA n (1 + (n - 1) a / 2) with a = 2 %.
    QTest::newRow("arithmetic PL") << QList<int>{0, 2, 3} << QStringList{"100", "", "2", "20", ""} << 4
                                   << 365.0 * 100.0 * 20.0 * (1.0 + 19.0 * 0.02 / 2.0);
}

void TstAVTrafficForm::solvesTheTwoOthers()
{
    QFETCH(QList<int>, ticks);
    QFETCH(QStringList, texts);
    QFETCH(int, result);
    QFETCH(double, expected);
    TraficRoutier trafic;
    AVTrafficForm form;
    form.setTrafic(&trafic);
    for (int t : ticks)
        QVERIFY(form.setTicked(t, true));
    for (int i = 0; i < texts.size(); ++i) {
        if (ticks.contains(i))
            form.setText(i, texts.at(i));
    }
    QVERIFY(!form.errorShown());
    double shown = 0.0;
    QVERIFY(AVTrafficForm::parse(form.texts().at(result), &shown));
    // The field shows five significant digits at least.
    const double tol = std::fabs(expected) * 1e-4;
    QVERIFY2(closeenough::within(shown, expected, tol),
             closeenough::describe("computed quantity", shown, expected, tol, "display rounding").constData());
}

void TstAVTrafficForm::refusesMeaninglessInputs_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("service under a year") << 3 << "0.5";
    QTest::newRow("rate -100 %") << 1 << "-100";
    QTest::newRow("MJA zero") << 0 << "0";
    QTest::newRow("text") << 0 << "abc";
    QTest::newRow("infinite") << 3 << "inf";
}

void TstAVTrafficForm::refusesMeaninglessInputs()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    TraficRoutier trafic;
    AVTrafficForm form;
    form.setTrafic(&trafic);
    giveThree(form);
    QVERIFY(!form.errorShown());
    form.setText(field, text);
    QVERIFY(form.errorShown());
    QVERIFY(form.refused().at(field).toBool());
    // The cumulated traffic of the inputs before is not shown beside the input refused.
    QCOMPARE(form.texts().at(4), QString());
}

void TstAVTrafficForm::fourthTickRefusedAndRatesExclusive()
{
    TraficRoutier trafic;
    AVTrafficForm form;
    form.setTrafic(&trafic);
    QVERIFY(form.setTicked(0, true));
    QVERIFY(form.setTicked(1, true));
    QVERIFY(form.setTicked(3, true));
    QVERIFY(!form.setTicked(4, true));
    QCOMPARE(trafic.getConfigPl(), 0);
    QVERIFY(form.setTicked(2, true));
    QCOMPARE(trafic.getConfigAccGeom(), 0);
    QCOMPARE(trafic.getConfigAccArit(), 1);
    QCOMPARE(form.ticked(), (QVariantList{true, false, true, true, false}));
}

// With one box cleared, an input typed computes nothing: the quantities not given, which the three before gave, go.
void TstAVTrafficForm::computedGoesWithTwoGiven()
{
    TraficRoutier trafic;
    AVTrafficForm form;
    form.setTrafic(&trafic);
    giveThree(form);
    form.setTicked(3, false);
    // Clearing a box changes no input: the values still go with the fields shown.
    QVERIFY(!form.texts().at(4).isEmpty());
    form.setText(0, QStringLiteral("120"));
    QCOMPARE(form.texts().at(0), QStringLiteral("120"));
    QCOMPARE(form.texts().at(1), QStringLiteral("2"));
    for (int q : {2, 3, 4})
        QCOMPARE(form.texts().at(q), QString());
}

QTEST_GUILESS_MAIN(TstAVTrafficForm)
#include "tst_avtrafficform.moc"
