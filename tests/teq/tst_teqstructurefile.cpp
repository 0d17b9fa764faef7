/*
 * Saves a structure from one project, reopens it in the same or another one, and checks what comes
 * back or which message refuses it. Most tests take the lines the project itself writes, change
 * one field by its index, write them out again and load the result, so they depend on the row
 * layout: seven head lines, then one row per layer from index 7. The message list is the verdict:
 * the load line first, warnings or library changes from index 2, and "fin" last. Projects that
 * exchange a file share one material database, since layers are matched to their libraries on
 * reading.
 */
#include "avstdroad.h"
#include "closeenough.h"
#include "englishcatalogue.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "projetteq.h"
#include "safefilewriter.h"
#include "structure.h"
#include "teqstructuremessage.h"
#include "userlibraryfile.h"

#include <QTemporaryDir>
#include <QtTest>

// A test with a matching _data slot runs once per row of that slot. The "edit" column is a keyword
// the test body turns into a change of the file or the structure, so a new row needs a matching
// branch there. The directory is the only member the tests share; each builds its own projects.
class TstTEqStructureFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wideRoundTrip();
    void refusedFiles_data();
    void refusedFiles();
    void fatigueLawNotCarriedNotWritten();
    void pageEditsReopenEqual_data();
    void pageEditsReopenEqual();
    void unmatchedLibraryValuesWarn_data();
    void unmatchedLibraryValuesWarn();
    void freeLayerMarks_data();
    void freeLayerMarks();
    void platformKeepsItsType();
    void variantCountStillOneStructure();
    void messageTexts_data();
    void messageTexts();
    void englishTexts_data();
    void englishTexts();
    void userLibraryChangedSinceTheFile();
    void typedLinesRefused_data();
    void typedLinesRefused();

private:
    // These two are outside the slots section, so Qt Test does not run them as tests.
    QStringList savedLines(ProjetTEq &p, int format);
    QUrl write(const QString &name, const QStringList &lines);
    // Files stay here from one test and one row to the next, so a name used twice must be
    // overwritten whole. The directory goes with the test object.
    QTemporaryDir m_dir;
};

// A failure here keeps Qt Test from running the other slots, which all rely on the directory's
// paths.
void TstTEqStructureFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Saves the project and returns the file as one entry per line, without line ends. Format 1 is the
// wide form with 33 columns, 0 the narrow one with 11. An empty list means the save or the reading
// back failed.
QStringList TstTEqStructureFile::savedLines(ProjetTEq &p, int format)
{
    // The name is fixed, and several tests reopen "saved.sru" directly after this call. A second
    // call replaces the file, so a test that still needs the first one must not call it again.
    const QUrl url = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("saved.sru")));
    if (!p.saveStructureInFile(QStringLiteral("Essai, TEq"), url, format))
        return {};
    QFile f(url.toLocalFile());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // The text ends with a line feed, so split() gives an empty last entry. Without this step the
    // line counts would be one too high and write() would add a blank line.
    lines.removeLast();
    return lines;
}

// The reverse of savedLines(): joins the lines and puts back the final line feed. A failed open is
// not reported here; it shows when the caller loads the address.
QUrl TstTEqStructureFile::write(const QString &name, const QStringList &lines)
{
    QFile f(m_dir.filePath(name));
    if (f.open(QIODevice::WriteOnly))
        f.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    // The file object is destroyed on return, which flushes and closes it, so the content is on
    // disk before the caller loads it.
    return QUrl::fromLocalFile(f.fileName());
}

// Goes through the wide form with values that differ from the start ones: fatigue inputs on the
// top layer, a base course over the two top layers, and a law on the platform. The second project
// must show the same marks and the same values within the written decimals.
void TstTEqStructureFile::wideRoundTrip()
{
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    Structure *s = p.getStructure();
    s->getLayer(0)->getAVStdRoad()->setDblEpsi6(100.0);
    s->getLayer(0)->getAVStdRoad()->setDblMUnB(5.0);
    s->setTopBottomAssise(0, 1);
    s->getLayer(3)->getAVStdRoad()->setDblA(12000.0);
    s->getLayer(3)->getAVStdRoad()->setDblb(-0.222);
    const QStringList lines = savedLines(p, 1);
    QCOMPARE(lines.at(0), QStringLiteral("Vorel 2"));
    QCOMPARE(lines.at(1), QStringLiteral("Structure (Module température équivalente)"));
    // The title row and the first layer row must have the same number of fields, because a value
    // is found by its column only.
    QCOMPARE(lines.at(6).split(QLatin1Char('\t')).size(), 33);
    QCOMPARE(lines.at(7).split(QLatin1Char('\t')).size(), 33);
    // Index 10 is the fourth layer's row. Its thickness is a word and not a number, which is why
    // the platform's thickness is checked on its own further down.
    QCOMPARE(lines.at(10).section(QLatin1Char('\t'), 0, 0), QStringLiteral("infini"));
    // Four layer rows and ten other lines. Values set directly on a layer add no "SaisiesCouche"
    // line; those come from typeLayerValue(), as the user library test shows.
    QCOMPARE(lines.size(), 4 + 10);

    ProjetTEq q(nullptr, &db, nullptr);
    const QStringList messages =
        q.loadStructureFromFile(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("saved.sru"))));
    QCOMPARE(messages.first(), QStringLiteral("chargement OK Vorel2"));
    QVERIFY(messages.contains(QStringLiteral("Lecture Structure de base OK")));
    QCOMPARE(messages.last(), QStringLiteral("fin"));
    Structure *r = q.getStructure();
    // The title was given as "Essai, TEq": the comma comes back as a point, so a title is not
    // always read back as it was typed.
    QCOMPARE(r->getTitleText(), QStringLiteral("Essai. TEq"));
    QCOMPARE(r->getLayerNb(), 4);
    for (int i = 0; i < 4; ++i) {
        const Layer *a = s->getLayer(i);
        const Layer *b = r->getLayer(i);
        QCOMPARE(b->getMateriau(), a->getMateriau());
        QCOMPARE(b->getBibNum(), a->getBibNum());
        QCOMPARE(b->getCalcPlan(), a->getCalcPlan());
        QCOMPARE(b->getAssise(), a->getAssise());
        QCOMPARE(b->getInterface(), a->getInterface());
        QCOMPARE(b->getAVStdRoad()->getCritere(), a->getAVStdRoad()->getCritere());
        QCOMPARE(b->getAVStdRoad()->getBoxChecked(), a->getAVStdRoad()->getBoxChecked());
    }
    // The tolerances are half of the last written decimal: 0.00005 for four decimals, 0.0005 for
    // three.
    QCOMPARE_NEAR(r->getLayer(0)->getAVStdRoad()->getDblEpsi6(), 100.0, 5e-5, "ε6 is written with 4 decimals");
    QCOMPARE_NEAR(r->getLayer(3)->getAVStdRoad()->getDblb(), -0.222, 5e-4, "b is written with 3 decimals");
    QCOMPARE_NEAR(r->getLayer(3)->getEpaisseur(), 10.0, 0.0, "the platform is read 10 m thick");
    QCOMPARE(q.getNbPlansToCalculate(), 2);
}

