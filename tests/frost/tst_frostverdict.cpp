// The verdict of the verification page: which comparison and which words, at the boundaries the page shows.
#include "frostverdict.h"

#include <QtTest>

// Drives FrostVerdict with literal tables of inputs and expected French wording. Qt Test pairs
// each test slot with the slot of the same name plus "_data" and runs it once per row, so the two
// names must change together. A renamed column also has to be renamed in the matching QFETCH,
// which looks it up by that string at run time.
class TestFrostVerdict : public QObject
{
    Q_OBJECT

private slots:
    void verdict_data();
    void verdict();
    void runEnd_data();
    void runEnd();
    void beyondTheRun_data();
    void beyondTheRun();
};

void TestFrostVerdict::verdict_data()
{
    // Each row streams its values in the order of these columns and with exactly these types,
    // which Qt asserts. That is why the doubles below are written -1.0 or 0.0 and not as integers.
    QTest::addColumn<int>("config");
    QTest::addColumn<double>("qpf");
    QTest::addColumn<double>("ir");
    QTest::addColumn<double>("ia");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("verified");
    QTest::addColumn<bool>("showIa");
    // The ten leading spaces are part of the expected result: verdict() compares this text
    // untrimmed.
    const QString ok = QStringLiteral("          Condition vérifiée");
    const QString nok = QStringLiteral("          Condition non vérifiée");
    const QString impossible = QStringLiteral("          Vérification impossible");
    const QString noQpf =
        QStringLiteral("          Vérification impossible : Qpf n'est pas calculable (voir la page Qpf)");
    const double qpf = 6.755;
    // A platform that does not freeze has no Qpf (-1) and needs none.
    QTest::newRow("platform that does not freeze")
        << 2 << -1.0 << 400.0 << 10.0 << QStringLiteral("          ")
        << QStringLiteral("Plateforme non gélive, vérification inutile") << true << false;
    QTest::newRow("Ir below Ia") << 6 << qpf << 200.0 << 250.0 << QStringLiteral("     <     ") << ok << true << true;
    QTest::newRow("Ir equal to Ia") << 6 << qpf << 250.0 << 250.0 << QStringLiteral("     =     ") << ok << true
                                    << true;
    // 249.9996 rounds to 250.000, so it counts as equal to Ir 250 and passes, although the raw Ia
    // is smaller. The next row, 249.999, still differs at the third decimal and fails. Together
    // they pin the tolerance from both sides.
    QTest::newRow("Ia equal at three decimals")
        << 6 << qpf << 250.0 << 249.9996 << QStringLiteral("     =     ") << ok << true << true;
    QTest::newRow("Ir above Ia") << 6 << qpf << 250.0 << 249.999 << QStringLiteral("     >     ") << nok << false
                                 << true;
    // Ir and Ia are equal here, yet the result must not be "=" and verified: an Ia of zero is no
    // result to compare with.
    QTest::newRow("both zero") << 6 << qpf << 0.0 << 0.0 << QStringLiteral("           ") << impossible << false
                               << false;
    QTest::newRow("no Ia") << 30 << qpf << 100.0 << 0.0 << QStringLiteral("           ") << impossible << false
                           << false;
    // Comparisons with NaN are false, so a test such as Ia <= 0 alone would not catch this row. It
    // must end like an Ia of zero.
    QTest::newRow("Ia not a number") << 30 << qpf << 100.0 << qQNaN() << QStringLiteral("           ") << impossible
                                     << false << false;
    // Qpf not computable: an Ia that would pass or fail was read at another frost quantity and decides nothing.
    QTest::newRow("no Qpf, Ia above Ir") << 30 << -1.0 << 100.0 << 134.799 << QStringLiteral("           ") << noQpf
                                         << false << false;
    // By its numbers alone this row would give ">" and "non vérifiée" (250 against 20). Expecting
    // the Qpf message shows that the Qpf test comes before the comparison.
    QTest::newRow("no Qpf, Ia below Ir") << 6 << -1.0 << 250.0 << 20.0 << QStringLiteral("           ") << noQpf
                                         << false << false;
    // NaN is not below zero either, so checking only for a negative Qpf would let this row
    // through.
    QTest::newRow("Qpf not a number") << 6 << qQNaN() << 100.0 << 134.799 << QStringLiteral("           ") << noQpf
                                      << false << false;
}

