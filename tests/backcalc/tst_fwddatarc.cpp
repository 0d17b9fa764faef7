// The deflection measurements: the built-in basin, the reading of ".fwd" exports (German numbers, several stations,
// the force field after the skipped one, malformed and forceless drops), the force levels and the exclusions.
#include "closeenough.h"
#include "englishcatalogue.h"
#include "fwddatarc.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
QUrl fixture(const char *name)
{
    return QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(name));
}

// One station block of an export with nine sensors: its chainage, the drop count it declares and its drop lines as
// (drop number, force in kN).
QByteArray station(double chainage, const QByteArray &declared, const QList<std::pair<QByteArray, double>> &drops)
{
    QByteArray text = "Chainage[m]............\t" + QByteArray::number(chainage, 'f', 3).replace('.', ',') + "\n";
    text += "Date...................\t14.12.2026\nTime...................\t08:00\n"
            "Air temperature [C]....\t12,0\nSurface temperature [C]\t15,0\nLane...................\t1\n"
            "Comment................\t\n";
    text += "Drops..................\tNb of drops : " + declared + "\n";
    text += "Drop\tD1\tD2\tD3\tD4\tD5\tD6\tD7\tD8\tD9\tT\tForce\nNo\tum\tum\tum\tum\tum\tum\tum\tum\tum\tC\tkN\n";
    for (const auto &drop : drops)
        text += drop.first + "\t400\t300\t250\t200\t150\t100\t70\t50\t40\t15,0\t" +
                QByteArray::number(drop.second, 'f', 1).replace('.', ',') + "\n";
    return text;
}

const QByteArray HEAD = "Deflectometer export\nLoad plate radius [mm].\t150\n"
                        "Radial offset [cm].....\t0\t20\t30\t45\t60\t90\t120\t150\t180\n";

// A folder for the exports a case writes: write() puts the bytes in its "export.fwd" and gives its address, empty
// when the file could not be written.
class ExportFolder
{
public:
    bool isValid() const { return m_folder.isValid(); }
    QUrl write(const QByteArray &bytes) const
    {
        QFile file(m_folder.filePath(QStringLiteral("export.fwd")));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QUrl();
        return QUrl::fromLocalFile(file.fileName());
    }

private:
    QTemporaryDir m_folder;
};

// The accepted drops of multi.fwd: sensor 0 and force of each.
const double MULTI_D0[] = {400, 1234.5, 560, 410, 420};
const double MULTI_F[] = {50.0, 51.0, 70.0, 52.4, 52.6};
} // namespace

class tst_FwdDataRC : public QObject
{
    Q_OBJECT

private slots:
    void freshHoldsTheExample();
    void parseGermanNumber_data();
    void parseGermanNumber();
    void readMulti_data();
    void readMulti();
    void meanPerUnitForce();
    void maxDSign();
    void exclusionChangesTheWorkingBasin();
    void unreadableFilesKeepTheData_data();
    void unreadableFilesKeepTheData();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void headerValuesRefuseTheFile_data();
    void headerValuesRefuseTheFile();
    void dropsWithNonNumbersAreSkipped_data();
    void dropsWithNonNumbersAreSkipped();
    void messagesInEnglish();
    void basinsKnowTheirStationAndDrop();
    void editWorkingBasin();
};

void tst_FwdDataRC::freshHoldsTheExample()
{
    FwdDataRC data;
    QCOMPARE(data.getNbOfMeasures(), 7);
    QCOMPARE(data.getNbBassin(), 0);
    QCOMPARE_NEAR(data.getMaxD(), 385.0, 0.0, "built-in value");
    QCOMPARE_NEAR(data.getMinD(), 110.0, 0.0, "built-in value");
    QCOMPARE_NEAR(data.getMinX(), 0.0, 0.0, "built-in value");
    QCOMPARE_NEAR(data.getMaxX(), 1.2, 1e-12, "built-in value");
    QCOMPARE_NEAR(data.getLoadPlateRadius(), FwdDataRC::DEFAULT_PLATE_RADIUS, 0.0, "defined before any file");
    QVERIFY(!data.isPerUnitForce());
    QCOMPARE_NEAR(data.getX(7), FwdDataRC::BAD_VALUE, 0.0, "index error value");
    QCOMPARE_NEAR(data.getMaxD(0), FwdDataRC::NO_BASIN, 0.0, "no basin yet");
}

