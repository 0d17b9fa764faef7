#include "aviondb.h"
#include "avroadproject.h"
#include "exproadproject.h"
#include "materialdb.h"
#include "projectdb.h"
#include "projetaero.h"
#include "safefilewriter.h"
#include "session.h"
#include "stdroadproject.h"
#include "stringitemreader.h"
#include "userconffile.h"
#include "userconfiguration.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

// Each test gets its own data folder (the per-user configuration) and working directory ("UserLog.out").
class tst_Session : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshSession();
    void historyStartsEmpty();
    void configurationRoundTrip();
    void damagedConfigurationLeavesDefaults_data();
    void damagedConfigurationLeavesDefaults();
    void damagedConfigurationSaidAndNotWrittenOver();
    void configurationPathComputedOnce();
    void unknownLanguageKept();
    void findLoadScreenConf_data();
    void findLoadScreenConf();
    void screenRecordsWrittenAtExit();
    void currentScreenWithoutRecords();
    void updateRecentPathDropsVanishedFiles();
    void recentDirectoryFollowsRoadList();
    void recordAfterSaveAndOpen();
    void historySeparator();
    void historyFileNotWritable();
    void userLibraryRememberedAcrossRuns();
    void projectsCreatedAndRemoved();
    void roadProjectAddress();
    void userMaterialsExport();
    void userMaterialsExportFailureSaid();
    void renamedProjectIsChanged_data();
    void renamedProjectIsChanged();

private:
    QString confPath() const { return m_data->path() + "/" + QCoreApplication::applicationName() + "/user.conf"; }
    QString makeFile(const QString &relative);

    QScopedPointer<QTemporaryDir> m_data;
    QScopedPointer<QTemporaryDir> m_work;
    QString m_oldCwd;
};

void tst_Session::init()
{
    m_data.reset(new QTemporaryDir);
    m_work.reset(new QTemporaryDir);
    QVERIFY(m_data->isValid() && m_work->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->path()));
    m_oldCwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_work->path()));
}

void tst_Session::cleanup()
{
    QDir::setCurrent(m_oldCwd);
    m_work.reset();
    m_data.reset();
}

QString tst_Session::makeFile(const QString &relative)
{
    const QString path = m_work->filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    return path;
}

void tst_Session::freshSession()
{
    Session s;
    QCOMPARE(s.getLanguage(), 0);
    QCOMPARE(s.getColorTheme(), 1);
    QCOMPARE(s.getCouplingMG(), 1);
    QCOMPARE(s.getCodeErreurChargement(), 0);
    QCOMPARE(s.getModuleProjet(), 0);
    QCOMPARE(s.getRights(), 1);
    QCOMPARE(s.workingDirectory(), QString("./"));
    QCOMPARE(s.configurationPath(), confPath());
    QVERIFY(s.getMdrProjectUrl().isEmpty());
    QVERIFY(s.getAeroProjectUrl().isEmpty());
    for (ProjectDB *db : {s.getSTDRPDB(), s.getFROSTPDB(), s.getAEROPDB(), s.getAEROPCRPDB()}) {
        QVERIFY(db);
        QCOMPARE(db->parent(), &s);
        QCOMPARE(db->getNb(), 0);
    }
    QCOMPARE(s.screenConfCount(), 0);
    // The binding exists even when no kernel library was found.
    QVERIFY(s.mechKernelLibrary());
    QVERIFY(!s.getStdRoadProject());
    QVERIFY(!s.getAVRoadProject());
    QVERIFY(!s.getExpRoadProject());
    // The aircraft catalogue is read from the resources, the reference single wheel last.
    QVERIFY(s.getAvionDB());
    QCOMPARE(s.getAvionDB()->parent(), &s);
    QCOMPARE(s.getAvionDB()->getNbAvions(), 321);
}

