// The grid search: the plate load, the basin computed through the kernel against closed forms, the order of the grid,
// the kept results and the ranking, the bound on the grid size and the measured basin on the footing of the computed.
#include "closeenough.h"
#include "fwddatarc.h"
#include "jumelage.h"
#include "mechkernellibrary.h"
#include "projetrc.h"
#include "structurerc.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {
// TEST_DATA_DIR has to be a string literal, since it is joined to the "/" at compile time. The
// fixture is thus found whatever folder the test is started from.
QUrl fixture(const char *name)
{
    return QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(name));
}

// A two-layer model whose grid varies both layers.
void twoLayerGrid(StructureRC *s, int inc0, int inc1)
{
    // A new project already holds five layers; without this clearing, the two layers below would
    // be inserted among them and the grid would not be a two-layer one.
    s->clearRCStructure();
    // The last two arguments are the step and the number of steps, not of candidates: 500 and inc0
    // = 2 give 3000, 3500 and 4000 MPa. The grid therefore has (inc0 + 1) × (inc1 + 1)
    // combinations.
    s->insertLayer(0, 0.2, 3000, 0.35, 0, 500, inc0);
    s->insertLayer(1, 1.0, 50, 0.35, 0, 10, inc1);
}
} // namespace

// Each test builds its own ProjetRC, so no grid, edit or imported file passes from one to the
// next. They share nothing but the kernel library.
class tst_ProjetRC : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void halfSpace_data();
    void halfSpace();
    void gridOrder();
    void singleCombination();
    void rankingAndDelete();
    void savedResults_data();
    void savedResults();
    void gridIsBounded();
    void modelsTheKernelCannotTakeAreRefused();
    void measuredOnTheComputedFooting();
    void plateOfTheFileKeepsItsForce();
    void measuredDeflexionOnEitherFooting();
    void kernelMissing();
    void indexErrors();
    void workThatLeavingWouldLose();
    void typedValuesAreWork_data();
    void typedValuesAreWork();
    void gapsWrittenApart_data();
    void gapsWrittenApart();

private:
    // The projects receive this as a plain pointer and are locals of the tests, so the library
    // outlives each of them.
    std::unique_ptr<MechKernelLibrary> m_kernel;
};

// Qt Test runs this before the first test function, so the tests can use m_kernel without checking
// it.
void tst_ProjetRC::initTestCase()
{
    m_kernel = std::make_unique<MechKernelLibrary>(QStringLiteral(ELASTCORE_PATH));
}

void tst_ProjetRC::construction()
{
    ProjetRC project(nullptr, m_kernel.get());
    QCOMPARE_NEAR(project.getJumelage()->getRayon(), 0.15, 0.0, "plate radius");
    // The pressure is in MPa because the force is in MN and the radius in metres: 0.071 / (π ×
    // 0.0225) = 1.0044. plateForce() goes the other way and answers in kN.
    QCOMPARE_NEAR(project.getJumelage()->getPression(), 0.071 / (M_PI * 0.15 * 0.15), 1e-12,
                  "71 kN on the 0.15 m plate");
    QCOMPARE_NEAR(project.getJumelage()->getPression(), 1.0044, 1e-4, "rounded value");
    QCOMPARE_NEAR(project.plateForce(), 71.0, 1e-9, "back from the pressure");
    QCOMPARE(project.getIdentificationType(), 1);
    QCOMPARE(project.getGridLength(), 0);
    QCOMPARE(project.getStructureRC()->getNbOfLayers(), 5);
    QCOMPARE(project.getFwdDataRC()->getNbOfMeasures(), 7);
    // As a QObject child, the structure is deleted with the project; the pointers the tests take
    // from getStructureRC() are valid only as long as the project lives.
    QCOMPARE(project.getStructureRC()->parent(), &project);
    // An unknown type falls back to 0; it is neither stored nor does it leave the earlier 1 in
    // place.
    project.setIdentificationType(7);
    QCOMPARE(project.getIdentificationType(), 0);
}

void tst_ProjetRC::halfSpace_data()
{
    QTest::addColumn<int>("layers");
    QTest::newRow("one layer") << 1;
    // Cutting a uniform half-space into bonded layers of the same modulus and Poisson ratio
    // changes nothing physically, so the same closed form must come out. A difference would point
    // to the handling of the interfaces.
    QTest::newRow("three equal bonded layers") << 3;
}

