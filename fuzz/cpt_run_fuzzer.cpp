// A whole engine run on a mutated analysis data file and CPT data file: the input holds the data
// file, a line "@@", then the CPT data file. The cone methods, the capacity steps and the
// settlement analysis meet the CPT points as the run reads them. A run must end with a status,
// whatever the files hold.

#include <string_view>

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
    names.cptFile = (fuzz::inputFolder() / "project.cpt").string();
    engine->preset = names;
    return engine;
  }();
  const std::string_view input = fuzz::asText(data, size);
  const size_t separator = input.find("\n@@\n");
  if (separator == std::string_view::npos) return 0;
  fuzz::writeInput(input.substr(0, separator), "project.vt7d");
  fuzz::writeInput(input.substr(separator + 4), "project.cpt");
  const int32_t status = run->run();
  if (status < 0 || status > 2) __builtin_trap();
  return 0;
}