void tst_Session::historyStartsEmpty()
{
    {
        QFile f(m_work->filePath("UserLog.out"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("left over from the last run\n");
    }
    Session s;
    QCOMPARE(QFileInfo(m_work->filePath("UserLog.out")).size(), 0);
}

void tst_Session::configurationRoundTrip()
{
    const QString road = makeFile("etudes/route.zmsp");
    const QString aero = makeFile("aero/piste.zasp");
    {
        Session s;
        s.setLanguage(1);
        s.setColorTheme(3);
        s.createScreenConf(1.3, 1, 1080, 1920, 3.78);
        s.getSTDRPDB()->insert("Route", road, "10:00:00", "01/01/2024");
        s.getFROSTPDB()->insert("Gel", "/nowhere/gel.zmsp", "11:00:00", "02/01/2024");
        s.getAEROPDB()->insert("Piste", aero, "12:00:00", "03/01/2024");
    }
    QVERIFY(QFileInfo(confPath()).isFile());

    Session s;
    QCOMPARE(s.getLanguage(), 1);
    QCOMPARE(s.getColorTheme(), 3);
    QCOMPARE(s.screenConfCount(), 1);
    QCOMPARE(s.findLoadScreenConf(1080, 1920, 3.78), 1);
    QCOMPARE(s.getKZoom(), 1.3);
    QCOMPARE(s.getHighResolution(), 1);
    QCOMPARE(s.getSTDRPDB()->getNb(), 1);
    QCOMPARE(s.getSTDRPDB()->getPath(0), road);
    QCOMPARE(s.getSTDRPDB()->getHour(0), QString("10:00:00"));
    // Frost entries are never dropped for a missing file.
    QCOMPARE(s.getFROSTPDB()->getName(0), QString("Gel"));
    QCOMPARE(s.getAEROPDB()->getPath(0), aero);
    QCOMPARE(s.getAEROPCRPDB()->getNb(), 0);
}

void tst_Session::damagedConfigurationLeavesDefaults_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("language");
    QTest::newRow("stray bytes") << QByteArray::fromHex("00000010ab") << 0;
    QTest::newRow("huge length prefix") << QByteArray::fromHex("0000001000230056006f00720065006c0032000a"
                                                               "7ffffffe0023")
                                        << 0;
    // "#Vorel2\n", "#lang\n", "1\n", then a length that runs past the end.
    QTest::newRow("cut short") << QByteArray::fromHex("0000001000230056006f00720065006c0032000a"
                                                      "0000000c0023006c0061006e0067000a"
                                                      "000000040031000a"
                                                      "000000200023")
                               << 1;
}

void tst_Session::damagedConfigurationLeavesDefaults()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, language);
    QDir().mkpath(QFileInfo(confPath()).absolutePath());
    QFile f(confPath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    // What was read before the damage is kept, the rest keeps its default.
    Session s;
    QCOMPARE(s.getLanguage(), language);
    QCOMPARE(s.getColorTheme(), 1);
    QCOMPARE(s.screenConfCount(), 0);
    QCOMPARE(s.getSTDRPDB()->getNb(), 0);
}

// A configuration file with garbage in it keeps what lies around the garbage (the user library after it loaded
// again), says what could not be read on the first page, and is not written over at quit while nothing the user sets
// changed; a change writes it whole again.
void tst_Session::damagedConfigurationSaidAndNotWrittenOver()
{
    const QString project = makeFile("route.zmsp");
    const QString library = QFINDTESTDATA("data/userlib.csv");
    QVERIFY(!library.isEmpty());
    {
        Session s;
        s.setLanguage(1);
        s.getSTDRPDB()->add(QStringLiteral("route"), project, QStringLiteral("10:00:00"), QStringLiteral("01/01/2024"));
        QCOMPARE(s.getMaterialDB()->loadMatFile2(QUrl::fromLocalFile(library), false), 2);
    }
    QFile f(confPath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    // The recent entry's keyword, "#stdRP\n", after its byte count.
    const int entry = bytes.indexOf(QByteArray::fromHex("0023007300740064")) - 4;
    QVERIFY(entry > 0);
    bytes.insert(entry, QByteArray("garbage"));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    {
        Session s;
        QCOMPARE(s.getLanguage(), 1);
        QCOMPARE(s.getSTDRPDB()->getNb(), 1);
        QCOMPARE(s.getMaterialDB()->get_nbBib(), 4);
        QCOMPARE(s.getMaterialDB()->get_url(3), library);
        const QString said = s.takeConfigurationNotice();
        QVERIFY2(said.contains(QStringLiteral("est endommagé")) && said.contains(QStringLiteral("1 projet")) &&
                     said.contains(QStringLiteral("la bibliothèque utilisateur ") + library),
                 qPrintable(said));
        QVERIFY(s.takeConfigurationNotice().isEmpty());
        // The library loaded again: it has nothing to say, and the damage is not said as its notice.
        QVERIFY(s.takeLibraryNotice().isEmpty());
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
    f.close();
    {
        Session s;
        s.setLanguage(0);
    }
    UserConfiguration read;
    QCOMPARE(UserConfFile::read(confPath(), read), int(UserConfFile::Done));
    QCOMPARE(read.language, 0);
    QCOMPARE(read.stdRoadProjects.size(), 1);
}

void tst_Session::configurationPathComputedOnce()
{
    QString first;
    {
        Session s;
        first = s.configurationPath();
        s.setLanguage(1);
        // The data folder seen by the platform moves while the session lives: the file still goes where it was read.
        QTemporaryDir elsewhere;
        qputenv("XDG_DATA_HOME", QFile::encodeName(elsewhere.path()));
    }
    QVERIFY(QFileInfo(first).isFile());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->path()));
    Session again;
    QCOMPARE(again.getLanguage(), 1);
}

