// The admissible-values form of the road design window: what it writes into the layer's record after each choice, and
// the admissible value it computes from the typed inputs against the method's closed forms.
#include "avstdroad.h"
#include "closeenough.h"
#include "layer.h"
#include "materialdb.h"
#include "roadadmissibleform.h"
#include "roadstructuremodel.h"
#include "stdroadproject.h"
#include "traficroutier.h"

#include <QHash>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// The method's quantile of the normal law for a risk of 5 %, as its tables give it (four decimals).
constexpr double U_5_PERCENT = -1.6442;

// The quantile u of the standard normal law with P(X < u) = r, by bisection on the closed form of its distribution.
double normalQuantile(double r)
{
    double low = -10.0;
    double high = 10.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (low + high);
        (0.5 * std::erfc(-mid / std::sqrt(2.0)) < r ? low : high) = mid;
    }
    return 0.5 * (low + high);
}

// A new project's default structure with layer 1 made a free layer (no library), checked and selected, under the
// criterion given: every input of its law is then typed.
struct Fixture
{
    MaterialDB db;
    StdRoadProject project;
    RoadStructureModel model;
    RoadAdmissibleForm form;

    explicit Fixture(int criterion)
    {
        project.setMaterialDB(&db);
        project.addNewStructure();
        model.setMaterialDB(&db);
        model.setProject(&project);
        model.newStructure();
        // The spread of the base course is typed, not derived from its thickness.
        model.setShAutomatic(false);
        model.setLibrary(1, 0);
        form.setStructureModel(&model);
        form.setChecked(1, true);
        form.setCriterion(1, criterion);
    }

    AVStdRoad *record() const { return model.layerAt(1)->getAVStdRoad(); }
};

} // namespace

class TestRoadAdmissibleForm : public QObject
{
    Q_OBJECT

private slots:
    void ksChoiceStored_data();
    void ksChoiceStored();
    void riskAndKcStored();
    void riskUsedAsGiven_data();
    void riskUsedAsGiven();
    void admissibleValueFromTypedInputs_data();
    void admissibleValueFromTypedInputs();
    void valueKeptOrDropped_data();
    void valueKeptOrDropped();
    void trafficInputsWithinTheirBounds_data();
    void trafficInputsWithinTheirBounds();
    void neverCalculatedLayerSaysOneThing();
    void blankFieldSavedAndReopenedBlank_data();
    void blankFieldSavedAndReopenedBlank();
    void libraryAsphaltShFollowsItsHeight_data();
    void libraryAsphaltShFollowsItsHeight();
};

void TestRoadAdmissibleForm::ksChoiceStored_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("other");
    QTest::addColumn<double>("ks");
    // The list in the order the page shows it: the subgrade below 50 MPa, in [50, 80[, in [80, 120[, at least 120.
    QTest::newRow("1/1.2") << 0 << QString() << 1.0 / 1.2;
    QTest::newRow("1/1.1") << 1 << QString() << 1.0 / 1.1;
    QTest::newRow("1/1.065") << 2 << QString() << 1.0 / 1.065;
    QTest::newRow("1") << 3 << QString() << 1.0;
    QTest::newRow("other, decimal comma") << 4 << QStringLiteral("0,95") << 0.95;
}

// Each choice stores its own Ks, and the form reads it back as the same choice when the row is selected again.
void TestRoadAdmissibleForm::ksChoiceStored()
{
    QFETCH(int, index);
    QFETCH(QString, other);
    QFETCH(double, ks);
    Fixture f(1);
    // From another choice, so that each pick is a change.
    f.form.setKsIndex(index == 3 ? 0 : 3);
    f.form.setKsIndex(index);
    if (!other.isEmpty())
        QCOMPARE(f.form.setKsOther(other), QString());
    QCOMPARE_NEAR(f.record()->getDblKs(), ks, 1e-15, "the exact fraction of the choice");
    QCOMPARE(RoadAdmissibleForm::ksIndexOf(ks), index);
    f.form.reset();
    f.form.selectRow(1);
    QCOMPARE(f.form.ksIndex(), index);
}

