/*
 * Holds the table work behind the class's one-line accessors: static helpers take whichever of the
 * three tables they are given, so base, surface and initial profile obey the same index rules.
 * None of them sorts or compares abscissas, so row order is left to the caller.
 */
#include "modeltemp.h"

#include "messagenumber.h"

#include <algorithm>

ModelTemp::ModelTemp(QObject *parent) : QObject(parent) {}

QString ModelTemp::aRange()
{
    return QStringLiteral("[%1 ; %2]").arg(MessageNumber::text(LOWEST_A), MessageNumber::text(HIGHEST_A));
}

QString ModelTemp::bRange()
{
    return QStringLiteral("[%1 ; %2]").arg(MessageNumber::text(LOWEST_B), MessageNumber::text(HIGHEST_B));
}

void ModelTemp::clearAll()
{
    m_base.clear();
    m_surface.clear();
    m_init.clear();
}

double ModelTemp::cell(const QList<QPointF> &table, int row, int column)
{
    if (row < 0 || row >= table.size() || column < 0 || column > 1)
        return 0.0;
    return column == 0 ? table.at(row).x() : table.at(row).y();
}

double ModelTemp::extreme(const QList<QPointF> &table, bool x, bool minimum)
{
    // The first row seeds the scan, so an empty table has to leave before it.
    if (table.isEmpty())
        return 0.0;
    double value = x ? table.first().x() : table.first().y();
    for (const QPointF &p : table) {
        const double v = x ? p.x() : p.y();
        value = minimum ? std::min(value, v) : std::max(value, v);
    }
    return value;
}

void ModelTemp::insertRow(QList<QPointF> &table, int i, double x, double y)
{
    // With 3 rows, i = -1 is brought to 0 and i = 9 to 3, the append position.
    table.insert(std::clamp(i, 0, static_cast<int>(table.size())), QPointF(x, y));
}

void ModelTemp::removeRow(QList<QPointF> &table, int i)
{
    if (i >= 0 && i < table.size())
        table.removeAt(i);
}

void ModelTemp::setRow(QList<QPointF> &table, int i, double x, double y)
{
    // Unlike an insertion, a replacement outside the table is dropped, not clamped, so it cannot
    // overwrite the nearest row.
    if (i >= 0 && i < table.size())
        table[i] = QPointF(x, y);
}
