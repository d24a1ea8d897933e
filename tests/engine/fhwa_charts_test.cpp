/*
 * Checks the chart lookup helpers and the digitised chart functions built on them. curveLookup
 * clamps x to the first and last point and interpolates linearly inside, measured back from the
 * upper point of the interval. familyLookup chooses the curves whose parameters bracket the given
 * one, reads each at x and interpolates between them, using a single curve on an exact parameter
 * or beyond either end. The named chart functions are then compared with hand readings. A final
 * test shows that exact chart points return the widened single-precision value, not the decimal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "methods/FhwaCharts.h"

namespace velto::engine {
namespace {

// The chart points are single-precision values, so results agree with the decimal hand
// calculations to about 1e-7 relative.
double tolerance(double expected) { return 1e-6 * std::max(1.0, std::abs(expected)); }

// Example for x 1.25: the interval runs from 1 to 2, so the result is 20 - (20 - 10) x (2 - 1.25)
// / 1 = 12.5.
TEST(FhwaCharts, CurveLookupClampsAndInterpolatesFromTheUpperPoint) {
  constexpr std::array<float, 3> points{1, 2, 4};
  constexpr std::array<float, 3> values{10, 20, 0};
  struct Case {
    const char* why;
    double x;
    double expected;
  };
  // The falling case reads x 3 between points 2 and 4: 0 - (0 - 20) x (4 - 3) / 2 = 10.
  const Case cases[] = {
      {"below the first point", -5.0, 10.0},
      {"at the first point", 1.0, 10.0},
      {"inside the first interval", 1.25, 20.0 - 10.0 * 0.75},
      {"at an inner point", 2.0, 20.0},
      {"falling interval", 3.0, 0.0 - (0.0 - 20.0) * 1.0 / 2.0},
      {"beyond the last point", 9.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_NEAR(curveLookup(points, values, c.x), c.expected, 1e-12);
  }
}

// The values run curve by curve, one value per point, so with two points the curve of parameter
// index j sits at values[2j] and values[2j + 1].
TEST(FhwaCharts, FamilyLookupUsesTheCurvesAroundTheParameter) {
  constexpr std::array<float, 3> parameters{10, 20, 40};
  constexpr std::array<float, 2> points{0, 1};
  // Curves: p=10 -> (1, 2); p=20 -> (3, 4); p=40 -> (0.1, 0.2).
  constexpr std::array<float, 6> values{1, 2, 3, 4, 0.1f, 0.2f};
  struct Case {
    const char* why;
    double parameter;
    double x;
    double expected;
  };
  // Example for parameter 15 and x 0: this lies halfway between the curves for 10 and 20, which
  // read 1 and 3, giving 2. The last two curves are stored as floats, so their expected values
  // widen 0.1f and 0.2f rather than using the decimals.
  const Case cases[] = {
      {"below the first parameter: first curve alone", 5.0, 0.5, 1.5},
      {"on an inner parameter: that curve alone", 20.0, 1.0, 4.0},
      {"between the first two", 15.0, 0.0, (1.0 + 3.0) / 2.0},
      {"between the last two", 30.0, 1.0, (4.0 + double(0.2f)) / 2.0},
      {"at the last parameter", 40.0, 0.0, double(0.1f)},
      {"above the last parameter", 80.0, 1.0, double(0.2f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_NEAR(familyLookup(parameters, points, values, c.parameter, c.x), c.expected, 1e-12);
  }
}

TEST(FhwaCharts, PublishedChartReadings) {
  struct Case {
    const char* why;
    double value;
    double expected;
  };
  // Example for DRATIO(0.46, 1): 0.46 lies 0.06 into the 0.12-wide interval from 0.4 to 0.52, so
  // the result is 0.476 - 0.066 x 0.5 = 0.443.
  const Case cases[] = {
      {"DRATIO clamps below the first volume", DRATIO(0.05, 1), 0.342},
      {"DRATIO clamps beyond the last volume", DRATIO(2.5, 5), 1.27},
      {"DRATIO between 0.4 and 0.52 ft^3/ft", DRATIO(0.46, 1), 0.476 - (0.476 - 0.41) * 0.06 / 0.12},
      {"DRATIO of an H-pile at 0.3", DRATIO(0.3, 6), 0.8875},
      {"DRATIO of a timber pile at 0.7", DRATIO(0.7, 2), 0.637 - (0.637 - 0.562) * 0.1 / 0.2},
      {"CFCHART on the 1.0 curve", CFCHART(1.0, 33.3), 1.0},
      {"CFCHART halfway between 0.2 and 0.4", CFCHART(0.3, 30), (0.58 + 0.69) / 2},
      {"CFCHART halfway between 1.2 and 1.4", CFCHART(1.3, 45), (1.12 + 1.16) / 2},
      {"CFCHART clamps in both arguments", CFCHART(0.1, 10), 0.83},
      {"CFCHART inside both intervals", CFCHART(0.7, 20), ((0.92 + 0.89) / 2 + (0.98 + 0.97) / 2) / 2},
      {"KD25 without taper on the 1.0 curve", KD25(0, 1.0), 0.85},
      {"KD25 linear in V, not log V", KD25(0.2, 5.5), (0.992 + 1.136) / 2},
      {"KD30 without taper at V 0.55", KD30(0, 0.55), 1.15 - (1.15 - 0.85) * 0.45 / 0.9},
      {"KD30 in the common tail", KD30(1.5, 0.3), (6.244 + 6.399) / 2},
      {"KD35 between taper points", KD35(0.225, 0.1), (2.0 + 2.32) / 2},
      {"KD35 beyond the largest volume", KD35(0, 50.0), 2.35},
      {"KD40 clamps at the last taper", KD40(1.0, 5.0), 17.54},
      {"KD40 halfway between taper 0.1 and 0.15 on V 1.0", KD40(0.125, 1.0), (6.352 + 8.0) / 2},
      {"ADHESIONA halfway between L/D 20 and 40", ADHESIONA(2.0, 30), (0.95 + 0.68) / 2},
      {"ADHESIONA at L/D 10 and below", ADHESIONA(3.0, 4), 1.0},
      {"ADHESIONB below L/D 10 uses the first curve", ADHESIONB(1.0, 5), 0.398},
      {"ADHESIONB beyond the last strength", ADHESIONB(5.0, 25), 0.54},
      {"ADHESIONC between L/D 10 and 40", ADHESIONC(2.0, 25), 0.688 + (0.9 - 0.688) * 15 / 30},
      {"ADHESIONC strength between points", ADHESIONC(0.25, 10), (1.0 + 0.984) / 2},
      {"ALPHAT where the curves meet", ALPHAT(42.5, 30), 0.78},
      {"ALPHAT below L/D 20", ALPHAT(30, 10), 0.58},
      {"ALPHAT between L/D 30 and 45", ALPHAT(30, 37.5), (0.52 + 0.49) / 2},
      {"NQPRIME below the first angle", NQPRIME(10), 4.8},
      {"NQPRIME between 35 and 37.5", NQPRIME(36), 64 + (98 - 64) * 1 / 2.5},
      {"QLCHART below 30 degrees", QLCHART(25), 6.66},
      {"QLCHART at 35 degrees", QLCHART(35), 53.8},
      {"QLCHART beyond the last angle", QLCHART(50), 368.8},
      {"NQUSACE between 32 and 36", NQUSACE(33), 56 - (56 - 30) * 3.0 / 4.0},
      {"NQUSACE between 20 and 30", NQUSACE(25), 23 - (23 - 7.4) * 5.0 / 10.0},
      {"NQUSACE beyond the last angle", NQUSACE(55), 415.1},
  };
  // Each chart value was computed when the case table was built. The tolerance grows with the
  // magnitude, so large readings such as 415.1 are held to the same relative precision as small
  // ones.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_NEAR(c.value, c.expected, tolerance(c.expected));
  }
}

// These checks use exact equality. 43 is exactly representable as a float, so NQPRIME(32.5) can be
// compared with 43.0 directly, while 11.25f, 0.652f and 0.256f are compared in their widened form.
TEST(FhwaCharts, ChartValuesAreTheSinglePrecisionPoints) {
  // The digitised points are single-precision literals; read exactly at a point the chart gives
  // the widened float, not the decimal.
  EXPECT_EQ(NQPRIME(32.5), 43.0);
  EXPECT_EQ(QLCHART(31.25), double(11.25f));
  EXPECT_EQ(DRATIO(1.0, 1), double(0.652f));
  EXPECT_EQ(ALPHAT(20, 30), double(0.256f));
}

}  // namespace
}  // namespace velto::engine
