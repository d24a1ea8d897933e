#pragma once
// The engine object: the run state of one analysis and the routines that work on it. Each
// routine takes no arguments and exchanges its data through the run state `S`, so a run reads as
// the ordered list of steps in PILEMAIN. Several engine objects can run in one process, one per
// thread.

#include <ctime>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/OutputFile.h"
#include "core/RunRecord.h"
#include "core/RunState.h"

namespace velto::engine {

class ListReader;

class Engine {
 public:
  Engine();

  // Clears the run state, runs one analysis and returns its status: 0 done, 1 stopped by a
  // check (reason in the report), 2 fatal input error.
  int32_t run();

  RunState S;

  // Where the console lines go and where the fallback prompts read from.
  std::ostream* console;
  std::istream* consoleInput;
  // When set, the run takes its file names and banner lines from here instead of names.dat, and
  // the texts given here instead of the data file or the CPT data file (the file's name still
  // labels the messages). With writeFiles off the run writes neither the report nor the plot
  // data file (the results stay in S and `record`).
  std::optional<RunFiles> preset;
  // The clock of the report's date block (local time of the machine unless a test sets it).
  std::function<std::tm()> clock;

  // ---- Run driver and input (engine/run)
  void PILEMAIN();
  void UNITLABELS(int32_t iunit);
  void RUNDATE();
  void readNamesFile();
  void readDataFile(ListReader& in);
  void readCptFile(ListReader& in);
  // Stops the run (status 1) on a pile or soil value that no pile or soil can have.
  void checkPileAndSoilValues();
  // The working values of the computation from the input as read (WorkingUnits.cpp).
  void CONVERTUNITS();
  void countPrintedRows();
  bool isPrintedNode(int k) const;
  void findFirstUserIncrement();
  int countRequestedMethods() const;
  void writePlotHeader();

  // ---- Report sections written by the driver (engine/run)
  std::vector<std::string> bannerLines() const;
  void writeBannerTextAndFileNames();
  // Lines of the checks that stop the run before the capacity methods (thrown as a RunStop).
  std::vector<std::string> shallowSoilStopLines() const;
  std::vector<std::string> incrementLimitStopLines() const;
  std::vector<std::string> shortEmbeddedLengthStopLines() const;
  void writeMissingSoilMessage();
  void writeInputEcho();
  void writeResultHeading();

  // ---- Soil profile (engine/methods)
  void adjustThinLayers();
  void SOILINC();
  void SOILSTRESS();
  void PHISPT(double& result, double blowCount, double stress_psi);
  double CPTQC(double depth);
  enum class ConeStep { skinFriction, endBearing };  // which atmospheric pressure QCINC uses
  double QCINC(int i, ConeStep step);

  // ---- Capacity methods and their common steps (engine/methods)
  void runCapacityPrePass();
  void runUserSpecifiedMethod();
  void runPassMethods();  // the methods of pass S.PASS
  // The capacity sequence for method S.IMETH, in calling order (CapacitySteps.cpp, TipCapacity.cpp).
  void QUNITSTEP();
  void TIPANNULUS();
  void PLUGFRICTION();
  void TIPUNPLUGGED();
  void TIPTONODES();
  void TIPCAPACITY();
  void runCapacitySequence(int IMETH);  // sets IMETH, runs the six steps
  void storeMethodResults(int IMETH);   // RFTIP on the tip, totals, the method's result rows
  // Node friction FNODE/FNODELIM and side capacity QSIDE/QSIDETZ of method S.IMETH from its
  // increment friction table, by the method's side friction rule (runMethodRoutine calls it after
  // the routine's FINC).
  void nodeSideCapacity(const IncrementPairs& friction);
  // Value of an increment table at a depth: the increment holding it (the first whose bottom
  // is not above the depth), linear between its top and bottom values.
  double valueAtDepth(const IncrementPairs& table, double depth) const;
  // The routines of the methods (unit skin friction, sand end bearing) are free functions over
  // an engine, listed in the method table (MethodTable.cpp); the offshore methods' clay rules are
  // in OffshoreIncrements.h.

  // Capacity table of method IMETH into the report, and its group of the plot data file.
  void writeCapacityTable(int IMETH);
  void writePlotGroup(int IMETH);

  // ---- Load transfer and settlement (engine/settlement)
  void runLoadSettlement();
  void SETTLEMENT();
  void LOADTRANSFER();
  void TZCURVES();
  double UNITSIDE(double depth) const;  // depth below the ground in / m; returns psi / kPa
  void TZSAND(int j);
  void TZCLAY(int j);
  void QWCURVE();
  void TZVERIFY();
  void TZATDEPTHS();
  static double usaceSandStiffness(double phi);  // lb/ft^2 per in for a friction angle in degrees
  int countLoadTransferCurves() const;
  int tipSoilType() const;
  void buildStiffnessTable();
  double axialStiffnessAt(double depth) const;    // depth below the pile head
  CurveBracket curvesAround(double depth) const;  // depth below the pile head
  double unitLoadTransfer(const CurveBracket& curves, double movement) const;
  double tipLoadAt(double movement) const;
  void sweepFromTip(int i);
  void warnIterationCap(double depth, double tipMovement);
  std::string loadSettlementLine(int i) const;
  void writeTzTableHeading();
  void writeTzCurve(OutputFile& file, int j, double depth);

  // Why the last run stopped (status 1) or failed (status 2), as one line; empty after status 0.
  std::string stopReason;

  // Writes one line of the plot data file; a field of asterisks stops the run, naming the
  // quantity of that field (`quantities` in field order) followed by `context`.
  void plotLine(std::string_view row, std::initializer_list<std::string_view> quantities, std::string_view context);
  // Results of the run that the run state does not keep (see RunRecord).
  RunRecord record;
  // Writes the lines of a warning into the report and records the warning.
  void reportWarning(std::initializer_list<std::string_view> lines);
  // Records curve j of the t-z curve set at `depth` below the ground.
  void recordCurve(std::vector<RecordedCurve>& curves, int j, double depth) const;

  // Report and plot data file of the run.
  OutputFile report;
  OutputFile plot;

  // Writes one line to the console.
  void consoleLine(std::string_view text);
};

}  // namespace velto::engine
