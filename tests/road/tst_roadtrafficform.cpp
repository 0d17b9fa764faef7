// The traffic page's checks and calculation: what is refused with a message, and the cumulated traffic against the
// closed forms of geometric and arithmetic growth.
#include "closeenough.h"
#include "messagenumber.h"
#include "roadtrafficform.h"
#include "traficroutier.h"

#include <QtTest>

#include <cmath>

class tst_RoadTrafficForm : public QObject
{
    Q_OBJECT

private slots:
    void typedTraffic_data();
    void typedTraffic();
    void calculatedTraffic_data();
    void calculatedTraffic();
    void refusedInputs_data();
    void refusedInputs();
    void newProjectWaitsForTheUser();
    void reopenedFiguresAsTyped_data();
    void reopenedFiguresAsTyped();
    void leavingARefusedField_data();
    void leavingARefusedField();
    void refusedWhereTypedWithItsReason_data();
    void refusedWhereTypedWithItsReason();
    void showingChangesNothing_data();
    void showingChangesNothing();
};

namespace {
// Every field of a traffic, flags included, as a project file saves it.
QVariantList fieldsOf(const TraficRoutier &t)
{
    return {t.getPl(),       t.getMJA(),       t.getAccGeom(),       t.getAccArit(),       t.getService(),
            t.getConfigPl(), t.getConfigMJA(), t.getConfigAccGeom(), t.getConfigAccArit(), t.getConfigService(),
            t.getPLOK()};
}
} // namespace

void tst_RoadTrafficForm::typedTraffic_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("positive") << "2000000" << true;
    QTest::newRow("comma") << "1,5e6" << true;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("negative") << "-5" << false;
    QTest::newRow("text") << "beaucoup" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_RoadTrafficForm::typedTraffic()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    TraficRoutier traffic;
    RoadTrafficForm form;
    form.setTrafic(&traffic);
    form.setCalculated(false);
    form.setPlText("7");
    form.setPlText(text);
    QCOMPARE(form.validatePL(), valid);
    QCOMPARE(traffic.getPLOK(), valid ? 1 : 0);
    QCOMPARE(form.message().isEmpty(), valid);
    if (!valid)
        QCOMPARE_NEAR(traffic.getPl(), 7.0, 0.0, "a refused value leaves the traffic as it was");
}

void tst_RoadTrafficForm::calculatedTraffic_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("mja");
    QTest::addColumn<double>("ratePercent");
    QTest::addColumn<double>("years");
    QTest::addColumn<double>("expected");
    // Geometric: 365 MJA ((1 + r)^n - 1) / r; arithmetic: 365 MJA n (1 + (n - 1) r / 2).
    const double g = 365.0 * 300.0 * (std::pow(1.02, 20) - 1.0) / 0.02;
    QTest::newRow("geometric 2 %") << int(RoadTrafficForm::Geometric) << 300.0 << 2.0 << 20.0 << g;
    QTest::newRow("geometric no growth") << int(RoadTrafficForm::Geometric) << 150.0 << 0.0 << 30.0 << 365.0 * 150 * 30;
    QTest::newRow("arithmetic 5 %") << int(RoadTrafficForm::Arithmetic) << 200.0 << 5.0 << 15.0
                                    << 365.0 * 200 * 15 * (1 + 14 * 0.05 / 2);
    QTest::newRow("arithmetic declining but positive")
        << int(RoadTrafficForm::Arithmetic) << 200.0 << -5.0 << 20.0 << 365.0 * 200 * 20 * (1 - 19 * 0.05 / 2);
}

