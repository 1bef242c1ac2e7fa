#include "engine/shuffle_order.h"

#include <utility>

namespace quill {

int EngineRandom::Random(int AN) {
    if (AN <= 0) return 0;
    return std::uniform_int_distribution<int>(0, AN - 1)(engine_);
}

void ShuffleOrder(std::vector<int>& order, EngineRandom& random) {
    for (int j = static_cast<int>(order.size()) - 1; j >= 1; --j) {
        const int r = random.Random(j - 1);
        std::swap(order[static_cast<std::size_t>(j)], order[static_cast<std::size_t>(r)]);
    }
}

}  // namespace quill
