// The tip value at every penetration node: the full-section end-bearing force averaged over
// 1.5 diameters above and below the tip, the plugged/unplugged decision of an open-ended pile,
// and under tension the pile's self weight instead of the end bearing.

#include <algorithm>
#include <cmath>

#include "methods/MethodConstants.h"
#include "methods/MethodTable.h"
#include "core/Engine.h"

namespace velto::engine {
namespace {

// Unit weight of the pile material, kips/ft^3 (English) or kN/m^3 (S.I.).
double pileUnitWeight(int IPILE, bool english) {
  switch (IPILE) {
    case 2: return english ? double(0.05f) : double(7.85435f);    // timber
    case 3: return english ? double(0.15f) : double(23.56305f);   // precast concrete
    default: return english ? double(0.49f) : double(76.97263f);  // steel
  }
}

// Integral from the ground surface of a quantity given per increment, with its running sums at
// the increment bottoms, evaluated at any depth.
struct DepthIntegral {
  const RunState& S;
  const IncrementPairs& values;  // per unit depth, top and bottom of each increment
  const Reals<MAXINCROWS>& sumToBottom;

  // Integral down to `depth`: nothing above the ground surface, the value linear inside an
  // increment, nothing added below the deepest increment.
  double at(double depth) const {
    if (depth <= 0.0 || S.NINC < 1) return 0.0;
    int j = std::clamp(static_cast<int>(depth / S.DZ), 1, S.NINC);
    while (j > 1 && depth - S.ZBOT[j - 1] <= 1e-6) --j;
    while (j < S.NINC && depth - S.ZBOT[j] > 1e-6) ++j;
    const double inside = std::min(depth, S.ZBOT[j]) - S.ZTOP[j];
    const double thickness = S.DZINC[j];
    const EndValues& v = values[j];
    const double atDepth = thickness > 0.0 ? v.top + (v.bottom - v.top) * inside / thickness : v.top;
    return sumToBottom[j - 1] + (v.top + atDepth) / 2.0 * inside;
  }
};

}  // namespace

// Fills QFULL, QTIPAVG, QTIP and the tip flags of method IMETH (and WSELF under tension).
void Engine::TIPCAPACITY() {
  using namespace constants;
  const bool english = S.IUNIT == 1;
  auto& cap = S.CAP;

  // Tip diameter (smaller at the tip of a tapered pile) and tip area.
  double diameter = S.ODW / diameterPerLength(english);
  if (S.TAPER > 0.0) diameter -= 2.0 * (S.PSL + S.EMBED) * std::tan(S.TAPER * RADIANS_PER_DEGREE_TAPER);
  const double tipArea = S.TIPAREAW > 1e-4 ? S.TIPAREAW : PI_OVER_4 * diameter * diameter;

  // Full-section force per increment and its integral from the surface, and the same for the
  // force at the bearing limit QMAX.
  IncrementPairs limitForce{};
  Reals<MAXINCROWS> forceSum{};
  Reals<MAXINCROWS> limitSum{};
  const bool atLeastAnnulus = capacityMethod(S.IMETH).fullSectionAtLeastAnnulus;
  for (int i = 1; i <= S.NINC; ++i) {
    EndValues full{tipArea * cap.QINC[i].top, tipArea * cap.QINC[i].bottom};
    if (atLeastAnnulus) {
      full.top = std::max(full.top, cap.QANN[i].top);
      full.bottom = std::max(full.bottom, cap.QANN[i].bottom);
    }
    cap.QFULL[i] = full;
    const double limit = tipArea * S.SOILI[i][soil::QMAX];
    limitForce[i] = {limit, limit};
    forceSum[i] = forceSum[i - 1] + (full.top + full.bottom) / 2.0 * S.DZINC[i];
    limitSum[i] = limitSum[i - 1] + limit * S.DZINC[i];
  }
  const DepthIntegral force{S, cap.QFULL, forceSum};
  const DepthIntegral forceAtLimit{S, limitForce, limitSum};

  const bool closedSection = S.IDW < 1e-10 || S.ICLOSED == 1;
  const double halfWindow = 1.5 * diameter;
  for (int k = 1; k <= S.NPEN + 1; ++k) {
    const double tip = S.ZPEN[k];

    // Average full-section force over 1.5 diameters above and below the tip, at most the
    // average force at the bearing limit.
    const double average = (force.at(tip + halfWindow) - force.at(tip - halfWindow)) / (3.0 * diameter);
    const double averageLimit =
        (forceAtLimit.at(tip + halfWindow) - forceAtLimit.at(tip - halfWindow)) / (3.0 * diameter);
    cap.QTIPAVG[k] = average - averageLimit > 1e-6 ? averageLimit : average;

    // Closed section: full section. Open end: the smaller of plug-and-annulus and full
    // section (flag 2 when the plug governs), unless IPLUG forces plugged (1) or unplugged (2).
    double tipValue = cap.QTIPAVG[k];
    int flag = 1;
    if (!closedSection && (cap.QTIPU[k] - cap.QTIPAVG[k] <= 1e-6 || S.IPLUG == 2)) {
      tipValue = cap.QTIPU[k];
      flag = (S.EIDW < 1e-4 && S.ESLW > 1e-4) ? 1 : 2;
      if (S.IPLUG == 1) {
        tipValue = cap.QTIPAVG[k];
        flag = 1;
      }
    }
    cap.QTIP[k] = tipValue;
    cap.TIPFLAG[S.IMETH][k] = flag;
  }

  // Tension: the tip value is the self weight of the pile down to the node, buoyant below the
  // water level.
  if (S.ILOAD == 1) {
    const double waterDepth = S.ZWATER < 1.0 ? 0.1 : S.ZWATER;
    const double pileWeight = pileUnitWeight(S.IPILE, english);
    const double waterWeight = english ? double(0.0624f) : double(9.8f);
    const double squareDiameter = diameterPerLength(english) * diameterPerLength(english);
    // A given section area is read in in^2 (to ft^2 here) or in m^2 (used as it stands).
    const double givenSection = english ? S.AREAK / 144.0 : S.AREAK;
    // A noncircular pile without a given area has no known section: no self weight (the
    // input echo says so) rather than that of a solid circle of its perimeter.
    const bool noncircular = S.PERIM > 1e-10;
    const double section = S.AREAK > 1e-6 ? givenSection
                           : noncircular  ? 0.0
                                          : PI_OVER_4 * (S.ODW * S.ODW - S.IDW * S.IDW) / squareDiameter;
    const double fullSection = PI_OVER_4 * S.ODW * S.ODW / squareDiameter;
    // Closed pipes, Raymond and tapered monotube piles with a given area displace their
    // whole volume below the water level.
    const bool displacesFullSection =
        S.AREAK > 1e-5 && ((S.IPILE == 1 && S.ICLOSED == 1) || S.IPILE == 4 || S.IPILE == 5 || S.IPILE == 7);
    for (int k = 1; k <= S.NPEN + 1; ++k) {
      const double depth = S.ZPEN[k];
      double weight = section * pileWeight * S.PSL;
      if (depth <= waterDepth)
        weight += section * pileWeight * depth;
      else if (displacesFullSection)
        weight += section * pileWeight * depth - fullSection * waterWeight * (depth - waterDepth);
      else
        weight += section * pileWeight * waterDepth + section * (pileWeight - waterWeight) * (depth - waterDepth);
      cap.WSELF[k] = weight;
      cap.QTIP[k] = weight;
    }
  }
}

}  // namespace velto::engine