void tst_Session::unknownLanguageKept()
{
    {
        Session s;
        s.setLanguage(7);
    }
    Session s;
    QCOMPARE(s.getLanguage(), 7);
}

void tst_Session::findLoadScreenConf_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("density");
    QTest::addColumn<int>("expected");
    // Stored record: 1080 x 1920 at 3.78 px/mm. Sizes match within 1 (strict), densities within 0.05 (strict).
    QTest::newRow("same screen") << 1080.0 << 1920.0 << 3.78 << 1;
    QTest::newRow("sizes 0.9 apart, density 0.04 apart") << 1080.9 << 1919.1 << 3.82 << 1;
    QTest::newRow("height exactly 1 apart") << 1081.0 << 1920.0 << 3.78 << 0;
    QTest::newRow("width exactly 1 apart") << 1080.0 << 1919.0 << 3.78 << 0;
    QTest::newRow("density 0.06 apart") << 1080.0 << 1920.0 << 3.84 << 0;
}

void tst_Session::findLoadScreenConf()
{
    QFETCH(double, height);
    QFETCH(double, width);
    QFETCH(double, density);
    QFETCH(int, expected);
    Session s;
    s.createScreenConf(0.9, 0, 768, 1366, 3.0);
    s.createScreenConf(1.2, 1, 1080, 1920, 3.78);
    s.createScreenConf(0.7, 0, 600, 800, 3.0);
    QCOMPARE(s.currentScreenConf(), 2);
    QCOMPARE(s.findLoadScreenConf(height, width, density), expected);
    if (expected == 1) {
        QCOMPARE(s.currentScreenConf(), 1);
        QCOMPARE(s.getKZoom(), 1.2);
    } else {
        QCOMPARE(s.currentScreenConf(), 2);
    }
}

void tst_Session::screenRecordsWrittenAtExit()
{
    // Ten records read from the file, and a new one for this run: the new one is written first, then the read ones
    // from the last back to the second; the first read is dropped.
    {
        Session s;
        for (int i = 1; i <= 10; ++i)
            s.createScreenConf(i / 10.0, 0, 100 * i, 100 * i, 3.0);
    }
    {
        Session s;
        QCOMPARE(s.screenConfCount(), 10);
        s.createScreenConf(2.0, 1, 5000, 5000, 3.0);
    }
    Session s;
    QCOMPARE(s.screenConfCount(), 10);
    const double heights[] = {5000, 1000, 900, 800, 700, 600, 500, 400, 300, 200};
    for (int i = 0; i < 10; ++i)
        QCOMPARE(s.findLoadScreenConf(heights[i], heights[i], 3.0), 1);
    QCOMPARE(s.findLoadScreenConf(100, 100, 3.0), 0);
}

void tst_Session::currentScreenWithoutRecords()
{
    Session s;
    s.setKZoom(2.0);
    s.saveScreenConf(2.0, 1);
    QCOMPARE(s.getKZoom(), 0.0);
    QCOMPARE(s.getHighResolution(), 0);
    QCOMPARE(s.getScreenHeight(), 0.0);
}

