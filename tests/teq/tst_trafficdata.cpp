#include "closeenough.h"
#include "englishcatalogue.h"
#include "randomtraffic.h"
#include "safefilewriter.h"
#include "trafficdata.h"

#include <QDate>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// A catalogue that gives every text another wording, as a full translation of the interface would.
class EveryTextTranslated : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("[en] ") + QString::fromUtf8(source);
    }
};

// Runs work in a session of that language: "fr" without a catalogue, "en" with the program's English one, "every"
// with one that translates every text. False when the catalogue does not load.
bool inLanguage(const QString &language, const std::function<void()> &work)
{
    QTranslator english;
    EveryTextTranslated every;
    QTranslator *catalogue = nullptr;
    if (language == QLatin1String("en")) {
        if (!english.load(QStringLiteral(BUILT_CATALOGUE)))
            return false;
        catalogue = &english;
    } else if (language == QLatin1String("every")) {
        catalogue = &every;
    }
    if (catalogue)
        QCoreApplication::installTranslator(catalogue);
    work();
    if (catalogue)
        QCoreApplication::removeTranslator(catalogue);
    return true;
}

} // namespace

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
    void fileReadInTheOtherLanguage_data();
    void fileReadInTheOtherLanguage();
    void randomTablesComeBackWithTheirCounts();
    void valuesComeBackAsHeld_data();
    void valuesComeBackAsHeld();
    void slotCountsWhatItHolds_data();
    void slotCountsWhatItHolds();
    void countNote_data();
    void countNote();
    void earlierWritersFilesAreRead_data();
    void earlierWritersFilesAreRead();
    void optionOffImportsUnitCoefficients();
    void failedImportLeavesEverything_data();
    void failedImportLeavesEverything();
    void weekEndRows_data();
    void weekEndRows();
    void dailyTrafficAtTheBounds_data();
    void dailyTrafficAtTheBounds();
    void dailyTrafficRead_data();
    void dailyTrafficRead();
    void typedCells_data();
    void typedCells();
    void countsAtTheirBoundsReadAndSavedAgain_data();
    void countsAtTheirBoundsReadAndSavedAgain();
    void weekEndCountNote_data();
    void weekEndCountNote();

private:
    // Saves t, imports the file into a fresh object and compares what the calculation counts with both: each slot on
    // each day of a week, each hour of each day. Empty when all agree, else the first difference.
    static QString roundTrip(const TrafficData &t, const QTemporaryDir &dir, TrafficData &back);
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
    // A slot carries at most the day: no count above the daily traffic, no share above 1, nothing not finite.
    t.setHTrafficI(0, 500.5);
    t.setHTrafficI(0, qInf());
    t.setPropTrafficI(0, 1.0 + 1e-12);
    t.setPropTrafficI(0, qQNaN());
    QCOMPARE(t.getHTrafficI(0), 100.0);
    t.setHTrafficI(0, 500.0);
    QCOMPARE(t.getPropTrafficI(0), 1.0);
    t.setTotalTraffic(qInf());
    t.setTotalTraffic(-1.0);
    QCOMPARE(t.getTotalTraffic(), 500.0);
    t.setTotalTraffic(0.0);
    QCOMPARE(t.getHTrafficI(0), 0.0);
    // A day of no traffic gives a slot of no vehicles a share of 0, not 0 / 0.
    t.setHTrafficI(0, 0.0);
    QCOMPARE(t.getPropTrafficI(0), 0.0);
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

QString TstTrafficData::roundTrip(const TrafficData &t, const QTemporaryDir &dir, TrafficData &back)
{
    const QUrl url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("round.trt")));
    if (!const_cast<TrafficData &>(t).saveTrafficDataInFile(url))
        return QStringLiteral("not saved: ") + SafeFileWriter::lastFailureMessage();
    if (!back.importTrafficDataFromFile(url))
        return QStringLiteral("not imported: ") + back.getImportError();
    if (back.getZonesNb() != t.getZonesNb())
        return QStringLiteral("%1 slots for %2").arg(back.getZonesNb()).arg(t.getZonesNb());
    // Monday 13 to Sunday 19 July 2026, in both ways of writing a date.
    const QDate monday(2026, 7, 13);
    for (int d = 1; d <= 7; ++d) {
        for (int i = 0; i < t.getZonesNb(); ++i) {
            if (back.getSlotVehicles(i, d) != t.getSlotVehicles(i, d))
                return QStringLiteral("slot %1, day %2: %3 vehicles for %4")
                    .arg(i + 1)
                    .arg(d)
                    .arg(back.getSlotVehicles(i, d))
                    .arg(t.getSlotVehicles(i, d));
        }
        const QDate day = monday.addDays(d - 1);
        // The days written one way and the other in turn.
        const int format = d % 2;
        const QString date = day.toString(format ? QStringLiteral("yyyy/M/d") : QStringLiteral("dd/MM/yyyy"));
        for (int hour = 0; hour < 24; ++hour) {
            if (back.getTrafficAtHour(hour, date, format) != t.getTrafficAtHour(hour, date, format))
                return QStringLiteral("%1 at %2 h: %3 vehicles for %4")
                    .arg(date)
                    .arg(hour)
                    .arg(back.getTrafficAtHour(hour, date, format))
                    .arg(t.getTrafficAtHour(hour, date, format));
        }
    }
    return QString();
}

