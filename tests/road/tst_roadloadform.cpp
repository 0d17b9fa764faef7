// The load page's rules: the standard twin, the two-of-three rule with the third value derived from the contact
// area (weight = pressure x pi x radius²), the refused inputs and the load check codes.
#include "closeenough.h"
#include "fichiercharge.h"
#include "jumelage.h"
#include "roadloadform.h"

#include <QtTest>

#include <cmath>

// Drives the load form as the page would, against a Jumelage that the form reaches by pointer and
// writes into. A test hands the load over with setJumelage and picks an option (0 the standard
// twin, 1 another twin, 2 a single wheel), then ticks two of the three boxes and types texts.
// Results are read on both sides: the load's numbers, and the form's texts, message and check
// code. Radius and spacing are in metres and pressure in MPa; the wheel load is typed in kN but
// held in MN, so 50 kN is held as 0.05.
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
    void outOfReach_data();
    void outOfReach();
    void checkCodes_data();
    void checkCodes();
    void typedAtTheBounds_data();
    void typedAtTheBounds();
    void editedSinceFiled_data();
    void editedSinceFiled();
};

void tst_RoadLoadForm::standardTwin()
{
    // Declared before the form, so it is destroyed after it and the form's pointer does not
    // outlive the load.
    Jumelage load;
    RoadLoadForm form;
    form.setJumelage(&load);
    form.setOption(0);
    QCOMPARE_NEAR(load.getRayon(), 0.125, 1e-12, "the standard twin's radius");
    QCOMPARE_NEAR(load.getPression(), 0.662, 1e-12, "the standard twin's pressure");
    QCOMPARE(form.check(), 0);
    // The standard axle: two wheels of 32.5 kN.
    QCOMPARE(form.totalLoadText(), QStringLiteral("65,00 kN"));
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
    // Both decimal signs must be read, the point in the radius and the comma in the pressure. The
    // factor 1000 turns MN into kN and gives about 32.4958.
    QTest::newRow("weight from radius and pressure")
        << int(RoadLoadForm::Radius) << "0.125" << int(RoadLoadForm::Pressure) << "0,662" << int(RoadLoadForm::Weight)
        << 0.662 * pi * 0.125 * 0.125 * 1000;
    // 50 kN is 0.05 MN, over an area of 0.0707 m²: about 0.7074 MPa.
    QTest::newRow("pressure from radius and weight")
        << int(RoadLoadForm::Radius) << "0.15" << int(RoadLoadForm::Weight) << "50" << int(RoadLoadForm::Pressure)
        << 0.05 / (pi * 0.15 * 0.15);
    // 0.04 / (0.7 x pi) is about 0.01819, whose root gives a radius of about 0.1349 m.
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
    // Shown in the decimal comma of the French pages.
    QCOMPARE_NEAR(QString(shown).replace(',', '.').toDouble(), expected, 0.5e-4, "shown with four decimals");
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
    // With two boxes ticked the third value is the derived one, so its box cannot be ticked as
    // well: the call returns false, the box stays clear and a message is set until a choice is
    // accepted.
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
    // A good value comes first, so that the refusal has something to leave in place.
    QVERIFY(form.setFieldText(RoadLoadForm::Radius, "0.2"));
    QVERIFY(!form.setFieldText(RoadLoadForm::Radius, text));
    QVERIFY(!form.message().isEmpty());
    QCOMPARE_NEAR(load.getRayon(), 0.2, 0.0, "a refused text leaves the load as it was");
    // Read by property name, as a page binding would do. The text comes back as it was typed, with
    // its point; a renamed property would give an empty string and fail here.
    QCOMPARE(form.property("radiusText").toString(), QStringLiteral("0.2"));
}

