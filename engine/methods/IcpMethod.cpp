// ICP/MTD method for offshore piles (Jardine, Chow, Overy and Standing 2005): unit skin friction of
// sand from the radial effective stress at failure, of clay from the earth pressure coefficient
// Kc and the interface friction angle; unit end bearing of sand from the cone resistance reduced
// for the pile diameter, and of clay from the cone resistance (shared with Fugro and UWA).

#include <algorithm>
#include <array>
#include <cmath>

#include "methods/OffshoreFormulas.h"
#include "methods/OffshoreIncrements.h"
#include "core/Engine.h"

namespace velto::engine::offshore {
namespace {

// Interface friction angle of clay (degrees) at plasticity indices 0, 5, ..., 80 percent.
constexpr std::array<float, 17> DELTA_AT_PI{34.0f, 32.0f, 29.0f, 27.0f, 24.5f, 22.5f, 20.0f, 18.5f, 17.0f,
                                            15.2f, 14.7f, 13.0f, 12.3f, 11.5f, 10.0f, 9.2f,  8.5f};
constexpr double PI_STEP = 5.0;

}  // namespace

double interfaceFriction(double phi) { return std::tan((phi - 5.0) / DEGREES_PER_RADIAN); }

double DELTAPI(double plasticityIndex) {
  if (plasticityIndex <= 0.0) return double(DELTA_AT_PI.front());
  for (size_t j = 1; j < DELTA_AT_PI.size(); ++j) {
    const double index = PI_STEP * double(j);
    if (plasticityIndex <= index) {
      const double upper = double(DELTA_AT_PI[j]);
      const double lower = double(DELTA_AT_PI[j - 1]);
      return upper - (upper - lower) * (index - plasticityIndex) / PI_STEP;
    }
  }
  return double(DELTA_AT_PI.back());
}

double icpRadialStress(double qc, double stress, double pa, double heightOverRadius) {
  const double ratio = std::max(heightOverRadius, 8.0);
  return double(0.029f) * qc * std::pow(stress / pa, double(0.13f)) * std::pow(ratio, -double(0.38f));
}

double icpDilation(double qc, double bottomStress, double pa, double diameter, double roughness) {
  const double eta = qc / std::sqrt(pa * bottomStress);
  const double shearModulus = qc / (double(0.0203f) + double(0.00125f) * eta - double(1.216e-6f) * eta * eta);
  return 2.0 * shearModulus * roughness / (diameter / 2.0);
}

double icpSandSkinFriction(double radialStress, double dilation, double phi, bool tension, bool openEnded) {
  if (!tension) return (radialStress + dilation) * interfaceFriction(phi);
  const double friction = (double(0.8f) * radialStress + dilation) * interfaceFriction(phi);
  return openEnded ? friction * double(0.9f) : friction;
}

double icpClayEarthPressure(double sensitivity, double yieldStressRatio, double heightOverRadius) {
  return (2.0 - 0.625 * std::log10(sensitivity)) * std::pow(yieldStressRatio, double(0.42f)) *
         std::pow(heightOverRadius, -double(0.2f));
}

double icpSandEndBearing(double qc, double diameter_mm, bool closedEnded, int iplug) {
  if (closedEnded) {
    double bearing = (1.0 - 0.5 * std::log10(diameter_mm / 36.0)) * qc;
    if (diameter_mm > 900.0) bearing = std::max(bearing, double(0.3f) * qc);
    return bearing;
  }
  double bearing = (0.5 - 0.25 * std::log10(diameter_mm / 36.0)) * qc;
  if (diameter_mm > 900.0) bearing = std::max(bearing, double(0.15f) * qc);
  if (iplug == 2) bearing = qc;
  return bearing;
}

double offshoreClayEndBearing(double qc, double strengthBearing, bool closedEnded, int iplug, int idrained) {
  const bool drained = idrained == 1;
  if (closedEnded || iplug == 1) {
    if (iplug == 1) return (drained ? double(0.65f) : double(0.4f)) * qc;
    return (drained ? double(1.3f) : double(0.8f)) * qc;
  }
  if (iplug == 2) return (drained ? double(1.6f) : 1.0) * qc;
  return strengthBearing;
}

}  // namespace velto::engine::offshore

