/*
 * Turns a plane of values into drawing elements in canvas pixels, read back by index from one flat
 * list. The canvas rectangle and the drawn zone together set the scales, and changing either, or
 * choosing a result type other than -1, rebuilds the list. Loading a plane updates only the plane
 * and its bounds, so one of those setters has to follow before the list shows it. Iso-lines and
 * fills order each triangle's vertices by value, map them to pixels and clip to the canvas, while
 * an arrow is dropped unless its whole cell is inside.
 */
#include "grid2ddata.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int ISO_LEVELS = 20;
constexpr double MAX_HEAD = 10.0; // px
constexpr double QUARTER_PI = 0.7853981633974483;
constexpr double EDGE_PX = 1e-9; // px: the rounding allowed at the plot rectangle's edges

using Point = Grid2DData::Point;
using Element = Grid2DData::Element;

// hi, mid, lo by value: A against B (ties to A, or to B when bTakesTies), then C placed among them.
void sortByValue(const Point &a, const Point &b, const Point &c, bool bTakesTies, Point &hi, Point &mid, Point &lo)
{
    // Values 2, 5, 3 for A, B, C start as hi = B, mid = A; C is above 2 but not 5, so A drops to
    // lo and C becomes mid. C moves up only when strictly greater.
    const bool aHigher = bTakesTies ? a.at(2) > b.at(2) : a.at(2) >= b.at(2);
    hi = aHigher ? a : b;
    mid = aHigher ? b : a;
    if (c.at(2) > hi.at(2)) {
        lo = mid;
        mid = hi;
        hi = c;
    } else if (c.at(2) > mid.at(2)) {
        lo = mid;
        mid = c;
    } else {
        lo = c;
    }
}

Point along(const Point &from, const Point &to, double t)
{
    return {from.at(0) + (to.at(0) - from.at(0)) * t, from.at(1) + (to.at(1) - from.at(1)) * t,
            from.at(2) + (to.at(2) - from.at(2)) * t};
}

// Foot of the perpendicular from p on the line through m1 and m2.
Point foot(const Point &p, const Point &m1, const Point &m2)
{
    if (m1.at(0) == m2.at(0))
        return {m1.at(0), p.at(1), 0.0};
    if (m1.at(1) == m2.at(1))
        return {p.at(0), m1.at(1), 0.0};
    const double s = (m1.at(1) - m2.at(1)) / (m1.at(0) - m2.at(0));
    const double b = m1.at(1) - s * m1.at(0);
    // Intersects y = s * x + b with the perpendicular through p, of slope -1 / s. For p = (0, 2)
    // and the line through (0, 0) and (1, 1), x = (0 - 2) / (-2) = 1 and the foot is (1, 1).
    const double x = (b - (p.at(1) + p.at(0) / s)) / (-1.0 / s - s);
    return {x, s * x + b, 0.0};
}

Element ring(const QList<Point> &points, const QList<double> &values)
{
    Element e{QList<double>(), QList<double>(), values};
    for (const Point &p : points) {
        e[0].append(p.at(0));
        e[1].append(p.at(1));
    }
    return e;
}
} // namespace

Grid2DData::Grid2DData(QObject *parent) : QObject(parent) {}

int Grid2DData::getNbPointElem(int numElem) const
{
    if (numElem < 0 || numElem >= m_drawnElements.size() || m_drawnElements.at(numElem).isEmpty())
        return 0;
    return m_drawnElements.at(numElem).at(0).size();
}

double Grid2DData::drawn(int numElem, int list, int numPoint) const
{
    // An unknown list or point number also reads as 0.0 through QList::value(), as does the value
    // of an arrow, whose third list is empty.
    if (numElem < 0 || numElem >= m_drawnElements.size())
        return 0.0;
    return m_drawnElements.at(numElem).value(list).value(numPoint);
}

void Grid2DData::setPlanCurves(const QList<Element> &elements)
{
    m_planCurves = elements;
    bool seeded = false;
    double maxX = 0.0;
    double maxY = 0.0;
    for (const Element &e : elements) {
        if (e.size() < 3)
            continue;
        for (int j = 0; j < e.at(0).size() && j < e.at(1).size() && j < e.at(2).size(); ++j) {
            const double x = e.at(0).at(j);
            const double y = e.at(1).at(j);
            const double z = e.at(2).at(j);
            // The bounds start from the first point met, not from the previous plane's bounds or
            // from zero, either of which could lie outside the new values.
            if (!seeded) {
                m_minXGrid = maxX = x;
                m_minYGrid = maxY = y;
                m_minZGrid = m_maxZGrid = z;
                seeded = true;
            }
            m_minXGrid = std::min(m_minXGrid, x);
            maxX = std::max(maxX, x);
            m_minYGrid = std::min(m_minYGrid, y);
            maxY = std::max(maxY, y);
            m_minZGrid = std::min(m_minZGrid, z);
            m_maxZGrid = std::max(m_maxZGrid, z);
        }
    }
    // An empty plane keeps the bounds it had.
    if (seeded) {
        m_dXGrid = maxX - m_minXGrid;
        m_dYGrid = maxY - m_minYGrid;
    }
}