void tst_RoadTrafficForm::calculatedTraffic()
{
    QFETCH(int, kind);
    QFETCH(double, mja);
    QFETCH(double, ratePercent);
    QFETCH(double, years);
    QFETCH(double, expected);
    TraficRoutier traffic;
    RoadTrafficForm form;
    form.setTrafic(&traffic);
    form.setCalculated(true);
    form.setRateKind(kind);
    form.setMjaText(QString::number(mja));
    form.setRateText(QString::number(ratePercent));
    form.setServiceText(QString::number(years));
    QVERIFY2(form.validatePL(), qPrintable(form.message()));
    QCOMPARE_NEAR(traffic.getPl(), expected, 1e-6 * expected, "closed form of the growth law");
    // The page shows five significant digits of it.
    QCOMPARE_NEAR(form.plText().toDouble(), expected, 0.5e-4 * expected, "five significant digits");
}

void tst_RoadTrafficForm::refusedInputs_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("mja");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("years");
    QTest::newRow("no daily traffic") << 0 << ""
                                      << "2"
                                      << "20";
    QTest::newRow("rate -100 %") << 0 << "300"
                                 << "-100"
                                 << "20";
    QTest::newRow("rate below -100 %") << 1 << "300"
                                       << "-150"
                                       << "20";
    QTest::newRow("half a year") << 0 << "300"
                                 << "2"
                                 << "0.5";
    QTest::newRow("no service life") << 0 << "300"
                                     << "2"
                                     << "";
    QTest::newRow("arithmetic decline past zero") << 1 << "300"
                                                  << "-20"
                                                  << "20";
}

void tst_RoadTrafficForm::refusedInputs()
{
    QFETCH(int, kind);
    QFETCH(QString, mja);
    QFETCH(QString, rate);
    QFETCH(QString, years);
    TraficRoutier traffic;
    RoadTrafficForm form;
    form.setTrafic(&traffic);
    form.setCalculated(true);
    form.setRateKind(kind);
    form.setMjaText(mja);
    form.setRateText(rate);
    form.setServiceText(years);
    QVERIFY(!form.validatePL());
    QCOMPARE(traffic.getPLOK(), 0);
    QVERIFY(!form.message().isEmpty());
    QVERIFY(form.plText().isEmpty());
}

// A new project's page: the growth rate starts at 1 %, and no field is reported before the user typed anything.
void tst_RoadTrafficForm::newProjectWaitsForTheUser()
{
    TraficRoutier traffic;
    RoadTrafficForm form;
    form.setTrafic(&traffic);
    form.load(true);
    QCOMPARE(form.rateText(), QStringLiteral("1"));
    QVERIFY(form.message().isEmpty());
    QVERIFY(!form.validatePL());
    form.setCalculated(true);
    QVERIFY2(form.message().isEmpty(), qPrintable(form.message()));
    form.setMjaText(QStringLiteral("150"));
    form.setServiceText(QStringLiteral("20"));
    QVERIFY(form.validatePL());
    QCOMPARE_NEAR(traffic.getAccGeom(), 0.01, 1e-15, "1 % stored as a fraction");
    // Once the user has typed, an emptied field is reported.
    form.setMjaText(QString());
    QVERIFY(!form.message().isEmpty());
}

// A saved traffic comes back as it was typed: no trailing zeros, every digit of a seven-digit traffic.
void tst_RoadTrafficForm::reopenedFiguresAsTyped_data()
{
    QTest::addColumn<bool>("given");
    QTest::addColumn<double>("pl");
    QTest::addColumn<double>("mja");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("years");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("given traffic") << true << 1064225.0 << 0.0 << 0.0 << 0.0 << QStringList{"1064225"};
    QTest::newRow("calculated, geometric") << false << 0.0 << 150.0 << 2.0 << 20.0 << QStringList{"150", "2", "20"};
    QTest::newRow("calculated, decimals")
        << false << 0.0 << 1234.5 << 0.25 << 15.5 << QStringList{"1234,5", "0,25", "15,5"};
}

