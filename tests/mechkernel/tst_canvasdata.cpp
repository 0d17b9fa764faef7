// Curve store: insertion and refusals, displayed set and bounding box, clipping to a rectangle, names and units,
// and the per-criterion maxima read by the airfield summary.
#include "canvasdata.h"
#include "closeenough.h"
#include "stdoutcapture.h"

#include <QtTest>

#include <limits>

using Points = QList<double>;

namespace {

// Exercises CanvasData through its public methods, comparing stored values, return values and
// console text. Curves enter with ajouterFonction and stay hidden until addFctAffich shows them;
// showing and hiding update the bounding box, while the clipped copies wait for the next
// updatePFunct. getX and getNbP take the index of a curve in the store, whereas getXP and getNbPP
// take its rank among the displayed curves. tabulateCriterionMaxima reads the stored curves in
// insertion order, shown or not. Each test builds its own store, so no curve passes from one test
// to another.
const QString REFUSED =
    QStringLiteral("CanvasData::ajouterFonction : Les listes n'ont pas la même taille, insertions annulées");

// Coordinates are copied or come from one subtraction and one product of short decimals: 1e-12 separates a right
// value from a wrong one by many orders of magnitude.
const double TOL = 1e-12;
// Goes into the failure text of QCOMPARE_NEAR, to say why so small a tolerance is enough.
const char *const ROUNDING = "copies, or one subtraction and one product of short decimals: rounding only";

QString describe(const Points &p)
{
    QStringList s;
    // With 17 significant digits two different doubles print differently, so a mismatch of one
    // rounding is visible in the failure text.
    for (double v : p)
        s << QString::number(v, 'g', 17);
    return QLatin1Char('[') + s.join(QLatin1String(", ")) + QLatin1Char(']');
}

// A void helper so that the checks may return on failure: the caller asks QTest::currentTestFailed() afterwards.
void checkPoints(const char *axis, const Points &got, const Points &expected)
{
    // Returns on a length mismatch, so the loop below does not index expected past its end.
    QVERIFY2(got.size() == expected.size(),
             qPrintable(QStringLiteral("%1: %2 expected %3").arg(axis, describe(got), describe(expected))));
    for (int i = 0; i < got.size(); ++i)
        QCOMPARE_NEAR(
            got.at(i), expected.at(i), TOL,
            qPrintable(QStringLiteral("%1 of point %2 in %3; %4").arg(axis).arg(i).arg(describe(got), ROUNDING)));
}

} // namespace

class TestCanvasData : public QObject
{
    Q_OBJECT

private slots:
    void constructsEmpty();
    void ajouterFonctionRefuses_data();
    void ajouterFonctionRefuses();
    void ajouterFonctionKeepsCurves();
    void boxFollowsDisplayedCurves();
    void displayRefusals();
    void boxOfOnePointAndNaN();
    void updateMinMaxOnEmptyStore();
    void clipping_data();
    void clipping();
    void clippedCopiesFollowDisplayRank();
    void clippingRefusesBadBounds_data();
    void clippingRefusesBadBounds();
    void clippedGettersOutOfRange();
    void namesAndUnits_data();
    void namesAndUnits();
    void namesOutOfRange();
    void criterionMaxima();
    void criterionMaximaZeroReference();
};

void TestCanvasData::constructsEmpty()
{
    CanvasData store;
    QCOMPARE(store.getNbFct(), 0);
    QCOMPARE(store.getNbFctAffich(), 0);
    // A store that has not displayed a curve yet has the box 0 .. 0, unlike the 0 .. 0.1 that is
    // set once the last displayed curve is hidden.
    QCOMPARE(store.getMinX(), 0.0);
    QCOMPARE(store.getMaxZ(), 0.0);
    QCOMPARE(store.getDX(), 0.0);
    QCOMPARE(store.getNbP(0), 0);
    QCOMPARE(store.getNbPP(0), 0);
}

