// The visible window of a graph in data units, an origin and a span on each axis, and the zoom and pan the mouse asks
// for. A request holding a number that is not finite, one that would leave such a number, or a zoom that would take a
// span below the graph's smallest is refused and leaves the window as it was: a graph never shows an axis without
// numbers.
#pragma once

struct PlotWindow
{
    double xo = 0.0;
    double yo = 0.0;
    double dx = 1.0;
    double dy = 1.0;

    // Zoom by factor (below 1 zooms in) about the point (px, py), each axis only when its flag is set; the point keeps
    // its place on screen. minDx and minDy are the smallest spans. False when refused.
    bool zoom(double factor, double px, double py, bool horizontal, bool vertical, double minDx, double minDy);
    // Moves the window by (ddx, ddy). False when refused.
    bool pan(double ddx, double ddy);
};
