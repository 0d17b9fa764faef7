/*
 * Draws the depth profiles of a curve store into the calculation note, with the layers of the
 * structure beside each curve. writeSchema goes through the curves and hands those that get a
 * sheet to drawCurve, which works out the scales, draws the grid and the curve, then passes its
 * depth scale to drawStructure so that both pictures share it. Painter, margins and cursor belong
 * to the note handler, and positions start from its cursor. In the store x is the depth and y the
 * plotted quantity, so the axes are swapped on paper.
 */
#include "roadnotecurves.h"

#include "calculationnotehandler.h"
#include "canvasdata.h"
#include "consoletrace.h"
#include "handoverline.h"
#include "layer.h"
#include "messagenumber.h"
#include "structure.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

using NoteStyle::pen;
using NoteStyle::times;

QPen blackPen()
{
    return pen(Qt::black, 15);
}

QString axisNumber(double value)
{
    return MessageNumber::cellFixed(value, 3);
}

// Extents of a curve seeded with 0, so that 0 lies in both ranges. Points that are not finite numbers are left out.
struct Extents
{
    double minX = 0.0;
    double maxX = 0.0;
    double minY = 0.0;
    double maxY = 0.0;
};

// Values from 10 to 30 give the range 0 to 30, and values from -40 to -5 give -40 to 0. A curve
// without points keeps all four extents at 0.
Extents extentsOf(const CanvasData *curves, int i)
{
    Extents e;
    for (int j = 0; j < curves->getNbP(i); ++j) {
        const double x = curves->getX(i, j);
        const double y = curves->getY(i, j);
        // One infinite coordinate would make the range infinite and the scale zero, flattening the
        // whole curve.
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        e.minX = std::min(e.minX, x);
        e.maxX = std::max(e.maxX, x);
        e.minY = std::min(e.minY, y);
        e.maxY = std::max(e.maxY, y);
    }
    return e;
}

} // namespace

// The comparison is exact, case included; any other type name, an empty one too, gets the "autre"
// picture.
QString RoadNoteCurves::textureOf(const QString &matType)
{
    for (const char *known : {"bitum", "trait", "beton", "gntSo", "plateForme"}) {
        if (matType == QLatin1String(known))
            return QStringLiteral(":/ihm/images/Mat/") + matType + QStringLiteral(".png");
    }
    return QStringLiteral(":/ihm/images/Mat/autre.png");
}

int RoadNoteCurves::interfaceColour(int code)
{
    switch (code) {
    case 0:
        return 0x007ec2;
    case 1:
        return 0x52b84d;
    case 2:
        return 0x00b2ac;
    default:
        return -1;
    }
}

QString RoadNoteCurves::interfaceLabel(int code)
{
    return CalculationNoteHandler::labelOf(code, {QT_TRANSLATE_NOOP("CalculationNoteHandler", "Glissant"),
                                                  QT_TRANSLATE_NOOP("CalculationNoteHandler", "Collé"),
                                                  QT_TRANSLATE_NOOP("CalculationNoteHandler", "1/2 collé")});
}

void RoadNoteCurves::writeSchema(CanvasData *curves, const Structure *structure)
{
    if (!m_h.hasSection(7))
        return;
    // A null store counts as zero curves, so the callback, which uses curves unchecked, has
    // nothing to draw.
    const int n = curves ? curves->getNbFct() : 0;
    ConsoleTrace::Line() << "Courbes 2D :" << n << "courbes";
    m_h.writeGraphSheets(CalculationNoteHandler::tr("Courbes 2D"), n, 2 * m_h.lineHeight(), [&](int i) {
        // Runs for the curves skipped below as well, since it comes before the test on the name.
        curves->addFctAffich(i);
        const QString name = curves->getNomFct(i);
        ConsoleTrace::Line() << "Courbe" << i;
        ConsoleTrace::line(name);
        // The admissible-value steps have no sheet of their own.
        if (name.contains(QLatin1String("VA")) || name.contains(QLatin1String("AV")))
            return false;
        // The remaining quarter of the width holds the structure drawing: with a usable width of
        // 8000 the graph takes 6000, and the tiles run from 6600 to 7600 to the right of the
        // cursor.
        drawCurve(curves, i, 0.75 * m_h.usableWidth(), 0.75 * m_h.usableHeight(), structure);
        return true;
    });
}

