/*
 * Draws the selected graphs of a note, one landscape sheet per selected slot, from a flat list of
 * curves whose tab-separated names say which graph they belong to and how to label them.
 * writeSchemaGroupe parses the names, fixes one plot geometry for all the sheets and calls
 * drawPage for each slot whose section bit is set. drawPage works in two passes, because the axis
 * scales must be known before a curve can be placed: the first gathers bounds, legend texts and
 * axis titles, the second draws curves and markers. Results depend on list order, which numbers
 * the legend rows and separates main curves from markers.
 */
#include "frostnotegraphs.h"

#include "calculationnotehandler.h"
#include "messagenumber.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

using NoteStyle::times;

// PURPLE marks calculated points, BLUE the Zpf line and GREEN the layer bottoms; FROST_DEPTH is
// for the main curves of slot 4, which do not take their colour from curveColour.
const QColor PURPLE(127, 0, 155);
const QColor BLUE(0, 0, 255);
const QColor GREEN(0, 127, 63);
const QColor FROST_DEPTH(255, 0, 63);

QPen solid(const QColor &colour, int width)
{
    return NoteStyle::pen(colour, width);
}

// Unlike solid(), lets the caller choose a dash style, for the marker lines.
QPen styled(const QColor &colour, int width, Qt::PenStyle style)
{
    return QPen(QBrush(colour, Qt::SolidPattern), width, style, Qt::SquareCap, Qt::BevelJoin);
}

QString tickLabel(double value, int decimals)
{
    QString text = MessageNumber::cellFixed(value, decimals);
    // A tick at zero reached from below must not read "-0".
    bool allZero = true;
    // Only digits are tested, so the decimal separator does not matter: "-0.0" becomes "0.0",
    // while "-0.5" keeps its sign.
    for (const QChar c : text) {
        if (c.isDigit() && c != QLatin1Char('0'))
            allZero = false;
    }
    if (allZero && text.startsWith(QLatin1Char('-')))
        text.remove(0, 1);
    return text;
}

// Bounding box of the plotted points. While empty is true the four bounds mean nothing.
struct Box
{
    double minX = 0.0;
    double maxX = 0.0;
    double minY = 0.0;
    double maxY = 0.0;
    bool empty = true;

