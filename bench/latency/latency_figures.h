#pragma once

// The summary of one reactor's trials, in microseconds.

#include <vector>

namespace quill::latency {

struct LatencyFigures {
    int trials = 0;
    int missed = 0;
    double p50 = 0;
    double p99 = 0;
    double mean = 0;
    double min = 0;
    double max = 0;
};

// Nearest-rank percentiles of the reaction times; missed trials count apart.
LatencyFigures Summarise(std::vector<double> microseconds, int missed);

}  // namespace quill::latency
