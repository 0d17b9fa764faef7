// Working storage of the frost kernel and the operations of one run. Everything lives in one static object: the
// kernel is not re-entrant and its caller serialises the calls. Arrays are indexed from 1 (element 0 unused), the
// way the heights, nodes, segments and special points are numbered in the description of the method.
#ifndef FROSTWORK_H
#define FROSTWORK_H

#include "frostcore.h"

#include <cstdio>

namespace frostcore {

constexpr int MAX_LAYERS = FROSTCORE_MAX_LAYERS;
constexpr int MAX_NODES = FROSTCORE_MAX_NODES;
constexpr int MAX_OUTPUTS = FROSTCORE_MAX_OUTPUT_HEIGHTS;
constexpr int MAX_INIT = FROSTCORE_MAX_INITIAL_POINTS;
constexpr int MAX_SERIES = FROSTCORE_MAX_SERIES_POINTS;
constexpr int MAX_PROFILES = FROSTCORE_MAX_PROFILE_DAYS;
constexpr int MAX_FRONTS = FROSTCORE_MAX_FRONTS;
constexpr long long MAX_RATIO = FROSTCORE_MAX_STORED_RATIO;
constexpr int MAX_STORED = FROSTCORE_MAX_STORED_STEPS;
constexpr int MAX_SPECIAL = MAX_LAYERS + MAX_FRONTS + 1;

constexpr double SECONDS_PER_DAY = 86400.0;
constexpr double LATENT_HEAT = 334000000.0; // J per m3 of water
constexpr double FREEZING_POINT = 0.0;      // degC
constexpr double WATER_HEAT = 4180.0;       // J/(kg.degC)
constexpr double ICE_HEAT = 2090.0;         // J/(kg.degC)
constexpr double WATER_DENSITY = 1000.0;    // kg/m3, liquid and frozen
constexpr double DRY_HEAT = 836.0;          // J/(kg.degC), every layer
// Thresholds kept at their single-precision values, so that a case on the edge falls on the same side every time.
constexpr double DRY_WATER_CONTENT = 0.9990000128746033; // %, below: a dry layer
constexpr double SNAP_TOLERANCE = 0.0000999999974737875; // m, output height to interface
constexpr double FRONT_TOLERANCE = 0.0001;               // degC for a creation; m for a shift off an interface
constexpr double SAME_HEIGHT = 1e-8;                     // m, a front on an interface
constexpr double SAME_NODE = 1e-6;                       // m, a node on a source point
constexpr double NO_SUBSTITUTE = 999.0;
constexpr double SUBSTITUTE_LIMIT = 888.0;

enum class Kind { Interface = 0, Front = 1 };
enum State { UNFROZEN = 1, FROZEN = 2 };
enum FrontFlag { REMOVE = 0, ACTIVE = 1, DRY = -1 };

struct LayerProps
{
    double thickness;        // m
    double rho;              // kg/m3
    double w;                // %
    double thetaW;           // m3 of water per m3
    double lv;               // J/m3
    double cu, cg;           // J/(m3.degC)
    double lambdaU, lambdaG; // W/(m.degC)
    double aU, aG;           // m2/s
};

// One boundary law; times in seconds once the driver has converted them.
struct Law
{
    int code = 0;
    int count = 0;
    double times[MAX_SERIES + 1] = {};
    double values[MAX_SERIES + 1] = {};
    double slope = 0.0, origin = 0.0, asymptote = 0.0;            // hyperbola; origin and asymptote double as T0 and T1
    double fraction = 0.0, period = 0.0;                          // exponential approach, as read (percent, days)
    double fractionUsed = 0.0, periodUsed = 0.0;                  // the same in the units of a run (fraction, seconds)
    double mean = 0.0, amplitude = 0.0, cycle = 0.0, phase = 0.0; // sinusoid; cycle and phase in seconds
};

struct Front
{
    double height;    // m above the base
    int flag;         // FrontFlag
    int serial;       // 1, 2, ... over the run
    double delta;     // m, last displacement
    double velocity;  // m/s
    double newHeight; // m, proposed by the motion step
    double newDelta;  // m, committed with the new height
};

struct Work
{
    // Settings of the run.
    double length = 0.0;  // days
    double storage = 0.0; // days
    int nodes = 0;
    double dz = 0.0; // m
    double dt = 0.0; // s
    int scheme = 1;  // 1 fully implicit, 0 Crank-Nicolson
    int frontOption = 0;
    int debug = 0;
    int surfaceKind = 0;
    int baseKind = 0;
    int frozenWaterFlag = 0;
    double iceHeat = ICE_HEAT;