void TstTEqStructureFile::refusedFiles_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("message");
    QTest::newRow("eleven columns") << "format0"
                                    << "Erreur n°24.13. La ligne des titres de colonnes compte 11 champs "
                                       "au lieu de 33";
    // Layer 2 is the row at index 8. The value 5 is a well-formed number just past the upper bound
    // of 4, so the range is tested and not the number format.
    QTest::newRow("assise 5") << "assise"
                              << "Erreur n°24.11. Couche 2, le champ 'assise' (col.12 = 5) est en dehors de la plage "
                                 "de validité [-1 , 4]";
    // 2.5 would be close to the allowed range, but a plane is a whole number, so it gets the
    // "type" error 24.12 and not the range error 24.11.
    QTest::newRow("plan 2.5") << "plan"
                              << "Erreur n°24.12. Couche 1, le champ 'Plan' (col.14 = 2.5) est incorrect (type "
                                 "numérique non reconnu) (ligne 8)";
    // The plane is one of the page's list (top, bottom, both), fine grading a check box.
    QTest::newRow("plan 3") << "plan3"
                            << "Erreur n°24.11. Couche 1, le champ 'Plan' (col.14 = 3) est en dehors de la plage de "
                               "validité [0 , 2] (ligne 8)";
    // Together with "plan 3" this tests both sides of the range 0 to 2.
    QTest::newRow("plan -1") << "plan-1"
                             << "Erreur n°24.11. Couche 1, le champ 'Plan' (col.14 = -1) est en dehors de la plage de "
                                "validité [0 , 2]";
    QTest::newRow("fine grading 2") << "rf2"
                                    << "Erreur n°24.11. Couche 1, le champ 'RF' (col.24 = 2) est en dehors de la "
                                       "plage de validité [0 , 1] (ligne 8)";
    // A modulus, a thickness or a ratio the file cannot have been written with: the rows' own limits, the road
    // file's, given with the line and what the value must be. 0, a value not given, is read (as 999 999 MPa is).
    QTest::newRow("modulus 0.23") << "modulus0.23"
                                  << "Erreur n°24.2. Le champ n°3 (module) de la couche 2 est invalide : 0.23";
    // The value lies between 1 and 999 999 but is not whole. Rounding first would turn it into 999
    // 999, and 0.23 into 0, both of which the reader accepts, so the value must be judged as it is
    // written.
    QTest::newRow("modulus 999998.6") << "modulus999998.6"
                                      << "Erreur n°24.2. Le champ n°3 (module) de la couche 2 est invalide : 999998.6";
    QTest::newRow("modulus 5400.4") << "modulus5400.4"
                                    << "Erreur n°24.2. Le champ n°3 (module) de la couche 2 est invalide : 5400.4 "
                                       "(ligne 9 : « 5400.4 » ; valeurs admises : de 1 à 999\u00a0999 MPa, en nombre "
                                       "entier, ou 0 (valeur non donnée))";
    QTest::newRow("modulus 1000000") << "modulus1000000"
                                     << "Erreur n°24.2. Le champ n°3 (module) de la couche 2 est invalide : 1000000";
    // Rounded to the millimetre this would be 0, which is accepted as a thickness not given. It
    // has to be refused before any rounding.
    QTest::newRow("thickness 0.0004") << "thickness0.0004"
                                      << "Erreur n°24.0. Le champ n°1 (épaisseur) de la couche 2 est invalide : 0.0004";
    // 0.0625 is within the range but falls between 0.062 and 0.063, so only the step of one
    // thousandth refuses it.
    QTest::newRow("thickness 0.0625") << "thickness0.0625"
                                      << "Erreur n°24.0. Le champ n°1 (épaisseur) de la couche 2 est invalide : 0.0625 "
                                         "(ligne 9 : « 0.0625 » ; valeurs admises : de 0,001 à 999,999 m, au millième "
                                         "près, ou 0 (valeur non donnée))";
    QTest::newRow("ratio 0.3125")
        << "nu0.3125"
        << "Erreur n°24.3. Le champ n°4 (Nu) de la couche 2 est invalide (ligne 9 : « 0.3125 » "
           "; valeurs admises : de 0 à 0,5, au millième près)";
    // A fatigue-law input between the steps the file is written with, or beyond its bounds: refused with what it
    // must be.
    QTest::newRow("sigma6 0.75255") << "sigma6"
                                    << "Erreur n°24.11. Couche 2, le champ 'Sigma6' (col.19 = 0.75255) est en dehors "
                                       "de la plage de validité de 0,0001 à 100 MPa, au dix-millième près, ou 0 "
                                       "(valeur non donnée) (ligne 9)";
    // The slope is written as a negative number. 0.222 has the right number of decimals, and only
    // its sign puts it outside -10 to -0.001.
    QTest::newRow("b 0.222") << "b"
                             << "Erreur n°24.11. Couche 2, le champ 'b' (col.32 = 0.222) est en dehors de la plage de "
                                "validité de -10 à -0,001, au millième près, ou 0 (valeur non donnée) (ligne 9)";
    // A file in another layout, without the "Vorel 2" head line and with short layer rows, is
    // turned down for its format before any field is named.
    QTest::newRow("short form") << "short"
                                << "Erreur n°2. Le format du fichier n'est pas reconnu ou il est incorrect pour une "
                                   "structure de dimensionnement routier";
    QTest::newRow("row of 32 fields") << "row"
                                      << "Erreur n°24.14. Le nombre de champs trouvé (= 32)";
    // The content is what the project wrote; only the file name changes, to "bad.csv". The suffix
    // alone is enough for a refusal.
    QTest::newRow("wrong suffix") << "suffix"
                                  << "Erreur n°2. Le format du fichier n'est pas reconnu ou il est incorrect pour une "
                                     "structure de dimensionnement routier";
    QTest::newRow("empty") << "empty"
                           << "Erreur n°2. Le format du fichier n'est pas reconnu";
    QTest::newRow("NUL bytes") << "nul"
                               << "Erreur n°2. Le format du fichier n'est pas reconnu";
    // Cut in the middle of a layer row: the row is short of fields.
    QTest::newRow("cut at 60 %") << "cut"
                                 << "Erreur n°24.14. Le nombre de champs trouvé (= 28)";
    // The first 11 lines are the seven head lines and the four layer rows, so every layer is
    // complete and only the lines after them are absent.
    QTest::newRow("cut after the last layer") << "lastLayer"
                                              << "Erreur n°24.15. Le fichier s'arrête à la ligne 11";
    // 2000000000 still fits a 32-bit signed integer, whose largest value is 2147483647, so the row
    // tests the limit of 18 layers and not a failed number conversion.
    QTest::newRow("2000000000 layers declared") << "count"
                                                << "Erreur n°22. Le nombre de couches n'est pas compris entre 1 et 18";
}