void tst_RoadLoadForm::outOfReach_data()
{
    QTest::addColumn<int>("given1");
    QTest::addColumn<int>("given2");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("says");
    const int r = RoadLoadForm::Radius;
    const int p = RoadLoadForm::Pressure;
    const int w = RoadLoadForm::Weight;
    const int d = RoadLoadForm::Entraxe;
    // Radius 0.125 m, pressure 0.662 MPa, spacing 0.375 m before each case; an empty "says" is a value taken.
    QTest::newRow("wheel load 1e9 kN") << p << w << w << "1e9"
                                       << "999\u00a0998,9 kN";
    QTest::newRow("wheel load 999 999 kN") << p << w << w << "999999"
                                           << "999\u00a0998,9 kN";
    // At 0.662 MPa, 50 kN needs a radius of about 0.155 m: 2 R is 0.310 m and fits in the 0.375 m
    // spacing.
    QTest::newRow("wheel load 50 kN") << p << w << w << "50"
                                      << "";
    // 100 kN at the same pressure needs about 0.219 m, and 2 R = 0.439 m passes the spacing: the
    // derived value can break a bound that the typed one respects.
    QTest::newRow("wheel load widening the wheels past the spacing") << p << w << w << "100"
                                                                     << "2 R";
    // 99 999 MPa on a radius of 0.125 m makes about 4 909 MN, that is 4.9 million kN.
    QTest::newRow("pressure deriving a wheel load beyond 999 998.9 kN") << r << p << p << "99999"
                                                                        << "999\u00a0998,9 kN";
    QTest::newRow("spacing 0.1 m") << r << p << d << "0.1"
                                   << "2 R";
    QTest::newRow("spacing 0") << r << p << d << "0"
                               << "2 R";
    // Exactly 2 R is accepted: the wheels touch but do not overlap.
    QTest::newRow("spacing of one diameter") << r << p << d << "0,25"
                                             << "";
    QTest::newRow("spacing 999 999 m") << r << p << d << "999999"
                                       << "999\u00a0998,9998 m";
    QTest::newRow("radius 0.2 m") << r << p << r << "0.2"
                                  << "2 R";
    QTest::newRow("radius 0.18 m") << r << p << r << "0.18"
                                   << "";
}

// Another twin: what the load files can hold, with the wheels side by side, is taken; anything else is refused with
// the sentence of what is accepted, and the load keeps every value, the derived one included.
void tst_RoadLoadForm::outOfReach()
{
    QFETCH(int, given1);
    QFETCH(int, given2);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, says);
    Jumelage load;
    RoadLoadForm form;
    form.setJumelage(&load);
    form.setOption(1);
    // The two boxes take the standard values the fields show; the third is derived from them.
    QVERIFY(form.setChecked(given1, true));
    QVERIFY(form.setChecked(given2, true));
    QVERIFY(form.setFieldText(RoadLoadForm::Entraxe, "0.375"));
    // Numbers and texts are both noted before the attempt, since a refused text must change
    // neither the load nor what the page shows.
    const double before[] = {load.getRayon(), load.getPression(), load.getPoidsRoue(), load.getEntreAxe()};
    const QString shown[] = {form.radiusText(), form.pressureText(), form.weightText(), form.entraxeText()};
    QCOMPARE(form.setFieldText(field, text), says.isEmpty());
    if (says.isEmpty()) {
        QCOMPARE(form.message(), QString());
        // Must hold for a derived radius too, as in the case of the 50 kN wheel load.
        QVERIFY(load.getEntreAxe() >= 2 * load.getRayon());
        QCOMPARE(form.check(), 0);
        return;
    }
    QVERIFY2(form.message().contains(says), qPrintable(form.message()));
    const double after[] = {load.getRayon(), load.getPression(), load.getPoidsRoue(), load.getEntreAxe()};
    const QString now[] = {form.radiusText(), form.pressureText(), form.weightText(), form.entraxeText()};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(after[i], before[i]);
        QCOMPARE(now[i], shown[i]);
    }
    QCOMPARE(form.check(), 0);
}

void tst_RoadLoadForm::checkCodes_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("pressure");
    QTest::addColumn<double>("entraxe");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("code");
    // Codes 1 to 4 stand for fewer than two boxes, a twin with no spacing, no radius and no
    // pressure, in that order.
    QTest::newRow("one box only") << 2 << 0.1 << 0.6 << 0.3 << 1 << 1;
    QTest::newRow("twin without spacing") << 1 << 0.1 << 0.6 << 0.0 << 2 << 2;
    QTest::newRow("zero radius") << 2 << 0.0 << 0.6 << 0.3 << 2 << 3;
    QTest::newRow("zero pressure") << 2 << 0.1 << 0.0 << 0.3 << 2 << 4;
    QTest::newRow("good twin") << 1 << 0.1 << 0.6 << 0.3 << 2 << 0;
    QTest::newRow("overlapping twin") << 1 << 0.2 << 0.6 << 0.3 << 2 << int(RoadLoadForm::OUT_OF_REACH);
    // 1 MPa on a radius of 700 m makes pi x 490 000, about 1.54 million MN, far past the limit of
    // the wheel load.
    QTest::newRow("wheel load of 999 999 kN or more")
        << 2 << 700.0 << 1.0 << 0.3 << 2 << int(RoadLoadForm::OUT_OF_REACH);
}

