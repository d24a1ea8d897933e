// The t-z curves along the shaft and the tip curve: placement, maximum unit load transfer from the
// cumulative skin friction, the normalised curve shapes and their report and plot output.

#include <cmath>
#include <sstream>

#include "settlement_fixture.h"

namespace velto::engine::test {
namespace {

const double pi = double(3.1416f);

// The curve depths below the pile head, curves 1..NCURVE.
std::vector<double> curveDepths(const RunState& S) {
  std::vector<double> depths;
  for (int j = 1; j <= S.SETL.NCURVE; ++j) depths.push_back(S.SETL.ZCURVE[j]);
  return depths;
}

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected, double tolerance) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "item " << i;
}

TEST_F(LoadTransferState, CurvesSitAtTopMiddleAndBottomOfEveryLayerMeasuredFromTheHead) {
  // Sand 0-10 ft, clay 10-20 ft, a 0.1 ft sliver (no curves), sand 20.1-30 ft; DZ 1 ft.
  addLayer(0, 10, 1, 30, 34);
  addLayer(10, 20, 2);
  addLayer(20, 20.1, 1, 30, 30);
  addLayer(20.1, 30, 1, 36, 36);
  setNodes(1.0, std::vector<double>(31, 0.0));
  S.ODTZ = 12;
  engine->TZCURVES();
  expectNear(curveDepths(S), {0, 60, 119.5, 120, 180, 239.5, 20.1 * 12, (20.1 + 30) / 2 * 12, 359.5}, 1e-5);
  const int types[] = {1, 1, 1, 2, 2, 2, 1, 1, 1};
  const double phis[] = {30, 32, 34, 0, 0, 0, 36, 36, 36};
  for (int j = 1; j <= 9; ++j) {
    EXPECT_EQ(S.SETL.CURVETYPE[j], types[j - 1]) << "curve " << j;
    EXPECT_DOUBLE_EQ(S.SETL.PHICURVE[j], phis[j - 1]) << "curve " << j;
    EXPECT_EQ(S.SETL.CURVENO[j], j);
    EXPECT_EQ(S.SETL.NPTC[j], 10);
  }
}

TEST_F(LoadTransferState, MixedAndSiltLayersGetClayTypeCurves) {
  addLayer(0, 5, 1);
  addLayer(5, 10, 3);              // silt
  S.SOILW[4][soil::SOILTYPE] = 1;  // the bottom point of the silt layer is sand: a mixed pair
  setNodes(1.0, std::vector<double>(11, 0.0));
  S.ODTZ = 12;
  engine->TZCURVES();
  ASSERT_EQ(S.SETL.NCURVE, 6);
  for (int j = 4; j <= 6; ++j) EXPECT_EQ(S.SETL.CURVETYPE[j], 2);
}

TEST_F(LoadTransferState, StickUpAddsThreeEmptyCurvesThatStayOutOfThePlotFile) {
  // PSL 5 ft: 0, 30 and 59.9 in below the head, then the layer 0-10 ft shifted by 60 in.
  addLayer(0, 10, 2);
  S.PSL = 5;
  S.ODTZ = 12;
  // Cumulative skin friction z^2 kips (z in ft): the central slope about node z+1 is 2(z+1).
  std::vector<double> skin;
  for (int k = 0; k <= 10; ++k) skin.push_back(k * k);
  setNodes(1.0, skin);
  engine->TZCURVES();
  expectNear(curveDepths(S), {0, 30, 59.9, 60, 120, 179.5}, 1e-5);
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(S.SETL.TMAXC[j], 0.0);
  // The layer's top curve lies at the ground: UNITSIDE(0) takes the forward difference from
  // node 2 (no friction yet above it), (4 - 1) kips/ft; the middle curve (5 ft below the
  // ground, not 10 ft below the head) the central slope about the 6 ft node, (49 - 25) / 2.
  EXPECT_NEAR(S.SETL.TMAXC[4], 3.0 * 1000 / 12 / 12 / pi, 1e-9);
  EXPECT_NEAR(S.SETL.TMAXC[5], 12.0 * 1000 / 12 / 12 / pi, 1e-9);

  const auto report = reportLines();
  const auto plot = plotLines();
  ASSERT_GE(report.size(), 3u + 3 * 11);
  EXPECT_EQ(report[0], "        T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT");
  EXPECT_EQ(report[1], "           NO.      POINTS        FT.              PSI             IN.");
  EXPECT_EQ(report[3], "            1         10     -0.5000E+01");
  EXPECT_EQ(report[14], "            2         10     -0.2500E+01");
  EXPECT_EQ(report[25], "            3         10     -0.8333E-02");
  EXPECT_EQ(report[4], "                                               0.0000E+00      0.0000E+00");
  // Plot data file: the count of the curves below the ground, then curve 4 at 0 ft.
  ASSERT_EQ(plot.size(), 1u + 3 * 11);
  EXPECT_EQ(std::stoi(plot[0]), 3);
  EXPECT_EQ(plot[1], "            4         10      0.0000E+00");
}

