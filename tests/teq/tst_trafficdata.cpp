#include "closeenough.h"
#include "safefilewriter.h"
#include "trafficdata.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

class TstTrafficData : public QObject
{
    Q_OBJECT

private slots:
    void equalSlots_data();
    void equalSlots();
    void settersRefuseOutOfRange();
    void trafficAtHour_data();
    void trafficAtHour();
    void saveThenImportKeepsWhatTheFileHolds();
    void countNote_data();
    void countNote();
    void optionOffImportsUnitCoefficients();
    void failedImportLeavesEverything_data();
    void failedImportLeavesEverything();
    void dailyTrafficAtTheBounds_data();
    void dailyTrafficAtTheBounds();
    void dailyTrafficRead_data();
    void dailyTrafficRead();

private:
    static QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &content);
    // The lines of the slot file that the second preset is saved as, in dir; none when it could not be written.
    static QList<QByteArray> example2Lines(const QTemporaryDir &dir);
};

QList<QByteArray> TstTrafficData::example2Lines(const QTemporaryDir &dir)
{
    TrafficData source;
    source.example2();
    const QString path = dir.filePath(QStringLiteral("src.trt"));
    QFile f(path);
    if (!source.saveTrafficDataInFile(QUrl::fromLocalFile(path)) || !f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().split('\n');
}

QString TstTrafficData::write(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(content);
    return path;
}

void TstTrafficData::equalSlots_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("expectedCount");
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("seven, non-round hours") << 7 << 7;
    QTest::newRow("twenty-four") << 24 << 24;
    QTest::newRow("zero is ignored") << 0 << 1;
    QTest::newRow("negative is ignored") << -2 << 1;
}

void TstTrafficData::equalSlots()
{
    QFETCH(int, n);
    QFETCH(int, expectedCount);
    TrafficData t;
    t.setTotalTraffic(600.0);
    t.setZonesNb(n);
    QCOMPARE(t.getZonesNb(), expectedCount);
    QCOMPARE(t.getH1().size(), expectedCount);
    const double w = 24.0 / expectedCount;
    for (int i = 0; i < expectedCount; ++i) {
        QCOMPARE_NEAR(t.getH1I(i), i * w, 1e-12, "slot starts are exact multiples of 24 / n");
        QCOMPARE_NEAR(t.getH2I(i), (i + 1) * w, 1e-12, "slot ends are exact multiples of 24 / n");
        QCOMPARE_NEAR(t.getHTrafficI(i), 600.0 / expectedCount, 1e-9, "each slot carries an equal part");
        QCOMPARE_NEAR(t.getPropTrafficI(i), 1.0 / expectedCount, 1e-15, "shares are 1 / n");
    }
    QCOMPARE(t.getH1I(expectedCount), -1.0);
    QCOMPARE(t.getH1I(-1), -1.0);
}

void TstTrafficData::settersRefuseOutOfRange()
{
    TrafficData t;
    t.setSatCoeff(1.5);
    t.setSunCoeff(std::nan(""));
    QCOMPARE(t.getSatCoeff(), 1.0);
    QCOMPARE(t.getSunCoeff(), 1.0);
    t.setH1I(0, 25.0);
    t.setH2I(5, 3.0);
    QCOMPARE(t.getH1I(0), 0.0);
    t.setPropTrafficI(0, 0.5);
    QCOMPARE_NEAR(t.getHTrafficI(0), 250.0, 1e-9, "count follows the share times the daily 500");
    t.setHTrafficI(0, 100.0);
    QCOMPARE_NEAR(t.getPropTrafficI(0), 0.2, 1e-12, "share follows the count over the daily 500");
    t.setTotalTraffic(-1.0);
    QCOMPARE(t.getTotalTraffic(), 500.0);
    t.setTotalTraffic(0.0);
    QCOMPARE(t.getHTrafficI(0), 0.0);
}

