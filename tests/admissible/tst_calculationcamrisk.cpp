// Every entry of the CAM and risk tables, reached through the selector codes, and the combinations that have none.
#include "calculationcamrisk.h"

#include <QtTest>
#include <vector>

namespace {
struct Codes
{
    int norme;
    int type;
    int voie;
    int material;
    int classtrafic;
    int structure;
};

void apply(CalculationCAMRisk &c, const Codes &k)
{
    c.setnorme(k.norme);
    c.settype(k.type);
    c.setvoie(k.voie);
    c.setmaterial(k.material);
    c.setclasstrafic(k.classtrafic);
    c.setstructure(k.structure);
}

// A value stored beforehand that a combination without an entry must give back.
constexpr double PRESET = 77.7;
constexpr double UNCHANGED = -1.0;

void addRow(const char *table, const Codes &k, double expected)
{
    QTest::addRow("%s n%d t%d v%d m%d c%d s%d", table, k.norme, k.type, k.voie, k.material, k.classtrafic, k.structure)
        << k.norme << k.type << k.voie << k.material << k.classtrafic << k.structure << expected;
}

void addColumns()
{
    QTest::addColumn<int>("norme");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("voie");
    QTest::addColumn<int>("material");
    QTest::addColumn<int>("classtrafic");
    QTest::addColumn<int>("structure");
    QTest::addColumn<double>("expected");
}

// Rows of a table by (material or structure) and class.
void addGrid(const char *table, Codes base, int Codes::*rowCode, int Codes::*columnCode,
             const std::vector<std::vector<double>> &grid)
{
    for (std::size_t r = 0; r < grid.size(); ++r) {
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            Codes k = base;
            k.*rowCode = static_cast<int>(r);
            k.*columnCode = static_cast<int>(c);
            addRow(table, k, grid[r][c]);
        }
    }
}
} // namespace

class TestCalculationCAMRisk : public QObject
{
    Q_OBJECT

private slots:
    void freshObject();
    void cam_data();
    void cam();
    void risk_data();
    void risk();
    void storedChoiceUntilNextCalculation();
};

void TestCalculationCAMRisk::freshObject()
{
    CalculationCAMRisk fresh;
    QCOMPARE(fresh.getCAM(), 0.0);
    QCOMPARE(fresh.getRisk(), 0.0);
    QCOMPARE(fresh.calculateCAM(), 0.8);
    QCOMPARE(fresh.calculateRisk(), 30.0);
    CalculationCAMRisk none;
    none.settype(9);
    QCOMPARE(none.calculateCAM(), 0.0);
    QCOMPARE(none.calculateRisk(), 0.0);
}

