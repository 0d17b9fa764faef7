/*
 * Checks that a user configuration survives being written to disk and read back, and what a reader
 * gets when the file is cut, altered, absent or holds unusable values. Some tests change the bytes
 * or items of a file that UserConfFile::write made, then read it into a configuration filled with
 * sentinel values, so that anything left over shows. Damage to the item structure must return
 * Damaged with the readable entries kept, while well-formed items holding bad values still return
 * Done. The tests share one temporary folder, so each uses file names of its own.
 */
#include "closeenough.h"
#include "stdoutcapture.h"
#include "stringitemreader.h"
#include "stringitems.h"
#include "stringitemwriter.h"
#include "userconffile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Needed for QVector<UserConfiguration::Screen> to serve as a test data column and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(UserConfiguration::Screen)

class tst_UserConfFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
    void firstItems();
    // QtTest calls a slot ending in _data first, then runs the slot of the same name once for each
    // row it added.
    void screensToWrite_data();
    void screensToWrite();
    void emptyListsWriteNoEntry();
    void shorterOverLonger();
    void damagedFileKeepsWhatCameBefore_data();
    void damagedFileKeepsWhatCameBefore();
    void unreadable();
    void valuesThatDoNotConvert_data();
    void valuesThatDoNotConvert();
    void unusableScreenRecordDropped();
    void folderCreatedOnWrite();

private:
    // The rows of a data-driven test reuse one name and overwrite the file. No test may create
    // absent.conf, because unreadable() relies on it not being there.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Lives as long as the test object and is deleted with its content, so files of earlier tests
    // are still present while later ones run.
    QTemporaryDir m_dir;
};

