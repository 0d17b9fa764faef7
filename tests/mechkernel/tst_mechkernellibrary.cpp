// The elastic kernel binding: loading and its traces, forwarding, the refusal of invalid problems, the handling of
// a kernel that cannot solve, calls side by side from several threads, and the table conversions.
#include "closeenough.h"
#include "mechkernellibrary.h"
#include "noyau5displacements.h"
#include "noyau5layertable.h"
#include "noyau5stresses.h"
#include "stdoutcapture.h"

#include <QDataStream>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int COLUMNS = Noyau5LayerTable::columns(15);
// A double holds 7.0 exactly, so untouched can compare with != and needs no tolerance.
constexpr double SENTINEL = 7.0;

// One complete set of the kernel's arguments, outputs filled with a sentinel to see whether anything was written.
struct Problem
{
    // The size is fixed whatever the layer count, with room for 15 depths a layer; addLayer must
    // stay within that and within ROWS layers.
    std::vector<double> table = std::vector<double>(Noyau5LayerTable::ROWS * COLUMNS, 0.0);
    std::vector<double> radii;
    double loadRadius = 0.15;
    int layerCount = 0;
    int points = 0;
    std::vector<double> stresses, stressScratch, displacements, displacementScratch;

    double &cell(int row, int column) { return table[Noyau5LayerTable::index(row, column)]; }

    // Depths are measured from the surface, not from the top of the layer: the second layer of
    // threeLayers spans 0.15 to 0.75 and has its points at those two depths. The running total of
    // points is what allocate sizes the outputs from.
    void addLayer(double thickness, double modulus, double poisson, double code, std::vector<double> depths)
    {
        const int row = layerCount++;
        cell(row, Noyau5LayerTable::THICKNESS) = thickness;
        cell(row, Noyau5LayerTable::MODULUS) = modulus;
        cell(row, Noyau5LayerTable::POISSON) = poisson;
        cell(row, Noyau5LayerTable::INTERFACE) = code;
        cell(row, Noyau5LayerTable::POINT_COUNT) = depths.size();
        for (size_t j = 0; j < depths.size(); ++j) {
            cell(row, Noyau5LayerTable::FIRST_DEPTH + int(j)) = depths[j];
        }
        points += int(depths.size());
    }

    // Sized for the points plus the one-layer case's extra point.
    void allocate()
    {
        // Needs the layers and the radii in place first. For threeLayers this gives 2 * (6 + 1) =
        // 14 slots.
        const size_t n = radii.size() * (points + 1);
        stresses.assign(Noyau5Stresses::PER_POINT * n, SENTINEL);
        stressScratch.assign(stresses.size(), SENTINEL);
        displacements.assign(Noyau5Displacements::PER_POINT * n, SENTINEL);
        displacementScratch.assign(displacements.size(), SENTINEL);
    }

    MechKernelLibrary::CallResult call(MechKernelLibrary &library)
    {
        // The entry takes its counts by address, hence the local variable. The call may also
        // rewrite the arrays of this object, such as radii, so a Problem that is to be used again
        // has to be copied beforehand.
        int nr = int(radii.size());
        return library.callNoyau5(stresses.data(), stressScratch.data(), displacements.data(),
                                  displacementScratch.data(), table.data(), radii.data(), &loadRadius, &layerCount,
                                  &nr);
    }

    bool untouched() const
    {
        for (double v : stresses) {
            if (v != SENTINEL) {
                return false;
            }
        }
        for (double v : displacements) {
            if (v != SENTINEL) {
                return false;
            }
        }
        return true;
    }
};

// The published three-layer structure, points on the top and bottom of every layer, under the axis and at the edge.
Problem threeLayers()
{
    Problem p;
    // The interface depths 0.15 and 0.75 appear twice, as the bottom of one layer and the top of
    // the next, which makes six points for the three layers.
    p.addLayer(0.15, 3000, 0.30, 1, {0.0, 0.15});
    p.addLayer(0.60, 200, 0.35, 1, {0.15, 0.75});
    p.addLayer(SEMI_INFINITE_THICKNESS, 40, 0.40, 0, {0.75, 1.0});
    p.radii = {0.0, 0.15};
    p.allocate();
    return p;
}

