// What the damage calculation counts of the hourly traffic over the temperature profiles: each dated hour of the
// profiles once, shared between its profiles, and the hours without one said in the count note, so that the traffic
// counted and the traffic said uncounted make the traffic the table gives over the profiles' hours.
#include "englishcatalogue.h"
#include "materialdb.h"
#include "messagenumber.h"
#include "profiletraffic.h"
#include "projetteq.h"
#include "randomtraffic.h"
#include "thetadata.h"
#include "trafficdata.h"

#include <QDate>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// One profile as a file writes it: its day, its hour on the clock and its minute.
struct Reading
{
    QDate day;
    int hour;
    int minute;
};

// The hours of a day on a clock that keeps local time: the spring change leaves out 02:00, the autumn one gives it
// twice (European summer time: the last Sundays of March and October).
QList<int> clockHours(const QDate &day)
{
    QList<int> hours;
    for (int h = 0; h < 24; ++h)
        hours << h;
    const bool lastSunday = day.dayOfWeek() == 7 && day.addDays(7).month() != day.month();
    if (lastSunday && day.month() == 3)
        hours.removeOne(2);
    else if (lastSunday && day.month() == 10)
        hours.insert(2, 2);
    return hours;
}

QByteArray fileText(const QList<Reading> &readings, bool yearFirst)
{
    QByteArray text("Mesures\nDate\tz=0.00\tz=0.10\n");
    for (const Reading &r : readings) {
        const QString time = QStringLiteral("%1:%2").arg(r.hour).arg(r.minute, 2, 10, QLatin1Char('0'));
        if (yearFirst)
            text += r.day.toString(QStringLiteral("yyyy/M/d")).toLatin1() + ' ' + time.toLatin1() + " 21.5 19\n";
        else
            text += r.day.toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + ' ' + time.toLatin1() + "\t21.5\t19\n";
    }
    return text;
}

qint64 keyOf(const QDate &day, int hour)
{
    return day.toJulianDay() * 24 + hour;
}

QList<qint64> repeated(int n, qint64 v)
{
    return QVector<qint64>(n, v).toList();
}

QString vehicles(qint64 v)
{
    return MessageNumber::text(static_cast<double>(v), 0);
}

} // namespace

class TstProfileTraffic : public QObject
{
    Q_OBJECT

private slots:
    void fixedCases_data();
    void fixedCases();
    void noteInEnglish();
    void randomFilesAgainstSlotFiles();
    void aYearAtTheLargestTraffic();

private:
    QUrl write(const QString &name, const QByteArray &content);
    QTemporaryDir m_dir;
};