    void add(double x, double y)
    {
        // A single NaN or infinity would spoil the axis scales, so a point with either coordinate
        // non-finite is ignored whole.
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        // The first point replaces the initial zeros instead of being merged with them; otherwise
        // values from 5 to 8 would give a box from 0 to 8.
        if (empty) {
            minX = maxX = x;
            minY = maxY = y;
            empty = false;
            return;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
};

} // namespace

// What a curve's name says about it.
struct FrostNoteGraphs::Parsed
{
    // Positions read here: 0 graph index, 1 legend, 3 and 4 X title and unit, 5 and 6 Y title and
    // unit, 7 graph title, 8 rank. They are read with value(), so a short name yields empty texts.
    QStringList fields;
    bool frost = false;
    int graph = -1; // -1 when the name has no graph index of 0-19: such a curve is left out
    // The highest rank in a graph tells how many of its first curves are main curves; a missing or
    // non-numeric field counts as 0.
    int rank = 0;
    int cmpt = 0; // position among the consecutive frost curves of its graph, from 1
};

// The platform line of the frost-depth page, which the layer bottoms are compared with.
struct FrostNoteGraphs::Markers
{
    bool haveZpf = false;
    double zpf = 0.0; // m
};

// Returns one entry per curve in the same order, rejected curves included, because drawPage uses
// one index for both lists.
QList<FrostNoteGraphs::Parsed> FrostNoteGraphs::parse(const QList<Curve> &curves)
{
    QList<Parsed> parsed;
    int previousGraph = -1;
    int cmpt = 0;
    for (const Curve &c : curves) {
        Parsed p;
        p.fields = c.name.split(QLatin1Char('\t'));
        p.frost = c.name.contains(QLatin1String("Gel"));
        bool ok = false;
        const int graph = p.fields.value(0).toInt(&ok);
        p.graph = ok && graph >= 0 && graph < GRAPH_COUNT ? graph : -1;
        p.rank = p.fields.value(8).toInt();
        if (p.frost && p.graph >= 0) {
            // Numbering restarts when the graph changes between frost curves; other curves in
            // between do not interrupt it. Frost curves of graphs 0, 0, 1, 0 get 1, 2, 1, 1, so a
            // graph's curves must be grouped to have distinct legend rows.
            cmpt = p.graph == previousGraph ? cmpt + 1 : 1;
            previousGraph = p.graph;
            p.cmpt = cmpt;
        }
        parsed.append(p);
    }
    return parsed;
}

// Places shared by all the graph sheets, in device pixels, computed once before the first sheet is
// opened.
struct FrostNoteGraphs::Plot
{
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
    double right = 0.0;
    double legendX = 0.0;
    double legendY = 0.0;
};

// Raises the wanted number of decimals when the step is below 1, so that neighbouring ticks do not
// read alike: a step of 0.05 gives 1.3, rounded up to 2. The 1e-9 keeps an exact power of ten such
// as 0.01 from being pushed to one decimal more by rounding. The result stops at 10 unless wanted
// is returned directly.
int FrostNoteGraphs::tickDecimals(double step, int wanted)
{
    if (!(step > 0.0) || !std::isfinite(step) || step >= 1.0)
        return wanted;
    const int needed = static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    return std::min(10, std::max(wanted, needed));
}

// Returns the number of sheets opened, including a sheet that holds only its headings because no
// curve matched its slot.
int FrostNoteGraphs::writeSchemaGroupe(const QList<Curve> &curves, int kind)
{
    const QList<Parsed> parsed = parse(curves);
    QStringList titles;
    // For each graph, the greatest rank among its frost curves. With 2, the curves numbered 1 and
    // 2 are drawn as lines and the third onwards as markers.
    QVector<int> mainCount(GRAPH_COUNT, 0);
    for (const Parsed &p : parsed) {
        const QString title = p.fields.value(7);
        if (!titles.contains(title))
            titles.append(title);
        if (p.frost && p.graph >= 0)
            mainCount[p.graph] = std::max(mainCount.at(p.graph), p.rank);
    }
    if ((m_h.getSections() >> FIRST_BIT) == 0)
        return 0;
    // The frost note's last option asks for both time graphs: the interface temperatures and the frost depth.
    if (kind == CalculationNoteHandler::KIND_FROST && m_h.hasSection(7))
        m_h.setSections(m_h.getSections() | (1 << 8));

    // The cursor is read before the switch to landscape and the new layout, while the line height
    // and usable sizes are read after it.
    const int x0 = m_h.cursorX();
    const int y0 = m_h.cursorY();
    m_h.setLandscape();
    m_h.computePageLayout();
    const int h = m_h.lineHeight();
    Plot plot;
    plot.left = x0 + 2 * h;
    plot.top = y0 + 4 * h;
    // The plot takes about three quarters of the usable width, leaving the rest for the legend.
    // With a line height of 100 and a usable width of 4000, it is 2900 wide, from x0 + 200 to x0 +
    // 3100, and the legend starts at x0 + 3200.
    plot.width = 0.75 * m_h.usableWidth() - h;
    plot.height = 0.75 * m_h.usableHeight() - h;
    plot.right = plot.left + plot.width;
    plot.legendX = plot.right + h;
    plot.legendY = plot.top + 2 * h;

    int pages = 0;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (!m_h.hasSection(FIRST_BIT + slot))
            continue;
        drawPage(slot, curves, titles, mainCount, plot);
        ++pages;
    }
    return pages;
}

