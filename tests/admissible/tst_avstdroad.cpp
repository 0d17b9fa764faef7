// Admissible values of a layer: Sh rule, risk coefficient, direct and inverse calculations, input tests, and the
// guards that keep an admissible value finite.
#include "admissiblecodes.h"
#include "avstdroad.h"
#include "closeenough.h"

#include <QtTest>
#include <cmath>
#include <limits>

namespace {
// Kr depends on the method's quantile, published to four decimals (u +/- 5e-5): over |b.delta| < 0.1 that moves Kr,
// and every value proportional to it, by less than 1.2e-5 relatively.
constexpr double KR_RELATIVE = 3e-5;

// A bituminous layer (eb-gb3 on a 0.26 m base course) under 4 million standard axles at 5 % risk.
void fillStrain(AVStdRoad &av)
{
    // Pl and CAM have to be set before calcNE, which makes NE from them: 5e6 x 0.8 = 4e6, the
    // traffic that direct() checks.
    av.setCritere(1);
    av.setDblCAM(0.8);
    av.setDblPl(5e6);
    av.calcNE();
    av.setDblR(0.05);
    av.setDblEpsi6(90);
    av.setDblMUnB(5);
    av.setDblSn(0.3);
    // Sh is derived here rather than typed: calcSh needs criterion 1 and the thickness already
    // set, and 0.26 m gives 0.025. An Sh set before calcSh would be overwritten under this
    // criterion.
    av.setHs(0.26);
    av.calcSh();
    av.setDblEDD(12300);
    av.setDblETF(9000);
    av.setDblKc(1.3);
    av.setDblKs(1.0);
}

// A cement-treated layer (gc-t3) on a support between 80 and 120 MPa.
void fillStress(AVStdRoad &av)
{
    av.setCritere(2);
    av.setDblCAM(0.8);
    // NE is given directly and calcNE is not called, so the CAM of 0.8 does not scale it: the
    // expected stress is worked out with 4e6 axles.
    av.setDblNE(4e6);
    av.setDblR(0.05);
    av.setDblSigma6(0.75);
    av.setDblMUnB(15);
    av.setDblSn(1.0);
    av.setDblSh(0.03);
    av.setDblKd(1.0);
    av.setDblKc(1.4);
    av.setDblKs(1.0 / 1.065);
}

// Inputs of the vertical-strain law A . NE^b, with b set as a negative exponent and not through
// -1/b. Risk, Sn and Sh keep their constructed values because the law has no risk coefficient.
void fillVertical(AVStdRoad &av)
{
    av.setCritere(3);
    av.setDblCAM(1.0);
    av.setDblNE(4e6);
    av.setDblA(12000);
    av.setDblb(-0.222);
}
} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to get its rows, so a helper must not be declared among them. Each test function builds
// its own AVStdRoad objects, so no row depends on what an earlier one left behind.
class TestAVStdRoad : public QObject
{
    Q_OBJECT

private slots:
    void constructedEmpty();
    void calcSh_data();
    void calcSh();
    void calcKr_data();
    void calcKr();
    void direct_data();
    void direct();
    void otherCriterion_data();
    void otherCriterion();
    void inverses_data();
    void inverses();
    void inverseWithoutFormula();
    void masks_data();
    void masks();
    void unusableInputsAreFlagged_data();
    void unusableInputsAreFlagged();
    void resultsStayFinite();
    void inverseWithoutAnswer();
    void slopeAndDefaults();
};

void TestAVStdRoad::constructedEmpty()
{
    QObject owner;
    // The parent owns the object: owner deletes it on leaving the scope, even when a failed
    // QCOMPARE returns early, so no delete is needed.
    auto *av = new AVStdRoad(&owner);
    QCOMPARE(av->parent(), &owner);
    QCOMPARE(av->getCritere(), 0);
    QCOMPARE(av->getBoxChecked(), false);
    QCOMPARE(av->getRF(), 0);
    QCOMPARE(av->getDblNE(), 0.0);
    QCOMPARE(av->getEpsiT(), 0.0);
}