void tst_FwdDataRC::parseGermanNumber_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("ok");
    QTest::newRow("thousands and decimals") << "1.234,5" << 1234.5 << true;
    QTest::newRow("decimal comma") << "20,0" << 20.0 << true;
    QTest::newRow("integer") << "150" << 150.0 << true;
    QTest::newRow("spaces") << " 52,4 " << 52.4 << true;
    QTest::newRow("negative") << "-3,5" << -3.5 << true;
    QTest::newRow("text") << "abc" << 0.0 << false;
    QTest::newRow("empty") << "" << 0.0 << false;
    // A point is only ever between thousands: elsewhere it is not dropped to read 20.5 as 205.
    QTest::newRow("decimal point") << "20.5" << 0.0 << false;
    QTest::newRow("two commas") << "1,2,3" << 0.0 << false;
}

void tst_FwdDataRC::parseGermanNumber()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(bool, ok);
    // The export's format holds whatever the user's locale.
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        bool read = !ok;
        QCOMPARE_NEAR(FwdDataRC::parseGermanNumber(field, &read), value, 1e-12, "exact decimal");
        QCOMPARE(read, ok);
    }
    QLocale::setDefault(QLocale::c());
}

void tst_FwdDataRC::readMulti_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("comma decimal") << QLocale(QLocale::French, QLocale::France);
}

void tst_FwdDataRC::readMulti()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    FwdDataRC data;
    QCOMPARE(data.readFileFwd(fixture("multi.fwd")), 0);
    QLocale::setDefault(QLocale::c());
    QCOMPARE_NEAR(data.getLoadPlateRadius(), 0.15, 1e-12, "150 mm");
    QCOMPARE(data.getNbOfMeasures(), 9);
    QCOMPARE_NEAR(data.getX(1), 0.2, 1e-12, "20,0 cm");
    QCOMPARE_NEAR(data.getMaxX(), 1.8, 1e-12, "180 cm");
    QCOMPARE(data.getNbChainage(), 2);
    // The short line and the drop of force 0 are passed over and named; the others are kept in order.
    QCOMPARE(data.getNbBassin(), 5);
    QCOMPARE(data.getSkippedLines(), (QVariantList{31, 32}));
    QCOMPARE(
        data.getSkipNote(),
        QStringLiteral("2 lignes de chute ignorées : ligne 31, champs manquants ; ligne 32, force nulle ou négative."));
    QCOMPARE(data.getNbDrops(), 5);
    for (int b = 0; b < 5; ++b) {
        QCOMPARE_NEAR(data.getForceBassin(b), MULTI_F[b], 1e-9, "force read from field 11 of nine sensors");
        QCOMPARE_NEAR(data.getDeflexion(0, b), MULTI_D0[b], 1e-9, "German number format");
    }
    QCOMPARE_NEAR(data.getDeflexion(8, 2), 56.0, 1e-9, "last sensor");
    QCOMPARE_NEAR(data.getDeflexion(9, 0), FwdDataRC::BAD_VALUE, 0.0, "no tenth sensor");
    QCOMPARE_NEAR(data.getDeflexion(0, 5), FwdDataRC::BAD_VALUE, 0.0, "no sixth basin");
    // 50.0, 51.0, 52.4 within 5 % of 50.0; 70.0 apart; 52.6 is 2.6 from 50.0, not under 2.5.
    QCOMPARE(data.getNbNiveauxForce(), 3);
    QCOMPARE_NEAR(data.getForceMoyenne(0), (50.0 + 51.0 + 52.4) / 3.0, 1e-9, "mean of the level");
    QCOMPARE_NEAR(data.getForceMoyenne(1), 70.0, 1e-9, "one drop");
    QCOMPARE_NEAR(data.getForceMoyenne(2), 52.6, 1e-9, "one drop");
    QVERIFY(data.isPerUnitForce());
}