QByteArray readOutTxt()
{
    QFile file(QStringLiteral("out.txt"));
    // A missing file reads as an empty array, so it is the comparisons in the calling test that
    // fail.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestMechKernelLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void loadTrace();
    void missingLibrary();
    void missingEntry();
    void forwardsToKernel();
    void refusals_data();
    void refusals();
    void refusesProblemsWithoutTheirPoints();
    void acceptsBoundaryCases_data();
    void acceptsBoundaryCases();
    void unsolvableResultsAreCleared();
    void callsNeverOverlap();
    void oneBindingManyThreads();
    void tableConversions();

private:
    // The directory is deleted along with the test object, and the trace files with it.
    QTemporaryDir m_workingDir;
};

void TestMechKernelLibrary::initTestCase()
{
    // The binding writes its trace "out.txt" in the working directory.
    QVERIFY(m_workingDir.isValid());
    QVERIFY(QDir::setCurrent(m_workingDir.path()));
}

void TestMechKernelLibrary::init()
{
    // Qt Test runs init before each test function, so a trace that a test reads was written by its
    // own binding and not left by an earlier one.
    QFile::remove(QStringLiteral("out.txt"));
}

void TestMechKernelLibrary::loadTrace()
{
    // The capture has to start before the constructor runs, because that is where the library is
    // loaded and the trace printed.
    StdoutCapture capture;
    MechKernelLibrary library(QStringLiteral(ELASTCORE_PATH));
    const QByteArray console = capture.finish();

    const QByteArray loaded = QFileInfo(QStringLiteral(ELASTCORE_PATH)).fileName().toUtf8() + " loaded\n";
    QVERIFY2(console.contains(loaded), console.constData());
    QVERIFY2(!console.contains(".dll"), console.constData());
    QVERIFY2(console.contains("path :" ELASTCORE_PATH "\n"), console.constData());
    QVERIFY2(console.contains("FileName : " ELASTCORE_PATH "\n"), console.constData());

    QByteArray bytes = readOutTxt();
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    QString first;
    // QDataStream stores a QString as a length followed by UTF-16 data, so the file has to be read
    // back through a stream; its bytes would not compare equal to the console text.
    stream >> first;
    QCOMPARE(first.toUtf8(), loaded);
    // A successful load writes a single string, whereas a failed one writes three items.
    QVERIFY(stream.atEnd());
}

void TestMechKernelLibrary::missingLibrary()
{
    const QString path = m_workingDir.filePath(QStringLiteral("nowhere/libelastcore.so"));
    StdoutCapture capture;
    MechKernelLibrary library(path);
    Problem problem = threeLayers();
    const MechKernelLibrary::CallResult first = problem.call(library);
    // The second call shows that a failed load is reported at each call: the message is counted
    // twice below.
    const MechKernelLibrary::CallResult second = problem.call(library);
    const QByteArray console = capture.finish();

    QCOMPARE(first, MechKernelLibrary::CallResult::NotLoaded);
    QCOMPARE(second, MechKernelLibrary::CallResult::NotLoaded);
    QVERIFY(problem.untouched());
    QVERIFY2(console.contains("libelastcore.so not loaded\nFileName : "), console.constData());
    QCOMPARE(console.count("Problem : subroutine NOYAU5 not loaded\n"), 2);

    // The not-loaded message, the path, then a character string "\n" (length with its terminating zero).
    QByteArray bytes = readOutTxt();
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    QString message;
    QString storedPath;
    char *newline = nullptr;
    stream >> message >> storedPath >> newline;
    // The stream allocates the characters with new[] and leaves them to the caller. They get their
    // owner before the checks, because a failing check returns at once.
    std::unique_ptr<char[]> owned(newline);
    QCOMPARE(message, QStringLiteral("libelastcore.so not loaded\n"));
    QCOMPARE(storedPath, path);
    QVERIFY(newline);
    QCOMPARE(QByteArray(newline), QByteArray("\n"));
    QVERIFY(stream.atEnd());
}

void TestMechKernelLibrary::missingEntry()
{
    StdoutCapture capture;
    MechKernelLibrary library(QStringLiteral(FAKE_NO_ENTRY_KERNEL_PATH));
    Problem problem = threeLayers();
    const MechKernelLibrary::CallResult result = problem.call(library);
    const QByteArray console = capture.finish();
    // The library itself loads, and the console says so. The missing symbol comes out in the call,
    // with the same result as a missing library.
    QCOMPARE(result, MechKernelLibrary::CallResult::NotLoaded);
    QVERIFY(problem.untouched());
    QVERIFY2(console.contains(QFileInfo(QStringLiteral(FAKE_NO_ENTRY_KERNEL_PATH)).fileName().toUtf8() + " loaded\n"),
             console.constData());
    QVERIFY2(console.contains("Problem : subroutine NOYAU5 not loaded\n"), console.constData());
}

