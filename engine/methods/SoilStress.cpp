// Effective vertical stress down the increments, friction angles from SPT blow counts, default
// undrained strength from the cone resistance, and the stress limited at the critical depth for
// sand.

#include <array>

#include "core/Engine.h"

namespace velto::engine {
namespace {

// One curve of the blow-count chart: friction angle (degrees) at listed blow counts, linear
// between them.
template <size_t Size>
struct ChartCurve {
  std::array<double, Size> blowCount;
  std::array<double, Size> angle;

  // Linear interpolation between the listed blow counts that enclose n; the end values are
  // extended beyond the listed range (the rules only ask inside it).
  double at(double n) const {
    if (n <= blowCount[0]) return angle[0];
    for (size_t m = 1; m < Size; ++m)
      if (n <= blowCount[m])
        return angle[m - 1] + (angle[m] - angle[m - 1]) * (n - blowCount[m - 1]) / (blowCount[m] - blowCount[m - 1]);
    return angle[Size - 1];
  }
};

// Friction angle against blow count at effective stresses of 0, 20 and 40 lb/in^2.
constexpr ChartCurve<7> C0{{0, 2, 4, 6, 10, 15, 20}, {0, 32, 34, 36, 38, 42, 45}};
constexpr ChartCurve<11> C20{{6, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55}, {30, 32, 34, 36, 37, 39, 40, 41, 42, 44, 45}};
constexpr ChartCurve<17> C40{{10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90},
                             {31, 32, 34, 35, 36, 36, 37, 38, 39, 39, 40, 41, 42, 42, 43, 44, 44}};

// Stress of 20 to 40 lb/in^2, or the continuation of the low-stress rule above N = 55.
bool chartBetween20And40(double& phi, double n, double s) {
  if (n <= 6.0)
    phi = 30.0;
  else if (n < 10.0)
    phi = 30.0 + 0.5 * (n - 6.0);
  else if (n <= 55.0)
    phi = C20.at(n) - ((s - 20.0) / 20.0) * (C20.at(n) - C40.at(n));
  else if (n < 90.0)
    phi = C40.at(n) + ((40.0 - s) / 20.0) * (45.0 - C40.at(n));
  else
    phi = 50.0;
  return true;
}

// The chart's friction angle for blow count n > 0 at stress s (lb/in^2); false where the chart
// gives no value.
bool frictionAngleFromChart(double& phi, double n, double s) {
  if (s <= 20.0) {
    if (n < 6.0)
      phi = C0.at(n) - (s / 20.0) * (C0.at(n) - 30.0);
    else if (n < 20.0)
      phi = C0.at(n) - (s / 20.0) * (C0.at(n) - C20.at(n));
    else if (n < 55.0)
      phi = C20.at(n) + ((20.0 - s) / 20.0) * (45.0 - C20.at(n));
    else
      return chartBetween20And40(phi, n, s);
    return true;
  }
  if (s < 40.0) return chartBetween20And40(phi, n, s);
  if (n > 10.0 && n < 90.0) {
    phi = C40.at(n);
    return true;
  }
  return false;
}

}  // namespace

// Friction angle (degrees) from SPT blow count N and effective stress (lb/in^2). Where the chart
// gives no value (N <= 0, or 40 lb/in^2 and more with N <= 10 or N >= 90) the result is the most
// recent chart value of the run, 0 before the first.
void Engine::PHISPT(double& result, double blowCount, double stress_psi) {
  double phi = 0.0;
  if (blowCount > 0.0 && frictionAngleFromChart(phi, blowCount, stress_psi)) {
    S.PHISPTLAST = phi;
    result = phi;
  } else {
    result = S.PHISPTLAST;
  }
}

void Engine::SOILSTRESS() {
  using namespace soil;
  const bool english = S.IUNIT <= 1;
  const double stressUnit = english ? 1000.0 : 1.0;  // lb/ft^2 per stress unit of the run

  // Effective vertical stress, friction angle from the blow count and default strength.
  S.SIGVTOP[1] = 0.0;
  for (int i = 1; i <= S.NINC; ++i) {
    SoilValues& increment = S.SOILI[i];
    if (i > 1) S.SIGVTOP[i] = S.SIGVBOT[i - 1];
    S.SIGVBOT[i] = S.SIGVTOP[i] + S.DZINC[i] * increment[GAMMA] / stressUnit;
    const double chartStress_psi = english ? S.SIGVBOT[i] * 1000.0 / 144.0 : S.SIGVBOT[i] / double(6.8948f);
    if (increment[PHI] < 1e-10 && increment[YSR] > 0.0) PHISPT(increment[PHI], increment[YSR], chartStress_psi);
    // Default strength from the cone resistance; in English runs without the offshore switch
    // the QC column of the increments holds QUSER / 1000 (see CONVERTUNITS), and the result
    // keeps that rule.
    if (increment[SU] < 1e-10) increment[SU] = increment[QC] / stressUnit / 15.0;
  }

  // Critical depth for sand.
  const double diameterToLength = english ? 12.0 : 1000.0;
  auto densityCriticalDepth = [&](double phi) {
    const double diameters = phi < 33.0 ? 10.0 : (phi < 36.0 ? 15.0 : 20.0);
    return diameters * S.ODW / diameterToLength;
  };
  auto isSand = [&](int i) { return S.SOILI[i][SOILTYPE] < 1.5; };
  bool hasCriticalDepth = false;
  if (S.ICRIT == 0) {
    // Increments above the first sand use the critical depth of the deepest sand increment.
    for (int i = 2; i <= S.NINC; ++i)
      if (isSand(i)) {
        S.ZCRIT = densityCriticalDepth(S.SOILI[i][PHI]);
        hasCriticalDepth = true;
      }
  } else if (S.ICRIT == 1) {
    const double threshold = english ? 3.5 : double(167.58f);
    S.ZCRITSTRESS = 0.0;
    for (int i = 2; i <= S.NINC && !hasCriticalDepth; ++i)
      if (S.SIGVBOT[i] > threshold) {
        S.ZCRITSTRESS = S.ZBOT[i];
        hasCriticalDepth = true;
      }
    S.ZCRIT = S.ZCRITSTRESS;
  } else {
    S.ZCRIT = S.CRITDEPTH;
    hasCriticalDepth = true;
  }

  // Stress limited at the critical depth.
  S.SIGLIMTOP[1] = 0.0;
  S.SIGLIMBOT[1] = S.SIGVBOT[1];
  for (int i = 2; i <= S.NINC; ++i) {
    if (S.ICRIT == 0 && isSand(i)) S.ZCRIT = densityCriticalDepth(S.SOILI[i][PHI]);
    S.SIGLIMTOP[i] = S.SIGLIMBOT[i - 1];
    if (!hasCriticalDepth || S.ZCRIT > S.ZBOT[i]) {
      S.SIGLIMBOT[i] = S.SIGVBOT[i];
      continue;
    }
    int j = 2;
    while (j < i && S.ZBOT[j] < S.ZCRIT) ++j;
    const int k = j - 1;
    S.SIGLIMBOT[i] = S.SIGVTOP[k] + (S.ZCRIT - S.ZTOP[k]) * S.SOILI[k][GAMMA] / stressUnit;
  }
}

}  // namespace velto::engine