void tst_Session::updateRecentPathDropsVanishedFiles()
{
    const QString kept = makeFile("a/kept.zmsp");
    const QString gone = makeFile("a/gone.zmsp");
    Session s;
    for (ProjectDB *db : {s.getSTDRPDB(), s.getFROSTPDB(), s.getAEROPDB(), s.getAEROPCRPDB()}) {
        db->add("gone", gone, "", "");
        db->add("kept", kept, "", "");
        db->add("folder", m_work->filePath("a"), "", "");
    }
    QFile::remove(gone);
    s.updateRecentPath();
    for (ProjectDB *db : {s.getSTDRPDB(), s.getAEROPDB(), s.getAEROPCRPDB()}) {
        QCOMPARE(db->getNb(), 1);
        QCOMPARE(db->getPath(0), kept);
    }
    QCOMPARE(s.getFROSTPDB()->getNb(), 3);
}

void tst_Session::recentDirectoryFollowsRoadList()
{
    const QString road = makeFile("etudes/route.zmsp");
    Session s;
    s.getAEROPDB()->insert("aero", makeFile("ailleurs/piste.zasp"), "", "");
    s.updateRecentPath();
    QVERIFY(!s.recentPath().isEmpty());
    QVERIFY(s.recentPath() != m_work->filePath("ailleurs"));

    s.getSTDRPDB()->insert("route", road, "", "");
    s.updateRecentPath();
    QCOMPARE(s.recentPath(), m_work->filePath("etudes"));
    QCOMPARE(s.getQUrlRecentPath(), QUrl::fromLocalFile(m_work->filePath("etudes")));
    QCOMPARE(s.defaultProjectUrl("Projet 1", ".zmsp"),
             QUrl::fromLocalFile(m_work->filePath("etudes") + "/Projet 1.zmsp"));
}

void tst_Session::recordAfterSaveAndOpen()
{
    Session s;
    ProjectDB *db = s.getSTDRPDB();
    for (int i = 0; i < 5; ++i)
        db->add(QString("p%1").arg(i), QString("/e/p%1.zmsp").arg(i), "00:00:00", "01/01/2020");

    // Saving the project at index 3: it moves to the front with the new time and date, its name unchanged.
    s.recordAfterSave(db, "renamed", QUrl::fromLocalFile("/e/p3.zmsp"), "12:34:56", "31/12/2024");
    QCOMPARE(db->getName(0), QString("p3"));
    QCOMPARE(db->getHour(0), QString("12:34:56"));
    QCOMPARE(db->getDate(0), QString("31/12/2024"));
    QCOMPARE(db->getName(1), QString("p0"));
    QCOMPARE(db->getName(3), QString("p2"));
    QCOMPARE(db->getName(4), QString("p4"));

    // Opening a listed file only moves it.
    s.recordAfterOpen(db, "x", QUrl::fromLocalFile("/e/p4.zmsp"), "23:59:59", "01/01/2030");
    QCOMPARE(db->getName(0), QString("p4"));
    QCOMPARE(db->getHour(0), QString("00:00:00"));

    // Opening an unlisted file inserts it with the time and date read from it.
    s.recordAfterOpen(db, "nouveau", QUrl("file:///e/nouveau%20projet.zmsp"), "08:00:00", "05/05/2025");
    QCOMPARE(db->getNb(), 6);
    QCOMPARE(db->getName(0), QString("nouveau"));
    QCOMPARE(db->getPath(0), QString("/e/nouveau projet.zmsp"));
    QCOMPARE(db->getHour(0), QString("08:00:00"));
}

