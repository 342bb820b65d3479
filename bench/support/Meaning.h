#pragma once

#include <string>

namespace bench_support {

// Records what a benchmark's time and counters mean (returns true, to initialise a static);
// the benchmark binary prints the meanings of the benchmarks it runs before their results.
bool Meaning(const std::string& name, const std::string& text);
// The meanings of the benchmarks whose names `filter` (a Google Benchmark filter) selects.
void PrintMeanings(const std::string& filter);

}  // namespace bench_support
