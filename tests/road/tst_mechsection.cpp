// The mechanical section of the road project file: what saveMechIF writes, what openMechFF, readUserLibIF and
// openMechFFWithUserLib read back, and that a file that cannot be read changes nothing.
#include "avstdroad.h"
#include "closeenough.h"
#include "jumelage.h"
#include "layer.h"
#include "materialdb.h"
#include "safefilewriter.h"
#include "stdroadproject.h"
#include "stringitemreader.h"
#include "stringitems.h"
#include "stringitemwriter.h"
#include "structure.h"
#include "traficroutier.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Gives the file's items in order. Keywords are compared with their closing newline ("Mech\n"),
// values without one, so a search for a key has to include the newline to find it.
QStringList itemsOf(const QString &path)
{
    return stringitems::ofFile(path);
}

// Replaces the whole file with the given items, which lets a test build a section by hand or put
// back an edited copy of a saved one. The QVERIFY leaves this helper alone, not the test that
// called it: after a failed open the test is marked failed but goes on running. The writer is
// declared after the file it points to, so it is destroyed first, and the file closes when the
// function returns.
void writeItems(const QString &path, const QStringList &items)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    StringItemWriter w(&f);
    for (const QString &i : items)
        w << i;
}

// Value item after the n-th occurrence of a keyword item.
QString valueAfter(const QStringList &items, const QString &key, int occurrence = 0)
{
    // Occurrences count from 0, so with one block per layer, occurrence 1 of "VAKr\n" is the value
    // of the second layer. A negative index means the key was not found; the "<absent>" text then
    // makes the comparison fail with a readable message instead of indexing the list out of range.
    const int at = stringitems::valueIndex(items, key, occurrence);
    return at < 0 ? QStringLiteral("<absent>") : items.at(at);
}

} // namespace

// Tests of the mechanical section, run by Qt Test. A slot whose name ends in _data fills the table
// of the slot of the same name, which then runs once per row and fetches its columns by name, so a
// column renamed on one side has to be renamed on the other. Most tests follow one path: build a
// project, save it, perhaps edit the saved items, then open the file in another project and
// compare.
class tst_MechSection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void roundTripKeepsEveryField();
    void numberFormats_data();
    void numberFormats();
    void trafficAndAdmissibleInputsKeepTheirDigits_data();
    void trafficAndAdmissibleInputsKeepTheirDigits();
    void shRecomputedWhereItFollowsTheHeight_data();
    void shRecomputedWhereItFollowsTheHeight();
    void riskCoefficientReadAsZeroRecomputed_data();
    void riskCoefficientReadAsZeroRecomputed();
    void flagsReadFromHandMadeFile();
    void baseCourseReadOntoTheLayers_data();
    void baseCourseReadOntoTheLayers();
    void freeTextsHoldingKeywordsRoundTrip();
    void userLibraryLinkAndLoading();
    void userLibraryMustBeLocal_data();
    void userLibraryMustBeLocal();
    void fileWithoutSectionGivesEmptyStructure();
    void unreadableFileChangesNothing_data();
    void unreadableFileChangesNothing();
    void valueNoWriterMakesRefused_data();
    void valueNoWriterMakesRefused();
    void saveAppendsAndFailureKeepsFile();
    void valueTheReaderRefusesNotWritten_data();
    void valueTheReaderRefusesNotWritten();
    void valueOutsideItsRuleRefused_data();
    void valueOutsideItsRuleRefused();
    void keyGivenTwiceRefused_data();
    void keyGivenTwiceRefused();
    void trafficQuantityNotDeterminedSaved();

private:
    // Returns a new project at each call, with the same starting values each time. The test object
    // is its parent, so callers do not delete it. Several may live in one test, one to write and
    // another to read; they share m_db and the temporary folder but no structure, load or traffic.
    StdRoadProject *makeProject();
    // Opens the file into the fixture project whose second layer's modulus was changed: refused with said (the
    // project then kept), or read (said empty) and written again into a file that opens into the same section.
    void openRefusedOrKept(const QString &name, const QString &said);
    // Names are taken relative to the temporary folder and may hold a subfolder, as in
    // "plain/s.zmsp". Nothing is created or checked here, so a test can also name a file that does
    // not exist.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QUrl url(const QString &name) const { return QUrl::fromLocalFile(path(name)); }

    // Made in init and deleted in cleanup, so both pointers are valid just while a test function
    // or one of its data rows runs.
    QTemporaryDir *m_dir = nullptr;
    MaterialDB *m_db = nullptr;
};

// Qt Test calls this before each test function, and before each row of a table. A new folder per
// row matters because saveMechIF adds its section after what a file already holds: an "a.zmsp"
// left by the row before would end up with two sections. A new database likewise keeps a user
// library loaded by one test out of the count of libraries another test checks.
void tst_MechSection::init()
{
    m_dir = new QTemporaryDir;
    m_db = new MaterialDB;
}

// Runs after each row, also when a check in it failed and made the test return early, so tests
// need no clean-up of their own. Deleting the QTemporaryDir removes the folder with the files
// written in it.
void tst_MechSection::cleanup()
{
    delete m_db;
    delete m_dir;
}

// Three layers (one bituminous with admissible values of criterion 1, a treated one of criterion 2, the platform of
// criterion 3), other twin wheels and a typed cumulated traffic, whose values all differ and each of which its cell
// would take.
StdRoadProject *tst_MechSection::makeProject()
{
    auto *p = new StdRoadProject(this);
    p->setMaterialDB(m_db);
    // The load and the structure have to be added before getJumelage(0) and getStruct(0) are used
    // below; the tests then work on index 0 of both.
    p->addNewJumelage();
    p->addNewStructure();
    Structure *s = p->getStruct(0);
    s->setTitleText(QStringLiteral("Chaussée test"));
    // The last argument is the layer's criterion, 1, 2 and 3 from top to bottom. Tests rely on
    // that order: the layer of criterion n is getLayer(n - 1), and occurrence n - 1 of a key that
    // is written once per layer.
    s->addLayer(0.08, 7315, 0.35, 2, QStringLiteral("NFP98-086 2011"), 3, QStringLiteral("eb-gb3"),
                QStringLiteral("bitum"), 15, 10, 1, 1);
    s->addLayer(0.25, 23000, 0.25, 0, QStringLiteral("autre"), 0, QStringLiteral("gc"), QStringLiteral("trait"), 15, 10,
                2, 2);
    // The platform's thickness is a very large number in place of a real one. It has eight digits
    // where the section keeps six, so it comes back as 1e8 and not as 99999999; the round trip
    // expects that change for this layer alone.
    s->addLayer(99999999, 50, 0.35, 0, QString(), 0, QStringLiteral("pf2"), QStringLiteral("gntSo"), 15, 10, 0, 3);
    // Layers 0 and 1 form the base course, whose height is then 0.08 + 0.25 = 0.33 m.
    s->setTopBottomAssise(0, 1);
    // Adding i to a base value gives each layer its own numbers, so a value read into the wrong
    // layer, or into the wrong field, shows up in the round trip. Layer 0 gets a CAM of 0.8, layer
    // 1 of 1.8 and layer 2 of 2.8. The fine-grading flag just alternates 0, 1, 0.
    for (int i = 0; i < 3; ++i) {
        AVStdRoad *av = s->getLayer(i)->getAVStdRoad();
        av->setDblCAM(0.8 + i);
        av->setDblR(0.05 + 0.01 * i);
        av->setDblNE(1.5e6 + 1e5 * i);
        av->setDblEpsi6(100 + i);
        av->setDblSigma6(1.4 + i);
        av->setDblMUnB(5 + i);
        av->setDblEDD(9300 + i);
        av->setDblETF(7200 + i);
        av->setHs(0.2 + i);
        av->setRF(i % 2);
        av->setDblSh(0.02 + i);
        av->setDblSn(0.25 + i);
        av->setDblKr(0.7 + i);
        av->setDblKc(1.3 + i);
        av->setDblKs(0.83 + i);
        // One third has no finite decimal form, so this field tests the longer format Kd is
        // written in; a value such as 0.5 would come back exact even from a short format.
        av->setDblKd(1.0 / 3.0 + i);
        av->setDblA(12000 + i);
        av->setDblb(-0.222 - i);
        // The boxes stay unchecked so that the reader leaves the values as saved. Layer 0 is a
        // library asphalt with Hs 0.20, RF 0 and Sh 0.02: with its box checked, and nothing else
        // changed, its Sh would be read back as 0.025 (see shRecomputedWhereItFollowsTheHeight)
        // and the round trip would fail.
        av->setBoxChecked(false);
    }
    Jumelage *j = p->getJumelage(0);
    j->setOptionJum(1);
    j->setConfRayon(1);
    j->setConfPression(1);
    j->setRayon(0.15);
    j->setPression(0.7);
    j->setEntreAxe(0.4);
    // Has to come after the radius, the pressure and their two flags, because the wheel load is
    // worked out from them. The round trip compares the load of the project read back with the one
    // computed here.
    j->majCharge();
    TraficRoutier *t = p->getTraficRoutier();
    t->setMJA(150);
    t->setAccGeom(0.02);
    t->setAccArit(0.025);
    t->setService(20);
    t->setPl(1.3e6);
    t->setConfigAccGeom(0);
    t->setConfigAccArit(0);
    // The cumulated traffic is the typed quantity, with both growth-rate flags at 0. The flags
    // have to agree: a rate flagged as typed beside a typed cumulated traffic is no mode of the
    // traffic page, and the reader refuses such a file. Tests that change the traffic mode reset
    // these flags first.
    t->setConfigPl(1);
    // With the automatic mode on, Sh would be recomputed for checked layers on reading and the
    // saved 0.02 could not be told from a computed value. Tests of that mode switch it on
    // themselves.
    p->setIsShAutomatic(false);
    return p;
}

