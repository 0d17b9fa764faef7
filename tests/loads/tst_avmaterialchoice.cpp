/*
 * Checks how choosing a library material fills and locks the fields of the calculator's form. A
 * choice needs its material database and its form first; select then copies the material's values
 * into the form, and locked keys name the fields the user may no longer edit. Temperature,
 * frequency, structure height and fine grading are given to the choice, which derives a modulus or
 * S_h from them and lists the inputs it refuses. Expected values are read straight from the
 * database, so the tests do not depend on particular materials.
 */
#include "avmaterialchoice.h"
#include "avroadproject.h"
#include "avstdroad.h"
#include "avvaluesform.h"
#include "closeenough.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"
#include "typednumber.h"

#include <QtTest>
#include <functional>

namespace {
constexpr int ROUTE = 1;

// Position in the calculator's library list of a library (0 is "autre").
int position(int library)
{
    // The database numbers its libraries from 0, while the list has "autre" in front, which shifts
    // them by one.
    return library + 1;
}

// A field's number as the form shows it, in the decimal mark of the language shown (French here).
double field(const AVValuesForm &form, const char *key)
{
    double value = 0.0;
    TypedNumber::read(form.texts().value(key).toString(), value);
    return value;
}

// The first road material of a type whose given values the test needs.
int findMaterial(const MaterialDB &db, int library, int type, const std::function<bool(const Material *)> &wanted)
{
    // The index found is the one select expects. Mind the argument order: the database takes type
    // then library, whereas select takes the list position of the library and then the type.
    for (int i = 0; i < db.get_nbMat(type, library, ROUTE); ++i) {
        if (wanted(db.getMat(type, library, ROUTE, i)))
            return i;
    }
    return -1;
}
} // namespace

class TestAVMaterialChoice : public QObject
{
    Q_OBJECT
private slots:
    void listsFollowLibraryAndType();
    void bituminousMaterialFillsAndLocks();
    void hydraulicBoundKd();
    void unboundCoefficientFollowsTraffic_data();
    void unboundCoefficientFollowsTraffic();
    void otherFreesEveryField();
    void modulusFollowsTemperatureAndFrequency_data();
    void modulusFollowsTemperatureAndFrequency();
    void bituminousDefaultsKeepTypedValues();
    void shFromStructureHeight_data();
    void shFromStructureHeight();
};

void TestAVMaterialChoice::listsFollowLibraryAndType()
{
    MaterialDB db;
    AVMaterialChoice choice;
    choice.setMaterialDB(&db);
    const QStringList libraries = choice.libraryNames();
    // One more than the libraries of the database, for "autre".
    QCOMPARE(libraries.size(), db.get_nbBib() + 1);
    QCOMPARE(libraries.at(position(LibraryIndex::Nfp2019)), db.get_bibName(LibraryIndex::Nfp2019));
    for (int type = 0; type < 4; ++type) {
        // Offering as many names as the database has road materials keeps a row of the list usable
        // as a material index.
        const QStringList names = choice.materialNames(position(LibraryIndex::Nfp2019), type);
        QCOMPARE(names.size(), db.get_nbMat(type, LibraryIndex::Nfp2019, ROUTE));
    }
    // "autre" has no materials, and a library or type out of range gives an empty list too.
    QVERIFY(choice.materialNames(0, 0).isEmpty());
    QVERIFY(choice.materialNames(99, 0).isEmpty());
    QVERIFY(choice.materialNames(1, 7).isEmpty());
}

