#pragma once

// The engine's random numbers: the visit order of Groups and the random delay between them.

#include <cstdint>
#include <random>
#include <vector>

namespace quill {

// A uniform generator seeded once per run; used by the worker thread only.
class EngineRandom {
public:
    explicit EngineRandom(std::uint32_t seed = 0) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    // Uniform in 0..AN-1; 0 when AN is 0 or below.
    int Random(int AN);

private:
    std::mt19937 engine_;
};

// Shuffles in place, starting from the array's earlier order: for j from n-1 down to 1 the
// entry at j is swapped with one drawn from 0..j-2 (0 when j is 1). An entry never stays put
// or swaps with its left neighbour, so two entries simply alternate.
void ShuffleOrder(std::vector<int>& order, EngineRandom& random);

}  // namespace quill
