// The automatic thickness e: the design value under the standard twin wheel against Boussinesq's half-space
// solution, and the search on a road structure through the built elastic kernel.
#include "closeenough.h"
#include "frostproject.h"
#include "layer.h"
#include "mechkernellibrary.h"
#include "qpf.h"
#include "stdoutcapture.h"
#include "structure.h"

#include <QtTest>
#include <array>
#include <cmath>

namespace {

const double PI = std::acos(-1.0);
constexpr double E = 1000.0; // MPa
constexpr double NU = 0.35;
constexpr double A = 0.125; // load radius, m
constexpr double Q = 0.662; // MPa
constexpr double SPACING = 0.375;

// Stresses (compression positive, MPa) at (x, 0, z) in a homogeneous half-space under the two discs centred at
// x = 0 and x = SPACING, by integrating Boussinesq's point-load solution over each disc (midpoint rule in polar
// coordinates, 400 x 400 cells). Returns xx (along the axle line), yy (across it) and zz.
std::array<double, 3> halfSpace(double x, double z)
{
    std::array<double, 3> s{0.0, 0.0, 0.0};
    const int nr = 400;
    const int na = 400;
    for (double cx : {0.0, SPACING}) {
        for (int i = 0; i < nr; ++i) {
            const double rho = A * (i + 0.5) / nr;
            for (int j = 0; j < na; ++j) {
                const double psi = 2.0 * PI * (j + 0.5) / na;
                const double p = Q * rho * (A / nr) * (2.0 * PI / na);
                const double dx = x - (cx + rho * std::cos(psi));
                const double dy = -rho * std::sin(psi);
                const double r2 = dx * dx + dy * dy;
                const double big = std::sqrt(r2 + z * z);
                // Tension positive, radial and tangential about the point load.
                const double srr = p / (2 * PI) * (-3 * r2 * z / std::pow(big, 5) + (1 - 2 * NU) / (big * (big + z)));
                const double stt = p * (1 - 2 * NU) / (2 * PI) * (z / std::pow(big, 3) - 1 / (big * (big + z)));
                const double szz = -3 * p * z * z * z / (2 * PI * std::pow(big, 5));
                const double c2 = r2 > 0 ? dx * dx / r2 : 1.0;
                const double s2 = r2 > 0 ? dy * dy / r2 : 0.0;
                s[0] -= srr * c2 + stt * s2;
                s[1] -= srr * s2 + stt * c2;
                s[2] -= szz;
            }
        }
    }
    return s;
}

QVector<double> layer(double thickness, double modulus, double nu, int code)
{
    return {thickness, modulus, nu, double(code)};
}

} // namespace

class TestFrostCalculateE : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void axleResponse_data();
    void axleResponse();
    void roadStructure();
    void noTensionRaised_data();
    void eBelowHalfAMillimetre();
    void noTensionRaised();
    void refused_data();
    void refused();
    void currentOnlyForItsInputs_data();
    void eBeyondOneMetre();
    void currentOnlyForItsInputs();

private:
    MechKernelLibrary *m_kernel = nullptr;
};

void TestFrostCalculateE::initTestCase()
{
    StdoutCapture quiet;
    m_kernel = new MechKernelLibrary(QStringLiteral(ELASTCORE_PATH));
}

void TestFrostCalculateE::cleanupTestCase()
{
    delete m_kernel;
}

// Three identical bonded layers are a half-space: the design value at the bottom of layer 1 (0.3 m deep) is the
// most tensile horizontal stress, or strain, under a wheel and midway between the wheels.
void TestFrostCalculateE::axleResponse_data()
{
    QTest::addColumn<int>("criterion");
    QTest::newRow("stress") << 0;
    QTest::newRow("strain") << 1;
}

