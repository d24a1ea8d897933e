// The engine's CPT data file reader and the checks of its points on a mutated file.

#include "FuzzInput.h"
#include "core/Engine.h"
#include "core/InputError.h"
#include "run/ListReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velto;
  // A valid 12 in steel pipe without soil points, so that only the CPT points can fail a check.
  static engine::Engine* const run = [] {
    auto* engine = new engine::Engine;
    engine->S.IUNIT = 1;
    engine->S.OD = 12;
    engine->S.EMOD = 29000000;
    return engine;
  }();
  const auto file = fuzz::writeInput(fuzz::asText(data, size), "points.cpt");
  try {
    engine::ListReader reader(file, "CPT data file");
    run->readCptFile(reader);
    run->checkPileAndSoilValues();
    if (run->S.NCPT > 0) (void)run->CPTQC(run->S.CPTZ[1]);
  } catch (const engine::InputError&) {
  } catch (const engine::RunStop&) {
  }
  return 0;
}
