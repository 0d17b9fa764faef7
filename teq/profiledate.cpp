/*
 * Parses a profile's date text with the pattern its format code selects.
 */
#include "profiledate.h"

namespace ProfileDate {

QDate day(const QString &text, int dateFormat)
{
    return QDate::fromString(text, dateFormat != 0 ? QStringLiteral("yyyy/M/d") : QStringLiteral("dd/MM/yyyy"));
}

} // namespace ProfileDate