void TestFrostCalculateE::axleResponse()
{
    QFETCH(int, criterion);
    FrostProject p;
    p.setMechKernelLibrary(m_kernel);
    const QList<QVector<double>> layers{layer(0.1, E, NU, 1), layer(0.2, E, NU, 1), layer(0, E, NU, 0)};
    double value = 0.0;
    StdoutCapture quiet;
    const bool computed = p.computeStdAxleResponse(layers, 1, criterion, value);
    quiet.finish();
    QVERIFY(computed);

    const std::array<double, 3> wheel = halfSpace(0.0, 0.3);
    const std::array<double, 3> middle = halfSpace(SPACING / 2, 0.3);
    double expected;
    if (criterion == 0) {
        expected = std::min({wheel[0], wheel[1], middle[0], middle[1]});
    } else {
        auto strain = [](const std::array<double, 3> &s, int a) { return (s[a] - NU * (s[1 - a] + s[2])) * 1e6 / E; };
        expected = std::min({strain(wheel, 0), strain(wheel, 1), strain(middle, 0), strain(middle, 1)});
    }
    QVERIFY2(expected < 0.0, "tension at 0.3 m under the axle");
    QCOMPARE_NEAR_REL(value, expected, 0.01,
                      "the kernel's layered integral against a 400 x 400 quadrature of the point-load solution");
}

// A road structure with its platform under layer 2: the soft layer (a tenth of the platform's modulus) goes on the
// platform; the value rises by 5 % within the pairs left, the structure itself is untouched.
void TestFrostCalculateE::roadStructure()
{
    QObject owner;
    auto *s = new Structure(&owner);
    s->addLayer(0.06, 5400, 0.35, 0, QString(), 0, QString(), QStringLiteral("bitum"), 15, 10, 1, 0);
    s->addLayer(0.12, 9300, 0.35, 0, QString(), 0, QString(), QStringLiteral("bitum"), 15, 10, 1, 0);
    s->addLayer(0.20, 400, 0.35, 0, QString(), 0, QString(), QStringLiteral("gntSo"), 15, 10, 1, 0);
    s->addLayer(10, 50, 0.35, 0, QString(), 0, QString(), QStringLiteral("plateforme"), 15, 10, 0, 0);
    s->setIndexLayerZpf(2);
    FrostProject p;
    p.setMechKernelLibrary(m_kernel);
    p.setStructure(s);

    for (int criterion : {0, 1}) {
        StdoutCapture quiet;
        p.calculateE(s, 1, criterion);
        quiet.finish();
        const int n = p.getEn();
        QVERIFY2(n > 2, "the unchanged structure and at least one thickness");
        QCOMPARE(p.getEl(0), 0.0);
        QList<QVector<double>> copy;
        for (int i = 0; i < s->getLayerNb(); ++i)
            copy << layer(s->getLayer(i)->getEpaisseur(), s->getLayer(i)->getModule(), 0.35,
                          s->getLayer(i)->getInterface());
        double m = 0.0;
        QVERIFY(p.computeStdAxleResponse(copy, 1, criterion, m));
        QCOMPARE_NEAR(p.getSl(0), m, 0.0, "the unchanged structure's value comes first");
        QVERIFY2(m < 0.0, "tension at the bottom of the base");
        QVERIFY2(p.getEFound(), qPrintable(p.getEMessage()));
        QCOMPARE(p.getEMessage(), QString());
        QCOMPARE_NEAR(p.getEl(1), 0.01, 1e-12, "the first thickness tried");
        // Found: within 0.001 of 1.05 m, or the last coarse thickness when the search stopped there.
        QVERIFY2(
            std::fabs(p.getSl(n - 1) - 1.05 * m) <= 0.001 || n >= 50,
            qPrintable(QString("last pair %1 m, %2; target %3").arg(p.getEl(n - 1)).arg(p.getSl(n - 1)).arg(1.05 * m)));
        // The value with the soft layer of the thickness found, recomputed independently of the search.
        QList<QVector<double>> withSoft = copy;
        withSoft.insert(3, layer(p.getEl(n - 1), 5.0, 0.35, 1));
        double again = 0.0;
        QVERIFY(p.computeStdAxleResponse(withSoft, 1, criterion, again));
        QCOMPARE_NEAR(again, p.getSl(n - 1), 1e-12, "the pair is the value at that thickness");
    }
    QCOMPARE(s->getLayerNb(), 4);
    QCOMPARE(s->getLayer(3)->getEpaisseur(), 10.0);
}

