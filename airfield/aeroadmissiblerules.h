// What the admissible-value fields of an airfield layer take, one rule for the structure page's cells and for the
// project file's reader: a value the layer holds of its own is one its cell would have taken, whether it was typed or
// read. Values are in the units the page shows (the risk in per cent).
#pragma once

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

// The keys of the values a row of a layer of material type matType can show on the structure page of either airfield
// module: the law's constant of each criterion the row offers ("Aucun" and its type's, every one for a free layer),
// the other parameters, and the base-course height of the rating module.
QStringList keysShownFor(const QString &matType);

} // namespace AeroAdmissibleRules
