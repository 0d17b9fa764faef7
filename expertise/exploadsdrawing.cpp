#include "exploadsdrawing.h"

#include "vehicule.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// Length of a graduation mark, and the room between a mark and its label (pixels).
constexpr double TICK = 4.0;
constexpr double LABEL_GAP = 2.0;
// Label every graduation, or every 2nd, 5th or 10th: each choice keeps both ends of the axis labelled.
constexpr int STRIDES[] = {1, 2, 5, ExpLoadsFrame::GRADUATIONS};

// Where a y label's box lies around its graduation: its baseline half an ascent below the mark, so that the digits
// stand centred on it.
double aboveMark(const QFontMetricsF &m)
{
    return m.ascent() / 2 + 1;
}

double belowMark(const QFontMetricsF &m)
{
    return m.ascent() / 2 - 1 + m.descent();
}

// The top of the row of x labels below the frame: under the marks, and under the lowest y label, whose box reaches
// below the frame's corner.
double xRowOffset(const QFontMetricsF &m)
{
    return std::max(TICK + LABEL_GAP, belowMark(m) + 1);
}

// Labels in order along their axis, each at least `gap` from the next.
bool apart(const QVector<QRectF> &boxes, double gap, Qt::Orientation axis)
{
    for (int i = 1; i < boxes.size(); ++i) {
        const QRectF &a = boxes.at(i - 1);
        const QRectF room = axis == Qt::Horizontal ? a.adjusted(-gap, 0, gap, 0) : a.adjusted(0, -gap, 0, gap);
        if (room.intersects(boxes.at(i)))
            return false;
    }
    return true;
}

void drawFootprint(QPainter *p, const ExpLoadsFrame &frame, const ExpFootprint &f)
{
    const double rx = std::abs(f.rx) * frame.scale();
    const double ry = (f.forme == 0 ? std::abs(f.rx) : std::abs(f.ry)) * frame.scale();
    p->save();
    p->translate(frame.toPixel(f.x, f.y));
    // The page's y grows upwards, the painter's downwards: a positive angle turns anticlockwise on screen.
    if (f.forme != 0)
        p->rotate(-std::fmod(f.alpha, 360.0));
    const QRectF box(-rx, -ry, 2 * rx, 2 * ry);
    if (f.forme == 2)
        p->drawRect(box);
    else
        p->drawEllipse(box);
    p->restore();
}

} // namespace

ExpLoadsDrawing::ExpLoadsDrawing(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, &ExpLoadsDrawing::refresh);
    connect(this, &QQuickItem::heightChanged, this, &ExpLoadsDrawing::refresh);
}

QObject *ExpLoadsDrawing::vehicule() const
{
    return m_vehicule.data();
}

void ExpLoadsDrawing::setVehicule(QObject *vehicule)
{
    auto *v = qobject_cast<Vehicule *>(vehicule);
    if (v == m_vehicule)
        return;
    m_vehicule = v;
    emit vehiculeChanged();
    refresh();
}

void ExpLoadsDrawing::setSelected(int selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    emit selectedChanged();
    update();
}

void ExpLoadsDrawing::setPreview(const QVariantList &preview)
{
    m_preview = preview;
    emit previewChanged();
    refresh();
}

void ExpLoadsDrawing::refresh()
{
    // The painter draws with the application's font.
    const bool drawn = frame(size(), QFont()).isValid();
    if (drawn != m_drawn) {
        m_drawn = drawn;
        emit drawnChanged();
    }
    update();
}

QVector<ExpFootprint> ExpLoadsDrawing::previewFootprints() const
{
    QVector<ExpFootprint> list;
    for (const QVariant &item : m_preview) {
        const QVariantMap m = item.toMap();
        list.append({m.value(QStringLiteral("forme")).toInt(), m.value(QStringLiteral("x")).toDouble(),
                     m.value(QStringLiteral("y")).toDouble(), m.value(QStringLiteral("rx")).toDouble(),
                     m.value(QStringLiteral("ry")).toDouble(), m.value(QStringLiteral("alpha")).toDouble()});
    }
    return list;
}

ExpLoadsFrame ExpLoadsDrawing::frame(const QSizeF &size, const QFont &font) const
{
    if (!m_vehicule)
        return ExpLoadsFrame(QRectF(), QRectF());
    const QVector<ExpFootprint> all = ExpLoadsFrame::footprints(m_vehicule) + previewFootprints();
    const QRectF extents = ExpLoadsFrame::bounds(all);
    // The graduations and their texts follow from the extents alone: a frame on any plot gives them, and their sizes
    // give the room the labels need around the plot.
    const ExpLoadsFrame texts(extents, QRectF(0, 0, 1, 1));
    if (!texts.isValid())
        return texts;
    const QFontMetricsF m(font);
    double widestY = 0;
    for (const double v : texts.ticksY())
        widestY = std::max(widestY, m.horizontalAdvance(texts.labelY(v)));
    const QVector<double> tx = texts.ticksX();
    const double firstX = m.horizontalAdvance(texts.labelX(tx.first()));
    const double lastX = m.horizontalAdvance(texts.labelX(tx.last()));
    // An x label is centred on its mark: the first and the last reach half their width beyond the frame.
    const double left = std::max(widestY + TICK + LABEL_GAP, firstX / 2) + 1;
    const double right = std::max(lastX / 2 + 1, TICK);
    const double top = aboveMark(m) + 1;
    const double bottom = xRowOffset(m) + m.height() + 1;
    return ExpLoadsFrame(extents, QRectF(left, top, size.width() - left - right, size.height() - top - bottom));
}