QUrl TstProfileTraffic::write(const QString &name, const QByteArray &content)
{
    QFile f(m_dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        return QUrl();
    return QUrl::fromLocalFile(f.fileName());
}

void TstProfileTraffic::fixedCases_data()
{
    QTest::addColumn<QByteArray>("lines");    // the data lines under a header of two depths, day first
    QTest::addColumn<int>("perHour");         // the vehicles of every hour: one slot of the day, 24 times as many
    QTest::addColumn<QList<qint64>>("parts"); // each profile's vehicles, in file order
    QTest::addColumn<QString>("note");
    QByteArray twoHourly;
    for (int h = 12; h <= 36; h += 2)
        twoHourly += QStringLiteral("%1/03/2004 %2:00\t20\t18\n")
                         .arg(h < 24 ? 7 : 8, 2, 10, QLatin1Char('0'))
                         .arg(h % 24)
                         .toLatin1();
    QByteArray oneMissing, autumn, spring, quarters, whole;
    for (int h = 0; h < 24; ++h) {
        const QByteArray hour = QByteArray::number(h);
        whole += "16/07/2003 " + hour + ":00\t20\t18\n";
        if (h != 5)
            oneMissing += "16/07/2003 " + hour + ":00\t20\t18\n";
        autumn += "31/10/2004 " + hour + ":00\t20\t18\n";
        if (h == 2)
            autumn += "31/10/2004 2:00\t20\t18\n";
        if (h != 2)
            spring += "28/03/2004 " + hour + ":00\t20\t18\n";
    }
    for (int m = 0; m < 60; m += 15)
        quarters += "16/07/2003 10:" + QByteArray::number(m).rightJustified(2, '0') + "\t20\t18\n";
    // Sunday 7 March 2004 12:00 to Monday 12:00, every 2 h: 13 profiles in 25 hours, the 12 between them uncounted.
    QTest::newRow("every 2 hours, Sunday 12:00 to Monday 12:00")
        << twoHourly << 250 << repeated(13, 250)
        << "Profils du 07/03/2004 12\u00a0h au 08/03/2004 12\u00a0h, 25 heures : 3\u00a0250\u00a0PL comptés pour "
           "6\u00a0250\u00a0PL que le tableau donne à ces heures. 12 heures sans profil ne sont pas comptées, "
           "3\u00a0000\u00a0PL : 07/03/2004 13\u00a0h, 07/03/2004 15\u00a0h, 07/03/2004 17\u00a0h, 07/03/2004 "
           "19\u00a0h, 07/03/2004 21\u00a0h, 07/03/2004 23\u00a0h, 08/03/2004 1\u00a0h, 08/03/2004 3\u00a0h, "
           "08/03/2004 5\u00a0h, 08/03/2004 7\u00a0h, ….";
    QTest::newRow("an hour missing")
        << oneMissing << 250 << repeated(23, 250)
        << "Profils du 16/07/2003 0\u00a0h au 16/07/2003 23\u00a0h, 24 heures : 5\u00a0750\u00a0PL comptés pour "
           "6\u00a0000\u00a0PL que le tableau donne à ces heures. 1 heure sans profil n'est pas comptée, "
           "250\u00a0PL : 16/07/2003 5\u00a0h.";
    // The second 02:00 of the autumn change shares its hour with the first: the day still counts its 6 000.
    QTest::newRow("autumn clock change")
        << autumn << 250 << (QList<qint64>{250, 250, 125, 125} + repeated(21, 250))
        << "Profils du 31/10/2004 0\u00a0h au 31/10/2004 23\u00a0h, 24 heures : 6\u00a0000\u00a0PL comptés pour "
           "6\u00a0000\u00a0PL que le tableau donne à ces heures. 1 heure a plusieurs profils, qui se partagent son "
           "trafic : 31/10/2004 2\u00a0h (2 profils).";
    QTest::newRow("spring clock change")
        << spring << 250 << repeated(23, 250)
        << "Profils du 28/03/2004 0\u00a0h au 28/03/2004 23\u00a0h, 24 heures : 5\u00a0750\u00a0PL comptés pour "
           "6\u00a0000\u00a0PL que le tableau donne à ces heures. 1 heure sans profil n'est pas comptée, "
           "250\u00a0PL : 28/03/2004 2\u00a0h.";
    // 7 vehicles in an hour of four profiles: 2, 2, 2 and 1, whole vehicles that make the hour's 7.
    QTest::newRow("every 15 minutes, 7 vehicles an hour")
        << quarters << 7 << QList<qint64>{2, 2, 2, 1}
        << "Profils de l'heure du 16/07/2003 10\u00a0h : 7\u00a0PL comptés pour 7\u00a0PL que le tableau donne à "
           "cette heure. 1 heure a plusieurs profils, qui se partagent son trafic : 16/07/2003 10\u00a0h (4 profils).";
    QTest::newRow("every hour once") << whole << 250 << repeated(24, 250) << QString();
}

// Files of one day or two against a table of one slot, so that every hour carries the same vehicles: the parts of
// each profile, and the note as the traffic page shows it under the table.
void TstProfileTraffic::fixedCases()
{
    QFETCH(QByteArray, lines);
    QFETCH(int, perHour);
    QFETCH(QList<qint64>, parts);
    QFETCH(QString, note);
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    TrafficData *traffic = p.getTrafficData();
    traffic->setIsWEOptionActivated(false);
    traffic->setTotalTraffic(24.0 * perHour);
    traffic->setZonesNb(1);
    QCOMPARE(traffic->getCountNote(), QString());
    const QUrl url = write(QStringLiteral("fixed.txt"), "Date\tz=0\tz=0.1\n" + lines);
    QCOMPARE(p.getThetaData()->loadThetaDataFF(url), 1);
    const ProfileTraffic counted(*p.getThetaData(), *traffic);
    QList<qint64> given;
    for (int u = 0; u < p.getThetaData()->getNbProfiles(); ++u)
        given << counted.vehicles(u);
    QCOMPARE(given, parts);
    QCOMPARE(counted.note(), note);
    QCOMPARE(p.getCountNote(), note);
}

void TstProfileTraffic::noteInEnglish()
{
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    TrafficData *traffic = p.getTrafficData();
    traffic->setIsWEOptionActivated(false);
    traffic->setTotalTraffic(6000.0);
    traffic->setZonesNb(1);
    QByteArray text("Date\tz=0\n");
    for (int h = 0; h < 24; ++h) {
        if (h != 2)
            text += "2004/10/31 " + QByteArray::number(h) + ":00 20\n";
        if (h == 3)
            text += "2004/10/31 3:00 20\n2004/10/31 3:30 20\n";
    }
    QCOMPARE(p.getThetaData()->loadThetaDataFSF(write(QStringLiteral("english.txt"), text)), 1);
    QCOMPARE(inEnglish([&] { return p.getCountNote(); }),
             QStringLiteral("Profiles from 2004/10/31 0\u00a0h to 2004/10/31 23\u00a0h, 24 hours: 5\u00a0750\u00a0HV "
                            "counted out of 6\u00a0000\u00a0HV that the table gives at those hours. 1 hour without a "
                            "profile is not counted, 250\u00a0HV: 2004/10/31 2\u00a0h. 1 hour has several profiles, "
                            "which share its traffic: 2004/10/31 3\u00a0h (3 profiles)."));
}

// Profile files as a user's loggers give them (every hour, every 2 hours, every 30 or 15 minutes, with hours lost
// now and then, over days that hold a clock change or not, in either layout) against slot files of tables a user
// makes: the traffic counted and what the note says is uncounted make the traffic the table gives over the
// profiles' hours, every hour once, and each hour's profiles share its vehicles whole. The seeds are fixed: a failure
// names its seed and replays on any machine.
void TstProfileTraffic::randomFilesAgainstSlotFiles()
{
    int withChange = 0, withMissing = 0, withShared = 0;
    for (quint32 seed = 1; seed <= 300; ++seed) {
        QRandomGenerator g(seed);
        const bool yearFirst = g.bounded(2) == 1;
        const int year = 2003 + g.bounded(22);
        // Near a clock change one time in three each, else any day of the year.
        QDate start;
        const int where = g.bounded(3);
        if (where < 2) {
            QDate last(year, where == 0 ? 3 : 10, 31);
            while (last.dayOfWeek() != 7)
                last = last.addDays(-1);
            start = last.addDays(-g.bounded(3));
        } else {
            start = QDate(year, 1, 1).addDays(g.bounded(365));
        }
        const int days = 1 + g.bounded(4);
        const int steps[] = {60, 120, 30, 15, 60};
        const int step = steps[g.bounded(5)];
        const int firstHour = g.bounded(24);
        const bool losses = g.bounded(2) == 1;
        QList<Reading> readings;
        int occurrence = 0;
        for (int d = 0; d < days; ++d) {
            const QDate day = start.addDays(d);
            for (int hour : clockHours(day)) {
                // Every other hour on the clock for two-hourly loggers, which keep their pace through a change.
                const bool taken = !(d == 0 && hour < firstHour) && (step != 120 || occurrence % 2 == 0);
                if (!(d == 0 && hour < firstHour))
                    ++occurrence;
                if (!taken)
                    continue;
                for (int minute = 0; minute < 60; minute += std::min(step, 60)) {
                    if (losses && g.bounded(20) == 0)
                        continue;
                    readings.append(Reading{day, hour, minute});
                }
            }
        }
        if (readings.isEmpty())
            continue;
        const QString what = QStringLiteral("seed %1 (%2 from %3 %4 h, %5 days, every %6 min%7)")
                                 .arg(seed)
                                 .arg(yearFirst ? QStringLiteral("year first") : QStringLiteral("day first"))
                                 .arg(start.toString(Qt::ISODate))
                                 .arg(firstHour)
                                 .arg(days)
                                 .arg(step)
                                 .arg(losses ? QStringLiteral(", readings lost") : QString());

        MaterialDB db;
        ProjetTEq p(nullptr, &db, nullptr);
        TrafficData table;
        randomTraffic(seed, table);
        const QUrl slotFile = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("slots.trt")));
        QVERIFY2(table.saveTrafficDataInFile(slotFile), qPrintable(what));
        TrafficData *traffic = p.getTrafficData();
        QVERIFY2(traffic->importTrafficDataFromFile(slotFile), qPrintable(what + traffic->getImportError()));
        const QUrl url = write(QStringLiteral("random.txt"), fileText(readings, yearFirst));
        ThetaData *theta = p.getThetaData();
        QCOMPARE(yearFirst ? theta->loadThetaDataFSF(url) : theta->loadThetaDataFF(url), 1);
        QVERIFY2(theta->getNbProfiles() == readings.size(), qPrintable(what));

        // The hours the test wrote, each with its profiles in file order.
        QMap<qint64, QList<int>> byHour;
        for (int u = 0; u < readings.size(); ++u)
            byHour[keyOf(readings.at(u).day, readings.at(u).hour)].append(u);
        const int format = yearFirst ? 1 : 0;
        const auto hourTraffic = [&](qint64 key) {
            const QDate day = QDate::fromJulianDay(key / 24);
            const QString date = day.toString(yearFirst ? QStringLiteral("yyyy/M/d") : QStringLiteral("dd/MM/yyyy"));
            return qint64(traffic->getTrafficAtHour(int(key % 24), date, format));
        };
        qint64 given = 0, counted = 0, missing = 0;
        for (qint64 key = byHour.firstKey(); key <= byHour.lastKey(); ++key) {
            given += hourTraffic(key);
            if (byHour.contains(key))
                counted += hourTraffic(key);
            else
                ++missing;
        }
        const ProfileTraffic count(*theta, *traffic);
        QVERIFY2(count.counted() == counted,
                 qPrintable(what + QStringLiteral(": counted %1, the hours' %2").arg(count.counted()).arg(counted)));
        QVERIFY2(count.counted() + count.uncounted() == given,
                 qPrintable(what + QStringLiteral(": %1 counted and %2 uncounted for %3 given")
                                       .arg(count.counted())
                                       .arg(count.uncounted())
                                       .arg(given)));
        QVERIFY2(count.given() == given, qPrintable(what));
        QVERIFY2(count.spanHours() == byHour.lastKey() - byHour.firstKey() + 1, qPrintable(what));
        QVERIFY2(count.missingHours() == missing, qPrintable(what));
        qint64 parts = 0;
        int shared = 0;
        for (auto it = byHour.cbegin(); it != byHour.cend(); ++it) {
            qint64 hour = 0, least = -1, most = -1;
            for (int u : it.value()) {
                const qint64 v = count.vehicles(u);
                hour += v;
                least = least < 0 ? v : std::min(least, v);
                most = std::max(most, v);
            }
            QVERIFY2(hour == hourTraffic(it.key()), qPrintable(what + QStringLiteral(": an hour's parts")));
            QVERIFY2(most - least <= 1, qPrintable(what + QStringLiteral(": parts as even as whole vehicles go")));
            parts += hour;
            shared += it.value().size() > 1;
        }
        QVERIFY2(parts == counted, qPrintable(what));
        QVERIFY2(count.sharedHours() == shared, qPrintable(what));
        // The note the traffic page shows says it all in numbers, or nothing of the profiles when there is nothing
        // to say.
        const QString note = p.getCountNote();
        if (missing > 0 || shared > 0) {
            const QString said = QStringLiteral(" : %1\u00a0PL comptés pour %2\u00a0PL que le tableau donne à c")
                                     .arg(vehicles(counted), vehicles(given));
            QVERIFY2(note.contains(said), qPrintable(what + QStringLiteral(": ") + note));
        } else {
            QVERIFY2(!note.contains(QStringLiteral("Profils du")), qPrintable(what + QStringLiteral(": ") + note));
        }
        if (missing > 0) {
            const QString uncounted = QStringLiteral("sans profil n") +
                                      (missing == 1 ? "'est pas comptée, " : "e sont pas comptées, ") +
                                      vehicles(given - counted) + QStringLiteral("\u00a0PL");
            QVERIFY2(note.contains(uncounted), qPrintable(what + QStringLiteral(": ") + note));
        }
        bool change = false;
        for (int d = 0; d < days; ++d)
            change = change || clockHours(start.addDays(d)).size() != 24;
        withChange += change;
        withMissing += missing > 0;
        withShared += shared > 0;
    }
    // The draw meets the cases it is for.
    QVERIFY2(withMissing > 50 && withShared > 50 && withChange > 50,
             qPrintable(QStringLiteral("%1 %2 %3").arg(withMissing).arg(withShared).arg(withChange)));
}

