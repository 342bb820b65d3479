#include <benchmark/benchmark.h>

#include <string>

#include "engine/input/InputScript.h"
#include "support/Meaning.h"

namespace {

// A script of that many touches held at once at distinct points: parsing must stay linear.
std::string ManyHeldTouches(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "1 press " + std::to_string(i % 1280) + " " + std::to_string(i / 1280) + "\n";
    return text;
}

void ParseHeldTouches(benchmark::State& state) {
    const std::string text = ManyHeldTouches(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::ParseInputScript(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ParseHeldTouches)->Name("Input/ParseHeldTouches")->Arg(2000)->Arg(8000)->Arg(20000)->Complexity();
[[maybe_unused]] const bool parseHeldTouchesMeaning = bench_support::Meaning(
    "Input/ParseHeldTouches", "parsing a script of N touches held at once; must stay linear (see the complexity line)");

}  // namespace
