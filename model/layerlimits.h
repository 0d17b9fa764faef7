// The thickness and the modulus a layer may take, one rule for the pages, the structure files and the project files:
// every structure file writes the thickness to the millimetre and the modulus to the whole MPa, so a page that took a
// value between those steps, or beyond the largest the files hold, would save a file that reads back another value or
// is refused. The pages take only what the files carry, the readers refuse the rest with its line, and the writers
// refuse to write a structure that holds such a value (from an older file, or handed over by another module).
#pragma once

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
    // m: a thinner layer would be written "0.000". Six significant digits, as the project files write a real, keep
    // the millimetre below 1 000 m.
    static constexpr double MIN_THICKNESS = 0.001;
    static constexpr double MAX_THICKNESS = 999.999;
    // MPa: a smaller modulus would be written "0", a larger one 999 999, the files' mark of a value not given.
    static constexpr double MIN_MODULUS = 1.0;
    static constexpr double MAX_MODULUS = 999998.0;

    explicit LayerLimits(QObject *parent = nullptr) : QObject(parent) {}

    double minThickness() const { return MIN_THICKNESS; }
    double maxThickness() const { return MAX_THICKNESS; }
    double minModulus() const { return MIN_MODULUS; }
    double maxModulus() const { return MAX_MODULUS; }

    // Finite and within the bounds above, both included.
    Q_INVOKABLE static bool thicknessCarried(double metres);
    Q_INVOKABLE static bool modulusCarried(double mpa);
    // What a project may hold besides: 0, a layer given no thickness or no modulus (the frost side makes such
    // layers), which every file writes as it is and the calculation refuses in its own words.
    static bool thicknessHeld(double metres) { return metres == 0.0 || thicknessCarried(metres); }
    static bool modulusHeld(double mpa) { return mpa == 0.0 || modulusCarried(mpa); }

    // Why a value of layer number (from 1) is not one a file carries, and what they carry; empty when it is carried.
    static QString thicknessRefusal(int number, double metres);
    static QString modulusRefusal(int number, double mpa);
    // The same for the first layer of s whose thickness (the platform's is not written) or modulus is not carried.
    static QString structureRefusal(const Structure *s);
    // Why layer number of a project file, the last one or not (whose thickness is not the structure's), holds a value
    // no page could have set (thicknessHeld, modulusHeld); empty when it holds none.
    static QString heldRefusal(int number, double metres, double mpa, bool last);
};
