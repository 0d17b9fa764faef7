#include "avroadproject.h"
#include "avstdroad.h"
#include "avtrafficform.h"
#include "avvaluesform.h"
#include "closeenough.h"

#include <QtTest>

#include <cmath>

class TstAVValuesForm : public QObject
{
    Q_OBJECT
private slots:
    void typeSetsCriterionAndEmptiesTraffic();
    void incompleteInputsComputeNothing();
    void neAndInverseRisk();
    void fieldsRefuseWhereTyped_data();
    void fieldsRefuseWhereTyped();
};

void TstAVValuesForm::typeSetsCriterionAndEmptiesTraffic()
{
    AVRoadProject project;
    AVValuesForm form;
    form.setProject(&project);
    QCOMPARE(project.getAVStdRoad()->getCritere(), 1);
    form.setField(QStringLiteral("cam"), QStringLiteral("0.8"));
    form.setMaterialType(AVValuesForm::Beton);
    QCOMPARE(project.getAVStdRoad()->getCritere(), 2);
    QCOMPARE(form.texts().value(QStringLiteral("cam")).toString(), QString());
    form.setMaterialType(AVValuesForm::GntSols);
    QCOMPARE(project.getAVStdRoad()->getCritere(), 3);
    // The granular inverse risk has no meaning: nothing opens, whatever the fields hold, and the page says why.
    QVERIFY(form.refusal().isEmpty());
    QVERIFY(!form.prepareInverseRisk());
    QVERIFY2(form.refusal().startsWith(QStringLiteral("Risque non identifié : ")) &&
                 form.refusal().contains(QStringLiteral("ne dépend d'aucun risque")),
             qPrintable(form.refusal()));
    // The next input takes the reason away with the rest of the last answer.
    form.setField(QStringLiteral("a"), QStringLiteral("12000"));
    QVERIFY(form.refusal().isEmpty());
}

void TstAVValuesForm::incompleteInputsComputeNothing()
{
    AVRoadProject project;
    AVValuesForm form;
    form.setProject(&project);
    form.setField(QStringLiteral("cam"), QStringLiteral("0.8"));
    QVERIFY(!form.calcAdmissible());
    QVERIFY(form.results().isEmpty());
    // An inverse that cannot open says which inputs to correct, as the admissible value does.
    QVERIFY(!form.prepareInverseNE());
    QVERIFY2(form.refusal().startsWith(QStringLiteral("NE non identifié. À corriger :")) &&
                 form.refusal().contains(QStringLiteral("ε_6 (µ)")),
             qPrintable(form.refusal()));
    QVERIFY(!form.prepareInverseRisk());
    QVERIFY2(form.refusal().startsWith(QStringLiteral("Risque non identifié. À corriger :")) &&
                 form.refusal().contains(QStringLiteral("trafic équivalent NE")),
             qPrintable(form.refusal()));
    // Without a cumulated traffic NE is not computed, from none that the record kept either, and the page says so.
    project.getAVStdRoad()->setDblPl(2.0e6);
    QVERIFY(!form.calcNE(0.0));
    QCOMPARE(form.texts().value(QStringLiteral("ne")).toString(), QString());
    QVERIFY2(form.refusal().contains(QStringLiteral("PL (-)")), qPrintable(form.refusal()));
}

void TstAVValuesForm::neAndInverseRisk()
{
    AVRoadProject project;
    AVValuesForm form;
    form.setProject(&project);
    form.setField(QStringLiteral("cam"), QStringLiteral("0.5"));
    QVERIFY(form.calcNE(2.0e6));
    QCOMPARE(form.refusal(), QString());
    double ne = form.texts().value(QStringLiteral("ne")).toDouble();
    QVERIFY2(closeenough::within(ne, 1.0e6, 0.5),
             closeenough::describe("NE = CAM x PL", ne, 1.0e6, 0.5, "shown as a whole number").constData());
    const QVariantMap fields{{"risk", "10"},  {"epsi6", "100"}, {"munb", "5"}, {"edd", "7000"},
                             {"etf", "7000"}, {"sh", "0.025"},  {"sn", "0.25"}};
    for (auto it = fields.begin(); it != fields.end(); ++it)
        form.setField(it.key(), it.value().toString());
    QVERIFY(form.calcAdmissible());
    QVERIFY(form.results().startsWith(QStringLiteral("εT = ")));
    const double epsiT = project.getAVStdRoad()->getEpsiT();
    // The risk for which the admissible strain is the one just computed is the risk typed in.
    QVERIFY(form.prepareInverseRisk());
    double risk = 0.0;
    QVERIFY(AVTrafficForm::parse(form.inverseRisk(QString::number(epsiT, 'g', 12)), &risk));
    QVERIFY2(closeenough::within(risk, 10.0, 0.05),
             closeenough::describe("inverse risk", risk, 10.0, 0.05, "the risk goes through the normal-law inversion")
                 .constData());
    // The traffic for that strain is the NE typed in.
    QVERIFY(form.prepareInverseNE());
    const QVariantMap inv = form.inverseNE(QString::number(epsiT, 'g', 12), QStringLiteral("0.5"));
    ne = inv.value(QStringLiteral("ne")).toDouble();
    QVERIFY2(closeenough::within(ne, 1.0e6, 2.0),
             closeenough::describe("inverse NE", ne, 1.0e6, 2.0, "whole number shown").constData());
    QVERIFY(!inv.value(QStringLiteral("pl")).toString().isEmpty());
    // NE came from a cumulated traffic of 2e6: the same traffic keeps the value, another one takes it away.
    form.trafficChanged(2.0e6);
    QVERIFY(form.results().startsWith(QStringLiteral("εT = ")));
    form.trafficChanged(3.0e6);
    QCOMPARE(form.results(), QString());
    QCOMPARE(form.krText(), QString());
    QVERIFY2(form.refusal().contains(QStringLiteral("NE(CAM, PL)")), qPrintable(form.refusal()));
}

