// PILEMAIN, the run driver: reads the input, checks the soil depth and the increment count,
// echoes the input and runs the capacity methods in two passes, then the load-settlement
// analysis. Also the engine object's entry `run`, the one place where a stopped or failed run
// writes its message and gets its status.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <iostream>

#include "core/Engine.h"
#include "core/FortranFormat.h"
#include "core/InputError.h"
#include "run/ListReader.h"
#include "velto/RunMessages.h"

namespace velto::engine {
namespace {

// Whole number of steps of length `step` in `length` (with the small allowance of the step
// counts), held at the 32-bit range so that an absurdly small step still gives a count that the
// storage checks refuse.
int32_t wholeSteps(double length, double step) {
  const double steps = length / step + 1e-6;
  if (steps >= double(INT32_MAX)) return INT32_MAX;
  if (steps <= double(INT32_MIN)) return INT32_MIN;
  return static_cast<int32_t>(steps);
}

std::tm localNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// The reader of an input file, or of its text when the caller gave one.
ListReader inputReader(const std::string& name, const std::optional<std::string>* text, const std::string& role) {
  if (text != nullptr && *text) return ListReader(ListReader::Text{**text}, role + name);
  return ListReader(name, role + name);
}

}  // namespace

Engine::Engine() : console(&std::cout), consoleInput(&std::cin), clock(localNow) {}

int32_t Engine::run() {
  static const RunState cleared{};
  S = cleared;
  stopReason.clear();
  record.clear();
  int32_t status = 0;
  try {
    PILEMAIN();
  } catch (const RunStop& stop) {
    for (const std::string& line : stop.lines) {
      if (stop.echo == RunStop::Echo::reportAndConsole) consoleLine(line);
      report.line(line);
    }
    record.stopLines = stop.lines;
    stopReason = stop.what();
    status = 1;
  } catch (const InputError& error) {
    const std::string line = std::string(message::inputError) + error.what();
    report.line(line);
    consoleLine(line);
    record.stopLines = {line};
    stopReason = error.what();
    status = 2;
  } catch (const std::exception& error) {
    // Anything else that goes wrong (memory, the file system) ends the run as a failure too:
    // no exception may leave the engine, whose caller may be a program that cannot catch it.
    const std::string line = std::string(message::otherError) + error.what();
    report.line(line);
    consoleLine(line);
    record.stopLines = {line};
    stopReason = error.what();
    status = 2;
  }
  // The plot data file of a run that did not finish holds no results: the result graphs and the
  // exports must not take the curves written before the stop for a whole run's.
  if (status != 0) plot.clear();
  const bool reportWritten = report.close();
  const bool plotWritten = plot.close();
  if (!reportWritten || !plotWritten) {
    // A cut-off report or plot data file must not pass for the result of a finished run.
    stopReason =
        std::string("the ") + (reportWritten ? "plot data file" : "report") + std::string(message::incompleteOutputEnd);
    consoleLine(std::string(message::outputError) + stopReason);
    status = 2;
  }
  S.ISTATUS = status;
  return status;
}

void Engine::PILEMAIN() {
  // 1. Initial values read before the data file sets them.
  S.ZWATER = 99999.0;
  S.TENSFAC = 1.0;

  // 2. File names and banner lines.
  readNamesFile();

  // 3. Banner on the console and in the report, file names and date.
  for (const std::string& line : bannerLines()) consoleLine(line);
  const bool writeFiles = !preset || preset->writeFiles;
  if (writeFiles && !report.open(S.NAMES.reportFile))
    throw InputError("cannot create the report \"" + S.NAMES.reportFile + "\": " + report.failure());
  for (const std::string& line : bannerLines()) report.line(line);
  writeBannerTextAndFileNames();
  RUNDATE();

  // 4. to 7. Input files.
  ListReader data = inputReader(S.NAMES.dataFile, preset ? &preset->dataText : nullptr, "data file ");
  if (writeFiles && !plot.open(S.NAMES.plotFile))
    throw InputError("cannot create the plot data file \"" + S.NAMES.plotFile + "\": " + plot.failure());
  ListReader cpt = inputReader(S.NAMES.cptFile, preset ? &preset->cptText : nullptr, "CPT data file ");
  readDataFile(data);
  UNITLABELS(S.IUNIT);
  readCptFile(cpt);
  CONVERTUNITS();
  checkPileAndSoilValues();

  // 8. to 10. The soil must reach the embedded length plus two pile diameters.
  const double diameterToLength = S.IUNIT == 1 ? 12.0 : 1000.0;
  S.DREQ = S.EMBED + 2.0 * S.ODW / diameterToLength;
  if (S.SOILPT[S.NSOIL][soil::DEPTH] < S.DREQ) writeMissingSoilMessage();
  if (S.DSOIL < S.DREQ)
    throw RunStop(std::string(message::shallowSoilReason), shallowSoilStopLines(), RunStop::Echo::reportOnly);

  // 11. Input echo.
  consoleLine("");
  consoleLine("");
  consoleLine(fmt::X(9) + "COMPUTATION IS PROCEEDING........");
  writeInputEcho();

  // 12. Result heading and increment count (CONVERTUNITS has adjusted the thin layers).
  writeResultHeading();
  S.CAP.TOTAL[2].fill(0.0);
  S.CAP.TOTAL[3].fill(0.0);
  S.NINC = wholeSteps(S.DSOIL, S.DZ);

  // 13. The increment table holds at most 500 increments.
  if (S.NINC > MAXINC)
    throw RunStop(S.NINC == INT32_MAX ? std::string(message::uncountableIncrementsReason)
                                      : std::string(message::incrementReason) + std::to_string(S.NINC) +
                                            std::string(message::incrementReasonEnd),
                  incrementLimitStopLines(), RunStop::Echo::reportAndConsole);
  S.NPEN = wholeSteps(S.EMBED, S.DZ);
  if (S.NPEN < 1)
    throw RunStop(std::string(message::shortEmbeddedLengthReason), shortEmbeddedLengthStopLines(),
                  RunStop::Echo::reportAndConsole);

  // 14. Two passes over the capacity methods.
  for (S.PASS = 1; S.PASS <= 2; ++S.PASS) {
    if (S.NINC >= 1) SOILINC();
    SOILSTRESS();
    runCapacityPrePass();
    countPrintedRows();
    findFirstUserIncrement();
    if (S.PASS == 1) writePlotHeader();
    if (S.IUSERINC > 0 && !S.USERDONE) runUserSpecifiedMethod();
    runPassMethods();
  }
  runLoadSettlement();
}

void Engine::countPrintedRows() {
  S.NROWS = 0;
  for (int k = 1; k <= S.NPEN + 1; ++k)
    if (isPrintedNode(k)) ++S.NROWS;
}

bool Engine::isPrintedNode(int k) const { return (k - 1) % S.NPRINT == 0 || k == S.NPEN + 1; }

void Engine::findFirstUserIncrement() {
  S.IUSERINC = 0;
  for (int i = 1; i <= S.NINC; ++i) {
    const SoilValues& increment = S.SOILI[i];
    if (increment[soil::FUSER] != 0.0 || increment[soil::QUSER] != 0.0) {
      S.IUSERINC = i;
      return;
    }
  }
}

int Engine::countRequestedMethods() const {
  int count = 0;
  for (const MethodInfo& method : METHODS)
    if (S.METHOD[method.code] == 1 && (!method.offshore || S.IOFFSH == 1)) ++count;
  return count;
}

void Engine::writePlotHeader() {
  plot.line(fmt::I(countRequestedMethods(), 12) + fmt::I(S.NROWS, 12) + fmt::I(S.IUNIT, 12) + fmt::I(S.ITZMETH, 12));
}

}  // namespace velto::engine