void TestAVStdRoad::calcSh_data()
{
    // QFETCH finds a column by its name and type, so these must stay the same as in calcSh(), and
    // each row must stream its values in the order of the columns.
    QTest::addColumn<int>("critere");
    QTest::addColumn<double>("hs");
    QTest::addColumn<int>("rf");
    QTest::addColumn<double>("expected");
    QTest::newRow("thin") << 1 << 0.05 << 0 << 0.01;
    QTest::newRow("0.10") << 1 << 0.10 << 0 << 0.01;
    // Above 0.10 m the expected Sh grows by 0.3 per metre: 0.01 + 0.3 x 0.02 = 0.016 here, and
    // 0.01 + 0.3 x 0.05 = 0.025 at 0.15 m.
    QTest::newRow("0.12") << 1 << 0.12 << 0 << 0.016;
    // The fine platform (rf 1) caps Sh at 0.015, so the 0.016 of the row above is cut. At 0.11 m
    // the rule gives 0.013, under the cap, and the value stands.
    QTest::newRow("0.12 fine platform") << 1 << 0.12 << 1 << 0.015;
    QTest::newRow("0.11 fine platform under the cap") << 1 << 0.11 << 1 << 0.013;
    QTest::newRow("0.15") << 1 << 0.15 << 0 << 0.025;
    QTest::newRow("0.20 fine platform") << 1 << 0.20 << 1 << 0.015;
    // A thickness that is not a number is expected to give the 0.025 of a thick layer, not a NaN
    // that would spread into Kr.
    QTest::newRow("not a number") << 1 << std::nan("") << 0 << 0.025;
    // Another criterion leaves the preset value.
    QTest::newRow("criterion 2") << 2 << 0.12 << 0 << 0.7;
    QTest::newRow("criterion 3") << 3 << 0.05 << 0 << 0.7;
}

void TestAVStdRoad::calcSh()
{
    QFETCH(int, critere);
    QFETCH(double, hs);
    QFETCH(int, rf);
    QFETCH(double, expected);
    AVStdRoad av;
    av.setCritere(critere);
    // 0.7 is a value that no thickness in the table gives, so finding it after calcSh shows that
    // the field was left alone.
    av.setDblSh(0.7);
    av.setHs(hs);
    av.setRF(rf);
    av.calcSh();
    QCOMPARE_NEAR(av.getDblSh(), expected, 1e-12, "sums of two decimals: a few ulps");
}

void TestAVStdRoad::calcKr_data()
{
    QTest::addColumn<double>("risk");
    QTest::addColumn<double>("munb");
    QTest::addColumn<double>("sh");
    QTest::addColumn<double>("sn");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("relative");
    // Kr = 10^(-u.b.delta), delta^2 = Sn^2 + (2 Sh / b)^2, u from the published quantile.
    QTest::newRow("50 %: u = 0") << 0.5 << 5.0 << 0.025 << 0.25 << 1.0 << 0.0;
    // With -1/b = 5, 2 Sh / b is 0.05 x 5 = 0.25 in size, so delta = sqrt(0.0625 + 0.0625) =
    // 0.3536 and |b.delta| = 0.0707. With |u| near 1.644, Kr = 10^-0.1163, about 0.765.
    QTest::newRow("5 %, bituminous") << 0.05 << 5.0 << 0.025 << 0.25 << 0.7651340036 << KR_RELATIVE;
    // Here 2 Sh / b is 0.05 x 12 = 0.6 in size, so delta = sqrt(0.64 + 0.36) = 1 and |b.delta| =
    // 1/12, still under the 0.1 that KR_RELATIVE assumes. A row with a larger product would need a
    // wider tolerance.
    QTest::newRow("5 %, sand-cement") << 0.05 << 12.0 << 0.025 << 0.8 << 0.7294295168 << KR_RELATIVE;
    QTest::newRow("25 %") << 0.25 << 5.0 << 0.025 << 0.25 << 0.8959951268 << KR_RELATIVE;
}

