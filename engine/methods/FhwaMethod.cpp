// FHWA method: unit skin friction of sand by Nordlund's method, of clay and silt by Tomlinson's
// adhesion method, and the unit end bearing of sand by the alpha_t Nq' rule with its limit. The
// only method that honours the taper of a pile in its friction and perimeter.
// Source: the FHWA design manual for driven pile foundations (Nordlund's and Tomlinson's methods).

#include "methods/FhwaMethod.h"

#include <algorithm>
#include <cmath>

#include "methods/FhwaCharts.h"
#include "methods/MethodConstants.h"
#include "core/Engine.h"

namespace velto::engine {

// Displaced volume V (ft^3 per ft of pile) of sand increment i for the Nordlund charts: the steel
// or given tip section, the full section where the pre-pass found the tip plugged, the closed
// enhanced end section (tapered at the increment bottom), or the given tip area of an H-pile.
double fhwaDisplacedVolume(const RunState& S, int i) {
  using namespace constants;
  const bool english = S.IUNIT == 1;
  const double squareArea = areaPerSquareLength(english);
  const double fullSection = english ? double(3.14159f) / 4.0 * S.ODW * S.ODW / squareArea
                                     : double(3.1416f) / 4.0 * S.ODW * S.ODW / squareArea;
  const double steelSection = PI / 4.0 * (S.ODW * S.ODW - S.IDW * S.IDW) / squareArea;

  double volume = S.TIPAREAW <= 1e-6 ? steelSection : S.TIPAREAW;
  // Order dependency: the tip flags read here are those that the capacity pre-pass
  // (runCapacityPrePass) left at node i, the top of increment i, for the FHWA index; this
  // routine runs before the FHWA capacity sequence of its own pass. Below the deepest
  // penetration node no flag was set (0), and the steel or given section holds.
  const int32_t tipFlag = S.CAP.TIPFLAG[imeth::FHWA][i];
  if (tipFlag == 1) volume = fullSection;
  if (tipFlag == 2 && english) volume = steelSection;
  if (S.ESLW > double(0.001f) && S.EIDW < 1e-5) {
    volume = double(3.1416f) / 4.0 * S.ODW * S.ODW / squareArea;
    if (S.TAPER > 0.0) {
      const double diameter = S.ODW / diameterPerLength(english);
      const double taperTan = std::tan(S.TAPER * RADIANS_PER_DEGREE_TAPER);
      const double bottomDiameter = diameter - 2.0 * (S.PSL + S.ZBOT[i]) * taperTan;
      volume = PI / 4.0 * bottomDiameter * bottomDiameter;
    }
  }
  if (S.IPILE == 6 && S.TIPAREAW > 1e-6) volume = S.TIPAREAW;
  if (!english) volume /= double(0.0929f);  // m^2 to ft^2: the charts are read in ft^3/ft
  return volume;
}

namespace {

// Adhesion graph that the clay increments use until the next sand increment.
enum AdhesionCase : int {
  sandOverClay = 1,    // Tomlinson graph A
  softOverClay = 2,    // graph B
  stiffClay = 3,       // graph C
  notDetermined = 10,  // after sand, or at the start of the profile
};

// Undrained strength in ksf, the unit of the adhesion graphs (S.I. runs hold kPa).
double strength_ksf(double su, bool english) { return english ? su : su / double(47.88f); }

// Nordlund unit skin friction of sand increment i at its top and bottom, ksf / kPa:
// f = K-delta x CF x sigma'v x sin(delta + w) / cos(w), with delta = (delta/phi) x phi from the
// displaced volume and pile type, K-delta interpolated in phi between the 25, 30, 35 and 40
// degree charts at the taper angle w and the displaced volume, and CF the correction for delta
// differing from phi.
EndValues sandFriction(const RunState& S, int i) {
  const double phi = S.SOILI[i][soil::PHI];
  const double taper = S.TAPER;
  const double volume = fhwaDisplacedVolume(S, i);
  const double ratio = DRATIO(volume, S.IPILE);
  const double delta = ratio * phi;
  const double correction = CFCHART(ratio, phi);

  const double k25 = KD25(taper, volume), k30 = KD30(taper, volume), k35 = KD35(taper, volume),
               k40 = KD40(taper, volume);
  double kDelta = k40;
  if (phi < 25.0)
    kDelta = k25;
  else if (phi < 30.0)
    kDelta = k25 + (phi - 25.0) * (k30 - k25) / 5.0;
  else if (phi < 35.0)
    kDelta = k30 + (phi - 30.0) * (k35 - k30) / 5.0;
  else if (phi < 40.0)
    kDelta = k35 + (phi - 35.0) * (k40 - k35) / 5.0;

  const double toRadians = constants::DEGREES_PER_RADIAN;
  const double factor = std::sin((delta + taper) / toRadians) * correction / std::cos(taper / toRadians);
  return {kDelta * S.SIGVTOP[i] * factor, kDelta * S.SIGVBOT[i] * factor};
}

// Tomlinson's L/D of clay or silt increment i: the soil layer holding the increment bottom, plus
// the accumulated clay length LCLAY, over the layer's mean (tapered) diameter. LCLAY grows by a
// layer's whole thickness at every increment whose bottom lies within 0.95 of that layer's bottom.
double clayLengthRatio(const RunState& S, int i, double& clayLength, double& layerBottom) {
  const bool english = S.IUNIT == 1;
  const double incrementBottom = S.ZBOT[i];
  double layerTop = -0.1;  // no layer holds the increment bottom
  for (int p = 1; p < S.NSOIL; ++p) {
    const double top = S.SOILW[p][soil::DEPTH];
    const double bottom = S.SOILW[p + 1][soil::DEPTH];
    if (!(top < incrementBottom && incrementBottom <= bottom)) continue;
    layerTop = top;
    layerBottom = bottom;
    if (std::abs(bottom - incrementBottom) < double(0.95f)) clayLength += bottom - top;
  }
  const double diameter = S.ODW / constants::diameterPerLength(english);
  const double taperTan = std::tan(S.TAPER * constants::RADIANS_PER_DEGREE_TAPER);
  const double meanDiameter =
      ((diameter - 2.0 * (S.PSL + layerTop) * taperTan) + (diameter - 2.0 * (S.PSL + layerBottom) * taperTan)) / 2.0;
  const double embeddedBottom = std::min(layerBottom, S.EMBED);
  return (embeddedBottom + clayLength - layerTop) / meanDiameter;
}

}  // namespace

// FHWA unit skin friction FINC of every increment and its plug copy PLUG[FHWA] (for clay and
// silt the remolded alpha x SUR on top); its side friction rule takes the tapered perimeter and
// the tension factor.
void FHWAMETHOD(Engine& engine) {
  RunState& S = engine.S;
  using namespace soil;
  const bool english = S.IUNIT == 1;
  auto& cap = S.CAP;
  auto& plug = cap.PLUG[imeth::FHWA];

  int adhesionCase = notDetermined;
  double alpha = 0.0;        // the last adhesion factor; a clay increment without a case keeps it
  double clayLength = 0.0;   // LCLAY, never reset during the routine
  double layerBottom = 0.0;  // bottom of the layer holding the last clay increment
  for (int i = 1; i <= S.NINC; ++i) {
    const SoilValues& increment = S.SOILI[i];
    if (increment[SOILTYPE] - 1.0 <= 0.0) {
      const EndValues friction = sandFriction(S, i);
      cap.FINC[i] = friction;
      plug[i] = friction;
      adhesionCase = notDetermined;
      continue;
    }

    const double lengthRatio = clayLengthRatio(S, i, clayLength, layerBottom);
    if (adhesionCase == notDetermined && S.NINC > 2 && i > 1) {
      const SoilValues& above = S.SOILI[i - 1];
      if (above[SOILTYPE] - 1.0 < 1e-10)
        adhesionCase = sandOverClay;
      else
        adhesionCase = strength_ksf(above[SU], english) < double(0.8f) ? softOverClay : stiffClay;
    }
    if (increment[IADH] > 1e-6) adhesionCase = static_cast<int>(increment[IADH]);
    const double su_ksf = strength_ksf(increment[SU], english);
    if (adhesionCase == sandOverClay)
      alpha = ADHESIONA(su_ksf, lengthRatio);
    else if (adhesionCase == softOverClay)
      alpha = ADHESIONB(su_ksf, lengthRatio);
    else if (adhesionCase == stiffClay)
      alpha = ADHESIONC(su_ksf, lengthRatio);

    cap.FINC[i] = {alpha * increment[SU], alpha * increment[SU]};
    plug[i] = {alpha * increment[SUR], alpha * increment[SU]};
  }
}

// FHWA unit end bearing of every sand increment, ksf / kPa: q = alpha_t x Nq' x sigma'v (the
// unlimited effective stress) at the increment top and bottom, with alpha_t read at the pile's
// L/D, cut to the limiting unit end bearing 2 x qL (qL in tons/ft^2) or to QMAX when smaller.
void QUNITSTEP_FHWA(Engine& engine) {
  RunState& S = engine.S;
  using namespace soil;
  const bool english = S.IUNIT == 1;
  const double lengthRatio = S.EMBED / (S.ODW / constants::diameterPerLength(english));
  for (int i = 1; i <= S.NINC; ++i) {
    const SoilValues& increment = S.SOILI[i];
    if (increment[SOILTYPE] - 1.0 > 1e-6) continue;
    const double phi = increment[PHI];
    const double bearingFactor = ALPHAT(phi, lengthRatio) * NQPRIME(phi);
    double limit = english ? 2.0 * QLCHART(phi) : 2.0 * double(47.88f) * QLCHART(phi);
    if (increment[QMAX] < limit) limit = increment[QMAX];
    S.CAP.QINC[i] = {std::min(bearingFactor * S.SIGVTOP[i], limit), std::min(bearingFactor * S.SIGVBOT[i], limit)};
  }
}

}  // namespace velto::engine