void TstTrafficData::trafficAtHour_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("hour");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("expected");
    // trunc(0.2 * 0.050568754 * 100443.427) = trunc(1015.86)
    QTest::newRow("example3 Saturday 14 h") << 3 << 14 << "2003/7/19" << 1 << 1015;
    // trunc(0.050568754 * 100443.427) = trunc(5079.30)
    QTest::newRow("example3 Tuesday 14 h") << 3 << 14 << "15/07/2003" << 0 << 5079;
    // trunc(0.05 * 0.005057046 * 100443.427) = trunc(25.40)
    QTest::newRow("example3 Sunday 23 h") << 3 << 23 << "20/07/2003" << 0 << 25;
    QTest::newRow("unparseable date takes the weekday rate") << 3 << 14 << "Saturday" << 0 << 5079;
    QTest::newRow("hour 24") << 3 << 24 << "15/07/2003" << 0 << 0;
    QTest::newRow("negative hour") << 3 << -1 << "15/07/2003" << 0 << 0;
    // example2: slot 4-7 h holds 0.08 * 600000 = 48000 over 3 h
    QTest::newRow("hour 4 lies in the slot 4-7") << 2 << 4 << "15/07/2003" << 0 << 16000;
    QTest::newRow("hour 3 lies in the slot 0-4") << 2 << 3 << "15/07/2003" << 0 << 7500;
}

void TstTrafficData::trafficAtHour()
{
    QFETCH(int, preset);
    QFETCH(int, hour);
    QFETCH(QString, date);
    QFETCH(int, format);
    QFETCH(int, expected);
    TrafficData t;
    if (preset == 2)
        t.example2();
    else
        t.example3();
    QCOMPARE(t.getTrafficAtHour(hour, date, format), expected);
}

// The third preset saved and imported: the file holds the daily traffic to six digits, the shares to 0.1 % (they add
// up to 100.4 % there) and the counts in whole vehicles. The slots take the counts, and the shares they make of the
// daily traffic: one traffic, the one saved, shown and used, and still it after the daily traffic is changed and set
// back. The preset's counts are not whole (380.96 vehicles in the first hour): the calculation counts 380 of them on a
// weekday, ⌊0.2 × 380.96⌋ = 76 on a Saturday, and counts as many once the file is read back.
void TstTrafficData::saveThenImportKeepsWhatTheFileHolds()
{
    QTemporaryDir dir;
    TrafficData saved;
    saved.example3();
    const QUrl url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("t.trt")));
    QVERIFY(saved.saveTrafficDataInFile(url));
    TrafficData read;
    QVERIFY(read.importTrafficDataFromFile(url));
    QVERIFY(read.getImportError().isEmpty());
    QCOMPARE(read.getUrlTraffic(), url);
    QCOMPARE(read.getZonesNb(), 24);
    QCOMPARE_NEAR(read.getTotalTraffic(), 100443.0, 0.0, "the daily traffic is written with six digits");
    QVERIFY(read.getIsWEOptionActivated());
    QCOMPARE_NEAR(read.getSatCoeff(), 0.2, 1e-12, "20.0 % read back");
    QCOMPARE_NEAR(read.getSunCoeff(), 0.05, 1e-12, "5.0 % read back");
    // Tuesday 15, Saturday 19 and Sunday 20 July 2003.
    const QStringList days{QStringLiteral("15/07/2003"), QStringLiteral("19/07/2003"), QStringLiteral("20/07/2003")};
    const double coefficients[3] = {1.0, 0.2, 0.05};
    QVector<int> counted;
    for (int i = 0; i < 24; ++i) {
        QCOMPARE_NEAR(read.getH1I(i), saved.getH1I(i), 0.005, "hours are written with two decimals");
        QCOMPARE_NEAR(read.getHTrafficI(i), std::floor(saved.getHTrafficI(i)), 0.0,
                      "the counts are the whole vehicles saved");
        QCOMPARE_NEAR(read.getPropTrafficI(i) * read.getTotalTraffic(), read.getHTrafficI(i),
                      1e-9 * read.getHTrafficI(i), "the share is the count's part of the daily traffic");
        for (int d = 0; d < 3; ++d) {
            const int before = saved.getTrafficAtHour(i, days.at(d), 0);
            QCOMPARE(before, int(std::floor(saved.getHTrafficI(i) * coefficients[d])));
            QCOMPARE(read.getTrafficAtHour(i, days.at(d), 0), before);
            QCOMPARE(read.getSlotVehicles(i, d == 0 ? 2 : 5 + d), before);
            counted << before;
        }
    }
    // The first slot: 380 vehicles, not 0.4 % of 100 443 (402); the last one's Saturday ⌊507.9 × 0.2⌋ = 101.
    QCOMPARE(read.getTrafficAtHour(0, days.at(0), 0), 380);
    QCOMPARE(read.getSlotVehicles(23, 6), 101);
    read.setTotalTraffic(100543.0);
    read.setTotalTraffic(100443.0);
    for (int i = 0; i < 24; ++i) {
        for (int d = 0; d < 3; ++d)
            QCOMPARE(read.getTrafficAtHour(i, days.at(d), 0), counted.at(3 * i + d));
    }
    // Saved again, the file gives the same traffic.
    QVERIFY(read.saveTrafficDataInFile(url));
    TrafficData again;
    QVERIFY(again.importTrafficDataFromFile(url));
    for (int i = 0; i < 24; ++i)
        QCOMPARE(again.getTrafficAtHour(i, days.at(0), 0), counted.at(3 * i));
    QCOMPARE(again.getSignature(), read.getSignature());
}

