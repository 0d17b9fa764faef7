#include "airfieldkernel.h"

#include "consoletrace.h"
#include "layer.h"
#include "mechkernellibrary.h"
#include "noyau5interfacecode.h"
#include "noyau5layertable.h"
#include "noyau5stresses.h"
#include "structure.h"

#include <algorithm>
#include <chrono>

namespace AirfieldKernel {

namespace {

std::atomic<long long> g_runs{0};
std::atomic<long long> g_runNanoseconds{0};

constexpr int COLUMNS = Noyau5LayerTable::columns(2);
// The kernel takes no finite layer without thickness, and the granular pre-step of the optimisation empties layers
// before it fills them again: such a layer enters the table this thin (m), which changes no result that matters.
constexpr double THINNEST_LAYER = 1e-4;

double tableThickness(const Layer *layer)
{
    const double h = layer->getEpaisseur();
    return h > THINNEST_LAYER ? h : THINNEST_LAYER;
}

// Layer rows of the table; point depths are filled by the caller. False when the structure cannot be computed.
bool fillLayers(const Structure *structure, const QList<double> &modules, std::vector<double> &table)
{
    const int nc = structure ? structure->getLayerNb() : 0;
    if (nc < 1 || nc > MAX_LAYERS || modules.size() < nc) {
        ConsoleTrace::Line() << "Calcul aero : structure de" << nc << "couches non calculable (1 a" << MAX_LAYERS
                             << "couches)";
        return false;
    }
    table.assign(static_cast<size_t>(Noyau5LayerTable::ROWS) * COLUMNS, 0.0);
    for (int i = 0; i < nc; ++i) {
        const Layer *layer = structure->getLayer(i);
        const bool last = i == nc - 1;
        table[Noyau5LayerTable::index(i, Noyau5LayerTable::THICKNESS)] =
            last ? SEMI_INFINITE_THICKNESS : tableThickness(layer);
        table[Noyau5LayerTable::index(i, Noyau5LayerTable::MODULUS)] = modules.at(i);
        table[Noyau5LayerTable::index(i, Noyau5LayerTable::POISSON)] = layer->getNu();
        table[Noyau5LayerTable::index(i, Noyau5LayerTable::INTERFACE)] =
            last ? 0.0 : noyau5InterfaceValue(layer->getInterface());
    }
    return true;
}

bool run(MechKernelLibrary *kernel, std::vector<double> &table, int nc, std::vector<double> distances, double radius,
         int points, std::vector<double> &stresses)
{
    int layerCount = nc;
    int radialCount = static_cast<int>(distances.size());
    // One extra point of room: a one-layer run works with two points internally.
    const size_t pointSlots = static_cast<size_t>(radialCount) * (points + 1);
    stresses.assign(Noyau5Stresses::PER_POINT * pointSlots, 0.0);
    std::vector<double> stressScratch(stresses.size(), 0.0);
    std::vector<double> displacements(6 * pointSlots, 0.0);
    std::vector<double> displacementScratch(displacements.size(), 0.0);
    if (!kernel || radialCount < 1)
        return false;
    ++g_runs;
    const auto start = std::chrono::steady_clock::now();
    const auto result =
        kernel->callNoyau5(stresses.data(), stressScratch.data(), displacements.data(), displacementScratch.data(),
                           table.data(), distances.data(), &radius, &layerCount, &radialCount);
    g_runNanoseconds +=
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    if (result != MechKernelLibrary::CallResult::Done) {
        std::fill(stresses.begin(), stresses.end(), 0.0);
        return false;
    }
    return true;
}

} // namespace

bool radialTable(MechKernelLibrary *kernel, const Structure *structure, const QList<double> &modules, double radius,
                 const std::vector<double> &distances, std::vector<double> &out)
{
    const int nc = structure ? structure->getLayerNb() : 0;
    const int planes = std::max(0, 2 * nc - 1);
    out.assign(distances.size() * planes * Noyau5Stresses::PER_POINT, 0.0);
    std::vector<double> table;
    if (!fillLayers(structure, modules, table))
        return false;
    double top = 0.0;
    for (int i = 0; i < nc; ++i) {
        const bool last = i == nc - 1;
        table[Noyau5LayerTable::index(i, Noyau5LayerTable::POINT_COUNT)] = last ? 1.0 : 2.0;
        table[Noyau5LayerTable::index(i, Noyau5LayerTable::FIRST_DEPTH)] = top;
        if (!last) {
            const double bottom = top + tableThickness(structure->getLayer(i));
            table[Noyau5LayerTable::index(i, Noyau5LayerTable::FIRST_DEPTH + 1)] = bottom;
            top = bottom;
        }
    }
    std::vector<double> stresses;
    if (!run(kernel, table, nc, distances, radius, planes, stresses))
        return false;
    // The kernel orders its points by radial distance, then layer, then point: the plane number is the point rank.
    std::copy(stresses.begin(), stresses.begin() + static_cast<std::ptrdiff_t>(out.size()), out.begin());
    return true;
}

bool singlePoint(MechKernelLibrary *kernel, const Structure *structure, const QList<double> &modules, double radius,
                 double r, double z, int noCouche, double *out)
{
    std::fill(out, out + Noyau5Stresses::PER_POINT, 0.0);
    const int nc = structure ? structure->getLayerNb() : 0;
    if (noCouche < 0 || noCouche >= nc)
        return false;
    std::vector<double> table;
    if (!fillLayers(structure, modules, table))
        return false;
    // A depth that misses its layer only by the thickness given to emptied layers is moved onto the layer.
    double top = 0.0;
    for (int i = 0; i < noCouche; ++i)
        top += tableThickness(structure->getLayer(i));
    const double bottom = noCouche == nc - 1 ? top + 1e9 : top + tableThickness(structure->getLayer(noCouche));
    const double slack = THINNEST_LAYER * (noCouche + 1);
    if (z < top && z >= top - slack)
        z = top;
    else if (z > bottom && z <= bottom + slack)
        z = bottom;
    table[Noyau5LayerTable::index(noCouche, Noyau5LayerTable::POINT_COUNT)] = 1.0;
    table[Noyau5LayerTable::index(noCouche, Noyau5LayerTable::FIRST_DEPTH)] = z;
    std::vector<double> stresses;
    if (!run(kernel, table, nc, std::vector<double>{r}, radius, 1, stresses))
        return false;
    std::copy(stresses.begin(), stresses.begin() + Noyau5Stresses::PER_POINT, out);
    return true;
}

long long runCount()
{
    return g_runs.load();
}

double runSeconds()
{
    return g_runNanoseconds.load() * 1e-9;
}

} // namespace AirfieldKernel