void TestFrostVerdict::verdict()
{
    QFETCH(int, config);
    QFETCH(double, qpf);
    QFETCH(double, ir);
    QFETCH(double, ia);
    QFETCH(QString, sign);
    QFETCH(QString, text);
    QFETCH(bool, verified);
    QFETCH(bool, showIa);
    // The third argument picks the winter named in the label: 1 gives "Rigoureux non
    // exceptionnel", 0 gives "Exceptionnel" in the last check below.
    const QVariantMap v = FrostVerdict::texts(config, qpf, 1, ir, QStringLiteral("Nancy"), ia);
    // QString::number drops needless decimals, so Ir 200.0 reads "200" in the expected label.
    const QString irText = QStringLiteral("Ir Rigoureux non exceptionnel : ") + QString::number(ir);
    const QString head = QStringLiteral("Station : Nancy          ") + irText;
    // The full line keeps the padding around the sign, while the separate "sign" piece is compared
    // trimmed; a sign made only of blanks becomes empty there.
    QCOMPARE(v.value("stationLine").toString(), head + sign);
    // The pieces the page lays out one beside the other, so that a narrow page wraps rather than cuts them.
    QCOMPARE(v.value("station").toString(), QStringLiteral("Station : Nancy"));
    QCOMPARE(v.value("irText").toString(), irText);
    QCOMPARE(v.value("sign").toString(), sign.trimmed());
    QCOMPARE(v.value("verdict").toString(), text);
    QCOMPARE(v.value("verified").toBool(), verified);
    QCOMPARE(v.value("showIa").toBool(), showIa);
    QVERIFY(FrostVerdict::texts(config, qpf, 0, ir, QString(), ia)
                .value("stationLine")
                .toString()
                .contains(QStringLiteral("Ir Exceptionnel : ")));
}

// Where a run ends as seen from a probed Qpf: past its last Qpf only, and rising only when Qpf and Ia never fell.
void TestFrostVerdict::runEnd_data()
{
    QTest::addColumn<QList<double>>("qpf");
    QTest::addColumn<QList<double>>("ia");
    QTest::addColumn<double>("probed");
    QTest::addColumn<bool>("beyond");
    QTest::addColumn<bool>("rising");
    // The first two Qpf are equal and the rows using them still expect rising to be true: a
    // plateau is not a fall.
    const QList<double> q{0.0, 0.0, 4.5, 10.812};
    const QList<double> ia{10.0, 60.0, 250.0, 420.5};
    QTest::newRow("past the last point") << q << ia << 12.337 << true << true;
    // 10.8121 and 10.812 are the same at three decimals, yet this counts as past the run. The
    // three-decimal tolerance of the Ir and Ia comparison does not apply here.
    QTest::newRow("a hair past it") << q << ia << 10.8121 << true << true;
    // Being past the end is strict. Both curves rise in this row and the next, but rising is
    // expected false because it is reported only together with beyond.
    QTest::newRow("at the last point") << q << ia << 10.812 << false << false;
    QTest::newRow("inside the run") << q << ia << 6.0 << false << false;
    // The single dip from 60 to 59 clears rising even though the last Ia is still the highest;
    // beyond does not depend on it.
    QTest::newRow("Ia falling once") << q << QList<double>{10.0, 60.0, 59.0, 420.5} << 12.337 << true << false;
    QTest::newRow("Qpf falling once") << QList<double>{0.0, 5.0, 4.5, 10.812} << ia << 12.337 << true << false;
    QTest::newRow("no run") << QList<double>() << QList<double>() << 12.337 << false << false;
}

void TestFrostVerdict::runEnd()
{
    QFETCH(QList<double>, qpf);
    QFETCH(QList<double>, ia);
    QFETCH(double, probed);
    QFETCH(bool, beyond);
    QFETCH(bool, rising);
    // One time per point, 20 apart, so the four-point series end at 60.
    QList<double> days;
    for (int i = 0; i < qpf.size(); ++i)
        days << 20.0 * i;
    const FrostVerdict::RunEnd end = FrostVerdict::runEnd(days, qpf, ia, probed);
    QCOMPARE(end.beyond, beyond);
    QCOMPARE(end.rising, rising);
    // The end values are checked only for a probe past the run. This also keeps last() away from
    // the empty lists of the "no run" row, where it would be invalid.
    if (beyond) {
        QCOMPARE(end.qpf, qpf.last());
        QCOMPARE(end.ia, ia.last());
        QCOMPARE(end.time, days.last());
    }
}

