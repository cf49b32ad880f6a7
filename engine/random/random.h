// One seeded random source for everything random in the game (--seed N replays a run).
#pragma once
#include <cstdint>
#include <random>
#include <vector>

namespace engine::random {
void seed(uint64_t s);                  // default seed is 1
uint64_t currentSeed();
int range(int minInclusive, int maxExclusive);   // like Random.Range(int, int); max <= min gives min
float range(float minInclusive, float maxInclusive);
float value();                          // [0, 1]
std::mt19937_64& engine();

template <class T> void shuffle(std::vector<T>& v) {   // Fisher-Yates on the shared source
    for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) {
        int j = range(0, i + 1);
        std::swap(v[i], v[j]);
    }
}
} // namespace engine::random