    // Layers from the bottom and their interface heights.
    int layerCount = 0;
    LayerProps layers[MAX_LAYERS + 1] = {};
    double interfaces[MAX_LAYERS + 2] = {};
    double surface = 0.0; // H

    int outputCount = 0;
    double outputs[MAX_OUTPUTS + 2] = {};

    int initCount = 0;
    double initHeights[MAX_INIT + 1] = {};
    double initTemps[MAX_INIT + 1] = {};

    Law surfaceLaw;
    Law baseLaw;

    int profileCount = 0;
    double profileDays[MAX_PROFILES + 1] = {};
    long long profileSteps[MAX_PROFILES + 1] = {};

    int dryCount = 0;
    double dryBottom[MAX_LAYERS + 1] = {};
    double dryTop[MAX_LAYERS + 1] = {};
    bool allWet = true;

    // Fronts, ascending.
    int frontCount = 0;
    Front fronts[MAX_FRONTS + 1] = {};
    int serialCounter = 0;
    bool frontLost = false;
    bool remesh = true;
    bool lastStep = false;
    double substitute = NO_SUBSTITUTE;

    // Special points and segments.
    int specialCount = 0;
    double spHeight[MAX_SPECIAL + 1] = {};
    Kind spKind[MAX_SPECIAL + 1] = {};
    int spFront[MAX_SPECIAL + 1] = {}; // front index of a front point
    int spNode[MAX_SPECIAL + 1] = {};
    int lowestFrontPoint = 0;
    int segLayer[MAX_SPECIAL + 1] = {};
    int segState[MAX_SPECIAL + 1] = {};
    int segCount[MAX_SPECIAL + 1] = {};
    double segStep[MAX_SPECIAL + 1] = {};

    // Nodes.
    double z[MAX_NODES + 1] = {};
    double t[MAX_NODES + 1] = {};    // current temperatures
    double tNew[MAX_NODES + 1] = {}; // solution of the step
    double zOld[MAX_NODES + 1] = {};
    double zPrev[MAX_NODES + 1] = {}; // front option 1: the previous step's state
    double tPrev[MAX_NODES + 1] = {};

    // The system of one step.
    double lower[MAX_NODES + 1] = {};
    double diag[MAX_NODES + 1] = {};
    double upper[MAX_NODES + 1] = {};
    double rhs[MAX_NODES + 1] = {};
    double explicitPart[MAX_NODES + 1] = {};
    bool interior[MAX_NODES + 1] = {};

    std::FILE *debugFile = nullptr;
};

// The stored evolution, too large for the object above to stay readable: [stored step][output or front].
struct Tables
{
    int storedCount = 0;
    double days[MAX_STORED + 2];
    double surfaceTemps[MAX_STORED + 2];
    double ig[MAX_STORED + 2][MAX_OUTPUTS + 1];
    double rootIg[MAX_STORED + 2][MAX_OUTPUTS + 1];
    double temps[MAX_STORED + 2][MAX_OUTPUTS + 1];
    double frontDepths[MAX_STORED + 2][MAX_FRONTS + 1];
};

Work &work();
Tables &tables();

// Nearest integer, halves away from zero; non-numbers and huge values go to the far end of the range.
int nearest(double v);
long long lnearest(double v);

// Reading and echo.
int donnee(const double *layerTable, const double *data, int layerCount);
void retourparam(double *echo);

// Mesh and heat step.
bool remail(long long step);
void reproj(const double *sourceHeights, const double *sourceTemps, int sourceCount);
void matrix();
void resexp();
double vusurf(const Law &law, double time);
void cdlimp(bool base, int kind, double value);
void resimp();
void tridia(int n, double *diag, const double *upper, const double *lower, double *rhs, double *solution);
void indgel(int slot);

// Fronts.
void actuks();
bool apfron();
void mvfron();
void rmfron();
void actukg();
double reprojbis(double height);

// Layer properties of a segment in its state.
double segmentDiffusivity(int segment);
double segmentConductivity(int segment);

} // namespace frostcore

#endif
