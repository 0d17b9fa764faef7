// The frost calculation through the built kernel: the default structure end to end against the surface freezing
// index in closed form, the split under the platform and its absence, the stored-step estimate, the simplified
// index, a run without frost, and the failures the screen is told about.
#include "closeenough.h"
#include "frostkernelinput.h"
#include "frostkernellibrary.h"
#include "frostproject.h"
#include "frostresult.h"
#include "layer.h"
#include "materialdb.h"
#include "mirtdolvemodel.h"
#include "specialmodel.h"
#include "stdoutcapture.h"
#include "structure.h"

#include <QtTest>
#include <cmath>

namespace {

// The standard surface law T(t) = Tinf - D^2 / (t p + D), D = Tinf - T0 = -6, p = -0.833 degC/h: 1 degC at first,
// below 0 after t0 = 1.2 / |p|. Its freezing index up to t is the integral of -T from t0:
// 5 (t - t0) - (36 / |p|) ln((6 + |p| t) / (6 + |p| t0)), in degC.s.
constexpr double SLOPE = 0.0002313888888888889; // |p|, degC/s

double surfaceTemperature(double days)
{
    const double t = days * 86400.0;
    return -5.0 + 36.0 / (6.0 + SLOPE * t);
}

double surfaceFreezingIndex(double days)
{
    const double t = days * 86400.0;
    const double t0 = 1.2 / SLOPE;
    if (t <= t0)
        return 0.0;
    return (5.0 * (t - t0) - 36.0 / SLOPE * std::log((6.0 + SLOPE * t) / (6.0 + SLOPE * t0))) / 86400.0;
}

// The series a run keeps against the standard surface law (A 0.7, B 10, Ki 1): the surface temperature and freezing
// index in closed form, Iatm from Isurf, Qpf the root of the platform's freezing index, never decreasing, and Isimp
// from Qpf with the coefficients A' and B' of the layers above the platform.
void checkSeries(const FrostResult *r, double aPrime, double bPrime)
{
    const QList<double> days = r->getTabJour();
    const QList<double> isurf = r->getIsurfTab();
    const QList<double> iatm = r->getIatmTab();
    const QList<double> qpf = r->getQpfTab();
    const QList<double> isimp = r->getIsimpTab();
    const QList<double> surfaceTemps = r->getTabTetaInterSurf(3);
    const QList<double> platformIg = r->getIG(0);
    for (int i = 0; i < days.size(); ++i) {
        QCOMPARE_NEAR(surfaceTemps[i], surfaceTemperature(days[i]), 1e-9, "the surface law at the stored step");
        QCOMPARE_NEAR(isurf[i], surfaceFreezingIndex(days[i]), 0.002,
                      "trapezoids of 360 s on a law with one kink where it crosses 0");
        QCOMPARE_NEAR(iatm[i], isurf[i] / 0.7 + 10.0, 1e-9, "(Isurf / A + B) / Ki, A 0.7, B 10, Ki 1");
        QCOMPARE_NEAR(qpf[i], std::sqrt(platformIg[i]), 1e-12, "root of the platform's freezing index");
        QCOMPARE_NEAR(isimp[i], std::pow(qpf[i] * aPrime + bPrime, 2) / 0.7 + 10.0, 1e-9, "(Qpf A' + B')^2 / A + B");
        if (i > 0)
            QVERIFY2(qpf[i] >= qpf[i - 1], "a freezing index never decreases");
    }
}

} // namespace

class TestFrostCalculation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultStructure();
    void noSplit();
    void platformTemperatureAfterStructureChange();
    void storedStepEstimate_data();
    void storedStepEstimate();
    void unknownMaterial();
    void noFrost();
    void specialModelInput();
    void shallowColumn();
    void failures_data();
    void failures();
    void frostTest();

private:
    FrostProject *newProject(QObject *parent);

    MaterialDB m_materialDB;
    FrostKernelLibrary *m_kernel = nullptr;
};

