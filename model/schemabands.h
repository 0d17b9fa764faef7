// How a structure's schema shares its height among its layer bands. A band weighs the layer's thickness in
// centimetres, at least 5 so that a thin layer shows, and at most 50 so that a very thick layer (a platform read as
// 10 m, a layer of hundreds of metres) is drawn thick without squashing the others into strips: its label says its
// thickness. Every band is at least as high as its label's line, so that no two labels overlap.
#pragma once

#include <QObject>
#include <QVariantList>

class SchemaBands : public QObject
{
    Q_OBJECT

public:
    static constexpr double LEAST_WEIGHT = 5.0; // cm
    static constexpr double MOST_WEIGHT = 50.0; // cm
    // The last layer goes down without end: the thickness it holds is none of its own (the structure files give it
    // 0.1 m or 10 m, a project what it was saved with), so its band weighs the same whatever it holds.
    static constexpr double PLATFORM_WEIGHT = 10.0;

    explicit SchemaBands(QObject *parent = nullptr) : QObject(parent) {}

    // The weight of a layer of that thickness (m); a thickness that is not a positive number weighs the least.
    Q_INVOKABLE static double weight(double metres);
    // The heights of bands of these weights sharing room (pixels), each at least least high: a band that its share
    // would make lower gets least, the others share what is left in proportion to their weights. With less room than
    // every band's least height, each gets its least height and the drawing is cut at its foot.
    Q_INVOKABLE static QVariantList heights(const QVariantList &weights, double room, double least);
};
