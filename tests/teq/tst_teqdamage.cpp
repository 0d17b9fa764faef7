#include "avstdroad.h"
#include "canvasdata.h"
#include "closeenough.h"
#include "englishcatalogue.h"
#include "epsidata.h"
#include "equivalenttemperature.h"
#include "filesizelimit.h"
#include "jumelage.h"
#include "layer.h"
#include "materialdb.h"
#include "mechkernellibrary.h"
#include "projetteq.h"
#include "randomtraffic.h"
#include "safefilewriter.h"
#include "structure.h"
#include "thetadata.h"
#include "trafficdata.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

class TstTEqDamage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void uniformProfileFindsItsTemperature_data();
    void uniformProfileFindsItsTemperature();
    void resultTextAndExport();
    void resultTextInEnglish();
    void exportThatFails_data();
    void exportThatFails();
    void flatRunOnTheLevel();
    void refusals_data();
    void refusals();
    void zeroTrafficReportsMidTwin();
    void importedTrafficGivesTheSameDamage_data();
    void importedTrafficGivesTheSameDamage();
    void stateOfResultsAfterRefusal();
    void uniformTemperatureBetweenDegrees_data();
    void uniformTemperatureBetweenDegrees();
    void insideTheDegreeOfThePeak_data();
    void insideTheDegreeOfThePeak();
    void twoLevelProfiles_data();
    void twoLevelProfiles();
    void uniformProfileReadsAsItIs_data();
    void uniformProfileReadsAsItIs();
    void totalTrafficBeyondAnInt();
    void profilesOfOneHourShareItsTraffic();