// The third preset saved and imported: the file holds every value as the program holds it, the daily traffic of
// 100 443.427 vehicles, the shares and the counts with their decimals (380.96 vehicles in the first hour), so that
// the slots count, each hour of each day, the vehicles they counted before. The daily traffic changed and set back
// gives the same counts, and the file saved again is the same file.
void TstTrafficData::saveThenImportKeepsWhatTheFileHolds()
{
    QTemporaryDir dir;
    TrafficData saved;
    saved.example3();
    TrafficData read;
    const QString differs = roundTrip(saved, dir, read);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
    QVERIFY(read.getImportError().isEmpty());
    QCOMPARE(read.getUrlTraffic(), QUrl::fromLocalFile(dir.filePath(QStringLiteral("round.trt"))));
    QCOMPARE_NEAR(read.getTotalTraffic(), 100443.427, 0.0, "the daily traffic is written with its decimals");
    QVERIFY(read.getIsWEOptionActivated());
    QCOMPARE_NEAR(read.getSatCoeff(), 0.2, 0.0, "20.0 % read back as the page takes it");
    QCOMPARE_NEAR(read.getSunCoeff(), 0.05, 0.0, "5.0 % read back as the page takes it");
    for (int i = 0; i < 24; ++i) {
        QCOMPARE_NEAR(read.getH1I(i), saved.getH1I(i), 0.0, "hours as held");
        QCOMPARE_NEAR(read.getHTrafficI(i), saved.getHTrafficI(i), 0.0, "counts as held");
        // Some of the preset's shares have no percent that gives them back divided by 100 (0.025284522): they come
        // back as the double next to them that makes the same count and is written the same.
        QCOMPARE_NEAR(read.getPropTrafficI(i), saved.getPropTrafficI(i), 2.3e-16 * saved.getPropTrafficI(i),
                      "shares as held, to the last bit a percent carries");
        QCOMPARE_NEAR(read.getPropTrafficI(i) * read.getTotalTraffic(), read.getHTrafficI(i), 0.0,
                      "the share makes the count it was saved with");
    }
    // The first slot: ⌊380.96⌋ = 380 vehicles on a weekday; the last one's Saturday ⌊507.9 × 0.2⌋ = 101.
    QCOMPARE(read.getTrafficAtHour(0, QStringLiteral("15/07/2003"), 0), 380);
    QCOMPARE(read.getSlotVehicles(23, 6), 101);
    read.setTotalTraffic(100543.0);
    read.setTotalTraffic(100443.427);
    TrafficData again;
    const QString differsAgain = roundTrip(read, dir, again);
    QVERIFY2(differsAgain.isEmpty(), qPrintable(differsAgain));
    QCOMPARE(again.getSignature(), saved.getSignature());
}

// A slot file is one format whatever the language it was saved in: saved in one language and imported in the other,
// it gives the same slots, and its labels are the file's own words, not the interface's. The catalogue that translates
// every text stands for a translation of the labels, which would otherwise part the two languages' files.
void TstTrafficData::fileReadInTheOtherLanguage_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("reader");
    QTest::newRow("English session's file, French session") << "en"
                                                            << "fr";
    QTest::newRow("French session's file, English session") << "fr"
                                                            << "en";
    QTest::newRow("file of a session with every text translated, French session") << "every"
                                                                                  << "fr";
    QTest::newRow("French session's file, session with every text translated") << "fr"
                                                                               << "every";
}

void TstTrafficData::fileReadInTheOtherLanguage()
{
    QFETCH(QString, writer);
    QFETCH(QString, reader);
    QTemporaryDir dir;
    const QUrl url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("langue.trt")));
    TrafficData saved;
    saved.example2();
    bool written = false;
    QVERIFY(inLanguage(writer, [&] { written = saved.saveTrafficDataInFile(url); }));
    QVERIFY(written);
    QFile file(url.toLocalFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(lines.mid(15, 2).join(QLatin1Char('|')).left(22), QStringLiteral("Plages horaires|Plage\t"));
    QCOMPARE(lines.at(20).section(QLatin1Char('\t'), 0, 0), QStringLiteral("Trafic (PL)"));
    QCOMPARE(lines.at(21).section(QLatin1Char('\t'), 0, 0), QStringLiteral("Samedi (PL)"));

    TrafficData read;
    bool imported = false;
    QVERIFY(inLanguage(reader, [&] { imported = read.importTrafficDataFromFile(url); }));
    QVERIFY2(imported, qPrintable(read.getImportError()));
    QCOMPARE(read.getSignature(), saved.getSignature());
    for (int day = 1; day <= 7; ++day) {
        for (int i = 0; i < saved.getZonesNb(); ++i)
            QCOMPARE(read.getSlotVehicles(i, day), saved.getSlotVehicles(i, day));
    }
}

// Tables as a user makes them on the page, drawn from the seeds below: every one saved and imported counts, in every
// slot, on every day of the week and in every hour, the vehicles it counted before, and writes the same file again.
void TstTrafficData::randomTablesComeBackWithTheirCounts()
{
    QTemporaryDir dir;
    int withWeekEnd = 0, twelve = 0;
    for (quint32 seed = 1; seed <= 300; ++seed) {
        TrafficData t;
        randomTraffic(seed, t);
        withWeekEnd += t.getIsWEOptionActivated();
        twelve += t.getZonesNb() == 12;
        TrafficData back;
        const QString differs = roundTrip(t, dir, back);
        QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(differs)));
        QVERIFY2(back.getSignature() == t.getSignature(), qPrintable(QStringLiteral("seed %1").arg(seed)));
    }
    // The draw covers both slot counts and both week-end options.
    QVERIFY(withWeekEnd > 50 && withWeekEnd < 250);
    QVERIFY(twelve > 50 && twelve < 250);
}

