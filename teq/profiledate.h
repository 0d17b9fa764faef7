// The day of a temperature profile's date, as the profile files write it. The profile reader and the hourly traffic
// read a date with the same rule, so that a profile the reader takes is counted on its own day of the week.
#pragma once

#include <QDate>
#include <QString>

namespace ProfileDate {

// dateFormat 0 reads "dd/MM/yyyy", anything else "yyyy/M/d"; an invalid date for a text that names no calendar day.
QDate day(const QString &text, int dateFormat);

} // namespace ProfileDate
