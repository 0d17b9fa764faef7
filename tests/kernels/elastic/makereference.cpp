// Writes the kernel tests' data: for every case, the structure, the load radius, the radial distances and the
// calculation points, then the independent solution at every radial distance and point (layeredreference.h), and
// with "pin" also the kernel's own answer as the library built beside this program gives it, to keep the values
// that a change of the kernel must not spoil.
//   makereference reference > data/reference.txt
//   makereference pin > data/pinned.txt
//   makereference kept data/reference.txt data/pinned.txt > data/kept.txt
// The last one takes the cases and their solution from the files already written and adds the kernel's answers: what
// a change of the kernel's integration must keep to 1e-8 of the pressure or bring closer to the solution.
// The solution takes a few minutes: points a few millimetres deep integrate far out in the transform parameter.
#include "elastcore.h"
#include "layeredreference.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Builds lists of layered structures with load radius, radial distances and points, and prints
// each as a text record. A case from the built-in lists goes through `write`, which solves it with
// `LayeredReference` and, for pin, also runs `kernel`. A case read back by `readStored` goes
// through `writeKept`, which repeats its solution lines and runs only `kernel`. Everything printed
// shares one order, radial distance outside and point inside, with points numbered through the
// layers from the top down. The index arithmetic in `kernel` and both writers relies on that
// order.
struct CaseLayer
{
    double thickness, modulus, poisson;
    // Describes the interface under this layer, so the last layer has none: `kernel` passes 0 for
    // it whatever is stored.
    int code;
    // Measured from the surface, not from the top of the layer. A depth on an interface belongs to
    // the layer that lists it, so listing it in both layers gives the values on both sides.
    std::vector<double> depths;
};

struct Case
{
    // Also the key by which the kept mode drops repeated cases, so two different cases must not
    // share a name.
    std::string name;
    double loadRadius;
    // From the surface down; the last one is the half-space, written with thickness 0.
    std::vector<CaseLayer> layers;
    std::vector<double> radii;
};

constexpr double TWIN_A = 0.125; // standard twin: 0.125 m at 0.662 MPa, centres 0.375 m apart
// Under one wheel, midway between the two (0.375 / 2) and under the other, each as a distance from
// the axis of a single load.
const std::vector<double> TWIN_RADII = {0.0, 0.1875, 0.375};

std::vector<double> times(std::vector<double> v, double f)
{
    for (double &x : v) {
        x *= f;
    }
    return v;
}

// Calculation points as the road calculations place them: top and bottom of every layer (or fifteen equal steps
// through it), the top of the platform.
std::vector<CaseLayer> roadTable(const std::vector<CaseLayer> &layers, int perLayer)
{
    // Works on a copy, so the shared structure constants keep their empty depth lists.
    std::vector<CaseLayer> out = layers;
    double top = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        out[i].depths.clear();
        // The platform gets a single point, at the depth where the layer above ended; a structure
        // of one layer gets depth 0.
        if (i + 1 == out.size()) {
            out[i].depths.push_back(top);
            break;
        }
        // `perLayer` must be at least 2, as 1 would divide by zero. Fifteen points make fourteen
        // steps: 0.06 m gives steps of about 4.3 mm.
        const double step = out[i].thickness / (perLayer - 1);
        double depth = top;
        for (int k = 0; k < perLayer - 1; ++k) {
            out[i].depths.push_back(depth);
            depth += step;
        }
        out[i].depths.push_back(perLayer == 2 ? top + out[i].thickness : depth);
        // The next layer starts from the very value stored as this bottom, so both sides of an
        // interface carry the same depth to the last bit, even when it is a sum of fourteen
        // rounded steps. BITUMINOUS with two points gives 0 and 0.06, 0.06 and 0.16, 0.16 and
        // 0.28, then 0.28.
        top = perLayer == 2 ? top + out[i].thickness : depth;
    }
    return out;
}

// Interfaces lie at 0.15 m and 0.75 m; depths chosen for these layers have to fit those bounds.
const std::vector<CaseLayer> PUBLISHED = {{0.150, 3000, 0.30, 1, {}}, {0.600, 200, 0.35, 1, {}}, {0, 40, 0.40, 0, {}}};

