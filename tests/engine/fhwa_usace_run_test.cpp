#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace velto::engine::test {
namespace {

// The first four blank-separated values of a line (penetration, skin friction, tip value and
// ultimate capacity of a report row or a plot line), without the plug mark of the report.
std::vector<std::string> capacityValues(std::string line) {
  std::replace(line.begin(), line.end(), '*', ' ');
  std::istringstream fields(line);
  std::vector<std::string> values;
  std::string value;
  while (values.size() < 4 && fields >> value) values.push_back(value);
  return values;
}

ProjectLines exampleLines(const std::string& name, const std::string& extension) {
  ProjectLines lines = splitLines(readFile(std::filesystem::path(VELTO_SOURCE_DIR) / "examples" / (name + extension)));
  for (std::string& line : lines)
    if (!line.empty() && line.back() == '\r') line.pop_back();
  return lines;
}

// Runs an example with the FHWA, USACE and API RP 2A methods selected and checks that the report
// holds their tables in this order and the plot data file their groups in the same order.
void expectThreeTablesInOrder(const std::string& example) {
  SCOPED_TRACE(example);
  ProjectLines project = exampleLines(example, ".vt7d");
  project[7] = "1 1 0 1 0 0 0 0 0 ";  // METHOD switches by method code
  EngineRun run;
  ASSERT_EQ(run.run(project, exampleLines(example, ".cpt")), 0);
  const int rows = run.engine->S.NROWS;
  ASSERT_GT(rows, 1);

  const std::vector<std::string> report = run.reportLines();
  const std::vector<std::string> plot = splitLines(run.plotText());
  ASSERT_GE(plot.size(), static_cast<size_t>(1 + 3 * rows));
  std::istringstream header(plot[0]);
  int methodCount = 0;
  header >> methodCount;
  EXPECT_EQ(methodCount, 3);

  const std::string titles[] = {"*  FED. HWY. METHOD  *", "* ARMY CORPS METHOD  *", "*  API RP-2A (1994)  *"};
  size_t searchFrom = 0;
  for (int group = 0; group < 3; ++group) {
    SCOPED_TRACE(titles[group]);
    const auto title =
        std::find(report.begin() + static_cast<long>(searchFrom), report.end(), std::string(28, ' ') + titles[group]);
    ASSERT_NE(title, report.end());
    // Frame, empty line and three heading lines, then the rows.
    const auto firstRow = static_cast<size_t>(title - report.begin()) + 6;
    ASSERT_LE(firstRow + static_cast<size_t>(rows), report.size());
    for (int r = 0; r < rows; ++r) {
      const std::vector<std::string> tableRow = capacityValues(report[firstRow + static_cast<size_t>(r)]);
      EXPECT_EQ(tableRow, capacityValues(plot[1 + group * rows + r])) << "row " << r;
    }
    searchFrom = firstRow + static_cast<size_t>(rows);
  }
}

TEST(FhwaUsaceRun, ExamplesPrintTheThreeMethodsInComputationOrder) {
  expectThreeTablesInOrder("pipe_sand_over_clay_english");
  expectThreeTablesInOrder("closed_pile_layered_si");
}

TEST(FhwaUsaceRun, ClosedPipeInUniformSandAgainstHandCalculation) {
  // Closed-ended 12 in pipe embedded 20 ft in sand of phi 30, 120 lb/ft^3 (sigma'v = 0.12 z
  // ksf), Ko 0.8, FMAX 1.7 ksf, QMAX 100 ksf, DZ 1 ft, critical depth by density.
  ProjectLines project = smallEnglishProject();
  project[4] = "0 0 12 0 29000000 20 0";
  project[7] = "1 1 0 1 0 0 0 0 0 ";
  EngineRun run;
  ASSERT_EQ(run.run(project), 0);
  const RunState& S = run.engine->S;
  const double pi = 3.14159, toRadians = std::numbers::pi / 180.0;
  const size_t tip = 21;  // node at 20 ft

  // FHWA: displaced volume of the closed section 3.1416 / 4 ft^3/ft; delta/phi from the steel
  // pipe row between 0.6 and 0.8; K-delta on the 30 degree chart between V 0.1 and 1.0; CF
  // between the 0.4 and 0.6 curves at phi 30. The friction grows linearly with depth, so the
  // side capacity is pi x D x 20 ft x f(20 ft) / 2.
  const double volume = 3.1416 / 4;
  const double ratio = 0.593 - (0.593 - 0.516) * (0.8 - volume) / 0.2;
  const double kDelta = 1.15 - (1.15 - 0.85) * (1.0 - volume) / 0.9;
  const double cf = 0.82 - (0.82 - 0.69) * (0.6 - ratio) / 0.2;
  const double fhwaFrictionAtTip = kDelta * 0.12 * 20 * std::sin(ratio * 30 * toRadians) * cf;
  EXPECT_NEAR(S.CAP.SKIN[1][tip], pi * 20 * fhwaFrictionAtTip / 2, 1e-4);
  // End bearing: alpha_t 0.58 (L/D 20) x Nq' 30 x sigma'v reaches the limit 2 x 6.66 ksf below
  // 6.4 ft, so the three-diameter average at the tip is the limit on 0.7853975 ft^2.
  EXPECT_NEAR(S.CAP.TIP[1][tip], 2 * 6.66 * 0.7853975, 1e-4);
  EXPECT_NEAR(S.CAP.TOTAL[1][tip], S.CAP.SKIN[1][tip] + S.CAP.TIP[1][tip], 1e-9);
  EXPECT_EQ(S.CAP.TIPFLAG[1][tip], 1);

  // USACE: K 1.25 (API selected), delta 0.75 x 30; sigma'lim held at 10 D = 10 ft (1.2 ksf),
  // so the side capacity is pi x (5 + 10) ft x f(10 ft).
  const double usaceFrictionBelow10 = 1.25 * 1.2 * std::tan(22.5 * toRadians);
  EXPECT_NEAR(S.CAP.SKIN[2][tip], pi * 15 * usaceFrictionBelow10, 1e-4);
  // End bearing Nq 23 x 1.2 ksf, captured at the first increment below 10 D + 1 ft.
  EXPECT_NEAR(S.CAP.TIP[2][tip], 23 * 1.2 * 0.7853975, 1e-4);
  EXPECT_NEAR(S.CAP.TOTAL[2][tip], S.CAP.SKIN[2][tip] + S.CAP.TIP[2][tip], 1e-9);

  // The printed FHWA row at 20 ft.
  const std::vector<std::string> report = run.reportLines();
  const auto title = std::find(report.begin(), report.end(), std::string(28, ' ') + "*  FED. HWY. METHOD  *");
  ASSERT_NE(title, report.end());
  const std::vector<std::string> lastRow = capacityValues(*(title + 6 + 20));
  ASSERT_EQ(lastRow.size(), 4u);
  EXPECT_EQ(lastRow[0], "20.00");
  EXPECT_NEAR(std::stod(lastRow[1]), pi * 20 * fhwaFrictionAtTip / 2, 0.05);
  EXPECT_NEAR(std::stod(lastRow[2]), 2 * 6.66 * 0.7853975, 0.05);
}

TEST(FhwaUsaceRun, LayeredSiExampleAgainstHandCalculation) {
  // Closed-ended pipe OD 406 mm (ID 381 mm), embedded 25 m, DZ 0.5 m: sand 0-2 m (phi 30,
  // 18 kN/m^3), clay 2-8 m (su 35 kPa, 8 kN/m^3), silt 8-12 m (phi 28, Ko 0.6, su 40 kPa,
  // 9 kN/m^3), sand 12-30 m (phi 35, 10 kN/m^3, QMAX 9600 kPa); API RP 2A selected.
  EngineRun run;
  ASSERT_EQ(run.runExample("closed_pile_layered_si"), 0);
  const RunState& S = run.engine->S;
  const double toRadians = std::numbers::pi / 180.0;
  const double D = 0.406, tipArea = 0.7853975 * D * D;
  auto node = [](double depth_m) { return static_cast<size_t>(depth_m / 0.5 + 1.5); };
  auto expectNear = [](double actual, double expected) { EXPECT_NEAR(actual, expected, 2e-5 * std::abs(expected)); };

  // FHWA sand: the closed tip gives flag 1 at every node, so the charts are read at the full
  // section 3.1416 / 4 x 0.406^2 m^2 = 1.3936 ft^3/ft; delta/phi between V 1.2 and 1.4 of the
  // steel pipe row, CF between the 0.6 and 0.8 curves, K-delta 30 between V 1 and 10.
  const double volume = 3.1416 / 4 * D * D / 0.0929;
  const double ratio = 0.733 - (0.733 - 0.697) * (1.4 - volume) / 0.2;
  const double cf30 = 0.94 - (0.94 - 0.82) * (0.8 - ratio) / 0.2;
  const double kDelta30 = 1.45 - (1.45 - 1.15) * (10 - volume) / 9;
  const double fhwaSandAt2m = kDelta30 * (2 * 18.0) * std::sin(ratio * 30 * toRadians) * cf30;
  expectNear(S.CAP.FUNIT[imeth::FHWA][node(2.0)], fhwaSandAt2m);
  expectNear(S.CAP.SKIN[imeth::FHWA][node(2.0)], 3.14159 * D * 2.0 * fhwaSandAt2m / 2);
  // FHWA clay below sand: graph A at su 35 / 47.88 ksf; L/D = (8 + LCLAY - 2) / 0.406 with the
  // clay layer counted once for the increment ending at 7.5 m and again for the one at 8 m.
  const double su = 35.0 / 47.88;
  const double alphaAt40 = 0.9 + (1.0 - 0.9) * (1.0 - su) / 0.5;
  const double lengthRatio75 = (8 + 6 - 2) / D;
  expectNear(S.CAP.FUNIT[imeth::FHWA][node(7.5)], 35 * (alphaAt40 + (1.0 - alphaAt40) * (40 - lengthRatio75) / 20));
  expectNear(S.CAP.FUNIT[imeth::FHWA][node(8.0)], 35 * alphaAt40);
  // FHWA tip in the deep sand: alpha_t 0.66 (L/D 61.6 reads the 45 curve) x Nq' 64 x sigma'v
  // exceeds the limit 2 x 47.88 x 53.8 kPa over the whole averaging window.
  expectNear(S.CAP.TIP[imeth::FHWA][node(25.0)], 2 * 47.88 * 53.8 * tipArea);

  // USACE, K 1.25 (API selected). Silt: the stress is held at 10 x 0.406 m below the sand of
  // phi 30 above (36 + 2.06 x 8 kPa), delta 0.75 x 28, plus the clay part alpha 1 - 0.5 x 16 / 48.
  const double siltStress = 36 + (4.06 - 2) * 8;
  expectNear(S.CAP.FUNIT[imeth::USACE][node(9.0)],
             1.25 * siltStress * std::tan(21 * toRadians) + (1 - 0.5 * 16 / 48) * 40);
  // Deep sand of phi 35: stress held at 15 x 0.406 m (36 + 4.09 x 8 kPa), delta 26.25 degrees.
  const double deepSandStress = 36 + (6.09 - 2) * 8;
  expectNear(S.CAP.FUNIT[imeth::USACE][node(12.5)], 1.25 * deepSandStress * std::tan(26.25 * toRadians));
  // Tip: Nq(35) = 56 - (56 - 30) / 4 times the stress captured below 15 x 0.406 + 1 m, which
  // is the limited stress of the first deep sand increment.
  expectNear(S.CAP.TIP[imeth::USACE][node(25.0)], (56 - 26.0 / 4) * deepSandStress * tipArea);
}

}  // namespace
}  // namespace velto::engine::test
