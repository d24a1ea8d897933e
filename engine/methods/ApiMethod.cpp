// API RP 2A method (American Petroleum Institute, RP 2A, 1994 edition) for driven pipe piles.
//
// Skin friction, sand: f = Ko sigma'v tan(phi - 5 deg), Ko from the soil data, sigma'v the
//   effective vertical stress (ksf / kPa), phi the friction angle (deg); limited per node by FMAX
//   or, where the user gave no limit, by the API limiting friction for phi.
// Skin friction, clay and silt: f = alpha su with psi = su / sigma'v,
//   alpha = 0.5 psi^-0.5 (psi <= 1) or 0.5 psi^-0.25 (psi > 1), alpha <= 1.
// End bearing, sand: q = Nq sigma'v with the user's Nq, limited by QMAX or the API limiting
//   end bearing for phi; clay and silt: q = 9 su (common rule of the capacity steps).
// Tension: every node friction times the tension reduction factor TENSFAC before the limits.

#include <algorithm>
#include <array>
#include <cmath>

#include "methods/MethodConstants.h"
#include "core/Engine.h"

namespace velto::engine {
namespace {

// A limiting value against the friction angle: constant up to 20 deg, linear over the 5-degree
// steps 20-25-30-35-40 (each from its base value by its rise over the step), constant above 40.
struct ApiLimitTable {
  double upTo20;
  std::array<double, 5> stepBase;  // value at 20, 25, 30, 35, 40 deg as the rule starts it
  std::array<double, 5> stepRise;  // rise over the 5 degrees from that base
  double above40;

  double at(double phi) const {
    if (phi <= 20.0) return upTo20;
    for (size_t step = 0; step < 4; ++step) {
      const double from = 20.0 + 5.0 * static_cast<double>(step);
      if (phi <= from + 5.0) return stepBase[step] + stepRise[step] * (phi - from) / 5.0;
    }
    return above40;
  }
};

// Limiting unit skin friction of sand, ksf and kPa.
constexpr ApiLimitTable frictionLimitEnglish{1.0,
                                             {1.0, double(1.4f), double(1.7f), 2.0, 0},
                                             {double(0.4f), double(0.3f), double(0.3f), double(0.4f), 0},
                                             double(2.4f)};
constexpr ApiLimitTable frictionLimitSI{double(47.8f),
                                        {double(47.8f), 67.0, double(83.1f), 95.5, 0},
                                        {double(19.2f), double(16.1f), double(12.4f), double(19.3f), 0},
                                        double(114.8f)};
// Limiting unit end bearing of sand, ksf and kPa.
constexpr ApiLimitTable bearingLimitEnglish{40.0, {40.0, 60.0, 100.0, 200.0, 0}, {20.0, 40.0, 100.0, 50.0, 0}, 250.0};
constexpr ApiLimitTable bearingLimitSI{
    1900.0, {1900.0, 2900.0, 4800.0, 9600.0, 0}, {1000.0, 1900.0, 4800.0, 2400.0, 0}, 12000.0};

}  // namespace

// Unit skin friction of every increment into FINC and its plug copy PLUG[API], the API limiting
// friction into FMAX of unlimited sand increments at the nodes (kept for the rest of the run);
// the side friction rule then reads that FMAX.
void APIMETHOD(Engine& engine) {
  RunState& S = engine.S;
  using namespace soil;
  const bool english = S.IUNIT == 1;
  const double clayTolerance = english ? 0.0 : 1e-6;
  auto& cap = S.CAP;
  auto& plug = cap.PLUG[imeth::API];
  for (int i = 1; i <= S.NINC; ++i) {
    const SoilValues& increment = S.SOILI[i];
    if (increment[SOILTYPE] - 1.0 > clayTolerance) {
      S.SIGVBOT[i] = std::max(S.SIGVBOT[i], 1e-10);
      const double psi = std::max(increment[SU] / S.SIGVBOT[i], 1e-10);
      const double alpha = std::min(psi <= 1.0 ? 0.5 / std::sqrt(psi) : 0.5 / std::pow(psi, 0.25), 1.0);
      cap.FINC[i] = {alpha * increment[SU], alpha * increment[SU]};
      plug[i] = {alpha * increment[SUR], alpha * increment[SU]};
    } else {
      const double tanDelta = std::tan((increment[PHI] - 5.0) / constants::DEGREES_PER_RADIAN);
      cap.FINC[i] = {increment[KO] * S.SIGVTOP[i] * tanDelta, increment[KO] * S.SIGVBOT[i] * tanDelta};
      plug[i] = cap.FINC[i];
    }
  }

  // Order dependency: the table's friction limit replaces a missing one of a sand increment in
  // the increment table itself, so the node side capacity (nodeSideCapacity) of API RP 2A and
  // of the offshore methods after it in this pass reads it as FMAX; the next pass rebuilds it.
  const ApiLimitTable& frictionLimit = english ? frictionLimitEnglish : frictionLimitSI;
  for (int k = 1; k <= S.NPEN + 1; ++k) {
    SoilValues& increment = S.SOILI[incrementBelowNode(k, S.NINC)];
    if (increment[FMAX] == NOLIMIT && increment[SOILTYPE] == 1.0) increment[FMAX] = frictionLimit.at(increment[PHI]);
  }
}

// Unit end bearing of the sand increments: Nq x sigma'v at the top and bottom, at most QMAX or,
// without a user limit, the API limiting end bearing for phi.
void QUNITSTEP_API(Engine& engine) {
  RunState& S = engine.S;
  using namespace soil;
  const ApiLimitTable& bearingLimit = S.IUNIT == 1 ? bearingLimitEnglish : bearingLimitSI;
  for (int i = 1; i <= S.NINC; ++i) {
    const SoilValues& increment = S.SOILI[i];
    if (increment[SOILTYPE] - 1.0 > 1e-6) continue;
    const double limit = increment[QMAX] == NOLIMIT ? bearingLimit.at(increment[PHI]) : increment[QMAX];
    S.CAP.QINC[i] = {std::min(increment[NQ] * S.SIGVTOP[i], limit), std::min(increment[NQ] * S.SIGVBOT[i], limit)};
  }
}

}  // namespace velto::engine
