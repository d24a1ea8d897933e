// Skin friction along the penetration: unit friction at the nodes from a method's increment
// friction, its limit, and the cumulative side capacity with and without the side factors.

#include <algorithm>
#include <cmath>

#include "methods/MethodConstants.h"
#include "methods/MethodTable.h"
#include "core/Engine.h"

namespace velto::engine {

// Fills FNODE, FNODELIM, QSIDE (with the side factors) and QSIDETZ of method S.IMETH (unfactored
// when IREDUCE = 0, factored when 1) for nodes 1..NPEN+1 from the increment friction `friction`,
// by the side friction rule of method S.IMETH.
// Nodes inside the zero-friction length ZFL carry no friction. Each increment force is the
// trapezoid of its two node frictions over the perimeter and DZ, capped by the same trapezoid of
// the node maxima FMAX when the rule has a maximum.
void Engine::nodeSideCapacity(const IncrementPairs& friction) {
  using namespace constants;
  const SideFrictionRule& rule = capacityMethod(S.IMETH).sideRule;
  auto& cap = S.CAP;
  const bool english = S.IUNIT == 1;
  const bool tension = rule.tensionFactor && S.ILOAD == 1;
  const double diameter = S.ODW / diameterPerLength(english);
  auto perimeterAt = [&](double depth) {
    if (rule.taperedPerimeter && S.TAPER > 0.0)
      return PI * (diameter - 2.0 * (S.PSL + depth) * std::tan(S.TAPER * RADIANS_PER_DEGREE_TAPER));
    return PI * diameter;
  };
  // FMAX as APIMETHOD may have left it in pass 2: its table's limit for unlimited sand.
  auto maximum = [&](int k) { return S.SOILI[incrementBelowNode(k, S.NINC)][soil::FMAX]; };

  for (int k = 1; k <= S.NPEN + 1; ++k) {
    const double depth = S.ZPEN[k];
    double unitFriction = depth - S.ZFL <= -1e-6 ? 0.0 : valueAtDepth(friction, depth);
    if (tension && !rule.clampNode) unitFriction *= S.TENSFAC;
    cap.FNODE[k] = unitFriction;
    cap.FNODELIM[k] = rule.limited ? std::min(unitFriction, maximum(k)) : unitFriction;
  }

  auto& loadTransfer = cap.QSIDETZ[S.IMETH];
  double unfactored = 0.0;
  double factored = 0.0;
  cap.QSIDE[1] = 0.0;
  if (S.IREDUCE == 0 || S.IREDUCE == 1) loadTransfer[1] = 0.0;
  for (int k = 2; k <= S.NPEN + 1; ++k) {
    if (rule.clampNode && tension) {
      cap.FNODE[k] *= S.TENSFAC;
      cap.FNODELIM[k] = rule.limited ? std::min(cap.FNODE[k], maximum(k)) : cap.FNODE[k];
    }
    const double perimeter = perimeterAt(S.ZPEN[k]);
    double force = (cap.FNODE[k - 1] + cap.FNODE[k]) / 2.0 * perimeter * S.DZ;
    if (rule.limited) {
      const double forceLimit = (maximum(k - 1) + maximum(k)) / 2.0 * perimeter * S.DZ;
      if (rule.clampNode && maximum(k) < cap.FNODE[k]) cap.FNODE[k] = maximum(k);
      if (force - forceLimit > 1e-6) force = forceLimit;
    }
    unfactored += force;
    factored += force * S.SOILI[incrementBelowNode(k, S.NINC)][soil::RFSIDE];
    if (S.IREDUCE == 0) loadTransfer[k] = unfactored;
    if (S.IREDUCE == 1) loadTransfer[k] = factored;
    cap.QSIDE[k] = factored;
  }
}

}  // namespace velto::engine