void tst_Session::historySeparator()
{
    Session s;
    {
        QFile f(m_work->filePath("UserLog.out"));
        QVERIFY(f.open(QIODevice::Append));
        f.write("ligne du module\n");
    }
    QVERIFY(s.separateurDansLHistorique());
    QVERIFY(s.separateurDansLHistorique());
    QVERIFY(s.separateurDansLHistorique());
    QFile f(m_work->filePath("UserLog.out"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString line = QString(80, '=');
    QCOMPARE(QString::fromUtf8(f.readAll()), "ligne du module\n" + line + "\n" + line + "\n" + line + "\n");
}

void tst_Session::historyFileNotWritable()
{
    Session s;
    s.setHistoricalFile(m_work->filePath("no/such/folder/UserLog.out"));
    QVERIFY(!s.separateurDansLHistorique());
}

void tst_Session::userLibraryRememberedAcrossRuns()
{
    const QString library = QFINDTESTDATA("data/userlib.csv");
    QVERIFY(!library.isEmpty());
    {
        Session s;
        QVERIFY(s.getMaterialDB());
        QCOMPARE(s.getMaterialDB()->parent(), &s);
        QCOMPARE(s.getMaterialDB()->get_nbBib(), 3);
        QCOMPARE(s.getMaterialDB()->loadMatFile2(QUrl::fromLocalFile(library), false), 2);
        QCOMPARE(s.getMaterialDB()->get_nbBib(), 4);
    }
    QStringList items;
    {
        QFile conf(confPath());
        QVERIFY(conf.open(QIODevice::ReadOnly));
        StringItemReader reader(&conf);
        QString item;
        while (reader.readItem(item))
            items << item;
    }
    const int at = items.indexOf("#userMaterialLibrary\n");
    QVERIFY(at >= 0 && at + 1 < items.size());
    QCOMPARE(items.at(at + 1), library);

    Session s;
    QCOMPARE(s.getMaterialDB()->get_nbBib(), 4);
    QCOMPARE(s.getMaterialDB()->get_url(3), library);
}

void tst_Session::userMaterialsExport()
{
    Session s;
    const QString target = m_work->filePath("export.txt");
    // Built-in materials only: nothing to export, no file.
    QCOMPARE(s.saveUserMaterialDBInFile(QUrl::fromLocalFile(target)), 0);
    QVERIFY(!QFileInfo::exists(target));

    QCOMPARE(s.getMaterialDB()->loadMatFile2(QUrl::fromLocalFile(QFINDTESTDATA("data/userlib.csv")), false), 2);
    QCOMPARE(s.saveUserMaterialDBInFile(QUrl::fromLocalFile(target)), 2);

    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    QCOMPARE(lines.at(0), QString("Bibliothèque des matériaux utilisateur"));
    QVERIFY(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} à \\d\\d:\\d\\d:\\d\\d$").match(lines.at(1)).hasMatch());
    QCOMPARE(lines.at(2), QString());
    const QStringList titles = lines.at(3).split('\t');
    QCOMPARE(titles.size(), 20);
    QCOMPARE(titles.at(11), QString(" -1/b"));
    // Written type by type: the bituminous material before the cement-bound one, whatever the file's order.
    const QStringList bitum = lines.at(4).split('\t');
    const QStringList trait = lines.at(5).split('\t');
    QCOMPARE(bitum.size(), 20);
    QCOMPARE(trait.size(), 20);
    QCOMPARE(bitum.at(0), QString("User"));
    QCOMPARE(bitum.at(1), QString("ub-labo"));
    QCOMPARE(trait.at(1), QString("ug-labo"));
    // Moduli at -10 .. 40 degC fill columns 6 to 11, then -1/b.
    QCOMPARE(bitum.mid(5, 7), QStringList({"14000", "11000", "7000", "3500", "1300", "900", "5"}));
    QCOMPARE(bitum.at(3), QString("0.35"));
    QCOMPARE(lines.at(6), QString());
}

void tst_Session::projectsCreatedAndRemoved()
{
    Session s;
    s.createAVRoadProject();
    QPointer<AVRoadProject> first = s.getAVRoadProject();
    QVERIFY(first);
    QCOMPARE(first->parent(), &s);
    // A second creation replaces the current project; the first lives on as a child until the session ends.
    s.createAVRoadProject();
    QPointer<AVRoadProject> second = s.getAVRoadProject();
    QVERIFY(second && second != first);
    QVERIFY(first);

    s.removeAVRoadProject();
    QVERIFY(!s.getAVRoadProject());
    // Deleted only once control is back in the event loop: the interface may still hold it until then.
    QVERIFY(second);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!second);
    QVERIFY(first);

    s.createExpRoadProject();
    QPointer<ExpRoadProject> expertise = s.getExpRoadProject();
    QVERIFY(expertise);
    s.removeExpRoadProject();
    QVERIFY(!s.getExpRoadProject());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!expertise);
    // Removing what does not exist is harmless.
    s.removeExpRoadProject();
    s.removeAVRoadProject();
}