// The binding hands the nine arguments over unchanged: its results are those of the entry called directly.
void TestMechKernelLibrary::forwardsToKernel()
{
    MechKernelLibrary library(QStringLiteral(ELASTCORE_PATH));
    Problem through = threeLayers();
    // The call turns -0.15 into 0.15 in the caller's own array, so the check on radii below shows
    // that the array itself was passed on and not a copy.
    through.radii = {0.0, -0.15};
    QCOMPARE(through.call(library), MechKernelLibrary::CallResult::Done);

    Problem direct = threeLayers();
    direct.radii = {0.0, -0.15};
    QLibrary kernel(QStringLiteral(ELASTCORE_PATH));
    using Entry = void (*)(double *, double *, double *, double *, double *, double *, double *, int *, int *);
    // resolve gives an untyped address, so the compiler cannot check this cast: the type has to
    // repeat the nine pointers in the right order.
    const auto entry = reinterpret_cast<Entry>(kernel.resolve("NOYAU5"));
    QVERIFY(entry);
    int nr = 2;
    entry(direct.stresses.data(), direct.stressScratch.data(), direct.displacements.data(),
          direct.displacementScratch.data(), direct.table.data(), direct.radii.data(), &direct.loadRadius,
          &direct.layerCount, &nr);

    // Equality is exact and covers the spare slots as well: the same code given the same input
    // must produce the same bits.
    QCOMPARE(through.stresses, direct.stresses);
    QCOMPARE(through.displacements, direct.displacements);
    QCOMPARE(through.radii, (std::vector<double>{0.0, 0.15}));
    // The surface under the centre carries the pressure.
    const double surface = through.stresses[Noyau5Stresses::index(0, 0, through.points, Noyau5Stresses::SIGMA_Z)];
    QCOMPARE_NEAR(surface, 1.0, 1e-6, "the kernel meets its surface condition to about six digits");

    // A one-layer call: the caller reads the rewritten table back through the row conversion.
    Problem single;
    single.addLayer(SEMI_INFINITE_THICKNESS, 100, 0.35, 0, {0.3});
    single.radii = {0.0};
    single.allocate();
    QCOMPARE(single.call(library), MechKernelLibrary::CallResult::Done);
    double **rows = MechKernelLibrary::flatToRows(single.table.data(), Noyau5LayerTable::ROWS, COLUMNS);
    // One layer went in and two rows come out: the first thickness is now 0.5 and a second row has
    // appeared with a point of its own. This is the extra point that allocate makes room for.
    QCOMPARE(rows[0][Noyau5LayerTable::THICKNESS], 0.5);
    QCOMPARE(rows[1][Noyau5LayerTable::THICKNESS], 999.0);
    QCOMPARE(rows[1][Noyau5LayerTable::POINT_COUNT], 1.0);
    // flatToRows allocates the rows one by one as well as the array that holds them. The caller
    // frees both, the rows first, since their addresses are in that array.
    for (int r = 0; r < Noyau5LayerTable::ROWS; ++r) {
        delete[] rows[r];
    }
    delete[] rows;
}

