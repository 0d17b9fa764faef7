/*
 * Loads a native library and lets a call through to its entry NOYAUGEL5 only after a chain of
 * argument checks. callNoyauGel5 resolves the entry, runs checkNoyauGel5Arguments and then makes
 * the call. Each check returns an error code and leaves its detail in an optional string through
 * fail, so the first failure ends the chain. The layers are checked early because the surface
 * height summed there feeds the later checks. One mutex for the whole process covers both loading
 * and calling, so the library object cannot be replaced during a call. The two matrix conversions
 * use neither the lock nor the library.
 */
#include "frostkernellibrary.h"

#include "consoletrace.h"
#include "frostkernelinput.h"
#include "frostlayertable.h"
#include "platform.h"

#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>
#include <cmath>

namespace {

using NoyauGel5Entry = void (*)(double *, double *, double *, int *, int *, int *, int *);

// A run beyond this many time steps would hold the program for hours.
constexpr long long MAX_TIME_STEPS = 10000000;

// The kernel keeps its working storage in static memory: one lock for every call in the process.
QMutex &kernelMutex()
{
    // Built on first use, which C++ makes thread-safe for a local static, and shared by all
    // FrostKernelLibrary objects. It is not recursive: code that runs with it held must not lock
    // it again.
    static QMutex mutex;
    return mutex;
}

// Refuses NaN and infinity as well as zero and negatives; the finiteness test is needed because
// +infinity would pass v > 0.
bool positive(double v)
{
    return std::isfinite(v) && v > 0.0;
}

// An empty vector passes, so callers that need points must test the count themselves.
bool allFinite(const QVector<double> &values)
{
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// Returns the code it was given, so that a check can record its detail and leave in one return
// statement. A null `why` drops the text and keeps the code.
FrostKernelError fail(FrostKernelError error, QString *why, const QString &text)
{
    if (why)
        *why = text;
    return error;
}

// Ten significant digits, in exponent form when that is shorter: 0.05 reads "0.05" and 1e-7 reads
// "1e-07".
QString libraryNumber(double v)
{
    return QString::number(v, 'g', 10);
}

// A series is read by linear interpolation along its times: at least two points, in time order.
FrostKernelError checkSeries(const FrostKernelInput::Law &law, int count, const QString &name, QString *why)
{
    // The capacity is tested before the contents, so an oversized series gets its own code,
    // Series, while the other faults of a series give InvalidInput.
    if (count > FrostKernelInput::MAX_SERIES_POINTS)
        return fail(FrostKernelError::Series, why, QStringLiteral("%1 series of %2 points").arg(name).arg(count));
    if (count < 2)
        return fail(FrostKernelError::InvalidInput, why,
                    QStringLiteral("%1 series of %2 points, 2 needed").arg(name).arg(count));
    if (!allFinite(law.times) || !allFinite(law.values))
        return fail(FrostKernelError::InvalidInput, why, name + QStringLiteral(" series with a value not a number"));
    // Only a step backwards is refused. Times 0, 5, 5, 10 pass, the repeated 5 making a jump in
    // the law, while 0, 5, 4 stop at i = 2.
    for (int i = 1; i < law.times.size(); ++i) {
        if (law.times.at(i) < law.times.at(i - 1))
            return fail(FrostKernelError::InvalidInput, why, name + QStringLiteral(" series times not in order"));
    }
    return FrostKernelError::None;
}

FrostKernelError checkSurfaceLaw(const FrostKernelInput &in, QString *why)
{
    const FrostKernelInput::Law &law = in.surface;
    switch (static_cast<FrostBoundaryLaw>(law.code)) {
    case FrostBoundaryLaw::Series:
        return checkSeries(law, in.surfaceCountRead(), QStringLiteral("surface"), why);
    case FrostBoundaryLaw::Hyperbola: {
        // The denominator t p + Tinf - T0 is linear in t: it keeps one sign over the run when it has it at both
        // ends, and a zero on the way would send the surface temperature to infinity.
        const double end = in.length * 86400.0;
        // d0 is the denominator at t = 0 and d1 at the end of the run, in seconds. With asymptote
        // -10, origin 5 and a run of 10 days (864000 s), slope -1e-5 gives -15 and -23.64: same
        // sign, accepted. Slope 1e-4 gives -15 and 71.4: the denominator crosses zero on the way,
        // refused.
        const double d0 = law.asymptote - law.origin;
        const double d1 = end * law.slope + law.asymptote - law.origin;
        // Written as !(product > 0) so that a zero at either end, or a NaN, is refused along with
        // a change of sign.
        if (!std::isfinite(law.slope) || !std::isfinite(law.origin) || !std::isfinite(law.asymptote) ||
            !(d0 * d1 > 0.0))
            return fail(FrostKernelError::InvalidInput, why,
                        QStringLiteral("surface hyperbola (slope %1, origin %2, asymptote %3) infinite during the run")
                            .arg(libraryNumber(law.slope), libraryNumber(law.origin), libraryNumber(law.asymptote)));
        return FrostKernelError::None;
    }
    case FrostBoundaryLaw::Sinusoid:
        // The period must be strictly positive, whereas mean, amplitude and phase need only be
        // finite: a zero amplitude, which is a constant temperature, is accepted.
        if (!std::isfinite(law.mean) || !std::isfinite(law.amplitude) || !positive(law.period) ||
            !std::isfinite(law.phase))
            return fail(FrostKernelError::InvalidInput, why, QStringLiteral("surface sinusoid without a period"));
        return FrostKernelError::None;
    case FrostBoundaryLaw::Exponential:
        break;
    }
    // Reached by the exponential law and by a code that matches none of the cases above.
    return fail(FrostKernelError::InvalidInput, why,
                QStringLiteral("surface law %1 has no data in the input").arg(law.code));
}

// Besides checking the rows, adds up the thicknesses into surfaceHeight, the height of the surface
// above the base that later checks rely on. Layers of 0.06, 0.14 and 0.30 m give 0.50 m. After a
// refusal the sum is partial or not set at all, so it may be used only when None is returned.
FrostKernelError checkLayers(const double *table, int layerCount, double &surfaceHeight, QString *why)
{
    if (layerCount < 1 || layerCount > FrostLayerTable::MAX_LAYERS)
        return fail(FrostKernelError::TooManyLayers, why,
                    QStringLiteral("%1 layers, 1 to %2 allowed").arg(layerCount).arg(FrostLayerTable::MAX_LAYERS));
    surfaceHeight = 0.0;
    for (int i = 0; i < layerCount; ++i) {
        // Rows follow one another, so the second layer (i = 1) starts at table + 5.
        const double *row = table + i * FrostLayerTable::COLUMNS;
        const bool valid = positive(row[FrostLayerTable::THICKNESS]) && positive(row[FrostLayerTable::RHO]) &&
                           std::isfinite(row[FrostLayerTable::WATER]) && row[FrostLayerTable::WATER] >= 0.0 &&
                           positive(row[FrostLayerTable::LAMBDA_U]) && positive(row[FrostLayerTable::LAMBDA_G]);
        if (!valid)
            return fail(FrostKernelError::InvalidInput, why,
                        QStringLiteral("layer %1: thickness, density and conductivities must be positive numbers, "
                                       "the water content at least 0")
                            .arg(i + 1));
        surfaceHeight += row[FrostLayerTable::THICKNESS];
    }
    return FrostKernelError::None;
}

// The order of the tests matters: dt and the lengths are proved usable before the step counts are
// derived from them, and the steps per stored step are proved positive before they divide.
FrostKernelError checkRun(const FrostKernelInput &in, QString *why)
{
    if (in.nodes > FrostKernelInput::MAX_NODES)
        return fail(FrostKernelError::TooManyNodes, why,
                    QStringLiteral("%1 nodes, at most %2").arg(in.nodes).arg(FrostKernelInput::MAX_NODES));
    // A length of 0 days is allowed, but dz and dt must be above zero.
    if (in.nodes < 3 || !positive(in.dz) || !positive(in.dt) || !std::isfinite(in.length) || in.length < 0.0 ||
        !std::isfinite(in.storage))
        return fail(
            FrostKernelError::InvalidInput, why,
            QStringLiteral("nodes %1, dz %2 m, dt %3 s, length %4 days, storage %5 days")
                .arg(in.nodes)
                .arg(libraryNumber(in.dz), libraryNumber(in.dt), libraryNumber(in.length), libraryNumber(in.storage)));
    if ((in.scheme != 0 && in.scheme != 1) || (in.frontOption != 0 && in.frontOption != 1) || in.surfaceKind < 0 ||
        in.surfaceKind > 2 || in.baseKind < 0 || in.baseKind > 2)
        return fail(FrostKernelError::InvalidInput, why, QStringLiteral("a scheme, option or boundary kind unknown"));
    const long long s = in.stepsPerStored();
    if (s <= 0)
        return fail(FrostKernelError::StorageStep, why, QStringLiteral("no time step per stored step"));
    const long long g = in.timeSteps();
    // Integer division: 1000 time steps stored every 100 give a ratio of 10, which the message
    // reports as 11 stored steps, one more than the ratio. This test precedes the limit on time
    // steps, so a run that breaks both reports StoredSteps.
    if (g / s > FrostKernelInput::MAX_STORED_RATIO)
        return fail(FrostKernelError::StoredSteps, why, QStringLiteral("%1 stored steps").arg(g / s + 1));
    if (g > MAX_TIME_STEPS)
        return fail(FrostKernelError::InvalidInput, why, QStringLiteral("%1 time steps").arg(g));
    return FrostKernelError::None;
}

FrostKernelError checkProfiles(const FrostKernelInput &in, double surfaceHeight, QString *why)
{
    // Two counts must fit the capacity: the one read from the input and the one obtained once the
    // heights are normalised against the surface height.
    if (in.outputCountRead() > FrostKernelInput::MAX_OUTPUT_HEIGHTS || in.outputCountRead() < 0 ||
        in.normalisedOutputCount(surfaceHeight) > FrostKernelInput::MAX_OUTPUT_HEIGHTS)
        return fail(FrostKernelError::TooManyOutputHeights, why,
                    QStringLiteral("%1 output heights").arg(in.outputCountRead()));
    if (!allFinite(in.outputs))
        return fail(FrostKernelError::InvalidInput, why, QStringLiteral("an output height not a number"));
    const int n = in.initCountRead();
    if (n > FrostKernelInput::MAX_INITIAL_POINTS)
        return fail(FrostKernelError::InitialProfile, why, QStringLiteral("initial profile of %1 points").arg(n));
    // The projection onto the mesh walks the profile from the base to the surface.
    const double tolerance = FrostKernelInput::SNAP_TOLERANCE;
    // The count is tested first so that && stops before first() and last(), which must not be
    // called on an empty vector. The ends may miss the base and the surface by the snap tolerance,
    // but a profile reaching beyond them is accepted.
    bool spans = n >= 2 && allFinite(in.initHeights) && allFinite(in.initTemps) &&
                 in.initHeights.first() <= tolerance && in.initHeights.last() >= surfaceHeight - tolerance;
    // Equal neighbouring heights pass, only a descent is refused; the loop ends at the first one
    // because spans is part of its condition.
    for (int i = 1; spans && i < n; ++i)
        spans = in.initHeights.at(i) >= in.initHeights.at(i - 1);
    if (!spans)
        return fail(FrostKernelError::InvalidInput, why,
                    QStringLiteral("the initial profile must rise from the base (0 m) to the surface (%1 m)")
                        .arg(libraryNumber(surfaceHeight)));
    return FrostKernelError::None;
}

} // namespace

FrostKernelLibrary::FrostKernelLibrary(const QString &libraryPath)
{
    ConsoleTrace::line(QStringLiteral("Chemin dll gel : ") + libraryPath);
    loadKernel(libraryPath);
}

// Defined here and not in the header because unique_ptr needs the complete QLibrary type to delete
// it, and the header only declares that class forward.
FrostKernelLibrary::~FrostKernelLibrary() = default;

void FrostKernelLibrary::loadKernel(const QString &libraryPath)
{
    // Taken before the members change: callNoyauGel5 holds the same lock while it resolves and
    // runs the entry, so a reload waits for a running call to end.
    QMutexLocker lock(&kernelMutex());
    m_libraryPath = libraryPath;
    // Deleting a QLibrary object does not unload its library: the kernel stays loaded for the process's life.
    m_library = std::make_unique<QLibrary>(libraryPath);
    // An empty path counts as not loaded without an attempt. The failure is only traced here; a
    // caller learns of it when callNoyauGel5 returns NotLoaded.
    const bool loaded = !libraryPath.isEmpty() && m_library->load();
    // The trace names the library file looked for, so that it reads true on every platform.
    QString name = QFileInfo(libraryPath).fileName();
    if (name.isEmpty())
        name = Platform::kernelFileName(QStringLiteral("frostcore"));
    ConsoleTrace::line(name + (loaded ? QStringLiteral(" loaded") : QStringLiteral(" not loaded")));
}

FrostKernelError FrostKernelLibrary::checkNoyauGel5Arguments(const double *layerTable, const double *data,
                                                             long long dataLength, long long echoLength, int layerCount,
                                                             QString *why)
{
    if (!layerTable || !data)
        return fail(FrostKernelError::InvalidInput, why, QStringLiteral("an argument is missing"));
    double surfaceHeight = 0.0;
    FrostKernelError error = checkLayers(layerTable, layerCount, surfaceHeight, why);
    if (error != FrostKernelError::None)
        return error;
    // The parse is bounded by dataLength, so the checks below work on values found inside the
    // caller's vector.
    FrostKernelInput in;
    if (!in.read(data, dataLength))
        return fail(FrostKernelError::VectorTooShort, why, QStringLiteral("the input runs past the data vector"));
    error = checkRun(in, why);
    if (error == FrostKernelError::None)
        error = checkProfiles(in, surfaceHeight, why);
    if (error == FrostKernelError::None)
        error = checkSurfaceLaw(in, why);
    if (error == FrostKernelError::None) {
        // The base accepts a series only, unlike the surface, which may also follow a hyperbola or
        // a sinusoid.
        if (in.base.code != static_cast<int>(FrostBoundaryLaw::Series))
            return fail(FrostKernelError::InvalidInput, why,
                        QStringLiteral("base law %1 has no data in the input").arg(in.base.code));
        error = checkSeries(in.base, in.baseCountRead(), QStringLiteral("base"), why);
    }
    if (error != FrostKernelError::None)
        return error;
    if (in.profileCountRead() > FrostKernelInput::MAX_PROFILE_DAYS)
        return fail(FrostKernelError::ProfileDays, why, QStringLiteral("%1 profile days").arg(in.profileCountRead()));
    if (in.profileCountRead() < 0 || !allFinite(in.profileDays))
        return fail(FrostKernelError::InvalidInput, why, QStringLiteral("profile days not numbers"));
    // The same vector carries the input in and the results out, so it must hold the longer of the
    // two, not their sum.
    const long long needed = std::max(in.readLength(), in.outputLength(surfaceHeight));
    if (dataLength < needed)
        return fail(FrostKernelError::VectorTooShort, why,
                    QStringLiteral("data vector of %1 values, %2 needed").arg(dataLength).arg(needed));
    // Three layers need 21 + 11 * 3 = 54 values.
    if (echoLength < FrostKernelEcho::length(layerCount))
        return fail(FrostKernelError::VectorTooShort, why,
                    QStringLiteral("echo vector of %1 values, %2 needed")
                        .arg(echoLength)
                        .arg(FrostKernelEcho::length(layerCount)));
    return FrostKernelError::None;
}

FrostKernelLibrary::CallResult FrostKernelLibrary::callNoyauGel5(double *layerTable, double *data, double *echo,
                                                                 int *layerCount, int *platformIndex,
                                                                 int *valuesWritten, int *errorCode,
                                                                 long long dataLength, long long echoLength)
{
    // Held until the function returns, hence across the resolution, the checks and the kernel's
    // run.
    QMutexLocker lock(&kernelMutex());
    // The cast takes the signature on faith: NoyauGel5Entry must match the library's entry in the
    // number, order and types of its arguments, since neither compiler nor loader compares them.
    const auto entry = m_library ? reinterpret_cast<NoyauGel5Entry>(m_library->resolve("NOYAUGEL5")) : nullptr;
    if (!entry) {
        ConsoleTrace::line(QStringLiteral("Problem : subroutine subroutine_test not loaded"));
        return CallResult::NotLoaded;
    }
    QString why;
    // The pointers are tested first because the other branch reads *layerCount; layerTable and
    // data are tested inside the check itself.
    const FrostKernelError error =
        (!echo || !layerCount || !platformIndex || !valuesWritten || !errorCode)
            ? fail(FrostKernelError::InvalidInput, &why, QStringLiteral("an argument is missing"))
            : checkNoyauGel5Arguments(layerTable, data, dataLength, echoLength, *layerCount, &why);
    if (error != FrostKernelError::None) {
        ConsoleTrace::line(QStringLiteral("Problem : NOYAUGEL5 not called, ") + why);
        // errorCode may itself be the missing argument, in which case the refusal shows only in
        // the return value and the trace.
        if (errorCode)
            *errorCode = static_cast<int>(error);
        return CallResult::Refused;
    }
    entry(layerTable, data, echo, layerCount, platformIndex, valuesWritten, errorCode);
    if (*errorCode != 0) {
        ConsoleTrace::line(QStringLiteral("Problem : NOYAUGEL5 error %1, ").arg(*errorCode) +
                           frostKernelErrorText(static_cast<FrostKernelError>(*errorCode)));
        return CallResult::Failed;
    }
    return CallResult::Done;
}

// Returns null for a negative size or missing rows. A size of zero gives a non-null empty array
// that must still be freed. With 5 columns, element (1, 3) lands at index 8.
double *FrostKernelLibrary::convertMatCtoF(double **rows, int rowCount, int columnCount)
{
    if (rowCount < 0 || columnCount < 0 || (rowCount > 0 && !rows))
        return nullptr;
    double *flat = new double[static_cast<size_t>(rowCount) * static_cast<size_t>(columnCount)];
    for (int i = 0; i < rowCount; ++i) {
        for (int j = 0; j < columnCount; ++j)
            flat[i * columnCount + j] = rows[i][j];
    }
    return flat;
}

// A null `flat` is accepted when there is no element to read. With zero columns each row is still
// its own allocation, to be freed like the others.
double **FrostKernelLibrary::convertMatFtoC(const double *flat, int rowCount, int columnCount)
{
    if (rowCount < 0 || columnCount < 0 || (rowCount > 0 && columnCount > 0 && !flat))
        return nullptr;
    double **rows = new double *[static_cast<size_t>(rowCount)];
    for (int i = 0; i < rowCount; ++i) {
        rows[i] = new double[static_cast<size_t>(columnCount)];
        for (int j = 0; j < columnCount; ++j)
            rows[i][j] = flat[i * columnCount + j];
    }
    return rows;
}
