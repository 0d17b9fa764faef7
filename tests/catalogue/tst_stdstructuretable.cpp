/*
 * The whole list of catalogue entries is fetched once, then held against the rules and totals it
 * has to meet. Qt Test calls initTestCase() first, and the tests that follow only read the list it
 * stored. fillOrder() proves the order by which at() turns a road type, sheet, traffic class and
 * platform class into an index, so if it fails, sheetsAlike() may be comparing the wrong cells.
 * The surface-layer texts are also checked on their own, from a number and a heading, without the
 * list.
 */
#include "stdstructuretable.h"

#include <QMap>
#include <QSet>
#include <QtTest>

#include <cmath>
#include <tuple>

// The catalogue's entries as the fill hands them over: their order, their shape and the tallies by which the whole
// catalogue is known.
class tst_StdStructureTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fillOrder();
    void entryShape();
    void sheetValuesConstant();
    void tallies();
    void thicknessRules();
    void sheetsAlike();
    void surfaceLayerTexts_data();
    void surfaceLayerTexts();

private:
    static QString joined(const QList<int> &codes);
    int textNumber(const std::string &text) const;
    // Returns a reference into m_entries, which stays valid because the list is not changed after
    // initTestCase().
    const StdStructureEntry &at(int roadType, int fiche, int trafficClass, int platformClass) const;

    QList<StdStructureEntry> m_entries;
};

// The surface-layer texts begin with this heading, so entries() and textNumber() must be given the
// same one; otherwise no full text would be recognised.
static const std::string HEADING = "couche de surface";

void tst_StdStructureTable::initTestCase()
{
    m_entries = StdStructureTable::entries(HEADING);
}

// Makes a readable map key out of the interface codes: 1, 2, 1, 1 becomes "1,2,1,1".
QString tst_StdStructureTable::joined(const QList<int> &codes)
{
    QStringList parts;
    for (int code : codes)
        parts << QString::number(code);
    return parts.join(QLatin1Char(','));
}

// The number of a full surface-layer text; 0 for the empty text (text 6 and title-only entries alike), -1 for none.
int tst_StdStructureTable::textNumber(const std::string &text) const
{
    if (text.empty())
        return 0;
    // Each text is built again and compared whole, so a single differing character ends in -1.
    // Number 6 cannot be returned from here, because the empty text has already left above.
    for (int n = 1; n <= StdStructureTable::SURFACE_TEXT_COUNT; ++n) {
        if (StdStructureTable::surfaceLayerText(n, HEADING) == text)
            return n;
    }
    return -1;
}

// The store keeps no platform class of its own: an entry's place among the three of its cell is that class, so the
// order is part of the data.
void tst_StdStructureTable::fillOrder()
{
    // 26 sheets for road type 1 and 28 for road type 2, each with 8 traffic classes on 3
    // platforms: 54 * 24 = 1296.
    QCOMPARE(m_entries.size(), 1296);
    // Counts straight through the list while the loops name the keys expected at that place, so a
    // missing, doubled or swapped entry shows up where it stands.
    int i = 0;
    for (int roadType : {1, 2}) {
        const int fiches = roadType == 1 ? 26 : 28;
        QCOMPARE(StdStructureTable::ficheCount(roadType), fiches);
        for (int fiche = 1; fiche <= fiches; ++fiche) {
            for (int trafficClass = 1; trafficClass <= 8; ++trafficClass) {
                for (int platformClass = 0; platformClass < 3; ++platformClass, ++i) {
                    const StdStructureEntry &e = m_entries.at(i);
                    QCOMPARE(std::make_tuple(e.roadType, e.fiche, e.trafficClass),
                             std::make_tuple(roadType, fiche, trafficClass));
                    // A title-only entry has no platform layer to compare, but it still takes up
                    // its place in the order.
                    if (!e.materials.isEmpty()) {
                        // Platform classes 0, 1 and 2 are the layers "pf2", "pf3" and "pf4".
                        const std::string platform = "pf" + std::to_string(platformClass + 2);
                        QCOMPARE(e.materials.last(), platform);
                    }
                }
            }
        }
    }
    QCOMPARE(StdStructureTable::ficheCount(0), 0);
    QCOMPARE(StdStructureTable::ficheCount(3), 0);
}

