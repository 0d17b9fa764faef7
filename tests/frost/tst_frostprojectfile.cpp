// The stand-alone frost project file: a whole project reads back field for field, a head-only file changes only the
// project texts, opening twice gives the same project, and a damaged file changes nothing.
#include "closeenough.h"
#include "frostproject.h"
#include "frostprojectfile.h"
#include "layer.h"
#include "mirtdolvemodel.h"
#include "qpf.h"
#include "specialmodel.h"
#include "stringitems.h"
#include "stringitemwriter.h"
#include "structure.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Fills the project with the values the tests look for after reading. The order counts: the
// default structure must exist before its layers are changed, and the special model before its
// points are added.
void fill(FrostProject &p)
{
    p.initDefaultStruct();
    p.setFrostProjectName(QStringLiteral("RN 7"));
    // The accent shows whether the file's encoding survives writing and reading.
    p.setFrostProjectAuthor(QStringLiteral("Élise"));
    p.setFrostProjectDescriptive(QStringLiteral("Déviation"));
    p.setFrostProjectWarning(QStringLiteral("Provisoire"));
    p.setStructureFrostTitle(QStringLiteral("Structure gel"));
    Structure *s = p.getStructure();
    s->getLayer(1)->setMateriau(QStringLiteral("GB3"));
    s->getLayer(1)->setMatNum(4);
    // The default structure has 2 here. With 1, a reader that left the default in place would be
    // noticed.
    s->setIndexLayerZpf(1);
    Qpf *q = p.getQpf();
    q->setConfigPlatForm(Qpf::SGnSGp);
    q->setIsHeavyRoadWay(true);
    // The tabs are part of a single value and must not split it into several items.
    q->setMatSGn(QStringLiteral("1\t2\t0"));
    q->setHn(0.3);
    q->setAn(12.0);
    q->setHp(0.25);
    q->setPSGp(0.2);
    q->setE(0.45);
    // getSpecialModel() gives null until the special model has been chosen once, so this comes
    // before the points.
    p.setIsSpecialModel(true);
    SpecialModel *m = p.getSpecialModel();
    // Two points are needed for the file to be readable: valueRefused shows that a profile
    // announcing a single one is refused.
    m->insertPointInit(0, 0.0, 2.0);
    m->insertPointInit(1, 3.5, 12.0);
    m->insertPointBase(0, 0.0, 10.0);
    m->setIsSeriePointsSurface(true);
    m->insertPointSurface(0, 0.0, -1.0);
    m->insertPointSurface(1, 10.0, -6.5);
    m->setIsValide(true);
}

// A key ends in a line feed and its value is the next item, so the tests find a value at
// indexOf(key) + 1. A file that cannot be opened gives an empty list.
QStringList itemsOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? stringitems::ofBytes(f.readAll()) : QStringList();
}

// Writes through StringItemWriter, so that an altered file differs in its items and not in how
// they are encoded. The file is closed on return and can be opened at once by the caller.
void writeItems(const QString &path, const QStringList &items)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    StringItemWriter out(&f);
    for (const QString &item : items)
        out << item;
}

} // namespace

class TestFrostProjectFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this first and skips the tests if it fails. All tests share the directory, so
    // each uses file names of its own.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void roundTrip();
    void headOnly();
    void damaged_data();
    void damaged();
    void kcrKept();
    void valueRefused_data();
    void valueRefused();
    void unwritable();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