// Where one graph page draws: the plot and legend places, the direction of the values and the axis scales.
struct FrostNoteGraphs::Frame
{
    double L = 0.0, T = 0.0, GW = 0.0, GH = 0.0, R = 0.0; // plot left, top, width, height, right
    double LX = 0.0, LY = 0.0;                            // legend left and top
    int h = 0;                                            // line height
    int s = -1;     // -1: values grow upwards; +1: downwards, the X axis along the top
    double A = 0.0; // y of the X axis
    double F = 0.0; // y of the far end of the Y axis
    // Both axes need last greater than first and a non-zero step, since the scales Z and P divide
    // by them.
    CalculationNoteHandler::AxisTicks tx, ty;
    double Z = 0.0, P = 0.0; // device units per unit of X and of Y

    double mapX(double x) const { return L + (x - tx.first * tx.step) * Z; }
    // Measured from the first tick, not from zero. With A = 1000, first tick 0 and P = 50, the
    // value 2 falls at 900 when s is -1 and at 1100 when s is +1.
    double mapY(double y) const { return A + s * (y - ty.first * ty.step) * P; }
};

void FrostNoteGraphs::drawPage(int slot, const QList<Curve> &curves, const QStringList &titles,
                               const QVector<int> &mainCount, const Plot &plot)
{
    const QList<Parsed> parsed = parse(curves);
    QPainter &p = m_h.painter();
    Frame f;
    f.h = m_h.lineHeight();
    f.L = plot.left;
    f.T = plot.top;
    f.GW = plot.width;
    f.GH = plot.height;
    f.R = plot.right;
    f.LX = plot.legendX;
    f.LY = slot == 4 ? f.T + 0.2 * f.h : plot.legendY;
    // Depths grow downwards: their X axis runs along the top of the plot.
    const bool downward = slot == 2 || slot == 4;
    f.s = downward ? 1 : -1;
    f.A = downward ? f.T : f.T + f.GH;
    f.F = downward ? f.T + f.GH : f.T;

    // The sheet must be opened before the heading and the legend, which are drawn at once on the
    // current page.
    m_h.nextPage();
    writeHeading(slot, parsed, titles);
    p.setPen(solid(Qt::black, 15));
    p.setFont(times(12));
    p.drawText(QRectF(f.LX, f.LY, 6 * f.h, f.h), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               slot == 4 ? CalculationNoteHandler::tr("Courbe affichée")
                         : CalculationNoteHandler::tr("Courbes affichées"));

    // First pass: the curves shown on this page, their legend texts and the axis titles.
    Box box;
    QString titleX;
    QString titleY;
    bool any = false;
    for (int i = 0; i < curves.size(); ++i) {
        const Parsed &c = parsed.at(i);
        const bool mine = c.frost && c.graph == slot;
        // A curve that is not a frost curve widens every page's box but is never drawn.
        if (!c.frost || mine) {
            for (int j = 0; j < std::min(curves.at(i).x.size(), curves.at(i).y.size()); ++j)
                box.add(curves.at(i).x.at(j), curves.at(i).y.at(j));
        }
        if (!mine)
            continue;
        // The first curve shown on the page names both axes; a unit missing from its name is taken
        // from the curve itself.
        if (!any) {
            const QString unitX = c.fields.value(4).isEmpty() ? curves.at(i).unit : c.fields.value(4);
            const QString unitY = c.fields.value(6).isEmpty() ? curves.at(i).unit : c.fields.value(6);
            titleX = c.fields.value(3) + QString(20, QLatin1Char(' ')) + QLatin1Char('(') + unitX + QLatin1Char(')');
            titleY = c.fields.value(5) + QString(20, QLatin1Char(' ')) + QLatin1Char('(') + unitY + QLatin1Char(')');
            any = true;
        }
        // On slot 4 only the first three curves have a legend row; later ones are layer bottoms,
        // labelled inside the plot by drawMarker. Row 0 is the legend heading, so curve 1 sits one
        // line below it.
        if (slot != 4 || c.cmpt <= 3) {
            p.setPen(Qt::black);
            p.setFont(times(12));
            p.drawText(QRectF(f.LX + 1.5 * f.h, f.LY + c.cmpt * f.h, 6 * f.h, f.h), Qt::AlignLeft | Qt::AlignVCenter,
                       c.fields.value(1));
        }
    }
    if (!any)
        return;
    // Curves were found but none had a finite point; the origin stands in so that the axes can
    // still be drawn.
    if (box.empty)
        box.add(0.0, 0.0);
    f.tx = CalculationNoteHandler::axisTicks(box.minX, box.maxX, 10);
    f.ty = CalculationNoteHandler::axisTicks(box.minY, box.maxY, 10);
    // Pixels per unit: a width of 3000 over ticks 0 to 10 with a step of 2 covers 20 units, so Z
    // is 150.
    f.Z = f.GW / f.tx.step / (f.tx.last - f.tx.first);
    f.P = f.GH / f.ty.step / (f.ty.last - f.ty.first);
    drawAxes(f, slot, titleX, titleY);

    // Second pass: the curves, then the markers of the calculated point, the platform and the layer bottoms.
    Markers markers;
    // List order matters here: the Zpf marker must come before the layer bottoms, which are
    // compared with the value it leaves in markers.
    for (int i = 0; i < curves.size(); ++i) {
        const Parsed &c = parsed.at(i);
        if (!c.frost || c.graph != slot)
            continue;
        if (c.cmpt <= mainCount.at(slot))
            drawMainCurve(f, slot, c.cmpt, curves.at(i));
        else
            drawMarker(f, slot, c.cmpt, c.fields.value(1), curves, i, markers);
    }
    p.setPen(Qt::black);
    p.setFont(times(12));
}