void tst_ProjetRC::halfSpace()
{
    // Uniform circular load on an elastic half-space: w(0) = 2 (1 - ν²) p a / E, and far away
    // w(r) = (1 - ν²) p a² / (E r) (1 + a² / (8 r²) + ...).
    QFETCH(int, layers);
    ProjetRC project(nullptr, m_kernel.get());
    StructureRC *s = project.getStructureRC();
    s->clearRCStructure();
    for (int k = 0; k < layers; ++k)
        s->insertLayer(k, 0.2, 100, 0.35);
    // nu2 holds 1 - ν² = 0.8775, not ν² itself.
    const double p = 1.0, a = 0.15, e = 100.0, nu2 = 1.0 - 0.35 * 0.35;
    // The radius comes before the pressure. Both are doubles, so swapping them would compile and
    // give another basin.
    const QList<double> basin = project.computeBasin(s, {0.0, 1.8}, a, p);
    QCOMPARE(basin.size(), 2);
    // Metres become µm through the factor 1e6: 2 × 0.8775 × 1 × 0.15 / 100 = 0.0026325 m, or
    // 2632.5 µm.
    QCOMPARE_NEAR_REL(basin.at(0), 2.0 * nu2 * p * a / e * 1e6, 1e-3, "closed form at the centre");
    // At 1.8 m the leading term is 109.69 µm, and the bracket raises it by 0.0225 / 25.92, about
    // 0.09 %, to 109.78 µm. The tolerance of 0.2 % is well above the terms left out.
    QCOMPARE_NEAR_REL(basin.at(1), nu2 * p * a * a / (e * 1.8) * (1.0 + a * a / (8 * 1.8 * 1.8)) * 1e6, 2e-3,
                      "far-field series, next term below 1e-5");
}

void tst_ProjetRC::gridOrder()
{
    ProjetRC project(nullptr, m_kernel.get());
    twoLayerGrid(project.getStructureRC(), 2, 1);
    // Three candidates for the first layer times two for the second. The count comes from the
    // model alone, before any grid is computed.
    QCOMPARE(project.countGridCombinations(), 6);
    // With false the whole grid is computed; with true, just the combination of the model's own
    // moduli, as singleCombination() checks.
    project.calculateGrid(false);
    QCOMPARE(project.getGridLength(), 6);
    QCOMPARE(project.getGridNbBasinPoints(), 7);
    // The first layer varies fastest: its three moduli are gone through before the second layer
    // takes its next step. Code that finds a combination from its row number depends on this
    // order.
    const int expected[6][2] = {{3000, 50}, {3500, 50}, {4000, 50}, {3000, 60}, {3500, 60}, {4000, 60}};
    for (int r = 0; r < 6; ++r) {
        QCOMPARE(project.getGridYoung(r, 0), expected[r][0]);
        QCOMPARE(project.getGridYoung(r, 1), expected[r][1]);
        // Each row's scores belong to its own basin.
        QList<double> basin;
        for (int j = 0; j < 7; ++j)
            basin.append(project.getGridDeflexBasin(r, j));
        // The distance is worked out again from the row's own points. Scores stored beside the
        // basin of another row would pass the checks on the moduli but fail here.
        QCOMPARE_NEAR(project.getGridDeflexDistance(r), ProjetRC::basinAbsDistance(project.measuredBasin(), basin),
                      1e-9, "same row");
    }
    // A stiffer structure deflects less.
    QVERIFY(project.getGridDeflexBasin(5, 0) < project.getGridDeflexBasin(0, 0));
    // The extremes run over the layers together: 50 comes from the second layer and 4000 from the
    // first.
    QCOMPARE(project.getGridMinYoung(), 50);
    QCOMPARE(project.getGridMaxYoung(), 4000);
}

void tst_ProjetRC::singleCombination()
{
    ProjetRC project(nullptr, m_kernel.get());
    project.calculateGrid(false);
    // No layer of the starting model is varied, so even the full grid has a single row.
    QCOMPARE(project.getGridLength(), 1);
    QCOMPARE(project.getGridYoung(0, 0), 2000);
    // For this one-row grid the minimum, 1000000000, lies above the maximum, 0. A caller must not
    // take the pair for a usable range of moduli.
    QCOMPARE(project.getGridMinYoung(), 1000000000);
    QCOMPARE(project.getGridMaxYoung(), 0);
    twoLayerGrid(project.getStructureRC(), 2, 1);
    // The model now declares six combinations, yet true still gives one row, with the base moduli
    // 3000 and 50, and it replaces the earlier grid.
    project.calculateGrid(true);
    QCOMPARE(project.getGridLength(), 1);
    QCOMPARE(project.getGridYoung(0, 1), 50);
}

