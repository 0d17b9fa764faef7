#include "filesizelimit.h"
#include "safefilewriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <unistd.h>

// The suite is linked with --wrap=fsync: every fsync the writer calls comes here, and fails on demand as a disk that
// loses the data at the last moment does (EIO), while the program itself is unchanged.
namespace {
int failingSyncs = 0; // how many of the next calls fail
int syncCalls = 0;
} // namespace

extern "C" int __real_fsync(int fd);
extern "C" int __wrap_fsync(int fd)
{
    ++syncCalls;
    if (failingSyncs > 0) {
        --failingSyncs;
        errno = EIO;
        return -1;
    }
    return __real_fsync(fd);
}

class tst_SafeFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesAndCreatesFolder_data();
    void writesAndCreatesFolder();
    void fullDiskKeepsPreviousFile_data();
    void fullDiskKeepsPreviousFile();
    void refusedTargets_data();
    void refusedTargets();
    void folderNotWritable();
    void failedSyncKeepsPreviousFile_data();
    void failedSyncKeepsPreviousFile();
    void lastFailureFollowsWrites();
    void writerThatGivesUp();
};

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The file a save replaces or appends to, in dir, holding before (no file when before is empty).
QString target(const QTemporaryDir &dir, const QByteArray &before)
{
    const QString path = dir.filePath(QStringLiteral("target.zmsp"));
    if (!before.isEmpty())
        put(path, before);
    return path;
}

// A content larger than any limit the tests set, with a recognisable end.
QByteArray bigContent()
{
    return QByteArray(20000, 'n') + "END";
}

} // namespace

// Replace and append, into a folder that exists or that must be made (a fresh account's documents folder).
void tst_SafeFileWriter::writesAndCreatesFolder_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("append");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("added");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray none;
    QTest::newRow("new file") << "a.txt" << false << none << QByteArray("new") << QByteArray("new");
    QTest::newRow("replaced") << "a.txt" << false << QByteArray("old content") << QByteArray("new")
                              << QByteArray("new");
    QTest::newRow("missing folders made")
        << "Documents/sub/a.txt" << false << none << QByteArray("new") << QByteArray("new");
    QTest::newRow("appended") << "log.txt" << true << QByteArray("old\n") << QByteArray("new")
                              << QByteArray("old\nnew");
    QTest::newRow("append creates") << "dir/log.txt" << true << none << QByteArray("new") << QByteArray("new");
    QTest::newRow("emptied") << "a.txt" << false << QByteArray("old") << none << none;
}

void tst_SafeFileWriter::writesAndCreatesFolder()
{
    QFETCH(QString, relative);
    QFETCH(bool, append);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, added);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(relative);
    if (!before.isEmpty())
        put(path, before);
    QVERIFY(SafeFileWriter::write(path, added, append ? SafeFileWriter::Mode::Append : SafeFileWriter::Mode::Replace,
                                  true));
    QCOMPARE(readAll(path), expected);
    // No temporary file is left beside the target.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// On a full disk the save fails with the reason, and the file that was there is unchanged byte for byte, whether the
// content went through a temporary file or was appended.
void tst_SafeFileWriter::fullDiskKeepsPreviousFile_data()
{
    QTest::addColumn<bool>("append");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<qint64>("limit");

    QTest::newRow("replace, cut after a few bytes") << false << QByteArray("previous project\n") << qint64(10);
    QTest::newRow("replace, nothing written") << false << QByteArray("previous") << qint64(0);
    QTest::newRow("replace, cut past the buffer") << false << QByteArray(30000, 'p') << qint64(17000);
    QTest::newRow("replace, no previous file") << false << QByteArray() << qint64(100);
    QTest::newRow("append, cut midway") << true << QByteArray("line 1\n") << qint64(4000);
    QTest::newRow("append, no previous file") << true << QByteArray() << qint64(100);
}

void tst_SafeFileWriter::fullDiskKeepsPreviousFile()
{
    QFETCH(bool, append);
    QFETCH(QByteArray, before);
    QFETCH(qint64, limit);
    QTemporaryDir dir;
    const QString path = target(dir, before);

    SafeFileWriter writer(path, append ? SafeFileWriter::Mode::Append : SafeFileWriter::Mode::Replace);
    writer.device()->write(bigContent());
    bool written = true;
    {
        FileSizeLimit full(static_cast<rlim_t>(limit));
        if (!full.active())
            QSKIP("the file-size limit cannot be set here");
        written = writer.commit();
    }
    QVERIFY(!written);
    QCOMPARE(writer.failure(), SafeFileWriter::Failure::DiskFull);
    QVERIFY2(writer.message().contains(path), qPrintable(writer.message()));
    QVERIFY2(writer.message().contains(QStringLiteral("disque est plein")), qPrintable(writer.message()));
    if (before.isEmpty()) {
        QVERIFY(!QFileInfo::exists(path));
    } else {
        QCOMPARE(readAll(path), before);
        QVERIFY(writer.message().contains(QStringLiteral("n'a pas été modifié")));
    }
    // Nothing of the attempt is left in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), before.isEmpty() ? 0 : 1);
}

// Every byte written, then the disk fails to keep them (fsync gives EIO): the save fails with the system's reason, and
// the file that was there is unchanged byte for byte, whether the content went through a temporary file or was
// appended.
void tst_SafeFileWriter::failedSyncKeepsPreviousFile_data()
{
    QTest::addColumn<bool>("append");
    QTest::addColumn<QByteArray>("before");

    QTest::newRow("replace") << false << QByteArray("previous project\n");
    QTest::newRow("replace, no previous file") << false << QByteArray();
    QTest::newRow("append") << true << QByteArray("line 1\nline 2\n");
    QTest::newRow("append, no previous file") << true << QByteArray();
}