void TestRoadAdmissibleForm::riskAndKcStored()
{
    Fixture f(2);
    // The risk in tenths of a percent and Kc in tenths, as the spin boxes hand them.
    const struct
    {
        int risk;
        int kc;
    } picks[] = {{75, 13}, {50, 10}, {125, 35}, {1, 20}};
    for (const auto &p : picks) {
        f.form.setRisk(p.risk);
        f.form.setKc(p.kc);
        QCOMPARE_NEAR(f.record()->getDblR(), p.risk / 1000.0, 1e-15, "tenths of a percent as a fraction");
        QCOMPARE_NEAR(f.record()->getDblKc(), p.kc / 10.0, 1e-15, "tenths");
    }
}

void TestRoadAdmissibleForm::riskUsedAsGiven_data()
{
    // The page hands the risk in tenths of a percent; a project file gives the record a fraction.
    QTest::addColumn<QString>("from");
    QTest::addColumn<double>("given");
    QTest::addColumn<int>("shown");   // hundredths of a percent
    QTest::addColumn<double>("used"); // the fraction calculated with; 0 when the calculation refuses the risk
    QTest::newRow("whole, 5 %") << "page" << 50.0 << 500 << 0.05;
    QTest::newRow("decimal, 7.5 %") << "page" << 75.0 << 750 << 0.075;
    QTest::newRow("decimal, 0.9 %") << "page" << 9.0 << 90 << 0.009;
    QTest::newRow("finer than the page's step, 7.25 % from a file") << "file" << 0.0725 << 725 << 0.0725;
    QTest::newRow("out of range, 0 %") << "page" << 0.0 << 0 << 0.0;
    // Below the risks the method's quantile reaches (about 0.82 %): it would be calculated as 0.82 %.
    QTest::newRow("out of the method's reach, 0.1 %") << "page" << 1.0 << 10 << 0.0;
    QTest::newRow("out of the method's reach, 0.75 % from a file") << "file" << 0.0075 << 75 << 0.0;
    QTest::newRow("out of range, below 0 %") << "page" << -5.0 << 0 << 0.0;
    QTest::newRow("out of range, 120 %") << "page" << 1200.0 << 10000 << 0.0;
    QTest::newRow("out of range, 120 % from a file") << "file" << 1.2 << 10000 << 0.0;
}

// The risk is shown and used as given, a hundredth of a percent from a file included (kept whole when the other
// fields are stored); one that is no probability strictly between 0 and 1, or one the method's quantile does not
// reach, gives no value, and the page names it as the input to give.
void TestRoadAdmissibleForm::riskUsedAsGiven()
{
    QFETCH(QString, from);
    QFETCH(double, given);
    QFETCH(int, shown);
    QFETCH(double, used);
    Fixture f(1);
    if (from == QLatin1String("file")) {
        f.record()->setDblR(given);
        f.form.reset();
        f.form.selectRow(1);
    }
    const char *const typed[][2] = {{"cam", "0.8"},  {"ne", "2500000"}, {"epsi6", "100"}, {"munb", "5"},
                                    {"edd", "9000"}, {"etf", "6000"},   {"sn", "0.25"},   {"sh", "0.025"}};
    for (const auto &t : typed)
        QCOMPARE(f.form.setField(t[0], t[1]), QString());
    if (from == QLatin1String("page"))
        f.form.setRisk(int(given));
    f.form.setKc(10);
    f.form.setKsIndex(3);
    f.form.calculate();
    QCOMPARE(f.form.risk(), shown);
    if (used == 0.0) {
        QCOMPARE(f.record()->getEpsiT(), 0.0);
        QVERIFY2(f.form.advice().contains(QStringLiteral("à renseigner : risque")), qPrintable(f.form.advice()));
        // No Kr either: that of the quantile's end would be another risk's.
        QCOMPARE(f.record()->getDblKr(), 0.0);
        QCOMPARE(f.form.text(QStringLiteral("kr")), QString());
        return;
    }
    QCOMPARE_NEAR(f.record()->getDblR(), used, 0, "the risk as given");
    QCOMPARE(f.form.advice(), QString());
    const double b = -1.0 / 5.0;
    const double delta = std::sqrt(0.25 * 0.25 + std::pow(2.0 * 0.025 / b, 2));
    const double u = normalQuantile(used);
    const double kr = std::pow(10.0, -u * b * delta);
    // The method's integral of 1000 steps may be one step h = |u|/1000 off, and its bisection stops within 1e-5 of
    // the risk: its quantile is within (h·φ(u) + 1e-5)/φ(u) of the exact one (at 5 %, -1.6442 for -1.6449), and
    // Kr = 10^(-u·b·δ) within ln 10 · |b| · δ times that, relative.
    const double phi = std::exp(-u * u / 2.0) / std::sqrt(2.0 * M_PI);
    const double tolerance = std::log(10.0) * std::fabs(b) * delta * (std::fabs(u) / 1000.0 + 1e-5 / phi);
    const char *coarse = "the method's coarse integral and bisection place its quantile near the exact one";
    QCOMPARE_NEAR_REL(f.record()->getDblKr(), kr, tolerance, coarse);
    QCOMPARE_NEAR_REL(f.record()->getEpsiT(), 100.0 * std::pow(2.5, b) * kr * std::sqrt(9000.0 / 6000.0), tolerance,
                      coarse);
}