void tst_FwdDataRC::meanPerUnitForce()
{
    FwdDataRC data;
    QCOMPARE(data.readFileFwd(fixture("twolevels.fwd")), 0);
    QCOMPARE(data.getNbOfMeasures(), 1);
    QCOMPARE_NEAR(data.getDeflexion(0), 8.0, 1e-12, "(400/50 + 800/100) / 2");
    QCOMPARE(data.getNbNiveauxForce(), 2);

    QCOMPARE(data.readFileFwd(fixture("multi.fwd")), 0);
    double mean = 0.0;
    for (int b = 0; b < 5; ++b)
        mean += MULTI_D0[b] / MULTI_F[b] / 5.0;
    QCOMPARE_NEAR(data.getDeflexion(0), mean, 1e-9, "mean of deflection per kN over the basins");
}

void tst_FwdDataRC::maxDSign()
{
    FwdDataRC data;
    QCOMPARE(data.readFileFwd(fixture("twolevels.fwd")), 0);
    // Both basins give 8 µm/kN, the working maximum: g >= w.
    QCOMPARE_NEAR(data.getMaxD(0), 8.0, 1e-12, "per-force maximum of the basin");
    data.setDeflexion(0, 9.0);
    QCOMPARE_NEAR(data.getMaxD(1), -9.0, 1e-12, "working maximum is larger: negative");
    QCOMPARE_NEAR(data.getMaxD(2), FwdDataRC::NO_BASIN, 0.0, "past the last basin");
}

void tst_FwdDataRC::exclusionChangesTheWorkingBasin()
{
    FwdDataRC data;
    QCOMPARE(data.readFileFwd(fixture("multi.fwd")), 0);
    data.addForceToExclude(0);
    data.addDropToExclude(5);
    data.excludeSelectedBassins();
    // Level 0 held drops 1, 2 and 4; drop 5 goes by number: drop 3 remains.
    QCOMPARE(data.getNbBassin(), 1);
    QCOMPARE_NEAR(data.getForceBassin(0), 70.0, 1e-12, "drop 3");
    QCOMPARE(data.getNbNiveauxForce(), 3);
    QCOMPARE_NEAR(data.getDeflexion(0), 560.0 / 70.0, 1e-9, "the fit uses what remains");

    // A second exclusion with empty lists changes nothing; excluding everything keeps the last working basin.
    data.excludeSelectedBassins();
    QCOMPARE(data.getNbBassin(), 1);
    data.addDropToExclude(3);
    data.excludeSelectedBassins();
    QCOMPARE(data.getNbBassin(), 0);
    QCOMPARE_NEAR(data.getDeflexion(0), 8.0, 1e-9, "kept rather than zeroed");
}

void tst_FwdDataRC::unreadableFilesKeepTheData_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("missing") << "absent.fwd" << 1;
    QTest::newRow("a folder") << "" << 1;
    QTest::newRow("station block cut short") << "truncated.fwd" << 2;
}

void tst_FwdDataRC::unreadableFilesKeepTheData()
{
    QFETCH(QString, name);
    FwdDataRC data;
    QCOMPARE(data.readFileFwd(fixture("twolevels.fwd")), 0);
    QTEST(data.readFileFwd(fixture(name.toLatin1().constData())), "code");
    QCOMPARE(data.getNbOfMeasures(), 1);
    QCOMPARE(data.getNbBassin(), 2);
    QCOMPARE_NEAR(data.getDeflexion(0), 8.0, 1e-12, "nothing lost");
    QCOMPARE_NEAR(data.getLoadPlateRadius(), 0.15, 1e-12, "radius of the last good file");
}

