/*
 * Drives ThetaData with small text files and checks what it makes of them: profiles of
 * temperatures at given depths, each with a date and time. Most tests write a file, load it with
 * the day-first reader (loadThetaDataFF) or the year-first one (loadThetaDataFSF), then read the
 * getters; a load returns 1 when the file is taken and 0 when it is refused. The later tests load
 * a file, hand a Structure to prepareDamagePlans, and only then ask for slices, layer
 * temperatures, moduli or ε6. Each test function builds its own ThetaData, so nothing loaded
 * passes from one to another; only the temporary directory and the material database are shared.
 */
#include "avstdroad.h"
#include "closeenough.h"
#include "englishcatalogue.h"
#include "epsidata.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "structure.h"
#include "thetadata.h"
#include "yearofprofiles.h"

#include <QTemporaryDir>
#include <QtTest>

// Qt Test finds the private slots by itself. initTestCase runs first, and a slot whose name ends
// in _data fills the rows for the slot of the same name without the suffix, which then runs once
// per row. A new slot needs no registration, but a helper must stay out of the slots section, or
// it may be run as a test.
class TstThetaData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layouts_data();
    void layouts();
    void fixtures_data();
    void fixtures();
    void failedLoadAfterSuccess();
    void nonNumbersAreSkippedAndNamed_data();
    void nonNumbersAreSkippedAndNamed();
    void skipNoteInEnglish();
    void unplacedDatesAndHoursAreSkippedAndNamed_data();
    void unplacedDatesAndHoursAreSkippedAndNamed();
    void profilesOfOneHourAreTaken_data();
    void profilesOfOneHourAreTaken();
    void valuesAtTheirBounds_data();
    void valuesAtTheirBounds();
    void aYearOfHourlyProfilesIsRead();
    void refusedFileKeepsProfiles_data();
    void refusedFileKeepsProfiles();
    void defaultStructureSubLayers();
    void slicing_data();
    void slicing();
    void singleProfileKeepsLayerWhole();
    void interpolationAndExtrapolation();
    void moduliAndEpsi6();

private:
    QUrl file(const QString &name, const QByteArray &content);
    // Lives as long as the test object and removes its files when destroyed. File names such as
    // bad.txt are reused from row to row, so a test must load its file before it writes another
    // under the same name.
    QTemporaryDir m_dir;
    // One database for the whole run, lent by address to each Structure and to the modulus and ε6
    // calls. The tests only look materials up in it.
    MaterialDB m_db;
};

void TstThetaData::initTestCase()
{
    // A failure here stops the run before any other test, since nearly all of them write into this
    // directory.
    QVERIFY(m_dir.isValid());
}

