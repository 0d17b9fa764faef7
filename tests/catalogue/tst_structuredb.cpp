/*
 * Checks a filled structure store against expected values typed in here, against the entry table
 * it is filled from, and against the library that gives the material values. One library and one
 * store are set up before the first test and shared by the tests. Tests that add an entry, fill
 * without a library, fill twice or fill under another language build their own store. Indices
 * passed to the store's read operations count from 0, while the entries and addStruct count
 * networks, sheets and traffic classes from 1. Out-of-range reads leave extra children in the
 * shared store, so child counts are compared before and after, not with a fixed number.
 */
#include "closeenough.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "stdoutcapture.h"
#include "stdstructuretable.h"
#include "structure.h"
#include "structuredb.h"

#include "avstdroad.h"

#include <QMetaMethod>
#include <QScopedPointer>
#include <QTranslator>
#include <QtTest>

// The catalogue store filled from the built-in materials library, read through its five operations as the screens do.
class tst_StructureDB : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the test functions, and runs a slot ending in _data to
    // build the rows for the test of the same name. Renaming one of such a pair without the other
    // breaks the link.
    void initTestCase();

    void counts();
    void names_data();
    void names();
    void cells_data();
    void cells();
    void sameObjectEveryCall();
    void outOfRange_data();
    void outOfRange();
    void sheetIndex_data();
    void sheetIndex();
    void wholeStore();
    void storeFollowsEntries();
    void materials_data();
    void materials();
    void copyIntoProject_data();
    void copyIntoProject();
    void copyLeavesCatalogueAlone();
    void interfaceTable();
    void namesFixedAtFill();
    void unknownMaterialSkipsLayer();
    void entryOutsideCellsDropped();
    void withoutLibraryNoLayers();
    void secondInitChangesNothing();

private:
    // Declared before the store so that it is constructed first and destroyed last: the store is
    // given this object's address.
    MaterialDB m_library;
    // Shared by most of the tests, so a test must leave its cells as it found them. For example, a
    // fourth entry added to cell (0, 0, 0) would make the "platform 3" row of outOfRange find a
    // real structure.
    StructureDB m_store;
};

namespace {

// Layer thicknesses come from cm / 100, and the moduli from integer moduli interpolated at 15 °C.
constexpr double THICKNESS_TOL = 1e-12; // m
// Looser than the thickness tolerance because the numbers are much larger. Neighbouring doubles
// near 35000 are already about 7e-12 apart, so 1e-12 would allow no rounding at all there.
constexpr double MODULUS_TOL = 1e-9;    // MPa
// Passed to getMat when a layer's material number is looked up again in the library.
constexpr int ROUTE = 1;                // voie index of the road materials
// Handed to the near-comparisons as the reason why a tolerance is used instead of plain equality.
const char *const EXACT = "values entered as decimals, so only binary rounding separates them";

// Gives the surface text a structure should carry for a text number. The heading is passed in
// French because the shared store is filled with no translator installed; a store filled under
// another language would not match.
QString fullText(int number)
{
    // Number 0 is this suite's own mark for an entry with a title but no layers; such a structure
    // carries this sentence in place of a surface description.
    if (number == 0)
        return QStringLiteral("Aucune structure disponible");
    return QString::fromStdString(StdStructureTable::surfaceLayerText(number, "couche de surface"));
}

// Lists the material names from the top layer down, so the platform comes last. A structure
// without layers gives an empty list, which callers must rule out before removing the last name.
// The pointer must not be null.
QStringList materialsOf(const Structure *s)
{
    QStringList names;
    for (int i = 0; i < s->getLayerNb(); ++i)
        names << s->getLayer(i)->getMateriau();
    return names;
}

// Translates the catalogue's context into recognisable English, to show which texts follow a language change.
class FakeEnglish : public QTranslator
{
public:
    // The prefix makes a translated text easy to tell from its source: "Erreur" becomes "EN
    // Erreur". The two unused parameters are Qt's disambiguation text and plural number.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string tells Qt that this translator has no answer, so texts of other contexts
        // fall through to the next translator or to the source text.
        if (QByteArray(context) != "StructureDB")
            return QString();
        return QStringLiteral("EN ") + QString::fromUtf8(source);
    }
    // A QTranslator with no file loaded reports itself empty, and installTranslator then returns
    // false. Without this override the QVERIFY around the installation would fail.
    bool isEmpty() const override { return false; }
};

} // namespace

// The library has to be set before the fill, because the layers take their material values from it
// during the fill. withoutLibraryNoLayers shows the result of leaving it out: titles, but no
// layers.
void tst_StructureDB::initTestCase()
{
    m_store.setMaterialDB(&m_library);
    m_store.initStructDB();
}

// Fixes the loop bounds that the other tests rely on: 26 sheets for network 0, 28 for network 1,
// and 8 traffic classes for both.
void tst_StructureDB::counts()
{
    QCOMPARE(m_store.getNbFicheStructs(0), 26);
    QCOMPARE(m_store.getNbFicheStructs(1), 28);
    QCOMPARE(m_store.getNbClassesTraf(0), 8);
    QCOMPARE(m_store.getNbClassesTraf(1), 8);
    // No caller passes another network; answering 0 keeps a loop over the sheets empty.
    QCOMPARE(m_store.getNbFicheStructs(2), 0);
    // A negative network has to be caught as well as one that is too large.
    QCOMPARE(m_store.getNbFicheStructs(-1), 0);
    QCOMPARE(m_store.getNbClassesTraf(2), 0);
}

// Rows are grouped by the sheet flag, which picks the getter: true for sheet names, false for
// traffic-class names. Both getters are tried at their first and last valid index and just
// outside, where the answer is "Erreur".
void tst_StructureDB::names_data()
{
    QTest::addColumn<bool>("sheet");
    QTest::addColumn<int>("network");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");

    QTest::newRow("first VRS sheet") << true << 0 << 0 << "fiche 1 gb2/gb2";
    QTest::newRow("last VRS sheet") << true << 0 << 25 << "experimental bac/gb3";
    QTest::newRow("VRNS sheet 26") << true << 1 << 25 << "fiche 26 gb3/gnt";
    QTest::newRow("VRNS sheet 27") << true << 1 << 26 << "fiche 27 gnt/gnt";
    QTest::newRow("last VRNS sheet") << true << 1 << 27 << "experimental bac/gb3";
    QTest::newRow("VRNS sheet 25 as VRS") << true << 1 << 24 << "fiche 25 gb3/gnt/CdF-mtlh";
    // Index 26 is past the end for network 0 but valid for network 1, as the "VRNS sheet 27" row
    // shows, so the limit must come from the network asked for.
    QTest::newRow("past VRS sheets") << true << 0 << 26 << "Erreur";
    QTest::newRow("past VRNS sheets") << true << 1 << 28 << "Erreur";
    QTest::newRow("negative sheet") << true << 1 << -1 << "Erreur";
    QTest::newRow("sheet of network 2") << true << 2 << 0 << "Erreur";
    QTest::newRow("sheet of network -1") << true << -1 << 0 << "Erreur";
    QTest::newRow("first VRS class") << false << 0 << 0 << "tc1-30: NPL < 0.5";
    QTest::newRow("last VRS class") << false << 0 << 7 << "tc8-30: 94 < NPL";
    QTest::newRow("first VRNS class") << false << 1 << 0 << "tc1-20: NPL < 0.2";
    QTest::newRow("last VRNS class") << false << 1 << 7 << "tc8-20: 43.5 < NPL";
    QTest::newRow("past classes") << false << 0 << 8 << "Erreur";
    QTest::newRow("past VRNS classes") << false << 1 << 8 << "Erreur";
    QTest::newRow("negative class") << false << 1 << -1 << "Erreur";
    QTest::newRow("class of network 2") << false << 2 << 0 << "Erreur";
}