// Saved, opened into a project that already holds a structure, opened again: the same project each time, the weather
// and Ki (not in this file) kept.
void TestFrostProjectFile::roundTrip()
{
    FrostProject source;
    fill(source);
    source.setFrostProjectUrl(path("gel.zmgp"));
    QVERIFY(source.saveProjectFile());
    const QStringList items = itemsOf(path("gel.zmgp"));
    // The keys carry their line feed, while the value "Structure gel" has none.
    QCOMPARE(items.mid(0, 4), (QStringList{"Vorel2\n", "Version 1.0\n", "Title\n", "Structure gel"}));
    QVERIFY(!items.contains(QStringLiteral("Ki\n")));
    QVERIFY(!items.contains(QStringLiteral("Frost\n")));

    FrostProject target;
    // The target gets four layers of its own, so that layers added to them instead of replacing
    // them would count eight.
    target.initDefaultStruct();
    target.setKi(0.8);
    target.setFrostProjectUrl(path("gel.zmgp"));
    // The second pass opens the file into a project already filled from it: lists that were not
    // emptied first would hold four points instead of two.
    for (int pass = 0; pass < 2; ++pass) {
        QVERIFY(target.openProjectFile());
        QVERIFY(!target.getIsNewProject());
        QCOMPARE(target.getFrostProjectName(), QStringLiteral("RN 7"));
        QCOMPARE(target.getFrostProjectAuthor(), QStringLiteral("Élise"));
        QCOMPARE(target.getFrostProjectDescriptive(), QStringLiteral("Déviation"));
        QCOMPARE(target.getFrostProjectWarning(), QStringLiteral("Provisoire"));
        QCOMPARE(target.getFrostStructureTitle(), QStringLiteral("Structure gel"));
        QCOMPARE(target.saveDate(), source.saveDate());
        QCOMPARE(target.saveHour(), source.saveHour());
        const Structure *s = target.getStructure();
        QCOMPARE(s->getLayerNb(), 4);
        QCOMPARE(s->getIndexLayerZpf(), 1);
        QCOMPARE(s->getLayer(1)->getMateriau(), QStringLiteral("GB3"));
        QCOMPARE(s->getLayer(1)->getMatNum(), 4);
        QCOMPARE_NEAR(s->getLayer(0)->getEpaisseur(), 0.08, 1e-12, "written as 0.08");
        const Qpf *q = target.getQpf();
        QCOMPARE(q->getConfigPlatForm(), int(Qpf::SGnSGp));
        QCOMPARE(q->getMatSGn(), QStringLiteral("1\t2\t0"));
        QCOMPARE_NEAR(q->getHn(), 0.3, 1e-12, "written with 6 significant digits");
        // With six significant digits, a value below 1000 is off by at most 0.0005, which the
        // tolerance of 0.001 covers.
        QCOMPARE_NEAR(q->getQpf(), source.getQpf()->getQpf(), 1e-3, "stored result, 6 significant digits");
        QVERIFY(target.getIsSpecialModel());
        QCOMPARE(target.getSpecialModel()->tabTempSurface().size(), 2);
        QCOMPARE(target.getSpecialModel()->tabTempInit().size(), 2);
        QVERIFY(target.getSpecialModel()->getIsValide());
        QCOMPARE_NEAR(target.getKi(), 0.8, 0.0, "Ki is not in this file");
    }
}

// A created file holds the head only: opening it sets the texts and dates and leaves the structure alone.
void TestFrostProjectFile::headOnly()
{
    FrostProject source;
    source.setFrostProjectName(QStringLiteral("Nouveau"));
    source.setFrostProjectUrl(path("tete.zmgp"));
    QVERIFY(source.createProjectFile());
    QVERIFY(source.getIsNewProject());
    // A project starts with no layers, so these four come from createProjectFile().
    QCOMPARE(source.getStructure()->getLayerNb(), 4); // the default structure
    const QStringList items = itemsOf(path("tete.zmgp"));
    // In a whole file "Title" is the third item, as roundTrip shows; a head has no such key.
    QCOMPARE(items.size(), 16);
    QVERIFY(!items.contains(QStringLiteral("Title\n")));

    FrostProject target;
    target.initDefaultStruct();
    // Moved off the default 2, because the count of four layers alone would not reveal a structure
    // reset to the default.
    target.getStructure()->setIndexLayerZpf(1);
    target.setFrostProjectUrl(path("tete.zmgp"));
    QVERIFY(target.openProjectFile());
    QCOMPARE(target.getFrostProjectName(), QStringLiteral("Nouveau"));
    QCOMPARE(target.creationDate(), source.creationDate());
    QCOMPARE(target.getStructure()->getIndexLayerZpf(), 1);
    QCOMPARE(target.getStructure()->getLayerNb(), 4);
}