namespace {
// The user library's path, after the recent projects and before the theme in the file.
const QString LIBRARY = QStringLiteral("/home/u/bibliothèque matériaux.csv");

// `loaded` goes to loadedByQml: 1 marks a record made by this run, 0 one read from the file. That
// flag decides the order in which records are written, and the zoom is what the tests use to tell
// records apart.
UserConfiguration::Screen screen(double zoom, int loaded, double height = 1080)
{
    UserConfiguration::Screen s;
    s.kZoom = zoom;
    s.highResolution = 1;
    s.screenHeight = height;
    s.screenWidth = 1920;
    s.screenPixelDensity = 3.78;
    s.loadedByQml = loaded;
    return s;
}

// Entries depend only on the prefix and their index, so two calls with the same prefix give equal
// entries. The damage test relies on this when it compares what was read with the start of a
// freshly built list.
QVector<RecentProjectEntry> recent(const QString &prefix, int count)
{
    QVector<RecentProjectEntry> list;
    for (int i = 0; i < count; ++i)
        list.append({QString("%1 %2").arg(prefix).arg(i), QString("/etudes/%1%2.zmsp").arg(prefix).arg(i), "10:11:12",
                     "01/02/2024"});
    return list;
}

// A configuration whose every field differs from the defaults, to see that a failed read changes nothing.
UserConfiguration sentinel()
{
    // The damage and conversion tests use these values the other way round: once the file could be
    // opened, 42 or "/sentinel.csv" must no longer be found, even where the entry itself was lost.
    UserConfiguration c;
    c.language = 42;
    c.colorTheme = 42;
    c.screens = {screen(4.2, 1)};
    c.stdRoadProjects = recent("sentinel", 1);
    c.userMaterialLibrary = QStringLiteral("/sentinel.csv");
    return c;
}

QStringList itemsOf(const QString &path)
{
    // The items come without their length prefix but with their line feed, so comparisons must
    // spell "#lang\n" and not "#lang".
    return stringitems::ofFile(path);
}

// QVERIFY returns from the function it stands in without a value, so the helper has to be void.
void writeBytes(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Returns a value, so it cannot use QVERIFY. A failed write or open gives an empty array instead,
// which the caller detects by its size check.
QByteArray fullFileBytes()
{
    QTemporaryDir tmp;
    UserConfiguration c;
    c.language = 1;
    c.screens = {screen(1.2, 1)};
    c.stdRoadProjects = recent("route", 2);
    c.userMaterialLibrary = LIBRARY;
    UserConfFile::write(tmp.filePath("user.conf"), c);
    QFile f(tmp.filePath("user.conf"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
} // namespace

void tst_UserConfFile::roundTrip()
{
    UserConfiguration c;
    c.language = 1;
    c.colorTheme = 3;
    c.screens = {screen(1.25, 1), screen(0.8, 0, 768), screen(1.5, 0, 1440)};
    // Twelve entries exceed the limit of ten, the ten of aeroPcrProjects just reach it, and the
    // two other lists stay below it.
    c.stdRoadProjects = recent("route", 12);
    c.frostProjects = recent("gel", 3);
    c.aeroProjects = recent("aero", 1);
    c.aeroPcrProjects = recent("pcr", 10);
    c.userMaterialLibrary = "/home/u/materiaux.csv";
    QCOMPARE(UserConfFile::write(path("round.conf"), c), int(UserConfFile::Done));

    UserConfiguration r;
    QCOMPARE(UserConfFile::read(path("round.conf"), r), int(UserConfFile::Done));
    QCOMPARE(r.language, 1);
    QCOMPARE(r.colorTheme, 3);
    QCOMPARE(r.userMaterialLibrary, c.userMaterialLibrary);
    // Only the first ten entries of a list are kept.
    QVERIFY(r.stdRoadProjects == c.stdRoadProjects.mid(0, 10));
    QVERIFY(r.frostProjects == c.frostProjects);
    QVERIFY(r.aeroProjects == c.aeroProjects);
    QVERIFY(r.aeroPcrProjects == c.aeroPcrProjects);
    // Screens: this run's first, then the ones read from the file from the last back; all read back as "from file".
    QCOMPARE(r.screens.size(), 3);
    const double zooms[] = {1.25, 1.5, 0.8};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE_NEAR(r.screens[i].kZoom, zooms[i], 1e-12, "written and read back as text: rounding only");
        QCOMPARE(r.screens[i].loadedByQml, 0);
    }
    QCOMPARE(r.screens[2].screenHeight, 768.0);
    QCOMPARE(r.screens[0].screenPixelDensity, 3.78);
}

void tst_UserConfFile::firstItems()
{
    UserConfiguration c;
    c.language = 1;
    c.colorTheme = 1;
    // More decimals than the file keeps, to pin down the rounding: 1.23456789 must come out as
    // "1.23457".
    c.screens = {screen(1.23456789, 1)};
    QCOMPARE(UserConfFile::write(path("items.conf"), c), int(UserConfFile::Done));
    // Numbers as text with a line feed; doubles with 6 significant digits.
    const QStringList expected{"#Vorel2\n", "#lang\n", "1\n",    "#screen\n", "1.23457\n", "1\n",
                               "1080\n",    "1920\n",  "3.78\n", "#theme\n",  "1\n"};
    // Compares the complete list, so an entry written for an empty project list or an empty
    // library path would fail here as well. The order of the five values after "#screen" is the
    // one the offsets in valuesThatDoNotConvert_data() count on.
    QCOMPARE(itemsOf(path("items.conf")), expected);
}

void tst_UserConfFile::screensToWrite_data()
{
    QTest::addColumn<QVector<UserConfiguration::Screen>>("screens");
    QTest::addColumn<QVector<double>>("expectedZooms");

    // Ten records read from the file (zooms 0.1 .. 1.0), then the record of this run (zoom 2).
    QVector<UserConfiguration::Screen> tenAndOne;
    // i / 10.0 gives exactly the double of the literal 0.1, 0.2 and so on, so the expected zooms
    // need no tolerance.
    for (int i = 1; i <= 10; ++i)
        tenAndOne.append(screen(i / 10.0, 0));
    tenAndOne.append(screen(2.0, 1));
    // Zoom 2.0 takes the first place although it is last in the list. Nine places remain for the
    // read records, from 1.0 down to 0.2, and 0.1, the first in the list, falls out.
    QTest::newRow("10 read + 1 new: new first, then last read back to the second")
        << tenAndOne << QVector<double>{2.0, 1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2};

    QVector<UserConfiguration::Screen> mixed{screen(0.1, 0), screen(0.2, 1), screen(0.3, 0), screen(0.4, 1)};
    // 0.2 and 0.4 carry the flag 1 and keep their order, then 0.3 and 0.1 follow from the back.
    QTest::newRow("this run's in list order, then the read ones backwards")
        << mixed << QVector<double>{0.2, 0.4, 0.3, 0.1};

    QVector<UserConfiguration::Screen> twelveNew;
    for (int i = 1; i <= 12; ++i)
        twelveNew.append(screen(i, 1));
    // When this run's records alone exceed the limit, the first ten in list order stay and zooms
    // 11 and 12 are dropped.
    QTest::newRow("never more than ten") << twelveNew << QVector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("none") << QVector<UserConfiguration::Screen>{} << QVector<double>{};
}

void tst_UserConfFile::screensToWrite()
{
    QFETCH(QVector<UserConfiguration::Screen>, screens);
    QFETCH(QVector<double>, expectedZooms);
    const auto chosen = UserConfFile::screensToWrite(screens);
    QVector<double> zooms;
    for (const auto &s : chosen)
        zooms << s.kZoom;
    QCOMPARE(zooms, expectedZooms);
}

void tst_UserConfFile::emptyListsWriteNoEntry()
{
    UserConfiguration c;
    QCOMPARE(UserConfFile::write(path("empty.conf"), c), int(UserConfFile::Done));
    const QStringList items = itemsOf(path("empty.conf"));
    QVERIFY(!items.contains("#stdRP\n"));
    QVERIFY(!items.contains("#userMaterialLibrary\n"));
    UserConfiguration r;
    // Done, not Damaged: entries that are absent from the file are no error, and their fields come
    // back with their defaults.
    QCOMPARE(UserConfFile::read(path("empty.conf"), r), int(UserConfFile::Done));
    QVERIFY(r.stdRoadProjects.isEmpty());
    QCOMPARE(r.colorTheme, 1);
}

void tst_UserConfFile::shorterOverLonger()
{
    UserConfiguration longer;
    longer.stdRoadProjects = recent("route", 8);
    longer.aeroProjects = recent("aero", 8);
    QCOMPARE(UserConfFile::write(path("over.conf"), longer), int(UserConfFile::Done));
    UserConfiguration shorter;
    shorter.stdRoadProjects = recent("autre", 1);
    // The second write must replace the whole content. Bytes remaining from the longer file would
    // show up as old aero projects or as a Damaged result.
    QCOMPARE(UserConfFile::write(path("over.conf"), shorter), int(UserConfFile::Done));
    UserConfiguration r;
    QCOMPARE(UserConfFile::read(path("over.conf"), r), int(UserConfFile::Done));
    QVERIFY(r.stdRoadProjects == shorter.stdRoadProjects);
    QVERIFY(r.aeroProjects.isEmpty());
}

// Each row gives altered bytes and what must survive: language 1 or its default 0, the number of
// screens and road projects, and whether the library's path is kept.
void tst_UserConfFile::damagedFileKeepsWhatCameBefore_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("screens");
    QTest::addColumn<int>("roadProjects");
    QTest::addColumn<bool>("library"); // the user library's path kept
    // Every item is a 4-byte big-endian length in bytes followed by UTF-16 text. The first,
    // "#Vorel2\n", has 8 characters or 16 bytes, so the length of the second, "#lang\n", starts at
    // byte 4 + 16 = 20 and holds 12.
    const QByteArray full = fullFileBytes();
    QVERIFY(full.size() > 100);
    // "#std" and "#use" in UTF-16: the recent road projects' and the user library's keywords.
    const QByteArray road = QByteArray::fromHex("0023007300740064");
    const QByteArray library = QByteArray::fromHex("0023007500730065");
    // The cut rows depend on this order: a cut within the road projects also loses the library,
    // while a cut within the library leaves both road projects.
    QVERIFY(full.indexOf(library) > full.lastIndexOf(road));

    // Cut in the theme value, the last item: everything before it stays, the theme keeps its default.
    QTest::newRow("truncated in an item") << full.left(full.size() - 3) << 1 << 1 << 2 << true;
    // "#stdRP\n" is 7 characters or 14 bytes, so the cut falls right behind the first keyword and
    // no road entry is complete.
    QTest::newRow("truncated after a keyword") << full.left(full.indexOf(road) + 14) << 1 << 1 << 0 << false;
    QByteArray lastRecent = full;
    // 30 bytes are the keyword's 14, the next item's 4-byte length and 12 bytes of its text. The
    // first entry is whole, the second is not.
    lastRecent.truncate(full.lastIndexOf(road) + 30);
    QTest::newRow("cut in the second recent entry") << lastRecent << 1 << 1 << 1 << false;
    // The keyword item (its length, then 21 UTF-16 code units), then the path cut in its middle.
    QTest::newRow("cut in the library's path")
        << full.left(full.indexOf(library) + 4 + 42 + 20) << 1 << 1 << 2 << false;
    QByteArray flipped = full;
    // Turns the length 0x0000000c into 0x4000000c, far beyond the end of the file.
    flipped[4 + 16 + 0] = char(flipped[4 + 16 + 0] ^ 0x40); // high byte of the second item's length
    // A damaged item loses its entry (here the language), not the entries after it.
    QTest::newRow("bit flipped in a length") << flipped << 0 << 1 << 2 << true;
    QByteArray huge = full;
    // An even number, so the item can only be refused for reaching past the end and not for its
    // parity.
    huge.replace(20, 4, QByteArray::fromHex("7ffffffe"));
    QTest::newRow("huge length prefix") << huge << 0 << 1 << 2 << true;
    QByteArray odd = full;
    // 11 instead of 12: UTF-16 text takes two bytes a character, so no string has an odd length.
    odd.replace(20, 4, QByteArray::fromHex("0000000b"));
    QTest::newRow("odd length") << odd << 0 << 1 << 2 << true;
    QByteArray garbage = full;
    // The search finds the keyword's text; 4 bytes earlier is its length prefix. The stray bytes
    // thus lie between two whole items, and the reader has to find the next keyword again to keep
    // both projects.
    garbage.insert(full.indexOf(road) - 4, QByteArray("garbage, not an item"));
    QTest::newRow("garbage between two entries") << garbage << 1 << 1 << 2 << true;
    QByteArray beforeLibrary = full;
    beforeLibrary.insert(full.indexOf(library) - 4, QByteArray("garbage, not an item"));
    QTest::newRow("garbage just before the library") << beforeLibrary << 1 << 1 << 2 << true;
    QTest::newRow("garbage alone") << QByteArray("not a configuration at all\n") << 0 << 0 << 0 << false;
    // Two bytes are fewer than one length prefix.
    QTest::newRow("a few stray bytes") << QByteArray::fromHex("0000") << 0 << 0 << 0 << false;
}

void tst_UserConfFile::damagedFileKeepsWhatCameBefore()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, language);
    QFETCH(int, screens);
    QFETCH(int, roadProjects);
    QFETCH(bool, library);
    writeBytes(path("damaged.conf"), bytes);
    UserConfiguration c = sentinel();
    UserConfFile::Damage damaged;
    // Damaged still fills the configuration: the checks below look at what was rescued. The third
    // argument is optional and receives the description of the damage.
    QCOMPARE(UserConfFile::read(path("damaged.conf"), c, &damaged), int(UserConfFile::Damaged));
    const QString damage = damaged.text();
    // Said in words: which bytes could not be read, and what was kept.
    QVERIFY2(damage.contains(QStringLiteral("est endommagé : les octets")), qPrintable(damage));
    // The road projects are the only recent projects in these files, so their number is also the
    // total.
    QVERIFY2(damage.contains(QStringLiteral("%1 projet").arg(roadProjects)), qPrintable(damage));
    QVERIFY2(damage.contains(library ? QStringLiteral("la bibliothèque utilisateur ") + LIBRARY
                                     : QStringLiteral("aucune bibliothèque utilisateur")),
             qPrintable(damage));
    // A lost path must become empty rather than keep the sentinel's.
    QCOMPARE(c.userMaterialLibrary, library ? LIBRARY : QString());
    QCOMPARE(c.language, language);
    // The undamaged file also holds theme 1, so this value is the same whether the entry was read
    // or cut off. It shows that the sentinel's 42 is gone.
    QCOMPARE(c.colorTheme, 1);
    QCOMPARE(c.screens.size(), screens);
    QCOMPARE(c.stdRoadProjects.size(), roadProjects);
    if (roadProjects > 0)
        QVERIFY(c.stdRoadProjects == recent("route", 2).mid(0, roadProjects));
}

