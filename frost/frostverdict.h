// The verdict of a frost verification: the reference freezing index Ir of the chosen winter against the atmospheric
// freezing index Ia the structure withstands at its admissible frost quantity.
#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace FrostVerdict {

enum class Outcome { NotNeeded, Verified, NotVerified, Impossible, QpfNotComputable, VerifiedBeyondRun, BeyondRun };

// Where the simulated curves end, for a frost quantity probed beyond them. Qpf and Ia only grow over a run (both are
// cumulated indices): where they rose together all along it, reaching a larger Qpf takes a harder winter, so Ia at
// that Qpf is at least the last point's.
struct RunEnd
{
    bool beyond = false; // the probed Qpf lies past the last simulated one: the pick read nothing
    double qpf = 0.0;    // last simulated Qpf, (degC.day)^1/2
    double ia = 0.0;     // Ia at it, degC.day
    double time = 0.0;   // its time, days
    bool rising = false; // Qpf and Ia never fell along the run: ia bounds Ia from below
};

// The run's end as seen from a probed Qpf, from the series of one run (times, Qpf, Ia).
RunEnd runEnd(const QList<double> &days, const QList<double> &qpf, const QList<double> &iatm, double probedQpf);

// Ia is compared at three decimals, as the page shows it. configPlatForm 2: a platform that does not freeze. qpf is
// the admissible frost quantity ((degC.day)^1/2): a negative one could not be computed, and an Ia read at any other
// frost quantity says nothing of the structure. Past the run's end, Ir at or below the rising curves' last Ia is met
// all the more at the probed Qpf; anything else there cannot be decided.
Outcome outcome(int configPlatForm, double qpf, double ir, double ia, const RunEnd &end = RunEnd());

// What the verification page shows: "stationLine" (station, Ir and sign padded into one line of text), its pieces
// "station", "irText" and "sign" ("<", "≤", "=", ">" or empty), "verdict", "verified" (bool: the good colour),
// "showIa" (bool), "iaText", the Ia label when it is a bound ("Ia ≥ ...", empty otherwise), and "beyond" (bool: the
// probe read nothing, the run ends before it).
QVariantMap texts(int configPlatForm, double qpf, int irType, double ir, const QString &station, double ia,
                  const RunEnd &end = RunEnd(), double probedQpf = 0.0);

} // namespace FrostVerdict