void tst_StdStructureTable::entryShape()
{
    for (const StdStructureEntry &e : qAsConst(m_entries)) {
        // Names the failing cell, for example "2/7/tc5" for road type 2, sheet 7, traffic class 5.
        const QByteArray where = QByteArray::number(e.roadType) + "/" + QByteArray::number(e.fiche) + "/tc" +
                                 QByteArray::number(e.trafficClass);
        const int n = e.materials.size();
        // The three lists run in parallel, one item per layer from the top down.
        QVERIFY2(n == e.thicknesses.size() && n == e.interfaces.size(), where);
        // The platform counts as a layer, so 3 to 5 means 2 to 4 layers above it.
        QVERIFY2(n == 0 || (n >= 3 && n <= 5), where);
        if (n == 0) {
            QVERIFY2(e.surfaceLayerText.empty(), where);
            continue;
        }
        // Stops before the last layer, which is the platform; a name starting with "pf" any higher
        // up is an error.
        for (int i = 0; i < n - 1; ++i) {
            QVERIFY2(e.materials.at(i).rfind("pf", 0) != 0, where);
            // Thicknesses are in metres, so a value entered as 18 instead of 0.18 fails.
            QVERIFY2(e.thicknesses.at(i) > 0.0 && e.thicknesses.at(i) < 1.0, where);
            QVERIFY2(e.interfaces.at(i) >= 0 && e.interfaces.at(i) <= 2, where);
        }
        // The platform is marked by a thickness of exactly 0 and by interface code 1.
        QVERIFY2(e.thicknesses.last() == 0.0, where);
        QCOMPARE(e.interfaces.last(), 1);
        // Only the concrete sheets, whose top layer is bc5, carry the empty text.
        QCOMPARE(e.surfaceLayerText.empty(), e.materials.first() == "bc5");
        // The value 0 is the empty text of the concrete sheets; -1 would be a text that matches no
        // number.
        QVERIFY2(textNumber(e.surfaceLayerText) >= 0, where);
    }
}

void tst_StdStructureTable::sheetValuesConstant()
{
    // The road type belongs to the key because sheet numbers start again at 1 for each road type.
    QMap<QPair<int, int>, std::tuple<std::string, int, double>> sheets;
    for (const StdStructureEntry &e : qAsConst(m_entries)) {
        const QPair<int, int> key(e.roadType, e.fiche);
        const auto values = std::make_tuple(e.title, e.phase, e.cam);
        // The first entry of a sheet sets the values that its other 23 must repeat exactly.
        // Title-only entries are held to this as well.
        if (!sheets.contains(key))
            sheets.insert(key, values);
        QVERIFY(sheets.value(key) == values);
    }
    QCOMPARE(sheets.size(), 54);
}

void tst_StdStructureTable::tallies()
{
    int withLayers = 0;
    int titleOnly = 0;
    QMap<int, int> byLayersAbove;
    QMap<int, int> byText;
    QMap<QString, int> byInterfaces;
    for (const StdStructureEntry &e : qAsConst(m_entries)) {
        if (e.materials.isEmpty()) {
            ++titleOnly;
            continue;
        }
        ++withLayers;
        // The platform is left out of the count, so a list of 4 materials is tallied under 3.
        ++byLayersAbove[e.materials.size() - 1];
        const int text = textNumber(e.surfaceLayerText);
        // Title-only entries were skipped above, so an empty text can only be text 6 here.
        ++byText[text == 0 ? 6 : text];
        ++byInterfaces[joined(e.interfaces)];
    }
    // The totals cross-check one another: 538 + 758 = 1296, and the layer, text and interface
    // tallies each add up to 538.
    QCOMPARE(withLayers, 538);
    QCOMPARE(titleOnly, 758);
    QCOMPARE(byLayersAbove, (QMap<int, int>{{2, 214}, {3, 297}, {4, 27}}));
    const QMap<int, int> texts{{1, 40}, {2, 99}, {3, 12}, {4, 45}, {5, 43}, {6, 85}, {7, 20},
                               {8, 98}, {9, 85}, {10, 2}, {11, 3}, {12, 3}, {13, 3}};
    // Whole maps are compared, so an unknown text would add the key -1 and fail even if the other
    // counts were right.
    QCOMPARE(byText, texts);
    const QMap<QString, int> interfaces{{"1,1,1", 147},   {"1,1,1,1", 166}, {"1,1,1,1,1", 27},
                                        {"1,2,1,1", 102}, {"1,0,1,1", 29},  {"0,1,1", 67}};
    QCOMPARE(byInterfaces, interfaces);
}