// Each list goes to its layer unchecked: 0.15 in `top` asks for the underside of the first layer,
// in `middle` for the upper side of the second. An empty list leaves a layer without points.
std::vector<CaseLayer> published(std::vector<double> top, std::vector<double> middle, std::vector<double> bottom)
{
    std::vector<CaseLayer> l = PUBLISHED;
    l[0].depths = top;
    l[1].depths = middle;
    l[2].depths = bottom;
    return l;
}

// Structures a designer meets, as the road calculation states them (interfaces 0 sliding, 1 bonded, 2 semi-bonded).
const std::vector<CaseLayer> BITUMINOUS = {
    {0.06, 5400, 0.35, 1, {}}, {0.10, 9300, 0.35, 1, {}}, {0.12, 9300, 0.35, 1, {}}, {0, 50, 0.35, 0, {}}};
const std::vector<CaseLayer> THICK_BITUMINOUS = {
    {0.08, 5400, 0.35, 1, {}}, {0.14, 9300, 0.35, 1, {}}, {0.14, 9300, 0.35, 1, {}}, {0, 120, 0.35, 0, {}}};
// The one structure here with a semi-bonded interface, so the one for which `write` solves twice.
const std::vector<CaseLayer> SEMI_RIGID = {
    {0.08, 5400, 0.35, 2, {}}, {0.20, 23000, 0.25, 1, {}}, {0.20, 23000, 0.25, 0, {}}, {0, 50, 0.35, 0, {}}};
const std::vector<CaseLayer> FLEXIBLE = {{0.06, 5400, 0.35, 1, {}}, {0.30, 400, 0.35, 1, {}}, {0, 50, 0.35, 0, {}}};
const std::vector<CaseLayer> GRANULAR = {{0.35, 200, 0.35, 1, {}}, {0, 50, 0.35, 0, {}}};
// Carries its surface point already and is used without `roadTable`.
const std::vector<CaseLayer> PLATFORM = {{0, 50, 0.35, 0, {0.0}}};

std::vector<Case> referenceCases()
{
    std::vector<Case> cases;
    const double a = 0.15;
    // Homogeneous half-space on and off the load, inside and outside its edge, out to 12 load radii.
    const std::vector<double> halfSpaceRadii = times({0, 0.5, 0.9, 1, 1.1, 1.5, 2, 3, 4, 6, 8, 12}, a);
    cases.push_back({"half-space surface, one layer", a, {{0, 1000, 0.35, 0, {0.0}}}, halfSpaceRadii});
    // Two bonded layers of the same material are the same half-space as in the case before, so the
    // solution is the same while the layered form of the input is exercised.
    cases.push_back(
        {"half-space surface, two layers", a, {{0.5, 1000, 0.35, 1, {0.0}}, {0, 1000, 0.35, 0, {}}}, halfSpaceRadii});
    cases.push_back({"half-space near the surface with deep points",
                     a,
                     {{0.5, 1000, 0.35, 1, {0.0, 0.002, 0.005, 0.01, 0.02}}, {0, 1000, 0.35, 0, {0.5, 0.8}}},
                     halfSpaceRadii});
    cases.push_back({"half-space 5 mm deep, one layer", a, {{0, 1000, 0.35, 0, {0.005}}}, halfSpaceRadii});
    // Deflection basins, as a falling-weight deflectometer records them.
    const std::vector<double> basin = {0, 0.2, 0.3, 0.45, 0.6, 0.9, 1.2, 1.5, 1.8};
    cases.push_back({"three layers, basin", a, published({0.0}, {}, {}), basin});
    std::vector<double> mixedRadii = basin;
    // Puts the load's edge, 0.15 m, between 0 and 0.2, which keeps the distances ascending.
    mixedRadii.insert(mixedRadii.begin() + 1, a);
    cases.push_back({"three layers, basin with depths", a,
                     published({0.0, 0.002, 0.01, 0.1, 0.15}, {0.15, 0.5, 0.75}, {0.75, 1.0}), mixedRadii});
    cases.push_back(
        {"near-homogeneous two layers, basin", a, {{0.2, 300, 0.35, 1, {0.0}}, {0, 250, 0.35, 0, {}}}, basin});
    // The interface at 0.16 m slides, so radial stress and displacement may jump across it; the
    // depth is listed in both layers to record each side.
    cases.push_back({"thin bituminous, standard twin, near the surface",
                     TWIN_A,
                     {{0.06, 7000, 0.35, 1, {0.0, 0.0036, 0.0086, 0.021, 0.06}},
                      {0.10, 11000, 0.35, 0, {0.06, 0.16}},
                      {0.20, 3000, 0.25, 1, {0.16, 0.36}},
                      {0, 50, 0.35, 0, {0.36, 0.7}}},
                     TWIN_RADII});
    cases.push_back({"unsurfaced granular, standard twin", TWIN_A, roadTable(GRANULAR, 2), TWIN_RADII});
    cases.push_back({"bare platform, standard twin", TWIN_A, PLATFORM, TWIN_RADII});
    cases.push_back({"airfield, out to 10 m",
                     0.25,
                     {{0.08, 5400, 0.35, 1, {0.0, 0.08}},
                      {0.16, 9300, 0.35, 1, {0.08, 0.24}},
                      {0.30, 200, 0.35, 1, {0.24, 0.54}},
                      {0, 50, 0.35, 0, {0.54}}},
                     {0, 0.25, 0.5, 1, 2, 3.5, 5, 7.5, 10}});
    return cases;
}

