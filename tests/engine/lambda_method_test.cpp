#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "methods/LambdaMethod.h"
#include "EngineFixture.h"
#include "core/Engine.h"
#include "methods/MethodTable.h"

namespace velto::engine {
namespace {

using namespace soil;

constexpr double PI = 3.14159;
// The engine's constants are single-precision values widened to double (3.14159f, 0.232f, ...);
// the hand values use the decimal constants, so they agree to about 1e-7 relative.
#define EXPECT_CLOSE(actual, expected) EXPECT_NEAR(actual, expected, 1e-6 * std::abs(expected) + 1e-9)

TEST(LambdaCoefficient, FollowsTheStrengthToStressRatioAndTheFloor) {
  struct Case {
    const char* why;
    double Pi;
    double strength;
    double stress;
    double expected;
  };
  const Case cases[] = {
      {"no relative compressibility gives no lambda", 0.0, 1.0, 2.0, 0.0},
      {"r = 0.5, Pi = 1", 1.0, 1.0, 2.0, 0.232},
      {"r = 0.5, very stiff pile Pi = 0.001", 0.001, 1.0, 2.0, 0.232 - 0.032 * std::log(0.001)},  // 0.453
      {"r = 0.5, Pi = 100: 0.232 - 0.147 = 0.085 is raised to the floor", 100.0, 1.0, 2.0, 0.14},
      {"normally consolidated r = 0.3, Pi = 1", 1.0, 0.6, 2.0, 0.178},
      {"r = 0.3, Pi = 0.01", 0.01, 0.6, 2.0, 0.178 - 0.016 * std::log(0.01)},  // 0.2517
      {"r = 0.3, Pi = 100: 0.178 - 0.074 = 0.104 is raised to the floor", 100.0, 0.6, 2.0, 0.14},
      {"r just above 0.4 takes the stiff branch", 1.0, 0.81, 2.0, 0.232},
      {"zero mean stress with strength counts as r >= 0.4", 1.0, 0.5, 0.0, 0.232},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_CLOSE(lambda::coefficient(c.Pi, c.strength, c.stress), c.expected);
  }
}

// One soil layer from the ground down to 30 ft (or m) with a solid 12 in (or 300 mm) pile of
// modulus EMOD, run through the increment table, the stresses and the Revised Lambda routine.
class LambdaProfile : public ::testing::Test {
 protected:
  LambdaProfile() : engine(std::make_unique<Engine>()), S(engine->S) {
    S.IUNIT = 1;
    S.DZ = 1.0;
    S.TENSFAC = 1.0;
    S.ODW = 12.0;
    S.EMOD = 29.0e6;
    S.NPEN = 10;
  }

  void addLayer(double top, double bottom, SoilValues values) {
    if (values[RFSIDE] == 0.0) values[RFSIDE] = 1.0;
    if (values[FMAX] == 0.0) values[FMAX] = NOLIMIT;
    test::addSoilLayer(S, top, bottom, values);
  }

  void runLambda() {
    S.NINC = static_cast<int32_t>(S.DSOIL / S.DZ + 1e-6);
    engine->SOILINC();
    engine->SOILSTRESS();
    runMethodRoutine(*engine, imeth::LAMBDA);
  }

  double printedSide(int k) const { return S.CAP.QSIDE[k]; }
  double loadTransferSide(int k) const { return S.CAP.QSIDETZ[imeth::LAMBDA][k]; }
  double unitFriction(int k) const { return S.CAP.FNODE[k]; }

  std::unique_ptr<Engine> engine;
  RunState& S;
};

SoilValues clay(double gamma, double su, double fmax = 0.0) {
  SoilValues v{};
  v[SOILTYPE] = 2.0;
  v[GAMMA] = gamma;
  v[SU] = su;
  v[FMAX] = fmax;
  return v;
}

// Hand formula of the lambda side capacity of a solid circular pile in a uniform layer starting
// at the ground, with the strength zero above zeroFriction: mean stress gamma L / 2 (linear
// stress), mean strength su (L - zeroFriction) / L, and for a solid section
// Pi = pi OD L^2 S c / (EMOD pi/4 OD^2 dref) = 4 L^2 S c / (EMOD OD dref).
struct UniformLayer {
  double stressPerDepth;  // ksf/ft or kPa/m
  double su;
  double od;
  double emod;
  double unitFactor;    // c: 1000 English, 1e6 S.I.
  double displacement;  // dref: 0.1 in, 2.54 mm
  double diameterToLength;
  double zeroFriction = 0.0;