const StdStructureEntry &tst_StdStructureTable::at(int roadType, int fiche, int trafficClass, int platformClass) const
{
    // Road type 2 starts after the 26 sheets of 24 entries, at 624. Sheet 6, traffic class 3,
    // platform class 1 of road type 2 is then 624 + (5 * 8 + 2) * 3 + 1 = 751. Sheets and traffic
    // classes count from 1, platform classes from 0.
    const int first = roadType == 1 ? 0 : 26 * 24;
    return m_entries.at(first + ((fiche - 1) * 8 + trafficClass - 1) * 3 + platformClass);
}

// Regularities that the design sheets are known by, held against every entry they cover: a mistyped grid value
// breaks one of them.
void tst_StdStructureTable::thicknessRules()
{
    const double cm = 0.01;
    const double tol = 1e-12; // cm / 100, compared with sums of the same
    for (const StdStructureEntry &e : qAsConst(m_entries)) {
        const int n = e.materials.size();
        if (n == 0)
            continue;
        const QByteArray where = QByteArray::number(e.roadType) + "/" + QByteArray::number(e.fiche) + "/tc" +
                                 QByteArray::number(e.trafficClass);
        // The last character of "pf2" to "pf4" becomes 0 to 2, the index into the platform tables
        // below.
        const int pf = e.materials.last().back() - '2';
        const QList<double> &t = e.thicknesses;

        if (e.fiche >= 15 && e.fiche <= 18) {
            // Mixed structures: the treated subbase is as thick as everything above it.
            double above = 0.0;
            // Index n - 1 is the platform and n - 2 the subbase, so with five layers the first
            // three are summed and compared with the fourth.
            for (int i = 0; i < n - 2; ++i)
                above += t.at(i);
            QVERIFY2(std::fabs(t.at(n - 2) - above) < tol, where);
            // 6 cm applies only to road type 1 at traffic class 4; every other entry of these
            // sheets has 8 cm.
            const double top = e.roadType == 1 && e.trafficClass == 4 ? 6 * cm : 8 * cm;
            QVERIFY2(std::fabs(t.at(0) - top) < tol, where);
        }
        if ((e.fiche >= 4 && e.fiche <= 6) || e.fiche == 9 || e.fiche == 10) {
            // The surface course follows the traffic class alone.
            const double top = e.trafficClass <= 4 ? 6 : e.trafficClass == 5 ? 8 : e.trafficClass == 6 ? 10 : 14;
            // Here top is in centimetres and is scaled in the comparison, whereas in the block
            // above it is already in metres.
            QVERIFY2(std::fabs(t.at(0) - top * cm) < tol, where);
        }
        // Only entries with three layers above the platform are covered. The lowest of them, index
        // 2, thins as the platform class rises: 20, 18, then 15 cm.
        if (e.fiche >= 4 && e.fiche <= 6 && n == 4) {
            const double lower[] = {20, 18, 15};
            QVERIFY2(std::fabs(t.at(2) - lower[pf] * cm) < tol, where);
        }
        // In these sheets the material of the second layer decides its thickness. For bc2 and gc3
        // it also depends on the platform; for the others it does not.
        if (e.fiche >= 19 && e.fiche <= 24) {
            const std::string &second = e.materials.at(1);
            double expected = 0.0;
            if (second == "bc2") {
                const double byPlatform[] = {18, 15, 12};
                // On pf3, road type 1 keeps 18 cm of bc2 instead of 15 for sheet 19 from traffic
                // class 7 and for sheet 20 at class 8.
                const bool exception =
                    e.roadType == 1 && pf == 1 &&
                    ((e.fiche == 19 && e.trafficClass >= 7) || (e.fiche == 20 && e.trafficClass == 8));
                expected = exception ? 18 : byPlatform[pf];
            } else if (second == "gc3") {
                const double byPlatform[] = {20, 18, 15};
                expected = byPlatform[pf];
            } else {
                expected = second == "eb-bbsg3" ? 5 : 10;
            }
            QVERIFY2(std::fabs(t.at(1) - expected * cm) < tol, where);
        }
        // The last sheet of each road type: 2.5 cm on top and 9 cm for the third layer.
        if ((e.roadType == 1 && e.fiche == 26) || (e.roadType == 2 && e.fiche == 28)) {
            QVERIFY2(std::fabs(t.at(0) - 2.5 * cm) < tol && std::fabs(t.at(2) - 9 * cm) < tol, where);
        }
    }
}