void tst_UserConfFile::unreadable()
{
    UserConfiguration c = sentinel();
    QCOMPARE(UserConfFile::read(path("absent.conf"), c), int(UserConfFile::CannotOpen));
    // A folder of that name exists but cannot be opened as a file, which must be reported like an
    // absent one.
    QVERIFY(QDir(m_dir.path()).mkpath("a-folder.conf"));
    QCOMPARE(UserConfFile::read(path("a-folder.conf"), c), int(UserConfFile::CannotOpen));
    QCOMPARE(c.language, 42);
}

// Each number of the file written as the program writes it, then one replaced: a value that is not a number of its
// kind (a text, an empty value, a decimal comma where the writer writes a point, "inf") is never read as 0. The
// language and the theme keep their defaults (French, theme 1; theme 0 is another theme), a screen record is dropped
// (the main window then makes one for its screen), and the trace says which value was passed over.
void tst_UserConfFile::valuesThatDoNotConvert_data()
{
    QTest::addColumn<QString>("key");
    // The value replaced is the item this many places after the key.
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("screens");
    QTest::addColumn<QString>("traced");
    // The reference row: the file is rewritten with its own value, which shows that the rewriting
    // alone changes nothing.
    QTest::newRow("as written") << "#lang\n" << 1 << "1\n" << 1 << 3 << 1 << "";
    QTest::newRow("language abc") << "#lang\n"
                                  << 1 << "anglais\n"
                                  << 0 << 3 << 1 << "#lang « anglais » n'est pas un nombre, valeur par défaut 0 gardée";
    QTest::newRow("language empty") << "#lang\n"
                                    << 1 << "" << 0 << 3 << 1
                                    << "#lang «  » n'est pas un nombre, valeur par défaut 0 gardée";
    QTest::newRow("theme abc") << "#theme\n"
                               << 1 << "sombre\n"
                               << 1 << 1 << 1 << "#theme « sombre » n'est pas un nombre, valeur par défaut 1 gardée";
    QTest::newRow("theme 2,5") << "#theme\n"
                               << 1 << "2,5\n"
                               << 1 << 1 << 1 << "#theme « 2,5 » n'est pas un nombre, valeur par défaut 1 gardée";
    QTest::newRow("theme inf") << "#theme\n"
                               << 1 << "inf\n"
                               << 1 << 1 << 1 << "#theme « inf » n'est pas un nombre, valeur par défaut 1 gardée";
    // Blanks around a number are accepted: " 2 \n" gives theme 2 and no trace.
    QTest::newRow("theme between blanks") << "#theme\n" << 1 << " 2 \n" << 1 << 2 << 1 << "";
    const QString dropped = QStringLiteral("» ignoré, une valeur n'est pas un nombre");
    QTest::newRow("zoom abc") << "#screen\n" << 1 << "grand\n" << 1 << 3 << 0 << dropped;
    QTest::newRow("zoom 1,5") << "#screen\n" << 1 << "1,5\n" << 1 << 3 << 0 << dropped;
    // Offsets 1 to 5 are zoom, high resolution, height, width and density. One bad value among
    // them drops the whole record, while language 1 and theme 3 are still read.
    QTest::newRow("high resolution empty") << "#screen\n" << 2 << "" << 1 << 3 << 0 << dropped;
    QTest::newRow("height abc") << "#screen\n" << 3 << "abc\n" << 1 << 3 << 0 << dropped;
    QTest::newRow("width 1920,5") << "#screen\n" << 4 << "1920,5\n" << 1 << 3 << 0 << dropped;
    QTest::newRow("density inf") << "#screen\n" << 5 << "inf\n" << 1 << 3 << 0 << dropped;
}

