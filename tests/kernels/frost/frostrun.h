// One run of the frost kernel as the program makes it: the library loaded by path and its entry resolved by name,
// the input vector built from named settings, the data vector sized for the largest output the run can write, and
// the output read back into named series.
#ifndef FROSTRUN_H
#define FROSTRUN_H

#include <QLibrary>
#include <QString>
#include <QVector>

#include <algorithm>
#include <cmath>

struct FrostTestLayer
{
    double thickness; // m
    double rho;       // kg/m3
    double w;         // %
    double lambdaU;   // W/(m.degC)
    double lambdaG;   // W/(m.degC)
};

class FrostRun
{
public:
    using Entry = void (*)(double *, double *, double *, int *, int *, int *, int *);

    // The library built by this tree; the path comes from the build, never from a search.
    static Entry entry()
    {
        static QLibrary library(QStringLiteral(FROSTCORE_PATH));
        return reinterpret_cast<Entry>(library.resolve("NOYAUGEL5"));
    }

    // Settings, with the calculation's defaults.
    QVector<FrostTestLayer> layers; // from the top
    double length = 60.0;           // days
    double storage = 1.0 / 24.0;    // days
    double nodes = 2000;
    double dz = 0.005; // m
    double dt = 360.0; // s
    double scheme = 1; // 1 implicit, 0 Crank-Nicolson
    double frontOption = 0;
    double surfaceKind = 0;
    double baseKind = 0;
    double frozenWater = 0;
    QVector<double> outputs; // m above the base
    double outputCount = -1; // written instead of outputs.size() when >= 0
    QVector<double> initHeights, initTemps;
    double initCount = -1;                       // written instead of initHeights.size() when >= 0
    int surfaceCode = 1;                         // 1 series, 2 hyperbola, 4 sinusoid
    QVector<double> surfaceTimes, surfaceValues; // days, value
    double surfaceCount = -1;                    // written instead of surfaceTimes.size() when >= 0
    QVector<double> hyperbola;                   // slope (per s), origin, asymptote
    QVector<double> sinusoid;                    // mean, amplitude, period (days), phase (days)
    int baseCode = 1;
    QVector<double> baseTimes, baseValues;
    QVector<double> profileDays;
    double profileCount = -1; // written instead of profileDays.size() when >= 0
    int maxFronts = 100;      // fronts the output is sized for

    // Results.
    int error = -1;
    int written = -1;
    QVector<double> data;
    QVector<double> echo;
    int profiles = 0;
    QVector<QVector<double>> profileHeights, profileTemps;
    QVector<double> days;
    QVector<double> heights;
    QVector<QVector<double>> ig, temps; // [stored step][output height]
    int fronts = 0;
    QVector<QVector<double>> frontDepths; // [stored step][front serial - 1]

    double surface() const
    {
        double h = 0.0;
        for (const FrostTestLayer &l : layers)
            h += l.thickness;
        return h;
    }

    // A column at one uniform temperature with constant base and surface values.
    void setUniform(double initial, double surfaceValue, double baseValue)
    {
        initHeights = {0.0, surface()};
        initTemps = {initial, initial};
        surfaceCode = 1;
        surfaceTimes = {0.0, length};
        surfaceValues = {surfaceValue, surfaceValue};
        baseCode = 1;
        baseTimes = {0.0, length};
        baseValues = {baseValue, baseValue};
    }

    QVector<double> input() const
    {
        QVector<double> v(21, 0.0);
        v[0] = length;
        v[1] = storage;
        v[2] = nodes;
        v[3] = dz;
        v[4] = dt;
        v[10] = scheme;
        v[11] = frontOption;
        v[15] = surfaceKind;
        v[16] = baseKind;
        v[17] = frozenWater;
        v[20] = outputCount >= 0 ? outputCount : outputs.size();
        v << outputs;
        v << (initCount >= 0 ? initCount : initHeights.size()) << initHeights << initTemps;
        v << surfaceCode;
        if (surfaceCode == 1)
            v << (surfaceCount >= 0 ? surfaceCount : surfaceTimes.size()) << surfaceTimes << surfaceValues;
        else if (surfaceCode == 2)
            v << hyperbola;
        else if (surfaceCode == 4)
            v << sinusoid;
        v << baseCode;
        if (baseCode == 1)
            v << baseTimes.size() << baseTimes << baseValues;
        v << (profileCount >= 0 ? profileCount : profileDays.size()) << profileDays;
        return v;
    }

    // Room for everything a run can write: every profile, every stored step with all output heights and the
    // largest number of fronts, or the error records.
    qsizetype dataLength(qsizetype inputLength) const
    {
        const double steps = std::max(1.0, std::floor(storage * 86400.0 / dt + 0.5));
        const double total = std::floor(length * 86400.0 / dt + 0.5);
        const double stored = std::min(std::floor(std::max(total, 0.0) / steps) + 2.0, 200000.0);
        const double need = 2.0 * nodes * 15 + 3 + stored * (1 + 2 * 16 + maxFronts) + 16;
        return std::max<qsizetype>(inputLength, static_cast<qsizetype>(std::min(need, 5.0e7))) + 16;
    }

    // Runs the kernel and, on success, reads the output back.
    void run()
    {
        const QVector<double> in = input();
        data = in;
        data.resize(dataLength(in.size()));
        echo.fill(-12345.0, 21 + 11 * std::max(1, static_cast<int>(layers.size())));
        QVector<double> table;
        for (const FrostTestLayer &l : layers)
            table << l.thickness << l.rho << l.w << l.lambdaU << l.lambdaG;
        table.resize(std::max<qsizetype>(table.size(), 5));
        int count = layers.size();
        int platform = 0;
        written = -1;
        error = -1;
        entry()(table.data(), data.data(), echo.data(), &count, &platform, &written, &error);
        if (error == 0)
            parse();
    }

private:
    void parse()
    {
        const int n = static_cast<int>(nodes);
        // The profile count is the one that makes the rest of the output add up to the values written.
        for (int p = 0; p <= 15; ++p) {
            qsizetype pos = 2LL * n * p;
            if (pos >= written)
                break;
            const int ns = static_cast<int>(data[pos]);
            const qsizetype mPos = pos + 1 + ns;
            if (ns < 0 || mPos >= written)
                continue;
            const int m = static_cast<int>(data[mPos]);
            const qsizetype fPos = mPos + 1 + m + 2LL * ns * m;
            if (m < 0 || fPos >= written)
                continue;
            const int f = static_cast<int>(data[fPos]);
            if (f < 0 || fPos + 1 + qsizetype(ns) * f != written)
                continue;
            readBack(p, ns, m, f);
            return;
        }
        written = -2;
    }

    void readBack(int p, int ns, int m, int f)
    {
        const int n = static_cast<int>(nodes);
        profiles = p;
        qsizetype pos = 0;
        for (int k = 0; k < p; ++k) {
            QVector<double> z, t;
            for (int i = 0; i < n; ++i) {
                z << data[pos++];
                t << data[pos++];
            }
            profileHeights << z;
            profileTemps << t;
        }
        ++pos;
        days = data.mid(pos, ns);
        pos += ns + 1;
        heights = data.mid(pos, m);
        pos += m;
        for (int i = 0; i < ns; ++i) {
            QVector<double> g, t;
            for (int j = 0; j < m; ++j) {
                g << data[pos++];
                t << data[pos++];
            }
            ig << g;
            temps << t;
        }
        fronts = f;
        ++pos;
        for (int i = 0; i < ns; ++i) {
            frontDepths << data.mid(pos, f);
            pos += f;
        }
    }
};

#endif