private:
    QUrl data(const char *name) const { return QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/") + name); }
    QUrl dayOfProfiles(const QString &name, const std::function<double(int)> &celsiusAtHour) const;
    double damageAt(double celsius, int point, int evaluationPoint, qint64 traffic) const;
    QTemporaryDir m_dir;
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
    // Every hour of Wednesday 16 July 2003 at one temperature: the whole day's traffic, 100443 heavy vehicles cut
    // to whole numbers hour by hour.
    QTest::newRow("a day at -10") << "" << false << 24 << -10 << 100429;
    QTest::newRow("a day at 0") << "" << false << 24 << 0 << 100429;
    QTest::newRow("a day at 33") << "" << false << 24 << 33 << 100429;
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
    const QUrl url = file.isEmpty() ? dayOfProfiles(QStringLiteral("whole.txt"), [&](int) { return theta; })
                                    : QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/") + file);
    QCOMPARE(yearFirst ? p.getThetaData()->loadThetaDataFSF(url) : p.getThetaData()->loadThetaDataFF(url), 1);
    QCOMPARE(p.getThetaData()->getNbProfiles(), profiles);
    p.calculateDam();
    QCOMPARE(p.getCalcError(), QString());
    QCOMPARE(p.totalTraffic(), qint64(traffic));
    const int P = p.getThetaData()->getSubPlansToCalculate().size();
    QCOMPARE(P, 2);
    // Three runs per profile and per point of each curve; more only where a peak inside one degree is looked for.
    const long extra = p.kernelCalls() - 3L * (profiles + 71 * P);
    QVERIFY2(extra >= 0 && extra % 3 == 0 && extra <= 3L * P * 2 * EquivalentTemperature::MAX_PEAK_EVALUATIONS,
             qPrintable(QString::number(extra)));
    QCOMPARE(p.get2DDataDamage()->getNbFct(), P);
    const QStringList lines = p.getQSResu().split(QLatin1Char('\n'));
    int block = 0;
    for (int i = 0; i < P; ++i) {
        const double dmax = p.getTEqDomm(i);
        QVERIFY2(dmax > 0.0, "the default structure is damaged by the default traffic");
        const double atTheta = p.curveDamages().at(i).at(theta + 20);
        // Every sub-layer sits at theta in each profile: the uniform curve at theta repeats the same kernel runs, so
        // its damage is the cumulated one up to the rounding of the trapezoidal mean temperature.
        QCOMPARE_NEAR(atTheta / dmax, 1.0, 1e-9, "same moduli, strains and traffic");
        // Theta is a whole degree on the level: it is an equivalent temperature exactly, written as typed, and the
        // only one of its crossing. The tensile strain's curve has its maximum near 21.6 °C: a damage below it is
        // met once more on the other side of the maximum.
        const QList<double> teq = p.equivalentTemperatures(i);
        const QStringList shown = p.getTEqTemperatureTexts(i);
        QVERIFY2(shown.contains(QString::number(theta)), qPrintable(shown.join(" ; ")));
        QVERIFY(teq.contains(double(theta)));
        QCOMPARE(teq.size(), i == 0 ? 2 : 1);
        if (i == 0) {
            const double other = teq.at(0) == theta ? teq.at(1) : teq.at(0);
            QVERIFY2(theta < 21 ? other > 22.0 : other < 21.0, "the other crossing lies across the maximum");
        }
        block = lines.indexOf(QStringLiteral("Critere ") + QString::number(i), block);
        QCOMPARE(lines.value(block + 75),
                 QStringLiteral("teq ; ") + shown.join(QStringLiteral(" ; ")) + QStringLiteral(" ; "));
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
    // An unbound sub-layer has no temperature of its own: the column says so instead of a sentinel.
    QCOMPARE(fields.at(2 + 2 * 5), QStringLiteral("-"));
    QVERIFY(!p.getQSResu().contains(QStringLiteral("-273")));
    QCOMPARE(fields.at(2 + 2 * n), QStringLiteral("Milieu_du_jumelage"));
    QCOMPARE(fields.at(2 + 2 * n + 1), QStringLiteral("epsiT"));
    const int results = lines.indexOf(QStringLiteral("Resultats"));
    QCOMPARE(results, 3 + 48 + 2);
    // The file holds Tuesday 15 and Saturday 19 July 2003: the three days between have no profile, and their
    // traffic is not counted, which N is said with. Then the summer's afternoons warm the wearing course past the top
    // of its modulus table: said once, above the points' blocks.
    QCOMPARE(lines.at(results + 1),
             QStringLiteral("Remarque ; Profils du 15/07/2003 0\u00a0h au 19/07/2003 23\u00a0h, 120 heures : "
                            "120\u00a0509\u00a0PL comptés pour 421\u00a0796\u00a0PL que le tableau donne à ces heures. "
                            "72 heures sans profil ne sont pas comptées, 301\u00a0287\u00a0PL : 16/07/2003 0\u00a0h, "
                            "16/07/2003 1\u00a0h, 16/07/2003 2\u00a0h, 16/07/2003 3\u00a0h, 16/07/2003 4\u00a0h, "
                            "16/07/2003 5\u00a0h, 16/07/2003 6\u00a0h, 16/07/2003 7\u00a0h, 16/07/2003 8\u00a0h, "
                            "16/07/2003 9\u00a0h, …."));
    QCOMPARE(p.totalTraffic(), qint64(120509));
    QCOMPARE(lines.at(results + 2),
             QStringLiteral("Remarque ; Les profils mettent la couche 1 (GB20-PG58-34) jusqu'à 40.64 °C, au-dessus des "
                            "températures où son module est donné (de -10 à 40 °C) : il y reste celui de 40 °C."));
    QCOMPARE(lines.at(results + 3), QString(30, QLatin1Char('-')));
    QCOMPARE(lines.at(results + 4), QStringLiteral("Critere 0"));
    QCOMPARE(lines.at(results + 7), QStringLiteral("Temperature ; Dommage "));
    QCOMPARE(lines.at(results + 8).left(6), QStringLiteral("-20 ; "));
    QCOMPARE(lines.at(results + 8 + 70).left(5), QStringLiteral("50 ; "));
    // The equivalent temperatures of the tensile strain: one per crossing, with six significant digits, the numbers
    // the page marks on the graph being the ones written.
    const QList<double> teq = p.equivalentTemperatures(0);
    QCOMPARE(teq.size(), 2);
    const QString teqLine = lines.at(results + 8 + 71);
    QCOMPARE(teqLine, QStringLiteral("teq ; %1 ; %2 ; ").arg(teq.at(0), 0, 'g', 6).arg(teq.at(1), 0, 'g', 6));
    QCOMPARE(p.getTEqTemperatureTexts(0),
             QStringList({QString::number(teq.at(0), 'g', 6), QString::number(teq.at(1), 'g', 6)}));
    QCOMPARE(p.getTEqTemperatures(0).size(), 2);
    for (int k = 0; k < 2; ++k)
        QCOMPARE(p.getTEqTemperatures(0).at(k).toDouble(), QString::number(teq.at(k), 'g', 6).toDouble());

    QTemporaryDir dir;
    const QUrl out = QUrl::fromLocalFile(dir.filePath(QStringLiteral("resu.csv")));
    QVERIFY(p.exportTEqResultsInTxt(out));
    QFile f(out.toLocalFile());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    f.close();
    QCOMPARE(QString::fromUtf8(written), p.getQSResu());
    QCOMPARE(SafeFileWriter::lastFailureMessage(), QString());
}

// Computed in an English session, the results text is English throughout: the same lines as in French, each in its
// English words, and no French word left in it. Its numbers and symbols are the same in both.
void TstTEqDamage::resultTextInEnglish()
{
    MaterialDB db;
    ProjetTEq french(nullptr, &db, m_kernel.get());
    QCOMPARE(french.getThetaData()->loadThetaDataFF(data("summer-dayfirst.txt")), 1);
    french.calculateDam();
    ProjetTEq english(nullptr, &db, m_kernel.get());
    QCOMPARE(english.getThetaData()->loadThetaDataFF(data("summer-dayfirst.txt")), 1);
    const QString text = inEnglish([&] {
        english.calculateDam();
        return english.getQSResu();
    });
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QStringList frenchLines = french.getQSResu().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), frenchLines.size());
    QCOMPARE(lines.at(1), QStringLiteral("Calculation data"));
    QVERIFY2(lines.at(2).startsWith(QStringLiteral("i/tot ; Traffic ;  T [C] ; E [MPa]")), qPrintable(lines.at(2)));
    QVERIFY2(lines.at(2).endsWith(QStringLiteral(" ;  Location ; Criterion ; S_max ; d_elem")),
             qPrintable(lines.at(2)));
    const int n = english.getThetaData()->getNbCalcLayers();
    const QStringList fields = lines.at(3).split(QStringLiteral(" ; "));
    QCOMPARE(fields.size(), frenchLines.at(3).split(QStringLiteral(" ; ")).size());
    QCOMPARE(fields.at(2 + 2 * n), QStringLiteral("Twin_midpoint"));
    // Four fields per calculation point under the midpoint, then those under the wheel.
    const int points = english.getThetaData()->getSubPlansToCalculate().size();
    QCOMPARE(fields.at(2 + 2 * n + 4 * points), QStringLiteral("Wheel"));
    const int results = lines.indexOf(QStringLiteral("Results"));
    QCOMPARE(results, frenchLines.indexOf(QStringLiteral("Resultats")));
    QVERIFY2(lines.at(results + 1).startsWith(QStringLiteral("Note ; Profiles from 15/07/2003 0\u00a0h to")),
             qPrintable(lines.at(results + 1)));
    QVERIFY2(lines.at(results + 2).startsWith(QStringLiteral("Note ; The profiles take layer 1 (GB20-PG58-34) up to")),
             qPrintable(lines.at(results + 2)));
    QCOMPARE(lines.at(results + 4), QStringLiteral("Criterion 0"));
    QVERIFY2(lines.at(results + 5).startsWith(QStringLiteral("Maximum damage under the ")),
             qPrintable(lines.at(results + 5)));
    QCOMPARE(lines.at(results + 7), QStringLiteral("Temperature ; Damage "));
    // Every line holds the same numbers as its French one.
    static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?(e[-+]\\d+)?"));
    const auto numbers = [](const QString &line) {
        QStringList found;
        for (auto it = number.globalMatch(line); it.hasNext();)
            found << it.next().captured();
        return found;
    };
    for (int i = 1; i < lines.size(); ++i)
        QCOMPARE(numbers(lines.at(i)), numbers(frenchLines.at(i)));
    // No word of the French text's own is left.
    static const QRegularExpression frenchWord(
        QStringLiteral("\\b(Donnees|Trafic|Localisation|Critere|Milieu|jumelage|Roue|Resultats|Remarque|Dommage|"
                       "sous|couche|profils|températures|module|est|donné)\\b"));
    for (const QString &line : lines)
        QVERIFY2(!frenchWord.match(line).hasMatch(), qPrintable(line));
}

