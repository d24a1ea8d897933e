// The first sections of the engine report: banner, banner text block, file names, the date and
// time of the analysis, and the messages of the checks that stop a run before any method.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/FortranFormat.h"
#include "core/StarFrame.h"
#include "velto/RunMessages.h"

namespace velto::engine {
namespace {

using fmt::X;

// Both rules are 73 characters wide, so the banner frame and the date heading have the same width
// after the same X(5).
const std::string rule73(73, '=');
const std::string dashes73(73, '-');

// Indexed by tm_mon, which runs from 0 for January to 11, so no offset is needed.
constexpr const char* monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};

}  // namespace

// When console is null the console lines are dropped, while the report is still written on its
// own.
void Engine::consoleLine(std::string_view text) {
  if (console != nullptr) *console << text << '\n';
}

// Each line goes to the report in turn, and the whole group is passed to the run record together.
void Engine::reportWarning(std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) report.line(line);
  record.addWarning(lines);
}

// Built anew on each call from S.NAMES, so readNamesFile must run first. PILEMAIN writes this list
// to the console and then to the report. The version was cut to 12 characters when read, which
// matches its A field.
std::vector<std::string> Engine::bannerLines() const {
  return {
      X(5) + rule73,
      "",
      X(20) + "  VELTO for Windows, Version " + fmt::A(S.NAMES.version, 12),
      "",
      X(20) + "Run Serial Number: " + fmt::I(S.NAMES.bannerNumber, 10),
      "",
      X(20) + "   A Program for Analyzing the Axial Capacity ",
      X(20) + "   and Short-term Settlement of Driven Piles ",
      X(20) + "             under Axial Loading. ",
      X(20) + "   Computation engine for one driven pile",
      X(20) + "   under compression or tension loading.",
      "",
      X(5) + rule73,
      "",
      "",
  };
}

// The folder shown is the data file's, made absolute: for example, pile.dat read in /runs/a gives
// /runs/a/. The report and plot file names are printed without their own folders, and the CPT file
// is not listed.
void Engine::writeBannerTextAndFileNames() {
  report.line(X(5) + "Banner Text of this Analysis: ");
  report.line("");
  report.line(X(5) + std::string(fmt::trimRight(S.NAMES.bannerText1)));
  report.line(X(5) + std::string(fmt::trimRight(S.NAMES.bannerText2)));
  report.line("");

  namespace fs = std::filesystem;
  const fs::path input(S.NAMES.dataFile);
  std::error_code error;  // a run folder that was removed leaves the name as given
  std::string folder = fs::absolute(input, error).parent_path().string();
  // Adds a closing slash unless the folder already ends in one.
  if (folder.empty() || folder.back() != '/') folder += '/';
  report.line(X(5) + "Path to file locations      : " + folder);
  report.line(X(5) + "Name of input data file     : " + input.filename().string());
  report.line(X(5) + "Name of output file         : " + fs::path(S.NAMES.reportFile).filename().string());
  report.line(X(5) + "Name of plot output file    : " + fs::path(S.NAMES.plotFile).filename().string());
  report.line("");
}

// The time comes from clock, which is the local time unless the caller set another, so a caller
// can fix the printed date.
void Engine::RUNDATE() {
  const std::tm now = clock();
  report.line(X(5) + dashes73);
  report.line(X(26) + "Time and Date of Analysis");
  report.line(X(5) + dashes73);
  report.line("");
  // tm_year counts years from 1900, so 1900 is added back.
  report.line(X(15) + "Date:  " + monthNames[now.tm_mon] + " " + fmt::I(now.tm_mday, 2, 2) + ", " +
              fmt::I(now.tm_year + 1900, 4) + X(5) + "Time:  " + fmt::I(now.tm_hour, 2, 2) + ":" +
              fmt::I(now.tm_min, 2, 2) + ":" + fmt::I(now.tm_sec, 2, 2));
}

// The soil does not reach the embedded length plus two pile diameters (DREQ).
std::vector<std::string> Engine::shallowSoilStopLines() const {
  using namespace message;
  // PILEMAIN throws these lines with the report-only echo, so they reach the report and the run
  // record but not the console.
  return {"", "", X(10) + std::string(deepestSoil) + fmt::F(S.DSOIL, 7, 2) + X(1) + S.LBLLEN,
          X(10) + std::string(requiredSoilDepth) + fmt::F(S.DREQ, 10, 2) + X(1) + S.LBLLEN};
}

// This is only a warning. It goes to the console and the run record but not the report, and the
// run goes on unless DSOIL also falls short of DREQ.
void Engine::writeMissingSoilMessage() {
  using namespace message;
  consoleLine("");
  consoleLine("");
  consoleLine("");
  consoleLine(X(10) + std::string(noSoilInformation));
  consoleLine(X(10) + std::string(noSoilAtDepth) + fmt::F(S.DREQ, 10, 2) + X(1) + S.LBLLEN);
  consoleLine(X(10) + std::string(soilShouldExtend));
  consoleLine(X(10) + std::string(soilShouldExtendEnd));
  record.addWarning({noSoilInformation, X(10) + std::string(noSoilAtDepth) + fmt::F(S.DREQ, 10, 2) + X(1) + S.LBLLEN,
                     soilShouldExtend, soilShouldExtendEnd});
}

// The profile needs more than the 500 increments of the increment table.
std::vector<std::string> Engine::incrementLimitStopLines() const {
  using namespace message;
  // Used once NINC, the whole number of DZ steps in DSOIL, exceeds MAXINC. The lines are echoed to
  // both the report and the console.
  return {"", "", X(1) + std::string(incrementCount) + fmt::I(S.NINC, 4) + std::string(incrementCountEnd),
          X(1) + std::string(incrementAdvice1), X(1) + std::string(incrementAdvice2)};
}

// The embedded length TL holds no whole increment DZ.
std::vector<std::string> Engine::shortEmbeddedLengthStopLines() const {
  using namespace message;
  // Used when NPEN, the whole number of DZ steps in EMBED, is below 1.
  return {"", "", X(10) + std::string(shortEmbeddedLength) + fmt::F(S.EMBED, 10, 2) + X(1) + S.LBLLEN,
          X(10) + std::string(shorterThanIncrement) + fmt::F(S.DZ, 10, 2) + X(1) + S.LBLLEN};
}

void Engine::writeResultHeading() {
  for (const char* line : {"", "", "", "1"}) report.line(line);
  writeStarFrame(report, 10, {"* COMPUTATION RESULT *"});
}

// Any code other than 1 gets the S.I. labels. Short labels carry a trailing blank, so both labels
// of a pair have equal width and the columns that print them stay aligned.
void Engine::UNITLABELS(int32_t iunit) {
  const bool english = iunit == 1;
  S.LBLLEN = english ? "FT." : "M. ";
  S.LBLDIA = english ? "IN." : "MM.";
  S.LBLFORCE = english ? "KIP" : "KN.";
  S.LBLSTRESS = english ? "KSF" : "KPA";
  S.LBLGAMMA = english ? "LB/CF" : "KN/CM";
  S.LBLAREA = english ? "IN2" : "M2 ";
}

}  // namespace velto::engine