void TstTrafficData::countNote_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("slotCount"); // equal slots made after the preset; 0 keeps the preset's
    QTest::addColumn<double>("daily");
    QTest::addColumn<QString>("note");
    QTest::newRow("one-hour slots") << 3 << 0 << 0.0 << "";
    QTest::newRow("counts the hours divide") << 2 << 0 << 0.0 << "";
    // 500 / 24 h = 20.83 an hour: 20 counted in each.
    QTest::newRow("one slot of a day")
        << 1 << 0 << 0.0
        << "Le calcul compte les poids lourds entiers de chaque heure : plage(s) 1, 480 PL comptés pour 500 PL donnés.";
    // 1000 / 3 = 333.3 in 8 h: 41 an hour, 328 a slot.
    QTest::newRow("three slots of 8 h")
        << 1 << 3 << 1000.0
        << "Le calcul compte les poids lourds entiers de chaque heure : plage(s) 1, 2, 3, 984 PL comptés pour 999 PL "
           "donnés.";
}

// Where the hourly cut to whole vehicles counts another number than a slot was given, the note names the slots and
// both numbers, the counted ones being those of the calculation.
void TstTrafficData::countNote()
{
    QFETCH(int, preset);
    QFETCH(int, slotCount);
    QFETCH(double, daily);
    QFETCH(QString, note);
    TrafficData t;
    if (preset == 2)
        t.example2();
    else if (preset == 3)
        t.example3();
    if (daily > 0)
        t.setTotalTraffic(daily);
    if (slotCount > 0)
        t.setZonesNb(slotCount);
    QCOMPARE(t.getCountNote(), note);
    int counted = 0;
    for (int hour = 0; hour < 24; ++hour)
        counted += t.getTrafficAtHour(hour, QStringLiteral("15/07/2003"), 0);
    int shown = 0;
    for (int i = 0; i < t.getZonesNb(); ++i)
        shown += t.getSlotVehicles(i, 2);
    QCOMPARE(shown, counted);
}

void TstTrafficData::optionOffImportsUnitCoefficients()
{
    QTemporaryDir dir;
    TrafficData saved;
    saved.example2();
    saved.setIsWEOptionActivated(false);
    const QUrl url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("off.trt")));
    QVERIFY(saved.saveTrafficDataInFile(url));
    TrafficData read;
    read.example3();
    QVERIFY(read.importTrafficDataFromFile(url));
    QVERIFY(!read.getIsWEOptionActivated());
    QCOMPARE(read.getSatCoeff(), 1.0);
    QCOMPARE(read.getSunCoeff(), 1.0);
    QCOMPARE(read.getZonesNb(), 8);
    QCOMPARE(read.getH1I(1), 4.0);
}

