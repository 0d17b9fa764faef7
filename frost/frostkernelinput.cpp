/*
 * Converts the settings of a frost run to and from one flat vector of doubles, and derives the
 * step counts and output size from them. The vector has a fixed head, then blocks of varying
 * length: output heights, initial profile, surface law, base law and profile days. Each block
 * starts with its count or law code, so a block can be found only by reading those before it.
 * toVector() and read() must therefore keep the same order and the same rules on which law carries
 * data.
 */
#include "frostkernelinput.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr double SECONDS_PER_DAY = 86400.0;

// A base law of the hyperbola or sinusoid kind writes its code alone, without parameters, and
// read() expects just that. A code outside the enum also adds nothing further.
void appendLaw(QVector<double> &v, const FrostKernelInput::Law &law, bool surface)
{
    v << law.code;
    switch (static_cast<FrostBoundaryLaw>(law.code)) {
    case FrostBoundaryLaw::Series:
        // One count serves both lists, so times and values must be equally long; otherwise
        // everything after them would be read from the wrong place.
        v << law.times.size() << law.times << law.values;
        break;
    case FrostBoundaryLaw::Hyperbola:
        if (surface)
            v << law.slope << law.origin << law.asymptote;
        break;
    case FrostBoundaryLaw::Sinusoid:
        if (surface)
            v << law.mean << law.amplitude << law.period << law.phase;
        break;
    case FrostBoundaryLaw::Exponential:
        break;
    }
}

} // namespace

long long FrostKernelInput::nearest(double v)
{
    // The negated test also catches NaN, which ends as LLONG_MIN. The bound lies below the largest
    // long long, about 9.2e18, beyond which llround() has no defined result.
    if (!(std::fabs(v) < 4.0e18))
        return v > 0.0 ? LLONG_MAX : LLONG_MIN;
    return std::llround(v);
}

QVector<double> FrostKernelInput::toVector() const
{
    // The head takes indices 0 to 20 and starts as zeros, so items without a name stay 0. The
    // first height appended then lands on FIRST_OUTPUT.
    QVector<double> v(FIRST_OUTPUT, 0.0);
    v[LENGTH] = length;
    v[STORAGE] = storage;
    v[NODES] = nodes;
    v[DZ] = dz;
    v[DT] = dt;
    v[SCHEME] = scheme;
    v[FRONT_OPTION] = frontOption;
    v[DEBUG] = debug;
    v[SURFACE_KIND] = surfaceKind;
    v[BASE_KIND] = baseKind;
    v[FROZEN_WATER] = frozenWater;
    v[OUTPUT_COUNT] = outputs.size();
    v << outputs;
    v << initHeights.size() << initHeights << initTemps;
    appendLaw(v, surface, true);
    appendLaw(v, base, false);
    v << profileDays.size() << profileDays;
    return v;
}

// The object is reset first, so nothing of an earlier read survives. `data` must hold `size`
// values. When the result is false, readLength() stays 0 and the fields read so far remain filled.
bool FrostKernelInput::read(const double *data, long long size)
{
    *this = FrostKernelInput();
    long long pos = 0;
    auto has = [&](long long count) { return count >= 0 && pos + count <= size; };
    // take() checks nothing itself: a has() for the right number of values must come before it.
    auto take = [&]() { return data[pos++]; };
    auto takeCount = [&](int &count) {
        if (!has(1))
            return false;
        const long long n = nearest(take());
        // Clamping keeps a huge count huge: 1e12 becomes INT_MAX and still fails the limits, where
        // a plain cast could wrap to a small, plausible number.
        count = static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
        return true;
    };
    auto takeValues = [&](QVector<double> &values, int count) {
        if (count < 0 || !has(count))
            return false;
        values = QVector<double>(data + pos, data + pos + count);
        pos += count;
        return true;
    };
    auto takeSeries = [&](Law &law, int &count, int limit) {
        if (!takeCount(count))
            return false;
        // A count beyond the capacity is an error of its own; its values are not read.
        if (count > limit || count < 0)
            return true;
        return takeValues(law.times, count) && takeValues(law.values, count);
    };

    if (!has(FIRST_OUTPUT))
        return false;
    length = data[LENGTH];
    storage = data[STORAGE];
    nodes = static_cast<int>(std::clamp<long long>(nearest(data[NODES]), INT_MIN, INT_MAX));
    dz = data[DZ];
    dt = data[DT];
    scheme = static_cast<int>(std::clamp<long long>(nearest(data[SCHEME]), INT_MIN, INT_MAX));
    frontOption = static_cast<int>(std::clamp<long long>(nearest(data[FRONT_OPTION]), INT_MIN, INT_MAX));
    debug = static_cast<int>(std::clamp<long long>(nearest(data[DEBUG]), INT_MIN, INT_MAX));
    surfaceKind = static_cast<int>(std::clamp<long long>(nearest(data[SURFACE_KIND]), INT_MIN, INT_MAX));
    baseKind = static_cast<int>(std::clamp<long long>(nearest(data[BASE_KIND]), INT_MIN, INT_MAX));
    frozenWater = static_cast<int>(std::clamp<long long>(nearest(data[FROZEN_WATER]), INT_MIN, INT_MAX));
    // Steps back onto the count at the end of the head; taking it moves the position to the first
    // output height.
    pos = OUTPUT_COUNT;
    if (!takeCount(m_outputCount))
        return false;
    // With an unusable count the start of the next block is unknown, so reading stops here. It
    // still returns true, and the caller has to look at the counts to notice.
    if (m_outputCount > MAX_OUTPUT_HEIGHTS || m_outputCount < 0) {
        m_readLength = pos;
        return true;
    }
    if (!takeValues(outputs, m_outputCount) || !takeCount(m_initCount))
        return false;
    if (m_initCount > MAX_INITIAL_POINTS || m_initCount < 0) {
        m_readLength = pos;
        return true;
    }
    if (!takeValues(initHeights, m_initCount) || !takeValues(initTemps, m_initCount))
        return false;

    // The surface comes before the base, as in toVector(). Each point count stays 0 unless its law
    // is a series.
    for (Law *law : {&surface, &base}) {
        int code = 0;
        if (!takeCount(code))
            return false;
        law->code = code;
        int &count = law == &surface ? m_surfaceCount : m_baseCount;
        const bool isSurface = law == &surface;
        if (code == static_cast<int>(FrostBoundaryLaw::Series)) {
            if (!takeSeries(*law, count, MAX_SERIES_POINTS))
                return false;
            // takeSeries() also succeeds for a count out of range, so the count has to be tested
            // again before going on.
            if (count > MAX_SERIES_POINTS || count < 0) {
                m_readLength = pos;
                return true;
            }
        } else if (isSurface && code == static_cast<int>(FrostBoundaryLaw::Hyperbola)) {
            if (!has(3))
                return false;
            law->slope = take();
            law->origin = take();
            law->asymptote = take();
        } else if (isSurface && code == static_cast<int>(FrostBoundaryLaw::Sinusoid)) {
            if (!has(4))
                return false;
            law->mean = take();
            law->amplitude = take();
            law->period = take();
            law->phase = take();
        }
    }
    if (!takeCount(m_profileCount))
        return false;
    if (m_profileCount <= MAX_PROFILE_DAYS && m_profileCount >= 0 && !takeValues(profileDays, m_profileCount))
        return false;
    m_readLength = pos;
    return true;
}