void TestAVStdRoad::calcKr()
{
    QFETCH(double, risk);
    QFETCH(double, munb);
    QFETCH(double, sh);
    QFETCH(double, sn);
    QFETCH(double, expected);
    QFETCH(double, relative);
    // The criterion stays at 0: calcKr needs only the risk, -1/b, Sh and Sn.
    AVStdRoad av;
    av.setDblR(risk);
    av.setDblMUnB(munb);
    av.setDblSh(sh);
    av.setDblSn(sn);
    av.calcKr();
    QCOMPARE_NEAR_REL(av.getDblKr(), expected, relative, "the method's quantile published to four decimals");
    // The risk is an input, so the search for its quantile must not change it.
    QCOMPARE(av.getDblR(), risk);
}

void TestAVStdRoad::direct_data()
{
    QTest::addColumn<int>("critere");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("relative");
    // EpsiT = sqrt(12300/9000) . 90 . 4^-0.2 . Kr . 1.3 . 1, Sh 0.025 from the 0.26 m base course.
    QTest::newRow("tensile strain") << 1 << 77.12391002706 << KR_RELATIVE;
    // SigmaT = 0.75 . 4^(-1/15) . 1 . Kr . 1.4 / 1.065.
    QTest::newRow("tensile stress") << 2 << 0.64007770585 << KR_RELATIVE;
    // EpsiZ = 12000 . (4e6)^-0.222: no risk coefficient, so only rounding error.
    QTest::newRow("vertical strain") << 3 << 410.69926721778 << 1e-12;
}

void TestAVStdRoad::direct()
{
    QFETCH(int, critere);
    QFETCH(double, expected);
    QFETCH(double, relative);
    AVStdRoad av;
    double value = 0.0;
    switch (critere) {
    case 1:
        fillStrain(av);
        // QCOMPARE on doubles is a relative comparison, so against 0.0 it passes only for an exact
        // zero: a single flagged input fails the test before the calculation runs.
        QCOMPARE(av.testCalcEpsiT(), 0.0);
        QCOMPARE_NEAR_REL(av.getDblNE(), 4e6, 1e-15, "exact arithmetic up to rounding");
        QCOMPARE(av.getDblSh(), 0.025);
        // No fill function calls calcKr, yet the expected value includes Kr: the direct
        // calculation has to work it out itself from the risk, the slope, Sh and Sn.
        value = av.calcEpsiT();
        QCOMPARE(av.getEpsiT(), value);
        break;
    case 2:
        fillStress(av);
        QCOMPARE(av.testCalcSigmaT(), 0.0);
        value = av.calcSigmaT();
        QCOMPARE(av.getSigmaT(), value);
        break;
    default:
        fillVertical(av);
        QCOMPARE(av.testCalcEpsiZ(), 0.0);
        value = av.calcEpsiZ();
        QCOMPARE(av.getEpsiZ(), value);
        break;
    }
    QCOMPARE_NEAR_REL(value, expected, relative, "Kr through the quantile published to four decimals, else rounding");
}

void TestAVStdRoad::otherCriterion_data()
{
    QTest::addColumn<int>("critere");
    QTest::addColumn<int>("calculation"); // 1 EpsiT, 2 SigmaT, 3 EpsiZ
    for (int critere = 0; critere <= 3; ++critere) {
        for (int calculation = 1; calculation <= 3; ++calculation) {
            // The matching pairs are left to direct(). Criterion 0 fits none of the calculations
            // and gives three rows, the other criteria two each: nine rows.
            if (critere != calculation)
                QTest::addRow("criterion %d, calculation %d", critere, calculation) << critere << calculation;
        }
    }
}

// A calculation that does not fit the criterion stores and returns 999999.9 in its own result only.
void TestAVStdRoad::otherCriterion()
{
    QFETCH(int, critere);
    QFETCH(int, calculation);
    AVStdRoad av;
    av.setCritere(critere);
    // Three different starting values make a write to the wrong result field show up, whichever
    // field it lands in.
    av.setEpsiT(1.0);
    av.setSigmaT(2.0);
    av.setEpsiZ(3.0);
    const double value = calculation == 1 ? av.calcEpsiT() : calculation == 2 ? av.calcSigmaT() : av.calcEpsiZ();
    QCOMPARE(value, OtherCriterionValue);
    QCOMPARE(av.getEpsiT(), calculation == 1 ? OtherCriterionValue : 1.0);
    QCOMPARE(av.getSigmaT(), calculation == 2 ? OtherCriterionValue : 2.0);
    QCOMPARE(av.getEpsiZ(), calculation == 3 ? OtherCriterionValue : 3.0);
}