void TstTrafficData::failedImportLeavesEverything_data()
{
    QTest::addColumn<QString>("edit");
    // The reason the page shows, with the line from 1.
    QTest::addColumn<QString>("why");
    QTest::newRow("wrong first line") << "first"
                                      << "Ligne 1 : « Vorel2 » attendu";
    QTest::newRow("blank line after the last row") << "blank"
                                                   << "Ligne 24 : 1 champs séparés par des tabulations au lieu de 9.";
    QTest::newRow("file cut before the counts") << "cut"
                                                << "Le fichier s'arrête avant d'avoir donné les lignes H1";
    QTest::newRow("coefficient above 100 %") << "rate"
                                             << "Ligne 12 : 120.0 n'est pas un taux du week-end de 0 à 100 %.";
    QTest::newRow("an hour beyond the day") << "hour"
                                            << "Ligne 18 : 25.00 n'est pas une heure de 0 à 24 h.";
    QTest::newRow("missing file") << "missing"
                                  << "Le fichier n'a pas pu être ouvert.";
    // A value that is not a number is never read as 0: the file is refused with its line.
    QTest::newRow("slot count text") << "count text"
                                     << "Ligne 6 : « huit » n'est pas un nombre entier.";
    QTest::newRow("daily traffic with a decimal comma")
        << "traffic comma"
        << "Ligne 8 : « 600000,5 » n'est pas un nombre écrit avec un point décimal.";
    QTest::newRow("share abc") << "share abc"
                               << "Ligne 20 : « abc » n'est pas un nombre écrit avec un point décimal.";
    QTest::newRow("share with a decimal comma")
        << "share comma"
        << "Ligne 20 : « 5,0 » n'est pas un nombre écrit avec un point décimal.";
    QTest::newRow("slot start empty") << "start empty"
                                      << "Ligne 18 : une valeur est vide alors qu'un nombre est attendu.";
    QTest::newRow("count inf") << "count inf"
                               << "Ligne 21 : « inf » n'est pas un nombre";
    QTest::newRow("negative count") << "count negative"
                                    << "Ligne 21 : -30000 est hors des valeurs admises.";
    // The file's two accounts of a slot's traffic disagree: which one was meant cannot be told.
    QTest::newRow("share of 6 % beside 30 000 of 600 000 vehicles")
        << "share apart"
        << "Ligne 20 : le taux de la plage 1, 6.0 %, ne correspond pas à son trafic";
}

void TstTrafficData::failedImportLeavesEverything()
{
    QFETCH(QString, edit);
    QFETCH(QString, why);
    QTemporaryDir dir;
    QList<QByteArray> lines = example2Lines(dir);
    QVERIFY(!lines.isEmpty());
    lines.removeLast(); // the final line break
    // Field `field` of line `line` (both from 0) replaced.
    const auto setField = [&lines](int line, int field, const QByteArray &value) {
        QList<QByteArray> fields = lines.at(line).split('\t');
        fields[field] = value;
        lines[line] = fields.join('\t');
    };
    if (edit == QLatin1String("first"))
        lines[0] = "Vorel";
    else if (edit == QLatin1String("blank"))
        lines << QByteArray();
    else if (edit == QLatin1String("cut"))
        lines = lines.mid(0, 19);
    else if (edit == QLatin1String("rate"))
        lines[11] = "120.0";
    else if (edit == QLatin1String("hour"))
        setField(17, 8, "25.00");
    else if (edit == QLatin1String("count text"))
        lines[5] = "huit";
    else if (edit == QLatin1String("traffic comma"))
        lines[7] = "600000,5";
    else if (edit == QLatin1String("share abc"))
        setField(19, 3, "abc");
    else if (edit == QLatin1String("share comma"))
        setField(19, 1, "5,0");
    else if (edit == QLatin1String("start empty"))
        setField(17, 2, "");
    else if (edit == QLatin1String("count inf"))
        setField(20, 8, "inf");
    else if (edit == QLatin1String("count negative"))
        setField(20, 1, "-30000");
    else if (edit == QLatin1String("share apart"))
        setField(19, 1, "6.0");
    QString target = write(dir, QStringLiteral("bad.trt"), lines.join('\n') + '\n');
    if (edit == QLatin1String("missing"))
        target = dir.filePath(QStringLiteral("none.trt"));

    TrafficData t;
    t.example3();
    t.setH1I(3, 2.5);
    QVERIFY(!t.importTrafficDataFromFile(QUrl::fromLocalFile(target)));
    QVERIFY2(t.getImportError().startsWith(why), qPrintable(t.getImportError()));
    TrafficData reference;
    reference.example3();
    reference.setH1I(3, 2.5);
    QCOMPARE(t.getZonesNb(), reference.getZonesNb());
    QCOMPARE(t.getTotalTraffic(), reference.getTotalTraffic());
    QCOMPARE(t.getIsWEOptionActivated(), reference.getIsWEOptionActivated());
    QCOMPARE(t.getSatCoeff(), reference.getSatCoeff());
    QCOMPARE(t.getSunCoeff(), reference.getSunCoeff());
    QCOMPARE(t.getH1(), reference.getH1());
    QCOMPARE(t.getH2(), reference.getH2());
    QCOMPARE(t.getHTraffic(), reference.getHTraffic());
    QCOMPARE(t.getPropTraffic(), reference.getPropTraffic());
}

