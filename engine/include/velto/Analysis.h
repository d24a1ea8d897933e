#pragma once
// The engine's face for programs that link it: one call runs one analysis of a data file and
// tells how it ended and the capacity at the pile tip of every method the run computed. The
// engine's run state and routines stay behind this header.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "velto/Methods.h"

namespace velto {

namespace engine {
class Engine;
}

// The file names and the banner lines of one run, as names.dat gives them to the library's entry.
struct RunFiles {
  std::string version;      // program version of the report's banner (12 characters are shown)
  std::string bannerText1;  // the two banner text lines of the report
  std::string bannerText2;
  int bannerNumber = 0;    // run serial number of the banner
  std::string dataFile;    // analysis data file (.vt7d)
  std::string reportFile;  // engine report (.vt7o), written
  std::string plotFile;    // plot data file (.vt7p), written
  std::string cptFile;     // CPT data file (.cpt)
};

// Capacities of one method at the deepest penetration of the pile tip, in kips (English runs)
// or kN (S.I. runs).
struct TipCapacity {
  int methodCode = 0;         // the method's code in the data file (see METHODS)
  bool requested = false;     // the data file asks for the method: the report holds its table
  double skinFriction = 0.0;  // accumulated skin friction
  double tip = 0.0;           // end bearing, or the pile's self weight under tension
  double total = 0.0;         // ultimate capacity
};

// How a run ended.
struct AnalysisResult {
  int status = 2;               // 0 done; 1 stopped by a check, reason in the report; 2 fatal input error
  std::string stopReason;       // why the run stopped (status 1) or failed (status 2); empty after status 0
  bool english = false;         // English units (ft, kips) rather than S.I. (m, kN)
  bool tension = false;         // the pile is loaded in tension
  double tipPenetration = 0.0;  // deepest penetration of the pile tip below the ground, ft / m
  // The methods whose capacities the run computed, in the order of the report's tables; none
  // when a check or an error ended the run before the capacity methods.
  std::vector<TipCapacity> methods;
};

// Runs analyses one after another on one engine, whose storage it keeps between runs; a program
// that runs analyses on several threads uses one Analysis per thread.
class Analysis {
 public:
  Analysis();
  ~Analysis();
  Analysis(const Analysis&) = delete;
  Analysis& operator=(const Analysis&) = delete;

  // Runs the analysis of files.dataFile; the banner and progress lines go to `console` when
  // one is given.
  AnalysisResult run(const RunFiles& files, std::ostream* console = nullptr);

 private:
  std::unique_ptr<engine::Engine> engine_;
};

// One analysis on an engine of its own.
AnalysisResult runAnalysis(const RunFiles& files, std::ostream* console = nullptr);

// A number in the report's fixed-point field Fw.d: `decimals` decimals rounded half away from
// zero, right-aligned in `width` columns, all asterisks when it does not fit; so that a program
// prints the report's figures digit for digit.
std::string fixedField(double value, int width, int decimals);

}  // namespace velto
