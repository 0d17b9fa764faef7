// The session's airfield project: creation with the session's libraries, replacement, deferred removal, the one
// "Aero" library, and a session that ends while older projects still exist.
#include "layer.h"
#include "materialdb.h"
#include "projectfileheader.h"
#include "projetaero.h"
#include "session.h"
#include "structure.h"

#include <QPointer>
#include <QRegularExpression>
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
    void defaultAddress_data();
    void defaultAddress();
    void newProjectKeepsItsCreationStamp();
    void loadErrorsInWords();
    void changedSinceKept();
    void ratingComputedAgain_data();
    void ratingComputedAgain();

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

void tst_SessionAero::defaultAddress_data()
{
    QTest::addColumn<bool>("pcr");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("design") << false << ".zasp";
    QTest::newRow("ACR/PCR") << true << ".pasp";
}

// A new project's address is the recent folder shown on the new-project page, the project's name and its module's
// suffix, whatever address an earlier project had: a save then writes the new project there, never over the
// earlier project's file.
void tst_SessionAero::defaultAddress()
{
    QFETCH(bool, pcr);
    QFETCH(QString, suffix);
    auto session = std::make_unique<Session>();
    session->createProjetAero();
    const QUrl earlier = QUrl::fromLocalFile(m_work.filePath(QStringLiteral("earlier.zasp")));
    session->setAeroProjectUrl(earlier);
    session->createProjetAero();
    ProjetAero *p = session->getProjetAero();
    p->setProjectName(QStringLiteral("Piste B"));
    if (pcr)
        session->initAeroPCRProjectUrl();
    else
        session->initAeroProjectUrl();
    const QString expected = session->recentPath() + QStringLiteral("/Piste B") + suffix;
    QCOMPARE(session->getAeroProjectUrl().toLocalFile(), expected);
    QCOMPARE(p->getProjectUrl(), session->getAeroProjectUrl());
    QCOMPARE(p->getProjectDirectory(), session->recentPath() + QLatin1Char('/'));
    QVERIFY(session->getAeroProjectUrl() != earlier);
    // Without a project there is nothing to address: the address stays.
    session->removeProjetAero();
    session->initAeroProjectUrl();
    QCOMPARE(session->getAeroProjectUrl().toLocalFile(), expected);
}

// The creation stamp is set when the project is created and written in its file; the save stamp is the save's.
void tst_SessionAero::newProjectKeepsItsCreationStamp()
{
    auto session = std::make_unique<Session>();
    session->createProjetAero();
    ProjetAero *p = session->getProjetAero();
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}$")).match(p->getCreationDate()).hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(p->getCreationHour()).hasMatch());
    p->initAvionList();
    p->initStructureList();
    const QString path = m_work.filePath(QStringLiteral("stamp.zasp"));
    session->setAeroProjectUrl(QUrl::fromLocalFile(path));
    QCOMPARE(session->saveAeroIF(), 0);
    ProjectFileHeader header(ProjectFileHeader::Kind::Aero);
    unsigned found = ProjectFileHeader::NoField;
    QCOMPARE(header.readFile(path, &found), int(ProjectFileHeader::Done));
    QVERIFY(found & ProjectFileHeader::CreationDate);
    QCOMPARE(header.creationDate, p->getCreationDate());
    QCOMPARE(header.creationHour, p->getCreationHour());
}

// A file that is not a project gives a sentence that names the file and says what is wrong, and leaves the project
// as it was.
void tst_SessionAero::loadErrorsInWords()
{
    auto session = std::make_unique<Session>();
    session->createProjetAero();
    ProjetAero *p = session->getProjetAero();
    p->initAvionList();
    p->initStructureList();
    const QString path = m_work.filePath(QStringLiteral("notes.zasp"));
    QFile text(path);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Compte rendu de chantier\nrien d'un projet\n");
    text.close();
    session->setAeroProjectUrl(QUrl::fromLocalFile(path));
    const int code = session->openAeroFF();
    QVERIFY(code != 0);
    QCOMPARE(session->getCodeErreurChargement(), code);
    const QString words = session->aeroLoadErrorText(code);
    QVERIFY2(words.contains(path), qPrintable(words));
    QVERIFY2(!words.contains(QStringLiteral("code")), qPrintable(words));
    QCOMPARE(p->getNbAvions(), 1);
    QCOMPARE(p->getStructure(0)->getLayerNb(), 5);
    QVERIFY(session->aeroLoadErrorText(0).isEmpty());
    QVERIFY(session->aeroLoadErrorText(42).contains(QStringLiteral("42")));
}

// What opening another file over the project would lose: nothing right after the state is kept or a save went
// through; an edit of what the file holds (its head, its structure, its rating) until the next save that succeeds.
void tst_SessionAero::changedSinceKept()
{
    auto session = std::make_unique<Session>();
    QVERIFY(!session->isAeroChanged());
    session->createProjetAero();
    ProjetAero *p = session->getProjetAero();
    p->initAvionList();
    p->initStructureList();
    session->keepAeroState();
    QVERIFY(!session->isAeroChanged());
    p->setProjectName(QStringLiteral("Piste 2"));
    QVERIFY(session->isAeroChanged());
    session->keepAeroState();
    p->getStructure(0)->getLayer(0)->setEpaisseur(0.077);
    QVERIFY(session->isAeroChanged());
    session->setAeroProjectUrl(QUrl::fromLocalFile(m_work.filePath(QStringLiteral("changes.zasp"))));
    QCOMPARE(session->saveAeroIF(), 0);
    QVERIFY(!session->isAeroChanged());
    p->setValuePCR(57.5);
    QVERIFY(session->isAeroChanged());
    // A save that fails (its folder is a file) leaves the change to lose.
    QFile blocker(m_work.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    session->setAeroProjectUrl(QUrl::fromLocalFile(m_work.filePath(QStringLiteral("blocker/changes.pasp"))));
    QVERIFY(session->saveAeroPCRIF() != 0);
    QVERIFY(session->isAeroChanged());
}

// A rating computed again on a project read from its file changes the project where the file would then hold another
// rating: the file keeps six significant digits of it.
void tst_SessionAero::ratingComputedAgain_data()
{
    QTest::addColumn<double>("read");
    QTest::addColumn<double>("computed");
    QTest::addColumn<bool>("changed");
    QTest::newRow("the same rating, all its digits") << 567.736 << 567.73600390641536 << false;
    QTest::newRow("within the sixth digit") << 62.5 << 62.500004 << false;
    QTest::newRow("another sixth digit") << 567.736 << 567.737 << true;
    QTest::newRow("another rating") << 567.736 << 612.0 << true;
    QTest::newRow("a rating where none was") << 0.0 << 57.5 << true;
}

void tst_SessionAero::ratingComputedAgain()
{
    QFETCH(double, read);
    QFETCH(double, computed);
    QFETCH(bool, changed);
    Session session;
    session.createProjetAero();
    ProjetAero *p = session.getProjetAero();
    p->initAvionList();
    p->initStructureList();
    p->setValuePCR(read);
    session.keepAeroState();
    p->setValuePCR(computed);
    QCOMPARE(session.isAeroChanged(), changed);
}

QTEST_GUILESS_MAIN(tst_SessionAero)
#include "tst_sessionaero.moc"
