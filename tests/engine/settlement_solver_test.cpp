// The load-settlement sweep: axial stiffness, pile elements, the element iteration with its cap,
// the tip load and the report and plot output of the load-settlement curve.

#include <cmath>
#include <sstream>

#include "velto/RunMessages.h"
#include "settlement_fixture.h"

namespace velto::engine::test {
namespace {

const double pi = double(3.1416f);

std::vector<std::string> tokens(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> result;
  for (std::string token; in >> token;) result.push_back(token);
  return result;
}

// A closed-ended 12 in pile, 20 ft embedded, in one sand layer 0-40 ft, nodes every 1 ft with a
// constant slope of the cumulative skin friction of 2 kips/ft and an end bearing of 50 kips.
// Every t-z curve then has TMAXC x pi x OD = 2000 lb/ft = 2000/12 lb/in of shaft.
class UniformSandPile : public LoadTransferState {
 protected:
  UniformSandPile() {
    addLayer(0, 40, 1, 32, 32);
    std::vector<double> skin;
    for (int k = 0; k <= 20; ++k) skin.push_back(2.0 * k);
    setNodes(1.0, skin, std::vector<double>(21, 50.0));
    S.ODTZ = 12;
    S.NROWS = 1;
  }
  double sectionStiffness() const { return pi / 4 * 144 * 29000000.0; }
};

TEST_F(LoadTransferState, AxialStiffnessTable) {
  S.SETL.LHEAD = 240.0;
  S.ODTZ = 12;
  S.IDTZ = 11;
  const double e = S.EMOD;
  struct Case {
    const char* why;
    double tipArea_ft2;
    double areaK_in2;
    int isect;
    double depth;
    double expected;
  };
  const Case cases[] = {
      {"pipe section", 0, 0, 0, 100, pi / 4 * (144 - 121) * e},
      {"tip area in ft^2 replaces the section", 0.5, 0, 0, 100, 0.5 * 144 * e},
      {"the stiffness area replaces both", 0.5, 20, 1, 100, 20 * e},
      {"table: halfway between 20 in^2 at 2 ft and 10 in^2 at 10 ft", 0, 0, 2, 72, 15 * e},
      {"table: above the first row it is extrapolated, 20 + (10 - 20) x (0 - 24) / 96", 0, 0, 2, 0, 22.5 * e},
      {"table: below the last row the last row holds", 0, 0, 2, 200, 10 * e},
  };
  S.NSECT = 2;
  S.SECDIST[1] = 2;
  S.SECAREA[1] = 20;
  S.SECDIST[2] = 10;
  S.SECAREA[2] = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    S.TIPAREAW = c.tipArea_ft2;
    S.AREAK = c.areaK_in2;
    S.ISECT = c.isect;
    engine->buildStiffnessTable();
    EXPECT_NEAR(engine->axialStiffnessAt(c.depth), c.expected, 1e-6 * c.expected);
  }
}

TEST_F(LoadTransferState, AreaTableWithoutRowsStopsTheRun) {
  S.ISECT = 2;
  S.NSECT = 0;
  EXPECT_THROW(engine->buildStiffnessTable(), RunStop);
}

TEST_F(LoadTransferState, ElementCountFollowsThePrintedCapacityRows) {
  struct Case {
    int nodes;
    int nprint;
    int elements;
  };
  const Case cases[] = {{101, 1, 101}, {101, 2, 51}, {11, 3, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.nodes) + " nodes, NPRINT " + std::to_string(c.nprint));
    S.NSOIL = 0;
    addLayer(0, c.nodes + 5.0, 2);
    setNodes(1.0, std::vector<double>(static_cast<size_t>(c.nodes), 0.0));
    S.ODTZ = 12;
    S.NPRINT = c.nprint;
    engine->countPrintedRows();
    engine->LOADTRANSFER();
    EXPECT_EQ(S.SETL.NELEM, c.elements);
    EXPECT_DOUBLE_EQ(S.SETL.HELEM, (c.nodes - 1) * 12.0 / c.elements);
  }
}

TEST_F(LoadTransferState, ElementMidDepthsRunFromTheTipUpInFeet) {
  // 50 ft below the head (PSL 5 ft + 45 ft embedded), 10 elements of 60 in.
  addLayer(0, 60, 2);
  setNodes(5.0, std::vector<double>(10, 0.0));
  S.PSL = 5;
  S.ODTZ = 12;
  S.NROWS = 10;
  engine->LOADTRANSFER();
  EXPECT_DOUBLE_EQ(S.SETL.LHEAD, 600.0);
  EXPECT_DOUBLE_EQ(S.SETL.HELEM, 60.0);
  const auto plot = plotLines();
  // t-z block: count line and 3 curves of 11 lines; then 9 x 10 load-distribution lines.
  ASSERT_EQ(plot.size(), 1u + 3 * 11 + 9 * 10);
  const std::vector<std::string> depths = {"0.475E+02", "0.425E+02", "0.375E+02", "0.325E+02", "0.275E+02",
                                           "0.225E+02", "0.175E+02", "0.125E+02", "0.750E+01", "0.250E+01"};
  for (int sweep = 0; sweep < 9; ++sweep)
    for (size_t s = 0; s < 10; ++s) {
      const auto& line = plot[34 + static_cast<size_t>(sweep) * 10 + s];
      EXPECT_EQ(line.size(), 39u);
      EXPECT_EQ(tokens(line)[0], depths[s]) << "sweep " << sweep << " element " << s + 1;
    }
}