void FrostNoteGraphs::writeHeading(int slot, const QList<Parsed> &parsed, const QStringList &titles)
{
    switch (slot) {
    case 3:
        m_h.writeSection(
            CalculationNoteHandler::tr("Graphe Température aux interfaces et à la surface en fonction du temps"));
        return;
    case 4:
        m_h.writeSection(CalculationNoteHandler::tr("Graphe Profondeur de gel en fonction du temps"));
        return;
    default:
        break;
    }
    // The graph's own title: counting distinct titles would shift every later graph when two share a title.
    QString title = titles.value(slot);
    // The first frost curve of the slot gives the title; the list of distinct titles serves only
    // when the slot has none.
    for (const Parsed &c : parsed) {
        if (c.frost && c.graph == slot) {
            title = c.fields.value(7);
            break;
        }
    }
    m_h.writeSection(CalculationNoteHandler::tr("Graphe ") + title);
}

void FrostNoteGraphs::drawAxes(const Frame &f, int slot, const QString &titleX, const QString &titleY)
{
    QPainter &p = m_h.painter();
    const int h = f.h;
    const int half = h / 2;
    p.setPen(solid(Qt::black, 30));
    // The axis runs half a line past the plot to leave room for its arrowhead.
    p.drawLine(QPointF(f.L, f.A), QPointF(f.R + half, f.A));
    p.drawLine(QPointF(f.R + half / 3, f.A - 40), QPointF(f.R + half, f.A));
    p.drawLine(QPointF(f.R + half / 3, f.A + 40), QPointF(f.R + half, f.A));
    p.drawLine(QPointF(f.L, f.A), QPointF(f.L, f.F + f.s * half));
    p.drawLine(QPointF(f.L - 40, f.F + f.s * half / 3), QPointF(f.L, f.F + f.s * half));
    p.drawLine(QPointF(f.L + 40, f.F + f.s * half / 3), QPointF(f.L, f.F + f.s * half));
    p.setFont(times(12));
    const int decimalsX = tickDecimals(f.tx.step, 0);
    const int decimalsY = tickDecimals(f.ty.step, slot == 4 ? 2 : (slot == 3 ? 1 : 0));
    for (int j = f.tx.first; j <= f.tx.last; ++j) {
        const double px = f.L + (j - f.tx.first) * f.tx.step * f.Z;
        p.setPen(solid(Qt::black, 15));
        // The sign of s puts tick marks and labels outside the plot: below the X axis when values
        // grow upwards, above it when they grow downwards.
        p.drawLine(QPointF(px, f.A - 0.25 * f.s * h), QPointF(px, f.A));
        const double labelTop = f.s < 0 ? f.A + 0.25 * h : f.A - 1.25 * h;
        p.drawText(QRectF(px - f.tx.step * f.Z, labelTop, 2 * f.tx.step * f.Z, h), Qt::AlignCenter,
                   tickLabel(j * f.tx.step, decimalsX));
        p.setPen(solid(Qt::black, 2));
        p.drawLine(QPointF(px, f.A), QPointF(px, f.F));
    }
    for (int j = f.ty.first; j <= f.ty.last; ++j) {
        const double py = f.A + f.s * (j - f.ty.first) * f.ty.step * f.P;
        p.setPen(solid(Qt::black, 15));
        p.drawLine(QPointF(f.L - h / 4.0, py), QPointF(f.L, py));
        p.drawText(QRectF(f.L - 2.35 * h, py - h / 1.8, 2 * h, h), Qt::AlignRight | Qt::AlignVCenter,
                   tickLabel(j * f.ty.step, decimalsY));
        p.setPen(solid(Qt::black, 2));
        p.drawLine(QPointF(f.L, py), QPointF(f.R, py));
    }
    p.setPen(solid(Qt::black, 15));
    // With s = -1 the title box starts one line below the axis; with s = +1 it starts two lines
    // above it, beyond the tick labels in both cases.
    p.drawText(QRectF(f.L, f.A - (3 * f.s + 1) * h / 2.0, f.GW, h), Qt::AlignCenter, titleX);

    // The Y title reads upwards along the axis, left of its tick labels.
    p.save();
    const double ax = f.GW / 2 + 3 * h + f.L;
    const double ay = f.s * f.GH / 3 + f.A + f.GH / 2;
    p.translate(ax, ay);
    p.rotate(-90);
    p.translate(-0.25 * ax, -1.1 * ay);
    // The rectangle passes through the transform here and again when the text is drawn, so the
    // offsets above act on its position twice while the letters turn only once. Changing one of
    // them does not move the title by that amount alone.
    const QRectF place = p.transform().mapRect(QRectF(3 * h + f.L, f.s * f.GH / 3 + f.A, f.GW, f.GH));
    p.drawText(place, Qt::AlignLeft | Qt::AlignVCenter, titleY);
    // Without this the curves and legend drawn next would be rotated too.
    p.restore();
}