void TestAVMaterialChoice::bituminousMaterialFillsAndLocks()
{
    MaterialDB db;
    AVValuesForm form;
    AVMaterialChoice choice;
    choice.setMaterialDB(&db);
    choice.setForm(&form);
    const int lib = LibraryIndex::Nfp2019;
    // UndefinedValue marks a property the material lacks, so a smaller value means it is given.
    const int i = findMaterial(db, lib, 0, [](const Material *m) { return m->getEpsi6() < UndefinedValue; });
    QVERIFY(i >= 0);
    const Material *m = db.getMat(0, lib, ROUTE, i);
    choice.select(position(lib), AVValuesForm::Bitumineux, i);
    QCOMPARE_NEAR(field(form, "epsi6"), m->getEpsi6(), 1e-9, "copied from the material");
    // Zero tolerance: the text in the form must read back as exactly the number in the database.
    QCOMPARE_NEAR(field(form, "edd"), m->getTp10(), 0.0, "modulus at 10 degrees, 10 Hz");
    // No temperature or frequency has been entered, so the defaults filled in by the selection
    // apply.
    QCOMPARE_NEAR(field(form, "etf"), m->getE(15.0, 10.0), 0.0, "modulus at the default 15 degrees, 10 Hz");
    for (const char *key : {"epsi6", "edd", "etf", "sn"})
        QVERIFY2(choice.lockedKeys().contains(key), key);
    // Sigma6 is not given by a bituminous material, so it stays open to the user.
    QVERIFY(!choice.lockedKeys().contains("sigma6"));
}

void TestAVMaterialChoice::hydraulicBoundKd()
{
    MaterialDB db;
    AVValuesForm form;
    form.setMaterialType(AVValuesForm::Mtlh);
    AVMaterialChoice choice;
    choice.setMaterialDB(&db);
    choice.setForm(&form);
    const int lib = LibraryIndex::Nfp2019;
    const int i =
        findMaterial(db, lib, 1, [](const Material *m) { return m->getKd() > 0 && m->getKd() < UndefinedValue; });
    QVERIFY(i >= 0);
    const Material *m = db.getMat(1, lib, ROUTE, i);
    choice.select(position(lib), AVValuesForm::Mtlh, i);
    // The inverse is rounded as it is written: a Kd of 1.5 would show 0.6666666667, about 3e-11
    // off and well within the tolerance.
    QCOMPARE_NEAR(field(form, "invKd"), 1.0 / m->getKd(), 1e-9, "1/Kd, ten significant digits");
    QVERIFY(choice.lockedKeys().contains("invKd"));
    QVERIFY(!choice.lockedKeys().contains("epsi6"));
}

void TestAVMaterialChoice::unboundCoefficientFollowsTraffic_data()
{
    QTest::addColumn<QString>("ne");
    QTest::addColumn<bool>("strong");
    QTest::newRow("weak traffic") << "100000" << false;
    // The limit itself belongs to strong traffic.
    QTest::newRow("threshold is strong") << "250000" << true;
    QTest::newRow("strong traffic") << "3000000" << true;
    // An empty traffic field counts as weak, so a coefficient is still given.
    QTest::newRow("no traffic yet") << "" << false;
}

void TestAVMaterialChoice::unboundCoefficientFollowsTraffic()
{
    QFETCH(QString, ne);
    QFETCH(bool, strong);
    MaterialDB db;
    AVValuesForm form;
    form.setMaterialType(AVValuesForm::GntSols);
    // The traffic is entered before the selection, which reads it to pick between the two A
    // coefficients.
    form.setField("ne", ne);
    AVMaterialChoice choice;
    choice.setMaterialDB(&db);
    choice.setForm(&form);
    const int lib = LibraryIndex::Nfp2019;
    // The two coefficients must differ, otherwise the wrong one would pass unnoticed.
    const int i = findMaterial(db, lib, 3, [](const Material *m) {
        return m->getFaibleT() < UndefinedValue && m->getFortT() < UndefinedValue && m->getFaibleT() != m->getFortT();
    });
    // Lack of such a material says nothing about the choice itself, so the test is skipped and not
    // failed.
    if (i < 0)
        QSKIP("no unbound material with two distinct A coefficients in the library");
    const Material *m = db.getMat(3, lib, ROUTE, i);
    choice.select(position(lib), AVValuesForm::GntSols, i);
    QCOMPARE_NEAR(field(form, "a"), strong ? m->getFortT() : m->getFaibleT(), 0.0,
                  "the coefficient of the traffic class");
    QVERIFY(choice.lockedKeys().contains("a"));
}