// Writes one damaged file per row and loads it into a project that already holds a structure. It
// checks the first message, and then that the structure in place has not changed.
void TstTEqStructureFile::refusedFiles()
{
    QFETCH(QString, edit);
    QFETCH(QString, message);
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    Structure *before = p.getStructure();
    // The names are kept as copies, so the comparison after the load does not depend on the layer
    // objects still being there.
    const QStringList materials = {before->getLayer(0)->getMateriau(), before->getLayer(1)->getMateriau(),
                                   before->getLayer(2)->getMateriau(), before->getLayer(3)->getMateriau()};
    // savedLines() gives the file another title, "Essai, TEq". If the loader let even the title
    // through, this one would be lost and the check at the end would see it.
    before->setTitleText(QStringLiteral("en cours"));
    QStringList lines = savedLines(p, edit == QLatin1String("format0") ? 0 : 1);
    QString name = QStringLiteral("bad.sru");
    // Changes the list of lines only. The bytes that go to disk are built from the list again
    // after the edits.
    auto setField = [&](int line, int field, const QString &value) {
        QStringList f = lines.at(line).split(QLatin1Char('\t'));
        f[field] = value;
        lines[line] = f.join(QLatin1Char('\t'));
    };
    // Taken before any edit, and used as it is only by "cut". The 28 fields expected there depend
    // on where 60 % of these bytes falls, so a longer title or an added head line moves the cut
    // and changes that number.
    QByteArray bytes = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    // The order of the branches matters: "plan" alone stands for 2.5 and must be tested before the
    // prefix "plan", whose rest is the value itself, as in "plan-1" giving -1. In the same way
    // "modulus0.23" gives 0.23 after its 7 letters. "format0" has no branch, as its lines are
    // already the narrow form.
    if (edit == QLatin1String("assise"))
        setField(8, 11, QStringLiteral("5"));
    else if (edit.startsWith(QLatin1String("modulus")))
        setField(8, 2, edit.mid(7));
    else if (edit.startsWith(QLatin1String("thickness")))
        setField(8, 0, edit.mid(9));
    else if (edit.startsWith(QLatin1String("nu")))
        setField(8, 3, edit.mid(2));
    else if (edit == QLatin1String("plan"))
        setField(7, 13, QStringLiteral("2.5"));
    else if (edit.startsWith(QLatin1String("plan")))
        setField(7, 13, edit.mid(4));
    else if (edit == QLatin1String("rf2"))
        setField(7, 23, QStringLiteral("2"));
    else if (edit == QLatin1String("sigma6"))
        setField(8, 18, QStringLiteral("0.75255"));
    else if (edit == QLatin1String("b"))
        setField(8, 31, QStringLiteral("0.222"));
    else if (edit == QLatin1String("short"))
        lines = QStringList{"15/07/2003 à 10:00:00",       "titre", "2", "0.2\t5000\t0.35\t1\tGB\t",
                            "infini\t50\t0.35\txxx\tSM\t", "0   0"};
    else if (edit == QLatin1String("row"))
        lines[7] = lines.at(7).section(QLatin1Char('\t'), 0, 31);
    else if (edit == QLatin1String("suffix"))
        name = QStringLiteral("bad.csv");
    else if (edit == QLatin1String("count"))
        lines[5] = QStringLiteral("Nombre de couches :\t2000000000");
    else if (edit == QLatin1String("lastLayer"))
        lines = lines.mid(0, 11);
    // These three work on the bytes and ignore the list, whatever the branches above did to it:
    // "nul" also starts with "nu" and has been through that branch. All other rows write the
    // edited lines.
    if (edit == QLatin1String("empty"))
        bytes.clear();
    else if (edit == QLatin1String("nul"))
        bytes = QByteArray(4, '\0');
    else if (edit == QLatin1String("cut"))
        bytes = bytes.left(bytes.size() * 6 / 10);
    else
        bytes = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    // The rows share "bad.sru", so the old content is truncated; the rest of a longer file would
    // otherwise follow a shorter one.
    QFile f(m_dir.filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    const QStringList messages = p.loadStructureFromFile(QUrl::fromLocalFile(f.fileName()));
    QVERIFY(!messages.contains(QStringLiteral("chargement OK Vorel2")));
    // Only the start is compared, so a row may leave out the end of a message, such as the line
    // number and the allowed values.
    QVERIFY2(messages.first().startsWith(message), qPrintable(messages.join(QLatin1Char('|'))));
    QCOMPARE(messages.last(), QStringLiteral("fin"));
    // Nothing of a refused file reaches the project: the structure on screen stays whole.
    QCOMPARE(p.getStructure(), before);
    // The pointer alone would not show a structure refilled in place, so the title, the layer
    // count, the materials and the number of planes are checked too.
    QCOMPARE(p.getStructure()->getTitleText(), QStringLiteral("en cours"));
    QCOMPARE(p.getStructure()->getLayerNb(), 4);
    for (int k = 0; k < 4; ++k)
        QCOMPARE(p.getStructure()->getLayer(k)->getMateriau(), materials.at(k));
    QCOMPARE(p.getNbPlansToCalculate(), 2);
}

// A fatigue-law input the file's reader would refuse (from a library file that gives more decimals) is not written:
// the file stays as it was and the failure names the layer and the value. The narrow form, which carries none, is
// written.
void TstTEqStructureFile::fatigueLawNotCarriedNotWritten()
{
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    // The value has six decimals where the wide form keeps four: 82.123456 would be read back as
    // 82.1235, a different law.
    p.getStructure()->getLayer(0)->getAVStdRoad()->setDblEpsi6(82.123456);
    const QString path = m_dir.filePath(QStringLiteral("kept.sru"));
    // Gives the file a known content, so that a failed save that had already emptied or replaced
    // it would show.
    write(QStringLiteral("kept.sru"), {QStringLiteral("ancien")});
    QVERIFY(!p.saveStructureInFile(QStringLiteral("t"), QUrl::fromLocalFile(path), 1));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("ancien\n"));
    // Closed before the second save to the same path, since an open handle can prevent a file from
    // being replaced on some systems.
    f.close();
    // The text belongs to the last failed write, so it is read here, before the project saves
    // again.
    const QString why = SafeFileWriter::lastFailureMessage();
    QVERIFY2(why.contains(QStringLiteral("la couche 1 a un ε6 de 82,123456 µdef")), qPrintable(why));
    QVERIFY(p.saveStructureInFile(QStringLiteral("t"), QUrl::fromLocalFile(path), 0));
}