void TestMechKernelLibrary::refusals_data()
{
    QTest::addColumn<int>("row"); // table cell to spoil, -1 for none
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("layerCount");
    QTest::addColumn<int>("radialCount");
    QTest::addColumn<double>("loadRadius");
    QTest::addColumn<double>("radius");     // replaces the second radial distance
    QTest::addColumn<double>("compliance"); // of interface 1, read only when its code is 3
    QTest::addColumn<QString>("reason");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Spoils one cell of an otherwise valid problem, so that the reason can come from that cell
    // alone. Rows and points count from 0 here but from 1 in the messages: row 1 is layer 2.
    auto cell = [](const char *name, int row, int column, double value, const char *reason) {
        QTest::newRow(name) << row << column << value << 3 << 2 << 0.15 << 0.15 << 0.0 << QString(reason);
    };
    cell("zero thickness", 0, Noyau5LayerTable::THICKNESS, 0.0, "layer 1: thickness");
    cell("negative thickness", 1, Noyau5LayerTable::THICKNESS, -0.1, "layer 2: thickness");
    cell("thickness not a number", 1, Noyau5LayerTable::THICKNESS, nan, "layer 2: thickness");
    cell("zero modulus of the platform", 2, Noyau5LayerTable::MODULUS, 0.0, "layer 3: modulus");
    cell("infinite modulus", 0, Noyau5LayerTable::MODULUS, inf, "layer 1: modulus");
    cell("Poisson's ratio above 0.5", 1, Noyau5LayerTable::POISSON, 0.6, "layer 2: Poisson");
    cell("Poisson's ratio of -1", 0, Noyau5LayerTable::POISSON, -1.0, "layer 1: Poisson");
    cell("Poisson's ratio not a number", 2, Noyau5LayerTable::POISSON, nan, "layer 3: Poisson");
    cell("unknown interface code", 0, Noyau5LayerTable::INTERFACE, 4.0, "layer 1: interface code");
    cell("interface code not a number", 1, Noyau5LayerTable::INTERFACE, nan, "layer 2: interface code");
    cell("16 points", 2, Noyau5LayerTable::POINT_COUNT, 16.0, "layer 3: point count");
    cell("negative point count", 1, Noyau5LayerTable::POINT_COUNT, -1.0, "layer 2: point count");
    // Layer 2 spans 0.15 to 0.75, so 0.1 lies above it. In the next two rows 0.2 lies below layer
    // 1, which ends at 0.15, and 0.7 above the last layer, which starts at 0.75.
    cell("point above its layer", 1, Noyau5LayerTable::FIRST_DEPTH, 0.1, "layer 2: point 1");
    cell("point below its layer", 0, Noyau5LayerTable::FIRST_DEPTH + 1, 0.2, "layer 1: point 2");
    cell("point above the last layer", 2, Noyau5LayerTable::FIRST_DEPTH, 0.7, "layer 3: point 1");
    cell("depth not a number", 0, Noyau5LayerTable::FIRST_DEPTH, nan, "layer 1: point 1");
    // The stress array is an input too: its element 0 carries the compliance of interface 1 when
    // that interface has code 3.
    QTest::newRow("negative spring compliance")
        << 0 << Noyau5LayerTable::INTERFACE << 3.0 << 3 << 2 << 0.15 << 0.15 << -1.0 << QString("compliance");
    QTest::newRow("no layer") << -1 << 0 << 0.0 << 0 << 2 << 0.15 << 0.15 << 0.0 << QString("layer count");
    // The table rows after the third have zero thickness, yet the reason expected is the count, so
    // the count has to be checked before the rows it would address.
    QTest::newRow("19 layers") << -1 << 0 << 0.0 << 19 << 2 << 0.15 << 0.15 << 0.0 << QString("layer count");
    QTest::newRow("no radial distance") << -1 << 0 << 0.0 << 3 << 0 << 0.15 << 0.15 << 0.0 << QString("radial count");
    QTest::newRow("zero load radius") << -1 << 0 << 0.0 << 3 << 2 << 0.0 << 0.15 << 0.0 << QString("load radius");
    QTest::newRow("load radius not a number")
        << -1 << 0 << 0.0 << 3 << 2 << nan << 0.15 << 0.0 << QString("load radius");
    QTest::newRow("infinite radial distance")
        << -1 << 0 << 0.0 << 3 << 2 << 0.15 << inf << 0.0 << QString("radial distance 2");
}

