#include "latency_figures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quill::latency {
namespace {

double rank(const std::vector<double>& ASorted, double AFraction) {
    const auto n = static_cast<double>(ASorted.size());
    const auto index = static_cast<std::size_t>(std::max(1.0, std::ceil(AFraction * n))) - 1;
    return ASorted[std::min(index, ASorted.size() - 1)];
}

}  // namespace

LatencyFigures Summarise(std::vector<double> AMicroseconds, int AMissed) {
    LatencyFigures f;
    f.trials = static_cast<int>(AMicroseconds.size()) + AMissed;
    f.missed = AMissed;
    if (AMicroseconds.empty()) return f;
    std::sort(AMicroseconds.begin(), AMicroseconds.end());
    f.p50 = rank(AMicroseconds, 0.50);
    f.p99 = rank(AMicroseconds, 0.99);
    f.mean = std::accumulate(AMicroseconds.begin(), AMicroseconds.end(), 0.0) /
             static_cast<double>(AMicroseconds.size());
    f.min = AMicroseconds.front();
    f.max = AMicroseconds.back();
    return f;
}

}  // namespace quill::latency
