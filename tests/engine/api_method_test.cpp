// API RP 2A unit skin friction, limiting friction and end bearing, tension factor, on increments
// set by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/Engine.h"
#include "methods/MethodTable.h"

namespace velto::engine {
namespace {

using namespace soil;

// One increment of 1 ft (or 1 m) below the surface, and a second one, in the unit system given;
// a 12 in pile, nodes at 0 and 1.
class ApiIncrement : public ::testing::Test {
 protected:
  ApiIncrement() : engine(std::make_unique<Engine>()), S(engine->S) {
    S.IUNIT = 1;
    S.DZ = 1.0;
    S.NINC = 2;
    S.NPEN = 1;
    S.ODW = 12.0;
    S.TENSFAC = 1.0;
    for (int i = 1; i <= 3; ++i) {
      S.ZTOP[i] = i - 1.0;
      S.ZBOT[i] = i;
      S.DZINC[i] = 1.0;
      S.SOILI[i][RFSIDE] = 1.0;
      S.SOILI[i][FMAX] = NOLIMIT;
      S.SOILI[i][QMAX] = NOLIMIT;
    }
    S.ZPEN[1] = 0.0;
    S.ZPEN[2] = 1.0;
  }

  // Both increments: the same soil and the effective stress `stress` at their bottom (top 0).
  void soil(double type, double phi, double ko, double su, double stress) {
    for (int row : {1, 2}) {
      S.SOILI[row][SOILTYPE] = type;
      S.SOILI[row][PHI] = phi;
      S.SOILI[row][KO] = ko;
      S.SOILI[row][SU] = su;
      S.SIGVTOP[row] = 0.0;
      S.SIGVBOT[row] = stress;
    }
  }

