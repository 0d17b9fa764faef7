// What the values of the airfield project file's own keys may be, beyond being numbers: the rule of the cell or list
// that takes each on the airfield pages. The reader refuses a section holding another value, naming the key, the layer
// and the value and what it must be; the writer, which reads back what it writes, refuses to write it.
#pragma once

#include "aeromechsection.h"

#include <QString>

namespace AeroSectionRules {

// The calculation period the traffic page takes, in whole years.
constexpr int MIN_PERIOD = 1;
constexpr int MAX_PERIOD = 200;
// The foundations the structure page's list offers: gnt1/gnt1, gnt1/gnt2, gnt2/gnt2.
constexpr int FOUNDATION_KINDS = 3;

// The first value of data that breaks its rule: the period, the foundation, a layer's library, material or interface
// number; empty when there is none.
QString refusal(const AeroSectionData &data);

// The words that refuse a flag (a check box, a two-state switch) other than 0 or 1, given as value for key.
QString flagRefusal(const QString &key, const QString &value);

} // namespace AeroSectionRules
