/*
 * Checks how a name typed in a file dialog becomes the path that is written or opened. The first
 * two tests cover the groundwork: the extensions a dialog filter stands for, and whether a name
 * already carries one. The last two give whole paths to forSaving and forOpening with the filter
 * in force and the filters offered. They work in a temporary folder made anew for each row,
 * because the answer can depend on which files and folders exist there.
 */
#include "fileaddress.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test pairs each test with the _data slot of the same name and runs it once a row. Renaming
// only one of the two would leave the QFETCH calls without their columns.
class tst_FileAddress : public QObject
{
    Q_OBJECT

private slots:
    void filterExtensions_data();
    void filterExtensions();
    void hasExtension_data();
    void hasExtension();
    void forSaving_data();
    void forSaving();
    void forOpening_data();
    void forOpening();
};

namespace {
const QString STRUCTURE = QStringLiteral("Fichiers Structure (*.sru)");
const QString ALL = QStringLiteral("Tous les fichiers (*)");
// The order counts: when the filter in force gives no extension, the first one in this list is
// used, here sru. The list copies the two constants above, so it has to be defined after them.
const QStringList STRUCTURE_FILTERS{STRUCTURE, QStringLiteral("Fichiers data (*.dat)"),
                                    QStringLiteral("Fichiers Texte (*.txt)"), ALL};
} // namespace

// An empty list means the filter fixes no extension that could be added to a name. That holds for
// "*" and "*.*", but also for a wildcard inside the extension and for a pattern on the name only.
void tst_FileAddress::filterExtensions_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one extension") << STRUCTURE << QStringList{"sru"};
    // The description must not be read as a pattern: the "t" standing before the parenthesis is no
    // extension.
    QTest::newRow("a letter before the parenthesis") << "Fichiers Trafic t (*.trt)" << QStringList{"trt"};
    QTest::newRow("every file") << ALL << QStringList{};
    QTest::newRow("several extensions") << "Images (*.png *.jpg)" << QStringList{"png", "jpg"};
    QTest::newRow("bare pattern") << "*.csv" << QStringList{"csv"};
    // Everything after "*." is kept, so the result is "tar.gz" and not just "gz".
    QTest::newRow("double extension") << "Archives (*.tar.gz)" << QStringList{"tar.gz"};
    QTest::newRow("any extension") << "Tout (*.*)" << QStringList{};
    QTest::newRow("wildcard in the extension") << "Textes (*.t?t)" << QStringList{};
    QTest::newRow("name pattern") << "Historique (historique*)" << QStringList{};
}

void tst_FileAddress::filterExtensions()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    // The comparison includes the order, png before jpg, which matters since forSaving adds the
    // first one.
    QCOMPARE(FileAddress::filterExtensions(filter), expected);
}

// What follows the last dot counts as an extension when it holds a letter and no space and
// something stands before the dot. So "v2" is one, while the "250" of "3.250" is part of a number
// in the name, and "250 m" fails because of its space.
void tst_FileAddress::hasExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    QTest::newRow("an extension") << "StructB6.sru" << true;
    QTest::newRow("the last one counts") << "sauvegarde.tar.gz" << true;
    QTest::newRow("letters and digits") << "B6.v2" << true;
    QTest::newRow("none") << "StructB6" << false;
    QTest::newRow("digits only") << "RN7 PR 3.250" << false;
    QTest::newRow("a space after the dot") << "PR 3.250 m" << false;
    QTest::newRow("a final dot") << "B6." << false;
    QTest::newRow("a leading dot only") << ".sru" << false;
}

void tst_FileAddress::hasExtension()
{
    QFETCH(QString, name);
    QFETCH(bool, expected);
    QCOMPARE(FileAddress::hasExtension(name), expected);
}