// e raises a tension at the bottom of the chosen layer by 5 %. Bottoms of an 8 cm surface course bonded to the base:
// in compression on a weak platform (no tension to raise, so no search), in a slight tension on a stiffer one that
// the soft layer turns into a compression of more than 5 % of it (no raise, however large). Neither gives an e, and
// the message says why with the value at the bottom of the layer.
void TestFrostCalculateE::noTensionRaised_data()
{
    QTest::addColumn<double>("platform"); // MPa
    QTest::addColumn<QString>("said");
    QTest::newRow("compression") << 50.0 << "ce n'est pas une traction";
    QTest::newRow("tension turned into compression") << 120.0 << "aucune couche ajoutée de moins de 10,00 m";
}

void TestFrostCalculateE::noTensionRaised()
{
    QFETCH(double, platform);
    QFETCH(QString, said);
    QObject owner;
    auto *s = new Structure(&owner);
    s->addLayer(0.08, 5500, 0.35, 0, QString(), 0, QString(), QStringLiteral("bitum"), 15, 10, 1, 0);
    s->addLayer(0.13, 5500, 0.35, 0, QString(), 0, QString(), QStringLiteral("bitum"), 15, 10, 1, 0);
    s->addLayer(0.13, 600, 0.35, 0, QString(), 0, QString(), QStringLiteral("gntSo"), 15, 10, 1, 0);
    s->addLayer(10, platform, 0.35, 0, QString(), 0, QString(), QStringLiteral("plateforme"), 15, 10, 0, 0);
    s->setIndexLayerZpf(2);
    FrostProject p;
    p.setMechKernelLibrary(m_kernel);
    p.setStructure(s);
    StdoutCapture quiet;
    p.calculateE(s, 0, 1);
    quiet.finish();
    QVERIFY(!p.getEFound());
    const double m = p.getSl(0);
    QVERIFY2(platform < 100 ? m > 0 : m < 0, qPrintable(QString::number(m)));
    QVERIFY2(
        p.getEMessage().startsWith(QStringLiteral("À la base de la couche 1, εT = %1 µdef")
                                       .arg(QString::number(m, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')))),
        qPrintable(p.getEMessage()));
    QVERIFY2(p.getEMessage().contains(said), qPrintable(p.getEMessage()));
    if (m > 0) {
        QCOMPARE(p.getEn(), 1);
        return;
    }
    // Every thickness up to 10 m tried; some turned the tension into a compression larger than 1.05 m.
    QCOMPARE(p.getEn(), 1001);
    bool crossed = false;
    for (int i = 1; i < p.getEn(); ++i) {
        QVERIFY2(p.getSl(i) > 1.05 * m, "no tension raised by 5 %");
        crossed = crossed || p.getSl(i) >= -1.05 * m;
    }
    QVERIFY(crossed);
}

// The platform top right under a 12 cm surface course whose bottom is barely in tension: the soft layer, a tenth of
// the base's modulus, lies against it and raises the tension 5 % within a fraction of a millimetre. The search ends
// there as the procedure says (within 0.001 of 1.05 m), e is kept, and the message gives it in millimetres and says it
// counts as 0.000 m.
void TestFrostCalculateE::eBelowHalfAMillimetre()
{
    QObject owner;
    auto *s = new Structure(&owner);
    s->addLayer(0.12, 5500, 0.35, 0, QString(), 0, QString(), QStringLiteral("bitum"), 15, 10, 1, 0);
    s->addLayer(0.13, 5500, 0.35, 0, QString(), 0, QString(), QStringLiteral("bitum"), 15, 10, 1, 0);
    s->addLayer(0.13, 600, 0.35, 0, QString(), 0, QString(), QStringLiteral("gntSo"), 15, 10, 1, 0);
    s->addLayer(10, 50, 0.35, 0, QString(), 0, QString(), QStringLiteral("plateforme"), 15, 10, 0, 0);
    for (int i = 0; i < 4; ++i)
        s->getLayer(i)->setInterface(1);
    s->setIndexLayerZpf(0);
    FrostProject p;
    p.setMechKernelLibrary(m_kernel);
    p.setStructure(s);
    StdoutCapture quiet;
    p.calculateE(s, 0, 1);
    quiet.finish();
    const int n = p.getEn();
    const double m = p.getSl(0);
    const double e = p.getEl(n - 1);
    QVERIFY2(m < 0.0 && m > -20.0, qPrintable(QString::number(m)));
    QVERIFY2(p.getEFound(), qPrintable(p.getEMessage()));
    QVERIFY2(e > 0.0 && e < 0.0005, qPrintable(QString::number(e)));
    QCOMPARE_NEAR(p.getSl(n - 1), 1.05 * m, 0.001, "the search stops within 0.001 of the target");
    // Recomputed apart from the search: half a millimetre of soft layer already gives more than 5 %.
    const QList<QVector<double>> withSoft{layer(0.12, 5500, 0.35, 1), layer(0.0005, 550, 0.35, 1),
                                          layer(0.13, 5500, 0.35, 1), layer(0.13, 600, 0.35, 1), layer(0, 50, 0.35, 0)};
    double atHalf = 0.0;
    QVERIFY(p.computeStdAxleResponse(withSoft, 0, 1, atHalf));
    QVERIFY2(atHalf < 1.05 * m, qPrintable(QString("%1 at 0.5 mm, target %2").arg(atHalf).arg(1.05 * m)));
    // The message's numbers with the decimal mark of the French interface.
    const QString mm = QString::number(e * 1000.0, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(','));
    QCOMPARE(p.getEMessage(),
             QStringLiteral("e = %1 mm, moins d'un demi-millimètre, compte pour 0,000 m : à la base de "
                            "la couche 1, εT = %2 µdef, une couche ajoutée de %1 mm l'augmente déjà "
                            "de 5 %.")
                 .arg(mm, QString::number(m, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','))));
}

// Nothing computed, no pair: 18 layers (the soft one would make 19), a layer or platform outside the structure, a
// criterion other than 0 and 1, no elastic kernel.
void TestFrostCalculateE::refused_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("18 layers") << "layers18";
    QTest::newRow("layer index beyond") << "layer";
    QTest::newRow("platform under the last layer") << "platform";
    QTest::newRow("criterion 2") << "criterion";
    QTest::newRow("no kernel") << "kernel";
    QTest::newRow("a platform of modulus 0") << "modulus";
}

void TestFrostCalculateE::refused()
{
    QFETCH(QString, what);
    QObject owner;
    auto *s = new Structure(&owner);
    const int layers = what == "layers18" ? 18 : 4;
    for (int i = 0; i < layers; ++i)
        s->addLayer(i + 1 < layers ? 0.05 : 10, 1000, 0.35, 0, QString(), 0, QString(), QStringLiteral("bitum"), 15, 10,
                    1, 0);
    s->setIndexLayerZpf(2);
    // No action puts the mark on the platform; a structure whose layers say so anyway is refused.
    if (what == "platform") {
        s->getLayer(2)->setZpf(false);
        s->getLayer(layers - 1)->setZpf(true);
    }
    if (what == "modulus")
        s->getLayer(layers - 1)->setModule(0.0);
    FrostProject p;
    MechKernelLibrary missing{QString()};
    p.setMechKernelLibrary(what == "kernel" ? &missing : m_kernel);
    p.setStructure(s);
    StdoutCapture quiet;
    p.calculateE(s, what == "layer" ? 3 : 1, what == "criterion" ? 2 : 0);
    quiet.finish();
    QCOMPARE(p.getEn(), 0);
    QCOMPARE(p.getEl(0), -1.0);
    QVERIFY(!p.getECurrent(s, what == "layer" ? 3 : 1, what == "criterion" ? 2 : 0));
    // What a user can come to (a platform without a material, a kernel missing) is said on the page; a modulus not
    // given is named so, not by the 0 that marks it.
    if (what == "modulus")
        QCOMPARE(p.getEMessage(),
                 QStringLiteral("Couche 4 : module à saisir, ν 0,350 : le calcul élastique ne la prend "
                                "pas, e n'est pas calculée. Donnez-lui un matériau routier ou un "
                                "module et un ν sur la page Structure du calcul mécanique."));
    if (what == "kernel")
        QCOMPARE(p.getEMessage(), QStringLiteral("Le calcul élastique n'a pas abouti : e n'est pas calculée."));
}

// The pairs of e belong to the structure, platform, layer and criterion they were computed from: the Qpf page computes
// them again once any of these changed.
void TestFrostCalculateE::currentOnlyForItsInputs_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("current");
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("the criterion") << "criterion" << false;
    QTest::newRow("the layer") << "layer" << false;
    QTest::newRow("a thickness") << "thickness" << false;
    QTest::newRow("a modulus") << "modulus" << false;
    QTest::newRow("a bond") << "interface" << false;
    QTest::newRow("the platform's place") << "platform" << false;
    // Frost values do not act on the elastic response, nor the platform's thickness, which the calculation takes as
    // semi-infinite and which differs between the road and the frost forms of one structure.
    QTest::newRow("a density") << "density" << true;
    QTest::newRow("the platform's thickness") << "platform thickness" << true;
}