void tst_FwdDataRC::damagedFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");
    const QList<std::pair<QByteArray, double>> three{{"1", 50.0}, {"2", 50.5}, {"3", 49.8}};
    QTest::newRow("empty") << QByteArray() << 2;
    QTest::newRow("NUL bytes") << QByteArray(4, '\0') << 2;
    QTest::newRow("NUL bytes in a station") << HEAD + station(0, "3", three).replace("400", QByteArray(3, '\0')) << 2;
    const QByteArray whole = HEAD + station(0, "3", three);
    QTest::newRow("cut in the station header") << whole.left(HEAD.size() + 60) << 2;
    QTest::newRow("cut after one of three drops") << whole.left(whole.indexOf("\n2\t")) << 2;
    QTest::newRow("cut in a drop line") << whole.left(whole.size() - 10) << 2;
    QTest::newRow("2 000 000 000 drops declared") << HEAD + station(0, "2000000000", three) << 3;
    QTest::newRow("negative drop count") << HEAD + station(0, "-5", three) << 3;
    QTest::newRow("drop number 2 000 000 000") << HEAD + station(0, "1", {{"2000000000", 50.0}}) << 3;
    QTest::newRow("drop number beyond an int") << HEAD + station(0, "1", {{"99999999999", 50.0}}) << 3;
    QTest::newRow("negative drop number") << HEAD + station(0, "1", {{"-1", 50.0}}) << 3;
    QByteArray sensors = "Radial offset [cm].....";
    for (int k = 0; k <= FwdDataRC::MAX_SENSORS; ++k)
        sensors += "\t" + QByteArray::number(10 * k);
    QTest::newRow("25 sensors") << "Load plate radius [mm].\t150\n" + sensors + "\n" + station(0, "3", three) << 3;
    QByteArray route = HEAD;
    for (int k = 0; k <= FwdDataRC::MAX_STATIONS; ++k)
        route += station(25.0 * k, "0", {});
    QTest::newRow("10 001 stations") << route << 3;
    QByteArray drops = HEAD;
    QList<std::pair<QByteArray, double>> fifty;
    for (int d = 1; d <= FwdDataRC::MAX_DROPS; ++d)
        fifty.append({QByteArray::number(d), 50.0});
    for (int k = 0; k <= FwdDataRC::MAX_BASINS / FwdDataRC::MAX_DROPS; ++k)
        drops += station(25.0 * k, "50", fifty);
    QTest::newRow("100 050 basins") << drops << 3;
    // Forces 6 % apart each open a level of their own.
    QList<std::pair<QByteArray, double>> spread;
    for (int d = 1; d <= FwdDataRC::MAX_DROPS; ++d)
        spread.append({QByteArray::number(d), 10.0 * std::pow(1.06, d)});
    QTest::newRow("51 load levels") << HEAD + station(0, "50", spread) + station(25, "1", {{"1", 500.0}}) << 3;
}

void tst_FwdDataRC::damagedFilesAreRefused()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("damaged.fwd")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();
    FwdDataRC data;
    QCOMPARE(data.readFileFwd(fixture("twolevels.fwd")), 0);
    QVERIFY(data.getReadMessage().isEmpty());
    QTEST(data.readFileFwd(QUrl::fromLocalFile(file.fileName())), "code");
    // Refused at once, however large the counts declared: no line asked for twice, nor past the end on the word of a
    // count (the last line and the end of the file once each). With a reason, and nothing lost.
    QVERIFY2(data.getLinesRead() <= bytes.count('\n') + 2, "a damaged file must not keep the reader busy");
    QVERIFY(!data.getReadMessage().isEmpty());
    QCOMPARE(data.getNbOfMeasures(), 1);
    QCOMPARE(data.getNbBassin(), 2);
    QCOMPARE(data.getDropNumbers(), QList<int>({1, 2}));
    QCOMPARE_NEAR(data.getDeflexion(0), 8.0, 1e-12, "nothing lost");
    // A good file afterwards reads, and clears the reason.
    QCOMPARE(data.readFileFwd(fixture("multi.fwd")), 0);
    QVERIFY(data.getReadMessage().isEmpty());
}

