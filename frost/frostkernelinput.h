// The frost kernel's input vector: the items of the run, the output heights and the boundary data, and what follows
// from them (time steps, stored steps, profiles written, the length of the output). Builds a vector for the
// calculation and reads one back within its length for the binding's checks.
#pragma once

#include <QVector>

// Boundary laws, evaluated at the time since the start of the run.
enum class FrostBoundaryLaw : int { Series = 1, Hyperbola = 2, Exponential = 3, Sinusoid = 4 };
// What the law gives at a boundary.
enum class FrostBoundaryKind : int { Temperature = 0, Flux = 1, Exchange = 2 };

class FrostKernelInput
{
public:
    enum Item {
        LENGTH = 0,  // observation length, days
        STORAGE = 1, // storage interval, days
        NODES = 2,   // node count
        DZ = 3,      // spatial step, m
        DT = 4,      // time step, s
        SCHEME = 10, // 1 fully implicit, 0 Crank-Nicolson
        FRONT_OPTION = 11,
        DEBUG = 12,
        SURFACE_KIND = 15,
        BASE_KIND = 16,
        FROZEN_WATER = 17, // 1: frozen water keeps the liquid heat capacity
        OUTPUT_COUNT = 20,
        FIRST_OUTPUT = 21 // output heights, m above the base
    };

    static constexpr int MAX_NODES = 2000;
    static constexpr int MAX_OUTPUT_HEIGHTS = 15;
    static constexpr int MAX_INITIAL_POINTS = 410;
    static constexpr int MAX_SERIES_POINTS = 4000;
    static constexpr int MAX_PROFILE_DAYS = 15;
    static constexpr int MAX_FRONTS = 100;
    static constexpr long long MAX_STORED_RATIO = 100000;
    // Output heights snap to an interface within this distance (m), the kernel's single-precision 0.0001.
    static constexpr double SNAP_TOLERANCE = 0.0000999999974737875;

    struct Law
    {
        int code = 0;
        QVector<double> times;                                         // days
        QVector<double> values;                                        // degC (or W/m2 for a flux)
        double slope = 0.0;                                            // hyperbola: degC per second
        double origin = 0.0;                                           // degC
        double asymptote = 0.0;                                        // degC
        double mean = 0.0, amplitude = 0.0, period = 0.0, phase = 0.0; // sinusoid: degC, degC, days, days
    };

    // Settings of a run.
    double length = 0.0;
    double storage = 0.0;
    int nodes = 0;
    double dz = 0.0;
    double dt = 0.0;
    int scheme = 1;
    int frontOption = 0;
    int debug = 0;
    int surfaceKind = 0;
    int baseKind = 0;
    int frozenWater = 0;
    QVector<double> outputs;
    QVector<double> initHeights; // m above the base, from the base up
    QVector<double> initTemps;   // degC
    Law surface;
    Law base;
    QVector<double> profileDays;

    // The vector the kernel reads.
    QVector<double> toVector() const;

    // Reads a vector of `size` values. False when it ends before its last item; the counts that would make the
    // kernel read beyond its storage are kept as read (with no values) for the checks to report.
    bool read(const double *data, long long size);
    long long readLength() const { return m_readLength; }
    int outputCountRead() const { return m_outputCount; }
    int initCountRead() const { return m_initCount; }
    int surfaceCountRead() const { return m_surfaceCount; }
    int baseCountRead() const { return m_baseCount; }
    int profileCountRead() const { return m_profileCount; }

    // The storage interval in days once raised to one time step; time steps per stored step (S) and of the run (G).
    double storageUsed() const;
    long long stepsPerStored() const;
    long long timeSteps() const;
    // Stored steps: 0, S, 2S, ... and the last one.
    long long storedSteps() const;
    // Profiles the kernel writes: the leading days whose steps rise and stay within the run.
    int profilesWritten() const;
    // Output heights once the kernel has added the surface H (m above the base).
    int normalisedOutputCount(double surfaceHeight) const;
    // Values the kernel can write (the largest front count assumed) or leave after an error.
    long long outputLength(double surfaceHeight) const;

    // Nearest integer, halves away from zero, as the kernel reads counts and codes.
    static long long nearest(double v);

private:
    long long m_readLength = 0;
    int m_outputCount = 0;
    int m_initCount = 0;
    int m_surfaceCount = 0;
    int m_baseCount = 0;
    int m_profileCount = 0;
};