void tst_ProjetRC::rankingAndDelete()
{
    ProjetRC project(nullptr, m_kernel.get());
    twoLayerGrid(project.getStructureRC(), 3, 3);
    project.calculateGrid(false);
    QCOMPARE(project.getGridLength(), 16);
    // From here the row index given to the getters and to deleteStructure() is a rank by
    // deflection distance, 0 being the best. setToRated(0) makes it the position in grid order
    // again.
    project.setToRated(1);
    for (int i = 1; i < 16; ++i)
        QVERIFY(project.getGridDeflexDistance(i - 1) <= project.getGridDeflexDistance(i));
    // No tolerance is needed: both calls must give the very same stored number, not one computed
    // afresh.
    QCOMPARE_NEAR(project.getGridDeflexDistance(0), project.getGridMinDeflexionDistance(), 0.0, "best first");
    QCOMPARE_NEAR(project.getGridDeflexDistance(15), project.getGridMaxDeflexionDistance(), 0.0, "worst last");
    // Read before the deletion, since rank 1 becomes rank 0 afterwards and the old best can no
    // longer be asked for.
    const double second = project.getGridDeflexDistance(1);
    const int secondYoung = project.getGridYoung(1, 0);
    project.deleteStructure(0);
    QCOMPARE(project.getGridLength(), 15);
    QCOMPARE_NEAR(project.getGridDeflexDistance(0), second, 0.0, "next best moves up");
    QCOMPARE(project.getGridYoung(0, 0), secondYoung);

    // The same deletion is now checked by grid position: removing row 3 must bring the former row
    // 4 into its place. An index still understood as a rank would remove another row.
    project.setToRated(0);
    const int row3 = project.getGridYoung(4, 1);
    project.deleteStructure(3);
    QCOMPARE(project.getGridLength(), 14);
    QCOMPARE(project.getGridYoung(3, 1), row3);
    // The last row was deleted while grid order was in force, so this checks that the ranking was
    // kept up to date as well and points to no row that has gone or moved.
    project.setToRated(1);
    for (int i = 1; i < 14; ++i)
        QVERIFY(project.getGridDeflexDistance(i - 1) <= project.getGridDeflexDistance(i));
    // Fourteen rows are numbered 0 to 13, so 14 is the first index past the end: the call is
    // ignored and nothing is removed.
    project.deleteStructure(14);
    QCOMPARE(project.getGridLength(), 14);
}

void tst_ProjetRC::savedResults_data()
{
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("length");
    QTest::newRow("the best only") << 1 << 1;
    QTest::newRow("the best five") << 5 << 5;
    // A limit above the 16 combinations is no error: all of them are kept, and no empty rows are
    // added to reach 100.
    QTest::newRow("more than the grid") << 100 << 16;
}

void tst_ProjetRC::savedResults()
{
    QFETCH(int, saved);
    QFETCH(int, length);
    // The reference: the same grid with no limit set, ranked, against which the shortened one is
    // compared.
    ProjetRC all(nullptr, m_kernel.get());
    twoLayerGrid(all.getStructureRC(), 3, 3);
    all.calculateGrid(false);
    all.setToRated(1);

    ProjetRC project(nullptr, m_kernel.get());
    twoLayerGrid(project.getStructureRC(), 3, 3);
    // The limit has to be set before the run, whose length it decides.
    project.setNbSavedResults(saved);
    project.calculateGrid(false);
    QCOMPARE(project.getGridLength(), length);
    project.setToRated(1);
    // The kept combinations are the best of the full grid, in the same ranking.
    for (int i = 0; i < length; ++i) {
        QCOMPARE(project.getGridYoung(i, 0), all.getGridYoung(i, 0));
        QCOMPARE(project.getGridYoung(i, 1), all.getGridYoung(i, 1));
        // Both projects compute the same combination with the same kernel, so the scores must
        // agree to the last bit.
        QCOMPARE_NEAR(project.getGridDeflexSqDistance(i), all.getGridDeflexSqDistance(i), 0.0, "same computation");
    }
    // Rows stay in grid order.
    project.setToRated(0);
    // Grid order means that the second layer's modulus never falls, and that the first layer's
    // rises while the second's stays the same. Rows kept in order of merit would break this. With
    // one row the loop does not run.
    for (int i = 1; i < length; ++i)
        QVERIFY(project.getGridYoung(i - 1, 1) < project.getGridYoung(i, 1) ||
                (project.getGridYoung(i - 1, 1) == project.getGridYoung(i, 1) &&
                 project.getGridYoung(i - 1, 0) < project.getGridYoung(i, 0)));
}

