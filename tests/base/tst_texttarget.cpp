// The text exports and logs: where the text goes, that it arrives whole or not at all, and that a failure is traced
// with the operation that gave up.
#include "safefilewriter.h"
#include "stdoutcapture.h"
#include "texttarget.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

// A target is opened, written through out(), then ended by finish(), or by fail() when the writer
// itself gives up. One test follows the texts that arrive, the other those that must leave the
// files as they were.
class tst_TextTarget : public QObject
{
    Q_OBJECT

private slots:
    // Undoes the French locale set in writesWhereAsked(), also when a check has ended that test
    // early.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void writesWhereAsked_data();
    void writesWhereAsked();
    void failureLeavesFilesAndTraces_data();
    void failureLeavesFilesAndTraces();
};

namespace {

const QString OPERATION = QStringLiteral("Projet::saveInFile");

// A missing file gives "<absent>" rather than empty bytes, so it cannot pass for an empty file in
// a comparison.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// The file is closed when f goes out of scope, so the bytes are on disk before a target opens the
// same path. A failed check in here marks the test as failed but returns only from this helper,
// not from its caller.
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

void tst_TextTarget::writesWhereAsked_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("appendToNamed");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("log");
    // The file "x.txt" and the log "log.txt" both hold "old\n" before; the text is "é 0.5\n".
    QTest::newRow("named file replaced, log untouched")
        << "x.txt" << false << QByteArray("\xc3\xa9 0.5\n") << QByteArray("old\n");
    QTest::newRow("no file: appended to the log")
        << "" << false << QByteArray("old\n") << QByteArray("old\n\xc3\xa9 0.5\n");
    // This row uses the constructor that takes a mode and no log path.
    QTest::newRow("named file appended to")
        << "x.txt" << true << QByteArray("old\n\xc3\xa9 0.5\n") << QByteArray("old\n");
}

void tst_TextTarget::writesWhereAsked()
{
    QFETCH(QString, path);
    QFETCH(bool, appendToNamed);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, log);
    QTemporaryDir dir;
    const QString named = dir.filePath(QStringLiteral("x.txt"));
    const QString logPath = dir.filePath(QStringLiteral("log.txt"));
    put(named, "old\n");
    put(logPath, "old\n");
    // A comma-decimal locale must not reach the numbers of the text.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // An empty name must stay empty, because filePath() would turn it into the path of the folder
    // itself.
    const QString target = path.isEmpty() ? QString() : dir.filePath(path);
    // The type of the third argument picks the constructor: a mode, or the path of the log to fall
    // back on.
    auto made = appendToNamed ? std::make_unique<TextTarget>(OPERATION, target, SafeFileWriter::Mode::Append)
                              : std::make_unique<TextTarget>(OPERATION, target, logPath);
    QVERIFY(made->open());
    // In UTF-8 "é" is the two bytes c3 a9, and 0.5 must keep its point although French would write
    // "0,5".
    made->out() << QStringLiteral("é ") << 0.5 << '\n';
    QVERIFY(made->finish());
    // The target still exists here, so the text must have arrived by the end of finish() and not
    // only at destruction.
    QCOMPARE(readAll(named), file);
    QCOMPARE(readAll(logPath), log);
}

// An empty "why" means that finish() is expected to fail by itself; any other text is passed to
// fail(). Only the row with neither file nor log fails in open(): a missing folder shows up as
// late as finish().
void tst_TextTarget::failureLeavesFilesAndTraces_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("why");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("lastTrace");
    QTest::newRow("no file and no log") << ""
                                        << ""
                                        << "" << false << "ERREUR : Projet::saveInFile";
    QTest::newRow("folder missing") << "missing/x.txt"
                                    << "log.txt"
                                    << "" << true << "ERREUR : Projet::saveInFile";
    QTest::newRow("writer gives up") << "x.txt"
                                     << "log.txt"
                                     << "structure absente" << true
                                     << "ERREUR : Projet::saveInFile : structure absente";
    QTest::newRow("log writer gives up") << ""
                                         << "log.txt"
                                         << "structure absente" << true
                                         << "ERREUR : Projet::saveInFile : structure absente";
}

void tst_TextTarget::failureLeavesFilesAndTraces()
{
    QFETCH(QString, path);
    QFETCH(QString, log);
    QFETCH(QString, why);
    QFETCH(bool, opens);
    QFETCH(QString, lastTrace);
    QTemporaryDir dir;
    put(dir.filePath(QStringLiteral("x.txt")), "old\n");
    put(dir.filePath(QStringLiteral("log.txt")), "old\n");
    // The last failure is kept outside the target, so a message left by an earlier row could
    // otherwise satisfy the checks below.
    SafeFileWriter::clearLastFailure();
    // Capturing starts before the target is built, so lines printed from its constructor onwards
    // would be seen too.
    StdoutCapture out;
    TextTarget target(OPERATION, path.isEmpty() ? QString() : dir.filePath(path),
                      log.isEmpty() ? QString() : dir.filePath(log));
    QCOMPARE(target.open(), opens);
    if (opens) {
        target.out() << "new\n";
        // Both ways of ending must return false here.
        QVERIFY(why.isEmpty() ? !target.finish() : !target.fail(why));
    }
    // The writer's reason, which the screens show, then the operation that gave up.
    const QStringList lines = out.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(!SafeFileWriter::lastFailureMessage().isEmpty());
    // The whole list is compared, so a third line, a repeated one or the reverse order fails.
    QCOMPARE(lines, QStringList({SafeFileWriter::lastFailureMessage(), lastTrace}));
    // Both files are checked in every row, including the one that the row does not name: "new\n"
    // must reach neither.
    QCOMPARE(readAll(dir.filePath(QStringLiteral("x.txt"))), QByteArray("old\n"));
    QCOMPARE(readAll(dir.filePath(QStringLiteral("log.txt"))), QByteArray("old\n"));
    // The failed attempt must not have created the folder either.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
}

QTEST_GUILESS_MAIN(tst_TextTarget)
#include "tst_texttarget.moc"
