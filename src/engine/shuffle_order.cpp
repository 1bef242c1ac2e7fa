#include "engine/shuffle_order.h"

#include <utility>

namespace quill {

int EngineRandom::Random(int AN) {
    if (AN <= 0) return 0;
    return std::uniform_int_distribution<int>(0, AN - 1)(FEngine);
}

void ShuffleOrder(std::vector<int>& AOrder, EngineRandom& ARandom) {
    for (int j = static_cast<int>(AOrder.size()) - 1; j >= 1; --j) {
        const int r = ARandom.Random(j - 1);
        std::swap(AOrder[static_cast<std::size_t>(j)], AOrder[static_cast<std::size_t>(r)]);
    }
}

}  // namespace quill
