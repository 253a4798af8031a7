#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace kelvane::bench {

// The fastest of the repetitions: on a shared machine noise only ever adds
// time, so the minimum is the steadiest figure to compare two benchmarks by.
inline double Minimum(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

}  // namespace kelvane::bench