void TestAVMaterialChoice::otherFreesEveryField()
{
    MaterialDB db;
    AVValuesForm form;
    AVMaterialChoice choice;
    choice.setMaterialDB(&db);
    choice.setForm(&form);
    choice.select(position(LibraryIndex::Nfp2019), AVValuesForm::Bitumineux, 0);
    QVERIFY(!choice.lockedKeys().isEmpty());
    // Created after the first selection, so that it counts the unlocking alone.
    QSignalSpy spy(&choice, &AVMaterialChoice::lockedKeysChanged);
    choice.select(0, AVValuesForm::Bitumineux, 0);
    QVERIFY(choice.lockedKeys().isEmpty());
    QCOMPARE(spy.count(), 1);
    // A material index past the end locks nothing, as with "autre".
    choice.select(position(LibraryIndex::Nfp2019), AVValuesForm::Bitumineux, 9999);
    QVERIFY(choice.lockedKeys().isEmpty());
}

void TestAVMaterialChoice::modulusFollowsTemperatureAndFrequency_data()
{
    QTest::addColumn<QString>("theta");
    QTest::addColumn<QString>("freq");
    // Expected temperature and frequency read, or -1 when the modulus must be emptied.
    QTest::addColumn<int>("t");
    // -1 can mark an emptied modulus because no row expects a real temperature or frequency of -1.
    QTest::addColumn<int>("f");
    QTest::addColumn<QStringList>("refused");
    QTest::newRow("defaults") << "15"
                              << "10" << 15 << 10 << QStringList();
    QTest::newRow("reference 10 C, 10 Hz") << "10"
                                           << "10" << 10 << 10 << QStringList();
    // The table covers -15 to 60 degrees with both ends included; the rows at 61 and -16 are the
    // first whole degrees outside.
    QTest::newRow("coldest of the table") << "-15"
                                          << "25" << -15 << 25 << QStringList();
    QTest::newRow("hottest, lowest frequency") << "60"
                                               << "1" << 60 << 1 << QStringList();
    QTest::newRow("spaces around") << " 20 "
                                   << " 3 " << 20 << 3 << QStringList();
    QTest::newRow("above the table") << "61"
                                     << "10" << -1 << -1 << QStringList{"thetaEq"};
    QTest::newRow("below the table") << "-16"
                                     << "10" << -1 << -1 << QStringList{"thetaEq"};
    QTest::newRow("zero frequency") << "15"
                                    << "0" << -1 << -1 << QStringList{"freq"};
    QTest::newRow("negative frequency") << "15"
                                        << "-5" << -1 << -1 << QStringList{"freq"};
    QTest::newRow("frequency too high") << "15"
                                        << "1001" << -1 << -1 << QStringList{"freq"};
    // Temperatures are read as whole degrees, and 12.5 is refused, not rounded.
    QTest::newRow("not whole degrees") << "12.5"
                                       << "10" << -1 << -1 << QStringList{"thetaEq"};
    QTest::newRow("both words") << "chaud"
                                << "vite" << -1 << -1 << QStringList{"thetaEq", "freq"};
    // An empty temperature or frequency is refused like a word, and both are reported together.
    QTest::newRow("both empty") << ""
                                << "" << -1 << -1 << QStringList{"thetaEq", "freq"};
}

