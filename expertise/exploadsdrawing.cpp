#include "exploadsdrawing.h"

#include "vehicule.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// Room for the graduation labels: two lines below (alternating x labels), a column on the left.
constexpr double MARGIN_LEFT = 56.0;
constexpr double MARGIN_RIGHT = 12.0;
constexpr double MARGIN_TOP = 10.0;
constexpr double MARGIN_BOTTOM = 34.0;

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
    const bool drawn = frame(size()).isValid();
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

QRectF ExpLoadsDrawing::plotArea(const QSizeF &size)
{
    return QRectF(MARGIN_LEFT, MARGIN_TOP, size.width() - MARGIN_LEFT - MARGIN_RIGHT,
                  size.height() - MARGIN_TOP - MARGIN_BOTTOM);
}

ExpLoadsFrame ExpLoadsDrawing::frame(const QSizeF &size) const
{
    if (!m_vehicule)
        return ExpLoadsFrame(QRectF(), QRectF());
    const QVector<ExpFootprint> all = ExpLoadsFrame::footprints(m_vehicule) + previewFootprints();
    return ExpLoadsFrame(ExpLoadsFrame::bounds(all), plotArea(size));
}

void ExpLoadsDrawing::paint(QPainter *painter)
{
    const ExpLoadsFrame f = frame(size());
    if (!f.isValid())
        return;
    painter->setClipRect(QRectF(QPointF(0, 0), size()));
    const QRectF r = f.rounded();
    const QPointF topLeft = f.toPixel(r.left(), r.bottom());
    const QPointF bottomRight = f.toPixel(r.right(), r.top());
    painter->setPen(QPen(m_foreground, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(topLeft, bottomRight));

    const QFontMetricsF metrics(painter->font());
    const QVector<double> tx = f.ticksX();
    double lastRight = -1e9;
    for (int i = 0; i < tx.size(); ++i) {
        const QPointF p = f.toPixel(tx.at(i), r.top());
        painter->drawLine(p, p + QPointF(0, 4));
        const QString text = f.labelX(tx.at(i));
        const double w = metrics.horizontalAdvance(text);
        // Labels that would overlap their neighbour go on a second line.
        const bool second = p.x() - w / 2 < lastRight + 2 && (i % 2 == 1);
        if (!second)
            lastRight = p.x() + w / 2;
        painter->drawText(QPointF(p.x() - w / 2, p.y() + 4 + metrics.ascent() + (second ? metrics.height() : 0)), text);
    }
    const QVector<double> ty = f.ticksY();
    // Labels closer than a line of text would overwrite each other: label every `every`-th graduation only.
    const double spacing = ty.size() > 1 ? f.toPixel(r.left(), ty.at(0)).y() - f.toPixel(r.left(), ty.at(1)).y() : 1.0;
    const int every = spacing > 0.0 ? int(std::ceil(metrics.height() / spacing)) : 1;
    for (int i = 0; i < ty.size(); ++i) {
        const double v = ty.at(i);
        const QPointF p = f.toPixel(r.left(), v);
        painter->drawLine(p, p - QPointF(4, 0));
        if (every > 1 && i % every != 0)
            continue;
        const QString text = f.labelY(v);
        painter->drawText(QPointF(p.x() - 6 - metrics.horizontalAdvance(text), p.y() + metrics.ascent() / 2 - 1), text);
    }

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
