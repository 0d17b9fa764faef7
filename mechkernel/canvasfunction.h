// One named curve of a curve store: three parallel coordinate lists of one common length and a displayed flag.
#pragma once

#include <QList>
#include <QString>

struct CanvasFunction
{
    QString name;
    QList<double> x;
    QList<double> y;
    QList<double> z;
    bool displayed = false;

    int size() const { return x.size(); }
};
