// Gauss-Legendre rules and the integration intervals of the Hankel integrals. Nodes, weights and bounds are the
// single-precision values used in double arithmetic, so that every build integrates over exactly the same points.
#include "elastcore.h"

namespace {

constexpr int TABLE = 16;
constexpr int INTERVALS = 42;

constexpr float NODES_12[6] = {0.12523341f, 0.3678315f, 0.58731794f, 0.76990265f, 0.9041173f, 0.98156065f};
constexpr float WEIGHTS_12[6] = {0.24914704f, 0.23349254f, 0.20316742f, 0.16007833f, 0.10693933f, 0.04717534f};
constexpr float NODES_16[8] = {0.09501251f, 0.28160354f, 0.45801678f, 0.61787623f,
                               0.7554044f,  0.8656312f,  0.944575f,   0.9894009f};
constexpr float WEIGHTS_16[8] = {0.1894506f,  0.18260342f, 0.16915652f,  0.14959599f,
                                 0.12462897f, 0.09515851f, 0.062253524f, 0.027152458f};

// Bounds in units of m times the load radius: fine steps where the load factor J1(m a) varies fastest, the zeros of
// J0 and J1 near the start, then every third zero of J0 from the fifth to the forty-fourth.
constexpr float BOUNDS[INTERVALS] = {
    0.1f,       0.2f,       0.3f,       0.4f,       0.5f,       0.6f,      0.7f,      0.8f,       0.9f,
    1.0f,       1.2f,       1.4f,       1.6f,       1.8f,       2.0f,      2.2f,      2.4048257f, 2.6f,
    2.8f,       3.0f,       3.2f,       3.4f,       3.6f,       3.831706f, 4.2f,      4.6f,       5.0f,
    5.520078f,  14.930918f, 24.352472f, 33.77582f,  43.19979f,  52.62405f, 62.04847f, 71.472984f, 80.89755f,
    90.322174f, 99.74682f,  109.17149f, 118.59618f, 128.02087f, 137.44559f};

// Fills column n (1-based) of the 16 x 16 tables with the symmetric n-point rule, nodes ascending.
void fillRule(double *nodes, double *weights, int n, const float *positiveNodes, const float *positiveWeights)
{
    const int half = n / 2;
    double *x = nodes + (n - 1) * TABLE;
    double *w = weights + (n - 1) * TABLE;
    for (int g = 0; g < half; ++g) {
        const int outer = half - 1 - g;
        x[g] = -static_cast<double>(positiveNodes[outer]);
        w[g] = static_cast<double>(positiveWeights[outer]);
        x[half + g] = static_cast<double>(positiveNodes[g]);
        w[half + g] = static_cast<double>(positiveWeights[g]);
    }
}

} // namespace

extern "C" {

ELASTCORE_EXPORT void binitt_(double *nodes, double *weights, double *bounds) noexcept
{
    for (int v = 0; v < TABLE * TABLE; ++v) {
        nodes[v] = 0.0;
        weights[v] = 0.0;
    }
    fillRule(nodes, weights, 12, NODES_12, WEIGHTS_12);
    fillRule(nodes, weights, 16, NODES_16, WEIGHTS_16);
    for (int k = 0; k < INTERVALS; ++k) {
        bounds[k] = static_cast<double>(BOUNDS[k]);
    }
}
}
