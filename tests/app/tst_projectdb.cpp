/*
 * Exercises the list of recent projects: its order after adding, inserting, moving and removing,
 * its lookup by path, its change signal and its answer to indices outside the list. Several tests
 * fill a list whose four fields share a number, change it, and let checkAligned confirm that the
 * fields moved together. The last test hands a list to a road project and compares the default
 * file name that results. Each test makes its own ProjectDB, so none relies on another having run.
 */
#include "projectdb.h"
#include "stdroadproject.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test calls the private slots in declaration order, and runs a slot once per row of the slot
// that has the same name plus "_data".
class tst_ProjectDB : public QObject
{
    Q_OBJECT

private slots:
    void insertAndAddOrder();
    void moveToZero_data();
    void moveToZero();
    void findPath_data();
    void findPath();
    void outOfRangeIsHarmless();
    void removeEntry();
    void roadProjectSeesTheRecentCount_data();
    void roadProjectSeesTheRecentCount();
};

namespace {
// Entry i has name "n<i>", path "/p/<i>.zmsp", hour "h<i>", date "d<i>".
void fill(ProjectDB &db, int count)
{
    for (int i = 0; i < count; ++i)
        db.add(QString("n%1").arg(i), QString("/p/%1.zmsp").arg(i), QString("h%1").arg(i), QString("d%1").arg(i));
}

QStringList names(const ProjectDB &db)
{
    QStringList all;
    for (int i = 0; i < db.getNb(); ++i)
        all << db.getName(i);
    return all;
}

// The four fields of every entry must still belong together.
void checkAligned(const ProjectDB &db)
{
    for (int i = 0; i < db.getNb(); ++i) {
        // The number comes from the name and not from i, so the check holds after a reorder: "n3"
        // at index 0 gives "3" and asks for "/p/3.zmsp", "h3" and "d3".
        const QString k = db.getName(i).mid(1);
        QCOMPARE(db.getPath(i), QString("/p/%1.zmsp").arg(k));
        QCOMPARE(db.getHour(i), "h" + k);
        QCOMPARE(db.getDate(i), "d" + k);
    }
}
} // namespace

void tst_ProjectDB::insertAndAddOrder()
{
    ProjectDB db;
    QSignalSpy spy(&db, &ProjectDB::changed);
    db.add("n1", "/p/1.zmsp", "h1", "d1");
    db.add("n2", "/p/2.zmsp", "h2", "d2");
    // insert goes to the front while add appends, so the entry given last must come out first.
    db.insert("n0", "/p/0.zmsp", "h0", "d0");
    QCOMPARE(names(db), (QStringList{"n0", "n1", "n2"}));
    checkAligned(db);
    QCOMPARE(spy.count(), 3);
}

void tst_ProjectDB::moveToZero_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("index 3") << 3 << QStringList{"n3", "n0", "n1", "n2", "n4"};
    QTest::newRow("last") << 4 << QStringList{"n4", "n0", "n1", "n2", "n3"};
    QTest::newRow("already first") << 0 << QStringList{"n0", "n1", "n2", "n3", "n4"};
    // Five entries end at index 4, so 5 is the first index past the end; the list must stay as it
    // was.
    QTest::newRow("out of range") << 5 << QStringList{"n0", "n1", "n2", "n3", "n4"};
    QTest::newRow("negative") << -1 << QStringList{"n0", "n1", "n2", "n3", "n4"};
}

void tst_ProjectDB::moveToZero()
{
    QFETCH(int, index);
    QFETCH(QStringList, expected);
    ProjectDB db;
    fill(db, 5);
    db.moveToZero(index);
    QCOMPARE(names(db), expected);
    checkAligned(db);
}

void tst_ProjectDB::findPath_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("searched");
    QTest::addColumn<int>("expected");
    // The path part of a file URL has a slash before the drive letter, so the lookup must match
    // that form with the stored one.
    QTest::newRow("drive address form finds the stored path") << "C:/a.zmsp"
                                                              << "/C:/a.zmsp" << 1;
    QTest::newRow("case matters") << "C:/a.zmsp"
                                  << "c:/a.zmsp" << -1;
    QTest::newRow("absolute path of this system") << "/home/u/a.zmsp"
                                                  << "/home/u/a.zmsp" << 1;
    QTest::newRow("not listed") << "/home/u/a.zmsp"
                                << "/home/u/b.zmsp" << -1;
}

void tst_ProjectDB::findPath()
{
    QFETCH(QString, stored);
    QFETCH(QString, searched);
    QFETCH(int, expected);
    ProjectDB db;
    // Takes index 0, so that a hit on the target is 1 and cannot be mistaken for a zero default.
    db.add("other", "/x/other.zmsp", "", "");
    db.add("target", stored, "", "");
    QCOMPARE(db.findPath(searched), expected);
}

void tst_ProjectDB::outOfRangeIsHarmless()
{
    ProjectDB db;
    fill(db, 2);
    // Created after fill, whose own additions would otherwise be counted.
    QSignalSpy spy(&db, &ProjectDB::changed);
    // Below the list, exactly at its count of 2, and far beyond it.
    for (int index : {-1, 2, 100}) {
        QCOMPARE(db.getName(index), QString());
        QCOMPARE(db.getPath(index), QString());
        QCOMPARE(db.getHour(index), QString());
        QCOMPARE(db.getDate(index), QString());
        db.setName(index, "x");
        db.setPath(index, "x");
        db.setHour(index, "x");
        db.setDate(index, "x");
        db.removeEntry(index);
    }
    QCOMPARE(db.getNb(), 2);
    checkAligned(db);
    QCOMPARE(spy.count(), 0);
}

void tst_ProjectDB::removeEntry()
{
    ProjectDB db;
    fill(db, 4);
    db.removeEntry(1);
    QCOMPARE(names(db), (QStringList{"n0", "n2", "n3"}));
    checkAligned(db);
}

QTEST_GUILESS_MAIN(tst_ProjectDB)
// The road project reads the list it is given through its typed interface: with an empty list the first project is
// "projet.zmsp", once the list holds a project the default name is numbered, and an object that is not a recent
// list counts as an empty one.
void tst_ProjectDB::roadProjectSeesTheRecentCount_data()
{
    QTest::addColumn<int>("listed");
    QTest::addColumn<bool>("realList");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty list") << 0 << true << QStringLiteral("projet.zmsp");
    QTest::newRow("one recent project") << 1 << true << QStringLiteral("projet0001.zmsp");
    QTest::newRow("three recent projects") << 3 << true << QStringLiteral("projet0001.zmsp");
    QTest::newRow("not a recent list") << 0 << false << QStringLiteral("projet.zmsp");
}

void tst_ProjectDB::roadProjectSeesTheRecentCount()
{
    QFETCH(int, listed);
    QFETCH(bool, realList);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // The list and the plain object are declared before the project, so they outlive it and the
    // pointer it was given stays valid.
    ProjectDB db;
    fill(db, listed);
    QObject other;
    StdRoadProject project;
    project.setSTDRPDB(realList ? static_cast<QObject *>(&db) : &other);
    project.initProjectUrl();
    const QString name = project.getProjectUrl().fileName();
    // The current directory belongs to the whole process. It is restored before QCOMPARE, which
    // returns from the function on failure, and before the temporary directory is removed.
    QDir::setCurrent(previous);
    QCOMPARE(name, expected);
}

#include "tst_projectdb.moc"