void TestAVStdRoad::inverses_data()
{
    QTest::addColumn<int>("critere");
    QTest::newRow("tensile strain") << 1;
    QTest::newRow("tensile stress") << 2;
    QTest::newRow("vertical strain") << 3;
}

// The inverse of the value just computed gives back the traffic; the inverse risk gives back the risk to within the
// difference between the 1000-step integral of the quantile and the 100000-step one (one step near 1.7e-4).
void TestAVStdRoad::inverses()
{
    QFETCH(int, critere);
    AVStdRoad av;
    double x;
    if (critere == 1) {
        fillStrain(av);
        x = av.calcEpsiT();
    } else if (critere == 2) {
        fillStress(av);
        x = av.calcSigmaT();
    } else {
        fillVertical(av);
        x = av.calcEpsiZ();
    }
    // Inverting the power law raises to -1/b, which multiplies a relative rounding error by 5 for
    // the strain and by 15 for the stress. The tolerance of 1e-9 leaves ample room for that.
    const double ne = av.calcInvNE(x);
    QCOMPARE_NEAR_REL(ne, av.getDblNE(), 1e-9, "inverse power law: rounding through pow and log");
    // The vertical strain has no risk in its formula, so there is no risk to find again;
    // inverseWithoutFormula() checks the -1 returned in that case.
    if (critere == 3)
        return;
    // Kr is noted before calcInvR, whose search must not leave a trial value of Kr or of the risk
    // in the object, since a caller may read both afterwards.
    const double kr = av.getDblKr();
    const double risk = av.calcInvR(x);
    QCOMPARE_NEAR(risk, 0.05, 5e-4, "1000-step quantile integral against the 100000-step one");
    QCOMPARE_NEAR_REL(av.getDblKr(), kr, 1e-12, "the inverse leaves Kr as computed, up to rounding");
    QCOMPARE(av.getDblR(), 0.05);
}

void TestAVStdRoad::inverseWithoutFormula()
{
    AVStdRoad av;
    fillVertical(av);
    // 0.77 marks the field: an inverse that has no formula must return -1 without touching Kr.
    av.setDblKr(0.77);
    QCOMPARE(av.calcInvR(300.0), -1.0);
    QCOMPARE(av.getDblKr(), 0.77);
    av.setCritere(0);
    QCOMPARE(av.calcInvNE(300.0), -1.0);
    QCOMPARE(av.calcInvR(300.0), -1.0);
}

void TestAVStdRoad::masks_data()
{
    QTest::addColumn<int>("critere");
    QTest::addColumn<QString>("test");
    QTest::addColumn<double>("expected");
    // Every input 0: each test reports the bits it examines.
    for (int critere = 0; critere <= 3; ++critere) {
        // The four direct tests report the same bits whatever the criterion, hence one expected
        // value for criteria 0 to 3. Only the inverse tests below choose their inputs by
        // criterion.
        QTest::addRow("NE, criterion %d", critere) << critere << "NE" << 16385.0;
        QTest::addRow("EpsiT, criterion %d", critere) << critere << "EpsiT" << 3311.0;
        QTest::addRow("SigmaT, criterion %d", critere) << critere << "SigmaT" << 7223.0;
        QTest::addRow("EpsiZ, criterion %d", critere) << critere << "EpsiZ" << 24581.0;
    }
    // 32768 is reported alone where the criterion has no such inverse: criterion 0, a criterion
    // outside 1 to 3, and the inverse risk under criterion 3. These are the cases where calcInvNE
    // or calcInvR has no formula to apply.
    QTest::newRow("InvNE, criterion 0") << 0 << "InvNE" << 32768.0;
    // An inverse examines fewer inputs than the direct test: 3306 is the 3311 of EpsiT without
    // bits 1 and 4, and 3309 is 3311 without bit 2. The stress masks 7218 and 7221 differ from
    // 7223 by the same bits.
    QTest::newRow("InvNE, criterion 1") << 1 << "InvNE" << 3306.0;
    QTest::newRow("InvNE, criterion 2") << 2 << "InvNE" << 7218.0;
    QTest::newRow("InvNE, criterion 3") << 3 << "InvNE" << 24576.0;
    QTest::newRow("InvR, criterion 0") << 0 << "InvR" << 32768.0;
    QTest::newRow("InvR, criterion 1") << 1 << "InvR" << 3309.0;
    QTest::newRow("InvR, criterion 2") << 2 << "InvR" << 7221.0;
    QTest::newRow("InvR, criterion 3") << 3 << "InvR" << 32768.0;
    QTest::newRow("InvNE, criterion 7") << 7 << "InvNE" << 32768.0;
}

