#include "fileaddress.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class tst_FileAddress : public QObject
{
    Q_OBJECT

private slots:
    void filterExtensions_data();
    void filterExtensions();
    void resolve_data();
    void resolve();
};

namespace {
const QString STRUCTURE = QStringLiteral("Fichiers Structure (*.sru)");
const QString ALL = QStringLiteral("Tous les fichiers (*)");
const QStringList STRUCTURE_FILTERS{STRUCTURE, QStringLiteral("Fichiers data (*.dat)"),
                                    QStringLiteral("Fichiers Texte (*.txt)"), ALL};
} // namespace

void tst_FileAddress::filterExtensions_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one extension") << STRUCTURE << QStringList{"sru"};
    QTest::newRow("a letter before the parenthesis") << "Fichiers Trafic t (*.trt)" << QStringList{"trt"};
    QTest::newRow("every file") << ALL << QStringList{};
    QTest::newRow("several extensions") << "Images (*.png *.jpg)" << QStringList{"png", "jpg"};
    QTest::newRow("bare pattern") << "*.csv" << QStringList{"csv"};
    QTest::newRow("double extension") << "Archives (*.tar.gz)" << QStringList{"tar.gz"};
    QTest::newRow("any extension") << "Tout (*.*)" << QStringList{};
    QTest::newRow("wildcard in the extension") << "Textes (*.t?t)" << QStringList{};
    QTest::newRow("name pattern") << "Historique (historique*)" << QStringList{};
}

void tst_FileAddress::filterExtensions()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(FileAddress::filterExtensions(filter), expected);
}

// Each row: the name as the dialog reads it in a folder, the filter in force, the filters offered, and the file meant.
// The folder holds a subfolder "projets" and a subfolder "v1.2".
void tst_FileAddress::resolve_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no extension: the filter's") << "StructB6" << STRUCTURE << STRUCTURE_FILTERS << "StructB6.sru";
    QTest::newRow("the filter's extension already")
        << "StructB6.sru" << STRUCTURE << STRUCTURE_FILTERS << "StructB6.sru";
    QTest::newRow("the extension in capitals") << "StructB6.SRU" << STRUCTURE << STRUCTURE_FILTERS << "StructB6.SRU";
    QTest::newRow("another extension offered") << "StructB6.txt" << STRUCTURE << STRUCTURE_FILTERS << "StructB6.txt";
    QTest::newRow("a dot in the name") << "RN7 PR 3.250" << STRUCTURE << STRUCTURE_FILTERS << "RN7 PR 3.250.sru";
    QTest::newRow("a word after a dot") << "B6.v2" << STRUCTURE << STRUCTURE_FILTERS << "B6.v2.sru";
    QTest::newRow("a final dot") << "B6." << STRUCTURE << STRUCTURE_FILTERS << "B6.sru";
    QTest::newRow("a dot in the folder") << "v1.2/StructB6" << STRUCTURE << STRUCTURE_FILTERS << "v1.2/StructB6.sru";
    QTest::newRow("the extension alone is a name") << ".sru" << STRUCTURE << STRUCTURE_FILTERS << ".sru.sru";
    QTest::newRow("every file: as typed") << "StructB6" << ALL << STRUCTURE_FILTERS << "StructB6";
    QTest::newRow("every file, a dot in the name") << "B6.v2" << ALL << STRUCTURE_FILTERS << "B6.v2";
    QTest::newRow("several extensions: as typed")
        << "photo"
        << "Images (*.png *.jpg)" << QStringList{"Images (*.png *.jpg)", ALL} << "photo";
    QTest::newRow("an existing folder is entered")
        << "projets"
        << "Fichiers (*.zmsp)" << QStringList{"Fichiers (*.zmsp)", ALL} << "projets";
    QTest::newRow("only filter") << "teq987"
                                 << "Fichiers (*.csv)" << QStringList{"Fichiers (*.csv)"} << "teq987.csv";
    QTest::newRow("an extension the dialog does not offer")
        << "teq987.txt"
        << "Fichiers (*.csv)" << QStringList{"Fichiers (*.csv)"} << "teq987.txt.csv";
    QTest::newRow("double extension") << "sauvegarde"
                                      << "Archives (*.tar.gz)" << QStringList{"Archives (*.tar.gz)"}
                                      << "sauvegarde.tar.gz";
    QTest::newRow("double extension already")
        << "sauvegarde.tar.gz"
        << "Archives (*.tar.gz)" << QStringList{"Archives (*.tar.gz)"} << "sauvegarde.tar.gz";
    QTest::newRow("nothing typed") << "" << STRUCTURE << STRUCTURE_FILTERS << "";
}

void tst_FileAddress::resolve()
{
    QFETCH(QString, typed);
    QFETCH(QString, selected);
    QFETCH(QStringList, filters);
    QFETCH(QString, expected);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QVERIFY(QDir(tmp.path()).mkpath("projets"));
    QVERIFY(QDir(tmp.path()).mkpath("v1.2"));
    const QString folder = tmp.path() + '/';
    const QString path = typed.isEmpty() ? QString() : folder + typed;
    QCOMPARE(FileAddress::resolve(path, selected, filters), expected.isEmpty() ? QString() : folder + expected);
}

QTEST_GUILESS_MAIN(tst_FileAddress)
#include "tst_fileaddress.moc"
