#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "fhwa_usace_profile.h"
#include "methods/MethodTable.h"

namespace velto::engine::test {
namespace {

using namespace soil;

// The engine converts degrees with 57.2958 (single precision), so results agree with the exact
// hand calculations to about 1e-6 relative.
void expectClose(double actual, double expected, double relative = 1e-5) {
  EXPECT_NEAR(actual, expected, relative * std::max(1.0, std::abs(expected)));
}

double tanDeg(double degrees) { return std::tan(degrees * std::numbers::pi / 180.0); }

class UsaceMethod : public LayeredProfile {
 protected:
  // Holds the limited stress of every increment at the unlimited effective stress, so that the
  // critical stresses of the end bearing are the stresses at the capturing increments.
  void unlimitStresses() {
    for (int i = 1; i <= S.NINC; ++i) {
      S.SIGLIMTOP[i] = S.SIGVTOP[i];
      S.SIGLIMBOT[i] = S.SIGVBOT[i];
    }
  }

  void endBearing() {
    S.IMETH = imeth::USACE;
    engine->QUNITSTEP();
  }
};

TEST_F(UsaceMethod, SandFrictionByPileTypeAndEarthPressure) {
  // Sand of phi 32 with the limited stress 1.5 ksf at the top and 2.0 ksf at the bottom of
  // increment 5: f = K x sigma'lim x tan(delta).
  struct Case {
    const char* why;
    int pileType;
    double ko;
    int apiSwitch;
    int load;
    double k;
    double delta;
  };
  const Case cases[] = {
      {"steel pipe with the user's Ko: delta 0.75 phi", 1, 1.0, 0, 0, 1.0, 24.0},
      {"API selected: 1.25 in compression", 1, 1.0, 1, 0, 1.25, 24.0},
      {"API selected: 0.6 under tension", 1, 1.0, 1, 1, 0.6, 24.0},
      {"tension with the user's Ko keeps Ko", 1, 0.8, 0, 1, 0.8, 24.0},
      {"Ko of 0 takes 1.25", 1, 0.0, 0, 0, 1.25, 24.0},
      {"timber: 0.9 phi", 2, 1.0, 0, 0, 1.0, 0.9 * 32},
      {"precast concrete: 0.95 phi", 3, 1.0, 0, 0, 1.0, 0.95 * 32},
      {"Raymond uniform taper: 0.75 phi", 5, 1.0, 0, 0, 1.0, 24.0},
      {"H-pile: 0.875 phi", 6, 1.0, 0, 0, 1.0, 0.875 * 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    reset(1);
    S.IPILE = c.pileType;
    S.METHOD[4] = c.apiSwitch;
    S.ILOAD = c.load;
    addLayer(0, 30, 1.0, {{PHI, 32.0}, {KO, c.ko}});
    build(20);
    S.SIGLIMTOP[5] = 1.5;
    S.SIGLIMBOT[5] = 2.0;
    runMethodRoutine(*engine, imeth::USACE);
    EXPECT_EQ(S.IMETH, imeth::USACE);
    expectClose(at(S.CAP.FINC, 5).top, c.k * 1.5 * tanDeg(c.delta));
    expectClose(at(S.CAP.FINC, 5).bottom, c.k * 2.0 * tanDeg(c.delta));
    expectClose(at(S.CAP.PLUG[imeth::USACE], 5).bottom, c.k * 2.0 * tanDeg(c.delta));
  }
  // The published example: steel pipe, phi 32, Ko 1.0, sigma'lim 2.0 ksf gives 0.890 ksf.
  EXPECT_NEAR(1.0 * 2.0 * tanDeg(24.0), 0.890, 5e-4);
}

TEST_F(UsaceMethod, ClayAdhesionSteps) {
  struct Case {
    const char* why;
    int unit;
    double su;
    double alpha;
  };
  const Case cases[] = {
      {"soft clay: alpha 1", 1, 0.4, 1.0},
      {"at 0.5 ksf still 1", 1, 0.5, 1.0},
      {"1.0 ksf: 1 - 0.5 x 0.5", 1, 1.0, 0.75},
      {"at 1.5 ksf: 0.5", 1, 1.5, 0.5},
      {"stiff clay: 0.5", 1, 2.0, 0.5},
      {"S.I. 20 kPa: 1", 2, 20.0, 1.0},
      {"S.I. 48 kPa: 1 - 0.5 x 24 / 48", 2, 48.0, 0.75},
      {"S.I. 80 kPa: 0.5", 2, 80.0, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    reset(c.unit);
    addLayer(0, 30, 2.0, {{SU, c.su}, {SUR, c.su / 2}});
    build(20);
    runMethodRoutine(*engine, imeth::USACE);
    expectClose(at(S.CAP.FINC, 5).top, c.alpha * c.su);
    expectClose(at(S.CAP.FINC, 5).bottom, c.alpha * c.su);
    expectClose(at(S.CAP.PLUG[imeth::USACE], 5).top, c.alpha * c.su / 2);
    expectClose(at(S.CAP.PLUG[imeth::USACE], 5).bottom, c.alpha * c.su);
  }
}

TEST_F(UsaceMethod, SiltIsTheSumOfTheSandAndClayParts) {
  // Silt of phi 40 on a steel pipe (delta 30) with sigma'lim 0.6 and 0.8 ksf and su 0.4 ksf
  // (alpha 1): sand share 0.6 tan 30 and 0.8 tan 30, clay share 0.4.
  addLayer(0, 30, 3.0, {{PHI, 40.0}, {SU, 0.4}, {SUR, 12.0}});
  build(20);
  S.SIGLIMTOP[5] = 0.6;
  S.SIGLIMBOT[5] = 0.8;
  runMethodRoutine(*engine, imeth::USACE);
  expectClose(at(S.CAP.FINC, 5).top, 0.6 * tanDeg(30) + 0.4);
  expectClose(at(S.CAP.FINC, 5).bottom, 0.8 * tanDeg(30) + 0.4);
  expectClose(at(S.CAP.PLUG[imeth::USACE], 5).bottom, 0.6 * tanDeg(30) + 0.4);
}

TEST_F(UsaceMethod, CriticalDepthWhereTheStressReachesTheThreshold) {
  // Option ICRIT 1: the bottom of the first sand or silt increment whose effective stress
  // exceeds 3.5 ksf (168 kPa, not the 167.58 kPa of the stress step).
  struct Layer {
    double top, bottom, soilType, gamma;
  };
  struct Case {
    const char* why;
    int unit;
    std::vector<Layer> layers;
    double criticalDepth;
  };
  const Case cases[] = {
      {"sand of 120 lb/ft^3: 3.6 ksf at 30 ft", 1, {{0, 50, 1, 120}}, 30.0},
      {"clay above is not searched", 1, {{0, 40, 2, 120}, {40, 50, 1, 120}}, 41.0},
      {"no stress above 3.5 ksf: none", 1, {{0, 20, 1, 120}}, 0.0},
      {"S.I.: 167.9 kPa at 10 m is not above 168", 2, {{0, 30, 1, 16.79}}, 11.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    reset(c.unit);
    S.ICRIT = 1;
    for (const Layer& layer : c.layers)
      addLayer(layer.top, layer.bottom, layer.soilType, {{PHI, 30.0}, {SU, 1.0}, {GAMMA, layer.gamma}});
    build(10);
    runMethodRoutine(*engine, imeth::USACE);
    EXPECT_DOUBLE_EQ(S.ZCRITSTRESS, c.criticalDepth);
  }
}

TEST_F(UsaceMethod, EndBearingCriticalDepthByDensity) {
  // Pile 24 in (D = 2 ft), option ICRIT 0, sand of 120 lb/ft^3 (sigma'v = 0.12 x depth) with the
  // limited stress equal to sigma'v. Critical depths 10 D + 1 = 21 ft (phi <= 33), 15 D + 1 =
  // 31 ft (33 < phi <= 36), 20 D + 1 = 41 ft (phi > 36); the first increment whose top lies
  // below it fixes the stress at its bottom, deeper increments use Nq x that stress.
  struct Case {
    const char* why;
    double phi;
    double nq;
    int capturing;
  };
  const Case cases[] = {
      {"phi 30: 10 diameters", 30.0, 23.0, 23},
      {"phi 33 belongs to the 10-diameter rule", 33.0, 56 - (56 - 30) * 3.0 / 4, 23},
      {"phi 34: 15 diameters", 34.0, 56 - (56 - 30) * 2.0 / 4, 33},
      {"phi 36 belongs to the 15-diameter rule", 36.0, 56.0, 33},
      {"phi 37: 20 diameters, unlimited between 31 and 41 ft", 37.0, 68 - (68 - 56) * 1.0 / 2, 43},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    reset(1);
    S.ODW = 24.0;
    addLayer(0, 50, 1.0, {{PHI, c.phi}});
    build(20);
    unlimitStresses();
    endBearing();
    const int i = c.capturing;
    expectClose(at(S.CAP.QINC, i - 1).top, c.nq * 0.12 * (i - 2));
    expectClose(at(S.CAP.QINC, i - 1).bottom, c.nq * 0.12 * (i - 1));
    expectClose(at(S.CAP.QINC, i).bottom, c.nq * 0.12 * i);
    expectClose(at(S.CAP.QINC, i + 3).top, c.nq * 0.12 * i);
    expectClose(at(S.CAP.QINC, i + 3).bottom, c.nq * 0.12 * i);
  }
}

TEST_F(UsaceMethod, EndBearingLimitOverwrittenByDenserSandBelow) {
  // Loose sand (phi 30) to 30 ft over dense sand (phi 37), pile 24 in, sigma'lim = sigma'v:
  // the loose sand captures 2.76 ksf at increment 23; in the dense sand below 31 ft the
  // 15-diameter rule puts its (unset) stress in the working limit, so the end bearing is
  // unlimited until the 20-diameter rule captures 5.16 ksf at increment 43.
  S.ODW = 24.0;
  addLayer(0, 30, 1.0, {{PHI, 30.0}});
  addLayer(30, 50, 1.0, {{PHI, 37.0}});
  build(20);
  unlimitStresses();
  endBearing();
  expectClose(at(S.CAP.QINC, 25).bottom, 23 * 2.76);
  expectClose(at(S.CAP.QINC, 31).bottom, 62 * 2.76);
  expectClose(at(S.CAP.QINC, 33).bottom, 62 * 3.96);
  expectClose(at(S.CAP.QINC, 44).bottom, 62 * 5.16);
}

TEST_F(UsaceMethod, EndBearingTakesTheLimitedStressOfTheCapturingIncrement) {
  // Pile 24 in, phi 30: the stress step limits sigma'v at 10 D = 20 ft (2.4 ksf); the end
  // bearing captures that limited stress at increment 23 (top 22 ft > 21 ft): Nq 23 x 2.4.
  S.ODW = 24.0;
  addLayer(0, 50, 1.0, {{PHI, 30.0}});
  build(20);
  endBearing();
  expectClose(at(S.CAP.QINC, 22).top, 23 * 2.52);
  expectClose(at(S.CAP.QINC, 22).bottom, 23 * 2.64);
  expectClose(at(S.CAP.QINC, 23).top, 23 * 2.4);
  expectClose(at(S.CAP.QINC, 40).bottom, 23 * 2.4);
}

TEST_F(UsaceMethod, EndBearingCriticalDepthOptions) {
  // Sand of phi 30 (Nq 23), 120 lb/ft^3, 12 in pile.
  struct Case {
    const char* why;
    int option;
    double userDepth;
    double dsoil;
    int increment;
    double top, bottom;
  };
  const Case cases[] = {
      // Stress 3.6 ksf at 30 ft: captured at increment 32 (top 31 ft), where sigma'lim is 3.6.
      {"option 1 above the critical depth", 1, 0, 50, 31, 23 * 3.6, 23 * 3.72},
      {"option 1 below the critical depth", 1, 0, 50, 32, 23 * 3.6, 23 * 3.6},
      {"option 1 without a stress above 3.5 ksf: unlimited", 1, 0, 20, 20, 23 * 2.28, 23 * 2.4},
      // User depth 25 ft: sigma'lim 3.0 ksf; captured at increment 27 (top 26 ft).
      {"option 2 above the capture", 2, 25, 50, 26, 23 * 3.0, 23 * 3.12},
      {"option 2 below the capture", 2, 25, 50, 27, 23 * 3.0, 23 * 3.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    reset(1);
    S.ICRIT = c.option;
    S.CRITDEPTH = c.userDepth;
    addLayer(0, c.dsoil, 1.0, {{PHI, 30.0}});
    build(10);
    runMethodRoutine(*engine, imeth::USACE);
    endBearing();
    expectClose(at(S.CAP.QINC, c.increment).top, c.top);
    expectClose(at(S.CAP.QINC, c.increment).bottom, c.bottom);
  }
}

TEST_F(UsaceMethod, EndBearingCutToAGivenMaximum) {
  // Sand of phi 37 (Nq 62), 12 in pile (20 D + 1 = 21 ft): increment 20 above the critical
  // depth carries 62 x 2.28 and 62 x 2.4 ksf.
  struct Case {
    const char* why;
    double qmax;
    double top, bottom;
  };
  const Case cases[] = {
      {"QMAX 100 ksf cuts both", 100.0, 100.0, 100.0},
      {"QMAX 145 ksf cuts the bottom only", 145.0, 62 * 2.28, 145.0},
      {"no QMAX", NOLIMIT, 62 * 2.28, 62 * 2.4},
      {"a QMAX of 0.001 ksf or less does not count", 0.0005, 62 * 2.28, 62 * 2.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    reset(1);
    addLayer(0, 30, 1.0, {{PHI, 37.0}, {QMAX, c.qmax}});
    build(20);
    endBearing();
    expectClose(at(S.CAP.QINC, 20).top, c.top);
    expectClose(at(S.CAP.QINC, 20).bottom, c.bottom);
  }
}

}  // namespace
}  // namespace velto::engine::test