void TestCanvasData::ajouterFonctionRefuses_data()
{
    QTest::addColumn<Points>("x");
    QTest::addColumn<Points>("y");
    QTest::addColumn<Points>("z");
    // Chooses the form of ajouterFonction that receives the lists; z is ignored when this is
    // false.
    QTest::addColumn<bool>("withZ");

    QTest::newRow("y shorter") << Points{0, 1} << Points{0} << Points{} << false;
    QTest::newRow("y longer") << Points{0} << Points{0, 1} << Points{} << false;
    QTest::newRow("both empty") << Points{} << Points{} << Points{} << false;
    QTest::newRow("z shorter") << Points{0, 1} << Points{0, 1} << Points{0} << true;
    QTest::newRow("all empty, with z") << Points{} << Points{} << Points{} << true;
}

void TestCanvasData::ajouterFonctionRefuses()
{
    QFETCH(Points, x);
    QFETCH(Points, y);
    QFETCH(Points, z);
    QFETCH(bool, withZ);

    CanvasData store;
    // An accepted curve goes in first, so that the checks after the refusal show the store keeping
    // its content and not merely staying empty.
    store.ajouterFonction(QStringLiteral("kept"), {1.0}, {2.0});
    StdoutCapture out;
    if (withZ)
        store.ajouterFonction(QStringLiteral("refused"), x, y, z);
    else
        store.ajouterFonction(QStringLiteral("refused"), x, y);
    QCOMPARE(out.text(), REFUSED + QLatin1Char('\n'));
    QCOMPARE(store.getNbFct(), 1);
    QCOMPARE(store.getNomFct(0), QStringLiteral("kept"));
}

void TestCanvasData::ajouterFonctionKeepsCurves()
{
    CanvasData store;
    store.ajouterFonction(QStringLiteral("a"), {0.0, 1.0, 2.0}, {5.0, 6.0, 7.0});
    store.ajouterFonction(QStringLiteral("b"), {3.0}, {4.0}, {9.0});
    QCOMPARE(store.getNbFct(), 2);
    QCOMPARE(store.getNbFctAffich(), 0);
    QCOMPARE(store.getNbP(0), 3);
    QCOMPARE(store.getNbP(1), 1);
    QCOMPARE(store.getX(0, 2), 2.0);
    QCOMPARE(store.getY(0, 1), 6.0);
    QCOMPARE(store.getZ(0, 1), 0.0); // the three-list form fills Z with zeros
    QCOMPARE(store.getZ(1, 0), 9.0);
    // Out-of-range points read as 0 instead of reading outside the lists.
    QCOMPARE(store.getX(0, 3), 0.0);
    QCOMPARE(store.getY(5, 0), 0.0);
    QCOMPARE(store.getZ(-1, 0), 0.0);
    QCOMPARE(store.getNbP(2), 0);
    QCOMPARE(store.getNbP(-1), 0);
    // Adding a curve neither shows it nor touches the box.
    QCOMPARE(store.getMaxX(), 0.0);
}