std::vector<Case> pinnedCases()
{
    std::vector<Case> cases;
    cases.push_back({"published three layers", 0.15, published({0.0, 0.1, 0.15}, {0.5, 0.75}, {1.0}), {0.0, 0.15}});
    cases.push_back({"published twin", 0.15, roadTable(PUBLISHED, 2), {0.0, 0.15, 0.3}});
    // Repeats one distance of the case before on its own, so the kernel is also called with a
    // single radial distance.
    cases.push_back({"published twin midway", 0.15, roadTable(PUBLISHED, 2), {0.15}});
    cases.push_back({"worked half-space",
                     0.15,
                     {{0.5, 1000, 0.35, 1, {0.0, 0.05, 0.15, 0.3, 0.5}}, {0, 1000, 0.35, 0, {0.5, 0.8}}},
                     {0.0, 0.075, 0.12, 0.225, 0.3, 0.375}});
    cases.push_back({"worked one layer", 0.15, {{0, 1000, 0.35, 0, {0.2}}}, {0.0, 0.1, 0.3}});
    cases.push_back({"worked one layer, deep point", 0.15, {{0, 1000, 0.35, 0, {1.2}}}, {0.0, 0.1, 0.3}});
    cases.push_back({"bituminous, standard twin", TWIN_A, roadTable(BITUMINOUS, 2), TWIN_RADII});
    cases.push_back({"thick bituminous, standard twin", TWIN_A, roadTable(THICK_BITUMINOUS, 2), TWIN_RADII});
    cases.push_back({"semi-rigid, standard twin", TWIN_A, roadTable(SEMI_RIGID, 2), TWIN_RADII});
    cases.push_back({"flexible, standard twin", TWIN_A, roadTable(FLEXIBLE, 2), TWIN_RADII});
    cases.push_back({"unsurfaced granular, standard twin", TWIN_A, roadTable(GRANULAR, 2), TWIN_RADII});
    cases.push_back({"bare platform, standard twin", TWIN_A, PLATFORM, TWIN_RADII});
    // Fifteen depths use up the columns of the kernel's table: 5 + 15 = 20. The case has 3 * 15 +
    // 1 = 46 points.
    cases.push_back({"bituminous, standard twin, fifteen points", TWIN_A, roadTable(BITUMINOUS, 15), TWIN_RADII});
    return cases;
}

