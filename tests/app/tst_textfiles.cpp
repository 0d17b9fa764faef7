// Every text file the program writes is UTF-8: the accented texts it holds, the writer's own and the user's, read back
// byte for byte, and no text in it is encoded twice (UTF-8 bytes taken for Latin-1 and encoded again read "Ã©" for
// "é").
#include "canvasdata.h"
#include "everymodule.h"
#include "frostproject.h"
#include "layer.h"
#include "materialdb.h"
#include "modelcodes.h"
#include "projetaero.h"
#include "projetteq.h"
#include "session.h"
#include "stdroadproject.h"
#include "structure.h"
#include "trafficdata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <functional>

namespace {

// A title as a user types it, with the accents and signs of the trade.
const QString TITLE = QStringLiteral("Chaussée à 15 °C : µ, ε, θ, σ");
// A material name of the user's.
const QString MATERIAL = QStringLiteral("Grave-émulsion µθ");

// The titles of the long structure form, shared by the road and airfield records.
const QString LAYER_TITLES = QStringLiteral("épaisseur\tmatériau\tmodule\tnu\ttype mat\tbibliothèque mat\tcode "
                                            "biblio\tindex bdd mat\ttempérature\tfréquence\tinterface inférieure");
const QString VARIANT_CODE = QStringLiteral("Code de variante (0: pas de variante, 1: épaisseur, 2: module E) :\t");
// The word between the date and the time of every record.
const QString AT = QStringLiteral(" à ");

// A writer under test: where its file is, the write itself (true when it reported success), and texts the file holds.
struct TextWriter
{
    std::function<QString(Session &, const QString &dir)> target;
    std::function<bool(Session &, const QString &path)> write;
    QStringList texts;
};

// The frost and airfield history logs, in the project's folder.
QString frostLog(Session &s, const QString &dir)
{
    s.getFrostProject()->setFrostProjectUrl(address(inDir(dir, "gel.zmgp")));
    return inDir(dir, "historiqueGel.log");
}

QString airfieldLog(Session &s, const QString &dir)
{
    s.setAeroProjectUrl(address(inDir(dir, "piste.zasp")));
    return inDir(dir, "historique.log");
}

// The top layer of a structure made of the user's material.
void userMaterialOnTop(Structure *s)
{
    s->getLayer(0)->setMateriau(MATERIAL);
}

// The same as a layer without library, named freely: the road structure files check that the layer read back is the
// one held, and a library layer renamed would come back with its library's name.
void freeMaterialOnTop(Structure *s)
{
    Layer *l = s->getLayer(0);
    l->setBibNum(0);
    l->setBibName(QStringLiteral("autre"));
    l->setMatNum(0);
    l->setMateriau(MATERIAL);
}

const QMap<QString, TextWriter> &writers()
{
    static const QMap<QString, TextWriter> all = {
        {"road structure, long form",
         {named("s.txt"),
          [](Session &s, const QString &p) {
              freeMaterialOnTop(s.getStdRoadProject()->getStruct(0));
              return s.getStdRoadProject()->saveStructureInFile(0, TITLE, address(p), 0, 0, 2);
          },
          {TITLE, MATERIAL, AT, LAYER_TITLES, VARIANT_CODE}}},
        {"road structure, short form",
         {named("s.dat"),
          [](Session &s, const QString &p) {
              freeMaterialOnTop(s.getStdRoadProject()->getStruct(0));
              return s.getStdRoadProject()->saveStructureInFile(0, TITLE, address(p), 0, 0, 1);
          },
          {TITLE, MATERIAL}}},
        {"road structure into the history",
         {roadLog,
          [](Session &s, const QString &) {
              return s.getStdRoadProject()->saveStructureInFile(0, TITLE, QUrl(), 0, 0, 2);
          },
          {TITLE, AT, LAYER_TITLES}}},
        {"road load file",
         {named("charge.txt"),
          [](Session &s, const QString &p) {
              // The load page saves other twins and single wheels only.
              singleWheelOfStandardValues(s);
              return s.getStdRoadProject()->saveJumelage(address(p), TITLE);
          },
          {TITLE}}},
        {"road load into the history",
         {roadLog,
          [](Session &s, const QString &) { return s.getStdRoadProject()->saveJumelageInFile(QUrl(), 2); },
          {AT}}},
        {"road traffic export",
         {named("trafic.txt"),
          [](Session &s, const QString &p) { return s.getStdRoadProject()->saveTraficRoutierInFile(address(p), 2); },
          {AT}}},
        {"road admissible values",
         {named("va.txt"),
          [](Session &s, const QString &p) { return s.getStdRoadProject()->saveAVInFile(0, TITLE, address(p), 2); },
          {TITLE, AT, QStringLiteral("Trafic équivalent NE"), QStringLiteral("ε_6 (µ)"),
           QStringLiteral("E(10°C, 10Hz) (MPa) :"), QStringLiteral("E(θ_eq, f) (MPa) :")}}},
        {"road results",
         {named("resultats.txt"),
          [](Session &s, const QString &p) {
              return s.getStdRoadProject()->calculateFast(0, 0) &&
                     s.getStdRoadProject()->saveFastResultsInFile(0, TITLE, address(p), 2);
          },
          {TITLE, QStringLiteral("Déformations"), QStringLiteral("σX(MPa)"), QStringLiteral("εX(µ)")}}},
        {"frost structure",
         {named("gel.txt"),
          [](Session &s, const QString &p) {
              return s.getFrostProject()->saveStructureInFile(0, TITLE, address(p), 0, 0, 2);
          },
          {TITLE, AT, QStringLiteral("Épaisseur\tNo bibliothèque"), QStringLiteral("Ldang (W/M.°C)")}}},
        {"frost structure into the history",
         {frostLog,
          [](Session &s, const QString &) {
              return s.getFrostProject()->saveStructureInHistoricalFile(0, TITLE, QUrl(), 2);
          },
          {TITLE, AT, QStringLiteral("bibliothèque\t    Type de matériaux")}}},
        {"equivalent-temperature structure",
         {named("teq.txt"),
          [](Session &s, const QString &p) {
              userMaterialOnTop(s.getProjetTEq()->getStructure());
              return s.getProjetTEq()->saveStructureInFile(TITLE, address(p), 1);
          },
          {TITLE, MATERIAL, LAYER_TITLES, QStringLiteral("Critère"), QStringLiteral("E(10°C, 10 Hz)"),
           QStringLiteral("sélectionné ?")}}},
        {"hourly traffic",
         {named("horaire.txt"),
          [](Session &s, const QString &p) {
              return s.getProjetTEq()->getTrafficData()->saveTrafficDataInFile(address(p));
          },
          {AT, QStringLiteral("Trafic routier par plages (température équivalente)")}}},
        {"airfield traffic record",
         {named("trafic_aero.txt"),
          [](Session &s, const QString &p) { return s.getProjetAero()->saveTraficInFile(address(p), 2); },
          {AT, QStringLiteral("Vorel 2 Aéronautique")}}},
        {"airfield traffic into the history",
         {airfieldLog,
          [](Session &s, const QString &) { return s.getProjetAero()->saveTraficInFile(QUrl(), 2); },
          {AT, QStringLiteral("Vorel 2 Aéronautique")}}},
        {"airfield structure record",
         {named("structure_aero.txt"),
          [](Session &s, const QString &p) {
              userMaterialOnTop(s.getProjetAero()->getStructure(0));
              return s.getProjetAero()->saveStructureInFile(0, TITLE, address(p), 0, 0, 2);
          },
          {TITLE, MATERIAL, AT, QStringLiteral("Vorel 2 Aéronautique"), LAYER_TITLES, VARIANT_CODE}}},
        {"airfield structure record, short form",
         {named("structure_aero.dat"),
          [](Session &s, const QString &p) {
              userMaterialOnTop(s.getProjetAero()->getStructure(0));
              return s.getProjetAero()->saveStructureInFile(0, TITLE, address(p), 0, 0, 1);
          },
          {TITLE, MATERIAL, AT}}},
        {"airfield structure into the history",
         {airfieldLog,
          [](Session &s, const QString &) { return s.getProjetAero()->saveStructureInFile(0, TITLE, QUrl(), 0, 0, 2); },
          {TITLE, AT, LAYER_TITLES, VARIANT_CODE}}},
        {"airfield optimisation report",
         {named("optimisation.txt"),
          [](Session &s, const QString &p) { return s.getProjetAero()->saveOptimisationInFile(TITLE, address(p)); },
          {TITLE, AT, QStringLiteral("Vorel 2 Aéronautique")}}},
        {"airfield line export",
         {named("results.txt"),
          [](Session &s, const QString &p) {
              ProjetAero *a = s.getProjetAero();
              a->setExportFile(p);
              a->get2DDataLine()->ajouterFonction(QStringLiteral("0/0/1.5/0.24/1"), {0.0, 1.0}, {12.25, -3.5});
              return a->exportDetailResultLine(QStringLiteral("x (m)"), QStringLiteral("εT (µ)"));
          },
          {QStringLiteral("# Résultats détaillés suivant une ligne"), QStringLiteral("# Ordonné : εT (µ)")}}},
        {"user-material export",
         {named("materiaux.txt"),
          [](Session &s, const QString &p) {
              const int u = UndefinedValue;
              s.getMaterialDB()->addUserBibMat(MATERIAL, "gntSo", "route", "Perso", QString(), 300, 0.35, u, u, u,
                                               -0.222, 16000, 12000, u, u, u, u, u, u, u, u, u, u, TITLE, 2200, 4, 1.8,
                                               2.0);
              return s.saveUserMaterialDBInFile(address(p)) > 0 && s.lastWriteFailure().isEmpty();
          },
          {MATERIAL, AT, QStringLiteral("Bibliothèque des matériaux utilisateur")}}},
    };
    return all;
}

} // namespace