namespace velto::engine {

using namespace offshore;

namespace {

// Lines that the clay rule writes into the report before the method's capacity table.
constexpr const char* NO_PLASTICITY_INDEX = " ERROR - NO DATA FOUND FOR PLASTIC INDEX.";
constexpr const char* NO_SENSITIVITY = " ERROR - NO DATA FOUND FOR REMOLDED SHEAR STRENGTH.";
constexpr const char* TOO_CLOSE_TO_TIP = " WARNING - h/R SHOULD BE GREATER THAN 8.";

// Equivalent radius R* of the steel annulus, sqrt((D^2 - Di^2) / 4), in / mm.
double equivalentRadius(const RunState& S) {
  const double bore = coneMethodBore(S);
  return std::sqrt((S.ODW * S.ODW - bore * bore) / 4.0);
}

}  // namespace

// ICP/MTD unit skin friction of clay increment i (top and bottom): 0.8 Kc s'v tan(delta), with
// delta read from the plasticity index and Kc from the sensitivity, the yield stress ratio and
// h/R* (at least 8). Writes its error and warning lines into the report.
EndValues ICPCLAY(Engine& engine, int i) {
  RunState& S = engine.S;
  const SoilValues& soilValues = S.SOILI[i];
  if (S.IUNIT != 1) S.SIGVBOT[i] = std::max(S.SIGVBOT[i], 1e-10);
  const double plasticityIndex = soilValues[soil::PI];
  if (plasticityIndex < 0.0) engine.reportWarning({NO_PLASTICITY_INDEX});
  const double delta = DELTAPI(plasticityIndex);
  double heightOverRadius = heightAboveTip(S, i) / equivalentRadius(S);
  if (heightOverRadius < 8.0) {
    // Increments below the tip do not bear on the pile and are not reported.
    if (reachesPile(S, i)) engine.reportWarning({TOO_CLOSE_TO_TIP});
    heightOverRadius = 8.0;
  }
  // Without an intact and a remolded strength the sensitivity cannot be formed; the clay is
  // then taken as insensitive (St = 1) instead of carrying an infinite coefficient.
  double sensitivity = 1.0;
  if (soilValues[soil::SU] > 0.0 && soilValues[soil::SUR] > 0.0)
    sensitivity = soilValues[soil::SU] / soilValues[soil::SUR];
  else
    engine.reportWarning({NO_SENSITIVITY});
  const double pressure = icpClayEarthPressure(sensitivity, soilValues[soil::YSR], heightOverRadius);
  const double friction = double(0.8f) * pressure * std::tan(delta / DEGREES_PER_RADIAN);
  return {friction * S.SIGVTOP[i], friction * S.SIGVBOT[i]};
}

// ICP/MTD unit skin friction of every increment into FINC and PLUG[ICP]. Its side friction rule
// has no tension factor or maximum.
void ICPMETHOD(Engine& engine) {
  RunState& S = engine.S;
  const double pa = skinFrictionAtmosphere(S);
  const double radius = equivalentRadius(S);
  const bool tension = S.ILOAD == 1;
  const bool open = isOpenForFriction(S);
  for (int i = 1; i <= S.NINC; ++i) {
    EndValues friction;
    if (isSandForFriction(S, i)) {
      const double qc = engine.QCINC(i, Engine::ConeStep::skinFriction);
      const double heightOverRadius = heightAboveTip(S, i) / radius;
      const double phi = S.SOILI[i][soil::PHI];
      const double dilation = icpDilation(qc, S.SIGVBOT[i], pa, S.ODW, interfaceRoughness(S));
      friction.top =
          icpSandSkinFriction(icpRadialStress(qc, S.SIGVTOP[i], pa, heightOverRadius), dilation, phi, tension, open);
      friction.bottom =
          icpSandSkinFriction(icpRadialStress(qc, S.SIGVBOT[i], pa, heightOverRadius), dilation, phi, tension, open);
    } else {
      friction = ICPCLAY(engine, i);
    }
    S.CAP.FINC[i] = friction;
    S.CAP.PLUG[imeth::ICP][i] = friction;
  }
}

// ICP/MTD unit end bearing of the sand increments from the cone resistance and the diameter.
void QUNITSTEP_ICP(Engine& engine) {
  RunState& S = engine.S;
  const double diameter_mm = S.IUNIT == 1 ? S.ODW * double(25.4f) : S.ODW;
  const bool closed = coneMethodBore(S) < 1e-4;
  for (int i = 1; i <= S.NINC; ++i) {
    if (!isSandForEndBearing(S, i)) continue;
    const double bearing =
        icpSandEndBearing(engine.QCINC(i, Engine::ConeStep::endBearing), diameter_mm, closed, S.IPLUG);
    const double limited = limitedSandEndBearing(S, i, bearing);
    S.CAP.QINC[i] = {limited, limited};
  }
}

// Cone-based unit end bearing of clay increment i for ICP/MTD, Fugro and UWA (9 SU when the plug
// of an open pile is left to the program).
double OFFCLAYTIP(Engine& engine, int i) {
  const RunState& S = engine.S;
  const double strengthBearing = 9.0 * S.SOILI[i][soil::SU];
  return offshoreClayEndBearing(engine.QCINC(i, Engine::ConeStep::endBearing), strengthBearing,
                                coneMethodBore(S) < 1e-6, S.IPLUG, S.IDRAINED);
}

}  // namespace velto::engine