// Saves one project, opens the file in a second one and compares them field by field. Expected
// values come from the first project's getters where the two must agree, and are written out where
// the test fixes the number itself, as for the load and the traffic.
void tst_MechSection::roundTripKeepsEveryField()
{
    StdRoadProject *a = makeProject();
    QCOMPARE(a->saveMechIF(url("a.zmsp")), 0);
    const QStringList items = itemsOf(path("a.zmsp"));
    QCOMPARE(items.first(), QStringLiteral("Mech\n"));
    // The link to a user library is written for a layer that refers to one. The layers here use
    // library numbers 2 and 0, so the key has to be absent.
    QVERIFY(!items.contains(QStringLiteral("BibliothequeUtilisateur\n")));

    // The second project is given two empty structures on purpose: after opening, the count has to
    // be 1, which shows that the file replaces the structures and does not add to them. The open
    // also has to clear the new-project mark.
    StdRoadProject b(this);
    b.setMaterialDB(m_db);
    b.addNewJumelage();
    b.addNewStructure();
    b.addNewStructure();
    QCOMPARE(b.openMechFF(url("a.zmsp"), false), 0);
    QCOMPARE(b.getStructNb(), 1);
    QVERIFY(!b.getIsNewProject());
    const Structure *sa = a->getStruct(0);
    const Structure *sb = b.getStruct(0);
    QCOMPARE(sb->getTitleText(), sa->getTitleText());
    QCOMPARE(sb->getLayerNb(), 3);
    QCOMPARE(sb->getTopAssise(), 0);
    QCOMPARE(sb->getBottomAssise(), 1);
    QCOMPARE_NEAR(sb->getHAssise(), 0.33, 1e-12, "six significant digits hold 0.33 exactly");
    const char *why = "written with six significant digits, every value here has at most six";
    for (int i = 0; i < 3; ++i) {
        const Layer *la = sa->getLayer(i);
        const Layer *lb = sb->getLayer(i);
        // The platform is the exception: 99999999 in six significant digits is 1e+08, which is 1 m
        // away from the value held, far beyond the tolerance, so the expected number is written
        // out.
        QCOMPARE_NEAR(lb->getEpaisseur(), i == 2 ? 1e8 : la->getEpaisseur(), 1e-9, why);
        QCOMPARE_NEAR(lb->getModule(), la->getModule(), 1e-9, why);
        QCOMPARE_NEAR(lb->getNu(), la->getNu(), 1e-12, why);
        QCOMPARE(lb->getBibNum(), la->getBibNum());
        QCOMPARE(lb->getBibName(), la->getBibName());
        QCOMPARE(lb->getMatNum(), la->getMatNum());
        QCOMPARE(lb->getMateriau(), la->getMateriau());
        QCOMPARE(lb->getMatType(), la->getMatType());
        QCOMPARE_NEAR(lb->getTemperature(), la->getTemperature(), 1e-12, why);
        QCOMPARE_NEAR(lb->getFrequence(), la->getFrequence(), 1e-12, why);
        QCOMPARE(lb->getInterface(), la->getInterface());
        QCOMPARE(lb->getAssise(), la->getAssise());
        const AVStdRoad *va = la->getAVStdRoad();
        const AVStdRoad *vb = lb->getAVStdRoad();
        QCOMPARE(vb->getCritere(), va->getCritere());
        QCOMPARE_NEAR(vb->getDblCAM(), va->getDblCAM(), 1e-12, why);
        QCOMPARE_NEAR(vb->getDblR(), va->getDblR(), 1e-12, why);
        QCOMPARE_NEAR(vb->getDblNE(), va->getDblNE(), 1, why);
        QCOMPARE_NEAR(vb->getDblEpsi6(), va->getDblEpsi6(), 1e-12, why);
        QCOMPARE_NEAR(vb->getDblSigma6(), va->getDblSigma6(), 1e-12, why);
        QCOMPARE_NEAR(vb->getDblMUnB(), va->getDblMUnB(), 1e-12, why);
        QCOMPARE_NEAR(vb->getDblEDD(), va->getDblEDD(), 1e-9, why);
        QCOMPARE_NEAR(vb->getDblETF(), va->getDblETF(), 1e-9, why);
        QCOMPARE_NEAR(vb->getHs(), va->getHs(), 1e-12, why);
        QCOMPARE(vb->getRF(), va->getRF());
        QCOMPARE_NEAR(vb->getDblSh(), va->getDblSh(), 1e-12, why);
        QCOMPARE_NEAR(vb->getDblSn(), va->getDblSn(), 1e-12, why);
        QCOMPARE_NEAR(vb->getDblKr(), va->getDblKr(), 1e-12, why);
        QCOMPARE_NEAR(vb->getDblKc(), va->getDblKc(), 1e-12, why);
        QCOMPARE_NEAR(vb->getDblKs(), va->getDblKs(), 1e-12, why);
        // Sixteen digits after the point in exponent form make seventeen significant digits,
        // enough to give a double back unchanged. That is why 1/3, 4/3 and 7/3 are held to 1e-15
        // here while the fields written with six digits are checked on values short enough to fit.
        QCOMPARE_NEAR(vb->getDblKd(), va->getDblKd(), 1e-15, "Kd is written with 16 digits after the point");
        QCOMPARE_NEAR(vb->getDblA(), va->getDblA(), 1e-9, why);
        QCOMPARE_NEAR(vb->getDblb(), va->getDblb(), 1e-12, why);
        QCOMPARE(vb->getBoxChecked(), va->getBoxChecked());
    }
    const Jumelage *ja = a->getJumelage(0);
    const Jumelage *jb = b.getJumelage(0);
    QCOMPARE(jb->getOptionJum(), 1);
    QCOMPARE(jb->getConfigRayon(), 1);
    QCOMPARE(jb->getConfigPression(), 1);
    QCOMPARE(jb->getConfigPoidsRoue(), 0);
    QCOMPARE_NEAR(jb->getEntreAxe(), 0.4, 1e-12, why);
    QCOMPARE_NEAR(jb->getRayon(), 0.15, 1e-12, why);
    QCOMPARE_NEAR(jb->getPression(), 0.7, 1e-12, why);
    // The tolerance is scaled by the load itself, since this is a computed result and not a typed
    // number with a known count of decimals.
    QCOMPARE_NEAR(jb->getPoidsRoue(), ja->getPoidsRoue(), 1e-6 * ja->getPoidsRoue(),
                  "the load is recomputed from radius and pressure");
    const TraficRoutier *tb = b.getTraficRoutier();
    QCOMPARE_NEAR(tb->getMJA(), 150, 1e-12, why);
    QCOMPARE_NEAR(tb->getAccGeom(), 0.02, 1e-12, why);
    QCOMPARE_NEAR(tb->getAccArit(), 0.025, 1e-12, why);
    QCOMPARE_NEAR(tb->getService(), 20, 1e-12, why);
    QCOMPARE_NEAR(tb->getPl(), 1.3e6, 1e-6, why);
    QCOMPARE(tb->getConfigAccGeom(), 0);
    QCOMPARE(tb->getConfigAccArit(), 0);
    QCOMPARE(tb->getConfigPl(), 1);
    QCOMPARE(b.getIsShAutomatic(), false);
}

// The column "written" is the exact item expected in the file. Up to six digits a number stays as
// it is (0.0625, 7315); from 1e6 on the exponent form takes over and the seventh digit is rounded
// away, so 1234567 becomes 1.23457e+06. For 999999999 the rounding carries through all the nines
// and leaves 1e+09.
void tst_MechSection::numberFormats_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("written");
    QTest::newRow("0.0625") << 0.0625 << "0.0625";
    QTest::newRow("7315") << 7315.0 << "7315";
    QTest::newRow("1234567") << 1234567.0 << "1.23457e+06";
    QTest::newRow("999999999") << 999999999.0 << "1e+09";
}

// The traffic and the inputs of the admissible values come back to the last digit a user types: a re-opened project
// computes the admissible values it showed when saved (a seven-digit NE written with six digits would not).
void tst_MechSection::trafficAndAdmissibleInputsKeepTheirDigits_data()
{
    // The key serves twice in the test: it selects the setter and getter to use, and it finds the
    // written item in the file. The cumulated traffic 1330281.25 needs nine significant digits,
    // which the six-digit format of the layers would cut to 1.33028e+06.
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("written");
    QTest::newRow("NE") << "VANE\n" << 1064225.0 << "1064225";
    QTest::newRow("cumulated traffic") << "TraficPl\n" << 1330281.25 << "1330281.25";
    QTest::newRow("CAM") << "VACAM\n" << 0.8 << "0.8";
    QTest::newRow("fatigue strain") << "VAEpsi6\n" << 90.0 << "90";
}

void tst_MechSection::trafficAndAdmissibleInputsKeepTheirDigits()
{
    QFETCH(QString, key);
    QFETCH(double, value);
    QFETCH(QString, written);
    StdRoadProject *p = makeProject();
    AVStdRoad *av = p->getStruct(0)->getLayer(0)->getAVStdRoad();
    // The last branch takes any key not named before it as the cumulated traffic. A row with a new
    // key therefore needs a branch here and a matching one in the expression that reads the value
    // back, or it would quietly test the traffic.
    if (key == QLatin1String("VANE\n"))
        av->setDblNE(value);
    else if (key == QLatin1String("VACAM\n"))
        av->setDblCAM(value);
    else if (key == QLatin1String("VAEpsi6\n"))
        av->setDblEpsi6(value);
    else
        p->getTraficRoutier()->setPl(value);
    QCOMPARE(p->saveMechIF(url("d.zmsp")), 0);
    QCOMPARE(valueAfter(itemsOf(path("d.zmsp")), key), written);
    // The reading project starts from makeProject's own values, an NE of 1.5e6 and a cumulated
    // traffic of 1.3e6, so finding 1064225 or 1330281.25 in it shows that the number came from the
    // file.
    StdRoadProject *q = makeProject();
    QCOMPARE(q->openMechFF(url("d.zmsp"), false), 0);
    const AVStdRoad *read = q->getStruct(0)->getLayer(0)->getAVStdRoad();
    const double back = key == QLatin1String("VANE\n")      ? read->getDblNE()
                        : key == QLatin1String("VACAM\n")   ? read->getDblCAM()
                        : key == QLatin1String("VAEpsi6\n") ? read->getDblEpsi6()
                                                            : q->getTraficRoutier()->getPl();
    // A tolerance of 0 asks for the very same double: these quantities must not lose a digit,
    // unlike the layers' six-digit numbers.
    QCOMPARE_NEAR(back, value, 0.0, "read back to the last digit");
}