void tst_ProjetRC::gridIsBounded()
{
    ProjetRC project(nullptr, m_kernel.get());
    // A small grid of 2 × 2 is computed first, so that the refusal further down has earlier rows
    // to drop.
    twoLayerGrid(project.getStructureRC(), 1, 1);
    project.calculateGrid(false);
    QCOMPARE(project.getGridLength(), 4);
    QVERIFY(project.getGridMessage().isEmpty());
    // 5 layers of 20 candidates: 3.2 million combinations.
    StructureRC *s = project.getStructureRC();
    s->initRCStructure1();
    for (int k = 0; k < 5; ++k) {
        // 19 steps make 20 candidates a layer, and 20^5 = 3 200 000 combinations, 32 times the
        // limit of 100 000.
        s->setStIncNb(k, 19);
        s->setStDyoung(k, 1);
    }
    // -1 stands for a grid too large to be computed, so the result must be tested before it is
    // used as a size.
    QCOMPARE(project.countGridCombinations(), -1);
    // Attached before the run: a count of 0 afterwards shows that the grid was refused before its
    // first progress report, not stopped on the way.
    QSignalSpy progress(&project, &ProjetRC::gridProgress);
    project.calculateGrid(false);
    // Written out in full, in groups of three digits, as every message writes its numbers.
    QVERIFY2(project.getGridMessage().contains(QStringLiteral("3\u00a0200\u00a0000 calculs")),
             qPrintable(project.getGridMessage()));
    QVERIFY(project.getGridMessage().contains(QStringLiteral("100\u00a0000 au plus")));
    QCOMPARE(progress.count(), 0);
    // The combinations of the earlier model are not kept beside the refused one: none is left to show or optimise.
    QCOMPARE(project.getGridLength(), 0);
    QCOMPARE(project.getGridYoung(0, 1), -1);
    QCOMPARE(project.getGridDeflexDistance(0), -1.0);
    // Optimising a row that no longer exists answers -1 and, as the next check shows, creates no
    // row either.
    QCOMPARE(project.optimizeInGrid(0, true), -1);
    QCOMPARE(project.getGridLength(), 0);
    // Counts that would overflow an int are refused as well.
    twoLayerGrid(s, 1, 1);
    // A valid grid again, so that the next refusal is seen to empty something rather than to find
    // it empty.
    project.calculateGrid(false);
    QCOMPARE(project.getGridLength(), 4);
    // With the largest int as the number of steps, the number of candidates of one layer is
    // already one more than an int can hold, before the layers are even multiplied.
    for (int k = 0; k < 2; ++k)
        s->setStIncNb(k, std::numeric_limits<int>::max());
    QCOMPARE(project.countGridCombinations(), -1);
    // The refusal holds for the single combination too, although computing it alone would be
    // short: the model's grid is checked whichever way it is asked for.
    project.calculateGrid(true);
    QCOMPARE(project.getGridLength(), 0);
    QVERIFY(!project.getGridMessage().isEmpty());
}

void tst_ProjetRC::modelsTheKernelCannotTakeAreRefused()
{
    ProjetRC project(nullptr, m_kernel.get());
    StructureRC *s = project.getStructureRC();
    twoLayerGrid(s, 3, 0);
    // Three steps of -1000 from 3000 lead to 2000, 1000 and 0 MPa. The model's own modulus is
    // valid, so the refusal must come from looking at the candidates of the grid.
    s->setStDyoung(0, -1000);
    project.calculateGrid(false);
    QVERIFY(!project.getGridMessage().isEmpty());
    QCOMPARE(project.getGridLength(), 0);
    // A model with no layer at all is the second case refused, and one with nineteen layers the
    // third.
    s->clearRCStructure();
    project.calculateGrid(false);
    QVERIFY(!project.getGridMessage().isEmpty());
    for (int k = 0; k < 19; ++k)
        s->insertLayer(k);
    project.calculateGrid(false);
    QVERIFY(!project.getGridMessage().isEmpty());
    QCOMPARE(project.getGridLength(), 0);
    // Asked directly, computeBasin() reports a model it cannot take by an empty list. A caller
    // must check the size before reading a deflection.
    QVERIFY(project.computeBasin(s, {0.0}, 0.15, 1.0).isEmpty());
}

