// The verdict of a frost verification: the reference freezing index Ir of the chosen winter against the atmospheric
// freezing index Ia the structure withstands at its admissible frost quantity.
#pragma once

#include <QString>
#include <QVariantMap>

namespace FrostVerdict {

enum class Outcome { NotNeeded, Verified, NotVerified, Impossible };

// Ia is compared at three decimals, as the page shows it. configPlatForm 2: a platform that does not freeze.
Outcome outcome(int configPlatForm, double ir, double ia);

// What the verification page shows: "stationLine", "verdict", "verified" (bool: the good colour), "showIa" (bool).
QVariantMap texts(int configPlatForm, int irType, double ir, const QString &station, double ia);

} // namespace FrostVerdict