TEST_F(UniformSandPile, OneElementOnThePlateauCarriesTheWholeShaft) {
  // Tip movement 2 in: the tip curve is at Qmax (1.8 and 2.4 in both carry 50 kips) and every
  // t-z curve is past its peak at 0.1 in, so t = TMAXC from the first iteration on:
  // transfer 2000/12 lb/in x 240 in = 40000 lb, average load 50000 + 20000 lb.
  engine->LOADTRANSFER();
  const double ae = sectionStiffness();
  EXPECT_DOUBLE_EQ(S.SETL.TIPMOVE[9], double(2.0f));
  EXPECT_NEAR(S.SETL.TIPLOAD[9], 50000.0, 1e-6);
  EXPECT_NEAR(S.SETL.TOPLOAD[9], 90000.0, 1e-6);
  EXPECT_NEAR(S.SETL.TOPMOVE[9], 2.0 + 240.0 * 70000.0 / ae, 1e-12);
  // Average load and mid-movement in the plot file: 70 kips, 2 + 120 x (50000 + 10000) / AE.
  const auto plot = plotLines();
  const auto element = tokens(plot[plot.size() - 1]);
  EXPECT_EQ(element[1], "0.700E+02");
  EXPECT_NEAR(std::stod(element[2]), 2.0 + 120.0 * 60000.0 / ae, 0.005);  // three digits
}

