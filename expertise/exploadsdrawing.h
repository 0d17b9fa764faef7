// The scaled drawing of an expertise vehicle's wheel footprints, with the copies that an open panel is about to add.
#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QVariantList>

#include "exploadsframe.h"

class Vehicule;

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
    // The frame the drawing uses at the item's size; tests read it to check the footprints stay inside.
    ExpLoadsFrame frame(const QSizeF &size) const;
    QVector<ExpFootprint> previewFootprints() const;

    void paint(QPainter *painter) override;

signals:
    void vehiculeChanged();
    void selectedChanged();
    void previewChanged();
    void colorsChanged();
    void drawnChanged();

private:
    static QRectF plotArea(const QSizeF &size);

    QPointer<Vehicule> m_vehicule;
    int m_selected = -1;
    QVariantList m_preview;
    QColor m_accent = QColor(0, 150, 136);
    QColor m_info = QColor(33, 150, 243);
    QColor m_foreground = Qt::black;
    bool m_drawn = false;
};
