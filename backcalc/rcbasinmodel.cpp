/*
 * Turns a layered structure and a plate load into the surface deflections that an elastic kernel
 * computes. The constructor copies what stays fixed, so later edits of the structure do not reach
 * the model. basin() joins one set of moduli to it, lays everything out as the kernel's flat
 * table, calls the kernel and scales the vertical displacements. The kernel is held by plain
 * pointer and not deleted here, so it must outlive the model.
 */
#include "rcbasinmodel.h"

#include "mechkernellibrary.h"
#include "noyau5displacements.h"
#include "noyau5interfacecode.h"
#include "noyau5layertable.h"
#include "structurerc.h"

#include <cmath>
#include <memory>

namespace {
constexpr int TABLE_COLUMNS = 7; // five layer columns and the depths of two points
} // namespace

RCBasinModel::RCBasinModel(const StructureRC &structure, const QList<double> &offsets, double radius, double pressure,
                           MechKernelLibrary *kernel)
    : m_offsets(offsets.begin(), offsets.end()), m_radius(radius), m_pressure(pressure), m_kernel(kernel)
{
    const int n = structure.getNbOfLayers();
    for (int k = 0; k < n; ++k) {
        m_thickness.push_back(structure.getStThickness(k));
        m_poisson.push_back(structure.getStPoisson(k));
        // Nothing lies under the last layer, so its interface setting is not read.
        m_interface.push_back(k == n - 1 ? 0.0 : noyau5InterfaceValue(structure.getStInterf(k)));
    }
}

QList<double> RCBasinModel::basin(const std::vector<double> &moduli) const
{
    const int n = layerCount();
    const int nr = pointCount();
    if (n < 1 || n > MAX_LAYERS || nr < 1 || int(moduli.size()) != n)
        return {};
    // Written as a negated test so that NaN is refused as well: every comparison with NaN is
    // false.
    for (double young : moduli)
        if (!(young > 0.0) || !std::isfinite(young))
            return {};

    // Everything the kernel reads or writes is local to this call.
    std::vector<std::vector<double>> rows(Noyau5LayerTable::ROWS, std::vector<double>(TABLE_COLUMNS, 0.0));
    // Rows from n on keep their zeros.
    for (int k = 0; k < n; ++k) {
        std::vector<double> &r = rows[k];
        const bool last = k == n - 1;
        r[0] = last ? SEMI_INFINITE_THICKNESS : m_thickness[k];
        r[1] = moduli[k];
        r[2] = m_poisson[k];
        r[3] = m_interface[k];
        // Only the surface point is read: the kernel's time grows with its calculation points.
        r[4] = k == 0 ? 1.0 : 0.0;
    }
    std::vector<double *> rowPointers;
    // These pointers lead into `rows`, which must not be resized before the table is built.
    for (auto &r : rows)
        rowPointers.push_back(r.data());
    std::unique_ptr<double[]> table(
        MechKernelLibrary::rowsToFlat(rowPointers.data(), Noyau5LayerTable::ROWS, TABLE_COLUMNS));
    std::vector<double> stresses(8 * n * nr, 0.0);
    std::vector<double> stressScratch(8 * n * nr, 0.0);
    std::vector<double> displacements(12 * n * nr, 0.0);
    std::vector<double> displacementScratch(12 * n * nr, 0.0);
    std::vector<double> distances(m_offsets);
    double loadRadius = m_radius;
    int layerCount = n;
    int radialCount = nr;
    if (m_kernel) {
        const auto result = m_kernel->callNoyau5(stresses.data(), stressScratch.data(), displacements.data(),
                                                 displacementScratch.data(), table.get(), distances.data(), &loadRadius,
                                                 &layerCount, &radialCount);
        // A failed call gives the same zeros as a missing kernel, one per offset; the empty list
        // is kept for refused input.
        if (result != MechKernelLibrary::CallResult::Done)
            std::fill(displacements.begin(), displacements.end(), 0.0);
    }
    // One calculation point per radial distance: the surface.
    const int points = 1;
    QList<double> deflections;
    deflections.reserve(nr);
    // A displacement of 0.001 under 0.7 MPa gives 0.001 * 0.7 * 1000000 = 700 µm.
    for (int i = 0; i < nr; ++i)
        deflections.append(displacements[Noyau5Displacements::index(i, 0, points, Noyau5Displacements::W)] *
                           m_pressure * 1000000.0);
    return deflections;
}
