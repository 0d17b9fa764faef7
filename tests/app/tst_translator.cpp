#include "translator.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The catalogue built from translations/vorel2_en.ts is embedded in the program's resources (linked in here) and is
// also available as a file, BUILT_CATALOGUE, to place in the folders the translator searches.
class tst_Translator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void directorySearch_data();
    void directorySearch();
    void switchLanguage();
    void selectingEnglishTwice();
    void frenchAtStartOnlyNotifies();
    void qtButtonsFollowTheLanguage();
    void fileDialogsFollowTheLanguage();

private:
    static QString tr_(const char *source) { return QCoreApplication::translate("Home", source); }
    QScopedPointer<QTemporaryDir> m_cwd;
    QString m_oldCwd;
};

void tst_Translator::init()
{
    m_cwd.reset(new QTemporaryDir);
    m_oldCwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_cwd->path()));
}

void tst_Translator::cleanup()
{
    QDir::setCurrent(m_oldCwd);
    m_cwd.reset();
}

void tst_Translator::directorySearch_data()
{
    QTest::addColumn<QStringList>("foldersWithCatalogue");
    QTest::addColumn<QString>("expected");
    QTest::newRow("debug") << QStringList{"debug", "release", "translations"} << "debug";
    QTest::newRow("release") << QStringList{"release", "translations"} << "release";
    QTest::newRow("translations") << QStringList{"translations"} << "translations";
    QTest::newRow("none: the embedded catalogue") << QStringList{} << "";
}

void tst_Translator::directorySearch()
{
    QFETCH(QStringList, foldersWithCatalogue);
    QFETCH(QString, expected);
    QVERIFY(QFileInfo(BUILT_CATALOGUE).isFile());
    // An empty folder named like the others must not count.
    QDir(m_cwd->path()).mkpath("debug");
    for (const QString &folder : foldersWithCatalogue) {
        QDir(m_cwd->path()).mkpath(folder);
        QVERIFY(QFile::copy(BUILT_CATALOGUE, m_cwd->filePath(folder + "/vorel2_en.qm")));
    }
    Translator t;
    const QString want = expected.isEmpty() ? QString(Translator::EMBEDDED_DIRECTORY)
                                            : QDir(m_cwd->filePath(expected)).absolutePath() + "/";
    QCOMPARE(t.translationDirectory(), want);
}

void tst_Translator::switchLanguage()
{
    Translator t;
    QSignalSpy spy(&t, &Translator::languageChanged);
    QCOMPARE(tr_("Dimensionnement routier"), QString("Dimensionnement routier"));
    t.selectLanguage("en");
    QCOMPARE(tr_("Dimensionnement routier"), QString("Road design"));
    t.selectLanguage("fr");
    QCOMPARE(tr_("Dimensionnement routier"), QString("Dimensionnement routier"));
    t.selectLanguage("de");
    QCOMPARE(tr_("Dimensionnement routier"), QString("Dimensionnement routier"));
    QCOMPARE(spy.count(), 3);
    QCOMPARE(t.emptyString(), QString(""));
}

void tst_Translator::selectingEnglishTwice()
{
    Translator t;
    QSignalSpy spy(&t, &Translator::languageChanged);
    t.selectLanguage("en");
    t.selectLanguage("en");
    QCOMPARE(spy.count(), 2);
    QCOMPARE(tr_("Rétro calculs"), QString("Back-calculation"));
    // One removal is enough to come back to French, however often English was chosen.
    t.selectLanguage("fr");
    QCOMPARE(tr_("Rétro calculs"), QString("Rétro calculs"));
}

void tst_Translator::frenchAtStartOnlyNotifies()
{
    Translator t;
    QSignalSpy spy(&t, &Translator::languageChanged);
    t.selectLanguage("fr");
    QCOMPARE(spy.count(), 1);
    QCOMPARE(tr_("Dimensionnement routier"), QString("Dimensionnement routier"));
}

// The standard dialog buttons take their texts from Qt's own catalogue: French with the French interface.
void tst_Translator::qtButtonsFollowTheLanguage()
{
    if (!QFileInfo::exists(QLibraryInfo::location(QLibraryInfo::TranslationsPath) + "/qt_fr.qm"))
        QSKIP("Qt's French catalogue (qttranslations5-l10n) is not installed");
    Translator t;
    t.selectLanguage("fr");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Oui"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"), QString("&Non"));
    t.selectLanguage("en");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Yes"));
    t.selectLanguage("fr");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"), QString("&Non"));
}

// The file dialogs that the interface engine draws take their words from Qt's controls catalogue, apart from the
// buttons' catalogue: French with the French interface, English with the English one.
void tst_Translator::fileDialogsFollowTheLanguage()
{
    if (!QFileInfo::exists(QLibraryInfo::location(QLibraryInfo::TranslationsPath) + "/qtquickcontrols_fr.qm"))
        QSKIP("Qt's French catalogue of the controls (qttranslations5-l10n) is not installed");
    Translator t;
    t.selectLanguage("fr");
    QCOMPARE(QCoreApplication::translate("DefaultFileDialog", "Filename"), QString("Nom du fichier"));
    QCOMPARE(QCoreApplication::translate("DefaultFileDialog", "Open"), QString("Ouvrir"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Oui"));
    t.selectLanguage("en");
    QCOMPARE(QCoreApplication::translate("DefaultFileDialog", "Filename"), QString("Filename"));
    t.selectLanguage("fr");
    QCOMPARE(QCoreApplication::translate("DefaultFileDialog", "Cancel"), QString("Annuler"));
}

QTEST_GUILESS_MAIN(tst_Translator)
#include "tst_translator.moc"