// A layer as the structure page leaves it after each edit it offers, saved then opened again: the same material and
// library, the values typed, the criterion, plane and base-course marks, and so the same calculation planes.
void TstTEqStructureFile::pageEditsReopenEqual_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("MG20 of MURVA typed 400 MPa") << "modulus400";
    QTest::newRow("MG20 of MURVA typed 999 999 MPa") << "modulus999999";
    QTest::newRow("MG20 of MURVA, ν typed 0.3") << "nu";
    QTest::newRow("bituminous layer at 38 °C") << "38C";
    QTest::newRow("bituminous layer at 17 Hz") << "17Hz";
    QTest::newRow("bituminous layer at 38 °C, 17 Hz, ν 0.3") << "bitumAll";
    QTest::newRow("MG20 typed 400 MPa, epsiZ on both faces") << "plane";
    QTest::newRow("free layer, epsiZ on both faces") << "freePlane";
    QTest::newRow("base course on the two top layers, MG20 typed 400 MPa") << "baseCourse";
    QTest::newRow("treated soil of a built-in library typed 1234 MPa") << "soTrait";
}

// Applies one edit, saves, reopens in a second project and compares the layers one by one. The
// edits go through the setters or the project's methods, and each row changes only what its
// keyword names.
void TstTEqStructureFile::pageEditsReopenEqual()
{
    QFETCH(QString, edit);
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    Structure *s = p.getStructure();
    Layer *mg20 = s->getLayer(1);
    QCOMPARE(mg20->getMateriau(), QStringLiteral("MG20"));
    // Checks what the edits below rely on: the second layer's material leaves both modulus and
    // ratio to the user, while the top layer's modulus does not come from typing. If the start
    // structure changed, the rows would no longer test what their names say.
    QVERIFY(p.isModulusTyped(1) && p.isNuTyped(1));
    QVERIFY(!p.isModulusTyped(0));
    // Marks a layer for calculation: the box, the criterion and the plane go together. With 3 and
    // 2 it asks for epsiZ on both faces.
    auto select = [](Layer *l, int critere, int plan) {
        l->getAVStdRoad()->setBoxChecked(true);
        l->getAVStdRoad()->setCritere(critere);
        l->setCalcPlan(plan);
    };
    if (edit == QLatin1String("modulus400") || edit == QLatin1String("plane") || edit == QLatin1String("baseCourse"))
        mg20->setModule(400.0);
    if (edit == QLatin1String("modulus999999"))
        mg20->setModule(999999.0);
    if (edit == QLatin1String("nu"))
        mg20->setNu(0.3);
    // The method returns an error text, and an empty one means the change was accepted. Without
    // this check a refused temperature would leave the layer as it was, and the comparison would
    // pass without testing anything.
    if (edit == QLatin1String("38C"))
        QCOMPARE(p.setLayerTemperatureFrequency(0, 38.0, 10.0), QString());
    if (edit == QLatin1String("17Hz"))
        QCOMPARE(p.setLayerTemperatureFrequency(0, 15.0, 17.0), QString());
    if (edit == QLatin1String("bitumAll")) {
        QCOMPARE(p.setLayerTemperatureFrequency(0, 38.0, 17.0), QString());
        s->getLayer(0)->setNu(0.3);
    }
    if (edit == QLatin1String("plane"))
        select(mg20, 3, 2);
    // The new layer takes row 1 and pushes the MG20 down to row 2, so the layer to mark is fetched
    // again and the older pointer is not used. Library number 0 and the name "autre" make it a
    // free layer.
    if (edit == QLatin1String("freePlane")) {
        s->insertLayer(1, 0.1, 1000.0, 0.35, 0, QStringLiteral("autre"), 0, QString(), QString(), 15.0, 10.0, 1, 0);
        select(s->getLayer(1), 3, 2);
    }
    if (edit == QLatin1String("baseCourse"))
        s->setTopBottomAssise(0, 1);
    // The library is found by name, but the type is a fixed index; the check of its name stops the
    // test if the order of types changes. This material lets its modulus be typed but not its
    // ratio, so only the modulus is changed.
    if (edit == QLatin1String("soTrait")) {
        const int bib = db.indexOfBib(QStringLiteral("NFP98-086 2019"));
        const int type = 4;
        QCOMPARE(db.get_typeName(type), QStringLiteral("soTrait"));
        QVERIFY(p.setLayerMaterial(2, bib, type, 0));
        QVERIFY(p.isModulusTyped(2) && !p.isNuTyped(2));
        s->getLayer(2)->setModule(1234.0);
    }
    const QStringList saved = savedLines(p, 1);
    QVERIFY(!saved.isEmpty());

    ProjetTEq q(nullptr, &db, nullptr);
    const QStringList messages =
        q.loadStructureFromFile(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("saved.sru"))));
    // Nothing to say of a file the page wrote: the two head lines and "fin".
    QCOMPARE(messages.size(), 3);
    QCOMPARE(messages.first(), QStringLiteral("chargement OK Vorel2"));
    const Structure *r = q.getStructure();
    QCOMPARE(r->getLayerNb(), s->getLayerNb());
    // The values are compared with a tolerance of 0, as each edit uses a number the file can hold
    // exactly. The layer number goes with each check because the loop would not show which layer
    // failed.
    for (int i = 0; i < s->getLayerNb(); ++i) {
        const Layer *a = s->getLayer(i);
        const Layer *b = r->getLayer(i);
        const QByteArray layer = "layer " + QByteArray::number(i + 1);
        QVERIFY2(b->getMateriau() == a->getMateriau(), layer);
        QVERIFY2(b->getBibNum() == a->getBibNum() && b->getBibName() == a->getBibName(), layer);
        QVERIFY2(b->getMatNum() == a->getMatNum() && b->getMatType() == a->getMatType(), layer);
        QCOMPARE_NEAR(b->getModule(), a->getModule(), 0.0, "the modulus is held in whole MPa");
        QCOMPARE_NEAR(b->getNu(), a->getNu(), 0.0, "the ratio is held to the thousandth");
        QCOMPARE_NEAR(b->getTemperature(), a->getTemperature(), 0.0, "a whole temperature");
        QCOMPARE_NEAR(b->getFrequence(), a->getFrequence(), 0.0, "a whole frequency");
        QVERIFY2(b->getInterface() == a->getInterface(), layer);
        QVERIFY2(b->getCalcPlan() == a->getCalcPlan(), layer);
        QVERIFY2(b->getAssise() == a->getAssise(), layer);
        QVERIFY2(b->getAVStdRoad()->getCritere() == a->getAVStdRoad()->getCritere(), layer);
        QVERIFY2(b->getAVStdRoad()->getBoxChecked() == a->getAVStdRoad()->getBoxChecked(), layer);
    }
    // The top and bottom of the base course belong to the structure, so they are checked apart
    // from the layers' marks. The tolerance of 1e-12 only covers the floating-point sum of the
    // thicknesses.
    QCOMPARE(r->getTopAssise(), s->getTopAssise());
    QCOMPARE(r->getBottomAssise(), s->getBottomAssise());
    QCOMPARE_NEAR(r->getHAssise(), s->getHAssise(), 1e-12, "the thicknesses are written to the millimetre");
    QCOMPARE(q.getNbPlansToCalculate(), p.getNbPlansToCalculate());
    // Saved again, the file is the same but its date.
    s->setTitleText(r->getTitleText());
    QCOMPARE(q.getStructureSignature(), p.getStructureSignature());
}