void TestAVStdRoad::masks()
{
    QFETCH(int, critere);
    QFETCH(QString, test);
    QFETCH(double, expected);
    AVStdRoad av;
    av.setCritere(critere);
    // No test returns a negative mask in this table, so a misspelt test name in a row fails
    // instead of passing unnoticed.
    double mask = -1;
    if (test == "NE")
        mask = av.testCalcNE();
    else if (test == "EpsiT")
        mask = av.testCalcEpsiT();
    else if (test == "SigmaT")
        mask = av.testCalcSigmaT();
    else if (test == "EpsiZ")
        mask = av.testCalcEpsiZ();
    else if (test == "InvNE")
        mask = av.testCalcInvNE();
    else if (test == "InvR")
        mask = av.testCalcInvR();
    QCOMPARE(mask, expected);
}

void TestAVStdRoad::unusableInputsAreFlagged_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("bit");
    // A NaN makes every ordered comparison false, so a check such as "value <= 0" lets it through;
    // the nan rows hold the tests to catching it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("risk 0") << "R" << 0.0 << TestCalcMask::Risk;
    QTest::newRow("risk 1") << "R" << 1.0 << TestCalcMask::Risk;
    // Below the risks the method's quantile reaches (about 0.82 %), above them (about 99.18 %).
    QTest::newRow("risk 0.1 %") << "R" << 0.001 << TestCalcMask::Risk;
    QTest::newRow("risk 0.8 %") << "R" << 0.008 << TestCalcMask::Risk;
    QTest::newRow("risk 99.5 %") << "R" << 0.995 << TestCalcMask::Risk;
    QTest::newRow("risk nan") << "R" << nan << TestCalcMask::Risk;
    QTest::newRow("negative NE") << "NE" << -1.0 << TestCalcMask::NE;
    QTest::newRow("nan NE") << "NE" << nan << TestCalcMask::NE;
    QTest::newRow("infinite NE") << "NE" << inf << TestCalcMask::NE;
    QTest::newRow("nan epsi6") << "Epsi6" << nan << TestCalcMask::Epsi6;
    QTest::newRow("zero -1/b") << "MUnB" << 0.0 << TestCalcMask::MUnB;
    QTest::newRow("zero ETF") << "ETF" << 0.0 << TestCalcMask::ETF;
    QTest::newRow("infinite Kd (1/Kd = 0)") << "Kd" << inf << TestCalcMask::Kd;
    QTest::newRow("zero Ks") << "Ks" << 0.0 << TestCalcMask::Ks;
}