// A real of six significant digits, on the platform's thickness (a value no page types, so no rule of a layer's
// quantities narrows it).
void tst_MechSection::numberFormats()
{
    QFETCH(double, value);
    QFETCH(QString, written);
    StdRoadProject *p = makeProject();
    p->getStruct(0)->getLayer(2)->setEpaisseur(value);
    // Kd is set to 1 to pin its own format: even a whole number is written in exponent form with
    // sixteen decimals, whatever format the other reals use.
    p->getStruct(0)->getLayer(0)->getAVStdRoad()->setDblKd(1.0);
    QCOMPARE(p->saveMechIF(url("n.zmsp")), 0);
    const QStringList items = itemsOf(path("n.zmsp"));
    // Layers are written from top to bottom, so the last thickness key in the file belongs to the
    // platform, the layer changed above. The first occurrence would give the 0.08 of the top
    // layer.
    QCOMPARE(items.at(items.lastIndexOf(QStringLiteral("EpaisseurStructure\n")) + 1), written);
    QCOMPARE(valueAfter(items, QStringLiteral("VAKd\n")), QStringLiteral("1.0000000000000000e+00"));
}

// The two conditions are separate: either the automatic mode or a library asphalt is enough for Sh
// to be recomputed from the height, and the saved value survives when neither holds. The fourth
// combination is not in the table.
void tst_MechSection::shRecomputedWhereItFollowsTheHeight_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("library");
    QTest::addColumn<double>("sh");
    QTest::newRow("automatic: Sh from Hs 0.20 and RF 0") << true << true << 0.025;
    // A library asphalt has no S_h of its own: its spread is that of the base-course height typed for it.
    QTest::newRow("library asphalt: Sh from its Hs 0.20") << false << true << 0.025;
    QTest::newRow("free layer: Sh as saved") << false << false << 0.02;
}

void tst_MechSection::shRecomputedWhereItFollowsTheHeight()
{
    QFETCH(bool, automatic);
    QFETCH(bool, library);
    QFETCH(double, sh);
    StdRoadProject *p = makeProject();
    // Makes the top layer a free one: library number 0, the name "autre" and no material type. It
    // then has no library material that would tie its Sh to the base-course height.
    if (!library) {
        Layer *free = p->getStruct(0)->getLayer(0);
        free->setBibNum(0);
        free->setBibName(QStringLiteral("autre"));
        free->setMatType(QString());
    }
    // The saved Sh of 0.02 is chosen to differ from the 0.025 that the rule gives for Hs 0.20 and
    // RF 0, so the value read tells whether the reader recomputed it. The box has to be checked,
    // as an unchecked layer keeps its Sh even in the library case.
    AVStdRoad *av = p->getStruct(0)->getLayer(0)->getAVStdRoad();
    av->setDblSh(0.02);
    av->setHs(0.20);
    av->setRF(0);
    av->setBoxChecked(true);
    p->setIsShAutomatic(automatic);
    QCOMPARE(p->saveMechIF(url("sh.zmsp")), 0);
    StdRoadProject q(this);
    q.setMaterialDB(m_db);
    q.addNewJumelage();
    QCOMPARE(q.openMechFF(url("sh.zmsp"), false), 0);
    QCOMPARE_NEAR(q.getStruct(0)->getLayer(0)->getAVStdRoad()->getDblSh(), sh, 1e-12,
                  "0.025 is the thick-layer value of the rule, 0.02 the value saved");
}

// A Kr of 0 is the file's "not calculated": the reader itself recomputes it, and the admissible value drawn from it,
// for every checked layer whose inputs allow it, so that no caller is left with a zero coefficient.
void tst_MechSection::riskCoefficientReadAsZeroRecomputed_data()
{
    // munb is -1/b, so the rows use slopes of 1/5 and 1/12. Working back with u about 1.645 at 5 %
    // risk: 0.7651 is 10^-0.1163, which takes a delta of about 0.354 with 1/5, and 0.7294 is
    // 10^-0.1370, which takes a delta of about 1 with 1/12.
    QTest::addColumn<int>("critere");
    QTest::addColumn<double>("munb");
    QTest::addColumn<double>("sn");
    QTest::addColumn<double>("kr");
    // Kr = 10^(-u.b.delta) at 5 % risk, Sh 0.025 m, the values of the admissible-value suite.
    QTest::newRow("tensile strain, bituminous") << 1 << 5.0 << 0.25 << 0.7651340036;
    QTest::newRow("tensile stress, sand-cement") << 2 << 12.0 << 0.8 << 0.7294295168;
}

void tst_MechSection::riskCoefficientReadAsZeroRecomputed()
{
    QFETCH(int, critere);
    QFETCH(double, munb);
    QFETCH(double, sn);
    QFETCH(double, kr);
    StdRoadProject *p = makeProject();
    // The layers of makeProject carry the criteria 1, 2 and 3 in order, hence the index critere -
    // 1. The check below guards that link: if makeProject changed its layers, the test would
    // otherwise fill in and read the wrong one without saying so.
    AVStdRoad *av = p->getStruct(0)->getLayer(critere - 1)->getAVStdRoad();
    QCOMPARE(av->getCritere(), critere);
    av->setDblR(0.05);
    av->setDblMUnB(munb);
    av->setDblSh(0.025);
    av->setDblSn(sn);
    av->setDblNE(4e6);
    av->setDblEDD(12300);
    av->setDblETF(9000);
    av->setDblEpsi6(90);
    av->setDblSigma6(0.75);
    av->setDblKc(1.3);
    av->setDblKs(1);
    av->setDblKd(1);
    // Kr has to be 0 and the box checked for the reader to compute it. The inputs set above
    // complete what the calculation needs; Ks and Kd are 1, so they drop out of the products
    // compared below.
    av->setDblKr(0);
    av->setBoxChecked(true);
    QCOMPARE(p->saveMechIF(url("kr.zmsp")), 0);
    // Confirms that the file really carries 0. If the writer filled in a Kr itself, the checks
    // below would pass without testing the reader.
    QCOMPARE(valueAfter(itemsOf(path("kr.zmsp")), QStringLiteral("VAKr\n"), critere - 1), QStringLiteral("0"));

    StdRoadProject q(this);
    q.setMaterialDB(m_db);
    q.addNewJumelage();
    QCOMPARE(q.openMechFF(url("kr.zmsp"), false), 0);
    const AVStdRoad *read = q.getStruct(0)->getLayer(critere - 1)->getAVStdRoad();
    const char *why = "the method's quantile published to four decimals";
    QCOMPARE_NEAR_REL(read->getDblKr(), kr, 3e-5, why);
    // 4 million axles, b = -1/munb; Kc 1.3, Ks 1, Kd 1.
    const double traffic = std::pow(4.0, -1.0 / munb);
    // Follows the admissible value drawn from the recomputed Kr. For strain: sqrt(12300 / 9000) is
    // 1.169, times 90, times 4^(-1/5) = 0.758, times Kr 0.765, times Kc 1.3, about 79.3. For
    // stress there is no modulus ratio: 0.75 times 4^(-1/12) = 0.891, times 0.729, times 1.3,
    // about 0.634. A relative tolerance suits both, as the results differ in size by a factor of
    // over a hundred.
    if (critere == 1)
        QCOMPARE_NEAR_REL(read->getEpsiT(), std::sqrt(12300.0 / 9000.0) * 90 * traffic * kr * 1.3, 3e-5, why);
    else
        QCOMPARE_NEAR_REL(read->getSigmaT(), 0.75 * traffic * kr * 1.3, 3e-5, why);
}

// flags gives one base-course flag per layer, and range the three items after "AssiseStructure\n":
// first layer, last layer and height, or nothing when the key is left out. top, bottom and h are
// what the project must hold after reading, whether the file gives the flags, the range or both.
void tst_MechSection::baseCourseReadOntoTheLayers_data()
{
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QStringList>("range");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<double>("h");
    // Layers 0.08, 0.13, 0.13 and the platform 0.1 m.
    QTest::newRow("a height that is not the layers' sum")
        << QStringList{"0", "1", "2", "0"} << QStringList{"1", "2", "0.23"} << 1 << 2 << 0.26;
    // With no range the flags alone define the base course: layers 1 and 2 are flagged, and 0.13 +
    // 0.13 gives 0.26 m.
    QTest::newRow("flags without a range") << QStringList{"0", "1", "2", "0"} << QStringList() << 1 << 2 << 0.26;
    QTest::newRow("a range without flags")
        << QStringList{"0", "0", "0", "0"} << QStringList{"1", "2", "0.26"} << 1 << 2 << 0.26;
    // Layers 0 and 2 are flagged and layer 1 is not. The result runs from the first to the last
    // flag, so layer 1 is taken in and the height is 0.08 + 0.13 + 0.13 = 0.34 m.
    QTest::newRow("flags with a gap: one run")
        << QStringList{"1", "0", "2", "0"} << QStringList{"0", "2", "0.34"} << 0 << 2 << 0.34;
    // The platform is cut off the run: flags and range both say layers 2 to 3, the result is layer
    // 2 alone and the height 0.13 m, not the 0.23 m that the file gives.
    QTest::newRow("a flag on the platform")
        << QStringList{"0", "0", "1", "2"} << QStringList{"2", "3", "0.23"} << 2 << 2 << 0.13;
}

// The base course read is a run of flags on the layers above the platform, and its height their thicknesses' sum,
// whatever height the file gives: such a file opens as any other, with nothing to say.
void tst_MechSection::baseCourseReadOntoTheLayers()
{
    QFETCH(QStringList, flags);
    QFETCH(QStringList, range);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(double, h);
    const char *thicknesses[] = {"0.08", "0.13", "0.13", "0.1"};
    QStringList items = {"Mech\n", "NbCoucheStructure\n", "4"};
    for (int i = 0; i < 4; ++i)
        items << "EpaisseurStructure\n" << thicknesses[i] << "AssiseLayer\n" << flags.at(i) << "EndStructure\n";
    // An empty range leaves out the key together with its values; a key with nothing after it
    // would take the next item as its value.
    if (!range.isEmpty())
        items << "AssiseStructure\n" << range;
    // The admissible values have to follow, with as many closed blocks as the count says, since a
    // section that ends before them is refused. Empty blocks are enough here.
    items << "VABegin\n"
          << "4";
    for (int i = 0; i < 4; ++i)
        items << "EndVA\n";
    writeItems(path("base.zmsp"), items);
    StdRoadProject p(this);
    p.setMaterialDB(m_db);
    p.addNewJumelage();
    QCOMPARE(p.openMechFF(url("base.zmsp"), false), 0);
    const Structure *s = p.getStruct(0);
    QCOMPARE(s->getTopAssise(), top);
    QCOMPARE(s->getBottomAssise(), bottom);
    QCOMPARE_NEAR(s->getHAssise(), h, 1e-12, "sums of a few decimals: rounding only");
    // Both sides are booleans, so this checks two things at once: layers inside the run carry some
    // non-zero flag, and layers outside it carry 0, the platform included. A gap in the flags of
    // the file has to be filled by now.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(s->getLayer(i)->getAssise() != 0, i >= top && i <= bottom);
}

