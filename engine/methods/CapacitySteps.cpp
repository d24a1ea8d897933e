// The common capacity steps that turn a method's unit end bearing into tip resistances: unit end
// bearing per increment, end-bearing force on the annulus, friction of the soil plug on the inner
// wall, the unplugged resistance and its value at the penetration nodes.

#include <algorithm>
#include <cmath>

#include "methods/MethodConstants.h"
#include "methods/MethodTable.h"
#include "methods/OffshoreIncrements.h"
#include "core/Engine.h"

namespace velto::engine {
namespace {

bool isSandForEndBearing(const SoilValues& increment) { return increment[soil::SOILTYPE] - 1.0 <= 1e-6; }

// Adhesion factor of the API alpha rule from psi = su / effective stress (raised to 1e-10):
// 0.5 / sqrt(psi) up to psi = 1, 0.5 / psi^0.25 above, at most 1.0.
double apiAlpha(double su, double stress) {
  const double psi = std::max(su / std::max(stress, 1e-10), 1e-10);
  const double alpha = psi <= 1.0 ? 0.5 / std::sqrt(psi) : 0.5 / std::pow(psi, 0.25);
  return std::min(alpha, 1.0);
}

}  // namespace

// Sets IMETH and runs the six capacity steps in their order.
void Engine::runCapacitySequence(int IMETH) {
  S.IMETH = IMETH;
  QUNITSTEP();
  TIPANNULUS();
  PLUGFRICTION();
  TIPUNPLUGGED();
  TIPTONODES();
  TIPCAPACITY();
}

// Value of a top/bottom increment table at `depth`: the increment holding it is the first whose
// bottom satisfies depth - bottom <= 1e-6, and the value is linear between its top and bottom.
double Engine::valueAtDepth(const IncrementPairs& table, double depth) const {
  const int last = std::max(S.NINC, 1);
  int j = std::clamp(static_cast<int>(depth / S.DZ), 1, last);
  while (j > 1 && depth - S.ZBOT[j - 1] <= 1e-6) --j;
  while (j < last && depth - S.ZBOT[j] > 1e-6) ++j;
  const double thickness = S.DZINC[j];
  if (thickness <= 0.0) return table[j].top;
  const EndValues& values = table[j];
  return values.top + (values.bottom - values.top) * (depth - S.ZTOP[j]) / thickness;
}

// Unit end bearing QINC of every increment for method IMETH: the method's branch for sand, 9 x su
// for clay and silt (a cone-based value for the methods that say so) cut to QMAX when a limit was
// given. A method without a sand branch (the user-specified one) leaves the previous values.
void Engine::QUNITSTEP() {
  const CapacityMethod& method = capacityMethod(S.IMETH);
  if (method.sandEndBearing != nullptr) method.sandEndBearing(*this);
  for (int i = 1; i <= S.NINC; ++i) {
    const SoilValues& increment = S.SOILI[i];
    if (isSandForEndBearing(increment)) continue;
    double q = method.coneBasedClay ? OFFCLAYTIP(*this, i) : 9.0 * increment[soil::SU];
    if (increment[soil::QMAX] != NOLIMIT) q = std::min(q, increment[soil::QMAX]);
    S.CAP.QINC[i] = {q, q};
  }
}

// End-bearing force QANN at the top and bottom of every increment: unit end bearing times the
// annulus pi/4 (OD^2 - EID^2), or times the given tip area. The methods that say so (the offshore
// and user-specified ones) take the cone resistance of the increment below the point on an open
// lower end.
void Engine::TIPANNULUS() {
  const bool english = S.IUNIT == 1;
  const double annulus =
      constants::PI_OVER_4 * (S.ODW * S.ODW - S.EIDW * S.EIDW) / constants::areaPerSquareLength(english);
  // A closed-ended pile has no open lower end, whatever bore its section has.
  const bool coneOnAnnulus = capacityMethod(S.IMETH).coneOnAnnulus && offshore::coneMethodBore(S) > 1e-4;
  auto force = [&](double unitBearing) { return S.TIPAREAW > 1e-4 ? S.TIPAREAW * unitBearing : unitBearing * annulus; };
  for (int i = 1; i <= S.NINC; ++i) {
    double top = S.CAP.QINC[i].top;
    double bottom = S.CAP.QINC[i].bottom;
    if (coneOnAnnulus) {
      top = QCINC(i, ConeStep::endBearing);
      bottom = QCINC(i + 1, ConeStep::endBearing);
    }
    S.CAP.QANN[i] = {force(top), force(bottom)};
  }
}

// Cumulative friction force PLUGF of the soil plug on the inner wall (perimeter pi x EID) from
// the ground surface down to the top and bottom of every increment. Sand: Ko sigma'v tan(phi - 5)
// cut to FMAX; clay and silt: the API alpha rule on the remolded strength. Methods with a plug
// copy of their own increment friction use that copy instead (its top value for clay).
void Engine::PLUGFRICTION() {
  const bool hasPlugCopy = capacityMethod(S.IMETH).plugCopy;
  const IncrementPairs* plugCopy = hasPlugCopy ? &S.CAP.PLUG[S.IMETH] : nullptr;
  const double innerDiameter = S.EIDW / constants::diameterPerLength(S.IUNIT == 1);
  double forceAbove = 0.0;
  for (int i = 1; i <= S.NINC; ++i) {
    const SoilValues& increment = S.SOILI[i];
    double top = 0.0;
    double bottom = 0.0;
    if (isSandForEndBearing(increment)) {
      // KO as the method routine of this pass left it: Revised Lambda sets a missing Ko to 1.
      const double tanDelta = std::tan((increment[soil::PHI] - 5.0) / constants::DEGREES_PER_RADIAN);
      top = std::min(increment[soil::KO] * S.SIGVTOP[i] * tanDelta, increment[soil::FMAX]);
      bottom = std::min(increment[soil::KO] * S.SIGVBOT[i] * tanDelta, increment[soil::FMAX]);
      if (plugCopy != nullptr) {
        top = (*plugCopy)[i].top;
        bottom = (*plugCopy)[i].bottom;
      }
    } else {
      top = apiAlpha(increment[soil::SU], S.SIGVBOT[i]) * increment[soil::SUR];
      if (plugCopy != nullptr) top = (*plugCopy)[i].top;
      bottom = top;
    }
    const double force = (top + bottom) / 2.0 * constants::PI * innerDiameter * S.DZINC[i];
    S.CAP.PLUGF[i] = {forceAbove, forceAbove + force};
    forceAbove += force;
  }
}

// Unplugged resistance QUNPL = QANN + PLUGF; a pile declared unplugged (IPLUG 2) has no plug
// friction.
void Engine::TIPUNPLUGGED() {
  for (int i = 1; i <= S.NINC; ++i) {
    if (S.IPLUG == 2) S.CAP.PLUGF[i] = {0.0, 0.0};
    S.CAP.QUNPL[i] = {S.CAP.QANN[i].top + S.CAP.PLUGF[i].top, S.CAP.QANN[i].bottom + S.CAP.PLUGF[i].bottom};
  }
}

// Unplugged tip resistance QTIPU at every node: the unplugged resistance at the tip less the plug
// friction above the enhanced end section, so that only the inner friction along the lowest ESL
// of the pile counts.
void Engine::TIPTONODES() {
  for (int k = 1; k <= S.NPEN + 1; ++k) {
    const double tip = S.ZPEN[k];
    const double endSectionTop = tip - S.ESLW;
    const double plugAbove = endSectionTop > 1e-6 ? valueAtDepth(S.CAP.PLUGF, endSectionTop) : 0.0;
    S.CAP.QTIPU[k] = valueAtDepth(S.CAP.QUNPL, tip) - plugAbove;
  }
}

}  // namespace velto::engine
