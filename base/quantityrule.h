// One number that a page takes and a file holds: its bounds, the step the files write it with, and whether 0 stands
// for a value not given. The page (the bounds and decimals of its field), the writer (the text it writes) and the
// reader (what it accepts) all ask the same rule, so that a value shown, used, saved and read back is one value: a
// writer never reports saved what its reader would refuse or read back changed.
#pragma once

#include <QString>

class QuantityRule
{
public:
    // Why a value is not one the rule takes.
    enum class Fault {
        None,
        NotNumber,  // the text does not hold a finite number
        OutOfRange, // a finite number beyond the bounds
        OffStep,    // within the bounds, but between two values the files can write
    };

    // The decimals count of a file that writes a real with six significant digits, in the stream's default notation.
    static constexpr int SIX_DIGITS = -1;

    // decimals: the files write the value with this many decimals (its step is 10^-decimals); SIX_DIGITS (any
    // negative count) writes it with six significant digits.
    // zeroNotGiven: 0 is taken besides the bounds, as the mark of a value not given.
    constexpr QuantityRule(double min, double max, int decimals, bool zeroNotGiven = false)
        : m_min(min), m_max(max), m_decimals(decimals), m_zeroNotGiven(zeroNotGiven)
    {}

    // The same quantity as a file with another step writes it: the bounds stay, the step is that file's own. A page
    // types a value at its step; each reader and writer asks for what its own file carries.
    constexpr QuantityRule at(int decimals) const { return QuantityRule(m_min, m_max, decimals, m_zeroNotGiven); }

    double min() const { return m_min; }
    double max() const { return m_max; }
    int decimals() const { return m_decimals; }
    bool zeroNotGiven() const { return m_zeroNotGiven; }

    // Finite, and within the bounds (both included) or 0 where 0 means not given.
    bool within(double value) const;
    // What the files write of value, read back as a number.
    double stepped(double value) const;
    // Within, and written without change (no digit beyond the files' step; a rounding error off a step, as a computed
    // value may lie, is no change).
    bool takes(double value) const { return fault(value) == Fault::None; }
    Fault fault(double value) const;

    // Whether back, a value a file gave back, is held: the same number, or one a rounding error off it (a value
    // computed rather than typed, 0.06 + 0.01, comes back as the decimal it stands for, which is no change).
    static bool sameValue(double held, double back);

    // The value as the files write it, in the C conventions (decimal point, no group separator).
    QString write(double value) const;
    // Reads text as the files hold it (a point, or a comma where comma is true, as the decimal separator) and tells
    // what is wrong with it; value is the number read (0 when the text holds none).
    Fault read(const QString &text, double &value, bool comma = false) const;

    // A number as the messages write it, in the language shown (MessageNumber): its decimal mark, a space that does
    // not break between groups of three digits, no trailing zero ("999 999", "0,001" in French, "0.001" in English).
    static QString shown(double value);
    // A value with all its digits (0.0004, 999998.6) as the messages write it: a value the rule does not take is named
    // as it is held, rather than rounded to one it is not.
    static QString held(double value);
    // "de <min> à <max>" followed by " unit" when a unit is given, as the messages name the values a field takes.
    QString range(const QString &unit = QString()) const;

private:
    double m_min;
    double m_max;
    int m_decimals;
    bool m_zeroNotGiven;
};
