// The back-calculation structure: the built-in structures, insertion with its bounds, removal keeping the interfaces
// of the layers below, the bedrock, the copy and the index checks.
#include "closeenough.h"
#include "structurerc.h"

#include <QtTest>

class tst_StructureRC : public QObject
{
    Q_OBJECT

private slots:
    void freshIsStructure1();
    void structure2();
    void insertLayer_data();
    void insertLayer();
    void insertedBounds_data();
    void insertedBounds();
    void interfaceOfLastLayer();
    void removeKeepsInterfacesBelow();
    void rigidBedrock();
    void copyIsIndependent();
    void indexErrors();
};

void tst_StructureRC::freshIsStructure1()
{
    StructureRC s;
    QCOMPARE(s.getNbOfLayers(), 5);
    QVERIFY(s.getTitle().isEmpty());
    QVERIFY(!s.getIsRigidBedrock());
    const double thickness[] = {0.06, 0.14, 0.25, 3.0, 0.1};
    const int young[] = {2000, 3000, 200, 20, 15000};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE_NEAR(s.getStThickness(i), thickness[i], 1e-12, "stored as given");
        QCOMPARE(s.getStYoung(i), young[i]);
        QCOMPARE(s.getStMaxYoung(i), young[i] * 2);
        QCOMPARE(s.getStMinYoung(i), young[i] / 2);
        QCOMPARE_NEAR(s.getStPoisson(i), 0.35, 1e-12, "stored as given");
        QCOMPARE(s.getStInterf(i), 1);
        QCOMPARE(s.getStToOpt(i), 0);
        QCOMPARE(s.getStIncNb(i), 0);
    }
}

void tst_StructureRC::structure2()
{
    StructureRC s;
    s.setTitle(QStringLiteral("kept"));
    s.initRCStructure2();
    QCOMPARE(s.getNbOfLayers(), 4);
    QCOMPARE(s.getTitle(), QStringLiteral("kept"));
    QCOMPARE(s.getStYoung(3), 50);
    QCOMPARE(s.getStMinYoung(3), 25);
    QCOMPARE(s.getStMaxYoung(0), 14000);
}

void tst_StructureRC::insertLayer_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expectedAt");
    QTest::newRow("negative goes to the top") << -3 << 0;
    QTest::newRow("past the end appends") << 99 << 5;
    QTest::newRow("inside") << 2 << 2;
}

void tst_StructureRC::insertLayer()
{
    QFETCH(int, position);
    QFETCH(int, expectedAt);
    StructureRC s;
    s.insertLayer(position);
    QCOMPARE(s.getNbOfLayers(), 6);
    QCOMPARE_NEAR(s.getStThickness(expectedAt), 0.1, 1e-12, "default thickness");
    QCOMPARE(s.getStYoung(expectedAt), 500);
    QCOMPARE_NEAR(s.getStPoisson(expectedAt), 0.35, 1e-12, "default ratio");
    QCOMPARE(s.getStMaxYoung(expectedAt), 5000);
    QCOMPARE(s.getStMinYoung(expectedAt), 50);
    QCOMPARE(s.getStInterf(expectedAt), 1);
    QCOMPARE(s.getStToOpt(expectedAt), 0);
}

void tst_StructureRC::insertedBounds_data()
{
    QTest::addColumn<int>("young");
    QTest::addColumn<int>("minYoung");
    QTest::addColumn<int>("maxYoung");
    QTest::newRow("1234") << 1234 << 123 << 12340;
    QTest::newRow("negative truncates towards zero") << -15 << -1 << -150;
}

void tst_StructureRC::insertedBounds()
{
    QFETCH(int, young);
    StructureRC s;
    s.clearRCStructure();
    s.insertLayer(0, 0.2, young);
    QCOMPARE(s.getNbOfLayers(), 1);
    QTEST(s.getStMinYoung(0), "minYoung");
    QTEST(s.getStMaxYoung(0), "maxYoung");
}

void tst_StructureRC::interfaceOfLastLayer()
{
    StructureRC s;
    QCOMPARE(s.setStInterf(4, 0), -1);
    QCOMPARE(s.getStInterf(4), 1);
    QCOMPARE(s.setStInterf(3, 2), 0);
    QCOMPARE(s.getStInterf(3), 2);
}