// E(θeq, f) is the material's modulus read at whole degrees and hertz; outside the table it has no value and the
// field is emptied, never showing the table's marker.
void TestAVMaterialChoice::modulusFollowsTemperatureAndFrequency()
{
    QFETCH(QString, theta);
    QFETCH(QString, freq);
    QFETCH(int, t);
    QFETCH(int, f);
    QFETCH(QStringList, refused);
    MaterialDB db;
    AVValuesForm form;
    AVMaterialChoice choice;
    choice.setMaterialDB(&db);
    choice.setForm(&form);
    const int lib = LibraryIndex::Nfp2019;
    // A material that follows its modulus table, so that the temperature matters.
    const int i = findMaterial(db, lib, 0, [](const Material *m) {
        // One degree past the table separates the materials: those that follow it have no modulus
        // at 61, while a constant modulus would still be returned.
        return m->getE(61) >= UndefinedValue && m->getTp10() > 0 && m->getTp10() < UndefinedValue;
    });
    QVERIFY(i >= 0);
    const Material *m = db.getMat(0, lib, ROUTE, i);
    choice.select(position(lib), AVValuesForm::Bitumineux, i);
    QVERIFY(choice.libraryBituminous());
    choice.setThetaEq(theta);
    choice.setFrequency(freq);
    // The text is kept as typed even when refused, spaces and words included, so the user sees
    // what has to be corrected.
    QCOMPARE(form.texts().value("thetaEq").toString(), theta);
    QCOMPARE(form.texts().value("freq").toString(), freq);
    // Both lists are sorted because the order of the refused keys does not matter.
    QStringList got = choice.refusedKeys();
    got.sort();
    refused.sort();
    QCOMPARE(got, refused);
    const QString etf = form.texts().value("etf").toString();
    // The lock holds even when the field is emptied: a refused temperature does not hand the
    // modulus back to the user.
    QVERIFY2(choice.lockedKeys().contains("etf"), "the material gives the modulus");
    if (t == -1) {
        QVERIFY2(etf.isEmpty(), qPrintable(etf));
        return;
    }
    // The modulus is written in whole MPa, so the text converts directly to an integer.
    QCOMPARE(etf.toInt(), m->getE(t, f));
    if (t == 10 && f == 10)
        QCOMPARE_NEAR(etf.toDouble(), m->getTp10(), 1.0, "the table's modulus at 10 degrees and 10 Hz, whole MPa");
}

void TestAVMaterialChoice::bituminousDefaultsKeepTypedValues()
{
    MaterialDB db;
    AVValuesForm form;
    AVMaterialChoice choice;
    choice.setMaterialDB(&db);
    choice.setForm(&form);
    QSignalSpy spy(&choice, &AVMaterialChoice::libraryBituminousChanged);
    const int lib = position(LibraryIndex::Nfp2019);
    QVERIFY(!choice.libraryBituminous());
    choice.select(lib, AVValuesForm::Bitumineux, 0);
    QVERIFY(choice.libraryBituminous());
    // The first bituminous selection fills in the defaults, since the form had neither value.
    QCOMPARE(form.texts().value("thetaEq").toString(), QStringLiteral("15"));
    QCOMPARE(form.texts().value("freq").toString(), QStringLiteral("10"));
    // A temperature the user gave stays when another material is chosen, and that material is read at it.
    choice.setThetaEq("30");
    // The last material of the list, to move the selection away from index 0.
    const int last = db.get_nbMat(0, LibraryIndex::Nfp2019, ROUTE) - 1;
    choice.select(lib, AVValuesForm::Bitumineux, last);
    QCOMPARE(form.texts().value("thetaEq").toString(), QStringLiteral("30"));
    QCOMPARE(form.texts().value("etf").toString().toInt(),
             db.getMat(0, LibraryIndex::Nfp2019, ROUTE, last)->getE(30, 10));
    // Going from one bituminous material to another leaves the property true, so the signal came
    // once.
    QCOMPARE(spy.count(), 1);
    // Neither "autre" nor another type asks for the temperature; a temperature typed then changes no field.
    choice.select(0, AVValuesForm::Bitumineux, 0);
    QVERIFY(!choice.libraryBituminous());
    // With "autre" the modulus belongs to the user. Had the choice kept its former material, the
    // new temperature would overwrite the 6000.
    form.setField("etf", "6000");
    choice.setThetaEq("20");
    QCOMPARE(form.texts().value("etf").toString(), QStringLiteral("6000"));
    choice.select(lib, AVValuesForm::Mtlh, 0);
    QVERIFY(!choice.libraryBituminous());
    // The second signal came with "autre"; the later hydraulic selection found the property
    // already false.
    QCOMPARE(spy.count(), 2);
}