void tst_ProjetRC::measuredOnTheComputedFooting()
{
    // kernel3.fwd holds the kernel's deflections for 0.10 m at 5000 MPa, 0.30 m at 300 MPa on 80 MPa, rounded to 1 µm
    // at forces of about 50 and 65 kN. Read per kN and scaled to the 71 kN plate, they meet the computed basin of the
    // same moduli.
    ProjetRC project(nullptr, m_kernel.get());
    // The address is stored first and read by loadMeasurementFile(), which also hands the plate
    // radius of the file to the load.
    project.setUrlMeasurementFile(fixture("kernel3.fwd"));
    project.loadMeasurementFile();
    QCOMPARE_NEAR(project.getJumelage()->getRayon(), 0.15, 1e-12, "plate of the file");
    QVERIFY(project.getFwdDataRC()->isPerUnitForce());
    StructureRC *s = project.getStructureRC();
    s->clearRCStructure();
    // The Poisson ratio is left to its default. The fixture was made with 0.35 in each layer, so
    // changing that default would break the comparison.
    s->insertLayer(0, 0.10, 5000);
    s->insertLayer(1, 0.30, 300);
    s->insertLayer(2, 1.0, 80);
    project.calculateGrid(true);
    const int n = project.getGridNbBasinPoints();
    QCOMPARE(n, 9);
    // The file's basin is held per kN; measuredBasin() brings it to the 71 kN of the plate, the
    // footing on which the grid is computed.
    const QList<double> measured = project.measuredBasin();
    for (int j = 0; j < n; ++j)
        QCOMPARE_NEAR(project.getGridDeflexBasin(0, j), measured.at(j), 0.5 * 71.0 / 49.8,
                      "half a recorded µm at the smallest drop force, scaled to the plate");
    // Guards the comparison above: two basins of zeros would agree perfectly without showing
    // anything.
    QVERIFY(measured.at(0) > 200.0);
}

void tst_ProjetRC::plateOfTheFileKeepsItsForce()
{
    // A 100 mm plate: the 71 kN plate force stays, so the pressure given to the kernel is 71 kN over the new area.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile source(fixture("twolevels.fwd").toLocalFile());
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray text = source.readAll();
    // Were this text not found, replace() would leave the bytes as they are without a word. The
    // check on the 0.10 m radius below would then fail.
    text.replace("Load plate radius [mm].\t150", "Load plate radius [mm].\t100");
    QFile copy(dir.filePath(QStringLiteral("small.fwd")));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(text);
    // Closing writes out what is still buffered; the project opens the file by its name and could
    // otherwise read it incomplete.
    copy.close();
    ProjetRC project(nullptr, m_kernel.get());
    project.setUrlMeasurementFile(QUrl::fromLocalFile(copy.fileName()));
    project.loadMeasurementFile();
    QCOMPARE_NEAR(project.getJumelage()->getRayon(), 0.10, 1e-12, "plate of the file");
    QCOMPARE_NEAR(project.plateForce(), 71.0, 1e-9, "the plate force is kept");
    // The area shrinks by (0.15 / 0.10)² = 2.25, so the pressure rises from 1.0044 to about 2.26
    // MPa. Keeping the pressure instead would have changed the force.
    QCOMPARE_NEAR(project.getJumelage()->getPression(), 0.071 / (M_PI * 0.01), 1e-9, "71 kN over a 100 mm plate");
}

void tst_ProjetRC::measuredDeflexionOnEitherFooting()
{
    ProjetRC project(nullptr, m_kernel.get());
    FwdDataRC *data = project.getFwdDataRC();
    // Read once and still right after the file is loaded, because loading keeps the plate force.
    const double force = project.plateForce();
    // The built-in basin holds µm under the plate.
    const double plain = data->getDeflexion(0);
    QCOMPARE_NEAR(project.getMeasuredDeflexion(0, false), plain, 1e-12, "stored as shown");
    QCOMPARE_NEAR(project.getMeasuredDeflexion(0, true), plain / force, 1e-12, "per kN of the plate");
    // The flag tells the unit of the value given, not of the basin stored: 2 µm/kN becomes 2 × 71
    // = 142 µm, as the basin holds µm at this point.
    QCOMPARE(project.setMeasuredDeflexion(0, 2.0, true), 0);
    QCOMPARE_NEAR(data->getDeflexion(0), 2.0 * force, 1e-9, "typed per kN, stored under the plate");
    // After a file the basin is held per kN.
    project.setUrlMeasurementFile(fixture("twolevels.fwd"));
    project.loadMeasurementFile();
    // twolevels.fwd averages to 8 µm/kN, which shows as 568 µm under the 71 kN plate.
    const double perKn = data->getDeflexion(0);
    QCOMPARE_NEAR(project.getMeasuredDeflexion(0, false), perKn * force, 1e-9, "under the plate");
    QCOMPARE_NEAR(project.getMeasuredDeflexion(0, true), perKn, 1e-12, "as stored");
    // Now the conversion runs the other way: 710 µm typed under the plate are stored as 710 / 71 =
    // 10 µm/kN.
    QCOMPARE(project.setMeasuredDeflexion(0, 710.0, false), 0);
    QCOMPARE_NEAR(data->getDeflexion(0), 710.0 / force, 1e-9, "typed under the plate, stored per kN");
    // No measure, no value.
    QCOMPARE(project.getMeasuredDeflexion(-1, false), -1.0);
    // The number of measures is the first index past the end, so it is refused, like -1 above.
    QCOMPARE(project.setMeasuredDeflexion(data->getNbOfMeasures(), 1.0, false), -1);
}