void TestCanvasData::boxFollowsDisplayedCurves()
{
    CanvasData store;
    store.ajouterFonction(QStringLiteral("first"), {1.0, 3.0, 2.0}, {-1.0, 4.0, 0.5}, {0.0, 2.0, -2.0});
    store.ajouterFonction(QStringLiteral("second"), {-5.0, 10.0}, {0.0, 1.0});

    QVERIFY(store.addFctAffich(0));
    QCOMPARE(store.getNbFctAffich(), 1);
    // The points are not sorted, so the extremes come from different ones: X from points 0 and 1,
    // Z from points 2 and 1.
    QCOMPARE(store.getMinX(), 1.0);
    QCOMPARE(store.getMaxX(), 3.0);
    QCOMPARE(store.getMinY(), -1.0);
    QCOMPARE(store.getMaxY(), 4.0);
    QCOMPARE(store.getMinZ(), -2.0);
    QCOMPARE(store.getMaxZ(), 2.0);
    QCOMPARE(store.getDX(), 2.0);
    QCOMPARE(store.getDY(), 5.0);
    QCOMPARE(store.getDZ(), 4.0);

    QVERIFY(store.addFctAffich(1));
    QCOMPARE(store.getNbFctAffich(), 2);
    // The box is the union of both curves: X now comes from the second, -5 .. 10, while Y stays
    // with the first, -1 .. 4, because the second spans just 0 .. 1.
    QCOMPARE(store.getMinX(), -5.0);
    QCOMPARE(store.getMaxX(), 10.0);
    QCOMPARE(store.getMinY(), -1.0);
    QCOMPARE(store.getMaxY(), 4.0);
    QCOMPARE(store.getDX(), 15.0);

    store.rmvFctAffich(1);
    QCOMPARE(store.getNbFctAffich(), 1);
    // The box has to shrink again, which takes a new pass over the curves still shown: widening
    // alone could not undo -5 .. 10.
    QCOMPARE(store.getMinX(), 1.0);
    QCOMPARE(store.getMaxX(), 3.0);
    QCOMPARE(store.getDZ(), 4.0);

    // Hiding the first while the second is shown rebuilds the box from the second alone.
    QVERIFY(store.addFctAffich(1));
    store.rmvFctAffich(0);
    QCOMPARE(store.getMinX(), -5.0);
    QCOMPARE(store.getMaxY(), 1.0);
    QCOMPARE(store.getMinZ(), 0.0);

    store.rmvFctAffich(1);
    QCOMPARE(store.getNbFctAffich(), 0);
    for (double v : {store.getMinX(), store.getMinY(), store.getMinZ()})
        QCOMPARE(v, 0.0);
    // With nothing shown the minima are 0 and the maxima 0.1, which leaves widths of 0.1 instead
    // of 0.
    for (double v : {store.getMaxX(), store.getMaxY(), store.getMaxZ(), store.getDX(), store.getDY(), store.getDZ()})
        QCOMPARE_NEAR(v, 0.1, TOL, "the empty-display box 0 .. 0.1; its widths one subtraction");
}

void TestCanvasData::displayRefusals()
{
    CanvasData store;
    store.ajouterFonction(QStringLiteral("a"), {0.0, 1.0}, {0.0, 1.0});
    store.ajouterFonction(QStringLiteral("b"), {0.0, 2.0}, {0.0, 2.0});
    QVERIFY(store.addFctAffich(0));
    {
        // The inner scope ends this capture before the next one begins, which then holds the
        // output of the hiding calls alone.
        StdoutCapture out;
        // Three causes of refusal: a curve already shown, an index equal to the number of curves,
        // and a negative index. The text gives the index, then the number of curves.
        QVERIFY(!store.addFctAffich(0));
        QVERIFY(!store.addFctAffich(2));
        QVERIFY(!store.addFctAffich(-1));
        const QString prefix =
            QStringLiteral("L'ajout de la fonction a la liste des fonctions a afficher n'a pas pu etre effectue ");
        QCOMPARE(out.text(), prefix + QStringLiteral("0 / 2\n") + prefix + QStringLiteral("2 / 2\n") + prefix +
                                 QStringLiteral("-1 / 2\n"));
    }
    QCOMPARE(store.getNbFctAffich(), 1);

    // Hiding a hidden or missing curve changes nothing, the count and the box included.
    StdoutCapture out;
    store.rmvFctAffich(1);
    store.rmvFctAffich(7);
    QCOMPARE(out.text(), QString());
    QCOMPARE(store.getNbFctAffich(), 1);
    QCOMPARE(store.getMaxX(), 1.0);
}