// Each input of the admissible value as typed and left: what its rule takes stays; anything else gives way to the
// value in use, with its reason kept for the field, and no result stays beside it. "0" and "-0", an exponent that makes
// the number typed, each bound and one step past it.
void TstAVValuesForm::fieldsRefuseWhereTyped_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    // Empty when the text is taken; else the reason, before what is kept.
    QTest::addColumn<QString>("reason");
    const QString nb(QChar::Nbsp);
    const QString positive = QStringLiteral(" : un nombre strictement positif est attendu");
    QTest::newRow("CAM 0") << "cam"
                           << "0"
                           << "0" + positive;
    QTest::newRow("CAM -0") << "cam"
                            << "-0"
                            << "0" + positive;
    QTest::newRow("CAM at its top") << "cam"
                                    << "10" << QString();
    QTest::newRow("CAM a step past it") << "cam"
                                        << "10,01" << QStringLiteral("10,01 : un nombre d'au plus 10 est attendu");
    QTest::newRow("CAM 1e9") << "cam"
                             << "1e9"
                             << "1" + nb + "000" + nb + "000" + nb + "000" +
                                    QStringLiteral(" : un nombre d'au plus 10 est attendu");
    QTest::newRow("NE 1,5e3") << "ne"
                              << "1,5e3" << QString();
    QTest::newRow("NE at its top") << "ne"
                                   << "1e11" << QString();
    QTest::newRow("NE 1e12") << "ne"
                             << "1e12"
                             << "1" + nb + "000" + nb + "000" + nb + "000" + nb + "000" +
                                    QStringLiteral(" : un nombre d'au plus 100") + nb + "000" + nb + "000" + nb +
                                    "000" + QStringLiteral(" est attendu");
    QTest::newRow("ε6 -0") << "epsi6"
                           << "-0"
                           << "0" + positive;
    QTest::newRow("S_n 0, no spread") << "sn"
                                      << "0" << QString();
    QTest::newRow("S_h -0,01") << "sh"
                               << "-0,01" << QStringLiteral("-0,01 : un nombre positif ou nul est attendu");
    QTest::newRow("1/Kd 0, not given") << "invKd"
                                       << "0" << QString();
    QTest::newRow("risk at its foot") << "risk"
                                      << "0,82" << QString();
    QTest::newRow("risk a step under it")
        << "risk"
        << "0,81"
        << QStringLiteral("0,81 : le risque (%) est un nombre de 0,82 à 99,18, les risques que la méthode évalue");
    QTest::newRow("risk at its top") << "risk"
                                     << "99,18" << QString();
    QTest::newRow("risk a step past it")
        << "risk"
        << "99,19"
        << QStringLiteral("99,19 : le risque (%) est un nombre de 0,82 à 99,18, les risques que la méthode évalue");
    QTest::newRow("θeq at its top") << "thetaEq"
                                    << "60" << QString();
    QTest::newRow("θeq a step past it") << "thetaEq"
                                        << "61" << QStringLiteral("61 : un nombre entier de -15 à 60 est attendu");
    QTest::newRow("frequency 2,5") << "freq"
                                   << "2,5"
                                   << QStringLiteral("2,5 : un nombre entier de 1 à 1") + nb +
                                          QStringLiteral("000 est attendu");
    QTest::newRow("b 0") << "b"
                         << "0" << QStringLiteral("0 : la pente b doit être négative");
    QTest::newRow("A letters") << "a"
                               << "x" << QStringLiteral("« x » n'est pas un nombre");
}

void TstAVValuesForm::fieldsRefuseWhereTyped()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    AVRoadProject project;
    AVValuesForm form;
    form.setProject(&project);
    const QString onEntry = QStringLiteral("2");
    form.setField(key, onEntry);
    form.setField(key, text);
    const QString said = form.leaveField(key, onEntry);
    QCOMPARE(form.fieldRefusals().value(key).toString(), said);
    if (reason.isEmpty()) {
        QCOMPARE(said, QString());
        QCOMPARE(form.texts().value(key).toString(), text);
        return;
    }
    // 2 is no slope b: that field is emptied.
    const bool kept = key != QLatin1String("b");
    QCOMPARE(said, kept ? QStringLiteral("%1 ; la valeur 2 est conservée.").arg(reason)
                        : QStringLiteral("%1 ; le champ reste vide.").arg(reason));
    QCOMPARE(form.texts().value(key).toString(), kept ? onEntry : QString());
    // Typed again, the field's reason goes.
    form.setField(key, QStringLiteral("3"));
    QVERIFY(!form.fieldRefusals().contains(key));
}

QTEST_GUILESS_MAIN(TstAVValuesForm)
#include "tst_avvaluesform.moc"