void TestFrostProjectFile::damaged_data()
{
    QTest::addColumn<int>("cut"); // items kept from the whole file; -1: a platform index naming no layer
    // Kcr's key is item 21 counted from 1 and its value item 22, so the file ends on a complete
    // pair and still must be refused.
    QTest::newRow("cut right after Kcr") << 22;
    QTest::newRow("cut inside a layer") << 40;
    QTest::newRow("cut before the special model") << 100;
    // Like -1, this is a mark and not a count: damaged() looks up the "IsValideTemp" key and cuts
    // just before it, so the row does not depend on the number of items ahead.
    QTest::newRow("cut inside the special model") << -2;
    QTest::newRow("platform index past the layers") << -1;
}

void TestFrostProjectFile::damaged()
{
    QFETCH(int, cut);
    FrostProject source;
    fill(source);
    source.setFrostProjectUrl(path("whole.zmgp"));
    QVERIFY(source.saveProjectFile());
    QStringList items = itemsOf(path("whole.zmgp"));
    // The structure has four layers, so 7 points past the last one while the rest of the file
    // stays whole.
    if (cut == -1)
        items[items.indexOf(QStringLiteral("IndexLayerZpfStructure\n")) + 1] = QStringLiteral("7");
    else if (cut == -2)
        items = items.mid(0, items.indexOf(QStringLiteral("IsValideTemp\n")));
    else
        items = items.mid(0, cut);
    writeItems(path("damaged.zmgp"), items);

    FrostProject target;
    target.initDefaultStruct();
    target.setFrostProjectName(QStringLiteral("avant"));
    // Kept as a pointer: after the refusal the project must hold the very same object, not an
    // equal copy.
    const Structure *before = target.getStructure();
    target.setFrostProjectUrl(path("damaged.zmgp"));
    QVERIFY(!target.openProjectFile());
    QCOMPARE(target.getFrostProjectName(), QStringLiteral("avant"));
    QCOMPARE(target.getStructure(), before);
    // The file would have brought 1, or 7 in the altered row; 2 is the target's own default.
    QCOMPARE(before->getIndexLayerZpf(), 2);
    QVERIFY(!target.getIsSpecialModel());
}

// Kcr, which this file is read with, is written by it: saved, opened, saved again and opened, it stays the value
// typed, with all its digits. A file written before Kcr was kept leaves the project's Kcr as it was.
void TestFrostProjectFile::kcrKept()
{
    FrostProject source;
    fill(source);
    // Ten digits on purpose: written with six, it would come back as 0.612346 and fail the exact
    // comparisons below.
    source.getMirtDolveModel()->setA(0.6123456789);
    source.setFrostProjectUrl(path("kcr.zmgp"));
    QVERIFY(source.saveProjectFile());
    QStringList items = itemsOf(path("kcr.zmgp"));
    const int at = items.indexOf(QStringLiteral("KcrMirtDolve\n"));
    QVERIFY(at > 0);
    QCOMPARE(items.at(at + 1), QStringLiteral("0.6123456789"));

    FrostProject middle;
    middle.setFrostProjectUrl(path("kcr.zmgp"));
    QVERIFY(middle.openProjectFile());
    QCOMPARE_NEAR(middle.getMirtDolveModel()->getA(), 0.6123456789, 0.0, "written with every digit");
    // This project never had its Kcr set by hand, so what it saves is what it read. A loss of
    // digits in either direction would show in the last project.
    middle.setFrostProjectUrl(path("kcr-again.zmgp"));
    QVERIFY(middle.saveProjectFile());
    FrostProject last;
    last.setFrostProjectUrl(path("kcr-again.zmgp"));
    QVERIFY(last.openProjectFile());
    QCOMPARE_NEAR(last.getMirtDolveModel()->getA(), 0.6123456789, 0.0, "saved again with every digit");

    // Removes the key and its value, items at and at + 1, since the end of the range is not
    // included. What is left is like a file written before Kcr was kept.
    items.erase(items.begin() + at, items.begin() + at + 2);
    writeItems(path("older.zmgp"), items);
    FrostProject older;
    older.getMirtDolveModel()->setA(0.55);
    older.setFrostProjectUrl(path("older.zmgp"));
    QVERIFY(older.openProjectFile());
    QCOMPARE_NEAR(older.getMirtDolveModel()->getA(), 0.55, 0.0, "no Kcr in the file");
    QCOMPARE(older.getStructure()->getLayerNb(), 4);
}