void tst_UserConfFile::valuesThatDoNotConvert()
{
    QFETCH(QString, key);
    QFETCH(int, offset);
    QFETCH(QString, value);
    QFETCH(int, language);
    QFETCH(int, theme);
    QFETCH(int, screens);
    QFETCH(QString, traced);
    UserConfiguration written;
    written.language = 1;
    written.colorTheme = 3;
    written.screens = {screen(1.25, 1)};
    written.userMaterialLibrary = LIBRARY;
    const QString file = path("numbers.conf");
    QCOMPARE(UserConfFile::write(file, written), int(UserConfFile::Done));
    QStringList items = itemsOf(file);
    const int at = items.indexOf(key);
    // Position 0 is the header item and -1 means not found, so a usable key is above 0.
    QVERIFY2(at > 0, qPrintable(key));
    items[at + offset] = value;
    {
        // The replaced item is written through StringItemWriter so that its length fits its new
        // text. The file stays well formed and read() must return Done. The block closes the file
        // before it is read.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        StringItemWriter w(&f);
        for (const QString &item : items)
            w << item;
    }

    UserConfiguration c = sentinel();
    // Has to be in place before read(), whose messages about skipped values go to the standard
    // output.
    StdoutCapture out;
    QCOMPARE(UserConfFile::read(file, c), int(UserConfFile::Done));
    const QString trace = out.text();
    QCOMPARE(c.language, language);
    QCOMPARE(c.colorTheme, theme);
    QCOMPARE(c.screens.size(), screens);
    if (screens > 0)
        QCOMPARE(c.screens.at(0).kZoom, 1.25);
    // The user library's path, after the value passed over in the file, is kept.
    QCOMPARE(c.userMaterialLibrary, LIBRARY);
    if (traced.isEmpty())
        QVERIFY2(!trace.contains(QStringLiteral("n'est pas un nombre")), qPrintable(trace));
    else
        QVERIFY2(trace.contains(traced), qPrintable(trace));
}

