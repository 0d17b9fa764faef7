// Entry of the frost kernel: reads the run, checks the step counts, drives the time loop, records the stored steps
// and the profiles, and writes the stored evolution after the last step.
#include "frostwork.h"

#include <cmath>

namespace frostcore {

namespace {

Work g_work;
Tables g_tables;

constexpr double ERROR_3_MARK = 9999.0;
const char *const DEBUG_FILE_NAME = "noyaugel5_debug.txt";

// Every value the kernel hands back goes through here and is counted.
class Output
{
public:
    // data is the array the input came from, so the first put overwrites it: donnee must have
    // copied all it needs by then.
    Output(double *data, int *count) : m_data(data), m_count(count) {}
    void put(double v) { m_data[(*m_count)++] = v; }

private:
    double *m_data;
    int *m_count;
};

// The debug file of a run: opened when asked, closed whatever way the run ends.
class DebugFile
{
public:
    explicit DebugFile(bool wanted)
    {
        if (wanted) {
            work().debugFile = std::fopen(DEBUG_FILE_NAME, "w");
        }
    }
    ~DebugFile()
    {
        if (work().debugFile) {
            std::fclose(work().debugFile);
            work().debugFile = nullptr;
        }
    }
    DebugFile(const DebugFile &) = delete;
    DebugFile &operator=(const DebugFile &) = delete;
};

// Series and sinusoid are converted in place, so donnee must have read them afresh, or the times
// would be multiplied by 86400 twice. For the exponential approach, 50 percent over 2 days becomes
// 0.5 and 172800 s.
void convertLawUnits(Law &law, bool surface)
{
    if (law.code == 1) {
        for (int i = 1; i <= law.count; ++i) {
            law.times[i] *= SECONDS_PER_DAY;
        }
    } else if (law.code == 4 && surface) {
        law.cycle *= SECONDS_PER_DAY;
        law.phase *= SECONDS_PER_DAY;
    } else if (law.code != 2) {
        // Kept as read, so that the conversion never compounds over calls.
        law.fractionUsed = law.fraction * 0.01;
        law.periodUsed = law.period * SECONDS_PER_DAY;
    }
}

void listDryLayers()
{
    Work &w = work();
    w.dryCount = 0;
    for (int i = 1; i <= w.layerCount; ++i) {
        if (w.layers[i].w < DRY_WATER_CONTENT) {
            ++w.dryCount;
            w.dryBottom[w.dryCount] = w.interfaces[i];
            w.dryTop[w.dryCount] = w.interfaces[i + 1];
        }
    }
    w.allWet = w.dryCount == 0;
}

void resetState()
{
    Work &w = work();
    for (int i = 0; i <= MAX_NODES; ++i) {
        w.z[i] = w.t[i] = w.tNew[i] = w.zOld[i] = w.zPrev[i] = w.tPrev[i] = 0.0;
        w.lower[i] = w.diag[i] = w.upper[i] = w.rhs[i] = w.explicitPart[i] = 0.0;
        w.interior[i] = false;
    }
    for (int s = 0; s <= MAX_SPECIAL; ++s) {
        w.segState[s] = UNFROZEN;
    }
    w.frontCount = 0;
    w.serialCounter = 0;
    w.frontLost = false;
    w.remesh = true;
    w.lastStep = false;
    w.substitute = NO_SUBSTITUTE;
    Tables &tb = tables();
    tb.storedCount = 0;
    for (int j = 0; j <= MAX_OUTPUTS; ++j) {
        tb.ig[1][j] = 0.0;
        tb.rootIg[1][j] = 0.0;
    }
}

void actvig(double time)
{
    Work &w = work();
    Tables &tb = tables();
    const int n = ++tb.storedCount;
    // The temperature at each output height: its node, found within the snapping tolerance.
    for (int j = 1; j <= w.outputCount; ++j) {
        // Kept only if no node matches: outputs are snapped to interfaces, and remail puts a node
        // exactly on each of those.
        double value = w.t[w.nodes];
        for (int i = 1; i <= w.nodes; ++i) {
            if (std::fabs(w.z[i] - w.outputs[j]) <= SNAP_TOLERANCE) {
                value = w.t[i];
                break;
            }
        }
        tb.temps[n][j] = value;
    }
    tb.days[n] = time / SECONDS_PER_DAY;
    tb.surfaceTemps[n] = w.t[w.nodes];
    for (int f = 0; f <= MAX_FRONTS; ++f) {
        tb.frontDepths[n][f] = 0.0;
    }
    for (int f = 1; f <= w.frontCount; ++f) {
        // The serial picks the column, not the position in the list, so a front keeps its column
        // when others are removed around it; 0 stands for no such front at that step.
        tb.frontDepths[n][w.fronts[f].serial] = w.surface - w.fronts[f].height;
    }
    for (int j = 1; j <= w.outputCount; ++j) {
        // The index is a running total: the next row starts from this one, and indgel adds to it
        // the steps up to the next stored one.
        tb.ig[n + 1][j] = tb.ig[n][j];
        tb.rootIg[n + 1][j] = tb.rootIg[n][j];
    }
}

// Each count comes ahead of the blocks it governs. With 3 stored steps, 2 outputs and 1 front this
// puts 1 + 3 + 1 + 2 + 12 + 1 + 3 = 23 values.
void evostk(Output &out)
{
    const Work &w = work();
    const Tables &tb = tables();
    const int ns = tb.storedCount;
    out.put(ns);
    for (int i = 1; i <= ns; ++i) {
        out.put(tb.days[i]);
    }
    out.put(w.outputCount);
    for (int j = 1; j <= w.outputCount; ++j) {
        out.put(w.outputs[j]);
    }
    for (int i = 1; i <= ns; ++i) {
        for (int j = 1; j <= w.outputCount; ++j) {
            out.put(tb.ig[i][j]);
            out.put(tb.temps[i][j]);
        }
    }
    out.put(w.serialCounter);
    for (int i = 1; i <= ns; ++i) {
        for (int f = 1; f <= w.serialCounter; ++f) {
            out.put(tb.frontDepths[i][f]);
        }
    }
}

// Puts 2 values per node with no count in front, so a reader needs the node count, which the echo
// gives.
void writeProfile(Output &out)
{
    const Work &w = work();
    for (int i = 1; i <= w.nodes; ++i) {
        out.put(w.z[i]);
        out.put(w.t[i]);
    }
}

// New temperatures on the mesh of this step become the current temperatures on the mesh of the next one.
bool remesh(long long k)
{
    Work &w = work();
    // remail overwrites z, so the heights that tNew belongs to are saved first. For step 0 run has
    // already done it.
    if (k > 0) {
        for (int i = 1; i <= w.nodes; ++i) {
            w.zOld[i] = w.z[i];
        }
    }
    if (!remail(k)) {
        return false;
    }
    reproj(w.zOld, w.tNew, w.nodes);
    actukg();
    return true;
}

// Order matters: resexp needs the diagonal before resimp adds 1 to it, cdlimp must have filled
// both end rows before the solve, and indgel compares t with tNew while both lie on the same mesh,
// so it comes before the fronts move.
void solveStep(double time, int slot)
{
    Work &w = work();
    matrix();
    resexp();
    const double surfaceValue = vusurf(w.surfaceLaw, time);
    const double baseValue = vusurf(w.baseLaw, time);
    cdlimp(true, w.baseKind, baseValue);
    cdlimp(false, w.surfaceKind, surfaceValue);
    resimp();
    indgel(slot);
    if (w.frontCount > 0) {
        w.frontLost = false;
        mvfron();
        rmfron();
    }
}

int run(double *layerTable, double *data, double *echo, int layerCount, int *valuesWritten)
{
    Work &w = work();
    int status = donnee(layerTable, data, layerCount);
    if (status != FROSTCORE_OK) {
        return status;
    }
    retourparam(echo);
    DebugFile debugFile(w.debug == 1);
    *valuesWritten = 0;
    Output out(data, valuesWritten);

    // With dt 3600 s, storage 1 day and length 10 days, s is 24 steps between stored rows and g is
    // 240 steps in all.
    const long long s = lnearest(w.storage * SECONDS_PER_DAY / w.dt);
    const long long g = lnearest(w.length * SECONDS_PER_DAY / w.dt);
    if (s <= 0 || g / s > MAX_RATIO) {
        const double values[6] = {static_cast<double>(s), w.storage,      w.dt, w.length,
                                  static_cast<double>(g), SECONDS_PER_DAY};
        for (int i = 0; i < 6; ++i) {
            data[i] = values[i];
        }
        return s <= 0 ? FROSTCORE_ERROR_STORAGE_STEP : FROSTCORE_ERROR_STORED_STEPS;
    }
    // donnee stores no more days than fit but keeps the count as read, so an excess shows up here,
    // before the loop below indexes by it.
    if (w.profileCount > MAX_PROFILES) {
        return FROSTCORE_ERROR_PROFILE_DAYS;
    }
    for (int j = 1; j <= w.profileCount; ++j) {
        w.profileSteps[j] = lnearest(w.profileDays[j] * SECONDS_PER_DAY / w.dt);
    }
    listDryLayers();
    convertLawUnits(w.surfaceLaw, true);
    convertLawUnits(w.baseLaw, false);
    resetState();

    actuks();
    if (!remail(0)) {
        return FROSTCORE_ERROR_MESH;
    }
    reproj(w.initHeights, w.initTemps, w.initCount);
    // Step 0 goes through the same remeshing as later steps, which projects from zOld and tNew, so
    // both are seeded with the initial state.
    for (int i = 1; i <= w.nodes; ++i) {
        w.tNew[i] = w.t[i];
        w.zOld[i] = w.z[i];
    }

    int pendingProfile = w.profileCount > 0 ? 1 : 0;
    // Step 0 solves nothing: it looks for fronts in the initial state and stores that state as row
    // 1. With s 24 and g 250, rows are stored at 0, 24, ..., 240 and 250, 12 in all.
    for (long long k = 0; k <= g; ++k) {
        const double time = static_cast<double>(k) * w.dt;
        if (k > 0) {
            w.lastStep = k == g;
            solveStep(time, tables().storedCount + 1);
        }
        if (w.frontCount == 0 || w.frontOption == 0) {
            if (!apfron()) {
                for (int i = 1; i <= w.nodes; ++i) {
                    data[i - 1] = w.z[i];
                }
                data[w.nodes] = ERROR_3_MARK;
                data[w.nodes + 1] = static_cast<double>(k);
                data[w.nodes + 2] = w.dt;
                return FROSTCORE_ERROR_FRONTS;
            }
        }
        // Saved before remesh replaces z with the heights of the next mesh.
        if (w.frontOption == 1) {
            for (int i = 1; i <= w.nodes; ++i) {
                w.zPrev[i] = w.z[i];
                w.tPrev[i] = w.tNew[i];
            }
        }
        actuks();
        if (!w.remesh) {
            for (int i = 1; i <= w.nodes; ++i) {
                w.t[i] = w.tNew[i];
            }
        } else if (!remesh(k)) {
            return FROSTCORE_ERROR_MESH;
        }
        if (w.lastStep || k % s == 0) {
            actvig(time);
        }
        // Only the pending profile is compared, so the days must give strictly rising steps: a
        // repeated or earlier one is never matched and holds back those behind it.
        if (pendingProfile > 0 && w.profileSteps[pendingProfile] == k) {
            writeProfile(out);
            pendingProfile = pendingProfile < w.profileCount ? pendingProfile + 1 : 0;
        }
        if (w.lastStep) {
            break;
        }
        // Without fronts the special points are the fixed interfaces alone, so the mesh can stay.
        // The flag is cleared only after this pass has remeshed, which takes out the node of a
        // front that has just vanished.
        if (w.frontCount == 0) {
            w.remesh = false;
        }
    }
    evostk(out);
    return FROSTCORE_OK;
}

} // namespace

Work &work()
{
    return g_work;
}

Tables &tables()
{
    return g_tables;
}

} // namespace frostcore

extern "C" FROSTCORE_EXPORT void NOYAUGEL5(double *layerTable, double *data, double *echo, int *layerCount,
                                           int *platformIndex, int *valuesWritten, int *errorCode) noexcept
{
    (void)platformIndex;
    *errorCode = FROSTCORE_OK;
    // The function is noexcept, so an exception that got past this point would end the program.
    try {
        *errorCode = frostcore::run(layerTable, data, echo, *layerCount, valuesWritten);
    } catch (...) {
        *errorCode = FROSTCORE_ERROR_REFUSED;
    }
}
