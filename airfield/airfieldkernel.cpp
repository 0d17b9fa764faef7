#include "airfieldkernel.h"

#include "consoletrace.h"
#include "layer.h"
#include "mechkernellibrary.h"
#include "noyau5interfacecode.h"
#include "noyau5layertable.h"
#include "noyau5stresses.h"
#include "paralleljobs.h"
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
// A run of fewer distances is not shared out: every share repeats the layer solves of the first intervals, which
// below this many distances cost more than the thread saves.
constexpr int DISTANCES_PER_SHARE = 50;

double tableThickness(const Layer *layer)
{
    const double h = layer->getEpaisseur();
    return h > THINNEST_LAYER ? h : THINNEST_LAYER;
}

// Layer rows of the table; point counts and depths are filled by the caller. False when the structure cannot be
// computed.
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

// One call of the binding for the distances [first, first + count); its stresses into stresses[4 * (k * points +
// p) + v] at k = first + k'.
bool call(MechKernelLibrary *kernel, const std::vector<double> &table, int nc, const std::vector<double> &distances,
          int first, int count, double radius, int points, double *stresses)
{
    std::vector<double> layerTable = table;
    std::vector<double> radii(distances.begin() + first, distances.begin() + first + count);
    int layerCount = nc;
    int radialCount = count;
    double loadRadius = radius;
    // One extra point of room: a one-layer run works with two points internally.
    const size_t pointSlots = static_cast<size_t>(count) * (points + 1);
    std::vector<double> out(Noyau5Stresses::PER_POINT * pointSlots, 0.0);
    std::vector<double> stressScratch(out.size(), 0.0);
    std::vector<double> displacements(6 * pointSlots, 0.0);
    std::vector<double> displacementScratch(displacements.size(), 0.0);
    const auto result =
        kernel->callNoyau5(out.data(), stressScratch.data(), displacements.data(), displacementScratch.data(),
                           layerTable.data(), radii.data(), &loadRadius, &layerCount, &radialCount);
    if (result != MechKernelLibrary::CallResult::Done)
        return false;
    std::copy(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(Noyau5Stresses::PER_POINT) * count * points,
              stresses + static_cast<std::ptrdiff_t>(Noyau5Stresses::PER_POINT) * first * points);
    return true;
}

// One kernel run over every distance: a long one shared out between the pool's threads in runs of neighbouring
// distances (each value is the kernel's for its point and distance alone, whichever run computes it), unless the
// thread already runs a task of a job.
bool run(MechKernelLibrary *kernel, const std::vector<double> &table, int nc, const std::vector<double> &distances,
         double radius, int points, std::vector<double> &stresses)
{
    const int radialCount = static_cast<int>(distances.size());
    stresses.assign(static_cast<size_t>(Noyau5Stresses::PER_POINT) * radialCount * points, 0.0);
    if (!kernel || radialCount < 1 || points < 1)
        return false;
    ++g_runs;
    const auto start = std::chrono::steady_clock::now();
    int shares = 1;
    if (!ParallelJobs::insideTask())
        shares = std::max(1, std::min(ParallelJobs::threadCount(), radialCount / DISTANCES_PER_SHARE));
    std::vector<char> done(static_cast<size_t>(shares), 0);
    ParallelJobs::run(shares, [&](int s) {
        const int first = static_cast<int>(static_cast<long long>(radialCount) * s / shares);
        const int end = static_cast<int>(static_cast<long long>(radialCount) * (s + 1) / shares);
        done[static_cast<size_t>(s)] =
            call(kernel, table, nc, distances, first, end - first, radius, points, stresses.data());
    });
    g_runNanoseconds +=
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    if (std::find(done.begin(), done.end(), 0) != done.end()) {
        std::fill(stresses.begin(), stresses.end(), 0.0);
        return false;
    }
    return true;
}

} // namespace

bool TableCache::find(const std::vector<double> &key, std::vector<double> &values) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_tables.find(key);
    if (it == m_tables.end())
        return false;
    values = it->second;
    return true;
}

