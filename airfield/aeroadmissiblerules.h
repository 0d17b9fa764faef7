// What the admissible-value fields of an airfield layer take, one rule for the structure page's cells and for the
// project file's reader: a value the layer holds of its own is one its cell would have taken, whether it was typed or
// read. Values are in the units the page shows (the risk in per cent).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace AeroAdmissibleRules {

// Why the cell of key refuses value (in page units), with typed standing for the value in the sentence ("0,001 est
// hors de l'intervalle [0,1 ; 10]..."); empty when the value is within what the cell takes. The coefficients of the
// damage law take only the values in which it means something.
QString rangeRefusal(const QString &key, double value, const QString &typed);

// Whether the project file, which writes every real with six significant digits, gives value back as it is held.
bool fileKeeps(double value);
constexpr int FILE_DIGITS = 6;
// What the project file gives value back as.
double fileValue(double value);

// The value a field shows for the value a layer holds (the risk in per cent), and back.
double pageValue(const QString &key, double held);
double heldValue(const QString &key, double page);

// The criteria the criterion list of a row offers, for a layer of material type matType (freeLayer: a layer bound to
// no library material, "Autre"): "Aucun" and its type's criterion, every one for a free layer, but only criteria the
// aircraft damage counts. The tensile stress of a bound layer has no damage law under aircraft: offered, it would
// stop every calculation it takes part in.
QList<int> criteriaOffered(const QString &matType, bool freeLayer);
// Whether the damage under aircraft counts a criterion (0, "Aucun", counts nothing and stops nothing).
bool criterionComputes(int critere);

// The keys of the admissible-value fields a row with criterion critere shows on the structure page: in the rating
// module (rating) the risk and the base-course height Hs; in the design module the risk, the law's constant of the
// criterion (Sigma6 for a tensile stress, A for a vertical strain, else Epsi6), MUnB, Sh, Sn, Kr, Ks and Kd, never Hs.
QStringList keysShown(int critere, bool rating);
// The keys a row of a layer of material type matType can show in that module, whichever criterion its list offers is
// chosen: the values such a layer may hold of its own, typed or read. One rule for the page and the project file's
// reader, so that a layer never holds a value of its own that its row cannot show or change.
QStringList keysShownFor(const QString &matType, bool freeLayer, bool rating);

} // namespace AeroAdmissibleRules
