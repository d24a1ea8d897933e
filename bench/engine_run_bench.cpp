// Whole analyses in-process: the English example, and the largest profile the engine accepts.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchFiles.h"

namespace {

namespace fs = std::filesystem;
using velto::bench::benchFolder;
using velto::bench::engineFor;
using velto::bench::writeLargestProfile;

void runAnalysis(benchmark::State& state, const fs::path& project) {
    const fs::path folder = benchFolder() / "velto-bench";
    auto engine = engineFor(project, folder);
    for (auto _ : state) {
        const int32_t status = engine->run();
        if (status != 0) state.SkipWithError(("run ended with status " + std::to_string(status)).c_str());
        benchmark::DoNotOptimize(engine->S.NPEN);
    }
}

void BM_EnglishExample(benchmark::State& state) {
    runAnalysis(state, fs::path(VELTO_SOURCE_DIR) / "examples" / "pipe_sand_over_clay_english.vt7d");
}

void BM_LargestProfile(benchmark::State& state) {
    runAnalysis(state, writeLargestProfile(benchFolder() / "velto-bench-input"));
}

BENCHMARK(BM_EnglishExample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestProfile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
