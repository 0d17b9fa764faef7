// Every file the program writes, on a full disk: the save reports the failure, says why, and the file that was there
// stays byte for byte (a replaced file, and a log or export file that a save appends to). A file-size limit stands for
// the full disk; it is set only around the write under test.
#include "everymodule.h"
#include "filesizelimit.h"
#include "frostproject.h"
#include "jumelage.h"
#include "layer.h"
#include "openfilelimit.h"
#include "projectdb.h"
#include "projetaero.h"
#include "projetteq.h"
#include "session.h"
#include "stdoutcapture.h"
#include "stdroadproject.h"
#include "structure.h"
#include "trafficdata.h"
#include "traficroutier.h"
#include "userconffile.h"
#include "userconfiguration.h"
#include "usermatlibexport.h"
#include "wallclock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>
#include <unistd.h>

namespace {

// The suite is linked with --wrap=fsync: every fsync of the program comes here. While a folder is named, a file of
// that folder fails to reach the disk once every byte of it was written, with the error given: EIO as a disk that
// loses the data at the last moment, ENOSPC as a full disk on a file system that allocates late. It is the latest a
// write can fail, when a writer that gave up the previous file first has lost it.
QByteArray failingSyncFolder;
int failingSyncError = EIO;

} // namespace

extern "C" int __real_fsync(int fd);
extern "C" int __wrap_fsync(int fd)
{
    if (!failingSyncFolder.isEmpty()) {
        char target[PATH_MAX];
        const ssize_t n =
            ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), target, sizeof target);
        if (n > 0 && QByteArray(target, int(n)).startsWith(failingSyncFolder + '/')) {
            errno = failingSyncError;
            return -1;
        }
    }
    return __real_fsync(fd);
}

