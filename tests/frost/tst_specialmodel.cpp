// The user's temperature model: the editing rule of its tables, the hyperbola curve, and the validation report.
#include "closeenough.h"
#include "specialmodel.h"

#include <QtTest>

namespace {

// Checks SpecialModel by filling its three tables, editing them, generating the surface curve and
// comparing the validation text word for word. Small helpers choose a table by name, so the same
// editing cases run on all three. The surface table either holds typed points or is generated from
// slope, origin and asymptote, and in that second mode it also depends on the last time of the
// base table. Validation stops at the first kind of problem it meets, so each case sets up the
// tables that come before the one it targets. This sentence closes every report except OK.
const QString ADVICE =
    QStringLiteral("Revoir obligatoirement les données ou utiliser les données du modèle Mirt-Dolve");

// Keeps the row order and does not sort, so comparing the list also checks where a point was
// placed.
QList<double> xs(const QList<QPointF> &table)
{
    QList<double> list;
    for (const QPointF &p : table)
        list << p.x();
    return list;
}

// Inserts each point at its own index, bypassing the ordering rule of the modifTab calls, so equal
// x values such as {0, 2, 2} stay as listed. The y values 10, 11, 12... differ from the 99 used by
// editing(), which makes the edited row recognisable. A name other than init or surface goes to
// the base table.
void setTable(SpecialModel &m, const QString &which, const QList<double> &x)
{
    for (int i = 0; i < x.size(); ++i) {
        if (which == "init")
            m.insertPointInit(i, x.at(i), 10.0 + i);
        else if (which == "surface")
            m.insertPointSurface(i, x.at(i), 10.0 + i);
        else
            m.insertPointBase(i, x.at(i), 10.0 + i);
    }
}

// Two points per table, equal durations: a model the validation accepts.
void cleanTables(SpecialModel &m)
{
    // The initial table holds depths, so its last x of 2 need not match the 60 of the two time
    // tables.
    setTable(m, "init", {0.0, 2.0});
    setTable(m, "surface", {0.0, 60.0});
    setTable(m, "base", {0.0, 60.0});
}

} // namespace

// Every test starts from a new SpecialModel, so no table, mode or coefficient passes from one test
// or data row to the next.
class TestSpecialModel : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void editing_data();
    void editing();
    void curve();
    void curveFollowsBase();
    void validation_data();
    void validation();
};

void TestSpecialModel::defaults()
{
    SpecialModel m;
    QCOMPARE(m.getPente(), -20.0);
    QCOMPARE(m.getThetaOrigin(), 1.0);
    QCOMPARE(m.getThetaAsymptote(), -5.0);
    QVERIFY(m.getIsSeriePointsSurface());
    QVERIFY(!m.getIsFluxBase());
    QVERIFY(!m.getIsFluxSurface());
    // In series mode no curve is generated, so the surface table stays empty although the three
    // curve parameters already have values.
    QCOMPARE(m.getPointsSurfaceNb(), 0);
    // With no points at all, only the initial profile is reported: the check on the number of
    // points ends at the first short table.
    QCOMPARE(m.validateDatas(),
             QStringLiteral("Attention :\nLe profil des températures initiales To = f(Z) doit comporter 2 points au "
                            "minimum.\n") +
                 ADVICE);
}

// One rule for the three tables: -2 inserts first; -1 adds in x order, never before a row at x = 0; an edit keeps
// the row when x is unchanged, removes it when x = -1, else moves the point to its place.
void TestSpecialModel::editing_data()
{
    // row is either a command (-1 or -2) or a zero-based index. result is the index where the
    // point ends up, or -1 once it is removed.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QList<double>>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<double>>("after");

    for (const char *t : {"init", "surface", "base"}) {
        const QString table = QString::fromLatin1(t);
        QTest::addRow("%s: add 3 between 0 and 5", t)
            << table << QList<double>{0, 5} << -1 << 3.0 << 1 << QList<double>{0, 3, 5};
        // By value -4 would come before 0, but the row at x = 0 stays first. The point therefore
        // takes index 1 and the table is not ascending.
        QTest::addRow("%s: add -4 after the origin", t)
            << table << QList<double>{0, 5} << -1 << -4.0 << 1 << QList<double>{0, -4, 5};
        // Here the first row is at 1, not 0, so nothing holds the head of the table and -4 goes to
        // index 0.
        QTest::addRow("%s: add -4 before 1", t)
            << table << QList<double>{1, 5} << -1 << -4.0 << 0 << QList<double>{-4, 1, 5};
        QTest::addRow("%s: add to an empty table", t) << table << QList<double>{} << -1 << 7.0 << 0 << QList<double>{7};
        QTest::addRow("%s: add past the end", t)
            << table << QList<double>{0, 5} << -1 << 9.0 << 2 << QList<double>{0, 5, 9};
        // The command -2 ignores the order of x: 8 goes ahead of 0 and 5.
        QTest::addRow("%s: insert first", t)
            << table << QList<double>{0, 5} << -2 << 8.0 << 0 << QList<double>{8, 0, 5};
        // As x = -1 means removal, an edit cannot move a point to -1. With row -1, by contrast, x
        // is an ordinary value.
        QTest::addRow("%s: remove row 2", t)
            << table << QList<double>{0, 1, 2, 3} << 2 << -1.0 << -1 << QList<double>{0, 1, 3};
        // The row stays in place but its y is still replaced: editing() expects 99 there.
        QTest::addRow("%s: same x keeps the row", t)
            << table << QList<double>{0, 1, 2, 3} << 2 << 2.0 << 2 << QList<double>{0, 1, 2, 3};
        // The point at x = 2 leaves its row and comes back between 0 and 1, so the table keeps
        // four rows and the returned index is 1, not 2.
        QTest::addRow("%s: new x moves the row", t)
            << table << QList<double>{0, 1, 2, 3} << 2 << 0.5 << 1 << QList<double>{0, 0.5, 1, 3};
    }
}