// A file whose values do not match their library where the page would not have let them differ (a built-in
// library's modulus or ratio, a bituminous modulus away from the material's law) keeps the warning, and the layer
// becomes a free one with the default base-course place and plane, which the warning says.
void TstTEqStructureFile::unmatchedLibraryValuesWarn_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("warning");
    QTest::newRow("gc3 of Catalogue 1998 at 24 000 MPa")
        << "gc3modulus"
        << "Avertissement n°26. Le module du matériau de la couche 3 ne correspond pas";
    QTest::newRow("gc3 of Catalogue 1998 with ν 0.3")
        << "gc3nu"
        << "Avertissement n°25. Le nu du matériau de la couche 3 ne correspond pas";
    QTest::newRow("bituminous MURVA layer at 12 345 MPa")
        << "bitumModulus"
        << "Avertissement n°26. Le module du matériau de la couche 1 ne correspond pas";
}

// Puts a value in the file that the layer's library contradicts, loads it, and checks the warning
// and the state of the freed layer. One field changes per row, so exactly one warning is expected.
void TstTEqStructureFile::unmatchedLibraryValuesWarn()
{
    QFETCH(QString, edit);
    QFETCH(QString, warning);
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    Structure *s = p.getStructure();
    const int bib = db.indexOfBib(QStringLiteral("Catalogue 1998"));
    // The loop stops at the first material of that name, and -1 stands for none found. The index
    // is looked up so that the test does not depend on the order of the library.
    int gc3 = -1;
    for (int i = 0; i < db.get_nbMat(1, bib, 1) && gc3 < 0; ++i) {
        if (db.getMat(1, bib, 1, i)->getNom() == QLatin1String("gc3"))
            gc3 = i;
    }
    QVERIFY(p.setLayerMaterial(2, bib, 1, gc3));
    QVERIFY(!p.isModulusTyped(2) && !p.isNuTyped(2));
    // The planes and the base course are set away from their defaults for the layers the rows
    // damage. If they were 0 already, the zeros checked at the end would prove nothing.
    s->getLayer(0)->setCalcPlan(2);
    s->getLayer(2)->getAVStdRoad()->setBoxChecked(true);
    s->getLayer(2)->setCalcPlan(1);
    s->setTopBottomAssise(0, 2);
    QStringList lines = savedLines(p, 1);
    // Index 9 is the third layer's row and 7 the first's, after the title row at index 6.
    const int row = edit.startsWith(QLatin1String("gc3")) ? 9 : 7;
    QStringList f = lines.at(row).split(QLatin1Char('\t'));
    if (edit == QLatin1String("gc3modulus"))
        f[2] = QStringLiteral("24000");
    else if (edit == QLatin1String("gc3nu"))
        f[3] = QStringLiteral("0.300");
    else
        f[2] = QStringLiteral("12345");
    lines[row] = f.join(QLatin1Char('\t'));
    const QStringList messages = p.loadStructureFromFile(write(QStringLiteral("unmatched.sru"), lines));
    QCOMPARE(messages.first(), QStringLiteral("chargement OK Vorel2"));
    // Two head lines, one warning and "fin": a second warning would make five.
    QCOMPARE(messages.size(), 4);
    // Turns the row back into the layer number of the message: 9 - 6 = 3 for gc3, 7 - 6 = 1 for
    // the bituminous layer. The structure counts from 0, hence k - 1 below.
    const int k = row - 6;
    QVERIFY2(messages.at(2).startsWith(warning), qPrintable(messages.at(2)));
    QVERIFY2(messages.at(2).endsWith(QStringLiteral(" (couche %1 : hors assise, plan de calcul « Sup. »)").arg(k)),
             qPrintable(messages.at(2)));
    const Layer *layer = p.getStructure()->getLayer(k - 1);
    QCOMPARE(layer->getBibNum(), 0);
    QCOMPARE(layer->getAssise(), 0);
    QCOMPARE(layer->getCalcPlan(), 0);
}

