// Frost fronts: creation where the temperature changes sign, motion by the heat balance across each front (or along
// the zero crossing inside a dry layer), removal, and the frozen or unfrozen state of every segment.
#include "frostwork.h"

#include <algorithm>
#include <cmath>

namespace frostcore {

namespace {

// Both ends of a dry layer are excluded, so a height lying exactly on its bottom or top is
// outside. The early exit relies on the layers being stored from the lowest up.
bool insideDryLayer(double height)
{
    const Work &w = work();
    for (int d = 1; d <= w.dryCount; ++d) {
        if (w.dryBottom[d] >= height) {
            return false;
        }
        if (height < w.dryTop[d]) {
            return true;
        }
    }
    return false;
}

double zeroCrossing(int lowerNode)
{
    const Work &w = work();
    const double z0 = w.z[lowerNode];
    const double z1 = w.z[lowerNode + 1];
    const double t0 = w.tNew[lowerNode];
    const double t1 = w.tNew[lowerNode + 1];
    return z0 + (FREEZING_POINT - t0) * (z0 - z1) / (t0 - t1);
}

// Temperature near a front for its heat balance: this step's, or with front option 1 its mean with the previous
// step's at the same height.
double balanceTemperature(int node)
{
    const Work &w = work();
    if (w.frontOption == 1) {
        return (w.tNew[node] + reprojbis(w.z[node])) / 2.0;
    }
    return w.tNew[node];
}

// qa and qb are the heat flows above and below the front, positive downward; their imbalance
// divided by lv is the velocity, positive upward. With frozen soil above, qa = -20, qb = -5 and lv
// = 1e8 give v = -1.5e-7, so the front sinks. If lv is not positive, or neither side is frozen,
// the front stays put.
void moveActive(Front &front, int sp)
{
    Work &w = work();
    const int n = w.spNode[sp];
    const double lambdaBelow = segmentConductivity(sp - 1);
    const double lambdaAbove = segmentConductivity(sp);
    const double qb = (FREEZING_POINT - balanceTemperature(n - 1)) * lambdaBelow / w.segStep[sp - 1];
    const double qa = (balanceTemperature(n + 1) - FREEZING_POINT) * lambdaAbove / w.segStep[sp];
    const double lv = w.layers[w.segLayer[sp]].lv;
    double v = 0.0;
    if (lv > 0.0) {
        if (w.segState[sp] == FROZEN) {
            v = (qa - qb) / lv;
        } else if (w.segState[sp - 1] == FROZEN) {
            v = (qb - qa) / lv;
        }
    }
    front.velocity = v;
    front.newDelta = v * w.dt;
    front.newHeight = front.height + front.newDelta;
    // Once both flows are computed, the front node receives the opposite of the previous
    // temperature at the front's height, so the mean of the two steps there is zero: -0.4 before
    // gives 0.4 now.
    if (w.frontOption == 1) {
        w.substitute = reprojbis(front.height);
        w.tNew[n] = -w.substitute;
    }
}

// Follows the temperature profile instead of a heat balance, and derives the velocity from the
// displacement. For n = 10 it searches the intervals from nodes 7-8 up to 11-12, and the lowest
// sign change wins.
void moveDry(Front &front, int sp)
{
    Work &w = work();
    const int n = w.spNode[sp];
    const int first = std::max(n - 2, 2);
    const int last = std::min(n + 2, w.nodes);
    for (int j = first; j <= last; ++j) {
        if (w.tNew[j - 1] * w.tNew[j] < 0.0) {
            front.newHeight = zeroCrossing(j - 1);
            front.newDelta = front.newHeight - front.height;
            front.velocity = front.newDelta / w.dt;
            return;
        }
    }
    // Without a crossing the front keeps its height until rmfron drops it, and frontLost forces
    // actukg to recount the states.
    w.frontLost = true;
    front.flag = REMOVE;
    front.newHeight = front.height;
    front.newDelta = front.delta;
}

} // namespace

// Reassigns every flag from the current height, so a REMOVE mark that rmfron has not yet acted on
// is lost here.
void actuks()
{
    Work &w = work();
    if (w.frontCount == 0) {
        return;
    }
    for (int f = 1; f <= w.frontCount; ++f) {
        w.fronts[f].flag = (!w.allWet && insideDryLayer(w.fronts[f].height)) ? DRY : ACTIVE;
    }
}

// Returns false only when the serial number passes MAX_FRONTS. Serials count creations, not
// surviving fronts, so removing fronts does not free any capacity here.
bool apfron()
{
    Work &w = work();
    int first = 2;
    if (w.frontCount > 0) {
        // Below the surface only the top intervals can change sign; a top front that follows a dry layer's zero
        // crossing already stands for that crossing.
        const int below = w.specialCount - 1;
        const bool topIsDryFront = w.spKind[below] == Kind::Front && w.fronts[w.frontCount].flag == DRY;
        if (topIsDryFront) {
            return true;
        }
        first = w.nodes - 1;
    }
    for (int i = first; i <= w.nodes; ++i) {
        const double a = w.tNew[i - 1] - FREEZING_POINT;
        const double b = w.tNew[i] - FREEZING_POINT;
        // Written as a negation so that a NaN temperature also skips the interval.
        if (!(a * b < 0.0 && std::fabs(a) > FRONT_TOLERANCE && std::fabs(b) > FRONT_TOLERANCE)) {
            continue;
        }
        ++w.serialCounter;
        if (w.serialCounter > MAX_FRONTS) {
            return false;
        }
        const double height = zeroCrossing(i - 1);
        Front &front = w.fronts[++w.frontCount];
        front.height = height;
        front.flag = ACTIVE;
        front.serial = w.serialCounter;
        // A new front is treated as having travelled down from the surface, so its displacement is
        // negative.
        front.delta = height - w.surface;
        front.velocity = 0.0;
        front.newHeight = height;
        front.newDelta = front.delta;
        w.remesh = true;
    }
    return true;
}

// Fills only the new positions; the current heights stay valid until rmfron commits them.
void mvfron()
{
    Work &w = work();
    for (int sp = 2; sp < w.specialCount; ++sp) {
        if (w.spKind[sp] != Kind::Front) {
            continue;
        }
        Front &front = w.fronts[w.spFront[sp]];
        if (front.flag >= ACTIVE) {
            moveActive(front, sp);
        } else if (front.flag == DRY) {
            moveDry(front, sp);
        } else {
            front.newHeight = front.height;
            front.newDelta = front.delta;
        }
    }
}

// Needs newHeight set for every front, and fronts ordered from the bottom up.
void rmfron()
{
    Work &w = work();
    bool marked[MAX_FRONTS + 1] = {};
    double below = 0.0;
    for (int k = 1; k <= w.frontCount; ++k) {
        const Front &front = w.fronts[k];
        if (front.flag == REMOVE || front.newHeight <= 0.0 || front.newHeight >= w.surface) {
            marked[k] = true;
        }
        // Two fronts that meet annihilate.
        if (k > 1 && front.newHeight <= below) {
            marked[k] = true;
            marked[k - 1] = true;
        }
        // The comparison is with the immediate neighbour even if that one is marked: new heights
        // 0.5, 0.4, 0.45 remove the first two and keep the third.
        below = front.newHeight;
    }
    int kept = 0;
    for (int k = 1; k <= w.frontCount; ++k) {
        if (marked[k]) {
            continue;
        }
        // Compacting in place is safe for unread entries because kept never overtakes k.
        Front front = w.fronts[k];
        front.height = front.newHeight;
        front.delta = front.newDelta;
        w.fronts[++kept] = front;
    }
    w.frontCount = kept;
}

// Starts from the bottom node and flips the state at each front. The result stands if the surface
// temperature confirms it and no front was lost; a surface exactly at freezing confirms nothing
// and leads to a recount.
void actukg()
{
    Work &w = work();
    const int segments = w.specialCount - 1;
    w.segState[1] = w.t[1] < FREEZING_POINT ? FROZEN : UNFROZEN;
    for (int sp = 2; sp <= segments; ++sp) {
        const int below = w.segState[sp - 1];
        // Subtracting from 3 swaps the two states, which requires their codes to add up to 3.
        w.segState[sp] = w.spKind[sp] == Kind::Front ? 3 - below : below;
    }
    if (w.frontCount == 0) {
        return;
    }
    const double top = w.t[w.nodes];
    const bool agrees = (top < FREEZING_POINT && w.segState[segments] == FROZEN) ||
                        (top > FREEZING_POINT && w.segState[segments] == UNFROZEN);
    if (!w.frontLost && agrees) {
        return;
    }
    // Recount the states from the temperatures, segment by segment above the lowest front.
    for (int k = std::max(w.lowestFrontPoint, 1); k <= segments; ++k) {
        // A front's own node belongs to neither side, so it is left out of the count.
        const int last = w.spKind[k + 1] == Kind::Front ? w.spNode[k + 1] - 1 : w.spNode[k + 1];
        int frozen = 0;
        int unfrozen = 0;
        double lastValue = 0.0;
        for (int n = w.spNode[k] + 1; n <= last; ++n) {
            if (w.t[n] < FREEZING_POINT) {
                ++frozen;
            } else {
                ++unfrozen;
            }
            lastValue = w.t[n];
        }
        // A segment with no node to count, such as one from node 7 to a front at node 8, takes the
        // opposite of the state below.
        if (frozen + unfrozen == 0) {
            w.segState[k] = k > 1 ? 3 - w.segState[k - 1] : w.segState[k];
        } else if (unfrozen < frozen || (frozen == unfrozen && lastValue < FREEZING_POINT)) {
            w.segState[k] = FROZEN;
        } else {
            w.segState[k] = UNFROZEN;
        }
    }
    // A front must separate two different states; one that no longer does is marked for removal.
    for (int sp = 2; sp <= segments; ++sp) {
        if (w.spKind[sp] == Kind::Front && w.segState[sp - 1] == w.segState[sp]) {
            w.fronts[w.spFront[sp]].flag = REMOVE;
        }
    }
}

// Interpolates the previous step's temperatures on the previous mesh: -1 at 0.2 and 1 at 0.4 give
// -0.5 at 0.25. Heights at or above the top node return its value, while those below the first
// node are extrapolated from the lowest interval.
double reprojbis(double height)
{
    const Work &w = work();
    int i = w.nodes;
    while (i > 1 && w.zPrev[i] > height) {
        --i;
    }
    if (i >= w.nodes) {
        return w.tPrev[w.nodes];
    }
    const double span = w.zPrev[i + 1] - w.zPrev[i];
    if (!(span > 0.0)) {
        return w.tPrev[i];
    }
    return w.tPrev[i] + (w.tPrev[i + 1] - w.tPrev[i]) * (height - w.zPrev[i]) / span;
}

} // namespace frostcore
