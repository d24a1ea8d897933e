// UWA method for offshore piles in sand (Lehane, Schneider and Xu 2005): unit skin friction from
// the radial stress given by the cone resistance, the effective area ratio and the height above
// the tip, plus a dilation term; unit end bearing as a fraction of the cone resistance growing
// with the effective area ratio.

#include <algorithm>
#include <cmath>

#include "methods/OffshoreFormulas.h"
#include "methods/OffshoreIncrements.h"
#include "core/Engine.h"

namespace velto::engine::offshore {

double uwaAreaRatio(double innerDiameter, double outerDiameter, double innerDiameter_m) {
  const double fillingRatio = std::min(1.0, std::pow(innerDiameter_m / 1.5, double(0.2f)));
  const double diameterRatio = innerDiameter / outerDiameter;
  return 1.0 - fillingRatio * diameterRatio * diameterRatio;
}

double uwaSandSkinFriction(double qc, double stress, double pa, double areaRatio, double heightOverDiameter,
                           double diameter, double roughness, double phi, bool tension) {
  const double radialStress =
      double(0.03f) * qc * std::pow(areaRatio, double(0.3f)) * std::pow(std::max(heightOverDiameter, 2.0), -0.5);
  // Without cone resistance there is no stiffness and no dilation (qc1N^-0.75 is unbounded at 0).
  double dilation = 0.0;
  if (qc > 0.0) {
    const double normalisedCone = (qc / pa) / std::sqrt(std::max(stress / pa, double(1e-7f)));
    const double shearModulus = 185.0 * qc * std::pow(normalisedCone, -0.75);
    dilation = 4.0 * shearModulus * roughness / diameter;
  }
  const double friction = (radialStress + dilation) * interfaceFriction(phi);
  return tension ? 0.75 * friction : friction;
}

double uwaSandEndBearing(double qc, double areaRatio, bool plugged) {
  const double bearing = (double(0.15f) + double(0.45f) * areaRatio) * qc;
  return std::max(bearing, (plugged ? double(0.3f) : double(0.15f)) * qc);
}

}  // namespace velto::engine::offshore

namespace velto::engine {

using namespace offshore;

namespace {

// Effective area ratio of the pile, with the inner diameter converted to metres for the filling
// ratio.
double effectiveAreaRatio(const RunState& S) {
  const double bore = coneMethodBore(S);
  const double innerDiameter_m = S.IUNIT == 1 ? bore * double(0.0254f) : bore * double(0.001f);
  return uwaAreaRatio(bore, S.ODW, innerDiameter_m);
}

}  // namespace

// UWA unit skin friction of every increment into FINC and PLUG[UWA] (clay by the ICP/MTD rule). Its
// side friction rule has no tension factor or maximum.
void UWAMETHOD(Engine& engine) {
  RunState& S = engine.S;
  const double pa = skinFrictionAtmosphere(S);
  const double areaRatio = effectiveAreaRatio(S);
  const bool tension = S.ILOAD == 1;
  for (int i = 1; i <= S.NINC; ++i) {
    EndValues friction;
    if (isSandForFriction(S, i)) {
      const double qc = engine.QCINC(i, Engine::ConeStep::skinFriction);
      const double heightOverDiameter = heightAboveTip(S, i) / S.ODW;
      const double phi = S.SOILI[i][soil::PHI];
      const double roughness = interfaceRoughness(S);
      friction = {
          uwaSandSkinFriction(qc, S.SIGVTOP[i], pa, areaRatio, heightOverDiameter, S.ODW, roughness, phi, tension),
          uwaSandSkinFriction(qc, S.SIGVBOT[i], pa, areaRatio, heightOverDiameter, S.ODW, roughness, phi, tension)};
    } else {
      friction = ICPCLAY(engine, i);
    }
    S.CAP.FINC[i] = friction;
    S.CAP.PLUG[imeth::UWA][i] = friction;
  }
}

// UWA unit end bearing of the sand increments from the cone resistance and the effective area
// ratio.
void QUNITSTEP_UWA(Engine& engine) {
  RunState& S = engine.S;
  const double areaRatio = effectiveAreaRatio(S);
  const bool plugged = coneMethodBore(S) < 1e-4 || S.IPLUG == 1;
  for (int i = 1; i <= S.NINC; ++i) {
    if (!isSandForEndBearing(S, i)) continue;
    const double bearing = uwaSandEndBearing(engine.QCINC(i, Engine::ConeStep::endBearing), areaRatio, plugged);
    const double limited = limitedSandEndBearing(S, i, bearing);
    S.CAP.QINC[i] = {limited, limited};
  }
}

}  // namespace velto::engine
