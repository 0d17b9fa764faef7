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
    QTest::addColumn<double>("ir");
    QTest::addColumn<double>("ia");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("verified");
    QTest::addColumn<bool>("showIa");
    const QString ok = QStringLiteral("          Condition vérifiée");
    const QString nok = QStringLiteral("          Condition non vérifiée");
    const QString impossible = QStringLiteral("          Vérification impossible");
    QTest::newRow("platform that does not freeze")
        << 2 << 400.0 << 10.0 << QStringLiteral("          ")
        << QStringLiteral("Plateforme non gélive, vérification inutile") << true << false;
    QTest::newRow("Ir below Ia") << 6 << 200.0 << 250.0 << QStringLiteral("     <     ") << ok << true << true;
    QTest::newRow("Ir equal to Ia") << 6 << 250.0 << 250.0 << QStringLiteral("     =     ") << ok << true << true;
    QTest::newRow("Ia equal at three decimals")
        << 6 << 250.0 << 249.9996 << QStringLiteral("     =     ") << ok << true << true;
    QTest::newRow("Ir above Ia") << 6 << 250.0 << 249.999 << QStringLiteral("     >     ") << nok << false << true;
    QTest::newRow("both zero") << 6 << 0.0 << 0.0 << QStringLiteral("           ") << impossible << false << false;
    QTest::newRow("no Ia") << 30 << 100.0 << 0.0 << QStringLiteral("           ") << impossible << false << false;
    QTest::newRow("Ia not a number") << 30 << 100.0 << qQNaN() << QStringLiteral("           ") << impossible << false
                                     << false;
}

void TestFrostVerdict::verdict()
{
    QFETCH(int, config);
    QFETCH(double, ir);
    QFETCH(double, ia);
    QFETCH(QString, sign);
    QFETCH(QString, text);
    QFETCH(bool, verified);
    QFETCH(bool, showIa);
    const QVariantMap v = FrostVerdict::texts(config, 1, ir, QStringLiteral("Nancy"), ia);
    const QString head =
        QStringLiteral("Station : Nancy          Ir Rigoureux non exceptionnel : ") + QString::number(ir);
    QCOMPARE(v.value("stationLine").toString(), head + sign);
    QCOMPARE(v.value("verdict").toString(), text);
    QCOMPARE(v.value("verified").toBool(), verified);
    QCOMPARE(v.value("showIa").toBool(), showIa);
    QVERIFY(FrostVerdict::texts(config, 0, ir, QString(), ia)
                .value("stationLine")
                .toString()
                .contains(QStringLiteral("Ir Exceptionnel : ")));
}

QTEST_GUILESS_MAIN(TestFrostVerdict)
#include "tst_frostverdict.moc"