void TestSpecialModel::editing()
{
    QFETCH(QString, table);
    QFETCH(QList<double>, before);
    QFETCH(int, row);
    QFETCH(double, x);
    QFETCH(int, result);
    QFETCH(QList<double>, after);

    SpecialModel m;
    setTable(m, table, before);
    int got;
    if (table == "init")
        got = m.modifTabTempInit(row, x, 99.0);
    else if (table == "surface")
        got = m.modifTabTempSurf(row, x, 99.0);
    else
        got = m.modifTabTempBase(row, x, 99.0);
    QCOMPARE(got, result);
    const QList<QPointF> &t = table == "init"      ? m.tabTempInit()
                              : table == "surface" ? m.tabTempSurface()
                                                   : m.tabTempBase();
    QCOMPARE(xs(t), after);
    // After a removal the result is -1, which is not a valid index for at().
    if (result >= 0)
        QCOMPARE(t.at(result).y(), 99.0);
}

// T(t) = ((Tinf - T0) T0 + t p Tinf) / (t p + Tinf - T0) sampled 1001 times over 60 days; p = 0 with T0 = Tinf
// leaves no row; the series mode empties the table.
void TestSpecialModel::curve()
{
    SpecialModel m;
    // Leaving series mode fills the table at once, without any further call.
    m.setIsSeriePointsSurface(false);
    QCOMPARE(m.getPointsSurfaceNb(), 1001);
    QCOMPARE_NEAR(m.getTabTempSurface(0, 1), 1.0, 1e-15, "T0");
    QCOMPARE_NEAR(m.getTabTempSurface(1000, 0), 60.0, 1e-12, "the duration");
    // Traced with T0 = 1, Tinf = -5 and p = -20: (6000 - 6) / (-1200 - 6) = -4.970. Index 1000 is
    // the last of 1001 samples, that is 1000 steps of 0.06 day.
    QCOMPARE_NEAR(m.getTabTempSurface(1000, 1), (60.0 * -20.0 * -5.0 + 1.0 * -6.0) / (-1200.0 - 6.0), 1e-12,
                  "the hyperbola at 60 days, -4.97 degC");
    m.setIsSeriePointsSurface(true);
    QCOMPARE(m.getPointsSurfaceNb(), 0);
    m.setIsSeriePointsSurface(false);
    // A zero slope alone leaves the denominator at Tinf - T0 = -6. Once the asymptote also equals
    // T0 it is 0 at every time, and the table must be empty rather than full of NaN.
    m.setPente(0.0);
    m.setThetaAsymptote(1.0);
    QCOMPARE(m.getPointsSurfaceNb(), 0);
}

// The curve's duration follows the base table's last time: every 0.09 day up to 90; a base ending at 0 keeps 60.
void TestSpecialModel::curveFollowsBase()
{
    SpecialModel m;
    m.setIsSeriePointsSurface(false);
    // The base now has one point, at time 0. Taken as the duration, it would squeeze all the
    // samples onto t = 0.
    m.modifTabTempBase(-1, 0.0, 14.0);
    QCOMPARE_NEAR(m.getTabTempSurface(1000, 0), 60.0, 1e-12, "a base ending at 0 keeps 60 days");
    // Goes after the row at 0 and becomes the last time. Editing the base must regenerate the
    // surface curve, still with 1001 rows.
    m.modifTabTempBase(-1, 90.0, 14.0);
    QCOMPARE(m.getPointsSurfaceNb(), 1001);
    QCOMPARE_NEAR(m.getTabTempSurface(1, 0), 0.09, 1e-12, "90 days in 1000 steps");
    QCOMPARE_NEAR(m.getTabTempSurface(1000, 0), 90.0, 1e-12, "the base's last time");
}