// Writes the content as raw bytes, with no line-end conversion, so tests decide exactly which
// tabs, blanks and newlines the reader meets. WriteOnly truncates, so a second call with the same
// name leaves nothing of the earlier content.
QUrl TstThetaData::file(const QString &name, const QByteArray &content)
{
    QFile f(m_dir.filePath(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
    // The QFile closes as the function returns, which flushes the content to disk before the
    // caller loads the URL.
    return QUrl::fromLocalFile(f.fileName());
}

// Each row is a whole file with the reader to use and what profile 0 must then hold. Date and time
// are expected exactly as written in the file, and the hour as the number taken from that time.
void TstThetaData::layouts_data()
{
    QTest::addColumn<bool>("yearFirst");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("profiles");
    QTest::addColumn<int>("depths");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("hour");
    QTest::addColumn<QList<double>>("temperatures");

    // The header is split on tabs even for the year-first reader, while its data lines are split
    // on blanks.
    QTest::newRow("year-first example") << true << QByteArray("Date\tz=0.00\tz=0.10\n2003/7/15 14:00 31.2 27.9\n") << 1
                                        << 2 << "2003/7/15"
                                        << "14:00" << 14 << QList<double>{31.2, 27.9};
    // In the second data line the tab glues "8:00" to "1", which leaves three fields where two
    // depths need four, so the line is passed over and one profile remains. In the first, leading,
    // trailing and repeated blanks make no empty fields.
    QTest::newRow("year-first runs of blanks, tabs not separators")
        << true << QByteArray("Date\tz=0\tz=0.1\n  2003/7/15   7:30  31.2   27.9  \n2003/7/15 8:00\t1 2\n") << 1 << 2
        << "2003/7/15"
        << "7:30" << 7 << QList<double>{31.2, 27.9};
    // Date and time share one tab field here. The header column without "z=" counts as no depth,
    // and data lines carry no field for it: three fields for two depths.
    QTest::newRow("day-first, comment column skipped")
        << false << QByteArray("Date\tcomment\tz=0\tz=0.1\n15/07/2003 07:30\t20.5\t18\n") << 1 << 2 << "15/07/2003"
        << "07:30" << 7 << QList<double>{20.5, 18.0};
    // The trailing tab gives the 10:00 line a fourth, empty field where two depths need three, so
    // profile 0 is the 11:00 one. The same tab at the end of the header adds no depth.
    QTest::newRow("day-first trailing tab skips the line, not the header depth")
        << false << QByteArray("Date\tz=0\tz=0.1\t\n15/07/2003 10:00\t1\t2\t\n15/07/2003 11:00\t3\t4\n") << 1 << 2
        << "15/07/2003"
        << "11:00" << 11 << QList<double>{3.0, 4.0};
    // The first line that holds "Date" is the header, so the only depth is 0.05. The second line
    // then has three fields where two are due and is passed over like any line of another length.
    QTest::newRow("preamble with Date becomes the header")
        << false << QByteArray("Date of survey\tz=0.05\nDate\tz=0\tz=1\n15/07/2003 10:00\t5\n") << 1 << 1
        << "15/07/2003"
        << "10:00" << 10 << QList<double>{5.0};
}

void TstThetaData::layouts()
{
    QFETCH(bool, yearFirst);
    QFETCH(QByteArray, content);
    QFETCH(int, profiles);
    QFETCH(int, depths);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(int, hour);
    QFETCH(QList<double>, temperatures);
    ThetaData t;
    const QUrl url = file(QStringLiteral("layout.txt"), content);
    QCOMPARE(yearFirst ? t.loadThetaDataFSF(url) : t.loadThetaDataFF(url), 1);
    QCOMPARE(t.getState(), 1);
    // The format follows the reader that took the file: 0 for day first, 1 for year first.
    QCOMPARE(t.getDateFormat(), yearFirst ? 1 : 0);
    QCOMPARE(t.getNbProfiles(), profiles);
    QCOMPARE(t.getNbDepths(), depths);
    QCOMPARE(t.getProfileDate(0), date);
    QCOMPARE(t.getProfileTime(0), time);
    QCOMPARE(t.getProfileHour(0), hour);
    const QList<double> read = t.getProfileTemperaturesAtDepths(0);
    // Compared before the loop, so that a short or long list fails here and the indexing below
    // stays in range.
    QCOMPARE(read.size(), temperatures.size());
    for (int i = 0; i < read.size(); ++i)
        QCOMPARE_NEAR(read.at(i), temperatures.at(i), 1e-12, "a decimal read in the C locale");
    QCOMPARE(t.getDateBegin(), date);
}

// Real files from the source tree. The summer file has 48 profiles although its dates span five
// days, so the profiles need not follow one another without a gap; the winter file is one full
// day.
void TstThetaData::fixtures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("yearFirst");
    QTest::addColumn<int>("profiles");
    QTest::addColumn<int>("depths");
    QTest::addColumn<double>("zmin");
    QTest::addColumn<double>("zmax");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    QTest::newRow("summer, day-first") << "summer-dayfirst.txt" << false << 48 << 5 << 0.0 << 0.4 << "15/07/2003"
                                       << "19/07/2003";
    QTest::newRow("winter, year-first") << "winter-yearfirst.txt" << true << 24 << 3 << 0.01 << 0.2 << "2003/1/12"
                                        << "2003/1/12";
}

void TstThetaData::fixtures()
{
    QFETCH(QString, name);
    QFETCH(bool, yearFirst);
    QFETCH(int, profiles);
    QFETCH(int, depths);
    QFETCH(double, zmin);
    QFETCH(double, zmax);
    QFETCH(QString, begin);
    QFETCH(QString, end);
    ThetaData t;
    // TEST_DATA_DIR is a string literal set by the build, which is why it can be joined to "/" at
    // compile time.
    const QUrl url = QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/") + name);
    QCOMPARE(yearFirst ? t.loadThetaDataFSF(url) : t.loadThetaDataFF(url), 1);
    QCOMPARE(t.getNbProfiles(), profiles);
    QCOMPARE(t.getNbDepths(), depths);
    QCOMPARE_NEAR(t.getDepthMin(), zmin, 1e-12, "the header depth");
    QCOMPARE_NEAR(t.getDepthMax(), zmax, 1e-12, "the header depth");
    QCOMPARE(t.getDateBegin(), begin);
    QCOMPARE(t.getDateEnd(), end);
    QCOMPARE(t.getProfileHour(profiles - 1), 23);
    // One past the last profile: an index out of range gives -1 instead of an hour.
    QCOMPARE(t.getProfileHour(profiles), -1);
    // With no line skipped, both the list and the note are empty, so an empty note can stand for
    // "nothing to report".
    QVERIFY(t.getSkippedLines().isEmpty());
    QCOMPARE(t.getSkipNote(), QString());
}

// Takes one object through a good load, a refused one and another good one, to show what a refusal
// keeps and what the next success clears.
void TstThetaData::failedLoadAfterSuccess()
{
    ThetaData t;
    // Before any load the getters answer with empty strings.
    QCOMPARE(t.getDateBegin(), QString());
    QCOMPARE(t.getLoadError(), QString());
    const QUrl decreasing = file(QStringLiteral("dec.txt"), "Date\tz=0.3\tz=0.1\tz=0.2\n15/07/2003 1:00\t1\t2\t3\n");
    QCOMPARE(t.loadThetaDataFF(decreasing), 1);
    QCOMPARE_NEAR(t.getDepthMin(), 0.1, 1e-12, "decreasing depths keep their extremes");
    QCOMPARE_NEAR(t.getDepthMax(), 0.3, 1e-12, "decreasing depths keep their extremes");
    // The depths stay in header order and are not sorted; the minimum and maximum are searched
    // for, not read from the ends of the list.
    QCOMPARE(t.getDepths().first(), 0.3);
    // A file that cannot be opened is refused: the profiles loaded before stay, with their file.
    const QUrl missing = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("missing.txt")));
    QCOMPARE(t.loadThetaDataFSF(missing), 0);
    QVERIFY(t.getLoadError().contains(QStringLiteral("ouvert")));
    QCOMPARE(t.getState(), 1);
    QCOMPARE(t.getNbProfiles(), 1);
    // The two URLs part ways after a refusal: getFileURL stays with the file the profiles came
    // from, and getRefusedFileURL names the one turned away.
    QCOMPARE(t.getFileURL(), decreasing);
    QCOMPARE(t.getRefusedFileURL(), missing);
    // Still day first, although the refused load went through the year-first reader: the format
    // changes only with a file that is taken.
    QCOMPARE(t.getDateFormat(), 0);
    // The next good file is taken, and the refusal is forgotten.
    QCOMPARE(t.loadThetaDataFSF(QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/winter-yearfirst.txt"))), 1);
    QCOMPARE(t.getLoadError(), QString());
    QCOMPARE(t.getRefusedFileURL(), QUrl());
    QCOMPARE(t.getNbProfiles(), 24);
    QCOMPARE(t.getDateFormat(), 1);
}

// Each line keeps the field count of a profile with two depths, three tab fields or four
// blank-separated ones. That is what makes it a data line to be reported; with another count it
// would be passed over in silence.
void TstThetaData::nonNumbersAreSkippedAndNamed_data()
{
    QTest::addColumn<bool>("yearFirst");
    QTest::addColumn<QByteArray>("line");
    // Two good hours, the line under test between them (line 3 of the file), then a comment line of another field
    // count, passed over without a word as before.
    QTest::newRow("temperature abc") << false << QByteArray("15/07/2003 11:00\tabc\t18");
    QTest::newRow("unit line") << false << QByteArray("jj/mm/aaaa hh:mm\t°C\t°C");
    QTest::newRow("empty temperature") << false << QByteArray("15/07/2003 11:00\t\t18");
    QTest::newRow("decimal comma") << false << QByteArray("15/07/2003 11:00\t20,5\t18");
    // The whole field must be a number; the leading 20.5 is not taken on its own.
    QTest::newRow("number then text") << false << QByteArray("15/07/2003 11:00\t20.5 C\t18");
    QTest::newRow("hour 07h30") << false << QByteArray("15/07/2003 07h30\t20\t18");
    // The day-first reader does not merge blanks, so the second one leaves an empty time between
    // them. The year-first reader accepts such runs.
    QTest::newRow("empty time") << false << QByteArray("15/07/2003  11:00\t20\t18");
    QTest::newRow("year-first temperature abc") << true << QByteArray("2003/7/15 11:00 abc 18");
    QTest::newRow("year-first unit line") << true << QByteArray("aaaa/m/j hh:mm °C °C");
    QTest::newRow("year-first decimal comma") << true << QByteArray("2003/7/15 11:00 20,5 18");
    QTest::newRow("year-first hour text") << true << QByteArray("2003/7/15 hh:mm 20 18");
}

void TstThetaData::nonNumbersAreSkippedAndNamed()
{
    QFETCH(bool, yearFirst);
    QFETCH(QByteArray, line);
    const QByteArray good = yearFirst ? QByteArray("2003/7/15 10:00 30.5 25\n2003/7/15 12:00 31 26.5\n")
                                      : QByteArray("15/07/2003 10:00\t30.5\t25\n15/07/2003 12:00\t31\t26.5\n");
    // Just past the first newline, so that left(cut) is the 10:00 line with its newline and
    // mid(cut) is the 12:00 line.
    const int cut = good.indexOf('\n') + 1;
    const QByteArray content = "Date\tz=0\tz=0.1\n" + good.left(cut) + line + "\n" + good.mid(cut) + "a comment\n";
    ThetaData t;
    const QUrl url = file(QStringLiteral("skip.txt"), content);
    QCOMPARE(yearFirst ? t.loadThetaDataFSF(url) : t.loadThetaDataFF(url), 1);
    // The file loads with its two hours only: no 0 degC profile, no hour 0, and the page is told which line went.
    QCOMPARE(t.getState(), 1);
    QCOMPARE(t.getNbProfiles(), 2);
    QCOMPARE(t.getProfileHour(0), 10);
    QCOMPARE(t.getProfileHour(1), 12);
    const QList<double> expected[] = {{30.5, 25.0}, {31.0, 26.5}};
    for (int p = 0; p < 2; ++p) {
        const QList<double> read = t.getProfileTemperaturesAtDepths(p);
        QCOMPARE(read.size(), 2);
        for (int i = 0; i < 2; ++i)
            QCOMPARE_NEAR(read.at(i), expected[p].at(i), 0.0, "the temperatures as written");
    }
    QCOMPARE(t.getSkippedLines(), QVariantList{3});
    // The note has a singular and a plural wording; this is the singular.
    QCOMPARE(t.getSkipNote(),
             QStringLiteral("1 ligne de données ignorée, ses valeurs n'étant pas toutes des nombres : ligne 3"));

    // A file whose every data line holds a non-number has no profile: refused, with those lines named, and the
    // profiles above stay with their note.
    const QByteArray bad = "Date\tz=0\tz=0.1\n" + line + "\n" + line + "\n";
    QCOMPARE(yearFirst ? t.loadThetaDataFSF(file(QStringLiteral("bad.txt"), bad))
                       : t.loadThetaDataFF(file(QStringLiteral("bad.txt"), bad)),
             0);
    QVERIFY2(t.getLoadError().contains(QStringLiteral(" : 2, 3.")), qPrintable(t.getLoadError()));
    QCOMPARE(t.getFileURL(), url);
    QCOMPARE(t.getNbProfiles(), 2);
    QCOMPARE(t.getSkippedLines(), QVariantList{3});
}

// These lines have the right number of fields and good temperatures; only the date or the hour is
// wrong. The value column holds the one part at fault, which the note must quote as written.
void TstThetaData::unplacedDatesAndHoursAreSkippedAndNamed_data()
{
    QTest::addColumn<bool>("yearFirst");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("value"); // the date or time the note quotes
    // Sunday 20 December 2026 written day first, given to the year-first reader: it would take a weekday's traffic.
    QTest::newRow("day-first date, year-first reader") << true << QByteArray("20/12/2026 06:00 1 2") << "20/12/2026";
    QTest::newRow("month 13, day 45") << true << QByteArray("2026/13/45 06:00 1 2") << "2026/13/45";
    QTest::newRow("29 February of a common year") << true << QByteArray("2026/2/29 06:00 1 2") << "2026/2/29";
    // An hour past the day's last would take no traffic at all.
    QTest::newRow("hour 24:00") << true << QByteArray("2026/12/20 24:00 1 2") << "24:00";
    QTest::newRow("hour -1:00") << true << QByteArray("2026/12/20 -1:00 1 2") << "-1:00";
    // The day-first reader wants two digits for day and month, whereas the year-first one takes
    // 2003/7/15.
    QTest::newRow("day-first, one-digit day and month") << false << QByteArray("1/7/2003 10:00\t1\t2") << "1/7/2003";
    QTest::newRow("day-first, 31 February") << false << QByteArray("31/02/2003 10:00\t1\t2") << "31/02/2003";
    QTest::newRow("day-first, hour 24:00") << false << QByteArray("15/07/2003 24:00\t1\t2") << "24:00";
}

// A profile the traffic cannot place on its day and hour is passed over, and the page names its file, its line and
// the date or time that could not be placed; the profiles around it are read, each on its own day.
void TstThetaData::unplacedDatesAndHoursAreSkippedAndNamed()
{
    QFETCH(bool, yearFirst);
    QFETCH(QByteArray, line);
    QFETCH(QString, value);
    const QByteArray before = yearFirst ? "2026/12/19 10:00 30.5 25\n" : "15/07/2003 10:00\t30.5\t25\n";
    const QByteArray after = yearFirst ? "2026/12/20 12:00 31 26.5\n" : "16/07/2003 12:00\t31\t26.5\n";
    ThetaData t;
    const QUrl url = file(QStringLiteral("unplaced.txt"), "Date\tz=0\tz=0.1\n" + before + line + "\n" + after);
    QCOMPARE(yearFirst ? t.loadThetaDataFSF(url) : t.loadThetaDataFF(url), 1);
    QCOMPARE(t.getNbProfiles(), 2);
    QCOMPARE(t.getProfileHour(0), 10);
    QCOMPARE(t.getProfileHour(1), 12);
    QCOMPARE(t.getSkippedLines(), QVariantList{3});
    // The note states the date form that the reader in use expects, so the expected text depends
    // on the reader too.
    const QString form = yearFirst ? QStringLiteral("date aaaa/m/j") : QStringLiteral("date jj/mm/aaaa");
    QCOMPARE(t.getSkipNote(), QStringLiteral("1 ligne(s) de données ignorée(s) dans « unplaced.txt », leur date ou "
                                             "leur heure ne désignant aucune heure du calendrier (%1, heure de 0 à "
                                             "23) : ligne 3 « %2 »")
                                  .arg(form, value));

    // A file of such lines only has no profile: refused with them, the profiles above kept.
    const QByteArray bad = "Date\tz=0\tz=0.1\n" + line + "\n";
    QCOMPARE(yearFirst ? t.loadThetaDataFSF(file(QStringLiteral("bad.txt"), bad))
                       : t.loadThetaDataFF(file(QStringLiteral("bad.txt"), bad)),
             0);
    QVERIFY2(t.getLoadError().endsWith(QStringLiteral(" : ligne 2 « %1 ».").arg(value)), qPrintable(t.getLoadError()));
    QCOMPARE(t.getFileURL(), url);
    QCOMPARE(t.getNbProfiles(), 2);
}

// The hours are whole steps from the first profile's hour and may be zero, repeated or negative.
// Minutes do not count: 10:30 belongs to hour 10.
void TstThetaData::profilesOfOneHourAreTaken_data()
{
    QTest::addColumn<bool>("yearFirst");
    QTest::addColumn<QByteArray>("lines");    // the data lines, from line 2 of the file under its header
    QTest::addColumn<QList<qint64>>("hours"); // each profile's dated hour, from the first one's
    // Profiles of one hour (a record every 30 minutes, the autumn clock change's second 02:00, a day written twice)
    // are taken, each with its dated hour: the count shares that hour's traffic between them.
    QTest::newRow("every 30 minutes, day first")
        << false << QByteArray("16/07/2003 10:00\t20\t18\n16/07/2003 10:30\t21\t18\n16/07/2003 11:00\t22\t19\n")
        << QList<qint64>{0, 0, 1};
    QTest::newRow("every 30 minutes, year first")
        << true << QByteArray("2003/7/16 0:00 20 18\n2003/7/16 0:30 21 18\n") << QList<qint64>{0, 0};
    QTest::newRow("one day written twice")
        << false << QByteArray("16/07/2003 0:00\t1\t2\n16/07/2003 1:00\t1\t2\n16/07/2003 0:00\t1\t2\n")
        << QList<qint64>{0, 1, 0};
    // The two spellings of 16 July give the same hour, so the key comes from the date's value and
    // not from its text.
    QTest::newRow("one day written two ways, year first")
        << true << QByteArray("2003/7/16 14:00 1 2\n2003/07/16 14:15 1 2\n") << QList<qint64>{0, 0};
    QTest::newRow("the autumn clock change's 02:00 twice")
        << false
        << QByteArray("31/10/2004 1:00\t1\t2\n31/10/2004 2:00\t1\t2\n31/10/2004 2:00\t1\t2\n31/10/2004 3:00\t1\t2\n")
        << QList<qint64>{0, 1, 1, 2};
    // Hours are counted on the calendar without a time zone: from 1:00 to 3:00 is two steps, even
    // on a day when clocks skip 2:00.
    QTest::newRow("the spring clock change's 02:00 left out")
        << true << QByteArray("2004/3/28 1:00 1 2\n2004/3/28 3:00 1 2\n") << QList<qint64>{0, 2};
    QTest::newRow("the same hour of the next day")
        << false << QByteArray("16/07/2003 10:00\t1\t2\n17/07/2003 10:00\t1\t2\n") << QList<qint64>{0, 24};
    // Profiles are not sorted. From 12:00 as zero, 10:00 is -2, and 11:30, being in hour 11, is
    // -1.
    QTest::newRow("hours out of order") << true
                                        << QByteArray("2003/7/16 12:00 1 2\n2003/7/16 10:00 1 2\n2003/7/16 11:30 1 2\n")
                                        << QList<qint64>{0, -2, -1};
}

// Every profile is taken with its dated hour, in file order, whatever the other profiles of its hour.
void TstThetaData::profilesOfOneHourAreTaken()
{
    QFETCH(bool, yearFirst);
    QFETCH(QByteArray, lines);
    QFETCH(QList<qint64>, hours);
    ThetaData t;
    const QUrl url = file(QStringLiteral("hours.txt"), "Date\tz=0\tz=0.1\n" + lines);
    QCOMPARE(yearFirst ? t.loadThetaDataFSF(url) : t.loadThetaDataFF(url), 1);
    QCOMPARE(t.getLoadError(), QString());
    QCOMPARE(t.getNbProfiles(), hours.size());
    QList<qint64> read;
    // Only differences are compared, so the test does not depend on where the hour key has its
    // zero.
    for (int u = 0; u < t.getNbProfiles(); ++u)
        read << t.getProfileHourKey(u) - t.getProfileHourKey(0);
    QCOMPARE(read, hours);
}

void TstThetaData::skipNoteInEnglish()
{
    QByteArray text("Date\tz=0\n");
    for (int hour = 0; hour < 24; ++hour)
        text += "15/07/2003 " + QByteArray::number(hour) + ":00\t" + (hour % 2 ? "20" : "x") + "\n";
    ThetaData t;
    QCOMPARE(t.loadThetaDataFF(file(QStringLiteral("half.txt"), text)), 1);
    QCOMPARE(t.getNbProfiles(), 12);
    QCOMPARE(t.getSkippedLines().size(), 12);
    // Twelve lines: the first ten are listed, the count says the rest.
    QCOMPARE(t.getSkipNote(), QStringLiteral("12 lignes de données ignorées, leurs valeurs n'étant pas toutes des "
                                             "nombres : lignes 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, …"));
    // The note is worded when it is asked for: the same loaded object answers in French above and
    // in English here, with no second load.
    QCOMPARE(inEnglish([&] { return t.getSkipNote(); }),
             QStringLiteral("12 data lines skipped, as not all their values are numbers: lines 2, 4, 6, 8, 10, 12, "
                            "14, 16, 18, 20, …"));
    // A profile whose hour lies past the day, named with its file, line and time.
    QCOMPARE(
        t.loadThetaDataFSF(file(QStringLiteral("late.txt"), "Date\tz=0\n2026/12/20 23:00 1\n2026/12/20 24:00 2\n")), 1);
    QCOMPARE(
        inEnglish([&] { return t.getSkipNote(); }),
        QStringLiteral("1 data line(s) skipped in \"late.txt\", as their date or hour names no hour of the calendar "
                       "(date yyyy/m/d, hour from 0 to 23): line 3 \"24:00\""));
    // A refusal is said in the language of the moment it happens.
    const QUrl comma = file(QStringLiteral("depth.txt"), "Date\tz=0,05\n15/07/2003 1:00\t2\n");
    // The load has to run inside inEnglish, because the error text is fixed when the file is
    // refused. If the file were taken, the empty string returned would fail the comparison.
    QCOMPARE(inEnglish([&] { return t.loadThetaDataFF(comma) == 0 ? t.getLoadError() : QString(); }),
             QStringLiteral("Line 1 (header): the depth \"0,05\" is not a number written with a decimal point."));
}

void TstThetaData::aYearOfHourlyProfilesIsRead()
{
    // A leap year, every hour, at twelve depths: the largest ordinary file is well inside the limits.
    const QByteArray text = yearOfHourlyProfiles(12);
    // A wide margin on purpose: at twelve depths a leap year must use less than a quarter of the
    // size allowed.
    QVERIFY(text.size() < ThetaData::MAX_FILE_BYTES / 4);
    ThetaData t;
    QCOMPARE(t.loadThetaDataFF(file(QStringLiteral("year.txt"), text)), 1);
    // 366 days of 24 hours make 8784 profiles, so the last index is 8783, at 23:00 on 31 December.
    QCOMPARE(t.getNbProfiles(), 366 * 24);
    QCOMPARE(t.getDateEnd(), QStringLiteral("31/12/2004"));
    QCOMPARE(t.getProfileHour(366 * 24 - 1), 23);
}

// Each row is a file that must be refused as a whole, with a piece of the message that tells this
// refusal from the others. A sparseSize above zero asks for the file to be stretched to that many
// bytes after it is written.
void TstThetaData::refusedFileKeepsProfiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("sparseSize");
    QTest::addColumn<bool>("yearFirst");
    QTest::addColumn<QString>("words");
    QByteArray manyDepths("Date");
    // The loop includes the limit, so the header has one depth too many. The 0.01 steps keep the
    // depths distinct, so that it is not refused for a repeated one.
    for (int i = 0; i <= ThetaData::MAX_DEPTHS; ++i)
        manyDepths += "\tz=" + QByteArray::number(i * 0.01);
    manyDepths += '\n';
    // Filled with one line more than MAX_PROFILES: i / 24 is the day and i % 24 the hour, so i =
    // 25 gives 2003/7/16 1:00.
    QByteArray year("Date\tz=0\n");
    // Every line its own dated hour, so that only their number is at fault.
    for (int i = 0; i <= ThetaData::MAX_PROFILES; ++i)
        year += QDate(2003, 7, 15).addDays(i / 24).toString(QStringLiteral("yyyy/M/d")).toLatin1() + ' ' +
                QByteArray::number(i % 24) + ":00 20\n";
    QTest::newRow("empty") << QByteArray() << qint64(0) << false << "« Date »";
    // Built from a count and a character, since a string literal would end at its first NUL.
    QTest::newRow("NUL bytes") << QByteArray(4, '\0') << qint64(0) << false << "« Date »";
    QTest::newRow("no header line") << QByteArray("15/07/2003 1:00\t1\n") << qint64(0) << false << "« Date »";
    QTest::newRow("depth abc") << QByteArray("Date\tz=0\tz=abc\n15/07/2003 1:00\t1\t2\n") << qint64(0) << false
                               << "Ligne 1 (en-tête) : la profondeur « abc »";
    QTest::newRow("depth with a decimal comma")
        << QByteArray("Preamble\nDate\tz=0,05\n15/07/2003 1:00\t1\n") << qint64(0) << false << "Ligne 2 (en-tête)";
    QTest::newRow("empty depth") << QByteArray("Date\tz=\tz=0.1\n2003/7/15 1:00 1 2\n") << qint64(0) << true
                                 << "Ligne 1 (en-tête) : une profondeur est vide";
    // The column is "z" without "=", so it gives no depth at all, which is another refusal than
    // the empty depth above.
    QTest::newRow("header without depth")
        << QByteArray("Date\tz\n15/07/2003 1:00\t1\n") << qint64(0) << false << "aucune profondeur";
    QTest::newRow("header only") << QByteArray("Date\tz=0\tz=0.1\n") << qint64(0) << true << "Importer 2";
    // Split on blanks the line has two fields instead of four, so no profile is found. The
    // expected words are "Importer 2" for the year-first reader and "Importer 1" for the day-first
    // one.
    QTest::newRow("day-first file given to the year-first reader")
        << QByteArray("Date\tz=0\tz=0.1\n15/07/2003 10:00\t1\t2\n") << qint64(0) << true << "Importer 2";
    QTest::newRow("year-first file given to the day-first reader")
        << QByteArray("Date\tz=0\tz=0.1\n2003/7/15 10:00 1 2\n") << qint64(0) << false << "Importer 1";
    QTest::newRow("more depths than a profile has") << manyDepths << qint64(0) << false << "profondeurs";
    // The line has no separator and would be passed over as a comment if it were short; its length
    // alone refuses the file.
    QTest::newRow("a line longer than any profile line")
        << QByteArray("Date\tz=0\n") + QByteArray(ThetaData::MAX_LINE_BYTES + 10, '1') + '\n'
        << qint64(0) << false << "ligne 2";
    QTest::newRow("more profiles than a year needs") << year << qint64(0) << true << "profils";
    // Values beyond what a depth or a pavement's temperature may be: refused with the line, the value and the range.
    QTest::newRow("depth above the surface")
        << QByteArray("Date\tz=0\tz=-0.05\n15/07/2003 1:00\t1\t2\n") << qint64(0) << false
        << "Ligne 1 (en-tête) : la profondeur -0,05 m n'est pas une profondeur sous la surface de 0 à 100 m.";
    // Thousands are grouped with a no-break space, hence the escape in the expected text.
    QTest::newRow("depth of 1 km")
        << QByteArray("Date\tz=0\tz=1000\n15/07/2003 1:00\t1\t2\n") << qint64(0) << false
        << "la profondeur 1\u00a0000 m n'est pas une profondeur sous la surface de 0 à 100 m";
    // Too large for a double, so the message quotes the text of the file instead of a formatted
    // number.
    QTest::newRow("depth 1e999") << QByteArray("Date\tz=0\tz=1e999\n15/07/2003 1:00\t1\t2\n") << qint64(0) << false
                                 << "Ligne 1 (en-tête) : la profondeur « 1e999 » n'est pas un nombre fini.";
    QTest::newRow("depth nan") << QByteArray("Date\tz=nan\tz=0.1\n2003/7/15 1:00 1 2\n") << qint64(0) << true
                               << "la profondeur « nan » n'est pas un nombre fini";
    // Depths are compared as numbers, so 0.1 and 0.10 are the same one. The positions in the
    // message count from 1 among the depths.
    QTest::newRow("depth doubled")
        << QByteArray("Date\tz=0\tz=0.1\tz=0.10\n15/07/2003 1:00\t1\t2\t3\n") << qint64(0) << false
        << "Ligne 1 (en-tête) : la profondeur 0,1 m est donnée deux fois (profondeurs 2 et 3)";
    // The good first profile does not save the file: a number outside the range refuses it all,
    // whereas a field that is no number costs only its line.
    QTest::newRow("temperature 1e308")
        << QByteArray("Date\tz=0\n15/07/2003 1:00\t20\n15/07/2003 2:00\t1e308\n") << qint64(0) << false
        << "Ligne 3 : 1e+308 °C n'est pas une température de chaussée, qui va de -60 à 90 °C.";
    QTest::newRow("temperature -300") << QByteArray("Date\tz=0\n2003/7/15 1:00 -300\n") << qint64(0) << true
                                      << "Ligne 2 : -300 °C n'est pas une température de chaussée";
    QTest::newRow("temperature -999, a logger's missing value")
        << QByteArray("Date\tz=0\n15/07/2003 1:00\t-999\n") << qint64(0) << false << "Ligne 2 : -999 °C";
    // Just past the upper bound; 90 itself is accepted in valuesAtTheirBounds.
    QTest::newRow("temperature 90.5") << QByteArray("Date\tz=0\n2003/7/15 1:00 90.5\n") << qint64(0) << true
                                      << "Ligne 2 : 90,5 °C n'est pas une température de chaussée";
    QTest::newRow("temperature inf")
        << QByteArray("Date\tz=0\tz=0.1\n15/07/2003 11:00\t20\tinf\n") << qint64(0) << false
        << "Ligne 2 : la température « inf » n'est pas un nombre fini ; une température de "
           "chaussée va de -60 à 90 °C.";
    QTest::newRow("temperature nan") << QByteArray("Date\tz=0\n2003/7/15 11:00 nan\n") << qint64(0) << true
                                     << "Ligne 2 : la température « nan » n'est pas un nombre fini";
    QTest::newRow("temperature 1e999") << QByteArray("Date\tz=0\n15/07/2003 11:00\t1e999\n") << qint64(0) << false
                                       << "Ligne 2 : la température « 1e999 » n'est pas un nombre fini";
    // A huge file is refused on its size, before anything is read: sparse, it costs no disk.
    QTest::newRow("200 MB") << QByteArray("Date\tz=0\n") << qint64(200) * 1000 * 1000 << false << "Mo";
}

