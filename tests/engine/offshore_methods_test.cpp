// The offshore methods inside a run: cone resistance of the increments, the end-bearing branches,
// the node friction without tension factor or maximum, the order of the four tables with the
// clay rule's report lines before them, and a run with the offshore switch off.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/Engine.h"
#include "methods/MethodTable.h"
#include "methods/OffshoreIncrements.h"

namespace velto::engine {
namespace {

using namespace soil;

constexpr double PA_SKIN = 100.0 / 47.88;  // ksf
constexpr double PA_TIP = 2.1168;          // ksf

// An engine whose soil points and pile are set directly, as the input stage leaves them.
class OffshoreProfile : public ::testing::Test {
 protected:
  OffshoreProfile() : engine(std::make_unique<Engine>()), S(engine->S) {
    S.IUNIT = 1;
    S.DZ = 1.0;
    S.TENSFAC = 1.0;
    S.IOFFSH = 1;
    S.ODW = 48.0;
    S.EIDW = 46.0;
    S.IDW = 46.0;
    S.EMBED = 10.0;  // embedded length
  }

  // Adds a layer: its top and bottom points with the same values except the depth.
  void addLayer(double top, double bottom, SoilValues values) {
    if (values[RFSIDE] == 0.0) values[RFSIDE] = 1.0;
    if (values[RFTIP] == 0.0) values[RFTIP] = 1.0;
    test::addSoilLayer(S, top, bottom, values);
  }

  // Increments, stresses and penetration nodes as a pass sets them up before the methods.
  void buildProfile() {
    test::buildIncrements(*engine);
    S.NPEN = static_cast<int32_t>(S.EMBED / S.DZ + 1e-6);
  }