void TestSpecialModel::validation_data()
{
    // what is a key that validation() turns into a set of tables and coefficients; the two
    // functions must use the same keys.
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("report");

    // Opens the reports on abnormal values; a table with too few points has the shorter heading
    // instead.
    const QString head = QStringLiteral("Attention, données anormales :\n");
    QTest::newRow("surface too short")
        << "surface1"
        << QStringLiteral("Attention :\nLa courbe d'évolution de la température de surface Ts = f(t) "
                          "doit comporter 2 points au minimum.\n") +
               ADVICE;
    QTest::newRow("base too short")
        << "base1"
        << QStringLiteral("Attention :\nLa courbe d'évolution de la température à la base Tb = f(t) doit "
                          "comporter 2 points au minimum.\n") +
               ADVICE;
    QTest::newRow("clean") << "clean" << QStringLiteral("OK");
    // 0.29 lies just under the lower bound. The edges row sets A = 0.3 and B = -50 exactly and
    // expects OK, so both lower bounds are included.
    QTest::newRow("A 0.29") << "a0.29"
                            << head +
                                   QStringLiteral("- coefficient A de la relation Is = f(Ia) : donnée non conforme "
                                                  "(n'appartient pas à [0,3;3])\n") +
                                   ADVICE;
    QTest::newRow("A 0.3, B -50") << "edges" << QStringLiteral("OK");
    QTest::newRow("B 51") << "b51"
                          << head +
                                 QStringLiteral("- coefficient B de la relation Is = f(Ia) : donnée non conforme "
                                                "(n'appartient pas à [-50;50])\n") +
                                 ADVICE;
    // Points are numbered from 1 in the text: rows 1 and 2 of {0, 2, 2} are named n°2 and n°3.
    QTest::newRow("initial points at one level")
        << "initEqual"
        << head +
               QStringLiteral("- Le profil des températures initiales To = f(z) présente au moins 2 points au même "
                              "niveau :\n\tpoint n°2 et point n°3\n") +
               ADVICE;
    // The wording speaks of flux, not temperature, because validation() switches this case to a
    // surface flux.
    QTest::newRow("surface flux points at one level")
        << "surfaceEqual"
        << head +
               QStringLiteral("- La courbe d'évolution des flux à la surface Fs = f(t) présente au moins 2 points au "
                              "même niveau :\n\tpoint n°1 et point n°2\n") +
               ADVICE;
    // The text is compared exactly, so the empty line before the pair of points counts too.
    QTest::newRow("base points at one level")
        << "baseEqual"
        << head +
               QStringLiteral("- La courbe d'évolution de la température à la base Tb = f(t) présente au moins 2 "
                              "points au même niveau :\n\n\tpoint n°1 et point n°2\n") +
               ADVICE;
    QTest::newRow("durations differ")
        << "durations"
        << head +
               QStringLiteral("- les courbes d'évolution θSurface = f(t) et θBase = f(t) doivent avoir les même "
                              "durées\n") +
               ADVICE;
}

void TestSpecialModel::validation()
{
    QFETCH(QString, what);
    QFETCH(QString, report);

    SpecialModel m;
    // The base table is left empty as well, yet the expected report names only the surface.
    if (what == "surface1") {
        setTable(m, "init", {0.0, 2.0});
        setTable(m, "surface", {0.0});
    } else if (what == "base1") {
        setTable(m, "init", {0.0, 2.0});
        setTable(m, "surface", {0.0, 60.0});
        setTable(m, "base", {0.0});
    } else if (what == "initEqual") {
        setTable(m, "init", {0.0, 2.0, 2.0});
        setTable(m, "surface", {0.0, 60.0});
        setTable(m, "base", {0.0, 60.0});
        m.setA(0.1); // not reported: an anomaly of the tables ends the report before the coefficients
    } else if (what == "surfaceEqual") {
        setTable(m, "init", {0.0, 2.0});
        setTable(m, "surface", {0.0, 0.0, 60.0});
        setTable(m, "base", {0.0, 60.0});
        m.setIsFluxSurface(true);
    } else if (what == "baseEqual") {
        setTable(m, "init", {0.0, 2.0});
        setTable(m, "surface", {0.0, 60.0});
        setTable(m, "base", {0.0, 0.0, 60.0});
    } else if (what == "durations") {
        setTable(m, "init", {0.0, 2.0});
        setTable(m, "surface", {0.0, 50.0});
        setTable(m, "base", {0.0, 60.0});
        // Not reported: differing durations, 50 against 60 days, also end the report before the
        // coefficients.
        m.setA(0.1);
    } else {
        // The remaining keys start from accepted tables and change at most A and B, so any anomaly
        // in the report comes from a coefficient.
        cleanTables(m);
        if (what == "a0.29")
            m.setA(0.29);
        if (what == "edges") {
            m.setA(0.3);
            m.setB(-50.0);
        }
        if (what == "b51")
            m.setB(51.0);
    }
    QCOMPARE(m.validateDatas(), report);
}

// The main creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestSpecialModel)
#include "tst_specialmodel.moc"
