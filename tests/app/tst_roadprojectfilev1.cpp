// The stand-alone road project file of version 1.0: header alone, whole file, reading back, and its recent-list
// records.
#include "closeenough.h"
#include "jumelage.h"
#include "layer.h"
#include "projectdb.h"
#include "stdroadproject.h"
#include "stringitemreader.h"
#include "stringitems.h"
#include "stringitemwriter.h"
#include "structure.h"
#include "traficroutier.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Saves stand-alone road projects to a temporary directory and reads them back, checking both the
// project in memory and the flat list of strings the file is made of. In that list a key ends with
// a newline and its value is the next item, so the tests can look keys up by position. One test
// covers the header alone, one a full save and reopen, and a table-driven one edits a single saved
// value or repeats a key, rewrites the file and expects the open to be refused.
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
    // Qt Test pairs this slot with the one below by its _data suffix, so both must be renamed
    // together.
    void valueOutsideItsRuleRefused_data();
    void valueOutsideItsRuleRefused();
};

void tst_RoadProjectFileV1::headerOnlyFile()
{
    QTemporaryDir dir;
    // Declared before the project that holds its address, so it is destroyed after it.
    ProjectDB recent;
    StdRoadProject p;
    p.setSTDRPDB(&recent);
    p.setProjectName(QStringLiteral("v1"));
    p.setProjectUrl(QUrl::fromLocalFile(dir.filePath("v1.zmsp")));
    QCOMPARE(p.createProjectFile(), 0);
    QVERIFY(p.getIsNewProject());
    const QStringList items = itemsOf(dir.filePath("v1.zmsp"));
    // Counts the whole file, keys and values alike, so an item added to or dropped from the header
    // fails here.
    QCOMPARE(items.size(), 16);
    QCOMPARE(items.at(1), QStringLiteral("Version 1.0\n"));
    QVERIFY(!items.contains(QStringLiteral("WarningProject\n")));
    QCOMPARE(recent.getNb(), 1);
    p.addNewStructure();
    QCOMPARE(p.openProjectFile(), 0);
    QCOMPARE(p.getStructNb(), 1);
    QCOMPARE(p.getStruct(0)->getLayerNb(), 0);
    // The "missing" folder is never made: create must return 1 rather than make the folder, and
    // open returns 1 for a path with no file.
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
    // The second save of the same project must update its record in the recent list, which still
    // counts one below, not two.
    QCOMPARE(p.saveProjectFile(), 0);
    QCOMPARE(recent.getNb(), 1);
    QCOMPARE(recent.getHour(0), p.getSaveHour());
    const QStringList items = itemsOf(dir.filePath("r.zmsp"));
    QVERIFY(!items.contains(QStringLiteral("AssiseLayer\n")));
    QVERIFY(!items.contains(QStringLiteral("Mech\n")));

    // A second project object, so what is compared below can only come from the file; it is given
    // no recent list.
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

// The file shares the project file's mechanical part and its rules: a value its cell would not take, or a key given
// twice (the project's texts among them), refuses the file with the key, the value and why, and the project open
// keeps what it had.
void tst_RoadProjectFileV1::valueOutsideItsRuleRefused_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("twice");
    // Only the beginning of the refusal, since the test compares with startsWith.
    QTest::addColumn<QString>("said");
    QTest::newRow("CAM 11") << "VACAM\n"
                            << "11" << false << "couche 1, « VACAM » : la valeur « 11 »";
    QTest::newRow("load option 3") << "OptionCharge\n"
                                   << "3" << false << "« OptionCharge » : la valeur « 3 »";
    QTest::newRow("service life 0.5") << "TraficService\n"
                                      << "0.5" << false << "« TraficService » : la valeur « 0.5 »";
    QTest::newRow("author given twice") << "NameAuthor\n"
                                        << "Autre" << true
                                        << "la clé « NameAuthor » est donnée deux fois, « Frost » puis « Autre »";
}

void tst_RoadProjectFileV1::valueOutsideItsRuleRefused()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, twice);
    QFETCH(QString, said);
    QTemporaryDir dir;
    StdRoadProject p;
    p.setProjectName(QStringLiteral("route"));
    p.setProjectAuthor(QStringLiteral("Frost"));
    p.setProjectUrl(QUrl::fromLocalFile(dir.filePath("r.zmsp")));
    p.addNewStructure();
    p.getStruct(0)->addLayer(0.08, 7315, 0.35, 0, QStringLiteral("autre"), 0, QStringLiteral("bb"),
                             QStringLiteral("bitum"), 15, 10, 1, 1);
    p.getStruct(0)->addLayer(10, 50, 0.35, 0, QStringLiteral("autre"), 0, QStringLiteral("pf"), QString(), 15, 10, 0,
                             3);
    // This and the settings below give the keys under test acceptable values, so the save succeeds
    // and the later refusal can only come from the one edit.
    p.getStruct(0)->getLayer(0)->getAVStdRoad()->setDblCAM(0.8);
    p.addNewJumelage();
    p.getJumelage(0)->setOptionJum(2);
    p.getJumelage(0)->setConfRayon(1);
    p.getJumelage(0)->setConfPression(1);
    p.getJumelage(0)->setRayon(0.15);
    p.getJumelage(0)->setPression(0.7);
    p.getJumelage(0)->majCharge();
    p.getTraficRoutier()->setService(20);
    QCOMPARE(p.saveProjectFile(), 0);
    const QString path = dir.filePath("r.zmsp");
    QStringList items = itemsOf(path);
    // The value follows its key. A missing key gives -1 + 1 = 0, which the next check rejects. For
    // a key written per layer, the first match is layer 1, hence "couche 1" in the expected text.
    const int at = items.indexOf(key) + 1;
    QVERIFY2(at > 0, qPrintable(key));
    if (twice) {
        // Past the head, which the file must begin with.
        const int later = items.indexOf(QStringLiteral("TraficMJA\n")) + 2;
        // Value first, then key at the same index: with TraficMJA at 30, later is 32, the value
        // goes to 32 and the key then pushes it to 33, leaving key before value and the existing
        // pairs unbroken.
        items.insert(later, value);
        items.insert(later, key);
    } else {
        items[at] = value;
    }
    {
        // The inner scope closes the file, flushing what was written, before the second project
        // reads it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        StringItemWriter w(&f);
        for (const QString &item : items)
            w << item;
    }

    StdRoadProject q;
    q.setProjectUrl(QUrl::fromLocalFile(path));
    // Differs from the author in the file, so a refused open that had already taken some texts
    // would show.
    q.setProjectAuthor(QStringLiteral("avant"));
    q.addNewJumelage();
    q.addNewStructure();
    const Structure *before = q.getStruct(0);
    // Code 4 is a file refused for its content, distinct from the 1 returned when the path can't
    // be opened.
    QCOMPARE(q.openProjectFile(), 4);
    QVERIFY2(q.lastReadRefusal().startsWith(said), qPrintable(q.lastReadRefusal()));
    // Compares pointers: the refused open must leave the very same structure object, not an equal
    // rebuilt one.
    QCOMPARE(q.getStruct(0), before);
    QCOMPARE(q.getProjectAuthor(), QStringLiteral("avant"));
}

QTEST_GUILESS_MAIN(tst_RoadProjectFileV1)
#include "tst_roadprojectfilev1.moc"
