// The program's one access to the frost kernel library: loads it by path, checks every call against the kernel's
// capacities and the caller's vector lengths, forwards it to the entry NOYAUGEL5 resolved by name, serialises the
// calls, and converts the layer table between row arrays and the kernel's flat layout.
#pragma once

#include "frostkernelerror.h"

#include <QString>
#include <memory>

class QLibrary;

class FrostKernelLibrary
{
public:
    enum class CallResult {
        Done,      // the kernel ran and returned 0: the data vector holds its output
        Refused,   // the arguments were beyond the kernel's capacities: not called, only the error code written
        NotLoaded, // no library or no entry: nothing written
        Failed     // the kernel returned an error code: the data vector holds no output
    };

    explicit FrostKernelLibrary(const QString &libraryPath);
    ~FrostKernelLibrary();
    FrostKernelLibrary(const FrostKernelLibrary &) = delete;
    FrostKernelLibrary &operator=(const FrostKernelLibrary &) = delete;

    void loadKernel(const QString &libraryPath);
    QString libraryPath() const { return m_libraryPath; }

    // The kernel's seven arguments, unchanged, and the lengths of the data and echo vectors (values). A refusal
    // writes its code to *errorCode.
    CallResult callNoyauGel5(double *layerTable, double *data, double *echo, int *layerCount, int *platformIndex,
                             int *valuesWritten, int *errorCode, long long dataLength, long long echoLength);

    // Why the kernel cannot be given these arguments (None when it can), and in `why` the detail.
    static FrostKernelError checkNoyauGel5Arguments(const double *layerTable, const double *data, long long dataLength,
                                                    long long echoLength, int layerCount, QString *why = nullptr);

    // Rows one after the other: element (i, j) at i * columnCount + j. The caller frees the result with delete[].
    static double *convertMatCtoF(double **rows, int rowCount, int columnCount);
    // The inverse: rowCount new rows. The caller frees each row and the array with delete[].
    static double **convertMatFtoC(const double *flat, int rowCount, int columnCount);

private:
    QString m_libraryPath;
    std::unique_ptr<QLibrary> m_library;
};
