// The common capacity steps on increment tables set by hand: plugging of an open pipe, the
// forced plug conditions, the enhanced end section, the three-diameter average of the tip, the
// self weight under tension, and the side capacity with the zero-friction length.

#include <gtest/gtest.h>

#include <memory>

#include "core/Engine.h"

namespace velto::engine {
namespace {

using namespace soil;

// An English run with `count` sand increments of 1 ft, an open 12 in x 10 in pipe pile and a
// penetration grid of `nodes` nodes (0 ft to nodes - 1 ft). Soil limits: none.
class IncrementTable : public ::testing::Test {
 protected:
  IncrementTable() : engine(std::make_unique<Engine>()), S(engine->S) {
    S.IUNIT = 1;
    S.DZ = 1.0;
    S.NINC = 20;
    S.NPEN = 14;
    S.ODW = 12.0;
    S.IDW = 10.0;
    S.EIDW = 10.0;
    S.ESLW = 100.0;  // no enhanced end section: the end section is the whole pile
    S.EMBED = 14.0;
    S.TENSFAC = 1.0;
    S.ZWATER = 99999.0;
    S.IPILE = 1;
    for (int i = 1; i <= S.NINC + 1; ++i) {
      S.ZTOP[i] = i - 1.0;
      S.ZBOT[i] = i;
      S.DZINC[i] = 1.0;
      S.SOILI[i][SOILTYPE] = 1.0;
      S.SOILI[i][FMAX] = NOLIMIT;
      S.SOILI[i][QMAX] = NOLIMIT;
      S.SOILI[i][RFSIDE] = 1.0;
      S.SOILI[i][RFTIP] = 1.0;
    }
    for (int k = 1; k <= S.NPEN + 1; ++k) S.ZPEN[k] = k - 1.0;
  }

  // Unit end bearing q(z) = 10 z ksf and the API plug copy (inner wall friction) 0.5 z ksf.
  void linearBearingAndInnerFriction() {
    for (int i = 1; i <= S.NINC; ++i) {
      S.CAP.QINC[i] = {10.0 * S.ZTOP[i], 10.0 * S.ZBOT[i]};
      S.CAP.PLUG[imeth::API][i] = {0.5 * S.ZTOP[i], 0.5 * S.ZBOT[i]};
    }
  }

  // The five tip steps after the unit end bearing, for the API method index.
  void runTipSteps() {
    S.IMETH = imeth::API;
    engine->TIPANNULUS();
    engine->PLUGFRICTION();
    engine->TIPUNPLUGGED();
    engine->TIPTONODES();
    engine->TIPCAPACITY();
  }

  double tip(int k) const { return S.CAP.QTIP[k]; }
  int flag(int k) const { return S.CAP.TIPFLAG[imeth::API][k]; }