// Starting from usable inputs, one unusable value sets its bit in the tests that examine it.
void TestAVStdRoad::unusableInputsAreFlagged()
{
    QFETCH(QString, input);
    QFETCH(double, value);
    QFETCH(int, bit);
    AVStdRoad strain;
    fillStrain(strain);
    AVStdRoad stress;
    fillStress(stress);
    for (AVStdRoad *av : {&strain, &stress}) {
        if (input == "R")
            av->setDblR(value);
        else if (input == "NE")
            av->setDblNE(value);
        else if (input == "Epsi6")
            av->setDblEpsi6(value);
        else if (input == "MUnB")
            av->setDblMUnB(value);
        else if (input == "ETF")
            av->setDblETF(value);
        else if (input == "Kd")
            av->setDblKd(value);
        else if (input == "Ks")
            av->setDblKs(value);
    }
    const int strainMask = static_cast<int>(strain.testCalcEpsiT());
    const int stressMask = static_cast<int>(stress.testCalcSigmaT());
    // fillStrain leaves Kd at 0, and fillStress leaves Epsi6 and ETF at 0, without raising a bit:
    // each test must ignore the inputs that its own formula does not use.
    const bool examinedByStrain = bit != TestCalcMask::Kd;
    const bool examinedByStress = bit != TestCalcMask::Epsi6 && bit != TestCalcMask::ETF;
    // The whole mask is compared, not just the one bit, so an unusable value must not raise the
    // bit of another input either.
    QCOMPARE(strainMask, examinedByStrain ? bit : 0);
    QCOMPARE(stressMask, examinedByStress ? bit : 0);
}

// Whatever a caller does, an admissible value is never infinite or not a number.
void TestAVStdRoad::resultsStayFinite()
{
    AVStdRoad strain;
    fillStrain(strain);
    strain.setDblMUnB(0.0); // slope -1/0
    QVERIFY(std::isfinite(strain.calcEpsiT()));
    QVERIFY(std::isfinite(strain.getDblKr()));

    AVStdRoad stress;
    fillStress(stress);
    stress.setDblKd(std::numeric_limits<double>::infinity());
    QVERIFY(std::isfinite(stress.calcSigmaT()));

    AVStdRoad vertical;
    fillVertical(vertical);
    vertical.setDblNE(0.0); // 0^-0.222
    QVERIFY(std::isfinite(vertical.calcEpsiZ()));
    // The fallback is stored as well as returned: the result field reads 0, not an infinity or an
    // older value.
    QCOMPARE(vertical.getEpsiZ(), 0.0);
}

void TestAVStdRoad::inverseWithoutAnswer()
{
    AVStdRoad av;
    fillStrain(av);
    const double x = av.calcEpsiT();
    // A strain of zero or below cannot come from the power law, so both inverses answer -1, which
    // is neither a traffic nor a risk.
    QCOMPARE(av.calcInvNE(-5.0), -1.0);
    QCOMPARE(av.calcInvR(0.0), -1.0);
    // Without any dispersion Kr is 1 whatever the risk: no risk answers.
    av.setDblSh(0.0);
    av.setDblSn(0.0);
    QCOMPARE(av.calcInvR(x), -1.0);
}

void TestAVStdRoad::slopeAndDefaults()
{
    AVStdRoad av;
    av.setDblMUnB(5);
    QCOMPARE(av.getDblMUnB(), 5.0);
    // The fatigue slope b = -0.2 drives the traffic factor: 10^6 axles more by a factor 32 divide EpsiT by 2.
    fillStrain(av);
    av.setDblNE(1e6);
    const double at1 = av.calcEpsiT();
    av.setDblNE(32e6);
    const double at32 = av.calcEpsiT();
    // Kr, Kc, Ks and the stiffness ratio are the same in both calls and cancel in the quotient,
    // which leaves 32^0.2 = 2.
    QCOMPARE_NEAR_REL(at1 / at32, 2.0, 1e-12, "exact arithmetic up to rounding");
    QCOMPARE(av.getDblb(), 0.0); // the vertical-strain exponent is a field of its own

    // RF and the box are set away from their constructed values so that the reset has something to
    // undo. RF is the exception: it keeps its 1 through setToDefaultValues, so a caller that wants
    // 0 must set it.
    av.setRF(1);
    av.setBoxChecked(true);
    av.setToDefaultValues();
    QCOMPARE(av.getRF(), 1);
    QCOMPARE(av.getCritere(), 0);
    QCOMPARE(av.getBoxChecked(), false);
    QCOMPARE(av.getDblMUnB(), 0.0);
    QCOMPARE(av.getEpsiT(), 0.0);
    QCOMPARE(av.getDblKs(), 0.0);
}

// The main made here creates a QCoreApplication, so the test runs without a display. The moc file
// has to be included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestAVStdRoad)
#include "tst_avstdroad.moc"
