// The mesh that follows the layer interfaces and the frost fronts, and the projection of temperatures from one mesh
// to the next.
#include "frostwork.h"

#include <cmath>

namespace frostcore {

namespace {

constexpr double FRONT_SHIFT = 0.0001; // m, a front pushed off an interface at the first step
// A front that keeps landing on interfaces would loop for ever; far more shifts than interfaces means it cannot move.
constexpr int MAX_SHIFTS = 4 * MAX_SPECIAL;

void addSpecialPoint(double height, Kind kind, int front, int layerBelow)
{
    Work &w = work();
    ++w.specialCount;
    w.spHeight[w.specialCount] = height;
    w.spKind[w.specialCount] = kind;
    w.spFront[w.specialCount] = front;
    w.segLayer[w.specialCount - 1] = layerBelow;
}

// Special points from the base up: interfaces and fronts in height order. False when a front cannot be separated
// from an interface.
bool placeSpecialPoints(long long step)
{
    Work &w = work();
    w.specialCount = 1;
    w.spHeight[1] = 0.0;
    w.spKind[1] = Kind::Interface;
    w.spFront[1] = 0;
    w.lowestFrontPoint = 0;
    int c = 1;
    int f = 1;
    int shifts = 0;
    while (c <= w.layerCount && f <= w.frontCount) {
        Front &front = w.fronts[f];
        const double e = w.interfaces[c + 1] - front.height;
        if (e > SAME_HEIGHT) {
            addSpecialPoint(front.height, Kind::Front, f, c);
            if (w.lowestFrontPoint == 0) {
                w.lowestFrontPoint = w.specialCount;
            }
            ++f;
        } else if (e < -SAME_HEIGHT) {
            addSpecialPoint(w.interfaces[c + 1], Kind::Interface, 0, c);
            ++c;
        } else {
            // The front sits on the interface: move it on along its last displacement (downward at the first
            // step). A displacement too small to leave the interface would never end the walk.
            const bool useDelta = step != 0 && std::fabs(front.delta) > SAME_HEIGHT;
            front.height += useDelta ? front.delta : -FRONT_SHIFT;
            if (++shifts > MAX_SHIFTS) {
                return false;
            }
        }
    }
    // Fronts are removed before they reach the surface, so only interfaces can be left.
    if (f <= w.frontCount) {
        return false;
    }
    while (c <= w.layerCount) {
        addSpecialPoint(w.interfaces[c + 1], Kind::Interface, 0, c);
        ++c;
    }
    // A shift may have pushed a front past its neighbour: no segment may be empty or reversed.
    for (int k = 1; k < w.specialCount; ++k) {
        if (!(w.spHeight[k + 1] > w.spHeight[k])) {
            return false;
        }
    }
    return true;
}

// Interior node counts; the bottom segment takes what the others leave.
bool countNodes()
{
    Work &w = work();
    const int segments = w.specialCount - 1;
    if (segments == 1) {
        w.segCount[1] = w.nodes - 2;
        return w.segCount[1] >= 1;
    }
    long long others = 0;
    for (int k = 2; k <= segments; ++k) {
        const double length = w.spHeight[k + 1] - w.spHeight[k] + SAME_NODE;
        int count;
        if (length < 2.0 * w.dz) {
            const bool betweenInterfaces = w.spKind[k] == Kind::Interface && w.spKind[k + 1] == Kind::Interface;
            count = betweenInterfaces ? 1 : 0;
        } else {
            const double wanted = length / w.dz - 1.0;
            // Anything above the node capacity already makes the mesh impossible.
            count = wanted > MAX_NODES ? MAX_NODES + 1 : static_cast<int>(std::trunc(wanted));
        }
        w.segCount[k] = count;
        others += count;
    }
    const long long bottom = w.nodes - others - w.specialCount;
    if (bottom < 1) {
        return false;
    }
    w.segCount[1] = static_cast<int>(bottom);
    return true;
}

void placeNodes()
{
    Work &w = work();
    int i = 1;
    w.z[1] = 0.0;
    w.spNode[1] = 1;
    for (int k = 1; k < w.specialCount; ++k) {
        const double bottom = w.spHeight[k];
        w.segStep[k] = (w.spHeight[k + 1] - bottom) / (w.segCount[k] + 1);
        for (int l = 1; l <= w.segCount[k]; ++l) {
            ++i;
            w.z[i] = bottom + l * w.segStep[k];
            w.interior[i] = true;
        }
        ++i;
        w.z[i] = w.spHeight[k + 1];
        w.interior[i] = false;
        w.spNode[k + 1] = i;
    }
    w.interior[1] = false;
}

} // namespace

bool remail(long long step)
{
    if (!placeSpecialPoints(step) || !countNodes()) {
        return false;
    }
    placeNodes();
    return true;
}

void reproj(const double *sourceHeights, const double *sourceTemps, int sourceCount)
{
    Work &w = work();
    int j = 1;
    for (int i = 1; i <= w.nodes; ++i) {
        const double zi = w.z[i];
        for (;;) {
            // Past the last source point (a profile short of the surface): keep its temperature.
            if (j >= sourceCount) {
                w.t[i] = sourceTemps[sourceCount];
                break;
            }
            const double next = sourceHeights[j + 1];
            if (zi < next - SAME_NODE) {
                const double span = next - sourceHeights[j];
                w.t[i] = span > 0.0
                             ? sourceTemps[j] + (sourceTemps[j + 1] - sourceTemps[j]) * (zi - sourceHeights[j]) / span
                             : sourceTemps[j + 1];
                break;
            }
            if (std::fabs(zi - next) <= SAME_NODE) {
                w.t[i] = sourceTemps[j + 1];
                ++j;
                break;
            }
            ++j;
        }
    }
    if (w.frontCount > 0) {
        const double frontValue = w.substitute < SUBSTITUTE_LIMIT ? -w.substitute : FREEZING_POINT;
        for (int sp = 2; sp < w.specialCount; ++sp) {
            if (w.spKind[sp] == Kind::Front) {
                w.t[w.spNode[sp]] = frontValue;
            }
        }
    }
}

double segmentDiffusivity(int segment)
{
    const Work &w = work();
    const LayerProps &layer = w.layers[w.segLayer[segment]];
    return w.segState[segment] == FROZEN ? layer.aG : layer.aU;
}

double segmentConductivity(int segment)
{
    const Work &w = work();
    const LayerProps &layer = w.layers[w.segLayer[segment]];
    return w.segState[segment] == FROZEN ? layer.lambdaG : layer.lambdaU;
}

} // namespace frostcore