  std::unique_ptr<Engine> engine;
  RunState& S;
};

// Hand values for the open pipe with q = 10 z and inner friction 0.5 z (z in ft):
//   annulus  = 0.7853975 (144 - 100) / 144 = 0.2399826 ft^2, so QANN(z) = 2.399826 z kips;
//   inner perimeter 3.14159 x 10/12 = 2.617992 ft, so PLUGF(z) = 2.617992 x 0.25 z^2 = 0.654498 z^2;
//   full section 0.7853975 ft^2 and q linear, so QTIPAVG(z) = 7.853975 z for z >= 1.5 ft.
// The plug governs (unplugged, flag 2) while 2.399826 z + 0.654498 z^2 < 7.853975 z, i.e. z < 8.33 ft.
constexpr double annulusPerFoot = 2.399826;
constexpr double plugPerSquareFoot = 0.654498;
constexpr double fullPerFoot = 7.853975;

TEST_F(IncrementTable, OpenPipeIsUnpluggedNearTheSurfaceAndPluggedAtDepth) {
  linearBearingAndInnerFriction();
  runTipSteps();
  struct Case {
    const char* why;
    int node;
    double expected_kips;
    int expectedFlag;
  };
  const Case cases[] = {
      // z = 0: nothing inside the pile yet; the full-section average 7.853975 x 1.5^2 / 2 / 3 is larger.
      {"at the ground surface", 1, 0.0, 2},
      {"4 ft: annulus and plug friction below the full section", 5, annulusPerFoot * 4 + plugPerSquareFoot * 16, 2},
      {"8 ft: still unplugged (8.33 ft crossover)", 9, annulusPerFoot * 8 + plugPerSquareFoot * 64, 2},
      {"9 ft: plug friction exceeds the full section", 10, fullPerFoot * 9, 1},
      {"12 ft: plugged", 13, fullPerFoot * 12, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_NEAR(tip(c.node), c.expected_kips, 2e-5);
    EXPECT_EQ(flag(c.node), c.expectedFlag);
  }
  EXPECT_NEAR(S.CAP.QTIPAVG[1], fullPerFoot * 1.5 * 1.5 / 2.0 / 3.0, 1e-6);
}

TEST_F(IncrementTable, ForcedPlugConditionsAndClosedTip) {
  linearBearingAndInnerFriction();
  struct Case {
    const char* why;
    int IPLUG;
    int ICLOSED;
    double expectedAt4ft;
    double expectedAt12ft;
    int expectedFlag;
  };
  const Case cases[] = {
      {"IPLUG 1: always the full section", 1, 0, fullPerFoot * 4, fullPerFoot * 12, 1},
      {"IPLUG 2: the annulus alone, no plug friction", 2, 0, annulusPerFoot * 4, annulusPerFoot * 12, 2},
      {"closed-ended: the full section", 0, 1, fullPerFoot * 4, fullPerFoot * 12, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    S.IPLUG = c.IPLUG;
    S.ICLOSED = c.ICLOSED;
    runTipSteps();
    EXPECT_NEAR(tip(5), c.expectedAt4ft, 2e-5);
    EXPECT_NEAR(tip(13), c.expectedAt12ft, 2e-5);
    EXPECT_EQ(flag(5), c.expectedFlag);
    EXPECT_EQ(flag(13), c.expectedFlag);
  }
}

TEST_F(IncrementTable, OnlyThePlugFrictionAlongTheEnhancedEndSectionCounts) {
  linearBearingAndInnerFriction();
  S.ESLW = 2.0;
  runTipSteps();
  // 12 ft: QANN(12) + PLUGF(12) - PLUGF(10) = 2.399826 x 12 + 0.654498 (144 - 100) = 57.5958,
  // below the full section 94.2477, so the plug governs.
  EXPECT_NEAR(tip(13), annulusPerFoot * 12 + plugPerSquareFoot * (144.0 - 100.0), 2e-5);
  EXPECT_EQ(flag(13), 2);
  // A closed enhanced end section (EID 0) is never marked as plug-controlled.
  S.EIDW = 0.0;
  runTipSteps();
  EXPECT_EQ(flag(13), 1);
}

TEST_F(IncrementTable, TipAveragesThreeDiametersAcrossALayerBoundary) {
  // Closed 12 in pile; unit end bearing 9 ksf down to 10 ft, 90 ksf below. Full section
  // 0.7853975 ft^2; the window reaches 1.5 ft above and below the tip.
  S.ICLOSED = 1;
  for (int i = 1; i <= S.NINC; ++i) {
    const double q = i <= 10 ? 9.0 : 90.0;
    S.CAP.QINC[i] = {q, q};
  }
  runTipSteps();
  const double area = 0.7853975;
  struct Case {
    const char* why;
    int node;
    double expected_kips;
  };
  const Case cases[] = {
      {"8 ft: window 6.5-9.5 ft, all upper layer", 9, area * 9.0},
      {"10 ft: half of each layer", 11, area * (1.5 * 9.0 + 1.5 * 90.0) / 3.0},
      {"11 ft, one diameter below: 0.5 ft upper, 2.5 ft lower", 12, area * (0.5 * 9.0 + 2.5 * 90.0) / 3.0},
      {"12 ft: window all in the lower layer", 13, area * 90.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_NEAR(tip(c.node), c.expected_kips, 1e-5);
  }

  // A bearing limit QMAX of 50 ksf caps the average at 50 x 0.7853975 where it is exceeded.
  for (int i = 1; i <= S.NINC; ++i) S.SOILI[i][QMAX] = 50.0;
  runTipSteps();
  EXPECT_NEAR(tip(9), area * 9.0, 1e-5);
  EXPECT_NEAR(tip(12), area * 50.0, 1e-5);
}

TEST_F(IncrementTable, TipDiameterOfATaperedPileAndAGivenTipArea) {
  // Closed pile, unit end bearing 10 ksf everywhere; node 11 at 10 ft, its window inside the soil.
  S.ICLOSED = 1;
  for (int i = 1; i <= S.NINC; ++i) S.CAP.QINC[i] = {10.0, 10.0};

  // Taper 0.5 deg, stick-up 2 ft, embedded 14 ft: D = 1 - 2 x 16 x tan(0.5 x 0.01745)
  // = 1 - 32 x 0.00872522 = 0.720793 ft, A = 0.7853975 x 0.720793^2 = 0.408047 ft^2.
  S.TAPER = 0.5;
  S.PSL = 2.0;
  runTipSteps();
  EXPECT_NEAR(tip(11), 0.408047 * 10.0, 1e-5);

  // A given tip area of 0.5 ft^2 replaces the section for the annulus and the full section.
  S.TAPER = 0.0;
  S.TIPAREAW = 0.5;
  runTipSteps();
  EXPECT_NEAR(tip(11), 0.5 * 10.0, 1e-12);
  EXPECT_NEAR(S.CAP.QANN[11].bottom, 0.5 * 10.0, 1e-12);
}

TEST_F(IncrementTable, SelfWeightUnderTensionAboveAndBelowTheWater) {
  S.ILOAD = 1;
  S.PSL = 2.0;
  S.ZWATER = 5.0;
  // Steel annulus 0.7853975 (144 - 100) / 144 = 0.2399826 ft^2; steel 0.49 kcf, water 0.0624 kcf.
  const double steel = 0.2399826;
  struct Case {
    const char* why;
    int IPILE, ICLOSED;
    double AREAK, ZWATER;
    int node;
    double expected_kips;
  };
  const Case cases[] = {
      {"above the water: stick-up plus 3 ft", 1, 0, 0.0, 5.0, 4, steel * 0.49 * (2.0 + 3.0)},
      {"below the water: buoyant unit weight below 5 ft", 1, 0, 0.0, 5.0, 11,
       steel * 0.49 * (2.0 + 5.0) + steel * (0.49 - 0.0624) * 5.0},
      {"water level shallower than 1 ft counts as 0.1 ft", 1, 0, 0.0, 0.5, 11,
       steel * 0.49 * (2.0 + 0.1) + steel * (0.49 - 0.0624) * 9.9},
      {"timber, 0.05 kcf", 2, 0, 0.0, 5.0, 11, steel * 0.05 * 7.0 + steel * (0.05 - 0.0624) * 5.0},
      {"closed pipe with a given area displaces its full section", 1, 1, 30.0, 5.0, 11,
       30.0 / 144.0 * 0.49 * (2.0 + 10.0) - 0.7853975 * 0.0624 * 5.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    S.IPILE = c.IPILE;
    S.ICLOSED = c.ICLOSED;
    S.AREAK = c.AREAK;
    S.ZWATER = c.ZWATER;
    runTipSteps();
    EXPECT_NEAR(tip(c.node), c.expected_kips, 1e-6);
    EXPECT_EQ(S.CAP.WSELF[c.node], tip(c.node));
  }
}

TEST_F(IncrementTable, SelfWeightInSIUnits) {
  S.IUNIT = 2;
  S.ILOAD = 1;
  S.ODW = 500.0;
  S.IDW = 400.0;
  S.EIDW = 400.0;
  S.ZWATER = 3.0;
  runTipSteps();
  // Annulus 0.7853975 (500^2 - 400^2) / 10^6 = 0.07068578 m^2; steel 76.97263, water 9.8 kN/m^3.
  const double steel = 0.7853975 * (250000.0 - 160000.0) / 1e6;
  EXPECT_NEAR(tip(11), steel * 76.97263 * 3.0 + steel * (76.97263 - 9.8) * 7.0, 1e-5);

  // A given section area is in m^2 in S.I. runs and is used as it stands:
  // 0.05 x 76.97263 x 3 + 0.05 x (76.97263 - 9.8) x 7 = 11.545895 + 23.510421 = 35.056316 kN.
  S.AREAK = 0.05;
  runTipSteps();
  EXPECT_NEAR(tip(11), 35.056316, 1e-5);
}

TEST_F(IncrementTable, SideCapacityStartsBelowTheZeroFrictionLength) {
  // Unit friction 0.1 z ksf, a 12 in pile (perimeter 3.14159 ft), ZFL 3 ft, limits far above.
  // The side factor 0.5 of increment 5 (4-5 ft, below node 5 at 4 ft) multiplies the force
  // that is added at node 5, the one of 3-4 ft.
  S.ZFL = 3.0;
  IncrementPairs friction{};
  for (int i = 1; i <= S.NINC; ++i) {
    friction[i] = {0.1 * S.ZTOP[i], 0.1 * S.ZBOT[i]};
    S.SOILI[i][FMAX] = 100.0;
  }
  S.SOILI[5][RFSIDE] = 0.5;
  S.IMETH = imeth::API;
  engine->nodeSideCapacity(friction);
  for (int k : {1, 2, 3}) EXPECT_EQ(S.CAP.FNODE[k], 0.0) << "node at " << k - 1 << " ft";
  EXPECT_NEAR(S.CAP.FNODE[4], 0.3, 1e-12);
  const double perimeter = 3.14159;
  const double force3to4 = (0.3 + 0.4) / 2.0 * perimeter;  // the force 2-3 ft is (0 + 0.3) / 2 x P
  const double force2to3 = 0.3 / 2.0 * perimeter;
  const double force4to5 = (0.4 + 0.5) / 2.0 * perimeter;
  EXPECT_NEAR(S.CAP.QSIDE[4], force2to3, 1e-6);
  EXPECT_NEAR(S.CAP.QSIDE[6], force2to3 + 0.5 * force3to4 + force4to5, 1e-6);
  EXPECT_NEAR(S.CAP.QSIDETZ[imeth::API][6], force2to3 + force3to4 + force4to5, 1e-6);  // IREDUCE 0: unfactored
  S.IREDUCE = 1;
  engine->nodeSideCapacity(friction);
  EXPECT_NEAR(S.CAP.QSIDETZ[imeth::API][6], S.CAP.QSIDE[6], 1e-12);
}

TEST_F(IncrementTable, IncrementForceIsCappedByTheAverageNodeMaximum) {
  // Friction 2 ksf everywhere, maxima 1 ksf above 5 ft and 3 ksf below: the increment 4-5 ft
  // (nodes 5 and 6, maxima of increments 5 and 6) is capped at (1 + 3)/2 x P; FNODE keeps 2 ksf
  // and FNODELIM shows the limited value.
  IncrementPairs friction{};
  for (int i = 1; i <= S.NINC; ++i) {
    friction[i] = {2.0, 2.0};
    S.SOILI[i][FMAX] = i <= 5 ? 1.0 : 3.0;
  }
  S.IMETH = imeth::API;
  engine->nodeSideCapacity(friction);
  const double perimeter = 3.14159;
  EXPECT_NEAR(S.CAP.QSIDE[5], 4 * 1.0 * perimeter, 1e-6);                  // 0-4 ft at 1 ksf
  EXPECT_NEAR(S.CAP.QSIDE[6], 4 * perimeter + 2.0 * perimeter, 1e-6);      // 4-5 ft: 2 < (1+3)/2
  EXPECT_NEAR(S.CAP.QSIDE[7], 4 * perimeter + 2.0 * 2 * perimeter, 1e-6);  // 5-6 ft: friction 2 < 3
  EXPECT_EQ(S.CAP.FNODE[3], 2.0);
  EXPECT_EQ(S.CAP.FNODELIM[3], 1.0);
}

}  // namespace
}  // namespace velto::engine