void TestFrostCalculateE::currentOnlyForItsInputs()
{
    QFETCH(QString, change);
    QFETCH(bool, current);
    QObject owner;
    auto *s = new Structure(&owner);
    for (int i = 0; i < 4; ++i)
        s->addLayer(i < 3 ? 0.1 : 10, i < 3 ? 5000 : 50, 0.35, 0, QString(), 0, QString(), QStringLiteral("bitum"), 15,
                    10, 1, 0);
    s->setIndexLayerZpf(2);
    FrostProject p;
    p.setMechKernelLibrary(m_kernel);
    p.setStructure(s);
    StdoutCapture quiet;
    p.calculateE(s, 1, 0);
    quiet.finish();
    QVERIFY(p.getEn() > 0);
    int layer = 1;
    int criterion = 0;
    if (change == "criterion")
        criterion = 1;
    else if (change == "layer")
        layer = 0;
    else if (change == "thickness")
        s->getLayer(0)->setEpaisseur(0.12);
    else if (change == "modulus")
        s->getLayer(3)->setModule(60);
    else if (change == "interface")
        s->getLayer(1)->setInterface(2);
    else if (change == "platform")
        s->setIndexLayerZpf(1);
    else if (change == "density")
        s->getLayer(2)->setRo(1800);
    else if (change == "platform thickness")
        s->getLayer(3)->setEpaisseur(1.2);
    QCOMPARE(p.getECurrent(s, layer, criterion), current);
}