void TestCanvasData::boxOfOnePointAndNaN()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CanvasData store;
    // Equal points make a box of zero width, which is kept as it is: the 0 .. 0.1 box is for an
    // empty display.
    store.ajouterFonction(QStringLiteral("dot"), {2.0, 2.0, 2.0}, {-3.0, -3.0, -3.0});
    store.ajouterFonction(QStringLiteral("nan"), {1.0, nan, 4.0}, {0.0, nan, 1.0});
    QVERIFY(store.addFctAffich(0));
    QCOMPARE(store.getMinX(), 2.0);
    QCOMPARE(store.getMaxX(), 2.0);
    QCOMPARE(store.getDX(), 0.0);
    QCOMPARE(store.getDY(), 0.0);
    QVERIFY(store.addFctAffich(1));
    // Comparisons with NaN are false, so a NaN taken as the starting extreme would stay there. The
    // middle point has to be passed over: X comes from 1 and 4, and Y joins the -3 of the first
    // curve to the 1 of the second.
    QCOMPARE(store.getMinX(), 1.0);
    QCOMPARE(store.getMaxX(), 4.0);
    QCOMPARE(store.getMinY(), -3.0);
    QCOMPARE(store.getMaxY(), 1.0);
}

void TestCanvasData::updateMinMaxOnEmptyStore()
{
    CanvasData store;
    // There is no curve 0 here, and the call still has to set the empty-display box rather than
    // read a missing curve.
    store.updateMinMax(0, false);
    QCOMPARE_NEAR(store.getMaxX(), 0.1, TOL, "the empty-display box 0 .. 0.1; its widths one subtraction");
    QCOMPARE_NEAR(store.getDY(), 0.1, TOL, "the empty-display box 0 .. 0.1; its widths one subtraction");
    store.updateMinMax(3, true); // no such curve: the box stays
    QCOMPARE_NEAR(store.getMaxZ(), 0.1, TOL, "the empty-display box 0 .. 0.1; its widths one subtraction");
}

void TestCanvasData::clipping_data()
{
    QTest::addColumn<Points>("x");
    QTest::addColumn<Points>("y");
    QTest::addColumn<Points>("z");
    QTest::addColumn<Points>("box");
    QTest::addColumn<Points>("cx");
    QTest::addColumn<Points>("cy");
    QTest::addColumn<Points>("cz");

    // Order of the bounds: lowest X, highest X, lowest Y, highest Y, as updatePFunct takes them.
    const Points unit{0.0, 10.0, 0.0, 10.0};
    QTest::newRow("inside, Z kept") << Points{1, 2, 3} << Points{1, 5, 9} << Points{7, 8, 9} << unit << Points{1, 2, 3}
                                    << Points{1, 5, 9} << Points{7, 8, 9};
    QTest::newRow("on the bounds counts as inside")
        << Points{0, 10} << Points{0, 10} << Points{1, 2} << unit << Points{0, 10} << Points{0, 10} << Points{1, 2};
    // The slope is (7 - 2) / (15 - 5) = 0.5, so at x = 10 the curve is at 2 + 5 * 0.5 = 4.5. A
    // point made by a cut gets Z = 0, not a value between 3 and 4.
    QTest::newRow("exit across the right edge")
        << Points{5, 15} << Points{2, 7} << Points{3, 4} << unit << Points{5, 10} << Points{2, 4.5} << Points{3, 0};
    QTest::newRow("exit across the left edge")
        << Points{5, -5} << Points{5, 0} << Points{3, 4} << unit << Points{5, 0} << Points{5, 2.5} << Points{3, 0};
    // A vertical segment has no finite slope, so x has to stay 4 while y is cut to 10.
    QTest::newRow("vertical exit across the top")
        << Points{4, 4} << Points{5, 20} << Points{1, 1} << unit << Points{4, 4} << Points{5, 10} << Points{1, 0};
    // The slope is -2, so the cut at x = 10 gives y = -5, still below the box. A second cut at y =
    // 0 is needed, at x = 5 + 5 / 2 = 7.5.
    QTest::newRow("exit across the bottom after the X step")
        << Points{5, 20} << Points{5, -25} << Points{1, 1} << unit << Points{5, 7.5} << Points{5, 0} << Points{1, 0};
    // The slope is 0.4, so the curve enters at x = 0 with y = 4. No later segment follows to add
    // the inner end, so this one has to give both points.
    QTest::newRow("entry as the last segment")
        << Points{-10, 5} << Points{0, 6} << Points{2, 6} << unit << Points{0, 5} << Points{4, 6} << Points{0, 6};
    // The point (5, 6) ends the entering segment and starts the next one, and must appear once.
    QTest::newRow("entry, then inside") << Points{-10, 5, 6} << Points{0, 6, 6} << Points{2, 6, 7} << unit
                                        << Points{0, 5, 6} << Points{4, 6, 6} << Points{0, 6, 7};
    // Neither end is kept, yet the segment gives two cut points; a test of the ends alone would
    // drop it.
    QTest::newRow("crossing with both ends outside")
        << Points{-10, 20} << Points{5, 5} << Points{1, 1} << unit << Points{0, 10} << Points{5, 5} << Points{0, 0};
    // On the line x + y = 12 the top edge y = 10 is met at x = 2 and the right edge x = 10 at y =
    // 2.
    QTest::newRow("diagonal crossing through top and right")
        << Points{0, 12} << Points{12, 0} << Points{1, 1} << Points{0, 10, 0, 10} << Points{2, 10} << Points{10, 2}
        << Points{0, 0};
    // The middle segment runs along y = 15, above the box, and adds nothing, so the copy goes
    // straight from the cut (2, 10) to the cut (8, 10).
    QTest::newRow("leaves and comes back") << Points{2, 2, 8, 8} << Points{5, 15, 15, 5} << Points{1, 2, 3, 4} << unit
                                           << Points{2, 2, 8, 8} << Points{5, 10, 10, 5} << Points{1, 0, 0, 4};
    QTest::newRow("outside beyond one edge")
        << Points{11, 12, 15} << Points{1, 5, 9} << Points{0, 0, 0} << unit << Points{} << Points{} << Points{};
    // On the line y = x + 11 the left edge x = 0 is met at y = 11, above the box. The segment
    // misses the corner (0, 10) although its ends lie beyond two different edges.
    QTest::newRow("outside, passing a corner")
        << Points{-5, 5} << Points{6, 16} << Points{0, 0} << Points{0, 10, 0, 10} << Points{} << Points{} << Points{};
    // A single point forms no segment, so its copy is empty even though the point lies inside the
    // box.
    QTest::newRow("one point inside") << Points{1} << Points{1} << Points{1} << unit << Points{} << Points{}
                                      << Points{};
}