void tst_RoadTrafficForm::reopenedFiguresAsTyped()
{
    QFETCH(bool, given);
    QFETCH(double, pl);
    QFETCH(double, mja);
    QFETCH(double, rate);
    QFETCH(double, years);
    QFETCH(QStringList, shown);
    TraficRoutier traffic;
    traffic.setConfigPl(given ? 1 : 0);
    traffic.setConfigAccGeom(given ? 0 : 1);
    traffic.setPl(pl);
    traffic.setMJA(mja);
    traffic.setAccGeom(rate / 100);
    traffic.setService(years);
    RoadTrafficForm form;
    form.setTrafic(&traffic);
    form.load(false);
    if (given) {
        QCOMPARE(form.plText(), shown.at(0));
        QCOMPARE_NEAR(traffic.getPl(), pl, 0.0, "the traffic read from the text shown is the one stored");
    } else {
        QCOMPARE(form.mjaText(), shown.at(0));
        QCOMPARE(form.rateText(), shown.at(1));
        QCOMPARE(form.serviceText(), shown.at(2));
    }
    QVERIFY(form.validatePL());
}

// Leaving a field whose text cannot be used gives the field back the text it had when entered, whatever the traffic
// met on the way (the fields are checked at every key), and says what was refused.
void tst_RoadTrafficForm::leavingARefusedField_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("onEntry");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("rate typed -100 on the way through -10") << "rate"
                                                            << "2" << QStringList{"-", "-1", "-10", "-100"} << "2";
    QTest::newRow("service under a year") << "service"
                                          << "20" << QStringList{"0", "0.", "0.5"} << "20";
    QTest::newRow("letters in the daily traffic") << "mja"
                                                  << "150" << QStringList{"1", "1x"} << "150";
    QTest::newRow("a good text stays") << "mja"
                                       << "150" << QStringList{"3", "30", "300"} << "300";
}

void tst_RoadTrafficForm::leavingARefusedField()
{
    QFETCH(QString, key);
    QFETCH(QString, onEntry);
    QFETCH(QStringList, keys);
    QFETCH(QString, shown);
    TraficRoutier traffic;
    RoadTrafficForm form;
    form.setTrafic(&traffic);
    form.load(true);
    form.setCalculated(true);
    form.setMjaText(QStringLiteral("150"));
    form.setRateText(QStringLiteral("2"));
    form.setServiceText(QStringLiteral("20"));
    const double before = traffic.getPl();
    for (const QString &k : keys) {
        if (key == QLatin1String("rate"))
            form.setRateText(k);
        else if (key == QLatin1String("service"))
            form.setServiceText(k);
        else
            form.setMjaText(k);
    }
    form.leaveField(key, onEntry);
    const QString text = key == QLatin1String("rate")      ? form.rateText()
                         : key == QLatin1String("service") ? form.serviceText()
                                                           : form.mjaText();
    QCOMPARE(text, shown);
    QVERIFY(form.validatePL());
    if (shown == onEntry) {
        QCOMPARE_NEAR(traffic.getPl(), before, 0.0, "the traffic in use is the one before the refused text");
        QVERIFY(form.message().contains(onEntry));
    } else {
        QVERIFY(form.message().isEmpty());
    }
}