void Grid2DData::setCanvasProperties(double xo, double yo, double wCanvas, double hCanvas, bool invY)
{
    m_xo = xo;
    m_yo = yo;
    m_wCanvas = wCanvas;
    m_hCanvas = hCanvas;
    m_invY = invY;
    // Pixels per grid unit. The scales depend on both the canvas and the zone, so both setters
    // recompute them, and do so before the rebuild that maps points through them.
    m_scaleX = wCanvas / m_dXDrawn;
    m_scaleY = hCanvas / m_dYDrawn;
    updateDrawnElements();
}

void Grid2DData::setZoneDrawn(double minX, double dx, double minY, double dy)
{
    m_minXDrawn = minX;
    m_dXDrawn = dx;
    m_minYDrawn = minY;
    m_dYDrawn = dy;
    m_scaleX = m_wCanvas / dx;
    m_scaleY = m_hCanvas / dy;
    updateDrawnElements();
}

void Grid2DData::setTypeResult(int result)
{
    m_typeResult = result;
    if (result != -1)
        updateDrawnElements();
}

double Grid2DData::toCanvasX(double x) const
{
    return (x - m_minXDrawn) * m_scaleX + m_xo;
}

double Grid2DData::toCanvasY(double y) const
{
    // With yo = 10, a height of 200 and a zone from 0 to 100, the scale is 2 and y = 25 gives t =
    // 50: canvas ordinate 60 when m_invY is set, 160 when it is not.
    const double t = (y - m_minYDrawn) * m_scaleY;
    return m_invY ? m_yo + t : m_yo + m_hCanvas - t;
}

void Grid2DData::toCanvas(Point &p) const
{
    p[0] = toCanvasX(p.at(0));
    p[1] = toCanvasY(p.at(1));
}

bool Grid2DData::inside(double x, double y) const
{
    // A point of the zone's edge lands on the rectangle's edge only up to the rounding of the mapping; counted
    // outside, it would cut the triangles of the plane's outer rows into slivers of repeated points.
    return m_xo - EDGE_PX <= x && x <= m_xo + m_wCanvas + EDGE_PX && m_yo - EDGE_PX <= y &&
           y <= m_yo + m_hCanvas + EDGE_PX;
}

// Slides o towards in, which must lie inside, onto the rectangle's edge: first to the side it lies
// beyond, then, if still too high or low, to the top or bottom. On a 100 by 100 canvas at the
// origin, in = (50, 50) and o = (150, 250) give m = 2, then (100, 150), then (75, 100). The value
// stays that of o and is not interpolated.
Point Grid2DData::cut(const Point &o, const Point &in) const
{
    const double right = m_xo + m_wCanvas;
    const double bottom = m_yo + m_hCanvas;
    if (o.at(0) == in.at(0))
        return {o.at(0), o.at(1) > bottom ? bottom : m_yo, o.value(2)};
    const double m = (o.at(1) - in.at(1)) / (o.at(0) - in.at(0));
    Point w = o;
    if (o.at(0) > right)
        w = {right, in.at(1) + m * (right - in.at(0)), o.value(2)};
    else if (o.at(0) < m_xo)
        w = {m_xo, in.at(1) + m * (m_xo - in.at(0)), o.value(2)};
    if (m != 0.0) {
        if (w.at(1) > bottom)
            w = {in.at(0) + (bottom - in.at(1)) / m, bottom, o.value(2)};
        else if (w.at(1) < m_yo)
            w = {in.at(0) + (m_yo - in.at(1)) / m, m_yo, o.value(2)};
    }
    return w;
}

Element Grid2DData::clipSegment(const Element &segment) const
{
    const Point p0{segment.at(0).at(0), segment.at(1).at(0), 0.0};
    const Point p1{segment.at(0).at(1), segment.at(1).at(1), 0.0};
    const bool in0 = inside(p0);
    const bool in1 = inside(p1);
    if (in0 && in1)
        return segment;
    if (!in0 && !in1)
        return Element();
    const double v = segment.at(2).value(0);
    const Point &in = in0 ? p0 : p1;
    const Point w = cut(in0 ? p1 : p0, in);
    return ring({in, w}, {v, v});
}