TEST_F(LoadTransferState, SiCurvesUseMetres) {
  addLayer(0, 3, 1, 30, 30);
  addLayer(3, 6, 2);
  setNodes(0.5, std::vector<double>(13, 0.0));
  S.IUNIT = 2;
  S.ODTZ = 0.5;
  S.IDTZ = 0.48;
  engine->TZCURVES();
  // The layer 3-6 m: 3, 4.5 and 6 - 0.1 m.
  expectNear(curveDepths(S), {0, 1.5, 2.9, 3, 4.5, 5.9}, 1e-6);
  const auto report = reportLines();
  EXPECT_EQ(report[1], "           NO.      POINTS        M.               KPA             M. ");
}

TEST_F(LoadTransferState, SiStickUpCurvesAtHeadMiddleAndJustAboveTheGround) {
  // PSL 2 m: 0, 1 and 2 - 0.1 m, then the layer 0-3 m shifted down by 2 m.
  addLayer(0, 3, 2);
  setNodes(0.5, std::vector<double>(7, 0.0));
  S.IUNIT = 2;
  S.PSL = 2;
  S.ODTZ = 0.5;
  engine->TZCURVES();
  expectNear(curveDepths(S), {0, 1, 1.9, 2, 3.5, 4.9}, 1e-6);
  const auto plot = plotLines();
  EXPECT_EQ(std::stoi(plot[0]), 3);
  EXPECT_EQ(plot[1], "            4         10      0.0000E+00");
}

TEST_F(LoadTransferState, FortyLayersWithStickUpHaveTheirCurves) {
  // The most the data file allows: 40 layers of 1 ft under a 2 ft stick-up, 3 x 40 + 3 curves.
  for (int layer = 0; layer < 40; ++layer) addLayer(layer, layer + 1, 1);
  setNodes(1.0, std::vector<double>(21, 0.0));
  S.ODTZ = 12;
  S.PSL = 2;
  EXPECT_EQ(engine->countLoadTransferCurves(), 123);
  ASSERT_NO_THROW(engine->TZCURVES());
  EXPECT_EQ(S.SETL.NCURVE, 123);
  EXPECT_NEAR(S.SETL.ZCURVE[123], 12.0 * (40 + 2) - 0.5, 1e-9);  // 0.5 in above the last bottom
}

TEST_F(LoadTransferState, SoilPointsWithGapsBeyondTheCurveStorageStopTheRun) {
  // 40 layers of 1 ft with 1 ft gaps: 79 intervals of three curves each, beyond the 123 held.
  for (int layer = 0; layer < 40; ++layer) addLayer(2 * layer, 2 * layer + 1, 1);
  setNodes(1.0, std::vector<double>(21, 0.0));
  S.ODTZ = 12;
  EXPECT_EQ(engine->countLoadTransferCurves(), 237);
  EXPECT_THROW(engine->TZCURVES(), RunStop);
}

TEST_F(LoadTransferState, UnitSideAtALayerBoundaryIgnoresTheRoundingOfTheStickUp) {
  // S.I. nodes every 0.5 m; 1 kN per node down to 7.5 m, 3 kN per node below. The curve at the
  // top of the lower layer under a 3.2 m stick-up asks for (7.5 + 3.2) - 3.2 = 7.4999... m.
  std::vector<double> skin;
  for (int k = 0; k <= 30; ++k) skin.push_back(k <= 15 ? k : 15 + 3.0 * (k - 15));
  setNodes(0.5, skin);
  S.IUNIT = 2;
  S.ODTZ = 0.5;  // m, as the curves use it
  const double roundedDepth = (7.5 + 3.2) - 3.2;
  ASSERT_LT(roundedDepth, 7.5);
  // Node 7.5 m, central slope over the node below: (21 - 15) kN / 1 m over pi x 0.5 m.
  const double expected = 6.0 / 0.5 / double(3.1416f);
  EXPECT_NEAR(engine->UNITSIDE(7.5), expected, 1e-12);
  EXPECT_NEAR(engine->UNITSIDE(roundedDepth), expected, 1e-12);
}