TEST_F(UniformSandPile, ZeroFrictionLengthIsMeasuredFromTheHead) {
  // Two elements of 120 in with mid-depths 180 and 60 in below the head.
  S.NROWS = 2;
  struct Case {
    const char* why;
    double psl;
    double zfl;
    double topLoad;
  };
  const Case cases[] = {
      {"no zero-friction length: both elements transfer 20000 lb", 0, 0, 90000},
      {"ZFL 10 ft: the upper element (60 in < 120 in) transfers nothing", 0, 10, 70000},
      {"ZFL 4 ft is above the upper element's mid-depth of 5 ft", 0, 4, 90000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    S.PSL = c.psl;
    S.ZFL = c.zfl;
    engine->LOADTRANSFER();
    EXPECT_NEAR(S.SETL.TOPLOAD[9], c.topLoad, 1e-6);
  }
}

TEST_F(UniformSandPile, TipLoadFollowsTheTipCurveAndStaysFlatBeyondIt) {
  // A 6 in pile: the tip curve ends at 0.2 x 6 = 1.2 in, below the largest tip movement of 2 in.
  S.ODTZ = 6;
  engine->LOADTRANSFER();
  EXPECT_NEAR(S.SETL.TIPLOAD[9], 50000.0, 1e-6);
  // 0.0001 in lies on the first segment, 0 to (0.0005 x 6 in, 0.0625 x 50000 lb).
  EXPECT_NEAR(S.SETL.TIPLOAD[1], 0.0625 * 50000 * double(0.0001f) / (double(0.0005f) * 6), 1e-6);
  for (int i = 2; i <= 9; ++i) EXPECT_GT(S.SETL.TIPMOVE[i], S.SETL.TIPMOVE[i - 1]);
}

TEST_F(UniformSandPile, TipLoadIsTheSegmentFormulaOfTheFirstPointAtOrBeyondTheMovement) {
  // Tip load = Q(k-1) + (Q(k) - Q(k-1)) x (w - w(k-1)) / (w(k) - w(k-1)), multiplied before it
  // is divided, with k the first point whose movement is at least w; a movement on a point
  // takes that same formula. Both cases below round differently in the other order.
  struct Case {
    const char* why;
    int method;
    double phi;
    int k;
  };
  const Case cases[] = {
      {"12 in pile, 50 kips: 0.005 in lies between points 1 and 2 (0.006 in)", 4, 32, 2},
      {"USACE sand tip, phi 30: 0.005 in is point 3 itself", 2, 30, 3},
  };
  const double movement = double(0.005f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    S.ITZMETH = c.method;
    S.SETL.NCURVE = 1;
    S.SETL.PHICURVE[1] = c.phi;
    engine->QWCURVE();
    const auto& q = S.SETL.QWLOAD;
    const auto& w = S.SETL.QWMOVE;
    ASSERT_GE(w[c.k], movement);
    ASSERT_LT(w[c.k - 1], movement);
    EXPECT_EQ(engine->tipLoadAt(movement),
              q[c.k - 1] + (q[c.k] - q[c.k - 1]) * (movement - w[c.k - 1]) / (w[c.k] - w[c.k - 1]));
  }
}

TEST_F(UniformSandPile, ElementIterationStopsAtItsCapWithOneWarning) {
  // A very soft pile (AE 10000 lb) on a curve that drops from its peak within 0.01 in: the
  // mid-movement jumps between the rising and the falling part and never settles.
  S.AREAK = 10000.0 / S.EMOD;
  S.ISECT = 1;
  S.SETL.LHEAD = 240.0;
  engine->buildStiffnessTable();
  S.SETL.NCURVE = 1;
  S.SETL.ZCURVE[1] = 0;
  S.SETL.NPTC[1] = 3;
  const double z[] = {0, 0, 0.01, 0.02};
  const double t[] = {0, 0, 0.01, 0};
  for (int k = 1; k <= 3; ++k) {
    S.SETL.TZZ[1][k] = z[k];
    S.SETL.TZT[1][k] = t[k];
  }
  S.SETL.NELEM = 1;
  S.SETL.HELEM = 240.0;
  S.SETL.TOLMOVE = double(0.0001f);
  S.SETL.TIPMOVE[1] = S.SETL.TIPMOVE[2] = double(0.0001f);
  engine->sweepFromTip(1);
  engine->sweepFromTip(2);
  const auto report = reportLines();
  ASSERT_EQ(report.size(), 1u);
  EXPECT_EQ(report[0],
            "          WARNING - ELEMENT MOVEMENT NOT CONVERGED IN 1000 ITERATIONS AT    10.00 FT."
            " FOR TIP MOVEMENT  0.100E-03 IN.; LAST VALUE KEPT.");
}

TEST_F(UniformSandPile, ReportAndPlotOfTheLoadSettlementCurve) {
  S.ILOAD = 1;
  engine->SETTLEMENT();
  const auto report = reportLines();
  const auto plot = plotLines();
  const std::vector<std::string> opening = {"",
                                            "",
                                            "            NOTES:",
                                            "            - AN ASTERISK IS PLACED IN THE END-BEARING COLUMN",
                                            "              IF THE TIP RESISTANCE IS CONTROLLED BY THE FRICTION",
                                            "              OF SOIL PLUG INSIDE AN OPEN-ENDED PIPE PILE.",
                                            "",
                                            "",
                                            "            - A NEGATIVE SELF-WEIGHT VALUE IS DUE TO THE",
                                            "              BOUYANCY EFFECT.",
                                            "",
                                            "",
                                            "",
                                            "                *************************************************",
                                            "                * COMPUTE LOAD-DISTRIBUTION AND LOAD-SETTLEMENT *",
                                            "                * CURVES FOR AXIAL LOADING                      *",
                                            "                *************************************************",
                                            "",
                                            ""};
  ASSERT_GT(report.size(), opening.size() + 9);
  for (size_t i = 0; i < opening.size(); ++i) EXPECT_EQ(report[i], opening[i]) << "line " << i;
  const size_t table = report.size() - 9;
  EXPECT_EQ(report[table - 2], "        TOP  LOAD     TOP MOVEMENT       TIP  LOAD      TIP MOVEMENT");
  EXPECT_EQ(report[table - 1], "           KIP             IN.              KIP            IN.");
  EXPECT_EQ(report[table - 7], "                      LOAD VERSUS SETTLEMENT CURVE");
  // Point 9 in kips: 90 at the head, 50 at the tip moving 2 in.
  const auto last = tokens(report.back());
  EXPECT_EQ(last[0], "0.9000E+02");
  EXPECT_EQ(last[2], "0.5000E+02");
  EXPECT_EQ(last[3], "0.2000E+01");
  EXPECT_EQ(report.back().size(), 17u + 3 * 16);
  // The plot data file ends with the same nine lines.
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(plot[plot.size() - 9 + i], report[table + i]);
}

}  // namespace
}  // namespace velto::engine::test

namespace velto::engine::test {
namespace {

TEST(SettlementRun, PileWithoutStiffnessStopsWithAMessageInsteadOfDividingByZero) {
  ProjectLines project = smallEnglishProject();
  project[16] = "2 2";  // areas from the section table, whose two rows give 0
  // The first element lies at the tip: 21 elements over 20 ft, mid-depth 20 - 0.5 x 20 / 21 ft.
  EngineRun run;
  EXPECT_EQ(run.run(project), 1);
  const auto report = run.reportLines();
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report.back(), std::string(10, ' ') + std::string(message::computationStops) +
                               std::string(message::stiffnessNotPositive) + "     19.52 FT." +
                               std::string(message::belowPileHead));
}

}  // namespace
}  // namespace velto::engine::test