void tst_StructureRC::removeKeepsInterfacesBelow()
{
    StructureRC s;
    s.initRCStructure2();
    const int interfaces[] = {0, 1, 2};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(s.setStInterf(i, interfaces[i]), 0);
    QCOMPARE(s.removeLayer(1), 0);
    QCOMPARE(s.getNbOfLayers(), 3);
    QCOMPARE(s.getStInterf(0), 0);
    QCOMPARE(s.getStInterf(1), 2);
    QCOMPARE(s.getStInterf(2), 1);
    QCOMPARE(s.removeLayer(3), -1);
    QCOMPARE(s.getNbOfLayers(), 3);
}

void tst_StructureRC::rigidBedrock()
{
    StructureRC s;
    QCOMPARE(s.removeRigidBedrock(), -1);
    QCOMPARE(s.getNbOfLayers(), 5);
    QCOMPARE(s.addRigidBedrock(), 0);
    QCOMPARE(s.addRigidBedrock(), -1);
    QCOMPARE(s.getNbOfLayers(), 6);
    QVERIFY(s.getIsRigidBedrock());
    QCOMPARE(s.getStYoung(5), 200000);
    QCOMPARE(s.getStMaxYoung(5), 2000000);
    QCOMPARE(s.getStMinYoung(5), 20000);
    QCOMPARE_NEAR(s.getStPoisson(5), 0.25, 1e-12, "bedrock ratio");
    QCOMPARE(s.removeRigidBedrock(), 0);
    QCOMPARE(s.getNbOfLayers(), 5);
    QVERIFY(!s.getIsRigidBedrock());
}

void tst_StructureRC::copyIsIndependent()
{
    StructureRC model;
    model.setTitle(QStringLiteral("RN 7"));
    model.addRigidBedrock();
    model.setLayerParameters(1, 0.2, 4000, 0.3, 7, 100, 4, 1);
    StructureRC copy;
    copy.clearRCStructure();
    copy.copy(&model);
    QCOMPARE(copy.getNbOfLayers(), model.getNbOfLayers());
    QCOMPARE(copy.getTitle(), model.getTitle());
    QVERIFY(copy.getIsRigidBedrock());
    for (int i = 0; i < model.getNbOfLayers(); ++i) {
        QCOMPARE(copy.getStYoung(i), model.getStYoung(i));
        QCOMPARE(copy.getStMaxYoung(i), model.getStMaxYoung(i));
        QCOMPARE(copy.getStMinYoung(i), model.getStMinYoung(i));
        QCOMPARE(copy.getStLink(i), model.getStLink(i));
        QCOMPARE(copy.getStDyoung(i), model.getStDyoung(i));
        QCOMPARE(copy.getStIncNb(i), model.getStIncNb(i));
        QCOMPARE(copy.getStInterf(i), model.getStInterf(i));
        QCOMPARE(copy.getStToOpt(i), model.getStToOpt(i));
        QCOMPARE_NEAR(copy.getStThickness(i), model.getStThickness(i), 0.0, "copied unchanged");
        QCOMPARE_NEAR(copy.getStPoisson(i), model.getStPoisson(i), 0.0, "copied unchanged");
    }
    copy.setStYoung(1, 1);
    copy.removeLayer(0);
    QCOMPARE(model.getStYoung(1), 4000);
    QCOMPARE(model.getNbOfLayers(), 6);
}

void tst_StructureRC::indexErrors()
{
    StructureRC s;
    QCOMPARE(s.setStYoung(5, 1), -1);
    QCOMPARE(s.setStThickness(-1, 1.0), -1);
    QCOMPARE(s.setLayerParameters(5, 1.0, 1, 0.3), -1);
    s.clearRCStructure();
    QCOMPARE(s.getNbOfLayers(), 0);
    QCOMPARE(s.getStYoung(0), -1);
    QCOMPARE(s.getStToOpt(0), -1);
    QCOMPARE_NEAR(s.getStThickness(0), -1.0, 0.0, "the index error value");
    QCOMPARE_NEAR(s.getStPoisson(0), -1.0, 0.0, "the index error value");
}

QTEST_GUILESS_MAIN(tst_StructureRC)
#include "tst_structurerc.moc"