void tst_Session::roadProjectAddress()
{
    Session s;
    s.createStdRoadProject();
    QPointer<StdRoadProject> road = s.getStdRoadProject();
    QVERIFY(road);
    QCOMPARE(road->parent(), &s);
    // The history banner of a project without an address goes to the working directory.
    QVERIFY(QFileInfo(m_work->filePath("historique.log")).size() > 0);
    // With no recent road project, the default file name is the plain one.
    QCOMPARE(road->getProjectUrl().fileName(), QString("projet.zmsp"));

    road->setProjectName("route");
    s.initMdrProjectUrl();
    const QUrl expected = QUrl::fromLocalFile(s.recentPath() + "/route.zmsp");
    QCOMPARE(s.getMdrProjectUrl(), expected);
    QCOMPARE(road->getProjectUrl(), expected);

    s.removeStdRoadProject();
    QVERIFY(!s.getStdRoadProject());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!road);
    // Without a road project, the default address has nothing to name.
    s.initMdrProjectUrl();
    QCOMPARE(s.getMdrProjectUrl(), expected);
}

// The export counts the user materials whether or not they were written; what tells the caller that the file could
// not be written, and why, is lastWriteFailure, which never repeats an earlier write's failure.
void tst_Session::userMaterialsExportFailureSaid()
{
    Session s;
    const QString missing = m_work->filePath("absent/export.txt");
    QVERIFY(!SafeFileWriter::write(missing, "autre chose"));
    QVERIFY(!s.lastWriteFailure().isEmpty());
    // Nothing to export: nothing failed, whatever failed before.
    QCOMPARE(s.saveUserMaterialDBInFile(QUrl::fromLocalFile(missing)), 0);
    QCOMPARE(s.lastWriteFailure(), QString());

    QCOMPARE(s.getMaterialDB()->loadMatFile2(QUrl::fromLocalFile(QFINDTESTDATA("data/userlib.csv")), false), 2);
    QCOMPARE(s.saveUserMaterialDBInFile(QUrl::fromLocalFile(missing)), 2);
    QVERIFY(!QFileInfo::exists(missing));
    const QString why = s.lastWriteFailure();
    QVERIFY2(why.contains(missing) && why.contains(QStringLiteral("n'existe pas")), qPrintable(why));

    QCOMPARE(s.saveUserMaterialDBInFile(QUrl::fromLocalFile(m_work->filePath("export.txt"))), 2);
    QCOMPARE(s.lastWriteFailure(), QString());
    QVERIFY(QFileInfo(m_work->filePath("export.txt")).size() > 0);
}

void tst_Session::renamedProjectIsChanged_data()
{
    QTest::addColumn<bool>("airfield");
    QTest::newRow("road") << false;
    QTest::newRow("airfield") << true;
}

// A project whose name went from "Piste ε" to "Piste θ" holds a change to lose, whatever the encoding of the user's
// locale: under Latin-1 both names would be written "Piste ?".
void tst_Session::renamedProjectIsChanged()
{
    QFETCH(bool, airfield);
    QTextCodec *const localeCodec = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    const auto restore = qScopeGuard([localeCodec] { QTextCodec::setCodecForLocale(localeCodec); });

    Session session;
    const auto rename = [&session, airfield](const QString &name) {
        if (airfield)
            session.getProjetAero()->setProjectName(name);
        else
            session.getStdRoadProject()->setProjectName(name);
    };
    if (airfield) {
        session.createProjetAero();
        session.getProjetAero()->initAvionList();
        session.getProjetAero()->initStructureList();
    } else {
        session.createStdRoadProject();
        session.getStdRoadProject()->addNewStructure();
    }
    rename(QStringLiteral("Piste ε"));
    if (airfield)
        session.keepAeroState();
    else
        session.keepStdRoadState();
    rename(QStringLiteral("Piste θ"));
    QVERIFY(airfield ? session.isAeroChanged() : session.isStdRoadChanged());
    rename(QStringLiteral("Piste ε"));
    QVERIFY(!(airfield ? session.isAeroChanged() : session.isStdRoadChanged()));
}

QTEST_GUILESS_MAIN(tst_Session)
#include "tst_session.moc"
