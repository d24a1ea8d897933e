// The front end's plot data file reader, which fills the result graphs after a run or when a
// project is opened, on a mutated file.

#include "FuzzInput.h"
#include "ProgramData.h"
#include "ResultGraphs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velto;
  const auto file = fuzz::writeInput(fuzz::asText(data, size), "results.vt7p");
  frontend::TProgramData project;
  project.ITZPRINT = size % 2;  // both readings: with and without the extra t-z block
  frontend::TResultGraphs graphs;
  QString error;
  frontend::ReadPlotData(QString::fromStdString(file.string()), project, graphs, &error);
  return 0;
}