// One body serves both getters, since they take the same arguments and give the same kind of
// answer.
void tst_StructureDB::names()
{
    QFETCH(bool, sheet);
    QFETCH(int, network);
    QFETCH(int, index);
    QFETCH(QString, expected);
    QCOMPARE(sheet ? m_store.getNomStruct(network, index) : m_store.getNomClassTraf(network, index), expected);
}

// Spot checks on single cells, chosen for their differing shapes. Row names count from 1 and the
// index columns from 0: "VRS 10 tc4 PF2" is network 0, sheet 9, class 3, platform 0, since the
// platform classes start at PF2. The three lists of a row must have the same length, because the
// test walks them with one index.
void tst_StructureDB::cells_data()
{
    QTest::addColumn<int>("network");
    QTest::addColumn<int>("fiche");
    QTest::addColumn<int>("trafficClass");
    QTest::addColumn<int>("platformClass");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("materials");
    QTest::addColumn<QList<double>>("thicknesses");
    QTest::addColumn<QList<int>>("interfaces");
    QTest::addColumn<int>("text"); // surface-layer text number; 0 for a title-only entry
    QTest::addColumn<int>("phase");
    QTest::addColumn<double>("cam");

    using M = QStringList;
    using T = QList<double>;
    using I = QList<int>;
    // The largest valid index in all four positions, so a store that is one short in any dimension
    // fails here. The CAM of 0.0 is the expected value for this sheet, not a blank.
    QTest::newRow("VRNS 28 tc8 PF4, the last cell")
        << 1 << 27 << 7 << 2 << "experimental : bac/gb3" << M{"eb-bbsg3", "bc5", "gb3", "pf4"}
        << T{0.025, 0.16, 0.09, 10.0} << I{1, 1, 1, 0} << 7 << 1 << 0.0;
    // An entry without layers still carries its sheet's title, phase and CAM; only the layer lists
    // are empty.
    QTest::newRow("VRS 1 tc1 PF2, title only")
        << 0 << 0 << 0 << 0 << "1 : gb2/gb2" << M{} << T{} << I{} << 0 << 0 << 0.8;
    // An interface value describes the bond between a layer and the one below it: 1 is bonded and
    // 0 sliding. Here the two gcv layers slide on each other (second value), while the lower one
    // is bonded to the platform. The platform's own value is 0.
    QTest::newRow("VRS 10 tc4 PF2, gcv layers sliding")
        << 0 << 9 << 3 << 0 << "10 : gcv/gcv" << M{"eb-bbsg3", "gcv", "gcv", "pf2"} << T{0.06, 0.17, 0.20, 10.0}
        << I{1, 0, 1, 0} << 1 << 0 << 1.3;
    QTest::newRow("VRNS 9 tc2 PF4") << 1 << 8 << 1 << 2 << "9 : glg/glg" << M{"eb-bbsg3", "glg", "glg", "pf4"}
                                    << T{0.06, 0.14, 0.13, 10.0} << I{1, 1, 1, 0} << 8 << 0 << 0.8;
    QTest::newRow("VRS 11 tc4 PF3") << 0 << 10 << 3 << 1 << "11 : sc3" << M{"eb-bbsg3", "sc3", "pf3"}
                                    << T{0.08, 0.26, 10.0} << I{1, 1, 0} << 2 << 0 << 1.3;
    // The one row with interface value 2, the semi-bonded case, here between gc3 and sc2.
    QTest::newRow("VRNS 13 tc4 PF4, semi-bonded")
        << 1 << 12 << 3 << 2 << "13 : gc3/sc2" << M{"eb-bbsg3", "gc3", "sc2", "pf4"} << T{0.06, 0.15, 0.15, 10.0}
        << I{1, 2, 1, 0} << 8 << 0 << 0.8;
    QTest::newRow("VRS 25 tc4 PF2, title only beside layers")
        << 0 << 24 << 3 << 0 << "25 : gb3/gnt/CdF-mtlh" << M{} << T{} << I{} << 0 << 0 << 0.8;
    QTest::newRow("VRS 25 tc4 PF3") << 0 << 24 << 3 << 1 << "25 : gb3/gnt/CdF-mtlh"
                                    << M{"eb-bbsg3", "gb3", "gnt1", "pf3"} << T{0.06, 0.14, 0.12, 10.0} << I{1, 1, 1, 0}
                                    << 1 << 0 << 0.8;
    // Differs from the next row only in its platform class, yet has 0.04 m of surfacing instead of
    // 0.06 m and text 10 instead of 8. The text therefore belongs to the single entry and not to
    // the sheet.
    QTest::newRow("VRNS 2 tc2 PF4, its own text") << 1 << 1 << 1 << 2 << "2 : gb3/gb3" << M{"eb-bbsg3", "gb3", "pf4"}
                                                  << T{0.04, 0.08, 10.0} << I{1, 1, 0} << 10 << 0 << 0.5;
    QTest::newRow("VRNS 2 tc2 PF3") << 1 << 1 << 1 << 1 << "2 : gb3/gb3" << M{"eb-bbsg3", "gb3", "pf3"}
                                    << T{0.06, 0.08, 10.0} << I{1, 1, 0} << 8 << 0 << 0.5;
    // The title stored in the structure and the name shown for the sheet are separate texts: this
    // sheet is titled "26 : bc5/gb3", while names() expects "experimental bac/gb3" for the same
    // index.
    QTest::newRow("VRS 26 tc4 PF3, titled apart from its name")
        << 0 << 25 << 3 << 1 << "26 : bc5/gb3" << M{"eb-bbsg3", "bc5", "gb3", "pf3"} << T{0.025, 0.14, 0.09, 10.0}
        << I{1, 1, 1, 0} << 7 << 1 << 1.3;
    QTest::newRow("VRS 19 tc5 PF2, concrete without text")
        << 0 << 18 << 4 << 0 << "19 : bac/bc2" << M{"bc5", "bc2", "pf2"} << T{0.17, 0.18, 10.0} << I{0, 1, 0} << 6 << 0
        << 1.3;
    // The same material twice in a row stays two layers of 0.07 m and 0.08 m; they must not be
    // merged into one of 0.15 m.
    QTest::newRow("VRS 15 tc4 PF2, two-course base")
        << 0 << 14 << 3 << 0 << "15 : gb3/gc3" << M{"eb-bbsg3", "gb3", "gb3", "gc3", "pf2"}
        << T{0.06, 0.07, 0.08, 0.21, 10.0} << I{1, 1, 1, 1, 0} << 1 << 1 << 1.2;
    QTest::newRow("VRNS 27 tc2 PF2, two gnt1 layers")
        << 1 << 26 << 1 << 0 << "27 : gnt/gnt" << M{"eb-bbsg3", "gnt1", "gnt1", "pf2"} << T{0.05, 0.20, 0.25, 10.0}
        << I{1, 1, 1, 0} << 12 << 0 << 1.0;
    QTest::newRow("VRNS 10 tc5 PF2, text 11")
        << 1 << 9 << 4 << 0 << "10 : gcv/gcv" << M{"eb-bbsg3", "gcv", "gcv", "pf2"} << T{0.08, 0.16, 0.20, 10.0}
        << I{1, 0, 1, 0} << 11 << 0 << 0.8;
    QTest::newRow("VRS 24 tc4 PF4, slab bonded") << 0 << 23 << 3 << 2 << "24 : dalle/cd" << M{"bc5", "gnt1", "pf4"}
                                                 << T{0.31, 0.10, 10.0} << I{1, 1, 0} << 6 << 0 << 1.3;
}