void TestRoadAdmissibleForm::admissibleValueFromTypedInputs_data()
{
    QTest::addColumn<int>("criterion");
    QTest::addColumn<int>("ksIndex");
    QTest::addColumn<double>("ks");
    QTest::newRow("εT, Ks 1/1.2") << 1 << 0 << 1.0 / 1.2;
    QTest::newRow("εT, Ks 1/1.1") << 1 << 1 << 1.0 / 1.1;
    QTest::newRow("εT, Ks 1/1.065") << 1 << 2 << 1.0 / 1.065;
    QTest::newRow("εT, Ks 1") << 1 << 3 << 1.0;
    QTest::newRow("σT, Ks 1/1.2") << 2 << 0 << 1.0 / 1.2;
    QTest::newRow("σT, Ks 1") << 2 << 3 << 1.0;
}

// The value of the typed inputs: X6·(NE/10⁶)^b·kr·kc·ks·kθ (εT) or ·kd (σT), with b = −1/(−1/b),
// kr = 10^(−u·b·δ), δ = √(Sn² + (2·Sh/b)²) for Sh in metres, kθ = √(E(10 °C, 10 Hz)/E(θeq, f)).
void TestRoadAdmissibleForm::admissibleValueFromTypedInputs()
{
    QFETCH(int, criterion);
    QFETCH(int, ksIndex);
    QFETCH(double, ks);
    Fixture f(criterion);
    const double ne = 2.5e6;
    const double fatigue = criterion == 1 ? 100.0 : 0.75;
    const double munb = criterion == 1 ? 5.0 : 12.0;
    const double sh = criterion == 1 ? 0.025 : 0.03;
    const double sn = criterion == 1 ? 0.25 : 1.0;
    const double edd = 9000.0;
    const double etf = 6000.0;
    const double inverseKd = 1.47;
    QCOMPARE(f.form.setField("cam", "0,8"), QString());
    QCOMPARE(f.form.setField("ne", "2500000"), QString());
    QCOMPARE(f.form.setField(criterion == 1 ? "epsi6" : "sigma6", QString::number(fatigue)), QString());
    QCOMPARE(f.form.setField("munb", QString::number(munb)), QString());
    QCOMPARE(f.form.setField("sh", QString::number(sh)), QString());
    QCOMPARE(f.form.setField("sn", QString::number(sn)), QString());
    if (criterion == 1) {
        QCOMPARE(f.form.setField("edd", QString::number(edd)), QString());
        QCOMPARE(f.form.setField("etf", QString::number(etf)), QString());
    } else {
        QCOMPARE(f.form.setField("invkd", QString::number(inverseKd)), QString());
    }
    f.form.setRisk(50);
    f.form.setKc(13);
    f.form.setKsIndex(ksIndex == 3 ? 0 : 3);
    f.form.setKsIndex(ksIndex);
    f.form.calculate();
    QCOMPARE(f.form.advice(), QString());

    const double b = -1.0 / munb;
    const double delta = std::sqrt(sn * sn + std::pow(2.0 * sh / b, 2));
    const double kr = std::pow(10.0, -U_5_PERCENT * b * delta);
    double expected = fatigue * std::pow(ne / 1e6, b) * kr * 1.3 * ks;
    expected *= criterion == 1 ? std::sqrt(edd / etf) : 1.0 / inverseKd;
    const double value = criterion == 1 ? f.record()->getEpsiT() : f.record()->getSigmaT();
    QCOMPARE_NEAR_REL(value, expected, 1e-4, "the method's quantile is known to four decimals");
    QCOMPARE_NEAR_REL(f.record()->getDblKr(), kr, 1e-4, "the method's quantile is known to four decimals");
    // The row shows that value with three decimals, in the decimal comma of the French pages.
    QCOMPARE(f.form.rows().at(1).toMap().value("value").toString(), QString::number(value, 'f', 3).replace('.', ','));
}