void TstTrafficData::valuesComeBackAsHeld_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("slot");
    // What slot `slot` holds once read back: share (fraction), count, and the daily traffic.
    QTest::addColumn<double>("share");
    QTest::addColumn<double>("count");
    QTest::addColumn<double>("daily");
    // A share typed with three decimals of a percent stays as typed, with the count it makes.
    QTest::newRow("share 2.125 % at 1000 vehicles") << "share" << 3 << 0.02125 << 21.25 << 1000.0;
    // The new project's daily traffic has decimals: it is written with them.
    QTest::newRow("the preset's 100 443.427") << "preset" << 0 << 0.003792792 << 0.003792792 * 100443.427 << 100443.427;
    // 784 vehicles, 76.8 % on Saturdays: 2.4 % in 3-4 h is 18.816 vehicles, ⌊14.45⌋ = 14 of them on Saturdays.
    QTest::newRow("Saturday 76.8 % at 784 vehicles") << "saturday" << 3 << 0.024 << 0.024 * 784 << 784.0;
    // 8.6 vehicles in 5.99-6.42 h: the slot keeps its 8.6.
    QTest::newRow("a slot of 5.99-6.42 h") << "hundredths" << 6 << 8.6 / 500 << 8.6 << 500.0;
}

// Values the page holds that a file of whole counts and shares to a tenth of a percent would change: each comes back
// as it was, and the table counts, on each day, what it counted before.
void TstTrafficData::valuesComeBackAsHeld()
{
    QFETCH(QString, table);
    QFETCH(int, slot);
    QFETCH(double, share);
    QFETCH(double, count);
    QFETCH(double, daily);
    QTemporaryDir dir;
    TrafficData t;
    if (table == QLatin1String("preset")) {
        t.example3();
    } else {
        t.setTotalTraffic(daily);
        t.setZonesNb(24);
        t.setIsWEOptionActivated(true);
        t.setSatCoeff(76.8 / 100);
        t.setSunCoeff(12.5 / 100);
    }
    if (table == QLatin1String("share"))
        t.setPropTrafficI(slot, 2.125 / 100);
    else if (table == QLatin1String("saturday"))
        t.setPropTrafficI(slot, 2.4 / 100);
    else if (table == QLatin1String("hundredths")) {
        t.setH1I(slot, 5.99);
        t.setH2I(slot - 1, 5.99);
        t.setH2I(slot, 6.42);
        t.setH1I(slot + 1, 6.42);
        t.setHTrafficI(slot, 8.6);
    }
    TrafficData back;
    const QString differs = roundTrip(t, dir, back);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
    QCOMPARE_NEAR(back.getPropTrafficI(slot), share, 1e-15, "the share as held");
    QCOMPARE_NEAR(back.getHTrafficI(slot), count, 1e-9 * count, "the count as held");
    QCOMPARE_NEAR(back.getTotalTraffic(), daily, 0.0, "the daily traffic as held");
    if (table == QLatin1String("saturday"))
        QCOMPARE(back.getSlotVehicles(slot, 6), 14);
}

void TstTrafficData::slotCountsWhatItHolds_data()
{
    QTest::addColumn<QList<double>>("hours"); // the slots' bounds, from 0 to 24
    QTest::addColumn<QList<double>>("counts");
    QTest::addColumn<QList<int>>("slotVehicles"); // counted on a weekday, slot by slot
    QTest::addColumn<QList<int>>("hourVehicles"); // counted on a weekday in hours 5, 6 and 7
    // 111 vehicles in a hundredth of an hour: 111 counted, not the 11 100 of an hour at that rate.
    QTest::newRow("a slot of 0.01 h") << QList<double>{0, 6, 6.01, 24} << QList<double>{600, 111, 1799}
                                      << QList<int>{600, 111, 1799} << QList<int>{100, 111 + 99, 100};
    // 86 vehicles over 0.43 h, 2 of them in the hundredth before 6 h, 84 after: hour 6 counts them with the next
    // slot's part of it, 58 % of 100.
    QTest::newRow("a slot of 5.99-6.42 h") << QList<double>{0, 5.99, 6.42, 24} << QList<double>{599, 86, 1758}
                                           << QList<int>{599, 86, 1758} << QList<int>{99 + 2, 84 + 58, 100};
    // Whole hours: each hour at its slot's rate, as always.
    QTest::newRow("slots of whole hours") << QList<double>{0, 4, 7, 24} << QList<double>{400, 3000, 1700}
                                          << QList<int>{400, 3000, 1700} << QList<int>{1000, 1000, 100};
}

// Each slot's vehicles spread evenly over its own time: an hour counts the part of each slot that falls in it, so a
// slot counts what it holds however short it is.
void TstTrafficData::slotCountsWhatItHolds()
{
    QFETCH(QList<double>, hours);
    QFETCH(QList<double>, counts);
    QFETCH(QList<int>, slotVehicles);
    QFETCH(QList<int>, hourVehicles);
    TrafficData t;
    // A slot carries at most the daily traffic: the largest here, 3 000.
    t.setTotalTraffic(5100.0);
    t.setZonesNb(counts.size());
    for (int i = 0; i < counts.size(); ++i) {
        t.setH1I(i, hours.at(i));
        t.setH2I(i, hours.at(i + 1));
        t.setHTrafficI(i, counts.at(i));
    }
    QList<int> bySlot;
    for (int i = 0; i < counts.size(); ++i)
        bySlot << t.getSlotVehicles(i, 1);
    QCOMPARE(bySlot, slotVehicles);
    QList<int> inHours;
    for (int hour = 5; hour <= 7; ++hour)
        inHours << t.getTrafficAtHour(hour, QStringLiteral("15/07/2003"), 0);
    QCOMPARE(inHours, hourVehicles);
}

