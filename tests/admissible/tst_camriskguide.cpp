// The CAM and risk guide windows' selectors: which ones each standard shows, the lists that a choice rebuilds, and
// the value looked up for the codes chosen.
#include "camriskguide.h"
#include "closeenough.h"

#include <QtTest>

class tst_CamRiskGuide : public QObject
{
    Q_OBJECT

private slots:
    void shownSelectors_data();
    void shownSelectors();
    void values_data();
    void values();
    void choiceResetsDependents();
    void freeRiskOnlyWhereOffered();
};

namespace {
QStringList keysOf(const CamRiskGuide &g)
{
    QStringList keys;
    for (const QVariant &v : g.selectors())
        keys << v.toMap().value("key").toString();
    return keys;
}

// Applies "key=index" choices in order.
void apply(CamRiskGuide &g, const QStringList &choices)
{
    for (const QString &c : choices) {
        const QStringList kv = c.split('=');
        g.choose(kv.at(0), kv.at(1).toInt());
    }
}
} // namespace

void tst_CamRiskGuide::shownSelectors_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("CAM 2019 transit") << 0 << QStringList{} << QStringList{"norme", "type", "material"};
    QTest::newRow("CAM 2019 access") << 0 << QStringList{"type=1"}
                                     << QStringList{"norme", "type", "material", "classtrafic"};
    QTest::newRow("CAM 2019 urban, heavy lane")
        << 0 << QStringList{"type=2", "voie=2"} << QStringList{"norme", "type", "voie", "material", "classtrafic"};
    QTest::newRow("CAM 2011 urban") << 0 << QStringList{"norme=1", "type=1"}
                                    << QStringList{"norme", "type", "voie", "material"};
    QTest::newRow("CAM 1998 structures") << 0 << QStringList{"norme=2"}
                                         << QStringList{"norme", "type", "voie", "structure"};
    QTest::newRow("CAM 1994 low traffic") << 0 << QStringList{"norme=3"} << QStringList{"norme", "type", "classtrafic"};
    QTest::newRow("risk 2019 main carriageway")
        << 1 << QStringList{} << QStringList{"norme", "type", "structure", "material", "classtrafic"};
    QTest::newRow("risk 2019 urban") << 1 << QStringList{"type=1"} << QStringList{"norme", "type", "voie"};
    QTest::newRow("risk 1998") << 1 << QStringList{"norme=2"}
                               << QStringList{"norme", "voie", "material", "classtrafic"};
    QTest::newRow("risk 1994") << 1 << QStringList{"norme=3"}
                               << QStringList{"norme", "structure", "material", "classtrafic"};
}

void tst_CamRiskGuide::shownSelectors()
{
    QFETCH(int, mode);
    QFETCH(QStringList, choices);
    QFETCH(QStringList, keys);
    CamRiskGuide g;
    g.setMode(mode);
    apply(g, choices);
    QCOMPARE(keysOf(g), keys);
}

void tst_CamRiskGuide::values_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<double>("value");
    QTest::newRow("CAM opening") << 0 << QStringList{} << 0.8;
    QTest::newRow("CAM 2019 access, treated soils, T3+")
        << 0 << QStringList{"type=1", "material=2", "classtrafic=3"} << 0.7;
    QTest::newRow("CAM 1998 VRNS mixed") << 0 << QStringList{"norme=2", "voie=1", "structure=2"} << 0.8;
    QTest::newRow("risk opening") << 1 << QStringList{} << 30.0;
    QTest::newRow("risk 2019 concrete sub-base for CRCP")
        << 1 << QStringList{"structure=3", "material=2", "classtrafic=5"} << 50.0;
    QTest::newRow("risk 1994 concrete base T1") << 1 << QStringList{"norme=3", "structure=3", "classtrafic=2"} << 5.0;
}

void tst_CamRiskGuide::values()
{
    QFETCH(int, mode);
    QFETCH(QStringList, choices);
    QFETCH(double, value);
    CamRiskGuide g;
    g.setMode(mode);
    apply(g, choices);
    QCOMPARE_NEAR(g.result(), value, 1e-12, "a value of the standard's table");
}

void tst_CamRiskGuide::choiceResetsDependents()
{
    CamRiskGuide g;
    g.setMode(CamRiskGuide::Risk);
    apply(g, {"norme=1", "structure=3", "material=2"});
    // Under "Structures en béton", the CRCP sub-base has one class only.
    QCOMPARE(g.items("classtrafic").size(), 1);
    g.choose("structure", 0);
    QCOMPARE(g.code("material"), 0);
    QCOMPARE(g.items("material"), QStringList({"MB", "MTLH"}));
    QCOMPARE(g.items("classtrafic").size(), 8);
    // A new standard starts every code again.
    g.choose("classtrafic", 4);
    g.choose("norme", 0);
    QCOMPARE(g.code("classtrafic"), 0);
    QCOMPARE(g.code("structure"), 0);
}

void tst_CamRiskGuide::freeRiskOnlyWhereOffered()
{
    CamRiskGuide g;
    g.setMode(CamRiskGuide::Risk);
    g.setChosenRisk(18);
    QCOMPARE_NEAR(g.result(), 30.0, 0.0, "no free choice on the main carriageway");
    apply(g, {"type=1", "voie=1"});
    QVERIFY(g.riskChoiceShown());
    QCOMPARE_NEAR(g.result(), 15.0, 0.0, "urban avenues start at 15 %");
    g.setChosenRisk(25);
    QCOMPARE_NEAR(g.result(), 20.0, 0.0, "the choice stays within [15, 20]");
}

QTEST_GUILESS_MAIN(tst_CamRiskGuide)
#include "tst_camriskguide.moc"
