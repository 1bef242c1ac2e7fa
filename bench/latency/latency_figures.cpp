#include "latency_figures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quill::latency {
namespace {

double rank(const std::vector<double>& sorted, double fraction) {
    const auto n = static_cast<double>(sorted.size());
    const auto index = static_cast<std::size_t>(std::max(1.0, std::ceil(fraction * n))) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace

LatencyFigures Summarise(std::vector<double> microseconds, int missed) {
    LatencyFigures f;
    f.trials = static_cast<int>(microseconds.size()) + missed;
    f.missed = missed;
    if (microseconds.empty()) return f;
    std::sort(microseconds.begin(), microseconds.end());
    f.p50 = rank(microseconds, 0.50);
    f.p99 = rank(microseconds, 0.99);
    f.mean = std::accumulate(microseconds.begin(), microseconds.end(), 0.0) /
             static_cast<double>(microseconds.size());
    f.min = microseconds.front();
    f.max = microseconds.back();
    return f;
}

}  // namespace quill::latency
