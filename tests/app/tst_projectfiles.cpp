// The road project file through the session: header and mechanical section saved together, read back together, the
// recent list touched only by a real save or open, and a file that cannot be read leaving the project as it was.
#include "closeenough.h"
#include "jumelage.h"
#include "layer.h"
#include "projectdb.h"
#include "session.h"
#include "stdroadproject.h"
#include "stringitemreader.h"
#include "stringitems.h"
#include "structure.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Gives the file as a flat list of its strings, in which keys and values alternate after the mark
// and the version, so that a test can address an item by its position.
QStringList itemsOf(const QString &path)
{
    return stringitems::ofFile(path);
}
} // namespace

// init and cleanup run around each test function and each data row, so every row has an empty
// directory and a new session, and no recent entry or project state carries over.
class tst_ProjectFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void saveAndOpenRoundTrip();
    void headerOnlyFileOpensEmpty();
    void failedSaveKeepsFileAndList();
    void failedOpenChangesNothing_data();
    void failedOpenChangesNothing();

private:
    void fillProject(StdRoadProject *p);
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Held by pointer because both objects are rebuilt for every row, while the test object itself
    // lives for the whole run.
    QTemporaryDir *m_dir = nullptr;
    Session *m_session = nullptr;
};

void tst_ProjectFiles::init()
{
    m_dir = new QTemporaryDir;
    m_session = new Session;
    m_session->createStdRoadProject();
}

void tst_ProjectFiles::cleanup()
{
    delete m_session;
    delete m_dir;
}

// Gives the project known texts and one structure of two layers. The tests count on those two
// layers to tell this project from an empty or a changed one.
void tst_ProjectFiles::fillProject(StdRoadProject *p)
{
    // Free texts that hold keywords of the header and of the section, and "Frost", which ends the section.
    p->setProjectName(QStringLiteral("Frost Couplage NameAuthor"));
    p->setProjectAuthor(QStringLiteral("VABegin"));
    p->setProjectDescriptive(QStringLiteral("Mech\nNbCoucheStructure"));
    p->setProjectWarning(QStringLiteral("EndVA"));
    p->setCreationDate(QStringLiteral("01/02/2020"));
    p->setCreationHour(QStringLiteral("10:11:12"));
    // Cleared first so that the structure added next is at index 0, whatever the project held
    // before.
    p->clearStructureList();
    p->addNewStructure();
    Structure *s = p->getStruct(0);
    s->addLayer(0.06, 5400, 0.35, 0, QStringLiteral("autre"), 0, QStringLiteral("bb"), QString(), 15, 10, 1, 1);
    s->addLayer(10, 120, 0.35, 0, QStringLiteral("autre"), 0, QStringLiteral("pf"), QString(), 15, 10, 0, 3);
    // Adds a jumelage only when there is none at index 0, since the project may already have one.
    if (!p->getJumelage(0))
        p->addNewJumelage();
}