void tst_ProjetRC::kernelMissing()
{
    // Building the library object on a path that does not exist is no failure in itself; the lack
    // shows only in the computed deflections.
    MechKernelLibrary missing(QStringLiteral("/nonexistent/libelastcore.so"));
    ProjetRC project(nullptr, &missing);
    twoLayerGrid(project.getStructureRC(), 1, 0);
    project.calculateGrid(false);
    // The grid keeps its two rows without a kernel. The number of rows is therefore no sign that
    // anything was computed.
    QCOMPARE(project.getGridLength(), 2);
    // Against a basin of zeros, the absolute distance is simply the sum of the measured
    // deflections.
    double sum = 0.0;
    for (double d : project.measuredBasin())
        sum += d;
    QCOMPARE_NEAR(project.getGridDeflexDistance(1), sum, 1e-9, "every computed deflection is 0");
    QCOMPARE_NEAR(project.getGridDeflexBasinMax(1), 0.0, 0.0, "nothing computed");
}

void tst_ProjetRC::indexErrors()
{
    ProjetRC project(nullptr, m_kernel.get());
    // Asked before any grid exists: the getters answer -1 rather than reading past an empty list.
    QCOMPARE(project.getGridYoung(0, 0), -1);
    QCOMPARE_NEAR(project.getGridDeflexDistance(-1), -1.0, 0.0, "no row");
    QCOMPARE_NEAR(project.getGridMinDeflexionDistance(), -1.0, 0.0, "empty grid");
    project.calculateGrid(false);
    // The starting model has layers 0 to 4 and its basin measures 0 to 6, so 5 and 7 are the first
    // indices past each end.
    QCOMPARE(project.getGridYoung(0, 5), -1);
    QCOMPARE_NEAR(project.getGridDeflexBasin(0, 7), -1.0, 0.0, "no such measure");
    QCOMPARE_NEAR(project.getGridDeflexBasinMin(1), -1.0, 0.0, "no row");
    // Row 1 does not exist and the write is dropped without a report, as the setter's result is
    // not looked at here. The valid write that follows must still take effect.
    project.setGridYoung(1, 0, 5);
    project.setGridYoung(0, 0, 2500);
    QCOMPARE(project.getGridYoung(0, 0), 2500);
    project.deleteStructure(3);
    QCOMPARE(project.getGridLength(), 1);
    // Lists of different lengths give -1, which no real distance can be. A search for the smallest
    // distance must rule it out first, or it would win.
    QCOMPARE_NEAR(ProjetRC::basinAbsDistance({1.0, 2.0}, {1.0}), -1.0, 0.0, "lengths differ");
    QCOMPARE_NEAR(ProjetRC::basinSqDistance({1.0, 2.0}, {0.0, 0.0}), 5.0, 0.0, "1 + 4");
    QCOMPARE_NEAR(ProjetRC::basinAbsDistance({}, {}), 0.0, 0.0, "two empty lists");
}