void tst_SafeFileWriter::failedSyncKeepsPreviousFile()
{
    QFETCH(bool, append);
    QFETCH(QByteArray, before);
    QTemporaryDir dir;
    const QString path = target(dir, before);
    const SafeFileWriter::Mode mode = append ? SafeFileWriter::Mode::Append : SafeFileWriter::Mode::Replace;

    SafeFileWriter writer(path, mode);
    writer.device()->write(bigContent());
    const int calls = syncCalls;
    failingSyncs = 1;
    const bool written = writer.commit();
    const bool synced = failingSyncs == 0;
    failingSyncs = 0;
    QVERIFY2(synced, "the writer syncs the file through the seam");
    QVERIFY(syncCalls > calls);
    QVERIFY(!written);
    QCOMPARE(writer.failure(), SafeFileWriter::Failure::WriteError);
    const QString why = QString::fromLocal8Bit(std::strerror(EIO));
    QVERIFY2(writer.reason().contains(why), qPrintable(writer.reason()));
    QVERIFY2(writer.message().contains(path), qPrintable(writer.message()));
    QCOMPARE(SafeFileWriter::lastFailureMessage(), writer.message());
    if (before.isEmpty())
        QVERIFY(!QFileInfo::exists(path));
    else
        QCOMPARE(readAll(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), before.isEmpty() ? 0 : 1);

    // With the disk sound again the same content goes through.
    QVERIFY(SafeFileWriter::write(path, bigContent(), mode));
    QCOMPARE(readAll(path), append ? before + bigContent() : bigContent());
}

// Targets no write can reach: the failure names why, and what is at the address is not touched.
void tst_SafeFileWriter::refusedTargets_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("failure");

    QTest::newRow("no path") << ""
                             << "" << int(SafeFileWriter::Failure::NoPath);
    QTest::newRow("a folder") << "folder/"
                              << "folder" << int(SafeFileWriter::Failure::NotAFile);
    // The folder to make is a file already.
    QTest::newRow("folder is a file") << "Documents"
                                      << "Documents/a.zmsp" << int(SafeFileWriter::Failure::FolderNotMade);
    // An export goes to a folder the user chose: a missing one is not made.
    QTest::newRow("folder not made") << ""
                                     << "gone/a.txt" << int(SafeFileWriter::Failure::FolderMissing);
}

void tst_SafeFileWriter::refusedTargets()
{
    QFETCH(QString, layout);
    QFETCH(QString, target);
    QFETCH(int, failure);
    QTemporaryDir dir;
    if (layout.endsWith(QLatin1Char('/')))
        QVERIFY(QDir(dir.path()).mkpath(layout));
    else if (!layout.isEmpty())
        put(dir.filePath(layout), "keep");
    const QString path = target.isEmpty() ? QString() : dir.filePath(target);

    SafeFileWriter writer(path);
    writer.setCreateFolder(target.startsWith(QLatin1String("Documents")));
    writer.device()->write("content");
    QVERIFY(!writer.commit());
    QCOMPARE(int(writer.failure()), failure);
    QVERIFY(!writer.reason().isEmpty());
    if (!layout.isEmpty() && !layout.endsWith(QLatin1Char('/')))
        QCOMPARE(readAll(dir.filePath(layout)), QByteArray("keep"));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir() || layout != QLatin1String("folder/"));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("gone"))));
}

void tst_SafeFileWriter::folderNotWritable()
{
    if (::geteuid() == 0)
        QSKIP("permissions do not hold for the super-user");
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("locked"));
    const QString path = folder + QStringLiteral("/a.zmsp");
    put(path, "keep");
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    SafeFileWriter writer(path);
    writer.device()->write("content");
    const bool written = writer.commit();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!written);
    QCOMPARE(writer.failure(), SafeFileWriter::Failure::FolderNotWritable);
    QCOMPARE(readAll(path), QByteArray("keep"));
}

// The screens read the reason after the operation: a failure leaves it, a later success clears it.
void tst_SafeFileWriter::lastFailureFollowsWrites()
{
    QTemporaryDir dir;
    SafeFileWriter::clearLastFailure();
    QVERIFY(!SafeFileWriter::write(QString(), "x"));
    QVERIFY(!SafeFileWriter::lastFailureMessage().isEmpty());
    QVERIFY(SafeFileWriter::write(dir.filePath(QStringLiteral("a")), "x"));
    QVERIFY(SafeFileWriter::lastFailureMessage().isEmpty());
}

// A writer that could not produce its content says so through fail(); the target is not touched.
void tst_SafeFileWriter::writerThatGivesUp()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    put(path, "keep");
    {
        SafeFileWriter writer(path);
        writer.device()->write("half");
        writer.fail(SafeFileWriter::Failure::WriteError, QStringLiteral("section missing"));
        QVERIFY(writer.message().contains(QStringLiteral("section missing")));
    }
    QCOMPARE(readAll(path), QByteArray("keep"));
    QVERIFY(SafeFileWriter::lastFailureMessage().contains(path));
}

QTEST_GUILESS_MAIN(tst_SafeFileWriter)
#include "tst_safefilewriter.moc"
