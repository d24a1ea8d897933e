#pragma once
// The engine's face for programs that link it: one call runs one analysis of a data file and
// returns how it ended and every result of the run in full precision: the capacity of every
// computed method against penetration, the t-z and Q-w curves, the load distribution and the
// load-settlement curve. A run can take its input as text and write no file at all. The engine's
// run state and routines stay behind this header.

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "velto/Methods.h"
#include "velto/RunFiles.h"

namespace velto {

namespace engine {
class Engine;
}

// Capacities of one method at the deepest penetration of the pile tip, in kips (English runs)
// or kN (S.I. runs).
struct TipCapacity {
  int methodCode = 0;         // the method's code in the data file (see METHODS)
  bool requested = false;     // the data file asks for the method: the report holds its table
  double skinFriction = 0.0;  // accumulated skin friction
  double tip = 0.0;           // end bearing, or the pile's self weight under tension
  double total = 0.0;         // ultimate capacity
};

// Units of the results below: lengths and depths ft / m, pile movements in / m, forces kips / kN,
// unit stresses ksf / kPa, unit load transfer psi / kPa (English / S.I. runs); the numbers the
// report and the plot data file print, before rounding.

// One printed penetration node of a method's capacity table.
struct CapacityRow {
  double penetration = 0.0;       // depth of the pile tip below the ground
  double skinFriction = 0.0;      // accumulated skin friction
  double tip = 0.0;               // end bearing, or the pile's self weight under tension
  double total = 0.0;             // ultimate capacity
  double unitSkinFriction = 0.0;  // unit skin friction at the node depth
  bool plugGoverns = false;       // the soil plug's inner friction governs the tip (asterisk in the report)
};

// The capacity table of one method, one row per printed node from the ground down to the tip.
struct MethodCapacity {
  int methodCode = 0;
  bool requested = false;  // the data file asks for the method: the report and plot data file hold its table
  std::vector<CapacityRow> rows;
};

// A t-z curve: unit load transfer t against pile movement z, 10 points from (0, 0).
struct TzCurve {
  int number = 0;      // the curve's number in the report
  double depth = 0.0;  // below the ground (negative on the stick-up)
  std::vector<double> t;
  std::vector<double> z;
};

struct QwPoint {
  double load = 0.0;  // tip load
  double movement = 0.0;
};

// One pile element of a load distribution curve.
struct PileElement {
  double depth = 0.0;  // mid-depth below the pile head
  double load = 0.0;   // average axial load
  double movement = 0.0;
};

struct LoadSettlementPoint {
  double topLoad = 0.0;
  double topMovement = 0.0;
  double tipLoad = 0.0;
  double tipMovement = 0.0;
};

// How a run ended and what it computed.
struct AnalysisResult {
  int status = 2;               // 0 done; 1 stopped by a check, reason in the report; 2 fatal input error
  std::string stopReason;       // why the run stopped (status 1) or failed (status 2); empty after status 0
  bool english = false;         // English units (ft, kips) rather than S.I. (m, kN)
  bool tension = false;         // the pile is loaded in tension
  double tipPenetration = 0.0;  // deepest penetration of the pile tip below the ground, ft / m
  // The methods whose capacities the run computed, in the order of the report's tables; none
  // when a check or an error ended the run before the capacity methods.
  std::vector<TipCapacity> methods;

  // Capacity tables of the same methods in the same order; besides, the user-specified method
  // asked for without user values has a table of zeros (as in the plot data file).
  std::vector<MethodCapacity> capacity;
  // The load-settlement analysis (status 0 only): the t-z curves of the load-transfer method from
  // the pile head down, the tip's Q-w curve, the load distribution along the pile for each of the
  // nine tip movements (elements from the tip up), the load-settlement curve, and the t-z curves
  // at the print depths that lie inside the soil.
  std::vector<TzCurve> tzCurves;
  std::vector<QwPoint> qwCurve;
  std::vector<std::vector<PileElement>> loadDistribution;
  std::vector<LoadSettlementPoint> loadSettlement;
  std::vector<TzCurve> tzCurvesAtDepths;

  std::vector<std::string> warnings;   // each warning of the run once, its lines joined by a blank
  std::vector<std::string> stopLines;  // the report's lines about why the run stopped or failed
};

// Runs analyses one after another on one engine, whose storage it keeps between runs. One Analysis
// is used by one thread at a time; analyses on different Analysis objects run in parallel.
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