void tst_ProjetRC::workThatLeavingWouldLose()
{
    ProjetRC project(nullptr, m_kernel.get());
    // A new project, and the model's own combination that entering the results computes: nothing to lose.
    QVERIFY(!project.holdsWork());
    // A row in the grid is thus not enough to count as work: the project tells the model's own
    // combination from a grid that was asked for.
    project.calculateGrid(true);
    QVERIFY(!project.holdsWork());
    QCOMPARE(project.leaveQuestion(), QString());
    // A file refused leaves nothing imported.
    project.setUrlMeasurementFile(fixture("truncated.fwd"));
    QCOMPARE(project.loadMeasurementFile(), 2);
    QVERIFY(!project.holdsWork());
    project.setUrlMeasurementFile(fixture("twolevels.fwd"));
    QCOMPARE(project.loadMeasurementFile(), 0);
    QVERIFY(project.holdsWork());
    // The question before leaving names what there is to lose, and only that.
    const QString home = QStringLiteral(" Voulez-vous vraiment revenir à l'accueil ?");
    QCOMPARE(project.leaveQuestion(), QStringLiteral("La mesure importée va être perdue.") + home);
    project.calculateGrid(false);
    QCOMPARE(project.leaveQuestion(),
             QStringLiteral("La mesure importée et les résultats calculés vont être perdus.") + home);
    // A computed grid alone, on the built-in basin: no measurement was imported.
    ProjetRC computed(nullptr, m_kernel.get());
    // The starting model has a single combination, so this grid has one row just as
    // calculateGrid(true) gives. What makes it work to be lost is that the full grid was asked
    // for, not the number of rows.
    computed.calculateGrid(false);
    QVERIFY(computed.holdsWork());
    QCOMPARE(computed.leaveQuestion(), QStringLiteral("Les résultats calculés vont être perdus.") + home);
}

namespace {
// What a user does to a new project before leaving it.
enum class Edit {
    Nothing,
    E0Typed,
    E0TypedBack,
    LayerAdded,
    LayerTicked,
    TitleTyped,
    PlateLoadTyped,
    DeflexionTyped,
    Imported,
    E0TypedImported,
    E0TypedImportedComputed,
    Computed,
};
} // namespace
// Lets Qt Test carry the enum through its data columns. The macro has to stand outside the
// namespace and after the enum is complete.
Q_DECLARE_METATYPE(Edit)

void tst_ProjetRC::typedValuesAreWork_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("lost"); // what the question names; empty: no question
    const QString typed = QStringLiteral("Les valeurs saisies vont être perdues.");
    QTest::newRow("nothing") << Edit::Nothing << false << QString();
    QTest::newRow("E0 2000 -> 2500") << Edit::E0Typed << true << typed;
    QTest::newRow("E0 2000 -> 2500 -> 2000") << Edit::E0TypedBack << false << QString();
    QTest::newRow("layer added") << Edit::LayerAdded << true << typed;
    QTest::newRow("layer ticked for the optimisers") << Edit::LayerTicked << true << typed;
    QTest::newRow("title") << Edit::TitleTyped << true << typed;
    QTest::newRow("plate load 71 -> 50 kN") << Edit::PlateLoadTyped << true << typed;
    QTest::newRow("deflexion of the basin") << Edit::DeflexionTyped << true << typed;
    // The file's plate radius and basin are the imported measurement's, not values typed.
    QTest::newRow("measurement imported")
        << Edit::Imported << false << QStringLiteral("La mesure importée va être perdue.");
    QTest::newRow("E0 typed, measurement imported")
        << Edit::E0TypedImported << true
        << QStringLiteral("La mesure importée et les valeurs saisies vont être perdues.");
    QTest::newRow("E0 typed, measurement imported, grid computed")
        << Edit::E0TypedImportedComputed << true
        << QStringLiteral("La mesure importée, les valeurs saisies et les résultats calculés vont être perdus.");
    QTest::newRow("grid computed") << Edit::Computed << false
                                   << QStringLiteral("Les résultats calculés vont être perdus.");
}