// Reads a small section written item by item, so that the flags and the missing key are exactly as
// the test needs them. The criterion's key begins with a newline as well as ending with one; saved
// files hold it in that form, and the tests that look it up have to spell it so.
void tst_MechSection::flagsReadFromHandMadeFile()
{
    // The flags of check boxes read as their boxes show them (a flag other than 0 or 1 is refused, see
    // valueOutsideItsRuleRefused). A block without "InterfStructure" takes the interface of the block before it.
    writeItems(path("flags.zmsp"), {"Mech\n",
                                    "NbCoucheStructure\n",
                                    "2",
                                    "EpaisseurStructure\n",
                                    "0.1",
                                    "InterfStructure\n",
                                    "2",
                                    "EndStructure\n",
                                    "EpaisseurStructure\n",
                                    "0.2",
                                    "EndStructure\n",
                                    "ShAutomatique\n",
                                    "1",
                                    "VABegin\n",
                                    "2",
                                    "\nVACritere\n",
                                    "1",
                                    "VABoxChecked\n",
                                    "0",
                                    "EndVA\n",
                                    "VABoxChecked\n",
                                    "1",
                                    "EndVA\n"});
    StdRoadProject p(this);
    p.setMaterialDB(m_db);
    p.addNewJumelage();
    // Set to false first, so that the true checked after reading can come from the file alone. In
    // the same way the two layers are given different box flags, 0 and 1, to show that each block
    // sets its own layer.
    p.setIsShAutomatic(false);
    QCOMPARE(p.openMechFF(url("flags.zmsp"), false), 0);
    QVERIFY(p.getIsShAutomatic());
    const Structure *s = p.getStruct(0);
    QCOMPARE(s->getLayerNb(), 2);
    QCOMPARE(s->getLayer(1)->getInterface(), 2);
    QVERIFY(!s->getLayer(0)->getAVStdRoad()->getBoxChecked());
    QVERIFY(s->getLayer(1)->getAVStdRoad()->getBoxChecked());
    // With load option 0 no load key is written after the option.
    StdRoadProject *q = makeProject();
    q->getJumelage(0)->setOptionJum(0);
    QCOMPARE(q->saveMechIF(url("opt0.zmsp")), 0);
    const QStringList items = itemsOf(path("opt0.zmsp"));
    // The item after the option key is its value and the one after that the next key. With option
    // 0 this has to be the first traffic key; with a load described, the radius, pressure and
    // spacing keys would stand in between.
    QCOMPARE(items.at(items.indexOf(QStringLiteral("OptionCharge\n")) + 2), QStringLiteral("TraficMJA\n"));
}

// The reader has to take the item after a key as its value without looking for keywords in it. The
// title holds three keywords inside one text, and the material's name is, newline included, the
// very item that closes a layer block. Were that name taken for a keyword, the second block would
// end early and the material would be lost, which the last three checks would show.
void tst_MechSection::freeTextsHoldingKeywordsRoundTrip()
{
    StdRoadProject *a = makeProject();
    const QString title = QStringLiteral("Frost\nEndStructure VABegin");
    a->getStruct(0)->setTitleText(title);
    a->getStruct(0)->getLayer(1)->setMateriau(QStringLiteral("EndStructure\n"));
    QCOMPARE(a->saveMechIF(url("t.zmsp")), 0);
    StdRoadProject b(this);
    b.setMaterialDB(m_db);
    b.addNewJumelage();
    QCOMPARE(b.openMechFF(url("t.zmsp"), false), 0);
    QCOMPARE(b.getStruct(0)->getTitleText(), title);
    QCOMPARE(b.getStruct(0)->getLayerNb(), 3);
    QCOMPARE(b.getStruct(0)->getLayer(1)->getMateriau(), QStringLiteral("EndStructure\n"));
}

// Follows a link to a user library through the three ways of using it: readUserLibIF returns its
// path, openMechFF reads the section without loading it, and openMechFFWithUserLib loads the
// library first and then reads the section.
void tst_MechSection::userLibraryLinkAndLoading()
{
    // The library's path holds "Frost": it is a value, never the end of the section.
    QDir(m_dir->path()).mkpath(QStringLiteral("Frost lib"));
    const QString library = path(QStringLiteral("Frost lib/userlib.csv"));
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/userlib.csv"), library));
    QVERIFY(m_db->loadMatFile2(QUrl::fromLocalFile(library), false) > 0);
    // The database counts libraries from 0 and a layer's library number from 1. Three libraries
    // are there from the start, so the user library is index 3 here and number 4 on the layer
    // below.
    const QString bibName = m_db->get_bibName(3);

    StdRoadProject *a = makeProject();
    Layer *l = a->getStruct(0)->getLayer(0);
    l->setBibNum(4);
    l->setBibName(bibName);
    QCOMPARE(a->saveMechIF(url("u.zmsp")), 0);
    QCOMPARE(a->readUserLibIF(url("u.zmsp")), library);

    // A fresh database without the user library: loading it through the file keeps the layer's reference.
    MaterialDB fresh;
    // The fresh database is declared before the project that points to it, so it is destroyed
    // after it.
    StdRoadProject b(this);
    b.setMaterialDB(&fresh);
    b.addNewJumelage();
    // openMechFF does not load the library, so a layer that refers to number 4 has nothing to
    // point to in the fresh database: it becomes a free layer, number 0 and name "autre". Opening
    // the same file again with the library restores the reference.
    QCOMPARE(b.openMechFF(url("u.zmsp"), false), 0);
    QCOMPARE(b.getStruct(0)->getLayer(0)->getBibNum(), 0);
    QCOMPARE(b.getStruct(0)->getLayer(0)->getBibName(), QStringLiteral("autre"));
    QCOMPARE(b.openMechFFWithUserLib(url("u.zmsp")), 0);
    // Equal counts show that the library was added once to the fresh database.
    QCOMPARE(fresh.get_nbBib(), m_db->get_nbBib());
    QCOMPARE(b.getStruct(0)->getLayer(0)->getBibNum(), 4);
    QCOMPARE(b.getStruct(0)->getLayer(0)->getBibName(), bibName);

    // Without any link: "noNecessaryUserLibrary", and the section reads without the library.
    StdRoadProject *c = makeProject();
    QCOMPARE(c->saveMechIF(url("nolib.zmsp")), 0);
    QCOMPARE(c->readUserLibIF(url("nolib.zmsp")), QStringLiteral("noNecessaryUserLibrary"));
    QCOMPARE(c->openMechFFWithUserLib(url("nolib.zmsp")), 0);
    QCOMPARE(c->readUserLibIF(url("absent.zmsp")), QStringLiteral("invalidURL"));
    // The two ways of opening report a missing file with different codes: openMechFF gives 1,
    // openMechFFWithUserLib gives 2. The latter keeps 3 for a library it does not load. Callers
    // cannot share one table of codes for both.
    QCOMPARE(c->openMechFFWithUserLib(url("absent.zmsp")), 2);
}

// Each row is a link the program must not load: two addresses on another machine, a path whose
// folder is not given, and a local path where there is no file.
void tst_MechSection::userLibraryMustBeLocal_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("web address") << "http://example.org/lib.csv";
    QTest::newRow("remote share") << "smb://server/share/lib.csv";
    QTest::newRow("relative path") << "lib.csv";
    QTest::newRow("missing local file") << "/nonexistent/lib.csv";
}

void tst_MechSection::userLibraryMustBeLocal()
{
    QFETCH(QString, link);
    writeItems(path("remote.zmsp"),
               {"Mech\n", "NbCoucheStructure\n", "0", "BibliothequeUtilisateur\n", link, "VABegin\n", "0"});
    StdRoadProject *p = makeProject();
    // Reading the link returns it as written, with no judgement of it; the refusal comes when the
    // project is opened with its library.
    QCOMPARE(p->readUserLibIF(url("remote.zmsp")), link);
    QCOMPARE(p->openMechFFWithUserLib(url("remote.zmsp")), 3);
    // A refused library leaves everything alone: the database still has its three libraries, and
    // the project its three layers, although the file itself describes a structure of none.
    QCOMPARE(m_db->get_nbBib(), 3);
    QCOMPARE(p->getStruct(0)->getLayerNb(), 3);
}

// The header item "OptionCharge\n" is also a key of the mechanical section. Before "Mech\n" it
// must not act as one, so the load option stays 1. The layer count of 5 comes after "Frost\n" and
// belongs to another section, so the structure read has no layer. The open still succeeds: the
// structure is replaced by an empty one, while load and traffic keep the project's values.
void tst_MechSection::fileWithoutSectionGivesEmptyStructure()
{
    // A header followed by the frost section: the header items pass, the reading stops at "Frost".
    writeItems(path("h.zmsp"), {"Vorel2\n", "Version 2.0\n", "NameProject\n", "OptionCharge\n", "Couplage\n", "1",
                                "Frost\n", "NbCoucheStructure\n", "5"});
    StdRoadProject *p = makeProject();
    QCOMPARE(p->openMechFF(url("h.zmsp"), false), 0);
    QCOMPARE(p->getStructNb(), 1);
    QCOMPARE(p->getStruct(0)->getLayerNb(), 0);
    QCOMPARE(p->getJumelage(0)->getOptionJum(), 1);
    QCOMPARE_NEAR(p->getTraficRoutier()->getMJA(), 150, 0, "the traffic keeps its value");
}