// The kernel's answer for a case: 4 stresses and displacement values 0, 1 and 2 per radial distance and point.
std::vector<double> kernel(const Case &c)
{
    const int rows = ELASTCORE_TABLE_ROWS;
    // Column-major, one row per layer: columns 0 to 4 hold thickness, modulus, Poisson's ratio,
    // interface code and number of depths, the rest the depths. A case may therefore have at most
    // `rows` layers and 15 depths in a layer.
    std::vector<double> table(rows * 20, 0.0);
    int points = 0;
    for (size_t i = 0; i < c.layers.size(); ++i) {
        const CaseLayer &l = c.layers[i];
        const bool last = i + 1 == c.layers.size();
        // The stored 0 would read as a layer of no thickness; the half-space goes in as an
        // extremely thick one.
        table[0 * rows + i] = last ? 99999999.0 : l.thickness;
        table[1 * rows + i] = l.modulus;
        table[2 * rows + i] = l.poisson;
        table[3 * rows + i] = last ? 0.0 : l.code;
        table[4 * rows + i] = static_cast<double>(l.depths.size());
        for (size_t j = 0; j < l.depths.size(); ++j) {
            table[(5 + j) * rows + i] = l.depths[j];
        }
        points += static_cast<int>(l.depths.size());
    }
    const int nr = static_cast<int>(c.radii.size());
    // A one-layer call works with one extra point, so the arrays need room for it although it is
    // not read back. The bare platform at three distances takes 4 * 3 * 2 = 24 stresses, of which
    // the first 12 are used.
    const int computed = points + (c.layers.size() == 1 ? 1 : 0);
    // The zeros matter: the stress array also carries spring compliances into the call, and no
    // case here has any.
    std::vector<double> stresses(4 * nr * computed), scratch(6 * nr * computed);
    std::vector<double> displacements(6 * nr * computed), scratch2(6 * nr * computed);
    // The call takes plain pointers, and `c` is const, so it gets local copies.
    std::vector<double> radii = c.radii;
    double a = c.loadRadius;
    int nc = static_cast<int>(c.layers.size());
    int count = nr;
    NOYAU5(stresses.data(), scratch.data(), displacements.data(), scratch2.data(), table.data(), radii.data(), &a, &nc,
           &count);
    std::vector<double> out;
    for (int k = 0; k < nr; ++k) {
        for (int p = 0; p < points; ++p) {
            for (int v = 0; v < 4; ++v) {
                // Results are packed by `points`, not by `computed`. With 5 points, distance 1 and
                // point 2 start at stress 4 * 7 = 28 and displacement 6 * 7 = 42, and land at 7 *
                // 7 = 49 in `out`.
                out.push_back(stresses[4 * (k * points + p) + v]);
            }
            for (int v = 0; v < 3; ++v) {
                out.push_back(displacements[6 * (k * points + p) + v]);
            }
        }
    }
    return out;
}

