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
    void errorGoesWithTheBoxCleared_data();
    void errorGoesWithTheBoxCleared();
    void refusedWhereTypedWithItsReason_data();
    void refusedWhereTypedWithItsReason();
    void computedTrafficBeyondTheCalculation();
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

// With one box cleared, an input typed computes nothing: the quantities the three before computed go, and the text
// the user typed in the box cleared stays, to be used again when it is ticked again.
void TstAVTrafficForm::computedGoesWithTwoGiven()
{
    TraficRoutier trafic;
    AVTrafficForm form;
    form.setTrafic(&trafic);
    giveThree(form);
    form.setTicked(3, false);
    // Clearing a box changes no input: the values still go with the fields shown.
    QVERIFY(!form.texts().at(4).isEmpty());
    QCOMPARE(form.texts().at(3), QStringLiteral("20"));
    form.setText(0, QStringLiteral("120"));
    QCOMPARE(form.texts().at(0), QStringLiteral("120"));
    QCOMPARE(form.texts().at(1), QStringLiteral("2"));
    QCOMPARE(form.texts().at(3), QStringLiteral("20"));
    for (int q : {2, 4})
        QCOMPARE(form.texts().at(q), QString());
    // Ticked again, the text typed computes.
    QVERIFY(form.setTicked(3, true));
    form.setText(0, QStringLiteral("100"));
    QVERIFY(!form.errorShown());
    QVERIFY(!form.texts().at(4).isEmpty());
}

void TstAVTrafficForm::errorGoesWithTheBoxCleared_data()
{
    QTest::addColumn<QStringList>("texts"); // MJA, TxAG, TxAA, service, PL; three ticked: MJA, TxAG, service
    QTest::addColumn<int>("cleared");
    QTest::addColumn<bool>("errorAfter");
    QTest::newRow("MJA refused, MJA cleared") << QStringList{"-5", "2", "", "20", ""} << 0 << false;
    QTest::newRow("MJA refused, service cleared") << QStringList{"-5", "2", "", "20", ""} << 3 << false;
    QTest::newRow("rate refused, TxAA ticked for it") << QStringList{"100", "900", "", "20", ""} << 2 << true;
}

// Inputs in error, then a box cleared: with fewer than three given the error line and its message go; a growth rate
// ticked for the other is computed with the new one, whose field is empty, and says so.
void TstAVTrafficForm::errorGoesWithTheBoxCleared()
{
    QFETCH(QStringList, texts);
    QFETCH(int, cleared);
    QFETCH(bool, errorAfter);
    TraficRoutier trafic;
    AVTrafficForm form;
    form.setTrafic(&trafic);
    for (int t : {0, 1, 3})
        form.setTicked(t, true);
    for (int q = 0; q < texts.size(); ++q)
        if (!texts.at(q).isEmpty())
            form.setText(q, texts.at(q));
    QVERIFY(form.errorShown());
    const QString before = form.message();
    QVERIFY(!before.isEmpty());
    QVERIFY(form.setTicked(cleared, cleared == 2));
    QCOMPARE(form.errorShown(), errorAfter);
    if (errorAfter)
        QVERIFY2(form.message() != before && !form.message().isEmpty(), qPrintable(form.message()));
    else
        QCOMPARE(form.message(), QString());
    for (int q = 0; q < texts.size(); ++q)
        if (q != 2 || cleared != 2)
            QCOMPARE(form.texts().at(q), texts.at(q));
}

// A text left in a field: one the road traffic's rules take stays and computes the others; any other is replaced by
// the value in use and said where it was typed, and the others are computed from the value in use. The cases of
// the road traffic page: "0", "-0", an exponent that makes the number as typed, and each bound and one step past it.
void TstAVTrafficForm::refusedWhereTypedWithItsReason_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    // Empty when the text is taken; else the start of the reason, after "« text » refusé : ".
    QTest::addColumn<QString>("reason");
    const QString nb(QChar::Nbsp);
    const QString daily =
        QStringLiteral(" n'est pas une valeur que le calcul prend ; un nombre strictement positif, au "
                       "plus 100") +
        nb + QStringLiteral("000 PL par jour, est attendu");
    const QString rate = QStringLiteral(" n'est pas une valeur que le calcul prend ; un nombre supérieur à -100 % et "
                                        "d'au plus 100 % est attendu");
    const QString years =
        QStringLiteral(" n'est pas une valeur que le calcul prend ; un nombre d'années de 1 à 100 est attendu");
    QTest::newRow("MJA 0") << 0 << "0"
                           << "0" + daily;
    QTest::newRow("MJA -0") << 0 << "-0"
                            << "0" + daily;
    QTest::newRow("MJA 1e9") << 0 << "1e9"
                             << "1" + nb + "000" + nb + "000" + nb + "000" + daily;
    QTest::newRow("MJA 1,5e3") << 0 << "1,5e3" << QString();
    QTest::newRow("MJA at its top") << 0 << "100000" << QString();
    QTest::newRow("MJA a step past it") << 0 << "100000,01"
                                        << "100" + nb + "000,01" + daily;
    QTest::newRow("MJA text") << 0 << "abc"
                              << QStringLiteral("« abc » n'est pas un nombre ; un nombre strictement positif, au plus "
                                                "100") +
                                     nb + QStringLiteral("000 PL par jour, est attendu");
    QTest::newRow("rate 0") << 1 << "0" << QString();
    QTest::newRow("rate 1e4") << 1 << "1e4"
                              << "10" + nb + "000" + rate;
    QTest::newRow("rate 1,5e3") << 1 << "1,5e3"
                                << "1" + nb + "500" + rate;
    QTest::newRow("rate at its top") << 1 << "100" << QString();
    QTest::newRow("rate a step past it") << 1 << "100,1"
                                         << "100,1" + rate;
    QTest::newRow("rate -100") << 1 << "-100"
                               << "-100" + rate;
    QTest::newRow("rate just above -100") << 1 << "-99,9" << QString();
    QTest::newRow("service 0") << 3 << "0"
                               << "0" + years;
    QTest::newRow("service -0") << 3 << "-0"
                                << "0" + years;
    QTest::newRow("service 1e9") << 3 << "1e9"
                                 << "1" + nb + "000" + nb + "000" + nb + "000" + years;
    QTest::newRow("service a step under a year") << 3 << "0,9"
                                                 << "0,9" + years;
    QTest::newRow("service a year") << 3 << "1" << QString();
    QTest::newRow("service a century") << 3 << "100" << QString();
    QTest::newRow("service 101 years") << 3 << "101"
                                       << "101" + years;
}