// The header lines every drop depends on: a value that is not a number, one the load page's radius or the
// measurement's offset would not take, or a line given twice refuses the file with its line and column, and the
// measurements read before stay.
void tst_FwdDataRC::headerValuesRefuseTheFile_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("where");
    // The header lines every drop depends on. Lines: 2 the radius, 3 the offsets, 4 the chainage, 11 the drop count.
    QTest::newRow("radius abc") << QByteArray("[mm].\t150") << QByteArray("[mm].\tabc")
                                << "Ligne 2, colonne 2 : « abc »";
    QTest::newRow("radius with a decimal point")
        << QByteArray("[mm].\t150") << QByteArray("[mm].\t150.5") << "Ligne 2, colonne 2 : « 150.5 »";
    QTest::newRow("radius missing") << QByteArray("[mm].\t150") << QByteArray("[mm].")
                                    << "Ligne 2, colonne 2 : le champ est vide";
    QTest::newRow("offset empty") << QByteArray("\t0\t20\t") << QByteArray("\t0\t\t")
                                  << "Ligne 3, colonne 3 : le champ est vide";
    QTest::newRow("offset with a decimal point")
        << QByteArray("\t0\t20\t") << QByteArray("\t0\t20.5\t") << "Ligne 3, colonne 3 : « 20.5 »";
    QTest::newRow("offsets with a trailing tab")
        << QByteArray("\t180\n") << QByteArray("\t180\t\n") << "Ligne 3, colonne 11 : le champ est vide";
    QTest::newRow("chainage abc") << QByteArray("....\t0,000") << QByteArray("....\tabc")
                                  << "Ligne 4, colonne 2 : « abc »";
    QTest::newRow("chainage missing") << QByteArray("....\t0,000") << QByteArray("....") << "Ligne 4, colonne 2";
    QTest::newRow("drop count abc") << QByteArray("drops : 3") << QByteArray("drops : abc")
                                    << "Ligne 11, colonne 2 : « Nb of drops : abc » n'est pas un nombre entier";
    // A number the load page's radius or the measurement's offset would not take, and a header line given twice.
    QTest::newRow("radius 0") << QByteArray("[mm].\t150") << QByteArray("[mm].\t0")
                              << "Ligne 2, colonne 2 : le rayon de la plaque de 0 mm n'est pas un rayon que la page "
                                 "Charge prend, de plus de 0 à 999\u00a0998\u00a0999,9 mm.";
    QTest::newRow("radius negative") << QByteArray("[mm].\t150") << QByteArray("[mm].\t-150")
                                     << "Ligne 2, colonne 2 : le rayon de la plaque de -150 mm";
    QTest::newRow("radius beyond the page's") << QByteArray("[mm].\t150") << QByteArray("[mm].\t1.000.000.000")
                                              << "Ligne 2, colonne 2 : le rayon de la plaque de 1.000.000.000 mm";
    QTest::newRow("offset negative") << QByteArray("\t0\t20\t") << QByteArray("\t0\t-20\t")
                                     << "Ligne 3, colonne 3 : le déport de -20 cm n'est pas une distance au centre de "
                                        "la plaque que la mesure prend, de 0 à 999\u00a0999 cm.";
    QTest::newRow("offset beyond the cell's")
        << QByteArray("\t180\n") << QByteArray("\t1.000.000\n") << "Ligne 3, colonne 10 : le déport de 1.000.000 cm";
    QTest::newRow("radius given twice")
        << QByteArray("[mm].\t150\n") << QByteArray("[mm].\t150\nLoad plate radius [mm].\t160\n")
        << "Ligne 3 : « Load plate radius » est donné une deuxième fois, après la ligne 2 : le fichier ne dit pas "
           "lequel vaut.";
    QTest::newRow("offsets given twice") << QByteArray("\t180\n")
                                         << QByteArray("\t180\nRadial offset [cm].....\t0\t20\n")
                                         << "Ligne 4 : « Radial offset » est donné une deuxième fois, après la ligne 3";
}