// CAM and NE are refused where typed beyond what their calculation takes, with the bound: an NE of 1.4e16 (a CAM of
// 1e9 times a traffic) would be shown cut in its field. A negative zero is no positive number.
void TestRoadAdmissibleForm::trafficInputsWithinTheirBounds_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    // Empty: taken.
    QTest::addColumn<QString>("refusal");
    const QString kept = QStringLiteral("la valeur 2 est conservée");
    QTest::newRow("CAM 10") << "cam"
                            << "10" << QString();
    QTest::newRow("CAM 10,5") << "cam"
                              << "10,5" << QStringLiteral("10,5 : un nombre d'au plus 10 est attendu, %1.").arg(kept);
    QTest::newRow("CAM 1e9")
        << "cam"
        << "1e9" << QStringLiteral("1\u00a0000\u00a0000\u00a0000 : un nombre d'au plus 10 est attendu, %1.").arg(kept);
    QTest::newRow("CAM -0") << "cam"
                            << "-0" << QStringLiteral("0 : un nombre strictement positif est attendu, %1.").arg(kept);
    QTest::newRow("CAM 2e") << "cam"
                            << "2e" << QStringLiteral("« 2e » n'est pas un nombre, %1.").arg(kept);
    QTest::newRow("NE 1e11") << "ne"
                             << "1e11" << QString();
    QTest::newRow("NE 1.4e16") << "ne"
                               << "1.4e16"
                               << QStringLiteral(
                                      "14\u00a0000\u00a0000\u00a0000\u00a0000\u00a0000 : un nombre d'au plus "
                                      "100\u00a0000\u00a0000\u00a0000 est attendu, %1.")
                                      .arg(kept);
}

void TestRoadAdmissibleForm::trafficInputsWithinTheirBounds()
{
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    Fixture f(1);
    QCOMPARE(f.form.setField(key, QStringLiteral("2")), QString());
    QCOMPARE(f.form.setField(key, typed), refusal);
    const double held = key == QLatin1String("cam") ? f.record()->getDblCAM() : f.record()->getDblNE();
    if (refusal.isEmpty()) {
        QCOMPARE(f.form.text(key), typed);
    } else {
        QCOMPARE(f.form.text(key), QStringLiteral("2"));
        QCOMPARE(held, 2.0);
    }
}

void TestRoadAdmissibleForm::valueKeptOrDropped_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dropped"); // the input the page names, empty when the value stays
    QTest::newRow("another row selected, then this one") << "reselect" << QString();
    QTest::newRow("NE typed, the traffic changed") << "traffic" << QString();
    QTest::newRow("NE from the traffic, the traffic changed") << "trafficNE" << QStringLiteral("trafic PL");
    QTest::newRow("NE from the traffic, CAM changed") << "camNE" << QStringLiteral("CAM");
    QTest::newRow("S_n changed in its seventh digit") << "sn" << QStringLiteral("S_n");
}

