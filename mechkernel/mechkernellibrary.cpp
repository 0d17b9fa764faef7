/*
 * Binds the NOYAU5 entry point of a dynamically loaded kernel library and guards the calls to it.
 * The constructor loads the library through loadKernel and keeps the resolved address in m_entry,
 * null on failure. callNoyau5 validates the input with checkNoyau5Arguments, calls the entry, then
 * scans the results for unusable values and reports the outcome as a CallResult. The load mutex
 * and the call counter are shared by the binding objects of the process. rowsToFlat and flatToRows
 * convert between row pointers and a column-by-column flat array.
 */
#include "mechkernellibrary.h"

#include "consoletrace.h"
#include "platform.h"

#include "noyau5displacements.h"
#include "noyau5interfacecode.h"
#include "noyau5layertable.h"
#include "noyau5stresses.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <cmath>

namespace {

// Loading and resolving the library, from whichever binding object: one at a time.
QMutex &loadMutex()
{
    static QMutex mutex;
    return mutex;
}

// Atomic, so that calls from several objects or threads are counted without a lock.
std::atomic<long long> g_calls{0};

// A point may sit on its layer's top or bottom; callers compute those depths by their own sums of thicknesses, so
// allow a slack far above rounding and far below anything that matters to the kernel.
constexpr double DEPTH_SLACK = 1e-9;

// The kernel rounds counts and codes to the nearest integer; values no count can be give -1.
int nearest(double v)
{
    // The negated test also catches NaN, and the limit keeps the conversion to int in range. So
    // 2.6 gives 3, while NaN, infinity and 2e6 give -1, which the range checks in checkLayer
    // refuse.
    if (!(std::fabs(v) < 1e6)) {
        return -1;
    }
    return static_cast<int>(std::lround(v));
}

QString number(double v)
{
    return QString::number(v, 'g', 10);
}

// Returns the first problem found in one layer, or an empty string. top is the depth of the
// layer's upper face; the last layer has no lower face, so its thickness and interface code are
// not checked. The tests on raw doubles are written as negations so that NaN fails them.
QString checkLayer(const double *table, int row, int layerCount, double top, const double *stresses)
{
    auto cell = [table, row](int column) { return table[Noyau5LayerTable::index(row, column)]; };
    const QString layer = QStringLiteral("layer %1: ").arg(row + 1);
    const bool last = row == layerCount - 1;
    const double thickness = cell(Noyau5LayerTable::THICKNESS);
    if (!last && !(std::isfinite(thickness) && thickness > 0.0)) {
        return layer + QStringLiteral("thickness %1 must be a positive number").arg(number(thickness));
    }
    const double modulus = cell(Noyau5LayerTable::MODULUS);
    if (!(std::isfinite(modulus) && modulus > 0.0)) {
        return layer + QStringLiteral("modulus %1 must be a positive number").arg(number(modulus));
    }
    const double poisson = cell(Noyau5LayerTable::POISSON);
    if (!(poisson > -1.0 && poisson <= 0.5)) {
        return layer + QStringLiteral("Poisson's ratio %1 must lie above -1 and at most 0.5").arg(number(poisson));
    }
    if (!last) {
        const double value = cell(Noyau5LayerTable::INTERFACE);
        const int code = nearest(value);
        if (code < static_cast<int>(Noyau5InterfaceCode::Sliding) ||
            code > static_cast<int>(Noyau5InterfaceCode::Spring)) {
            return layer + QStringLiteral("interface code %1 is not 0, 1, 2 or 3").arg(number(value));
        }
        // For a spring interface, stresses carries input: on entry, element row holds the
        // compliance. The kernel writes its results to the same array, so a caller has to set the
        // compliances again before another call.
        if (code == static_cast<int>(Noyau5InterfaceCode::Spring) &&
            !(std::isfinite(stresses[row]) && stresses[row] >= 0.0)) {
            return layer + QStringLiteral("shear-spring compliance %1 must be a number of at least 0")
                               .arg(number(stresses[row]));
        }
    }
    const double countValue = cell(Noyau5LayerTable::POINT_COUNT);
    const int count = nearest(countValue);
    if (count < 0 || count > Noyau5LayerTable::MAX_POINTS) {
        return layer + QStringLiteral("point count %1 is not 0 to %2")
                           .arg(number(countValue))
                           .arg(Noyau5LayerTable::MAX_POINTS);
    }
    if (layerCount == 1 && count != 1) {
        return layer + QStringLiteral("a one-layer structure takes exactly one point, not %1").arg(count);
    }
    const double bottom = top + thickness;
    // The slack grows with depth. For an upper layer from 0 to 0.06 it is 1e-9 * 1.06, so a depth
    // of 0.0600000005 is accepted and 0.061 refused. The last layer uses top, as its bottom has no
    // meaning.
    const double slack = DEPTH_SLACK * (1.0 + std::fabs(last ? top : bottom));
    for (int j = 0; j < count; ++j) {
        const double depth = cell(Noyau5LayerTable::FIRST_DEPTH + j);
        const bool inside = std::isfinite(depth) && depth >= top - slack && (last || depth <= bottom + slack);
        if (!inside) {
            return layer + QStringLiteral("point %1 at depth %2 lies outside the layer (%3 to %4)")
                               .arg(j + 1)
                               .arg(number(depth), number(top), last ? QStringLiteral("infinity") : number(bottom));
        }
    }
    return QString();
}

// The library file the binding was given, by its own name (an empty path names the platform's file).
QString libraryFileName(const QString &libraryPath)
{
    const QString name = QFileInfo(libraryPath).fileName();
    return name.isEmpty() ? Platform::kernelFileName(QStringLiteral("elastcore")) : name;
}

} // namespace

