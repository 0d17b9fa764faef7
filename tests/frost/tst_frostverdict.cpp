// The verdict of the verification page: which comparison and which words, at the boundaries the page shows.
#include "frostverdict.h"

#include <QtTest>

class TestFrostVerdict : public QObject
{
    Q_OBJECT

private slots:
    void verdict_data();
    void verdict();
};

void TestFrostVerdict::verdict_data()
{
    QTest::addColumn<int>("config");
    QTest::addColumn<double>("qpf");
    QTest::addColumn<double>("ir");
    QTest::addColumn<double>("ia");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("verified");
    QTest::addColumn<bool>("showIa");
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
    QTest::newRow("Ia equal at three decimals")
        << 6 << qpf << 250.0 << 249.9996 << QStringLiteral("     =     ") << ok << true << true;
    QTest::newRow("Ir above Ia") << 6 << qpf << 250.0 << 249.999 << QStringLiteral("     >     ") << nok << false
                                 << true;
    QTest::newRow("both zero") << 6 << qpf << 0.0 << 0.0 << QStringLiteral("           ") << impossible << false
                               << false;
    QTest::newRow("no Ia") << 30 << qpf << 100.0 << 0.0 << QStringLiteral("           ") << impossible << false
                           << false;
    QTest::newRow("Ia not a number") << 30 << qpf << 100.0 << qQNaN() << QStringLiteral("           ") << impossible
                                     << false << false;
    // Qpf not computable: an Ia that would pass or fail was read at another frost quantity and decides nothing.
    QTest::newRow("no Qpf, Ia above Ir") << 30 << -1.0 << 100.0 << 134.799 << QStringLiteral("           ") << noQpf
                                         << false << false;
    QTest::newRow("no Qpf, Ia below Ir") << 6 << -1.0 << 250.0 << 20.0 << QStringLiteral("           ") << noQpf
                                         << false << false;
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
    const QVariantMap v = FrostVerdict::texts(config, qpf, 1, ir, QStringLiteral("Nancy"), ia);
    const QString irText = QStringLiteral("Ir Rigoureux non exceptionnel : ") + QString::number(ir);
    const QString head = QStringLiteral("Station : Nancy          ") + irText;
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

QTEST_GUILESS_MAIN(TestFrostVerdict)
#include "tst_frostverdict.moc"