// Every ring returned ends with c, even when c lies outside the canvas and is no part of the
// clipped outline; fillTriangle appends its own extra point straight after it. Cut points carry
// the value of a vertex, not an interpolated one.
Element Grid2DData::clipTriangle(const Point &a, const Point &b, const Point &c) const
{
    const bool inA = inside(a);
    const bool inB = inside(b);
    const bool inC = inside(c);
    const double va = a.at(2);
    const double vb = b.at(2);
    const double vc = c.at(2);
    const int count = int(inA) + int(inB) + int(inC);
    if (count == 0)
        return Element();
    if (count == 3)
        return ring({a, b, c}, {va, vb, vc});
    if (count == 1) {
        const Point &in = inA ? a : (inB ? b : c);
        const Point &o1 = inA ? b : (inB ? a : b);
        const Point &o2 = inA ? c : (inB ? c : a);
        const Point p1 = cut(o1, in);
        const Point p2 = cut(o2, in);
        // Cuts on two adjacent sides leave the canvas corner between them in the outline: (100,
        // 40) and (70, 100) on a 100 by 100 canvas at the origin add (100, 100). Exact comparison
        // works because cut() assigns the edge coordinates as they are.
        const bool corner = p1.at(0) != p2.at(0) && p1.at(1) != p2.at(1);
        Point k;
        if (corner) {
            const double kx = (p1.at(0) == m_xo || p2.at(0) == m_xo) ? m_xo : m_xo + m_wCanvas;
            const double ky = (p1.at(1) == m_yo || p2.at(1) == m_yo) ? m_yo : m_yo + m_hCanvas;
            k = {kx, ky, 0.0};
        }
        if (inA) {
            return corner ? ring({p1, k, p2, a, c}, {va, vb, vb, vb, vc}) : ring({p1, p2, a, c}, {va, vb, vc, vc});
        }
        if (inB) {
            return corner ? ring({p1, k, p2, b, c}, {va, vb, va, va, vc}) : ring({p1, p2, b, c}, {va, vb, vc, vc});
        }
        return corner ? ring({p1, k, p2, c}, {va, vb, vb, vc}) : ring({p1, p2, c}, {va, vb, vc});
    }
    if (!inB) {
        const Point p1 = cut(b, a);
        const Point p2 = cut(b, c);
        return ring({p2, p1, a, c}, {va, vb, va, vc});
    }
    if (!inC) {
        const Point p1 = cut(c, b);
        const Point p2 = cut(c, a);
        return ring({p2, p1, b, a, c}, {va, vb, vb, va, vc});
    }
    const Point p1 = cut(a, b);
    const Point p2 = cut(a, c);
    return ring({p2, p1, b, c}, {va, vb, vb, vc});
}

QList<double> Grid2DData::isoLevels(int n) const
{
    QList<double> levels;
    if (n < 1)
        return levels;
    const double step = (m_maxZGrid - m_minZGrid) / n;
    // The negated test refuses a NaN step as well as the zero step of a flat plane.
    if (!(step > 0.0))
        return levels;
    double level = m_minZGrid;
    for (int i = 0; i <= n; ++i) {
        levels.append(level);
        double next = level + step;
        if (level < 0.0 && next > 0.0)
            levels.append(0.0);
        // From -1 to 3 in 4 steps, the level after -1 is 0: it is added here, the next level is 1,
        // and ++i counts the step already used, giving -1, 0, 1, 2, 3. Without that increment a
        // level of 4 would follow.
        if (next == 0.0) {
            levels.append(0.0);
            next = step;
            ++i;
        }
        level = next;
    }
    return levels;
}

QList<Element> Grid2DData::isoSegments(Point a, Point b, Point c, int n) const
{
    QList<Element> segments;
    Point hi;
    Point mid;
    Point lo;
    sortByValue(a, b, c, false, hi, mid, lo);
    toCanvas(hi);
    toCanvas(mid);
    toCanvas(lo);
    for (double level : isoLevels(n)) {
        // Closed below and open above, the range keeps the divisors that follow above zero: a
        // level from mid upwards is under hi, and one under mid is at least lo. A flat triangle
        // gives no segment.
        if (level < lo.at(2) || level >= hi.at(2))
            continue;
        const Point first = level >= mid.at(2) ? along(mid, hi, (level - mid.at(2)) / (hi.at(2) - mid.at(2)))
                                               : along(lo, mid, (level - lo.at(2)) / (mid.at(2) - lo.at(2)));
        const Point second = along(lo, hi, (level - lo.at(2)) / (hi.at(2) - lo.at(2)));
        const Element kept = clipSegment(ring({first, second}, {level, level}));
        if (!kept.isEmpty())
            segments.append(kept);
    }
    return segments;
}

