// Number parsing and display rules shared by the road pages: what a user types (decimal point or comma), how a value
// is shown (with the decimal mark of the language shown) and how a value that cannot be computed is shown ("Nc",
// never a sentinel or an infinity).
#pragma once

#include <QObject>
#include <QString>

class RoadNumbers : public QObject
{
    Q_OBJECT

public:
    explicit RoadNumbers(QObject *parent = nullptr) : QObject(parent) {}

    // A finite number from text with a decimal point or comma; ok false for anything else (empty, "abc", "inf").
    static double parse(const QString &text, bool *ok);
    // Fixed decimals; "Nc" for a value that is not finite or is a "no value" marker.
    Q_INVOKABLE static QString fixed(double value, int decimals);
    // Significant digits ('g' without exponent for ordinary traffic figures); "Nc" as above.
    Q_INVOKABLE static QString significant(double value, int digits);
    // The same without the zeros that end the decimals: what a user would have typed ("150", "2", "0.25").
    Q_INVOKABLE static QString shortest(double value, int digits);
    // "25.4 mm/100 = 254 µm" from a deflection in hundredths of a millimetre: the value to one decimal, then in µm.
    Q_INVOKABLE static QString deflectionMm100(double deflection);
    Q_INVOKABLE static QString deflectionMicrons(double deflection);
    // The admissible value of a results row: criterion 2 (stress) as stored, 1 and 3 with one decimal; empty when the
    // text is not a number.
    Q_INVOKABLE static QString admissibleText(int criterion, const QString &value);
    // A value the pages can show: finite and not one of the markers (999999, 999999999, 111111111).
    Q_INVOKABLE static bool showable(double value);
};
