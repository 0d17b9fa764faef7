// The numbers of our text files: a real that must be finite and an integer in base 10, each read in the C locale
// with blanks around it allowed. One rule for every reader, so that a file one module accepts another reads alike.
#pragma once

#include <QString>

namespace TextNumber {

// True when text holds a finite number; value is what was read (0 when nothing could be).
bool toReal(const QString &text, double &value);
// True when text holds an integer in base 10 that fits an int.
bool toInteger(const QString &text, int &value);
// The same real written with a decimal comma and points between groups of three digits ("1.234,5"), as the exports
// of measuring devices set up in German write them. A point anywhere else ("20.5") is refused rather than dropped:
// dropped, it would make the value a hundred or a thousand times larger.
bool toRealDecimalComma(const QString &text, double &value);

} // namespace TextNumber