// A leap year of hourly profiles at the largest traffic the table takes: 24 slots, each the whole of 999 999
// vehicles a day, so 999 999 every hour. N is 8 783 991 216, far past what an int holds.
void TstProfileTraffic::aYearAtTheLargestTraffic()
{
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    TrafficData *traffic = p.getTrafficData();
    traffic->setIsWEOptionActivated(false);
    traffic->setTotalTraffic(999999.0);
    traffic->setZonesNb(24);
    for (int i = 0; i < 24; ++i)
        traffic->setHTrafficI(i, 999999.0);
    QCOMPARE(traffic->getHTrafficI(23), 999999.0);
    QByteArray text("Date\tz=0\n");
    for (int h = 0; h < 366 * 24; ++h)
        text += QDate(2004, 1, 1).addDays(h / 24).toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + ' ' +
                QByteArray::number(h % 24) + ":00\t20\n";
    QCOMPARE(p.getThetaData()->loadThetaDataFF(write(QStringLiteral("year.txt"), text)), 1);
    const ProfileTraffic count(*p.getThetaData(), *traffic);
    QCOMPARE(count.counted(), qint64(999999) * 366 * 24);
    QCOMPARE(count.uncounted(), qint64(0));
    QCOMPARE(count.vehicles(366 * 24 - 1), qint64(999999));
}

QTEST_GUILESS_MAIN(TstProfileTraffic)
#include "tst_profiletraffic.moc"
