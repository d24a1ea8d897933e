/*
 * Checks the unit-token expansion functions: ExpandUnits under the three unit systems, the reduced
 * graph token set of ExpandGraphUnits and the axis titles of TGraphPlot, and the SI-to-English
 * factors and table text of column tokens. Each case table runs under SCOPED_TRACE, so a failure
 * names its case.
 */
#include "CoreTestSupport.h"
#include "PltData.h"
#include "UnitTokens.h"

#include <gtest/gtest.h>

using namespace velto::frontend;

TEST(UnitTokens, ExpandsPatternsForEachUnitSystem) {
  struct Case {
    const char* why;
    const char* pattern;
    int units;
    const char* expected;
  };
  // Unit system 1 gives English names, 2 gives S.I. names, and 3 returns the pattern exactly as
  // written. The last cases pin down which tokens are left in place: F1 after F2 in English, and
  // F4 after F5.
  const Case cases[] = {
      {"stress, English", "F/L2^2", 1, "lbs/ft^2"},
      {"stress, S.I.", "F/L2^2", 2, "kN/m^2"},
      {"shown as written", "F/L2^2", 3, "F/L2^2"},
      {"unit weight", "F/L2^3", 1, "lbs/ft^3"},
      {"area with plain L, English", "L^2", 1, "in^2"},
      {"area with plain L, S.I.", "L^2", 2, "m^2"},
      {"force per short length, English", "F1/L1", 1, "kips/in"},
      {"force per short length, S.I.", "F1/L1", 2, "kN/mm"},
      {"F2 is tried before F1, which stays", "F2 F1", 1, "tons F1"},
      {"no tokens", "degrees", 1, "degrees"},
      {"mass and angle", "F6 L3", 2, "Mg rad"},
      {"time and mass tokens", "F5/F4", 1, "sec/F4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(ExpandUnits(QString::fromLatin1(c.pattern), c.units), QString::fromLatin1(c.expected));
  }
}

TEST(UnitTokens, GraphAxesUseTheReducedTokenSet) {
  EXPECT_EQ(ExpandGraphUnits("F1/L2^2", 1), "kips/ft^2");
  EXPECT_EQ(ExpandGraphUnits("F/L^2", 2), "kN/m^2");
  // L3 is not a graph token: its L reads as a plain length.
  EXPECT_EQ(ExpandGraphUnits("L3", 1), "in3");
  // Before SetUnits is called the graph expands in English, so L2 gives ft. The doubled blank
  // comes from the caption's own trailing blank plus the one before the parenthesis.
  TGraphPlot graph;
  graph.YCaption = "Depth ";
  graph.YUnits = "L2";
  EXPECT_EQ(graph.YAxisTitle(), "Depth  (ft)");
  graph.XCaption = "Total Capacity ";
  graph.XUnits = "F1";
  graph.SetUnits(2);
  EXPECT_EQ(graph.XAxisTitle(), "Total Capacity  (kN)");
  graph.XUnits.clear();
  // With no units the title is the caption alone, with no empty parentheses.
  EXPECT_EQ(graph.XAxisTitle(), "Total Capacity ");
}

TEST(UnitTokens, ConversionFactorsOfColumnTokens) {
  struct Case {
    const char* token;
    double expected;
  };
  // Each factor converts an S.I. value to English. L2 gives m to ft, L1 gives mm to in, F gives kN
  // to lbs, F1 gives kN to kips and F2 gives kN to tons. In compound tokens a slash divides
  // factors, a dash multiplies them and a power repeats them. The empty token gives 1.
  const Case cases[] = {
      {"", 1.0},
      {"L2", 3.280839895},
      {"L1", 0.03937007874},
      {"L^2", 39.37007874 * 39.37007874},
      {"F/L2^2", 224.8089237 / (3.280839895 * 3.280839895)},
      {"F/L2^3", 224.8089237 / (3.280839895 * 3.280839895 * 3.280839895)},
      {"F1/L2^2", 0.2248089237 / (3.280839895 * 3.280839895)},
      {"F2", 0.1124044745},
      {"F1-L2", 0.2248089237 * 3.280839895},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    // The tolerance is relative, one part in 10^9 of the expected factor, so large and small
    // factors are held to the same precision.
    EXPECT_NEAR(SiToEnglishFactor(QString::fromLatin1(c.token)), c.expected, 1e-9 * c.expected);
  }
  EXPECT_EQ(TableUnitText("F/L2^2", 1), "lbs/ft^2");
  EXPECT_EQ(TableUnitText("F/L2^3", 2), "kN/m^3");
}
