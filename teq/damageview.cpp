#include "damageview.h"

#include "messagenumber.h"

#include <QLineF>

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
        return value == 0 ? QStringLiteral("0") : MessageNumber::marked(QString::number(value, 'e', digits));
    }
    return MessageNumber::marked(QString::number(value, 'f', decimals));
}

QVariantList DamageView::temperatureRuns(const QVariantList &temperatures)
{
    QVariantList runs;
    int first = 0;
    for (int k = 0; k < temperatures.size(); ++k) {
        const double t = temperatures.at(k).toDouble();
        const bool whole = std::isfinite(t) && t == std::round(t);
        const bool next = k + 1 < temperatures.size() && whole && temperatures.at(k + 1).toDouble() == t + 1;
        if (next)
            continue;
        runs.append(QVariant(QVariantList{first, k}));
        first = k + 1;
    }
    return runs;
}

namespace {

// Room kept between a label's box and the curve: half the drawn curve's width of 2 px, and a pixel.
constexpr double CURVE_CLEARANCE = 2.0;

// Whether the polyline passes through the box.
bool crosses(const QRectF &box, const QPolygonF &curve)
{
    for (int i = 0; i < curve.size(); ++i) {
        const QPointF &b = curve.at(i);
        if (box.contains(b))
            return true;
        if (i == 0)
            continue;
        const QLineF segment(curve.at(i - 1), b);
        for (const QLineF &edge :
             {QLineF(box.topLeft(), box.topRight()), QLineF(box.topRight(), box.bottomRight()),
              QLineF(box.bottomRight(), box.bottomLeft()), QLineF(box.bottomLeft(), box.topLeft())}) {
            if (segment.intersects(edge, nullptr) == QLineF::BoundedIntersection)
                return true;
        }
    }
    return false;
}

bool clearOf(const QList<QRectF> &boxes, const QPolygonF &curve)
{
    for (const QRectF &box : boxes) {
        const double c = CURVE_CLEARANCE;
        if (crosses(box.adjusted(-c, -c, c, c), curve))
            return false;
    }
    return true;
}

// The labels as one stack of rows on one side of the line (`up` above it), `offset` rows further from the line than
// the nearest, beside their markers on the usual side or, `flipped`, the other. Empty when an offset stack would
// leave the plot: it would come back over a place already tried.
QList<QRectF> stack(const QRectF &plot, double anchor, bool up, int offset, bool flipped,
                    const QList<DamageView::Label> &labels, double rowHeight)
{
    QList<QRectF> boxes;
    const int n = labels.size();
    // Clear of the line and of the marker by a quarter of a row.
    const double gap = rowHeight / 4;
    // More rows than the plot holds: they close up, overlapping, rather than leave it.
    const double pitch = n > 1 && n * rowHeight > plot.height() ? (plot.height() - rowHeight) / (n - 1) : rowHeight;
    const double away = up ? -1 : 1;
    const double firstTop = (up ? anchor - gap - rowHeight : anchor + gap) + away * offset * pitch;
    const double lastTop = firstTop + away * (n - 1) * pitch;
    // The whole stack moved inside the plot, the side kept.
    double shift = 0;
    const double highest = std::min(firstTop, lastTop);
    const double lowest = std::max(firstTop, lastTop) + rowHeight;
    if (highest < plot.top())
        shift = plot.top() - highest;
    else if (lowest > plot.bottom())
        shift = plot.bottom() - lowest;
    if (offset > 0 && shift != 0)
        return boxes;
    for (int k = 0; k < n; ++k) {
        const DamageView::Label &l = labels.at(k);
        const double w = std::min(std::max(l.width, 0.0), plot.width());
        // Right of markers in the left half, left of those in the right half: the text runs into the plot.
        const bool right = ((l.from + l.to) / 2 <= plot.center().x()) != flipped;
        double left = right ? l.to + gap : l.from - gap - w;
        if (!std::isfinite(left))
            left = plot.left();
        left = std::clamp(left, plot.left(), plot.right() - w);
        const double top = std::clamp(firstTop + away * k * pitch + shift, plot.top(),
                                      std::max(plot.top(), plot.bottom() - rowHeight));
        boxes.append(QRectF(left, top, w, std::min(rowHeight, plot.height())));
    }
    return boxes;
}

} // namespace

QList<QRectF> DamageView::placeLabels(const QRectF &plot, double lineY, const QList<Label> &labels, double rowHeight,
                                      const QPolygonF &curve)
{
    const int n = labels.size();
    if (n == 0 || !(rowHeight > 0) || !plot.isValid())
        return QList<QRectF>();
    const double gap = rowHeight / 4;
    const double anchor = std::isfinite(lineY) ? std::clamp(lineY, plot.top(), plot.bottom()) : plot.top();
    const double rows = n * rowHeight + gap;
    const double above = anchor - plot.top();
    const double below = plot.bottom() - anchor;
    const bool up = rows <= above || (rows > below && above > below);
    const QList<QRectF> first = stack(plot, anchor, up, 0, false, labels, rowHeight);
    if (curve.isEmpty() || clearOf(first, curve))
        return first;
    // Nearest the line first, the usual side of the markers before the other; the line's other side last.
    const int most = int(std::ceil(plot.height() / rowHeight));
    for (const bool side : {up, !up}) {
        for (int offset = 0; offset <= most; ++offset) {
            for (const bool flipped : {false, true}) {
                const QList<QRectF> boxes = stack(plot, anchor, side, offset, flipped, labels, rowHeight);
                if (!boxes.isEmpty() && clearOf(boxes, curve))
                    return boxes;
            }
        }
    }
    return first;
}

QVariantList DamageView::labelBoxes(double left, double top, double width, double height, double lineY,
                                    const QVariantList &markerFrom, const QVariantList &markerTo,
                                    const QVariantList &widths, double rowHeight, const QVariantList &curve)
{
    QList<Label> labels;
    const int n = std::min({markerFrom.size(), markerTo.size(), widths.size()});
    for (int k = 0; k < n; ++k)
        labels.append({markerFrom.at(k).toDouble(), markerTo.at(k).toDouble(), widths.at(k).toDouble()});
    QPolygonF line;
    for (const QVariant &v : curve) {
        const QPointF p = v.toPointF();
        if (std::isfinite(p.x()) && std::isfinite(p.y()))
            line.append(p);
    }
    QVariantList shown;
    for (const QRectF &box : placeLabels(QRectF(left, top, width, height), lineY, labels, rowHeight, line))
        shown.append(box);
    return shown;
}