void TestCalculationCAMRisk::cam_data()
{
    addColumns();
    const int m = 0;
    // NF P98-086 2019.
    addGrid("cam", {0, 0, 0, 0, 0, 0}, &Codes::material, &Codes::classtrafic, {{0.8}, {1.3}, {1.0}});
    const std::vector<std::vector<double>> service = {
        {0.3, 0.3, 0.4, 0.5, 0.5}, {0.4, 0.5, 0.6, 0.6, 0.8}, {0.4, 0.5, 0.7, 0.7, 0.8}, {0.4, 0.5, 0.6, 0.75, 1.0}};
    addGrid("cam", {0, 1, 0, 0, 0, 0}, &Codes::material, &Codes::classtrafic, service);
    addGrid("cam", {0, 2, 2, 0, 0, 0}, &Codes::material, &Codes::classtrafic, service);
    addGrid("cam", {0, 2, 0, 0, 0, 0}, &Codes::classtrafic, &Codes::material, {{0.1, 0.1, 0.1}});
    addGrid("cam", {0, 2, 1, 0, 0, 0}, &Codes::classtrafic, &Codes::material, {{0.1, 0.2, 0.2}});
    addRow("cam", {0, 0, 0, 3, 0, 0}, UNCHANGED);
    addRow("cam", {0, 1, 0, 4, 0, 0}, UNCHANGED);
    addRow("cam", {0, 1, 0, 0, 5, 0}, UNCHANGED);
    addRow("cam", {0, 2, 3, 0, 0, 0}, UNCHANGED);
    addRow("cam", {0, 2, 0, 3, 0, 0}, UNCHANGED);
    addRow("cam", {0, 3, 0, 0, 0, 0}, UNCHANGED);
    addRow("cam", {0, -1, 0, 0, 0, 0}, UNCHANGED);
    // NF P98-086 2011: rural non-motorway roads, any class beyond the table takes the last column.
    addGrid("cam", {1, 0, 0, 0, 0, 0}, &Codes::material, &Codes::classtrafic,
            {{0.3, 0.3, 0.4, 0.5, 0.5, 0.5}, {0.4, 0.5, 0.6, 0.6, 0.8, 0.8}, {0.4, 0.5, 0.6, 0.75, 1.0, 1.0}});
    addRow("cam", {1, 0, 0, 1, -3, 0}, 0.8);
    addRow("cam", {1, 0, 0, 0, 9, 0}, 0.5);
    addRow("cam", {1, 0, 0, 3, 0, 0}, UNCHANGED);
    for (int voie : {1, 2, -1})
        addGrid("cam", {1, 0, voie, 0, 3, 0}, &Codes::classtrafic, &Codes::material, {{0.8, 1.3, 1.0}});
    addRow("cam", {1, 0, 1, 3, 0, 0}, UNCHANGED);
    addGrid("cam", {1, 1, 0, 0, 0, 0}, &Codes::voie, &Codes::material,
            {{0.1, 0.1, 0.2}, {0.2, 0.2, 0.5}, {0.2, 0.4, 1.0}, {0.2, 0.4, 1.0}});
    addGrid("cam", {1, 1, -2, 0, 0, 0}, &Codes::classtrafic, &Codes::material, {{0.2, 0.4, 1.0}});
    addRow("cam", {1, 1, 0, 3, 0, 0}, UNCHANGED);
    addRow("cam", {1, 2, 0, 0, 0, 0}, UNCHANGED);
    // Catalogue 1998.
    addGrid("cam", {2, 0, 0, 0, 0, 0}, &Codes::voie, &Codes::structure,
            {{0.8, 1.0, 1.2, 1.3}, {0.5, 1.0, 0.8, 0.8}, {0.5, 1.0, 0.8, 0.8}});
    addRow("cam", {2, 0, 0, m, 0, 4}, UNCHANGED);
    addGrid("cam", {2, 1, 0, 0, 0, 0}, &Codes::voie, &Codes::classtrafic, {{0.5, 0.75, 1.0}, {0.5, 0.75, 1.0}});
    addRow("cam", {2, 1, 0, 0, 3, 0}, UNCHANGED);
    addRow("cam", {2, 1, 2, 0, 0, 0}, UNCHANGED);
    addRow("cam", {2, 2, 0, 0, 0, 0}, UNCHANGED);
    // The 1994 guide, and any other standard code.
    for (int norme : {3, 5, -1}) {
        addGrid("cam", {norme, 0, 0, 0, 0, 0}, &Codes::material, &Codes::classtrafic, {{0.4, 0.5, 0.7, 0.8}});
        addGrid("cam", {norme, 1, 0, 0, 0, 0}, &Codes::classtrafic, &Codes::material, {{0.8, 1.0, 0.8, 1.3, 1.3, 1.0}});
    }
    addRow("cam", {3, 0, 0, 0, 4, 0}, UNCHANGED);
    addRow("cam", {3, 1, 0, 6, 0, 0}, UNCHANGED);
    addRow("cam", {3, 2, 0, 0, 0, 0}, UNCHANGED);
}

void TestCalculationCAMRisk::cam()
{
    QFETCH(int, norme);
    QFETCH(int, type);
    QFETCH(int, voie);
    QFETCH(int, material);
    QFETCH(int, classtrafic);
    QFETCH(int, structure);
    QFETCH(double, expected);
    CalculationCAMRisk c;
    c.setCAM(PRESET);
    apply(c, {norme, type, voie, material, classtrafic, structure});
    const double want = expected == UNCHANGED ? PRESET : expected;
    // Table entries are returned exactly as stored.
    QCOMPARE(c.calculateCAM(), want);
    QCOMPARE(c.getCAM(), want);
    QCOMPARE(c.getRisk(), 0.0);
}

