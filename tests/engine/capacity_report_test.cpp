// The capacity tables and plot groups of the report, whole runs of a small project (tip factor,
// tension, printed rows) and the input echo, compared line by line with the report layouts.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/Engine.h"

namespace velto::engine {
namespace {

using test::EngineRun;
using test::ProjectLines;
using test::smallEnglishProject;

// Line indexes of smallEnglishProject().
constexpr size_t controlLine = 3, pileLine1 = 4, pileLine2 = 5, pileMethodLine = 6, methodLine = 7, soilExtentLine = 8,
                 topLineB = 10, bottomLineB = 12, loadingLine = 14, optionLine = 15, sectionCountLine = 16,
                 criticalDepthLine = 19;

// The lines of `lines` that follow the first line equal to `first` (that line included), `count` of them.
std::vector<std::string> block(const std::vector<std::string>& lines, const std::string& first, size_t count) {
  const auto at = std::find(lines.begin(), lines.end(), first);
  if (at == lines.end()) return {"(line not found: " + first + ")"};
  const auto end = std::min(lines.end(), at + static_cast<std::ptrdiff_t>(count));
  return {at, end};
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// An engine with ten nodes 0..9 ft printed every fourth node, and results set by hand for the API
// method and the user-specified method; the report and the plot data file go to a temp folder.
class TableWriter : public ::testing::Test {
 protected:
  TableWriter() : folder(test::scratchFolder("capacity-report-test")) {
    Engine& e = engine;
    e.UNITLABELS(1);
    e.S.NPEN = 9;
    e.S.NPRINT = 4;
    e.S.DZ = 1.0;
    for (int k = 1; k <= 10; ++k) {
      e.S.ZPEN[k] = k - 1.0;
      for (int method : {imeth::API, imeth::USER}) {
        e.S.CAP.SKIN[method][k] = 10.04 * (k - 1);
        e.S.CAP.TIP[method][k] = 100.0 + 2.56 * (k - 1);
        e.S.CAP.TOTAL[method][k] = e.S.CAP.SKIN[method][k] + e.S.CAP.TIP[method][k];
        e.S.CAP.FUNIT[method][k] = 0.0125 * (k - 1);
        e.S.CAP.TIPFLAG[method][k] = k == 5 ? 2 : 1;
      }
    }
    e.report.open(folder / "table.vt7o");
    e.plot.open(folder / "table.vt7p");
  }
  ~TableWriter() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::vector<std::string> reportLines() {
    engine.report.close();
    return test::splitLines(test::readFile(folder / "table.vt7o"));
  }
  std::vector<std::string> plotLines() {
    engine.plot.close();
    return test::splitLines(test::readFile(folder / "table.vt7p"));
  }

  std::filesystem::path folder;
  Engine engine;
};

// Rows of nodes 1, 5, 9 and 10 (NPRINT 4, NPEN 9): 11X, F7.2, 6X, F8.1, 6X, F8.1, 4X or "*" 3X, F9.1.
// Node k: skin 10.04 (k-1), tip 100 + 2.56 (k-1): node 5 is 40.16 / 110.24 / 150.40 (plug mark),
// node 9 is 80.32 / 120.48 / 200.80, node 10 is 90.36 / 123.04 / 213.40.
const std::vector<std::string> apiRows = {
    "              0.00           0.0         100.0        100.0",
    "              4.00          40.2         110.2*       150.4",
    "              8.00          80.3         120.5        200.8",
    "              9.00          90.4         123.0        213.4",
};

TEST_F(TableWriter, CompressionTableWithFrameHeadingsAndPlugMark) {
  engine.writeCapacityTable(imeth::API);
  std::vector<std::string> expected = {
      "",
      "",
      "",
      "                            **********************",
      "                            *  API RP-2A (1994)  *",
      "                            **********************",
      "",
      "             PILE       TOTAL SKIN       END       ULTIMATE",
      "          PENETRATION   FRICTION       BEARING     CAPACITY",
      "              FT.          KIP           KIP          KIP",
  };
  expected.insert(expected.end(), apiRows.begin(), apiRows.end());
  EXPECT_EQ(reportLines(), expected);
}

TEST_F(TableWriter, TensionHeadingsExceptForTheUserSpecifiedMethod) {
  engine.S.ILOAD = 1;
  engine.writeCapacityTable(imeth::API);
  engine.writeCapacityTable(imeth::USER);
  const std::vector<std::string> lines = reportLines();
  ASSERT_EQ(lines.size(), 28u);
  EXPECT_EQ(lines[7], "             PILE       TOTAL SKIN       SELF      ULTIMATE");
  EXPECT_EQ(lines[8], "          PENETRATION   FRICTION        WEIGHT     CAPACITY");
  // The user-specified table: 29X frame of 18, compression headings, never the plug mark.
  EXPECT_EQ(lines[17], "                             ******************");
  EXPECT_EQ(lines[18], "                             * GENERAL METHOD *");
  EXPECT_EQ(lines[21], "             PILE       TOTAL SKIN       END       ULTIMATE");
  EXPECT_EQ(lines[25], "              4.00          40.2         110.2        150.4");
}

TEST_F(TableWriter, PlotGroupHasThePrintedRows) {
  engine.writePlotGroup(imeth::API);
  // 2X, F7.2, 2X, F8.1, 2X, F8.1, 2X, F9.1, 2X, F9.3; unit friction 0.0125 (k - 1).
  const std::vector<std::string> expected = {
      "     0.00       0.0     100.0      100.0      0.000",
      "     4.00      40.2     110.2      150.4      0.050",
      "     8.00      80.3     120.5      200.8      0.100",
      "     9.00      90.4     123.0      213.4      0.113",
  };
  EXPECT_EQ(plotLines(), expected);
}

TEST(CapacityRun, TipFactorHalvesTheTipButNotTheLoadTransferInput) {
  // Closed 12 in pipe, 20 ft in sand of 120 lb/ft^3, Ko 0.8, phi 30, Nq 20, FMAX 1.7 ksf.
  // At 20 ft: unit end bearing 20 x 0.12 z ksf, linear, so the three-diameter average is
  // 20 x 2.4 = 48 ksf on 0.7853975 ft^2 = 37.69908 kips. Skin: f = 0.8 x 0.12 z tan 25 deg =
  // 0.0447655 z ksf, side capacity 3.14159 x 0.0447655 x 20^2 / 2 = 28.12698 kips.
  ProjectLines project = smallEnglishProject();
  project[topLineB] = "1700 100000 0.0 10 0.0 0.0 0 0 0 1 0.5 0 ";
  project[bottomLineB] = project[topLineB];
  EngineRun run;
  ASSERT_EQ(run.run(project), 0);
  const RunState& S = run.engine->S;
  const int api = imeth::API;
  EXPECT_NEAR(S.CAP.SKIN[api][21], 28.12698, 1e-4);
  EXPECT_NEAR(S.CAP.TIP[api][21], 0.5 * 37.69908, 1e-4);
  EXPECT_NEAR(S.CAP.TOTAL[api][21], 28.12698 + 0.5 * 37.69908, 1e-4);
  EXPECT_NEAR(S.SETL.ENDPEN[21], 37.69908, 1e-4);
  EXPECT_NEAR(S.SETL.SKINPEN[21], 28.12698, 1e-4);
  EXPECT_TRUE(contains(run.reportLines(), "             20.00          28.1          18.8         47.0"));
}

TEST(CapacityRun, TipAtTheBottomOfTheIncrementTableKeepsTheDeepestFactorsAndLimits) {
  // DZ 5 ft, soil to 24 ft: four increments (0-20 ft) and the 20 ft pile's tip node at their
  // bottom. The tip average over 18.5-21.5 ft only finds soil down to 20 ft:
  // 0.7853975 x 20 x 0.12 x (20^2 - 18.5^2) / 2 / 3 = 18.14268 kips, with the end-bearing factor
  // of the deepest increment (1.0). The side capacity is the full 28.12698 kips (linear friction
  // 0.0447655 z, exact with trapezoids of any length).
  ProjectLines project = smallEnglishProject();
  project[pileMethodLine] = "0 5 1 0 4 0 0";
  project[soilExtentLine] = "24 0";
  project[11] = "24 1 0.8 120 30 20 ";
  EngineRun run;
  ASSERT_EQ(run.run(project), 0);
  const RunState& S = run.engine->S;
  ASSERT_EQ(S.NINC, 4);
  ASSERT_EQ(S.NPEN, 4);
  EXPECT_NEAR(S.CAP.TIP[imeth::API][5], 0.7853975 * 2.4 * (400.0 - 342.25) / 2.0 / 3.0, 1e-5);
  EXPECT_NEAR(S.CAP.SKIN[imeth::API][5], 28.12698, 1e-4);
}

TEST(CapacityRun, UserSpecifiedSwitchWithoutUserValuesStillGetsItsPlotGroup) {
  // Switches 4 and 5, no user-specified values: the header counts two curves, the user group
  // comes first with zero rows, no user table is printed, then the API group.
  ProjectLines project = smallEnglishProject();
  project[methodLine] = "0 0 0 1 1 0 0 0 0 ";
  EngineRun run;
  ASSERT_EQ(run.run(project), 0);
  const std::vector<std::string> plot = test::splitLines(run.plotText());
  ASSERT_GE(plot.size(), 43u);
  EXPECT_EQ(plot[0], "           2          21           1           4");
  EXPECT_EQ(plot[21], "    20.00       0.0       0.0        0.0      0.000");
  // API at the surface: 0.7853975 x 2.4 x 1.5^2 / 2 / 3 = 0.707 kips of tip.
  EXPECT_EQ(plot[22].substr(0, 29), "     0.00       0.0       0.7");
  EXPECT_FALSE(contains(run.reportLines(), "                             * GENERAL METHOD *"));
}

TEST(CapacityRun, LoadTransferInputComesFromItsMethodWhetherPrintedOrNot) {
  ProjectLines project = smallEnglishProject();
  project[methodLine] = "0 0 0 0 0 0 0 0 0 ";
  EngineRun run;
  ASSERT_EQ(run.run(project), 0);
  EXPECT_FALSE(contains(run.reportLines(), "                            *  API RP-2A (1994)  *"));
  EXPECT_NEAR(run.engine->S.SETL.ENDPEN[21], 37.69908, 1e-4);
}

TEST(CapacityRun, TensionRunShowsTheSelfWeight) {
  // Closed 12 x 11 in steel pipe, no water: 0.7853975 (144 - 121)/144 ft^2 x 0.49 kcf x 20 ft.
  ProjectLines project = smallEnglishProject();
  project[loadingLine] = "1 0.7";
  EngineRun run;
  ASSERT_EQ(run.run(project), 0);
  const std::vector<std::string> lines = run.reportLines();
  EXPECT_TRUE(contains(lines, "          - TENSION  "));
  EXPECT_TRUE(contains(lines, "            REDUCTION FACTOR FOR TENSION LOADING =      0.70"));
  EXPECT_TRUE(contains(lines, "             PILE       TOTAL SKIN       SELF      ULTIMATE"));
  const double selfWeight = 0.7853975 * 23.0 / 144.0 * 0.49 * 20.0;
  EXPECT_NEAR(run.engine->S.CAP.TIP[imeth::API][21], selfWeight, 1e-6);
  // Skin friction 0.7 of the compression value 28.12698 kips.
  EXPECT_NEAR(run.engine->S.CAP.SKIN[imeth::API][21], 0.7 * 28.12698, 1e-4);
}

TEST(CapacityRun, PrintedRowsEveryNprintAndTheTip) {
  // NPRINT 4 and a 9 ft pile (NPEN 9, nodes 0..9 ft): rows at 0, 4, 8 and 9 ft.
  ProjectLines project = smallEnglishProject();
  project[controlLine] = "1 4 2 1 ";
  project[pileLine1] = "0 0 12 11 29000000 9 0";
  EngineRun run;
  ASSERT_EQ(run.run(project), 0);
  const std::vector<std::string> table =
      block(run.reportLines(), "                            *  API RP-2A (1994)  *", 10);
  ASSERT_EQ(table.size(), 10u);
  for (size_t row = 0; row < 4; ++row) {
    const char* depths[] = {"   0.00", "   4.00", "   8.00", "   9.00"};
    EXPECT_EQ(table[6 + row].substr(11, 7), depths[row]);
  }
  const std::vector<std::string> plot = test::splitLines(run.plotText());
  ASSERT_GE(plot.size(), 5u);
  EXPECT_EQ(plot[0], "           1           4           1           4");
  EXPECT_EQ(plot[4].substr(0, 9), "     9.00");
}

TEST(InputEcho, SmallProjectFromMethodsToPlugCondition) {
  // smallEnglishProject: API RP 2A for load transfer and capacity, closed 12 x 11 in steel pipe,
  // 20 ft, DZ 1 ft, no end section (ESL = TL - 1e-7, so it differs from the embedded length).
  EngineRun run;
  ASSERT_EQ(run.run(smallEnglishProject()), 0);
  const std::vector<std::string> expected = {
      "          METHOD FOR UNIT LOAD TRANSFERS : ",
      "",
      "          - API RP 2A (American Petroleum Institute)",
      "            Unfactored Unit Side Friction and Unit Side Resistance are used.",
      "",
      "",
      "",
      "          COMPUTATION METHOD(S) FOR PILE CAPACITY : ",
      "",
      "          - API RP 2A (American Petroleum Institute)",
      "",
      "",
      "          TYPE OF LOADING : ",
      "          - COMPRESSION  ",
      "",
      "",
      "          PILE TYPE : ",
      "",
      "          Steel pipe pile or non-tapered portion of monotube pile",
      "          - Close-Ended Pile",
      "",
      "",
      "          DATA FOR AXIAL STIFFNESS : ",
      "",
      "          - MODULUS OF ELASTICITY     = 0.290E+08 PSI",
      // 3.1416 x 0.25 x (144 - 121) = 18.0642 in^2
      "          - CROSS SECTION AREA        =     18.06 IN2",
      "",
      "",
      "          CIRCULAR PILE PROPERTIES : ",
      "",
      "          - OUTSIDE DIAMETER, OD      =     12.00 IN.",
      "          - INTERNAL DIAMETER, ID     =     11.00 IN.",
      "          - TOTAL PILE LENGTH, TL     =     20.00 FT.",
      "          - PILE STICKUP LENGTH, PSL  =      0.00 FT.",
      "          - ZERO FRICTION LENGTH, ZFL =      0.00 FT.",
      "          - INCREMENT OF PILE LENGTH",
      "            USED IN COMPUTATION       =      1.00 FT.",
      "          - LENGTH OF ENHANCED ",
      "            END SECTION               =     20.00 FT.",
      "          - INTERNAL DIAMETER OF ",
      "            ENHANCED END SECTION      =     11.00 IN.",
      "",
      "",
      "          PLUGGED/UNPLUGGED CONDITIONS : ",
      "          Internal Pile Plug Calculated by Program",
  };
  EXPECT_EQ(block(run.reportLines(), expected.front(), expected.size()), expected);
}

TEST(InputEcho, SoilStrengthAndFactorTables) {
  // Second layer: clay 30-40 ft with su 1500 lb/ft^2, remolded 700, YSR 1.5, no limits.
  ProjectLines project = smallEnglishProject();
  project[controlLine] = "1 1 4 1 ";
  project[soilExtentLine] = "40 0";
  project.insert(project.begin() + 13, {"30 2 0.0 55 0.0 0.0 ", "0 0 1500 700 1.5 25 0 1200 0 0.9 0.8 0 ",
                                        "40 2 0.0 55 0.0 0.0 ", "0 0 1500 700 1.5 25 0 1200 0 0.9 0.8 0 "});
  EngineRun run;
  ASSERT_EQ(run.run(project), 0);
  const std::vector<std::string> lines = run.reportLines();
  const std::vector<std::string> soilTable = {
      "          SOIL INFORMATIONS :",
      "",
      "                                                               ",
      "",
      "                            LATERAL    EFFECTIVE    FRICTION   BEARING",
      "                    SOIL    EARTH      UNIT         ANGLE      CAPACITY",
      "           DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR",
      "            FT.                        LB/CF",
      "             0.00   SAND      0.80       120.00        30.00     20.00",
      "            30.00   SAND      0.80       120.00        30.00     20.00",
      "            30.00   CLAY      0.00        55.00         0.00      0.00",
      "            40.00   CLAY      0.00        55.00         0.00      0.00",
  };
  EXPECT_EQ(block(lines, soilTable.front(), soilTable.size()), soilTable);
  const std::vector<std::string> strengthTable = {
      "          MAXIMUM   MAXIMUM   UNDISTURB  REMOLDED ",
      "          UNIT      UNIT      SHEAR      SHEAR     BLOW   UNIT SKIN  UNIT END",
      "          FRICTION  BEARING   STRENGTH   STRENGTH  COUNT  FRICTION   BEARING",
      "            KSF       KSF        KSF       KSF               KSF       KSF",
      "          0.17E+01  0.10E+03        0.00      0.00  10.00       0.00      0.00",
      "          0.17E+01  0.10E+03        0.00      0.00  10.00       0.00      0.00",
      "          0.10E+08* 0.10E+08*       1.50      0.70   1.50       1.20      0.00",
      "          0.10E+08* 0.10E+08*       1.50      0.70   1.50       1.20      0.00",
      "",
      "          * MAXIMUM UNIT FRICTION AND/OR MAXIMUM UNIT BEARING ",
      "            WERE SET TO BE 0.10E+08 BECAUSE THE USER DOES NOT ",
      "            PLAN TO LIMIT THE COMPUTED DATA.",
      "",
      "",
      "",
      "                   LRFD FACTOR  LRFD FACTOR    ",
      "                    ON UNIT      ON UNIT       ",
      "           DEPTH    FRICTION     BEARING   ",
      "            FT.",
      "             0.00    1.000       1.000",
      "            30.00    1.000       1.000",
      "            30.00    0.900       0.800",
      "            40.00    0.900       0.800",
  };
  EXPECT_EQ(block(lines, strengthTable.front(), strengthTable.size()), strengthTable);
}

TEST(InputEcho, Variants) {
  struct Case {
    const char* why;
    std::vector<std::pair<size_t, std::string>> changes;  // project line index, new text
    std::vector<std::string> expectedLines;               // consecutive lines of the echo
  };
  const Case cases[] = {
      {"USACE with a user critical depth, ICP/MTD drained (echoed without the offshore switch)",
       {{methodLine, "0 1 0 0 0 0 1 0 0 "}, {criticalDepthLine, "2 15"}, {optionLine, "1 0"}},
       {"          - USACE (U.S. Army Corps of Engineers)", "            # Critical Depth Method for Sand:",
        "              At User-Specified Critical Depth =     15.00 FT.",
        "          - ICP/MTD (Imperial College of London)", "            # Use Drained Condition for Clay"}},
      {"density-based critical depth",
       {{methodLine, "0 1 0 0 0 0 0 0 0 "}},
       {"          - USACE (U.S. Army Corps of Engineers)",
        "            # Critical Depth Method for Sand:", "              10 to 20 Pile Diameter based on the Density"}},
      {"reduced side friction for load transfer",
       {{pileMethodLine, "0 1 1 0 4 0 1"}},
       {"          - API RP 2A (American Petroleum Institute)",
        "            Reduced Unit Side Friction and Unit Side Resistance are used."}},
      {"H-pile: noncircular properties with the tip area as read",
       {{pileLine1, "48 20 0 0 29000000 20 0"}, {pileMethodLine, "0 1 6 0 4 0 0"}},
       {"          H-Pile/Steel Pile", "", "", "          DATA FOR AXIAL STIFFNESS : ", "",
        "          - MODULUS OF ELASTICITY     = 0.290E+08 PSI",
        "          - CROSS SECTION AREA        =     20.00 IN2", "", "", "          NONCIRCULAR PILE PROPERTIES : ", "",
        "          - TOTAL PILE LENGTH, TL     =     20.00 FT.",
        "          - PILE STICKUP LENGTH, PSL  =      0.00 FT.",
        "          - ZERO FRICTION LENGTH, ZFL =      0.00 FT.",
        "          - PERIMETER OF PILE         =     48.00 IN.",
        "          - TIP AREA OF PILE          =     20.00 IN2", "          - INCREMENT OF PILE LENGTH",
        "            USED IN COMPUTATION       =      1.00 FT."}},
      {"area table along the depth",
       {{sectionCountLine, "2 2"}, {sectionCountLine + 1, "0 18.06"}, {sectionCountLine + 2, "20 12.5"}},
       {"          - CROSS SECTION AREA ALONG DEPTH", "           DEPTH,FT.           AREA,IN2",
        "                0.00               18.06", "               20.00               12.50"}},
      {"tapered timber pile with API selected",
       {{pileMethodLine, "0 1 2 0.5 4 0 0"}},
       {"          Timber pile", "          Angle of taper for a tapered pile  (degrees) =      0.50"}},
      {"open pipe with an enhanced end section, forced unplugged",
       {{controlLine, "1 1 2 0 "}, {pileLine2, "3 10"}, {optionLine, "0 2"}},
       {"          - LENGTH OF ENHANCED ", "            END SECTION               =      3.00 FT.",
        "          - INTERNAL DIAMETER OF ", "            ENHANCED END SECTION      =     10.00 IN.", "", "",
        "          PLUGGED/UNPLUGGED CONDITIONS : ", "          Unplugged for open-ended pile"}},
      {"offshore switch: plasticity index, yield stress ratio and cone resistance as read",
       {{pileMethodLine, "0 1 1 0 4 1 0"},
        {topLineB, "1700 100000 0.0 10 0.0 0.0 2500 0 0 1 1 0 "},
        {bottomLineB, "1700 100000 0.0 10 0.0 0.0 2500 0 0 1 1 0 "}},
       {"                  PLASTIC    YIELD      Qc                             ",
        "                   INDEX    STRESS     FROM                            ",
        "           DEPTH     PI      RATIO     CPT                             ",
        "            FT.      %                 KSF", "             0.00   0.00    10.00    0.250E+01",
        "            30.00   0.00    10.00    0.250E+01"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ProjectLines project = smallEnglishProject();
    for (const auto& [line, text] : c.changes) project[line] = text;
    EngineRun run;
    ASSERT_EQ(run.run(project), 0);
    EXPECT_EQ(block(run.reportLines(), c.expectedLines.front(), c.expectedLines.size()), c.expectedLines);
  }
}

}  // namespace
}  // namespace velto::engine