void tst_ProjectFiles::saveAndOpenRoundTrip()
{
    StdRoadProject *p = m_session->getStdRoadProject();
    fillProject(p);
    const QUrl url = QUrl::fromLocalFile(path("route.zmsp"));
    m_session->setMdrProjectUrl(url);
    m_session->setCouplingMG(0);
    QCOMPARE(m_session->saveSTDRIF(), 0);
    QVERIFY(!p->getIsNewProject());
    QCOMPARE(m_session->getSTDRPDB()->getNb(), 1);
    QCOMPARE(m_session->getSTDRPDB()->getPath(0), path("route.zmsp"));
    const QStringList items = itemsOf(path("route.zmsp"));
    QCOMPARE(items.at(0), QStringLiteral("Vorel2\n"));
    // The head takes the items 0 to 19: mark, version, eight pairs, then the coupling pair at 18
    // and 19. The mechanical section therefore begins at 20.
    QCOMPARE(items.at(18), QStringLiteral("Couplage\n"));
    QCOMPARE(items.at(19), QStringLiteral("0"));
    QCOMPARE(items.at(20), QStringLiteral("Mech\n"));

    // A second session opens the file into a project of its own.
    Session other;
    other.createStdRoadProject();
    // The opposite of the saved 0, so the comparison after opening proves that the coupling came
    // from the file.
    other.setCouplingMG(1);
    StdRoadProject *q = other.getStdRoadProject();
    QCOMPARE(other.openSTDRFF(url, 0), 0);
    QCOMPARE(q->getProjectName(), p->getProjectName());
    QCOMPARE(q->getProjectAuthor(), p->getProjectAuthor());
    QCOMPARE(q->getProjectDescriptive(), p->getProjectDescriptive());
    QCOMPARE(q->getProjectWarning(), p->getProjectWarning());
    QCOMPARE(q->getCreationDate(), QStringLiteral("01/02/2020"));
    QCOMPARE(q->getSaveDate(), p->getSaveDate());
    QCOMPARE(q->getSaveHour(), p->getSaveHour());
    QCOMPARE(other.getCouplingMG(), 0);
    QCOMPARE(other.getMdrProjectUrl(), url);
    QCOMPARE(q->getStruct(0)->getLayerNb(), 2);
    QCOMPARE_NEAR(q->getStruct(0)->getLayer(0)->getModule(), 5400, 0, "an integer written as text");
    // The second session has its own recent list, which a successful open fills with one entry.
    QCOMPARE(other.getSTDRPDB()->getNb(), 1);

    // Saving over a longer file leaves exactly the new content.
    p->getStruct(0)->deleteLayer(0);
    QCOMPARE(m_session->saveSTDRIF(), 0);
    QCOMPARE(other.openSTDRFF(url, 2), 0);
    QCOMPARE(q->getStruct(0)->getLayerNb(), 1);
    // Saving again to a path already listed must not add a second entry.
    QCOMPARE(m_session->getSTDRPDB()->getNb(), 1);
}

void tst_ProjectFiles::headerOnlyFileOpensEmpty()
{
    StdRoadProject *p = m_session->getStdRoadProject();
    fillProject(p);
    m_session->setMdrProjectUrl(QUrl::fromLocalFile(path("h.zmsp")));
    // Set by hand so that the check below means something: writing the head alone does not count
    // as a save, and the project must still be new afterwards.
    p->setIsNewProject(true);
    QCOMPARE(m_session->createSTDRF(), 0);
    QVERIFY(p->getIsNewProject());
    // Exactly the 20 items of the head, with nothing from the sections although the project has
    // two layers in memory.
    QCOMPARE(itemsOf(path("h.zmsp")).size(), 20);
    QCOMPARE(m_session->openSTDRFF(QUrl::fromLocalFile(path("h.zmsp")), 0), 0);
    // Opening replaces the filled project: the two layers are gone and one structure without
    // layers remains.
    QCOMPARE(p->getStructNb(), 1);
    QCOMPARE(p->getStruct(0)->getLayerNb(), 0);
}

