// The verdict of a frost verification: the reference freezing index Ir of the chosen winter against the atmospheric
// freezing index Ia the structure withstands at its admissible frost quantity.
#pragma once

#include <QString>
#include <QVariantMap>

namespace FrostVerdict {

enum class Outcome { NotNeeded, Verified, NotVerified, Impossible, QpfNotComputable };

// Ia is compared at three decimals, as the page shows it. configPlatForm 2: a platform that does not freeze. qpf is
// the admissible frost quantity ((degC.day)^1/2): a negative one could not be computed, and an Ia read at any other
// frost quantity says nothing of the structure.
Outcome outcome(int configPlatForm, double qpf, double ir, double ia);

// What the verification page shows: "stationLine" (station, Ir and sign padded into one line of text), its pieces
// "station", "irText" and "sign" ("<", "=", ">" or empty), "verdict", "verified" (bool: the good colour), "showIa"
// (bool).
QVariantMap texts(int configPlatForm, double qpf, int irType, double ir, const QString &station, double ia);

} // namespace FrostVerdict