void TestCalculationCAMRisk::risk_data()
{
    addColumns();
    const std::vector<double> mb = {30, 30, 25, 12, 5, 2, 1, 1};
    const std::vector<double> semiRigid = {25, 25, 12, 7.5, 5, 2.5, 1, 1};
    const std::vector<double> inverse = {25, 25, 24, 15, 10, 5, 2, 1};
    const std::vector<double> mixed = {50, 50, 35, 20, 10, 3, 2, 1};
    const std::vector<double> concreteBase = {25, 25, 15, 7.5, 5, 2.8, 1, 1};
    const std::vector<double> concreteSubbase = {25, 25, 25, 15, 10, 5.6, 2, 2};
    const std::vector<double> bac = {50, 50, 50, 50, 50, 50, 50, 50};
    for (int norme : {0, 1}) {
        for (int s = 0; s <= 2; ++s)
            addGrid("risk", {norme, 0, 0, 0, 0, s}, &Codes::material, &Codes::classtrafic, {mb});
        addGrid("risk", {norme, 0, 0, 1, 0, 0}, &Codes::material, &Codes::classtrafic, {{}, semiRigid});
        addGrid("risk", {norme, 0, 0, 1, 0, 1}, &Codes::material, &Codes::classtrafic, {{}, inverse});
        addGrid("risk", {norme, 0, 0, 1, 0, 2}, &Codes::material, &Codes::classtrafic, {{}, mixed});
        addGrid("risk", {norme, 0, 0, 0, 0, 3}, &Codes::material, &Codes::classtrafic,
                {concreteBase, concreteSubbase, bac});
        addRow("risk", {norme, 0, 0, 2, 9, 3}, 50);
        addRow("risk", {norme, 0, 0, 2, -1, 3}, 50);
        addRow("risk", {norme, 0, 0, 0, 0, 4}, UNCHANGED);
        addRow("risk", {norme, 0, 0, 2, 0, 0}, UNCHANGED);
        addRow("risk", {norme, 2, 0, 0, 0, 0}, UNCHANGED);
        addRow("risk", {norme, 1, 3, 0, 0, 0}, UNCHANGED);
        // A class code beyond the table: 2019 has no entry; 2011 takes the last class for some rows.
        const bool is2011 = norme == 1;
        addRow("risk", {norme, 0, 0, 0, 8, 1}, is2011 ? 1 : UNCHANGED);
        addRow("risk", {norme, 0, 0, 0, -1, 3}, is2011 ? 1 : UNCHANGED);
        addRow("risk", {norme, 0, 0, 1, 8, 3}, is2011 ? 2 : UNCHANGED);
        addRow("risk", {norme, 0, 0, 1, 8, 0}, UNCHANGED);
    }
    addGrid("risk", {0, 1, 0, 0, 0, 0}, &Codes::classtrafic, &Codes::voie, {{25, 15, 5}});
    addGrid("risk", {1, 1, 0, 0, 0, 0}, &Codes::classtrafic, &Codes::voie, {{25, 25, 5}});
    // Catalogue 1998: lane, type and structure are not read; any class beyond the table takes the last one.
    const std::vector<std::vector<double>> catalogue = {
        {30, 18, 10, 5, 2, 1, 1}, {12.5, 10, 7.5, 5, 2.5, 1, 1}, {50, 35, 20, 10, 3, 2, 1}};
    addGrid("risk", {2, 0, 0, 0, 0, 0}, &Codes::material, &Codes::classtrafic, catalogue);
    addGrid("risk", {2, 5, 1, 0, 0, 7}, &Codes::material, &Codes::classtrafic, catalogue);
    for (int material = 0; material <= 2; ++material)
        addRow("risk", {2, 0, 0, material, 9, 0}, 1);
    addRow("risk", {2, 0, 0, 3, 0, 0}, UNCHANGED);
    // The 1994 guide.
    for (int s = 0; s <= 2; ++s)
        addGrid("risk", {3, 0, 0, 0, 0, s}, &Codes::material, &Codes::classtrafic, {{25, 12, 5, 2}});
    addGrid("risk", {3, 0, 0, 1, 0, 0}, &Codes::material, &Codes::classtrafic, {{}, {12, 7.5, 5, 2.5}});
    addGrid("risk", {3, 0, 0, 1, 0, 1}, &Codes::material, &Codes::classtrafic, {{}, {24, 15, 10, 5}});
    addGrid("risk", {3, 0, 0, 1, 0, 2}, &Codes::material, &Codes::classtrafic, {{}, {35, 20, 10, 3}});
    addGrid("risk", {3, 7, 9, 0, 0, 3}, &Codes::material, &Codes::classtrafic,
            {{11.5, 7.5, 5, 2.8}, {23, 15, 10, 5.6}, {40, 50, 50, 50, 50}});
    addRow("risk", {3, 0, 0, 2, -4, 3}, 50);
    addRow("risk", {3, 0, 0, 0, 4, 0}, UNCHANGED);
    addRow("risk", {3, 0, 0, 1, 4, 3}, UNCHANGED);
    addRow("risk", {3, 0, 0, 0, 0, 4}, UNCHANGED);
    // Any other standard code.
    addRow("risk", {5, 0, 0, 0, 0, 0}, UNCHANGED);
    addRow("risk", {-1, 0, 0, 0, 0, 0}, UNCHANGED);
}

void TestCalculationCAMRisk::risk()
{
    QFETCH(int, norme);
    QFETCH(int, type);
    QFETCH(int, voie);
    QFETCH(int, material);
    QFETCH(int, classtrafic);
    QFETCH(int, structure);
    QFETCH(double, expected);
    CalculationCAMRisk c;
    c.setRisk(PRESET);
    apply(c, {norme, type, voie, material, classtrafic, structure});
    const double want = expected == UNCHANGED ? PRESET : expected;
    QCOMPARE(c.calculateRisk(), want);
    QCOMPARE(c.getRisk(), want);
    QCOMPARE(c.getCAM(), 0.0);
}

// The risk window stores the user's choice between 15 % and 20 %; it stands until the next lookup.
void TestCalculationCAMRisk::storedChoiceUntilNextCalculation()
{
    CalculationCAMRisk c;
    apply(c, {0, 1, 1, 0, 0, 0});
    QCOMPARE(c.calculateRisk(), 15.0);
    c.setRisk(18);
    QCOMPARE(c.getRisk(), 18.0);
    QCOMPARE(c.calculateRisk(), 15.0);
    QCOMPARE(c.getnorme(), 0);
    QCOMPARE(c.gettype(), 1);
    QCOMPARE(c.getvoie(), 1);
}

QTEST_GUILESS_MAIN(TestCalculationCAMRisk)
#include "tst_calculationcamrisk.moc"
