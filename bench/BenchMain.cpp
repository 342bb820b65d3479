#include <benchmark/benchmark.h>

#include <string_view>

#include "support/Meaning.h"

// Google Benchmark's main, with what each selected benchmark measures printed first.
int main(int argc, char** argv) {
    std::string filter;
    for (int i = 1; i < argc; ++i)
        if (std::string_view arg(argv[i]); arg.starts_with("--benchmark_filter="))
            filter = arg.substr(std::string_view("--benchmark_filter=").size());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench_support::PrintMeanings(filter);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
