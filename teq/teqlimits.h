// The fatigue-law inputs of a layer as the equivalent-temperature structure file writes them: ε6 and σ6 to four
// decimals, A, -1/b and b to three. The structure page shows and takes each at that step, the file's reader refuses
// another with its place, and the writer does not write a structure that holds one (from a library file), so that a
// value shown, used, saved and read back is one value. 0 is a value not given (an input of a criterion the layer is
// not checked on).
#pragma once

#include "quantityrule.h"

#include <QObject>
#include <QString>

class AVStdRoad;

class TEqLimits : public QObject
{
    Q_OBJECT

public:
    enum Quantity { Epsi6, Sigma6, A, MinusOneOverB, B };
    Q_ENUM(Quantity)

    // µdef: the tensile strain a bituminous material bears for a million cycles.
    static constexpr QuantityRule EPSI6{0.0001, 10000.0, 4, true};
    // MPa: the tensile stress a bound material bears for a million cycles.
    static constexpr QuantityRule SIGMA6{0.0001, 100.0, 4, true};
    // µdef: the coefficient of the vertical strain law of an unbound layer or its platform.
    static constexpr QuantityRule A_COEFFICIENT{0.001, 999999.0, 3, true};
    // The inverse of the fatigue slope with its sign changed: positive.
    static constexpr QuantityRule MINUS_ONE_OVER_B{0.001, 1000.0, 3, true};
    // The slope of the vertical strain law: negative.
    static constexpr QuantityRule SLOPE_B{-10.0, -0.001, 3, true};

    explicit TEqLimits(QObject *parent = nullptr) : QObject(parent) {}

    static const QuantityRule &rule(Quantity q);
    // The quantity of the page's "e6/s6/A" column for a layer of that criterion (2 σ6, 3 A, any other ε6), and of its
    // "-1/b" column (3 b, any other -1/b).
    Q_INVOKABLE static int strength(int criterion);
    Q_INVOKABLE static int slope(int criterion);
    // Text typed on the page: empty when the rule of q takes it; else why not, in words.
    Q_INVOKABLE static QString typedRefusal(int q, const QString &text);
    // What a value of q must be, in the words of the messages.
    static QString expected(Quantity q);
    // Why the value of q of layer number (from 1) is not one the file holds; empty when it is.
    static QString refusal(Quantity q, int number, double value);
    // The same for the first such input of a layer.
    static QString layerRefusal(int number, const AVStdRoad &av);
};
