// The session's equivalent-temperature project: created on the session's material library, replaced and removed
// without being kept, and never adding one more default library per creation; the objects the screens receive from
// it (and the airfield grid the screens read while it computes) stay the program's when the QML engine collects.
#include "avstdroad.h"
#include "calculgrille.h"
#include "materialdb.h"
#include "projetaero.h"
#include "projetteq.h"
#include "session.h"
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

QTEST_GUILESS_MAIN(tst_SessionTEq)
#include "tst_sessionteq.moc"