void TstAVTrafficForm::refusedWhereTypedWithItsReason()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    TraficRoutier trafic;
    AVTrafficForm form;
    form.setTrafic(&trafic);
    giveThree(form);
    // The rates from one heavy vehicle a day: doubling each year over 20 years stays within the calculation.
    if (field == 1)
        form.setText(0, QStringLiteral("1"));
    const QString onEntry = form.texts().at(field);
    const double pl = trafic.getPl();
    // Typed key by key, as the page hands each text over.
    for (int i = 1; i <= text.size(); ++i)
        form.setText(field, text.left(i));
    const QString said = form.leaveField(field, onEntry);
    QCOMPARE(form.reasons().at(field), said);
    if (reason.isEmpty()) {
        QVERIFY2(said.isEmpty(), qPrintable(said));
        QCOMPARE(form.texts().at(field), text);
        QVERIFY2(!form.errorShown(), qPrintable(form.message()));
        return;
    }
    QCOMPARE(said, QStringLiteral("« %1 » refusé : %2. La valeur %3 est conservée.").arg(text, reason, onEntry));
    QCOMPARE(form.texts().at(field), onEntry);
    QVERIFY(!form.errorShown());
    QVERIFY(!form.refused().at(field).toBool());
    QCOMPARE(trafic.getPl(), pl);
    // Typing again takes the reason away.
    form.setText(field, onEntry + QLatin1Char('0'));
    QCOMPARE(form.reasons().at(field), QString());
}

// Inputs each within their rules that give a cumulated traffic beyond the calculation's: nothing is computed, the
// error line says why, and the value that made it so is refused where it was typed.
void TstAVTrafficForm::computedTrafficBeyondTheCalculation()
{
    TraficRoutier trafic;
    AVTrafficForm form;
    form.setTrafic(&trafic);
    giveThree(form);
    // 100 a day doubling each year over 20 years: 36 500 x (2^20 - 1), beyond 10^10.
    form.setText(1, QStringLiteral("100"));
    QVERIFY(form.errorShown());
    QCOMPARE(form.texts().at(4), QString());
    QCOMPARE(form.message(), QStringLiteral("ces valeurs donnent plus de 10\u00a0000\u00a0000\u00a0000 PL, le plus "
                                            "grand trafic que le calcul prend"));
    const QString said = form.leaveField(1, QStringLiteral("2"));
    QVERIFY2(said.startsWith(QStringLiteral("« 100 » refusé : ces valeurs donnent plus de")), qPrintable(said));
    QVERIFY2(said.endsWith(QStringLiteral("La valeur 2 est conservée.")), qPrintable(said));
    QCOMPARE(form.texts().at(1), QStringLiteral("2"));
    QVERIFY(!form.errorShown());
    QVERIFY(!form.texts().at(4).isEmpty());
    // A declining arithmetic growth that empties the road before the end of the years: no traffic, and why.
    AVTrafficForm arithmetic;
    TraficRoutier declining;
    arithmetic.setTrafic(&declining);
    for (int q : {0, 2, 3})
        arithmetic.setTicked(q, true);
    arithmetic.setText(0, QStringLiteral("100"));
    arithmetic.setText(2, QStringLiteral("-50"));
    arithmetic.setText(3, QStringLiteral("20"));
    QVERIFY(arithmetic.errorShown());
    QVERIFY2(arithmetic.message().contains(QStringLiteral("taux arithmétique négatif")),
             qPrintable(arithmetic.message()));
    QCOMPARE(arithmetic.texts().at(4), QString());
}

QTEST_GUILESS_MAIN(TstAVTrafficForm)
#include "tst_avtrafficform.moc"