void tst_MechSection::unreadableFileChangesNothing_data()
{
    // An empty list means that no file is written at all, which is the one case of code 1. The
    // others are files that open but whose content is refused, code 4.
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("code");
    QTest::newRow("absent") << QStringList() << 1;
    QTest::newRow("ends inside a layer block")
        << QStringList{"Mech\n", "NbCoucheStructure\n", "2", "EpaisseurStructure\n", "0.1", "EndStructure\n"} << 4;
    QTest::newRow("ends before the admissible values")
        << QStringList{"Mech\n", "NbCoucheStructure\n", "0", "OptionCharge\n", "0"} << 4;
    // Three blocks of admissible values are announced and one is closed before the file ends.
    QTest::newRow("ends inside the admissible values")
        << QStringList{"Mech\n", "NbCoucheStructure\n", "0", "VABegin\n", "3", "EndVA\n"} << 4;
    QTest::newRow("keyword without its value") << QStringList{"Mech\n", "TitreStructure\n"} << 4;
    // The count announces two thousand million layers and one block follows. The reader has to
    // refuse this from the items it finds, and must not trust the count for the size of anything
    // it builds.
    QTest::newRow("layer count beyond the data")
        << QStringList{"Mech\n", "NbCoucheStructure\n", "2000000000", "EndStructure\n"} << 4;
    QTest::newRow("negative count") << QStringList{"Mech\n", "NbCoucheStructure\n", "-1", "VABegin\n", "0"} << 4;
}

void tst_MechSection::unreadableFileChangesNothing()
{
    QFETCH(QStringList, items);
    QFETCH(int, code);
    if (!items.isEmpty())
        writeItems(path("bad.zmsp"), items);
    StdRoadProject *p = makeProject();
    // The pointer is kept to compare identity, not content: after a failed open the project has to
    // hold the same structure object, not a copy or a rebuilt one. It is also used after the open,
    // which relies on that object not being deleted.
    const Structure *before = p->getStruct(0);
    QCOMPARE(p->openMechFF(url("bad.zmsp"), true), code);
    QCOMPARE(p->getStructNb(), 1);
    QCOMPARE(p->getStruct(0), before);
    QCOMPARE(before->getLayerNb(), 3);
    QCOMPARE(p->getJumelage(0)->getOptionJum(), 1);
    // A project that failed to open a file still counts as new; the round trip checks the opposite
    // after a successful open.
    QVERIFY(p->getIsNewProject());
}

// A saved project whose value item after a key was replaced: a text where a number belongs, or a thickness or a
// modulus that no page takes and no file carries, is refused (never read as 0, never taken), with the value and its
// place; the project keeps what it had. A layer of no thickness or no modulus (the frost side hands such layers over)
// and a value the writer gives "nan" are read.
void tst_MechSection::valueNoWriterMakesRefused_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("said");
    QTest::newRow("modulus 0.23") << "ModuleStructure\n"
                                  << 1 << "0.23"
                                  << "la couche 2 a un module de 0,23 MPa";
    QTest::newRow("modulus 0.5") << "ModuleStructure\n"
                                 << 1 << "0.5"
                                 << "la couche 2 a un module de 0,5 MPa";
    QTest::newRow("modulus 999998.6") << "ModuleStructure\n"
                                      << 0 << "999998.6"
                                      << "la couche 1 a un module de 999\u00a0998,6 MPa";
    QTest::newRow("modulus -5") << "ModuleStructure\n"
                                << 2 << "-5"
                                << "la couche 3 a un module de -5 MPa";
    // Within the range of a modulus, but seven digits long. Six significant digits would turn
    // 167063.5 into 167064, so the value is refused, and the message names the number it would
    // become.
    QTest::newRow("modulus 167063.5") << "ModuleStructure\n"
                                      << 1 << "167063.5"
                                      << "la couche 2 a un module de 167\u00a0063,5 MPa : le fichier l'écrit à six "
                                         "chiffres significatifs au plus, et le "
                                         "relirait 167\u00a0064 MPa";
    QTest::newRow("modulus 1000000") << "ModuleStructure\n"
                                     << 1 << "1000000"
                                     << "la couche 2 a un module de 1\u00a0000\u00a0000 MPa";
    QTest::newRow("modulus nan") << "ModuleStructure\n"
                                 << 1 << "nan"
                                 << "couche 2, « ModuleStructure » : la valeur « nan » n'est pas un nombre";
    // "inf" and "nan" are texts that number parsing commonly accepts; the reader must turn them
    // down as no numbers, in the layers as well as in the admissible values.
    QTest::newRow("modulus inf") << "ModuleStructure\n"
                                 << 0 << "inf"
                                 << "couche 1, « ModuleStructure » : la valeur « inf » n'est pas un nombre";
    QTest::newRow("risk inf") << "VAR\n"
                              << 1 << "inf"
                              << "couche 2, « VAR » : la valeur « inf » n'est pas un nombre";
    QTest::newRow("Kr nan") << "VAKr\n"
                            << 0 << "nan"
                            << "couche 1, « VAKr » : la valeur « nan » n'est pas un nombre";
    // The same digit rule on a small number: leading zeros do not count, so 0.31234567 has eight
    // significant digits and would come back as 0.312346. The accepted 0.3125 further down has
    // four.
    QTest::newRow("ratio 0.31234567") << "NuStructure\n"
                                      << 1 << "0.31234567"
                                      << "la couche 2 a un coefficient de Poisson de 0,31234567 : le fichier l'écrit "
                                         "à six chiffres significatifs au plus, et le relirait 0,312346";
    QTest::newRow("ratio 0.6") << "NuStructure\n"
                               << 0 << "0.6"
                               << "la couche 1 a un coefficient de Poisson de 0,6,";
    QTest::newRow("temperature -15.5") << "TempStructure\n"
                                       << 0 << "-15.5"
                                       << "la couche 1 a une température de -15,5 °C";
    QTest::newRow("thickness 676.07025") << "EpaisseurStructure\n"
                                         << 0 << "676.07025"
                                         << "la couche 1 a une épaisseur de 676,07025 m";
    QTest::newRow("frequency 31") << "FreqStructure\n"
                                  << 0 << "31"
                                  << "la couche 1 a une fréquence de 31 Hz";
    QTest::newRow("thickness 0.0004") << "EpaisseurStructure\n"
                                      << 0 << "0.0004"
                                      << "la couche 1 a une épaisseur de 0,0004 m";
    QTest::newRow("thickness 1000") << "EpaisseurStructure\n"
                                    << 1 << "1000"
                                    << "la couche 2 a une épaisseur de 1\u00a0000 m";
    QTest::newRow("modulus abc") << "ModuleStructure\n"
                                 << 0 << "abc"
                                 << "couche 1, « ModuleStructure » : la valeur « abc » n'est pas un nombre";
    // An empty item is not read as 0, which would otherwise be a valid interface.
    QTest::newRow("interface empty") << "InterfStructure\n"
                                     << 1 << ""
                                     << "couche 2, « InterfStructure » : la valeur «  » n'est pas un nombre";
    QTest::newRow("layer count") << "NbCoucheStructure\n"
                                 << 0 << "trois"
                                 << "NbCoucheStructure : la valeur « trois » n'est pas un nombre";
    QTest::newRow("base-course height") << "AssiseStructure\n"
                                        << 0 << "haut"
                                        << "AssiseStructure : la valeur « haut » n'est pas un nombre";
    // The file uses a decimal point whatever the language of the program. A comma, as the French
    // messages show it, makes the item unreadable as a number.
    QTest::newRow("radius") << "RayonCharge\n"
                            << 0 << "0,15"
                            << "RayonCharge : la valeur « 0,15 » n'est pas un nombre";
    QTest::newRow("traffic") << "TraficMJA\n"
                             << 0 << "cent"
                             << "TraficMJA : la valeur « cent » n'est pas un nombre";
    QTest::newRow("automatic Sh") << "ShAutomatique\n"
                                  << 0 << "oui"
                                  << "ShAutomatique : la valeur « oui » n'est pas un nombre";
    QTest::newRow("risk") << "VAR\n"
                          << 1 << "x"
                          << "couche 2, « VAR » : la valeur « x » n'est pas un nombre";
    QTest::newRow("admissible count") << "VABegin\n"
                                      << 0 << "3a"
                                      << "VABegin : la valeur « 3a » n'est pas un nombre";
    QTest::newRow("read: modulus 0") << "ModuleStructure\n"
                                     << 1 << "0"
                                     << "";
    // The section writes six significant digits: a value with more digits than a page types (from a user library,
    // another file) is one it carries.
    QTest::newRow("read: modulus 5400.4") << "ModuleStructure\n"
                                          << 1 << "5400.4"
                                          << "";
    QTest::newRow("read: modulus 23000.5") << "ModuleStructure\n"
                                           << 1 << "23000.5"
                                           << "";
    QTest::newRow("read: ratio 0.3125") << "NuStructure\n"
                                        << 1 << "0.3125"
                                        << "";
    QTest::newRow("read: thickness 0.2525") << "EpaisseurStructure\n"
                                            << 1 << "0.2525"
                                            << "";
    QTest::newRow("read: temperature 20.55") << "TempStructure\n"
                                             << 0 << "20.55"
                                             << "";
    QTest::newRow("read: frequency 10.05") << "FreqStructure\n"
                                           << 0 << "10.05"
                                           << "";
    // Zero is a value of its own and not the bottom of the range: 0 is read, 0.0004 is refused,
    // and from 0.001 on thicknesses are read again.
    QTest::newRow("read: thickness 0") << "EpaisseurStructure\n"
                                       << 1 << "0"
                                       << "";
    QTest::newRow("read: modulus 1") << "ModuleStructure\n"
                                     << 1 << "1"
                                     << "";
    QTest::newRow("read: modulus 999998") << "ModuleStructure\n"
                                          << 1 << "999998"
                                          << "";
    // The largest thickness of an ordinary layer in this table; 1000 is refused above. The bound
    // does not hold for the platform, whose 1000.5 is read below.
    QTest::newRow("read: thickness 999.999") << "EpaisseurStructure\n"
                                             << 1 << "999.999"
                                             << "";
    QTest::newRow("read: thickness 0.001") << "EpaisseurStructure\n"
                                           << 1 << "0.001"
                                           << "";
    // The highest modulus read here, six digits long; 1000000 is refused above.
    QTest::newRow("read: modulus 999999") << "ModuleStructure\n"
                                          << 1 << "999999"
                                          << "";
    QTest::newRow("read: platform thickness 1000.5") << "EpaisseurStructure\n"
                                                     << 2 << "1000.5"
                                                     << "";
    QTest::newRow("read: temperature and frequency of a frost layer") << "TempStructure\n"
                                                                      << 1 << "0"
                                                                      << "";
    // 9999 is far outside the temperatures a layer takes, yet it is read: it marks a temperature
    // that does not apply. A range check that leaves out this value would refuse such files.
    QTest::newRow("read: temperature not applying") << "TempStructure\n"
                                                    << 1 << "9999"
                                                    << "";
}