void FrostNoteGraphs::drawMainCurve(const Frame &f, int slot, int cmpt, const Curve &curve)
{
    QPainter &p = m_h.painter();
    // This QColor constructor ignores alpha, so a colour packed without it is still opaque.
    const QColor colour = slot == 4 ? FROST_DEPTH : QColor(QRgb(CalculationNoteHandler::curveColour(cmpt)));
    p.setPen(solid(colour, 20));
    const int n = std::min(curve.x.size(), curve.y.size());
    for (int j = 0; j + 1 < n; ++j) {
        const double xa = curve.x.at(j), ya = curve.y.at(j), xb = curve.x.at(j + 1), yb = curve.y.at(j + 1);
        // A non-finite point leaves a gap instead of joining its neighbours: with the third of
        // five points missing, only segments 1-2 and 4-5 are drawn.
        if (!std::isfinite(xa) || !std::isfinite(ya) || !std::isfinite(xb) || !std::isfinite(yb))
            continue;
        p.drawLine(QPointF(f.mapX(xa), f.mapY(ya)), QPointF(f.mapX(xb), f.mapY(yb)));
    }
    drawLegendMark(f, cmpt, colour);
}

void FrostNoteGraphs::drawLegendMark(const Frame &f, int cmpt, const QColor &colour)
{
    QPainter &p = m_h.painter();
    p.setPen(solid(Qt::black, 15));
    p.setBrush(colour);
    p.drawRect(QRectF(f.LX, f.LY + (cmpt + 0.25) * f.h, f.h, f.h / 2.0));
    // The brush stays set on the shared painter, so it is cleared to keep later shapes from being
    // filled.
    p.setBrush(Qt::NoBrush);
}