  std::unique_ptr<Engine> engine;
  RunState& S;
};

// Sand of unit weight 100 lb/ft^3 and friction angle 35 with a cone resistance (lb/ft^2 in an
// English run) and a blow count.
SoilValues sand(double cone_psf, double blowCount = 0.0) {
  SoilValues v{};
  v[SOILTYPE] = 1.0;
  v[GAMMA] = 100.0;
  v[PHI] = 35.0;
  v[KO] = 0.8;
  v[QC] = cone_psf;
  v[YSR] = blowCount;
  v[FMAX] = NOLIMIT;
  v[QMAX] = NOLIMIT;
  return v;
}

SoilValues clay(double su_ksf, double remolded_ksf) {
  SoilValues v{};
  v[SOILTYPE] = 2.0;
  v[GAMMA] = 50.0;
  v[SU] = su_ksf;
  v[SUR] = remolded_ksf;
  v[YSR] = 2.0;
  v[PI] = 30.0;
  v[FMAX] = NOLIMIT;
  v[QMAX] = NOLIMIT;
  return v;
}

TEST_F(OffshoreProfile, ConeResistanceOfAnIncrementFromItsThreeSources) {
  addLayer(0.0, 4.0, sand(150000.0));   // Qc given in the soil data, lb/ft^2
  addLayer(4.0, 8.0, sand(0.0, 20.0));  // no Qc: CPT record, else the blow count
  addLayer(8.0, 20.0, sand(0.0, 20.0));
  buildProfile();
  using Step = Engine::ConeStep;
  // 150000 lb/ft^2 = 150 ksf, whatever the step.
  EXPECT_DOUBLE_EQ(engine->QCINC(2, Step::skinFriction), 150.0);
  // Without CPT points: 2.8 x N x pa, pa = 100/47.88 ksf for friction and 2.1168 ksf for bearing.
  EXPECT_NEAR(engine->QCINC(5, Step::skinFriction), 2.8 * 20.0 * PA_SKIN, 1e-5);
  EXPECT_NEAR(engine->QCINC(5, Step::endBearing), 2.8 * 20.0 * PA_TIP, 1e-5);
  S.IUNIT = 2;
  // 2.8 is the engine's single-precision 2.8f = 2.799999952316284: 2.8f x 20 x 100 kPa.
  EXPECT_DOUBLE_EQ(engine->QCINC(5, Step::endBearing), 5599.999904632568);
  EXPECT_DOUBLE_EQ(engine->QCINC(2, Step::endBearing), 150000.0);  // S.I.: kPa as given

  // With CPT points (depth, ksf) the record is read at the top of the increment: increment 6
  // spans 5 to 6 ft, qc(5) = 100 + (300 - 100) x 5/20 = 150 ksf. Increment 15 lies below the
  // tip (TL 10 ft) but is still read at its own top, 14 ft: 100 + 200 x 14/20 = 240 ksf.
  S.IUNIT = 1;
  S.NCPT = 2;
  S.CPTZ[1] = 0.0;
  S.CPTQ[1] = 100.0;
  S.CPTZ[2] = 20.0;
  S.CPTQ[2] = 300.0;
  EXPECT_NEAR(engine->QCINC(6, Step::endBearing), 150.0, 1e-9);
  EXPECT_NEAR(engine->QCINC(15, Step::endBearing), 240.0, 1e-9);
}

TEST_F(OffshoreProfile, SandEndBearingBranchesAndTheUsersLimit) {
  SoilValues limited = sand(100000.0);
  limited[QMAX] = 15.0;  // ksf
  addLayer(0.0, 5.0, sand(100000.0));
  addLayer(5.0, 20.0, limited);
  buildProfile();
  S.IPLUG = 0;
  // qc = 100 ksf. ICP/MTD, open pile of 48 in = 1219.2 mm:
  // (0.5 - 0.25 log10(1219.2/36)) = 0.117557, raised to 0.15 above 900 mm: 15 ksf.
  capacityMethod(imeth::ICP).sandEndBearing(*engine);
  EXPECT_NEAR(S.CAP.QINC[2].top, 15.0, 1e-5);
  // Fugro: Ar = 1 - (46/48)^2 = 0.081597; 8.5 x 2.1168 x sqrt(100/2.1168) x 0.081597^0.25
  // = 8.5 x 2.1168 x 6.873217 x 0.534464 = 66.0964 ksf; below 5 ft the user's 15 ksf governs.
  capacityMethod(imeth::FUGRO).sandEndBearing(*engine);
  EXPECT_NEAR(S.CAP.QINC[2].bottom, 66.0964, 2e-3);
  EXPECT_NEAR(S.CAP.QINC[7].bottom, 15.0, 1e-12);
  // UWA: Di = 1.1684 m, IFR = (1.1684/1.5)^0.2 = 0.951262, Ar = 1 - 0.951262 x 0.918403 = 0.126359;
  // (0.15 + 0.45 x 0.126359) x 100 = 20.6861 ksf; forced plugged: 0.3 x 100 = 30 ksf.
  capacityMethod(imeth::UWA).sandEndBearing(*engine);
  EXPECT_NEAR(S.CAP.QINC[2].top, 20.6861, 2e-3);
  S.IPLUG = 1;
  capacityMethod(imeth::UWA).sandEndBearing(*engine);
  EXPECT_NEAR(S.CAP.QINC[2].top, 30.0, 1e-5);
  // A limit of 0.001 ksf or less is no limit.
  S.SOILI[7][QMAX] = 0.001;
  capacityMethod(imeth::UWA).sandEndBearing(*engine);
  EXPECT_NEAR(S.CAP.QINC[7].top, 30.0, 1e-5);
}

TEST_F(OffshoreProfile, NgiEndBearingUsesTheStressAtTopAndBottom) {
  addLayer(0.0, 20.0, sand(200000.0));
  buildProfile();
  S.EIDW = 0.0;  // closed-ended
  capacityMethod(imeth::NGI).sandEndBearing(*engine);
  // Increment 1: zero stress at its top gives no bearing. Bottom stress 0.1 ksf:
  // Dr = 0.4 ln(200 / (22 sqrt(0.1 x 2.1168))) = 0.4 ln(19.7591) = 1.193446,
  // q = 0.8 x 200 / (1 + 1.424313) = 65.9981 ksf.
  EXPECT_EQ(S.CAP.QINC[1].top, 0.0);
  EXPECT_NEAR(S.CAP.QINC[1].bottom, 65.9981, 2e-3);
}

TEST_F(OffshoreProfile, ClayEndBearingIsConeBasedForIcpFugroAndUwaOnly) {
  SoilValues soft = clay(1.0, 0.5);
  soft[QC] = 20000.0;  // 20 ksf
  addLayer(0.0, 20.0, soft);
  buildProfile();
  S.IDRAINED = 0;
  S.IPLUG = 2;
  S.IMETH = 6;
  engine->QUNITSTEP();
  EXPECT_NEAR(S.CAP.QINC[3].top, 20.0, 1e-12);  // open and unplugged, undrained: 1.0 qc
  S.IPLUG = 0;
  engine->QUNITSTEP();
  EXPECT_NEAR(S.CAP.QINC[3].top, 9.0, 1e-12);  // plug left to the program: 9 su
  S.EIDW = 0.0;
  S.IMETH = 8;
  engine->QUNITSTEP();
  EXPECT_NEAR(S.CAP.QINC[3].top, 16.0, 1e-5);  // closed, undrained: 0.8 qc
  S.IMETH = 5;
  engine->QUNITSTEP();
  EXPECT_NEAR(S.CAP.QINC[3].top, 9.0, 1e-12);  // NGI keeps 9 su
}

TEST_F(OffshoreProfile, NodeFrictionHasNoTensionFactorAndNoMaximum) {
  SoilValues capped = sand(200000.0);
  capped[FMAX] = 0.01;  // ksf, far below the friction
  addLayer(0.0, 20.0, capped);
  buildProfile();
  S.ILOAD = 1;
  S.TENSFAC = 0.5;
  runMethodRoutine(*engine, imeth::FUGRO);
  // Node 6 (5 ft) takes the bottom value of increment 5; the offshore rule keeps it whole.
  EXPECT_EQ(S.CAP.FNODE[6], S.CAP.FINC[5].bottom);
  EXPECT_EQ(S.CAP.FNODELIM[6], S.CAP.FNODE[6]);
  EXPECT_GT(S.CAP.FNODE[6], 0.01);
  // Side capacity: trapezoid of the node friction over pi x 4 ft x 1 ft, uncapped, from node 1.
  double side = 0.0;
  for (int k = 2; k <= 11; ++k) side += (S.CAP.FNODE[k - 1] + S.CAP.FNODE[k]) / 2.0 * 3.14159 * 4.0;
  EXPECT_NEAR(S.CAP.QSIDE[11], side, 1e-4);
  EXPECT_EQ(S.CAP.QSIDETZ[7][11], S.CAP.QSIDE[11]);
  // Fugro's own tension law at the bottom of increment 5: s = 0.5 ksf, h = (10 - 4) x 12 = 72 in,
  // R* = 24 sqrt(1 - (46/48)^2) = 6.855655, r = 10.5023:
  // 0.045 x 200 x (0.5/2.0885546)^0.15 x 10.5023^-0.85 = 9 x 0.806991 x 0.135491 = 0.984057 ksf.
  EXPECT_NEAR(S.CAP.FINC[5].bottom, 0.984057, 2e-5);
}

TEST_F(OffshoreProfile, NgiClayFillsTheInnerWallCopyWithTheRemoldedFriction) {
  addLayer(0.0, 20.0, clay(1.0, 0.4));
  buildProfile();
  runMethodRoutine(*engine, imeth::NGI);
  // Increment 5: s_b = 5 x 0.05 = 0.25 ksf, psi = 4 > 1: alpha = 0.5 / 4^0.3 = 0.329877,
  // Ft = 0.8 + 0.2 x 2 = 1.2 (open); f = 0.329877 x 1.0 x 1.2 = 0.395852 ksf; inner wall
  // (remolded, no minimum formed yet) 0.329877 x 0.4 x 1.2 = 0.158341 ksf.
  EXPECT_NEAR(S.CAP.FINC[5].top, 0.395852, 2e-6);
  EXPECT_EQ(S.CAP.FINC[5].bottom, S.CAP.FINC[5].top);
  EXPECT_NEAR(S.CAP.PLUG[imeth::NGI][5].top, 0.158341, 2e-6);
  EXPECT_EQ(S.CAP.PLUG[imeth::NGI][5].bottom, S.CAP.FINC[5].bottom);
  EXPECT_EQ(S.IMETH, 5);
}

TEST_F(OffshoreProfile, ClayRuleReportsMissingDataAndIncrementsCloseToTheTip) {
  SoilValues unknown = clay(1.0, 0.0);  // no remolded strength
  unknown[PI] = -1.0;                   // no plasticity index
  addLayer(0.0, 20.0, unknown);
  buildProfile();
  const std::filesystem::path path = test::scratchFolder("offshore-clay-lines") / "report.txt";
  ASSERT_TRUE(engine->report.open(path));
  // Increment 3: h = (10 - 2) x 12 = 96 in, R* = sqrt(47) = 6.855655, h/R* = 14.003 (no warning);
  // delta read at the first point, 34 degrees; without a remolded strength St = 1:
  // Kc = 2 x 2^0.42 x 14.003^-0.2 = 1.578404; f top = 0.8 x 1.578404 x 0.10 x tan 34 = 0.085172,
  // f bottom = 0.8 x 1.578404 x 0.15 x tan 34 = 0.127758 ksf.
  const EndValues friction = ICPCLAY(*engine, 3);
  EXPECT_NEAR(friction.top, 0.085172, 2e-6);
  EXPECT_NEAR(friction.bottom, 0.127758, 2e-6);
  ICPCLAY(*engine, 10);  // top 1 ft above the tip: h/R* = 1.75, warns
  ICPCLAY(*engine, 15);  // below the tip: no warning
  engine->report.close();
  const std::vector<std::string> lines = test::splitLines(test::readFile(path));
  std::filesystem::remove(path);
  const std::vector<std::string> expected = {
      " ERROR - NO DATA FOUND FOR PLASTIC INDEX.",           " ERROR - NO DATA FOUND FOR REMOLDED SHEAR STRENGTH.",
      " ERROR - NO DATA FOUND FOR PLASTIC INDEX.",           " WARNING - h/R SHOULD BE GREATER THAN 8.",
      " ERROR - NO DATA FOUND FOR REMOLDED SHEAR STRENGTH.", " ERROR - NO DATA FOUND FOR PLASTIC INDEX.",
      " ERROR - NO DATA FOUND FOR REMOLDED SHEAR STRENGTH.",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(OffshoreProfile, IcpFullSectionForceIsAtLeastTheAnnulusForceFromTheCone) {
  SoilValues limited = sand(200000.0);
  limited[QMAX] = 1.0;  // ksf: the unit end bearing is cut far below the cone resistance
  addLayer(0.0, 20.0, limited);
  buildProfile();
  runMethodRoutine(*engine, imeth::ICP);
  engine->runCapacitySequence(6);
  // Annulus pi/4 (48^2 - 46^2) / 144 = 0.7853975 x 188 / 144 = 1.025380 ft^2 under the cone
  // resistance 200 ksf: 205.076 kips. The full section 0.7853975 x 4^2 = 12.566 ft^2 under the
  // limited 1 ksf gives only 12.566 kips, so the full-section force takes the annulus force.
  EXPECT_NEAR(S.CAP.QANN[5].top, 205.076, 1e-3);
  EXPECT_NEAR(S.CAP.QINC[5].top, 1.0, 1e-12);
  EXPECT_EQ(S.CAP.QFULL[5].top, S.CAP.QANN[5].top);
  EXPECT_EQ(S.CAP.QFULL[5].bottom, S.CAP.QANN[5].bottom);
}

TEST_F(OffshoreProfile, ClosedEndedPipeDisplacesItsFullSectionWhateverBoreIsStored) {
  // The section keeps its 46 in bore, but the tip is closed: every cone-based rule takes the
  // full 48 in section (no bore, R* = 24 in, area ratio 1).
  S.ICLOSED = 1;
  SoilValues soft = clay(1.0, 0.5);
  soft[QC] = 20000.0;  // 20 ksf
  addLayer(0.0, 20.0, sand(100000.0));
  addLayer(20.0, 30.0, soft);
  buildProfile();

  // Unit end bearing of sand, qc = 100 ksf.
  // ICP/MTD: 1219.2 mm, 1 - 0.5 log10(1219.2/36) = 0.235114, raised to 0.3: 30 ksf (open: 15).
  capacityMethod(imeth::ICP).sandEndBearing(*engine);
  EXPECT_NEAR(S.CAP.QINC[2].top, 30.0, 1e-5);
  // Fugro: 8.5 x 2.1168 x sqrt(100/2.1168) x 1^0.25 = 123.6684 ksf.
  capacityMethod(imeth::FUGRO).sandEndBearing(*engine);
  EXPECT_NEAR(S.CAP.QINC[2].top, 123.6684, 2e-3);
  // UWA: Ar = 1, (0.15 + 0.45) x 100 = 60 ksf.
  capacityMethod(imeth::UWA).sandEndBearing(*engine);
  EXPECT_NEAR(S.CAP.QINC[2].top, 60.0, 1e-4);
  // NGI, bottom of increment 2 (0.2 ksf): Dr = 0.4 ln(100 / (22 sqrt(0.2 x 2.1168))) = 0.777558,
  // closed: 0.8 x 100 / (1 + Dr^2) = 49.8568 ksf (open: 0.7 x 100 / (1 + 3 Dr^2) = 24.8775).
  capacityMethod(imeth::NGI).sandEndBearing(*engine);
  EXPECT_NEAR(S.CAP.QINC[2].bottom, 49.8568, 2e-3);
  // Clay under ICP/MTD, Fugro and UWA with the plug left to the program, undrained: 0.8 qc = 16 ksf
  // (an open pile would keep 9 su = 9 ksf).
  S.IPLUG = 0;
  S.IDRAINED = 0;
  for (int method : {6, 7, 8}) {
    S.IMETH = method;
    engine->QUNITSTEP();
    EXPECT_NEAR(S.CAP.QINC[25].top, 16.0, 1e-5) << "method index " << method;
  }

  // Unit skin friction at the bottom of increment 5: s = 0.5 ksf, h = (10 - 4) x 12 = 72 in,
  // tan(35 - 5) = 0.577350.
  // NGI: z/L = 0.4, Dr = 0.4 ln(100 / (22 sqrt(0.5 x 2.0885546))) = 0.596986, F_Dr = 2.1 x
  // 0.496986^1.7 = 0.639741, F_sig = (0.5/2.0885546)^0.25 = 0.699489, closed tip 1.6, compression
  // 1.3: f = 0.4 x 2.0885546 x 0.639741 x 0.699489 x 1.6 x 1.3 = 0.777597 ksf (open: 0.485998).
  runMethodRoutine(*engine, imeth::NGI);
  EXPECT_NEAR(S.CAP.FINC[5].bottom, 0.777597, 2e-5);
  // ICP/MTD: h/R* = 72/24 = 3, raised to 8; s_rc = 0.029 x 100 x (0.5/pa)^0.13 x 8^-0.38 = 1.092723;
  // eta = 100 / sqrt(pa x 0.5) = 97.853, G = 763.494 ksf, dsig = 2 x 763.494 x 0.0007874 / 24
  // = 0.050098; f = 1.142821 x 0.577350 = 0.659808 ksf.
  runMethodRoutine(*engine, imeth::ICP);
  EXPECT_NEAR(S.CAP.FINC[5].bottom, 0.659808, 2e-5);
  // Fugro: r = 72/24 = 3 <= 4: 0.08 x 100 x (0.5/pa)^0.05 x 3^-0.9 x 3/4 = 2.078253 ksf.
  runMethodRoutine(*engine, imeth::FUGRO);
  EXPECT_NEAR(S.CAP.FINC[5].bottom, 2.078253, 5e-5);
  // UWA: Ar = 1, h/D = 1.5 raised to 2: s_rc = 0.03 x 100 x 2^-0.5 = 2.121320; qc1N = (100/pa)
  // / sqrt(0.5/pa) = 97.853, G = 185 x 100 x qc1N^-0.75 = 594.604, dsig = 4 G 0.0007874 / 48
  // = 0.039016; f = 2.160336 x 0.577350 = 1.247271 ksf.
  runMethodRoutine(*engine, imeth::UWA);
  EXPECT_NEAR(S.CAP.FINC[5].bottom, 1.247271, 5e-5);
}

TEST_F(OffshoreProfile, SandFrictionInSIUnitsUsesMillimetresAndKilopascals) {
  S.IUNIT = 2;
  S.ODW = 1000.0;  // mm
  S.EIDW = 960.0;
  SoilValues dense = sand(10000.0);  // kPa
  dense[GAMMA] = 10.0;               // kN/m^3
  addLayer(0.0, 20.0, dense);
  buildProfile();
  // Bottom of increment 5: s = 50 kPa, h = (10 - 4) x 1000 = 6000 mm, phi 35.
  // ICP: R* = sqrt((1000^2 - 960^2)/4) = 140 mm, h/R* = 42.857; s_rc = 0.029 x 10000 x 0.5^0.13
  // x 42.857^-0.38 = 63.5470; eta = 10000 / sqrt(100 x 50) = 141.42, G = 57884.9 kPa,
  // dsig = 2 x 57884.9 x 0.02 / 500 = 4.63079; f = (63.5470 + 4.63079) tan 30 = 39.3625 kPa.
  runMethodRoutine(*engine, imeth::ICP);
  EXPECT_NEAR(S.CAP.FINC[5].bottom, 39.3625, 2e-4);
  // UWA: IFR = (0.96/1.5)^0.2 = 0.914610, Ar = 1 - 0.914610 x 0.9216 = 0.157095; s_rc = 0.03 x 10000
  // x Ar^0.3 x 6^-0.5 = 70.2902; qc1N = 100 / sqrt(0.5) = 141.42, G = 185 x 10000 x 141.42^-0.75
  // = 45111.3, dsig = 4 x 45111.3 x 0.02 / 1000 = 3.60891; f = 73.8991 x tan 30 = 42.6657 kPa.
  runMethodRoutine(*engine, imeth::UWA);
  EXPECT_NEAR(S.CAP.FINC[5].bottom, 42.6657, 2e-4);
}

// ---- Whole runs

// An open-ended 48 in pipe (46 in inside), 40 ft embedded, DZ 1 ft, rows every 5 ft: sand of
// Qc 200 ksf to 20 ft over clay (su 2 ksf, remolded 1 ksf, YSR 4, PI 30) to 60 ft; API RP 2A and
// the four offshore methods selected.
test::ProjectLines offshoreProject(int ioffsh, int closed = 0, const std::string& bore = "46") {
  return {
      "Offshore test pile",
      "Tester",
      "T-6",
      "1 5 4 " + std::to_string(closed) + " ",
      "0 0 48 " + bore + " 29000000 40 0",
      "0 0",
      "0 1 1 0 4 " + std::to_string(ioffsh) + " 0",
      "0 0 0 1 0 1 1 1 1 ",
      "60 0",
      "0.0 1 0.8 62.6 35 40 ",
      "0 0 0.0 30 0.0 0.0 200000 0 0 1 1 0 ",
      "20 1 0.8 62.6 35 40 ",
      "0 0 0.0 30 0.0 0.0 200000 0 0 1 1 0 ",
      "20 2 0.0 55 0.0 0.0 ",
      "0 0 2000 1000 4 30 0 0 0 1 1 0 ",
      "60 2 0.0 55 0.0 0.0 ",
      "0 0 2000 1000 4 30 0 0 0 1 1 0 ",
      "0",
      "0 1",
      "0 0",
      "2 0",
      "0 0",
      "40 0",
      "0 0",
  };
}

constexpr const char* NGI_TITLE = "*  NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD  *";
constexpr const char* ICP_TITLE = "*  IMPERIAL COLLEGE (MTD) METHOD  *";
constexpr const char* FUGRO_TITLE = "*    FUGRO 2004 (FUGRO) METHOD    *";
constexpr const char* UWA_TITLE = "*  UNIV. OF WESTERN AUSTRALIA (UWA) METHOD  *";
constexpr const char* API_TITLE = "*  API RP-2A (1994)  *";
constexpr const char* WARNING = " WARNING - h/R SHOULD BE GREATER THAN 8.";
constexpr const char* OFFSHORE_ECHO_HEADING = "        PLASTIC    YIELD      Qc                             ";

// Index of the report line that ends with `title` (after its indent), or -1.
int lineWith(const std::vector<std::string>& lines, const std::string& title) {
  for (size_t n = 0; n < lines.size(); ++n)
    if (lines[n].size() >= title.size() && lines[n].compare(lines[n].size() - title.size(), title.size(), title) == 0 &&
        lines[n].find_first_not_of(' ') == lines[n].size() - title.size())
      return static_cast<int>(n);
  return -1;
}

// Report row of the table under `title` at the penetration `depth` (as printed, F18.2).
std::string tableRow(const std::vector<std::string>& lines, const char* title, const std::string& depth) {
  const int start = lineWith(lines, title);
  for (size_t n = static_cast<size_t>(std::max(start, 0)); n < lines.size(); ++n)
    if (lines[n].rfind(depth, 0) == 0) return lines[n];
  return std::string();
}

// Values of the plot data file as numbers, in file order.
std::vector<double> plotValues(const std::string& text) {
  std::istringstream in(text);
  std::vector<double> values;
  for (double value; in >> value;) values.push_back(value);
  return values;
}

TEST(OffshoreRun, TablesFollowApiInOrderWithTheClayWarningsBeforeThem) {
  test::EngineRun run;
  ASSERT_EQ(run.run(offshoreProject(1)), 0) << run.engine->stopReason;
  const std::vector<std::string> lines = run.reportLines();
  const int api = lineWith(lines, API_TITLE);
  const int ngi = lineWith(lines, NGI_TITLE);
  const int icp = lineWith(lines, ICP_TITLE);
  const int fugro = lineWith(lines, FUGRO_TITLE);
  const int uwa = lineWith(lines, UWA_TITLE);
  ASSERT_GT(api, 0);
  EXPECT_LT(api, ngi);
  EXPECT_LT(ngi, icp);
  EXPECT_LT(icp, fugro);
  EXPECT_LT(fugro, uwa);
  EXPECT_EQ(lines[ngi], std::string(10, ' ') + NGI_TITLE);
  EXPECT_EQ(lines[static_cast<size_t>(uwa) - 1], std::string(13, ' ') + std::string(45, '*'));

  // R* = sqrt((48^2 - 46^2)/4) = 6.8557 in, 8 R* = 54.8 in: the clay increments whose tops lie
  // 48, 36, 24, 12 and 0 in above the tip (36 to 40 ft) warn, once for each method that uses the
  // clay rule, right before its table (three empty lines and the frame); NGI has no such rule.
  const int warningCount = static_cast<int>(std::count(lines.begin(), lines.end(), WARNING));
  EXPECT_EQ(warningCount, 15);
  for (int title : {icp, fugro, uwa}) {
    SCOPED_TRACE(lines[title]);
    for (int n = title - 9; n <= title - 5; ++n) EXPECT_EQ(lines[n], WARNING);
    EXPECT_NE(lines[static_cast<size_t>(title) - 10], WARNING);
  }
  for (int n = api; n < ngi; ++n) EXPECT_NE(lines[n], WARNING);

  // The echo's offshore table shows PI, the yield stress ratio (the blow count of sand points)
  // and Qc in ksf: 200000 lb/ft^2 = 0.200E+03.
  const auto heading = std::find(lines.begin(), lines.end(), std::string(10, ' ') + OFFSHORE_ECHO_HEADING);
  ASSERT_NE(heading, lines.end());
  const auto table = heading - lines.begin();
  EXPECT_EQ(lines[static_cast<size_t>(table) + 3],
            std::string(12, ' ') + "FT." + std::string(6, ' ') + "%" + std::string(17, ' ') + "KSF");
  EXPECT_EQ(lines[static_cast<size_t>(table) + 4], std::string(10, ' ') + "   0.00   0.00    30.00    0.200E+03");
  EXPECT_EQ(lines[static_cast<size_t>(table) + 6], std::string(10, ' ') + "  20.00  30.00     4.00    0.000E+00");
}

TEST(OffshoreRun, TipOfTheOpenPipeFromTheConeOnTheAnnulusAndThePlugFriction) {
  test::EngineRun run;
  ASSERT_EQ(run.run(offshoreProject(1)), 0) << run.engine->stopReason;
  const std::vector<std::string> lines = run.reportLines();
  auto row = [&](const char* title, const std::string& depth) { return tableRow(lines, title, depth); };
  // Annulus pi/4 (48^2 - 46^2) / 144 = 1.025380 ft^2 under the cone resistance 200 ksf: 205.076
  // kips; full section 0.7853975 x 4^2 = 12.566360 ft^2; at 0 ft the three-diameter window
  // reaches 6 ft into the sand, so the average is 6/12 of the full-section force.
  // ICP/MTD: 48 in = 1219.2 mm, 0.5 - 0.25 log10(1219.2/36) = 0.1176 raised to 0.15: 30 ksf,
  // 12.566360 x 30 = 376.991 kips (above the annulus force); average 376.991 x 6/12 = 188.5 kips
  // below 205.1: full section, no asterisk.
  EXPECT_EQ(row(ICP_TITLE, "              0.00"), "              0.00           0.0         188.5        188.5");
  // UWA: IFR = (46 x 0.0254 / 1.5)^0.2 = 0.951262, Ar = 1 - 0.951262 x (46/48)^2 = 0.126359,
  // q = (0.15 + 0.45 x 0.126359) x 200 = 41.3723 ksf, 12.566360 x 41.3723 x 6/12 = 259.9 kips
  // above 205.1: the annulus governs (asterisk).
  EXPECT_EQ(row(UWA_TITLE, "              0.00"), "              0.00           0.0         205.1*       205.1");
  // UWA at 5 ft, s'v = 0.0626 ksf per ft, tan 30 = 0.577350, h/D = (40 - z) / 4 ft:
  // s_rc = 0.03 x 200 x Ar^0.3 x (h/D)^-0.5 = 1.020076 (z 0), 1.033071, 1.046576, 1.060625,
  // 1.075255 (z 4); dsig = 4 x 185 x 200 x qc1N^-0.75 x 0.0007874 / 48 with
  // qc1N = (200/pa) / sqrt(s/pa) gives 0.021286, 0.027605, 0.032138, 0.035799, 0.038924 at
  // 1 to 5 ft (0.000188 at the surface); node friction (s_rc + dsig) tan 30 at 0 .. 5 ft =
  // 0.589050, 0.601231, 0.612381, 0.622796, 0.633020, 0.643271 ksf; side capacity: trapezoids
  // over pi x 4 ft = 12.56636 ft: 38.77 kips. Plug: the same increment friction (top and bottom
  // of each increment) over pi x 46/12 ft down to 5 ft: 37.35 kips; 205.08 + 37.35 = 242.4
  // kips, below the full-section average 519.90 x 11/12 = 476.6: unplugged (asterisk).
  EXPECT_EQ(row(UWA_TITLE, "              5.00"), "              5.00          38.8         242.4*       281.2");
}

TEST(OffshoreRun, ClosedEndedPipeIsAFullDisplacementPileUnderEveryConeMethod) {
  // The same pile closed-ended, once with its 46 in bore kept in the section and once with none.
  test::EngineRun withBore;
  ASSERT_EQ(withBore.run(offshoreProject(1, 1, "46")), 0) << withBore.engine->stopReason;
  test::EngineRun solid;
  ASSERT_EQ(solid.run(offshoreProject(1, 1, "0")), 0) << solid.engine->stopReason;
  const std::vector<std::string> lines = withBore.reportLines();
  auto row = [&](const char* title, const std::string& depth) { return tableRow(lines, title, depth); };
  // At 0 ft the three-diameter window reaches 6 ft into the sand (qc 200 ksf): the tip is half
  // the full-section force over pi/4 x 4^2 = 12.566371 ft^2, with no annulus and no asterisk.
  // ICP/MTD: 0.3 x 200 = 60 ksf (1219.2 mm): 12.566371 x 60 / 2 = 377.0 kips.
  EXPECT_EQ(row(ICP_TITLE, "              0.00"), "              0.00           0.0         377.0        377.0");
  // Fugro: 8.5 x 2.1168 x sqrt(200/2.1168) = 174.8936 ksf: 1098.9 kips.
  EXPECT_EQ(row(FUGRO_TITLE, "              0.00"), "              0.00           0.0        1098.9       1098.9");
  // UWA: 0.6 x 200 = 120 ksf: 754.0 kips.
  EXPECT_EQ(row(UWA_TITLE, "              0.00"), "              0.00           0.0         754.0        754.0");
  // NGI, closed: 0.8 qc / (1 + Dr^2), Dr = 0.4 ln(200 / (22 sqrt(2.1168 s))), s = 0.0626 z ksf:
  // 0 (z 0), 60.2252, 68.9939, 74.7890, 79.2145, 82.8292, 85.9004 ksf at 1 to 6 ft; trapezoids
  // x 12.566371 ft^2 / 12 ft = 428.3 kips.
  EXPECT_EQ(row(NGI_TITLE, "              0.00"), "              0.00           0.0         428.3        428.3");

  // Every row of the four cone-method tables is the one of the pile without a bore.
  const std::vector<std::string> solidLines = solid.reportLines();
  for (const char* title : {NGI_TITLE, ICP_TITLE, FUGRO_TITLE, UWA_TITLE}) {
    SCOPED_TRACE(title);
    const int start = lineWith(lines, title);
    const int solidStart = lineWith(solidLines, title);
    ASSERT_GT(start, 0);
    ASSERT_GT(solidStart, 0);
    for (int n = 0; n < 20; ++n) EXPECT_EQ(lines[start + n], solidLines[solidStart + n]);
  }
}

TEST(OffshoreRun, UnitSkinFrictionOfEachMethodInThePlotData) {
  test::EngineRun run;
  ASSERT_EQ(run.run(offshoreProject(1)), 0) << run.engine->stopReason;
  const std::vector<double> values = plotValues(run.plotText());
  // Header: 5 methods (API and the four offshore ones), 9 rows (0, 5, ..., 40 ft), English, API.
  ASSERT_GE(values.size(), 4u);
  EXPECT_EQ(values[0], 5.0);
  EXPECT_EQ(values[1], 9.0);
  // Each row: penetration, skin, tip, total, unit skin friction; groups API, NGI, ICP, Fugro, UWA.
  auto unitFriction = [&](int group, int row) { return values[4 + static_cast<size_t>((group * 9 + row) * 5 + 4)]; };
  auto penetration = [&](int group, int row) { return values[4 + static_cast<size_t>((group * 9 + row) * 5)]; };
  ASSERT_EQ(penetration(1, 2), 10.0);
  ASSERT_EQ(penetration(4, 6), 30.0);

  // At 10 ft (bottom of increment 10): qc = 200000 lb/ft^2 = 200 ksf, s = 10 x 0.0626 = 0.626 ksf.
  // NGI: z/L = 9/40, Dr = 0.4 ln(200 / (22 sqrt(0.626 pa))) = 0.829296;
  // f = 0.225 x pa x 2.1 x 0.729296^1.7 x (0.626/pa)^0.25 x 1.3 = 0.555022 ksf.
  EXPECT_NEAR(unitFriction(1, 2), 0.555, 0.0006);
  // ICP: h = 31 x 12 = 372 in, R* = 6.855655, h/R* = 54.2618; s_rc = 0.029 x 200 x (0.626/pa)^0.13
  // x 54.2618^-0.38 = 1.087164; dsig = 2 G 0.0007874 / 24 = 0.065052; (1.087164 + 0.065052) tan 30
  // = 0.665232 ksf.
  EXPECT_NEAR(unitFriction(2, 2), 0.665, 0.0006);
  // Fugro: r = 372 / (24 sqrt(1 - (46/48)^2)) = 54.2618; 0.08 x 200 x (0.626/pa)^0.05 x r^-0.9
  // = 0.413916 ksf.
  EXPECT_NEAR(unitFriction(3, 2), 0.414, 0.0006);
  // UWA: Ar = 0.126359, h/D = 7.75; s_rc = 0.03 x 200 x Ar^0.3 x 7.75^-0.5, dsig = 4 G dr / 48;
  // f = 0.698136 ksf.
  EXPECT_NEAR(unitFriction(4, 2), 0.698, 0.0006);

  // At 30 ft, clay (bottom of increment 30): s_b = 20 x 0.0626 + 10 x 0.055 = 1.802 ksf.
  // NGI: psi = 2/1.802 = 1.109878, alpha = 0.5 psi^-0.3 = 0.484608, Ft = 0.8 + 0.2 sqrt(psi)
  // = 1.010702; f = 0.484608 x 2 x 1.010702 = 0.979581 ksf.
  EXPECT_NEAR(unitFriction(1, 6), 0.980, 0.0006);
  // ICP clay rule (also Fugro and UWA): h = 11 x 12 = 132 in, h/R* = 19.2542, delta = 20 (PI 30),
  // Kc = (2 - 0.625 log10 2) x 4^0.42 x 19.2542^-0.2 = 1.795081; f = 0.8 x 1.795081 x 1.802
  // x tan 20 = 0.941878 ksf.
  for (int group : {2, 3, 4}) EXPECT_NEAR(unitFriction(group, 6), 0.942, 0.0006);
}

TEST(OffshoreRun, SwitchOffLeavesTheOffshoreMethodsOut) {
  test::EngineRun run;
  ASSERT_EQ(run.run(offshoreProject(0)), 0) << run.engine->stopReason;
  const std::vector<std::string> lines = run.reportLines();
  EXPECT_GT(lineWith(lines, API_TITLE), 0);
  for (const char* title : {NGI_TITLE, ICP_TITLE, FUGRO_TITLE, UWA_TITLE})
    EXPECT_EQ(lineWith(lines, title), -1) << title;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), WARNING), 0);
  EXPECT_EQ(std::find(lines.begin(), lines.end(), std::string(10, ' ') + OFFSHORE_ECHO_HEADING), lines.end());
  // Only the API RP 2A switch counts among 1 to 5; one group of nine rows follows the header.
  const std::vector<double> values = plotValues(run.plotText());
  ASSERT_GE(values.size(), 4u + 45u);
  EXPECT_EQ(values[0], 1.0);
  EXPECT_FALSE(run.engine->S.CAP.COMPUTED[5]);
}

TEST(OffshoreRun, ExamplesRunWithAllFourTables) {
  // English: R* = sqrt((72^2 - 69.5^2)/4) = 9.404 in, 8 R* = 75.2 in: 7 clay increments (tops 72 to
  // 0 in above the tip) per method; S.I.: R* = sqrt((1829^2 - 1765^2)/4) = 239.8 mm, 8 R* = 1918 mm:
  // 4 increments of 0.5 m (1500 to 0 mm above the tip).
  struct Case {
    const char* name;
    long warningsPerMethod;
  };
  for (const Case& c : {Case{"offshore_pipe_english", 7}, Case{"offshore_pipe_si", 4}}) {
    SCOPED_TRACE(c.name);
    test::EngineRun run;
    ASSERT_EQ(run.runExample(c.name), 0) << run.engine->stopReason;
    const std::vector<std::string> lines = run.reportLines();
    for (const char* title : {API_TITLE, NGI_TITLE, ICP_TITLE, FUGRO_TITLE, UWA_TITLE})
      EXPECT_GT(lineWith(lines, title), 0) << title;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), WARNING), 3 * c.warningsPerMethod);
    EXPECT_EQ(plotValues(run.plotText()).at(0), 5.0);
  }
}

}  // namespace
}  // namespace velto::engine
