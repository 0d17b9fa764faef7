// The session's equivalent-temperature project: created on the session's material library, replaced and removed
// without being kept, and never adding one more default library per creation.
#include "materialdb.h"
#include "projetteq.h"
#include "session.h"
#include "structure.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class tst_SessionTEq : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void createdReplacedAndRemoved();

private:
    QTemporaryDir m_data;
    QTemporaryDir m_work;
};

void tst_SessionTEq::initTestCase()
{
    QVERIFY(m_data.isValid() && m_work.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QVERIFY(QDir::setCurrent(m_work.path()));
}

void tst_SessionTEq::createdReplacedAndRemoved()
{
    auto session = std::make_unique<Session>();
    QVERIFY(session->getProjetTEq() == nullptr);
    session->createProjetTEq();
    QPointer<ProjetTEq> first = session->getProjetTEq();
    QVERIFY(first);
    QCOMPARE(first->parent(), session.get());
    QCOMPARE(first->materialDB(), session->getMaterialDB());
    QCOMPARE(first->getStructure()->getLayerNb(), 4);
    const int libraries = session->getMaterialDB()->get_nbBib();
    session->createProjetTEq();
    QVERIFY(session->getProjetTEq() != first.data());
    QCOMPARE(session->getMaterialDB()->get_nbBib(), libraries);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QPointer<ProjetTEq> second = session->getProjetTEq();
    session->removeProjetTEq();
    QVERIFY(session->getProjetTEq() == nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(second.isNull());
}

QTEST_GUILESS_MAIN(tst_SessionTEq)
#include "tst_sessionteq.moc"
