/*
 * Turns wheel footprints into the geometry of a graph. A vehicle's loads become footprints, their
 * turned boxes merge into one extent, and the constructor rounds that extent per axis and derives
 * the single scale that toPixel uses. A frame whose extent or plot is unusable stays invalid with
 * a scale of 0, so callers test isValid before placing anything.
 */
#include "exploadsframe.h"

#include "charge.h"
#include "messagenumber.h"
#include "vehicule.h"

#include <QLocale>
#include <cmath>

namespace {

constexpr double PI = 3.14159265358979323846;

struct Axis
{
    double from = 0.0;
    double to = 0.0;
    int decimals = 0;
};

// Rounds [from, to] outwards to the power of ten of its span; the label decimals follow that power.
Axis roundAxis(double from, double to)
{
    // The caller has checked that the span is above 0, as log10 needs. From 1.3 to 4.7 the span is
    // 3.4 and the step 1: the axis runs from 1 to 5 with one decimal.
    const double span = to - from;
    const double power = std::floor(std::log10(span));
    const double step = std::pow(10.0, power);
    Axis a;
    a.from = std::floor(from / step) * step;
    a.to = std::ceil(to / step) * step;
    // Ten graduations over a span of one to ten steps need one more decimal than the step.
    a.decimals = int(std::max(0.0, 1.0 - power));
    return a;
}

bool finite(const QRectF &r)
{
    return std::isfinite(r.left()) && std::isfinite(r.right()) && std::isfinite(r.top()) && std::isfinite(r.bottom());
}

} // namespace

QRectF ExpLoadsFrame::bounds(const ExpFootprint &f)
{
    const double rx = std::abs(f.rx);
    const double ry = f.forme == 0 ? rx : std::abs(f.ry);
    double hx = rx;
    double hy = ry;
    if (f.forme != 0) {
        // fmod keeps a huge angle from losing every digit of its sine.
        const double t = std::fmod(f.alpha, 360.0) * PI / 180.0;
        const double c = std::abs(std::cos(t));
        const double s = std::abs(std::sin(t));
        // A turned rectangle reaches out to its corners, an ellipse only to its tangents. With rx
        // 2, ry 1 and 90 degrees, both give hx 1 and hy 2.
        if (f.forme == 2) {
            hx = rx * c + ry * s;
            hy = rx * s + ry * c;
        } else {
            hx = std::hypot(rx * c, ry * s);
            hy = std::hypot(rx * s, ry * c);
        }
    }
    return QRectF(QPointF(f.x - hx, f.y - hy), QPointF(f.x + hx, f.y + hy));
}

QRectF ExpLoadsFrame::bounds(const QVector<ExpFootprint> &footprints)
{
    // QRectF::united would skip a null box and so lose a footprint of zero size; comparing the
    // edges keeps its position. An empty list gives a null rectangle, which the constructor turns
    // down.
    QRectF all;
    bool first = true;
    for (const ExpFootprint &f : footprints) {
        const QRectF b = bounds(f);
        if (first) {
            all = b;
            first = false;
        } else {
            all.setLeft(std::min(all.left(), b.left()));
            all.setRight(std::max(all.right(), b.right()));
            all.setTop(std::min(all.top(), b.top()));
            all.setBottom(std::max(all.bottom(), b.bottom()));
        }
    }
    return all;
}

QVector<ExpFootprint> ExpLoadsFrame::footprints(const Vehicule *vehicule)
{
    QVector<ExpFootprint> list;
    for (int i = 0; vehicule && i < vehicule->getNbCharges(); ++i) {
        const Charge *c = vehicule->getCharge(i);
        if (c)
            list.append({c->getType(), c->getX(), c->getY(), c->getRx(), c->getRy(), c->getAlpha()});
    }
    return list;
}

ExpLoadsFrame::ExpLoadsFrame(const QRectF &extents, const QRectF &plot) : m_plot(plot)
{
    const double w = extents.right() - extents.left();
    const double h = extents.bottom() - extents.top();
    // The negated comparisons refuse NaN as well, which w <= 0.0 would let through.
    if (!finite(extents) || !(w > 0.0) || !(h > 0.0) || !(plot.width() > 0.0) || !(plot.height() > 0.0))
        return;
    const Axis ax = roundAxis(extents.left(), extents.right());
    const Axis ay = roundAxis(extents.top(), extents.bottom());
    if (!(ax.to > ax.from) || !(ay.to > ay.from) || !std::isfinite(ax.to - ax.from) || !std::isfinite(ay.to - ay.from))
        return;
    m_rounded = QRectF(QPointF(ax.from, ay.from), QPointF(ax.to, ay.to));
    m_decimalsX = ax.decimals;
    m_decimalsY = ay.decimals;
    // The tighter axis decides: 4 by 2 metres on 400 by 100 pixels gives min(100, 50) = 50.
    m_scale = std::min(plot.width() / (ax.to - ax.from), plot.height() / (ay.to - ay.from));
    m_valid = std::isfinite(m_scale) && m_scale > 0.0;
}

QPointF ExpLoadsFrame::toPixel(double x, double y) const
{
    return QPointF(m_plot.left() + (x - m_rounded.left()) * m_scale, m_plot.top() + (m_rounded.bottom() - y) * m_scale);
}

QVector<double> ExpLoadsFrame::ticks(double from, double to)
{
    QVector<double> t;
    // Eleven values, both ends of the axis included.
    for (int i = 0; i <= GRADUATIONS; ++i)
        t.append(from + (to - from) * i / GRADUATIONS);
    return t;
}

QString ExpLoadsFrame::label(double v, int decimals)
{
    // More than 4 decimals means a span below 0.001.
    if (decimals > 4)
        return MessageNumber::marked(QLocale::c().toString(v, 'e', 1));
    return MessageNumber::marked(QLocale::c().toString(v, 'f', decimals));
}