void TestCanvasData::clipping()
{
    QFETCH(Points, x);
    QFETCH(Points, y);
    QFETCH(Points, z);
    QFETCH(Points, box);
    QFETCH(Points, cx);
    QFETCH(Points, cy);
    QFETCH(Points, cz);

    CanvasData store;
    store.ajouterFonction(QStringLiteral("c"), x, y, z);
    QVERIFY(store.addFctAffich(0));
    store.updatePFunct(box.at(0), box.at(1), box.at(2), box.at(3));
    QCOMPARE(store.getNbPP(0), cx.size());
    // The size calculated for a rank must agree with the length of the copy that updatePFunct
    // stored for it.
    QCOMPARE(store.calcPFunctSize(0), cx.size());
    Points gx, gy, gz;
    for (int j = 0; j < store.getNbPP(0); ++j) {
        gx << store.getXP(0, j);
        gy << store.getYP(0, j);
        gz << store.getZP(0, j);
    }
    checkPoints("x", gx, cx);
    if (QTest::currentTestFailed())
        return;
    checkPoints("y", gy, cy);
    if (QTest::currentTestFailed())
        return;
    checkPoints("z", gz, cz);
}

void TestCanvasData::clippedCopiesFollowDisplayRank()
{
    CanvasData store;
    store.ajouterFonction(QStringLiteral("c0"), {1.0, 2.0}, {1.0, 2.0});
    store.ajouterFonction(QStringLiteral("outside"), {20.0, 30.0}, {1.0, 2.0});
    store.ajouterFonction(QStringLiteral("c2"), {3.0, 4.0, 5.0}, {3.0, 4.0, 5.0});
    // The curves are shown in the order 2, 0, but the ranks follow the store: rank 0 is c0 with
    // two points and rank 1 is c2 with three.
    QVERIFY(store.addFctAffich(2));
    QVERIFY(store.addFctAffich(0));
    store.updatePFunct(0.0, 10.0, 0.0, 10.0);
    QCOMPARE(store.getNbPP(0), 2);
    QCOMPARE(store.getXP(0, 1), 2.0);
    QCOMPARE(store.getNbPP(1), 3);
    QCOMPARE(store.getXP(1, 0), 3.0);
    QCOMPARE(store.getNbPP(2), 0);

    // A curve wholly outside keeps its rank with an empty copy.
    QVERIFY(store.addFctAffich(1));
    store.updatePFunct(0.0, 10.0, 0.0, 10.0);
    QCOMPARE(store.getNbPP(0), 2);
    QCOMPARE(store.getNbPP(1), 0);
    QCOMPARE(store.getNbPP(2), 3);

    // Showing or hiding leaves the copies as they are until the next clipping.
    store.rmvFctAffich(0);
    // Rank 2 still answers with the three points of c2, although two curves are left on display.
    QCOMPARE(store.getNbPP(2), 3);
    store.updatePFunct(0.0, 10.0, 0.0, 10.0);
    // The ranks have moved down: rank 0 is now the outside curve with its empty copy, and rank 1
    // is c2.
    QCOMPARE(store.getNbPP(0), 0);
    QCOMPARE(store.getNbPP(1), 3);
    QCOMPARE(store.getNbPP(2), 0);
}

