// The window of the damage graph: the shown temperature and damage ranges, their graduations and the zoom and pan
// the mouse asks for. Damages are often far below one, so steps go as low as the values need.
#pragma once

#include "plotwindow.h"

#include <QList>
#include <QObject>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QVariantList>

class DamageView : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double xo READ xo NOTIFY viewChanged)
    Q_PROPERTY(double yo READ yo NOTIFY viewChanged)
    Q_PROPERTY(double dx READ dx NOTIFY viewChanged)
    Q_PROPERTY(double dy READ dy NOTIFY viewChanged)
    Q_PROPERTY(double stepX READ stepX NOTIFY viewChanged)
    Q_PROPERTY(double stepY READ stepY NOTIFY viewChanged)

public:
    static constexpr int NB_GRAD_MAX = 20;
    // Zooming stops at this fraction of the fitted span: below it the curve is only rounding noise.
    static constexpr double MIN_ZOOM = 1e-6;

    explicit DamageView(QObject *parent = nullptr);

    double xo() const { return m_view.xo; }
    double yo() const { return m_view.yo; }
    double dx() const { return m_view.dx; }
    double dy() const { return m_view.dy; }
    double stepX() const { return niceStep(m_view.dx); }
    double stepY() const { return niceStep(m_view.dy); }

    // Shows x0..x1 by y0..y1; an empty or reversed range is widened so that the view always has a span.
    Q_INVOKABLE void fit(double x0, double x1, double y0, double y1);
    // Zoom by factor (below 1 zooms in) about (px, py) in data units, each axis only when its flag is set.
    // Refused (false) below the smallest span, for a factor that is not a positive number or for a number that is
    // not finite.
    Q_INVOKABLE bool zoom(double factor, double px, double py, bool horizontal, bool vertical);
    Q_INVOKABLE void pan(double ddx, double ddy);

    // The graduation step of a span: 1, 2 or 5 times a power of ten, the smallest giving at most 20 steps.
    Q_INVOKABLE static double niceStep(double span);
    // The first tick at or above start.
    Q_INVOKABLE static double firstTick(double start, double step);
    // A tick value with the decimals the step needs, in exponent notation when that would be long, in the language's
    // decimal mark.
    Q_INVOKABLE static QString tickText(double value, double step);

    // The equivalent temperatures labelled together: runs of whole degrees one apart (a flat run on the level gives
    // every degree of it) as [first, last] indices of `temperatures`, each other temperature alone as [k, k].
    Q_INVOKABLE static QVariantList temperatureRuns(const QVariantList &temperatures);

    // One label of the graph: its markers lie from `from` to `to` across the plot (one marker: from == to), its
    // text is `width` wide (pixels).
    struct Label
    {
        double from;
        double to;
        double width;
    };
    // The boxes of the labels of the equivalent temperatures, in pixels, all inside `plot` wherever the line of the
    // cumulated damage lies (lineY, which may be outside the plot): one row each, label k on row k counted from
    // the line, on the side of the line with room for every row (the wider side when neither has it), each label
    // beside its markers and moved inside the plot. When that stack would lie over the drawn `curve` (a polyline in
    // pixels), it is moved away from the line row by row, beside the markers' other side, or to the line's other
    // side, the first place clear of the curve; with none, it stays where it was.
    static QList<QRectF> placeLabels(const QRectF &plot, double lineY, const QList<Label> &labels, double rowHeight,
                                     const QPolygonF &curve = QPolygonF());
    // The same for the page: numbers in, QML rects out; `curve` holds points.
    Q_INVOKABLE static QVariantList labelBoxes(double left, double top, double width, double height, double lineY,
                                               const QVariantList &markerFrom, const QVariantList &markerTo,
                                               const QVariantList &widths, double rowHeight, const QVariantList &curve);

signals:
    void viewChanged();

private:
    PlotWindow m_view;
    double m_minDx = MIN_ZOOM;
    double m_minDy = MIN_ZOOM;
};
