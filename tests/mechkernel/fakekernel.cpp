// Stand-ins for the kernel library. With FAKE_KERNEL_ENTRY it exports NOYAU5 answering as the kernel does when its
// layer system is singular: every result is not a number. Without it the library has no such entry.
#include <cmath>
#include <limits>

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

#ifdef FAKE_KERNEL_ENTRY
FAKE_EXPORT void NOYAU5(double *stresses, double *, double *displacements, double *, double *layerTable, double *,
                        double *, int *layerCount, int *radialCount)
{
    int points = 0;
    for (int row = 0; row < *layerCount; ++row) {
        points += static_cast<int>(std::lround(layerTable[4 * 18 + row]));
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int v = 0; v < 4 * *radialCount * points; ++v) {
        stresses[v] = nan;
    }
    for (int v = 0; v < 6 * *radialCount * points; ++v) {
        displacements[v] = nan;
    }
}
#else
FAKE_EXPORT int notTheKernel()
{
    return 0;
}
#endif