Element Grid2DData::fillTriangle(Point a, Point b, Point c) const
{
    Point hi;
    Point mid;
    Point lo;
    sortByValue(a, b, c, true, hi, mid, lo);
    toCanvas(hi);
    toCanvas(mid);
    toCanvas(lo);
    const double tolerance = eps();
    double code;
    // Equality counts as flat so that a plane of one single value, whose tolerance is 0, does not
    // reach the last branch and divide 0 by 0.
    if (hi.at(2) - lo.at(2) <= tolerance) {
        code = -1.0;
    } else if (hi.at(2) - mid.at(2) < tolerance) {
        code = -2.0;
        std::swap(hi, lo);
    } else if (mid.at(2) - lo.at(2) < tolerance) {
        code = 1.0;
    } else {
        // Share of the drop from hi to lo already reached at mid; values 10, 8, 5 give 2 / 5 =
        // 0.4. Both differences are at least the tolerance here, so the result lies strictly
        // between 0 and 1 and cannot be taken for one of the fixed codes.
        code = (hi.at(2) - mid.at(2)) / (hi.at(2) - lo.at(2));
    }
    Element polygon = clipTriangle(lo, mid, hi);
    if (polygon.isEmpty())
        return polygon;
    Point g;
    if (code == -1.0) {
        g = lo;
    } else if (code == -2.0) {
        g = hi; // the lowest vertex after the exchange
    } else if (code == 1.0) {
        g = foot(hi, mid, lo);
    } else {
        // p is the point of edge hi-lo with the value of mid, so mid-p is an iso-value line. g is
        // where its parallel through lo meets the perpendicular through hi. With hi (0, 0), mid
        // (0, 4), lo (10, 0) and code 0.4, p is (4, 0), s is -1 and g is (5, 5).
        const Point p = along(hi, lo, code);
        if (mid.at(0) == p.at(0)) {
            g = {lo.at(0), hi.at(1), 0.0}; // a vertical iso-value line: the gradient runs across it
        } else if (mid.at(1) == p.at(1)) {
            g = {hi.at(0), lo.at(1), 0.0};
        } else {
            const double s = (mid.at(1) - p.at(1)) / (mid.at(0) - p.at(0));
            const double x = ((lo.at(1) - s * lo.at(0)) - (hi.at(1) + hi.at(0) / s)) / (-1.0 / s - s);
            g = {x, -x / s + hi.at(1) + hi.at(0) / s, 0.0};
        }
    }
    polygon[0].append(g.at(0));
    polygon[1].append(g.at(1));
    // The code fills the value slot matching g, which keeps the three lists equally long.
    polygon[2].append(code);
    return polygon;
}

bool Grid2DData::isQuadInCanvas(const Point &q0, const Point &q1, const Point &q2, const Point &q3) const
{
    return inside(q0) && inside(q1) && inside(q2) && inside(q3);
}

