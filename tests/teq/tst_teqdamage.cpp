#include "avstdroad.h"
#include "canvasdata.h"
#include "closeenough.h"
#include "jumelage.h"
#include "layer.h"
#include "materialdb.h"
#include "mechkernellibrary.h"
#include "projetteq.h"
#include "structure.h"
#include "thetadata.h"
#include "trafficdata.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

class TstTEqDamage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void uniformProfileFindsItsTemperature_data();
    void uniformProfileFindsItsTemperature();
    void resultTextAndExport();
    void refusals_data();
    void refusals();
    void zeroTrafficReportsMidTwin();
    void stateOfResultsAfterRefusal();

private:
    QUrl data(const char *name) const { return QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/") + name); }
    std::unique_ptr<MechKernelLibrary> m_kernel;
};

void TstTEqDamage::initTestCase()
{
    m_kernel.reset(new MechKernelLibrary(QStringLiteral(ELASTCORE_PATH)));
}

void TstTEqDamage::uniformProfileFindsItsTemperature_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("yearFirst");
    QTest::addColumn<int>("profiles");
    QTest::addColumn<int>("theta");
    QTest::addColumn<int>("traffic");
    // Tuesday 15 July 2003, 14 h: trunc(0.050568754 * 100443.427) = 5079.
    QTest::newRow("one profile, layer whole") << "uniform-single.txt" << true << 1 << 15 << 5079;
    // Wednesday 16 July 2003 at 2, 6, 10, 14, 18 and 22 h: 761 + 2539 + 5925 + 5079 + 7110 + 3386.
    QTest::newRow("six profiles, sliced layer") << "uniform-day.txt" << false << 6 << 12 << 24800;
}

void TstTEqDamage::uniformProfileFindsItsTemperature()
{
    QFETCH(QString, file);
    QFETCH(bool, yearFirst);
    QFETCH(int, profiles);
    QFETCH(int, theta);
    QFETCH(int, traffic);
    MaterialDB db;
    ProjetTEq p(nullptr, &db, m_kernel.get());
    const QUrl url = QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/") + file);
    QCOMPARE(yearFirst ? p.getThetaData()->loadThetaDataFSF(url) : p.getThetaData()->loadThetaDataFF(url), 1);
    QCOMPARE(p.getThetaData()->getNbProfiles(), profiles);
    p.calculateDam();
    QCOMPARE(p.getCalcError(), QString());
    QCOMPARE(p.totalTraffic(), traffic);
    const int P = p.getThetaData()->getSubPlansToCalculate().size();
    QCOMPARE(P, 2);
    QCOMPARE(p.kernelCalls(), 3L * (profiles + 71 * P));
    QCOMPARE(p.get2DDataDamage()->getNbFct(), P);
    for (int i = 0; i < P; ++i) {
        const double dmax = p.getTEqDomm(i);
        QVERIFY2(dmax > 0.0, "the default structure is damaged by the default traffic");
        const double atTheta = p.curveDamages().at(i).at(theta + 20);
        // Every sub-layer sits at theta in each profile: the uniform curve at theta repeats the same kernel runs, so
        // its damage is the cumulated one up to the rounding of the trapezoidal mean temperature.
        QCOMPARE_NEAR(atTheta / dmax, 1.0, 1e-9, "same moduli, strains and traffic");
        bool found = false;
        for (double t : p.equivalentTemperatures(i))
            found = found || std::fabs(t - theta) < 1e-6;
        QVERIFY2(found,
                 qPrintable(QStringLiteral("point %1: %2 not among the equivalent temperatures").arg(i).arg(theta)));
    }
    // A warmer, softer bituminous layer spreads the load less: the platform strain and its damage grow with θ up to
    // 40 degC, where the material's modulus table ends (above it the modulus, hence the damage, stays flat).
    const QList<double> platform = p.curveDamages().at(1);
    for (int j = 1; j <= 60; ++j)
        QVERIFY2(platform.at(j) > platform.at(j - 1), qPrintable(QStringLiteral("at %1 degC").arg(j - 20)));
}

