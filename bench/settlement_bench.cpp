// The load-settlement analysis on the largest profile the engine holds: 500 increments, a pile
// tip at the 500th increment printed at every node (501 pile elements) and 30 soil layers giving
// 90 t-z curves. Measures the whole run (input, capacities, settlement, report and plot data
// file) and the load-settlement analysis alone. Repeating that analysis on the state the capacity
// passes left needs the engine object itself, so this benchmark links the engine's internal
// library instead of the public velto/Analysis.h.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "BenchFiles.h"
#include "core/Engine.h"

namespace {

namespace fs = std::filesystem;
using velto::RunFiles;
using velto::engine::Engine;

// 30 layers of alternating sand and clay over 500.9 ft, a closed-ended 5 in steel pipe 500 ft
// long (two diameters, 0.83 ft, still fit above the deepest soil), DZ 1 ft, NPRINT 1, API RP 2A
// for load transfer and FHWA, USACE, Revised Lambda and API RP 2A for capacity.
void writeLargestSettlementProject(const fs::path& folder) {
  fs::create_directories(folder);
  std::ostringstream data;
  data << "Largest settlement profile\r\nbench\r\nbench\r\n1 1 60 1 \r\n0 0 5 0 29000000 500 0\r\n0 0\r\n"
          "0 1 1 0 4 0 0\r\n1 1 1 1 0 0 0 0 0 \r\n500.9 0\r\n";
  const int layers = 30;
  for (int layer = 0; layer < layers; ++layer) {
    const bool sand = layer % 2 == 0;
    const double top = layer * 16.7;
    const double bottom = layer == layers - 1 ? 500.9 : (layer + 1) * 16.7;
    for (double depth : {top, bottom}) {
      data << depth << (sand ? " 1 0.8 60 32 20 \r\n" : " 2 0.0 50 0.0 0.0 \r\n");
      data << (sand ? "1700 100000 0.0 20 0.0 0.0 0 0 0 1 1 0 \r\n" : "0 0 1500 700 1.5 25 0 0 0 1 1 0 \r\n");
    }
  }
  data << "0\r\n0 1\r\n0 0\r\n2 0\r\n0 0\r\n500 0\r\n0 0\r\n";
  std::ofstream(folder / "settlement.vt7d", std::ios::binary) << data.str();
  std::ofstream(folder / "settlement.cpt", std::ios::binary) << " 1 0\r\n";
}

fs::path benchFolder() { return velto::bench::benchFolder() / "velto-settlement-bench"; }

std::unique_ptr<Engine> engineForLargestProject() {
  const fs::path folder = benchFolder();
  writeLargestSettlementProject(folder);
  auto engine = std::make_unique<Engine>();
  engine->console = nullptr;
  RunFiles names;
  names.version = "bench";
  names.dataFile = (folder / "settlement.vt7d").string();
  names.reportFile = (folder / "settlement.vt7o").string();
  names.plotFile = (folder / "settlement.vt7p").string();
  names.cptFile = (folder / "settlement.cpt").string();
  engine->preset = names;
  return engine;
}

// Checks that the run is the one meant: 500 increments, 501 elements, 90 curves.
bool isLargestProfile(const Engine& engine) {
  return engine.S.NINC == 500 && engine.S.SETL.NELEM == 501 && engine.S.SETL.NCURVE == 90;
}

void BM_WholeRunLargestProfile(benchmark::State& state) {
  auto engine = engineForLargestProject();
  for (auto _ : state) {
    const int32_t status = engine->run();
    if (status != 0)
      state.SkipWithError(("run ended with status " + std::to_string(status) + ": " + engine->stopReason).c_str());
    benchmark::DoNotOptimize(engine->S.SETL.TOPLOAD);
  }
  if (!isLargestProfile(*engine)) state.SkipWithError("the project is not the largest settlement profile");
}

// The load-settlement analysis alone, repeated on the state that the capacity passes left.
void BM_SettlementOnlyLargestProfile(benchmark::State& state) {
  auto engine = engineForLargestProject();
  if (engine->run() != 0 || !isLargestProfile(*engine)) {
    state.SkipWithError("the largest settlement profile did not run");
    return;
  }
  const velto::engine::RunState afterCapacities = engine->S;
  const fs::path folder = benchFolder();
  for (auto _ : state) {
    state.PauseTiming();
    engine->S = afterCapacities;
    engine->report.open(folder / "only.vt7o");
    engine->plot.open(folder / "only.vt7p");
    state.ResumeTiming();
    engine->runLoadSettlement();
    benchmark::DoNotOptimize(engine->S.SETL.TOPLOAD);
  }
  engine->report.close();
  engine->plot.close();
}

BENCHMARK(BM_WholeRunLargestProfile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SettlementOnlyLargestProfile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
