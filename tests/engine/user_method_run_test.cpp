#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "EngineFixture.h"

namespace velto::engine {
namespace {

using test::EngineRun;
using test::ProjectLines;

// A closed-ended solid 12 in steel pile, 20 ft embedded, DZ 1 ft, in one clay layer 0 to 30 ft
// with Su 1000 lb/ft^2, user unit skin friction 1000 lb/ft^2 and unit end bearing 40000 lb/ft^2,
// end-bearing factor 0.5. `methods` is the method line, `load` the loading line.
ProjectLines userClayProject(const std::string& methods, const std::string& itzmeth, const std::string& load,
                             const std::string& fuser = "1000", const std::string& quser = "40000") {
  const std::string lineB = "0 0 1000 500 0.0 0.0 0 " + fuser + " " + quser + " 1 0.5 0 ";
  return {
      "User method pile",
      "Tester",
      "T-5",
      "1 1 2 1 ",
      "0 0 12 0 29000000 20 0",
      "0 0",
      "0 1 1 0 " + itzmeth + " 0 0",
      methods,
      "30 0",
      "0.0 2 0.0 100 0.0 0.0 ",
      lineB,
      "30 2 0.0 100 0.0 0.0 ",
      lineB,
      "0",
      load,
      "0 0",
      "2 0",
      "0 0",
      "20 0",
      "0 0",
  };
}

// Lines of the report from the table titled `title` to the next empty line after its rows.
std::vector<std::string> tableAfter(const std::vector<std::string>& report, const std::string& title) {
  auto at = std::find_if(report.begin(), report.end(),
                         [&](const std::string& line) { return line.find(title) != std::string::npos; });
  if (at == report.end()) return {};
  std::vector<std::string> table;
  for (at += 3; at != report.end() && !(at->empty() && table.size() > 4); ++at) table.push_back(*at);
  return table;
}

TEST(UserMethodRun, CompressionTableRowsAndLoadSettlementInput) {
  EngineRun run;
  ASSERT_EQ(run.run(userClayProject("0 0 0 0 1 0 0 0 0 ", "5", "0 1")), 0) << run.engine->stopReason;
  const auto table = tableAfter(run.reportLines(), "* GENERAL METHOD *");
  ASSERT_EQ(table.size(), 24u);  // three heading lines and 21 nodes
  EXPECT_EQ(table[0], std::string(10, ' ') + "   PILE       TOTAL SKIN       END       ULTIMATE");
  // Node at 10 ft: side 10 x pi x 1 ft x 1 ksf = 31.4 kips; tip 0.7854 x 1 ft^2 x 40 ksf x 0.5 = 15.7 kips.
  const std::string row10 = std::string(11, ' ') + "  10.00" + std::string(6, ' ') + "    31.4" + std::string(6, ' ') +
                            "    15.7" + std::string(4, ' ') + "     47.1";
  EXPECT_NE(std::find(table.begin(), table.end(), row10), table.end());

  // The load transfer takes the side capacity and the tip without the end-bearing factor.
  const RunState& S = run.engine->S;
  for (int k : {1, 11, 21}) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(S.SETL.SKINPEN[k], (k - 1) * 3.14159, 1e-5);
    EXPECT_NEAR(S.SETL.ENDPEN[k], 0.7853975 * 40.0, 1e-5);
  }
  // The plot group: the same row with the user unit skin friction at the node, 1 ksf.
  const std::string plotRow10 = "    10.00      31.4      15.7       47.1      1.000";
  EXPECT_NE(run.plotText().find(plotRow10 + "\n"), std::string::npos) << run.plotText().substr(0, 600);
}

TEST(UserMethodRun, TensionKeepsCompressionHeadingsAndTakesTheSelfWeightAsTip) {
  EngineRun run;
  ASSERT_EQ(run.run(userClayProject("0 0 0 0 1 0 0 0 0 ", "5", "1 0.5")), 0) << run.engine->stopReason;
  const auto table = tableAfter(run.reportLines(), "* GENERAL METHOD *");
  ASSERT_GE(table.size(), 3u);
  EXPECT_EQ(table[0], std::string(10, ' ') + "   PILE       TOTAL SKIN       END       ULTIMATE");
  const RunState& S = run.engine->S;
  // TENSFAC 0.5 halves the user friction: 10 ft x pi x 0.5 ksf = 15.7 kips. The tip is the self
  // weight of the solid steel section, no water: 0.7854 x 1 ft^2 x 0.49 kcf x 10 ft = 3.85 kips,
  // times the end-bearing factor 0.5.
  EXPECT_NEAR(S.CAP.SKIN[imeth::USER][11], 10 * 3.14159 * 0.5, 1e-5);
  EXPECT_NEAR(S.CAP.TIP[imeth::USER][11], 0.7853975 * 0.49 * 10.0 * 0.5, 1e-5);
}

TEST(UserMethodRun, SwitchWithoutUserValuesWritesAZeroPlotGroupAndNoTable) {
  EngineRun run;
  ASSERT_EQ(run.run(userClayProject("0 0 1 0 1 0 0 0 0 ", "3", "0 1", "0", "0")), 0) << run.engine->stopReason;
  const auto plot = test::splitLines(run.plotText());
  ASSERT_GT(plot.size(), 42u);
  EXPECT_EQ(plot[0].substr(0, 24), std::string(11, ' ') + "2" + std::string(10, ' ') + "21");
  // 21 zero rows for the user-specified method come first, then the Lambda group.
  EXPECT_EQ(plot[1], "     0.00       0.0       0.0        0.0      0.000");
  EXPECT_EQ(plot[21], "    20.00       0.0       0.0        0.0      0.000");
  EXPECT_NE(plot[42], "    20.00       0.0       0.0        0.0      0.000");
  EXPECT_TRUE(tableAfter(run.reportLines(), "* GENERAL METHOD *").empty());
  EXPECT_FALSE(tableAfter(run.reportLines(), "*  LAMBDA 2 METHOD   *").empty());
}

}  // namespace
}  // namespace velto::engine