void TstTEqDamage::resultTextAndExport()
{
    MaterialDB db;
    ProjetTEq p(nullptr, &db, m_kernel.get());
    QCOMPARE(p.getThetaData()->loadThetaDataFF(data("summer-dayfirst.txt")), 1);
    p.calculateDam();
    const QStringList lines = p.getQSResu().split(QLatin1Char('\n'));
    QCOMPARE(lines.at(0), data("summer-dayfirst.txt").toString());
    QCOMPARE(lines.at(1), QStringLiteral("Donnees de calcul"));
    QVERIFY(lines.at(2).startsWith(QStringLiteral("i/tot ; Trafic ;  T [C] ; E [MPa]")));
    const int n = p.getThetaData()->getNbCalcLayers();
    QCOMPARE(n, 8);
    // A profile line: i/tot and traffic, two fields per sub-layer, then per evaluation point and calculation point
    // the localisation, criterion, strain and damage; every field ends with " ; ".
    const QStringList fields = lines.at(3).split(QStringLiteral(" ; "));
    QCOMPARE(fields.size() - 1, 2 + 2 * n + 2 * 2 * 4);
    QVERIFY(lines.at(3).startsWith(QStringLiteral("1/48 ; ")));
    QCOMPARE(fields.at(2 + 2 * 5), QStringLiteral("-273.15"));
    QCOMPARE(fields.at(2 + 2 * n), QStringLiteral("Milieu_du_jumelage"));
    QCOMPARE(fields.at(2 + 2 * n + 1), QStringLiteral("epsiT"));
    const int results = lines.indexOf(QStringLiteral("Resultats"));
    QCOMPARE(results, 3 + 48 + 2);
    QCOMPARE(lines.at(results + 1), QString(30, QLatin1Char('-')));
    QCOMPARE(lines.at(results + 2), QStringLiteral("Critere 0"));
    QCOMPARE(lines.at(results + 5), QStringLiteral("Temperature ; Dommage "));
    QCOMPARE(lines.at(results + 6).left(6), QStringLiteral("-20 ; "));
    QCOMPARE(lines.at(results + 6 + 70).left(5), QStringLiteral("50 ; "));
    QVERIFY(lines.at(results + 6 + 71).startsWith(QStringLiteral("teq ; ")));

    QTemporaryDir dir;
    const QUrl out = QUrl::fromLocalFile(dir.filePath(QStringLiteral("resu.csv")));
    p.exportTEqResultsInTxt(out);
    QFile f(out.toLocalFile());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()), p.getQSResu());
}

void TstTEqDamage::refusals_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("words");
    QTest::newRow("single wheel") << "single"
                                  << "roue isolée";
    QTest::newRow("more than 18 sub-layers") << "thick"
                                             << "au plus 18";
    QTest::newRow("epsiT on an unbound layer") << "unbound"
                                               << "epsiT";
    QTest::newRow("epsiZ without A") << "noA"
                                     << "epsiZ";
}

void TstTEqDamage::refusals()
{
    QFETCH(QString, change);
    QFETCH(QString, words);
    MaterialDB db;
    ProjetTEq p(nullptr, &db, m_kernel.get());
    QCOMPARE(p.getThetaData()->loadThetaDataFF(data("summer-dayfirst.txt")), 1);
    Structure *s = p.getStructure();
    if (change == QLatin1String("single")) {
        p.getJumelage()->setOptionJum(2);
    } else if (change == QLatin1String("thick")) {
        s->getLayer(0)->setEpaisseur(0.64); // 16 slices and three unbound layers
    } else if (change == QLatin1String("unbound")) {
        s->getLayer(1)->getAVStdRoad()->setBoxChecked(true);
        s->getLayer(1)->getAVStdRoad()->setCritere(1);
    } else {
        s->getLayer(3)->getAVStdRoad()->setDblA(0.0);
    }
    p.calculateDam();
    QVERIFY2(p.getCalcError().contains(words), qPrintable(p.getCalcError()));
    QCOMPARE(p.kernelCalls(), 0L);
    QVERIFY(p.getQSResu().contains(p.getCalcError()));
    QCOMPARE(p.get2DDataDamage()->getNbFct(), 0);
}

void TstTEqDamage::zeroTrafficReportsMidTwin()
{
    MaterialDB db;
    ProjetTEq p(nullptr, &db, m_kernel.get());
    QCOMPARE(p.getThetaData()->loadThetaDataFF(data("uniform-day.txt")), 1);
    p.getTrafficData()->setTotalTraffic(0.0);
    p.calculateDam();
    QCOMPARE(p.getCalcError(), QString());
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(p.getTEqDomm(i), 0.0);
        QCOMPARE(p.maxEvaluationPoint(i), 0);
        QCOMPARE(p.equivalentTemperatures(i).size(), 71);
    }
    QVERIFY(p.getQSResu().contains(QStringLiteral("Dommage maximal sous le milieu du jumelage\nd = 0\n")));
}

void TstTEqDamage::stateOfResultsAfterRefusal()
{
    MaterialDB db;
    ProjetTEq p(nullptr, &db, m_kernel.get());
    QCOMPARE(p.getThetaData()->loadThetaDataFSF(data("uniform-single.txt")), 1);
    p.calculateDam();
    QVERIFY(p.getTEqDomm(0) > 0.0);
    p.getJumelage()->setOptionJum(2);
    p.calculateDam();
    // A refused calculation leaves no maximum or curve of the previous one on show.
    QCOMPARE(p.getTEqDomm(0), 0.0);
    QCOMPARE(p.get2DDataDamage()->getNbFct(), 0);
}

QTEST_GUILESS_MAIN(TstTEqDamage)
#include "tst_teqdamage.moc"
