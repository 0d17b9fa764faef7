// What each value of the mechanical part of a road project file may be: the rule of the cell or the list that takes it
// on the structure, load, traffic and admissible-value pages, with 0 where a record holds 0 for a value not given yet,
// and, for a value no cell takes, the rule its calculation needs to mean something. A section holding another value is
// refused with the key, the layer, the value and what it must be; the writers, which read back what they would write,
// refuse to write it.
#pragma once

#include "mechsectiondata.h"

#include <QString>

namespace MechSectionRules {

// The first value of the section that breaks its rule, named; empty when every value keeps it.
QString refusal(const MechSectionData &data);

// The parts of it: the integer columns of the layer blocks (library number, material number, interface), the load,
// the traffic, the automatic-Sh flag and the admissible-value blocks.
QString layerRefusal(const QVector<MechLayerRecord> &layers);
QString loadRefusal(const QVector<MechKeyValue> &load);
QString trafficRefusal(const QVector<MechKeyValue> &traffic);
QString admissibleRefusal(const QVector<QVector<MechKeyValue>> &blocks);

} // namespace MechSectionRules
