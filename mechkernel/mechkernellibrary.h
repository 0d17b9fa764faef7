// The program's one access to the elastic kernel library: loads it by path, forwards calls to its entry NOYAU5
// after checking the arguments, serialises the calls, and converts layer tables between row arrays and the
// kernel's column-major layout.
#ifndef MECHKERNELLIBRARY_H
#define MECHKERNELLIBRARY_H

#include <QString>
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

    // Why the kernel would not get a valid problem from these arguments; empty when it would.
    static QString checkNoyau5Arguments(const double *stresses, const double *layerTable, const double *radialDistances,
                                        const double *loadRadius, const int *layerCount, const int *radialCount);

    // A new flat column-major array: element [c * rowCount + r] is rows[r][c]. The caller frees it with delete[].
    static double *rowsToFlat(double **rows, int rowCount, int columnCount);
    // New row arrays from a flat column-major array. The caller frees each row and the array with delete[].
    static double **flatToRows(const double *flat, int rowCount, int columnCount);

private:
    QString m_libraryPath;
    std::unique_ptr<QLibrary> m_library;
};

#endif