void TestCanvasData::clippingRefusesBadBounds_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<Points>("box");
    QTest::addColumn<QString>("second");
    QTest::newRow("bxmin = bxmax") << Points{1, 1, 0, 10} << QStringLiteral("bxmin : 1 bxmax : 1 bymin : 0 bymax : 10");
    QTest::newRow("y reversed") << Points{0, 10, 5, -5} << QStringLiteral("bxmin : 0 bxmax : 10 bymin : 5 bymax : -5");
    // A test written as max <= min is false for NaN and would let this row through; the bounds are
    // acceptable when max > min holds.
    QTest::newRow("NaN bound") << Points{0, nan, 0, 10} << QStringLiteral("bxmin : 0 bxmax : nan bymin : 0 bymax : 10");
}

void TestCanvasData::clippingRefusesBadBounds()
{
    QFETCH(Points, box);
    QFETCH(QString, second);
    CanvasData store;
    store.ajouterFonction(QStringLiteral("c"), {1.0, 2.0}, {1.0, 2.0});
    QVERIFY(store.addFctAffich(0));
    // A valid clipping comes first, so that the last check can tell a copy that was kept from one
    // that was emptied.
    store.updatePFunct(0.0, 10.0, 0.0, 10.0);
    StdoutCapture out;
    store.updatePFunct(box.at(0), box.at(1), box.at(2), box.at(3));
    QCOMPARE(out.text(),
             QStringLiteral("CanvasData::updatePFunct : Probleme sur bornes\n") + second + QLatin1Char('\n'));
    QCOMPARE(store.getNbPP(0), 2);
}

void TestCanvasData::clippedGettersOutOfRange()
{
    CanvasData store;
    store.ajouterFonction(QStringLiteral("c"), {1.0, 2.0}, {1.0, 2.0});
    QVERIFY(store.addFctAffich(0));
    store.updatePFunct(0.0, 10.0, 0.0, 10.0);
    StdoutCapture out;
    // Three ways to miss: a point past the end of the copy, a rank past the displayed curves, and
    // a negative rank.
    QCOMPARE(store.getYP(0, 2), 0.0);
    QCOMPARE(store.getZP(1, 0), 0.0);
    QCOMPARE(store.getYP(-1, 0), 0.0);
    QCOMPARE(out.text(), QString()); // only getXP reports
    StdoutCapture outX;
    QCOMPARE(store.getXP(0, 2), 0.0);
    QCOMPARE(store.getXP(1, 0), 0.0);
    const QString line = QStringLiteral("CanvasData:getXp paramètre index des listes incorrectes\n");
    QCOMPARE(outX.text(), line + line);
    QCOMPARE(store.getNbPP(-1), 0);
}

