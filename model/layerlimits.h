// The numbers of a layer, one rule each for the pages, the structure files and the project files: every structure
// file writes the thickness to the millimetre, the modulus in whole MPa, the Poisson ratio to the thousandth and the
// temperature and frequency to the tenth, so a page that took a value between those steps, or beyond the bounds the
// files hold, would save a file that reads back another value or is refused. The pages take only what the files
// carry, the readers refuse the rest with its place, and the writers refuse to write a structure that holds such a
// value (from an older file, or handed over by another module). The thermal values of the frost side follow the same
// way: the frost files write them with six significant digits, which hold every value of their rules unchanged.
#pragma once

#include "quantityrule.h"

#include <QObject>
#include <QString>

class Structure;

class LayerLimits : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double minThickness READ minThickness CONSTANT)
    Q_PROPERTY(double maxThickness READ maxThickness CONSTANT)
    Q_PROPERTY(double minModulus READ minModulus CONSTANT)
    Q_PROPERTY(double maxModulus READ maxModulus CONSTANT)

public:
    enum Quantity {
        Thickness,
        Modulus,
        Nu,
        Temperature,
        Frequency,
        Density,
        WaterContent,
        UnfrozenConductivity,
        FrozenConductivity
    };
    Q_ENUM(Quantity)

    // m: a thinner layer would be written "0.000"; six significant digits, as the project files write a real, keep the
    // millimetre below 1 000 m. 0 is a layer given no thickness (the frost side makes such layers, the pages take it),
    // which the calculation refuses in its own words.
    static constexpr QuantityRule THICKNESS{0.001, 999.999, 3, true};
    // MPa, whole: a smaller modulus would be written "0", and the long form writes no decimal. 0 as for the thickness.
    static constexpr QuantityRule MODULUS{1.0, 999999.0, 0, true};
    static constexpr QuantityRule NU{0.0, 0.5, 3};
    // degC and Hz as the files write them, to the tenth. A layer the frost side made has 0 for both.
    static constexpr QuantityRule TEMPERATURE{-15.0, 60.0, 1};
    static constexpr QuantityRule FREQUENCY{0.0, 30.0, 1};
    // The structure files' mark of a temperature or a frequency that does not apply to the material.
    static constexpr double NOT_APPLICABLE = 9999.0;
    // What the structure pages take of those two: whole degrees and hertz, at which the modulus tables are read.
    static constexpr QuantityRule PAGE_TEMPERATURE{-15.0, 60.0, 0};
    static constexpr QuantityRule PAGE_FREQUENCY{2.0, 30.0, 0};
    // The thermal values of the frost calculation, at the steps the frost libraries give them: the density in whole
    // kg/m3, the water content to the tenth of a percent, the conductivities to the hundredth of a W/m.degC (2.35). 0
    // is a density or a conductivity not given: a road layer has none until the frost side gives it its values.
    static constexpr QuantityRule DENSITY{1.0, 999999.0, 0, true};
    static constexpr QuantityRule WATER_CONTENT{0.0, 100.0, 1};
    static constexpr QuantityRule CONDUCTIVITY{0.01, 100.0, 2, true};
    // What the frost structure page takes of them: heat is not conducted through a layer of no density or
    // conductivity, so the page takes no 0.
    static constexpr QuantityRule PAGE_DENSITY{1.0, 999999.0, 0};
    static constexpr QuantityRule PAGE_CONDUCTIVITY{0.01, 100.0, 2};

    explicit LayerLimits(QObject *parent = nullptr) : QObject(parent) {}

    double minThickness() const { return THICKNESS.min(); }
    double maxThickness() const { return THICKNESS.max(); }
    double minModulus() const { return MODULUS.min(); }
    double maxModulus() const { return MODULUS.max(); }

    // The rule of q as the files hold it, and as the pages take it.
    static const QuantityRule &rule(Quantity q);
    static const QuantityRule &pageRule(Quantity q);
    // Taken by the files' rule of q, or (temperature, frequency) their mark of a value that does not apply.
    static bool holds(Quantity q, double value);
    // What a value of q must be, in the words of the messages ("de 1 à 999 999 MPa, en nombre entier, ou 0 (valeur
    // non donnée)"): as the files hold it, or as the pages take it.
    static QString expected(Quantity q, bool page = false);
    // The same for any rule: its bounds with unit, its step and 0 where 0 is a value not given.
    static QString describe(const QuantityRule &rule, const QString &unit = QString());

    // Why the value of q of layer number (from 1) is not one the files hold, and what they hold; empty when it is.
    static QString refusal(Quantity q, int number, double value);
    // The same for a value of any rule, named by an indefinite phrase ("une épaisseur") with its unit.
    static QString refusal(const QuantityRule &rule, const QString &indefinite, const QString &unit, int number,
                           double value);
    // The same for the first value of layer number that is not held; last: the platform, whose thickness is not the
    // structure's (semi-infinite, or computed by the frost side) and is not checked.
    static QString layerRefusal(int number, double metres, double mpa, double nu, double celsius, double hertz,
                                bool last);
    // The first value of a layer of s that the files do not hold; empty when there is none.
    static QString structureRefusal(const Structure *s);
    // The same for the thermal values of layer number, as the frost files hold them.
    static QString thermalRefusal(int number, double density, double water, double unfrozen, double frozen);

    // Text typed on a page (a decimal point or comma): empty when the page's rule of q takes it, with value the number
    // read; else why not, in words.
    static QString typedRefusal(Quantity q, const QString &text, double &value);
    Q_INVOKABLE static QString typedRefusal(LayerLimits::Quantity q, const QString &text);
    // The same for any rule, its value named by a definite phrase ("l'épaisseur") with its unit.
    static QString typedRefusal(const QuantityRule &rule, const QString &definite, const QString &unit,
                                const QString &text, double &value);
    // The number a text typed on a page holds, as typedRefusal reads it (0 when none).
    Q_INVOKABLE static double typedValue(const QString &text);
    // A value of q as a page shows it: with the decimals of the step the page takes, so that the value shown is the
    // one used; a value between those steps (from a library file) as it is held, rather than rounded to a value it is
    // not.
    Q_INVOKABLE static QString pageText(LayerLimits::Quantity q, double value);
    static QString pageText(const QuantityRule &rule, double value);
};
