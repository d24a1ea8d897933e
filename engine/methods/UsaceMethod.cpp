// USACE method: unit skin friction of sand from the effective stress limited at the critical
// depth with a wall friction angle by pile type, of clay by a three-step adhesion rule, of silt as
// the sum of both, and the unit end bearing of sand with Nq and the stress limited at 10, 15 or
// 20 pile diameters by density, or at the critical depth option's depth.
// Source: U.S. Army Corps of Engineers, design of pile foundations (EM 1110-2-2906).

#include <algorithm>
#include <cmath>

#include "methods/FhwaCharts.h"
#include "methods/MethodConstants.h"
#include "core/Engine.h"

namespace velto::engine {
namespace {

// Effective stress beyond which the search for the critical depth of option ICRIT = 1 stops,
// 3,500 lb/ft^2 (168 kPa).
double criticalStress(bool english) { return english ? 3.5 : 168.0; }

// Wall friction angle delta (degrees) of sand against the pile by pile type: steel pipe and the
// Raymond and monotube piles 0.75 phi, timber 0.9 phi, precast concrete 0.95 phi, H-pile 0.875
// phi (the mean of 0.75 phi and phi).
double wallFrictionAngle(int pileType, double phi) {
  switch (pileType) {
    case 2: return double(0.9f) * phi;
    case 3: return double(0.95f) * phi;
    case 6: return 0.875 * phi;
    default: return 0.75 * phi;
  }
}

// Adhesion factor of clay with undrained strength su: 1.0 up to 0.5 ksf (24 kPa), falling
// linearly to 0.5 at 1.5 ksf (72 kPa), 0.5 above.
double clayAdhesion(double su, bool english) {
  if (english) {
    if (su <= 0.5) return 1.0;
    if (su <= 1.5) return 1.0 - 0.5 * (su - 0.5);
    return 0.5;
  }
  if (su <= 24.0) return 1.0;
  if (su <= 72.0) return 1.0 - 0.5 * (su - 24.0) / 48.0;
  return 0.5;
}

}  // namespace

// USACE unit skin friction FINC of every increment and its plug copy PLUG[USACE], ksf / kPa:
// sand f = K sigma'lim tan(delta), clay f = alpha su, silt the sum. With option ICRIT = 1 it also sets ZCRITSTRESS, the
// bottom of the first sand or silt increment whose effective stress exceeds 3.5 ksf (168 kPa), for the end bearing.
void USACEMETHOD(Engine& engine) {
  RunState& S = engine.S;
  using namespace soil;
  const bool english = S.IUNIT == 1;
  const bool apiSelected = S.METHOD[methodCode(imeth::API)] == 1;  // KO then holds the API RP 2A coefficient
  auto& cap = S.CAP;
  auto& plug = cap.PLUG[imeth::USACE];
  if (S.ICRIT == 1) S.ZCRITSTRESS = 0.0;

  for (int i = 1; i <= S.NINC; ++i) {
    const SoilValues& increment = S.SOILI[i];
    const bool sand = increment[SOILTYPE] - 1.0 <= (english ? 0.0 : 1e-6);
    const bool silt = increment[SOILTYPE] == 3.0;

    EndValues sandPart;
    if (sand || silt) {
      const double delta = wallFrictionAngle(S.IPILE, increment[PHI]);
      double earthPressure = increment[KO];
      if (apiSelected || increment[KO] == 0.0) earthPressure = S.ILOAD == 1 ? double(0.6f) : 1.25;
      const double tanDelta = std::tan(delta / constants::DEGREES_PER_RADIAN);
      sandPart = {earthPressure * S.SIGLIMTOP[i] * tanDelta, earthPressure * S.SIGLIMBOT[i] * tanDelta};
      cap.FINC[i] = sandPart;
      plug[i] = sandPart;
      if (S.ICRIT == 1 && S.ZCRITSTRESS < 1e-5 && S.SIGVBOT[i] > criticalStress(english)) S.ZCRITSTRESS = S.ZBOT[i];
    }
    if (!sand) {
      const double su = increment[SU];
      const double adhesion = clayAdhesion(su, english) * su;
      if (silt)
        cap.FINC[i] = {sandPart.top + adhesion, sandPart.bottom + adhesion};
      else
        cap.FINC[i] = {adhesion, adhesion};
      plug[i] = {clayAdhesion(su, english) * increment[SUR], cap.FINC[i].top};
    }
  }
}

// USACE unit end bearing of every sand increment, ksf / kPa: q = Nq x sigma'v at the increment
// top and bottom, with Nq for its friction angle. Below the critical depth the stress is held at
// the limited stress of the first sand increment whose top lies deeper than 10 pile diameters +
// 1 ft (1 m) for phi <= 33, 15 diameters for 33 < phi <= 36, 20 diameters above (or the critical
// depth of options ICRIT 1 and 2); a given QMAX cuts the result.
void QUNITSTEP_USACE(Engine& engine) {
  RunState& S = engine.S;
  using namespace soil;
  const bool english = S.IUNIT == 1;
  const double diameter = S.ODW / constants::diameterPerLength(english);
  double depth10 = 10.0 * diameter + 1.0;
  double depth15 = 15.0 * diameter + 1.0;
  double depth20 = 20.0 * diameter + 1.0;
  // Order dependency: with option 1 the depth is the one that ran last of SOILSTRESS (every
  // increment; the pre-pass of each pass) and USACEMETHOD (sand and silt; USACE's own sequence).
  const double criticalDepth = S.ICRIT == 1 ? S.ZCRITSTRESS : S.CRITDEPTH;
  if (S.ICRIT > 0) depth10 = depth15 = depth20 = criticalDepth;
  // Option 1 without a depth where the stress reaches 3.5 ksf: no limiting stress.
  const bool limitsStress = !(S.ICRIT == 1 && criticalDepth < 1e-5);

  auto isSet = [](double stress) { return stress > 1e-5; };
  double limit10 = 0.0, limit15 = 0.0, limit20 = 0.0;  // SIGC10, SIGC15, SIGC20
  for (int i = 1; i <= S.NINC; ++i) {
    const SoilValues& increment = S.SOILI[i];
    if (increment[SOILTYPE] - 1.0 > 1e-6) continue;
    const double phi = increment[PHI];
    const double top = S.ZPEN[i];  // node depth at the top of the increment
    const double bearingFactor = NQUSACE(phi);
    if (limitsStress) {
      if (phi <= 33.0 && top > depth10 && !isSet(limit10)) limit10 = S.SIGLIMBOT[i];
      if (phi > 33.0 && top > depth15) {
        if (!isSet(limit15) && phi <= 36.0) limit15 = S.SIGLIMBOT[i];
        limit10 = limit15;
      }
      if (phi > 36.0 && top > depth20) {
        if (!isSet(limit20)) limit20 = S.SIGLIMBOT[i];
        limit10 = limit20;
      }
    }
    EndValues q{bearingFactor * S.SIGVTOP[i], bearingFactor * S.SIGVBOT[i]};
    if (isSet(limit10) && S.SIGVBOT[i] > limit10) q = {bearingFactor * limit10, bearingFactor * limit10};
    const double givenLimit = increment[QMAX];
    if (givenLimit != NOLIMIT && givenLimit > double(0.001f))
      q = {std::min(q.top, givenLimit), std::min(q.bottom, givenLimit)};
    S.CAP.QINC[i] = q;
  }
}

}  // namespace velto::engine