// A value stays while its inputs are those it was calculated from, the digits the form's text does not carry aside;
// the traffic is one of them only when NE is the one it gives with CAM.
void TestRoadAdmissibleForm::valueKeptOrDropped()
{
    QFETCH(QString, action);
    QFETCH(QString, dropped);
    Fixture f(1);
    f.project.getTraficRoutier()->setPl(2e6);
    QCOMPARE(f.form.setField("cam", "0.8"), QString());
    QCOMPARE(f.form.setField("ne", "1500000"), QString());
    if (action.endsWith(QLatin1String("NE")))
        QVERIFY(f.form.computeNE());
    // ε6 with more digits than the form shows (ten): the form writes back what it shows when it leaves the row.
    const char *const typed[][2] = {{"epsi6", "100.123456789123"},
                                    {"munb", "5"},
                                    {"edd", "9000"},
                                    {"etf", "6000"},
                                    {"sn", "0.25"},
                                    {"sh", "0.025"}};
    for (const auto &t : typed)
        QCOMPARE(f.form.setField(t[0], t[1]), QString());
    f.form.setRisk(50);
    f.form.setKsIndex(3);
    f.form.calculate();
    const double value = f.record()->getEpsiT();
    QVERIFY(value > 0);
    const QString kr = f.form.text("kr");
    QCOMPARE(kr, QString::number(f.record()->getDblKr(), 'f', 3).replace('.', ','));

    if (action == QLatin1String("reselect")) {
        // Row 1 shown again, then left for row 2: its form is written back as shown.
        f.form.setChecked(2, true);
        f.form.selectRow(1);
        QCOMPARE(f.form.text("epsi6"), QStringLiteral("100,1234568"));
        f.form.selectRow(2);
        f.form.selectRow(1);
    } else if (action.startsWith(QLatin1String("traffic"))) {
        f.project.getTraficRoutier()->setPl(3e6);
        f.model.dropStaleAdmissible();
    } else if (action == QLatin1String("camNE")) {
        f.form.setField("cam", "0.9");
    } else if (action == QLatin1String("sn")) {
        f.form.setField("sn", "0.2500001");
    }
    if (dropped.isEmpty()) {
        QCOMPARE(f.record()->getEpsiT(), value);
        QCOMPARE(f.form.text("kr"), kr);
        QCOMPARE(f.model.admissibleDropped(), QString());
    } else {
        QCOMPARE(f.record()->getEpsiT(), 0.0);
        QCOMPARE(f.record()->getDblKr(), 0.0);
        QCOMPARE(f.form.text("kr"), QString());
        QVERIFY2(f.form.advice().contains(QStringLiteral("(%1)").arg(dropped)), qPrintable(f.form.advice()));
        // Calculated again, the value is back and nothing is said any more.
        f.form.calculate();
        QVERIFY(f.record()->getEpsiT() > 0);
        QCOMPARE(f.model.admissibleDropped(), QString());
    }
}

// A layer that a calculation left without a value, for want of an input, then given that input: it is still to be
// calculated, and the page says that once, not that it both awaits the input and lost a value it never had.
void TestRoadAdmissibleForm::neverCalculatedLayerSaysOneThing()
{
    Fixture f(1);
    const char *const typed[][2] = {{"cam", "0.8"},  {"ne", "1500000"}, {"epsi6", "100"}, {"munb", "5"},
                                    {"edd", "9000"}, {"etf", "6000"},   {"sn", "0.25"},   {"sh", "0.025"}};
    for (const auto &t : typed)
        QCOMPARE(f.form.setField(t[0], t[1]), QString());
    f.form.setRisk(50);
    f.form.calculate();
    QCOMPARE(f.record()->getEpsiT(), 0.0);
    QCOMPARE(f.form.advice(),
             QStringLiteral("Couche 2 (eb-gb3 mod) : valeur admissible non calculée, à renseigner : Ks."));

    f.form.setKsIndex(3);
    const QString advice = f.form.advice();
    QCOMPARE(advice.count(QStringLiteral("Couche 2")), 1);
    QVERIFY2(advice.startsWith(
                 QStringLiteral("Couche 2 (eb-gb3 mod) : valeur admissible non calculée, ses données ont changé")) &&
                 advice.contains(QStringLiteral("(Ks)")),
             qPrintable(advice));

    // Calculated with its Ks, it has its value and nothing is said.
    f.form.calculate();
    QVERIFY(f.record()->getEpsiT() > 0);
    QCOMPARE(f.form.advice(), QString());

    // Calculated, then an input changed: the value it had went, which is said once.
    f.form.setRisk(75);
    QCOMPARE(f.record()->getEpsiT(), 0.0);
    QVERIFY2(f.form.advice().startsWith(QStringLiteral("Couche 2 (eb-gb3 mod) : valeur admissible retirée")),
             qPrintable(f.form.advice()));
    QCOMPARE(f.form.advice().count(QStringLiteral("Couche 2")), 1);
}