void TestCanvasData::namesAndUnits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("admissible");
    // The unit follows a piece of the name: Epsi gives µ and Sigma gives MPa, while VA marks an
    // admissible curve.
    QTest::newRow("strain") << QStringLiteral("EpsiT") << QStringLiteral(" (µ)") << false;
    QTest::newRow("stress") << QStringLiteral("SigmaZ jumelage") << QStringLiteral(" (MPa)") << false;
    QTest::newRow("admissible strain") << QStringLiteral("VA 2 EpsiZ") << QStringLiteral(" (µ)") << true;
    QTest::newRow("admissible stress") << QStringLiteral("VA 1 SigmaT") << QStringLiteral(" (MPa)") << true;
    // Sigma stands first in this name, so the strain unit comes from the order of the tests and
    // not from the position in the name.
    QTest::newRow("strain wins over stress") << QStringLiteral("SigmaEpsi") << QStringLiteral(" (µ)") << false;
    QTest::newRow("neither") << QStringLiteral("damage") << QString() << false;
    QTest::newRow("case-sensitive") << QStringLiteral("epsi va") << QString() << false;
}

void TestCanvasData::namesAndUnits()
{
    QFETCH(QString, name);
    QFETCH(QString, unit);
    QFETCH(bool, admissible);
    CanvasData store;
    store.ajouterFonction(name, {0.0}, {0.0});
    QCOMPARE(store.getNomFct(0), name);
    QCOMPARE(store.getUnit(0), unit);
    QCOMPARE(store.isAVFunct(0), admissible);
}

void TestCanvasData::namesOutOfRange()
{
    CanvasData store;
    store.ajouterFonction(QStringLiteral("VA 1 EpsiT"), {0.0}, {0.0});
    StdoutCapture out;
    QCOMPARE(store.getNomFct(1), QStringLiteral("erreur"));
    QVERIFY(!store.isAVFunct(-2));
    // An index without a curve gives an empty unit and prints nothing: the expected text has two
    // lines for three calls.
    QCOMPARE(store.getUnit(4), QString());
    QCOMPARE(
        out.text(),
        QStringLiteral("CanvasData::getNomFct(int i) : pas de fonction a l'indice selectionne : i= 1, nbFct= 1\n"
                       "CanvasData::isAVFunct(int i) : pas de fonction a l'indice selectionne : i= -2, nbFct= 1\n"));
}