// Invalid problems are refused with the reason on the console, before the kernel sees them: nothing is written.
void TestMechKernelLibrary::refusals()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(double, value);
    QFETCH(int, layerCount);
    QFETCH(int, radialCount);
    QFETCH(double, loadRadius);
    QFETCH(double, radius);
    QFETCH(double, compliance);
    QFETCH(QString, reason);

    MechKernelLibrary library(QStringLiteral(ELASTCORE_PATH));
    Problem problem = threeLayers();
    if (row >= 0) {
        problem.cell(row, column) = value;
    }
    problem.layerCount = layerCount;
    problem.loadRadius = loadRadius;
    problem.radii[1] = radius;
    // This overwrites a sentinel, which is why the element is set back before untouched is asked.
    problem.stresses[0] = compliance;
    const std::vector<double> table = problem.table;
    const std::vector<double> radii = problem.radii;

    // The check is also available without a binding. Its message must come back word for word in
    // the console line of the refused call.
    const QString message =
        MechKernelLibrary::checkNoyau5Arguments(problem.stresses.data(), problem.table.data(), problem.radii.data(),
                                                &problem.loadRadius, &problem.layerCount, &radialCount);
    QVERIFY2(message.contains(reason), qPrintable(message));

    StdoutCapture capture;
    int nr = radialCount;
    // The binding is called directly because Problem::call takes the radial count from the size of
    // radii, which stays 2 here, while one row asks for 0.
    const MechKernelLibrary::CallResult result =
        library.callNoyau5(problem.stresses.data(), problem.stressScratch.data(), problem.displacements.data(),
                           problem.displacementScratch.data(), problem.table.data(), problem.radii.data(),
                           &problem.loadRadius, &problem.layerCount, &nr);
    const QByteArray console = capture.finish();
    QCOMPARE(result, MechKernelLibrary::CallResult::Refused);
    QVERIFY2(console.contains("Problem : NOYAU5 not called, " + message.toUtf8() + "\n"), console.constData());
    problem.stresses[0] = SENTINEL;
    QVERIFY(problem.untouched());
    // NaN is not equal to itself, so a table with a NaN cell differs even from its own copy; rows
    // that put one there skip the comparison.
    QVERIFY(problem.table == table || std::isnan(value));
    QCOMPARE(problem.radii.size(), radii.size());
}

void TestMechKernelLibrary::refusesProblemsWithoutTheirPoints()
{
    MechKernelLibrary library(QStringLiteral(ELASTCORE_PATH));
    Problem empty = threeLayers();
    for (int row = 0; row < 3; ++row) {
        // The layers stay valid, but with a count of 0 in the three rows there is no point left to
        // answer for.
        empty.cell(row, Noyau5LayerTable::POINT_COUNT) = 0.0;
    }
    QCOMPARE(empty.call(library), MechKernelLibrary::CallResult::Refused);
    QVERIFY(empty.untouched());

    // The kernel's one-layer case answers for exactly one point.
    Problem single;
    single.addLayer(SEMI_INFINITE_THICKNESS, 100, 0.35, 0, {0.0, 0.3});
    single.radii = {0.0};
    single.allocate();
    QCOMPARE(single.call(library), MechKernelLibrary::CallResult::Refused);
    QVERIFY(single.untouched());
}

void TestMechKernelLibrary::acceptsBoundaryCases_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("value");
    QTest::newRow("points on the tops and bottoms of their layers") << -1 << 0 << 0.0;
    // Depths added up from thicknesses can miss an interface by a rounding, so 1e-12 beyond 0.15
    // must pass, whereas the 0.2 of the refusal rows must not.
    QTest::newRow("bottom point a rounding below the bottom") << 0 << Noyau5LayerTable::FIRST_DEPTH + 1 << 0.15 + 1e-12;
    QTest::newRow("incompressible layer") << 1 << Noyau5LayerTable::POISSON << 0.5;
    QTest::newRow("spring interface of compliance 0") << 1 << Noyau5LayerTable::INTERFACE << 3.0;
    // The last layer has no bottom and no interface beneath it, so a NaN thickness must pass here
    // although it is refused in layer 2. The same goes for the unknown code in the next row.
    QTest::newRow("last thickness is not read")
        << 2 << Noyau5LayerTable::THICKNESS << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("last interface code is not read") << 2 << Noyau5LayerTable::INTERFACE << 7.0;
}

void TestMechKernelLibrary::acceptsBoundaryCases()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(double, value);
    MechKernelLibrary library(QStringLiteral(ELASTCORE_PATH));
    Problem problem = threeLayers();
    if (row >= 0) {
        problem.cell(row, column) = value;
    }
    // The row with a spring interface reads its compliance here; without this line it would find
    // the sentinel 7.0 instead of 0.
    problem.stresses[1] = 0.0; // compliance of interface 2
    QCOMPARE(problem.call(library), MechKernelLibrary::CallResult::Done);
    for (double v : problem.stresses) {
        QVERIFY(std::isfinite(v));
    }
}

