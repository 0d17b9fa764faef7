// The session's equivalent-temperature project: created on the session's material library, replaced and removed
// without being kept, and never adding one more default library per creation; the objects the screens receive from
// it (and the airfield grid the screens read while it computes) stay the program's when the QML engine collects.
#include "avstdroad.h"
#include "calculgrille.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"
#include "projetaero.h"
#include "projetteq.h"
#include "roadstructuremodel.h"
#include "session.h"
#include "stdroadproject.h"
#include "structure.h"

#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class tst_SessionTEq : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void createdReplacedAndRemoved();
    void objectsHandedToScreensOutliveCollection();
    void roadLayerOfItsLibraryReopensBound_data();
    void roadLayerOfItsLibraryReopensBound();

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

void tst_SessionTEq::objectsHandedToScreensOutliveCollection()
{
    auto session = std::make_unique<Session>();
    session->createProjetTEq();
    session->createProjetAero();
    session->getProjetAero()->createCalculsGrille2();
    ProjetTEq *teq = session->getProjetTEq();
    QPointer<AVStdRoad> avStdRoad = teq->getAVStdRoad();
    QPointer<CalculGrille> grid = session->getProjetAero()->getCalculGrille();
    QVERIFY(avStdRoad && grid);
    // The types as the program registers them for its pages.
    qRegisterMetaType<ProjetTEq *>();
    qRegisterMetaType<AVStdRoad *>();
    qRegisterMetaType<ProjetAero *>();
    qRegisterMetaType<CalculGrille *>();
    {
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("session"), session.get());
        // As a page does: fetch them through the invokable getters, keep no reference, let the collector run.
        QQmlExpression page(engine.rootContext(), nullptr,
                            QStringLiteral("session.getProjetTEq().getAVStdRoad().getCritere() === 0 && "
                                           "session.getProjetAero().getCalculGrille() !== null"));
        const QVariant fetched = page.evaluate();
        QVERIFY2(!page.hasError() && fetched.toBool(), qPrintable(page.error().toString()));
        // The engine deletes what it owns and nothing else owns: a parentless grid, living in the worker thread,
        // would be deleted there at the thread's next event.
        for (QObject *handed : {static_cast<QObject *>(avStdRoad.data()), static_cast<QObject *>(grid.data())})
            QVERIFY(handed->parent() || QQmlEngine::objectOwnership(handed) == QQmlEngine::CppOwnership);
        engine.collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(avStdRoad, "the project's admissible values were deleted by the QML engine");
        QVERIFY2(grid, "the airfield grid was deleted by the QML engine");
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(avStdRoad && grid);
    QCOMPARE(session->getProjetTEq()->getAVStdRoad(), avStdRoad.data());
}

// Once the equivalent-temperature module ran, its library is offered on the road structure page: a road layer of it,
// saved with the project and opened again as the pages open it, comes back bound to that library and material with
// the values it had, whether a user library stands before it, and in a later session where that module never ran.
void tst_SessionTEq::roadLayerOfItsLibraryReopensBound_data()
{
    QTest::addColumn<bool>("userLibraryFirst");
    QTest::addColumn<bool>("laterSession");
    QTest::newRow("same session") << false << false;
    QTest::newRow("same session, a user library loaded before") << true << false;
    QTest::newRow("a later session") << false << true;
    QTest::newRow("a later session, a user library loaded before") << true << true;
}

