#include "frostnotegraphs.h"

#include "calculationnotehandler.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

using NoteStyle::times;

const QColor PURPLE(127, 0, 155);
const QColor BLUE(0, 0, 255);
const QColor GREEN(0, 127, 63);
const QColor FROST_DEPTH(255, 0, 63);

QPen solid(const QColor &colour, int width)
{
    return NoteStyle::pen(colour, width);
}

QPen styled(const QColor &colour, int width, Qt::PenStyle style)
{
    return QPen(QBrush(colour, Qt::SolidPattern), width, style, Qt::SquareCap, Qt::BevelJoin);
}

// What a curve's name says about it.
struct Parsed
{
    QStringList fields;
    bool frost = false;
    int graph = -1; // -1 when the name has no graph index of 0-19: such a curve is left out
    int rank = 0;
    int cmpt = 0; // position among the consecutive frost curves of its graph, from 1
};

QList<Parsed> parse(const QList<FrostNoteGraphs::Curve> &curves)
{
    QList<Parsed> parsed;
    int previousGraph = -1;
    int cmpt = 0;
    for (const FrostNoteGraphs::Curve &c : curves) {
        Parsed p;
        p.fields = c.name.split(QLatin1Char('\t'));
        p.frost = c.name.contains(QLatin1String("Gel"));
        bool ok = false;
        const int graph = p.fields.value(0).toInt(&ok);
        p.graph = ok && graph >= 0 && graph < FrostNoteGraphs::GRAPH_COUNT ? graph : -1;
        p.rank = p.fields.value(8).toInt();
        if (p.frost && p.graph >= 0) {
            cmpt = p.graph == previousGraph ? cmpt + 1 : 1;
            previousGraph = p.graph;
            p.cmpt = cmpt;
        }
        parsed.append(p);
    }
    return parsed;
}

QString tickLabel(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // A tick at zero reached from below must not read "-0".
    bool allZero = true;
    for (const QChar c : text) {
        if (c.isDigit() && c != QLatin1Char('0'))
            allZero = false;
    }
    if (allZero && text.startsWith(QLatin1Char('-')))
        text.remove(0, 1);
    return text;
}

struct Box
{
    double minX = 0.0;
    double maxX = 0.0;
    double minY = 0.0;
    double maxY = 0.0;
    bool empty = true;