void TestCanvasData::criterionMaxima()
{
    // Two criteria of four curves (k = 1): two reference curves, then the two curves of item 1.
    CanvasData store;
    store.ajouterFonction(QStringLiteral("ref0 a"), {1.0, 4.0, 2.0}, {0, 0, 0});
    store.ajouterFonction(QStringLiteral("ref1 a"), {-1.0, -2.0, 3.0}, {0, 0, 0});
    // Neither 10 nor 30 is the value expected. An item is read at the point where its reference
    // curve peaks, here point 1 with 4, which gives the value 2 and the ratio 2 / 4 = 0.5.
    store.ajouterFonction(QStringLiteral("item a0"), {10.0, 2.0, 30.0}, {0, 0, 0});
    store.ajouterFonction(QStringLiteral("item a1"), {7.0, 8.0, 1.5}, {0, 0, 0});
    store.ajouterFonction(QStringLiteral("ref0 b"), {5.0, 5.0}, {0, 0});
    store.ajouterFonction(QStringLiteral("ref1 b"), {0.5, 0.25}, {0, 0});
    store.ajouterFonction(QStringLiteral("item b0"), {2.5, 9.0}, {0, 0});
    store.ajouterFonction(QStringLiteral("item b1"), {0.125, 1.0}, {0, 0});
    // A ninth curve does not make a third criterion.
    store.ajouterFonction(QStringLiteral("extra"), {100.0}, {0});

    // A criterion takes 2 + 2 * k = 4 curves, so nine curves make two whole criteria. The table is
    // indexed by item, criterion and curve, and the innermost list holds the value and its ratio
    // to the reference.
    const CanvasData::CriterionMaxima r = store.tabulateCriterionMaxima(1);
    QCOMPARE(r.size(), 4);
    for (const auto &entry : r)
        QCOMPARE(entry.size(), 2);

    struct Expected
    {
        int item, criterion, curve;
        double value, ratio;
    };
    // Item 0 is the reference pair, with ratio 1. For item 1, criterion 1, curve 1, the reference
    // peaks with 0.5 at point 0, where the item has 0.125, hence the ratio 0.25.
    const QList<Expected> expected{
        {0, 0, 0, 4.0, 1.0},    {0, 0, 1, 3.0, 1.0}, {1, 0, 0, 2.0, 0.5}, {1, 0, 1, 1.5, 0.5},
        {0, 1, 0, 5.0, 1.0},    {0, 1, 1, 0.5, 1.0}, {1, 1, 0, 2.5, 0.5}, // first of two equal maxima
        {1, 1, 1, 0.125, 0.25}, {2, 0, 0, 0.0, 0.0}, {3, 1, 1, 0.0, 0.0},
    };
    for (const Expected &e : expected) {
        const QList<double> &pair = r.at(e.item).at(e.criterion).at(e.curve);
        QCOMPARE(pair.size(), 2);
        const QString where =
            QStringLiteral("item %1 criterion %2 curve %3; ").arg(e.item).arg(e.criterion).arg(e.curve) + ROUNDING;
        QCOMPARE_NEAR(pair.at(0), e.value, TOL, qPrintable(where));
        QCOMPARE_NEAR(pair.at(1), e.ratio, TOL, qPrintable(where));
    }
    // The table has four items, but k = 1 fills just items 0 and 1; the others must hold zeros.
    for (int item = 2; item < 4; ++item) {
        for (const auto &criterion : r.at(item)) {
            for (const auto &pair : criterion)
                QVERIFY(pair == (QList<double>{0.0, 0.0}));
        }
    }
}

void TestCanvasData::criterionMaximaZeroReference()
{
    // A reference curve with no positive value gives 0.0 at point 0; its items report their value with a ratio of 0
    // rather than an infinity or a NaN in the summary.
    CanvasData store;
    store.ajouterFonction(QStringLiteral("ref0"), {-1.0, -3.0}, {0, 0});
    store.ajouterFonction(QStringLiteral("ref1"), {0.0, 0.0}, {0, 0});
    store.ajouterFonction(QStringLiteral("item0"), {6.0, 2.0}, {0, 0});
    store.ajouterFonction(QStringLiteral("item1"), {-4.0, 2.0}, {0, 0});
    const CanvasData::CriterionMaxima r = store.tabulateCriterionMaxima(1);
    QCOMPARE(r.size(), 4);
    QCOMPARE(r.at(0).size(), 1);
    QVERIFY(r.at(0).at(0).at(0) == (QList<double>{0.0, 1.0}));
    // The reference's maximum is placed at point 0, so the items are read there: 6 and -4, not the
    // 2 that both have at point 1.
    QVERIFY(r.at(1).at(0).at(0) == (QList<double>{6.0, 0.0}));
    QVERIFY(r.at(1).at(0).at(1) == (QList<double>{-4.0, 0.0}));

    // k = 0: groups of two reference curves; a negative k has no group size and gives an empty table.
    QCOMPARE(store.tabulateCriterionMaxima(0).size(), 2);
    QCOMPARE(store.tabulateCriterionMaxima(0).at(0).size(), 2);
    QVERIFY(store.tabulateCriterionMaxima(-1).isEmpty());
}

QTEST_GUILESS_MAIN(TestCanvasData)
#include "tst_canvasdata.moc"