// Compares one stored structure with its row. A failed comparison returns at once, so the checks
// run from the whole structure down to the single layers.
void tst_StructureDB::cells()
{
    QFETCH(int, network);
    QFETCH(int, fiche);
    QFETCH(int, trafficClass);
    QFETCH(int, platformClass);
    QFETCH(QString, title);
    QFETCH(QStringList, materials);
    QFETCH(QList<double>, thicknesses);
    QFETCH(QList<int>, interfaces);
    QFETCH(int, text);
    QFETCH(int, phase);
    QFETCH(double, cam);

    Structure *s = m_store.getStruct(network, fiche, trafficClass, platformClass);
    QVERIFY(s);
    // The store owns its structures through Qt's parent link, so callers must not delete what they
    // get.
    QCOMPARE(s->parent(), &m_store);
    QCOMPARE(s->getTitle(), title);
    QCOMPARE(s->getPhase(), phase);
    QCOMPARE_NEAR(s->getCAM(), cam, 1e-12, EXACT);
    QCOMPARE(s->getSurfaceLayerText(), fullText(text));
    // Has to come before the loop: once the names match, the layer count equals the length of the
    // row's lists, which keeps at(i) within bounds.
    QCOMPARE(materialsOf(s), materials);
    for (int i = 0; i < s->getLayerNb(); ++i) {
        QCOMPARE_NEAR(s->getLayer(i)->getEpaisseur(), thicknesses.at(i), THICKNESS_TOL, EXACT);
        QCOMPARE(s->getLayer(i)->getInterface(), interfaces.at(i));
    }
}

// A valid cell gives back the stored object itself and not a copy, so a caller that changes it
// changes the catalogue. Invalid indices behave differently, as outOfRange shows.
void tst_StructureDB::sameObjectEveryCall()
{
    Structure *first = m_store.getStruct(0, 0, 0, 0);
    QCOMPARE(m_store.getStruct(0, 0, 0, 0), first);
    QCOMPARE(m_store.getStruct(1, 27, 7, 2), m_store.getStruct(1, 27, 7, 2));
    // Neighbouring platform classes are separate objects, even where both hold nothing but a
    // title.
    QVERIFY(first != m_store.getStruct(0, 0, 0, 1));
}

// Each row has a single bad index and three valid ones, so a missing check on one argument cannot
// hide behind another.
void tst_StructureDB::outOfRange_data()
{
    QTest::addColumn<int>("network");
    QTest::addColumn<int>("fiche");
    QTest::addColumn<int>("trafficClass");
    QTest::addColumn<int>("platformClass");

    QTest::newRow("network 2") << 2 << 0 << 0 << 0;
    QTest::newRow("network -1") << -1 << 0 << 0 << 0;
    // Sheet index 26 exists in network 1 but not in network 0, so a check against the larger
    // network alone would let it through.
    QTest::newRow("VRS sheet 27") << 0 << 26 << 0 << 0;
    QTest::newRow("VRNS sheet 29") << 1 << 28 << 0 << 0;
    QTest::newRow("class 9") << 0 << 0 << 8 << 0;
    QTest::newRow("class -1") << 1 << 0 << -1 << 0;
    QTest::newRow("platform 3") << 0 << 0 << 0 << 3;
    QTest::newRow("platform -1") << 1 << 27 << 7 << -1;
}

// An invalid read never gives null. It gives a new, blank structure owned by the store, so callers
// can use the result without a null check.
void tst_StructureDB::outOfRange()
{
    QFETCH(int, network);
    QFETCH(int, fiche);
    QFETCH(int, trafficClass);
    QFETCH(int, platformClass);

    // Taken as a starting value because earlier rows have already added children to the shared
    // store.
    const int children = m_store.children().size();
    Structure *a = m_store.getStruct(network, fiche, trafficClass, platformClass);
    Structure *b = m_store.getStruct(network, fiche, trafficClass, platformClass);
    QVERIFY(a && b);
    QVERIFY(a != b);
    // Both calls add a child, so repeated invalid reads make the store grow until it is destroyed.
    QCOMPARE(m_store.children().size(), children + 2);
    QCOMPARE(a->parent(), &m_store);
    QCOMPARE(a->getLayerNb(), 0);
    // QString compares a null and an empty string as equal, so either one passes here.
    QCOMPARE(a->getTitle(), QString());
    QCOMPARE(a->getPhase(), 0);
    QCOMPARE(a->getCAM(), 0.0);
    // The blank result carries the same sentence as a title-only entry; what tells them apart is
    // the empty title.
    QCOMPARE(a->getSurfaceLayerText(), QStringLiteral("Aucune structure disponible"));
}

