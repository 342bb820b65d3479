#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"
#include "support/Meaning.h"

namespace {

namespace fs = std::filesystem;

// A new folder under the system's temporary folder, removed afterwards.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "store-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
        path_ = pattern;
    }
    ~BenchFolder() { fs::remove_all(path_); }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    fs::path file() const { return path_ / "prefs.db"; }

private:
    fs::path path_;
};

std::vector<std::string> numberedKeys(const std::string& prefix, int count) {
    std::vector<std::string> keys;
    for (int number = 0; number < count; ++number) keys.push_back(prefix + std::to_string(number));
    return keys;
}

void ReadInt(benchmark::State& state) {
    const BenchFolder folder;
    engine::KeyValueStore store(folder.file());
    for (const std::string& key : numberedKeys("Star", 100)) store.SetInt(key, 3);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("Star42"));
}
BENCHMARK(ReadInt)->Name("Store/ReadInt");
[[maybe_unused]] const bool readIntMeaning =
    bench_support::Meaning("Store/ReadInt", "one typed read from the saved-progress store");

void Write10000(benchmark::State& state) {
    const std::vector<std::string> keys = numberedKeys("key", 10000);
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<BenchFolder> folder(std::in_place);
        std::optional<engine::KeyValueStore> store(std::in_place, folder->file());
        state.ResumeTiming();
        for (int number = 0; number < 10000; ++number) store->SetInt(keys[number], number);
        state.PauseTiming();
        store.reset();
        folder.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(Write10000)->Name("Store/Write10000")->Unit(benchmark::kMillisecond);
[[maybe_unused]] const bool writeMeaning =
    bench_support::Meaning("Store/Write10000", "10,000 durable writes to the saved-progress store");

}  // namespace
