// Reading of the run's input into the working storage, normalisation of the output heights, and the echo.
#include "frostwork.h"

#include <climits>
#include <cmath>

namespace frostcore {

namespace {

// Fixed slots at the head of data. Beyond FIRST_OUTPUT, positions depend on the counts read before
// them and are tracked by pos.
enum Item {
    LENGTH = 0,
    STORAGE = 1,
    NODES = 2,
    DZ = 3,
    DT = 4,
    SCHEME = 10,
    FRONT_OPTION = 11,
    DEBUG = 12,
    SURFACE_KIND = 15,
    BASE_KIND = 16,
    FROZEN_WATER = 17,
    OUTPUT_COUNT = 20,
    FIRST_OUTPUT = 21
};

enum LayerColumn { THICKNESS = 0, RHO = 1, WATER = 2, LAMBDA_U = 3, LAMBDA_G = 4, LAYER_COLUMNS = 5 };

bool positive(double v)
{
    return std::isfinite(v) && v > 0.0;
}

// A series law: count, times, values. Returns 0, the series error or a refusal.
int readSeries(const double *data, int &pos, Law &law)
{
    // All times come first, then all values: with a count of 3 the times fill pos to pos + 2, the
    // values pos + 3 to pos + 5, and pos moves on by 6.
    law.count = nearest(data[pos++]);
    if (law.count > MAX_SERIES) {
        return FROSTCORE_ERROR_SERIES;
    }
    // Interpolation needs two points.
    if (law.count < 2) {
        return FROSTCORE_ERROR_REFUSED;
    }
    for (int i = 1; i <= law.count; ++i) {
        law.times[i] = data[pos + i - 1];
        law.values[i] = data[pos + law.count + i - 1];
    }
    pos += 2 * law.count;
    return FROSTCORE_OK;
}

// With rho 2000, w 10 and iceHeat 2090: thetaW = 2000 * 0.1 / 1000 = 0.2, lv = 66.8e6, cu = 836000
// + 1672000 = 2508000 and cg = 418000 + 1672000 = 2090000. With w 0 the dry part remains, so the
// divisors stay above zero.
void deriveProperties(LayerProps &layer, double iceHeat)
{
    layer.thetaW = layer.rho * (layer.w / 100.0) / WATER_DENSITY;
    layer.lv = LATENT_HEAT * layer.thetaW;
    layer.cu = WATER_DENSITY * layer.thetaW * WATER_HEAT + DRY_HEAT * layer.rho;
    layer.cg = WATER_DENSITY * layer.thetaW * iceHeat + DRY_HEAT * layer.rho;
    layer.aU = layer.lambdaU / layer.cu;
    layer.aG = layer.lambdaG / layer.cg;
}

// interfaces[i] is the bottom of layer i and interfaces[i + 1] its top. Of 3 layers, i = 1 reads
// the third row. w.iceHeat must be set before the call, since the frozen properties are derived
// here.
int readLayers(const double *table, int layerCount)
{
    Work &w = work();
    w.layerCount = layerCount;
    w.interfaces[1] = 0.0;
    for (int i = 1; i <= layerCount; ++i) {
        // Rows come from the top; the kernel counts its layers from the bottom.
        const double *row = table + (layerCount - i) * LAYER_COLUMNS;
        LayerProps &layer = w.layers[i];
        layer.thickness = row[THICKNESS];
        layer.rho = row[RHO];
        layer.w = row[WATER];
        layer.lambdaU = row[LAMBDA_U];
        layer.lambdaG = row[LAMBDA_G];
        // Zero or missing properties would give a zero heat capacity, conductivity or segment length, and every
        // later division by them a non-number.
        if (!positive(layer.thickness) || !positive(layer.rho) || !std::isfinite(layer.w) || layer.w < 0.0 ||
            !positive(layer.lambdaU) || !positive(layer.lambdaG)) {
            return FROSTCORE_ERROR_REFUSED;
        }
        deriveProperties(layer, w.iceHeat);
        w.interfaces[i + 1] = w.interfaces[i] + layer.thickness;
    }
    w.surface = w.interfaces[layerCount + 1];
    return FROSTCORE_OK;
}

int readInitialProfile(const double *data, int &pos)
{
    Work &w = work();
    w.initCount = nearest(data[pos++]);
    if (w.initCount > MAX_INIT) {
        return FROSTCORE_ERROR_INITIAL_PROFILE;
    }
    // The projection onto the mesh walks the profile from the base to the surface: it needs both ends.
    if (w.initCount < 2) {
        return FROSTCORE_ERROR_REFUSED;
    }
    // reproj walks these points upward with a single index, so the heights must come in ascending
    // order.
    for (int i = 1; i <= w.initCount; ++i) {
        w.initHeights[i] = data[pos + i - 1];
        w.initTemps[i] = data[pos + w.initCount + i - 1];
    }
    pos += 2 * w.initCount;
    return FROSTCORE_OK;
}

// pos must advance by exactly what each code occupies, 3 values for code 2 and 4 for code 4, or
// the base law and the profile days would be read from the wrong slots. For the base, only a
// series carries values.
int readLaws(const double *data, int &pos)
{
    Work &w = work();
    Law &top = w.surfaceLaw;
    top.code = nearest(data[pos++]);
    if (top.code == 1) {
        const int status = readSeries(data, pos, top);
        if (status != FROSTCORE_OK) {
            return status;
        }
    } else if (top.code == 2) {
        top.slope = data[pos];
        top.origin = data[pos + 1];
        top.asymptote = data[pos + 2];
        pos += 3;
    } else if (top.code == 4) {
        top.mean = data[pos];
        top.amplitude = data[pos + 1];
        top.cycle = data[pos + 2];
        top.phase = data[pos + 3];
        pos += 4;
    }
    Law &bottom = w.baseLaw;
    bottom.code = nearest(data[pos++]);
    if (bottom.code == 1) {
        return readSeries(data, pos, bottom);
    }
    return FROSTCORE_OK;
}

// Each output height takes the first interface within the snapping tolerance.
int snapOutputs()
{
    Work &w = work();
    for (int j = 1; j <= w.outputCount; ++j) {
        bool found = false;
        for (int k = 1; k <= w.layerCount + 1 && !found; ++k) {
            if (std::fabs(w.outputs[j] - w.interfaces[k]) <= SNAP_TOLERANCE) {
                // The exact interface height replaces the one read, so that valuesAt can find the
                // node by equality.
                w.outputs[j] = w.interfaces[k];
                found = true;
            }
        }
        if (!found) {
            return FROSTCORE_ERROR_OUTPUT_HEIGHT;
        }
    }
    return FROSTCORE_OK;
}

// At least the bottom of the top layer and the surface, the surface always last.
int normaliseOutputs()
{
    // For a surface at 2.0 and a top layer starting at 1.5: no output gives 1.5 and 2.0, 0.5 alone
    // gives 0.5 and 2.0, and 0.5 with 1.5 gains 2.0 as a third.
    Work &w = work();
    const double h = w.surface;
    if (w.outputCount < 1) {
        w.outputCount = 2;
        w.outputs[1] = w.interfaces[w.layerCount];
        w.outputs[2] = h;
    } else if (w.outputCount == 1) {
        if (w.outputs[1] >= h) {
            w.outputs[1] = w.interfaces[w.layerCount];
        }
        w.outputCount = 2;
        w.outputs[2] = h;
    } else if (w.outputs[w.outputCount] < h - SNAP_TOLERANCE) {
        if (w.outputCount == MAX_OUTPUTS) {
            return FROSTCORE_ERROR_REFUSED;
        }
        ++w.outputCount;
        w.outputs[w.outputCount] = h;
    } else if (w.outputs[w.outputCount] > h) {
        w.outputs[w.outputCount] = h;
    }
    return FROSTCORE_OK;
}

} // namespace

int nearest(double v)
{
    // The negated test also catches a NaN, which ends at INT_MIN, while a huge count ends at
    // INT_MAX and fails the size checks of the readers. In range, 2.5 gives 3 and -2.5 gives -3.
    if (!(std::fabs(v) < 2.0e9)) {
        return v > 0.0 ? INT_MAX : INT_MIN;
    }
    return static_cast<int>(std::lround(v));
}

long long lnearest(double v)
{
    if (!(std::fabs(v) < 4.0e18)) {
        return v > 0.0 ? LLONG_MAX : LLONG_MIN;
    }
    return std::llround(v);
}

// Must copy everything the run needs, because results are later written over data. Items are read
// in the order they lie, each reader leaving pos at the start of the next.
int donnee(const double *layerTable, const double *data, int layerCount)
{
    Work &w = work();
    w.length = data[LENGTH];
    w.storage = data[STORAGE];
    w.nodes = nearest(data[NODES]);
    w.dz = data[DZ];
    w.dt = data[DT];
    // Storing cannot be finer than one step. With dt 7200 s and storage 0.05 day (4320 s), storage
    // becomes 7200 / 86400 = 0.0833 day, so run gets one step per stored row.
    if (w.dt > SECONDS_PER_DAY * w.storage) {
        w.storage = w.dt / SECONDS_PER_DAY;
    }
    w.scheme = nearest(data[SCHEME]);
    w.frontOption = nearest(data[FRONT_OPTION]);
    w.debug = nearest(data[DEBUG]);
    w.surfaceKind = nearest(data[SURFACE_KIND]);
    w.baseKind = nearest(data[BASE_KIND]);
    w.frozenWaterFlag = nearest(data[FROZEN_WATER]);
    // With the flag at 1, frozen water keeps the heat of liquid water, so cu and cg come out
    // equal.
    w.iceHeat = w.frozenWaterFlag == 1 ? WATER_HEAT : ICE_HEAT;
    w.frontCount = 0;

    // Sizes beyond the fixed arrays, and steps or a run length no step count can come from.
    if (layerCount < 1 || layerCount > MAX_LAYERS || w.nodes < 3 || w.nodes > MAX_NODES || !positive(w.dz) ||
        !positive(w.dt) || !std::isfinite(w.length) || !std::isfinite(w.storage)) {
        return FROSTCORE_ERROR_REFUSED;
    }
    int status = readLayers(layerTable, layerCount);
    if (status != FROSTCORE_OK) {
        return status;
    }

    w.outputCount = nearest(data[OUTPUT_COUNT]);
    if (w.outputCount > MAX_OUTPUTS) {
        return FROSTCORE_ERROR_REFUSED;
    }
    w.outputCount = w.outputCount < 0 ? 0 : w.outputCount;
    for (int j = 1; j <= w.outputCount; ++j) {
        w.outputs[j] = data[FIRST_OUTPUT + j - 1];
    }
    // Taken from the count before normaliseOutputs can change it; that call therefore waits until
    // pos is no longer needed.
    int pos = FIRST_OUTPUT + w.outputCount;

    status = readInitialProfile(data, pos);
    if (status != FROSTCORE_OK) {
        return status;
    }
    status = readLaws(data, pos);
    if (status != FROSTCORE_OK) {
        return status;
    }

    w.profileCount = nearest(data[pos++]);
    // Only the days that fit are copied, while profileCount keeps the full figure for run to
    // refuse.
    const int days = w.profileCount < 0 ? 0 : (w.profileCount > MAX_PROFILES ? MAX_PROFILES : w.profileCount);
    for (int j = 1; j <= days; ++j) {
        w.profileDays[j] = data[pos + j - 1];
    }

    status = snapOutputs();
    if (status != FROSTCORE_OK) {
        return status;
    }
    return normaliseOutputs();
}

// Runs after donnee, so the storage interval shows any raise to one step. Elements 16 to 19 are
// left untouched, and the array must hold 21 + 11 * nl values.
void retourparam(double *echo)
{
    const Work &w = work();
    const int nl = w.layerCount;
    echo[0] = w.nodes;
    echo[1] = w.dz;
    echo[2] = w.dt;
    echo[3] = w.storage * SECONDS_PER_DAY;
    echo[4] = LATENT_HEAT;
    echo[5] = DRY_HEAT;
    echo[6] = WATER_HEAT;
    echo[7] = w.iceHeat;
    echo[8] = WATER_DENSITY;
    echo[9] = WATER_DENSITY;
    echo[10] = w.scheme;
    echo[11] = w.debug;
    echo[12] = w.frontOption;
    echo[13] = w.surfaceKind;
    echo[14] = w.baseKind;
    echo[15] = w.frozenWaterFlag;
    echo[20] = nl;
    for (int i = 1; i <= nl; ++i) {
        // Layers counted from the top here.
        const LayerProps &layer = w.layers[nl - i + 1];
        const double columns[11] = {layer.thickness, layer.rho,     layer.w,       layer.thetaW, layer.lv, layer.cu,
                                    layer.cg,        layer.lambdaU, layer.lambdaG, layer.aU,     layer.aG};
        for (int c = 0; c < 11; ++c) {
            // One block of nl values per property: with 3 layers, thickness fills 21 to 23 and rho
            // 24 to 26, so rho of the second layer from the top is at 21 + 3 + 1 = 25.
            echo[21 + c * nl + (i - 1)] = columns[c];
        }
    }
}

} // namespace frostcore
