// The graph pages of the frost verification note: one landscape page per chosen graph, with its axes, ticks, grid,
// titles, the curves in fixed colours, the marker lines of the calculated point and of the platform, and a legend.
// The curves come as plain named series; their names carry the graph, the legend, the axis titles and the rank.
#pragma once

#include <QList>
#include <QString>
#include <QVector>

class CalculationNoteHandler;
class QColor;

class FrostNoteGraphs
{
public:
    // One named series; unit is the curve's own unit, used when its name gives none.
    struct Curve
    {
        QString name;
        QString unit;
        QVector<double> x;
        QVector<double> y;
    };

    // Graph indices a curve name may carry.
    static constexpr int GRAPH_COUNT = 20;
    // Graph pages, each drawn when bit FIRST_BIT + slot is set.
    static constexpr int SLOT_COUNT = 5;
    static constexpr int FIRST_BIT = 4;

    explicit FrostNoteGraphs(CalculationNoteHandler &handler) : m_h(handler) {}

    // Draws the pages of the set bits 4 to 8; for a frost note bit 7 also sets bit 8. The portrait cursor that the
    // caller left (after startPage) places the plots. Returns the number of pages drawn.
    int writeSchemaGroupe(const QList<Curve> &curves, int kind);

    // Decimals of a tick label: at least `wanted`, and enough that neighbouring ticks of this step read apart.
    static int tickDecimals(double step, int wanted);

private:
    struct Plot;
    struct Frame;
    struct Parsed;
    struct Markers;
    static QList<Parsed> parse(const QList<Curve> &curves);
    void drawPage(int slot, const QList<Curve> &curves, const QStringList &titles, const QVector<int> &mainCount,
                  const Plot &plot);
    void writeHeading(int slot, const QList<Parsed> &parsed, const QStringList &titles);
    void drawAxes(const Frame &f, int slot, const QString &titleX, const QString &titleY);
    void drawMainCurve(const Frame &f, int slot, int cmpt, const Curve &curve);
    void drawLegendMark(const Frame &f, int cmpt, const QColor &colour);
    void drawMarker(const Frame &f, int slot, int cmpt, const QString &legend, const QList<Curve> &curves, int i,
                    Markers &markers);

    CalculationNoteHandler &m_h;
};