// The check before a calculation, of a load as a project file may hold it (the page refuses such values as typed).
void tst_RoadLoadForm::checkCodes()
{
    QFETCH(int, option);
    QFETCH(double, radius);
    QFETCH(double, pressure);
    QFETCH(double, entraxe);
    QFETCH(int, boxes);
    QFETCH(int, code);
    Jumelage load;
    // The values go straight into the load, past the refusals of setFieldText, and the form
    // receives it once it is filled.
    load.setOptionJum(option);
    load.setConfRayon(1);
    // The radius box is ticked in every row, so boxes = 1 leaves it alone and boxes = 2 adds the
    // pressure.
    load.setConfPression(boxes == 2 ? 1 : 0);
    load.setRayon(radius);
    load.setPression(pressure);
    load.setEntreAxe(entraxe);
    RoadLoadForm form;
    form.setJumelage(&load);
    QCOMPARE(form.check(), code);
}

void tst_RoadLoadForm::typedAtTheBounds_data()
{
    QTest::addColumn<int>("option");
    // The two boxes given, and a value typed in one of them first (the other keeps the standard value shown).
    QTest::addColumn<int>("given1");
    QTest::addColumn<int>("given2");
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("presetText");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    const int r = RoadLoadForm::Radius;
    const int p = RoadLoadForm::Pressure;
    const int w = RoadLoadForm::Weight;
    const int d = RoadLoadForm::Entraxe;
    // The derived wheel load is about 0.00002 kN, far under the 0.1 kN step of a typed one: the
    // step binds what is typed, not what is derived.
    QTest::newRow("radius at the smallest step") << 2 << r << p << p << "0.662" << r << "0.0001" << true;
    QTest::newRow("radius between steps") << 2 << r << p << p << "0.662" << r << "0.00005" << false;
    QTest::newRow("radius at the largest") << 2 << r << w << w << "10" << r << "999998.9999" << true;
    QTest::newRow("radius 999 999") << 2 << r << w << w << "10" << r << "999999" << false;
    // With the preset radius of 0.0001 m this pressure derives only about 31.4 kN; on the standard
    // radius of 0.125 m the wheel load would pass its own limit.
    QTest::newRow("pressure at the largest") << 2 << r << p << r << "0.0001" << p << "999998,9999" << true;
    QTest::newRow("pressure between steps") << 2 << r << p << r << "0.15" << p << "0.66225" << false;
    QTest::newRow("wheel load at the smallest step") << 2 << r << w << r << "0.15" << w << "0.1" << true;
    // The 0.1 kN step is 0.0001 MN, the fourth decimal of the value held; 32.45 kN would need a
    // fifth (0.03245).
    QTest::newRow("wheel load between steps") << 2 << r << w << r << "0.15" << w << "32.45" << false;
    QTest::newRow("wheel load at the largest") << 2 << r << w << r << "100" << w << "999998.9" << true;
    QTest::newRow("wheel load beyond the largest") << 2 << r << w << r << "100" << w << "999999" << false;
    QTest::newRow("spacing on its step") << 1 << r << p << r << "0.125" << d << "0.3752" << true;
    // Half the spacing is what has four decimals, so the spacing moves by steps of 0.0002: 0.3752
    // halves to 0.1876, but 0.3751 halves to 0.18755.
    QTest::newRow("spacing between steps") << 1 << r << p << r << "0.125" << d << "0.3751" << false;
    QTest::newRow("spacing at the largest") << 1 << r << p << r << "0.125" << d << "999998.9998" << true;
    QTest::newRow("spacing beyond the largest") << 1 << r << p << r << "0.125" << d << "999999" << false;
}

