// The program's one access to the elastic kernel library: loads it by path, forwards calls to its entry NOYAU5
// after checking the arguments, counts them, and converts layer tables between row arrays and the kernel's
// column-major layout. The kernel keeps no state between calls: calls from any number of threads run side by side;
// only loading takes a lock.
#ifndef MECHKERNELLIBRARY_H
#define MECHKERNELLIBRARY_H

#include <QString>
#include <atomic>
#include <memory>

class QLibrary;

class MechKernelLibrary
{
public:
    enum class CallResult {
        Done,      // the kernel filled the results
        Refused,   // the arguments were not a valid problem: the kernel was not called, nothing was written
        NotLoaded, // the library or its entry could not be found: nothing was written
        Singular   // the kernel could not solve the layer system: its results were cleared to 0
    };

    explicit MechKernelLibrary(const QString &libraryPath);
    ~MechKernelLibrary();
    MechKernelLibrary(const MechKernelLibrary &) = delete;
    MechKernelLibrary &operator=(const MechKernelLibrary &) = delete;

    void loadKernel(const QString &libraryPath);

    // The kernel's nine arguments, unchanged (see noyau5layertable.h, noyau5stresses.h, noyau5displacements.h).
    CallResult callNoyau5(double *stresses, double *stressScratch, double *displacements, double *displacementScratch,
                          double *layerTable, double *radialDistances, double *loadRadius, int *layerCount,
                          int *radialCount);

    // Kernel calls made through any binding since the program started (refused ones not counted), for the benchmarks:
    // a change in the work a job asks of the kernel shows apart from the machine's noise.
    static long long callCount();

    // Why the kernel would not get a valid problem from these arguments; empty when it would.
    static QString checkNoyau5Arguments(const double *stresses, const double *layerTable, const double *radialDistances,
                                        const double *loadRadius, const int *layerCount, const int *radialCount);

    // A new flat column-major array: element [c * rowCount + r] is rows[r][c]. The caller frees it with delete[].
    static double *rowsToFlat(double **rows, int rowCount, int columnCount);
    // New row arrays from a flat column-major array. The caller frees each row and the array with delete[].
    static double **flatToRows(const double *flat, int rowCount, int columnCount);

private:
    using Noyau5Entry = void (*)(double *, double *, double *, double *, double *, double *, double *, int *, int *);

    QString m_libraryPath;
    std::unique_ptr<QLibrary> m_library;
    // Resolved when loading; a library once loaded stays loaded, so a call holding an older entry stays valid.
    std::atomic<Noyau5Entry> m_entry{nullptr};
};

#endif
