#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "fhwa_usace_profile.h"
#include "methods/FhwaMethod.h"
#include "methods/MethodTable.h"

namespace velto::engine::test {
namespace {

using namespace soil;

// The engine's constants are single-precision values (pi 3.14159, 57.2958 degrees per radian),
// so results agree with the exact hand calculations to about 1e-6 relative.
void expectClose(double actual, double expected, double relative = 2e-6) {
  EXPECT_NEAR(actual, expected, relative * std::max(1.0, std::abs(expected)));
}

double sinDeg(double degrees) { return std::sin(degrees * std::numbers::pi / 180.0); }

using FhwaMethod = LayeredProfile;

TEST_F(FhwaMethod, DisplacedVolumeBySectionAndTipFlag) {
  struct Case {
    const char* why;
    int unit;
    double od, id, tipArea, taper;
    int pileType;
    int32_t tipFlag;
    double expected_ft2;
  };
  const double inch2 = 144.0, mm2PerFt2 = 1e6 * double(0.0929f);
  const Case cases[] = {
      {"closed pipe: the full section whatever the flag", 1, 12, 0, 0, 0, 1, 0, 3.1416 / 4 * 144 / inch2},
      {"closed pipe with an unplugged flag", 1, 12, 0, 0, 0, 1, 2, 3.1416 / 4 * 144 / inch2},
      {"open pipe: the steel annulus", 1, 12, 11, 0, 0, 1, 0, 3.14159 / 4 * (144 - 121) / inch2},
      {"open pipe found plugged by the pre-pass", 1, 12, 11, 0, 0, 1, 1, 3.14159 / 4 * 144 / inch2},
      {"open pipe found unplugged", 1, 12, 11, 0, 0, 1, 2, 3.14159 / 4 * (144 - 121) / inch2},
      {"S.I. closed pipe read in ft^2", 2, 304.8, 0, 0, 0, 1, 0, 3.1416 / 4 * 304.8 * 304.8 / mm2PerFt2},
      {"S.I. open pipe plugged", 2, 304.8, 279.4, 0, 0, 1, 1, 3.1416 / 4 * 304.8 * 304.8 / mm2PerFt2},
      {"S.I. unplugged flag keeps the given tip area", 2, 304.8, 279.4, 0.05, 0, 3, 2, 0.05 / double(0.0929f)},
      {"H-pile: its tip area even when plugged", 1, 14, 0, 0.1, 0, 6, 1, 0.1},
      // Closed tapered pile: the section at the increment bottom, 20 ft below the head.
      {"tapered closed pile", 1, 14, 0, 0, 0.5, 2, 1,
       3.14159 / 4 * std::pow(14.0 / 12 - 2 * 20 * std::tan(0.5 * 0.01745), 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    S.IUNIT = c.unit;
    S.ODW = c.od;
    S.IDW = c.id;
    S.EIDW = c.id;
    S.ESLW = 40.0;
    S.TIPAREAW = c.tipArea;
    S.TAPER = c.taper;
    S.IPILE = c.pileType;
    S.ZBOT[20] = 20.0;
    S.CAP.TIPFLAG[imeth::FHWA][20] = c.tipFlag;
    expectClose(fhwaDisplacedVolume(S, 20), c.expected_ft2);
  }
}

TEST_F(FhwaMethod, SandFrictionInterpolatesKDeltaByFrictionAngle) {
  // H-pile with a tip area of 1 ft^2: V = 1.0, delta/phi = 0.98 and, without taper, K-delta
  // 0.85, 1.15, 1.75 and 3.0 on the 25, 30, 35 and 40 degree charts. CF lies between the 0.8
  // curve (cf08 at phi) and the 1.0 curve: 1 - (1 - cf08) x (1.0 - 0.98) / 0.2.
  struct Case {
    const char* why;
    int unit;
    double phi;
    double kDelta;
    double cf08;
  };
  const Case cases[] = {
      {"below 25 degrees K-delta 25 alone", 1, 24.0, 0.85, 0.97 - 0.02 * 2 / 4},
      {"below 25 degrees also in S.I.", 2, 24.0, 0.85, 0.97 - 0.02 * 2 / 4},
      {"between the 25 and 30 charts", 1, 27.0, 0.85 + 2 * (1.15 - 0.85) / 5, 0.94 + 0.01 * 3 / 4},
      {"halfway between the 30 and 35 charts", 1, 32.5, (1.15 + 1.75) / 2, 0.92 + 0.02 * 1.5 / 4},
      {"between the 35 and 40 charts", 1, 37.0, 1.75 + 2 * (3.0 - 1.75) / 5, 0.90 + 0.02 * 1 / 4},
      {"above 40 degrees K-delta 40 alone", 1, 42.0, 3.0, 0.87},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    reset(c.unit);
    S.IPILE = 6;
    S.TIPAREAW = c.unit == 1 ? 1.0 : double(0.0929f);  // 1 ft^2 either way
    addLayer(0, 30, 1.0, {{PHI, c.phi}});
    build(20);
    runMethodRoutine(*engine, imeth::FHWA);
    // Increment 5 spans 4 to 5 ft (m): sigma'v 4 and 5 times the unit weight.
    const double gamma = c.unit == 1 ? 0.120 : 18.0;
    const double cf = 1.0 - (1.0 - c.cf08) * 0.1;
    const double factor = c.kDelta * sinDeg(0.98 * c.phi) * cf;
    expectClose(at(S.CAP.FINC, 5).top, factor * 4 * gamma, 1e-5);
    expectClose(at(S.CAP.FINC, 5).bottom, factor * 5 * gamma, 1e-5);
    expectClose(at(S.CAP.PLUG[imeth::FHWA], 5).bottom, factor * 5 * gamma, 1e-5);
  }
}

TEST_F(FhwaMethod, TaperedSandFrictionReadsTheChartsAtTheTaperAndTheShrinkingSection) {
  // Closed timber pile, 14 in at the head, taper 0.5 degree, in sand of phi 30 (120 lb/ft^3):
  // V is the section at the increment bottom, 3.14159 / 4 x (14/12 - 2 z tan(0.5 x 0.01745))^2;
  // f = K-delta30(w 0.5, V) x sigma'v x sin(delta + 0.5) x CF / cos(0.5).
  S.IPILE = 2;
  S.ODW = 14.0;
  S.TAPER = 0.5;
  addLayer(0, 45, 1.0, {{PHI, 30.0}});
  build(40);
  runMethodRoutine(*engine, imeth::FHWA);
  const double taperTan = std::tan(0.5 * 0.01745);
  auto section = [&](double depth) { return 3.14159 / 4 * std::pow(14.0 / 12 - 2 * depth * taperTan, 2); };
  const double v5 = section(5), v20 = section(20);                      // 0.915 and 0.525 ft^3/ft
  const double ratio5 = 0.693 - (0.693 - 0.637) * (1.0 - v5) / 0.2;     // timber, V 0.8 to 1.0
  const double ratio20 = 0.562 - (0.562 - 0.527) * (0.6 - v20) / 0.08;  // timber, V 0.52 to 0.6
  struct Case {
    const char* why;
    int increment;
    double ratio;
    double cf;
    double kDelta;
  };
  const Case cases[] = {
      {"V 0.915: CF between the 0.6 and 0.8 curves", 5, ratio5, 0.94 - (0.94 - 0.82) * (0.8 - ratio5) / 0.2,
       2.928 - (2.928 - 2.56) * (1.0 - v5) / 0.9},
      {"V 0.525: CF between the 0.4 and 0.6 curves", 20, ratio20, 0.82 - (0.82 - 0.69) * (0.6 - ratio20) / 0.2,
       2.928 - (2.928 - 2.56) * (1.0 - v20) / 0.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const double factor = c.kDelta * sinDeg(c.ratio * 30 + 0.5) * c.cf / std::cos(0.5 * std::numbers::pi / 180);
    expectClose(at(S.CAP.FINC, c.increment).top, factor * 0.12 * (c.increment - 1), 1e-5);
    expectClose(at(S.CAP.FINC, c.increment).bottom, factor * 0.12 * c.increment, 1e-5);
  }
}

TEST_F(FhwaMethod, ClayAdhesionCasesAndLengthRatio) {
  // Pile 1 ft (S.I. 0.3048 m) wide, embedded 40; the length ratio of a clay increment runs from
  // the top of its layer to the layer bottom or the tip, plus the clay length accumulated so far.
  struct Layer {
    double top, bottom, soilType, su, iadh;
  };
  struct Case {
    const char* why;
    int unit;
    std::vector<Layer> layers;
    int increment;
    double su;
    double alpha;
  };
  const double ld32 = 10.0 / 0.3048;  // S.I. layer 0 to 10 m over a 0.3048 m pile
  const double siSoft = 38.0 / double(47.88f), siStiff = 40.0 / double(47.88f);
  // clang-format off
  const Case cases[] = {
    {"clay directly below sand: graph A at L/D (40 - 10) / 1", 1, {{0, 10, 1, 0, 0}, {10, 45, 2, 2.0, 0}}, 11, 2.0, (0.95 + 0.68) / 2},
    {"increment bottom at the layer bottom adds the layer to the clay length (L/D 65)", 1,
     {{0, 10, 1, 0, 0}, {10, 45, 2, 2.0, 0}}, 45, 2.0, 0.68},
    {"silt directly below sand follows the clay rule", 1, {{0, 10, 1, 0, 0}, {10, 45, 3, 2.0, 0}}, 11, 2.0, (0.95 + 0.68) / 2},
    {"clay at the surface: the first increment has no case", 1, {{0, 10, 2, 0.5, 0}, {10, 45, 2, 2.0, 0}}, 1, 0.5, 0.0},
    {"below clay of su 0.5 ksf: graph B at L/D 10", 1, {{0, 10, 2, 0.5, 0}, {10, 45, 2, 2.0, 0}}, 2, 0.5, 0.519},
    {"one increment above the layer bottom: no clay length yet (L/D 10)", 1, {{0, 10, 2, 0.5, 0}, {10, 45, 2, 2.0, 0}}, 9, 0.5, 0.519},
    {"at the layer bottom the layer counts twice (L/D (10 + 10) / 1)", 1, {{0, 10, 2, 0.5, 0}, {10, 45, 2, 2.0, 0}}, 10, 0.5, 0.84},
    {"graph B carries into the next clay layer (L/D 40 reads the 20 curve)", 1,
     {{0, 10, 2, 0.5, 0}, {10, 45, 2, 2.0, 0}}, 11, 2.0, 0.675},
    {"below clay of su 1.2 ksf: graph C at L/D 10", 1, {{0, 10, 2, 1.2, 0}, {10, 45, 2, 2.0, 0}}, 2, 1.2,
     0.829 + (0.923 - 0.829) * 0.3 / 0.5},
    {"graph C at L/D (40 + 10 - 10) / 1", 1, {{0, 10, 2, 1.2, 0}, {10, 45, 2, 2.0, 0}}, 11, 2.0, 0.9},
    {"IADH 2 below sand forces graph B", 1, {{0, 10, 1, 0, 0}, {10, 20, 2, 2.0, 2}, {20, 45, 2, 2.0, 0}}, 11, 2.0, 0.298},
    {"the forced case carries into the clay layer below", 1,
     {{0, 10, 1, 0, 0}, {10, 20, 2, 2.0, 2}, {20, 45, 2, 2.0, 0}}, 21, 2.0, 0.675},
    {"IADH 3 gives the first increment a case", 1, {{0, 45, 2, 2.0, 3}}, 1, 2.0, 0.9},
    {"S.I.: su 38 kPa is soft (below 0.8 ksf), graph B", 2, {{0, 10, 2, 38, 0}, {10, 45, 2, 38, 0}}, 2, 38,
     0.746 + (0.84 - 0.746) * (1.0 - siSoft) / 0.5},
    {"S.I.: su 40 kPa is stiff, graph C between L/D 10 and 40", 2, {{0, 10, 2, 40, 0}, {10, 45, 2, 40, 0}}, 2, 40,
     1.0 - (1.0 - (0.923 + (0.984 - 0.923) * (1.0 - siStiff) / 0.5)) * (40 - ld32) / 30},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    reset(c.unit);
    for (const Layer& layer : c.layers)
      addLayer(layer.top, layer.bottom, layer.soilType,
               {{PHI, 30.0}, {SU, layer.su}, {SUR, layer.su / 2}, {IADH, layer.iadh}});
    build(40);
    runMethodRoutine(*engine, imeth::FHWA);
    expectClose(at(S.CAP.FINC, c.increment).top, c.alpha * c.su, 1e-5);
    expectClose(at(S.CAP.FINC, c.increment).bottom, c.alpha * c.su, 1e-5);
    expectClose(at(S.CAP.PLUG[imeth::FHWA], c.increment).top, c.alpha * c.su / 2, 1e-5);
    expectClose(at(S.CAP.PLUG[imeth::FHWA], c.increment).bottom, c.alpha * c.su, 1e-5);
  }
}

TEST_F(FhwaMethod, TaperedPerimeterShrinksWithDepth) {
  // Timber pile, 14 in at the head, taper 0.5 degree, in clay of su 0.5 ksf on graph A
  // (alpha 1.0 at every L/D): f = 0.5 ksf. The step to the node at 20 ft adds
  // f x 3.14159 x (14/12 - 2 x 20 x tan(0.5 x 0.01745)) x 1 ft = 0.5 x 2.5687 kips.
  S.IPILE = 2;
  S.ODW = 14.0;
  S.TAPER = 0.5;
  addLayer(0, 45, 2.0, {{SU, 0.5}, {IADH, 1}});
  build(40);
  runMethodRoutine(*engine, imeth::FHWA);
  EXPECT_EQ(S.IMETH, imeth::FHWA);
  const double perimeterAt20 = 3.14159 * (14.0 / 12 - 2 * 20 * std::tan(0.5 * 0.01745));
  EXPECT_NEAR(perimeterAt20, 2.569, 5e-4);
  expectClose(S.CAP.QSIDE[21] - S.CAP.QSIDE[20], 0.5 * perimeterAt20, 1e-5);
  expectClose(S.CAP.QSIDETZ[imeth::FHWA][21] - S.CAP.QSIDETZ[imeth::FHWA][20], 0.5 * perimeterAt20, 1e-5);
}

TEST_F(FhwaMethod, TensionFactorBeforeTheFrictionLimit) {
  // Clay of su 2.0 ksf on graph C (IADH 3, L/D 40): f = 0.9 x 2.0 = 1.8 ksf; under tension
  // with TENSFAC 0.8 a node carries 1.44 ksf, lowered to FMAX where that is smaller.
  struct Case {
    const char* why;
    double fmax;
    double nodeFriction;
    double step10to11;
  };
  const double perimeter = 3.14159;
  const Case cases[] = {
      {"no limit", NOLIMIT, 1.44, 1.44 * perimeter},
      // Node 11 still enters its own step unlowered; the step is capped by the mean maximum.
      {"FMAX 1.0 ksf", 1.0, 1.0, std::min((1.0 + 1.44) / 2 * perimeter, 1.0 * perimeter)},
      {"FMAX above the factored friction", 1.5, 1.44, 1.44 * perimeter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    reset(1);
    S.ILOAD = 1;
    S.TENSFAC = 0.8;
    addLayer(0, 45, 2.0, {{SU, 2.0}, {IADH, 3}, {FMAX, c.fmax}});
    build(40);
    runMethodRoutine(*engine, imeth::FHWA);
    expectClose(S.CAP.FNODE[11], c.nodeFriction);
    expectClose(S.CAP.FNODE[30], c.nodeFriction);
    expectClose(S.CAP.QSIDE[11] - S.CAP.QSIDE[10], c.step10to11, 1e-5);
  }
}

TEST_F(FhwaMethod, SandEndBearingWithItsLimit) {
  // Closed pipe embedded 20 (L/D = 20 ft / 1 ft, S.I. 20 m / 0.3048 m = 65.6 reads the L/D 45
  // curve) in sand of phi 35: alpha_t 0.68 (0.66), Nq' 64; limit 2 x 53.8 ksf (2 x 47.88 x 53.8
  // kPa) or QMAX when smaller. Unit weight 120 lb/ft^3 (18 kN/m^3).
  struct Case {
    const char* why;
    int unit;
    double qmax;
    int increment;
    double top, bottom;
  };
  const double english = 0.68 * 64, si = 0.66 * 64;
  const double siLimit = 2 * 47.88 * 53.8;
  const Case cases[] = {
      {"below the limit", 1, NOLIMIT, 5, english * 0.48, english * 0.60},
      {"the limiting end bearing", 1, NOLIMIT, 25, 107.6, 107.6},
      {"QMAX below the chart limit", 1, 20.0, 5, 20.0, 20.0},
      {"QMAX above the chart limit does not raise it", 1, 200.0, 25, 107.6, 107.6},
      {"S.I. below the limit", 2, NOLIMIT, 5, si * 72, si * 90},
      {"S.I. limiting end bearing", 2, NOLIMIT, 8, siLimit, siLimit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    reset(c.unit);
    addLayer(0, 30, 1.0, {{PHI, 35.0}, {QMAX, c.qmax}});
    build(20);
    S.IMETH = imeth::FHWA;
    engine->QUNITSTEP();
    expectClose(at(S.CAP.QINC, c.increment).top, c.top, 1e-5);
    expectClose(at(S.CAP.QINC, c.increment).bottom, c.bottom, 1e-5);
  }
}

}  // namespace
}  // namespace velto::engine::test