    void add(double x, double y)
    {
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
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

int FrostNoteGraphs::tickDecimals(double step, int wanted)
{
    if (!(step > 0.0) || !std::isfinite(step) || step >= 1.0)
        return wanted;
    const int needed = static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    return std::min(10, std::max(wanted, needed));
}

int FrostNoteGraphs::writeSchemaGroupe(const QList<Curve> &curves, int kind)
{
    const QList<Parsed> parsed = parse(curves);
    QStringList titles;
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

    const int x0 = m_h.cursorX();
    const int y0 = m_h.cursorY();
    m_h.setLandscape();
    m_h.computePageLayout();
    const int h = m_h.lineHeight();
    Plot plot;
    plot.left = x0 + 2 * h;
    plot.top = y0 + 4 * h;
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

void FrostNoteGraphs::drawPage(int slot, const QList<Curve> &curves, const QStringList &titles,
                               const QVector<int> &mainCount, const Plot &plotIn)
{
    const QList<Parsed> parsed = parse(curves);
    QPainter &p = m_h.painter();
    const int h = m_h.lineHeight();
    const double L = plotIn.left;
    const double T = plotIn.top;
    const double GW = plotIn.width;
    const double GH = plotIn.height;
    const double R = plotIn.right;
    const double LX = plotIn.legendX;
    const double LY = slot == 4 ? T + 0.2 * h : plotIn.legendY;

    m_h.nextPage();
    switch (slot) {
    case 3:
        m_h.writeSection(
            CalculationNoteHandler::tr("Graphe Température aux interfaces et à la surface en fonction du temps"));
        break;
    case 4:
        m_h.writeSection(CalculationNoteHandler::tr("Graphe Profondeur de gel en fonction du temps"));
        break;
    default: {
        // The graph's own title: counting distinct titles would shift every later graph when two share a title.
        QString title = titles.value(slot);
        for (const Parsed &c : parsed) {
            if (c.frost && c.graph == slot) {
                title = c.fields.value(7);
                break;
            }
        }
        m_h.writeSection(CalculationNoteHandler::tr("Graphe ") + title);
        break;
    }
    }

    // Depths grow downwards: their X axis runs along the top of the plot.
    const bool downward = slot == 2 || slot == 4;
    const int s = downward ? 1 : -1;
    const double A = downward ? T : T + GH;
    const double F = downward ? T + GH : T;

    p.setPen(solid(Qt::black, 15));
    p.setFont(times(12));
    if (slot == 4)
        p.drawText(QRectF(LX, T + 0.2 * h, 6 * h, h), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                   CalculationNoteHandler::tr("Courbe affichée"));
    else
        p.drawText(QRectF(LX, LY, 6 * h, h), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                   CalculationNoteHandler::tr("Courbes affichées"));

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
        if (!any) {
            const QString unitX = c.fields.value(4).isEmpty() ? curves.at(i).unit : c.fields.value(4);
            const QString unitY = c.fields.value(6).isEmpty() ? curves.at(i).unit : c.fields.value(6);
            titleX = c.fields.value(3) + QString(20, QLatin1Char(' ')) + QLatin1Char('(') + unitX + QLatin1Char(')');
            titleY = c.fields.value(5) + QString(20, QLatin1Char(' ')) + QLatin1Char('(') + unitY + QLatin1Char(')');
            any = true;
        }
        if (slot != 4 || c.cmpt <= 3) {
            p.setPen(Qt::black);
            p.setFont(times(12));
            p.drawText(QRectF(LX + 1.5 * h, LY + c.cmpt * h, 6 * h, h), Qt::AlignLeft | Qt::AlignVCenter,
                       c.fields.value(1));
        }
    }
    if (!any)
        return;
    if (box.empty)
        box.add(0.0, 0.0);

    const CalculationNoteHandler::AxisTicks tx = CalculationNoteHandler::axisTicks(box.minX, box.maxX, 10);
    const CalculationNoteHandler::AxisTicks ty = CalculationNoteHandler::axisTicks(box.minY, box.maxY, 10);
    const double Z = GW / tx.step / (tx.last - tx.first);
    const double P = GH / ty.step / (ty.last - ty.first);
    const auto mapX = [&](double x) { return L + (x - tx.first * tx.step) * Z; };
    const auto mapY = [&](double y) { return A + s * (y - ty.first * ty.step) * P; };

    // Axes, ticks, grid and titles.
    const int half = h / 2;
    p.setPen(solid(Qt::black, 30));
    p.drawLine(QPointF(L, A), QPointF(R + half, A));
    p.drawLine(QPointF(R + half / 3, A - 40), QPointF(R + half, A));
    p.drawLine(QPointF(R + half / 3, A + 40), QPointF(R + half, A));
    p.drawLine(QPointF(L, A), QPointF(L, F + s * half));
    p.drawLine(QPointF(L - 40, F + s * half / 3), QPointF(L, F + s * half));
    p.drawLine(QPointF(L + 40, F + s * half / 3), QPointF(L, F + s * half));
    p.setFont(times(12));
    const int decimalsX = tickDecimals(tx.step, 0);
    const int decimalsY = tickDecimals(ty.step, slot == 4 ? 2 : (slot == 3 ? 1 : 0));
    for (int j = tx.first; j <= tx.last; ++j) {
        const double px = L + (j - tx.first) * tx.step * Z;
        p.setPen(solid(Qt::black, 15));
        p.drawLine(QPointF(px, A - 0.25 * s * h), QPointF(px, A));
        const double labelTop = s < 0 ? A + 0.25 * h : A - 1.25 * h;
        p.drawText(QRectF(px - tx.step * Z, labelTop, 2 * tx.step * Z, h), Qt::AlignCenter,
                   tickLabel(j * tx.step, decimalsX));
        p.setPen(solid(Qt::black, 2));
        p.drawLine(QPointF(px, A), QPointF(px, F));
    }
    for (int j = ty.first; j <= ty.last; ++j) {
        const double py = A + s * (j - ty.first) * ty.step * P;
        p.setPen(solid(Qt::black, 15));
        p.drawLine(QPointF(L - h / 4.0, py), QPointF(L, py));
        p.drawText(QRectF(L - 2.35 * h, py - h / 1.8, 2 * h, h), Qt::AlignRight | Qt::AlignVCenter,
                   tickLabel(j * ty.step, decimalsY));
        p.setPen(solid(Qt::black, 2));
        p.drawLine(QPointF(L, py), QPointF(R, py));
    }
    p.setPen(solid(Qt::black, 15));
    p.drawText(QRectF(L, A - (3 * s + 1) * h / 2.0, GW, h), Qt::AlignCenter, titleX);
    {
        // The Y title reads upwards along the axis, left of its tick labels.
        p.save();
        const double ax = GW / 2 + 3 * h + L;
        const double ay = s * GH / 3 + A + GH / 2;
        p.translate(ax, ay);
        p.rotate(-90);
        p.translate(-0.25 * ax, -1.1 * ay);
        const QRectF place = p.transform().mapRect(QRectF(3 * h + L, s * GH / 3 + A, GW, GH));
        p.drawText(place, Qt::AlignLeft | Qt::AlignVCenter, titleY);
        p.restore();
    }

    // Second pass: the curves, then the markers of the calculated point, the platform and the layer bottoms.
    bool haveZpf = false;
    double zpfY = 0.0;
    for (int i = 0; i < curves.size(); ++i) {
        const Parsed &c = parsed.at(i);
        if (!c.frost || c.graph != slot)
            continue;
        const Curve &curve = curves.at(i);
        const int n = std::min(curve.x.size(), curve.y.size());
        const QRectF mark(LX, LY + (c.cmpt + 0.25) * h, h, h / 2.0);
        if (c.cmpt <= mainCount.at(slot)) {
            const QColor colour = slot == 4 ? FROST_DEPTH : QColor(QRgb(CalculationNoteHandler::curveColour(c.cmpt)));
            p.setPen(solid(colour, 20));
            for (int j = 0; j + 1 < n; ++j) {
                const double xa = curve.x.at(j), ya = curve.y.at(j), xb = curve.x.at(j + 1), yb = curve.y.at(j + 1);
                if (!std::isfinite(xa) || !std::isfinite(ya) || !std::isfinite(xb) || !std::isfinite(yb))
                    continue;
                p.drawLine(QPointF(mapX(xa), mapY(ya)), QPointF(mapX(xb), mapY(yb)));
            }
            p.setPen(solid(Qt::black, 15));
            p.setBrush(colour);
            p.drawRect(mark);
            p.setBrush(Qt::NoBrush);
            continue;
        }
        if (n < 1 || !std::isfinite(curve.x.at(0)) || !std::isfinite(curve.y.at(0)))
            continue;
        const double px = mapX(curve.x.at(0));
        const double py = mapY(curve.y.at(0));
        QColor markColour = PURPLE;
        bool drawMark = true;
        if (slot <= 2 || (slot == 4 && curve.name.contains(QStringLiteral("Point calculé")))) {
            p.setPen(styled(PURPLE, 20, Qt::DashLine));
            p.drawLine(QPointF(L, py), QPointF(R, py));
            p.drawLine(QPointF(px, A), QPointF(px, F));
        } else if (slot == 3) {
            p.setPen(styled(PURPLE, 20, Qt::DashLine));
            p.drawLine(QPointF(px, A), QPointF(px, F));
        } else if (curve.name.contains(QLatin1String("Zpf"))) {
            p.setPen(styled(BLUE, 20, Qt::DashDotDotLine));
            p.drawLine(QPointF(L, py), QPointF(R, py));
            p.setPen(BLUE);
            p.setFont(times(12));
            p.drawText(QRectF(LX - 2.3 * h, py - h / 1.8, 2 * h, h), Qt::AlignRight | Qt::AlignVCenter,
                       QStringLiteral("Zpf"));
            markColour = BLUE;
            haveZpf = true;
            zpfY = curve.y.at(0);
        } else {
            // A layer bottom: its label sits halfway between it and the boundary above.
            double upper = A;
            if (c.cmpt != 4 && i > 0 && !curves.at(i - 1).y.isEmpty())
                upper = mapY(curves.at(i - 1).y.at(0));
            const bool nextIsFrost = i + 1 < curves.size() && curves.at(i + 1).name.contains(QLatin1String("Gel"));
            if (!(haveZpf && std::fabs(curve.y.at(0) - zpfY) <= 0.01) && nextIsFrost) {
                p.setPen(styled(GREEN, 20, Qt::DashLine));
                p.drawLine(QPointF(L, py), QPointF(R, py));
            }
            p.setPen(GREEN);
            p.setFont(times(12));
            p.drawText(QRectF(LX - 5 * h, (py + upper) / 2 - s * h / 1.8, 2 * h, h), Qt::AlignLeft | Qt::AlignVCenter,
                       c.fields.value(1));
            drawMark = false;
        }
        if (drawMark) {
            p.setPen(solid(Qt::black, 15));
            p.setBrush(markColour);
            p.drawRect(mark);
            p.setBrush(Qt::NoBrush);
        }
    }
    p.setPen(Qt::black);
    p.setFont(times(12));
}