void tst_FwdDataRC::headerValuesRefuseTheFile()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, where);
    QByteArray text = HEAD + station(0, "3", {{"1", 50.0}, {"2", 50.5}, {"3", 49.8}});
    ExportFolder folder;
    QVERIFY(folder.isValid());
    const auto write = [&folder](const QByteArray &bytes) { return folder.write(bytes); };
    // The file as it is loads: its numbers are numbers.
    FwdDataRC data;
    QCOMPARE(data.readFileFwd(write(text)), 0);
    QCOMPARE(data.getNbBassin(), 3);
    QCOMPARE(data.getNbOfMeasures(), 9);
    QVERIFY(data.getSkippedLines().isEmpty());

    // One field refused: with its line and column, and the measurements read before stay.
    QVERIFY(text.contains(from));
    text.replace(text.indexOf(from), from.size(), to);
    QCOMPARE(data.readFileFwd(fixture("multi.fwd")), 0);
    QCOMPARE(data.readFileFwd(write(text)), 2);
    QVERIFY2(data.getReadMessage().startsWith(where), qPrintable(data.getReadMessage()));
    QVERIFY(data.getReadMessage().endsWith(QStringLiteral("Le fichier n'est pas lu.")));
    QCOMPARE(data.getNbBassin(), 5);
    QCOMPARE(data.getNbOfMeasures(), 9);
    QCOMPARE_NEAR(data.getDeflexion(0, 1), 1234.5, 1e-9, "multi.fwd's second drop");
    QCOMPARE_NEAR(data.getX(1), 0.2, 1e-12, "multi.fwd's 20,0 cm");
    QCOMPARE_NEAR(data.getLoadPlateRadius(), 0.15, 1e-12, "multi.fwd's radius");
    QCOMPARE(data.getSkippedLines(), (QVariantList{31, 32}));
}

void tst_FwdDataRC::dropsWithNonNumbersAreSkipped_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("named"); // the drop as the note names it, %1 its line; empty: the drop is read
    // Fields of a drop line with nine sensors: 0 the drop number, 1 to 9 the deflections, 10 not read, 11 the force.
    QTest::newRow("deflection abc") << 3 << QByteArray("abc")
                                    << "ligne %1, colonne 4 : « abc » n'est pas un nombre à virgule décimale";
    QTest::newRow("deflection empty") << 1 << QByteArray("") << "ligne %1, colonne 2 vide";
    QTest::newRow("deflection with a decimal point")
        << 1 << QByteArray("400.5") << "ligne %1, colonne 2 : « 400.5 » n'est pas un nombre à virgule décimale";
    QTest::newRow("deflection with a point not between thousands")
        << 1 << QByteArray("1.2345") << "ligne %1, colonne 2 : « 1.2345 » n'est pas un nombre à virgule décimale";
    QTest::newRow("last deflection abc") << 9 << QByteArray("abc")
                                         << "ligne %1, colonne 10 : « abc » n'est pas un nombre à virgule décimale";
    QTest::newRow("force abc") << 11 << QByteArray("abc")
                               << "ligne %1, colonne 12 : « abc » n'est pas un nombre à virgule décimale";
    QTest::newRow("force empty") << 11 << QByteArray(" ") << "ligne %1, colonne 12 vide";
    QTest::newRow("force with a decimal point")
        << 11 << QByteArray("50.5") << "ligne %1, colonne 12 : « 50.5 » n'est pas un nombre à virgule décimale";
    QTest::newRow("force 0") << 11 << QByteArray("0,0") << "ligne %1, force nulle ou négative";
    QTest::newRow("drop number abc") << 0 << QByteArray("x")
                                     << "ligne %1, colonne 1 : « x » n'est pas un nombre entier";
    QTest::newRow("drop number with decimals")
        << 0 << QByteArray("2,0") << "ligne %1, colonne 1 : « 2,0 » n'est pas un nombre entier";
    // A deflection the measurement's cell would not take.
    QTest::newRow("deflection negative")
        << 1 << QByteArray("-12,0")
        << "ligne %1, colonne 2 : la déflexion -12,0 µm est hors de celles que la mesure prend, de 0 à "
           "99\u00a0999,999 µm";
    QTest::newRow("deflection beyond the cell's")
        << 9 << QByteArray("100.000,5")
        << "ligne %1, colonne 10 : la déflexion 100.000,5 µm est hors de celles que la mesure prend, de 0 à "
           "99\u00a0999,999 µm";
    // Read as they are: a point between groups of three digits, a deflection of 0, and the field that is not read.
    QTest::newRow("deflection with thousands") << 1 << QByteArray("1.234,5") << QString();
    QTest::newRow("deflection 0") << 9 << QByteArray("0,0") << QString();
    QTest::newRow("temperature abc") << 10 << QByteArray("abc") << QString();
}

