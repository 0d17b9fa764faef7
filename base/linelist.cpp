/*
 * Joins the numbers with commas; of eleven, ten are kept and the ellipsis becomes one more item.
 */
#include "linelist.h"

#include <QStringList>

namespace LineList {

QString text(const QList<int> &lines)
{
    QStringList numbers;
    for (int i = 0; i < lines.size() && i < LISTED; ++i)
        numbers << QString::number(lines.at(i));
    if (lines.size() > LISTED)
        numbers << QStringLiteral("…");
    return numbers.join(QStringLiteral(", "));
}

} // namespace LineList