// The bottom of a surface course sliding on a stiff cement-bound base over an untreated layer: a soft layer on the
// platform raises its strain by 5 % only at 1.37 m. That e is kept as found, and shown; Qm, which takes an e of at
// most 1 m as a typed one, and so Qpf are not computed for a thick pavement, and the project says why.
void TestFrostCalculateE::eBeyondOneMetre()
{
    QObject owner;
    auto *s = new Structure(&owner);
    s->addLayer(0.08, 5500, 0.35, 0, QString(), 0, QString(), QStringLiteral("bitum"), 15, 10, 0, 0);
    s->addLayer(0.25, 20000, 0.25, 0, QString(), 0, QString(), QStringLiteral("trait"), 15, 10, 1, 0);
    s->addLayer(0.30, 200, 0.35, 0, QString(), 0, QString(), QStringLiteral("gntSo"), 15, 10, 1, 0);
    s->addLayer(10, 50, 0.35, 0, QString(), 0, QString(), QStringLiteral("plateforme"), 15, 10, 0, 0);
    s->setIndexLayerZpf(2);
    FrostProject p;
    p.setMechKernelLibrary(m_kernel);
    p.setStructure(s);
    Qpf *q = p.getQpf();
    q->setConfigPlatForm(Qpf::SGt);
    q->setPSGT(0.2);
    q->setIsHeavyRoadWay(true);
    StdoutCapture quiet;
    p.calculateAutomaticE(0, 1);
    quiet.finish();
    QVERIFY2(p.getEFound(), qPrintable(p.getEMessage()));
    QCOMPARE_NEAR(q->getE(), 1.37, 1e-12, "the e found, to the millimetre");
    QCOMPARE(q->getQm(), -1.0);
    QCOMPARE(q->getQpf(), -1.0);
    QVERIFY2(p.getEMessage().startsWith(QStringLiteral("e = 1,370 m dépasse 1 m")), qPrintable(p.getEMessage()));
    // A thin pavement takes no e: its Qpf stands.
    q->setIsHeavyRoadWay(false);
    QCOMPARE_NEAR(q->getQpf(), 4.0, 1e-12, "Qg alone");
}

QTEST_GUILESS_MAIN(TestFrostCalculateE)
#include "tst_frostcalculatee.moc"
