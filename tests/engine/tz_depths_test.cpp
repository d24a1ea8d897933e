// The t-z curves at the user's print depths: which depths get a curve, their soil type and
// friction angle, and the report and plot output.

#include <sstream>

#include "settlement_fixture.h"

namespace velto::engine::test {
namespace {

// Sand 0-10 ft (phi 30 to 36), clay 10-100 ft; nodes every 1 ft to 50 ft with a cumulative skin
// friction slope of 2 kips/ft (TMAXC = 2000 / 12 / 12 / 3.1416 psi for a 12 in pile).
class PrintDepths : public LoadTransferState {
 protected:
  PrintDepths() {
    addLayer(0, 10, 1, 30, 36);
    addLayer(10, 100, 2);
    std::vector<double> skin;
    for (int k = 0; k <= 50; ++k) skin.push_back(2.0 * k);
    setNodes(1.0, skin);
    S.ODTZ = 12;
    S.ITZMETH = 2;
  }
  void printAt(const std::vector<double>& depths) {
    S.NTZDEPTH = static_cast<int32_t>(depths.size());
    int k = 1;
    for (double depth : depths) S.TZDEPTH[k++] = depth;
    engine->TZVERIFY();
  }
};

TEST_F(PrintDepths, DepthsOutsideTheSoilArePrintedWithoutACurveAndLeftOutOfThePlot) {
  printAt({0, 10, 200, 100, -1});
  EXPECT_EQ(S.SETL.INSOIL[1], 1);
  EXPECT_EQ(S.SETL.INSOIL[2], 1);
  EXPECT_EQ(S.SETL.INSOIL[3], 0);
  EXPECT_EQ(S.SETL.INSOIL[4], 1) << "the bottom of the deepest soil point is inside";
  EXPECT_EQ(S.SETL.INSOIL[5], 0) << "above the ground";

  const auto report = reportLines();
  const std::vector<std::string> heading = {
      "",
      "",
      "                *************************************************",
      "                * COMPUTE INTERNALLY-GENERATED LOAD-TRANSFER    *",
      "                * (t-z) CURVES FOR VERIFICATION                 *",
      "                *************************************************",
      "",
      "",
      "        T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT",
      "           NO.      POINTS        FT.              PSI             IN.",
      ""};
  ASSERT_EQ(report.size(), heading.size() + 3 * 11 + 2 * 2);
  for (size_t i = 0; i < heading.size(); ++i) EXPECT_EQ(report[i], heading[i]) << "line " << i;
  EXPECT_EQ(report[heading.size() + 22], "            3         10      0.2000E+03");
  EXPECT_EQ(report[heading.size() + 23], "               CURVE NOT PRINTED SINCE DEPTH OUTSIDE SOIL RANGE");

  const auto plot = plotLines();
  ASSERT_EQ(plot.size(), 1u + 3 * 11);
  EXPECT_EQ(std::stoi(plot[0]), 3);
  EXPECT_EQ(plot[1], "            1         10      0.0000E+00");
  EXPECT_EQ(plot[23], "            4         10      0.1000E+03");
}

TEST_F(PrintDepths, SoilTypeAndFrictionAngleComeFromTheLayerOfTheDepth) {
  printAt({5, 10, 10.5});
  EXPECT_EQ(S.SETL.CURVETYPE[1], 1);
  EXPECT_DOUBLE_EQ(S.SETL.PHICURVE[1], 33.0) << "halfway between 30 and 36";
  EXPECT_EQ(S.SETL.CURVETYPE[2], 1) << "a layer boundary belongs to the layer above";
  EXPECT_DOUBLE_EQ(S.SETL.PHICURVE[2], 36.0);
  EXPECT_EQ(S.SETL.CURVETYPE[3], 2);
  // USACE sand at phi 33: E = 10000 + 1333.3 = 11333.3 lb/ft^2/in; at 0.04 in
  // t = 0.04 / (1/E + 0.04/f) lb/ft^2 with f = 144 x TMAXC, TMAXC the central slope 2 kips/ft.
  const double tmax = 2.0 * 1000 / 12 / 12 / double(3.1416f);
  const double e = 10000 + double(1333.3f);
  EXPECT_NEAR(S.SETL.TMAXC[1], tmax, 1e-9);
  EXPECT_NEAR(S.SETL.TZT[1][4], 0.04 / (1 / e + 0.04 / (144 * tmax)) / 144, 1e-6);
}

TEST_F(PrintDepths, StickUpChangesNeitherTheCurveNorItsPrintedDepth) {
  printAt({5});
  const auto withoutStickUp = S.SETL.TZT[1];
  S.PSL = 5;
  printAt({5});
  EXPECT_EQ(S.SETL.TZT[1], withoutStickUp);
  const auto report = reportLines();
  EXPECT_EQ(report[11], "            1         10      0.5000E+01");
  EXPECT_EQ(report[22 + 11], "            1         10      0.5000E+01");
}

TEST_F(PrintDepths, DepthWithOnlyThinLayersBelowItHasNoCurve) {
  // A last layer 0.05 ft thick: nothing at least 0.11 thick reaches 100.03 ft.
  addLayer(100, 100.05, 1);
  printAt({100.03});
  EXPECT_EQ(S.SETL.INSOIL[1], 0);
  EXPECT_EQ(std::stoi(plotLines()[0]), 0);
}

TEST(PrintDepthsRun, EmptyDepthTableStillWritesTheExtraBlockCount) {
  // ITZPRINT 1 with no depths: the front end expects block 6, so its count line 0 is written.
  EngineRun run;
  ProjectLines project = smallEnglishProject();
  project[13] = "1";
  project.insert(project.begin() + 14, "0");
  ASSERT_EQ(run.run(project), 0);
  const auto plot = splitLines(run.plotText());
  ASSERT_FALSE(plot.empty());
  EXPECT_EQ(plot.back(), "           0");
}

}  // namespace
}  // namespace velto::engine::test