void tst_MechSection::valueNoWriterMakesRefused()
{
    QFETCH(QString, key);
    QFETCH(int, occurrence);
    QFETCH(QString, value);
    QFETCH(QString, said);
    StdRoadProject *a = makeProject();
    QCOMPARE(a->saveMechIF(url("a.zmsp")), 0);
    QStringList items = itemsOf(path("a.zmsp"));
    // The item to replace is found by key and occurrence, so the test does not depend on how many
    // items stand before it. The check below stops a row whose key is misspelt; without it the
    // assignment would use a negative index.
    const int at = stringitems::valueIndex(items, key, occurrence);
    QVERIFY2(at > 0, qPrintable(key));
    items[at] = value;
    writeItems(path("a.zmsp"), items);

    StdRoadProject *p = makeProject();
    // 1234 is neither the 23000 in the file nor a value of any row, so finding it after a refusal
    // proves that the second layer was left as the project had it.
    p->getStruct(0)->getLayer(1)->setModule(1234);
    const Structure *before = p->getStruct(0);
    const int result = p->openMechFF(url("a.zmsp"), false);
    if (said.isEmpty()) {
        QCOMPARE(result, 0);
        QCOMPARE(p->lastReadRefusal(), QString());
        // The layer holds the value as the file gave it, every digit of it.
        const Layer *l = p->getStruct(0)->getLayer(occurrence);
        // occurrence doubles as the layer's index, which holds because these five keys are written
        // once for each layer. The comparison is exact: reading must not round the item.
        const QMap<QString, double> held = {{"ModuleStructure\n", l->getModule()},
                                            {"NuStructure\n", l->getNu()},
                                            {"EpaisseurStructure\n", l->getEpaisseur()},
                                            {"TempStructure\n", l->getTemperature()},
                                            {"FreqStructure\n", l->getFrequence()}};
        // QMap::value returns 0 for a key it does not hold, so without this test a row on a key
        // outside the map would be compared with 0.
        if (held.contains(key))
            QCOMPARE_NEAR(held.value(key), value.toDouble(), 0, "the value read");
        return;
    }
    QCOMPARE(result, 4);
    QVERIFY2(p->lastReadRefusal().contains(said), qPrintable(p->lastReadRefusal()));
    QCOMPARE(p->getStruct(0), before);
    QCOMPARE_NEAR(before->getLayer(1)->getModule(), 1234, 0, "the project keeps its structure");
    QCOMPARE_NEAR(p->getTraficRoutier()->getMJA(), 150, 0, "and its traffic");
}

void tst_MechSection::saveAppendsAndFailureKeepsFile()
{
    // A header stands in the file before the save. saveMechIF has to keep these items and put its
    // section after them, so the fourth item is "Mech\n".
    writeItems(path("s.zmsp"), {"Vorel2\n", "NameProject\n", "nom"});
    const qint64 headerSize = QFileInfo(path("s.zmsp")).size();
    StdRoadProject *p = makeProject();
    QCOMPARE(p->saveMechIF(url("s.zmsp")), 0);
    const QStringList items = itemsOf(path("s.zmsp"));
    QCOMPARE(items.mid(0, 4), (QStringList{"Vorel2\n", "NameProject\n", "nom", "Mech\n"}));
    QVERIFY(QFileInfo(path("s.zmsp")).size() > headerSize);

    // A target that is a folder cannot be written: the failure is reported.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("dir.zmsp")));
    QCOMPARE(p->saveMechIF(url("dir.zmsp")), 1);
    QVERIFY(QFileInfo(path("dir.zmsp")).isDir());

    // A folder that is a regular file cannot hold the project, whatever rights the program runs with (folder
    // permissions would not stop an administrator, nor an append to a file that can be written): nothing is made,
    // the file in the folder's place stays as it was, and the failure is reported with its reason.
    writeItems(path("plain"), {"Vorel2\n"});
    QCOMPARE(p->saveMechIF(url("plain/s.zmsp")), 1);
    QCOMPARE(itemsOf(path("plain")), QStringList{"Vorel2\n"});
    QVERIFY(!QFileInfo::exists(path("plain/s.zmsp")));
    // The message is the writer's latest failure, shared by all saves, so it has to be read before
    // another save is tried. It names the path with the platform's separators, which is why the
    // expected path is converted too.
    const QString why = SafeFileWriter::lastFailureMessage();
    QVERIFY2(why.contains(QDir::toNativeSeparators(path("plain/s.zmsp"))) &&
                 why.contains(QStringLiteral("n'existe pas")),
             qPrintable(why));
}

// A project holding a value the section cannot carry (a library material's modulus beyond what a layer takes, a value
// with more digits than the six the section writes, handed over by another module, a number not finite) is not
// written by either writer: the save says which layer and which value, and what it would be read back as, and the file
// already there stays as it was. A value the section carries, with more digits than a page types among them, is
// written and read back as it is held.
void tst_MechSection::valueTheReaderRefusesNotWritten_data()
{
    // quantity picks the setter used in the test. The thickness 676.07025 is refused for its eight
    // digits although its size is allowed, and would come back as 676.07; 0.0625 and 0.2525 have
    // few enough digits to be written.
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("said"); // empty when written
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("modulus 1000000") << "modulus" << 1000000.0 << "la couche 2 a un module de 1\u00a0000\u00a0000 MPa";
    QTest::newRow("modulus 167063.5")
        << "modulus" << 167063.5
        << "la couche 2 a un module de 167\u00a0063,5 MPa : le fichier ne garde pas cette "
           "valeur, qui serait relue 167\u00a0064 MPa";
    QTest::newRow("modulus nan") << "modulus" << nan << "couche 2, « ModuleStructure » : la valeur « nan »";
    QTest::newRow("thickness 676.07025") << "thickness" << 676.07025
                                         << "la couche 2 a une épaisseur de 676,07025 m : le fichier ne garde pas "
                                            "cette valeur, qui serait relue 676,07 m";
    QTest::newRow("thickness inf") << "thickness" << inf << "couche 2, « EpaisseurStructure » : la valeur « inf »";
    QTest::newRow("ratio 0.31234567") << "nu" << 0.31234567
                                      << "la couche 2 a un coefficient de Poisson de 0,31234567 : le fichier ne garde "
                                         "pas cette valeur, qui serait relue 0,312346";
    QTest::newRow("risk inf") << "risk" << inf << "couche 2, « VAR » : la valeur « inf »";
    QTest::newRow("modulus 5400.4") << "modulus" << 5400.4 << "";
    QTest::newRow("modulus 23000.5") << "modulus" << 23000.5 << "";
    QTest::newRow("thickness 0.0625") << "thickness" << 0.0625 << "";
    QTest::newRow("thickness 0.2525") << "thickness" << 0.2525 << "";
    QTest::newRow("ratio 0.3125") << "nu" << 0.3125 << "";
}

void tst_MechSection::valueTheReaderRefusesNotWritten()
{
    QFETCH(QString, quantity);
    QFETCH(double, value);
    QFETCH(QString, said);
    StdRoadProject *p = makeProject();
    Layer *l = p->getStruct(0)->getLayer(1);
    // Any quantity not named goes to the risk, the one field here that belongs to the admissible
    // values and not to the layer itself.
    if (quantity == QLatin1String("modulus"))
        l->setModule(value);
    else if (quantity == QLatin1String("thickness"))
        l->setEpaisseur(value);
    else if (quantity == QLatin1String("nu"))
        l->setNu(value);
    else
        l->getAVStdRoad()->setDblR(value);
    if (said.isEmpty()) {
        // Both writers write it, and both files give it back as held.
        QCOMPARE(p->saveMechIF(url("new.zmsp")), 0);
        // saveProjectFile takes its target from the project's address and not from an argument, so
        // the address has to be set before each use, for saving and for opening.
        p->setProjectUrl(url("new1.zmsp"));
        QCOMPARE(p->saveProjectFile(), 0);
        for (const char *name : {"new.zmsp", "new1.zmsp"}) {
            StdRoadProject *q = makeProject();
            q->setProjectUrl(url(name));
            // Each file goes back through the reader that matches its writer: the section alone
            // through openMechFF, the whole project through openProjectFile.
            QCOMPARE(qstrcmp(name, "new.zmsp") == 0 ? q->openMechFF(url(name), false) : q->openProjectFile(), 0);
            const Layer *r = q->getStruct(0)->getLayer(1);
            // The last case stands for the ratio. That is enough because the rows with an empty
            // said cover modulus, thickness and ratio; a written row for the risk would need its
            // own case here.
            const double back = quantity == QLatin1String("modulus")     ? r->getModule()
                                : quantity == QLatin1String("thickness") ? r->getEpaisseur()
                                                                         : r->getNu();
            QCOMPARE_NEAR(back, value, 0, "read back as held");
        }
        return;
    }
    writeItems(path("old.zmsp"), {"Vorel2\n"});
    // The items are kept before the first attempt and compared after each writer has refused, so a
    // partly written section would be seen.
    const QStringList before = itemsOf(path("old.zmsp"));
    QCOMPARE(p->saveMechIF(url("old.zmsp")), 1);
    QVERIFY2(SafeFileWriter::lastFailureMessage().contains(said), qPrintable(SafeFileWriter::lastFailureMessage()));
    QCOMPARE(itemsOf(path("old.zmsp")), before);
    p->setProjectUrl(url("old.zmsp"));
    QCOMPARE(p->saveProjectFile(), 1);
    QVERIFY2(SafeFileWriter::lastFailureMessage().contains(said), qPrintable(SafeFileWriter::lastFailureMessage()));
    QCOMPARE(itemsOf(path("old.zmsp")), before);

    // Puts back the values makeProject gave this layer, whichever of them the row had changed. The
    // same project then saves into the same file, which shows that a refused save leaves nothing
    // behind that blocks the next one.
    l->setModule(23000);
    l->setEpaisseur(0.25);
    l->setNu(0.25);
    l->getAVStdRoad()->setDblR(0.06);
    QCOMPARE(p->saveMechIF(url("old.zmsp")), 0);
    StdRoadProject *q = makeProject();
    QCOMPARE(q->openMechFF(url("old.zmsp"), false), 0);
}

