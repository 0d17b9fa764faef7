// The airfield calculation's runs of the elastic kernel through the program's one binding: the layer table of a
// structure with the effective moduli of an aircraft, either with the planes a calculation needs as points (the
// radial tables, every radial distance in one run) or with single points (the point queries). The kernel computes
// each point and distance on its own, so that a table asks only for the planes it keeps, a long table is shared out
// between the job pool's threads, and points of one depth go in one run: the values are those of one run each.
#pragma once

#include <QList>

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

class MechKernelLibrary;
class Structure;

namespace AirfieldKernel {

// Rows of the kernel's layer table: no structure of more layers can be computed.
constexpr int MAX_LAYERS = 18;

// Radial tables a job has computed, by their whole kernel input: a run asked for again (the same aircraft radius on
// the same structure, a thickness tried twice) is not run again. Safe from any thread; holds a bounded amount.
class TableCache
{
public:
    bool find(const std::vector<double> &key, std::vector<double> &values) const;
    void insert(const std::vector<double> &key, const std::vector<double> &values);

private:
    static constexpr size_t MAX_VALUES = 4u << 20; // 32 MB of tables at most

    mutable std::mutex m_mutex;
    std::map<std::vector<double>, std::vector<double>> m_tables;
    std::deque<std::vector<double>> m_order; // keys, oldest first
    size_t m_values = 0;
};

// Unit-pressure stresses sr, st, sz, trz at the given structure planes (2i top of layer i, 2i + 1 its bottom, the
// last layer its top only) for every radial distance: out[(k * planes.size() + p) * 4 + v]. A plane the structure
// does not have gets zeros. False, with out zero-filled, when the kernel was not run or gave nothing usable (the
// binding traces why). With a cache, a table already computed is taken from it.
bool radialTable(MechKernelLibrary *kernel, const Structure *structure, const QList<double> &modules, double radius,
                 const std::vector<double> &distances, const std::vector<int> &planes, std::vector<double> &out,
                 TableCache *cache = nullptr);

// Unit-pressure stresses at radial distance r and depth z of a point in layer noCouche; zeros when not run.
bool singlePoint(MechKernelLibrary *kernel, const Structure *structure, const QList<double> &modules, double radius,
                 double r, double z, int noCouche, double *out);

// The same for many distances at one depth in one layer, in one run: out[k * 4 + v] for distances[k], each value
// that of singlePoint at that distance.
bool pointsAtDepth(MechKernelLibrary *kernel, const Structure *structure, const QList<double> &modules, double radius,
                   const std::vector<double> &distances, double z, int noCouche, std::vector<double> &out);

// Kernel runs made by the airfield calculation since the program started (a table shared out between threads or
// taken from a cache counts once or not at all), and the time spent in them (s), for the benchmarks.
long long runCount();
double runSeconds();

} // namespace AirfieldKernel
