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
    // The granular inverse risk has no meaning: nothing opens.
    QVERIFY(!form.prepareInverseRisk());
}

void TstAVValuesForm::incompleteInputsComputeNothing()
{
    AVRoadProject project;
    AVValuesForm form;
    form.setProject(&project);
    form.setField(QStringLiteral("cam"), QStringLiteral("0.8"));
    QVERIFY(!form.calcAdmissible());
    QVERIFY(form.results().isEmpty());
    QVERIFY(!form.prepareInverseNE());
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

QTEST_GUILESS_MAIN(TstAVValuesForm)
#include "tst_avvaluesform.moc"