void TableCache::insert(const std::vector<double> &key, const std::vector<double> &values)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (values.size() > MAX_VALUES || !m_tables.emplace(key, values).second)
        return;
    m_order.push_back(key);
    m_values += values.size();
    while (m_values > MAX_VALUES && !m_order.empty()) {
        const auto oldest = m_tables.find(m_order.front());
        m_values -= oldest->second.size();
        m_tables.erase(oldest);
        m_order.pop_front();
    }
}

bool radialTable(MechKernelLibrary *kernel, const Structure *structure, const QList<double> &modules, double radius,
                 const std::vector<double> &distances, const std::vector<int> &planes, std::vector<double> &out,
                 TableCache *cache)
{
    const int nc = structure ? structure->getLayerNb() : 0;
    const int structurePlanes = std::max(0, 2 * nc - 1);
    const size_t wanted = planes.size();
    out.assign(distances.size() * wanted * Noyau5Stresses::PER_POINT, 0.0);
    std::vector<double> table;
    if (!fillLayers(structure, modules, table))
        return false;
    // The points of the table: the planes asked for, layer by layer, the top of a layer before its bottom.
    std::vector<int> points;
    for (int n : planes) {
        if (n >= 0 && n < structurePlanes && std::find(points.begin(), points.end(), n) == points.end())
            points.push_back(n);
    }
    std::sort(points.begin(), points.end());
    if (points.empty())
        return true; // no plane of this structure: nothing to compute, every value zero
    std::vector<double> tops(static_cast<size_t>(nc), 0.0);
    for (int i = 1; i < nc; ++i)
        tops[i] = tops[i - 1] + tableThickness(structure->getLayer(i - 1));
    for (int n : points) {
        const int i = n / 2;
        double &count = table[Noyau5LayerTable::index(i, Noyau5LayerTable::POINT_COUNT)];
        const double depth = n % 2 == 0 ? tops[i] : tops[i] + tableThickness(structure->getLayer(i));
        table[Noyau5LayerTable::index(i, Noyau5LayerTable::FIRST_DEPTH + static_cast<int>(count))] = depth;
        count += 1.0;
    }

    std::vector<double> key;
    std::vector<double> stresses;
    if (cache) {
        key = table;
        key.push_back(radius);
        key.insert(key.end(), distances.begin(), distances.end());
    }
    if (!cache || !cache->find(key, stresses)) {
        if (!run(kernel, table, nc, distances, radius, static_cast<int>(points.size()), stresses))
            return false;
        if (cache)
            cache->insert(key, stresses);
    }
    // The kernel orders its values by radial distance, then point.
    for (size_t k = 0; k < distances.size(); ++k) {
        for (size_t p = 0; p < wanted; ++p) {
            const auto at = std::find(points.begin(), points.end(), planes[p]);
            if (at == points.end())
                continue;
            const size_t rank = static_cast<size_t>(at - points.begin());
            std::copy_n(stresses.begin() + static_cast<std::ptrdiff_t>((k * points.size() + rank) * 4), 4,
                        out.begin() + static_cast<std::ptrdiff_t>((k * wanted + p) * 4));
        }
    }
    return true;
}

bool pointsAtDepth(MechKernelLibrary *kernel, const Structure *structure, const QList<double> &modules, double radius,
                   const std::vector<double> &distances, double z, int noCouche, std::vector<double> &out)
{
    out.assign(distances.size() * Noyau5Stresses::PER_POINT, 0.0);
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
    return run(kernel, table, nc, distances, radius, 1, out);
}

bool singlePoint(MechKernelLibrary *kernel, const Structure *structure, const QList<double> &modules, double radius,
                 double r, double z, int noCouche, double *out)
{
    std::vector<double> values;
    const bool done = pointsAtDepth(kernel, structure, modules, radius, {r}, z, noCouche, values);
    std::copy(values.begin(), values.end(), out);
    return done;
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
