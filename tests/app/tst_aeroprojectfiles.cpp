// The airfield project files through the session: the design and rating files saved and opened again, their heads,
// the recent lists and the load code, and what a refused open or a failed save leaves behind.
#include "aeromaterialchoice.h"
#include "aeromechsection.h"
#include "aerostructuremodel.h"
#include "avion2.h"
#include "avstdroad.h"
#include "closeenough.h"
#include "layer.h"
#include "material.h"
#include "projectdb.h"
#include "projectfiles.h"
#include "projetaero.h"
#include "safefilewriter.h"
#include "session.h"
#include "stringitems.h"
#include "stringitemwriter.h"
#include "structure.h"
#include "trafic.h"

#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {
// The program's messages (qDebug, qWarning...), which go to the error output outside the tests, while one lives.
class ErrorOutput
{
public:
    ErrorOutput() : m_previous(qInstallMessageHandler(&ErrorOutput::record)) { s_lines.clear(); }
    ~ErrorOutput() { qInstallMessageHandler(m_previous); }
    ErrorOutput(const ErrorOutput &) = delete;
    ErrorOutput &operator=(const ErrorOutput &) = delete;
    QStringList lines() const { return s_lines; }

private:
    static void record(QtMsgType, const QMessageLogContext &, const QString &text) { s_lines << text; }
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

// A new airfield project of the session, with the structures and aircraft it starts with.
ProjetAero *newProject(Session &session)
{
    session.createProjetAero();
    ProjetAero *p = session.getProjetAero();
    p->initStructureList();
    p->initAvionList();
    return p;
}

// The project on the structure page, in rating or design mode, the page's rows filled from it.
void showOnPage(AeroStructureModel &model, ProjetAero *p, bool pcr)
{
    model.setPcrMode(pcr);
    model.setProject(p);
    model.openFromProject();
}
} // namespace

class TestAeroProjectFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTrip_data();
    void roundTrip();
    void missingUserLibrary();
    void failedSaveKeepsTheFile();
    void valueNotCarriedNotSaved_data();
    void valueNotCarriedNotSaved();
    void ratingTheReaderRefusesNotWritten();
    void otherModulesProjectRefused_data();
    void otherModulesProjectRefused();
    void reopenedAndSavedWritesWhatItRead_data();
    void reopenedAndSavedWritesWhatItRead();
    void openSaysOnlyErrors();
    void damagedOwnValuesRefused_data();
    void damagedOwnValuesRefused();
    void ownValuesOutsideTheRow_data();
    void ownValuesOutsideTheRow();

private:
    QTemporaryDir m_dir;
};

void TestAeroProjectFiles::init()
{
    QVERIFY(m_dir.isValid());
}

void TestAeroProjectFiles::roundTrip_data()
{
    QTest::addColumn<bool>("pcr");
    QTest::newRow("design") << false;
    QTest::newRow("rating") << true;
}

