// The admissible-value inputs a layer takes from its library material, the same in every module: the fatigue law of
// a bituminous or bound material, the platform strain law of an unbound one, and the calibration coefficients, each
// taken only when the library gives a usable number for it.
#pragma once

#include "noticewords.h"

class AVStdRoad;
class Layer;
class Material;
class MaterialDB;
class QString;

namespace LibraryValues {

// NE from which an unbound material's strain law takes its high-traffic constant.
constexpr double HIGH_TRAFFIC_NE = 250000.0;
// Kd of a bound material whose library gives none.
constexpr double DEFAULT_KD = 1.0;

// The criterion a layer of this material type is checked on, by what fails first in it: 1 the tensile strain of a
// bituminous material, 2 the tensile stress of a bound one, 3 the vertical strain of an unbound material or the
// platform; 0 for a type without a criterion.
int criterionOfType(const QString &type);

// Takes the material's values onto the record, by the material's type; layerModulus (MPa) is the layer's modulus at
// its own temperature and frequency. A value the library marks missing leaves the record's value as it was.
void take(AVStdRoad &av, const Material &material, double layerModulus);

// The same on a layer's own record, but for the values typed on the layer (Layer::isTyped), which stay; a layer without
// a library material only takes its modulus as ETF.
void takeOnLayer(Layer *layer, const Material *material);

// The road-list material a layer names by library, number and name, or the one it holds; null for a free layer or
// when the loaded libraries no longer hold that material.
const Material *roadMaterialOf(const Layer *layer, const MaterialDB *db);

// Whether the layer's modulus is read at its temperature and frequency: only a library bituminous material's is.
// Any other layer carries both unused, so neither the page nor the note shows them.
bool hasThermalValues(const Layer *layer);

// Whether the S_h of a layer checked on that criterion is the spread of the base-course height (AVStdRoad::calcSh of
// the height its record holds) rather than a value of its own: for every strain-criterion layer while S_h is
// automatic, and always for a library bituminous material, whose library gives no S_h.
bool shFromBaseCourse(const Layer &layer, int criterion, bool automatic);

// A layer without frost material is still a layer the frost calculation conducts heat through, and it refuses a zero
// density or conductivity: such a layer has the values of an ordinary soil and no frost category, until the user
// chooses one or types others.
void takeSoilThermalValues(Layer &layer);
bool hasSoilThermalValues(const Layer &layer);

// The settings of an admissible value that belong to the layer's place in the pavement and its traffic, not to its
// material: a layer that takes the place of another, or takes another material on either page, keeps them, so that
// its value is calculated again as it was before.
struct TrafficSettings
{
    bool checked = false;
    double cam = 0.0;
    double risk = 0.0;
    double ne = 0.0;
    double ks = 0.0;
    double hs = 0.0; // m
    int rf = 0;
    double sh = 0.0; // m
};
TrafficSettings trafficSettingsOf(const AVStdRoad &from);
void keepTrafficSettings(AVStdRoad &to, const TrafficSettings &from);

// Whether a layer of material type `from` (a free layer's, of no class, known by the criterion `fromCriterion` of its
// value) and a material of type `to` are of one class: CAM and risk are set per class of material, so a layer keeps
// its traffic settings only for a material of its own class, and takes a new layer's otherwise.
bool sameClass(const QString &from, int fromCriterion, const QString &to);
// A layer's value record given a material of type `to`: reset to its defaults, keeping `traffic` when the layer was of
// the same class. Returns the words that say what it did not keep (empty when the layer kept them, or had none set);
// `fromCriterion` is the criterion the layer was checked on, which says which settings it had.
NoticeWords takeTrafficSettings(AVStdRoad &av, const TrafficSettings &traffic, bool sameClass, const QString &fromName,
                                const QString &toName, int fromCriterion);
// The words that say which settings of `before` a layer's value no longer holds in `now`, once the layer `fromName`
// took the material `toName` of another class: its ticked box, and those of CAM, risk, NE and Ks that the
// admissible-values page gives a layer of criterion `criterion` and that were set. Empty when it lost none.
NoticeWords settingsNotKept(const TrafficSettings &before, int criterion, const TrafficSettings &now,
                            const QString &fromName, const QString &toName);
// Ks as the admissible-values page's list names it ("1/1,2", "1/1,1", "1/1,065", "1"), or its number when it is none of
// the list's.
NoticeWords ksWords(double ks);

} // namespace LibraryValues