void TestAVMaterialChoice::shFromStructureHeight_data()
{
    QTest::addColumn<QString>("hs");
    QTest::addColumn<bool>("fine");
    QTest::addColumn<double>("sh"); // -1: S_h left as it was
    QTest::addColumn<bool>("refused");
    // Sh = 0.01 m up to 0.10 m of structure, 0.025 m (0.015 m on a finely graded platform) from 0.15 m, linear
    // between them and capped by the fine grading.
    QTest::newRow("thin structure") << "0.08" << false << 0.010 << false;
    QTest::newRow("at 0.10 m") << "0.10" << false << 0.010 << false;
    // Between the two heights the slope is 0.015 / 0.05 = 0.3, so 0.12 m gives 0.010 + 0.3 x 0.02
    // = 0.016.
    QTest::newRow("between, coarse") << "0.12" << false << 0.016 << false;
    // The same 0.016 is cut to 0.015 by the fine grading, while 0.11 m in the next row gives 0.013
    // and stays below the cap.
    QTest::newRow("between, fine caps") << "0.12" << true << 0.015 << false;
    QTest::newRow("between, fine below cap") << "0.11" << true << 0.013 << false;
    QTest::newRow("thick, coarse") << "0.20" << false << 0.025 << false;
    QTest::newRow("thick, fine") << "0.20" << true << 0.015 << false;
    QTest::newRow("decimal comma") << "0,12" << false << 0.016 << false;
    // A height must be strictly positive; a refused one leaves S_h as it was.
    QTest::newRow("zero height") << "0" << false << -1.0 << true;
    QTest::newRow("negative height") << "-0.2" << false << -1.0 << true;
    QTest::newRow("a word") << "haut" << false << -1.0 << true;
    // An empty height is no error, it just gives nothing to compute from.
    QTest::newRow("empty") << "" << true << -1.0 << false;
}

void TestAVMaterialChoice::shFromStructureHeight()
{
    QFETCH(QString, hs);
    QFETCH(bool, fine);
    QFETCH(double, sh);
    QFETCH(bool, refused);
    MaterialDB db;
    // Declared before the form that refers to it, so it is destroyed after it. The fine grading
    // box ends up in this project.
    AVRoadProject project;
    AVValuesForm form;
    form.setProject(&project);
    AVMaterialChoice choice;
    choice.setMaterialDB(&db);
    choice.setForm(&form);
    choice.select(position(LibraryIndex::Nfp2019), AVValuesForm::Bitumineux, 0);
    // A value that no row expects, so an untouched field can be told from a computed one.
    form.setField("sh", "0.042");
    // The box first, then the height; and the other way round must give the same.
    choice.setFineGrading(fine);
    choice.setHs(hs);
    QCOMPARE(choice.refusedKeys().contains("hs"), refused);
    const QString shown = form.texts().value("sh").toString();
    if (sh < 0) {
        // Compared as text, decimal point included: the field must not even have been rewritten.
        QCOMPARE(shown, QStringLiteral("0.042"));
        return;
    }
    QCOMPARE_NEAR(QString(shown).replace(',', '.').toDouble(), sh, 5e-4, "shown with three decimals");
    // With the decimal comma of the language shown.
    QCOMPARE(shown.section(',', 1).size(), 3);
    // Flipping the box and back recomputes S_h from the height already held, without entering it
    // again, and must end on the same text.
    choice.setFineGrading(!fine);
    choice.setFineGrading(fine);
    QCOMPARE(form.texts().value("sh").toString(), shown);
    // The box is also stored in the project, as 1 for a finely graded platform and 0 otherwise.
    QCOMPARE(project.getAVStdRoad()->getRF(), fine ? 1 : 0);
}

// Runs the slots under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestAVMaterialChoice)
#include "tst_avmaterialchoice.moc"
