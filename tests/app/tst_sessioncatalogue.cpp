#include "layer.h"
#include "session.h"
#include "startup.h"
#include "structure.h"
#include "structuredb.h"

#include <QDir>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QtTest>

// The session's standard structure catalogue: made and filled with the session, and reached from the interface
// documents the way the catalogue window reaches it.
class tst_SessionCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void filledWithTheSession();
    void reachedFromDocuments();

private:
    QTemporaryDir m_data;
    QTemporaryDir m_work;
    QString m_oldCwd;
};

void tst_SessionCatalogue::initTestCase()
{
    // The session reads its configuration from the data folder and starts its history in the working directory.
    QVERIFY(m_data.isValid() && m_work.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    m_oldCwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_work.path()));
    Startup::registerInterfaceTypes();
}

void tst_SessionCatalogue::cleanupTestCase()
{
    QDir::setCurrent(m_oldCwd);
}

void tst_SessionCatalogue::filledWithTheSession()
{
    Session session;
    StructureDB *store = session.getStructureDB();
    QVERIFY(store);
    QCOMPARE(store->parent(), &session);
    QCOMPARE(session.getStructureDB(), store);
    QCOMPARE(store->getNbFicheStructs(1), 28);

    // Bound to the session's own library: the moduli are there.
    Structure *last = store->getStruct(1, 27, 7, 2);
    QCOMPARE(last->getLayerNb(), 4);
    QCOMPARE(last->getLayer(0)->getBibName(), QStringLiteral("NFP98-086 2011"));
    QVERIFY(last->getLayer(1)->getModule() > 0.0);

    QPointer<StructureDB> watch(store);
    QPointer<Structure> structure(last);
    QVERIFY(watch && structure);
}

// A document asks the session for the catalogue, reads names and a structure, and the objects it was handed stay
// the catalogue's: a garbage collection of the document's engine must not delete them.
void tst_SessionCatalogue::reachedFromDocuments()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml 2.15
        import Session 1.0
        import StructureDB 1.0
        import Structure 1.0
        import StructureSchema 1.0
        QtObject {
            property Session session: Session {}
            property string sheet: session.getStructureDB().getNomStruct(1, 25)
            property string trafficClass: session.getStructureDB().getNomClassTraf(0, 0)
            property int sheets: session.getStructureDB().getNbFicheStructs(0)
            property int classes: session.getStructureDB().getNbClassesTraf(1)
            property string title: session.getStructureDB().getStruct(0, 0, 0, 0).getTitle()
            property int layers: session.getStructureDB().getStruct(1, 27, 7, 2).getLayerNb()
            property StructureSchema schema: StructureSchema {}
            property string platformText: schema.rows(session.getStructureDB().getStruct(1, 27, 7, 2), 0.1, 0)[3].texte
            property string outside: session.getStructureDB().getStruct(0, 0, 0, 3).getSurfaceLayerText()
            function structureAt(r, f, c, p) { return session.getStructureDB().getStruct(r, f, c, p) }
        }
    )",
                      QUrl(QStringLiteral("qrc:/catalogue-test.qml")));
    QScopedPointer<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));

    QCOMPARE(root->property("sheet").toString(), QStringLiteral("fiche 26 gb3/gnt"));
    QCOMPARE(root->property("trafficClass").toString(), QStringLiteral("tc1-30: NPL < 0.5"));
    QCOMPARE(root->property("sheets").toInt(), 26);
    QCOMPARE(root->property("classes").toInt(), 8);
    QCOMPARE(root->property("title").toString(), QStringLiteral("1 : gb2/gb2"));
    QCOMPARE(root->property("layers").toInt(), 4);
    QCOMPARE(root->property("platformText").toString(), QStringLiteral("pf4 : infini"));
    QCOMPARE(root->property("outside").toString(), QStringLiteral("Aucune structure disponible"));

    QVariant result;
    QVERIFY(QMetaObject::invokeMethod(root.data(), "structureAt", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, 0),
                                      Q_ARG(QVariant, 25), Q_ARG(QVariant, 3), Q_ARG(QVariant, 1)));
    QPointer<Structure> handed(qobject_cast<Structure *>(result.value<QObject *>()));
    QVERIFY(handed);
    result.clear();
    engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(handed);
    QCOMPARE(handed->getTitle(), QStringLiteral("26 : bc5/gb3"));
}

QTEST_GUILESS_MAIN(tst_SessionCatalogue)
#include "tst_sessioncatalogue.moc"