// A kernel that cannot solve its layer system answers with values that are not numbers; they must not reach the
// caller.
void TestMechKernelLibrary::unsolvableResultsAreCleared()
{
    MechKernelLibrary library(QStringLiteral(FAKE_NAN_KERNEL_PATH));
    Problem problem = threeLayers();
    StdoutCapture capture;
    const MechKernelLibrary::CallResult result = problem.call(library);
    const QByteArray console = capture.finish();
    QCOMPARE(result, MechKernelLibrary::CallResult::Singular);
    QVERIFY2(console.contains("Problem : NOYAU5 could not solve the layer system, results cleared\n"),
             console.constData());
    // Two distances times six points make 12 results, the part the kernel fills with NaN; the
    // spare slots from allocate are left out.
    const size_t written = problem.radii.size() * problem.points;
    for (size_t v = 0; v < Noyau5Stresses::PER_POINT * written; ++v) {
        QCOMPARE(problem.stresses[v], 0.0);
    }
    for (size_t v = 0; v < Noyau5Displacements::PER_POINT * written; ++v) {
        QCOMPARE(problem.displacements[v], 0.0);
    }
}

// The kernel's work matrix is shared static storage: calls from several threads through several binding objects
// must give exactly the results of the same calls made one after the other.
void TestMechKernelLibrary::callsNeverOverlap()
{
    Problem thin = threeLayers();
    Problem thick;
    // Seventeen layers of 0.05 end at 0.85, the top of the last one, which makes 18 layers and 35
    // points. Against the three layers of thin, this gives two systems of very different size, so
    // a work matrix used by both at once would show in the results.
    for (int i = 0; i < 17; ++i) {
        thick.addLayer(0.05, 12000.0 / (1 + i), 0.35, i % 4 == 3 ? 0 : 1, {0.05 * i, 0.05 * i + 0.05});
    }
    thick.addLayer(SEMI_INFINITE_THICKNESS, 50, 0.35, 0, {0.85});
    thick.radii = {0.0, 0.1875, 0.375};
    thick.allocate();

    MechKernelLibrary reference(QStringLiteral(ELASTCORE_PATH));
    Problem thinExpected = thin;
    Problem thickExpected = thick;
    QCOMPARE(thinExpected.call(reference), MechKernelLibrary::CallResult::Done);
    QCOMPARE(thickExpected.call(reference), MechKernelLibrary::CallResult::Done);

    constexpr int THREADS = 4;
    constexpr int CALLS = 12;
    std::vector<std::unique_ptr<MechKernelLibrary>> libraries;
    std::vector<std::thread> threads;
    std::vector<int> mismatches(THREADS, 0);
    for (int t = 0; t < THREADS; ++t) {
        // One binding for each thread, so the exclusion has to hold between objects and not just
        // inside one.
        libraries.push_back(std::make_unique<MechKernelLibrary>(QStringLiteral(ELASTCORE_PATH)));
    }
    for (int t = 0; t < THREADS; ++t) {
        MechKernelLibrary *library = libraries[t].get();
        // A thread counts in its own element and the main thread reads the counts after join, so
        // they need no lock.
        int *mismatch = &mismatches[t];
        threads.emplace_back([=, &thin, &thick, &thinExpected, &thickExpected]() {
            for (int c = 0; c < CALLS; ++c) {
                // In the same round, threads with even and odd numbers take different problems,
                // which makes it likely that unlike systems meet.
                const bool useThin = (c + t) % 2 == 0;
                // A fresh copy for each call, since the call writes into its arguments and the
                // shared problems must stay as they are.
                Problem p = useThin ? thin : thick;
                const Problem &expected = useThin ? thinExpected : thickExpected;
                if (p.call(*library) != MechKernelLibrary::CallResult::Done || p.stresses != expected.stresses ||
                    p.displacements != expected.displacements) {
                    // Mismatches are counted here and checked later in the main thread: a failing
                    // QCOMPARE would return from the lambda and not from the test.
                    ++*mismatch;
                }
            }
        });
    }
    // Standard threads, joined: the sanitizer sees their end, which a finished QThread's wait() hides from it.
    for (std::thread &thread : threads) {
        // A std::thread destroyed while still joinable ends the program, so the joins come before
        // the checks, which may return early.
        thread.join();
    }
    for (int t = 0; t < THREADS; ++t) {
        QCOMPARE(mismatches[t], 0);
    }
}