  std::unique_ptr<Engine> engine;
  RunState& S;
};

TEST_F(ApiIncrement, SandFrictionAndItsLimitingValue) {
  soil(1.0, 32.0, 0.8, 0.0, 2.0);
  runMethodRoutine(*engine, imeth::API);
  // f = 0.8 x 2.0 x tan(32 - 5 deg) = 1.6 x 0.509525 = 0.815240 ksf
  EXPECT_NEAR(S.CAP.FINC[1].bottom, 0.815240, 1e-6);
  EXPECT_EQ(S.CAP.FINC[1].top, 0.0);
  EXPECT_EQ(S.CAP.PLUG[imeth::API][1].bottom, S.CAP.FINC[1].bottom);
  // No FMAX given: 1.7 + 0.3 x 2/5 = 1.82 ksf, kept in the increment table.
  EXPECT_NEAR(S.SOILI[1][FMAX], 1.82, 1e-6);
  EXPECT_NEAR(S.SOILI[2][FMAX], 1.82, 1e-6);
}

TEST_F(ApiIncrement, ClayAndSiltAlphaRule) {
  struct Case {
    const char* why;
    double type, su, stress, expected_ksf;
  };
  const Case cases[] = {
      {"psi 0.5: alpha 0.5/sqrt(0.5) = 0.7071", 2.0, 1.0, 2.0, 0.5 / std::sqrt(0.5)},
      {"psi 2.0: alpha 0.5/2^0.25 = 0.4204", 2.0, 1.0, 0.5, 0.5 / std::pow(2.0, 0.25)},
      {"psi 0.2: alpha 1.118 cut to 1.0", 2.0, 0.2, 1.0, 0.2},
      {"silt follows the clay rule", 3.0, 1.0, 2.0, 0.5 / std::sqrt(0.5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    soil(c.type, 30.0, 0.8, c.su, c.stress);
    S.SOILI[1][SUR] = 0.5 * c.su;
    runMethodRoutine(*engine, imeth::API);
    EXPECT_NEAR(S.CAP.FINC[1].top, c.expected_ksf, 1e-9);
    EXPECT_NEAR(S.CAP.FINC[1].bottom, c.expected_ksf, 1e-9);
    // The plug copy holds the remolded friction at the top.
    EXPECT_NEAR(S.CAP.PLUG[imeth::API][1].top, 0.5 * c.expected_ksf, 1e-9);
    EXPECT_EQ(S.SOILI[1][FMAX], NOLIMIT) << "clay without a limit stays unlimited";
  }
}

TEST_F(ApiIncrement, LimitingFrictionAndEndBearingTables) {
  struct Case {
    const char* why;
    int unit;
    double phi, friction, bearing;
  };
  const Case cases[] = {
      {"20 deg", 1, 20.0, 1.0, 40.0},
      {"22.5 deg: 1.0 + 0.4/2, 40 + 20/2", 1, 22.5, 1.2, 50.0},
      {"27.5 deg: 1.4 + 0.3/2, 60 + 40/2", 1, 27.5, 1.55, 80.0},
      {"32 deg: 1.7 + 0.3 x 0.4, 100 + 100 x 0.4", 1, 32.0, 1.82, 140.0},
      {"37.5 deg: 2.0 + 0.4/2, 200 + 50/2", 1, 37.5, 2.2, 225.0},
      {"45 deg: the top values", 1, 45.0, 2.4, 250.0},
      {"S.I. 15 deg", 2, 15.0, 47.8, 1900.0},
      {"S.I. 32 deg: 83.1 + 12.4 x 0.4, 4800 + 4800 x 0.4", 2, 32.0, 88.06, 6720.0},
      {"S.I. 45 deg", 2, 45.0, 114.8, 12000.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    S.IUNIT = c.unit;
    soil(1.0, c.phi, 0.8, 0.0, 1.0);
    for (int row : {1, 2}) {
      S.SOILI[row][FMAX] = NOLIMIT;
      S.SOILI[row][NQ] = 1e6;  // Nq x stress far above every limit
    }
    runMethodRoutine(*engine, imeth::API);
    engine->S.IMETH = imeth::API;
    engine->QUNITSTEP();
    EXPECT_NEAR(S.SOILI[1][FMAX], c.friction, 1e-5);
    EXPECT_NEAR(S.CAP.QINC[1].bottom, c.bearing, 1e-4);
  }
}

TEST_F(ApiIncrement, EndBearingOfSandIsNqTimesStressUpToTheLimit) {
  soil(1.0, 30.0, 0.8, 0.0, 2.0);
  for (int row : {1, 2}) S.SOILI[row][NQ] = 20.0;
  S.IMETH = imeth::API;
  engine->QUNITSTEP();
  EXPECT_NEAR(S.CAP.QINC[1].bottom, 40.0, 1e-12);  // 20 x 2.0 ksf, below the 100 ksf of 30 deg
  S.SOILI[1][QMAX] = 25.0;                         // a user limit wins over the table
  engine->QUNITSTEP();
  EXPECT_NEAR(S.CAP.QINC[1].bottom, 25.0, 1e-12);
  // Clay: 9 su, cut to a given QMAX.
  soil(2.0, 0.0, 0.0, 1.5, 2.0);
  S.SOILI[1][QMAX] = 10.0;
  engine->QUNITSTEP();
  EXPECT_NEAR(S.CAP.QINC[1].top, 10.0, 1e-12);
  EXPECT_NEAR(S.CAP.QINC[2].top, 13.5, 1e-12);
}

TEST_F(ApiIncrement, TensionReducesNodeFrictionBeforeTheLimit) {
  // Friction 0.8 x 2.0 x tan(27 deg) = 0.815240 ksf at node 2; TENSFAC 0.7 gives 0.570668.
  soil(1.0, 32.0, 0.8, 0.0, 2.0);
  S.ILOAD = 1;
  S.TENSFAC = 0.7;
  runMethodRoutine(*engine, imeth::API);
  EXPECT_NEAR(S.CAP.FNODE[2], 0.7 * 0.815240, 1e-6);
  // A user maximum of 0.6 ksf given as a number applies as is; it is above the reduced friction.
  soil(1.0, 32.0, 0.8, 0.0, 2.0);
  for (int row : {1, 2}) S.SOILI[row][FMAX] = 0.6;
  runMethodRoutine(*engine, imeth::API);
  EXPECT_EQ(S.SOILI[2][FMAX], 0.6);
  EXPECT_NEAR(S.CAP.FNODELIM[2], 0.7 * 0.815240, 1e-6);
  // Without the tension factor the same friction is cut to 0.6.
  S.ILOAD = 0;
  runMethodRoutine(*engine, imeth::API);
  EXPECT_NEAR(S.CAP.FNODELIM[2], 0.6, 1e-12);
  // Side capacity 0-1 ft: (0 + 0.815240)/2 x 3.14159 = 1.280574 kips, below the cap
  // (0.6 + 0.6)/2 x 3.14159 = 1.884954, so it stays.
  EXPECT_NEAR(S.CAP.QSIDE[2], 0.815240 / 2.0 * 3.14159, 1e-5);
}

}  // namespace
}  // namespace velto::engine