// Each row: the name as the dialog reads it in a folder, the filter in force, the filters offered, whether the file is
// read back only under the dialog's own extensions, and the file written. The folder holds a subfolder "projets" and
// a subfolder "v1.2".
void tst_FileAddress::forSaving_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<bool>("ownOnly");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no extension: the filter's")
        << "StructB6" << STRUCTURE << STRUCTURE_FILTERS << false << "StructB6.sru";
    QTest::newRow("the filter's extension already")
        << "StructB6.sru" << STRUCTURE << STRUCTURE_FILTERS << false << "StructB6.sru";
    // Without the own-only restriction the case of the extension is ignored, so nothing is added;
    // the own-only row with the same name expects "StructB6.SRU.sru".
    QTest::newRow("the extension in capitals")
        << "StructB6.SRU" << STRUCTURE << STRUCTURE_FILTERS << false << "StructB6.SRU";
    QTest::newRow("another extension offered")
        << "StructB6.txt" << STRUCTURE << STRUCTURE_FILTERS << false << "StructB6.txt";
    QTest::newRow("a dot and digits in the name")
        << "RN7 PR 3.250" << STRUCTURE << STRUCTURE_FILTERS << false << "RN7 PR 3.250.sru";
    QTest::newRow("a dot and a spaced word in the name")
        << "PR 3.250 m" << STRUCTURE << STRUCTURE_FILTERS << false << "PR 3.250 m.sru";
    // "v2" passes as an extension, so the name is left as the user typed it, although no filter
    // offers it.
    QTest::newRow("an extension the dialog does not offer: the user's")
        << "B6.v2" << STRUCTURE << STRUCTURE_FILTERS << false << "B6.v2";
    // The final dot is reused: the result has one dot, not "B6..sru".
    QTest::newRow("a final dot") << "B6." << STRUCTURE << STRUCTURE_FILTERS << false << "B6.sru";
    // Only the file name is searched for an extension; the dot of the folder "v1.2" must not make
    // "StructB6" look complete.
    QTest::newRow("a dot in the folder") << "v1.2/StructB6" << STRUCTURE << STRUCTURE_FILTERS << false
                                         << "v1.2/StructB6.sru";
    QTest::newRow("the extension alone is a name") << ".sru" << STRUCTURE << STRUCTURE_FILTERS << false << ".sru.sru";
    QTest::newRow("every file: the dialog's first extension")
        << "StructB6" << ALL << STRUCTURE_FILTERS << false << "StructB6.sru";
    // The filter for every file gives nothing to add, so the list is searched in order and txt
    // comes before sru.
    QTest::newRow("every file first: the first extension after it")
        << "teqs2" << ALL << QStringList{ALL, "Fichiers Texte (*.txt)", STRUCTURE} << false << "teqs2.txt";
    QTest::newRow("every file, an extension typed") << "B6.v2" << ALL << STRUCTURE_FILTERS << false << "B6.v2";
    QTest::newRow("every file alone: as typed") << "notes" << ALL << QStringList{ALL} << false << "notes";
    QTest::newRow("several extensions: the first")
        << "photo"
        << "Images (*.png *.jpg)" << QStringList{"Images (*.png *.jpg)", ALL} << false << "photo.png";
    // The folder "projets" exists when the row runs, so its path comes back without ".zmsp" and
    // the dialog can go into it.
    QTest::newRow("an existing folder is entered")
        << "projets"
        << "Fichiers (*.zmsp)" << QStringList{"Fichiers (*.zmsp)", ALL} << false << "projets";
    QTest::newRow("only filter") << "teq987"
                                 << "Fichiers (*.csv)" << QStringList{"Fichiers (*.csv)", ALL} << false << "teq987.csv";
    QTest::newRow("an extension typed stays")
        << "x.txt"
        << "Fichiers (*.csv)" << QStringList{"Fichiers (*.csv)", ALL} << false << "x.txt";
    QTest::newRow("double extension") << "sauvegarde"
                                      << "Archives (*.tar.gz)" << QStringList{"Archives (*.tar.gz)"} << false
                                      << "sauvegarde.tar.gz";
    QTest::newRow("double extension already")
        << "sauvegarde.tar.gz"
        << "Archives (*.tar.gz)" << QStringList{"Archives (*.tar.gz)"} << false << "sauvegarde.tar.gz";
    QTest::newRow("nothing typed") << "" << STRUCTURE << STRUCTURE_FILTERS << false << "";
    // A reader that takes only the dialog's own extensions, as written.
    QTest::newRow("own only: an own extension")
        << "StructB6.txt" << STRUCTURE << STRUCTURE_FILTERS << true << "StructB6.txt";
    QTest::newRow("own only: no extension") << "StructB6" << ALL << STRUCTURE_FILTERS << true << "StructB6.sru";
    // "PR12" would pass as an extension elsewhere, but a file so named could not be read back
    // here, so the filter's extension is added after it.
    QTest::newRow("own only: a word after a dot")
        << "RN7.PR12" << STRUCTURE << STRUCTURE_FILTERS << true << "RN7.PR12.sru";
    QTest::newRow("own only: in capitals")
        << "StructB6.SRU" << STRUCTURE << STRUCTURE_FILTERS << true << "StructB6.SRU.sru";
    QTest::newRow("own only: under every file") << "B6.csv" << ALL << STRUCTURE_FILTERS << true << "B6.csv.sru";
    QTest::newRow("own only: a final dot") << "B6." << STRUCTURE << STRUCTURE_FILTERS << true << "B6.sru";
}