// One value of one drop that is not a number: that drop is passed over and named with its line, column and value, the
// others are read and make the mean basin and the force levels. Every drop so: the file is refused with each line and
// value, and the measurements read before stay.
void tst_FwdDataRC::dropsWithNonNumbersAreSkipped()
{
    QFETCH(int, field);
    QFETCH(QByteArray, value);
    QFETCH(QString, named);
    // Drops 1, 2 and 3 on lines 14, 15 and 16, of 50.0, 50.5 and 49.8 kN.
    const QByteArray text = HEAD + station(0, "3", {{"1", 50.0}, {"2", 50.5}, {"3", 49.8}});
    const auto spoilt = [&text, field, value](const QList<int> &lines) {
        QList<QByteArray> all = text.split('\n');
        for (int line : lines) {
            QList<QByteArray> fields = all[line - 1].split('\t');
            fields[field] = value;
            all[line - 1] = fields.join('\t');
        }
        return all.join('\n');
    };
    ExportFolder folder;
    QVERIFY(folder.isValid());
    const auto write = [&folder](const QByteArray &bytes) { return folder.write(bytes); };

    FwdDataRC data;
    QCOMPARE(data.readFileFwd(write(spoilt({15}))), 0);
    QVERIFY(data.getReadMessage().isEmpty());
    QCOMPARE(data.getNbOfMeasures(), 9);
    if (named.isEmpty()) {
        QCOMPARE(data.getNbBassin(), 3);
        QVERIFY(data.getSkippedLines().isEmpty());
        QCOMPARE(data.getSkipNote(), QString());
        if (field == 1)
            QCOMPARE_NEAR(data.getDeflexion(0, 1), 1234.5, 1e-9, "1.234,5");
        return;
    }
    QCOMPARE(data.getNbBassin(), 2);
    QCOMPARE(data.getDropNumbers(), QList<int>({1, 3}));
    QCOMPARE(data.getSkippedLines(), QVariantList{15});
    QCOMPARE(data.getSkipNote(), QStringLiteral("1 ligne de chute ignorée : %1.").arg(named.arg(15)));
    QCOMPARE_NEAR(data.getDeflexion(0), (400.0 / 50.0 + 400.0 / 49.8) / 2.0, 1e-9, "the mean of the drops read");
    QCOMPARE(data.getNbNiveauxForce(), 1);
    QCOMPARE_NEAR(data.getForceMoyenne(0), (50.0 + 49.8) / 2.0, 1e-9, "the level of the drops read");

    // No drop left: refused with the file, each line and value; the drops read before stay.
    QCOMPARE(data.readFileFwd(write(spoilt({14, 15, 16}))), 2);
    QCOMPARE(data.getReadMessage(), QStringLiteral("Aucune chute de « export.fwd » n'est utilisable : %1 ; %2 ; %3. "
                                                   "Le fichier n'est pas lu.")
                                        .arg(named.arg(14), named.arg(15), named.arg(16)));
    QCOMPARE(data.getNbBassin(), 2);
    QCOMPARE(data.getSkippedLines(), QVariantList{15});
}