// The program shares one binding: calls from eight threads at once through it give, bit for bit, what the same calls
// give one after the other, and each is counted once. Standard threads, so that the thread sanitiser follows them.
void TestMechKernelLibrary::oneBindingManyThreads()
{
    std::vector<Problem> problems;
    for (int i = 0; i < 6; ++i) {
        Problem p;
        // For i = 2 the first layer ends at 0.10 and the second at 0.35, where its point lies. For
        // i = 5 the last layer starts at 0.41, still above its point at 0.5. The interface code
        // runs through 0, 1 and 2.
        p.addLayer(0.06 + 0.02 * i, 5400, 0.35, i % 3, {0.0, 0.06 + 0.02 * i});
        p.addLayer(0.25, 300 + 100 * i, 0.35, 1, {0.31 + 0.02 * i});
        p.addLayer(SEMI_INFINITE_THICKNESS, 50, 0.35, 0, {0.5});
        p.radii = {0.0, 0.1875, 0.375, 1.0 + i};
        p.allocate();
        problems.push_back(p);
    }
    MechKernelLibrary library(QStringLiteral(ELASTCORE_PATH));
    // The serial run works on a copy, so problems still holds unused input for the threads.
    std::vector<Problem> serial = problems;
    for (Problem &p : serial) {
        QCOMPARE(p.call(library), MechKernelLibrary::CallResult::Done);
    }

    constexpr int THREADS = 8;
    constexpr int ROUNDS = 3;
    // The counter belongs to the class, so calls from earlier tests are in it as well. It is read
    // after the serial run, and the difference is then due to the threads alone.
    const long long before = MechKernelLibrary::callCount();
    std::vector<int> mismatches(THREADS, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&, t] {
            for (int c = 0; c < ROUNDS * static_cast<int>(problems.size()); ++c) {
                // Threads start on different problems, thread 7 on (0 + 7) % 6 = 1, and go round
                // the six problems three times, which makes 18 calls a thread.
                const size_t i = (c + t) % problems.size();
                Problem p = problems[i];
                if (p.call(library) != MechKernelLibrary::CallResult::Done || p.stresses != serial[i].stresses ||
                    p.displacements != serial[i].displacements) {
                    ++mismatches[t];
                }
            }
        });
    }
    for (std::thread &t : threads) {
        t.join();
    }
    for (int t = 0; t < THREADS; ++t) {
        QCOMPARE(mismatches[t], 0);
    }
    // 8 threads times 18 calls make 144; an increment lost between two threads would leave fewer.
    QCOMPARE(MechKernelLibrary::callCount() - before, static_cast<long long>(THREADS * ROUNDS * problems.size()));
}

void TestMechKernelLibrary::tableConversions()
{
    constexpr int ROWS = 18;
    constexpr int COLS = 7;
    double *rows[ROWS];
    double storage[ROWS][COLS];
    for (int r = 0; r < ROWS; ++r) {
        for (int c = 0; c < COLS; ++c) {
            // The value tells its cell: row 2, column 3 holds 203.25, so an exchange of row and
            // column cannot go unnoticed.
            storage[r][c] = 100.0 * r + c + 0.25;
        }
        rows[r] = storage[r];
    }
    double *flat = MechKernelLibrary::rowsToFlat(rows, ROWS, COLS);
    QVERIFY(flat);
    for (int r = 0; r < ROWS; ++r) {
        for (int c = 0; c < COLS; ++c) {
            // The flat table runs down the columns: row 2, column 3 sits at 3 * 18 + 2 = 56.
            QCOMPARE(flat[c * ROWS + r], storage[r][c]);
        }
    }
    double **back = MechKernelLibrary::flatToRows(flat, ROWS, COLS);
    QVERIFY(back);
    for (int r = 0; r < ROWS; ++r) {
        for (int c = 0; c < COLS; ++c) {
            QCOMPARE(back[r][c], storage[r][c]);
        }
        delete[] back[r];
    }
    delete[] back;
    // rowsToFlat hands its array over to the caller too, so it is freed here with delete[].
    delete[] flat;
    // A null table gives null back, in both directions.
    QVERIFY(!MechKernelLibrary::rowsToFlat(nullptr, ROWS, COLS));
    QVERIFY(!MechKernelLibrary::flatToRows(nullptr, ROWS, COLS));
}

QTEST_GUILESS_MAIN(TestMechKernelLibrary)
#include "tst_mechkernellibrary.moc"
