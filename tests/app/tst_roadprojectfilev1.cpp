// The stand-alone road project file of version 1.0: header alone, whole file, reading back, and its recent-list
// records.
#include "closeenough.h"
#include "jumelage.h"
#include "layer.h"
#include "projectdb.h"
#include "stdroadproject.h"
#include "stringitemreader.h"
#include "stringitems.h"
#include "structure.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QStringList itemsOf(const QString &path)
{
    return stringitems::ofFile(path);
}
} // namespace

class tst_RoadProjectFileV1 : public QObject
{
    Q_OBJECT

private slots:
    void headerOnlyFile();
    void wholeFileRoundTrip();
};

void tst_RoadProjectFileV1::headerOnlyFile()
{
    QTemporaryDir dir;
    ProjectDB recent;
    StdRoadProject p;
    p.setSTDRPDB(&recent);
    p.setProjectName(QStringLiteral("v1"));
    p.setProjectUrl(QUrl::fromLocalFile(dir.filePath("v1.zmsp")));
    QCOMPARE(p.createProjectFile(), 0);
    QVERIFY(p.getIsNewProject());
    const QStringList items = itemsOf(dir.filePath("v1.zmsp"));
    QCOMPARE(items.size(), 16);
    QCOMPARE(items.at(1), QStringLiteral("Version 1.0\n"));
    QVERIFY(!items.contains(QStringLiteral("WarningProject\n")));
    QCOMPARE(recent.getNb(), 1);
    p.addNewStructure();
    QCOMPARE(p.openProjectFile(), 0);
    QCOMPARE(p.getStructNb(), 1);
    QCOMPARE(p.getStruct(0)->getLayerNb(), 0);
    p.setProjectUrl(QUrl::fromLocalFile(dir.filePath("missing/v1.zmsp")));
    QCOMPARE(p.createProjectFile(), 1);
    QCOMPARE(p.openProjectFile(), 1);
}

void tst_RoadProjectFileV1::wholeFileRoundTrip()
{
    QTemporaryDir dir;
    ProjectDB recent;
    StdRoadProject p;
    p.setSTDRPDB(&recent);
    p.setProjectName(QStringLiteral("route"));
    p.setProjectAuthor(QStringLiteral("Frost"));
    p.setProjectWarning(QStringLiteral("attention"));
    p.setProjectUrl(QUrl::fromLocalFile(dir.filePath("r.zmsp")));
    p.addNewStructure();
    p.getStruct(0)->addLayer(0.08, 7315, 0.35, 5, QStringLiteral("Labo"), 2, QStringLiteral("bb"),
                             QStringLiteral("bitum"), 15, 10, 1, 1);
    p.getStruct(0)->addLayer(10, 50, 0.35, 0, QStringLiteral("autre"), 0, QStringLiteral("pf"), QString(), 15, 10, 0,
                             3);
    p.getStruct(0)->getLayer(0)->getAVStdRoad()->setDblKd(1);
    p.addNewJumelage();
    QCOMPARE(p.saveProjectFile(), 0);
    QCOMPARE(p.saveProjectFile(), 0);
    QCOMPARE(recent.getNb(), 1);
    QCOMPARE(recent.getHour(0), p.getSaveHour());
    const QStringList items = itemsOf(dir.filePath("r.zmsp"));
    QVERIFY(!items.contains(QStringLiteral("AssiseLayer\n")));
    QVERIFY(!items.contains(QStringLiteral("Mech\n")));

    StdRoadProject q;
    q.setProjectUrl(QUrl::fromLocalFile(dir.filePath("r.zmsp")));
    q.addNewJumelage();
    QCOMPARE(q.openProjectFile(), 0);
    QCOMPARE(q.getProjectName(), QStringLiteral("route"));
    QCOMPARE(q.getProjectAuthor(), QStringLiteral("Frost"));
    QCOMPARE(q.getProjectWarning(), QStringLiteral("attention"));
    QCOMPARE(q.getSaveDate(), p.getSaveDate());
    const Structure *s = q.getStruct(0);
    QCOMPARE(s->getLayerNb(), 2);
    // No library check in this form: a user-library layer keeps its reference.
    QCOMPARE(s->getLayer(0)->getBibNum(), 5);
    QCOMPARE(s->getLayer(0)->getBibName(), QStringLiteral("Labo"));
    QCOMPARE_NEAR(s->getLayer(0)->getModule(), 7315, 0, "an integer written as text");
    QCOMPARE_NEAR(s->getLayer(0)->getAVStdRoad()->getDblKd(), 1, 0, "sixteen digits");
}

QTEST_GUILESS_MAIN(tst_RoadProjectFileV1)
#include "tst_roadprojectfilev1.moc"