// The sheet index, transcribed apart from the grids: what each sheet must give once the grids are expanded.
void tst_StructureDB::sheetIndex_data()
{
    QTest::addColumn<int>("network");
    QTest::addColumn<int>("fiche");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("phase");
    QTest::addColumn<double>("cam");
    // Number of the sheet's 24 entries (8 classes by 3 platforms) that have layers. The counts in
    // the sequences column must add up to it: for VRS 1, 8 + 4 = 12. Over all rows the column
    // gives 236 + 302 = 538, the total that wholeStore expects, so a changed row has to be matched
    // there.
    QTest::addColumn<int>("withLayers");
    QTest::addColumn<int>("firstClass"); // tc number
    QTest::addColumn<int>("lastClass");
    QTest::addColumn<QString>("sequences"); // layers above the platform, with the number of entries

    // clang-format off
    QTest::newRow("VRS 1") << 0 << 0 << QStringLiteral("1 : gb2/gb2") << 0 << 0.8 << 12 << 4 << 8 << QStringLiteral("eb-bbsg3 gb2 gb2 x8; eb-bbsg3 gb2 gb2 gb2 x4");
    QTest::newRow("VRS 2") << 0 << 1 << QStringLiteral("2 : gb3/gb3") << 0 << 0.8 << 12 << 4 << 8 << QStringLiteral("eb-bbsg3 gb3 gb3 x9; eb-bbsg3 gb3 gb3 gb3 x3");
    QTest::newRow("VRS 3") << 0 << 2 << QStringLiteral("3 : eme2/eme2") << 0 << 0.8 << 12 << 4 << 8 << QStringLiteral("eb-bbsg3 eme2 eme2 x12");
    QTest::newRow("VRS 4") << 0 << 3 << QStringLiteral("4 : gc3/gc3") << 0 << 1.3 << 12 << 4 << 8 << QStringLiteral("eb-bbsg3 gc3 gc3 x8; eb-bbsg3 gc3 x4");
    QTest::newRow("VRS 5") << 0 << 4 << QStringLiteral("5 : gc4/gc4") << 0 << 1.3 << 12 << 4 << 8 << QStringLiteral("eb-bbsg3 gc4 gc4 x8; eb-bbsg3 gc4 x4");
    QTest::newRow("VRS 6") << 0 << 5 << QStringLiteral("6 : gc3/sc3") << 0 << 1.3 << 12 << 4 << 8 << QStringLiteral("eb-bbsg3 gc3 sc3 x8; eb-bbsg3 gc3 x4");
    QTest::newRow("VRS 7") << 0 << 6 << QStringLiteral("7 : glp/sl3") << 0 << 1.3 << 12 << 4 << 8 << QStringLiteral("eb-bbsg3 glp sl3 x8; eb-bbsg3 glp x4");
    QTest::newRow("VRS 8") << 0 << 7 << QStringLiteral("8 : glp/glp") << 0 << 1.3 << 12 << 4 << 8 << QStringLiteral("eb-bbsg3 glp glp x8; eb-bbsg3 glp x4");
    QTest::newRow("VRS 9") << 0 << 8 << QStringLiteral("9 : glg/glg") << 0 << 1.3 << 8 << 4 << 6 << QStringLiteral("eb-bbsg3 glg glg x8");
    QTest::newRow("VRS 10") << 0 << 9 << QStringLiteral("10 : gcv/gcv") << 0 << 1.3 << 12 << 4 << 8 << QStringLiteral("eb-bbsg3 gcv gcv x8; eb-bbsg3 gcv x4");
    QTest::newRow("VRS 11") << 0 << 10 << QStringLiteral("11 : sc3") << 0 << 1.3 << 3 << 4 << 4 << QStringLiteral("eb-bbsg3 sc3 x3");
    QTest::newRow("VRS 12") << 0 << 11 << QStringLiteral("12 : sl3") << 0 << 1.3 << 3 << 4 << 4 << QStringLiteral("eb-bbsg3 sl3 x3");
    QTest::newRow("VRS 13") << 0 << 12 << QStringLiteral("13 : gc3/sc2") << 0 << 1.3 << 12 << 4 << 8 << QStringLiteral("eb-bbsg3 gc3 sc2 x12");
    QTest::newRow("VRS 14") << 0 << 13 << QStringLiteral("14 : glp/sl2") << 0 << 1.3 << 12 << 4 << 8 << QStringLiteral("eb-bbsg3 glp sl2 x12");
    QTest::newRow("VRS 15") << 0 << 14 << QStringLiteral("15 : gb3/gc3") << 1 << 1.2 << 11 << 4 << 8 << QStringLiteral("eb-bbsg3 gb3 gb3 gc3 x5; eb-bbsg3 gb3 gc3 x6");
    QTest::newRow("VRS 16") << 0 << 15 << QStringLiteral("16 : gb3/glp") << 1 << 1.2 << 11 << 4 << 8 << QStringLiteral("eb-bbsg3 gb3 glp x7; eb-bbsg3 gb3 gb3 glp x4");
    QTest::newRow("VRS 17") << 0 << 16 << QStringLiteral("17 : gb3/sc3") << 1 << 1.2 << 8 << 5 << 8 << QStringLiteral("eb-bbsg3 gb3 sc3 x7; eb-bbsg3 gb3 gb3 sc3 x1");
    QTest::newRow("VRS 18") << 0 << 17 << QStringLiteral("18 : gb3/sl3") << 1 << 1.2 << 10 << 4 << 8 << QStringLiteral("eb-bbsg3 gb3 sl3 x7; eb-bbsg3 gb3 gb3 sl3 x3");
    QTest::newRow("VRS 19") << 0 << 18 << QStringLiteral("19 : bac/bc2") << 0 << 1.3 << 5 << 5 << 8 << QStringLiteral("bc5 bc2 x5");
    QTest::newRow("VRS 20") << 0 << 19 << QStringLiteral("20 : bc5g/bc2") << 0 << 1.3 << 5 << 5 << 8 << QStringLiteral("bc5 bc2 x5");
    QTest::newRow("VRS 21") << 0 << 20 << QStringLiteral("21 : bac/bbsg") << 0 << 1.3 << 8 << 5 << 8 << QStringLiteral("bc5 eb-bbsg3 x8");
    QTest::newRow("VRS 22") << 0 << 21 << QStringLiteral("22 : bc5/bc2") << 0 << 1.3 << 6 << 4 << 5 << QStringLiteral("bc5 bc2 x6");
    QTest::newRow("VRS 23") << 0 << 22 << QStringLiteral("23 : bc5/gc3") << 0 << 1.3 << 6 << 4 << 5 << QStringLiteral("bc5 gc3 x6");
    QTest::newRow("VRS 24") << 0 << 23 << QStringLiteral("24 : dalle/cd") << 0 << 1.3 << 6 << 4 << 5 << QStringLiteral("bc5 gnt1 x6");
    QTest::newRow("VRS 25") << 0 << 24 << QStringLiteral("25 : gb3/gnt/CdF-mtlh") << 0 << 0.8 << 4 << 4 << 5 << QStringLiteral("eb-bbsg3 gb3 gnt1 x2; eb-bbsg3 gb3 gb3 gnt1 x2");
    QTest::newRow("VRS 26") << 0 << 25 << QStringLiteral("26 : bc5/gb3") << 1 << 1.3 << 10 << 4 << 8 << QStringLiteral("eb-bbsg3 bc5 gb3 x10");
    QTest::newRow("VRNS 1") << 1 << 0 << QStringLiteral("1 : gb2/gb2") << 0 << 0.5 << 17 << 2 << 7 << QStringLiteral("eb-bbsg3 gb2 x6; eb-bbsg3 gb2 gb2 x11");
    QTest::newRow("VRNS 2") << 1 << 1 << QStringLiteral("2 : gb3/gb3") << 0 << 0.5 << 17 << 2 << 7 << QStringLiteral("eb-bbsg3 gb3 x8; eb-bbsg3 gb3 gb3 x9");
    QTest::newRow("VRNS 3") << 1 << 2 << QStringLiteral("3 : eme2/eme2") << 0 << 0.5 << 11 << 4 << 7 << QStringLiteral("eb-bbsg3 eme2 eme2 x8; eb-bbsg3 eme2 x3");
    QTest::newRow("VRNS 4") << 1 << 3 << QStringLiteral("4 : gc3/gc3") << 0 << 0.8 << 16 << 2 << 7 << QStringLiteral("eb-bbsg3 gc3 x10; eb-bbsg3 gc3 gc3 x6");
    QTest::newRow("VRNS 5") << 1 << 4 << QStringLiteral("5 : gc4/gc4") << 0 << 0.8 << 16 << 2 << 7 << QStringLiteral("eb-bbsg3 gc4 x10; eb-bbsg3 gc4 gc4 x6");
    QTest::newRow("VRNS 6") << 1 << 5 << QStringLiteral("6 : gc3/sc3") << 0 << 0.8 << 16 << 2 << 7 << QStringLiteral("eb-bbsg3 gc3 x10; eb-bbsg3 gc3 sc3 x6");
    QTest::newRow("VRNS 7") << 1 << 6 << QStringLiteral("7 : glp/sl3") << 0 << 0.8 << 16 << 2 << 7 << QStringLiteral("eb-bbsg3 glp x10; eb-bbsg3 glp sl3 x6");
    QTest::newRow("VRNS 8") << 1 << 7 << QStringLiteral("8 : glp/glp") << 0 << 0.8 << 16 << 2 << 7 << QStringLiteral("eb-bbsg3 glp x10; eb-bbsg3 glp glp x6");
    QTest::newRow("VRNS 9") << 1 << 8 << QStringLiteral("9 : glg/glg") << 0 << 0.8 << 15 << 2 << 6 << QStringLiteral("eb-bbsg3 glg glg x15");
    QTest::newRow("VRNS 10") << 1 << 9 << QStringLiteral("10 : gcv/gcv") << 0 << 0.8 << 17 << 2 << 7 << QStringLiteral("eb-bbsg3 gcv x10; eb-bbsg3 gcv gcv x7");
    QTest::newRow("VRNS 11") << 1 << 10 << QStringLiteral("11 : sc3") << 0 << 0.8 << 9 << 2 << 4 << QStringLiteral("eb-bbsg3 sc3 x9");
    QTest::newRow("VRNS 12") << 1 << 11 << QStringLiteral("12 : sl3") << 0 << 0.8 << 9 << 2 << 4 << QStringLiteral("eb-bbsg3 sl3 x9");
    QTest::newRow("VRNS 13") << 1 << 12 << QStringLiteral("13 : gc3/sc2") << 0 << 0.8 << 11 << 4 << 7 << QStringLiteral("eb-bbsg3 gc3 sc2 x11");
    QTest::newRow("VRNS 14") << 1 << 13 << QStringLiteral("14 : glp/sl2") << 0 << 0.8 << 11 << 4 << 7 << QStringLiteral("eb-bbsg3 glp sl2 x11");
    QTest::newRow("VRNS 15") << 1 << 14 << QStringLiteral("15 : gb3/gc3") << 1 << 0.75 << 7 << 5 << 7 << QStringLiteral("eb-bbsg3 gb3 gc3 x6; eb-bbsg3 gb3 gb3 gc3 x1");
    QTest::newRow("VRNS 16") << 1 << 15 << QStringLiteral("16 : gb3/glp") << 1 << 0.75 << 7 << 5 << 7 << QStringLiteral("eb-bbsg3 gb3 glp x6; eb-bbsg3 gb3 gb3 glp x1");
    QTest::newRow("VRNS 17") << 1 << 16 << QStringLiteral("17 : gb3/sc3") << 1 << 0.75 << 6 << 5 << 7 << QStringLiteral("eb-bbsg3 gb3 sc3 x6");
    QTest::newRow("VRNS 18") << 1 << 17 << QStringLiteral("18 : gb3/sl3") << 1 << 0.75 << 7 << 5 << 7 << QStringLiteral("eb-bbsg3 gb3 sl3 x7");
    QTest::newRow("VRNS 19") << 1 << 18 << QStringLiteral("19 : bac/bc2") << 0 << 0.8 << 5 << 5 << 7 << QStringLiteral("bc5 bc2 x5");
    QTest::newRow("VRNS 20") << 1 << 19 << QStringLiteral("20 : bc5g/bc2") << 0 << 0.8 << 5 << 5 << 7 << QStringLiteral("bc5 bc2 x5");
    QTest::newRow("VRNS 21") << 1 << 20 << QStringLiteral("21 : bac/bbsg") << 0 << 0.8 << 6 << 5 << 7 << QStringLiteral("bc5 eb-bbsg3 x6");
    QTest::newRow("VRNS 22") << 1 << 21 << QStringLiteral("22 : bc5/bc2") << 0 << 0.8 << 12 << 3 << 6 << QStringLiteral("bc5 bc2 x12");
    QTest::newRow("VRNS 23") << 1 << 22 << QStringLiteral("23 : bc5/gc3") << 0 << 0.8 << 9 << 4 << 6 << QStringLiteral("bc5 gc3 x9");
    QTest::newRow("VRNS 24") << 1 << 23 << QStringLiteral("24 : dalle/cd") << 0 << 0.8 << 12 << 2 << 5 << QStringLiteral("bc5 gnt1 x12");
    QTest::newRow("VRNS 25") << 1 << 24 << QStringLiteral("25 : gb3/gnt/CdF-mtlh") << 0 << 0.5 << 6 << 4 << 6 << QStringLiteral("eb-bbsg3 gb3 gnt1 x4; eb-bbsg3 gb3 gb3 gnt1 x2");
    QTest::newRow("VRNS 26") << 1 << 25 << QStringLiteral("26 : gb3/gnt") << 0 << 0.5 << 7 << 2 << 5 << QStringLiteral("eb-bbsg3 gb3 gnt1 x6; eb-bbsg3 gb3 gb3 gnt1 x1");
    QTest::newRow("VRNS 27") << 1 << 26 << QStringLiteral("27 : gnt/gnt") << 0 << 1.0 << 6 << 2 << 3 << QStringLiteral("eb-bbsg3 gnt1 gnt1 x2; eb-bbsg3 gnt1 x4");
    QTest::newRow("VRNS 28") << 1 << 27 << QStringLiteral("experimental : bac/gb3") << 1 << 0.0 << 10 << 4 << 8 << QStringLiteral("eb-bbsg3 bc5 gb3 x10");
    // clang-format on
}

