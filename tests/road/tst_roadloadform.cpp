// The load page's rules: the standard twin, the two-of-three rule with the third value derived from the contact
// area (weight = pressure x pi x radius²), the refused inputs and the load check codes.
#include "closeenough.h"
#include "jumelage.h"
#include "roadloadform.h"

#include <QtTest>

#include <cmath>

class tst_RoadLoadForm : public QObject
{
    Q_OBJECT

private slots:
    void standardTwin();
    void thirdValueDerived_data();
    void thirdValueDerived();
    void thirdBoxRefused();
    void refusedText_data();
    void refusedText();
    void checkCodes_data();
    void checkCodes();
};

void tst_RoadLoadForm::standardTwin()
{
    Jumelage load;
    RoadLoadForm form;
    form.setJumelage(&load);
    form.setOption(0);
    QCOMPARE_NEAR(load.getRayon(), 0.125, 1e-12, "the standard twin's radius");
    QCOMPARE_NEAR(load.getPression(), 0.662, 1e-12, "the standard twin's pressure");
    QCOMPARE(form.check(), 0);
    // The standard axle: two wheels of 32.5 kN.
    QCOMPARE(form.totalLoadText(), QStringLiteral("65.00 kN"));
}

void tst_RoadLoadForm::thirdValueDerived_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("secondText");
    QTest::addColumn<int>("derived");
    QTest::addColumn<double>("expected");
    const double pi = std::acos(-1.0);
    QTest::newRow("weight from radius and pressure")
        << int(RoadLoadForm::Radius) << "0.125" << int(RoadLoadForm::Pressure) << "0,662" << int(RoadLoadForm::Weight)
        << 0.662 * pi * 0.125 * 0.125 * 1000;
    QTest::newRow("pressure from radius and weight")
        << int(RoadLoadForm::Radius) << "0.15" << int(RoadLoadForm::Weight) << "50" << int(RoadLoadForm::Pressure)
        << 0.05 / (pi * 0.15 * 0.15);
    QTest::newRow("radius from pressure and weight")
        << int(RoadLoadForm::Pressure) << "0.7" << int(RoadLoadForm::Weight) << "40" << int(RoadLoadForm::Radius)
        << std::sqrt(0.04 / (0.7 * pi));
}

void tst_RoadLoadForm::thirdValueDerived()
{
    QFETCH(int, first);
    QFETCH(QString, firstText);
    QFETCH(int, second);
    QFETCH(QString, secondText);
    QFETCH(int, derived);
    QFETCH(double, expected);
    Jumelage load;
    RoadLoadForm form;
    form.setJumelage(&load);
    form.setOption(2);
    QVERIFY(form.setChecked(first, true));
    QVERIFY(form.setChecked(second, true));
    QVERIFY(form.setFieldText(first, firstText));
    QVERIFY(form.setFieldText(second, secondText));
    const QString shown = derived == RoadLoadForm::Radius     ? form.radiusText()
                          : derived == RoadLoadForm::Pressure ? form.pressureText()
                                                              : form.weightText();
    QCOMPARE_NEAR(shown.toDouble(), expected, 0.5e-4, "shown with four decimals");
    QCOMPARE(form.check(), 0);
}

void tst_RoadLoadForm::thirdBoxRefused()
{
    Jumelage load;
    RoadLoadForm form;
    form.setJumelage(&load);
    form.setOption(2);
    QVERIFY(form.setChecked(RoadLoadForm::Radius, true));
    QVERIFY(form.setChecked(RoadLoadForm::Pressure, true));
    QVERIFY(!form.setChecked(RoadLoadForm::Weight, true));
    QVERIFY(!form.weightChecked());
    QVERIFY(!form.message().isEmpty());
    // Freeing one box lets the third be chosen.
    QVERIFY(form.setChecked(RoadLoadForm::Pressure, false));
    QVERIFY(form.setChecked(RoadLoadForm::Weight, true));
    QVERIFY(form.message().isEmpty());
}

void tst_RoadLoadForm::refusedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("negative") << "-0.1";
    QTest::newRow("text") << "r";
    QTest::newRow("infinity") << "inf";
    QTest::newRow("empty") << "";
    QTest::newRow("blank") << "  ";
}

void tst_RoadLoadForm::refusedText()
{
    QFETCH(QString, text);
    Jumelage load;
    RoadLoadForm form;
    form.setJumelage(&load);
    form.setOption(2);
    QVERIFY(form.setChecked(RoadLoadForm::Radius, true));
    QVERIFY(form.setFieldText(RoadLoadForm::Radius, "0.2"));
    QVERIFY(!form.setFieldText(RoadLoadForm::Radius, text));
    QVERIFY(!form.message().isEmpty());
    QCOMPARE_NEAR(load.getRayon(), 0.2, 0.0, "a refused text leaves the load as it was");
    QCOMPARE(form.property("radiusText").toString(), QStringLiteral("0.2"));
}

void tst_RoadLoadForm::checkCodes_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QString>("entraxe");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("code");
    QTest::newRow("one box only") << 2 << "0.1"
                                  << "0.6"
                                  << "0.3" << 1 << 1;
    QTest::newRow("twin without spacing") << 1 << "0.1"
                                          << "0.6"
                                          << "0" << 2 << 2;
    QTest::newRow("zero radius") << 2 << "0"
                                 << "0.6"
                                 << "0.3" << 2 << 3;
    QTest::newRow("zero pressure") << 2 << "0.1"
                                   << "0"
                                   << "0.3" << 2 << 4;
    QTest::newRow("good twin") << 1 << "0.1"
                               << "0.6"
                               << "0.3" << 2 << 0;
}

void tst_RoadLoadForm::checkCodes()
{
    QFETCH(int, option);
    QFETCH(QString, radius);
    QFETCH(QString, pressure);
    QFETCH(QString, entraxe);
    QFETCH(int, boxes);
    QFETCH(int, code);
    Jumelage load;
    RoadLoadForm form;
    form.setJumelage(&load);
    form.setOption(option);
    form.setFieldText(RoadLoadForm::Entraxe, entraxe);
    QVERIFY(form.setChecked(RoadLoadForm::Radius, true));
    QVERIFY(form.setFieldText(RoadLoadForm::Radius, radius));
    if (boxes == 2) {
        QVERIFY(form.setChecked(RoadLoadForm::Pressure, true));
        QVERIFY(form.setFieldText(RoadLoadForm::Pressure, pressure));
    }
    QCOMPARE(form.check(), code);
}

QTEST_GUILESS_MAIN(tst_RoadLoadForm)
#include "tst_roadloadform.moc"
