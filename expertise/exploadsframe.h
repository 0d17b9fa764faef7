// The frame of the expertise loads drawing: extents rounded outwards to their power of ten, ten graduations per
// axis, and one scale for both axes that keeps every footprint inside the canvas, whatever its size.
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

class Vehicule;

struct ExpFootprint
{
    int forme = 0; // 0 circle, 1 ellipse, 2 rectangle
    double x = 0.0, y = 0.0, rx = 0.0, ry = 0.0;
    double alpha = 0.0; // degrees
};

class ExpLoadsFrame
{
public:
    static constexpr int GRADUATIONS = 10;

    // The smallest axis-parallel box holding the footprint, turned by its angle: {xMin, xMax, yMin, yMax}.
    static QRectF bounds(const ExpFootprint &f);
    static QRectF bounds(const QVector<ExpFootprint> &footprints);
    static QVector<ExpFootprint> footprints(const Vehicule *vehicule);

    // plot: the part of the canvas given to the graph (the labels sit in the margin around it).
    ExpLoadsFrame(const QRectF &extents, const QRectF &plot);

    bool isValid() const { return m_valid; }
    double scale() const { return m_scale; }     // pixels per metre
    QRectF rounded() const { return m_rounded; } // extents after rounding outwards
    QPointF toPixel(double x, double y) const;   // y grows upwards
    QVector<double> ticksX() const { return ticks(m_rounded.left(), m_rounded.right()); }
    QVector<double> ticksY() const { return ticks(m_rounded.top(), m_rounded.bottom()); }
    QString labelX(double v) const { return label(v, m_decimalsX); }
    QString labelY(double v) const { return label(v, m_decimalsY); }

private:
    static QVector<double> ticks(double from, double to);
    static QString label(double v, int decimals);

    bool m_valid = false;
    double m_scale = 0.0;
    QRectF m_rounded; // left = xMin, right = xMax, top = yMin, bottom = yMax
    QRectF m_plot;
    int m_decimalsX = 0;
    int m_decimalsY = 0;
};
