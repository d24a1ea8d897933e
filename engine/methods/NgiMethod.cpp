// NGI method for offshore piles (Clausen, Aas and Karlsrud 2005): unit skin friction of sand from
// the relative density given by the cone resistance, of clay from an adhesion factor on the
// undrained strength, and unit end bearing of sand from the cone resistance.

#include <algorithm>
#include <cmath>

#include "methods/OffshoreFormulas.h"
#include "methods/OffshoreIncrements.h"
#include "core/Engine.h"

namespace velto::engine::offshore {

double ngiRelativeDensity(double qc, double stress, double pa) {
  return double(0.4f) * std::log(qc / (22.0 * std::sqrt(stress * pa)));
}

double ngiSandSkinFriction(double qc, double stress, double pa, double depthRatio, const NgiSandFactors& factors) {
  // F_sig = (s/pa)^0.25 is zero at zero stress while F_Dr grows without bound there; the
  // friction at the ground surface is zero.
  if (stress <= 0.0) return 0.0;
  const double density = std::max(ngiRelativeDensity(qc, stress, pa), factors.densityFloor);
  const double densityFactor = double(2.1f) * std::pow(density - double(0.1f), double(1.7f));
  const double stressFactor = std::pow(stress / pa, 0.25);
  return depthRatio * pa * densityFactor * stressFactor * factors.tip * factors.load * factors.material;
}

double ngiSandEndBearing(double qc, double stress, double pa, bool closedEnded) {
  // At zero stress the relative density is unbounded and the bearing vanishes.
  if (stress <= 0.0) return 0.0;
  const double density = ngiRelativeDensity(qc, stress, pa);
  return closedEnded ? double(0.8f) * qc / (1.0 + density * density)
                     : double(0.7f) * qc / (1.0 + 3.0 * density * density);
}

NgiClayFriction ngiClaySkinFriction(double su, double remolded, double bottomStress, double plasticityIndex,
                                    bool openEnded, NgiClayCarry& carry) {
  const double psi = std::max(su / bottomStress, 1e-10);
  const double tipFactor = openEnded ? double(0.8f) + double(0.2f) * std::sqrt(psi) : 1.0;
  double shaft = 0.0;
  if (psi < 0.25) {
    // Normally consolidated, very soft clay: friction from the plasticity index alone.
    const double index = std::max(plasticityIndex, 10.0);
    shaft = double(0.08f) * std::pow(index - 10.0, double(0.3f)) * bottomStress;
  } else if (psi > 1.0) {
    carry.alpha = 0.5 / std::pow(psi, double(0.3f));
    shaft = carry.alpha * su * tipFactor;
  } else {
    const double index = plasticityIndex <= 12.0 ? double(12.000001f) : plasticityIndex;
    carry.minimum = double(0.06f) * std::pow(index - 12.0, double(0.33f)) * bottomStress;
    const double overconsolidated = 0.5 / std::pow(psi, double(0.3f));
    const double normallyConsolidated = double(0.32f) * std::pow(index - 10.0, double(0.3f));
    carry.alpha = normallyConsolidated + (psi - 0.25) * (overconsolidated - normallyConsolidated) / 0.75;
    shaft = std::max(carry.alpha * su * tipFactor, carry.minimum);
  }
  const double plugInner = std::max(carry.alpha * remolded * tipFactor, carry.minimum);
  return {shaft, plugInner};
}

}  // namespace velto::engine::offshore

namespace velto::engine {

using namespace offshore;

// NGI unit skin friction of every increment into FINC and PLUG[NGI]. Its side friction rule has no
// tension factor or maximum.
void NGIMETHOD(Engine& engine) {
  RunState& S = engine.S;
  const double pa = skinFrictionAtmosphere(S);
  const bool open = isOpenForFriction(S);
  const NgiSandFactors factors{
      open ? 1.0 : double(1.6f),
      S.ILOAD == 1 ? 1.0 : double(1.3f),
      S.IPILE == 2 || S.IPILE == 3 ? double(1.2f) : 1.0,
      S.IUNIT == 1 ? double(0.200001f) : double(0.20001f),
  };
  NgiClayCarry carry;
  for (int i = 1; i <= S.NINC; ++i) {
    const SoilValues& soilValues = S.SOILI[i];
    if (isSandForFriction(S, i)) {
      const double qc = engine.QCINC(i, Engine::ConeStep::skinFriction);
      const double depthRatio = S.ZTOP[i] / S.EMBED;
      const EndValues friction{ngiSandSkinFriction(qc, S.SIGVTOP[i], pa, depthRatio, factors),
                               ngiSandSkinFriction(qc, S.SIGVBOT[i], pa, depthRatio, factors)};
      S.CAP.FINC[i] = friction;
      S.CAP.PLUG[imeth::NGI][i] = friction;
    } else {
      S.SIGVBOT[i] = std::max(S.SIGVBOT[i], 1e-10);
      const NgiClayFriction clay = ngiClaySkinFriction(soilValues[soil::SU], soilValues[soil::SUR], S.SIGVBOT[i],
                                                       soilValues[soil::PI], coneMethodBore(S) >= 1e-5, carry);
      S.CAP.FINC[i] = {clay.shaft, clay.shaft};
      S.CAP.PLUG[imeth::NGI][i] = {clay.plugInner, clay.shaft};
    }
  }
}

// NGI unit end bearing of the sand increments at their top and bottom stresses.
void QUNITSTEP_NGI(Engine& engine) {
  RunState& S = engine.S;
  const double pa = endBearingAtmosphere(S);
  const bool closed = coneMethodBore(S) <= 1e-4;
  for (int i = 1; i <= S.NINC; ++i) {
    if (!isSandForEndBearing(S, i)) continue;
    const double qc = engine.QCINC(i, Engine::ConeStep::endBearing);
    S.CAP.QINC[i] = {limitedSandEndBearing(S, i, ngiSandEndBearing(qc, S.SIGVTOP[i], pa, closed)),
                     limitedSandEndBearing(S, i, ngiSandEndBearing(qc, S.SIGVBOT[i], pa, closed))};
  }
}

}  // namespace velto::engine