// Each quantity typed at, inside and beyond its bounds and between its steps: what is taken is held as the load file
// will hold it and the load saves; what is refused is said with the range and the step, and changes nothing.
void tst_RoadLoadForm::typedAtTheBounds()
{
    QFETCH(int, option);
    QFETCH(int, given1);
    QFETCH(int, given2);
    QFETCH(int, preset);
    QFETCH(QString, presetText);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(bool, taken);
    Jumelage load;
    RoadLoadForm form;
    form.setJumelage(&load);
    form.setOption(option);
    QVERIFY(form.setChecked(given1, true));
    QVERIFY(form.setChecked(given2, true));
    // A wide spacing is typed first, so that the preset radius cannot make the twin overlap.
    if (option == 1)
        QVERIFY(form.setFieldText(RoadLoadForm::Entraxe, "100"));
    QVERIFY2(form.setFieldText(preset, presetText), qPrintable(form.message()));
    const double before[] = {load.getRayon(), load.getPression(), load.getPoidsRoue(), load.getEntreAxe()};
    QCOMPARE(form.setFieldText(field, text), taken);
    if (!taken) {
        // The part of the sentence that gives the step must be there whether the text broke the
        // step or the range.
        QVERIFY2(form.message().contains(QStringLiteral(", par pas de ")), qPrintable(form.message()));
        const double after[] = {load.getRayon(), load.getPression(), load.getPoidsRoue(), load.getEntreAxe()};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(after[i], before[i]);
        return;
    }
    QCOMPARE(form.message(), QString());
    QCOMPARE(form.check(), 0);
    QCOMPARE(FichierCharge::refusal(load), QString());
    // The value held is the one the file writes and reads back.
    const double held[] = {load.getRayon(), load.getPression(), load.getPoidsRoue(), load.getEntreAxe() / 2};
    const int decimals = 4;
    const double typed = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() /
                         (field == RoadLoadForm::Weight ? 1000.0 : 1.0);
    // held[field] needs the field values to count from 0 in the order of that array: radius,
    // pressure, wheel load, spacing. The spacing sits there as its half, hence the factor 2. The
    // tolerance is relative above 1 and absolute below.
    QCOMPARE_NEAR(held[field] * (field == RoadLoadForm::Entraxe ? 2 : 1), typed, 1e-9 * std::max(1.0, typed),
                  "the value typed");
    // Writing with four decimals and reading back must give the same number: 0.1876 survives this,
    // 0.18755 would not.
    QCOMPARE(QString::number(held[field], 'f', decimals).toDouble(), held[field]);
}

// A single wheel of radius 0.15 m and pressure 0.6 MPa, as a load file holds it, then one action of the page: the
// load is edited when the action changed what a load file keeps, not when it was refused or gave the same values.
void tst_RoadLoadForm::editedSinceFiled_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("edited");
    QTest::newRow("radius typed") << "radius 0.16" << true;
    QTest::newRow("radius typed as it was") << "radius 0,15" << false;
    QTest::newRow("radius refused") << "radius abc" << false;
    // The state compares the load with its filed values and is not a mark left by typing, so going
    // back to 0.15 clears it.
    QTest::newRow("radius typed, then back") << "radius 0.16;radius 0.15" << false;
    QTest::newRow("another option") << "option 1" << true;
    QTest::newRow("the same option") << "option 2" << false;
    QTest::newRow("a fixed value unmarked") << "uncheck pressure" << true;
    QTest::newRow("radius typed, then filed") << "radius 0.16;file" << false;
    QTest::newRow("filed, then radius typed") << "file;radius 0.16" << true;
    // The load handed over becomes the new reference, so the change made to the first one no
    // longer counts.
    QTest::newRow("another load handed over") << "radius 0.16;hand over" << false;
}

void tst_RoadLoadForm::editedSinceFiled()
{
    QFETCH(QString, action);
    QFETCH(bool, edited);
    Jumelage load;
    Jumelage other;
    load.setOptionJum(2);
    load.setConfRayon(1);
    load.setConfPression(1);
    load.setConfPoidsRoue(0);
    load.setRayon(0.15);
    load.setPression(0.6);
    load.majCharge();
    RoadLoadForm form;
    // Takes the load as it stands for the filed state, so its values must be set before this call.
    form.setJumelage(&load);
    QVERIFY(!form.edited());
    // Starts counting while the form is unedited, so an odd count means edited and an even one
    // unedited: typing 0.16 and then 0.15 must leave an even count.
    QSignalSpy changes(&form, &RoadLoadForm::editedChanged);
    // A step whose first word is not named below falls to the last branch and hands over the other
    // load, so a misspelt word would do that too.
    for (const QString &step : action.split(QLatin1Char(';'))) {
        const QStringList words = step.split(QLatin1Char(' '));
        if (words[0] == QLatin1String("radius"))
            form.setFieldText(RoadLoadForm::Radius, words[1]);
        else if (words[0] == QLatin1String("option"))
            form.setOption(words[1].toInt());
        else if (words[0] == QLatin1String("uncheck"))
            QVERIFY(form.setChecked(RoadLoadForm::Pressure, false));
        else if (words[0] == QLatin1String("file"))
            form.keepAsFiled();
        else
            form.setJumelage(&other);
    }
    QCOMPARE(form.edited(), edited);
    // Said once per change of state: the last signal, if any, gave the state now.
    QVERIFY(changes.count() % 2 == (edited ? 1 : 0));
}

QTEST_GUILESS_MAIN(tst_RoadLoadForm)
#include "tst_roadloadform.moc"