void TstTEqDamage::exportThatFails_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("why");
    QTest::newRow("full disk") << "full"
                               << "le disque est plein";
    // A folder in the path that is a file: the export cannot be put there at all.
    QTest::newRow("folder that is a file") << "file"
                                           << "resu.csv";
}

void TstTEqDamage::exportThatFails()
{
    QFETCH(QString, fault);
    QFETCH(QString, why);
    MaterialDB db;
    ProjetTEq p(nullptr, &db, m_kernel.get());
    QCOMPARE(p.getThetaData()->loadThetaDataFSF(data("uniform-single.txt")), 1);
    p.calculateDam();
    QVERIFY(p.getQSResu().size() > 64);
    QTemporaryDir dir;
    const QString previous = dir.filePath(QStringLiteral("resu.csv"));
    const QByteArray before("Resultats d'avant\n");
    QFile f(previous);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(before);
    f.close();
    bool exported = true;
    if (fault == QLatin1String("full")) {
        FileSizeLimit full(64);
        if (!full.active())
            QSKIP("the file-size limit cannot be set here");
        exported = p.exportTEqResultsInTxt(QUrl::fromLocalFile(previous));
    } else {
        exported = p.exportTEqResultsInTxt(QUrl::fromLocalFile(previous + QStringLiteral("/resu.csv")));
    }
    QVERIFY2(!exported, "a failed export was reported as done");
    QVERIFY2(SafeFileWriter::lastFailureMessage().contains(why), qPrintable(SafeFileWriter::lastFailureMessage()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("resu.csv")});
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
    // The polynomial law as a new user finds it, every coefficient 0: ε6 = 0 would give an infinite damage.
    QTest::newRow("polynomial ε6 law left at zero") << "polynomial"
                                                    << "« Polynôme 3ème degré » donne ε6 ≤ 0 à -20 °C pour la couche 1";
    QTest::newRow("polynomial ε6 law negative when warm") << "warm"
                                                          << "« Polynôme 3ème degré » donne ε6 ≤ 0 à 21 °C";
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
    } else if (change == QLatin1String("polynomial")) {
        p.getEpsiData()->setLoi(1);
    } else if (change == QLatin1String("warm")) {
        // ε6(θ)/ε6(10 °C) = 1 - (θ - 10) / 10.5: positive up to 20.5 degC only.
        p.getEpsiData()->setLoi(1);
        p.getEpsiData()->setP3(1.0 + 10.0 / 10.5);
        p.getEpsiData()->setP2(-1.0 / 10.5);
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
        // Without damage no uniform temperature is equivalent to it (rather than every one).
        QCOMPARE(p.equivalentTemperatures(i).size(), 0);
    }
    QVERIFY(p.getQSResu().contains(QStringLiteral("Dommage maximal sous le milieu du jumelage\nd = 0\n")));
    QVERIFY(p.getQSResu().endsWith(QStringLiteral("\nteq ; \n")));
}