// Each field refuses, where it is typed and with its reason, what its calculation cannot use: a number out of its
// range (an exponent makes a number as typed, and the reason names the number read), a negative zero, a period and a
// rate whose traffic would be beyond what the calculation takes. The field shows the value in use again, the traffic is
// the one before, and the cumulated traffic shown is a number the field holds whole. The ends of each range are taken.
void tst_RoadTrafficForm::refusedWhereTypedWithItsReason_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    // The three inputs of the calculated mode (MJA, geometric rate %, years), or the traffic given.
    QTest::addColumn<QStringList>("before");
    // Empty: the text is taken.
    QTest::addColumn<QString>("reason");
    const QStringList usual{"150", "2", "20"};
    const QString years = QStringLiteral("Durée de service : %1 n'est pas une valeur que le calcul prend ; un nombre "
                                         "d'années de 1 à 100 est attendu.");
    const QString rate =
        QStringLiteral("Taux d'accroissement : %1 n'est pas une valeur que le calcul prend ; un nombre "
                       "supérieur à -100 % et d'au plus 100 % est attendu.");
    const QString daily =
        QStringLiteral("Moyenne journalière annuelle : %1 n'est pas une valeur que le calcul prend ; "
                       "un nombre strictement positif, au plus 100\u00a0000 PL par jour, est attendu.");
    QTest::newRow("period 1e9") << "service"
                                << "1e9" << usual << years.arg("1\u00a0000\u00a0000\u00a0000");
    QTest::newRow("period 1e4") << "service"
                                << "1e4" << usual << years.arg("10\u00a0000");
    QTest::newRow("period 1,5e3") << "service"
                                  << "1,5e3" << usual << years.arg("1\u00a0500");
    QTest::newRow("period of 10 000 years") << "service"
                                            << "10000" << usual << years.arg("10\u00a0000");
    QTest::newRow("period -0") << "service"
                               << "-0" << usual << years.arg("0");
    QTest::newRow("period of a century") << "service"
                                         << "100" << usual << QString();
    QTest::newRow("rate 1e9") << "rate"
                              << "1e9" << usual << rate.arg("1\u00a0000\u00a0000\u00a0000");
    QTest::newRow("rate 1e4") << "rate"
                              << "1e4" << usual << rate.arg("10\u00a0000");
    QTest::newRow("rate 1,5e3") << "rate"
                                << "1,5e3" << usual << rate.arg("1\u00a0500");
    QTest::newRow("rate 100 %") << "rate"
                                << "100" << QStringList{"1", "2", "20"} << QString();
    QTest::newRow("MJA 1e9") << "mja"
                             << "1e9" << usual << daily.arg("1\u00a0000\u00a0000\u00a0000");
    QTest::newRow("MJA -0") << "mja"
                            << "-0" << usual << daily.arg("0");
    QTest::newRow("MJA 1e, no number") << "mja"
                                       << "1e" << usual
                                       << QStringLiteral(
                                              "Moyenne journalière annuelle : « 1e » n'est pas un nombre ; un "
                                              "nombre strictement positif, au plus 100\u00a0000 PL par jour, "
                                              "est attendu.");
    QTest::newRow("MJA 100 000") << "mja"
                                 << "100000" << usual << QString();
    // 1 PL a day doubling each year: 365 (2^20 - 1) PL in 20 years, 365 (2^30 - 1) > 10^10 in 30.
    QTest::newRow("a period whose traffic is beyond the calculation")
        << "service"
        << "30" << QStringList{"1", "100", "20"}
        << QStringLiteral("Trafic cumulé PL : ces valeurs donnent plus de 10\u00a0000\u00a0000\u00a0000 PL, le plus "
                          "grand trafic que le calcul prend.");
    QTest::newRow("traffic given -0") << "pl"
                                      << "-0" << QStringList{"1064225"}
                                      << QStringLiteral(
                                             "Trafic cumulé PL : 0 n'est pas une valeur que le calcul prend ; "
                                             "un nombre strictement positif, au plus "
                                             "10\u00a0000\u00a0000\u00a0000, est attendu.");
    QTest::newRow("traffic given 1e11")
        << "pl"
        << "1e11" << QStringList{"1064225"}
        << QStringLiteral("Trafic cumulé PL : 100\u00a0000\u00a0000\u00a0000 n'est pas une valeur que le calcul "
                          "prend ; un nombre strictement positif, au plus "
                          "10\u00a0000\u00a0000\u00a0000, est attendu.");
    QTest::newRow("traffic given 1e10") << "pl"
                                        << "1e10" << QStringList{"1064225"} << QString();
}