void RoadNoteCurves::drawCurve(const CanvasData *curves, int i, double graphWidth, double graphHeight,
                               const Structure *structure)
{
    QPainter &p = m_h.painter();
    const int l = m_h.lineHeight();
    const int x0 = m_h.cursorX();
    const int y0 = m_h.cursorY();
    const Extents e = extentsOf(curves, i);
    // A curve that is flat (all values, or all depths, 0) has no range of its own: it gets a unit range, so that
    // the scale stays finite and every line stays on the grid.
    const double rangeX = e.maxX - e.minX > 0.0 ? e.maxX - e.minX : 1.0;
    const double rangeY = e.maxY - e.minY > 0.0 ? e.maxY - e.minY : 1.0;
    // With values from -50 to 150 on a width of 6000 the scale is 30 pixels per unit, so the value
    // 0 falls 1500 pixels right of the left edge.
    const double scaleY = graphWidth / rangeY;  // pixels per unit of the plotted quantity, horizontal
    const double scaleX = graphHeight / rangeX; // pixels per metre of depth, vertical
    const int xr = static_cast<int>(x0 + rangeY * scaleY);
    const int yb = static_cast<int>(y0 + rangeX * scaleX);

    p.setPen(blackPen());
    p.setFont(times(12));
    // The vertical axis has its arrowhead at the bottom because depth grows downwards.
    p.drawLine(x0, y0, x0, yb);
    p.drawLine(x0, y0, xr, y0);
    p.drawLine(xr - 40, y0 - 40, xr, y0);
    p.drawLine(xr - 40, y0 + 40, xr, y0);
    p.drawLine(x0 - 40, yb - 40, x0, yb);
    p.drawLine(x0 + 40, yb - 40, x0, yb);

    // Eleven lines bound ten equal intervals. Each label cell is a tenth of the graph wide and
    // centred on its line, so neighbouring cells touch without overlapping. A flat curve at 0 is
    // labelled from 0 to 1, its unit range.
    for (int k = 0; k <= 10; ++k) {
        const int yk = static_cast<int>(y0 + k * (yb - y0) / 10.0);
        const int xk = static_cast<int>(x0 + k * (xr - x0) / 10.0);
        p.drawLine(static_cast<int>(x0 - 20), yk, static_cast<int>(x0 + graphWidth), yk);
        p.drawLine(xk, y0 - 20, xk, static_cast<int>(y0 + graphHeight));
        p.drawText(QRectF(xk - graphWidth / 20, y0 - graphHeight / 10, graphWidth / 10, graphHeight / 10),
                   Qt::AlignCenter, axisNumber(e.minY + k * rangeY / 10));
        p.drawText(QRectF(x0 - graphWidth / 10, yk - graphHeight / 20, graphWidth / 10, graphHeight / 10),
                   Qt::AlignCenter, axisNumber(e.minX + k * rangeX / 10));
    }
    p.drawText(QRectF(x0, y0 - 2 * l, graphWidth, l), Qt::AlignCenter, curves->getNomFct(i) + curves->getUnit(i));
    p.drawText(QRectF(0, (y0 + graphWidth) / 2, graphWidth / 2, l), Qt::AlignLeft | Qt::AlignVCenter,
               CalculationNoteHandler::tr("Prof.\n(m)"));

    p.setPen(pen(QColor(CalculationNoteHandler::TITLE_RED, CalculationNoteHandler::TITLE_GREEN,
                        CalculationNoteHandler::TITLE_BLUE),
                 25));
    // Written as j + 1 < count so that a curve with no point or a single one draws nothing.
    for (int j = 0; j + 1 < curves->getNbP(i); ++j) {
        const double xa = curves->getX(i, j), ya = curves->getY(i, j);
        const double xb = curves->getX(i, j + 1), yb2 = curves->getY(i, j + 1);
        // A point that is not finite removes both segments that touch it and leaves a gap, rather
        // than joining its neighbours. Converting such a value to int would also be undefined
        // behaviour.
        if (!std::isfinite(xa) || !std::isfinite(ya) || !std::isfinite(xb) || !std::isfinite(yb2))
            continue;
        p.drawLine(static_cast<int>((ya - e.minY) * scaleY + x0), static_cast<int>((xa - e.minX) * scaleX + y0),
                   static_cast<int>((yb2 - e.minY) * scaleY + x0), static_cast<int>((xb - e.minX) * scaleX + y0));
    }
    // The structure's surface is drawn at y0, where the curve has depth e.minX. As the extents are
    // seeded with 0, the two match when no depth is negative.
    drawStructure(structure, x0, y0, graphWidth, scaleX);
}