MechKernelLibrary::MechKernelLibrary(const QString &libraryPath) : m_libraryPath(libraryPath)
{
    loadKernel(libraryPath);
}

MechKernelLibrary::~MechKernelLibrary() = default;

void MechKernelLibrary::loadKernel(const QString &libraryPath)
{
    // Held to the end of the function, so that two objects do not load, resolve and write out.txt
    // at once.
    QMutexLocker lock(&loadMutex());
    // The trace file is only a record of the start-up; failing to write it changes nothing.
    QFile traceFile(QStringLiteral("out.txt"));
    const bool traced = traceFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    QDataStream stream(&traceFile);

    m_libraryPath = libraryPath;
    // Deleting a QLibrary object does not unload its library: the kernel stays loaded for the process's life.
    m_library = std::make_unique<QLibrary>(libraryPath);
    const bool loaded = m_library->load();
    // A library that loads but lacks the symbol also gives null here; the trace still says loaded,
    // and callNoyau5 answers NotLoaded.
    m_entry.store(loaded ? reinterpret_cast<Noyau5Entry>(m_library->resolve("NOYAU5")) : nullptr);
    // The trace names the library file looked for, so that it reads true on every platform.
    const QString loadedWord = libraryFileName(libraryPath) + QStringLiteral(" loaded");
    const QString notLoadedWord = libraryFileName(libraryPath) + QStringLiteral(" not loaded");
    if (loaded) {
        ConsoleTrace::line(loadedWord);
        ConsoleTrace::line(QStringLiteral("path :") + libraryPath);
        ConsoleTrace::line(QStringLiteral("FileName : ") + m_library->fileName());
        if (traced) {
            stream << loadedWord + QLatin1Char('\n');
        }
    } else {
        ConsoleTrace::line(notLoadedWord);
        ConsoleTrace::line(QStringLiteral("FileName : ") + m_library->fileName());
        if (traced) {
            stream << notLoadedWord + QLatin1Char('\n') << libraryPath << "\n";
        }
    }
    traceFile.close();
}

// Returns an empty string when the input is accepted, otherwise the first problem. The order
// matters: pointers are tested before they are read, and counts before they bound the loops over
// distances and layers. Output and scratch arrays are left to callNoyau5.
QString MechKernelLibrary::checkNoyau5Arguments(const double *stresses, const double *layerTable,
                                                const double *radialDistances, const double *loadRadius,
                                                const int *layerCount, const int *radialCount)
{
    if (!stresses || !layerTable || !radialDistances || !loadRadius || !layerCount || !radialCount) {
        return QStringLiteral("an argument is missing");
    }
    const int nc = *layerCount;
    if (nc < 1 || nc > Noyau5LayerTable::ROWS) {
        return QStringLiteral("layer count %1 is not 1 to %2").arg(nc).arg(Noyau5LayerTable::ROWS);
    }
    const int nr = *radialCount;
    if (nr < 1) {
        return QStringLiteral("radial count %1 is below 1").arg(nr);
    }
    if (!(std::isfinite(*loadRadius) && *loadRadius > 0.0)) {
        return QStringLiteral("load radius %1 must be a positive number").arg(number(*loadRadius));
    }
    for (int k = 0; k < nr; ++k) {
        if (!std::isfinite(radialDistances[k])) {
            return QStringLiteral("radial distance %1 is %2").arg(k + 1).arg(number(radialDistances[k]));
        }
    }
    double top = 0.0;
    int points = 0;
    for (int row = 0; row < nc; ++row) {
        const QString problem = checkLayer(layerTable, row, nc, top, stresses);
        if (!problem.isEmpty()) {
            return problem;
        }
        // The running sum gives the next layer its upper face: thicknesses 0.06 and 0.2 put the
        // first three tops at 0, 0.06 and 0.26. Adding after the check means a later layer's depth
        // test rests on validated thicknesses.
        top += layerTable[Noyau5LayerTable::index(row, Noyau5LayerTable::THICKNESS)];
        points += nearest(layerTable[Noyau5LayerTable::index(row, Noyau5LayerTable::POINT_COUNT)]);
    }
    if (points == 0) {
        return QStringLiteral("no calculation point");
    }
    return QString();
}

