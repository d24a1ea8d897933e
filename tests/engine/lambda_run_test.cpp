#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "EngineFixture.h"

namespace velto::engine {
namespace {

using test::EngineRun;
using test::ProjectLines;

// A closed-ended solid 12 in steel pile (29e6 psi), 20 ft embedded, DZ 1 ft, in one clay layer
// 0 to 30 ft: effective unit weight 100 lb/ft^3, Su 1000 lb/ft^2, no limits, end-bearing factor
// 0.5; only the Revised Lambda method, which is also the load-transfer method.
ProjectLines lambdaClayProject() {
  const std::string lineB = "0 0 1000 500 0.0 0.0 0 0 0 1 0.5 0 ";
  return {
      "Lambda pile",
      "Tester",
      "T-3",
      "1 1 2 1 ",
      "0 0 12 0 29000000 20 0",
      "0 0",
      "0 1 1 0 3 0 0",
      "0 0 1 0 0 0 0 0 0 ",
      "30 0",
      "0.0 2 0.0 100 0.0 0.0 ",
      lineB,
      "30 2 0.0 100 0.0 0.0 ",
      lineB,
      "0",
      "0 1",
      "0 0",
      "2 0",
      "0 0",
      "20 0",
      "0 0",
  };
}

TEST(LambdaRun, TableRowAndLoadSettlementInputComeFromTheLambdaResults) {
  EngineRun run;
  ASSERT_EQ(run.run(lambdaClayProject()), 0) << run.engine->stopReason;
  // L = 10 ft: mean stress 0.5 ksf, mean Su 1.0 ksf, Pi = 4 x 100 x 1.0 x 1000 / (29e6 x 12 x 0.1)
  // = 0.011494, lambda = 0.232 - 0.032 ln(Pi) = 0.3749, Qs = 2.5 x 0.3749 x pi x 10 = 29.445 kips.
  // Tip: 9 x 1.0 ksf x 0.7854 ft^2 = 7.069 kips, times 0.5 = 3.534; total 32.98.
  const double Pi = 4.0 * 100.0 * 1.0 * 1000.0 / (29.0e6 * 12.0 * 0.1);
  const double side10 = 2.5 * (0.232 - 0.032 * std::log(Pi)) * 3.14159 * 10.0;
  const double tip = 9.0 * 1.0 * 0.7853975;
  const auto report = run.reportLines();
  const std::string row10 = std::string(11, ' ') + "  10.00" + std::string(6, ' ') + "    29.4" + std::string(6, ' ') +
                            "     3.5" + std::string(4, ' ') + "     33.0";
  const auto title = std::find(report.begin(), report.end(), std::string(28, ' ') + "*  LAMBDA 2 METHOD   *");
  ASSERT_NE(title, report.end());
  EXPECT_NE(std::find(title, report.end(), row10), report.end());

  const RunState& S = run.engine->S;
  EXPECT_NEAR(S.SETL.SKINPEN[11], side10, 1e-5);
  EXPECT_NEAR(S.SETL.ENDPEN[11], tip, 1e-5);
  EXPECT_NEAR(S.CAP.TOTAL[imeth::LAMBDA][11], side10 + 0.5 * tip, 1e-5);
  // The plot group carries the node friction: the increase of Qs from 9 to 10 ft over pi x 1 ft.
  const double Pi9 = Pi * 81.0 / 100.0;
  const double side9 = 2.45 * (0.232 - 0.032 * std::log(Pi9)) * 3.14159 * 9.0;
  EXPECT_NEAR(S.CAP.FUNIT[imeth::LAMBDA][11], (side10 - side9) / 3.14159, 1e-5);
}

TEST(LambdaRun, TipNodeAtTheBottomOfTheIncrementTableCarriesTheFullLambdaTotal) {
  // DZ 5 ft and soil to 24 ft (the 20 ft pile plus two diameters): four increments, and the tip
  // node at 20 ft has none below it. L = 20 ft: mean stress 1.0 ksf, mean Su 1.0 ksf,
  // Pi = 4 x 400 x 1.0 x 1000 / (29e6 x 12 x 0.1) = 0.045977, lambda = 0.232 - 0.032 ln(Pi) = 0.3306,
  // Qs = 3.0 x 0.3306 x pi x 20 = 62.31 kips (not the 45.2 kips of the node at 15 ft).
  ProjectLines project = lambdaClayProject();
  project[6] = "0 5 1 0 3 0 0";
  project[8] = "24 0";
  project[11] = "24 2 0.0 100 0.0 0.0 ";
  EngineRun run;
  ASSERT_EQ(run.run(project), 0) << run.engine->stopReason;
  const RunState& S = run.engine->S;
  ASSERT_EQ(S.NINC, 4);
  ASSERT_EQ(S.NPEN, 4);
  const double Pi = 4.0 * 400.0 * 1.0 * 1000.0 / (29.0e6 * 12.0 * 0.1);
  EXPECT_NEAR(S.CAP.SKIN[imeth::LAMBDA][5], 3.0 * (0.232 - 0.032 * std::log(Pi)) * 3.14159 * 20.0, 1e-4);
}

}  // namespace
}  // namespace velto::engine