// Walks the 24 entries of one sheet and rebuilds the row's summary from them: how many have
// layers, in which classes, and how often each layer sequence occurs.
void tst_StructureDB::sheetIndex()
{
    QFETCH(int, network);
    QFETCH(int, fiche);
    QFETCH(QString, title);
    QFETCH(int, phase);
    QFETCH(double, cam);
    QFETCH(int, withLayers);
    QFETCH(int, firstClass);
    QFETCH(int, lastClass);
    QFETCH(QString, sequences);

    int filled = 0;
    QMap<QString, int> bySequence;
    QList<int> classesWithLayers;
    for (int c = 0; c < 8; ++c) {
        for (int p = 0; p < 3; ++p) {
            const Structure *s = m_store.getStruct(network, fiche, c, p);
            // Title, phase and CAM are checked before the skip below, so they must hold for
            // title-only entries too.
            QCOMPARE(s->getTitle(), title);
            QCOMPARE(s->getPhase(), phase);
            QCOMPARE_NEAR(s->getCAM(), cam, 1e-12, EXACT);
            if (s->getLayerNb() == 0)
                continue;
            ++filled;
            // Turns the class index into a tc number and records it once, however many of its
            // three platforms have layers. As c only rises, the list ends up sorted.
            if (!classesWithLayers.contains(c + 1))
                classesWithLayers << c + 1;
            QStringList above = materialsOf(s);
            // The platform name changes with p, so leaving it in would split one sequence into
            // three. There is at least one name to remove, because entries without layers were
            // skipped above.
            above.removeLast();
            ++bySequence[above.join(QLatin1Char(' '))];
        }
    }
    // Also protects the calls to first() and last() below: the expected count is above zero in
    // every row, so a sheet with no layers at all stops here.
    QCOMPARE(filled, withLayers);
    // One run of consecutive classes.
    QCOMPARE(classesWithLayers.first(), firstClass);
    QCOMPARE(classesWithLayers.last(), lastClass);
    // With distinct, rising numbers, this equality rules out gaps. For classes 4 to 8 the list
    // must hold 8 - 4 + 1 = 5 numbers.
    QCOMPARE(classesWithLayers.size(), lastClass - firstClass + 1);

    QMap<QString, int> expected;
    // Turns the text back into a map. "eb-bbsg3 gb2 gb2 x8" is cut at its last " x", giving the
    // key "eb-bbsg3 gb2 gb2" and the value 8.
    for (const QString &part : sequences.split(QStringLiteral("; "))) {
        const int x = part.lastIndexOf(QStringLiteral(" x"));
        expected.insert(part.left(x), part.mid(x + 2).toInt());
    }
    // Comparing whole maps also catches a sequence that occurs in the store but is not listed in
    // the row.
    QCOMPARE(bySequence, expected);
}