void write(const Case &c, bool pin)
{
    // Seventeen significant digits bring a double back exactly, so `readStored` recovers the very
    // inputs written here.
    std::printf("case %s\nload %.17g\n", c.name.c_str(), c.loadRadius);
    std::vector<LayeredReference::Layer> layers;
    std::vector<LayeredReference::Point> points;
    for (size_t i = 0; i < c.layers.size(); ++i) {
        const CaseLayer &l = c.layers[i];
        std::printf("layer %.17g %.17g %.17g %d", l.thickness, l.modulus, l.poisson, l.code);
        for (double d : l.depths) {
            std::printf(" %.17g", d);
            // Keeps the layer with the depth, since the depth alone cannot tell which side of an
            // interface is meant.
            points.push_back({static_cast<int>(i), d});
        }
        std::printf("\n");
        layers.push_back({l.thickness, l.modulus, l.poisson, l.code});
    }
    std::printf("radii");
    for (double r : c.radii) {
        std::printf(" %.17g", r);
    }
    std::printf("\n");

    // A semi-bonded interface is the mean of the structure with it sliding and with it bonded.
    bool semiBonded = false;
    for (const auto &l : layers) {
        semiBonded = semiBonded || l.code == 2;
    }
    // Solves the whole structure with each semi-bonded interface replaced by `semiCode`; codes 0
    // and 1 stay. Several semi-bonded interfaces would switch together, not in every combination.
    // The result is indexed by point, then by radial distance.
    auto solve = [&](int semiCode) {
        std::vector<LayeredReference::Layer> effective = layers;
        for (auto &l : effective) {
            l.code = l.code == 2 ? semiCode : l.code;
        }
        // Shared by the jobs through a reference, so it must outlive them: every batch is
        // collected before this function returns.
        const LayeredReference reference(effective, c.loadRadius);
        // Four points at a time: the machine is shared.
        std::vector<std::vector<LayeredReference::Response>> byPoint;
        for (size_t first = 0; first < points.size(); first += 4) {
            std::vector<std::future<std::vector<LayeredReference::Response>>> jobs;
            for (size_t p = first; p < std::min(points.size(), first + 4); ++p) {
                // Copied into the job, because this variable ends with the loop pass while the job
                // may still be running.
                const LayeredReference::Point point = points[p];
                jobs.push_back(
                    std::async(std::launch::async, [&reference, point, &c] { return reference.at(point, c.radii); }));
            }
            for (auto &j : jobs) {
                // Collected in launch order, whichever job ends first, so `byPoint[p]` stays the
                // answer for `points[p]`. Ten points run as batches of 4, 4 and 2.
                byPoint.push_back(j.get());
            }
        }
        return byPoint;
    };
    auto byPoint = solve(0);
    if (semiBonded) {
        const auto bonded = solve(1);
        for (size_t p = 0; p < byPoint.size(); ++p) {
            for (size_t k = 0; k < c.radii.size(); ++k) {
                // A reference, so the mean replaces the sliding solution in place and the printing
                // below needs no second path.
                LayeredReference::Response &s = byPoint[p][k];
                const LayeredReference::Response &b = bonded[p][k];
                s = {(s.sigmaR + b.sigmaR) / 2,
                     (s.sigmaTheta + b.sigmaTheta) / 2,
                     (s.sigmaZ + b.sigmaZ) / 2,
                     (s.tauRZ + b.tauRZ) / 2,
                     (s.u + b.u) / 2,
                     (s.w + b.w) / 2,
                     (s.curvature + b.curvature) / 2};
            }
        }
    }
    // The kernel gets the case as stated, code 2 included; only the independent solution is split
    // into sliding and bonded.
    const std::vector<double> pinned = pin ? kernel(c) : std::vector<double>();
    for (size_t k = 0; k < c.radii.size(); ++k) {
        for (size_t p = 0; p < points.size(); ++p) {
            const LayeredReference::Response &r = byPoint[p][k];
            std::printf("ref %zu %zu %.17g %.17g %.17g %.17g %.17g %.17g %.17g\n", k, p, r.sigmaR, r.sigmaTheta,
                        r.sigmaZ, r.tauRZ, r.u, r.w, r.curvature);
            if (pin) {
                // Seven values per point in the order `kernel` packs them, while `byPoint` has its
                // indices the other way round.
                const double *v = pinned.data() + 7 * (k * points.size() + p);
                std::printf("pin %zu %zu %.17g %.17g %.17g %.17g %.17g %.17g %.17g\n", k, p, v[0], v[1], v[2], v[3],
                            v[4], v[5], v[6]);
            }
        }
    }
    std::printf("end\n");
    // Lets finished cases show in the output while the next, slow one is being solved.
    std::fflush(stdout);
}

// The cases of a data file with their solution lines as written; false when the file cannot be read.
struct StoredCase
{
    Case c;
    // Kept as text, in file order, so that the digits are repeated unchanged.
    std::vector<std::string> solution;
};

// Appends to `out`, so several files can be gathered in one list. Lines with other keys, such as
// comments and pin lines, are passed over.
bool readStored(const char *path, std::vector<StoredCase> &out)
{
    std::ifstream in(path);
    if (!in) {
        return false;
    }
    std::string line;
    StoredCase current;
    while (std::getline(in, line)) {
        std::istringstream items(line);
        std::string key;
        items >> key;
        if (key == "case") {
            // Starts afresh; otherwise the layers, distances and solution lines of the case before
            // would pile up in this one.
            current = StoredCase();
            // Takes the rest of the line after "case ", since names contain spaces and `>>` would
            // stop at the first.
            current.c.name = line.substr(5);
        } else if (key == "load") {
            items >> current.c.loadRadius;
        } else if (key == "layer") {
            CaseLayer l{};
            items >> l.thickness >> l.modulus >> l.poisson >> l.code;
            double depth;
            // Runs until the line is used up; a layer without depths simply keeps an empty list.
            while (items >> depth) {
                l.depths.push_back(depth);
            }
            current.c.layers.push_back(l);
        } else if (key == "radii") {
            double r;
            while (items >> r) {
                current.c.radii.push_back(r);
            }
        } else if (key == "ref") {
            current.solution.push_back(line);
        } else if (key == "end") {
            // A case counts only once its end line is reached, so one cut short is not stored.
            out.push_back(current);
        }
    }
    return true;
}

