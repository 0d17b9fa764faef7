#include "trafic.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {
// Rounds half away from zero and keeps the total inside a 32-bit count: a huge traffic saturates rather than
// wrapping round to a meaningless (possibly negative) number.
int toCount(double value)
{
    if (std::isnan(value))
        return 0;
    const double r = std::round(value);
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

int toCount(std::int64_t value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
} // namespace

Trafic::Trafic(QObject *parent) : QObject(parent) {}

int Trafic::calculerNbMvtT(int duree)
{
    m_duree = duree;
    if (m_mvtUnit < 0 || m_mvtUnit > 3) {
        // Unit 4: the count given is already the total over the period.
        m_nbMvtT = m_nbMvtU;
        return m_nbMvtT;
    }
    const double k = 1.0 + m_tauxAcc;
    if (k != 1.0) {
        static const double perYear[] = {365.25, 52.0, 12.0, 1.0};
        const double yearly = m_nbMvtU * perYear[m_mvtUnit];
        m_nbMvtT = toCount((1.0 - std::pow(k, duree)) * yearly / (1.0 - k));
    } else if (m_mvtUnit == 0) {
        m_nbMvtT = toCount(m_nbMvtU * 365.25 * duree);
    } else {
        static const std::int64_t perYear[] = {0, 52, 12, 1};
        m_nbMvtT = toCount(std::int64_t(m_nbMvtU) * perYear[m_mvtUnit] * duree);
    }
    return m_nbMvtT;
}
