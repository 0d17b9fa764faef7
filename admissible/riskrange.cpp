#include "riskrange.h"

#include "messagenumber.h"
#include "normallaw.h"

#include <cmath>

namespace {

// The grid's end nearest to the quantile's reach, from below (lower) or from above: the reach lies within 1 % of
// either end of the percent scale, so a walk of at most a hundred steps per hundredth finds it.
double reachedEnd(int decimals, bool lower)
{
    const double scale = std::pow(10.0, decimals);
    const int steps = int(std::lround(100.0 * scale));
    for (int i = 0; i <= steps; ++i) {
        const int k = lower ? i : steps - i;
        if (NormalLaw::quantileReaches(k / scale / 100.0))
            return k / scale;
    }
    return lower ? 0.0 : 100.0;
}

} // namespace

double RiskRange::lowest(int decimals)
{
    return reachedEnd(decimals, true);
}

double RiskRange::highest(int decimals)
{
    return reachedEnd(decimals, false);
}

bool RiskRange::takes(double percent, int decimals)
{
    return std::isfinite(percent) && percent >= lowest(decimals) && percent <= highest(decimals);
}

QString RiskRange::range(int decimals)
{
    return tr("un nombre de %1 à %2, les risques que la méthode évalue")
        .arg(MessageNumber::text(lowest(decimals), decimals), MessageNumber::text(highest(decimals), decimals));
}

QString RiskRange::expected(int decimals)
{
    return tr("le risque (%) est %1").arg(range(decimals));
}