namespace {

// A value of each input of the form, as typed.
const QHash<QString, QString> TYPED = {
    {"cam", "0,8"},    {"ne", "1500000"}, {"epsi6", "100"}, {"sigma6", "0.75"}, {"munb", "5"},
    {"edd", "9000"},   {"etf", "6000"},   {"hs", "0.12"},   {"sh", "0.025"},    {"sn", "0.25"},
    {"invkd", "1.47"}, {"a", "12000"},    {"b", "-0.222"},
};

// The record's value of each input the form stores, with its setter.
struct RecordInput
{
    const char *key;
    double (AVStdRoad::*get)() const;
    void (AVStdRoad::*set)(double);
};
const RecordInput RECORD_INPUTS[] = {
    {"cam", &AVStdRoad::getDblCAM, &AVStdRoad::setDblCAM},
    {"ne", &AVStdRoad::getDblNE, &AVStdRoad::setDblNE},
    {"epsi6", &AVStdRoad::getDblEpsi6, &AVStdRoad::setDblEpsi6},
    {"sigma6", &AVStdRoad::getDblSigma6, &AVStdRoad::setDblSigma6},
    {"munb", &AVStdRoad::getDblMUnB, &AVStdRoad::setDblMUnB},
    {"edd", &AVStdRoad::getDblEDD, &AVStdRoad::setDblEDD},
    {"etf", &AVStdRoad::getDblETF, &AVStdRoad::setDblETF},
    {"hs", &AVStdRoad::getHs, &AVStdRoad::setHs},
    {"sh", &AVStdRoad::getDblSh, &AVStdRoad::setDblSh},
    {"sn", &AVStdRoad::getDblSn, &AVStdRoad::setDblSn},
    {"invkd", &AVStdRoad::getDblKd, &AVStdRoad::setDblKd},
    {"a", &AVStdRoad::getDblA, &AVStdRoad::setDblA},
    {"b", &AVStdRoad::getDblb, &AVStdRoad::setDblb},
    {"kc", &AVStdRoad::getDblKc, &AVStdRoad::setDblKc},
    {"ks", &AVStdRoad::getDblKs, &AVStdRoad::setDblKs},
    {"risk", &AVStdRoad::getDblR, &AVStdRoad::setDblR},
};

// What each field of the selected row shows, by key.
QHash<QString, QString> shownFields(const RoadAdmissibleForm &form)
{
    QHash<QString, QString> shown;
    for (const QVariant &f : form.fields()) {
        const QVariantMap m = f.toMap();
        shown.insert(m.value("key").toString(), m.value("text").toString());
    }
    return shown;
}

} // namespace

void TestRoadAdmissibleForm::blankFieldSavedAndReopenedBlank_data()
{
    QTest::addColumn<int>("criterion");
    QTest::addColumn<QString>("blank");
    const QStringList strain{"cam", "ne", "epsi6", "munb", "edd", "etf", "hs"};
    const QStringList stress{"cam", "ne", "sigma6", "munb", "invkd"};
    const QStringList vertical{"cam", "ne", "a", "b"};
    for (const QString &key : strain)
        QTest::addRow("εT, %s blank", qPrintable(key)) << 1 << key;
    for (const QString &key : stress)
        QTest::addRow("σT, %s blank", qPrintable(key)) << 2 << key;
    for (const QString &key : vertical)
        QTest::addRow("εZ, %s blank", qPrintable(key)) << 3 << key;
}

// A field the user left blank while typing the others: the layer's record holds no value that is not a number, the
// project is saved, and re-opened its form shows every field as it was shown, the blank one blank.
void TestRoadAdmissibleForm::blankFieldSavedAndReopenedBlank()
{
    QFETCH(int, criterion);
    QFETCH(QString, blank);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Fixture f(criterion);
    // Arranged: the input not given in the layer's record, as a new layer holds it, then the row shown again.
    for (const RecordInput &input : RECORD_INPUTS) {
        if (blank == QLatin1String(input.key))
            (f.record()->*input.set)(0.0);
    }
    f.form.reset();
    f.form.selectRow(1);
    QHash<QString, QString> shown = shownFields(f.form);
    QVERIFY2(shown.contains(blank), qPrintable(blank));
    QCOMPARE(shown.value(blank), QString());
    for (auto it = shown.constBegin(); it != shown.constEnd(); ++it) {
        if (it.key() != blank && TYPED.contains(it.key()))
            QCOMPARE(f.form.setField(it.key(), TYPED.value(it.key())), QString());
    }
    f.form.setRisk(50);
    f.form.setKsIndex(3);
    // Calculated, as the page does on opening a project.
    f.form.calculate();
    f.form.selectRow(0);
    f.form.selectRow(1);
    shown = shownFields(f.form);
    QCOMPARE(shown.value(blank), QString());
    for (const RecordInput &input : RECORD_INPUTS)
        QVERIFY2(std::isfinite((f.record()->*input.get)()), input.key);

    QCOMPARE(f.project.mechSectionRefusal(), QString());
    const QUrl url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("blank.zmsp")));
    QCOMPARE(f.project.saveMechIF(url), 0);
    StdRoadProject reopened;
    reopened.setMaterialDB(&f.db);
    reopened.addNewJumelage();
    QCOMPARE(reopened.openMechFF(url, false), 0);
    RoadStructureModel model;
    model.setMaterialDB(&f.db);
    model.setProject(&reopened);
    RoadAdmissibleForm form;
    form.setStructureModel(&model);
    form.selectRow(1);
    const QHash<QString, QString> back = shownFields(form);
    for (auto it = shown.constBegin(); it != shown.constEnd(); ++it)
        QVERIFY2(
            back.value(it.key()) == it.value(),
            qPrintable(QStringLiteral("%1 shown %2, re-opened %3").arg(it.key(), it.value(), back.value(it.key()))));
    QCOMPARE(back.size(), shown.size());
    QCOMPARE(form.risk(), f.form.risk());
    QCOMPARE(form.ksIndex(), f.form.ksIndex());
}

