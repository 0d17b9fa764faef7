// The numbers of the hourly traffic as the traffic page takes them and the slot file holds them. The file writes the
// daily traffic with six significant digits and its reader takes only a traffic above 0; it writes the week-end rates
// with one decimal and the slot hours with two. The page takes what the file carries, on its steps, and the file's
// writer refuses a daily traffic that its reader would refuse.
#pragma once

#include "quantityrule.h"

namespace TrafficRules {

// Heavy vehicles a day, whole: six significant digits hold every such count.
constexpr QuantityRule DAILY_TRAFFIC(1.0, 999999.0, 0);
// % of a weekday's traffic on Saturdays and on Sundays.
constexpr QuantityRule WEEKEND_RATE(0.0, 100.0, 1);
// h: the start and end hours of the slots, within the day.
constexpr QuantityRule HOUR(0.0, 24.0, 2);
// Decimals of the slots' shares of the daily traffic, in %, in the file.
constexpr int SHARE_DECIMALS = 1;
// % of the daily traffic in one slot: a slot carries a part of the day's traffic, at most the whole of it. Its count
// of heavy vehicles then lies from 0 to the daily traffic, whatever the daily traffic is set to afterwards.
constexpr QuantityRule SHARE(0.0, 100.0, SHARE_DECIMALS);
// The slot counts the page offers, and so the only ones a slot file may hold: the page shows no other.
constexpr int SLOT_COUNTS[] = {1, 2, 3, 4, 6, 8, 12, 24};

} // namespace TrafficRules
