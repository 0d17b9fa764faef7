// The session's airfield project: creation with the session's libraries, replacement, deferred removal, the one
// "Aero" library, and a session that ends while older projects still exist.
#include "materialdb.h"
#include "projetaero.h"
#include "session.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
int aeroLibraries(const MaterialDB *db)
{
    int n = 0;
    for (int i = 0; i < db->get_nbBib(); ++i)
        n += db->get_bibName(i) == QLatin1String("Aero") ? 1 : 0;
    return n;
}
} // namespace

class tst_SessionAero : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void createReplaceRemove();

private:
    QTemporaryDir m_data;
    QTemporaryDir m_work;
};

void tst_SessionAero::initTestCase()
{
    QVERIFY(m_data.isValid() && m_work.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QVERIFY(QDir::setCurrent(m_work.path()));
}

void tst_SessionAero::createReplaceRemove()
{
    auto session = std::make_unique<Session>();
    QVERIFY(session->getProjetAero() == nullptr);
    session->createProjetAero();
    QPointer<ProjetAero> first = session->getProjetAero();
    QVERIFY(first);
    QCOMPARE(first->parent(), session.get());
    QCOMPARE(aeroLibraries(session->getMaterialDB()), 1);

    session->setAeroProjectUrl(QUrl(QStringLiteral("file:///tmp/etudes/piste.zasp")));
    QCOMPARE(first->getProjectDirectory(), QStringLiteral("/tmp/etudes/"));

    session->createProjetAero();
    QPointer<ProjetAero> second = session->getProjetAero();
    QVERIFY(second && second != first);
    QVERIFY(first); // replaced, not deleted
    QCOMPARE(aeroLibraries(session->getMaterialDB()), 1);

    session->removeProjetAero();
    QVERIFY(session->getProjetAero() == nullptr);
    QVERIFY(second); // deferred
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!second);
    QCOMPARE(aeroLibraries(session->getMaterialDB()), 1); // the first project still exists

    session.reset(); // ends with the first project alive: it goes before the libraries it uses
    QVERIFY(!first);
}

QTEST_GUILESS_MAIN(tst_SessionAero)
#include "tst_sessionaero.moc"