void TestFrostCalculation::initTestCase()
{
    m_kernel = new FrostKernelLibrary(QStringLiteral(FROSTCORE_PATH));
}

FrostProject *TestFrostCalculation::newProject(QObject *parent)
{
    auto *p = new FrostProject(parent);
    p->setMaterialDB(&m_materialDB);
    p->setFrostKernelLibrary(m_kernel);
    return p;
}

// 0.08 / 0.13 / 0.13 m over 40 m, platform under layer 2: the platform layer is cut into 1 m and 39 m, five kernel
// layers, output heights 40, 40.13, 40.26, 40.34 m; 60 days in 14400 steps of 360 s, stored every hour (1441).
void TestFrostCalculation::defaultStructure()
{
    QObject owner;
    FrostProject *p = newProject(&owner);
    p->initDefaultStruct();

    const QList<QVector<double>> rows = p->henu();
    QCOMPARE(rows.size(), 5);
    const double thickness[] = {0.08, 0.13, 0.13, 1.0, 39.0};
    for (int i = 0; i < 5; ++i)
        QCOMPARE_NEAR(rows[i][0], thickness[i], 1e-12, "the platform layer cut 1 m under the platform");
    QCOMPARE(rows[4][1], 1300.0);
    QCOMPARE(rows[3][2], 32.0);

    FrostKernelInput in;
    const QVector<double> input = p->depla(60.0, 1.0 / 24.0);
    QVERIFY(in.read(input.constData(), input.size()));
    const QVector<double> heights{40.0, 40.13, 40.26, 40.34};
    QCOMPARE(in.outputs.size(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE_NEAR(in.outputs[i], heights[i], 1e-12, "tops of the unsplit layers from the bottom up");
    QCOMPARE(in.nodes, 2000);
    QCOMPARE(in.timeSteps(), 14400LL);
    QCOMPARE(in.storedSteps(), 1441LL);
    QCOMPARE(in.surface.code, 2);
    QCOMPARE(in.surface.slope, -SLOPE);
    QCOMPARE(in.base.values, (QVector<double>{14.0, 14.0}));
    QCOMPARE(in.initHeights.size(), 3);
    QCOMPARE(in.profileDays, (QVector<double>{0, 12, 24, 36, 48, 60}));

    QCOMPARE(p->calculateFrost(), int(FrostProject::CalculationDone));
    const FrostResult *r = p->getFrostResult();
    QCOMPARE(r->getTabJourNb(), 1441);
    QCOMPARE_NEAR(r->getTabJour().last(), 60.0, 1e-12, "the last step");
    QCOMPARE(r->getNbProfiles(), 6);
    QCOMPARE(r->getProfileTemperatures(5).size(), 2000);
    QCOMPARE(r->getIGLen(), 4);
    QCOMPARE(r->getInterfaceDepthNb(), 4);
    QCOMPARE_NEAR(r->getInterfaceDepth(3), 0.34, 1e-12, "depth of the platform's top");
    QCOMPARE_NEAR(r->getInterfaceDepthFromBase(0), 0.34, 1e-12, "output interface 0 is the platform's top");

    // bb, gb and gnt above the platform: A' = 1 + 0.008 x 34 cm, B' = 0.06 x (8 + 13) cm + 0.1 x 13 cm.
    QCOMPARE_NEAR(r->getGelCoeffA(), 1.272, 1e-12, "sum over the three layers");
    QCOMPARE_NEAR(r->getGelCoeffB(), 2.56, 1e-12, "sum over the three layers");

    checkSeries(r, 1.272, 2.56);
    if (QTest::currentTestFailed())
        return;
    const QList<double> days = r->getTabJour();
    const QList<double> isurf = r->getIsurfTab();
    const QList<double> qpf = r->getQpfTab();
    QCOMPARE_NEAR(isurf.last(), 290.48, 0.01, "the closed form at 60 days");
    QVERIFY2(qpf.last() > 0.0, "frost reaches the platform in 60 days");
    const QList<double> depth = r->getTabDepthFrost();
    QVERIFY(depth.size() >= days.size());
    QVERIFY2(depth[days.size() - 1] > 0.34, "the front is below the platform's top at 60 days");
}

// An interface exactly 1 m under the platform: no cut, "Probleme couche", only the profiles and times.
void TestFrostCalculation::noSplit()
{
    QObject owner;
    FrostProject *p = newProject(&owner);
    p->initDefaultStruct();
    Structure *s = p->getStructure();
    s->getLayer(3)->setEpaisseur(39.0);
    s->insertFrostLayer(3, 1.0, 3, QStringLiteral("NF P98-086 v2019"), -1, QString(), QStringLiteral("plateForme"),
                        1300, 32.0, 1.1, 1.8, 13);
    QCOMPARE(p->henu().size(), 5);
    p->getFrostResult()->setPointGelNb(400);
    p->getFrostResult()->setLenghtObsv(5);
    StdoutCapture capture;
    const int status = p->calculateFrost();
    const QString out = capture.text();
    QCOMPARE(status, int(FrostProject::LayerProblem));
    QCOMPARE(p->getCalculationMessage(), QStringLiteral("Probleme couche"));
    QVERIFY(out.contains(QStringLiteral("Probleme couche\n")));
    const FrostResult *r = p->getFrostResult();
    QCOMPARE(r->getTabJourNb(), 121);
    QCOMPARE(r->getNbProfiles(), 6);
    QCOMPARE(r->getIGLen(), 0);
    QVERIFY(r->getQpfTab().isEmpty());
    p->getFrostResult()->setQpfVal(0.0);
    QCOMPARE(r->getIatmVal(), 0.0);
}

// The results keep the platform interface of the structure they were made with; a structure replaced since (a project
// opened, the default structure) must not make the platform temperature be read at another interface.
void TestFrostCalculation::platformTemperatureAfterStructureChange()
{
    QObject owner;
    FrostProject *p = newProject(&owner);
    p->initDefaultStruct();
    FrostResult *r = p->getFrostResult();
    r->setIndexLayerZpf(3); // the surface, as left by a former structure
    r->setPointGelNb(400);
    r->setLenghtObsv(20);
    QCOMPARE(p->calculateFrost(), int(FrostProject::CalculationDone));
    // The platform interface is the one whose freezing index gives Qpf.
    int platform = -1;
    for (int k = 0; k < r->getQGLen(); ++k) {
        if (r->getQG(k) == r->getQpfTab())
            platform = k;
    }
    QCOMPARE(platform, 0);
    const QList<double> days = r->getTabJour();
    const QList<double> theta = r->getTabTetaInterSurf(platform);
    const QList<double> surface = r->getTabTetaInterSurf(3);
    const int step = days.size() / 2;
    QVERIFY2(std::abs(theta[step] - surface[step]) > 0.1, "the platform and the surface differ at mid-run");
    r->setTimeVal(days[step]);
    QCOMPARE_NEAR(r->getTetaInterSurfVal(), theta[step], 1e-12, "the pick at a stored time reads that step");
}

// Stored every hour, 165 days keep the estimate within 99950 and run; 166 days stop before the kernel is called.
void TestFrostCalculation::storedStepEstimate_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("status");
    QTest::newRow("165 days") << 165.0 << int(FrostProject::CalculationDone);
    QTest::newRow("166 days") << 166.0 << int(FrostProject::TooManyStoredSteps);
}

void TestFrostCalculation::storedStepEstimate()
{
    QFETCH(double, length);
    QFETCH(int, status);
    QObject owner;
    FrostProject *p = newProject(&owner);
    p->initDefaultStruct();
    p->getFrostResult()->setPointGelNb(400);
    p->getFrostResult()->setLenghtObsv(length);
    QVERIFY((p->calculateParamSize(length, 1.0 / 24.0, 400) == -999) == (status != 0));
    StdoutCapture capture;
    const int result = p->calculateFrost();
    const QString out = capture.text();
    QVERIFY2(result == status, qPrintable(p->getCalculationMessage()));
    if (status == 0) {
        QCOMPARE(p->getFrostResult()->getTabJourNb(), 165 * 24 + 1);
        return;
    }
    QCOMPARE(p->getCalculationMessage(), QStringLiteral("ERREUR calcul nstevo"));
    QVERIFY(out.contains(QStringLiteral("ERREUR calcul nstevo\n")));
    QVERIFY(!out.contains(QStringLiteral("dll_noyauGel5")));
    QCOMPARE(p->getFrostResult()->getTabJourNb(), 0);
}

// A layer above the platform whose frost material has no coefficients ("sb", category 3): A' = B' = 0, Isimp = B. The
// layer under it is dry (a water content of 0), which the calculation takes too.
void TestFrostCalculation::unknownMaterial()
{
    QObject owner;
    FrostProject *p = newProject(&owner);
    p->initDefaultStruct();
    p->getStructure()->getLayer(1)->setBibNumMatType(3);
    p->getStructure()->getLayer(2)->setW(0.0);
    p->getFrostResult()->setPointGelNb(400);
    p->getFrostResult()->setLenghtObsv(5);
    QCOMPARE(p->calculateFrost(), int(FrostProject::CalculationDone));
    QCOMPARE(p->getFrostResult()->getGelCoeffA(), 0.0);
    QCOMPARE(p->getFrostResult()->getGelCoeffB(), 0.0);
    for (double v : p->getFrostResult()->getIsimpTab())
        QCOMPARE_NEAR(v, 10.0, 1e-12, "B of the standard model");
}

// A warm surface: no front, one depth of 0 per stored step; no freezing index.
void TestFrostCalculation::noFrost()
{
    QObject owner;
    FrostProject *p = newProject(&owner);
    p->initDefaultStruct();
    p->setIsSpecialModel(true);
    SpecialModel *m = p->getSpecialModel();
    m->modifTabTempInit(-1, 0.0, 5.0);
    m->modifTabTempInit(-1, 40.34, 10.0);
    m->modifTabTempSurf(-1, 0.0, 5.0);
    m->modifTabTempSurf(-1, 60.0, 8.0);
    m->modifTabTempBase(-1, 0.0, 10.0);
    m->modifTabTempBase(-1, 60.0, 10.0);
    p->getFrostResult()->setPointGelNb(400);
    QCOMPARE(p->calculateFrost(), int(FrostProject::CalculationDone));
    const FrostResult *r = p->getFrostResult();
    QCOMPARE(r->getTabDepthFrost().size(), r->getTabJourNb());
    for (double d : r->getTabDepthFrost())
        QCOMPARE(d, 0.0);
    for (double v : r->getQpfTab())
        QCOMPARE(v, 0.0);
}

// The special model's tables go to the kernel: the initial profile deepest first at heights H - depth, the surface
// as a series or as the hyperbola in degC per second, the base as a series.
void TestFrostCalculation::specialModelInput()
{
    QObject owner;
    FrostProject *p = newProject(&owner);
    p->initDefaultStruct();
    p->setIsSpecialModel(true);
    p->initSpecialModelWithStandardCil();
    FrostKernelInput in;
    QVector<double> v = p->depla(60.0, 1.0 / 24.0);
    QVERIFY(in.read(v.constData(), v.size()));
    QCOMPARE(in.initHeights.size(), 3);
    QCOMPARE_NEAR(in.initHeights[0], 40.34 - 40.34, 1e-12, "deepest point first");
    QCOMPARE_NEAR(in.initHeights[1], 40.34 - 10.34, 1e-12, "H - depth");
    QCOMPARE_NEAR(in.initHeights[2], 40.34, 1e-12, "the surface");
    QCOMPARE(in.initTemps, (QVector<double>{14.0, 14.0, 1.0}));
    QCOMPARE(in.surface.code, 2);
    QCOMPARE_NEAR(in.surface.slope, -20.0 / 86400.0, 1e-18, "degC per day to degC per second");
    QCOMPARE(in.base.times, (QVector<double>{0.0, 60.0}));

    p->getSpecialModel()->setIsSeriePointsSurface(true);
    p->getSpecialModel()->modifTabTempSurf(-1, 0.0, 1.0);
    p->getSpecialModel()->modifTabTempSurf(-1, 60.0, -5.0);
    v = p->depla(60.0, 1.0 / 24.0);
    QVERIFY(in.read(v.constData(), v.size()));
    QCOMPARE(in.surface.code, 1);
    QCOMPARE(in.surface.values, (QVector<double>{1.0, -5.0}));
    p->getFrostResult()->setPointGelNb(400);
    QCOMPARE(p->calculateFrost(), int(FrostProject::CalculationDone));
}

// A column no deeper than the standard profile's deep point: the profile goes straight from the base to the surface.
void TestFrostCalculation::shallowColumn()
{
    QObject owner;
    FrostProject *p = newProject(&owner);
    p->initDefaultStruct();
    p->getStructure()->getLayer(3)->setEpaisseur(20.0);
    FrostKernelInput in;
    const QVector<double> v = p->depla(60.0, 1.0 / 24.0);
    QVERIFY(in.read(v.constData(), v.size()));
    QCOMPARE(in.initHeights.size(), 2);
    QCOMPARE_NEAR(in.initHeights[1], 20.34, 1e-12, "the surface");
    p->getFrostResult()->setPointGelNb(400);
    p->getFrostResult()->setLenghtObsv(5);
    QCOMPARE(p->calculateFrost(), int(FrostProject::CalculationDone));
}

// Each failure leaves the results empty and tells the screen why.
void TestFrostCalculation::failures_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    QTest::newRow("no kernel") << "kernel" << int(FrostProject::NoKernel)
                               << "Problem : subroutine subroutine_test not loaded";
    QTest::newRow("16 kernel layers") << "layers" << int(FrostProject::InvalidLayer)
                                      << "La structure a 15 couches, 16 avec la découpe à 1 m sous la plateforme : le "
                                         "calcul au gel en prend 15 au plus.";
    // The kernel's own refusals in the page's words, with their code: 2000 nodes at 5 mm cover about 10 m above the
    // last layer.
    QTest::newRow("too thick above the last layer") << "mesh" << int(FrostProject::KernelError)
                                                    << "Erreur du noyau gel 11 : les couches au-dessus de la dernière "
                                                       "sont trop épaisses pour les nœuds du maillage";
    // Kcr out of the bounds of the coefficient A it is, however it was set.
    QTest::newRow("Kcr 0")
        << "a" << int(FrostProject::InvalidCoefficients)
        << "Kcr vaut 0, hors de [0,3 ; 3] : la relation Ia = (Is / Kcr + B) / Ki n'a de sens que dans "
           "cet intervalle.";
    QTest::newRow("Kcr 1e308") << "kcr 1e308" << int(FrostProject::InvalidCoefficients) << "Kcr vaut 1e+308, hors de";
    // Special hypotheses their own check refuses give no verdict, whatever their validation flag says; each says the
    // value at fault rather than leaving it to a kernel code.
    QTest::newRow("special A 0.2, B 60, not validated")
        << "special a b" << int(FrostProject::InvalidSpecialModel)
        << "Le coefficient A des hypothèses spéciales vaut 0,2, hors de [0,3 ; 3] : la relation Ia = (Is / A + B) / Ki "
           "n'a de sens que dans cet intervalle.";
    QTest::newRow("special B 60, validated") << "special b" << int(FrostProject::InvalidSpecialModel)
                                             << "Le coefficient B des hypothèses spéciales vaut 60, hors de [-50 ; 50]";
    QTest::newRow("special initial profile of one point")
        << "special one point" << int(FrostProject::InvalidSpecialModel)
        << "Le profil des températures initiales To = f(z) des hypothèses spéciales n'a qu'un point : il en faut deux "
           "au moins pour le calcul au gel.";
    QTest::newRow("special initial profile of no point")
        << "special no point" << int(FrostProject::InvalidSpecialModel)
        << "Le profil des températures initiales To = f(z) des hypothèses spéciales n'a aucun point";
    QTest::newRow("special base of one point") << "special base" << int(FrostProject::InvalidSpecialModel)
                                               << "La courbe d'évolution de la température à la base Tb = f(t) doit "
                                                  "comporter 2 points au minimum.";
    QTest::newRow("Ki 0") << "ki" << int(FrostProject::InvalidCoefficients) << "Ki (0)";
    QTest::newRow("platform under the last layer") << "platform" << int(FrostProject::NoStructure) << "plate-forme";
    QTest::newRow("empty structure") << "empty" << int(FrostProject::NoStructure) << "structure";
    // A layer value the kernel cannot mesh or conduct heat with (a file, or a user library's blank cell, can bring
    // one): refused before the kernel, naming the layer by its number and material.
    QTest::newRow("thickness 0") << "thickness" << int(FrostProject::InvalidLayer)
                                 << "La couche 2 (gb) a une épaisseur de 0 m : le calcul au gel demande une épaisseur "
                                    "positive à chaque couche.";
    QTest::newRow("density 0") << "ro" << int(FrostProject::InvalidLayer)
                               << "La couche 3 (gnt) a une masse volumique ρ de 0 kg/m3";
    QTest::newRow("water content -1") << "w" << int(FrostProject::InvalidLayer)
                                      << "La couche 1 (bb) a une teneur en eau W de -1 %";
    QTest::newRow("unfrozen conductivity 0") << "ldang" << int(FrostProject::InvalidLayer)
                                             << "La couche 4 (solA) a une conductivité thermique λng de 0 W/m.°C";
    QTest::newRow("frozen conductivity 0, no library")
        << "ldag" << int(FrostProject::InvalidLayer) << "La couche 2 (bitum) a une conductivité thermique λg de 0";
}