void tst_StdStructureTable::sheetsAlike()
{
    // Sheet 6 is sheet 4 with a treated-sand subbase; sheet 8 is sheet 7 with a glp subbase and, in a few cells, an
    // upper glp layer 1 cm thinner.
    const QSet<QString> thinner{"1 tc4 PF3", "1 tc6 PF4", "1 tc7 PF4", "2 tc2 PF4", "2 tc3 PF4", "2 tc4 PF2",
                                "2 tc4 PF3", "2 tc4 PF4", "2 tc5 PF3", "2 tc5 PF4", "2 tc6 PF2"};
    for (int roadType : {1, 2}) {
        for (int c = 1; c <= 8; ++c) {
            for (int p = 0; p < 3; ++p) {
                // Exact equality is asked for, and two title-only cells pass as equal empty lists.
                // The materials are not compared, since the subbase differs.
                QCOMPARE(at(roadType, 6, c, p).thicknesses, at(roadType, 4, c, p).thicknesses);
                QCOMPARE(at(roadType, 6, c, p).interfaces, at(roadType, 4, c, p).interfaces);
                QCOMPARE(at(roadType, 6, c, p).surfaceLayerText, at(roadType, 4, c, p).surfaceLayerText);

                // Held as a copy because its second layer is lowered by 1 cm in the listed cells.
                // The key adds 2 to p, so class 4 with p = 1 on road type 1 is "1 tc4 PF3".
                QList<double> seven = at(roadType, 7, c, p).thicknesses;
                const QList<double> eight = at(roadType, 8, c, p).thicknesses;
                // Must come before the loop, which uses the indexes of one list on both.
                QCOMPARE(seven.size(), eight.size());
                if (thinner.contains(QStringLiteral("%1 tc%2 PF%3").arg(roadType).arg(c).arg(p + 2)))
                    seven[1] -= 0.01;
                // Taking 0.01 off a double need not give exactly the double stored for sheet 8,
                // hence the small tolerance.
                for (int i = 0; i < seven.size(); ++i)
                    QVERIFY2(std::fabs(seven.at(i) - eight.at(i)) < 1e-12, qPrintable(QString::number(c)));
            }
        }
    }
}

void tst_StdStructureTable::surfaceLayerTexts_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("expected");

    QTest::newRow("1") << 1 << "couche de surface"
                       << "couche de surface\n- 2,5bbtm/4bbm\n- 4bbdr/4bbm";
    QTest::newRow("9, last line names a class")
        << 9 << "couche de surface"
        << "couche de surface\n- 2,5bbtm/6bbsg ou 2,5bbtm/6bbme\n- 4bbdr/6bbsg ou 4bbdr/6bbme\n- 4bbma/4bbm\n"
           "- 8bbsg ou 8bbme si trafic<tc6";
    QTest::newRow("13") << 13 << "couche de surface"
                        << "couche de surface\n- 8 cm bb pour faible trafic";
    // Only the first line follows the heading passed in; the lines with the layers stay the same.
    QTest::newRow("translated heading") << 7 << "surface course"
                                        << "surface course\n- 2,5bbtm/enduit es";
    QTest::newRow("6 is empty") << 6 << "couche de surface"
                                << "";
    // Numbers on either side of 1 to 13 give the empty text, just as 6 does.
    QTest::newRow("0") << 0 << "couche de surface"
                       << "";
    QTest::newRow("14") << 14 << "couche de surface"
                        << "";
}

void tst_StdStructureTable::surfaceLayerTexts()
{
    QFETCH(int, number);
    QFETCH(QString, heading);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(StdStructureTable::surfaceLayerText(number, heading.toStdString())), expected);
}

QTEST_GUILESS_MAIN(tst_StdStructureTable)
#include "tst_stdstructuretable.moc"