// Needs one solution line per distance and point, in the order `write` prints them, because they
// are picked by position.
void writeKept(const StoredCase &stored)
{
    const Case &c = stored.c;
    std::printf("case %s\nload %.17g\n", c.name.c_str(), c.loadRadius);
    size_t points = 0;
    for (const CaseLayer &l : c.layers) {
        std::printf("layer %.17g %.17g %.17g %d", l.thickness, l.modulus, l.poisson, l.code);
        for (double d : l.depths) {
            std::printf(" %.17g", d);
        }
        std::printf("\n");
        points += l.depths.size();
    }
    std::printf("radii");
    for (double r : c.radii) {
        std::printf(" %.17g", r);
    }
    std::printf("\n");
    // Computed anew by the library in use; pin lines in the files read play no part.
    const std::vector<double> kept = kernel(c);
    for (size_t k = 0; k < c.radii.size(); ++k) {
        for (size_t p = 0; p < points; ++p) {
            std::printf("%s\n", stored.solution[k * points + p].c_str());
            const double *v = kept.data() + 7 * (k * points + p);
            std::printf("pin %zu %zu %.17g %.17g %.17g %.17g %.17g %.17g %.17g\n", k, p, v[0], v[1], v[2], v[3], v[4],
                        v[5], v[6]);
        }
    }
    std::printf("end\n");
}

} // namespace

int main(int argc, char **argv)
{
    // "kept" with any other number of arguments falls through to the usage message.
    if (argc == 4 && std::strcmp(argv[1], "kept") == 0) {
        std::vector<StoredCase> stored;
        // The order of reading decides which copy of a repeated case is kept: the first file's, as
        // the loop below takes the first of each name.
        if (!readStored(argv[2], stored) || !readStored(argv[3], stored)) {
            std::fprintf(stderr, "cannot read %s or %s\n", argv[2], argv[3]);
            return 1;
        }
        std::printf("# Written by tests/kernels/elastic/makereference kept: the cases of reference.txt and pinned.txt\n"
                    "# with their independent solution (ref) and the kernel's answer when written (pin), as there.\n");
        std::vector<std::string> written;
        for (const StoredCase &c : stored) {
            // Both files hold some of the same cases: each once.
            if (std::find(written.begin(), written.end(), c.c.name) == written.end()) {
                writeKept(c);
                written.push_back(c.c.name);
            }
        }
        return 0;
    }
    const bool pin = argc > 1 && std::strcmp(argv[1], "pin") == 0;
    // The count is tested first, so `argv[1]` is not compared when it is absent.
    if (argc < 2 || (!pin && std::strcmp(argv[1], "reference") != 0)) {
        std::fprintf(stderr, "usage: %s reference|pin, or %s kept <reference file> <pinned file>\n", argv[0], argv[0]);
        return 2;
    }
    std::printf("# Written by tests/kernels/elastic/makereference %s.\n", argv[1]);
    std::printf("# ref k p: the independent layered solution (layeredreference.h) at radial distance k and point p,\n"
                "#   unit pressure, compression positive: sigma r, sigma theta, sigma z, tau rz, u, w (m per MPa) and\n"
                "#   (dw/dr) / r, on the axis d2w/dr2 (1/m per MPa).\n");
    if (pin) {
        std::printf("# pin k p: the kernel's answer when the values were pinned: its 4 stresses and displacement\n"
                    "#   values 0, 1 and 2.\n");
    }
    for (const Case &c : pin ? pinnedCases() : referenceCases()) {
        write(c, pin);
    }
    return 0;
}