void tst_SessionTEq::roadLayerOfItsLibraryReopensBound()
{
    QFETCH(bool, userLibraryFirst);
    QFETCH(bool, laterSession);
    // A configuration of this case's own: a session remembers the user library of the one before it.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    const auto restore = qScopeGuard([this] { qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path())); });
    const QString library = m_work.filePath(QStringLiteral("labo.csv"));
    {
        QFile file(library);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(
            "!;ub-labo;bitum;Labo A;5000;0.35;;100;5;;;;0.25;0.01;1.1;;14000;11000;7000;3500;1300;900;Labo;2350;1;"
            "2.0;2.1\n");
    }
    const QUrl url = QUrl::fromLocalFile(m_work.filePath(QStringLiteral("murva.zmsp")));
    auto session = std::make_unique<Session>();
    session->setCouplingMG(0);
    session->createStdRoadProject();
    MaterialDB *db = session->getMaterialDB();
    if (userLibraryFirst)
        QVERIFY(db->loadMatFile2(QUrl::fromLocalFile(library)) > 0);
    session->createProjetTEq();
    const int murva = db->indexOfBib(QStringLiteral("MURVA"));
    QVERIFY(murva >= LibraryIndex::FirstAdded);

    // The road structure page: layer 2 given MG20 of that library and a modulus of its own, layer 1 the user
    // library's asphalt when there is one.
    RoadStructureModel model;
    model.setMaterialDB(db);
    model.setProject(session->getStdRoadProject());
    model.newStructure();
    const auto pick = [&model](int row, int bib, const QString &name) {
        model.setLibrary(row, bib + 1);
        const QVariantList mats = model.matBibs().at(bib + 1).toMap().value(QStringLiteral("mat")).toList();
        for (int p = 0; p < mats.size(); ++p) {
            if (mats.at(p).toMap().value(QStringLiteral("name")).toString() == name)
                model.setMaterial(row, p);
        }
        return model.layerAt(row)->getMateriau() == name;
    };
    QVERIFY(pick(1, murva, QStringLiteral("MG20")));
    QCOMPARE(model.setModulus(1, QStringLiteral("400")), QString());
    if (userLibraryFirst)
        QVERIFY(pick(0, db->indexOfBib(QStringLiteral("Labo A")), QStringLiteral("ub-labo")));
    const auto layers = [](const StdRoadProject *p) {
        QVector<QVariantList> out;
        const Structure *s = p->getStruct(0);
        for (int i = 0; i < s->getLayerNb(); ++i) {
            const Layer *l = s->getLayer(i);
            out << QVariantList{l->getBibName(), l->getMateriau(),  l->getMatType(),   l->getModule(),
                                l->getNu(),      l->getEpaisseur(), l->getInterface(), l->getAssise()};
        }
        return out;
    };
    const QVector<QVariantList> saved = layers(session->getStdRoadProject());
    session->setMdrProjectUrl(url);
    QCOMPARE(session->saveSTDRIF(), 0);

    if (laterSession) {
        // The first session ends, writing its configuration: the next one starts with the user library it had.
        session.reset();
        session = std::make_unique<Session>();
        session->setCouplingMG(0);
        session->createStdRoadProject();
        db = session->getMaterialDB();
        QCOMPARE(db->indexOfBib(QStringLiteral("MURVA")), -1);
    }
    // Opened as the pages open a project: with the user library the file names.
    QCOMPARE(session->openSTDRFF(url, 1), 0);
    const StdRoadProject *p = session->getStdRoadProject();
    QCOMPARE(layers(p), saved);
    const Layer *l = p->getStruct(0)->getLayer(1);
    const int now = db->indexOfBib(QStringLiteral("MURVA"));
    QVERIFY(now >= LibraryIndex::FirstAdded);
    QCOMPARE(l->getBibNum(), now + 1);
    const Material *m = db->getMat(static_cast<int>(MaterialTypeCode::GntSo), now, 1, l->getMatNum());
    QVERIFY(m);
    QCOMPARE(m->getNom(), QStringLiteral("MG20"));
    if (userLibraryFirst) {
        const Layer *top = p->getStruct(0)->getLayer(0);
        QCOMPARE(db->get_bibName(top->getBibNum() - 1), QStringLiteral("Labo A"));
    }
}

QTEST_GUILESS_MAIN(tst_SessionTEq)
#include "tst_sessionteq.moc"
