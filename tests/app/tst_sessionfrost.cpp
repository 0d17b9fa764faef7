// The session's frost project: creation with the session's libraries and kernels, and removal when the road and the
// frost projects share the road project's first structure (both go) or not (only the one removed goes).
#include "frostproject.h"
#include "session.h"
#include "stdroadproject.h"
#include "structure.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class tst_SessionFrost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void createdWithTheSessionServices();
    void removal_data();
    void removal();

private:
    QTemporaryDir m_data;
    QTemporaryDir m_work;
};

void tst_SessionFrost::initTestCase()
{
    QVERIFY(m_data.isValid() && m_work.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QVERIFY(QDir::setCurrent(m_work.path()));
}

void tst_SessionFrost::createdWithTheSessionServices()
{
    auto session = std::make_unique<Session>();
    QVERIFY(session->getFrostProject() == nullptr);
    QVERIFY(session->frostKernelLibrary() != nullptr);
    session->createFrostProject();
    FrostProject *frost = session->getFrostProject();
    QVERIFY(frost);
    QCOMPARE(frost->parent(), session.get());
    // The default file name is the first free one in the working folder.
    QCOMPARE(frost->getFrostProjectUrl().fileName(), QStringLiteral("projet.zmgp"));
    session->setMdrProjectUrl(QUrl::fromLocalFile(m_work.filePath(QStringLiteral("route.zmsp"))));
    QCOMPARE(frost->getFrostProjectUrl(), QUrl::fromLocalFile(m_work.filePath(QStringLiteral("route.zmsp"))));
}

void tst_SessionFrost::removal_data()
{
    QTest::addColumn<bool>("shared");
    QTest::addColumn<bool>("removeRoad");
    QTest::addColumn<bool>("roadLeft");
    QTest::addColumn<bool>("frostLeft");
    QTest::newRow("shared, remove frost") << true << false << false << false;
    QTest::newRow("shared, remove road") << true << true << false << false;
    QTest::newRow("own structure, remove frost") << false << false << true << false;
    QTest::newRow("own structure, remove road") << false << true << false << true;
}

void tst_SessionFrost::removal()
{
    QFETCH(bool, shared);
    QFETCH(bool, removeRoad);
    QFETCH(bool, roadLeft);
    QFETCH(bool, frostLeft);
    auto session = std::make_unique<Session>();
    session->createStdRoadProject();
    session->createFrostProject();
    QPointer<StdRoadProject> road = session->getStdRoadProject();
    QPointer<FrostProject> frost = session->getFrostProject();
    road->addNewStructure();
    QPointer<Structure> roadStructure = road->getStruct(0);
    QVERIFY(roadStructure);
    if (shared)
        frost->setStructure(roadStructure);

    if (removeRoad)
        session->removeStdRoadProject();
    else
        session->removeFrostProject();
    QCOMPARE(session->getStdRoadProject() != nullptr, roadLeft);
    QCOMPARE(session->getFrostProject() != nullptr, frostLeft);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(!road.isNull(), roadLeft);
    QCOMPARE(!frost.isNull(), frostLeft);
    // A frost project left behind keeps its own structure, whatever went with the road project.
    if (frost)
        QVERIFY(frost->getStructure() != nullptr && frost->getStructure() != roadStructure);
}

QTEST_GUILESS_MAIN(tst_SessionFrost)
#include "tst_sessionfrost.moc"
