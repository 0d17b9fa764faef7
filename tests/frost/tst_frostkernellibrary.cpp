// The frost kernel binding: loading by path, the traces of a missing kernel, the table conversions, the calls it
// refuses before the kernel could read or write beyond its storage or the caller's vectors, and a run through.
#include "frostkernelinput.h"
#include "frostkernellibrary.h"
#include "frostlayertable.h"
#include "stdoutcapture.h"

#include <QTemporaryFile>
#include <QtTest>

namespace {

// A small valid run: two layers, 40 nodes, two days stored every hour, the standard cooling.
struct Call
{
    // Five values a layer, from the surface down: the thickness first (0.2 m over 2.0 m, 2.2 m in
    // all), the conductivity fourth. Heights in the input are counted the other way, up from the
    // base, so the interface lies at 2.0 and the surface at 2.2.
    QVector<double> table{0.2, 2000, 5, 1.8, 2.0, 2.0, 1800, 20, 1.2, 1.6};
    FrostKernelInput in;
    long long extra = 0;    // values added to (or taken from) the data vector's needed length
    bool inputOnly = false; // a vector that holds the input only
    // 21 values and 11 more a layer, so 43 for these two. A test that changes the number of layers
    // must set it again.
    long long echoLength = 21 + 11 * 2;

    Call()
    {
        in.length = 2;
        // In days, while dt is in seconds: one storage interval is 3600 / 360 = 10 time steps, and
        // the two days hold 48 intervals.
        in.storage = 1.0 / 24.0;
        in.nodes = 40;
        in.dz = 0.02;
        in.dt = 360;
        in.outputs = {2.0, 2.2};
        // The profile has to reach from the base at 0 to the surface. Its ends agree with the two
        // laws at time 0: 14 degC at the base, 1 degC at the surface.
        in.initHeights = {0.0, 2.2};
        in.initTemps = {14.0, 1.0};
        in.surface.code = 2;
        // In degC a second: about -0.83 degC an hour at the start.
        in.surface.slope = -0.0002313888888888889;
        in.surface.origin = 1.0;
        in.surface.asymptote = -5.0;
        in.base.code = 1;
        in.base.times = {0.0, 2.0};
        in.base.values = {14.0, 14.0};
        in.profileDays = {0, 1, 2};
    }

    int layers() const { return table.size() / FrostLayerTable::COLUMNS; }
    // Summed from the table at each call, so it follows a test that replaces the layers.
    double height() const
    {
        double h = 0.0;
        for (int i = 0; i < layers(); ++i)
            h += table[i * FrostLayerTable::COLUMNS];
        return h;
    }
    // The same vector brings the input in and takes the results out, so it needs the longer of the
    // two lengths. With extra = -1 it ends one value short of that, which is the case refused with
    // 105.
    QVector<double> data() const
    {
        QVector<double> v = in.toVector();
        if (inputOnly)
            return v;
        const long long needed = std::max<long long>(v.size(), in.outputLength(height())) + extra;
        v.resize(static_cast<int>(std::max<long long>(needed, 0)));
        return v;
    }
};

} // namespace

class TestFrostKernelLibrary : public QObject
{
    Q_OBJECT

private slots:
    void loading_data();
    void loading();
    void conversions();
    void refusals_data();
    void refusals();
    void runs();
};

// A file that is not a library, or no path at all, leaves the binding unloaded: every call then only traces.
void TestFrostKernelLibrary::loading_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("the built kernel") << "kernel";
    QTest::newRow("a text file") << "text";
    QTest::newRow("no path") << "none";
}

void TestFrostKernelLibrary::loading()
{
    QFETCH(QString, kind);
    QTemporaryFile text;
    QVERIFY(text.open());
    text.write("not a library");
    text.close();
    const QString path = kind == "kernel" ? QStringLiteral(FROSTCORE_PATH)
                         : kind == "text" ? text.fileName()
                                          : QString();
    // Started before the library is made, since the constructor already prints the path and
    // whether the file was loaded.
    StdoutCapture capture;
    FrostKernelLibrary library(path);
    Call call;
    QVector<double> data = call.data();
    QVector<double> echo(call.echoLength, 0.0);
    int nl = call.layers();
    int platform = 1;
    int written = 0;
    int error = 0;
    // The lengths of both vectors go with their pointers, so that the binding can compare them
    // with what the input asks for.
    const FrostKernelLibrary::CallResult result = library.callNoyauGel5(
        call.table.data(), data.data(), echo.data(), &nl, &platform, &written, &error, data.size(), echo.size());
    const QString out = capture.text();
    QVERIFY2(out.startsWith(QStringLiteral("Chemin dll gel : ") + path + QLatin1Char('\n')), qPrintable(out));
    // The trace names the file it was given (the platform's kernel file when given none), never a file of another
    // platform.
    const QString name = path.isEmpty() ? QStringLiteral("libfrostcore.so") : QFileInfo(path).fileName();
    QVERIFY2(!out.contains(QStringLiteral(".dll")), qPrintable(out));
    if (kind == "kernel") {
        QVERIFY2(out.contains(name + QStringLiteral(" loaded\n")), qPrintable(out));
        QCOMPARE(result, FrostKernelLibrary::CallResult::Done);
        QCOMPARE(error, 0);
        QVERIFY(written > 0);
    } else {
        QVERIFY2(out.contains(name + QStringLiteral(" not loaded\n")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("Problem : subroutine subroutine_test not loaded\n")), qPrintable(out));
        QCOMPARE(result, FrostKernelLibrary::CallResult::NotLoaded);
        QCOMPARE(error, 0);
        QCOMPARE(written, 0);
        // call.data() builds the vector afresh from the same input, so equality shows that nothing
        // was written to the one passed.
        QCOMPARE(data, call.data());
    }
}