namespace {

// A writer under test: where the file it writes is (made before the write, to hold the previous content), and the
// write itself, true when it reported success.
struct Writer
{
    std::function<QString(Session &, const QString &dir)> target;
    std::function<bool(Session &, const QString &path)> write;
};

const QMap<QString, Writer> &writers()
{
    static const QMap<QString, Writer> all = {
        {"road project",
         {named("route.zmsp"),
          [](Session &s, const QString &p) {
              s.setMdrProjectUrl(address(p));
              return s.saveSTDRIF() == 0;
          }}},
        {"road project head",
         {named("route.zmsp"),
          [](Session &s, const QString &p) {
              s.setMdrProjectUrl(address(p));
              return s.createSTDRF() == 0;
          }}},
        {"road project, version 1.0",
         {named("v1.zmsp"),
          [](Session &s, const QString &p) {
              s.getStdRoadProject()->setProjectUrl(address(p));
              return s.getStdRoadProject()->saveProjectFile() == 0;
          }}},
        {"road mechanical section appended",
         {named("section.zmsp"),
          [](Session &s, const QString &p) { return s.getStdRoadProject()->saveMechIF(address(p)) == 0; }}},
        {"airfield design",
         {named("piste.zasp"),
          [](Session &s, const QString &p) {
              s.setAeroProjectUrl(address(p));
              return s.saveAeroIF() == 0;
          }}},
        {"airfield rating",
         {named("piste.pasp"),
          [](Session &s, const QString &p) {
              s.setAeroProjectUrl(address(p));
              return s.saveAeroPCRIF() == 0;
          }}},
        {"road structure, long form",
         {named("s.txt"),
          [](Session &s, const QString &p) {
              return s.getStdRoadProject()->saveStructureInFile(0, "Essai B", address(p), 0, 0, 2);
          }}},
        {"road structure, short form",
         {named("s.dat"),
          [](Session &s, const QString &p) {
              return s.getStdRoadProject()->saveStructureInFile(0, "Essai B", address(p), 0, 0, 1);
          }}},
        {"road structure into the history",
         {roadLog,
          [](Session &s, const QString &) {
              return s.getStdRoadProject()->saveStructureInFile(0, "Essai B", QUrl(), 0, 0, 2);
          }}},
        {"road load file",
         {named("charge.txt"),
          [](Session &s, const QString &p) {
              // The load page saves other twins and single wheels only.
              singleWheelOfStandardValues(s);
              return s.getStdRoadProject()->saveJumelage(address(p), "jumelage");
          }}},
        {"road traffic export",
         {named("trafic.txt"),
          [](Session &s, const QString &p) { return s.getStdRoadProject()->saveTraficRoutierInFile(address(p), 2); }}},
        {"history separator",
         {named("UserLog.out"),
          [](Session &s, const QString &p) {
              s.setHistoricalFile(p);
              return s.separateurDansLHistorique();
          }}},
        {"road admissible values into the history",
         {roadLog,
          [](Session &s, const QString &) { return s.getStdRoadProject()->saveAVInFile(0, "Essai B", QUrl(), 2); }}},
        {"frost project",
         {named("gel.zmgp"),
          [](Session &s, const QString &p) {
              s.getFrostProject()->setFrostProjectUrl(address(p));
              return s.getFrostProject()->saveProjectFile();
          }}},
        {"frost section appended",
         {named("gel.zmsp"),
          [](Session &s, const QString &p) { return s.getFrostProject()->saveFrostIF(address(p)) == 0; }}},
        {"frost structure",
         {named("gel.txt"),
          [](Session &s, const QString &p) {
              return s.getFrostProject()->saveStructureInFile(0, "Essai G", address(p), 0, 0, 2);
          }}},
        {"equivalent-temperature structure",
         {named("teq.txt"),
          [](Session &s, const QString &p) {
              return s.getProjetTEq()->saveStructureInFile("Essai T", address(p), 1);
          }}},
        {"hourly traffic",
         {named("horaire.txt"),
          [](Session &s, const QString &p) {
              return s.getProjetTEq()->getTrafficData()->saveTrafficDataInFile(address(p));
          }}},
        {"airfield traffic export",
         {named("trafic_aero.txt"),
          [](Session &s, const QString &p) { return s.getProjetAero()->saveTraficInFile(address(p), 2); }}},
        {"airfield structure export",
         {named("structure_aero.txt"),
          [](Session &s, const QString &p) {
              return s.getProjetAero()->saveStructureInFile(0, "Piste", address(p), 0, 0, 2);
          }}},
        {"airfield optimisation report",
         {named("optimisation.txt"),
          [](Session &s, const QString &p) {
              return s.getProjetAero()->saveOptimisationInFile(QString(200, QLatin1Char('x')), address(p));
          }}},
        {"user-material export",
         {named("materiaux.txt"), [](Session &, const QString &p) { return UserMatLibExport::write(p, {}); }}},
        {"user configuration",
         {named("user.conf"),
          [](Session &s, const QString &p) {
              UserConfiguration conf;
              conf.stdRoadProjects = s.getSTDRPDB()->entries();
              conf.userMaterialLibrary = QStringLiteral("/home/u/bibliotheque.csv");
              return UserConfFile::write(p, conf) == UserConfFile::Done;
          }}},
    };
    return all;
}

// The operation a text writer names in its trace when it gives up.
const QMap<QString, QString> &traces()
{
    static const QMap<QString, QString> all = {
        {"road structure, long form", "StdRoadProject::saveStructureInFile"},
        {"road structure, short form", "StdRoadProject::saveStructureInFile"},
        {"road structure into the history", "StdRoadProject::saveStructureInFile"},
        {"road traffic export", "StdRoadProject::saveTraficRoutierInFile"},
        {"road admissible values into the history", "StdRoadProject::saveAVInFile"},
        {"frost structure", "FrostProject::saveStructureInFile"},
        {"equivalent-temperature structure", "ProjetTEq::saveStructureInFile"},
        {"hourly traffic", "TrafficData::saveTrafficDataInFile"},
        {"airfield traffic export", "ProjetAero::saveTraficInFile"},
        {"airfield structure export", "ProjetAero::saveStructureInFile"},
        {"airfield optimisation report", "ProjetAero::saveOptimisationInFile"},
    };
    return all;
}

// The four calculation notes, each written in the project's folder: the note's path, empty when it was not written.
using Note = std::function<QString(Session &)>;

const QMap<QString, Note> &notes()
{
    static const QMap<QString, Note> all = {
        {"road",
         [](Session &s) {
             return s.getStdRoadProject()->generateCalculationNote(QStringLiteral("RouteB"), QStringLiteral("fin"),
                                                                   true, false, false, false, false, false, false,
                                                                   false);
         }},
        {"frost",
         [](Session &s) {
             return s.getFrostProject()->generateFrostCalculationNote(QStringLiteral("fin"), true, false, false, false,
                                                                      false, false, false, false, QString(), QString(),
                                                                      QString(), QString());
         }},
        {"airfield design",
         [](Session &s) {
             return s.getProjetAero()->generateCalculationNote(QStringLiteral("Piste"), QStringLiteral("fin"), true,
                                                               false, false, false, false, false);
         }},
        {"airfield ACR/PCR",
         [](Session &s) {
             return s.getProjetAero()->generateCalculationNotePCR(QStringLiteral("Piste"), QStringLiteral("fin"), true,
                                                                  false, false, false);
         }},
    };
    return all;
}

// The name each note is first written under in an empty folder, at 14:35:59 on 17 December 2026: the frost note's
// carries the day and the minute it was drawn, the others the name given.
const QMap<QString, QString> &noteNamesAtTheHeldTime()
{
    static const QMap<QString, QString> all = {
        {"road", "RouteB.pdf"},
        {"frost", "Note_de_calcul_Gel_17-12-2026_14-35.pdf"},
        {"airfield design", "Piste.pdf"},
        {"airfield ACR/PCR", "Piste.pdf"},
    };
    return all;
}

} // namespace