void tst_ProjectFiles::failedSaveKeepsFileAndList()
{
    StdRoadProject *p = m_session->getStdRoadProject();
    fillProject(p);
    // Kept for comparison, because a failed save must not leave the project with the date of a
    // save that did not happen.
    const QString saveDate = p->getSaveDate();
    // A folder that cannot be made: its name is taken by a file.
    QFile blocker(path("taken"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_session->setMdrProjectUrl(QUrl::fromLocalFile(path("taken/route.zmsp")));
    QCOMPARE(m_session->saveSTDRIF(), 1);
    QVERIFY(m_session->lastWriteFailure().contains(QStringLiteral("n'a pas pu être créé")));
    QCOMPARE(m_session->getSTDRPDB()->getNb(), 0);
    QCOMPARE(p->getSaveDate(), saveDate);
    QVERIFY(p->getIsNewProject());
    // A second way to fail: the target path itself is a folder, so neither the full save nor the
    // writing of the head can open it as a file.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder.zmsp")));
    m_session->setMdrProjectUrl(QUrl::fromLocalFile(path("folder.zmsp")));
    QCOMPARE(m_session->saveSTDRIF(), 1);
    QCOMPARE(m_session->createSTDRF(), 1);
    QCOMPARE(m_session->getSTDRPDB()->getNb(), 0);
}

void tst_ProjectFiles::failedOpenChangesNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("option");
    // The code depends on the option for an absent file, 1 with option 0 and 2 with option 1, but
    // is 4 for unreadable content with each option tried here.
    QTest::addColumn<int>("code");
    QTest::newRow("absent, option 0") << "absent.zmsp" << 0 << 1;
    QTest::newRow("absent, option 1") << "absent.zmsp" << 1 << 2;
    QTest::newRow("cut in the section") << "cut.zmsp" << 0 << 4;
    QTest::newRow("empty, option 0") << "empty.zmsp" << 0 << 4;
    QTest::newRow("empty, option 1") << "empty.zmsp" << 1 << 4;
    QTest::newRow("4 NUL bytes") << "nul.zmsp" << 2 << 4;
    // "." is the temporary directory itself: it exists but cannot be read as a file, and gives the
    // code of an absent one.
    QTest::newRow("a folder") << "." << 0 << 1;
}

void tst_ProjectFiles::failedOpenChangesNothing()
{
    QFETCH(QString, file);
    QFETCH(int, option);
    QFETCH(int, code);
    StdRoadProject *p = m_session->getStdRoadProject();
    fillProject(p);
    m_session->setMdrProjectUrl(QUrl::fromLocalFile(path("good.zmsp")));
    QCOMPARE(m_session->saveSTDRIF(), 0);
    QFile good(path("good.zmsp"));
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();
    QFile cut(path("cut.zmsp"));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    // Dropping the last 40 bytes leaves the head whole and breaks off the section, so the failure
    // comes after part of the file has already been read.
    cut.write(bytes.left(bytes.size() - 40));
    cut.close();
    QFile empty(path("empty.zmsp"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile nul(path("nul.zmsp"));
    QVERIFY(nul.open(QIODevice::WriteOnly));
    // Four zero bytes form a complete item with a count of 0. The file is thus not empty, but its
    // first item is not the expected mark.
    QCOMPARE(nul.write(QByteArray(4, '\0')), 4);
    nul.close();

    // Changed after the save, so the state in memory differs from good.zmsp and a partial load
    // would be noticed.
    p->setProjectName(QStringLiteral("courant"));
    p->setIsNewProject(true);
    m_session->setCouplingMG(1);
    // The address is kept to show that the structure is the same object and not an equal copy. It
    // is compared before it is used: if the structure had been replaced, QCOMPARE would return
    // before getLayerNb is called through an old pointer.
    const Structure *before = p->getStruct(0);
    const QUrl url = QUrl::fromLocalFile(path(file));
    QCOMPARE(m_session->openSTDRFF(url, option), code);
    QCOMPARE(p->getProjectName(), QStringLiteral("courant"));
    QCOMPARE(p->getStruct(0), before);
    QCOMPARE(before->getLayerNb(), 2);
    QVERIFY(p->getIsNewProject());
    QCOMPARE(m_session->getCouplingMG(), 1);
    // The one entry comes from saving good.zmsp; the failed open must neither add its own path nor
    // remove that entry.
    QCOMPARE(m_session->getSTDRPDB()->getNb(), 1);
    QCOMPARE(m_session->getMdrProjectUrl(), QUrl::fromLocalFile(path("good.zmsp")));
}

QTEST_GUILESS_MAIN(tst_ProjectFiles)
#include "tst_projectfiles.moc"