// The corners go round the cell, so q0-q2 is the diagonal its two triangles share. Each triangle
// adds a vector pointing up its slope, dz * m_lengthUnit pixels long, and the arrow is their sum,
// drawn from the middle of the diagonal.
Element Grid2DData::vectorArrow(Point q0, Point q1, Point q2, Point q3) const
{
    toCanvas(q0);
    toCanvas(q1);
    toCanvas(q2);
    toCanvas(q3);
    if (!isQuadInCanvas(q0, q1, q2, q3))
        return Element();
    const double head = std::min(std::fabs(q0.at(1) - q2.at(1)) * 0.25, MAX_HEAD);
    const double ox = (q0.at(0) + q2.at(0)) / 2.0;
    const double oy = (q0.at(1) + q2.at(1)) / 2.0;
    double vx = 0.0;
    double vy = 0.0;
    bool any = false;
    for (const Point &corner : {q1, q3}) {
        Point hi;
        Point mid;
        Point lo;
        sortByValue(q0, corner, q2, false, hi, mid, lo);
        const double dz = hi.at(2) - lo.at(2);
        if (dz <= eps())
            continue;
        const double zm = lo.at(2) + dz / 2.0;
        // m1 and m2 both have the value zm, so they lie on an iso-value line, and going from its
        // foot to hi is the direction of steepest rise.
        const Point m1 = mid.at(2) <= zm ? along(mid, hi, (zm - mid.at(2)) / (hi.at(2) - mid.at(2)))
                                         : along(lo, mid, (zm - lo.at(2)) / (mid.at(2) - lo.at(2)));
        const Point m2 = along(lo, hi, 0.5);
        const Point f = foot(hi, m1, m2);
        const double dx = hi.at(0) - f.at(0);
        const double dy = hi.at(1) - f.at(1);
        const double length = std::hypot(dx, dy);
        if (!(length > 0.0))
            continue; // the highest vertex on the middle line: no direction to give
        vx += dx * dz * m_lengthUnit / length;
        vy += dy * dz * m_lengthUnit / length;
        any = true;
    }
    if (!any)
        return Element();
    const double tx = ox + vx;
    const double ty = oy + vy;
    const double angle = std::atan2(ty - oy, tx - ox);
    const double h1x = tx - head * std::cos(angle - QUARTER_PI);
    const double h1y = ty - head * std::sin(angle - QUARTER_PI);
    const double h2x = tx - head * std::cos(angle + QUARTER_PI);
    const double h2y = ty - head * std::sin(angle + QUARTER_PI);
    return Element{{ox, tx, h1x, h2x}, {oy, ty, h1y, h2y}, QList<double>()};
}

void Grid2DData::updateDrawnElements()
{
    m_drawnElements.clear();
    if (m_typeResult == -1)
        return;
    const QList<Element> &plane = m_planCurves;
    if (m_typeResult == 2 && plane.size() >= 2 && plane.at(0).value(1).size() >= 1 &&
        plane.at(1).value(1).size() >= 2 && m_maxZGrid > m_minZGrid) {
        // Pixels per unit of value, taken from the height between opposite corners of the first
        // cell: 12 px over a range of 300 gives 0.04, so a triangle with a difference of 150 adds
        // 6 px.
        m_lengthUnit = std::fabs(toCanvasY(plane.at(0).at(1).at(0)) - toCanvasY(plane.at(1).at(1).at(1))) /
                       (m_maxZGrid - m_minZGrid);
    }
    if (plane.size() < 2)
        return;
    // Access is unchecked: a profile needs at least as many ordinates and values as abscissas,
    // since the abscissas alone limit the loop.
    auto point = [&plane](int i, int j) -> Point {
        return {plane.at(i).at(0).at(j), plane.at(i).at(1).at(j), plane.at(i).at(2).at(j)};
    };
    // Compares bounding boxes in grid units before any mapping. It can let through a triangle that
    // misses the zone, which clipping then removes.
    auto meetsZone = [this](const Point &p, const Point &q, const Point &r) {
        const double minX = std::min({p.at(0), q.at(0), r.at(0)});
        const double maxX = std::max({p.at(0), q.at(0), r.at(0)});
        const double minY = std::min({p.at(1), q.at(1), r.at(1)});
        const double maxY = std::max({p.at(1), q.at(1), r.at(1)});
        return maxX >= m_minXDrawn && minX <= m_minXDrawn + m_dXDrawn && maxY >= m_minYDrawn &&
               minY <= m_minYDrawn + m_dYDrawn;
    };
    for (int i = 1; i < plane.size(); ++i) {
        const int points = std::min(plane.at(i - 1).value(0).size(), plane.at(i).value(0).size());
        for (int j = 0; j + 1 < points; ++j) {
            const Point p00 = point(i - 1, j);
            const Point p01 = point(i - 1, j + 1);
            const Point p11 = point(i, j + 1);
            const Point p10 = point(i, j);
            if (m_typeResult >= 2) {
                const Element arrow = vectorArrow(p00, p01, p11, p10);
                if (!arrow.isEmpty())
                    m_drawnElements.append(arrow);
                continue;
            }
            // The cell is split along p00-p11. Fifty profiles of fifty points make 49 x 49 cells,
            // hence 4802 triangles.
            const Point triangles[2][3] = {{p00, p01, p11}, {p00, p10, p11}};
            for (const auto &t : triangles) {
                if (!meetsZone(t[0], t[1], t[2]))
                    continue;
                if (m_typeResult == 0) {
                    m_drawnElements.append(isoSegments(t[0], t[1], t[2], ISO_LEVELS));
                } else if (m_typeResult == 1) {
                    const Element fill = fillTriangle(t[0], t[1], t[2]);
                    if (!fill.isEmpty())
                        m_drawnElements.append(fill);
                }
            }
        }
    }
}
