// The session's back-calculation project: created with the session's elastic kernel, replaced without being kept.
#include "fwddatarc.h"
#include "projetrc.h"
#include "session.h"
#include "structurerc.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Runs a real Session in temporary folders and checks the back-calculation project it owns. One
// test reads the defaults of a new project and runs its grid; the other creates a second project
// over the first and follows the first to its destruction. initTestCase runs before both, so each
// Session starts with the redirected folders.
class tst_SessionRC : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void createdWithTheSessionKernel();
    void replacedWithoutLeaking();

private:
    QTemporaryDir m_data;
    QTemporaryDir m_work;
};

void tst_SessionRC::initTestCase()
{
    QVERIFY(m_data.isValid() && m_work.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QVERIFY(QDir::setCurrent(m_work.path()));
}

void tst_SessionRC::createdWithTheSessionKernel()
{
    auto session = std::make_unique<Session>();
    QVERIFY(session->getProjetRC() == nullptr);
    session->createProjetRC();
    ProjetRC *project = session->getProjetRC();
    QVERIFY(project);
    QCOMPARE(project->parent(), session.get());
    QCOMPARE(project->getStructureRC()->getNbOfLayers(), 5);
    QCOMPARE(project->getFwdDataRC()->getNbOfMeasures(), 7);
    // Whether the kernel is found next to the test or not, a grid of the default model runs to its end.
    project->calculateGrid(false);
    QCOMPARE(project->getGridLength(), 1);
}

void tst_SessionRC::replacedWithoutLeaking()
{
    auto session = std::make_unique<Session>();
    session->createProjetRC();
    // QPointer turns null when its object is destroyed, so both can still be tested after the
    // replacement, where a raw pointer would dangle.
    QPointer<ProjetRC> first = session->getProjetRC();
    QPointer<StructureRC> firstStructure = first->getStructureRC();
    first->getStructureRC()->setTitle(QStringLiteral("first"));
    session->createProjetRC();
    QVERIFY(session->getProjetRC() != first.data());
    QVERIFY(session->getProjetRC()->getStructureRC()->getTitle().isEmpty());
    // Deletions requested with deleteLater wait for an event loop, which this test never enters;
    // sending them by hand completes them before the null checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QVERIFY(firstStructure.isNull());
    QVERIFY(session->getProjetRC() != nullptr);
    QCOMPARE(session->findChildren<ProjetRC *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

QTEST_GUILESS_MAIN(tst_SessionRC)
#include "tst_sessionrc.moc"