void TstTEqDamage::importedTrafficGivesTheSameDamage_data()
{
    QTest::addColumn<quint32>("seed");
    // Tables drawn as on the traffic page (randomtraffic.h), and the new project's own.
    QTest::newRow("seed 7") << quint32(7);
    QTest::newRow("seed 19") << quint32(19);
    QTest::newRow("seed 23") << quint32(23);
    QTest::newRow("the new project's traffic") << quint32(0);
}

// A week of profiles, Monday to Sunday, calculated with a traffic table, then with the same table saved to a slot
// file and imported: the same vehicles in every profile, hence the same damage and equivalent temperatures.
void TstTEqDamage::importedTrafficGivesTheSameDamage()
{
    QFETCH(quint32, seed);
    MaterialDB db;
    ProjetTEq p(nullptr, &db, m_kernel.get());
    QCOMPARE(p.getThetaData()->loadThetaDataFF(data("sample-week.txt")), 1);
    TrafficData *traffic = p.getTrafficData();
    if (seed != 0)
        randomTraffic(seed, *traffic);
    p.calculateDam();
    QCOMPARE(p.getCalcError(), QString());
    const qint64 total = p.totalTraffic();
    const QList<double> damage = {p.getTEqDomm(0), p.getTEqDomm(1)};
    const QStringList temperatures = p.getTEqTemperatureTexts(0) + p.getTEqTemperatureTexts(1);
    QVERIFY(total > 0 || seed != 0);

    const QUrl url = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("week.trt")));
    QVERIFY2(traffic->saveTrafficDataInFile(url), qPrintable(SafeFileWriter::lastFailureMessage()));
    traffic->example2();
    QVERIFY2(traffic->importTrafficDataFromFile(url), qPrintable(traffic->getImportError()));
    p.calculateDam();
    QCOMPARE(p.getCalcError(), QString());
    QCOMPARE(p.totalTraffic(), total);
    for (int i = 0; i < 2; ++i)
        QCOMPARE_NEAR(p.getTEqDomm(i), damage.at(i), 1e-12 * damage.at(i), "the same vehicles in every profile");
    QCOMPARE(p.getTEqTemperatureTexts(0) + p.getTEqTemperatureTexts(1), temperatures);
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

// 90 days of hourly profiles at 15 °C under the largest traffic the table takes, 999 999 vehicles in each of its 24
// slots: N is 2 159 997 840, past what an int holds. It is counted whole, and 15 °C is found as the equivalent
// temperature of each point, as for any traffic.
void TstTEqDamage::totalTrafficBeyondAnInt()
{
    MaterialDB db;
    ProjetTEq p(nullptr, &db, m_kernel.get());
    TrafficData *traffic = p.getTrafficData();
    traffic->setIsWEOptionActivated(false);
    traffic->setTotalTraffic(999999.0);
    traffic->setZonesNb(24);
    for (int i = 0; i < 24; ++i)
        traffic->setHTrafficI(i, 999999.0);
    QByteArray text("Date\tz=0.00\tz=0.10\tz=0.30\tz=1.00\n");
    for (int h = 0; h < 90 * 24; ++h)
        text += QDate(2003, 6, 1).addDays(h / 24).toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + ' ' +
                QByteArray::number(h % 24) + ":00\t15\t15\t15\t15\n";
    QFile f(m_dir.filePath(QStringLiteral("ninety.txt")));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    f.close();
    QCOMPARE(p.getThetaData()->loadThetaDataFF(QUrl::fromLocalFile(f.fileName())), 1);
    p.calculateDam();
    QCOMPARE(p.getCalcError(), QString());
    QCOMPARE(p.totalTraffic(), qint64(999999) * 24 * 90);
    for (int i = 0; i < p.getThetaData()->getSubPlansToCalculate().size(); ++i) {
        QVERIFY2(p.getTEqDomm(i) > 0.0 && std::isfinite(p.getTEqDomm(i)), "a damage of every vehicle");
        QVERIFY2(p.getTEqTemperatureTexts(i).contains(QStringLiteral("15")),
                 qPrintable(p.getTEqReadingTexts(i).join(QStringLiteral(" ; "))));
    }
    QVERIFY2(!p.getQSResu().contains(QStringLiteral("ne donne le dommage cumulé")), "an equivalent temperature found");
}