// Shared end of the tests that edit a saved file. A failed check here returns from this function
// and not from the test, so callers have to make it their last statement, as both do.
void tst_MechSection::openRefusedOrKept(const QString &name, const QString &said)
{
    StdRoadProject *p = makeProject();
    p->getStruct(0)->getLayer(1)->setModule(1234);
    const Structure *before = p->getStruct(0);
    const int result = p->openMechFF(url(name), false);
    if (said.isEmpty()) {
        QCOMPARE(result, 0);
        QCOMPARE(p->lastReadRefusal(), QString());
        // What was read is written again, and opens into the same section.
        QCOMPARE(p->saveMechIF(url("again.zmsp")), 0);
        StdRoadProject *q = makeProject();
        QCOMPARE(q->openMechFF(url("again.zmsp"), false), 0);
        QCOMPARE(q->saveMechIF(url("again2.zmsp")), 0);
        // The content is compared after two passes: what was read is saved, opened and saved
        // again, and the two files have to hold the same items. A value that changed a little at
        // each pass would show up here, even if each file opened without complaint.
        QCOMPARE(itemsOf(path("again2.zmsp")), itemsOf(path("again.zmsp")));
        return;
    }
    QCOMPARE(result, 4);
    QVERIFY2(p->lastReadRefusal().contains(said), qPrintable(p->lastReadRefusal()));
    // Nothing of the file was taken: the structure, its admissible values, the load and the traffic are the project's.
    QCOMPARE(p->getStruct(0), before);
    // One value is checked from each part the section fills, and each of them is compared exactly.
    // The structure's pointer alone would not show a change made inside the same object, nor a
    // load or a traffic taken before the refusal came.
    QCOMPARE_NEAR(before->getLayer(1)->getModule(), 1234, 0, "the project keeps its structure");
    QCOMPARE_NEAR(before->getLayer(0)->getAVStdRoad()->getDblCAM(), 0.8, 0, "and its admissible values");
    QCOMPARE_NEAR(p->getJumelage(0)->getRayon(), 0.15, 0, "and its load");
    QCOMPARE_NEAR(p->getTraficRoutier()->getPl(), 1.3e6, 0, "and its traffic");
    QCOMPARE(p->getTraficRoutier()->getConfigPl(), 1);
}

// A saved project whose value after a key was replaced by one its cell or list would not take (too large, too small,
// zero, negative, a choice the list does not offer, a flag that is no state of its box): refused with the key, the
// layer, the value and what it must be, and the project keeps all it had. 0 stands for a value not given where a
// record holds it so; a value the page calculates in that mode, and does not type, is not a typed one's rule.
void tst_MechSection::valueOutsideItsRuleRefused_data()
{
    // Each row replaces one value of makeProject's saved file, so a row has to be read together
    // with the values that stay. The text in said is a part of the message and not the whole of
    // it: some rows check the full rule, others just the key and the quoted value.
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("said"); // empty when read
    // Parts of messages that several rows share. The quoted value keeps the file's spelling
    // ("1e7", "-0.15"), unlike the limits, which are shown with a decimal comma and grouped
    // digits.
    const QString free = "n'est pas une valeur que son champ prend : ";
    const QString positive = free + "un nombre strictement positif est attendu, ou 0 si elle n'est pas donnée";
    // Layers: library, material and interface numbers.
    QTest::newRow("library number -1") << "BibNumStructure\n"
                                       << 0 << "-1"
                                       << "la couche 1 a pour numéro de bibliothèque -1";
    QTest::newRow("library number 1000") << "BibNumStructure\n"
                                         << 1 << "1000"
                                         << "la couche 2 a pour numéro de bibliothèque 1000";
    QTest::newRow("interface 3") << "InterfStructure\n"
                                 << 0 << "3"
                                 << "la couche 1 a pour interface 3";
    QTest::newRow("interface -1 above the platform") << "InterfStructure\n"
                                                     << 1 << "-1"
                                                     << "la couche 2 a pour interface -1";
    // The same -1 is refused one row above for layer 2: the platform has no layer under it, so it
    // may carry an interface number that says there is none.
    QTest::newRow("read: interface -1 of the platform") << "InterfStructure\n"
                                                        << 2 << "-1"
                                                        << "";
    QTest::newRow("read: free layer's material -1") << "MatNumStructure\n"
                                                    << 1 << "-1"
                                                    << "";
    // The load.
    QTest::newRow("load option 3") << "OptionCharge\n"
                                   << 0 << "3"
                                   << "« OptionCharge » : la valeur « 3 » n'est pas une charge que la liste";
    QTest::newRow("load option -1") << "OptionCharge\n"
                                    << 0 << "-1"
                                    << "« OptionCharge » : la valeur « -1 »";
    QTest::newRow("radius negative") << "RayonCharge\n"
                                     << 0 << "-0.15"
                                     << "« RayonCharge » : la valeur « -0.15 » n'est pas une valeur que la page "
                                        "Charge prend : un nombre de 0 à 999\u00a0998,9999 m est attendu";
    QTest::newRow("radius 1e308") << "RayonCharge\n"
                                  << 0 << "1e308"
                                  << "« RayonCharge » : la valeur « 1e308 »";
    QTest::newRow("pressure 1e7") << "PressionCharge\n"
                                  << 0 << "1e7"
                                  << "« PressionCharge » : la valeur « 1e7 »";
    QTest::newRow("wheel load 1000 MN") << "RoueCharge\n"
                                        << 0 << "1000"
                                        << "« RoueCharge » : la valeur « 1000 »";
    QTest::newRow("spacing negative") << "EntreAxeCharge\n"
                                      << 0 << "-0.4"
                                      << "« EntreAxeCharge » : la valeur « -0.4 »";
    QTest::newRow("radius flag 2") << "ConfigRaCharge\n"
                                   << 0 << "2"
                                   << "« ConfigRaCharge » : la valeur « 2 » n'est pas l'état d'une case à cocher";
    QTest::newRow("read: radius 0.2") << "RayonCharge\n"
                                      << 0 << "0.2"
                                      << "";
    // The traffic.
    QTest::newRow("cumulated traffic negative")
        << "TraficPl\n"
        << 0 << "-5"
        << "« TraficPl » : la valeur « -5 » n'est pas une valeur que son champ de la page Trafic prend";
    QTest::newRow("cumulated traffic 1e11") << "TraficPl\n"
                                            << 0 << "1e11"
                                            << "« TraficPl » : la valeur « 1e11 »";
    QTest::newRow("daily traffic negative") << "TraficMJA\n"
                                            << 0 << "-150"
                                            << "« TraficMJA » : la valeur « -150 »";
    QTest::newRow("service life 0.5") << "TraficService\n"
                                      << 0 << "0.5"
                                      << "« TraficService » : la valeur « 0.5 »";
    QTest::newRow("service life 101") << "TraficService\n"
                                      << 0 << "101"
                                      << "« TraficService » : la valeur « 101 »";
    QTest::newRow("traffic flag 2") << "TraficConfigPl\n"
                                    << 0 << "2"
                                    << "« TraficConfigPl » : la valeur « 2 » n'est pas l'état d'une case à cocher";
    // makeProject saves the cumulated traffic as typed, flag 1. Turning on the geometric rate's
    // flag gives two quantities that cannot both be typed. Each flag is a valid 0 or 1, so this is
    // refused for the combination and not for the value.
    QTest::newRow("a rate typed beside a typed cumulated traffic") << "TraficConfigAccGeom\n"
                                                                   << 0 << "1"
                                                                   << "ne sont pas un mode de la page Trafic";
    QTest::newRow("read: cumulated traffic not given") << "TraficPl\n"
                                                       << 0 << "0"
                                                       << "";
    // A rate of 5 is no value to type, but with the cumulated traffic typed the rate plays no
    // part, so it does not block the file.
    QTest::newRow("read: a rate the typed cumulated traffic leaves aside") << "TraficAccGeom\n"
                                                                           << 0 << "5"
                                                                           << "";
    // The automatic S_h.
    QTest::newRow("automatic Sh 2") << "ShAutomatique\n"
                                    << 0 << "2"
                                    << "« ShAutomatique » : la valeur « 2 » n'est pas l'état d'une case à cocher";
    // The admissible values.
    QTest::newRow("criterion 4") << "\nVACritere\n"
                                 << 0 << "4"
                                 << "couche 1, « VACritere » : la valeur « 4 » n'est pas un critère que la liste";
    QTest::newRow("criterion -1") << "\nVACritere\n"
                                  << 2 << "-1"
                                  << "couche 3, « VACritere » : la valeur « -1 »";
    QTest::newRow("CAM 11") << "VACAM\n"
                            << 0 << "11"
                            << "couche 1, « VACAM » : la valeur « 11 » " + free +
                                   "un nombre strictement positif d'au plus 10 est attendu";
    QTest::newRow("CAM negative") << "VACAM\n"
                                  << 1 << "-0.8"
                                  << "couche 2, « VACAM » : la valeur « -0.8 »";
    // The risk is held as a fraction: 5 % is 0.05, so an item of 5 would be 500 %. The upper bound
    // is excluded, as the next row shows with 1, and 0 stands for a risk not given.
    QTest::newRow("risk 500 %")
        << "VAR\n"
        << 0 << "5"
        << "couche 1, « VAR » : la valeur « 5 » n'est pas un risque : une fraction de 0 à moins "
           "de 1 est attendue (0 : risque non donné)";
    QTest::newRow("risk 100 %") << "VAR\n"
                                << 1 << "1"
                                << "couche 2, « VAR » : la valeur « 1 »";
    QTest::newRow("risk negative") << "VAR\n"
                                   << 1 << "-0.05"
                                   << "couche 2, « VAR » : la valeur « -0.05 »";
    QTest::newRow("NE 2e11") << "VANE\n"
                             << 0 << "2e11"
                             << "couche 1, « VANE » : la valeur « 2e11 »";
    QTest::newRow("NE negative") << "VANE\n"
                                 << 0 << "-1"
                                 << "couche 1, « VANE » : la valeur « -1 »";
    QTest::newRow("epsi6 negative") << "VAEpsi6\n"
                                    << 0 << "-90"
                                    << "couche 1, « VAEpsi6 » : la valeur « -90 » " + positive;
    QTest::newRow("sigma6 negative") << "VASigma6\n"
                                     << 1 << "-1.4"
                                     << "couche 2, « VASigma6 » : la valeur « -1.4 »";
    QTest::newRow("-1/b negative") << "VAMUnB\n"
                                   << 0 << "-5"
                                   << "couche 1, « VAMUnB » : la valeur « -5 »";
    QTest::newRow("base-course height negative") << "VAHS\n"
                                                 << 0 << "-0.2"
                                                 << "couche 1, « VAHS » : la valeur « -0.2 »";
    QTest::newRow("Sh negative") << "VASh\n"
                                 << 0 << "-0.02"
                                 << "couche 1, « VASh » : la valeur « -0.02 » " + free +
                                        "un nombre positif ou nul est attendu";
    QTest::newRow("Sn negative") << "VASn\n"
                                 << 1 << "-0.25"
                                 << "couche 2, « VASn » : la valeur « -0.25 »";
    QTest::newRow("Kr negative") << "VAKr\n"
                                 << 0 << "-0.7"
                                 << "couche 1, « VAKr » : la valeur « -0.7 » n'est pas un Kr que le calcul donne";
    // The bounds of Kc are 0.1 and 3.5; 5 and 0.05 fall outside, and 3.5 itself is read further
    // down, so the upper bound is included.
    QTest::newRow("Kc 5") << "VAKc\n"
                          << 0 << "5"
                          << "couche 1, « VAKc » : la valeur « 5 » n'est pas un Kc que la méthode connaît : un "
                             "nombre de 0,1 à 3,5 est attendu";
    QTest::newRow("Kc 0.05") << "VAKc\n"
                             << 1 << "0.05"
                             << "couche 2, « VAKc » : la valeur « 0.05 »";
    QTest::newRow("Ks negative") << "VAKs\n"
                                 << 0 << "-1"
                                 << "couche 1, « VAKs » : la valeur « -1 »";
    // The item is written in Kd's own long format, so the row differs from a saved file by the
    // sign and the digits and not by the way the number is spelt.
    QTest::newRow("Kd negative") << "VAKd\n"
                                 << 1 << "-1.0000000000000000e+00"
                                 << "couche 2, « VAKd » : la valeur « -1.0000000000000000e+00 »";
    QTest::newRow("A negative") << "VAA\n"
                                << 2 << "-12000"
                                << "couche 3, « VAA » : la valeur « -12000 »";
    // The slope b is held with its minus sign, -0.222 for layer 0 of makeProject, while VAMUnB
    // holds -1/b and is positive. The two fields therefore have opposite rules for their sign.
    QTest::newRow("slope b positive") << "VAb\n"
                                      << 2 << "0.222"
                                      << "couche 3, « VAb » : la valeur « 0.222 » " + free +
                                             "un nombre négatif est attendu";
    QTest::newRow("fine grading 2") << "VArf\n"
                                    << 0 << "2"
                                    << "couche 1, « VArf » : la valeur « 2 » n'est pas l'état d'une case à cocher";
    QTest::newRow("box 2") << "VABoxChecked\n"
                           << 1 << "2"
                           << "couche 2, « VABoxChecked » : la valeur « 2 »";
    QTest::newRow("read: CAM not given") << "VACAM\n"
                                         << 0 << "0"
                                         << "";
    QTest::newRow("read: risk 1.25 %") << "VAR\n"
                                       << 0 << "0.0125"
                                       << "";
    // A risk beyond the method's quantile's reach: the admissible-value page says it gives no value.
    QTest::newRow("read: risk 0.1 %") << "VAR\n"
                                      << 1 << "0.001"
                                      << "";
    QTest::newRow("read: Kc 3.5") << "VAKc\n"
                                  << 0 << "3.5"
                                  << "";
    QTest::newRow("read: Sn 0") << "VASn\n"
                                << 1 << "0"
                                << "";
}

