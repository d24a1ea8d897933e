// Unit skin friction and unit end bearing of the NGI, ICP/MTD, Fugro and UWA rules, checked
// against hand calculations (the arithmetic stands beside each expected value).

#include <gtest/gtest.h>

#include <cmath>

#include "methods/OffshoreFormulas.h"

namespace velto::engine::offshore {
namespace {

constexpr double PA = 100.0 / 47.88;  // ksf, skin-friction atmosphere of the hand calculations

// Relative error tolerance for values worked out to full precision by hand: the engine's
// constants are single-precision values, about 1e-7 from the decimal ones.
void expectClose(double actual, double expected, double relative = 1e-5) {
  EXPECT_NEAR(actual, expected, std::abs(expected) * relative + 1e-12);
}

// ---- NGI

TEST(NgiSand, FrictionFactorsOfTipLoadAndMaterial) {
  // qc 200 ksf at s = 2.0886 ksf: Dr = 0.4 ln(200 / (22 sqrt(2.0886 pa))) = 0.58832,
  // F_Dr = 2.1 (0.48832)^1.7 = 0.62089, F_sig = (2.0886/pa)^0.25 = 1.0000054;
  // at z/L = 0.5: 0.5 x pa x 0.62089 x 1.0000054 = 0.64838 ksf before F_tip F_load F_mat.
  const double base = 0.6483808852;
  struct Case {
    const char* why;
    NgiSandFactors factors;
    double expected_ksf;
  };
  const Case cases[] = {
      {"open steel pipe in compression (0.84 ksf)", {1.0, 1.3, 1.0, 0.200001}, base * 1.3},
      {"the same in tension (0.65 ksf)", {1.0, 1.0, 1.0, 0.200001}, base},
      {"closed-ended pile in compression", {1.6, 1.3, 1.0, 0.200001}, base * 1.6 * 1.3},
      {"precast concrete in compression", {1.0, 1.3, 1.2, 0.200001}, base * 1.3 * 1.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    expectClose(ngiSandSkinFriction(200.0, 2.0886, PA_SKIN_KSF, 0.5, c.factors), c.expected_ksf);
  }
  EXPECT_NEAR(ngiSandSkinFriction(200.0, 2.0886, PA_SKIN_KSF, 0.5, cases[0].factors), 0.84, 0.005);
}

TEST(NgiSand, LooseSandTakesTheDensityFloorAndTheSurfaceCarriesNothing) {
  const NgiSandFactors compression{1.0, 1.3, 1.0, 0.2};
  // qc 10 ksf at s = pa: Dr = 0.4 ln(10 / (22 pa)) < 0, raised to 0.2;
  // f = 0.5 x pa x 2.1 x 0.1^1.7 x 1 x 1.3 = 0.056882 ksf.
  expectClose(ngiSandSkinFriction(10.0, PA, PA, 0.5, compression), 0.0568824783, 1e-4);
  EXPECT_EQ(ngiSandSkinFriction(200.0, 0.0, PA, 0.0, compression), 0.0);
}

TEST(NgiSand, EndBearingOfClosedAndOpenPiles) {
  // qc = 22 x sqrt(pa x pa) x e^1.25 gives Dr = 0.4 x 1.25 = 0.5 at s = pa.
  const double pa = PA_TIP_KSF;
  const double qc = 22.0 * pa * std::exp(1.25);
  expectClose(ngiSandEndBearing(qc, pa, pa, true), 0.64 * qc);   // 0.8 qc / (1 + 0.25)
  expectClose(ngiSandEndBearing(qc, pa, pa, false), 0.40 * qc);  // 0.7 qc / (1 + 0.75)
  EXPECT_EQ(ngiSandEndBearing(qc, 0.0, pa, true), 0.0);
}

TEST(NgiClay, AdhesionBranchesAndMinimum) {
  struct Case {
    const char* why;
    double su, bottomStress, plasticityIndex;
    bool open;
    double expected_ksf;
  };
  const Case cases[] = {
      // psi 2: alpha = 0.5 / 2^0.3 = 0.406126; f = 0.406126 x 2 = 0.812252
      {"overconsolidated, closed-ended", 2.0, 1.0, 30.0, false, 0.8122523964},
      // open-ended: Ft = 0.8 + 0.2 sqrt(2) = 1.082843; f = 0.812252 x 1.082843 = 0.879542
      {"overconsolidated, open-ended", 2.0, 1.0, 30.0, true, 0.8795415881},
      // psi 0.25, PI 40: alpha = 0.32 x 30^0.3 = 0.887741; f = 0.887741 x 0.5 = 0.443871,
      // above fmin = 0.06 x 28^0.33 x 2 = 0.360366
      {"normally consolidated end of the blend", 0.5, 2.0, 40.0, false, 0.4438705783},
      // psi 0.25, PI 12.5: alpha = 0.32 x 2.5^0.3 = 0.420107; f = 0.420107 x 0.25 = 0.105027,
      // above fmin = 0.06 x 0.5^0.33 = 0.0477
      {"low plasticity at psi 0.25", 0.25, 1.0, 12.5, false, 0.32 * std::pow(2.5, 0.3) * 0.25},
      // psi 0.1, PI 30: f = 0.08 x 20^0.3 x 1.0 = 0.196516
      {"very soft clay", 0.1, 1.0, 30.0, false, 0.1965164842},
      // psi 0.1, PI 8 raised to 10: f = 0.08 x 0^0.3 = 0
      {"very soft clay of low plasticity", 0.1, 1.0, 8.0, false, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    NgiClayCarry carry;
    expectClose(ngiClaySkinFriction(c.su, c.su, c.bottomStress, c.plasticityIndex, c.open, carry).shaft,
                c.expected_ksf);
  }
}

TEST(NgiClay, MinimumGovernsTheRemoldedInnerWallFriction) {
  // psi 0.25, PI 80, s_b 1, su 0.25, remolded 0.01: alpha = 0.32 x 70^0.3 = 1.144668;
  // shaft = 1.144668 x 0.25 = 0.286167 (above fmin); inner wall = max(1.144668 x 0.01,
  // fmin = 0.06 x 68^0.33 = 0.241479) = 0.241479.
  NgiClayCarry carry;
  const NgiClayFriction clay = ngiClaySkinFriction(0.25, 0.01, 1.0, 80.0, false, carry);
  expectClose(clay.plugInner, 0.2414789015);
  expectClose(clay.shaft, 0.2861669001);
}

TEST(NgiClay, InnerWallFrictionCarriesFactorAndMinimumOfTheLastBlendedIncrement) {
  // Closed-ended pile, s_b = 1 ksf throughout; increments in the order of the profile.
  NgiClayCarry carry;
  // psi 0.1: no factor formed yet, the inner wall gets max(0 x SUR, 0) = 0.
  EXPECT_EQ(ngiClaySkinFriction(0.1, 0.05, 1.0, 30.0, false, carry).plugInner, 0.0);
  // psi 0.5, PI 40: fmin = 0.06 x 28^0.33 = 0.180183, alpha = 0.887741 + 0.25 x (0.5/0.5^0.3 -
  // 0.887741) / 0.75 = 0.797018; inner wall = 0.797018 x 0.25 = 0.199255.
  expectClose(ngiClaySkinFriction(0.5, 0.25, 1.0, 40.0, false, carry).plugInner, 0.1992545433);
  // psi 2: alpha = 0.406126 is formed, the minimum 0.180183 is carried: max(0.0406, 0.180183).
  expectClose(ngiClaySkinFriction(2.0, 0.1, 1.0, 40.0, false, carry).plugInner, 0.1801828287);
  // psi 0.1 again: factor 0.406126 carried from the increment above: 0.406126 x 1.0.
  expectClose(ngiClaySkinFriction(0.1, 1.0, 1.0, 40.0, false, carry).plugInner, 0.4061261982);
}

// ---- ICP/MTD

TEST(IcpClay, InterfaceFrictionAngleFromPlasticityIndex) {
  struct Case {
    const char* why;
    double plasticityIndex, expected_degrees;
  };
  const Case cases[] = {
      {"negative index reads the first point", -1.0, 34.0},
      {"zero", 0.0, 34.0},
      {"listed point", 40.0, 17.0},
      {"between 5 and 10: 32 - 3 x 0.5", 7.5, 30.5},
      {"between 40 and 45: 17 - 1.8 x 2/5", 42.0, 16.28},
      {"beyond the last point", 120.0, 8.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_NEAR(DELTAPI(c.plasticityIndex), c.expected_degrees, 1e-5);
  }
}

TEST(IcpClay, EarthPressureCoefficient) {
  // St 2, YSR 4, h/R* 27: (2 - 0.625 log10 2) x 4^0.42 x 27^-0.2 = 1.8119 x 1.7901 x 0.5173 = 1.678
  expectClose(icpClayEarthPressure(2.0, 4.0, 27.0), 1.6777072551);
  // An insensitive clay (St 1) of YSR 1 at h/R* 1: Kc = 2.
  expectClose(icpClayEarthPressure(1.0, 1.0, 1.0), 2.0);
}

TEST(IcpSand, RadialStressNearTheTipUsesHeightRatioEight) {
  // h/R* 3 is raised to 8: 0.029 x 8^-0.38 = 0.013159 times qc at s = pa.
  expectClose(icpRadialStress(100.0, PA, PA, 3.0), 100.0 * 0.0131590278);
  expectClose(icpRadialStress(100.0, PA, PA, 8.0), icpRadialStress(100.0, PA, PA, 1.0));
}

TEST(IcpSand, FrictionInCompressionAndTension) {
  // qc 200 ksf, s_b 2 ksf, h/R* 20, D 60 in, dr 0.0007874 in, phi 35:
  // s_rc = 0.029 x 200 x (2/pa)^0.13 x 20^-0.38 = 1.847526;
  // eta = 200 / sqrt(2 pa) = 97.857; G = 200 / (0.0203 + 0.00125 x 97.857 - 1.216e-6 x 97.857^2)
  // = 1526.99; dsig = 2 x 1526.99 x 0.0007874 / 30 = 0.080157;
  // compression: (1.847526 + 0.080157) tan 30 = 1.112948; tension on an open pile:
  // (0.8 x 1.847526 + 0.080157) tan 30 x 0.9 = 0.809653.
  const double radialStress = icpRadialStress(200.0, 2.0, PA, 20.0);
  const double dilation = icpDilation(200.0, 2.0, PA, 60.0, 0.0007874);
  expectClose(radialStress, 1.8475258902);
  expectClose(dilation, 0.0801566390);
  expectClose(icpSandSkinFriction(radialStress, dilation, 35.0, false, true), 1.1129480272);
  expectClose(icpSandSkinFriction(radialStress, dilation, 35.0, true, true), 0.8096527018);
  expectClose(icpSandSkinFriction(radialStress, dilation, 35.0, true, false), 0.8096527018 / 0.9);
}

TEST(IcpSand, EndBearingOfClosedAndOpenPiles) {
  struct Case {
    const char* why;
    double diameter_mm;
    bool closed;
    int iplug;
    double expected_fraction;
  };
  const Case cases[] = {
      // 1 - 0.5 log10(914.4/36) = 0.2976, raised to 0.3 above 900 mm
      {"closed 36 in raised to 0.3 qc", 914.4, true, 0, 0.3},
      // 1 - 0.5 log10(609.6/36) = 0.385629
      {"closed 24 in", 609.6, true, 0, 0.3856287712},
      // 0.5 - 0.25 log10(609.6/36) = 0.192814, no floor below 900 mm
      {"open 24 in", 609.6, false, 0, 0.1928143856},
      // 0.5 - 0.25 log10(2000/36) = 0.0638, raised to 0.15
      {"open 2 m raised to 0.15 qc", 2000.0, false, 0, 0.15},
      {"open and unplugged takes qc", 609.6, false, 2, 1.0},
      {"closed ignores IPLUG 2", 609.6, true, 2, 0.3856287712},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    expectClose(icpSandEndBearing(100.0, c.diameter_mm, c.closed, c.iplug), 100.0 * c.expected_fraction);
  }
}

TEST(OffshoreClay, EndBearingByTipConditionAndDrainage) {
  struct Case {
    const char* why;
    bool closed;
    int iplug, idrained;
    double expected_ksf;
  };
  const double qc = 50.0, nineSu = 18.0;
  const Case cases[] = {
      {"closed, undrained: 0.8 qc", true, 0, 0, 40.0},
      {"closed, drained: 1.3 qc", true, 0, 1, 65.0},
      {"forced plugged, undrained: 0.4 qc", false, 1, 0, 20.0},
      {"forced plugged, drained: 0.65 qc", false, 1, 1, 32.5},
      {"closed and forced plugged, drained: 0.65 qc", true, 1, 1, 32.5},
      {"unplugged, undrained: qc", false, 2, 0, 50.0},
      {"unplugged, drained: 1.6 qc", false, 2, 1, 80.0},
      {"plug left to the program keeps 9 su", false, 0, 1, 18.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    expectClose(offshoreClayEndBearing(qc, nineSu, c.closed, c.iplug, c.idrained), c.expected_ksf);
  }
}

// ---- Fugro

TEST(FugroSand, FrictionAgainstHeightRatio) {
  struct Case {
    const char* why;
    double heightRatio;
    bool tension;
    double expected_fraction_of_qc;
  };
  const Case cases[] = {
      {"r = 10: 0.08 x 10^-0.9", 10.0, false, 0.0100714033},
      {"r = 4: 0.08 x 4^-0.9 (both branches meet)", 4.0, false, 0.0229739671},
      {"r = 2: 0.08 x 2^-0.9 x 2/4", 2.0, false, 0.0214354693},
      {"tension at r = 2 uses r = 4: 0.045 x 4^-0.85", 2.0, true, 0.0138503747},
      {"tension at r = 10: 0.045 x 10^-0.85", 10.0, true, 0.045 * std::pow(10.0, -0.85)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    expectClose(fugroSandSkinFriction(100.0, PA, PA, c.heightRatio, c.tension), 100.0 * c.expected_fraction_of_qc);
  }
  // Just above r = 4 the compression law continues without a step.
  EXPECT_NEAR(fugroSandSkinFriction(100.0, PA, PA, 4.0 + 1e-9, false), fugroSandSkinFriction(100.0, PA, PA, 4.0, false),
              1e-6);
  // The stress enters as (s/pa)^0.05 in compression and (s/pa)^0.15 in tension: s = 4 pa.
  expectClose(fugroSandSkinFriction(100.0, 4.0 * PA, PA, 10.0, false), 100.0 * 0.0100714033 * std::pow(4.0, 0.05));
  expectClose(fugroSandSkinFriction(100.0, 4.0 * PA, PA, 10.0, true),
              100.0 * 0.045 * std::pow(10.0, -0.85) * std::pow(4.0, 0.15));
}

TEST(FugroSand, EndBearingWithAreaRatio) {
  // Closed: 8.5 x pa x sqrt(100) = 85 pa at qc = 100 pa.
  expectClose(fugroSandEndBearing(100.0 * PA_TIP_KSF, PA_TIP_KSF, 1.0), 85.0 * PA_TIP_KSF);
  // Di/D = 0.9: Ar = 0.19, Ar^0.25 = 0.660220.
  expectClose(fugroSandEndBearing(100.0 * PA_TIP_KSF, PA_TIP_KSF, 1.0 - 0.9 * 0.9), 85.0 * PA_TIP_KSF * 0.6602195804);
}

// ---- UWA

TEST(UwaSand, EffectiveAreaRatio) {
  // Di 60 in = 1.524 m: IFR = min(1, 1.016^0.2) = 1; Ar = 1 - (60/64)^2 = 0.12109375.
  expectClose(uwaAreaRatio(60.0, 64.0, 1.524), 0.12109375);
  // The same pile in millimetres.
  expectClose(uwaAreaRatio(1524.0, 1625.6, 1.524), 0.12109375);
  // Di 0.6 m: IFR = 0.4^0.2 = 0.832553; Ar = 1 - 0.832553 x (600/762)^2 = 0.483830.
  expectClose(uwaAreaRatio(600.0, 762.0, 0.6), 1.0 - std::pow(0.4, 0.2) * std::pow(600.0 / 762.0, 2));
  EXPECT_EQ(uwaAreaRatio(0.0, 24.0, 0.0), 1.0);
}

TEST(UwaSand, FrictionWithDistanceTermDilationAndTension) {
  // qc 200 ksf, s 2 ksf, Ar 0.12109375, h/D 10, D 64 in, dr 0.0007874 in, phi 35:
  // s_rc = 0.03 x 200 x Ar^0.3 x 10^-0.5 = 1.007135; qc1N = (200/pa) / sqrt(2/pa) = 97.857;
  // G = 185 x 200 x 97.857^-0.75 = 1189.21; dsig = 4 x 1189.21 x 0.0007874 / 64 = 0.058524;
  // f = (1.007135 + 0.058524) tan 30 = 0.615259; tension 0.75 x 0.615259 = 0.461444.
  const double ar = 0.12109375;
  expectClose(uwaSandSkinFriction(200.0, 2.0, PA, ar, 10.0, 64.0, 0.0007874, 35.0, false), 0.6152585476);
  expectClose(uwaSandSkinFriction(200.0, 2.0, PA, ar, 10.0, 64.0, 0.0007874, 35.0, true), 0.4614439107);
  // Near the tip (h/D 0.5 < 2) the distance term is 2^-0.5: s_rc = 2.252023,
  // f = (2.252023 + 0.058524) tan 30 = 1.333995.
  expectClose(uwaSandSkinFriction(200.0, 2.0, PA, ar, 0.5, 64.0, 0.0007874, 35.0, false), 1.3339947109);
  // At zero stress qc1N uses s/pa = 1e-7: qc1N = 95.76 / 3.162e-4 = 302825, G = 2.86625,
  // f = (1.007135 + 4 x 2.86625 x 0.0007874 / 64) tan 30 = 0.581551.
  expectClose(uwaSandSkinFriction(200.0, 0.0, PA, ar, 10.0, 64.0, 0.0007874, 35.0, false), 0.5815512088);
  // Without cone resistance there is no friction (and no undefined dilation term).
  EXPECT_EQ(uwaSandSkinFriction(0.0, 2.0, PA, ar, 10.0, 64.0, 0.0007874, 35.0, false), 0.0);
}

TEST(UwaSand, EndBearing) {
  struct Case {
    const char* why;
    double areaRatio;
    bool plugged;
    double expected_fraction;
  };
  const Case cases[] = {
      {"closed-ended: Ar 1 gives 0.15 + 0.45 = 0.6", 1.0, true, 0.6},
      {"open: 0.15 + 0.45 x 0.12109375 = 0.204492", 0.12109375, false, 0.2044921875},
      {"open and forced plugged: raised to 0.3", 0.12109375, true, 0.3},
      {"open with Ar 0 stays at 0.15", 0.0, false, 0.15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    expectClose(uwaSandEndBearing(100.0, c.areaRatio, c.plugged), 100.0 * c.expected_fraction);
  }
}

}  // namespace
}  // namespace velto::engine::offshore