void TstTrafficData::countNote_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("slotCount"); // equal slots made after the preset; 0 keeps the preset's
    QTest::addColumn<double>("daily");
    QTest::addColumn<QList<int>>("exact"); // slots given a count their hours share whole, after the rest
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("english");
    QTest::newRow("one-hour slots") << 3 << 0 << 0.0 << QList<int>() << QString() << QString();
    QTest::newRow("counts the hours divide") << 2 << 0 << 0.0 << QList<int>() << QString() << QString();
    // 500 / 24 h = 20.83 an hour: 20 counted in each.
    QTest::newRow("one slot of a day") << 1 << 0 << 0.0 << QList<int>()
                                       << "Le calcul compte les poids lourds entiers de chaque heure. "
                                          "Plage\u00a01\u00a0: 480\u00a0PL comptés pour 500\u00a0PL donnés."
                                       << "The calculation counts the whole heavy vehicles of each hour. Slot\u00a01: "
                                          "480\u00a0HV counted out of 500\u00a0HV given.";
    // 1000 / 3 = 333.3 in 8 h: 41 an hour, 328 a slot.
    QTest::newRow("three slots of 8 h") << 1 << 3 << 1000.0 << QList<int>()
                                        << "Le calcul compte les poids lourds entiers de chaque heure. Plages 1, 2 "
                                           "et\u00a03\u00a0: 984\u00a0PL comptés pour "
                                           "999\u00a0PL donnés."
                                        << "The calculation counts the whole heavy vehicles of each hour. Slots 1, 2 "
                                           "and\u00a03: 984\u00a0HV counted out of "
                                           "999\u00a0HV given.";
    // 4 900 in four slots of 6 h: 1 225 each, 204 an hour, 1 224 a slot; the second given 1 224, which it counts
    // whole. Four-digit counts, whose space would otherwise run on from the list of slots.
    QTest::newRow("slots 1, 3 and 4 of four") << 1 << 4 << 4900.0 << QList<int>{1}
                                              << "Le calcul compte les poids lourds entiers de chaque heure. Plages 1, "
                                                 "3 et\u00a04\u00a0: 3\u00a0672\u00a0PL comptés "
                                                 "pour 3\u00a0675\u00a0PL donnés."
                                              << "The calculation counts the whole heavy vehicles of each hour. Slots "
                                                 "1, 3 and\u00a04: 3\u00a0672\u00a0HV counted out of "
                                                 "3\u00a0675\u00a0HV given.";
    QTest::newRow("two slots") << 1 << 4 << 4900.0 << QList<int>{1, 2}
                               << "Le calcul compte les poids lourds entiers de chaque heure. Plages 1 "
                                  "et\u00a04\u00a0: 2\u00a0448\u00a0PL comptés pour "
                                  "2\u00a0450\u00a0PL donnés."
                               << "The calculation counts the whole heavy vehicles of each hour. Slots 1 and\u00a04: "
                                  "2\u00a0448\u00a0HV counted out of "
                                  "2\u00a0450\u00a0HV given.";
}

// Where the hourly cut to whole vehicles counts another number than a slot was given, the note names the slots and
// both numbers, the counted ones being those of the calculation.
void TstTrafficData::countNote()
{
    QFETCH(int, preset);
    QFETCH(int, slotCount);
    QFETCH(double, daily);
    QFETCH(QList<int>, exact);
    QFETCH(QString, note);
    QFETCH(QString, english);
    TrafficData t;
    if (preset == 2)
        t.example2();
    else if (preset == 3)
        t.example3();
    if (daily > 0)
        t.setTotalTraffic(daily);
    if (slotCount > 0)
        t.setZonesNb(slotCount);
    for (int slot : exact)
        t.setHTrafficI(slot, t.getSlotVehicles(slot, 1));
    QCOMPARE(t.getCountNote(), note);
    QCOMPARE(inEnglish([&] { return t.getCountNote(); }), english);
    int counted = 0;
    for (int hour = 0; hour < 24; ++hour)
        counted += t.getTrafficAtHour(hour, QStringLiteral("15/07/2003"), 0);
    int shown = 0;
    for (int i = 0; i < t.getZonesNb(); ++i)
        shown += t.getSlotVehicles(i, 2);
    QCOMPARE(shown, counted);
}

void TstTrafficData::earlierWritersFilesAreRead_data()
{
    QTest::addColumn<bool>("cut"); // counts cut to whole vehicles, else rounded
    QTest::newRow("counts rounded") << false;
    QTest::newRow("counts cut") << true;
}