// Rows one after the other and back; no rows gives an empty array.
void TestFrostKernelLibrary::conversions()
{
    double values[4][5];
    double *rows[4];
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 5; ++j)
            values[i][j] = 10 * i + j;
        rows[i] = values[i];
    }
    double *flat = FrostKernelLibrary::convertMatCtoF(rows, 4, 5);
    // Value k comes from row k / 5, column k % 5: k = 7 is row 1, column 2, which holds 12.
    for (int k = 0; k < 20; ++k)
        QCOMPARE(flat[k], double(10 * (k / 5) + k % 5));
    double **back = FrostKernelLibrary::convertMatFtoC(flat, 4, 5);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 5; ++j)
            QCOMPARE(back[i][j], values[i][j]);
        // The caller owns what both conversions return. Here each row is an array of its own and
        // goes before the array of pointers, while flat is a single block.
        delete[] back[i];
    }
    delete[] back;
    delete[] flat;

    double *none = FrostKernelLibrary::convertMatCtoF(rows, 0, 5);
    // Even without rows the result is a pointer that is not null, to be released like the others.
    // The way back accepts a null source when there are no rows to read.
    QVERIFY(none);
    delete[] none;
    double **noRows = FrostKernelLibrary::convertMatFtoC(nullptr, 0, 5);
    QVERIFY(noRows);
    delete[] noRows;
}

// Each call is refused with its code, the kernel not called: the data vector and the values-written count stay as
// they were.
void TestFrostKernelLibrary::refusals_data()
{
    // Each name selects the branch of refusals() that spoils a valid Call. A name without a branch
    // would leave the call valid, and the test would fail for want of a refusal.
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("code");

    QTest::newRow("16 layers (18 on screen, one split)") << "layers16" << 101;
    QTest::newRow("2001 nodes") << "nodes2001" << 102;
    QTest::newRow("16 output heights") << "outputs16" << 103;
    QTest::newRow("15 output heights and the surface") << "outputs15below" << 103;
    QTest::newRow("411 initial points") << "init411" << 8;
    QTest::newRow("4001 surface points") << "surface4001" << 6;
    QTest::newRow("4001 base points") << "base4001" << 6;
    QTest::newRow("16 profile days") << "profiles16" << 9;
    QTest::newRow("100001 stored steps a step") << "stored" << 2;
    QTest::newRow("data vector one value short") << "short" << 105;
    QTest::newRow("echo vector one value short") << "echo" << 105;
    QTest::newRow("hyperbola through its pole") << "pole" << 104;
    QTest::newRow("base law without data") << "baseLaw" << 104;
    QTest::newRow("surface law 3 without data") << "surfaceLaw" << 104;
    QTest::newRow("conductivity 0") << "lambda" << 104;
    QTest::newRow("initial profile short of the surface") << "span" << 104;
    QTest::newRow("series times out of order") << "order" << 104;
    QTest::newRow("scheme 2") << "scheme" << 104;
}