void TstThetaData::refusedFileKeepsProfiles()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, sparseSize);
    QFETCH(bool, yearFirst);
    QFETCH(QString, words);
    ThetaData t;
    const QUrl good = QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/summer-dayfirst.txt"));
    // Loaded first, so that there are profiles for the refusal to leave in place; the figures
    // checked at the end are this file's.
    QCOMPARE(t.loadThetaDataFF(good), 1);
    const QUrl bad = file(QStringLiteral("bad.txt"), content);
    if (sparseSize > 0) {
        QFile f(bad.toLocalFile());
        // Growing the file this way adds zero bytes after the header already written.
        QVERIFY(f.resize(sparseSize));
    }
    QCOMPARE(yearFirst ? t.loadThetaDataFSF(bad) : t.loadThetaDataFF(bad), 0);
    QVERIFY2(t.getLoadError().contains(words), qPrintable(t.getLoadError()));
    QCOMPARE(t.getState(), 1);
    QCOMPARE(t.getFileURL(), good);
    QCOMPARE(t.getRefusedFileURL(), bad);
    QCOMPARE(t.getNbProfiles(), 48);
    QCOMPARE(t.getNbDepths(), 5);
    QCOMPARE(t.getDateFormat(), 0);
    QCOMPARE(t.getDateBegin(), QStringLiteral("15/07/2003"));
    // The temperatures are looked at too, since the counts alone could survive while the values
    // were lost.
    QCOMPARE(t.getProfileTemperaturesAtDepths(0).size(), 5);
}