// A layer of no library is one the user typed whole: it keeps the base-course place and plane the file gives. One
// whose library is not loaded cannot be matched: it takes the defaults, and the warning says so.
void TstTEqStructureFile::freeLayerMarks_data()
{
    QTest::addColumn<QString>("bibNum");
    QTest::addColumn<QString>("bibName");
    QTest::addColumn<int>("assise");
    QTest::addColumn<int>("plan");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no library") << "0"
                                << "autre" << 2 << 2 << QString();
    QTest::newRow("a library not loaded")
        << "5"
        << "INCONNUE" << 0 << 0 << "Avertissement n°27. La bibliothèque : INCONNUE n'est pas chargée.";
}

// Replaces the library name and number in the second layer's row. Both rows end with library
// number 0; the marks and the warning tell the two cases apart.
void TstTEqStructureFile::freeLayerMarks()
{
    QFETCH(QString, bibNum);
    QFETCH(QString, bibName);
    QFETCH(int, assise);
    QFETCH(int, plan);
    QFETCH(QString, warning);
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    // Makes the second layer the bottom of the base course, mark 2, with both planes, also 2. Kept
    // marks therefore read 2 and 2, and defaults 0 and 0.
    p.getStructure()->setTopBottomAssise(0, 1);
    p.getStructure()->getLayer(1)->setCalcPlan(2);
    QStringList lines = savedLines(p, 1);
    QStringList f = lines.at(8).split(QLatin1Char('\t'));
    f[5] = bibName;
    f[6] = bibNum;
    lines[8] = f.join(QLatin1Char('\t'));
    const QStringList messages = p.loadStructureFromFile(write(QStringLiteral("free.sru"), lines));
    QCOMPARE(messages.first(), QStringLiteral("chargement OK Vorel2"));
    // Without a warning the list is the two head lines and "fin"; with one it has four entries and
    // the warning is at index 2.
    QCOMPARE(messages.size(), warning.isEmpty() ? 3 : 4);
    if (!warning.isEmpty())
        QVERIFY2(messages.at(2).startsWith(warning), qPrintable(messages.at(2)));
    const Layer *layer = p.getStructure()->getLayer(1);
    QCOMPARE(layer->getBibNum(), 0);
    QCOMPARE(layer->getAssise(), assise);
    QCOMPARE(layer->getCalcPlan(), plan);
}

// A platform is bound among the unbound materials of its library and read back as a platform, as it was written.
void TstTEqStructureFile::platformKeepsItsType()
{
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    QStringList lines = savedLines(p, 1);
    QStringList f = lines.at(10).split(QLatin1Char('\t'));
    // Makes sure the fifth field is the type before it is replaced; a moved column would otherwise
    // damage another value.
    QCOMPARE(f.at(4), QStringLiteral("gntSo"));
    f[4] = QStringLiteral("plateForme");
    lines[10] = f.join(QLatin1Char('\t'));
    const QStringList messages = p.loadStructureFromFile(write(QStringLiteral("platform.sru"), lines));
    QCOMPARE(messages.first(), QStringLiteral("chargement OK Vorel2"));
    const Layer *platform = p.getStructure()->getLayer(3);
    // A number above 0 means the platform is still bound to its library. A failed match would have
    // made it a free layer with number 0.
    QVERIFY(platform->getBibNum() > 0);
    QCOMPARE(platform->getMatType(), QStringLiteral("plateForme"));
}

// Declares three variants and adds a row of values after the line that follows the count. The load
// must still succeed and give the one base structure with its four layers.
void TstTEqStructureFile::variantCountStillOneStructure()
{
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    QStringList lines = savedLines(p, 1);
    lines[11] = QStringLiteral("Nombre de variantes :\t3");
    lines.insert(13, QStringLiteral("0.1\t0.2"));
    const QStringList messages = p.loadStructureFromFile(write(QStringLiteral("variants.sru"), lines));
    QCOMPARE(messages.first(), QStringLiteral("chargement OK Vorel2"));
    QCOMPARE(p.getStructure()->getLayerNb(), 4);
}

// The code is the argument of the message function and not the number the user reads: 44 gives
// "24.11". The last row fixes that a code with no text gives an empty string.
void TstTEqStructureFile::messageTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("44") << 44 << "Erreur n°24.11. Couche 3, le champ P est en dehors de la plage de validité Q";
    QTest::newRow("45") << 45 << "Erreur n°24.12. Couche 3, le champ P est incorrect (type numérique non reconnu)";
    QTest::newRow("46") << 46 << "Erreur n°24.13. La ligne des titres de colonnes compte 3 champs au lieu de 33";
    QTest::newRow("23") << 23 << "Erreur n°24.10. Le champ n°11 (interface) de la couche 3 est invalide : P";
    QTest::newRow("52") << 52
                        << "Erreur n°37. La ligne comportant le nombre et le code de variante est incorrecte :\nP";
    QTest::newRow("unknown") << 99 << "";
}

void TstTEqStructureFile::messageTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    ProjetTEq p;
    // The same three arguments serve every text, and each text takes what it needs. The 3 is a
    // layer number in most rows, but the number of fields found in code 46.
    QCOMPARE(p.getLoadErrorMessage(code, 3, QStringLiteral("P"), QStringLiteral("Q")), text);
}

void TstTEqStructureFile::englishTexts_data()
{
    QTest::addColumn<int>("code");
    // Runs up to the count held with the messages, so a code added there is tested without a new
    // row here.
    for (int code = 0; code < TEqStructureMessage::COUNT; ++code)
        QTest::newRow(qPrintable(QString::number(code))) << code;
}