void TestFrostCalculation::failures()
{
    QFETCH(QString, what);
    QFETCH(int, status);
    QFETCH(QString, message);

    QObject owner;
    FrostProject *p = newProject(&owner);
    FrostKernelLibrary missing{QString()};
    p->initDefaultStruct();
    if (what == "kernel") {
        p->setFrostKernelLibrary(&missing);
    } else if (what == "layers") {
        Structure *s = p->getStructure();
        while (s->getLayerNb() < 15)
            s->insertFrostLayer(0, 0.05, 3, QStringLiteral("NF P98-086 v2019"), -1, QString(), QStringLiteral("bitum"),
                                2350, 1.0, 2.0, 2.1, 0);
        s->setIndexLayerZpf(13);
    } else if (what == "a") {
        p->getMirtDolveModel()->setA(0.0);
    } else if (what == "kcr 1e308") {
        p->getMirtDolveModel()->setA(1e308);
    } else if (what.startsWith(QLatin1String("special"))) {
        p->setIsSpecialModel(true);
        p->initSpecialModelWithStandardCil();
        SpecialModel *m = p->getSpecialModel();
        m->setIsValide(what != QLatin1String("special a b"));
        if (what == QLatin1String("special a b"))
            m->setA(0.2);
        if (what == QLatin1String("special a b") || what == QLatin1String("special b"))
            m->setB(60.0);
        while (m->getPointsInitNb() > (what == QLatin1String("special one point") ? 1 : 0) &&
               what.endsWith(QLatin1String("point")))
            m->removePointInit(m->getPointsInitNb() - 1);
        if (what == QLatin1String("special base"))
            m->removePointBase(1);
    } else if (what == "ki") {
        p->setKi(0.0);
    } else if (what == "mesh") {
        p->getStructure()->getLayer(2)->setEpaisseur(12.0);
    } else if (what == "thickness") {
        p->getStructure()->getLayer(1)->setEpaisseur(0.0);
    } else if (what == "ro") {
        p->getStructure()->getLayer(2)->setRo(0.0);
    } else if (what == "w") {
        p->getStructure()->getLayer(0)->setW(-1.0);
    } else if (what == "ldang") {
        p->getStructure()->getLayer(3)->setLdang(0.0);
    } else if (what == "ldag") {
        p->getStructure()->getLayer(1)->setBibNum(0);
        p->getStructure()->getLayer(1)->setLdag(0.0);
    } else if (what == "platform") {
        // No action puts the mark there; a structure whose layers say so anyway is refused.
        p->getStructure()->getLayer(2)->setZpf(false);
        p->getStructure()->getLayer(3)->setZpf(true);
    } else {
        p->initStructure();
    }
    p->getFrostResult()->setPointGelNb(400);
    p->getFrostResult()->setLenghtObsv(5);
    StdoutCapture capture;
    const int result = p->calculateFrost();
    capture.finish();
    QCOMPARE(result, status);
    QVERIFY2(p->getCalculationMessage().contains(message), qPrintable(p->getCalculationMessage()));
    QCOMPARE(p->getFrostResult()->getTabJourNb(), 0);
    QCOMPARE(p->getFrostResult()->getIGLen(), 0);
}