// The caller provides the arrays and sizes the results for radial count times total points, with
// one more point per radius for a one-layer structure. Refused and NotLoaded leave them untouched;
// Singular returns them zeroed, so the returned code must be tested before zeros are taken for an
// answer.
MechKernelLibrary::CallResult MechKernelLibrary::callNoyau5(double *stresses, double *stressScratch,
                                                            double *displacements, double *displacementScratch,
                                                            double *layerTable, double *radialDistances,
                                                            double *loadRadius, int *layerCount, int *radialCount)
{
    QString problem = checkNoyau5Arguments(stresses, layerTable, radialDistances, loadRadius, layerCount, radialCount);
    if (problem.isEmpty() && (!stressScratch || !displacements || !displacementScratch)) {
        problem = QStringLiteral("an argument is missing");
    }
    if (!problem.isEmpty()) {
        ConsoleTrace::line(QStringLiteral("Problem : NOYAU5 not called, ") + problem);
        return CallResult::Refused;
    }

    // One atomic read, so the pointer tested is the pointer called even if loadKernel stores
    // another meanwhile.
    const Noyau5Entry entry = m_entry.load();
    if (!entry) {
        ConsoleTrace::line(QStringLiteral("Problem : subroutine NOYAU5 not loaded"));
        return CallResult::NotLoaded;
    }

    const int nc = *layerCount;
    const int nr = *radialCount;
    int points = 0;
    for (int row = 0; row < nc; ++row) {
        points += nearest(layerTable[Noyau5LayerTable::index(row, Noyau5LayerTable::POINT_COUNT)]);
    }
    // Counted just before the entry is called, so refused and unloaded calls are left out but
    // singular ones are included.
    ++g_calls;
    entry(stresses, stressScratch, displacements, displacementScratch, layerTable, radialDistances, loadRadius,
          layerCount, radialCount);

    // A singular layer system comes back as values that are not numbers. Radii of curvature may be infinite on a
    // flat basin; everything else must be finite.
    bool finite = true;
    // Results lie point after point, PER_POINT values each: two radii and three points give 6
    // blocks. The scan stops at the first point holding a bad value.
    for (int p = 0; p < nr * points && finite; ++p) {
        for (int v = 0; v < Noyau5Stresses::PER_POINT; ++v) {
            finite = finite && std::isfinite(stresses[Noyau5Stresses::PER_POINT * p + v]);
        }
        for (int v = 0; v < Noyau5Displacements::PER_POINT; ++v) {
            const double value = displacements[Noyau5Displacements::PER_POINT * p + v];
            const bool radius =
                v == Noyau5Displacements::CURVATURE_RADIUS || v == Noyau5Displacements::RADIUS_OF_CURVATURE;
            finite = finite && (radius ? !std::isnan(value) : std::isfinite(value));
        }
    }
    if (!finite) {
        // Clear everything the kernel wrote (a one-layer call works with one extra point) so that no NaN reaches
        // a design value.
        const int written = nr * (points + (nc == 1 ? 1 : 0));
        // One layer with 4 radii clears 4 * (1 + 1) = 8 blocks, twice what the scan covers.
        std::fill(stresses, stresses + Noyau5Stresses::PER_POINT * written, 0.0);
        std::fill(displacements, displacements + Noyau5Displacements::PER_POINT * written, 0.0);
        ConsoleTrace::line(QStringLiteral("Problem : NOYAU5 could not solve the layer system, results cleared"));
        return CallResult::Singular;
    }
    return CallResult::Done;
}

long long MechKernelLibrary::callCount()
{
    return g_calls.load();
}

// Stores column after column, element (r, c) at c * rowCount + r: with 2 rows and 3 columns,
// rows[1][2] lands at index 5. Returns null for a null table or a negative count. The caller owns
// the array and frees it with delete[].
double *MechKernelLibrary::rowsToFlat(double **rows, int rowCount, int columnCount)
{
    if (!rows || rowCount < 0 || columnCount < 0) {
        return nullptr;
    }
    double *flat = new double[static_cast<size_t>(rowCount) * columnCount];
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < columnCount; ++c) {
            flat[c * rowCount + r] = rows[r][c];
        }
    }
    return flat;
}

// Inverse of rowsToFlat, reading the same layout. Each row is its own allocation, so the caller
// frees the rows with delete[] first, then the array of row pointers.
double **MechKernelLibrary::flatToRows(const double *flat, int rowCount, int columnCount)
{
    if (!flat || rowCount < 0 || columnCount < 0) {
        return nullptr;
    }
    double **rows = new double *[rowCount];
    for (int r = 0; r < rowCount; ++r) {
        rows[r] = new double[columnCount];
        for (int c = 0; c < columnCount; ++c) {
            rows[r][c] = flat[c * rowCount + r];
        }
    }
    return rows;
}