// With the English catalogue every text reads in English, the module's own and the shared ones alike, but the three
// that the pages recognise.
void TstTEqStructureFile::englishTexts()
{
    QFETCH(int, code);
    ProjetTEq p;
    // Built outside inEnglish(), so it is the French text; the lambda builds the same message
    // while the English catalogue is in use.
    const QString french = p.getLoadErrorMessage(code, 3, QStringLiteral("P"), QStringLiteral("Q"));
    const QString english =
        inEnglish([&] { return p.getLoadErrorMessage(code, 3, QStringLiteral("P"), QStringLiteral("Q")); });
    // These three must stay the same in both languages, because code elsewhere compares the text.
    // Translating one would stop it from being recognised.
    if (code == 0 || code == 1 || code == 41)
        QCOMPARE(english, french);
    else
        QVERIFY2(english.startsWith("Error no. ") || english.startsWith("Warning no. "), qPrintable(english));
}

namespace {

// A project whose two top layers are the asphalt and the treated material of "Labo R", with a value typed on each.
struct LaboProject
{
    explicit LaboProject(MaterialDB &db) : p(nullptr, &db, nullptr) {}

    // Finds the material by its name and passes on the type and index the project itself lists, so
    // the test holds no library positions. Returns false when the name is not there, or when the
    // project refuses the material.
    bool pick(int row, const QString &name)
    {
        const int bib = p.libraryNames().indexOf(QStringLiteral("Labo R"));
        for (const QVariant &v : p.libraryMaterials(bib)) {
            const QVariantMap m = v.toMap();
            if (m.value("name").toString() == name)
                return p.setLayerMaterial(row, bib, m.value("type").toInt(), m.value("index").toInt());
        }
        return false;
    }

    // The && operators keep the order: both materials are in place before a value is typed, and
    // the first failure ends the build. Typing marks the value as the user's, which a plain setter
    // on the layer does not do.
    bool build()
    {
        return pick(0, QStringLiteral("ub-r")) && pick(1, QStringLiteral("ut-r")) &&
               p.typeLayerValue(0, QStringLiteral("a"), 123) && p.typeLayerValue(1, QStringLiteral("modulus"), 21000);
    }

    ProjetTEq p;
};

// The values of a layer that its library gives or the user types.
QList<double> valuesOf(const Layer *l)
{
    const AVStdRoad *a = l->getAVStdRoad();
    return {l->getModule(), l->getNu(),     a->getDblEpsi6(), a->getDblSigma6(), a->getDblMUnB(),
            a->getDblEDD(), a->getDblETF(), a->getDblSh(),    a->getDblSn(),     a->getDblKc(),
            a->getDblKd(),  a->getDblA(),   a->getDblb()};
}

// Replaces the library file whole. A failed open or a short write gives false, so the test does
// not go on with half a library. The file is closed on return, before the database loads it.
bool writeLibrary(const QString &path, const UserLibraryFile &lab)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(lab.text()) == lab.text().size();
}

} // namespace

// A structure of a user library saved, the library file changed, the structure read again: each layer takes what the
// library now gives, as a structure built with the library as it now is would, but for the values typed on it, which
// the file names; the messages say each change, and the structure is no longer the file's. A file written before the
// typed values were named takes the library's for all of them, and says so.
void TstTEqStructureFile::userLibraryChangedSinceTheFile()
{
    const QString library = m_dir.filePath(QStringLiteral("labo-r.csv"));
    UserLibraryFile lab;
    QVERIFY(writeLibrary(library, lab));
    MaterialDB db;
    QVERIFY(db.loadMatFile2(QUrl::fromLocalFile(library)) > 0);
    LaboProject saved(db);
    QVERIFY(saved.build());
    const QStringList lines = savedLines(saved.p, 1);
    // The value typed as "a" is named "Epsi6" in the file and "modulus" is named "Module". Layers
    // are counted from 1 in these lines.
    QVERIFY(lines.contains(QStringLiteral("SaisiesCouche\t1\tEpsi6")));
    QVERIFY(lines.contains(QStringLiteral("SaisiesCouche\t2\tModule")));
    // Points to the file savedLines() has just written with the first library. savedLines() must
    // not be called again in this test, or this reference would be lost.
    const QUrl file = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("saved.sru")));

    // The library as it was: the structure reads back as saved, typed marks and all, and is the file's.
    ProjetTEq same(nullptr, &db, nullptr);
    QCOMPARE(same.loadStructureFromFile(file).size(), 3);
    // The saved project still has its own title, so it takes the one read back before the
    // signatures are compared.
    saved.p.getStructure()->setTitleText(same.getStructure()->getTitleText());
    QCOMPARE(same.getStructureSignature(), saved.p.getStructureSignature());
    // Equal signatures mean that the structure is still the one the file describes. After a
    // library change the same comparison must fail.
    QCOMPARE(same.getReadStructureSignature(), same.getStructureSignature());
    QCOMPARE(same.getStructure()->getLayer(0)->getTypedValues(), QStringList{QStringLiteral("Epsi6")});

    // Two changes fall on values typed in the file, ε6 and the treated modulus, and two on values
    // left to the library, the slope and σ6. Each layer thus shows one value kept and one taken
    // over.
    lab.epsi6 = 90;
    lab.asphaltSlope = 6;
    lab.sigma6 = 1.2;
    lab.treatedModulus = 22000;
    QVERIFY(writeLibrary(library, lab));
    QVERIFY(db.loadMatFile2(QUrl::fromLocalFile(library)) > 0);
    ProjetTEq read(nullptr, &db, nullptr);
    const QStringList messages = read.loadStructureFromFile(file);
    QCOMPARE(messages.first(), QStringLiteral("chargement OK Vorel2"));
    // Leaves out the two head lines and the closing "fin": with a list of 5, mid(2, 2) keeps
    // entries 2 and 3.
    const QString said = messages.mid(2, messages.size() - 3).join(QLatin1Char('\n'));
    QVERIFY2(said.startsWith(QStringLiteral("La bibliothèque de matériaux utilisateurs a changé")), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("Couche 1 (ub-r) : valeurs de la bibliothèque : -1/b 5 → 6 ; valeurs saisies "
                                          "gardées : ε6 123 (bibliothèque 90).")),
             qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("Couche 2 (ut-r) : valeurs de la bibliothèque : σ6 1 → 1,2 ; valeurs saisies "
                                          "gardées : module 21\u00a0000 (bibliothèque 22\u00a0000 MPa).")),
             qPrintable(said));
    // The two lower layers are not of the changed library, so nothing may be said of them.
    QVERIFY(!said.contains(QStringLiteral("Couche 3")) && !said.contains(QStringLiteral("Couche 4")));
    QVERIFY(read.getReadStructureSignature() != read.getStructureSignature());
    // As a structure built now with the library, the same values typed.
    LaboProject fresh(db);
    QVERIFY(fresh.build());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(valuesOf(read.getStructure()->getLayer(i)), valuesOf(fresh.p.getStructure()->getLayer(i)));
    // 7000 + (3500 - 7000) / 2 = 5250 MPa, halfway between two moduli. None of the changes above
    // touches this law, so the asphalt stays bound to its library.
    QCOMPARE(read.getStructure()->getLayer(0)->getModule(), 7000.0 + (3500.0 - 7000.0) / 2.0);

    // The asphalt's law itself changed: its modulus is no longer the material's, and the layer is made free, said,
    // as for any library.
    lab.modulus = 7600;
    // The file still holds the 5250 MPa of the old law, which no longer agrees with the law now
    // loaded. This modulus was not typed, so it cannot be kept as the user's and the layer loses
    // its library.
    QVERIFY(writeLibrary(library, lab));
    QVERIFY(db.loadMatFile2(QUrl::fromLocalFile(library)) > 0);
    ProjetTEq law(nullptr, &db, nullptr);
    const QString lawSaid = law.loadStructureFromFile(file).join(QLatin1Char('\n'));
    QVERIFY2(
        lawSaid.contains(QStringLiteral("Avertissement n°26. Le module du matériau de la couche 1 ne correspond pas")),
        qPrintable(lawSaid));
    QCOMPARE(law.getStructure()->getLayer(0)->getBibNum(), 0);
    // Puts the law back, otherwise the next part would free the asphalt layer again and its ε6
    // would not be updated. The other changed values stay.
    lab.modulus = 7000;
    QVERIFY(writeLibrary(library, lab));
    QVERIFY(db.loadMatFile2(QUrl::fromLocalFile(library)) > 0);
    // Written before the file named its typed values: every value is the library's, said.
    QStringList older = lines;
    // Removes the whole line for each layer. The values 123 and 21 000 are still in the rows, but
    // nothing marks them as typed any more, so the library's 90 and 22 000 replace them.
    older.removeAll(QStringLiteral("SaisiesCouche\t1\tEpsi6"));
    older.removeAll(QStringLiteral("SaisiesCouche\t2\tModule"));
    ProjetTEq old(nullptr, &db, nullptr);
    const QString oldSaid =
        old.loadStructureFromFile(write(QStringLiteral("older.sru"), older)).join(QLatin1Char('\n'));
    QVERIFY2(oldSaid.contains(QStringLiteral("ε6 123 → 90")), qPrintable(oldSaid));
    QVERIFY2(oldSaid.contains(QStringLiteral("module 21\u00a0000 → 22\u00a0000 MPa")), qPrintable(oldSaid));
    // "gardées" appears only when typed values are kept, so its absence shows that none was.
    QVERIFY(!oldSaid.contains(QStringLiteral("gardées")));
    QCOMPARE(old.getStructure()->getLayer(0)->getAVStdRoad()->getDblEpsi6(), 90.0);
    QCOMPARE(old.getStructure()->getLayer(1)->getModule(), 22000.0);
}

