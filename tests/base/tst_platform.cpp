/*
 * Checks how Platform finds a kernel library in a list of folders, strips the slash before a drive
 * letter, turns paths into file addresses and back, and lists its own search folders. Slots ending
 * in _data fill a table, and Qt Test runs the slot of the matching name once per row. The library
 * rows build their folders in a temporary directory, while the path and address rows only compare
 * text. The expected library names have the "lib" prefix and ".so" suffix, so they suit a Unix
 * platform.
 */
#include "platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_Platform : public QObject
{
    Q_OBJECT

private slots:
    void findKernelLibrary_data();
    void findKernelLibrary();
    void withoutDriveSlash_data();
    void withoutDriveSlash();
    void fileAddressRoundTrip_data();
    void fileAddressRoundTrip();
    void searchDirsAreAbsolute();
};

namespace {
// The parent folder is made first because QFile::open() does not create it. A failed QVERIFY here
// records the failure but returns only from this helper, so the calling test carries on.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}
} // namespace

// Each row lays out two folders ("first", "second"); expected names the folder whose library is found, or "".
void tst_Platform::findKernelLibrary_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("expected");

    QTest::newRow("first folder") << QStringList{"first/libelastcore.so"} << QStringList{} << "first";
    QTest::newRow("second folder") << QStringList{"second/libelastcore.so"} << QStringList{} << "second";
    // The order of the folders passed in decides, not the order in which the files were made.
    QTest::newRow("first wins") << QStringList{"first/libelastcore.so", "second/libelastcore.so"} << QStringList{}
                                << "first";
    // A path that merely exists is not enough: a directory with the library's name must not stop
    // the search before the second folder.
    QTest::newRow("folder of that name is skipped")
        << QStringList{"second/libelastcore.so"} << QStringList{"first/libelastcore.so"} << "second";
    QTest::newRow("other kernel only") << QStringList{"first/libfrostcore.so"} << QStringList{} << "";
    // Neither folder is created here, so a search folder that does not exist must be passed over
    // quietly.
    QTest::newRow("nothing") << QStringList{} << QStringList{} << "";
}

void tst_Platform::findKernelLibrary()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QString, expected);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    for (const QString &f : files)
        touch(tmp.filePath(f));
    for (const QString &d : folders)
        QVERIFY(QDir().mkpath(tmp.filePath(d)));

    // The caller gives the bare name; the prefix and suffix are added by the search.
    const QString found = Platform::findKernelLibrary("elastcore", {tmp.filePath("first"), tmp.filePath("second")});
    // A null QString equals an empty one, so the rows expecting nothing accept either.
    const QString want = expected.isEmpty() ? QString() : QDir(tmp.filePath(expected)).filePath("libelastcore.so");
    QCOMPARE(found, want);
}

void tst_Platform::withoutDriveSlash_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("drive form") << "/C:/etudes/route.zmsp"
                                << "C:/etudes/route.zmsp";
    QTest::newRow("lower-case drive") << "/d:/x.pasp"
                                      << "d:/x.pasp";
    // Without a drive letter and colon after it, the leading slash is the root and must stay.
    QTest::newRow("absolute path kept") << "/home/u/route.zmsp"
                                        << "/home/u/route.zmsp";
    QTest::newRow("already without slash") << "C:/a.zmsp"
                                           << "C:/a.zmsp";
    QTest::newRow("relative") << "./UserLog.out"
                              << "./UserLog.out";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_Platform::withoutDriveSlash()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(Platform::withoutDriveSlash(path), expected);
}

void tst_Platform::fileAddressRoundTrip_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("address");
    QTest::newRow("plain") << "/home/u/route.zmsp"
                           << "file:///home/u/route.zmsp";
    // Non-ASCII letters are percent-encoded byte by byte from UTF-8, so é becomes %C3%A9.
    QTest::newRow("blank and accent") << "/home/u/études/a b.zasp"
                                      << "file:///home/u/%C3%A9tudes/a%20b.zasp";
    // A bare # would start the URL's fragment and cut the path to /tmp/projet, hence %23.
    QTest::newRow("hash in name") << "/tmp/projet#2.zmsp"
                                  << "file:///tmp/projet%232.zmsp";
}

void tst_Platform::fileAddressRoundTrip()
{
    QFETCH(QString, path);
    QFETCH(QString, address);
    QCOMPARE(Platform::fileAddress(path).toString(QUrl::FullyEncoded), address);
    // Starts from the expected address, not from the result above, so each direction is checked on
    // its own.
    QCOMPARE(Platform::localPath(QUrl(address)), path);
}

void tst_Platform::searchDirsAreAbsolute()
{
    // Neither the working directory nor a relative folder may ever be searched.
    const QStringList dirs = Platform::kernelSearchDirs();
    // An empty list would let the loop below pass without checking anything.
    QVERIFY(!dirs.isEmpty());
    for (const QString &d : dirs)
        QVERIFY2(QDir::isAbsolutePath(d), qPrintable(d));
}

QTEST_GUILESS_MAIN(tst_Platform)
#include "tst_platform.moc"
