#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "EngineFixture.h"
#include "core/Engine.h"
#include "methods/MethodTable.h"

namespace velto::engine {
namespace {

using namespace soil;

constexpr double PI = 3.14159;
// The engine's constants are single-precision values widened to double (3.14159f, 0.7853975f);
// the hand values use the decimal constants, so they agree to about 1e-7 relative.
#define EXPECT_CLOSE(actual, expected) EXPECT_NEAR(actual, expected, 1e-6 * std::abs(expected) + 1e-9)

// User values per layer (as read: lb/ft^2 or kPa), run through the increment table and the
// user-specified routine on nodes 0 to 10 ft (m) with DZ = 1.
class UserProfile : public ::testing::Test {
 protected:
  UserProfile() : engine(std::make_unique<Engine>()), S(engine->S) {
    S.IUNIT = 1;
    S.DZ = 1.0;
    S.TENSFAC = 1.0;
    S.ODW = 12.0;
    S.NPEN = 10;
  }

  void addLayer(double top, double bottom, double fuser, double quser, double rfside = 1.0) {
    SoilValues values{};
    values[SOILTYPE] = 2.0;
    values[GAMMA] = 100.0;
    values[SU] = 1.0;
    values[FMAX] = 0.2;  // limits of the soil do not apply to the user values
    values[QMAX] = 1.0;
    values[FUSER] = fuser;
    values[QUSER] = quser;
    values[RFSIDE] = rfside;
    values[RFTIP] = 1.0;
    test::addSoilLayer(S, top, bottom, values);
  }

  void runUserMethod() {
    S.NINC = static_cast<int32_t>(S.DSOIL / S.DZ + 1e-6);
    engine->SOILINC();
    engine->SOILSTRESS();
    runMethodRoutine(*engine, imeth::USER);
  }

  double side(int k) const { return S.CAP.QSIDE[k]; }
  double tip(int k) const { return S.CAP.QTIP[k]; }

  std::unique_ptr<Engine> engine;
  RunState& S;
};

TEST_F(UserProfile, SideGrowsByPerimeterTimesUserFrictionAndTipIsAreaTimesUserBearing) {
  struct Case {
    const char* why;
    int iunit;
    double od, tensfac, fuser, quser;  // as read: in / mm, lb/ft^2 / kPa
    double sidePerStep, tipValue;      // kips / kN
  };
  const Case cases[] = {
      // 1000 lb/ft^2 = 1 ksf over pi x 1 ft: 3.142 kips per ft; 0.785 x 1 ft^2 x 40 ksf = 31.4 kips.
      {"English, TENSFAC 1.0", 1, 12.0, 1.0, 1000.0, 40000.0, PI * 1.0 * 1.0, 0.7853975 * 40.0},
      {"English, TENSFAC 0.5 halves side and tip", 1, 12.0, 0.5, 1000.0, 40000.0, 0.5 * PI * 1.0,
       0.5 * 0.7853975 * 40.0},
      // 300 mm pile, 50 kPa over pi x 0.3 m = 47.12 kN per m; 0.785 x 0.09 m^2 x 2000 kPa = 141.4 kN.
      {"S.I. ignores TENSFAC", 2, 300.0, 0.5, 50.0, 2000.0, PI * 0.3 * 50.0, 0.7853975 * 0.09 * 2000.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    S.NSOIL = 0;
    S.IUNIT = c.iunit;
    S.ODW = c.od;
    S.TENSFAC = c.tensfac;
    S.ZFL = 5.0;  // no zero-friction length either
    addLayer(0.0, 30.0, c.fuser, c.quser);
    runUserMethod();
    EXPECT_EQ(side(1), 0.0);
    for (int k = 1; k <= 11; ++k) {
      SCOPED_TRACE(k);
      EXPECT_CLOSE(side(k), (k - 1) * c.sidePerStep);
      EXPECT_CLOSE(tip(k), c.tipValue);
      EXPECT_DOUBLE_EQ(S.ZPEN[k], k - 1.0);
    }
  }
}

TEST_F(UserProfile, LayerChangeShowsOneNodeBelowTheBoundary) {
  // 1 ksf and 40 ksf down to 5 ft, 2 ksf and 80 ksf below with a side factor of 0.5.
  addLayer(0.0, 5.0, 1000.0, 40000.0);
  addLayer(5.0, 30.0, 2000.0, 80000.0, 0.5);
  runUserMethod();
  const double area = 0.7853975;
  EXPECT_CLOSE(tip(1), area * 40.0);
  EXPECT_CLOSE(tip(6), area * 40.0);  // node at 5 ft: increment 4-5 ft above it
  EXPECT_CLOSE(tip(7), area * 80.0);  // node at 6 ft
  // The increase to node k takes the friction of the increment above the node and the side
  // factor of the increment below it.
  EXPECT_CLOSE(side(5), 4 * PI * 1.0);
  EXPECT_CLOSE(side(6), 4 * PI * 1.0 + PI * 1.0 * 0.5);
  EXPECT_CLOSE(side(7), 4 * PI * 1.0 + PI * 1.0 * 0.5 + PI * 2.0 * 0.5);
  EXPECT_CLOSE(S.CAP.FNODE[6], 1.0);
  EXPECT_CLOSE(S.CAP.FNODE[7], 2.0);
}

TEST_F(UserProfile, TipNodeAtTheBottomOfTheIncrementTableKeepsTheDeepestSideFactor) {
  // Soil to 10 ft and a 10 ft penetration: NINC = NPEN = 10, no increment below the tip node 11.
  // Its increase takes the side factor 0.5 of increment 10: 10 x pi x 1 ft x 1 ksf x 0.5.
  addLayer(0.0, 10.0, 1000.0, 40000.0, 0.5);
  runUserMethod();
  ASSERT_EQ(S.NINC, 10);
  EXPECT_CLOSE(side(11), 10 * PI * 1.0 * 0.5);
  EXPECT_CLOSE(tip(11), 0.7853975 * 40.0);
}

TEST_F(UserProfile, NoncircularPileUsesItsTipAreaAndTheEquivalentPerimeter) {
  // Perimeter 48 in: OD = 48 / 3.1416 in as the driver derives it; tip area 0.5 ft^2.
  S.ODW = 48.0 / 3.1416;
  S.TIPAREAW = 0.5;
  addLayer(0.0, 30.0, 1000.0, 40000.0);
  runUserMethod();
  EXPECT_CLOSE(tip(4), 0.5 * 40.0);
  EXPECT_CLOSE(side(11), 10 * PI * (48.0 / 3.1416) / 12.0 * 1.0);  // about 40 kips
}

}  // namespace
}  // namespace velto::engine