void TstTrafficData::dailyTrafficAtTheBounds_data()
{
    QTest::addColumn<double>("traffic");
    // Empty when the distribution is saved and read back with that traffic; else what the save's refusal says.
    QTest::addColumn<QString>("refusal");
    QTest::newRow("0") << 0.0 << "le trafic journalier de 0 PL n'est pas un trafic de 1 à 999\u00a0999 PL";
    QTest::newRow("1") << 1.0 << "";
    QTest::newRow("999 999") << 999999.0 << "";
    QTest::newRow("1 000 000") << 1000000.0 << "le trafic journalier de 1\u00a0000\u00a0000 PL n'est pas un trafic";
}

// A daily traffic the import takes is saved and read back as it was; one it would refuse (0, which the page once
// started at) is not saved, the file there is kept, and the refusal says why.
void TstTrafficData::dailyTrafficAtTheBounds()
{
    QFETCH(double, traffic);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    TrafficData t;
    t.example2();
    t.setTotalTraffic(traffic);
    const QString path = dir.filePath(QStringLiteral("jour.trt"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("Trafic d'avant\n");
    old.close();
    const QUrl url = QUrl::fromLocalFile(path);
    if (!refusal.isEmpty()) {
        QVERIFY(!t.saveTrafficDataInFile(url));
        QVERIFY2(SafeFileWriter::lastFailureMessage().contains(refusal),
                 qPrintable(SafeFileWriter::lastFailureMessage()));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("Trafic d'avant\n"));
        return;
    }
    QVERIFY(t.saveTrafficDataInFile(url));
    TrafficData read;
    QVERIFY2(read.importTrafficDataFromFile(url), qPrintable(read.getImportError()));
    QCOMPARE(read.getTotalTraffic(), traffic);
}

void TstTrafficData::dailyTrafficRead_data()
{
    QTest::addColumn<QByteArray>("written");
    // What the import says; empty when it reads the traffic as written.
    QTest::addColumn<QString>("why");
    QTest::newRow("0") << QByteArray("0") << "Ligne 8 : 0 n'est pas un trafic journalier de 1 à 999\u00a0999 PL.";
    QTest::newRow("a fraction of a vehicle") << QByteArray("0.5") << "Ligne 8 : 0.5 n'est pas un trafic journalier";
    QTest::newRow("more than the page shows") << QByteArray("1e+06") << "Ligne 8 : 1e+06 n'est pas un trafic";
    QTest::newRow("1") << QByteArray("1") << "";
    QTest::newRow("six digits") << QByteArray("999999") << "";
    QTest::newRow("with decimals, read as written") << QByteArray("2.5") << "";
}

// The daily traffic line of a slot file typed by hand: read as written within what the page takes, refused beyond it
// with the line, the value and the range.
void TstTrafficData::dailyTrafficRead()
{
    QFETCH(QByteArray, written);
    QFETCH(QString, why);
    QTemporaryDir dir;
    QList<QByteArray> lines = example2Lines(dir);
    QVERIFY(!lines.isEmpty());
    lines[7] = written;
    // The slots' counts follow the daily traffic, as the program writes them: the shares are those of the file.
    const QList<QByteArray> shares = lines.at(19).split('\t');
    QList<QByteArray> counts = lines.at(20).split('\t');
    for (int i = 1; i < counts.size(); ++i)
        counts[i] = QByteArray::number(shares.at(i).toDouble() / 100.0 * written.toDouble(), 'f', 0);
    lines[20] = counts.join('\t');
    const QString target = write(dir, QStringLiteral("jour.trt"), lines.join('\n'));
    TrafficData t;
    const bool read = t.importTrafficDataFromFile(QUrl::fromLocalFile(target));
    QCOMPARE(read, why.isEmpty());
    if (read)
        QCOMPARE(t.getTotalTraffic(), written.toDouble());
    else
        QVERIFY2(t.getImportError().startsWith(why), qPrintable(t.getImportError()));
}

QTEST_GUILESS_MAIN(TstTrafficData)
#include "tst_trafficdata.moc"