void tst_FileAddress::forSaving()
{
    QFETCH(QString, typed);
    QFETCH(QString, selected);
    QFETCH(QStringList, filters);
    QFETCH(bool, ownOnly);
    QFETCH(QString, expected);

    // A new folder for each row, deleted with everything in it when the variable goes out of
    // scope, so no row sees another's files.
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // Both subfolders are made for every row; the row that types "projets" relies on the folder
    // really being there.
    QVERIFY(QDir(tmp.path()).mkpath("projets"));
    QVERIFY(QDir(tmp.path()).mkpath("v1.2"));
    const QString folder = tmp.path() + '/';
    // An empty name is passed as an empty path. With the folder put in front it would be the path
    // of an existing folder, which is another case.
    const QString path = typed.isEmpty() ? QString() : folder + typed;
    QCOMPARE(FileAddress::forSaving(path, selected, filters, ownOnly),
             expected.isEmpty() ? QString() : folder + expected);
}

// Each row: the files in the folder, the name typed, the filter in force and the file opened (the name as typed when
// none is there).
void tst_FileAddress::forOpening_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QString>("expected");

    // The filter for every file comes first here, as opposed to STRUCTURE_FILTERS, so these rows
    // show the name being tried as typed and then with car, txt and dat in turn.
    const QString load = QStringLiteral("Fichiers Load (*.car)");
    const QStringList loadFilters{ALL, load, "Fichiers Texte (*.txt)", "Fichiers data (*.dat)"};
    QTest::newRow("every file: with the dialog's extensions")
        << QStringList{"ChargeB7.car"} << "ChargeB7" << ALL << loadFilters << "ChargeB7.car";
    // Both files exist and dat is created first, yet car is expected: the order of the filters
    // decides, not that of the files.
    QTest::newRow("every file: in the dialog's order")
        << QStringList{"ChargeB7.dat", "ChargeB7.car"} << "ChargeB7" << ALL << loadFilters << "ChargeB7.car";
    QTest::newRow("every file: as typed first")
        << QStringList{"ChargeB7", "ChargeB7.car"} << "ChargeB7" << ALL << loadFilters << "ChargeB7";
    // With a definite filter and no extension typed, the filter's extension is tried before the
    // bare name, even though both files are there.
    QTest::newRow("the filter's extension")
        << QStringList{"StructB6.sru", "StructB6"} << "StructB6" << STRUCTURE << STRUCTURE_FILTERS << "StructB6.sru";
    QTest::newRow("as typed where the filter's is not there")
        << QStringList{"notes"} << "notes" << STRUCTURE << STRUCTURE_FILTERS << "notes";
    QTest::newRow("another filter's extension")
        << QStringList{"StructB6.txt"} << "StructB6" << STRUCTURE << STRUCTURE_FILTERS << "StructB6.txt";
    // A typed extension reverses that order: "B6.v2" itself wins over "B6.v2.sru", which is taken
    // in the next row only because the first is missing.
    QTest::newRow("an extension typed, the file there")
        << QStringList{"B6.v2", "B6.v2.sru"} << "B6.v2" << STRUCTURE << STRUCTURE_FILTERS << "B6.v2";
    QTest::newRow("an extension typed, saved with the filter's")
        << QStringList{"B6.v2.sru"} << "B6.v2" << STRUCTURE << STRUCTURE_FILTERS << "B6.v2.sru";
    QTest::newRow("a dot and digits in the name")
        << QStringList{"PR 3.250.sru"} << "PR 3.250" << STRUCTURE << STRUCTURE_FILTERS << "PR 3.250.sru";
    QTest::newRow("nothing there: as typed") << QStringList{} << "absent" << STRUCTURE << STRUCTURE_FILTERS << "absent";
    // The name typed is that of a folder, which the test makes for every row, and it wins over the
    // file "projets.sru".
    QTest::newRow("a folder of that name")
        << QStringList{"projets.sru"} << "projets" << STRUCTURE << STRUCTURE_FILTERS << "projets";
}

void tst_FileAddress::forOpening()
{
    QFETCH(QStringList, files);
    QFETCH(QString, typed);
    QFETCH(QString, selected);
    QFETCH(QStringList, filters);
    QFETCH(QString, expected);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QVERIFY(QDir(tmp.path()).mkpath("projets"));
    const QString folder = tmp.path() + '/';
    for (const QString &file : files) {
        // Opening for writing creates an empty file, and the destructor closes it at the end of
        // each turn. Its contents play no part, only its presence.
        QFile f(folder + file);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(FileAddress::forOpening(folder + typed, selected, filters), folder + expected);
}

// No window is needed, since the dialog's side is played by the strings in the rows; a
// QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_FileAddress)
#include "tst_fileaddress.moc"