// The known column appended to a new project's empty structure: 0.08 / 0.13 / 0.2 m over 40 m, the platform under the
// third layer (0.41 m); gb, eme, solA and bcr of the library, so that the simplified index has no coefficients (solA
// lies above the platform). The run is read back as for any structure.
void TestFrostCalculation::frostTest()
{
    QObject owner;
    FrostProject *p = newProject(&owner);
    p->getFrostResult()->setPointGelNb(400);
    p->getFrostResult()->setLenghtObsv(10);
    QCOMPARE(p->frostTest(), int(FrostProject::CalculationDone));

    const Structure *s = p->getStructure();
    QCOMPARE(s->getLayerNb(), 4);
    QCOMPARE(s->getIndexLayerZpf(), 2);
    QCOMPARE_NEAR(s->getDepthZpf(), 0.41, 1e-12, "0.08 + 0.13 + 0.2");
    const int categories[] = {1, 2, 13, 14};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(s->getLayer(i)->getBibNumMatType(), categories[i]);
    const QList<QVector<double>> rows = p->henu();
    const double thickness[] = {0.08, 0.13, 0.2, 1.0, 39.0};
    QCOMPARE(rows.size(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE_NEAR(rows[i][0], thickness[i], 1e-12, "the 40 m layer cut 1 m under the platform");

    const FrostResult *r = p->getFrostResult();
    QCOMPARE(r->getTabJourNb(), 10 * 24 + 1);
    QCOMPARE(r->getIGLen(), 4);
    const double depths[] = {0.0, 0.08, 0.21, 0.41};
    for (int i = 0; i < 4; ++i)
        QCOMPARE_NEAR(r->getInterfaceDepth(i), depths[i], 1e-12, "tops of the layers, surface first");
    QCOMPARE(r->getGelCoeffA(), 0.0);
    QCOMPARE(r->getGelCoeffB(), 0.0);
    // No coefficients: Isimp is (0 Qpf + 0)^2 / A + B throughout.
    checkSeries(r, 0.0, 0.0);
    if (QTest::currentTestFailed())
        return;
    const QList<double> isurf = r->getIsurfTab();
    QCOMPARE_NEAR(isurf.last(), surfaceFreezingIndex(10.0), 0.002, "the closed form at 10 days");
    QVERIFY2(surfaceFreezingIndex(10.0) > 40.0, "a real winter at the surface");
}

QTEST_GUILESS_MAIN(TestFrostCalculation)
#include "tst_frostcalculation.moc"
