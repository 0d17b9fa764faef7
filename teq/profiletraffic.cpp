/*
 * The constructor does all the counting: it copies the weekly traffic table, orders the profiles
 * by dated hour, then walks those hours once, sharing each one's vehicles among its profiles and
 * adding up the gaps between them. note() only turns the finished totals into sentences. A dated
 * hour is a single integer, so neighbouring hours differ by one even across midnight.
 */
#include "profiletraffic.h"

#include "linelist.h"
#include "messagenumber.h"
#include "thetadata.h"
#include "trafficdata.h"

#include <QDate>

#include <algorithm>
#include <numeric>

namespace {

constexpr qint64 HOURS_A_WEEK = 7 * 24;

// Key 58837093 is Julian day 2451545, 1 January 2000, at hour 13: a Saturday, so row 6 of the
// table.
int weekDayOf(qint64 key)
{
    return QDate::fromJulianDay(key / 24).dayOfWeek();
}

QString vehiclesText(qint64 v)
{
    return MessageNumber::text(static_cast<double>(v), 0);
}

} // namespace

ProfileTraffic::ProfileTraffic(const ThetaData &theta, const TrafficData &traffic)
{
    m_dateFormat = theta.getDateFormat();
    // Row 0 is copied too, but the weekly total in addMissing() sums rows 1 to 7 only.
    for (int day = 0; day < 8; ++day) {
        for (int hour = 0; hour < 24; ++hour)
            m_table[day][hour] = traffic.getTrafficAtHourOn(hour, day);
    }
    const int n = theta.getNbProfiles();
    m_vehicles = QVector<qint64>(n, 0);
    // The profiles by dated hour, in file order within one hour.
    QVector<int> order;
    order.reserve(n);
    for (int u = 0; u < n; ++u) {
        // A profile with a negative key is left out of the order and keeps its zero vehicles.
        if (theta.getProfileHourKey(u) >= 0)
            order.append(u);
    }
    // The sort must be stable: the vehicles left over in a shared hour go to the profiles that
    // come first in the file.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return theta.getProfileHourKey(a) < theta.getProfileHourKey(b); });
    // Each turn handles one run of equal keys, from at up to but not including end.
    for (int at = 0; at < order.size();) {
        const qint64 key = theta.getProfileHourKey(order.at(at));
        int end = at + 1;
        while (end < order.size() && theta.getProfileHourKey(order.at(end)) == key)
            ++end;
        // m_last still holds the previous run's hour here, so this must come before it is updated.
        // After key 100, key 103 makes 101 and 102 missing; the first run has no gap before it.
        if (m_last >= 0 && key > m_last + 1)
            addMissing(m_last + 1, key - 1);
        if (m_first < 0)
            m_first = key;
        m_last = key;
        // The hour's whole vehicles, shared as evenly as whole vehicles go: the first profiles of the hour take one
        // more each until none is left over, so that the parts make the hour's traffic exactly.
        const qint64 hour = hourVehicles(key);
        const int k = end - at;
        // 11 vehicles over 3 profiles give 4, 4 and 3: each takes 11 / 3 = 3, and the first 11 % 3
        // = 2 take one more.
        for (int j = 0; j < k; ++j)
            m_vehicles[order.at(at + j)] = hour / k + (j < hour % k ? 1 : 0);
        m_counted += hour;
        if (k > 1) {
            ++m_sharedHours;
            // Only the list is capped; the count goes on, and note() compares the two.
            if (m_sharedListed.size() < LineList::LISTED)
                m_sharedListed.append(qMakePair(key, k));
        }
        at = end;
    }
    // Stays 0 when no profile has a dated hour.
    m_spanHours = m_first < 0 ? 0 : m_last - m_first + 1;
}

qint64 ProfileTraffic::hourVehicles(qint64 key) const
{
    return m_table[weekDayOf(key)][key % 24];
}

