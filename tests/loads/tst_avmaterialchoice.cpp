#include "avmaterialchoice.h"
#include "avroadproject.h"
#include "avvaluesform.h"
#include "closeenough.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"

#include <QtTest>
#include <functional>

namespace {
constexpr int ROUTE = 1;

// Position in the calculator's library list of a library (0 is "autre").
int position(int library)
{
    return library + 1;
}

double field(const AVValuesForm &form, const char *key)
{
    return form.texts().value(key).toString().toDouble();
}

// The first road material of a type whose given values the test needs.
int findMaterial(const MaterialDB &db, int library, int type, const std::function<bool(const Material *)> &wanted)
{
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
};

void TestAVMaterialChoice::listsFollowLibraryAndType()
{
    MaterialDB db;
    AVMaterialChoice choice;
    choice.setMaterialDB(&db);
    const QStringList libraries = choice.libraryNames();
    QCOMPARE(libraries.size(), db.get_nbBib() + 1);
    QCOMPARE(libraries.at(position(LibraryIndex::Nfp2019)), db.get_bibName(LibraryIndex::Nfp2019));
    for (int type = 0; type < 4; ++type) {
        const QStringList names = choice.materialNames(position(LibraryIndex::Nfp2019), type);
        QCOMPARE(names.size(), db.get_nbMat(type, LibraryIndex::Nfp2019, ROUTE));
    }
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
    const int i = findMaterial(db, lib, 0, [](const Material *m) { return m->getEpsi6() < UndefinedValue; });
    QVERIFY(i >= 0);
    const Material *m = db.getMat(0, lib, ROUTE, i);
    choice.select(position(lib), AVValuesForm::Bitumineux, i);
    QCOMPARE_NEAR(field(form, "epsi6"), m->getEpsi6(), 1e-9, "copied from the material");
    QCOMPARE_NEAR(field(form, "edd"), m->getTp10(), 0.0, "modulus at 10 degrees, 10 Hz");
    QCOMPARE_NEAR(field(form, "etf"), m->getE(15.0, 10.0), 0.0, "modulus at the default 15 degrees, 10 Hz");
    for (const char *key : {"epsi6", "edd", "etf", "sn"})
        QVERIFY2(choice.lockedKeys().contains(key), key);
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
    QCOMPARE_NEAR(field(form, "invKd"), 1.0 / m->getKd(), 1e-9, "1/Kd, ten significant digits");
    QVERIFY(choice.lockedKeys().contains("invKd"));
    QVERIFY(!choice.lockedKeys().contains("epsi6"));
}

void TestAVMaterialChoice::unboundCoefficientFollowsTraffic_data()
{
    QTest::addColumn<QString>("ne");
    QTest::addColumn<bool>("strong");
    QTest::newRow("weak traffic") << "100000" << false;
    QTest::newRow("threshold is strong") << "250000" << true;
    QTest::newRow("strong traffic") << "3000000" << true;
    QTest::newRow("no traffic yet") << "" << false;
}

void TestAVMaterialChoice::unboundCoefficientFollowsTraffic()
{
    QFETCH(QString, ne);
    QFETCH(bool, strong);
    MaterialDB db;
    AVValuesForm form;
    form.setMaterialType(AVValuesForm::GntSols);
    form.setField("ne", ne);
    AVMaterialChoice choice;
    choice.setMaterialDB(&db);
    choice.setForm(&form);
    const int lib = LibraryIndex::Nfp2019;
    const int i = findMaterial(db, lib, 3, [](const Material *m) {
        return m->getFaibleT() < UndefinedValue && m->getFortT() < UndefinedValue && m->getFaibleT() != m->getFortT();
    });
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
    QSignalSpy spy(&choice, &AVMaterialChoice::lockedKeysChanged);
    choice.select(0, AVValuesForm::Bitumineux, 0);
    QVERIFY(choice.lockedKeys().isEmpty());
    QCOMPARE(spy.count(), 1);
    choice.select(position(LibraryIndex::Nfp2019), AVValuesForm::Bitumineux, 9999);
    QVERIFY(choice.lockedKeys().isEmpty());
}

QTEST_GUILESS_MAIN(TestAVMaterialChoice)
#include "tst_avmaterialchoice.moc"