// Replaces one value item and leaves all the others as saved, so a refusal can come from that
// value alone or from its clash with the flags beside it.
void tst_MechSection::valueOutsideItsRuleRefused()
{
    QFETCH(QString, key);
    QFETCH(int, occurrence);
    QFETCH(QString, value);
    QFETCH(QString, said);
    StdRoadProject *a = makeProject();
    QCOMPARE(a->saveMechIF(url("a.zmsp")), 0);
    QStringList items = itemsOf(path("a.zmsp"));
    const int at = stringitems::valueIndex(items, key, occurrence);
    QVERIFY2(at > 0, qPrintable(key));
    items[at] = value;
    writeItems(path("a.zmsp"), items);
    openRefusedOrKept(QStringLiteral("a.zmsp"), said);
}

// A key given twice in one block, or twice in the section outside its blocks: refused with both values, whichever
// comes first; the project keeps all it had.
void tst_MechSection::keyGivenTwiceRefused_data()
{
    // second is the value given to the repeated key; the first one is what makeProject saved. The
    // messages name both in file order, and say whether the key came back inside a layer's block,
    // inside a block of admissible values or outside the blocks.
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("said");
    QTest::newRow("a layer's modulus") << "ModuleStructure\n"
                                       << 1 << "24000"
                                       << "la clé « ModuleStructure » revient dans la couche 2 avant la clé "
                                          "« EndStructure » qui ferme le bloc, « 23000 » puis « 24000 »";
    QTest::newRow("a layer's base-course flag") << "AssiseLayer\n"
                                                << 0 << "1"
                                                << "la clé « AssiseLayer » revient dans la couche 1";
    QTest::newRow("an admissible value's CAM")
        << "VACAM\n"
        << 0 << "0.9"
        << "la clé « VACAM » revient dans les valeurs admissibles de la couche 1 avant la clé « EndVA » qui ferme le "
           "bloc, « 0.8 » puis « 0.9 »";
    QTest::newRow("the load's radius") << "RayonCharge\n"
                                       << 0 << "0.16"
                                       << "la clé « RayonCharge » est donnée deux fois, « 0.15 » puis « 0.16 »";
    QTest::newRow("the load option") << "OptionCharge\n"
                                     << 0 << "2"
                                     << "la clé « OptionCharge » est donnée deux fois, « 1 » puis « 2 »";
    // The first value is quoted as 1300000 and not 1.3e+06, since the traffic is written with all
    // its digits; the message repeats the item of the file.
    QTest::newRow("the cumulated traffic") << "TraficPl\n"
                                           << 0 << "1400000"
                                           << "la clé « TraficPl » est donnée deux fois, « 1300000 » puis « 1400000 »";
    QTest::newRow("the title")
        << "TitreStructure\n"
        << 0 << "Autre titre"
        << "la clé « TitreStructure » est donnée deux fois, « Chaussée test » puis « Autre titre »";
    QTest::newRow("the automatic Sh") << "ShAutomatique\n"
                                      << 0 << "1"
                                      << "la clé « ShAutomatique » est donnée deux fois, « 0 » puis « 1 »";
}

void tst_MechSection::keyGivenTwiceRefused()
{
    QFETCH(QString, key);
    QFETCH(int, occurrence);
    QFETCH(QString, second);
    QFETCH(QString, said);
    StdRoadProject *a = makeProject();
    QCOMPARE(a->saveMechIF(url("twice.zmsp")), 0);
    QStringList items = itemsOf(path("twice.zmsp"));
    const int at = stringitems::valueIndex(items, key, occurrence);
    QVERIFY2(at > 0, qPrintable(key));
    // The two inserts use the same position in reverse order: the second value goes in first, then
    // the key pushes it one place on. The file then reads key, first value, key, second value,
    // which keeps every key followed by its value.
    items.insert(at + 1, second);
    items.insert(at + 1, key);
    writeItems(path("twice.zmsp"), items);
    openRefusedOrKept(QStringLiteral("twice.zmsp"), said);
}

// A traffic calculated from a geometric rate over a one-year service life has no arithmetic rate: the project is saved
// all the same, that rate written as not given, and re-opens with the traffic as it was calculated.
void tst_MechSection::trafficQuantityNotDeterminedSaved()
{
    StdRoadProject *p = makeProject();
    TraficRoutier *t = p->getTraficRoutier();
    // Changes the mode before the values: the cumulated traffic is no longer typed, and the daily
    // traffic, the geometric rate and the service life are. The arithmetic rate keeps the flag 0
    // from makeProject, so it is left to the calculation.
    t->setConfigPl(0);
    t->setConfigMJA(1);
    t->setConfigAccGeom(1);
    t->setConfigService(1);
    t->setMJA(150);
    t->setAccGeom(0.02);
    t->setService(1);
    // Works out the quantities that are not typed, so the flags and the three inputs have to be in
    // place. Over a single year a growth rate changes nothing in the total, so no one rate can be
    // drawn from it and the arithmetic rate becomes NaN.
    t->calcOthers();
    QVERIFY2(std::isnan(t->getAccArit()), "no arithmetic rate gives a traffic over one year");
    QCOMPARE(p->saveMechIF(url("oneyear.zmsp")), 0);
    // The reader refuses an item "nan", so the writer has to put 0, which stands for a rate not
    // given.
    QCOMPARE(valueAfter(itemsOf(path("oneyear.zmsp")), QStringLiteral("TraficAccArit\n")), QStringLiteral("0"));
    // This project starts with a cumulated traffic of 1.3e6 and a geometric flag of 0, so the 150
    // x 365 = 54750 and the flag 1 found after opening come from the file.
    StdRoadProject *q = makeProject();
    QCOMPARE(q->openMechFF(url("oneyear.zmsp"), false), 0);
    QCOMPARE_NEAR(q->getTraficRoutier()->getPl(), 150.0 * 365.0, 1e-9, "one year of 150 heavy vehicles a day");
    QCOMPARE_NEAR(q->getTraficRoutier()->getAccGeom(), 0.02, 0, "the rate typed");
    QCOMPARE(q->getTraficRoutier()->getConfigAccGeom(), 1);
}

// The main function made here starts a core application without a user interface, so the tests run
// on a machine with no display. The moc file is included after the class because the class is
// declared in this source file and the generated code needs its full definition.
QTEST_GUILESS_MAIN(tst_MechSection)
#include "tst_mechsection.moc"