// A line of typed values that names no layer of the structure, a value no layer holds, or twice the same, is refused
// with its line; the structure on screen stays.
void TstTEqStructureFile::typedLinesRefused_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("why");
    QTest::newRow("layer 0") << "SaisiesCouche\t0\tEpsi6"
                             << "le numéro d'une couche de 1 à 4";
    QTest::newRow("layer 5 of 4") << "SaisiesCouche\t5\tEpsi6"
                                  << "le numéro d'une couche de 1 à 4";
    QTest::newRow("not a number") << "SaisiesCouche\tun\tEpsi6"
                                  << "le numéro d'une couche de 1 à 4";
    // The line ends after the layer number. It gets the same message as a wrong number, although
    // the number itself is right.
    QTest::newRow("no names field") << "SaisiesCouche\t1"
                                    << "le numéro d'une couche de 1 à 4";
    QTest::newRow("unknown value") << "SaisiesCouche\t1\tEpsi7"
                                   << "« Epsi7 » n'est pas une valeur de la couche";
    QTest::newRow("thermal value") << "SaisiesCouche\t1\tRo"
                                   << "« Ro » n'est pas une valeur de la couche";
    QTest::newRow("named twice") << "SaisiesCouche\t1\tEpsi6 Epsi6"
                                 << "« Epsi6 » est nommée deux fois";
    // Two lines are added here, each correct alone; the second is refused because the layer
    // already has one.
    QTest::newRow("layer twice") << "SaisiesCouche\t1\tEpsi6\nSaisiesCouche\t1\tModule"
                                 << "la couche 1 est nommée une deuxième fois";
}

void TstTEqStructureFile::typedLinesRefused()
{
    QFETCH(QString, line);
    QFETCH(QString, why);
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    const QString before = p.getStructureSignature();
    QStringList lines = savedLines(p, 1);
    // Added after all the other lines, so the refused line is the last one of the file. This also
    // holds for the row that adds two lines, where the second is at fault.
    lines << line.split(QLatin1Char('\n'));
    const QStringList messages = p.loadStructureFromFile(write(QStringLiteral("typed.sru"), lines));
    QVERIFY(!messages.contains(QStringLiteral("chargement OK Vorel2")));
    const QString all = messages.join(QLatin1Char('|'));
    // The last line's number counted from 1 is the size of the list, so the expected number
    // follows by itself if the file gains a line.
    QVERIFY2(all.contains(QStringLiteral("Erreur n°24.16. Ligne %1,").arg(lines.size())), qPrintable(all));
    QVERIFY2(all.contains(why), qPrintable(all));
    // The signature stands for the whole structure, so one comparison shows that the refused load
    // changed nothing in it.
    QCOMPARE(p.getStructureSignature(), before);
}

QTEST_GUILESS_MAIN(TstTEqStructureFile)
#include "tst_teqstructurefile.moc"