void TestAeroProjectFiles::roundTrip()
{
    QFETCH(bool, pcr);
    const QString path = m_dir.filePath(pcr ? "piste.pasp" : "piste.zasp");
    double catalogueMass = 0.0;
    {
        Session session;
        ProjetAero *p = newProject(session);
        p->addAvion(0, 0, 1);
        p->getAvion(1)->getTrafic()->setNbMvtU(25);
        // The catalogue's mass of this aircraft has more digits than the six the file writes.
        QVERIFY(p->getAvion(1)->getTypeMasse() != 0);
        catalogueMass = p->getAvion(1)->getMasse();
        QVERIFY(QString::number(catalogueMass, 'g', 6).toDouble() != catalogueMass);
        p->setProjectName(QStringLiteral("Piste 09-27"));
        p->setProjectAuthor(QStringLiteral("Auteur"));
        p->setCreationDate(QStringLiteral("01/02/2026"));
        p->setValuePCR(57.6);
        p->getStructure(0)->getLayer(0)->setEpaisseur(0.123457);
        session.setCouplingMG(0);
        session.setAeroProjectUrl(QUrl::fromLocalFile(path));
        QVERIFY2((pcr ? session.saveAeroPCRIF() : session.saveAeroIF()) == 0,
                 qPrintable(SafeFileWriter::lastFailureMessage()));
        QVERIFY(!p->getIsNewProject());
        QVERIFY(!p->getSaveDate().isEmpty());
        QCOMPARE((pcr ? session.getAEROPCRPDB() : session.getAEROPDB())->getNb(), 1);
    }
    const QStringList items = stringitems::ofFile(path);
    QCOMPARE(items.at(0), QStringLiteral("Vorel2 Aéronautique\n"));
    QCOMPARE(items.at(1), QStringLiteral("Version 2.0.8\n"));
    QCOMPARE(items.at(18), pcr ? QStringLiteral("valeurPCR\n") : QStringLiteral("Couplage\n"));
    QCOMPARE(items.at(19), pcr ? QStringLiteral("57.6") : QStringLiteral("0"));
    QCOMPARE(items.at(20), QStringLiteral("Mech\n"));

    Session session;
    session.createProjetAero();
    ProjetAero *p = session.getProjetAero();
    p->initStructureList();
    session.setCouplingMG(1);
    session.setAeroProjectUrl(QUrl::fromLocalFile(path));
    QCOMPARE(pcr ? session.openAeroPCRFF() : session.openAeroFF(), 0);
    QCOMPARE(session.getCodeErreurChargement(), 0);
    QVERIFY(!p->getIsNewProject());
    QCOMPARE(p->getProjectName(), QStringLiteral("Piste 09-27"));
    QCOMPARE(p->getProjectAuthor(), QStringLiteral("Auteur"));
    QCOMPARE(p->getCreationDate(), QStringLiteral("01/02/2026"));
    QCOMPARE(p->getNbAvions(), 2);
    QCOMPARE(p->getAvion(1)->getTrafic()->getNbMvtU(), 25);
    QCOMPARE_NEAR(p->getAvion(1)->getMasse(), catalogueMass, 0, "the catalogue's mass, not its six-digit copy");
    QCOMPARE_NEAR(p->getStructure(0)->getLayer(0)->getEpaisseur(), 0.123457, 0, "6 significant digits stored");
    if (pcr)
        QCOMPARE_NEAR(p->getValuePCR(), 57.6, 1e-12, "exact in 6 digits");
    else
        QCOMPARE(session.getCouplingMG(), 0);
    QCOMPARE((pcr ? session.getAEROPCRPDB() : session.getAEROPDB())->getNb(), 1);
}

void TestAeroProjectFiles::missingUserLibrary()
{
    const QString path = m_dir.filePath("perso.zasp");
    {
        Session session;
        ProjetAero *p = newProject(session);
        Layer *l = p->getStructure(0)->getLayer(1);
        l->setBibNum(5);
        l->setBibName(QStringLiteral("Labo"));
        l->setMateriau(QStringLiteral("eb-labo"));
        session.setAeroProjectUrl(QUrl::fromLocalFile(path));
        QCOMPARE(session.saveAeroIF(), 0);
    }
    Session session;
    session.createProjetAero();
    ProjetAero *p = session.getProjetAero();
    p->initStructureList();
    p->setProjectName(QStringLiteral("en cours"));
    session.setAeroProjectUrl(QUrl::fromLocalFile(path));
    const int listed = session.getAEROPDB()->getNb();
    {
        // A file that cannot be read is said on the error output, with its code.
        ErrorOutput output;
        QCOMPARE(session.openAeroFF(), 3);
        QCOMPARE(output.lines(), QStringList{path + QStringLiteral(" - ERREUR : 3")});
    }
    QCOMPARE(session.getCodeErreurChargement(), 3);
    QCOMPARE(p->getProjectName(), QStringLiteral("en cours"));
    QVERIFY(p->getIsNewProject());
    QCOMPARE(session.getAEROPDB()->getNb(), listed);
    // "Continuer sans bibliothèque utilisateur": that layer alone takes the default material, and says so.
    QCOMPARE(session.openAeroFF(true), 0);
    QCOMPARE(p->getStructure(0)->getLayer(1)->getMateriau(), QStringLiteral("eb-bbsg1"));
    QCOMPARE(p->getStructure(0)->getLayer(0)->getMateriau(), QStringLiteral("eb-bbsg1"));
    QCOMPARE(p->getStructure(0)->getLayer(4)->getMateriau(), QStringLiteral("pf2"));
    QCOMPARE(p->getReplacedLayers(), QStringList{QStringLiteral("2 - eb-labo (Labo)")});
}

void TestAeroProjectFiles::failedSaveKeepsTheFile()
{
    Session session;
    ProjetAero *p = newProject(session);
    const QString path = m_dir.filePath("garde.zasp");
    session.setAeroProjectUrl(QUrl::fromLocalFile(path));
    QCOMPARE(session.saveAeroIF(), 0);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    // A project without a structure cannot be written: the save fails whole and the file stays as it was.
    p->supprimerStructureStatique();
    p->setSaveDate(QStringLiteral("sentinelle"));
    QCOMPARE(session.saveAeroIF(), 1);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    QCOMPARE(p->getSaveDate(), QStringLiteral("sentinelle"));
    // No project file at all without an address.
    session.setAeroProjectUrl(QUrl());
    QCOMPARE(session.saveAeroIF(), 1);
}