void TstThetaData::valuesAtTheirBounds_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<double>>("depths");
    QTest::addColumn<QList<double>>("temperatures"); // of the first profile
    QTest::newRow("the surface and 100 m") << QByteArray("Date\tz=0\tz=100\n15/07/2003 1:00\t1\t2\n")
                                           << QList<double>{0.0, 100.0} << QList<double>{1.0, 2.0};
    QTest::newRow("-60, 0 and 90 °C") << QByteArray("Date\tz=0\tz=0.1\tz=0.2\n15/07/2003 1:00\t-60\t0\t90\n")
                                      << QList<double>{0.0, 0.1, 0.2} << QList<double>{-60.0, 0.0, 90.0};
    // Negative zero compares equal to zero, so -0 is neither above the surface nor a different
    // temperature.
    QTest::newRow("depths written as -0 and 0.10") << QByteArray("Date\tz=-0\tz=0.10\n15/07/2003 1:00\t-5.5\t-0\n")
                                                   << QList<double>{0.0, 0.1} << QList<double>{-5.5, 0.0};
}

// The ends of what a depth and a temperature may be are taken as written.
void TstThetaData::valuesAtTheirBounds()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<double>, depths);
    QFETCH(QList<double>, temperatures);
    ThetaData t;
    QCOMPARE(t.loadThetaDataFF(file(QStringLiteral("bounds.txt"), content)), 1);
    QCOMPARE(t.getDepths(), depths);
    QCOMPARE(t.getProfileTemperaturesAtDepths(0), temperatures);
}