// Totals over the whole store, plus the rules that hold for every layer. It complements cells(),
// which looks at a few entries closely, because an entry lost or altered anywhere shifts one of
// these sums.
void tst_StructureDB::wholeStore()
{
    int cells = 0;
    int structures = 0;
    int withLayers = 0;
    QMap<int, int> byLayersAbove;
    QMap<int, int> byText;
    for (int r = 0; r < 2; ++r) {
        for (int f = 0; f < m_store.getNbFicheStructs(r); ++f) {
            for (int c = 0; c < m_store.getNbClassesTraf(r); ++c) {
                ++cells;
                for (int p = 0; p < 3; ++p) {
                    const Structure *s = m_store.getStruct(r, f, c, p);
                    ++structures;
                    const int n = s->getLayerNb();
                    if (n == 0)
                        continue;
                    ++withLayers;
                    // The platform is left out of the count, so a structure of four layers is
                    // entered under 3.
                    ++byLayersAbove[n - 1];
                    int text = 0;
                    // Finds the text number by comparing with each known text and stops at the
                    // first match. Number 6 is passed over here because it stands for the empty
                    // text, which is handled after the loop.
                    for (int t = 1; t <= 13 && !text; ++t) {
                        if (s->getSurfaceLayerText() == fullText(t) && t != 6)
                            text = t;
                    }
                    // A text that matches nothing is counted under 0. That key is absent from the
                    // expected map, so it makes the final comparison fail.
                    ++byText[s->getSurfaceLayerText().isEmpty() ? 6 : text];
                    // The platform: the material of the cell's place, a half-space that slides on nothing.
                    const Layer *platform = s->getLayer(n - 1);
                    QCOMPARE(platform->getMateriau(), QStringLiteral("pf%1").arg(p + 2));
                    QCOMPARE(platform->getEpaisseur(), 10.0);
                    QCOMPARE(platform->getInterface(), 0);
                    for (int i = 0; i < n; ++i) {
                        const Layer *layer = s->getLayer(i);
                        QCOMPARE(layer->getTemperature(), 15.0);
                        QCOMPARE(layer->getFrequence(), 10.0);
                        QCOMPARE(layer->getAVStdRoad()->getCritere(), 0);
                        // No library object is attached to a catalogue layer. The materials test
                        // gets back to the library through the layer's library and material
                        // numbers instead.
                        QVERIFY(!layer->getBibMat());
                    }
                }
            }
        }
    }
    // (26 + 28) sheets by 8 traffic classes make 432 cells, and three platform classes in each
    // make 1296 structures.
    QCOMPARE(cells, 432);
    QCOMPARE(structures, 1296);
    QCOMPARE(withLayers, 538);
    QCOMPARE(structures - withLayers, 758);
    // The three groups add up to the structures with layers: 214 + 297 + 27 = 538. The thirteen
    // text counts below add up to the same number.
    QCOMPARE(byLayersAbove, (QMap<int, int>{{2, 214}, {3, 297}, {4, 27}}));
    const QMap<int, int> texts{{1, 40}, {2, 99}, {3, 12}, {4, 45}, {5, 43}, {6, 85}, {7, 20},
                               {8, 98}, {9, 85}, {10, 2}, {11, 3}, {12, 3}, {13, 3}};
    QCOMPARE(byText, texts);
}

// Every structure is its entry: same texts and values, layer for layer, but for the platform's thickness and bond.
void tst_StructureDB::storeFollowsEntries()
{
    const QList<StdStructureEntry> entries = StdStructureTable::entries("couche de surface");
    for (int k = 0; k < entries.size(); ++k) {
        // Three entries to a cell, in the order of the platform classes.
        const StdStructureEntry &e = entries.at(k);
        // The entry's numbers count from 1 and getStruct counts from 0, hence the subtractions.
        // Entries 0, 1 and 2 go to platforms 0, 1 and 2 of the first cell, and entry 3 starts the
        // next cell.
        const Structure *s = m_store.getStruct(e.roadType - 1, e.fiche - 1, e.trafficClass - 1, k % 3);
        QCOMPARE(s->getTitle(), QString::fromStdString(e.title));
        QCOMPARE(s->getLayerNb(), e.materials.size());
        QCOMPARE(s->getSurfaceLayerText().toStdString(),
                 e.materials.isEmpty() ? std::string("Aucune structure disponible") : e.surfaceLayerText);
        // Stops before the last material, the platform, whose thickness and interface the store
        // sets itself to 10 m and 0. Writing the bound as i + 1 also handles an entry without
        // materials.
        for (int i = 0; i + 1 < e.materials.size(); ++i) {
            QCOMPARE(s->getLayer(i)->getMateriau().toStdString(), e.materials.at(i));
            QCOMPARE(s->getLayer(i)->getEpaisseur(), e.thicknesses.at(i));
            QCOMPARE(s->getLayer(i)->getInterface(), e.interfaces.at(i));
        }
    }
}

// Each of the 19 names resolves to its first match in the built-in libraries, with the modulus at 15 °C.
void tst_StructureDB::materials_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("library");
    QTest::addColumn<QString>("libraryName");
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("modulus"); // MPa
    QTest::addColumn<double>("nu");

    const QString c98 = QStringLiteral("Catalogue 1998");
    QTest::newRow("eb-bbsg3") << "eb-bbsg3" << 1 << "NFP98-086 2011"
                              << "bitum" << 7000.0 << 0.35;
    QTest::newRow("eme2") << "eme2" << 0 << c98 << "bitum" << 14000.0 << 0.35;
    QTest::newRow("gb2") << "gb2" << 0 << c98 << "bitum" << 9300.0 << 0.35;
    QTest::newRow("gb3") << "gb3" << 0 << c98 << "bitum" << 9300.0 << 0.35;
    QTest::newRow("gc3") << "gc3" << 0 << c98 << "trait" << 23000.0 << 0.25;
    QTest::newRow("gc4") << "gc4" << 0 << c98 << "trait" << 25000.0 << 0.25;
    QTest::newRow("gcv") << "gcv" << 0 << c98 << "trait" << 30000.0 << 0.25;
    QTest::newRow("glg") << "glg" << 0 << c98 << "trait" << 15000.0 << 0.25;
    QTest::newRow("glp") << "glp" << 0 << c98 << "trait" << 20000.0 << 0.25;
    QTest::newRow("sc2") << "sc2" << 0 << c98 << "trait" << 12000.0 << 0.25;
    QTest::newRow("sc3") << "sc3" << 0 << c98 << "trait" << 17200.0 << 0.25;
    QTest::newRow("sl2") << "sl2" << 0 << c98 << "trait" << 8500.0 << 0.25;
    QTest::newRow("sl3") << "sl3" << 0 << c98 << "trait" << 12500.0 << 0.25;
    QTest::newRow("bc2") << "bc2" << 0 << c98 << "beton" << 20000.0 << 0.25;
    QTest::newRow("bc5") << "bc5" << 0 << c98 << "beton" << 35000.0 << 0.25;
    QTest::newRow("gnt1") << "gnt1" << 0 << c98 << "gntSo" << 600.0 << 0.35;
    QTest::newRow("pf2") << "pf2" << 0 << c98 << "gntSo" << 50.0 << 0.35;
    QTest::newRow("pf3") << "pf3" << 0 << c98 << "gntSo" << 120.0 << 0.35;
    QTest::newRow("pf4") << "pf4" << 0 << c98 << "gntSo" << 200.0 << 0.35;
}