  double side(double L) const {
    if (L <= 0.0) return 0.0;
    const double meanStress = stressPerDepth * L / 2.0;
    const double meanStrength = L > zeroFriction ? su * (L - zeroFriction) / L : 0.0;
    const double Pi = 4.0 * L * L * meanStrength * unitFactor / (emod * od * displacement);
    if (Pi == 0.0) return 0.0;
    const double r = meanStrength / meanStress;
    const double lambda = std::max(r >= 0.4 ? 0.232 - 0.032 * std::log(Pi) : 0.178 - 0.016 * std::log(Pi), 0.14);
    return (2.0 * meanStrength + meanStress) * lambda * PI * od / diameterToLength * L;
  }
};

// English clay, gamma 100 lb/ft^3 (0.1 ksf per ft), Su 1.0 ksf, 12 in solid pile, 29e6 psi.
const UniformLayer englishClay{0.1, 1.0, 12.0, 29.0e6, 1000.0, 0.1, 12.0};

TEST_F(LambdaProfile, ClayWithoutLimitsFollowsTheLambdaTotalAtEveryNode) {
  addLayer(0.0, 30.0, clay(100.0, 1.0));
  runLambda();
  // Node 1 (L = 0): Pi = 0, lambda = 0, no side capacity and no friction.
  EXPECT_EQ(printedSide(1), 0.0);
  EXPECT_EQ(unitFriction(1), 0.0);
  // L = 10 ft: Pi = 4 x 100 x 1.0 x 1000 / (29e6 x 12 x 0.1) = 0.011494, r = 1.0 / 0.5 = 2,
  // lambda = 0.232 - 0.032 ln(0.011494) = 0.3749, Qs = 2.5 x 0.3749 x pi x 1 x 10 = 29.445 kips.
  EXPECT_NEAR(englishClay.side(10.0), 29.445, 1e-3);
  for (int k = 2; k <= 11; ++k) {
    SCOPED_TRACE(k);
    const double L = k - 1.0;
    EXPECT_CLOSE(printedSide(k), englishClay.side(L));
    EXPECT_CLOSE(loadTransferSide(k), englishClay.side(L));
    EXPECT_CLOSE(unitFriction(k), (englishClay.side(L) - englishClay.side(L - 1.0)) / PI);
    EXPECT_DOUBLE_EQ(S.ZPEN[k], L);
  }
}

TEST_F(LambdaProfile, SiUnitsUseMillimetresAndTheReferenceDisplacementOf2_54mm) {
  S.IUNIT = 2;
  S.ODW = 300.0;
  S.EMOD = 2.0e8;
  addLayer(0.0, 30.0, clay(8.0, 50.0));  // 8 kPa per m, Su 50 kPa
  runLambda();
  const UniformLayer siClay{8.0, 50.0, 300.0, 2.0e8, 1.0e6, 2.54, 1000.0};
  // L = 10 m: Pi = 4 x 100 x 50 x 1e6 / (2e8 x 300 x 2.54) = 0.13123, lambda = 0.232 + 0.065 = 0.2970.
  for (int k : {2, 6, 11}) {
    SCOPED_TRACE(k);
    EXPECT_CLOSE(printedSide(k), siClay.side(k - 1.0));
  }
}

TEST_F(LambdaProfile, SandStrengthIsKoTimesStressTimesTanPhiWithKoZeroTakenAsOne) {
  SoilValues sand{};
  sand[SOILTYPE] = 1.0;
  sand[GAMMA] = 100.0;
  sand[PHI] = 30.0;
  sand[KO] = 0.0;
  addLayer(0.0, 30.0, sand);
  runLambda();
  EXPECT_EQ(S.SOILI[5][KO], 1.0);
  // The strength follows the stress: mean strength = 1.0 x tan(30) x mean stress, r = 0.577.
  const double tanPhi = std::tan(30.0 / 57.2958);
  const double L = 10.0;
  const double meanStress = 0.1 * L / 2.0;
  const double meanStrength = tanPhi * meanStress;
  const double Pi = 4.0 * L * L * meanStrength * 1000.0 / (29.0e6 * 12.0 * 0.1);
  const double lambda = 0.232 - 0.032 * std::log(Pi);
  EXPECT_CLOSE(printedSide(11), (2.0 * meanStrength + meanStress) * lambda * PI * 1.0 * L);
}

TEST_F(LambdaProfile, ZeroFrictionLengthRemovesTheStrengthOfIncrementsAboveIt) {
  struct Case {
    const char* why;
    double zfl;
    double strengthlessDepth;
  };
  const Case cases[] = {
      {"ZFL on an increment boundary", 3.0, 3.0},
      {"ZFL inside an increment: only increments whose bottom lies above it", 2.5, 2.0},
      {"no zero-friction length", 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    S.NSOIL = 0;
    S.ZFL = c.zfl;
    addLayer(0.0, 30.0, clay(100.0, 1.0));
    runLambda();
    UniformLayer layer = englishClay;
    layer.zeroFriction = c.strengthlessDepth;
    for (int k : {3, 4, 6, 11}) {
      SCOPED_TRACE(k);
      EXPECT_CLOSE(loadTransferSide(k), layer.side(k - 1.0));
    }
  }
}

TEST_F(LambdaProfile, PileEntirelyInsideTheZeroFrictionLengthHasNoSideCapacity) {
  S.ZFL = 12.0;
  addLayer(0.0, 30.0, clay(100.0, 1.0));
  runLambda();
  for (int k = 1; k <= 11; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(printedSide(k), 0.0);
    EXPECT_EQ(unitFriction(k), 0.0);
  }
}

TEST_F(LambdaProfile, TensionScalesEveryNodeTotalByTensfac) {
  S.ILOAD = 1;
  S.TENSFAC = 0.5;
  addLayer(0.0, 30.0, clay(100.0, 1.0));
  runLambda();
  for (int k = 2; k <= 11; ++k) {
    SCOPED_TRACE(k);
    const double L = k - 1.0;
    EXPECT_CLOSE(printedSide(k), 0.5 * englishClay.side(L));
    EXPECT_CLOSE(unitFriction(k), 0.5 * (englishClay.side(L) - englishClay.side(L - 1.0)) / PI);
  }
}

TEST_F(LambdaProfile, FmaxCutsTheNodeFrictionAndTheNextNodeCatchesUp) {
  // A 1 ft layer at 10 to 11 ft limited to 0.5 ksf: node 11 (L = 10 ft) has the maximum of
  // increment 11. The lambda friction there is (29.445 - 26.438) / pi = 0.957 ksf > 0.5.
  addLayer(0.0, 10.0, clay(100.0, 1.0));
  addLayer(10.0, 11.0, clay(100.0, 1.0, 0.5));
  addLayer(11.0, 30.0, clay(100.0, 1.0));
  S.NPEN = 12;
  runLambda();
  const double limitedTotal = englishClay.side(9.0) + 0.5 * PI * 1.0;  // 26.438 + 1.571
  EXPECT_CLOSE(unitFriction(11), 0.5);
  EXPECT_CLOSE(printedSide(11), limitedTotal);
  // Node 12 measures the lambda total against the stored, limited total and catches up.
  EXPECT_CLOSE(printedSide(12), englishClay.side(11.0));
  EXPECT_CLOSE(unitFriction(12), (englishClay.side(11.0) - limitedTotal) / PI);
  EXPECT_CLOSE(printedSide(13), englishClay.side(12.0));
}

TEST_F(LambdaProfile, GrowingLimitCutsTheIncrementToTheAverageOfTheTwoLimits) {
  // Every node down to 9 ft is held at 0.3 ksf; at the 10 ft boundary the maximum is 0.9 ksf
  // but the increment force is capped at (0.3 + 0.9) / 2 = 0.6 ksf; below it 0.9 ksf holds.
  // Under tension each node total is TENSFAC times the limited compression total, once.
  struct Case {
    const char* why;
    int iload;
    double factor;
  };
  const Case cases[] = {{"compression", 0, 1.0}, {"tension with TENSFAC 0.5", 1, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    S.NSOIL = 0;
    S.ILOAD = c.iload;
    S.TENSFAC = c.factor;
    addLayer(0.0, 10.0, clay(100.0, 1.0, 0.3));
    addLayer(10.0, 30.0, clay(100.0, 1.0, 0.9));
    S.NPEN = 12;
    runLambda();
    EXPECT_CLOSE(unitFriction(10), c.factor * 0.3);
    EXPECT_CLOSE(unitFriction(11), c.factor * 0.6);
    EXPECT_CLOSE(unitFriction(12), c.factor * 0.9);
    EXPECT_CLOSE(printedSide(10), c.factor * 9 * 0.3 * PI);
    EXPECT_CLOSE(printedSide(11), c.factor * (9 * 0.3 + 0.6) * PI);
    EXPECT_CLOSE(printedSide(12), c.factor * (9 * 0.3 + 0.6 + 0.9) * PI);
  }
}

TEST_F(LambdaProfile, SideFactorsReachTheLoadTransferOnlyWithIreduce) {
  struct Case {
    const char* why;
    int ireduce;
    double loadTransferFactor;
  };
  const Case cases[] = {{"unfactored load transfer", 0, 1.0}, {"reduced load transfer", 1, 0.8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    S.NSOIL = 0;
    S.IREDUCE = c.ireduce;
    SoilValues factored = clay(100.0, 1.0);
    factored[RFSIDE] = 0.8;
    addLayer(0.0, 30.0, factored);
    runLambda();
    EXPECT_CLOSE(printedSide(11), 0.8 * englishClay.side(10.0));
    EXPECT_CLOSE(loadTransferSide(11), c.loadTransferFactor * englishClay.side(10.0));
  }
}

TEST_F(LambdaProfile, TipNodeAtTheBottomOfTheIncrementTableKeepsTheDeepestLimitAndSideFactor) {
  // Soil to 10 ft and a 10 ft penetration: NINC = NPEN = 10, so the tip node 11 has no increment
  // below it and takes the maximum and side factor of increment 10 (no limit, 0.8). The tip node
  // then carries the full lambda total, 0.8 times it when printed.
  SoilValues factored = clay(100.0, 1.0);
  factored[RFSIDE] = 0.8;
  addLayer(0.0, 10.0, factored);
  runLambda();
  ASSERT_EQ(S.NINC, 10);
  EXPECT_CLOSE(loadTransferSide(11), englishClay.side(10.0));
  EXPECT_CLOSE(printedSide(11), 0.8 * englishClay.side(10.0));
  EXPECT_CLOSE(unitFriction(11), (englishClay.side(10.0) - englishClay.side(9.0)) / PI);
}

TEST_F(LambdaProfile, GivenTipAreaSetsTheAxialStiffness) {
  // A 0.5 ft^2 section (72 in^2) instead of the solid 12 in circle (113.1 in^2): Pi grows by
  // 113.1 / 72, so at L = 10 ft Pi = 0.011494 x (pi/4 x 144) / 72 = 0.018054.
  S.TIPAREAW = 0.5;
  addLayer(0.0, 30.0, clay(100.0, 1.0));
  runLambda();
  const double Pi = 4.0 * 100.0 * 1.0 * 1000.0 / (29.0e6 * 12.0 * 0.1) * (PI / 4.0 * 144.0) / 72.0;
  const double lambda = 0.232 - 0.032 * std::log(Pi);
  EXPECT_CLOSE(printedSide(11), 2.5 * lambda * PI * 10.0);
}

}  // namespace
}  // namespace velto::engine
