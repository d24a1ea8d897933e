// A whole engine run on a mutated analysis data file with no CPT points: the reader, the value
// checks and every computation that the values reach. A run must end with a status, whatever
// the file holds.

#include "FuzzInput.h"
#include "core/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velto;
  static engine::Engine* const run = [] {
    auto* engine = new engine::Engine;
    engine->console = nullptr;
    RunFiles names;
    names.version = "fuzz";
    names.dataFile = (fuzz::inputFolder() / "project.vt7d").string();
    names.reportFile = (fuzz::inputFolder() / "project.vt7o").string();
    names.plotFile = (fuzz::inputFolder() / "project.vt7p").string();
    names.cptFile = fuzz::writeInput(" 1 0\r\n", "project.cpt").string();
    engine->preset = names;
    return engine;
  }();
  fuzz::writeInput(fuzz::asText(data, size), "project.vt7d");
  const int32_t status = run->run();
  if (status < 0 || status > 2) __builtin_trap();
  return 0;
}