class tst_TextFiles : public QObject
{
    Q_OBJECT

private slots:
    void accentedTextsReadBackAsWritten_data();
    void accentedTextsReadBackAsWritten();
};

void tst_TextFiles::accentedTextsReadBackAsWritten_data()
{
    QTest::addColumn<QString>("writer");
    for (auto it = writers().constBegin(); it != writers().constEnd(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key();
}

void tst_TextFiles::accentedTextsReadBackAsWritten()
{
    QFETCH(QString, writer);
    const TextWriter &w = writers().value(writer);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Session session;
    fillEveryModule(session);
    const QString target = w.target(session, dir.path());
    QVERIFY(w.write(session, target));

    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.isEmpty());
    // Valid UTF-8 from the first byte to the last.
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    QVERIFY2(state.invalidChars == 0 && state.remainingChars == 0, qPrintable(text));
    for (const QString &expected : w.texts)
        QVERIFY2(bytes.contains(expected.toUtf8()),
                 qPrintable(QStringLiteral("« %1 » not in:\n%2").arg(expected, text)));
    // "Ã" and "Â" open the two-byte forms of the Latin-1 letters and signs read from UTF-8 bytes and encoded again.
    QVERIFY2(!text.contains(QChar(0xC3)) && !text.contains(QChar(0xC2)), qPrintable(text));
}

QTEST_MAIN(tst_TextFiles)
#include "tst_textfiles.moc"
