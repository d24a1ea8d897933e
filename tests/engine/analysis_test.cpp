// The public run function: the status, the stop reason and the capacities at the pile tip that
// it returns agree with the files the run wrote, and one Analysis runs project after project.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EngineFixture.h"
#include "PlotFileReader.h"
#include "velto/RunMessages.h"
#include "velto/Analysis.h"

namespace velto::engine::test {
namespace {

namespace fs = std::filesystem;

// A committed project of the golden set, its report and plot data file written into `folder`.
RunFiles goldenProject(const std::string& name, const fs::path& folder) {
  const fs::path projects = fs::path(VELTO_SOURCE_DIR) / "tests" / "data" / "golden" / "projects";
  RunFiles files;
  files.version = "test";
  files.dataFile = (projects / (name + ".vt7d")).string();
  files.cptFile = (projects / (name + ".cpt")).string();
  files.reportFile = (folder / (name + ".vt7o")).string();
  files.plotFile = (folder / (name + ".vt7p")).string();
  return files;
}

TEST(Analysis, TipCapacitiesAreTheLastRowsOfThePlotDataFile) {
  // S.I. offshore project, 22 m pile without stick-up in increments of 0.5 m; switches on for
  // FHWA, USACE, Revised Lambda, API RP 2A and NGI; the offshore switch makes the run compute
  // ICP/MTD, Fugro and UWA too. No layer has user values.
  const fs::path folder = scratchFolder("analysis");
  const RunFiles files = goldenProject("si_offshore_ngi_plugged", folder);
  const AnalysisResult result = runAnalysis(files);
  ASSERT_EQ(result.status, 0) << result.stopReason;
  EXPECT_EQ(result.stopReason, "");
  EXPECT_FALSE(result.english);
  EXPECT_FALSE(result.tension);
  EXPECT_DOUBLE_EQ(result.tipPenetration, 22.0);

  struct Expected {
    int code;
    bool requested;
  };
  const Expected expected[] = {{1, true}, {2, true},  {3, true},  {4, true},
                               {6, true}, {7, false}, {8, false}, {9, false}};
  ASSERT_EQ(result.methods.size(), std::size(expected));
  std::string error;
  const auto plot = readPlotFile(readFile(files.plotFile), false, error);
  ASSERT_TRUE(plot.has_value()) << error;
  size_t group = 0;  // the plot data file has a group for each requested method, in the same order
  for (size_t m = 0; m < result.methods.size(); ++m) {
    const TipCapacity& method = result.methods[m];
    SCOPED_TRACE("method code " + std::to_string(method.methodCode));
    EXPECT_EQ(method.methodCode, expected[m].code);
    EXPECT_EQ(method.requested, expected[m].requested);
    EXPECT_NEAR(method.total, method.skinFriction + method.tip, 1e-9);
    if (!method.requested) continue;
    ASSERT_LT(group, plot->capacityGroups.size());
    const PlotCapacityRow& tipRow = plot->capacityGroups[group++].back();
    EXPECT_DOUBLE_EQ(tipRow.penetration, 22.0);
    // The file holds one decimal: the value rounded to it.
    EXPECT_NEAR(method.skinFriction, tipRow.skinFriction, 0.05 + 1e-9);
    EXPECT_NEAR(method.tip, tipRow.tip, 0.05 + 1e-9);
    EXPECT_NEAR(method.total, tipRow.ultimate, 0.05 + 1e-9);
  }
  EXPECT_EQ(group, plot->capacityGroups.size());
}

TEST(Analysis, OneAnalysisRunsProjectsOneAfterAnother) {
  const fs::path folder = scratchFolder("analysis");
  const RunFiles tension = goldenProject("english_h_pile_tension", folder);
  const RunFiles offshore = goldenProject("si_offshore_ngi_plugged", folder);
  const AnalysisResult alone = runAnalysis(offshore);

  Analysis analysis;
  const AnalysisResult first = analysis.run(tension);
  const AnalysisResult second = analysis.run(offshore);
  ASSERT_EQ(first.status, 0) << first.stopReason;
  EXPECT_TRUE(first.english);
  EXPECT_TRUE(first.tension);
  EXPECT_DOUBLE_EQ(first.tipPenetration, 60.0);  // 60 ft pile, no stick-up
  // Nothing of the English tension run is left in the next one.
  ASSERT_EQ(second.status, 0) << second.stopReason;
  EXPECT_FALSE(second.english);
  EXPECT_FALSE(second.tension);
  ASSERT_EQ(second.methods.size(), alone.methods.size());
  for (size_t m = 0; m < alone.methods.size(); ++m) {
    EXPECT_EQ(second.methods[m].methodCode, alone.methods[m].methodCode);
    EXPECT_EQ(second.methods[m].requested, alone.methods[m].requested);
    EXPECT_EQ(second.methods[m].skinFriction, alone.methods[m].skinFriction);
    EXPECT_EQ(second.methods[m].tip, alone.methods[m].tip);
  }
}

TEST(Analysis, StoppedAndFailedRunsGiveTheirReasonAndNoCapacities) {
  const fs::path folder = scratchFolder("analysis");
  const AnalysisResult stopped = runAnalysis(goldenProject("english_shallow_soil_stop", folder));
  EXPECT_EQ(stopped.status, 1);
  EXPECT_EQ(stopped.stopReason, message::shallowSoilReason);
  EXPECT_TRUE(stopped.methods.empty());

  RunFiles missing = goldenProject("english_h_pile_tension", folder);
  missing.dataFile = (folder / "absent.vt7d").string();
  const AnalysisResult failed = runAnalysis(missing);
  EXPECT_EQ(failed.status, 2);
  EXPECT_NE(failed.stopReason.find("absent.vt7d"), std::string::npos) << failed.stopReason;
  EXPECT_TRUE(failed.methods.empty());
}

}  // namespace
}  // namespace velto::engine::test