// A value beyond its bounds, or Kcr given twice, refuses the whole file with its reason; the project keeps what it
// held.
void TestFrostProjectFile::valueRefused_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value"); // empty: the key and its value given twice
    QTest::addColumn<QString>("said");
    // The message counts items from 1 and names the value, not the key: the key is at index 20 of
    // the list, its value at index 21, hence n°22.
    QTest::newRow("Kcr 1e308")
        << "KcrMirtDolve"
        << "1e308"
        << "KcrMirtDolve (élément n°22) : la valeur « 1e308 » est hors de l'intervalle [0,3 ; 3]";
    QTest::newRow("Kcr 0") << "KcrMirtDolve"
                           << "0"
                           << "la valeur « 0 » est hors de l'intervalle [0,3 ; 3]";
    QTest::newRow("Kcr twice") << "KcrMirtDolve"
                               << ""
                               << "la clé « KcrMirtDolve » est donnée deux fois, aux éléments n°21 et n°23";
    // Only the start of the message is compared, which leaves the item's number open.
    QTest::newRow("A 0.2") << "ATemp"
                           << "0.2"
                           << "ATemp (élément n°";
    QTest::newRow("B 60") << "BTemp"
                          << "60"
                          << "la valeur « 60 » est hors de l'intervalle [-50 ; 50]";
    // The count is changed to 1 while the file still holds two points; the announced count is what
    // the refusal names.
    QTest::newRow("initial profile of one point") << "PointsInitNbTemp"
                                                  << "1"
                                                  << "annonce 1 point";
}

void TestFrostProjectFile::valueRefused()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, said);
    FrostProject source;
    fill(source);
    source.setFrostProjectUrl(path("bounds.zmgp"));
    QVERIFY(source.saveProjectFile());
    QStringList items = itemsOf(path("bounds.zmgp"));
    const int at = items.indexOf(key + QLatin1Char('\n'));
    QVERIFY2(at > 0, qPrintable(key));
    // Both inserts use the same place, so the value goes in first and the key then pushes it back.
    // With the key at index 20, the copy lands at 22 and 23, which the message counts as key n°23.
    if (value.isEmpty()) {
        items.insert(at + 2, items.at(at + 1));
        items.insert(at + 2, items.at(at));
    } else {
        items[at + 1] = value;
    }
    writeItems(path("refused.zmgp"), items);

    QString refusal;
    FrostProject target;
    target.initDefaultStruct();
    target.setFrostProjectName(QStringLiteral("avant"));
    // A value within the bounds and different from those in the file, so that a Kcr taken over
    // before the refusal would be seen.
    target.getMirtDolveModel()->setA(0.55);
    const Structure *before = target.getStructure();
    // read() is called directly for its result code and its reason; openProjectFile() below gives
    // just a bool. The checks after both calls cover the two ways of opening.
    QCOMPARE(FrostProjectFile::read(target, path("refused.zmgp"), &refusal), int(FrostProjectFile::Damaged));
    QVERIFY2(refusal.contains(said), qPrintable(refusal));
    target.setFrostProjectUrl(path("refused.zmgp"));
    QVERIFY(!target.openProjectFile());
    QCOMPARE(target.getFrostProjectName(), QStringLiteral("avant"));
    QCOMPARE(target.getStructure(), before);
    QCOMPARE(target.getMirtDolveModel()->getA(), 0.55);
    QVERIFY(!target.getIsSpecialModel());
}

// With a missing parent directory, saving, creating and opening each return false, and no
// directory is made along the way.
void TestFrostProjectFile::unwritable()
{
    FrostProject p;
    fill(p);
    p.setFrostProjectUrl(path("no/such/dir/p.zmgp"));
    QVERIFY(!p.saveProjectFile());
    QVERIFY(!p.createProjectFile());
    QVERIFY(!p.openProjectFile());
    QVERIFY(!QFile::exists(path("no")));
}

QTEST_GUILESS_MAIN(TestFrostProjectFile)
#include "tst_frostprojectfile.moc"
