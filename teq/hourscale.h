// Where the hour labels under a chart of one day go: as many as fit side by side without touching, each under its
// hour, none past the ends of the plot.
#pragma once

#include <QList>
#include <QObject>
#include <QVariantList>

class HourScale : public QObject
{
    Q_OBJECT

public:
    // The label of one hour: its left edge, in the chart's pixels.
    struct Label
    {
        int hour;
        double x;
    };

    using QObject::QObject;

    // The labels of the hours 0 to 24 under a plot `width` pixels wide from `left`, each `labelWidth` wide (the
    // widest label, "24 h") and at least `gap` from the next: every 6 h where that fits, else every 12 h, else the
    // day's two ends, else its start alone, else none. Each is centred under its hour, then moved inside the plot:
    // the first starts at its left end, the last ends at its right end.
    static QList<Label> place(double left, double width, double labelWidth, double gap);
    // The same for the page: a list of {hour, x}.
    Q_INVOKABLE static QVariantList labels(double left, double width, double labelWidth, double gap);
};
