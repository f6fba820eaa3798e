// Median and 99th percentile of single timings, as counters of the benchmark that took them.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

inline void MeldeVerteilung(benchmark::State& state, std::vector<double> mikrosekunden) {
  if (mikrosekunden.empty()) return;
  std::sort(mikrosekunden.begin(), mikrosekunden.end());
  auto at = [&](double q) { return mikrosekunden[static_cast<size_t>(q * static_cast<double>(mikrosekunden.size() - 1))]; };
  state.counters["median_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
}
