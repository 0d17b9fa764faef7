/*
 * Splits one flat vector of numbers into profiles, stored times, heights and per-step results,
 * moving a position forward block by block and checking each length before reading.
 */
#include "frostkerneloutput.h"

#include <cmath>

namespace {

// A count read from the vector: a whole, non-negative number no larger than what is left.
bool countAt(const double *data, long long pos, long long written, long long &count)
{
    if (pos >= written)
        return false;
    const double v = data[pos];
    // Written so that NaN fails too; the upper bound also keeps the conversion to an integer in
    // range.
    if (!(v >= 0.0 && v <= static_cast<double>(written)) || v != std::floor(v))
        return false;
    count = static_cast<long long>(v);
    return true;
}

} // namespace

bool FrostKernelOutput::read(const double *data, long long written, int nodes, int profiles)
{
    *this = FrostKernelOutput();
    if (!data || nodes < 0 || profiles < 0)
        return false;
    // With 3 nodes and 2 profiles the pairs fill 0 to 11 and the count of stored times is at 12.
    long long pos = 2LL * nodes * profiles;
    if (pos > written)
        return false;
    for (int p = 0; p < profiles; ++p) {
        QVector<double> z(nodes), t(nodes);
        const double *block = data + 2LL * nodes * p;
        for (int i = 0; i < nodes; ++i) {
            z[i] = block[2 * i];
            t[i] = block[2 * i + 1];
        }
        profileHeights << z;
        profileTemps << t;
    }
    long long ns = 0;
    if (!countAt(data, pos, written, ns) || pos + 1 + ns > written)
        return false;
    days = QVector<double>(data + pos + 1, data + pos + 1 + ns);
    pos += 1 + ns;
    long long m = 0;
    // Each stored step holds m pairs, hence 2 * ns * m values after the heights.
    if (!countAt(data, pos, written, m) || pos + 1 + m + 2 * ns * m > written)
        return false;
    heights = QVector<double>(data + pos + 1, data + pos + 1 + m);
    pos += 1 + m;
    for (long long i = 0; i < ns; ++i) {
        QVector<double> g(m), t(m);
        for (long long j = 0; j < m; ++j) {
            g[j] = data[pos++];
            t[j] = data[pos++];
        }
        ig << g;
        temps << t;
    }
    long long f = 0;
    // The front depths must end exactly at `written`: leftover values mean a misread layout.
    // Profiles and tables are already filled by then, so members count only after true.
    if (!countAt(data, pos, written, f) || pos + 1 + ns * f != written)
        return false;
    fronts = static_cast<int>(f);
    ++pos;
    for (long long i = 0; i < ns; ++i) {
        frontDepths << QVector<double>(data + pos, data + pos + f);
        pos += f;
    }
    return true;
}