void ProfileTraffic::addMissing(qint64 from, qint64 to)
{
    const qint64 hours = to - from + 1;
    m_missingHours += hours;
    // The cap holds for all gaps together, so later gaps may add to the total without being
    // listed.
    for (qint64 key = from; key <= to && m_missingListed.size() < LineList::LISTED; ++key)
        m_missingListed.append(key);
    // Whole weeks at the table's weekly traffic, then the hours left one by one: a gap of years costs no more than a
    // week of hours.
    qint64 week = 0;
    // Any 168 hours in a row meet each cell of rows 1 to 7 once, so the sum holds whatever hour
    // the gap starts at.
    for (int day = 1; day <= 7; ++day)
        week += std::accumulate(std::begin(m_table[day]), std::end(m_table[day]), qint64(0));
    m_uncounted += hours / HOURS_A_WEEK * week;
    // A gap of 400 hours is 2 whole weeks plus 64 hours, looked up singly from from + 336.
    for (qint64 key = from + hours / HOURS_A_WEEK * HOURS_A_WEEK; key <= to; ++key)
        m_uncounted += hourVehicles(key);
}

// The patterns must stay those of ProfileDate::day(), so that an hour is named as its date was
// read.
QString ProfileTraffic::hourText(qint64 key, int dateFormat)
{
    const QDate day = QDate::fromJulianDay(key / 24);
    const QString date = day.toString(dateFormat != 0 ? QStringLiteral("yyyy/M/d") : QStringLiteral("dd/MM/yyyy"));
    // A space that does not break keeps "13 h" whole on a wrapped line.
    return date + QLatin1Char(' ') + QString::number(key % 24) + QStringLiteral("\u00a0h");
}

QString ProfileTraffic::note() const
{
    // This also returns early when no profile is dated, so m_first and m_last are never formatted
    // while still -1.
    if (m_missingHours == 0 && m_sharedHours == 0)
        return QString();
    QStringList sentences;
    const QString from = hourText(m_first, m_dateFormat);
    const QString to = hourText(m_last, m_dateFormat);
    // A span of one hour has no gap, so this form is reached only when several profiles share that
    // hour.
    if (m_spanHours == 1)
        sentences << tr("Profils de l'heure du %1 : %2\u00a0PL comptés pour %3\u00a0PL que le tableau donne à cette "
                        "heure.")
                         .arg(from, vehiclesText(m_counted), vehiclesText(given()));
    else
        sentences << tr("Profils du %1 au %2, %3 heures : %4\u00a0PL comptés pour %5\u00a0PL que le tableau donne "
                        "à ces heures.")
                         .arg(from, to, vehiclesText(m_spanHours), vehiclesText(m_counted), vehiclesText(given()));
    if (m_missingHours > 0) {
        QStringList hours;
        for (qint64 key : m_missingListed)
            hours << hourText(key, m_dateFormat);
        // The ellipsis tells the reader that the list stopped at its cap while the count above it
        // is complete.
        if (m_missingHours > m_missingListed.size())
            hours << QStringLiteral("…");
        sentences << (m_missingHours == 1 ? tr("1 heure sans profil n'est pas comptée, %1\u00a0PL : %2.")
                                                .arg(vehiclesText(m_uncounted), hours.join(QStringLiteral(", ")))
                                          : tr("%1 heures sans profil ne sont pas comptées, %2\u00a0PL : %3.")
                                                .arg(vehiclesText(m_missingHours), vehiclesText(m_uncounted),
                                                     hours.join(QStringLiteral(", "))));
    }
    // A shared hour is counted in full, so this sentence gives the number of profiles and no lost
    // vehicles.
    if (m_sharedHours > 0) {
        QStringList hours;
        for (const auto &shared : m_sharedListed)
            hours << tr("%1 (%2 profils)").arg(hourText(shared.first, m_dateFormat)).arg(shared.second);
        if (m_sharedHours > m_sharedListed.size())
            hours << QStringLiteral("…");
        sentences << (m_sharedHours == 1
                          ? tr("1 heure a plusieurs profils, qui se partagent son trafic : %1.")
                                .arg(hours.join(QStringLiteral(", ")))
                          : tr("%1 heures ont plusieurs profils, qui se partagent le trafic de leur heure : %2.")
                                .arg(QString::number(m_sharedHours), hours.join(QStringLiteral(", "))));
    }
    return sentences.join(QLatin1Char(' '));
}