double FrostKernelInput::storageUsed() const
{
    // With a step of 7200 s and a storage of 0.05 day (4320 s), the interval becomes 7200 / 86400
    // = 0.083 day, hence one step per stored step.
    return dt > SECONDS_PER_DAY * storage ? dt / SECONDS_PER_DAY : storage;
}

long long FrostKernelInput::stepsPerStored() const
{
    return nearest(storageUsed() * SECONDS_PER_DAY / dt);
}

long long FrostKernelInput::timeSteps() const
{
    // Ten days at 3600 s make 240 steps. A zero time step gives infinity or NaN here, which
    // nearest() turns into an extreme count.
    return nearest(length * SECONDS_PER_DAY / dt);
}

long long FrostKernelInput::storedSteps() const
{
    const long long s = stepsPerStored();
    const long long g = timeSteps();
    // Leaves before the division when S is not positive: 0 stored steps for a negative run, else
    // 1.
    if (s <= 0 || g < 0)
        return g < 0 ? 0 : 1;
    // With S = 24, 240 steps store 10 + 1 = 11 times; 250 steps store 12, the last one for the
    // remainder.
    return g / s + 1 + (g % s != 0 ? 1 : 0);
}

int FrostKernelInput::profilesWritten() const
{
    const long long g = timeSteps();
    int written = 0;
    // Starting at -1 lets a profile at step 0 count. Days 0, 5, 5, 8 give 2: the repeated day ends
    // the count, and day 8 is not reached.
    long long previous = -1;
    for (double day : profileDays) {
        const long long step = nearest(day * SECONDS_PER_DAY / dt);
        if (step < 0 || step > g || step <= previous)
            break;
        previous = step;
        ++written;
    }
    return written;
}

int FrostKernelInput::normalisedOutputCount(double surfaceHeight) const
{
    const int m = outputs.size();
    if (m < 2)
        return 2;
    // Only the last height is compared, so the heights must rise. For 0 and 0.3 under a surface at
    // 0.5 the result is 3; a last height within the tolerance of the surface counts as the surface
    // itself.
    return outputs.last() < surfaceHeight - SNAP_TOLERANCE ? m + 1 : m;
}

long long FrostKernelInput::outputLength(double surfaceHeight) const
{
    const long long ns = storedSteps();
    const long long m = normalisedOutputCount(surfaceHeight);
    // With 11 stored steps and 3 heights this is 2 + 11 + 3 + 66 + 1 + 1100 = 1183. Two profiles
    // over 50 nodes add 200, so 1383 values are needed.
    const long long evolution = 2 + ns + m + 2 * ns * m + 1 + ns * MAX_FRONTS;
    const long long profiles = 2LL * nodes * profilesWritten();
    // Errors 1 and 2 write six values, error 3 the node heights and three more.
    return std::max({profiles + evolution, static_cast<long long>(nodes) + 3, 6LL});
}