void RoadNoteCurves::drawStructure(const Structure *structure, int x0, int y0, double graphWidth, double depthScale)
{
    if (!structure)
        return;
    QPainter &p = m_h.painter();
    const int l = m_h.lineHeight();
    const int wu = m_h.usableWidth();
    const int mr = m_h.rightMargin();
    const int tileWidth = static_cast<int>(std::floor(0.125 * wu));
    const int xs = static_cast<int>(x0 + 1.1 * graphWidth);
    const int n = structure->getLayerNb();
    double depth = 0.0; // pixels
    // The last layer is left out, as it has no finite thickness to draw; a structure of one layer
    // or none therefore draws nothing.
    for (int i = 0; i <= n - 2; ++i) {
        const Layer *layer = structure->getLayer(i);
        if (!layer)
            continue;
        p.setPen(blackPen());
        p.setFont(times(12));
        QImage tile(textureOf(layer->getMatType()));
        // Only the width is imposed and the height follows the picture's proportions. A picture
        // that fails to load gives h = 0: no tiles, but the name, the interface and the depth
        // below are still handled.
        if (!tile.isNull())
            tile = tile.scaledToWidth(tileWidth, Qt::FastTransformation);
        const int h = tile.isNull() ? 0 : tile.height();
        const double t = layer->getEpaisseur() * depthScale;
        const double top = y0 + depth;
        if (h > 0) {
            // Tiles start 20 pixels below the layer's top and may run past its bottom (the next layer covers them);
            // none is drawn below the page.
            const int count = static_cast<int>(std::floor(t / h + 1));
            for (int j = 0; j < count; ++j) {
                const double tileTop = top + 20 + j * h;
                if (tileTop > m_h.pageRectHeight())
                    break;
                p.drawImage(QPointF(xs, tileTop), tile);
            }
            // No further layer covers the tiles that run past this one, so a white stroke as thick
            // as a tile is drawn just under its bottom. With t = 250 and h = 100 three tiles end
            // at 320, and the stroke, centred on 300, blanks 250 to 350. It must come before the
            // interface line, which it would otherwise half hide.
            if (i == n - 2) {
                p.setPen(pen(Qt::white, h));
                const int yw = static_cast<int>(top + t + h / 2.0);
                p.drawLine(xs, yw, static_cast<int>(xs + 0.125 * wu), yw);
            }
        }
        p.setPen(blackPen());
        p.drawText(QRectF(1.12 * wu, top + t / 2 - l / 2, mr, l), Qt::AlignLeft | Qt::AlignVCenter,
                   HandOverLine::layerName(*layer));
        // depth moves on before the interface label is placed, so that label is centred on the
        // layer's bottom, while top still holds the upper edge.
        depth += t;
        const int colour = interfaceColour(layer->getInterface());
        if (colour >= 0) {
            // The line is 40 pixels thick and centred on the boundary, so its lower half fills the
            // 20 pixels that the next layer's tiles leave free.
            p.setPen(pen(QColor(QRgb(colour)), 40));
            const int yi = static_cast<int>(top + t);
            p.drawLine(xs, yi, static_cast<int>(xs + 0.125 * wu), yi);
            p.setPen(blackPen());
            p.setFont(times(12));
            p.drawText(QRectF(1.12 * wu, y0 + depth - l / 2, mr, l), Qt::AlignLeft | Qt::AlignVCenter,
                       interfaceLabel(layer->getInterface()));
        }
    }
}
