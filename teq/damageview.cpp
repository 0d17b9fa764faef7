#include "damageview.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond this many decimals a fixed tick text is harder to read than its exponent form.
constexpr int MAX_FIXED_DECIMALS = 4;

double widened(double lo, double hi)
{
    const double span = hi - lo;
    if (std::isfinite(span) && span > 0)
        return span;
    // A flat range: a span around its value, or one when the value is zero.
    const double v = std::fabs(lo);
    return std::isfinite(v) && v > 0 ? v : 1.0;
}

} // namespace

DamageView::DamageView(QObject *parent) : QObject(parent) {}

void DamageView::fit(double x0, double x1, double y0, double y1)
{
    if (!std::isfinite(x0) || !std::isfinite(x1))
        x0 = x1 = 0;
    if (!std::isfinite(y0) || !std::isfinite(y1))
        y0 = y1 = 0;
    PlotWindow &v = m_view;
    v.dx = widened(x0, x1);
    v.dy = widened(y0, y1);
    v.xo = x1 > x0 ? x0 : x0 - v.dx / 2;
    v.yo = y1 > y0 ? y0 : y0 - v.dy / 2;
    m_minDx = v.dx * MIN_ZOOM;
    m_minDy = v.dy * MIN_ZOOM;
    emit viewChanged();
}

bool DamageView::zoom(double factor, double px, double py, bool horizontal, bool vertical)
{
    if (!m_view.zoom(factor, px, py, horizontal, vertical, m_minDx, m_minDy))
        return false;
    emit viewChanged();
    return true;
}

void DamageView::pan(double ddx, double ddy)
{
    if (m_view.pan(ddx, ddy))
        emit viewChanged();
}

double DamageView::niceStep(double span)
{
    if (!(span > 0) || !std::isfinite(span))
        return 1.0;
    const double least = span / NB_GRAD_MAX;
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (const double m : {1.0, 2.0, 5.0, 10.0}) {
        // The tolerance keeps a span of exactly 20 steps at that step despite rounding in the logarithm.
        if (m * power >= least * (1 - 1e-9))
            return m * power;
    }
    return 10 * power;
}

double DamageView::firstTick(double start, double step)
{
    if (!(step > 0))
        return start;
    return std::ceil(start / step - 1e-9) * step;
}

QString DamageView::tickText(double value, double step)
{
    if (!(step > 0) || !std::isfinite(value))
        return QString();
    // The tick nearest zero prints as 0, not as a rounding residue such as 1e-17.
    if (std::fabs(value) < step * 1e-6)
        value = 0;
    const int decimals = std::max(0, int(std::ceil(-std::log10(step) - 1e-9)));
    const double magnitude = std::fabs(value);
    if (decimals > MAX_FIXED_DECIMALS || magnitude >= 1e6) {
        // As many significant digits as separate two neighbouring ticks.
        const int exponent = value == 0 ? 0 : int(std::floor(std::log10(magnitude)));
        const int stepExponent = int(std::floor(std::log10(step) + 1e-9));
        const int digits = std::max(0, exponent - stepExponent);
        return value == 0 ? QStringLiteral("0") : QString::number(value, 'e', digits);
    }
    return QString::number(value, 'f', decimals);
}

QList<QRectF> DamageView::placeLabels(const QRectF &plot, double lineY, const QList<double> &markerX,
                                      const QList<double> &widths, double rowHeight)
{
    QList<QRectF> boxes;
    const int n = std::min(markerX.size(), widths.size());
    if (n == 0 || !(rowHeight > 0) || !plot.isValid())
        return boxes;
    // Clear of the line and of the marker by a quarter of a row.
    const double gap = rowHeight / 4;
    const double anchor = std::isfinite(lineY) ? std::clamp(lineY, plot.top(), plot.bottom()) : plot.top();
    const double stack = n * rowHeight + gap;
    const double above = anchor - plot.top();
    const double below = plot.bottom() - anchor;
    const bool up = stack <= above || (stack > below && above > below);
    // More rows than the plot holds: they close up, overlapping, rather than leave it.
    const double pitch = n > 1 && n * rowHeight > plot.height() ? (plot.height() - rowHeight) / (n - 1) : rowHeight;
    const double firstTop = up ? anchor - gap - rowHeight : anchor + gap;
    const double lastTop = firstTop + (up ? -1 : 1) * (n - 1) * pitch;
    // The whole stack moved inside the plot, the side kept.
    double shift = 0;
    const double highest = std::min(firstTop, lastTop);
    const double lowest = std::max(firstTop, lastTop) + rowHeight;
    if (highest < plot.top())
        shift = plot.top() - highest;
    else if (lowest > plot.bottom())
        shift = plot.bottom() - lowest;
    for (int k = 0; k < n; ++k) {
        const double w = std::min(std::max(widths.at(k), 0.0), plot.width());
        const double x = markerX.at(k);
        // Right of a marker in the left half, left of one in the right half: the text runs into the plot.
        double left = x <= plot.center().x() ? x + gap : x - gap - w;
        if (!std::isfinite(left))
            left = plot.left();
        left = std::clamp(left, plot.left(), plot.right() - w);
        const double top = std::clamp(firstTop + (up ? -1 : 1) * k * pitch + shift, plot.top(),
                                      std::max(plot.top(), plot.bottom() - rowHeight));
        boxes.append(QRectF(left, top, w, std::min(rowHeight, plot.height())));
    }
    return boxes;
}

QVariantList DamageView::labelBoxes(double left, double top, double width, double height, double lineY,
                                    const QVariantList &markerX, const QVariantList &widths, double rowHeight)
{
    QList<double> xs;
    QList<double> ws;
    for (const QVariant &v : markerX)
        xs.append(v.toDouble());
    for (const QVariant &v : widths)
        ws.append(v.toDouble());
    QVariantList shown;
    for (const QRectF &box : placeLabels(QRectF(left, top, width, height), lineY, xs, ws, rowHeight))
        shown.append(box);
    return shown;
}
