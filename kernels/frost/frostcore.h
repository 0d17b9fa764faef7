// Frost kernel: one-dimensional heat conduction with freezing and thawing of the water of a layered soil column
// under a surface-temperature history. Tracks the frost fronts and accumulates the freezing index at chosen heights.
// One plain C entry; every argument by address; the caller allocates every array.
#ifndef FROSTCORE_H
#define FROSTCORE_H

#if defined(FROSTCORE_BUILD)
#define FROSTCORE_EXPORT __attribute__((visibility("default")))
#else
#define FROSTCORE_EXPORT
#endif

#ifdef __cplusplus
#define FROSTCORE_NOEXCEPT noexcept
extern "C" {
#else
#define FROSTCORE_NOEXCEPT
#endif

// Capacities of the working storage.
#define FROSTCORE_MAX_LAYERS 15
#define FROSTCORE_MAX_NODES 2000
#define FROSTCORE_MAX_OUTPUT_HEIGHTS 15
#define FROSTCORE_MAX_INITIAL_POINTS 410
#define FROSTCORE_MAX_SERIES_POINTS 4000
#define FROSTCORE_MAX_PROFILE_DAYS 15
#define FROSTCORE_MAX_FRONTS 100
// Largest (time steps of the run) div (time steps per stored step).
#define FROSTCORE_MAX_STORED_RATIO 100000
// Stored steps that ratio admits: steps 0, S, 2S, ... and the last one.
#define FROSTCORE_MAX_STORED_STEPS (FROSTCORE_MAX_STORED_RATIO + 2)

// Error codes (argument 7).
#define FROSTCORE_OK 0
#define FROSTCORE_ERROR_STORAGE_STEP 1    // time steps per stored step <= 0
#define FROSTCORE_ERROR_STORED_STEPS 2    // too many stored steps
#define FROSTCORE_ERROR_FRONTS 3          // a 101st frost front
#define FROSTCORE_ERROR_SERIES 6          // a boundary series above 4000 points
#define FROSTCORE_ERROR_INITIAL_PROFILE 8 // an initial profile of 411 points or more
#define FROSTCORE_ERROR_PROFILE_DAYS 9    // more than 15 profile days
#define FROSTCORE_ERROR_MESH 11           // the mesh cannot be built
#define FROSTCORE_ERROR_OUTPUT_HEIGHT 13  // an output height on no layer interface
#define FROSTCORE_ERROR_REFUSED                                                                                        \
    20 // a count beyond the working storage or a value nothing can be computed
       // from (layers, nodes, output heights, steps, initial profile): no run,
       // the data and echo vectors untouched

// One complete run from t = 0 to the observation length.
FROSTCORE_EXPORT void NOYAUGEL5(double *layerTable, // per layer from the top, 5 values: thickness (m), dry density
                                                    // (kg/m3), water content (% of dry mass), unfrozen and frozen
                                                    // thermal conductivity (W/(m.degC))
                                double *data,       // in: the run's input (days, m, s, degC, counts as doubles);
                                                    // out: profiles (m, degC), stored times (days), output heights
                                                    // (m above the base), freezing index (degC.day) and temperature
                                                    // (degC) per stored step and height, front depths (m)
                                double *echo,       // out: 21 + 11 x layers values: the settings and the derived
                                                    // properties of each layer (SI units)
                                int *layerCount,    // 1 to 15
                                int *platformIndex, // not read
                                int *valuesWritten, // out: values written to data
                                int *errorCode) FROSTCORE_NOEXCEPT; // out: 0 or one of the codes above

#ifdef __cplusplus
}
#endif

#endif