// A value typed is work: leaving asks first and names it beside the measurement imported and the results computed.
// A value typed back to the one the project started with loses nothing.
void tst_ProjetRC::typedValuesAreWork()
{
    QFETCH(Edit, edit);
    QFETCH(bool, typed);
    QFETCH(QString, lost);
    ProjetRC project(nullptr, m_kernel.get());
    StructureRC *s = project.getStructureRC();
    // Entering the results page computes the model's own combination: no work of its own.
    project.calculateGrid(true);
    // The edit comes after the first computation and before the import and the grid below, so each
    // case also shows that those later steps neither erase a typed value nor pass for one.
    switch (edit) {
    case Edit::Nothing:
    case Edit::Computed:
    case Edit::Imported:
        break;
    case Edit::E0Typed:
    case Edit::E0TypedImported:
    case Edit::E0TypedImportedComputed:
        QCOMPARE(s->setStYoung(0, 2500), 0);
        break;
    case Edit::E0TypedBack:
        // Changing and restoring must leave no trace, which a flag raised at each edit could not
        // give: what counts is whether the values differ from those at the start.
        s->setStYoung(0, 2500);
        s->setStYoung(0, 2000);
        break;
    case Edit::LayerAdded:
        s->insertLayer(1);
        break;
    case Edit::LayerTicked:
        s->setStToOpt(2, 1);
        break;
    case Edit::TitleTyped:
        s->setTitle(QStringLiteral("RN 7"));
        break;
    case Edit::PlateLoadTyped:
        // In MN, as for the 0.071 of the starting load: 0.050 is 50 kN.
        project.getJumelage()->setPoidsRoue(0.050);
        project.getJumelage()->majCharge();
        break;
    case Edit::DeflexionTyped:
        QCOMPARE(project.getFwdDataRC()->setDeflexion(3, 280.0), 0);
        break;
    }
    if (edit == Edit::Imported || edit == Edit::E0TypedImported || edit == Edit::E0TypedImportedComputed) {
        project.setUrlMeasurementFile(fixture("twolevels.fwd"));
        QCOMPARE(project.loadMeasurementFile(), 0);
    }
    if (edit == Edit::Computed || edit == Edit::E0TypedImportedComputed)
        project.calculateGrid(false);
    // Checked apart from holdsWork(), which is also true for an import or a computed grid with
    // nothing typed.
    QCOMPARE(project.holdsTypedValues(), typed);
    QCOMPARE(project.holdsWork(), !lost.isEmpty());
    QCOMPARE(project.leaveQuestion(),
             lost.isEmpty() ? QString() : lost + QStringLiteral(" Voulez-vous vraiment revenir à l'accueil ?"));
}

void tst_ProjetRC::gapsWrittenApart_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QList<double>>("others");
    QTest::addColumn<QString>("written");
    const QString nbsp(QChar::Nbsp);
    QTest::newRow("whole units kept") << 14949.3 << QList<double>() << QStringLiteral("14") + nbsp + "949";
    // With one decimal both gaps would read 949,3 after the thousands; the second decimal
    // separates 949,27 from 949,31.
    QTest::newRow("told from a neighbour in the hundredths")
        << 14949.27 << QList<double>{14949.31} << QStringLiteral("14") + nbsp + QStringLiteral("949,27");
    QTest::newRow("below 1 µm², three digits") << 0.43127 << QList<double>() << QStringLiteral("0,431");
    QTest::newRow("below 1 µm², apart at three digits") << 0.43127 << QList<double>{0.4369} << QStringLiteral("0,431");
    // Four digits give 0,4313 for both, so a fifth is needed.
    QTest::newRow("below 1 µm², apart at five digits")
        << 0.43127 << QList<double>{0.43131} << QStringLiteral("0,43127");
    // At three digits, 0.03124 reads 0,0312 as well. The fourth digit separates them, but here it
    // is a zero and is not written: 0,0312 against 0,03124.
    QTest::newRow("two neighbours") << 0.0312 << QList<double>{0.03124, 0.0311} << QStringLiteral("0,0312");
    // Rounded to whole units, both would read 1000 although they lie on either side of it.
    QTest::newRow("across a power of ten") << 999.7 << QList<double>{1000.2} << QStringLiteral("999,7");
    // No number of digits could separate equal gaps, so an equal neighbour must be left out of the
    // search.
    QTest::newRow("an equal gap is not told apart") << 5.0 << QList<double>{5.0} << QStringLiteral("5");
    QTest::newRow("zero") << 0.0 << QList<double>{0.2} << QStringLiteral("0");
    // Small gaps are written out in plain decimals, never with an exponent.
    QTest::newRow("tiny") << 3.127e-4 << QList<double>() << QStringLiteral("0,000313");
}

// A gap is written with its whole units and three significant digits at least, and with as many more as it takes to
// differ from each other gap it is read against that differs from it.
void tst_ProjetRC::gapsWrittenApart()
{
    QFETCH(double, value);
    QFETCH(QList<double>, others);
    QFETCH(QString, written);
    // The neighbour is also written against this value in the loop below: two gaps shown side by
    // side must differ in print, whichever of them is formatted first.
    const QString text = ProjetRC::gapText(value, others);
    QCOMPARE(text, written);
    for (double other : others)
        if (other != value)
            QVERIFY2(ProjetRC::gapText(other, {value}) != text, qPrintable(text));
}

QTEST_GUILESS_MAIN(tst_ProjetRC)
#include "tst_projetrc.moc"
