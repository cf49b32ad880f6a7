/*
 * Holds the one generator behind all draws here, so replaying a run takes the same seed and the
 * same sequence of calls.
 */
#include "engine/random/random.h"

namespace engine::random {
namespace {
uint64_t g_seed = 1;
std::mt19937_64 g_rng(1);
} // namespace
void seed(uint64_t s) { g_seed = s; g_rng.seed(s); }
uint64_t currentSeed() { return g_seed; }
std::mt19937_64& engine() { return g_rng; }
int range(int lo, int hi) {
    if (hi <= lo) return lo;
    // The distribution includes both ends, hence hi - 1: range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(lo, hi - 1);
    return d(g_rng);
}
float range(float lo, float hi) {
    if (hi <= lo) return lo;
    std::uniform_real_distribution<float> d(lo, hi);
    return d(g_rng);
}
float value() { return range(0.0f, 1.0f); }
} // namespace engine::random