// Searches the whole store for the row's material and checks each layer that carries it, so a
// value that is wrong in a single cell is found too.
void tst_StructureDB::materials()
{
    QFETCH(QString, name);
    QFETCH(int, library);
    QFETCH(QString, libraryName);
    QFETCH(QString, type);
    QFETCH(double, modulus);
    QFETCH(double, nu);

    // Every layer of that name, wherever it stands, carries the same values.
    int found = 0;
    for (int r = 0; r < 2; ++r) {
        for (int f = 0; f < m_store.getNbFicheStructs(r); ++f) {
            for (int c = 0; c < 8; ++c) {
                for (int p = 0; p < 3; ++p) {
                    const Structure *s = m_store.getStruct(r, f, c, p);
                    for (int i = 0; i < s->getLayerNb(); ++i) {
                        const Layer *layer = s->getLayer(i);
                        if (layer->getMateriau() != name)
                            continue;
                        ++found;
                        QCOMPARE(layer->getBibNum(), library);
                        QCOMPARE(layer->getBibName(), libraryName);
                        QCOMPARE(layer->getMatType(), type);
                        QCOMPARE_NEAR(layer->getModule(), modulus, MODULUS_TOL,
                                      "integer library moduli, midway between 10 and 20 °C for the mixes");
                        QCOMPARE_NEAR(layer->getNu(), nu, 1e-12, EXACT);
                        // Follows the layer's numbers back to the library: type, library, road
                        // index and material number must lead to a material of the same name. This
                        // catches a material number that points at another entry even though the
                        // copied values look right.
                        QCOMPARE(m_library.getMat(m_library.getTypeByName(type), library, ROUTE, layer->getMatNum())
                                     ->getNom(),
                                 name);
                    }
                }
            }
        }
    }
    // Without this check a name that occurs nowhere would pass, since none of the comparisons in
    // the loop would have run.
    QVERIFY2(found > 0, "the name does not occur in the catalogue");
}

// The rows sit on both sides of the 1 m limit. The limit itself is kept, and 1.001 m is the
// nearest case that gets replaced.
void tst_StructureDB::copyIntoProject_data()
{
    QTest::addColumn<double>("source"); // m
    QTest::addColumn<double>("copied"); // m

    QTest::newRow("catalogue platform") << 10.0 << 0.1;
    QTest::newRow("exactly 1 m is kept") << 1.0 << 1.0;
    QTest::newRow("just over 1 m") << 1.001 << 0.1;
    QTest::newRow("ordinary layer") << 0.16 << 0.16;
}

// A project takes a thick layer (the catalogue's 10 m platform) as 0.1 m, and anything up to 1 m as it stands.
void tst_StructureDB::copyIntoProject()
{
    QFETCH(double, source);
    QFETCH(double, copied);

    Structure from;
    from.addLayer(0.06, 7000, 0.35, 1, "NFP98-086 2011", 0, "eb-bbsg3", "bitum", 15, 10, 1, 0);
    from.addLayer(source, 200, 0.35, 0, "Catalogue 1998", 0, "pf4", "gntSo", 15, 10, 0, 0);
    Structure project;
    project.copyMStructBP1(&from);
    QCOMPARE(project.getLayerNb(), 2);
    QCOMPARE_NEAR(project.getLayer(1)->getEpaisseur(), copied, 1e-12, EXACT);
}

// Follows a user's choice of a catalogue structure: the layers go into the project, and both the
// project's own fields and the catalogue entry have to stay as they were.
void tst_StructureDB::copyLeavesCatalogueAlone()
{
    Structure *chosen = m_store.getStruct(1, 27, 7, 2);
    Structure project;
    // These values are set before the copy and differ from those of the chosen entry (phase 2
    // against 1, CAM 0.9 against 0.0), so a copy that overwrote them would be noticed.
    project.setTitleText(QStringLiteral("Projet"));
    project.setSurfaceLayerText(QStringLiteral("bbsg 6 cm"));
    project.setPhase(2);
    project.setCAM(0.9);
    project.copyMStructBP1(chosen);

    QCOMPARE(materialsOf(&project), (QStringList{"eb-bbsg3", "bc5", "gb3", "pf4"}));
    // The first three come across unchanged; the platform's 10 m becomes 0.1 m.
    const QList<double> thicknesses{0.025, 0.16, 0.09, 0.1};
    const QList<int> libraries{2, 1, 1, 1}; // project layers count libraries from 1
    for (int i = 0; i < 4; ++i) {
        QCOMPARE_NEAR(project.getLayer(i)->getEpaisseur(), thicknesses.at(i), THICKNESS_TOL, EXACT);
        QCOMPARE(project.getLayer(i)->getBibNum(), libraries.at(i));
        QCOMPARE(project.getLayer(i)->getInterface(), chosen->getLayer(i)->getInterface());
    }
    // The project keeps its own texts, phase and CAM.
    QCOMPARE(project.getTitle(), QStringLiteral("Projet"));
    QCOMPARE(project.getSurfaceLayerText(), QStringLiteral("bbsg 6 cm"));
    QCOMPARE(project.getPhase(), 2);
    QCOMPARE(project.getCAM(), 0.9);
    // The catalogue structure is read, never changed.
    QCOMPARE(chosen->getLayerNb(), 4);
    QCOMPARE(chosen->getLayer(3)->getEpaisseur(), 10.0);
    // Still the store's own numbering, where the project now has 2 for the same layer. A copy that
    // shifted the number in the source would fail here.
    QCOMPARE(chosen->getLayer(0)->getBibNum(), 1);
}

// What the screens see of the type: five operations in this order and nothing else.
void tst_StructureDB::interfaceTable()
{
    const QMetaObject *meta = m_store.metaObject();
    QCOMPARE(QByteArray(meta->className()), QByteArray("StructureDB"));
    QCOMPARE(meta->superClass(), &QObject::staticMetaObject);
    // The offset skips what is inherited from QObject, so only the methods the class itself adds
    // are counted.
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 5);
    QCOMPARE(meta->propertyCount() - meta->propertyOffset(), 0);
    QCOMPARE(meta->enumeratorCount() - meta->enumeratorOffset(), 0);
    QCOMPARE(meta->classInfoCount() - meta->classInfoOffset(), 0);
    QCOMPARE(meta->constructorCount(), 0);
    const QList<QByteArray> signatures{"getStruct(int,int,int,int)", "getNomStruct(int,int)", "getNbFicheStructs(int)",
                                       "getNbClassesTraf(int)", "getNomClassTraf(int,int)"};
    const QList<QByteArray> results{"Structure*", "QString", "int", "int", "QString"};
    for (int i = 0; i < 5; ++i) {
        const QMetaMethod method = meta->method(meta->methodOffset() + i);
        QCOMPARE(method.methodSignature(), signatures.at(i));
        QCOMPARE(QByteArray(method.typeName()), results.at(i));
        // Method means an invokable function; turning one of them into a slot or signal would give
        // another type and fail.
        QCOMPARE(method.methodType(), QMetaMethod::Method);
        QCOMPARE(method.access(), QMetaMethod::Public);
    }
    QCOMPARE(m_store.qt_metacast("StructureDB"), static_cast<void *>(&m_store));

    QString name;
    // Calls by name with network 1 and sheet 25, as a caller without the C++ type would. The
    // answer must match what names() expects for the same indices.
    QVERIFY(QMetaObject::invokeMethod(&m_store, "getNomStruct", Q_RETURN_ARG(QString, name), Q_ARG(int, 1),
                                      Q_ARG(int, 25)));
    QCOMPARE(name, QStringLiteral("fiche 26 gb3/gnt"));
}