void TestRoadAdmissibleForm::libraryAsphaltShFollowsItsHeight_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("material");
    QTest::newRow("user library") << "Labo A"
                                  << "ub-bb";
    QTest::newRow("built-in library") << "NFP98-086 2019"
                                      << "eb-gb3";
}

// A library asphalt has no S_h of its own: with S_h not automatic, its locked S_h is the spread of the H_assise typed
// for it, and without one the page asks for that height, the input the user can give, not for the locked S_h. The
// value is the method's with that spread.
void TestRoadAdmissibleForm::libraryAsphaltShFollowsItsHeight()
{
    QFETCH(QString, library);
    QFETCH(QString, material);
    Fixture f(1);
    f.form.setChecked(1, false);
    QVERIFY(f.db.loadMatFile2(QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/userlib.csv"))) > 0);
    f.model.reloadLibraries();
    const int bib = f.db.indexOfBib(library);
    QVERIFY(bib >= 0);
    f.model.setLibrary(0, bib + 1);
    const QVariantList mats = f.model.matBibs().at(bib + 1).toMap().value("mat").toList();
    for (int p = 0; p < mats.size(); ++p) {
        if (mats.at(p).toMap().value("name").toString() == material)
            f.model.setMaterial(0, p);
    }
    QCOMPARE(f.model.layerAt(0)->getMateriau(), material);
    AVStdRoad *av = f.model.layerAt(0)->getAVStdRoad();
    av->setHs(0.0);
    f.form.setChecked(0, true);
    QCOMPARE(f.form.criterion(), 1);
    QVariantMap sh;
    for (const QVariant &field : f.form.fields()) {
        if (field.toMap().value("key") == QLatin1String("sh"))
            sh = field.toMap();
    }
    QVERIFY(!sh.value("enabled").toBool());
    QCOMPARE(sh.value("text").toString(), QString());
    QCOMPARE(f.form.setField("cam", "0.8"), QString());
    QCOMPARE(f.form.setField("ne", "1500000"), QString());
    f.form.setRisk(50);
    f.form.setKsIndex(3);
    f.form.calculate();
    QCOMPARE(av->getEpsiT(), 0.0);
    QVERIFY2(f.form.advice().contains(QStringLiteral("à renseigner : H_assise.")), qPrintable(f.form.advice()));

    // 0.12 m: S_h = 0.01 + 0.3 × (0.12 − 0.10) = 0.016 m.
    QCOMPARE(f.form.setField("hs", "0.12"), QString());
    QCOMPARE(f.form.text("sh"), QStringLiteral("0,016"));
    f.form.calculate();
    QCOMPARE(f.form.advice(), QString());
    const double b = -1.0 / av->getDblMUnB();
    const double delta = std::sqrt(std::pow(av->getDblSn(), 2) + std::pow(2.0 * 0.016 / b, 2));
    const double kr = std::pow(10.0, -U_5_PERCENT * b * delta);
    const double expected =
        av->getDblEpsi6() * std::pow(1.5, b) * kr * av->getDblKc() * std::sqrt(av->getDblEDD() / av->getDblETF());
    QCOMPARE_NEAR_REL(av->getEpsiT(), expected, 1e-4, "the method's quantile is known to four decimals");
}

QTEST_GUILESS_MAIN(TestRoadAdmissibleForm)
#include "tst_roadadmissibleform.moc"
