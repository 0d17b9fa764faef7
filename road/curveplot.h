// The curve window's state and arithmetic: the list of stored curves with the rank and colour of each drawn one, the
// visible window (origin and spans), the graduations, and zooming and panning. The page only paints what this says.
#pragma once

#include "canvasdata.h"
#include "plotwindow.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVariantList>

class CurvePlot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CanvasData *canvasData READ canvasData WRITE setCanvasData NOTIFY canvasDataChanged)
    Q_PROPERTY(QVariantList curves READ curves NOTIFY curvesChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY curvesChanged)
    Q_PROPERTY(bool invZ READ invZ WRITE setInvZ NOTIFY viewChanged)
    Q_PROPERTY(double xo READ xo NOTIFY viewChanged)
    Q_PROPERTY(double yo READ yo NOTIFY viewChanged)
    Q_PROPERTY(double dx READ dx NOTIFY viewChanged)
    Q_PROPERTY(double dy READ dy NOTIFY viewChanged)
    Q_PROPERTY(double deltaMinX READ deltaMinX NOTIFY viewChanged)
    Q_PROPERTY(double deltaMinY READ deltaMinY NOTIFY viewChanged)
    Q_PROPERTY(int nbGradX READ nbGradX NOTIFY viewChanged)
    Q_PROPERTY(int nbGradY READ nbGradY NOTIFY viewChanged)

public:
    static constexpr int NOT_DRAWN = 999999;
    static constexpr int OWN_COLOUR = 999998;
    static constexpr double MIN_SPAN = 0.001;
    static constexpr int NB_GRAD_MAX = 20;

    explicit CurvePlot(QObject *parent = nullptr);

    CanvasData *canvasData() const { return m_data; }
    void setCanvasData(CanvasData *data);
    QVariantList curves() const { return m_curves; }
    int selectedCount() const { return m_selected; }
    bool invZ() const { return m_invZ; }
    void setInvZ(bool inv);
    double xo() const { return m_view.xo; }
    double yo() const { return m_view.yo; }
    double dx() const { return m_view.dx; }
    double dy() const { return m_view.dy; }
    double deltaMinX() const { return m_stepX; }
    double deltaMinY() const { return m_stepY; }
    int nbGradX() const { return m_gradX; }
    int nbGradY() const { return m_gradY; }

    // The list rebuilt from the store, nothing selected.
    Q_INVOKABLE void refreshList();
    // Ticks or unticks the curve at list position row.
    Q_INVOKABLE void setSelected(int row, bool selected);
    Q_INVOKABLE void setColour(int row, const QColor &colour);
    // The view fitted to the selected curves.
    Q_INVOKABLE void pltInit();
    // Zoom by factor (below 1 zooms in) about the point (px, py) in data units; each axis only when its flag is set.
    // Refused (false) when a span would fall below the smallest span or for a number that is not finite.
    Q_INVOKABLE bool zoom(double factor, double px, double py, bool horizontal, bool vertical);
    // Moves the window by (ddx, ddy) data units.
    Q_INVOKABLE void pan(double ddx, double ddy);
    // The drawn curves in the store's display order: {k, colour}.
    Q_INVOKABLE QVariantList drawnCurves() const;

    Q_INVOKABLE static QColor colourOfRank(int rank);
    // The graduation step of a span: 0.001 multiplied by 10 until the span holds at most 20 steps.
    Q_INVOKABLE static double stepFor(double span);
    Q_INVOKABLE static int gradCount(double span, double step, bool vertical);
    // A tick value with as many decimals as the step needs, in the language's decimal mark.
    Q_INVOKABLE static QString tickText(double value, double step);
    // The first tick at or above start.
    Q_INVOKABLE static double firstTick(double start, double step);

signals:
    void canvasDataChanged();
    void curvesChanged();
    void viewChanged();

private:
    void pltUpdate();
    int freeRank() const;

    QPointer<CanvasData> m_data;
    QVariantList m_curves;
    int m_selected = 0;
    bool m_invZ = true;
    PlotWindow m_view;
    double m_stepX = MIN_SPAN;
    double m_stepY = MIN_SPAN;
    int m_gradX = 0;
    int m_gradY = 0;
};