void tst_UserConfFile::unusableScreenRecordDropped()
{
    {
        QFile f(path("screens.conf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        StringItemWriter w(&f);
        w << "#Vorel2\n";
        // Qt's text conversion takes "nan" as a number, as it does the "0" of the next record, so
        // a successful conversion is not enough for a zoom to be usable.
        w << "#screen\n"
          << "nan\n"
          << "1\n"
          << "1080\n"
          << "1920\n"
          << "3.78\n";
        w << "#screen\n"
          << "0\n"
          << "1\n"
          << "1080\n"
          << "1920\n"
          << "3.78\n";
        // The only record to survive. Its second value is 0, which is valid for the high
        // resolution though not for the zoom.
        w << "#screen\n"
          << "1.1\n"
          << "0\n"
          << "1080\n"
          << "1920\n"
          << "3.78\n";
    }
    UserConfiguration c;
    QCOMPARE(UserConfFile::read(path("screens.conf"), c), int(UserConfFile::Done));
    QCOMPARE(c.screens.size(), 1);
    QCOMPARE(c.screens[0].kZoom, 1.1);
}

void tst_UserConfFile::folderCreatedOnWrite()
{
    // Neither "new" nor "new/folder" exists yet, so write() has to create both levels.
    const QString file = path("new/folder/user.conf");
    QCOMPARE(UserConfFile::write(file, UserConfiguration()), int(UserConfFile::Done));
    QVERIFY(QFileInfo(file).isFile());
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_UserConfFile)
#include "tst_userconffile.moc"
