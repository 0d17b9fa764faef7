/*
 * Zooms and pans a graph's window, changing its fields only once the whole request has passed the
 * checks.
 */
#include "plotwindow.h"

#include <cmath>

namespace {

bool finite(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

} // namespace

bool PlotWindow::zoom(double factor, double px, double py, bool horizontal, bool vertical, double minDx, double minDy)
{
    if (!(factor > 0) || !std::isfinite(factor) || !finite(px, py))
        return false;
    PlotWindow next = *this;
    if (horizontal) {
        // With xo 0, dx 10, px 4 and factor 0.5, xo becomes 2 and dx 5: px still lies at 0.4 of
        // the span.
        next.xo = px - (px - xo) * factor;
        next.dx = dx * factor;
    }
    if (vertical) {
        next.yo = py - (py - yo) * factor;
        next.dy = dy * factor;
    }
    if ((horizontal && next.dx < minDx) || (vertical && next.dy < minDy))
        return false;
    if (!finite(next.xo, next.dx) || !finite(next.yo, next.dy))
        return false;
    *this = next;
    return true;
}

bool PlotWindow::pan(double ddx, double ddy)
{
    if (!finite(ddx, ddy) || !finite(xo + ddx, yo + ddy))
        return false;
    xo += ddx;
    yo += ddy;
    return true;
}