void TestFrostKernelLibrary::refusals()
{
    QFETCH(QString, change);
    QFETCH(int, code);

    Call call;
    FrostKernelInput &in = call.in;
    if (change == "layers16") {
        call.table.clear();
        for (int i = 0; i < 16; ++i)
            call.table << 0.1 << 2000 << 5 << 1.8 << 2.0;
        // 21 + 176 = 197 values: the echo vector is long enough, so the refusal cannot be put down
        // to its length (105).
        call.echoLength = 21 + 11 * 16;
        // 16 layers of 0.1 m make 1.6 m. The profile must end there, or it would break the rule on
        // its span (104) as well.
        in.initHeights = {0.0, 1.6};
    } else if (change == "nodes2001") {
        in.nodes = 2001;
    } else if (change == "outputs16" || change == "outputs15below") {
        // With 15 heights all at 2.0, none is the surface at 2.2. The surface counts as one more,
        // which makes 16 again and gives the same code.
        in.outputs = QVector<double>(change == "outputs16" ? 16 : 15, 2.0);
    } else if (change == "init411") {
        in.initHeights.clear();
        in.initTemps.clear();
        for (int i = 0; i < 411; ++i) {
            // Dividing by 410 puts the 411th point on the surface at 2.2, so the profile spans the
            // layers and only its count is too high.
            in.initHeights << 2.2 * i / 410;
            in.initTemps << 5.0;
        }
    } else if (change == "surface4001" || change == "base4001") {
        FrostKernelInput::Law &law = change == "surface4001" ? in.surface : in.base;
        law.code = 1;
        law.times.clear();
        law.values.clear();
        for (int i = 0; i < 4001; ++i) {
            // The times rise evenly up to 2.0, the end of the run, so the series is in order and
            // only its count is too high.
            law.times << 2.0 * i / 4000;
            law.values << 5.0;
        }
    } else if (change == "profiles16") {
        in.profileDays = QVector<double>(16, 0.0);
    } else if (change == "stored") {
        // Steps of one day, each of them stored, over 100001 days: one stored step for each day of
        // the run.
        in.dt = 86400;
        in.storage = 1;
        in.length = 100001;
        call.inputOnly = true; // refused before the lengths are looked at
    } else if (change == "short") {
        call.extra = -1;
    } else if (change == "echo") {
        call.echoLength -= 1;
    } else if (change == "pole") {
        // 1 - 6 + t p = 0 at t = 5 / p: within the two days for p = 1e-4 degC/s.
        in.surface.slope = 1e-4;
    } else if (change == "baseLaw") {
        in.base.code = 2;
    } else if (change == "surfaceLaw") {
        in.surface.code = 3;
    } else if (change == "lambda") {
        call.table[3] = 0.0;
    } else if (change == "span") {
        // The profile stops at 1.0 m, which leaves the upper 1.2 m without an initial temperature.
        in.initHeights = {0.0, 1.0};
    } else if (change == "order") {
        in.base.times = {2.0, 0.0};
    } else if (change == "scheme") {
        in.scheme = 2;
    }

    FrostKernelLibrary library(QStringLiteral(FROSTCORE_PATH));
    QVector<double> data = call.data();
    const QVector<double> before = data;
    QVector<double> echo(static_cast<int>(call.echoLength), 0.0);
    int nl = call.layers();
    int platform = 1;
    // No count of values can be -7, so finding it again after the call shows that nothing set it.
    int written = -7;
    int error = 0;
    // Started once the library is loaded, so the text holds the traces of the call alone.
    StdoutCapture capture;
    const FrostKernelLibrary::CallResult result = library.callNoyauGel5(
        call.table.data(), data.data(), echo.data(), &nl, &platform, &written, &error, data.size(), echo.size());
    const QString out = capture.text();
    QCOMPARE(result, FrostKernelLibrary::CallResult::Refused);
    QCOMPARE(error, code);
    QCOMPARE(written, -7);
    QCOMPARE(data, before);
    QVERIFY2(out.contains(QStringLiteral("Problem : NOYAUGEL5 not called")), qPrintable(out));
}

// A valid call runs; a kernel error comes back as a failure with the kernel's code.
void TestFrostKernelLibrary::runs()
{
    FrostKernelLibrary library(QStringLiteral(FROSTCORE_PATH));
    for (const bool offInterface : {false, true}) {
        // Input and vectors are made anew for each pass, as a run writes into the data vector; the
        // loaded library serves both.
        Call call;
        // 1.9 m lies inside the lower layer, 0.1 m under the interface at 2.0. The binding lets
        // this through and the kernel rejects it, so the result is Failed with the kernel's code
        // 13, not Refused.
        if (offInterface)
            call.in.outputs = {1.9, 2.2};
        QVector<double> data = call.data();
        QVector<double> echo(static_cast<int>(call.echoLength), 0.0);
        int nl = call.layers();
        int platform = 1;
        int written = 0;
        int error = 0;
        const FrostKernelLibrary::CallResult result = library.callNoyauGel5(
            call.table.data(), data.data(), echo.data(), &nl, &platform, &written, &error, data.size(), echo.size());
        QCOMPARE(result, offInterface ? FrostKernelLibrary::CallResult::Failed : FrostKernelLibrary::CallResult::Done);
        QCOMPARE(error, offInterface ? 13 : 0);
        if (!offInterface)
            QVERIFY(written > 0 && written <= data.size());
    }
}

QTEST_GUILESS_MAIN(TestFrostKernelLibrary)
#include "tst_frostkernellibrary.moc"