// A Qpf past the simulated curves, which end at Qpf 10.812 after 60 days with Ia 420.5: the condition is met a
// fortiori when Ir is at most that Ia and the curves rose all along; otherwise nothing is decided, and the page says
// why in every case.
void TestFrostVerdict::beyondTheRun_data()
{
    QTest::addColumn<int>("config");
    QTest::addColumn<double>("ir");
    QTest::addColumn<double>("lastIa");
    QTest::addColumn<bool>("rising");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<bool>("verified");
    QTest::addColumn<QString>("iaText");
    QTest::addColumn<QString>("says");
    const QString where = QStringLiteral("Qpf (12,34) dépasse les courbes simulées, qui s'arrêtent à Qpf = 10,812 au "
                                         "bout de 60 jours, où Ia vaut ");
    QTest::newRow("Ir below the last Ia (Embrun, rigorous)")
        << 10 << 95.0 << 420.5 << true << "<" << true << "Ia ≥ 420,5"
        << "          Condition vérifiée a fortiori : " + where + "420,5 ; Ia croît avec Qpf, donc Ia ≥ 420,5 ≥ Ir";
    QTest::newRow("Ir equal to the last Ia") << 10 << 420.5 << 420.5 << true << "≤" << true << "Ia ≥ 420,5"
                                             << "Condition vérifiée a fortiori";
    // 420.4996 rounds to 420.500, so it equals Ir at three decimals and is displayed as 420,5.
    QTest::newRow("Ir equal at three decimals") << 10 << 420.5 << 420.4996 << true << "≤" << true << "Ia ≥ 420,5"
                                                << "Condition vérifiée a fortiori";
    // The last Ia is only a lower bound. With Ir at 420.501 the real Ia could lie on either side
    // of it, so the answer is "impossible" and not "non vérifiée".
    QTest::newRow("Ir above the last Ia")
        << 10 << 420.501 << 420.5 << true << "" << false << ""
        << "          Vérification impossible : " + where + "420,5 ; Ia ≥ 420,5 seulement, moins que Ir";
    // Ir 95 is far below 420.5, but without rising curves the last Ia bounds nothing, so the
    // comparison must not be used.
    QTest::newRow("curves not rising") << 10 << 95.0 << 420.5 << false << "" << false << ""
                                       << "Ia ne croît pas avec Qpf sur toute la simulation et ne peut pas être borné";
    // 0 ≤ 0 would satisfy the bound; a last Ia of zero must still leave the condition undecided.
    QTest::newRow("no frost at the reference, last Ia 0") << 10 << 0.0 << 0.0 << true << "" << false << ""
                                                          << "Ia ≥ 0 ne permet pas de conclure";
    QTest::newRow("platform that does not freeze") << 2 << 95.0 << 420.5 << true << "" << true << ""
                                                   << "Plateforme non gélive, vérification inutile";
}

void TestFrostVerdict::beyondTheRun()
{
    QFETCH(int, config);
    QFETCH(double, ir);
    QFETCH(double, lastIa);
    QFETCH(bool, rising);
    QFETCH(QString, sign);
    QFETCH(bool, verified);
    QFETCH(QString, iaText);
    QFETCH(QString, says);
    // Filled by hand and not through runEnd(), so each row can combine any last Ia with either
    // value of rising.
    FrostVerdict::RunEnd end;
    end.beyond = true;
    end.qpf = 10.812;
    end.ia = lastIa;
    end.time = 60.0;
    end.rising = rising;
    // The pick read nothing past the run: Ia 0.
    const QVariantMap v = FrostVerdict::texts(config, 12.337, 1, ir, QStringLiteral("Embrun"), 0.0, end, 12.34);
    QCOMPARE(v.value("sign").toString(), sign);
    QCOMPARE(v.value("verified").toBool(), verified);
    QCOMPARE(v.value("iaText").toString(), iaText);
    // Ia is shown exactly when there is a bound to write.
    QCOMPARE(v.value("showIa").toBool(), !iaText.isEmpty());
    // Some rows give the whole verdict and others only a telling fragment, hence contains(); on
    // failure the actual text is printed.
    QVERIFY2(v.value("verdict").toString().contains(says), qPrintable(v.value("verdict").toString()));
    // Holds in every row, including the platform that does not freeze, where the run's end plays
    // no part in the verdict.
    QVERIFY(v.value("beyond").toBool());
    // Qpf not computable decides before the run's end.
    QVERIFY(FrostVerdict::texts(config == 2 ? 2 : config, -1.0, 1, ir, QString(), 0.0, end, 12.34)
                .value("verdict")
                .toString()
                .contains(config == 2 ? QStringLiteral("inutile") : QStringLiteral("Qpf n'est pas calculable")));
}

// Runs on a QCoreApplication, so no display is needed. The .moc include that follows is required
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestFrostVerdict)
#include "tst_frostverdict.moc"