TEST_F(LoadTransferState, UnitSideIsTheSlopeOfTheSkinFrictionOverThePerimeter) {
  // Nodes at 0..4 ft with cumulative skin friction 0, 0, 2, 6, 12 kips.
  setNodes(1.0, {0, 0, 2, 6, 12});
  struct Case {
    const char* why;
    int unit;
    double od;
    double depth;
    double expected;
  };
  const Case cases[] = {
      {"no friction above the node: forward difference (2 - 0) / 1", 1, 12, 0.5 * 12, 2.0 * 1000 / 12 / 12 / pi},
      {"still none at node 2: forward difference (6 - 2) / 1", 1, 12, 1.5 * 12, 4.0 * 1000 / 12 / 12 / pi},
      {"central difference about node 4: (12 - 2) / 2", 1, 12, 2.5 * 12, 5.0 * 1000 / 12 / 12 / pi},
      {"on a node the next node is the centre: (12 - 2) / 2", 1, 12, 2.0 * 12, 5.0 * 1000 / 12 / 12 / pi},
      {"below the deepest node: backward difference (12 - 6) / 1", 1, 12, 10.0 * 12, 6.0 * 1000 / 12 / 12 / pi},
      {"S.I.: kN/m over pi x 0.5 m, central (12 - 2) / 2", 2, 0.5, 2.5, 5.0 / 0.5 / pi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    S.IUNIT = c.unit;
    S.ODTZ = c.od;
    EXPECT_NEAR(engine->UNITSIDE(c.depth), c.expected, 1e-9);
  }
}

TEST(UsaceSandStiffness, FollowsTheFrictionAngleTable) {
  struct Case {
    double phi;
    double expected;
  };
  const Case cases[] = {{20, 6000},    {28, 6000},    {31, 9999.9},  {31.5, 10000},
                        {34, 12666.6}, {34.5, 14000}, {38, 17999.9}, {38.1, 18000}};
  for (const Case& c : cases) EXPECT_NEAR(Engine::usaceSandStiffness(c.phi), c.expected, 1e-3) << "phi " << c.phi;
}

TEST_F(LoadTransferState, SandCurves) {
  S.SETL.TMAXC[1] = 2.0;
  S.SETL.PHICURVE[1] = 30.0;
  struct Case {
    const char* why;
    int unit;
    int method;
    int point;
    double t;
    double z;
  };
  // USACE, phi 30: E = 6000 + 2 x 1333.3 = 8666.6 lb/ft^2/in; f = 2 x 144 = 288 lb/ft^2.
  const double e = 6000 + 2 * double(1333.3f);
  const double f = 2.0 * 144;
  const double fSi = 2.0 * double(20.89f);
  const Case cases[] = {
      {"USACE English, 0.08 in", 1, 2, 6, 0.08 / (1 / e + 0.08 / f) / 144, 0.08},
      {"USACE English, 10 in", 1, 2, 10, 10.0 / (1 / e + 10.0 / f) / 144, 10.0},
      {"USACE S.I. works in lb/ft^2 and inches, then converts", 2, 2, 6, 0.08 / (1 / e + 0.08 / fSi) / double(20.89f),
       0.08 / double(39.37f)},
      {"linear rise, 0.06 in", 1, 4, 5, 0.6 * 2.0, 0.06},
      {"peak at 0.1 in", 1, 1, 8, 2.0, 0.1},
      {"flat to 2 in", 1, 3, 10, 2.0, 2.0},
      {"S.I. movements in metres", 2, 4, 9, 2.0, 0.5 / double(39.37f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    S.IUNIT = c.unit;
    S.ITZMETH = c.method;
    engine->TZSAND(1);
    EXPECT_EQ(S.SETL.TZT[1][1], 0.0);
    EXPECT_EQ(S.SETL.TZZ[1][1], 0.0);
    EXPECT_NEAR(S.SETL.TZT[1][c.point], c.t, 1e-6);
    EXPECT_NEAR(S.SETL.TZZ[1][c.point], c.z, 1e-7);
  }
}

TEST_F(LoadTransferState, UsaceSandCurveWithoutResistanceIsZero) {
  S.ITZMETH = 2;
  S.SETL.TMAXC[1] = 0.0;
  S.SETL.PHICURVE[1] = 35.0;
  engine->TZSAND(1);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(S.SETL.TZT[1][k], 0.0);
  EXPECT_NEAR(S.SETL.TZZ[1][10], 10.0, 1e-9);
}

TEST_F(LoadTransferState, ClayCurvesPeakAndSoften) {
  S.SETL.TMAXC[1] = 5.0;
  struct Case {
    const char* why;
    int unit;
    int method;
    double od;
    int point;
    double t;
    double z;
  };
  const Case cases[] = {
      {"USACE rises to 0.79 at 0.04 in", 1, 2, 12, 4, 0.79 * 5, 0.04},
      {"USACE peak at 0.08 in", 1, 2, 12, 6, 5.0, 0.08},
      {"USACE residual 0.93", 1, 2, 12, 10, 0.93 * 5, 10.0},
      {"USACE S.I. movement in metres", 2, 2, 0.5, 7, 0.97 * 5, 0.12 / double(39.37f)},
      {"other methods: 0.3 at 0.0016 D", 1, 4, 24, 2, 0.3 * 5, 0.0016 * 24},
      {"other methods: peak at 0.01 D", 1, 1, 24, 6, 5.0, 0.01 * 24},
      {"other methods: residual 0.9 at 0.2 D, D in metres", 2, 3, 0.6, 10, 0.9 * 5, 0.2 * 0.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    S.IUNIT = c.unit;
    S.ITZMETH = c.method;
    S.ODTZ = c.od;
    engine->TZCLAY(1);
    EXPECT_EQ(S.SETL.TZT[1][1], 0.0);
    EXPECT_NEAR(S.SETL.TZT[1][c.point], c.t, 1e-6);
    EXPECT_NEAR(S.SETL.TZZ[1][c.point], c.z, 1e-7);
  }
}

TEST_F(LoadTransferState, TipCurves) {
  // Tip at 20 ft; end bearing 50 kips at the last node.
  struct Case {
    const char* why;
    double tipSoil;
    int method;
    double phiDeepest;
    int point;
    double ratio;
    double w;
  };
  const Case cases[] = {
      {"other methods: 0.5 Qmax at 0.013 D", 1, 4, 30, 5, 0.5, 0.013 * 12},
      {"other methods: Qmax at 0.1 D", 2, 4, 30, 8, 1.0, 0.1 * 12},
      {"USACE sand, phi <= 31: sqrt(w / 0.05 D) beyond Qmax", 1, 2, 30, 10, std::sqrt(2.0 / 0.6), 2.0},
      {"USACE sand, 31 < phi <= 38: exponent 0.333", 1, 2, 35, 6, std::pow(0.1 / 0.6, double(0.333f)), 0.1},
      {"USACE sand, phi > 38: exponent 0.25", 1, 2, 40, 6, std::pow(0.1 / 0.6, 0.25), 0.1},
      {"USACE silt tip uses the sand curve", 3, 2, 30, 8, std::sqrt(0.5 / 0.6), 0.5},
      {"USACE clay: 0.5 sqrt(w / 0.12)", 2, 2, 30, 6, 0.5 * std::sqrt(0.1 / 0.12), 0.1},
      {"USACE clay reaches Qmax at 0.48 in and stays", 2, 2, 30, 8, 1.0, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    S.NSOIL = 0;
    addLayer(0, 10, 2);
    addLayer(10, 40, c.tipSoil);
    setNodes(1.0, std::vector<double>(21, 0.0), std::vector<double>(21, 50.0));
    S.ODTZ = 12;
    S.ITZMETH = c.method;
    S.SETL.NCURVE = 2;
    S.SETL.PHICURVE[2] = c.phiDeepest;
    engine->QWCURVE();
    EXPECT_DOUBLE_EQ(S.SETL.QTIPMAX, 50000.0);
    EXPECT_EQ(S.SETL.QWLOAD[1], 0.0);
    EXPECT_NEAR(S.SETL.QWLOAD[c.point], c.ratio * 50000.0, 50000.0 * 1e-6);
    EXPECT_NEAR(S.SETL.QWMOVE[c.point], c.w, 1e-7);
  }
}

TEST_F(LoadTransferState, TipCurveReportInKipsAndInches) {
  addLayer(0, 40, 2);
  setNodes(1.0, std::vector<double>(21, 0.0), std::vector<double>(21, 50.0));
  S.ODTZ = 12;
  engine->QWCURVE();
  const auto report = reportLines();
  ASSERT_EQ(report.size(), 16u);
  EXPECT_EQ(report[3], "        TIP   LOAD        TIP MOVEMENT");
  EXPECT_EQ(report[4], "            KIP               IN.");
  EXPECT_EQ(report[6], "        0.0000E+00         0.0000E+00");
  // Point 8: 50 kips at 0.1 x 12 in.
  EXPECT_EQ(report[13], "        0.5000E+02         0.1200E+01");
}

}  // namespace
}  // namespace velto::engine::test
