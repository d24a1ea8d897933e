#pragma once
// Reads a plot data file back the way the desktop program does: blank-separated tokens taken in
// sequence across lines, each block sized by the header line and by the curve counts.

#include <optional>
#include <string>
#include <vector>

namespace velto::engine::test {

struct PlotCapacityRow {
  double penetration, skinFriction, tip, ultimate, unitSkinFriction;
};

struct PlotTzCurve {
  int number = 0;
  double depth = 0;
  std::vector<double> t, z;
};

struct PlotElement {
  double depth, averageLoad, movement;
};

struct PlotSettlementPoint {
  double topLoad, topMovement, tipLoad, tipMovement;
};

struct PlotFile {
  int methods = 0, rows = 0, unit = 0, loadTransferMethod = 0;
  std::vector<std::vector<PlotCapacityRow>> capacityGroups;  // `methods` groups of `rows`
  std::vector<PlotTzCurve> tzCurves;
  std::vector<std::vector<PlotElement>> loadDistribution;  // 9 tip movements x `rows` elements
  std::vector<PlotSettlementPoint> loadSettlement;         // 9 points
  std::vector<PlotTzCurve> extraTzCurves;                  // only when the extra block is read
  size_t unreadTokens = 0;                                 // tokens after the last block
};

// Reads the blocks in order; `withExtraCurves` reads the t-z block at the user's depths (the
// project asks for print depths). Returns nothing and sets `error` when the data run out or a
// token is not a number.
std::optional<PlotFile> readPlotFile(const std::string& text, bool withExtraCurves, std::string& error);

}  // namespace velto::engine::test