class tst_FullDisk : public QObject
{
    Q_OBJECT

private slots:
    void writerKeepsPreviousFile_data();
    void writerKeepsPreviousFile();
    void noteOnFullDisk();
    void noteThatCannotBePutInPlace_data();
    void noteThatCannotBePutInPlace();
    void textWriterTracesItsName_data();
    void textWriterTracesItsName();
};

void tst_FullDisk::writerKeepsPreviousFile_data()
{
    QTest::addColumn<QString>("writer");
    for (auto it = writers().constBegin(); it != writers().constEnd(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key();
}

void tst_FullDisk::writerKeepsPreviousFile()
{
    QFETCH(QString, writer);
    const Writer &w = writers().value(writer);
    QTemporaryDir dir;
    Session session;
    fillEveryModule(session);
    session.getStdRoadProject()->setProjectName(QStringLiteral("RouteB"));
    const QString target = w.target(session, dir.path());

    // The same write with room succeeds: what fails below is the disk, not the writer.
    QVERIFY(w.write(session, target));
    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray before = written.readAll();
    written.close();
    QVERIFY(before.size() > 64);

    bool saved = true;
    {
        FileSizeLimit full(64);
        if (!full.active())
            QSKIP("the file-size limit cannot be set here");
        saved = w.write(session, target);
    }
    QVERIFY2(!saved, "a save on a full disk was reported as done");
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), before);
    written.close();
    const QString why = session.lastWriteFailure();
    QVERIFY2(why.contains(target) && why.contains(QStringLiteral("disque est plein")), qPrintable(why));
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(target).fileName()});
}

// A calculation note the disk cannot hold is reported with its reason, and no note cut short is left in the folder.
void tst_FullDisk::noteOnFullDisk()
{
    QTemporaryDir dir;
    Session session;
    fillEveryModule(session);
    session.getStdRoadProject()->setProjectName(QStringLiteral("RouteB"));
    session.setMdrProjectUrl(address(inDir(dir.path(), "route.zmsp")));
    QString path = QStringLiteral("<not called>");
    {
        FileSizeLimit full(4096);
        if (!full.active())
            QSKIP("the file-size limit cannot be set here");
        path = session.getStdRoadProject()->generateCalculationNote(
            QStringLiteral("RouteB"), QStringLiteral("fin"), true, false, false, false, false, false, false, false);
    }
    QCOMPARE(path, QString());
    const QString why = session.lastWriteFailure();
    QVERIFY2(why.contains(QStringLiteral("RouteB")), qPrintable(why));
    // A note is a new file: there was no previous one to keep.
    QVERIFY2(!why.contains(QStringLiteral("déjà présent")), qPrintable(why));
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files), QStringList());
}