// A layer value the file would give back as another one (a thickness of more than its six significant digits, from
// another module) is not saved by the design or the rating file: the save names the value and what it would be read
// back as, and the file already there stays as it was.
void TestAeroProjectFiles::valueNotCarriedNotSaved_data()
{
    QTest::addColumn<bool>("pcr");
    QTest::newRow("design") << false;
    QTest::newRow("rating") << true;
}

void TestAeroProjectFiles::valueNotCarriedNotSaved()
{
    QFETCH(bool, pcr);
    Session session;
    ProjetAero *p = newProject(session);
    const QString path = m_dir.filePath(pcr ? "garde.pasp" : "garde.zasp");
    session.setAeroProjectUrl(QUrl::fromLocalFile(path));
    QCOMPARE(pcr ? session.saveAeroPCRIF() : session.saveAeroIF(), 0);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    p->getStructure(0)->getLayer(0)->setEpaisseur(0.3670625);
    QCOMPARE(pcr ? session.saveAeroPCRIF() : session.saveAeroIF(), 1);
    const QString said = session.lastWriteFailure();
    QVERIFY2(said.contains(QStringLiteral("la couche 1 a une épaisseur de 0,3670625 m : le fichier ne garde pas cette "
                                          "valeur, qui serait relue 0,367063 m")),
             qPrintable(said));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
}