// A day of profiles every 30 minutes: each profile takes half of its hour's traffic, so that the day counts its
// traffic once, and its damage is the damage of the hourly day's profiles.
void TstTEqDamage::profilesOfOneHourShareItsTraffic()
{
    MaterialDB db;
    ProjetTEq hourly(nullptr, &db, m_kernel.get());
    QCOMPARE(
        hourly.getThetaData()->loadThetaDataFF(dayOfProfiles(QStringLiteral("hourly.txt"), [](int) { return 12; })), 1);
    hourly.calculateDam();
    QByteArray text("Date\tz=0.00\tz=0.10\tz=0.30\tz=1.00\n");
    for (int h = 0; h < 24; ++h) {
        for (const char *minute : {":00", ":30"})
            text += "16/07/2003 " + QByteArray::number(h) + minute + "\t12\t12\t12\t12\n";
    }
    QFile f(m_dir.filePath(QStringLiteral("halves.txt")));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    f.close();
    ProjetTEq halves(nullptr, &db, m_kernel.get());
    QCOMPARE(halves.getThetaData()->loadThetaDataFF(QUrl::fromLocalFile(f.fileName())), 1);
    halves.calculateDam();
    QCOMPARE(halves.getCalcError(), QString());
    QCOMPARE(halves.totalTraffic(), hourly.totalTraffic());
    QCOMPARE(hourly.totalTraffic(), qint64(100429));
    for (int i = 0; i < 2; ++i)
        QCOMPARE_NEAR(halves.getTEqDomm(i) / hourly.getTEqDomm(i), 1.0, 1e-9, "the same traffic at the same strains");
    QVERIFY(halves.getQSResu().contains(
        QStringLiteral("24 heures ont plusieurs profils, qui se partagent le trafic de leur heure")));
}