// A marker uses only the first point of its curve. What it draws depends on the slot and on words
// in the curve's name: a cross, a vertical line, the Zpf level or a layer bottom.
void FrostNoteGraphs::drawMarker(const Frame &f, int slot, int cmpt, const QString &legend, const QList<Curve> &curves,
                                 int i, Markers &markers)
{
    const Curve &curve = curves.at(i);
    // Neither line nor colour box is drawn then, though the legend text from the first pass may
    // already be on the page.
    if (curve.x.isEmpty() || curve.y.isEmpty() || !std::isfinite(curve.x.at(0)) || !std::isfinite(curve.y.at(0)))
        return;
    QPainter &p = m_h.painter();
    const int h = f.h;
    const double px = f.mapX(curve.x.at(0));
    const double py = f.mapY(curve.y.at(0));
    if (slot <= 2 || (slot == 4 && curve.name.contains(QStringLiteral("Point calculé")))) {
        p.setPen(styled(PURPLE, 20, Qt::DashLine));
        p.drawLine(QPointF(f.L, py), QPointF(f.R, py));
        p.drawLine(QPointF(px, f.A), QPointF(px, f.F));
        drawLegendMark(f, cmpt, PURPLE);
    } else if (slot == 3) {
        // Only the abscissa is marked on this graph, so there is no horizontal line.
        p.setPen(styled(PURPLE, 20, Qt::DashLine));
        p.drawLine(QPointF(px, f.A), QPointF(px, f.F));
        drawLegendMark(f, cmpt, PURPLE);
    } else if (curve.name.contains(QLatin1String("Zpf"))) {
        p.setPen(styled(BLUE, 20, Qt::DashDotDotLine));
        p.drawLine(QPointF(f.L, py), QPointF(f.R, py));
        p.setPen(BLUE);
        p.setFont(times(12));
        p.drawText(QRectF(f.LX - 2.3 * h, py - h / 1.8, 2 * h, h), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Zpf"));
        drawLegendMark(f, cmpt, BLUE);
        markers.haveZpf = true;
        markers.zpf = curve.y.at(0);
    } else {
        // A layer bottom: its label sits halfway between it and the boundary above.
        double upper = f.A;
        // Curve 4 is the first layer, whose upper boundary is the X axis; later ones take the
        // preceding curve in the list. Bottoms at 0.30 and 0.80 put the second label around 0.55.
        if (cmpt != 4 && i > 0 && !curves.at(i - 1).y.isEmpty())
            upper = f.mapY(curves.at(i - 1).y.at(0));
        const bool nextIsFrost = i + 1 < curves.size() && curves.at(i + 1).name.contains(QLatin1String("Gel"));
        // No green line is drawn within 0.01 m of the platform, where the Zpf line already runs,
        // nor when no frost curve follows in the list. With Zpf at 0.60, a bottom at 0.605 gets
        // its label but no line.
        if (!(markers.haveZpf && std::fabs(curve.y.at(0) - markers.zpf) <= 0.01) && nextIsFrost) {
            p.setPen(styled(GREEN, 20, Qt::DashLine));
            p.drawLine(QPointF(f.L, py), QPointF(f.R, py));
        }
        p.setPen(GREEN);
        p.setFont(times(12));
        p.drawText(QRectF(f.LX - 5 * h, (py + upper) / 2 - f.s * h / 1.8, 2 * h, h), Qt::AlignLeft | Qt::AlignVCenter,
                   legend);
    }
}