void tst_RoadTrafficForm::refusedWhereTypedWithItsReason()
{
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QStringList, before);
    QFETCH(QString, reason);
    TraficRoutier traffic;
    RoadTrafficForm form;
    form.setTrafic(&traffic);
    form.load(true);
    const bool calculated = key != QLatin1String("pl");
    form.setCalculated(calculated);
    if (calculated) {
        form.setMjaText(before.at(0));
        form.setRateText(before.at(1));
        form.setServiceText(before.at(2));
    } else {
        form.setPlText(before.at(0));
    }
    QVERIFY2(form.validatePL(), qPrintable(form.message()));
    const double pl = traffic.getPl();
    const auto textOf = [&form](const QString &k) {
        return k == QLatin1String("rate")      ? form.rateText()
               : k == QLatin1String("service") ? form.serviceText()
               : k == QLatin1String("mja")     ? form.mjaText()
                                               : form.plText();
    };
    const QString onEntry = textOf(key);
    // Typed key by key, as the page hands each text over.
    for (int i = 1; i <= typed.size(); ++i) {
        const QString text = typed.left(i);
        if (key == QLatin1String("rate"))
            form.setRateText(text);
        else if (key == QLatin1String("service"))
            form.setServiceText(text);
        else if (key == QLatin1String("mja"))
            form.setMjaText(text);
        else
            form.setPlText(text);
    }
    form.leaveField(key, onEntry);
    if (reason.isEmpty()) {
        QCOMPARE(textOf(key), typed);
        QVERIFY2(form.message().isEmpty(), qPrintable(form.message()));
    } else {
        QCOMPARE(textOf(key), onEntry);
        QCOMPARE(form.message(), QStringLiteral("« %1 » refusé. %2 La valeur %3 est conservée.")
                                     .arg(typed, reason, MessageNumber::typed(onEntry)));
        QCOMPARE_NEAR(traffic.getPl(), pl, 0.0, "the traffic in use is the one before the refused text");
    }
    QVERIFY(form.validatePL());
    QCOMPARE(traffic.getPLOK(), 1);
    // The cumulated traffic calculated, as the field shows it: a whole number of at most eleven digits, read back as
    // the traffic. A traffic given shows the text typed.
    if (calculated) {
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,11}$")).match(form.plText()).hasMatch(),
                 qPrintable(form.plText()));
        QCOMPARE_NEAR(form.plText().toDouble(), traffic.getPl(), 0.5e-4 * traffic.getPl(), "five significant digits");
    }
}

// A saved traffic shown again, with nothing typed, is the traffic saved: every value and flag, so that a project
// opened and saved back writes what it read, and showing the page is no change to ask about. A traffic never filled
// (a project saved before its traffic page was used) stays without a mode.
void tst_RoadTrafficForm::showingChangesNothing_data()
{
    QTest::addColumn<int>("mode");     // 0 never filled, 1 given, 2 geometric, 3 arithmetic
    QTest::addColumn<double>("value"); // the traffic given, or the growth rate as a fraction
    QTest::newRow("never filled") << 0 << 0.0;
    QTest::newRow("given") << 1 << 1064225.0;
    QTest::newRow("geometric") << 2 << 0.02;
    QTest::newRow("arithmetic") << 3 << 0.05;
    // A rate with more digits than the page shows (computed, or from a file of another program).
    QTest::newRow("geometric, many digits") << 2 << 0.0123456789012345;
}

void tst_RoadTrafficForm::showingChangesNothing()
{
    QFETCH(int, mode);
    QFETCH(double, value);
    TraficRoutier traffic;
    if (mode == 1) {
        traffic.setConfigPl(1);
        traffic.setPl(value);
        traffic.setPLOK(1);
    } else if (mode >= 2) {
        traffic.setConfigMJA(1);
        traffic.setConfigService(1);
        traffic.setMJA(150);
        traffic.setService(20);
        if (mode == 2) {
            traffic.setConfigAccGeom(1);
            traffic.setAccGeom(value);
        } else {
            traffic.setConfigAccArit(1);
            traffic.setAccArit(value);
        }
        traffic.calcOthers();
        traffic.setPLOK(1);
    }
    const QVariantList saved = fieldsOf(traffic);
    RoadTrafficForm form;
    form.setTrafic(&traffic);
    form.load(false);
    QCOMPARE(fieldsOf(traffic), saved);
}

QTEST_GUILESS_MAIN(tst_RoadTrafficForm)
#include "tst_roadtrafficform.moc"