void tst_FullDisk::noteThatCannotBePutInPlace_data()
{
    QTest::addColumn<QString>("noteName");
    for (auto it = notes().constBegin(); it != notes().constEnd(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key();
}

namespace {

// The path of the file a failure message names ("Le fichier « path » n'a pas pu être écrit : ...").
QString failedPath(const QString &why)
{
    const int from = why.indexOf(QStringLiteral("« "));
    const int to = why.indexOf(QStringLiteral(" »"), from);
    return from < 0 || to < 0 ? QString() : why.mid(from + 2, to - from - 2);
}

// The program's clock held at one instant while it lives.
class HeldClock
{
public:
    explicit HeldClock(const QDateTime &instant) { WallClock::hold(instant); }
    ~HeldClock() { WallClock::release(); }
    HeldClock(const HeldClock &) = delete;
    HeldClock &operator=(const HeldClock &) = delete;
};

} // namespace

// A note drawn whole that cannot then be put at its path is reported with the reason, nothing is reported written,
// and nothing is left at its path, not even an empty or partial file, nor anything beside it. A note is never written
// over one already in the folder (the next free name is taken: here the one after the first note, drawn with room),
// so what can fail is the new name alone, and that is where the checks look. The last step fails as early as can be
// (the process may open no file more than the drawing needed: putting it in place opens two at once, the drawing and
// the note), and as late (every byte of the new note written, then the disk fails to keep them, or is full); once it
// goes through, the note is at the very name the failures named. A note's name may carry the minute it was drawn in
// (the frost note's does): the clock is held, the last second of a minute, so that the names compared are made at one
// instant however long the attempts take, and every name is the one of the time held.
void tst_FullDisk::noteThatCannotBePutInPlace()
{
    QFETCH(QString, noteName);
    const Note &note = notes().value(noteName);
    const HeldClock clock(QDateTime(QDate(2026, 12, 17), QTime(14, 35, 59)));
    QTemporaryDir dir;
    Session session;
    fillEveryModule(session);
    session.getStdRoadProject()->setProjectName(QStringLiteral("RouteB"));
    session.setMdrProjectUrl(address(inDir(dir.path(), "route.zmsp")));
    session.setAeroProjectUrl(address(inDir(dir.path(), "piste.zasp")));
    // The same note with room: what fails below is the last step, not the note. Drawn once, its fonts stay open.
    const QString first = note(session);
    QVERIFY(!first.isEmpty());
    QCOMPARE(QFileInfo(first).fileName(), noteNamesAtTheHeldTime().value(noteName));
    const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);

    QString named;
    for (const int error : {EMFILE, EIO, ENOSPC}) {
        const QString system = QString::fromLocal8Bit(std::strerror(error));
        QString path = QStringLiteral("<not called>");
        if (error == EMFILE) {
            OpenFileLimit noMoreFiles(1);
            if (!noMoreFiles.active())
                QSKIP("the open-file limit cannot be set here");
            path = note(session);
        } else {
            failingSyncFolder = QFile::encodeName(dir.path());
            failingSyncError = error;
            path = note(session);
            failingSyncFolder.clear();
        }
        QVERIFY2(path.isEmpty(), qPrintable(system + QStringLiteral(": the note was reported written at ") + path));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), files);
        // Said for the new name, which nothing held: no "file already there kept".
        const QString why = session.lastWriteFailure();
        const QString reason = error == ENOSPC ? QStringLiteral("le disque est plein") : system;
        QVERIFY2(why.contains(reason) && !why.contains(QStringLiteral("déjà présent")), qPrintable(why));
        const QString failed = failedPath(why);
        QVERIFY2(QFileInfo(failed).absolutePath() == QDir(dir.path()).absolutePath() && failed != first &&
                     !QFileInfo::exists(failed),
                 qPrintable(why));
        if (named.isEmpty())
            named = failed;
        QCOMPARE(failed, named);
        // The next free name after the first note's.
        QCOMPARE(QFileInfo(failed).fileName(), QFileInfo(first).completeBaseName() + QStringLiteral("_2.pdf"));
    }
    // With room again the last step goes through, at the name the failures named, beside the first note.
    const QString next = note(session);
    QCOMPARE(next, named);
    QFile written(next);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().startsWith("%PDF"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList(files) << QFileInfo(next).fileName());
}

void tst_FullDisk::textWriterTracesItsName_data()
{
    QTest::addColumn<QString>("writer");
    for (auto it = traces().constBegin(); it != traces().constEnd(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key();
}

// A text writer whose folder is missing fails, and its last trace line names it.
void tst_FullDisk::textWriterTracesItsName()
{
    QFETCH(QString, writer);
    const Writer &w = writers().value(writer);
    QTemporaryDir dir;
    Session session;
    fillEveryModule(session);
    session.getStdRoadProject()->setProjectName(QStringLiteral("RouteB"));
    const QString target = w.target(session, inDir(dir.path(), "missing"));
    StdoutCapture out;
    const bool saved = w.write(session, target);
    const QString trace = out.text();
    QVERIFY(!saved);
    QVERIFY2(trace.endsWith(QStringLiteral("\nERREUR : ") + traces().value(writer) + QLatin1Char('\n')),
             qPrintable(trace));
}

QTEST_MAIN(tst_FullDisk)
#include "tst_fulldisk.moc"