QVector<ExpAxisLabel> ExpLoadsDrawing::axisLabels(const QSizeF &size, const QFont &font) const
{
    QVector<ExpAxisLabel> labels;
    const ExpLoadsFrame f = frame(size, font);
    if (!f.isValid())
        return labels;
    const QRectF r = f.rounded();
    const QFontMetricsF m(font);
    // Two labels side by side are a space apart at least, or they read as one number.
    const double gap = m.horizontalAdvance(QLatin1Char(' '));
    const double rowTop = f.toPixel(r.left(), r.top()).y() + xRowOffset(m);
    const QVector<double> tx = f.ticksX();
    const QVector<double> ty = f.ticksY();
    QVector<QRectF> xBoxes;
    QVector<QRectF> yBoxes;
    for (const double v : tx) {
        const double w = m.horizontalAdvance(f.labelX(v));
        xBoxes.append(QRectF(f.toPixel(v, r.top()).x() - w / 2, rowTop, w, m.height()));
    }
    for (const double v : ty) {
        const double w = m.horizontalAdvance(f.labelY(v));
        const QPointF p = f.toPixel(r.left(), v);
        yBoxes.append(QRectF(p.x() - TICK - LABEL_GAP - w, p.y() - aboveMark(m), w, aboveMark(m) + belowMark(m)));
    }
    // The fewest labels dropped that leaves the others apart; when even the two ends would touch, the first alone.
    const auto every = [&](const QVector<QRectF> &boxes, Qt::Orientation axis) {
        for (const int stride : STRIDES) {
            QVector<QRectF> kept;
            for (int i = 0; i < boxes.size(); i += stride)
                kept.append(boxes.at(i));
            if (apart(kept, axis == Qt::Horizontal ? gap : 1.0, axis))
                return stride;
        }
        return int(boxes.size());
    };
    const QRectF item(QPointF(0, 0), size);
    const int strideX = every(xBoxes, Qt::Horizontal);
    for (int i = 0; i < tx.size(); i += strideX) {
        // A label the item cannot hold whole is left out rather than cut.
        if (item.contains(xBoxes.at(i)))
            labels.append({Qt::Horizontal, f.labelX(tx.at(i)), xBoxes.at(i)});
    }
    const int strideY = every(yBoxes, Qt::Vertical);
    for (int i = 0; i < ty.size(); i += strideY) {
        if (item.contains(yBoxes.at(i)))
            labels.append({Qt::Vertical, f.labelY(ty.at(i)), yBoxes.at(i)});
    }
    return labels;
}

void ExpLoadsDrawing::paint(QPainter *painter)
{
    const ExpLoadsFrame f = frame(size(), painter->font());
    if (!f.isValid())
        return;
    painter->setClipRect(QRectF(QPointF(0, 0), size()));
    const QRectF r = f.rounded();
    const QPointF topLeft = f.toPixel(r.left(), r.bottom());
    const QPointF bottomRight = f.toPixel(r.right(), r.top());
    painter->setPen(QPen(m_foreground, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(topLeft, bottomRight));

    for (const double v : f.ticksX()) {
        const QPointF p = f.toPixel(v, r.top());
        painter->drawLine(p, p + QPointF(0, TICK));
    }
    for (const double v : f.ticksY()) {
        const QPointF p = f.toPixel(r.left(), v);
        painter->drawLine(p, p - QPointF(TICK, 0));
    }
    const QFontMetricsF metrics(painter->font());
    for (const ExpAxisLabel &label : axisLabels(size(), painter->font()))
        painter->drawText(QPointF(label.box.left(), label.box.top() + metrics.ascent()), label.text);

    const QVector<ExpFootprint> loads = ExpLoadsFrame::footprints(m_vehicule);
    for (int i = 0; i < loads.size(); ++i) {
        painter->setPen(QPen(m_accent, 1.5));
        painter->setBrush(i == m_selected ? QBrush(m_accent) : QBrush(Qt::NoBrush));
        drawFootprint(painter, f, loads.at(i));
    }
    painter->setPen(QPen(m_info, 1.5, Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    for (const ExpFootprint &p : previewFootprints())
        drawFootprint(painter, f, p);
}