// The sheet and traffic-class names are translated once, when the catalogue is filled: a catalogue filled in French
// keeps its French names when the English interface is chosen afterwards, and one filled under English keeps the
// English names when the language goes. Only the out-of-range answer is translated at the call. The surface heading
// is written into the structures at the fill as well.
void tst_StructureDB::namesFixedAtFill()
{
    // Being local, it also leaves the application when a failed comparison ends the test early,
    // because QTranslator removes itself when destroyed. The tests that follow therefore still see
    // the French texts.
    FakeEnglish english;
    QVERIFY(QCoreApplication::installTranslator(&english));
    // The shared store was filled before this translator was installed, so its names stay French
    // while the error answer already changes.
    QCOMPARE(m_store.getNomStruct(0, 0), QStringLiteral("fiche 1 gb2/gb2"));
    QCOMPARE(m_store.getNomStruct(1, 27), QStringLiteral("experimental bac/gb3"));
    QCOMPARE(m_store.getNomClassTraf(1, 7), QStringLiteral("tc8-20: 43.5 < NPL"));
    QCOMPARE(m_store.getNomStruct(0, 26), QStringLiteral("EN Erreur"));
    QCOMPARE(m_store.getNomClassTraf(0, 8), QStringLiteral("EN Erreur"));

    MaterialDB library;
    StructureDB store;
    store.setMaterialDB(&library);
    // Filled while the translator is active, so the English texts are the ones kept.
    store.initStructDB();
    QCOMPARE(store.getNomStruct(0, 0), QStringLiteral("EN fiche 1 gb2/gb2"));
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(store.getNomStruct(0, 0), QStringLiteral("EN fiche 1 gb2/gb2"));
    QCOMPARE(store.getNomStruct(1, 25), QStringLiteral("EN fiche 26 gb3/gnt"));
    QCOMPARE(store.getNomStruct(1, 27), QStringLiteral("EN experimental bac/gb3"));
    QCOMPARE(store.getNomClassTraf(0, 0), QStringLiteral("EN tc1-30: NPL < 0.5"));
    QCOMPARE(store.getNomClassTraf(1, 7), QStringLiteral("EN tc8-20: 43.5 < NPL"));
    // Class index 3 is tc4, the first class of this sheet that has layers. A title-only cell such
    // as tc1 would carry the sentence for a missing structure and no heading.
    QVERIFY(store.getStruct(0, 0, 3, 0)->getSurfaceLayerText().startsWith(QStringLiteral("EN couche de surface\n- ")));
    QCOMPARE(store.getNomStruct(0, 26), QStringLiteral("Erreur"));
    QCOMPARE(m_store.getNomStruct(0, 0), QStringLiteral("fiche 1 gb2/gb2"));
}

// A material name the library does not know costs only its own layer: the entry is still stored,
// and the problem is reported on standard output. The test fills a store of its own because the
// added entry stays in its cell.
void tst_StructureDB::unknownMaterialSkipsLayer()
{
    MaterialDB library;
    StructureDB store;
    store.setMaterialDB(&library);
    store.initStructDB();
    // Started after the fill, so the captured text comes from addStruct alone.
    StdoutCapture out;
    // The numbers 1, 1, 1 count from 1 and mean cell (0, 0, 0). The platform is given 0.0 m and
    // interface 1 on purpose, so that the values checked below can only come from the store's own
    // rule for the last layer.
    store.addStruct(1, 1, 1, "1 : gb2/gb2", "", {"eb-bbsg3", "beton inconnu", "pf2"}, {0.06, 0.2, 0.0}, {1, 1, 1}, 0,
                    0.8);
    const QString trace = QString::fromUtf8(out.finish());
    QVERIFY2(trace.contains(QStringLiteral("beton inconnu")), qPrintable(trace));

    // It joins its cell after the three platform classes.
    Structure *added = store.getStruct(0, 0, 0, 3);
    QCOMPARE(materialsOf(added), (QStringList{"eb-bbsg3", "pf2"}));
    // The platform has moved up from position 2 to 1 because a layer was skipped, and it still
    // gets the platform's thickness and bond.
    QCOMPARE(added->getLayer(1)->getEpaisseur(), 10.0);
    QCOMPARE(added->getLayer(1)->getInterface(), 0);
}

// Each call has one number outside the cells: network 3, sheet 27 where network 1 has 26, class 9,
// and sheet 0 where counting starts at 1. The material is a known one, so the position is the only
// ground for refusal.
void tst_StructureDB::entryOutsideCellsDropped()
{
    const int children = m_store.children().size();
    StdoutCapture out;
    m_store.addStruct(3, 1, 1, "x", "", {"pf2"}, {0.0}, {1}, 0, 0.0);
    m_store.addStruct(1, 27, 1, "x", "", {"pf2"}, {0.0}, {1}, 0, 0.0);
    m_store.addStruct(2, 1, 9, "x", "", {"pf2"}, {0.0}, {1}, 0, 0.0);
    m_store.addStruct(1, 0, 1, "x", "", {"pf2"}, {0.0}, {1}, 0, 0.0);
    QVERIFY(!out.finish().isEmpty());
    // A refused entry must leave no structure behind as a child of the store, which also keeps the
    // shared store unchanged for other tests.
    QCOMPARE(m_store.children().size(), children);
}

// Filling without a library still builds the cells and their titles and reports the problem on
// standard output. The cell read here has four layers when a library is set.
void tst_StructureDB::withoutLibraryNoLayers()
{
    StructureDB store;
    StdoutCapture out;
    store.initStructDB();
    QVERIFY(!out.finish().isEmpty());
    QCOMPARE(store.getStruct(1, 27, 7, 2)->getLayerNb(), 0);
    QCOMPARE(store.getStruct(1, 27, 7, 2)->getTitle(), QStringLiteral("experimental : bac/gb3"));
}

// A second fill must neither add entries nor replace the stored structures, since callers may hold
// pointers to them.
void tst_StructureDB::secondInitChangesNothing()
{
    MaterialDB library;
    StructureDB store;
    store.setMaterialDB(&library);
    store.initStructDB();
    const int children = store.children().size();
    Structure *last = store.getStruct(1, 27, 7, 2);
    store.initStructDB();
    QCOMPARE(store.children().size(), children);
    QCOMPARE(store.getNbFicheStructs(1), 28);
    QCOMPARE(store.getStruct(1, 27, 7, 2), last);
    // Position 3 of the cell has to be out of range still; a second fill that appended its entries
    // would have put one there. This read comes after the child count is compared, because an
    // out-of-range read itself adds a child.
    QCOMPARE(store.getStruct(1, 27, 7, 3)->getLayerNb(), 0);
}

// Runs the tests under a QCoreApplication, which needs no display and is enough for installing
// translators. The include that follows brings in the meta-object code for the test class, which
// is needed here because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_StructureDB)
#include "tst_structuredb.moc"
