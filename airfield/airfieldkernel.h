// The airfield calculation's runs of the elastic kernel through the program's one binding: the layer table of a
// structure with the effective moduli of an aircraft, either with the top and bottom of every layer as points (the
// radial tables, every radial distance in one run) or with a single point (the point query).
#pragma once

#include <QList>

#include <atomic>
#include <vector>

class MechKernelLibrary;
class Structure;

namespace AirfieldKernel {

// Rows of the kernel's layer table: no structure of more layers can be computed.
constexpr int MAX_LAYERS = 18;

// Unit-pressure stresses sr, st, sz, trz at every structure plane (2i top of layer i, 2i + 1 its bottom, the last
// layer its top only) for every radial distance: out[(k * planeCount + plane) * 4 + v]. False, with out zero-filled,
// when the kernel was not run or gave nothing usable (the binding traces why).
bool radialTable(MechKernelLibrary *kernel, const Structure *structure, const QList<double> &modules, double radius,
                 const std::vector<double> &distances, std::vector<double> &out);

// Unit-pressure stresses at radial distance r and depth z of a point in layer noCouche; zeros when not run.
bool singlePoint(MechKernelLibrary *kernel, const Structure *structure, const QList<double> &modules, double radius,
                 double r, double z, int noCouche, double *out);

// Kernel runs made by the airfield calculation since the program started, and the time spent in them (s), for the
// benchmarks.
long long runCount();
double runSeconds();

} // namespace AirfieldKernel
