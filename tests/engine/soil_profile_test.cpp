#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "core/Engine.h"

namespace velto::engine {
namespace {

using namespace soil;

// An engine whose soil points are set directly, as the data-file reader leaves them.
class SoilProfile : public ::testing::Test {
 protected:
  SoilProfile() : engine(std::make_unique<Engine>()), S(engine->S) {
    S.IUNIT = 1;
    S.DZ = 1.0;
    S.TENSFAC = 1.0;
    S.ODW = 24.0;
  }

  // Adds a layer: its top and bottom points with the same values except the depth.
  void addLayer(double top, double bottom, double soilType, SoilValues values = {}) {
    values[SOILTYPE] = soilType;
    if (values[RFSIDE] == 0.0) values[RFSIDE] = 1.0;
    if (values[RFTIP] == 0.0) values[RFTIP] = 1.0;
    test::addSoilLayer(S, top, bottom, values);
  }

  // Runs the increment steps of a pass: increment count, thin layers, table and stresses.
  void buildProfile() { test::buildIncrements(*engine); }

  const SoilValues& increment(int i) const { return S.SOILI[i]; }

  std::unique_ptr<Engine> engine;
  RunState& S;
};

SoilValues sand(double gamma, double phi, double blowCount = 0.0) {
  SoilValues v{};
  v[GAMMA] = gamma;
  v[PHI] = phi;
  v[YSR] = blowCount;
  v[KO] = 0.8;
  return v;
}

TEST_F(SoilProfile, IncrementCountUsesTheRoundingGuard) {
  addLayer(0.0, 10.0, 1.0, sand(120, 30));
  S.DZ = 0.5;
  buildProfile();
  EXPECT_EQ(S.NINC, 20);
  EXPECT_DOUBLE_EQ(S.ZTOP[20], 9.5);
  EXPECT_DOUBLE_EQ(S.ZBOT[20], 10.0);
  EXPECT_DOUBLE_EQ(S.DZINC[20], 0.5);
  EXPECT_DOUBLE_EQ(S.ZPEN[1], 0.0);  // node depths down to the bottom of the last increment
  EXPECT_DOUBLE_EQ(S.ZPEN[21], 10.0);
}

TEST_F(SoilProfile, ThinLayersCollapseOrWiden) {
  struct Case {
    const char* why;
    std::vector<double> layerBottoms;
    std::vector<double> adjustedDepths;
  };
  const Case cases[] = {
      {"a layer 0.3 DZ thick vanishes", {5.0, 5.3, 20.0}, {0, 5, 5, 5, 5, 20}},
      {"a layer 0.7 DZ thick is widened and the layers below shift down", {5.0, 5.7, 20.0}, {0, 5, 5, 6, 6, 20}},
      {"a layer exactly one increment thick stays", {5.0, 6.0, 20.0}, {0, 5, 5, 6, 6, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    S.NSOIL = 0;
    double top = 0.0;
    for (double bottom : c.layerBottoms) {
      addLayer(top, bottom, 1.0, sand(120, 30));
      top = bottom;
    }
    engine->adjustThinLayers();
    int point = 1;
    for (double depth : c.adjustedDepths) {
      EXPECT_NEAR(S.SOILW[point][DEPTH], depth, 1e-12) << "point " << point;
      ++point;
    }
  }
}

TEST_F(SoilProfile, UpperLayerPropertiesHoldDownToTheIncrementBoundary) {
  // Boundary 0.3 ft below 5 ft: the increment 5..6 ft brackets with the upper layer (its top
  // point at 0, next point at 5.3 > 5), so it carries the sand of the upper layer.
  addLayer(0.0, 5.3, 1.0, sand(120, 30));
  addLayer(5.3, 12.0, 2.0, {});
  buildProfile();
  EXPECT_EQ(increment(6)[SOILTYPE], 1.0);
  EXPECT_EQ(increment(7)[SOILTYPE], 2.0);
}

TEST_F(SoilProfile, ValuesAreInterpolatedAtMidDepth) {
  SoilValues top = sand(120, 30);
  addLayer(0.0, 10.0, 1.0, top);
  S.SOILW[2][PHI] = 40.0;
  addLayer(10.0, 20.0, 1.0, sand(120, 40));
  buildProfile();
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(increment(i)[PHI], 29.5 + i, 1e-12);
  }
}

TEST_F(SoilProfile, UserUnitValuesScaledByTensionFactorInEnglishOnly) {
  SoilValues values = sand(120, 30);
  values[FUSER] = 1000.0;
  values[QUSER] = 2000.0;
  addLayer(0.0, 10.0, 1.0, values);
  S.TENSFAC = double(0.7f);
  buildProfile();
  EXPECT_NEAR(increment(3)[FUSER], 0.7, 1e-7);
  EXPECT_NEAR(increment(3)[QUSER], 1.4, 1e-7);

  S.IUNIT = 2;
  buildProfile();
  EXPECT_DOUBLE_EQ(increment(3)[FUSER], 1000.0);
}

TEST_F(SoilProfile, EffectiveStressAccumulates) {
  addLayer(0.0, 4.0, 1.0, sand(120, 30));
  addLayer(4.0, 8.0, 2.0, {});
  S.SOILW[3][GAMMA] = S.SOILW[4][GAMMA] = 50.0;
  buildProfile();
  EXPECT_DOUBLE_EQ(S.SIGVBOT[1], 0.12);
  EXPECT_NEAR(S.SIGVBOT[4], 0.48, 1e-12);
  EXPECT_NEAR(S.SIGVTOP[5], 0.48, 1e-12);
  EXPECT_NEAR(S.SIGVBOT[8], 0.68, 1e-12);
}

TEST_F(SoilProfile, BlowCountChart) {
  struct Case {
    const char* why;
    double n, s_psi, phi;
  };
  const Case cases[] = {
      {"low stress, N between 6 and 20", 15, 10, 42.0 - 0.5 * (42.0 - 34.0)},
      {"medium stress, N between 10 and 55", 30, 30, 39.0 - 0.5 * (39.0 - 36.0)},
      {"low stress, N below 6, interpolated", 3, 10, 33.0 - 0.5 * (33.0 - 30.0)},
      {"low stress, N between 20 and 55", 40, 10, 41.0 + 0.5 * (45.0 - 41.0)},
      {"low stress above N 55 continues with the medium rule", 60, 10, 40.0 + 1.5 * (45.0 - 40.0)},
      {"medium stress, small N", 5, 30, 30.0},
      {"medium stress, N between 6 and 10", 8, 30, 31.0},
      {"medium stress, N 55 uses C20 = 45", 55, 30, 45.0 - 0.5 * (45.0 - 39.0)},
      {"medium stress, large N", 95, 30, 50.0},
      {"high stress reads C40", 47.5, 45, 38.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    double phi = -1.0;
    engine->PHISPT(phi, c.n, c.s_psi);
    EXPECT_NEAR(phi, c.phi, 1e-12);
  }
}

TEST_F(SoilProfile, BlowCountChartWithoutValueKeepsTheLastChartValue) {
  double phi = -1.0;
  engine->PHISPT(phi, 5, 45);  // high stress, N <= 10: no value yet in this run
  EXPECT_EQ(phi, 0.0);
  engine->PHISPT(phi, 20, 45);
  EXPECT_EQ(phi, 34.0);
  engine->PHISPT(phi, 95, 50);
  EXPECT_EQ(phi, 34.0);
}

TEST_F(SoilProfile, FrictionAngleFromBlowCountAndStrengthFromCone) {
  addLayer(0.0, 10.0, 1.0, sand(144, 0.0, 15));  // 144 lb/ft^3: 1 lb/in^2 per foot
  SoilValues clay{};
  clay[GAMMA] = 144.0;
  clay[QC] = 30.0;  // working cone resistance, lb/ft^2
  addLayer(10.0, 20.0, 2.0, clay);
  buildProfile();
  // Increment 1: stress 1 psi at its bottom, N 15: 42 - (1/20)(42 - 34).
  EXPECT_NEAR(increment(1)[PHI], 42.0 - 0.05 * 8.0, 1e-9);
  EXPECT_NEAR(increment(11)[SU], 0.030 / 15.0, 1e-12);
}

TEST_F(SoilProfile, SIRunChartStressStrengthAndCriticalDepth) {
  S.IUNIT = 2;
  S.ODW = 610.0;
  addLayer(0.0, 10.0, 1.0, sand(6.8948, 0.0, 15));  // 6.8948 kN/m^3: 1 lb/in^2 per metre
  SoilValues clay{};
  clay[GAMMA] = 10.0;
  clay[QC] = 300.0;  // kPa
  addLayer(10.0, 20.0, 2.0, clay);
  S.ICRIT = 0;
  buildProfile();
  // Increment 10: 10 lb/in^2 at its bottom, N 15: 42 - (10/20)(42 - 34) = 38.
  EXPECT_NEAR(increment(10)[PHI], 38.0, 1e-6);
  EXPECT_NEAR(increment(11)[SU], 300.0 / 15.0, 1e-12);  // kPa as they stand
  // Deepest sand above the clay has phi 38 >= 36: 20 x 610 mm = 12.2 m. Increment 13 (12-13 m)
  // is limited with increment 12's weight: 10 x 6.8948 + 1 x 10 + (12.2 - 11) x 10 = 90.948 kPa.
  EXPECT_NEAR(S.ZCRIT, 12.2, 1e-9);
  EXPECT_NEAR(S.SIGLIMBOT[12], S.SIGVBOT[12], 1e-12);
  EXPECT_NEAR(S.SIGLIMBOT[13], 90.948, 1e-4);
  EXPECT_NEAR(S.SIGLIMBOT[20], 90.948, 1e-4);
}

TEST_F(SoilProfile, CriticalDepthByDensity) {
  addLayer(0.0, 40.0, 1.0, sand(120, 34));
  S.ICRIT = 0;  // OD 24 in, phi 34: 15 diameters = 30 ft
  buildProfile();
  EXPECT_DOUBLE_EQ(S.ZCRIT, 30.0);
  EXPECT_NEAR(S.SIGLIMBOT[30], 30 * 0.12, 1e-9);
  EXPECT_NEAR(S.SIGLIMBOT[35], 30 * 0.12, 1e-9);
  EXPECT_NEAR(S.SIGLIMBOT[29], 29 * 0.12, 1e-9);
}

TEST_F(SoilProfile, CriticalDepthByStressAndByUser) {
  addLayer(0.0, 40.0, 1.0, sand(96, 34));
  S.ICRIT = 1;  // 0.096 ksf per foot: 3.5 ksf is first exceeded at the bottom of increment 37
  buildProfile();
  EXPECT_DOUBLE_EQ(S.ZCRITSTRESS, 37.0);
  EXPECT_NEAR(S.SIGLIMBOT[40], 37 * 0.096, 1e-9);
  EXPECT_NEAR(S.SIGLIMBOT[36], 36 * 0.096, 1e-9);

  S.ICRIT = 2;
  S.CRITDEPTH = 12.5;  // inside increment 13: increment 12's weight extends down to 12.5 ft
  buildProfile();
  EXPECT_NEAR(S.SIGLIMBOT[13], 12.5 * 0.096, 1e-9);
  EXPECT_NEAR(S.SIGLIMBOT[40], 12.5 * 0.096, 1e-9);
  EXPECT_NEAR(S.SIGLIMBOT[12], 12 * 0.096, 1e-9);
}

TEST_F(SoilProfile, ShortPileBelowTheStressThresholdIsNotLimited) {
  addLayer(0.0, 20.0, 1.0, sand(120, 34));
  S.ICRIT = 1;
  buildProfile();
  EXPECT_EQ(S.ZCRITSTRESS, 0.0);
  EXPECT_NEAR(S.SIGLIMBOT[20], S.SIGVBOT[20], 1e-12);
}

TEST_F(SoilProfile, ProfileWithoutSandIsNotLimited) {
  addLayer(0.0, 20.0, 2.0, {});
  S.SOILW[1][GAMMA] = S.SOILW[2][GAMMA] = 110.0;
  S.ICRIT = 0;
  buildProfile();
  EXPECT_NEAR(S.SIGLIMBOT[20], S.SIGVBOT[20], 1e-12);
}

TEST_F(SoilProfile, ConeResistanceAtDepth) {
  S.NCPT = 3;
  S.CPTZ[1] = 1.0;
  S.CPTQ[1] = 10.0;
  S.CPTZ[2] = 3.0;
  S.CPTQ[2] = 30.0;
  S.CPTZ[3] = 5.0;
  S.CPTQ[3] = 20.0;
  struct Case {
    const char* why;
    double depth, qc;
  };
  const Case cases[] = {
      {"above the first point", 0.5, 10.0}, {"between points", 2.0, 20.0},       {"on a point", 3.0, 30.0},
      {"decreasing part", 4.5, 22.5},       {"below the last point", 9.0, 20.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_DOUBLE_EQ(engine->CPTQC(c.depth), c.qc);
  }
  S.NCPT = 0;
  EXPECT_DOUBLE_EQ(engine->CPTQC(1.0), 20.0);  // no points: the previous result
}

TEST_F(SoilProfile, ConeResistanceOfAnIncrementFromItsThreeSources) {
  SoilValues values = sand(120, 30, 20);
  addLayer(0.0, 10.0, 1.0, values);
  buildProfile();
  for (int k = 1; k <= 10; ++k) S.ZPEN[k] = k - 1;
  // Blow count: 2.8 N pa with the pressure of the calling step.
  EXPECT_NEAR(engine->QCINC(2, Engine::ConeStep::skinFriction), double(2.8f) * 20 * double(2.0885546f), 1e-12);
  EXPECT_NEAR(engine->QCINC(2, Engine::ConeStep::endBearing), double(2.8f) * 20 * double(2.1168f), 1e-12);
  // CPT record at the top of the increment.
  S.NCPT = 1;
  S.CPTZ[1] = 0.0;
  S.CPTQ[1] = 150.0;
  EXPECT_DOUBLE_EQ(engine->QCINC(2, Engine::ConeStep::endBearing), 150.0);
  // The increment's own Qc, lb/ft^2 to ksf.
  S.SOILI[2][QC] = 200000.0;
  EXPECT_DOUBLE_EQ(engine->QCINC(2, Engine::ConeStep::endBearing), 200.0);
  // S.I.: 100 kPa for both steps.
  S.IUNIT = 2;
  S.NCPT = 0;
  S.SOILI[2][QC] = 0.0;
  EXPECT_NEAR(engine->QCINC(2, Engine::ConeStep::skinFriction), double(2.8f) * 20 * 100.0, 1e-9);
}

}  // namespace
}  // namespace velto::engine
