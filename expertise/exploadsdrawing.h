// The scaled drawing of an expertise vehicle's wheel footprints, with the copies that an open panel is about to add.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QVariantList>

#include "exploadsframe.h"

class Vehicule;

// A graduation label as painted: its axis, its text and the box it takes, the text's baseline at the font's ascent
// below the box's top.
struct ExpAxisLabel
{
    Qt::Orientation axis;
    QString text;
    QRectF box;
};

class ExpLoadsDrawing : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QObject *vehicule READ vehicule WRITE setVehicule NOTIFY vehiculeChanged)
    Q_PROPERTY(int selected READ selected WRITE setSelected NOTIFY selectedChanged)
    // Footprints to come: maps with forme, x, y, rx, ry, alpha.
    Q_PROPERTY(QVariantList preview READ preview WRITE setPreview NOTIFY previewChanged)
    Q_PROPERTY(QColor accentColor MEMBER m_accent NOTIFY colorsChanged)
    Q_PROPERTY(QColor infoColor MEMBER m_info NOTIFY colorsChanged)
    Q_PROPERTY(QColor foregroundColor MEMBER m_foreground NOTIFY colorsChanged)
    Q_PROPERTY(bool drawn READ drawn NOTIFY drawnChanged)
public:
    explicit ExpLoadsDrawing(QQuickItem *parent = nullptr);

    QObject *vehicule() const;
    void setVehicule(QObject *vehicule);
    int selected() const { return m_selected; }
    void setSelected(int selected);
    QVariantList preview() const { return m_preview; }
    void setPreview(const QVariantList &preview);
    bool drawn() const { return m_drawn; }

    // Re-reads the vehicle after a change of its loads.
    Q_INVOKABLE void refresh();
    // The frame the drawing uses at the item's size, with room around it for the labels in that font.
    ExpLoadsFrame frame(const QSizeF &size, const QFont &font) const;
    QVector<ExpFootprint> previewFootprints() const;
    // The graduation labels painted at the item's size with that font; tests read them to check they stay apart and
    // inside the item.
    QVector<ExpAxisLabel> axisLabels(const QSizeF &size, const QFont &font) const;

    void paint(QPainter *painter) override;

signals:
    void vehiculeChanged();
    void selectedChanged();
    void previewChanged();
    void colorsChanged();
    void drawnChanged();

private:
    QPointer<Vehicule> m_vehicule;
    int m_selected = -1;
    QVariantList m_preview;
    QColor m_accent = QColor(0, 150, 136);
    QColor m_info = QColor(33, 150, 243);
    QColor m_foreground = Qt::black;
    bool m_drawn = false;
};
