// Fugro 2004 method for offshore piles in sand (Kolk, Baaijens and Senders 2005): unit skin
// friction as a power law of the cone resistance, the vertical stress and the height above the
// tip, with its own law for tension; unit end bearing from the cone resistance and the area ratio.

#include <algorithm>
#include <cmath>

#include "methods/OffshoreFormulas.h"
#include "methods/OffshoreIncrements.h"
#include "core/Engine.h"

namespace velto::engine::offshore {

double fugroSandSkinFriction(double qc, double stress, double pa, double heightRatio, bool tension) {
  if (tension)
    return double(0.045f) * qc * std::pow(stress / pa, double(0.15f)) *
           std::pow(std::max(heightRatio, 4.0), -double(0.85f));
  double friction = double(0.08f) * qc * std::pow(stress / pa, double(0.05f)) * std::pow(heightRatio, -double(0.9f));
  // Close to the tip the friction falls off linearly to zero at the tip.
  if (heightRatio <= 4.0) friction *= heightRatio / 4.0;
  return friction;
}

double fugroSandEndBearing(double qc, double pa, double areaRatio) {
  return 8.5 * pa * std::sqrt(qc / pa) * std::pow(areaRatio, 0.25);
}

}  // namespace velto::engine::offshore

namespace velto::engine {

using namespace offshore;

// Fugro unit skin friction of every increment into FINC and PLUG[FUGRO] (clay by the ICP/MTD rule).
// Its side friction rule has no tension factor or maximum.
void FUGROMETHOD(Engine& engine) {
  RunState& S = engine.S;
  const double pa = skinFrictionAtmosphere(S);
  const double diameterRatio = coneMethodBore(S) / S.ODW;
  const double radius = (S.ODW / 2.0) * std::sqrt(1.0 - diameterRatio * diameterRatio);
  const bool tension = S.ILOAD == 1;
  for (int i = 1; i <= S.NINC; ++i) {
    EndValues friction;
    if (isSandForFriction(S, i)) {
      const double qc = engine.QCINC(i, Engine::ConeStep::skinFriction);
      const double heightRatio = heightAboveTip(S, i) / radius;
      friction = {fugroSandSkinFriction(qc, S.SIGVTOP[i], pa, heightRatio, tension),
                  fugroSandSkinFriction(qc, S.SIGVBOT[i], pa, heightRatio, tension)};
    } else {
      friction = ICPCLAY(engine, i);
    }
    S.CAP.FINC[i] = friction;
    S.CAP.PLUG[imeth::FUGRO][i] = friction;
  }
}

// Fugro unit end bearing of the sand increments from the cone resistance and the area ratio.
void QUNITSTEP_FUGRO(Engine& engine) {
  RunState& S = engine.S;
  const double pa = endBearingAtmosphere(S);
  const double diameterRatio = coneMethodBore(S) / S.ODW;
  const double areaRatio = 1.0 - diameterRatio * diameterRatio;
  for (int i = 1; i <= S.NINC; ++i) {
    if (!isSandForEndBearing(S, i)) continue;
    const double bearing = fugroSandEndBearing(engine.QCINC(i, Engine::ConeStep::endBearing), pa, areaRatio);
    const double limited = limitedSandEndBearing(S, i, bearing);
    S.CAP.QINC[i] = {limited, limited};
  }
}

}  // namespace velto::engine