void tst_FwdDataRC::messagesInEnglish()
{
    FwdDataRC data;
    QCOMPARE(inEnglish([&] { return data.readFileFwd(fixture("multi.fwd")) == 0 ? data.getSkipNote() : QString(); }),
             QStringLiteral("2 drop lines skipped: line 31, fields missing; line 32, force zero or negative."));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("abc.fwd")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(HEAD + station(0, "1", {{"1", 50.0}}).replace("\t300\t", "\tabc\t"));
    file.close();
    QCOMPARE(inEnglish([&] {
                 return data.readFileFwd(QUrl::fromLocalFile(file.fileName())) == 2 ? data.getReadMessage() : QString();
             }),
             QStringLiteral("No drop of \"abc.fwd\" can be used: line 14, column 3: \"abc\" is not a number with a "
                            "decimal comma. The file is not read."));
    QCOMPARE(inEnglish([&] { return data.getSkipNote(); }),
             QStringLiteral("2 drop lines skipped: line 31, fields missing; line 32, force zero or negative."));
}

void tst_FwdDataRC::basinsKnowTheirStationAndDrop()
{
    FwdDataRC data;
    QCOMPARE(data.readFileFwd(fixture("multi.fwd")), 0);
    // Drops 1, 2 and 3 (of forces 50, 51, 70) at 0 m, drops 4 and 5 (52.4, 52.6) at 100 m.
    const int stations[] = {0, 0, 0, 1, 1};
    const int levels[] = {0, 0, 1, 0, 2};
    for (int b = 0; b < 5; ++b) {
        QCOMPARE(data.getStationOfBassin(b), stations[b]);
        QCOMPARE_NEAR(data.getChainageOfBassin(b), 100.0 * stations[b], 1e-9, "chainage of its station");
        QCOMPARE(data.getLevelOfBassin(b), levels[b]);
        QCOMPARE(data.getDropOfBassin(b), b + 1);
    }
    QCOMPARE(data.getStationOfBassin(5), -1);
    QCOMPARE(data.getDropOfBassin(-1), -1);
    QCOMPARE(data.getDropNumbers(), QList<int>({1, 2, 3, 4, 5}));
    // Excluding keeps each remaining basin with its own station and drop.
    data.addDropToExclude(2);
    data.excludeSelectedBassins();
    QCOMPARE(data.getNbBassin(), 4);
    QCOMPARE(data.getDropOfBassin(1), 3);
    QCOMPARE(data.getStationOfBassin(2), 1);
    QCOMPARE(data.getDropNumbers(), QList<int>({1, 3, 4, 5}));
}

void tst_FwdDataRC::editWorkingBasin()
{
    FwdDataRC data;
    data.insertMeasure(-1, 0.5);
    QCOMPARE(data.getNbOfMeasures(), 8);
    QCOMPARE_NEAR(data.getX(0), 0.5, 0.0, "inserted in front");
    QCOMPARE_NEAR(data.getDeflexion(0), 0.0, 0.0, "default deflection");
    QCOMPARE(data.removeMeasure(8), -1);
    QCOMPARE(data.removeMeasure(0), 0);
    QCOMPARE(data.setDeflexion(7, 1.0), -1);
    QCOMPARE(data.setY(6, 1.0), 0);
    QCOMPARE_NEAR(data.getMaxY(), 1.0, 0.0, "set value");
    data.clearMeasures();
    QCOMPARE(data.getNbOfMeasures(), 0);
}

QTEST_GUILESS_MAIN(tst_FwdDataRC)
#include "tst_fwddatarc.moc"
