// Every example's plot data file read back by counting, as the desktop program reads it, and the
// load-settlement results checked against the t-z curves they came from.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EngineFixture.h"
#include "PlotFileReader.h"
#include "core/FortranFormat.h"

namespace velto::engine::test {
namespace {

// t of t-z curve j at movement w: linear between points, flat beyond the last one.
double tOnCurve(const SettlementState& T, int j, double w) {
  const auto& z = T.TZZ[j];
  const auto& t = T.TZT[j];
  if (w <= z[1]) return t[1];
  for (int k = 2; k <= T.NPTC[j]; ++k)
    if (w <= z[k]) return t[k - 1] + (t[k] - t[k - 1]) * (w - z[k - 1]) / (z[k] - z[k - 1]);
  return t[T.NPTC[j]];
}

// t at a depth below the pile head: between the curves above and below, none above the
// zero-friction length (working units).
double tAtDepth(const RunState& S, double depth, double w) {
  const SettlementState& T = S.SETL;
  if (depth < S.ZFL * (S.IUNIT == 1 ? 12.0 : 1.0)) return 0.0;
  int below = 1;
  while (below <= T.NCURVE && T.ZCURVE[below] < depth) ++below;
  if (below > T.NCURVE) return tOnCurve(T, T.NCURVE, w);
  if (below == 1 || T.ZCURVE[below] == depth) return tOnCurve(T, below, w);
  const double fraction = (depth - T.ZCURVE[below - 1]) / (T.ZCURVE[below] - T.ZCURVE[below - 1]);
  const double upper = tOnCurve(T, below - 1, w);
  return upper + fraction * (tOnCurve(T, below, w) - upper);
}

// The number of lines the blocks of a run must have.
size_t expectedLineCount(const PlotFile& file, bool withExtraCurves) {
  size_t lines = 1 + static_cast<size_t>(file.methods * file.rows) + 1 + file.tzCurves.size() * 11 +
                 9 * static_cast<size_t>(file.rows) + 9;
  if (withExtraCurves) lines += 1 + file.extraTzCurves.size() * 11;
  return lines;
}

void checkPlotFile(EngineRun& run) {
  const RunState& S = run.engine->S;
  const bool english = S.IUNIT == 1;
  const bool withExtraCurves = S.ITZPRINT == 1;
  std::string error;
  const auto file = readPlotFile(run.plotText(), withExtraCurves, error);
  ASSERT_TRUE(file.has_value()) << error;
  EXPECT_EQ(file->unreadTokens, 0u);
  EXPECT_EQ(splitLines(run.plotText()).size(), expectedLineCount(*file, withExtraCurves));

  EXPECT_EQ(file->methods, run.engine->countRequestedMethods());
  EXPECT_EQ(file->rows, S.NROWS);
  EXPECT_EQ(file->unit, S.IUNIT);
  EXPECT_EQ(file->loadTransferMethod, S.ITZMETH);
  for (const auto& group : file->capacityGroups) {
    EXPECT_DOUBLE_EQ(group.front().penetration, 0.0);
    EXPECT_NEAR(group.back().penetration, S.NPEN * S.DZ, 0.005);
  }
  EXPECT_EQ(static_cast<int>(file->tzCurves.size()),
            run.engine->countLoadTransferCurves() - (S.PSL > 0.000001 ? 3 : 0));

  // Nine points in increasing tip movement: 0.0001 to 2 in (in metres in S.I.).
  const double movements_in[] = {0.0001, 0.001, 0.005, 0.01, 0.05, 0.1, 0.5, 1.0, 2.0};
  const double toWorking = english ? 1.0 : 1.0 / 39.37;
  for (size_t i = 0; i < 9; ++i) {
    SCOPED_TRACE("tip movement " + std::to_string(i + 1));
    const PlotSettlementPoint& point = file->loadSettlement[i];
    EXPECT_NEAR(point.tipMovement, movements_in[i] * toWorking, 0.0005 * movements_in[i] * toWorking);
    if (i > 0) {
      EXPECT_GT(point.tipMovement, file->loadSettlement[i - 1].tipMovement);
    }
    const auto& elements = file->loadDistribution[i];
    const double elementLength = S.SETL.LHEAD / S.NROWS;
    for (size_t s = 0; s < elements.size(); ++s) {
      const double depth = S.SETL.LHEAD - (static_cast<double>(s) + 0.5) * elementLength;
      EXPECT_NEAR(elements[s].depth, depth / (english ? 12.0 : 1.0), 0.0005 * S.SETL.LHEAD) << "element " << s + 1;
    }
    if (S.NTZDEPTH > 0) continue;  // the print depths have replaced the load-settlement curves

    // The head load is the tip load plus the transfer of every element: t at the element's
    // mid-depth and mid-movement times its shaft area pi x OD x element length. An element
    // counts as converged once its mid-movement changes by at most the tolerance, so its t
    // may belong to any movement within that tolerance of the one written.
    const double toLoad = english ? 1000.0 : 1.0;
    const double tolerance = S.SETL.TOLMOVE;
    double lowest = 0.0, highest = 0.0;
    for (size_t s = 0; s < elements.size(); ++s) {
      const double depth = S.SETL.LHEAD - (static_cast<double>(s) + 0.5) * elementLength;
      const double w = elements[s].movement;
      const double shaft = 3.1416 * S.ODTZ * elementLength / toLoad;
      const double t[] = {tAtDepth(S, depth, w - tolerance), tAtDepth(S, depth, w), tAtDepth(S, depth, w + tolerance)};
      lowest += std::min({t[0], t[1], t[2]}) * shaft;
      highest += std::max({t[0], t[1], t[2]}) * shaft;
    }
    const double printing = 0.001 * (std::fabs(point.topLoad) + std::fabs(point.tipLoad)) + 1e-9;
    EXPECT_GE(point.topLoad, point.tipLoad + lowest - printing);
    EXPECT_LE(point.topLoad, point.tipLoad + highest + printing);
  }
}

TEST(PlotFile, EnglishPipeInSandOverClay) {
  EngineRun run;
  ASSERT_EQ(run.runExample("pipe_sand_over_clay_english"), 0) << run.engine->stopReason;
  checkPlotFile(run);
}

TEST(PlotFile, ClosedPileInLayeredSi) {
  EngineRun run;
  ASSERT_EQ(run.runExample("closed_pile_layered_si"), 0) << run.engine->stopReason;
  checkPlotFile(run);
}

// The small English project with a 5 ft stick-up: a 25 ft pile, 20 ft of it embedded.
ProjectLines stickUpProject() {
  ProjectLines project = smallEnglishProject();
  project[4] = "0 0 12 11 29000000 25 5";
  return project;
}

TEST(PlotFile, StickUp) {
  EngineRun run;
  ASSERT_EQ(run.run(stickUpProject()), 0) << run.engine->stopReason;
  checkPlotFile(run);
}

TEST(PlotFile, PrintDepthsInsideAndOutsideTheSoil) {
  ProjectLines project = stickUpProject();
  project[13] = "1";
  project.insert(project.begin() + 14, {"3", "5", "40", "12"});
  EngineRun run;
  ASSERT_EQ(run.run(project), 0) << run.engine->stopReason;
  checkPlotFile(run);
  std::string error;
  const auto file = readPlotFile(run.plotText(), true, error);
  ASSERT_TRUE(file.has_value()) << error;
  ASSERT_EQ(file->extraTzCurves.size(), 2u);
  EXPECT_EQ(file->extraTzCurves[0].number, 1);
  EXPECT_EQ(file->extraTzCurves[1].number, 3);
  EXPECT_DOUBLE_EQ(file->extraTzCurves[1].depth, 12.0);
}

TEST(PlotFileReader, RunningOutOfDataIsAnError) {
  std::string error;
  EXPECT_FALSE(readPlotFile("1 2 1 4\n 0.00 1.0 2.0 3.0 0.1\n", false, error).has_value());
  EXPECT_NE(error.find("capacity row"), std::string::npos) << error;
}

}  // namespace
}  // namespace velto::engine::test