// The third preset as earlier writers wrote it: the daily traffic to six digits, the shares to a tenth of a percent,
// the counts and the week-end vehicles (count times rate) rounded or cut to whole ones. The file is read, the slots
// with the counts written and the shares those make of the daily traffic.
void TstTrafficData::earlierWritersFilesAreRead()
{
    QFETCH(bool, cut);
    QTemporaryDir dir;
    QList<QByteArray> lines = [&dir] {
        TrafficData preset;
        preset.example3();
        const QString path = dir.filePath(QStringLiteral("now.trt"));
        QFile f(path);
        if (!preset.saveTrafficDataInFile(QUrl::fromLocalFile(path)) || !f.open(QIODevice::ReadOnly))
            return QList<QByteArray>();
        return f.readAll().split('\n');
    }();
    QCOMPARE(lines.size(), 24);
    TrafficData preset;
    preset.example3();
    const auto whole = [cut](double v) { return QByteArray::number(cut ? std::floor(v) : std::round(v), 'f', 0); };
    lines[7] = "100443";
    const char *labels[] = {"Taux (%)", "Trafic (PL)", "Samedi (PL)", "Dimanche (PL)"};
    for (int row = 0; row < 4; ++row) {
        QByteArray text = labels[row];
        for (int i = 0; i < 24; ++i) {
            const double count = preset.getHTrafficI(i);
            const double rates[] = {1.0, 0.2, 0.05};
            text += '\t' + (row == 0 ? QByteArray::number(preset.getPropTrafficI(i) * 100.0, 'f', 1)
                                     : whole(count * rates[row - 1]));
        }
        lines[19 + row] = text;
    }
    const QString path = write(dir, QStringLiteral("earlier.trt"), lines.join('\n'));
    TrafficData read;
    QVERIFY2(read.importTrafficDataFromFile(QUrl::fromLocalFile(path)), qPrintable(read.getImportError()));
    QCOMPARE(read.getTotalTraffic(), 100443.0);
    for (int i = 0; i < 24; ++i) {
        const double count = lines.at(20).split('\t').at(i + 1).toDouble();
        QCOMPARE_NEAR(read.getHTrafficI(i), count, 0.0, "the count written");
        QCOMPARE_NEAR(read.getPropTrafficI(i), count / 100443.0, 1e-15, "the count's part of the daily traffic");
    }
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
                                    << "Ligne 21 : -30000 n'est pas un trafic de plage (au plus le trafic journalier) "
                                       "de 0 à 600\u00a0000 PL.";
    // Every value beyond what its cell on the page takes: too large, too small, not finite, given twice.
    QTest::newRow("count above the daily traffic")
        << "count above"
        << "Ligne 21 : 600000.5 n'est pas un trafic de plage (au plus le trafic journalier) de 0 à "
           "600\u00a0000 PL.";
    QTest::newRow("count 1e12") << "count 1e12"
                                << "Ligne 21 : 1e12 n'est pas un trafic de plage";
    QTest::newRow("count 1e999") << "count 1e999"
                                 << "Ligne 21 : « 1e999 » n'est pas un nombre fini.";
    QTest::newRow("count nan") << "count nan"
                               << "Ligne 21 : « nan » n'est pas un nombre fini.";
    QTest::newRow("share above 100 %") << "share above"
                                       << "Ligne 20 : 100.1 n'est pas un taux de plage de 0 à 100 %.";
    QTest::newRow("share negative") << "share negative"
                                    << "Ligne 20 : -5.0 n'est pas un taux de plage de 0 à 100 %.";
    QTest::newRow("share inf") << "share inf"
                               << "Ligne 20 : « inf » n'est pas un nombre fini.";
    QTest::newRow("daily traffic inf") << "traffic inf"
                                       << "Ligne 8 : « inf » n'est pas un nombre fini.";
    QTest::newRow("rate below 0 %") << "rate negative"
                                    << "Ligne 12 : -0.1 n'est pas un taux du week-end de 0 à 100 %.";
    QTest::newRow("rate 1e999") << "rate 1e999"
                                << "Ligne 14 : « 1e999 » n'est pas un nombre fini.";
    QTest::newRow("hour below 0") << "hour negative"
                                  << "Ligne 19 : -1.00 n'est pas une heure de 0 à 24 h.";
    QTest::newRow("option 2")
        << "option 2"
        << "Ligne 10 : 2 n'est pas une option week-end : 0 (non sélectionnée) ou 1 (sélectionnée).";
    // The page offers 1, 2, 3, 4, 6, 8, 12 or 24 slots and shows no other count.
    QTest::newRow("5 slots") << "slots 5"
                             << "Ligne 6 : 5 plages horaires ; un fichier en compte 1, 2, 3, 4, 6, 8, 12 ou 24, comme "
                                "la liste de la page.";
    QTest::newRow("0 slots") << "slots 0"
                             << "Ligne 6 : 0 plages horaires";
    QTest::newRow("-8 slots") << "slots -8"
                              << "Ligne 6 : -8 plages horaires";
    QTest::newRow("25 slots") << "slots 25"
                              << "Ligne 6 : 25 plages horaires";
    // A row given twice gives each slot two values.
    QTest::newRow("H1 row twice") << "H1 twice"
                                  << "Ligne 19 : la ligne « H1 (h) » est donnée une deuxième fois, après la ligne 18 ; "
                                     "chaque ligne de plages n'est donnée qu'une fois.";
    QTest::newRow("Trafic row twice") << "Trafic twice"
                                      << "Ligne 24 : la ligne « Trafic (PL) » est donnée une deuxième fois, après la "
                                         "ligne 21";
    QTest::newRow("Samedi row twice") << "Samedi twice"
                                      << "Ligne 24 : la ligne « Samedi (PL) » est donnée une deuxième fois, après la "
                                         "ligne 22";
    // The day's edges are gaps as any other: hour 0 or 23 outside every slot would count no vehicle.
    QTest::newRow("first slot from 1 h")
        << "first from 1"
        << "Ligne 18 : la plage 1 commence à 1 h, après le début de la journée à 0 h ; les plages "
           "couvrent la journée, de 0 à 24 h, chacune commençant où finit la précédente.";
    QTest::newRow("last slot to 23 h") << "last to 23"
                                       << "Ligne 19 : la plage 8 finit à 23 h, avant la fin de la journée à 24 h";
    // A slot that ends where it starts has no time to hold its vehicles; no page makes one.
    QTest::newRow("a slot without duration") << "no duration"
                                             << "Ligne 19 : la plage 2 finit à 4 h, sans durée après son début à 4 h";
    // The slots follow each other, each starting where the one before ends (0-4, 4-7, 7-9 h ...): the page shows no
    // other table, and a click on a start would move the end before it. Starts that go back in the day (6 h, then
    // 5.5 h), a slot that starts before the one above ends, or after, are refused with the line of the starts.
    QTest::newRow("a start back in the day")
        << "start back"
        << "Ligne 18 : la plage 3 commence à 5,5 h, avant la fin de la plage 2 à 7 h ; chaque plage commence où finit "
           "la précédente, dans l'ordre des heures.";
    QTest::newRow("an end past the next start")
        << "end past"
        << "Ligne 18 : la plage 2 commence à 4 h, avant la fin de la plage 1 à 6 h";
    QTest::newRow("a gap between two slots")
        << "gap"
        << "Ligne 18 : la plage 8 commence à 21,25 h, après la fin de la plage 7 à 21 h";
    // The file's two accounts of a slot's traffic disagree: which one was meant cannot be told.
    QTest::newRow("share of 6 % beside 30 000 of 600 000 vehicles")
        << "share apart"
        << "Ligne 20 : le taux de la plage 1, 6,0 %, ne correspond pas à son trafic";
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
    else if (edit == QLatin1String("no duration"))
        setField(18, 2, "4.00");
    else if (edit == QLatin1String("share apart"))
        setField(19, 1, "6.0");
    else if (edit == QLatin1String("start back")) {
        setField(18, 1, "6.00");
        setField(17, 2, "6.00");
        setField(17, 3, "5.50");
    } else if (edit == QLatin1String("end past"))
        setField(18, 1, "6.00");
    else if (edit == QLatin1String("gap"))
        setField(17, 8, "21.25");
    else if (edit == QLatin1String("count above"))
        setField(20, 1, "600000.5");
    else if (edit == QLatin1String("count 1e12"))
        setField(20, 1, "1e12");
    else if (edit == QLatin1String("count 1e999"))
        setField(20, 1, "1e999");
    else if (edit == QLatin1String("count nan"))
        setField(20, 1, "nan");
    else if (edit == QLatin1String("share above"))
        setField(19, 1, "100.1");
    else if (edit == QLatin1String("share negative"))
        setField(19, 1, "-5.0");
    else if (edit == QLatin1String("share inf"))
        setField(19, 1, "inf");
    else if (edit == QLatin1String("traffic inf"))
        lines[7] = "inf";
    else if (edit == QLatin1String("rate negative"))
        lines[11] = "-0.1";
    else if (edit == QLatin1String("rate 1e999"))
        lines[13] = "1e999";
    else if (edit == QLatin1String("hour negative"))
        setField(18, 1, "-1.00");
    else if (edit == QLatin1String("option 2"))
        lines[9] = "2";
    else if (edit.startsWith(QLatin1String("slots ")))
        lines[5] = edit.mid(6).toUtf8();
    else if (edit == QLatin1String("H1 twice"))
        lines.insert(18, lines.at(17));
    else if (edit == QLatin1String("Trafic twice"))
        lines << lines.at(20);
    else if (edit == QLatin1String("Samedi twice"))
        lines << lines.at(21);
    else if (edit == QLatin1String("first from 1"))
        setField(17, 1, "1.00");
    else if (edit == QLatin1String("last to 23"))
        setField(18, 8, "23.00");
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

void TstTrafficData::weekEndRows_data()
{
    QTest::addColumn<QString>("edit");
    // Empty when the file is read; else the start of what the page says, with the line from 1.
    QTest::addColumn<QString>("why");
    // The second preset's file: 30 000 vehicles in 0-4 h, 70 % of them on Saturdays (line 22), 30 % on Sundays (23).
    QTest::newRow("as saved") << QString() << QString();
    // The week-end rows say what the slots count: one that says otherwise was edited, and is not taken silently.
    QTest::newRow("Saturday edited") << "21:1=21100"
                                     << "Ligne 22 : la plage 1 donne 21\u00a0000 PL le samedi d'après son trafic et le "
                                        "taux du samedi ; le fichier en donne 21\u00a0100.";
    QTest::newRow("Sunday edited") << "22:1=9100"
                                   << "Ligne 23 : la plage 1 donne 9\u00a0000 PL le dimanche d'après son trafic et le "
                                      "taux du dimanche ; le fichier en donne 9\u00a0100.";
    // Earlier writers rounded the count times the rate: within a vehicle and the rate of one, the row is theirs.
    QTest::newRow("Saturday a vehicle over, rounded") << "21:1=21001" << QString();
    QTest::newRow("Sunday two vehicles over") << "22:1=9002"
                                              << "Ligne 23 : la plage 1 donne 9\u00a0000 PL le dimanche";
    QTest::newRow("Saturday not a number") << "21:2=abc"
                                           << "Ligne 22 : « abc » n'est pas un nombre écrit avec un point décimal.";
    QTest::newRow("Sunday negative") << "22:1=-9000"
                                     << "Ligne 23 : -9000 n'est pas un trafic de plage (au plus le trafic journalier) "
                                        "de 0 à 600\u00a0000 PL.";
    QTest::newRow("Sunday a slot short") << "22:short"
                                         << "Ligne 23 : 8 champs séparés par des tabulations au lieu de 9.";
    // The rows are known by their label, not by their place, and a file typed by hand may leave them out.
    QTest::newRow("Sunday before Saturday") << "swap" << QString();
    QTest::newRow("left out") << "cut" << QString();
    // With the option off, every day counts as a weekday: rows at the week-end rates say another traffic.
    QTest::newRow("option off") << "9:0=0"
                                << "Ligne 22 : la plage 1 donne 30\u00a0000 PL le samedi";
}

// The Saturday and Sunday rows of a slot file: read when they say what the slots count on those days, within what an
// earlier writer's rounding gives; refused with their line and value otherwise, everything left as it was.
void TstTrafficData::weekEndRows()
{
    QFETCH(QString, edit);
    QFETCH(QString, why);
    QTemporaryDir dir;
    QList<QByteArray> lines = example2Lines(dir);
    QCOMPARE(lines.size(), 24);
    lines.removeLast(); // the final line break
    QVERIFY(lines.at(21).startsWith("Samedi (PL)") && lines.at(22).startsWith("Dimanche (PL)"));
    if (edit == QLatin1String("swap")) {
        lines.swapItemsAt(21, 22);
    } else if (edit == QLatin1String("cut")) {
        lines = lines.mid(0, 21);
    } else if (edit == QLatin1String("22:short")) {
        QList<QByteArray> fields = lines.at(22).split('\t');
        fields.removeLast();
        lines[22] = fields.join('\t');
    } else if (!edit.isEmpty()) {
        // "line:field=value", both from 0.
        const int line = edit.section(QLatin1Char(':'), 0, 0).toInt();
        const int field = edit.section(QLatin1Char(':'), 1).section(QLatin1Char('='), 0, 0).toInt();
        QList<QByteArray> fields = lines.at(line).split('\t');
        fields[field] = edit.section(QLatin1Char('='), 1).toUtf8();
        lines[line] = fields.join('\t');
    }
    const QString path = write(dir, QStringLiteral("week-end.trt"), lines.join('\n') + '\n');
    TrafficData t;
    t.example3();
    TrafficData before;
    before.example3();
    TrafficData saved;
    saved.example2();
    const bool read = t.importTrafficDataFromFile(QUrl::fromLocalFile(path));
    QVERIFY2(read == why.isEmpty(), qPrintable(t.getImportError()));
    if (!read)
        QVERIFY2(t.getImportError().startsWith(why), qPrintable(t.getImportError()));
    // Read, the file's traffic; refused, the one before.
    const TrafficData &expected = read ? saved : before;
    QCOMPARE(t.getIsWEOptionActivated(), expected.getIsWEOptionActivated());
    QCOMPARE(t.getSatCoeff(), expected.getSatCoeff());
    QCOMPARE(t.getSunCoeff(), expected.getSunCoeff());
    QCOMPARE(t.getH1(), expected.getH1());
    QCOMPARE(t.getHTraffic(), expected.getHTraffic());
    for (int day = 6; day <= 7; ++day) {
        for (int i = 0; i < expected.getZonesNb(); ++i)
            QCOMPARE(t.getSlotVehicles(i, day), expected.getSlotVehicles(i, day));
    }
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
    // The week-end rows say what the first counts gave on those days: a file typed by hand may leave them out.
    lines = lines.mid(0, 21);
    const QString target = write(dir, QStringLiteral("jour.trt"), lines.join('\n'));
    TrafficData t;
    const bool read = t.importTrafficDataFromFile(QUrl::fromLocalFile(target));
    QCOMPARE(read, why.isEmpty());
    if (read)
        QCOMPARE(t.getTotalTraffic(), written.toDouble());
    else
        QVERIFY2(t.getImportError().startsWith(why), qPrintable(t.getImportError()));
}

void TstTrafficData::typedCells_data()
{
    QTest::addColumn<QString>("cell"); // "share" (%) or "count" (vehicles) of slot 2, the daily traffic 1 200
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("held"); // the share (a fraction) or count held after it; the value before when refused
    QTest::addColumn<QString>("refusal"); // the start of what the page says; empty when taken
    // Slot 2 holds 100 vehicles, a share of 1/12, before each row.
    const double before = 100.0 / 1200.0;
    QTest::newRow("count, an integer") << "count"
                                       << "300" << 300.0 << QString();
    QTest::newRow("count, a decimal rounded") << "count"
                                              << "12.7" << 13.0 << QString();
    QTest::newRow("count, a decimal comma") << "count"
                                            << "12,5" << 13.0 << QString();
    QTest::newRow("count, negative as its opposite") << "count"
                                                     << "-40" << 40.0 << QString();
    QTest::newRow("count, a letter as 0") << "count"
                                          << "abc" << 0.0 << QString();
    QTest::newRow("count, empty as 0") << "count"
                                       << "" << 0.0 << QString();
    QTest::newRow("count, the whole day") << "count"
                                          << "1200" << 1200.0 << QString();
    QTest::newRow("count, a vehicle over the day")
        << "count"
        << "1201" << 100.0
        << "Plage 2 : 1\u00a0201 PL dépassent le trafic journalier ; le trafic d'une plage va de 0 à 1\u00a0200 PL. La "
           "valeur 100 est conservée.";
    QTest::newRow("count 1e9") << "count"
                               << "1e9" << 100.0 << "Plage 2 : 1\u00a0000\u00a0000\u00a0000 PL dépassent";
    QTest::newRow("count 1e999") << "count"
                                 << "1e999" << 100.0
                                 << "Plage 2 : « 1e999 » n'est pas un nombre fini ; le trafic d'une plage va de 0 à "
                                    "1\u00a0200 PL, le trafic journalier. La valeur 100 est conservée.";
    QTest::newRow("count inf") << "count"
                               << "inf" << 100.0 << "Plage 2 : « inf » n'est pas un nombre fini";
    QTest::newRow("count -Infinity") << "count"
                                     << "-Infinity" << 100.0 << "Plage 2 : « -Infinity » n'est pas";
    QTest::newRow("share, a decimal") << "share"
                                      << "2.5" << 0.025 << QString();
    QTest::newRow("share, a decimal comma") << "share"
                                            << "2,5" << 0.025 << QString();
    QTest::newRow("share, negative as its opposite") << "share"
                                                     << "-5" << 0.05 << QString();
    QTest::newRow("share, a letter as 0") << "share"
                                          << "x" << 0.0 << QString();
    QTest::newRow("share, the whole day") << "share"
                                          << "100" << 1.0 << QString();
    QTest::newRow("share over the day")
        << "share"
        << "100,1" << before
        << "Plage 2 : un taux de 100,1 % dépasse la journée entière ; un taux va de 0 à 100 %. La valeur 8,333333 est "
           "conservée.";
    QTest::newRow("share 1e999") << "share"
                                 << "1e999" << before << "Plage 2 : « 1e999 » n'est pas un nombre fini";
    QTest::newRow("share nan") << "share"
                               << "nan" << before << "Plage 2 : « nan » n'est pas un nombre fini";
}

// What a slot's share and count cells of the page take: the page's rules for a text that is no number or negative,
// and the range a slot's traffic lies in (up to the whole day), refused with its reason, the slot left as it was.
void TstTrafficData::typedCells()
{
    QFETCH(QString, cell);
    QFETCH(QString, typed);
    QFETCH(double, held);
    QFETCH(QString, refusal);
    TrafficData t;
    t.setTotalTraffic(1200.0);
    t.setZonesNb(12);
    const bool count = cell == QLatin1String("count");
    const QString why = count ? t.setTypedCount(1, typed) : t.setTypedShare(1, typed);
    QVERIFY2(refusal.isEmpty() ? why.isEmpty() : why.startsWith(refusal), qPrintable(why));
    const double value = count ? t.getHTrafficI(1) : t.getPropTrafficI(1);
    QCOMPARE_NEAR(value, held, 1e-15, "the value held");
    QCOMPARE_NEAR(t.getHTrafficI(1), t.getPropTrafficI(1) * 1200.0, 1e-9, "the count and the share agree");
    for (int i = 0; i < 12; ++i) {
        if (i != 1)
            QCOMPARE(t.getHTrafficI(i), 100.0);
    }
}

void TstTrafficData::countsAtTheirBoundsReadAndSavedAgain_data()
{
    QTest::addColumn<QByteArray>("count"); // slot 1's count in the second preset's file, and its share
    QTest::addColumn<QByteArray>("share");
    QTest::newRow("the whole day") << QByteArray("600000") << QByteArray("100.0");
    QTest::newRow("no vehicle") << QByteArray("0") << QByteArray("0.0");
    QTest::newRow("a fraction of a vehicle") << QByteArray("0.5") << QByteArray("0.0");
}

// The ends of what a slot carries are read as written, and the file saved again opens with the same traffic.
void TstTrafficData::countsAtTheirBoundsReadAndSavedAgain()
{
    QFETCH(QByteArray, count);
    QFETCH(QByteArray, share);
    QTemporaryDir dir;
    QList<QByteArray> lines = example2Lines(dir);
    QVERIFY(!lines.isEmpty());
    const auto setField = [&lines](int line, int field, const QByteArray &value) {
        QList<QByteArray> fields = lines.at(line).split('\t');
        fields[field] = value;
        lines[line] = fields.join('\t');
    };
    setField(19, 1, share);
    setField(20, 1, count);
    lines = lines.mid(0, 21);
    TrafficData t;
    QVERIFY2(
        t.importTrafficDataFromFile(QUrl::fromLocalFile(write(dir, QStringLiteral("bornes.trt"), lines.join('\n')))),
        qPrintable(t.getImportError()));
    QCOMPARE(t.getHTrafficI(0), count.toDouble());
    TrafficData back;
    const QString differs = roundTrip(t, dir, back);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
    QCOMPARE(back.getSignature(), t.getSignature());
}

void TstTrafficData::weekEndCountNote_data()
{
    QTest::addColumn<double>("saturday"); // the rates, in %
    QTest::addColumn<double>("sunday");
    QTest::addColumn<QList<double>>("givenSaturday"); // what the Saturday column shows, slot by slot
    QTest::addColumn<QString>("note");
    // 4 900 vehicles in four slots of 6 h: 1 225 a slot, 204 an hour, 1 224 counted a slot on weekdays. On
    // Saturdays at 40 %, 490 a slot, 81 an hour, 486 counted; on Sundays at 10 %, 122.5, 20 an hour, 120 counted.
    QTest::newRow("every day loses")
        << 40.0 << 10.0 << QList<double>{490, 490, 490, 490}
        << "Le calcul compte les poids lourds entiers de chaque heure. En semaine, plages 1, 2, 3 et\u00a04\u00a0: "
           "4\u00a0896\u00a0PL comptés pour 4\u00a0900\u00a0PL donnés. Le samedi, plages 1, 2, 3 et\u00a04\u00a0: "
           "1\u00a0944\u00a0PL comptés pour 1\u00a0960\u00a0PL donnés. Le dimanche, plages 1, 2, 3 et\u00a04\u00a0: "
           "480\u00a0PL comptés pour 488\u00a0PL donnés.";
    // At 50 %, 612.5 a slot: 612 given, 102 an hour, 612 counted; only the weekdays and Sundays lose.
    QTest::newRow("Saturdays count whole")
        << 50.0 << 10.0 << QList<double>{612, 612, 612, 612}
        << "Le calcul compte les poids lourds entiers de chaque heure. En semaine, plages 1, 2, 3 et\u00a04\u00a0: "
           "4\u00a0896\u00a0PL comptés pour 4\u00a0900\u00a0PL donnés. Le dimanche, plages 1, 2, 3 et\u00a04\u00a0: "
           "480\u00a0PL comptés pour 488\u00a0PL donnés.";
}

// With the week-end option, the Saturday and Sunday columns show what the slots give on those days, as the weekday
// column shows what they give, and the note says what each day's hours count of it.
void TstTrafficData::weekEndCountNote()
{
    QFETCH(double, saturday);
    QFETCH(double, sunday);
    QFETCH(QList<double>, givenSaturday);
    QFETCH(QString, note);
    TrafficData t;
    t.setIsWEOptionActivated(true);
    t.setSatCoeff(saturday / 100.0);
    t.setSunCoeff(sunday / 100.0);
    t.setTotalTraffic(4900.0);
    t.setZonesNb(4);
    QList<double> shown;
    for (int i = 0; i < 4; ++i)
        shown << t.getSlotGivenOn(i, 6);
    QCOMPARE(shown, givenSaturday);
    QCOMPARE(t.getCountNote(), note);
    // What the note says is counted is what the hours of that day count: Saturday 18 and Sunday 19 July 2026.
    for (const auto &day : {qMakePair(6, QStringLiteral("18/07/2026")), qMakePair(7, QStringLiteral("19/07/2026"))}) {
        int hours = 0, bySlot = 0;
        for (int hour = 0; hour < 24; ++hour)
            hours += t.getTrafficAtHour(hour, day.second, 0);
        for (int i = 0; i < 4; ++i)
            bySlot += t.getSlotVehicles(i, day.first);
        QCOMPARE(hours, bySlot);
    }
    QVERIFY(inEnglish([&] { return t.getCountNote(); }).contains(QStringLiteral("On Sundays, slots 1, 2, 3 and")));
}

QTEST_GUILESS_MAIN(TstTrafficData)
#include "tst_trafficdata.moc"