// A rating that is not a finite number, or beyond what the file keeps whole, which the reader refuses, is not written
// either: the save says why and the rating file already there stays as it was.
void TestAeroProjectFiles::ratingTheReaderRefusesNotWritten()
{
    Session session;
    ProjetAero *p = newProject(session);
    const QString path = m_dir.filePath("note.pasp");
    session.setAeroProjectUrl(QUrl::fromLocalFile(path));
    p->setValuePCR(-1);
    QCOMPARE(session.saveAeroPCRIF(), 0);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    p->setValuePCR(std::numeric_limits<double>::infinity());
    QCOMPARE(session.saveAeroPCRIF(), 1);
    QVERIFY2(session.lastWriteFailure().contains(QStringLiteral("valeurPCR : la valeur « inf » n'est pas un nombre")),
             qPrintable(session.lastWriteFailure()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    f.close();
    // Nor one beyond what the file keeps whole.
    p->setValuePCR(1.5e6);
    QCOMPARE(session.saveAeroPCRIF(), 1);
    QVERIFY2(session.lastWriteFailure().contains(QStringLiteral("valeurPCR : la valeur « 1.5e+06 » n'est pas un PCR")),
             qPrintable(session.lastWriteFailure()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
}

namespace {

// The items of a file from the airfield section on: the head's save stamp changes with every save.
QStringList sectionItems(const QString &path)
{
    const QStringList items = stringitems::ofFile(path);
    const int mech = items.indexOf(QStringLiteral("Mech\n"));
    return mech < 0 ? QStringList() : items.mid(mech);
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Both airfield kinds begin with the same head but for its last key, and carry the same section: a project of one
// module given to the other (a rating project under its own extension or renamed, a design project in the ACR/PCR
// module) is refused with the name of the module that opens it. The project open stays as it was, the coupling too,
// no recent list takes the file, and the file is not touched.
void TestAeroProjectFiles::otherModulesProjectRefused_data()
{
    QTest::addColumn<bool>("savedAsRating");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("module");
    QTest::newRow("rating project in the design module") << true << "acr.pasp"
                                                         << "module ACR/PCR";
    QTest::newRow("rating project renamed .zasp") << true << "acr.zasp"
                                                  << "module ACR/PCR";
    QTest::newRow("design project in the ACR/PCR module") << false << "souple.zasp"
                                                          << "module Chaussées souples";
    QTest::newRow("design project renamed .pasp") << false << "souple.pasp"
                                                  << "module Chaussées souples";
}

void TestAeroProjectFiles::otherModulesProjectRefused()
{
    QFETCH(bool, savedAsRating);
    QFETCH(QString, fileName);
    QFETCH(QString, module);
    const QString path = m_dir.filePath(fileName);
    {
        Session other;
        ProjetAero *p = newProject(other);
        p->setProjectName(QStringLiteral("Autre module"));
        p->getStructure(0)->getLayer(3)->setModule(240);
        p->setValuePCR(57.6);
        other.setAeroProjectUrl(QUrl::fromLocalFile(path));
        QVERIFY2((savedAsRating ? other.saveAeroPCRIF() : other.saveAeroIF()) == 0,
                 qPrintable(SafeFileWriter::lastFailureMessage()));
    }
    const QByteArray file = bytesOf(path);

    Session session;
    ProjetAero *p = newProject(session);
    p->addAvion(0, 0, 1);
    p->setProjectName(QStringLiteral("Ouvert"));
    p->getStructure(0)->deleteLayer(1);
    session.setCouplingMG(0);
    // The recent lists are the user's, kept from one session to the next.
    const int recent[] = {session.getAEROPDB()->getNb(), session.getAEROPCRPDB()->getNb()};
    session.setAeroProjectUrl(QUrl::fromLocalFile(path));
    const int code = savedAsRating ? session.openAeroFF() : session.openAeroPCRFF();
    QCOMPARE(code, ProjectFiles::OTHER_AIRFIELD_KIND);
    QCOMPARE(session.getCodeErreurChargement(), code);
    const QString words = session.aeroLoadErrorText(code);
    QVERIFY2(words.startsWith(QStringLiteral("Le fichier « %1 » n'est pas un projet de ce module.\n").arg(path)),
             qPrintable(words));
    QVERIFY2(words.contains(QStringLiteral("il s'ouvre dans le ") + module), qPrintable(words));
    QCOMPARE(p->getProjectName(), QStringLiteral("Ouvert"));
    QCOMPARE(p->getNbAvions(), 2);
    QCOMPARE(p->getStructure(0)->getLayerNb(), 4);
    QCOMPARE(session.getCouplingMG(), 0);
    QCOMPARE(session.getAEROPDB()->getNb(), recent[0]);
    QCOMPARE(session.getAEROPCRPDB()->getNb(), recent[1]);
    QCOMPARE(bytesOf(path), file);

    // The module the file belongs to opens it.
    QCOMPARE(savedAsRating ? session.openAeroPCRFF() : session.openAeroFF(), 0);
    QCOMPARE(p->getProjectName(), QStringLiteral("Autre module"));
    QCOMPARE(p->getStructure(0)->getLayerNb(), 5);
}

// A project opened and saved again with nothing edited writes back what it read: the structure page's model reads the
// project as the window does when it shows a project, new or opened, and the section of the second file is the one of
// the first, item for item.
void TestAeroProjectFiles::reopenedAndSavedWritesWhatItRead_data()
{
    QTest::addColumn<bool>("pcr");
    QTest::addColumn<QList<int>>("rebound");
    QTest::newRow("design, new") << false << QList<int>{};
    QTest::newRow("rating, new") << true << QList<int>{};
    QTest::newRow("design, asphalt and platform materials chosen") << false << QList<int>{0, 1, 4};
    QTest::newRow("rating, every material chosen") << true << QList<int>{0, 1, 2, 3, 4};
}

void TestAeroProjectFiles::reopenedAndSavedWritesWhatItRead()
{
    QFETCH(bool, pcr);
    QFETCH(QList<int>, rebound);
    const QString first = m_dir.filePath(pcr ? "premier.pasp" : "premier.zasp");
    const QString second = m_dir.filePath(pcr ? "second.pasp" : "second.zasp");
    Session session;
    ProjetAero *p = newProject(session);
    AeroStructureModel model;
    showOnPage(model, p, pcr);
    // Each layer given its own material again in the structure page's list: the layers are then bound to the library,
    // as a project read from a file is not.
    for (const int row : rebound) {
        const QString material = p->getStructure(0)->getLayer(row)->getMateriau();
        QVERIFY2(chooseMaterial(model, row, material), qPrintable(material));
        QVERIFY(p->getStructure(0)->getLayer(row)->getBibMat());
    }
    session.setAeroProjectUrl(QUrl::fromLocalFile(first));
    QVERIFY2((pcr ? session.saveAeroPCRIF() : session.saveAeroIF()) == 0,
             qPrintable(SafeFileWriter::lastFailureMessage()));

    QCOMPARE(pcr ? session.openAeroPCRFF() : session.openAeroFF(), 0);
    model.openFromProject();
    session.setAeroProjectUrl(QUrl::fromLocalFile(second));
    QVERIFY2((pcr ? session.saveAeroPCRIF() : session.saveAeroIF()) == 0,
             qPrintable(SafeFileWriter::lastFailureMessage()));
    const QStringList written = sectionItems(first);
    const QStringList rewritten = sectionItems(second);
    QVERIFY(!written.isEmpty());
    QCOMPARE(rewritten.size(), written.size());
    for (int i = 0; i < written.size(); ++i) {
        // The key before a value names it in the failure.
        const QString key = i > 0 ? written.at(i - 1).trimmed() : QString();
        QVERIFY2(rewritten.at(i) == written.at(i), qPrintable(QStringLiteral("item %1 after %2: %3 written, %4 back")
                                                                  .arg(i)
                                                                  .arg(key, written.at(i), rewritten.at(i))));
    }
}

// A project opened as it was saved, design or rating, prints nothing on the error output (one that cannot be read
// says there which file and which code: missingUserLibrary).
void TestAeroProjectFiles::openSaysOnlyErrors()
{
    for (const bool pcr : {false, true}) {
        const QString path = m_dir.filePath(pcr ? "sain.pasp" : "sain.zasp");
        Session session;
        newProject(session);
        session.setAeroProjectUrl(QUrl::fromLocalFile(path));
        QCOMPARE(pcr ? session.saveAeroPCRIF() : session.saveAeroIF(), 0);
        ErrorOutput output;
        QCOMPARE(pcr ? session.openAeroPCRFF() : session.openAeroFF(), 0);
        QCOMPARE(output.lines(), QStringList());
    }
}

namespace {

// One edit of a saved airfield file, as a hand or a damage would make it: in the admissible-value block of layer
// (from 0) or, where layer is -1, in the first aircraft block, the value of key set to value; with value "-" the key
// and its value taken away, with "+" the key and its value given twice.
struct FileEdit
{
    int layer;
    QString key;
    QString value;
};

// The items of a file with the edit made, and the place of the item it concerns: the value set, or the key given a
// second time (-1 where it took the value away); an empty list where the key is not found.
QStringList edited(QStringList items, const FileEdit &e, int &valueAt)
{
    valueAt = -1;
    int from = e.layer < 0 ? items.indexOf(QStringLiteral("TraficBegin\n")) : -1;
    for (int b = 0; e.layer >= 0 && b <= e.layer; ++b)
        from = items.indexOf(QStringLiteral("\nVACritere\n"), from + 1);
    const int to = items.indexOf(e.layer < 0 ? QStringLiteral("EndTrafic\n") : QStringLiteral("EndVA\n"), from);
    const int key = items.indexOf(e.key, from);
    if (from < 0 || key < 0 || key >= to)
        return {};
    if (e.value == QLatin1String("-")) {
        items.erase(items.begin() + key, items.begin() + key + 2);
    } else if (e.value == QLatin1String("+")) {
        items.insert(to, items.at(key + 1));
        items.insert(to, items.at(key));
        valueAt = to;
    } else {
        items[key + 1] = e.value;
        valueAt = key + 1;
    }
    return items;
}

void writeItems(const QString &path, const QStringList &items)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    StringItemWriter w(&f);
    for (const QString &item : items)
        w << item;
    QVERIFY(w.ok());
    f.write(AeroMechSection::endMarker());
}

} // namespace

// A file whose values a layer holds as typed, or an aircraft's values, were edited by hand or damaged: what the cell
// that would take the value refuses (a Kr of 1e308, 1e-300, 0 or -5, a risk of 500 %, a speed of 0 km/h), a value
// held as typed that the block does not give or that the row never shows, a value given twice, a value with more
// digits than the file writes, is refused with the file, the item the value stands at and why; the project open stays
// as it was. A value within the cell's bounds opens, and the project saved again opens the same.
void TestAeroProjectFiles::damagedOwnValuesRefused_data()
{
    QTest::addColumn<bool>("pcr");
    QTest::addColumn<int>("layer");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("said");
    const QString kr = QStringLiteral("n'est pas une valeur que son champ prend : %1 est hors de l'intervalle [0,1 ; "
                                      "10], où Kr garde un sens dans la loi d'endommagement");
    QTest::newRow("Kr 1e308") << false << 1 << "VAKr\n"
                              << "1e+308" << kr.arg(QStringLiteral("1e+308"));
    QTest::newRow("Kr 1e-300") << false << 1 << "VAKr\n"
                               << "1e-300" << kr.arg(QStringLiteral("1e-300"));
    QTest::newRow("Kr 0,001") << false << 1 << "VAKr\n"
                              << "0.001" << kr.arg(QStringLiteral("0,001"));
    QTest::newRow("Kr 0") << false << 1 << "VAKr\n"
                          << "0" << kr.arg(QStringLiteral("0"));
    QTest::newRow("Kr -5") << false << 1 << "VAKr\n"
                           << "-5" << kr.arg(QStringLiteral("-5"));
    QTest::newRow("rating, risk 5 (500 %)")
        << true << 1 << "VAR\n"
        << "5"
        << "n'est pas une valeur que son champ prend : 500 : le risque (%) est un nombre de 0,82 à 99,18";
    QTest::newRow("Kr held as typed, its value gone")
        << false << 1 << "VAKr\n"
        << "-"
        << "les valeurs admissibles de la couche 2 tiennent « Kr » pour saisie (élément n°";
    QTest::newRow("a key the row never shows") << false << 1 << "ValeursSaisies\n"
                                               << "R Kr A"
                                               << "la ligne d'une couche de type « bitum » ne montre pas A";
    QTest::newRow("a key no layer holds") << false << 1 << "ValeursSaisies\n"
                                          << "R Kr Zz"
                                          << "nomme « Zz », qui n'est pas une valeur admissible d'une couche";
    QTest::newRow("a key named twice") << false << 1 << "ValeursSaisies\n"
                                       << "R Kr Kr"
                                       << "nomme « Kr » deux fois";
    QTest::newRow("Kr given twice") << false << 1 << "VAKr\n"
                                    << "+"
                                    << "la clé « VAKr » revient dans les valeurs admissibles de la couche 2";
    QTest::newRow("Kr with more digits than the file writes")
        << false << 1 << "VAKr\n"
        << "0.81234567"
        << "a plus de chiffres que les 6 chiffres significatifs que le fichier écrit";
    const QString speed =
        QStringLiteral("est hors de l'intervalle [1 ; 1\u00a0000] (km/h) que la page du trafic prend");
    QTest::newRow("speed 0 km/h") << false << -1 << "Vitesse\n"
                                  << "0" << speed;
    QTest::newRow("speed -10 km/h") << false << -1 << "Vitesse\n"
                                    << "-10" << speed;
    QTest::newRow("rating, speed 0 km/h") << true << -1 << "Vitesse\n"
                                          << "0" << speed;
    // A count beyond an integer is a number beyond its cell's range, said with the range; one with decimals is no
    // count.
    const QString total =
        QStringLiteral("est hors de l'intervalle [0 ; 2\u00a0147\u00a0483\u00a0647] que la page du trafic prend");
    QTest::newRow("movements 2 147 483 648") << false << -1 << "MouvementsTotal\n"
                                             << "2147483648" << total;
    QTest::newRow("rating, movements 2 147 483 648") << true << -1 << "MouvementsTotal\n"
                                                     << "2147483648" << total;
    QTest::newRow("movements 1e12") << false << -1 << "MouvementsTotal\n"
                                    << "1e12" << total;
    QTest::newRow("movements a unit 100 000 001")
        << false << -1 << "MouvementsUnit\n"
        << "100000001"
        << "est hors de l'intervalle [0 ; 100\u00a0000\u00a0000] que la page du trafic prend";
    QTest::newRow("movements 12.5") << false << -1 << "MouvementsTotal\n"
                                    << "12.5"
                                    << "n'est pas un nombre entier";
    // Within the bounds: opened as written.
    QTest::newRow("Kr 10") << false << 1 << "VAKr\n"
                           << "10" << QString();
    QTest::newRow("Kr 0,1") << false << 1 << "VAKr\n"
                            << "0.1" << QString();
    QTest::newRow("rating, risk 99,18 %") << true << 1 << "VAR\n"
                                          << "0.9918" << QString();
    QTest::newRow("speed 1 km/h") << false << -1 << "Vitesse\n"
                                  << "1" << QString();
}

void TestAeroProjectFiles::damagedOwnValuesRefused()
{
    QFETCH(bool, pcr);
    QFETCH(int, layer);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, said);
    const QString valid = m_dir.filePath(pcr ? "saisies.pasp" : "saisies.zasp");
    const QString damaged = m_dir.filePath(pcr ? "saisies-main.pasp" : "saisies-main.zasp");
    const QString again = m_dir.filePath(pcr ? "saisies-encore.pasp" : "saisies-encore.zasp");
    Session session;
    ProjetAero *p = newProject(session);
    AeroStructureModel model;
    showOnPage(model, p, pcr);
    // The values the user typed on the second layer, as its cells hand them over: the rating page shows the risk
    // and Hs, the design page the risk and Kr among others.
    const QStringList typed = pcr ? QStringList{"R", "Hs"} : QStringList{"R", "Kr"};
    model.setAdmissible(1, QStringLiteral("R"), 2.5);
    model.setAdmissible(1, typed.at(1), pcr ? 0.2 : 0.8);
    QCOMPARE(p->getStructure(0)->getLayer(1)->getOwnAdmissible(), typed);
    session.setAeroProjectUrl(QUrl::fromLocalFile(valid));
    QVERIFY2((pcr ? session.saveAeroPCRIF() : session.saveAeroIF()) == 0,
             qPrintable(SafeFileWriter::lastFailureMessage()));

    int valueAt = -1;
    const QStringList items = edited(stringitems::ofFile(valid), {layer, key, value}, valueAt);
    QVERIFY(!items.isEmpty());
    writeItems(damaged, items);
    const Structure *before = p->getStructure(0);
    p->setProjectName(QStringLiteral("ouvert"));
    session.setAeroProjectUrl(QUrl::fromLocalFile(damaged));
    const int code = pcr ? session.openAeroPCRFF() : session.openAeroFF();
    if (!said.isEmpty()) {
        QCOMPARE(code, 6);
        const QString refusal = session.lastReadRefusal();
        QVERIFY2(refusal.contains(said), qPrintable(refusal));
        // Where it stands, as the item's number in the file.
        if (valueAt >= 0)
            QVERIFY2(refusal.contains(QStringLiteral("élément n°%1").arg(valueAt + 1)), qPrintable(refusal));
        const QString message = session.aeroLoadErrorText(6);
        // After the file's name, as a sentence.
        QVERIFY2(message.contains(damaged) && message.contains(refusal.mid(1)), qPrintable(message));
        QVERIFY(p->getStructure(0) == before);
        QCOMPARE(p->getProjectName(), QStringLiteral("ouvert"));
        return;
    }
    QCOMPARE(code, 0);
    model.openFromProject();
    const Layer *l = p->getStructure(0)->getLayer(1);
    QCOMPARE(l->getOwnAdmissible(), typed);
    // What was read is saved again, and opens the same. A rating row holds no Kr of its own: a risk given by hand
    // gives it the Kr of that risk, which is saved in place of the one the file held.
    session.setAeroProjectUrl(QUrl::fromLocalFile(again));
    QVERIFY2((pcr ? session.saveAeroPCRIF() : session.saveAeroIF()) == 0,
             qPrintable(SafeFileWriter::lastFailureMessage()));
    const QStringList read = stringitems::ofFile(damaged);
    const QStringList written = stringitems::ofFile(again);
    const auto section = [](const QStringList &items) { return items.mid(items.indexOf(QStringLiteral("Mech\n"))); };
    if (!(pcr && key == QLatin1String("VAR\n")))
        QCOMPARE(section(written), section(read));
    QCOMPARE(pcr ? session.openAeroPCRFF() : session.openAeroFF(), 0);
    QCOMPARE(p->getStructure(0)->getLayer(1)->getOwnAdmissible(), typed);
    model.openFromProject();
    QVERIFY2((pcr ? session.saveAeroPCRIF() : session.saveAeroIF()) == 0,
             qPrintable(SafeFileWriter::lastFailureMessage()));
    QCOMPARE(section(stringitems::ofFile(again)), section(written));
}

// A layer holds of its own only values its row shows in the file's module: the rating page shows the risk and Hs, the
// design page the risk, the law's constant, -1/b, SH, SN, Kr, 1/Ks and 1/Kd but never Hs. A file whose layer holds
// another as typed, edited by hand or written where the page took it, was read with that value hidden: the row could
// neither show nor change it, yet the damage law the PCR is searched from used it (a Kr kept at 0,5 whatever the risk
// typed). It is refused like any other hidden key, with the file, the layer, the key, the value and why; the project
// open stays as it was. A list of keys the row shows opens, and saved again opens the same.
void TestAeroProjectFiles::ownValuesOutsideTheRow_data()
{
    QTest::addColumn<bool>("pcr");
    QTest::addColumn<QString>("own");    // the keys the file says the second layer holds as typed
    QTest::addColumn<QString>("key");    // the key of the block refused; empty where the file opens
    QTest::addColumn<QString>("reason"); // why
    const QString rating =
        QStringLiteral("dans un projet ACR/PCR, la ligne d'une couche de type « bitum » ne montre que le risque et Hs");
    const QString design =
        QStringLiteral("dans un projet « Chaussées souples », la ligne d'une couche de type « bitum » ne montre pas ");
    QTest::newRow("rating: R Hs Kr") << true << "R Hs Kr"
                                     << "VAKr\n"
                                     << rating;
    QTest::newRow("rating: Epsi6 MUnB") << true << "Epsi6 MUnB"
                                        << "VAEpsi6\n"
                                        << rating;
    QTest::newRow("rating: R Sh") << true << "R Sh"
                                  << "VASh\n"
                                  << rating;
    QTest::newRow("rating: Sn Ks Kd") << true << "Sn Ks Kd"
                                      << "VASn\n"
                                      << rating;
    QTest::newRow("design: Hs") << false << "Hs"
                                << "VAHS\n"
                                << design + "Hs";
    QTest::newRow("design: R Kr Hs") << false << "R Kr Hs"
                                     << "VAHS\n"
                                     << design + "Hs";
    QTest::newRow("design: sig6 on an asphalt") << false << "R Sigma6"
                                                << "VASigma6\n"
                                                << design + "sig6";
    QTest::newRow("rating: R Hs") << true << "R Hs" << QString() << QString();
    QTest::newRow("rating: Hs") << true << "Hs" << QString() << QString();
    QTest::newRow("design: R Epsi6 MUnB Sn Kr") << false << "R Epsi6 MUnB Sn Kr" << QString() << QString();
}

void TestAeroProjectFiles::ownValuesOutsideTheRow()
{
    QFETCH(bool, pcr);
    QFETCH(QString, own);
    QFETCH(QString, key);
    QFETCH(QString, reason);
    const QString extension = pcr ? QStringLiteral(".pasp") : QStringLiteral(".zasp");
    const QString valid = m_dir.filePath("rangee" + extension);
    const QString damaged = m_dir.filePath("rangee-main" + extension);
    const QString again = m_dir.filePath("rangee-encore" + extension);
    Session session;
    ProjetAero *p = newProject(session);
    AeroStructureModel model;
    showOnPage(model, p, pcr);
    session.setAeroProjectUrl(QUrl::fromLocalFile(valid));
    QVERIFY2((pcr ? session.saveAeroPCRIF() : session.saveAeroIF()) == 0,
             qPrintable(SafeFileWriter::lastFailureMessage()));

    int ownAt = -1;
    const QStringList items = edited(stringitems::ofFile(valid), {1, AeroMechSection::OWN_VALUES_KEY, own}, ownAt);
    QVERIFY(ownAt > 0);
    writeItems(damaged, items);
    const Structure *before = p->getStructure(0);
    p->setProjectName(QStringLiteral("ouvert"));
    session.setAeroProjectUrl(QUrl::fromLocalFile(damaged));
    const int code = pcr ? session.openAeroPCRFF() : session.openAeroFF();
    if (!key.isEmpty()) {
        QCOMPARE(code, 6);
        // The value the second layer's block gives under that key, as the file writes it.
        const int block =
            items.indexOf(QStringLiteral("\nVACritere\n"), items.indexOf(QStringLiteral("\nVACritere\n")) + 1);
        const int keyAt = items.indexOf(key, block);
        QVERIFY(block > 0 && keyAt > block);
        const QString refusal = session.lastReadRefusal();
        for (const QString &part :
             {QStringLiteral("la valeur saisie « %1 » de la clé « %2 » de la couche 2 (élément n°%3)")
                  .arg(items.at(keyAt + 1), key.trimmed())
                  .arg(keyAt + 2),
              QStringLiteral("(clé « ValeursSaisies », élément n°%1)").arg(ownAt + 1), reason})
            QVERIFY2(refusal.contains(part), qPrintable(QStringLiteral("« %1 » absent de : %2").arg(part, refusal)));
        QVERIFY2(session.aeroLoadErrorText(6).contains(damaged), qPrintable(session.aeroLoadErrorText(6)));
        QVERIFY(p->getStructure(0) == before);
        QCOMPARE(p->getProjectName(), QStringLiteral("ouvert"));
        return;
    }
    QCOMPARE(code, 0);
    model.openFromProject();
    QCOMPARE(p->getStructure(0)->getLayer(1)->getOwnAdmissible().join(' '), own);
    // What was read is saved again, and opens the same.
    session.setAeroProjectUrl(QUrl::fromLocalFile(again));
    QVERIFY2((pcr ? session.saveAeroPCRIF() : session.saveAeroIF()) == 0,
             qPrintable(SafeFileWriter::lastFailureMessage()));
    const QStringList read = stringitems::ofFile(damaged);
    const QStringList written = stringitems::ofFile(again);
    QCOMPARE(written.mid(written.indexOf(QStringLiteral("Mech\n"))), read.mid(read.indexOf(QStringLiteral("Mech\n"))));
}

QTEST_GUILESS_MAIN(TestAeroProjectFiles)
#include "tst_aeroprojectfiles.moc"