// The default structure has four layers. With several profiles loaded, the 0.20 m top layer is cut
// into five slices of 0.04 m and the other three stay whole, which gives eight calculation layers.
void TstThetaData::defaultStructureSubLayers()
{
    Structure s(nullptr, &m_db);
    s.initTEqStruct();
    s.getLayer(0)->getAVStdRoad()->setBoxChecked(true);
    s.getLayer(0)->getAVStdRoad()->setCritere(1);
    // Calculation plans are 0 for the top of the layer, 1 for its bottom and 2 for both, as the
    // rows of slicing_data show.
    s.getLayer(0)->setCalcPlan(1);
    s.getLayer(3)->getAVStdRoad()->setBoxChecked(true);
    s.getLayer(3)->getAVStdRoad()->setCritere(3);
    s.getLayer(3)->setCalcPlan(0);
    ThetaData t;
    QCOMPARE(t.loadThetaDataFF(QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/summer-dayfirst.txt"))), 1);
    // Comes after the load and after the layer settings, as it works from both: the number of
    // profiles decides whether a layer is cut, and the ticked layers decide the points.
    t.prepareDamagePlans(&s);
    QCOMPARE(t.getNbCalcLayers(), 8);
    // Calculation layer j has its top at point 2j and its bottom at 2j + 1. The bottom of layer 0
    // is that of slice 4, so 9; the top of layer 3 is that of calculation layer 7, so 14.
    QCOMPARE(t.getSubPlansToCalculate(), (QList<int>{9, 14}));
    // The criteria set as 1 and 3 come back as 0 and 1, in the same order as the points.
    QCOMPARE(t.getSubCriteria(), (QList<int>{0, 1}));
    QCOMPARE(t.getSubOLayer(), (QList<int>{0, 3}));
    for (int j = 0; j < 5; ++j) {
        QCOMPARE(t.getCalcLayerIndex(j), 0);
        QCOMPARE_NEAR(t.getCalcLayerThickness(j), 0.04, 1e-12, "bituminous slices");
    }
    // Slices are bonded to each other; under the last slice the layer's own interface applies.
    for (int j = 0; j < 4; ++j)
        QCOMPARE(t.getCalcLayerInterface(j), 1);
    QCOMPARE(t.getCalcLayerInterface(4), s.getLayer(0)->getInterface());
    QCOMPARE(t.getCalcLayerIndex(7), 3);
    QCOMPARE(t.getCalcLayerInterface(7), 0);
}

// The points follow from the slices. At 0.10 m there are three, so the bottom is 2 × 2 + 1 = 5; a
// whole multiple such as 0.12 m must leave no thin extra slice; and 0.03 m is less than one slice,
// so its top and bottom are points 0 and 1.
void TstThetaData::slicing_data()
{
    QTest::addColumn<double>("thickness");
    QTest::addColumn<int>("plan");
    QTest::addColumn<QList<double>>("slices");
    QTest::addColumn<QList<int>>("points");
    QTest::newRow("0.10 m, bottom") << 0.10 << 1 << QList<double>{0.04, 0.04, 0.02} << QList<int>{5};
    QTest::newRow("0.08 m, top") << 0.08 << 0 << QList<double>{0.04, 0.04} << QList<int>{0};
    QTest::newRow("0.12 m, both") << 0.12 << 2 << QList<double>{0.04, 0.04, 0.04} << QList<int>{0, 5};
    QTest::newRow("0.03 m stays whole") << 0.03 << 2 << QList<double>{0.03} << QList<int>{0, 1};
}

void TstThetaData::slicing()
{
    QFETCH(double, thickness);
    QFETCH(int, plan);
    QFETCH(QList<double>, slices);
    QFETCH(QList<int>, points);
    Structure s(nullptr, &m_db);
    s.initTEqStruct();
    // Set before prepareDamagePlans, which cuts the slices from the thickness it finds then.
    s.getLayer(0)->setEpaisseur(thickness);
    s.getLayer(0)->getAVStdRoad()->setBoxChecked(true);
    s.getLayer(0)->getAVStdRoad()->setCritere(1);
    s.getLayer(0)->setCalcPlan(plan);
    ThetaData t;
    QCOMPARE(t.loadThetaDataFF(QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/summer-dayfirst.txt"))), 1);
    t.prepareDamagePlans(&s);
    // The three lower layers are not cut, whatever the thickness of the first.
    QCOMPARE(t.getNbCalcLayers(), slices.size() + 3);
    for (int j = 0; j < slices.size(); ++j)
        QCOMPARE_NEAR(t.getCalcLayerThickness(j), slices.at(j), 1e-9, "0.04 m slices and the rest");
    QCOMPARE(t.getSubPlansToCalculate(), points);
}

// With one profile the layer is not sliced and gets one mean temperature over its full thickness.
void TstThetaData::singleProfileKeepsLayerWhole()
{
    Structure s(nullptr, &m_db);
    s.initTEqStruct();
    ThetaData t;
    // Linear profile 30 degC at the surface to 20 degC at 0.20 m: the layer's mean is 25 degC.
    QCOMPARE(t.loadThetaDataFF(file(QStringLiteral("one.txt"), "Date\tz=0\tz=0.1\tz=0.2\tz=0.5\n"
                                                               "15/07/2003 14:00\t30\t25\t20\t17\n")),
             1);
    t.prepareDamagePlans(&s);
    QCOMPARE(t.getNbCalcLayers(), 4);
    // (30 + 25) / 2 × 0.1 + (25 + 20) / 2 × 0.1 = 5, and 5 / 0.20 = 25. The depth at 0.5 m lies
    // below the layer and does not count.
    QCOMPARE_NEAR(t.getProfileTemperatures(0).at(0), 25.0, 1e-9, "trapezoidal mean of a linear profile");
    // An unbound layer gets this marker instead of a temperature, so it must be tested for before
    // the value is used in a calculation.
    QCOMPARE(t.getProfileTemperatures(0).at(1), ThetaData::NO_TEMPERATURE);
}

// The second profile has two uses: it makes the layer be cut into slices, and being uniform it
// shows that neither extrapolation nor averaging shifts a constant.
void TstThetaData::interpolationAndExtrapolation()
{
    Structure s(nullptr, &m_db);
    s.initTEqStruct();
    ThetaData t;
    // Two profiles, linear in depth from 0.01 m: the surface is extrapolated, 0.04 m lies on a depth.
    QCOMPARE(t.loadThetaDataFF(file(QStringLiteral("two.txt"), "Date\tz=0.01\tz=0.04\tz=0.30\n"
                                                               "15/07/2003 14:00\t29\t26\t0\n"
                                                               "15/07/2003 15:00\t10\t10\t10\n")),
             1);
    t.prepareDamagePlans(&s);
    // Slice 0: top 0 (extrapolated 30), inner 0.01 (29), bottom 0.04 (26): trapezoids (30+29)/2*0.01 + (29+26)/2*0.03.
    const double expected = ((30.0 + 29.0) / 2.0 * 0.01 + (29.0 + 26.0) / 2.0 * 0.03) / 0.04;
    QCOMPARE_NEAR(t.getProfileTemperatures(0).at(0), expected, 1e-9, "polyline through the inner depth");
    QCOMPARE_NEAR(t.getProfileTemperatures(1).at(0), 10.0, 1e-9, "a uniform profile gives its temperature");
}

// Checks the values per calculation layer against the library material itself, so the test holds
// whatever figures the database has for it.
void TstThetaData::moduliAndEpsi6()
{
    Structure s(nullptr, &m_db);
    s.initTEqStruct();
    ThetaData t;
    QCOMPARE(t.loadThetaDataFF(QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/summer-dayfirst.txt"))), 1);
    t.prepareDamagePlans(&s);
    // The layer counts libraries from 1 and the database from 0, hence the minus one.
    const Material *gb = m_db.getMat(0, s.getLayer(0)->getBibNum() - 1, s.getLayer(0)->getMateriau());
    QVERIFY(gb);
    EpsiData law;
    // Law 0 multiplies the material's ε6 by the square root of E(10 degC) / E(θ), both moduli at
    // 10 Hz, so at 10 degC the factor is 1.
    law.setLoi(0);
    const QList<double> e10 = t.getEpsi6AtTemperature(10.0, &m_db, &law);
    QCOMPARE_NEAR(e10.at(0), gb->getEpsi6(), 1e-12, "the square-root law is 1 at 10 degC");
    // Index 5 is the first layer under the five slices. It is unbound and has no ε6, which is
    // given as 0.
    QCOMPARE(e10.at(5), 0.0);
    const QList<double> e25 = t.getEpsi6AtTemperature(25.0, &m_db, &law);
    QCOMPARE_NEAR(e25.at(0), gb->getEpsi6() * std::sqrt(gb->getdETF(10, 10) / gb->getdETF(25, 10)), 1e-9,
                  "the modulus ratio at 10 Hz");
    // Law 1 takes its factor from a polynomial in temperature. Only P3, the constant term, is set,
    // and 33 degC is as good as any other value to show that the temperature then has no effect.
    law.setLoi(1);
    law.setP3(1.0);
    QCOMPARE_NEAR(t.getEpsi6AtTemperature(33.0, &m_db, &law).at(0), gb->getEpsi6(), 1e-12,
                  "a constant polynomial of 1 keeps the material's ε6");
    const QList<double> moduli = t.getModuliAtTemperature(20.0, &m_db);
    QCOMPARE_NEAR(moduli.at(0), gb->getdETF(20.0, 10.0), 1e-9, "E(θ, 10 Hz) of the library material");
    // Compared with no tolerance: the modulus of an unbound layer is passed on as it is, without
    // any calculation.
    QCOMPARE_NEAR(moduli.at(5), s.getLayer(1)->getModule(), 0.0, "an unbound layer keeps its modulus");
}

// Makes a main without a GUI, so the tests run with no display. The moc include that follows is
// needed because the Q_OBJECT class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TstThetaData)
#include "tst_thetadata.moc"