QUrl TstTEqDamage::dayOfProfiles(const QString &name, const std::function<double(int)> &celsiusAtHour) const
{
    // Wednesday 16 July 2003, every hour, the same temperature at every depth of a profile.
    QByteArray text("Date\tz=0.00\tz=0.10\tz=0.30\tz=1.00\n");
    for (int h = 0; h < 24; ++h) {
        const QByteArray t = QByteArray::number(celsiusAtHour(h), 'g', 10);
        text += "16/07/2003 " + QByteArray::number(h) + ":00\t" + t + '\t' + t + '\t' + t + '\t' + t + '\n';
    }
    QFile f(m_dir.filePath(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text);
    return QUrl::fromLocalFile(f.fileName());
}

// The damage of N heavy vehicles with the structure at one uniform temperature, computed by summing two profiles at
// that temperature and scaling their traffic to N: the curve's value at any temperature, not only at whole degrees.
// Only the asked point keeps its criterion, so that one curve is computed rather than two.
double TstTEqDamage::damageAt(double celsius, int point, int evaluationPoint, qint64 traffic) const
{
    MaterialDB db;
    ProjetTEq p(nullptr, &db, m_kernel.get());
    p.getStructure()->getLayer(point == 0 ? 3 : 0)->getAVStdRoad()->setBoxChecked(false);
    const QByteArray t = QByteArray::number(celsius, 'g', 10);
    const QByteArray row = '\t' + t + '\t' + t + '\t' + t + '\t' + t + '\n';
    QFile f(m_dir.filePath(QStringLiteral("at.txt")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1.0;
    f.write("Date\tz=0.00\tz=0.10\tz=0.30\tz=1.00\n16/07/2003 14:00" + row + "16/07/2003 15:00" + row);
    f.close();
    if (p.getThetaData()->loadThetaDataFF(QUrl::fromLocalFile(f.fileName())) != 1)
        return -1.0;
    p.calculateDam();
    return p.cumulDamage().value(0).value(evaluationPoint, -1.0) * traffic / p.totalTraffic();
}

void TstTEqDamage::uniformTemperatureBetweenDegrees_data()
{
    QTest::addColumn<double>("theta");
    QTest::newRow("-7.46") << -7.46;
    QTest::newRow("20.37") << 20.37;
}

// The straight line between the curve's whole degrees around t meets the level at the value returned.
static double interpolatedByHand(const QList<double> &curve, double level, double t)
{
    const int lo = static_cast<int>(std::floor(t));
    const double d0 = curve.at(lo + 20);
    const double d1 = curve.at(lo + 21);
    return lo + (level - d0) / (d1 - d0);
}

void TstTEqDamage::uniformTemperatureBetweenDegrees()
{
    QFETCH(double, theta);
    MaterialDB db;
    ProjetTEq p(nullptr, &db, m_kernel.get());
    QCOMPARE(
        p.getThetaData()->loadThetaDataFF(dayOfProfiles(QStringLiteral("uniform.txt"), [&](int) { return theta; })), 1);
    p.calculateDam();
    QCOMPARE(p.getCalcError(), QString());
    // Every hour at theta: the damage is the curve's value at theta, met between the whole degrees around theta,
    // where the straight line between them gives the equivalent temperature. The platform strain grows with θ: it
    // is the only one.
    const QList<double> platform = p.equivalentTemperatures(1);
    QCOMPARE(platform.size(), 1);
    QCOMPARE_NEAR(platform.first(), interpolatedByHand(p.curveDamages().at(1), p.getTEqDomm(1), theta), 1e-12,
                  "the same interpolation");
    // A straight line across one degree of a curve that changes by some per cent per degree: close to theta.
    QCOMPARE_NEAR(platform.first(), theta, 0.05, "the error of a chord over one degree");
    QVERIFY(p.getQSResu().endsWith(QStringLiteral("\nteq ; %1 ; \n").arg(platform.first(), 0, 'g', 6)));
}

void TstTEqDamage::insideTheDegreeOfThePeak_data()
{
    QTest::addColumn<double>("theta");
    // The tensile strain's curve peaks near 21.59 °C: a day at 21.58 °C, or 21.8 °C on its other side, gives a
    // damage above the curve at 21 and 22 °C, which the curve meets twice inside that degree.
    QTest::newRow("21.58, just below the peak") << 21.58;
    QTest::newRow("21.8, past the peak") << 21.8;
}

void TstTEqDamage::insideTheDegreeOfThePeak()
{
    QFETCH(double, theta);
    MaterialDB db;
    ProjetTEq p(nullptr, &db, m_kernel.get());
    QCOMPARE(p.getThetaData()->loadThetaDataFF(dayOfProfiles(QStringLiteral("peak.txt"), [&](int) { return theta; })),
             1);
    p.calculateDam();
    QCOMPARE(p.getCalcError(), QString());
    const double dmax = p.getTEqDomm(0);
    const QList<double> curve = p.curveDamages().at(0);
    QVERIFY2(curve.at(41) < dmax && curve.at(42) < dmax, "both whole degrees around the peak below the damage");
    const QList<double> teq = p.equivalentTemperatures(0);
    QCOMPARE(teq.size(), 2);
    QVERIFY(teq.at(0) > 21.0 && teq.at(0) < teq.at(1) && teq.at(1) < 22.0);
    // One of them is theta itself, located on the curve: the same six digits.
    const QString shown = QString::number(theta, 'g', 6);
    QVERIFY2(p.getTEqTemperatureTexts(0).contains(shown), qPrintable(p.getTEqTemperatureTexts(0).join(" ; ")));
    // The other has the same damage on the other side of the peak: checked against the day of profiles at it.
    const double other = std::fabs(teq.at(0) - theta) < std::fabs(teq.at(1) - theta) ? teq.at(1) : teq.at(0);
    const double atOther = damageAt(other, 0, p.maxEvaluationPoint(0), p.totalTraffic());
    QCOMPARE_NEAR(atOther / dmax, 1.0, 1e-6, "the same damage, to the tolerance of a crossing");
    QVERIFY(p.getQSResu().contains(QStringLiteral("\nteq ; ") + p.getTEqTemperatureTexts(0).join(" ; ") + " ; \n"));

    // The graph's curve: the whole degrees and the points computed inside the degree of the peak, in order, so that
    // it meets the cumulated damage at both markers and passes above it between them (the whole degrees alone stay
    // below it).
    const CanvasData *graph = p.get2DDataDamage();
    const QList<QPointF> drawn = p.drawnCurve(0);
    QCOMPARE(graph->getNbP(0), drawn.size());
    QVERIFY2(drawn.size() > 71 + 2, qPrintable(QString::number(drawn.size())));
    double highest = 0.0;
    for (int k = 0; k < drawn.size(); ++k) {
        QCOMPARE(graph->getX(0, k), drawn.at(k).x());
        QCOMPARE(graph->getY(0, k), drawn.at(k).y());
        if (k > 0)
            QVERIFY(drawn.at(k).x() > drawn.at(k - 1).x());
        if (drawn.at(k).x() > teq.at(0) && drawn.at(k).x() < teq.at(1))
            highest = std::max(highest, drawn.at(k).y());
    }
    for (double t : teq) {
        const auto at = std::find_if(drawn.cbegin(), drawn.cend(), [t](const QPointF &q) { return q.x() == t; });
        QVERIFY2(at != drawn.cend(), qPrintable(QString::number(t, 'g', 17)));
        QCOMPARE_NEAR(at->y() / dmax, 1.0, EquivalentTemperature::RELATIVE_TOLERANCE,
                      "the curve on the line at the marker");
    }
    QVERIFY2(highest > dmax, qPrintable(QStringLiteral("%1 against %2").arg(highest).arg(dmax)));
    // Each point between the whole degrees is the damage of the whole traffic at its temperature.
    const QPointF top = *std::max_element(drawn.cbegin(), drawn.cend(),
                                          [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
    QCOMPARE_NEAR(damageAt(top.x(), 0, p.maxEvaluationPoint(0), p.totalTraffic()) / top.y(), 1.0, 1e-9,
                  "the same kernel runs, summed in another order");
}

// Every hour at 40 °C, where the material's modulus table ends: the damage is the same from 40 to 50 °C, on the
// level at each whole degree. Each is an equivalent temperature, the results giving them as one range.
void TstTEqDamage::flatRunOnTheLevel()
{
    MaterialDB db;
    ProjetTEq p(nullptr, &db, m_kernel.get());
    QCOMPARE(p.getThetaData()->loadThetaDataFF(dayOfProfiles(QStringLiteral("hot.txt"), [](int) { return 40.0; })), 1);
    p.calculateDam();
    QCOMPARE(p.getCalcError(), QString());
    QStringList run;
    for (int theta = 40; theta <= 50; ++theta)
        run << QString::number(theta);
    for (int i = 0; i < 2; ++i) {
        const QList<double> curve = p.curveDamages().at(i);
        for (int theta = 41; theta <= 50; ++theta)
            QCOMPARE(curve.at(theta + 20), curve.at(60));
        QCOMPARE_NEAR(curve.at(60) / p.getTEqDomm(i), 1.0, 1e-9, "the profiles' runs at 40 degC");
        // The platform strain grows up to 40 °C, the tensile strain falls from its peak near 21.6 °C to below its
        // value at -20 °C: neither meets the level elsewhere.
        // The graph marks each of them; the results read them as one range.
        QCOMPARE(p.getTEqTemperatureTexts(i), run);
        QCOMPARE(p.getTEqReadingTexts(i), QStringList{QStringLiteral("40 à 50")});
        QVERIFY(
            p.getQSResu().contains(QStringLiteral("\nteq ; 40 à 50 ; \nRemarque ; Le dommage est le même de 40 à 50 "
                                                  "°C : chacune de ces températures est équivalente.\n")));
    }
}

void TstTEqDamage::twoLevelProfiles_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<double>("cool");
    QTest::addColumn<double>("warm");
    QTest::addColumn<int>("crossings");
    // The platform strain grows with θ: one equivalent temperature, between the two levels.
    QTest::newRow("platform, 5 and 35 degC") << 1 << 5.0 << 35.0 << 1;
    // The tensile strain has a maximum near 21.6 degC: a day spent on either side of it gives a damage that the curve
    // meets twice, once on each side of the maximum.
    QTest::newRow("tensile strain, 5 and 35 degC") << 0 << 5.0 << 35.0 << 2;
}

void TstTEqDamage::twoLevelProfiles()
{
    QFETCH(int, point);
    QFETCH(double, cool);
    QFETCH(double, warm);
    QFETCH(int, crossings);
    MaterialDB db;
    ProjetTEq p(nullptr, &db, m_kernel.get());
    const QUrl url = dayOfProfiles(QStringLiteral("two.txt"), [&](int h) { return h < 12 ? cool : warm; });
    QCOMPARE(p.getThetaData()->loadThetaDataFF(url), 1);
    p.calculateDam();
    QCOMPARE(p.getCalcError(), QString());
    const double dmax = p.getTEqDomm(point);
    const int g = p.maxEvaluationPoint(point);
    const QList<double> teq = p.equivalentTemperatures(point);
    QCOMPARE(teq.size(), crossings);
    for (double t : teq) {
        // A rising curve meets the mixed damage between the two levels; a curve with a maximum may not.
        if (crossings == 1)
            QVERIFY2(t > cool && t < warm, qPrintable(QString::number(t)));
        // The straight line between the whole degrees around it, by hand.
        QCOMPARE_NEAR(t, interpolatedByHand(p.curveDamages().at(point), dmax, t), 1e-12, "the same interpolation");
        // And a true crossing of the curve, to the chord's error: the damage of the same traffic 0.1 degC on either
        // side of it lies on either side of the cumulated damage.
        const double below = damageAt(t - 0.1, point, g, p.totalTraffic());
        const double above = damageAt(t + 0.1, point, g, p.totalTraffic());
        QVERIFY2(
            (below - dmax) * (above - dmax) < 0.0,
            qPrintable(
                QStringLiteral("at %1: D(-0.1) %2, D(+0.1) %3, cumulated %4").arg(t).arg(below).arg(above).arg(dmax)));
    }
}

void TstTEqDamage::uniformProfileReadsAsItIs_data()
{
    QTest::addColumn<double>("theta");
    QTest::addColumn<int>("point");
    QTest::addColumn<QStringList>("readings");
    QTest::addColumn<QStringList>("notes");
    const QString cold = QStringLiteral("plus froide que -20 °C");
    const QString notMonotonic = QStringLiteral("n'est pas monotone");
    const QString flat = QStringLiteral("Le dommage est le même de 40 à 50 °C");
    const QString below = QStringLiteral("la couche 1 (GB20-PG58-34) jusqu'à -20.5 °C, sous les températures où son "
                                         "module est donné (de -10 à 40 °C) : il y est prolongé en ligne droite");
    const QString above = QStringLiteral("la couche 1 (GB20-PG58-34) jusqu'à 50.1 °C, au-dessus des températures où "
                                         "son module est donné (de -10 à 40 °C) : il y reste celui de 40 °C");
    // Colder than the curves start: the platform's damage still falls towards the pavement's at -20 °C, the tensile
    // strain's too, which meets it once more past its maximum.
    QTest::newRow("-20.5, platform") << -20.5 << 1 << QStringList{"< -20"} << QStringList{cold, below};
    QTest::newRow("-20.5, tensile strain")
        << -20.5 << 0 << QStringList{"< -20", "38.2299"} << QStringList{cold, notMonotonic, below};
    // Above 40 °C the bituminous modulus is held: the damage is the same from 40 to 50 °C, and at 50.1 °C.
    QTest::newRow("50.1, platform") << 50.1 << 1 << QStringList{"40 à 50"} << QStringList{flat, above};
    QTest::newRow("50.1, tensile strain") << 50.1 << 0 << QStringList{"40 à 50"} << QStringList{flat, above};
    QTest::newRow("40, platform") << 40.0 << 1 << QStringList{"40 à 50"} << QStringList{flat};
    QTest::newRow("40, tensile strain") << 40.0 << 0 << QStringList{"40 à 50"} << QStringList{flat};
    // Where the curve is strictly monotonic a uniform profile has one equivalent temperature: its own, to the
    // chord's error between two whole degrees.
    QTest::newRow("39.9, platform") << 39.9 << 1 << QStringList{"39.8892"} << QStringList();
    QTest::newRow("39.9, tensile strain") << 39.9 << 0 << QStringList{"39.912"} << QStringList();
    QTest::newRow("15, platform") << 15.0 << 1 << QStringList{"15"} << QStringList();
    // The tensile strain's curve has its maximum near 21.6 °C: 27.2469 °C gives the damage of 15 °C too.
    QTest::newRow("15, tensile strain") << 15.0 << 0 << QStringList{"15", "27.2469"} << QStringList{notMonotonic};
}

// A day held at one uniform temperature, as the results read it: each equivalent temperature written is checked
// against the damage of the whole traffic computed at it apart from the curve; a flat run on the level is one range;
// an equivalent temperature past the computed ones, and profiles past a material's table, are said.
void TstTEqDamage::uniformProfileReadsAsItIs()
{
    QFETCH(double, theta);
    QFETCH(int, point);
    QFETCH(QStringList, readings);
    QFETCH(QStringList, notes);
    MaterialDB db;
    ProjetTEq p(nullptr, &db, m_kernel.get());
    QCOMPARE(
        p.getThetaData()->loadThetaDataFF(dayOfProfiles(QStringLiteral("uniform.txt"), [&](int) { return theta; })), 1);
    p.calculateDam();
    QCOMPARE(p.getCalcError(), QString());
    const QStringList lines = p.getQSResu().split(QLatin1Char('\n'));
    const int block = lines.indexOf(QStringLiteral("Critere ") + QString::number(point));
    QVERIFY(block > 0);
    QCOMPARE(lines.value(block + 75),
             QStringLiteral("teq ; ") + readings.join(QStringLiteral(" ; ")) + QStringLiteral(" ; "));
    // The notes of the point under its "teq" line, then those of the profiles, once, under "Resultats".
    QStringList said;
    for (int k = block + 76; k < lines.size() && lines.at(k).startsWith(QStringLiteral("Remarque ; ")); ++k)
        said << lines.at(k).mid(11);
    for (int k = lines.indexOf(QStringLiteral("Resultats")) + 1;
         k > 0 && k < lines.size() && lines.at(k).startsWith(QStringLiteral("Remarque ; ")); ++k)
        said << lines.at(k).mid(11);
    QCOMPARE(said.size(), notes.size());
    for (int k = 0; k < notes.size(); ++k)
        QVERIFY2(said.at(k).contains(notes.at(k)), qPrintable(said.at(k)));

    const double dmax = p.getTEqDomm(point);
    const int g = p.maxEvaluationPoint(point);
    const qint64 traffic = p.totalTraffic();
    const QList<double> curve = p.curveDamages().at(point);
    // The pavement's own temperature gives its damage, computed apart from the curve.
    QCOMPARE_NEAR(damageAt(theta, point, g, traffic) / dmax, 1.0, 1e-9, "the same kernel runs at the same moduli");
    for (const QString &r : readings) {
        if (r.startsWith(QLatin1Char('<'))) {
            // Past the start of the curve, where the pavement is: the curve at -20 °C lies on the far side of the
            // damage and goes towards it.
            QVERIFY(theta < -20.0);
            QVERIFY2((curve.at(0) - dmax) * (curve.at(1) - curve.at(0)) > 0.0, "the curve goes towards the damage");
        } else if (r.contains(QStringLiteral(" à "))) {
            // A flat run: every whole degree of it on the damage, and half a degree between two of them too.
            const QStringList ends = r.split(QStringLiteral(" à "));
            for (int t = ends.at(0).toInt(); t <= ends.at(1).toInt(); ++t)
                QCOMPARE_NEAR(curve.at(t + 20) / dmax, 1.0, 1e-9, "on the level");
            QCOMPARE_NEAR(damageAt(ends.at(0).toInt() + 4.5, point, g, traffic) / dmax, 1.0, 1e-9,
                          "between two whole degrees of the run");
        } else {
            // One crossing: the damage of the same traffic 0.1 °C on either side of it lies on either side of the
            // cumulated damage.
            const double t = r.toDouble();
            const double before = damageAt(t - 0.1, point, g, traffic);
            const double after = damageAt(t + 0.1, point, g, traffic);
            QVERIFY2((before - dmax) * (after - dmax) < 0.0,
                     qPrintable(QStringLiteral("at %1: %2, %3 against %4").arg(t).arg(before).arg(after).arg(dmax)));
            if (std::fabs(t - theta) < 1.0)
                QCOMPARE_NEAR(t, theta, 0.05, "the error of a chord over one degree");
        }
    }
}

QTEST_GUILESS_MAIN(TstTEqDamage)
#include "tst_teqdamage.moc"
