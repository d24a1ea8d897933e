#pragma once
// Unit skin friction and unit end bearing of the four cone-based offshore methods (NGI, ICP/MTD,
// Fugro 2004, UWA) as plain functions of their soil and pile values. The method routines of the
// engine gather the values of an increment and call these; the tests call them directly.
//
// Units: stresses and cone resistances in ksf (English) or kPa (S.I.), with the matching
// atmospheric pressure pa; lengths near the pile tip in in or mm; angles in degrees.

#include "methods/MethodConstants.h"

namespace velto::engine::offshore {

using constants::DEGREES_PER_RADIAN;

// Atmospheric pressure of the skin-friction rules: 100/47.88 ksf (the kPa value converted with
// 47.88 Pa per lb/ft^2), or 100 kPa.
inline constexpr double PA_SKIN_KSF = double(2.0885546f);
// Atmospheric pressure of the end-bearing rules and the annulus step: 2.1168 ksf, or 100 kPa.
inline constexpr double PA_TIP_KSF = double(2.1168f);
inline constexpr double PA_KPA = 100.0;

// Interface friction of sand against steel, tan(phi - 5 degrees), phi in degrees.
double interfaceFriction(double phi);

// ---- NGI (Clausen, Aas and Karlsrud 2005)

// Relative density of sand from the cone resistance, Dr = 0.4 ln(qc / (22 sqrt(s pa))), without a
// floor; s is the effective vertical stress.
double ngiRelativeDensity(double qc, double stress, double pa);

// Factors of the NGI sand friction that do not depend on the stress.
struct NgiSandFactors {
  double tip;           // 1.0 open-ended, 1.6 closed-ended
  double load;          // 1.3 compression, 1.0 tension
  double material;      // 1.2 timber and precast concrete, 1.0 otherwise
  double densityFloor;  // least relative density: 0.200001 English, 0.20001 S.I.
};

// NGI unit skin friction of sand at effective vertical stress s and depth ratio z/L:
// f = (z/L) pa F_Dr F_sig F_tip F_load F_mat, F_Dr = 2.1 (Dr - 0.1)^1.7, F_sig = (s/pa)^0.25.
// Zero at zero stress (the ground surface).
double ngiSandSkinFriction(double qc, double stress, double pa, double depthRatio, const NgiSandFactors& factors);

// NGI unit end bearing of sand: 0.8 qc / (1 + Dr^2) closed-ended, 0.7 qc / (1 + 3 Dr^2) open-ended,
// with Dr unfloored; zero at zero stress.
double ngiSandEndBearing(double qc, double stress, double pa, bool closedEnded);

// Adhesion factor and minimum friction of the last clay increment that formed them; the NGI clay
// rule carries them to increments whose strength ratio forms neither (0 before the first).
struct NgiClayCarry {
  double alpha = 0.0;
  double minimum = 0.0;
};

struct NgiClayFriction {
  double shaft;      // unit skin friction of the increment (top and bottom)
  double plugInner;  // remolded friction on the inner wall (the plug copy's top value)
};

// NGI unit skin friction of clay from su, the remolded strength, the bottom effective stress
// s_b (> 0), the plasticity index in percent and the tip condition. psi = su / s_b:
// psi < 0.25: f = 0.08 (PI - 10)^0.3 s_b (PI at least 10); psi > 1: f = 0.5 psi^-0.3 su Ft;
// between: alpha from 0.32 (PI - 10)^0.3 at psi 0.25 to 0.5 psi^-0.3 at psi 1, f = alpha su Ft
// at least 0.06 (PI - 12)^0.33 s_b. Ft = 1 closed-ended, 0.8 + 0.2 sqrt(psi) open-ended.
NgiClayFriction ngiClaySkinFriction(double su, double remolded, double bottomStress, double plasticityIndex,
                                    bool openEnded, NgiClayCarry& carry);

// ---- ICP/MTD (Jardine et al. 2005)

// Interface friction angle of clay (degrees) against the plasticity index (percent), linear
// between PI = 0, 5, ..., 80 and held at the end values outside.
double DELTAPI(double plasticityIndex);

// Radial effective stress at failure of sand from the cone resistance, the vertical stress and the
// height above the tip: 0.029 qc (s/pa)^0.13 (h/R*)^-0.38, h/R* at least 8.
double icpRadialStress(double qc, double stress, double pa, double heightOverRadius);

// Dilation increase of the radial stress: G = qc / (0.0203 + 0.00125 eta - 1.216e-6 eta^2) with
// eta = qc / sqrt(pa s_b), and 2 G dr / (D/2); dr is the interface roughness (0.0007874 in or
// 0.02 mm) and D the outer diameter in the same unit.
double icpDilation(double qc, double bottomStress, double pa, double diameter, double roughness);

// ICP/MTD unit skin friction of sand: (s_rc + dsig) tan(phi - 5) in compression;
// (0.8 s_rc + dsig) tan(phi - 5) in tension, times 0.9 for an open-ended pile.
double icpSandSkinFriction(double radialStress, double dilation, double phi, bool tension, bool openEnded);

// Earth pressure coefficient of clay at failure:
// Kc = (2 - 0.625 log10(St)) YSR^0.42 (h/R*)^-0.2 with the sensitivity St = su / sur.
double icpClayEarthPressure(double sensitivity, double yieldStressRatio, double heightOverRadius);

// ICP/MTD unit end bearing of sand for an outer diameter in millimetres. Closed-ended:
// (1 - 0.5 log10(D/36)) qc; open-ended: (0.5 - 0.25 log10(D/36)) qc. Above 900 mm at least
// 0.3 qc (closed) or 0.15 qc (open); an open pile forced unplugged (IPLUG 2) takes qc.
double icpSandEndBearing(double qc, double diameter_mm, bool closedEnded, int iplug);

// Cone-based unit end bearing of clay shared by ICP/MTD, Fugro and UWA. Closed-ended or forced
// plugged (IPLUG 1): 1.3 qc drained, 0.8 qc undrained, halved when forced plugged. Open-ended and
// unplugged (IPLUG 2): 1.6 qc drained, 1.0 qc undrained. Open-ended with the plug computed
// (IPLUG 0): the bearing from the undrained strength, `strengthBearing` (9 su), stays.
double offshoreClayEndBearing(double qc, double strengthBearing, bool closedEnded, int iplug, int idrained);

// ---- Fugro 2004 (Kolk, Baaijens and Senders 2005)

// Fugro unit skin friction of sand at height ratio r = h/R*. Compression:
// 0.08 qc (s/pa)^0.05 r^-0.9, times r/4 for r <= 4; tension: 0.045 qc (s/pa)^0.15 max(r, 4)^-0.85.
double fugroSandSkinFriction(double qc, double stress, double pa, double heightRatio, bool tension);

// Fugro unit end bearing of sand: 8.5 pa sqrt(qc / pa) Ar^0.25, Ar = 1 - (Di/D)^2.
double fugroSandEndBearing(double qc, double pa, double areaRatio);

// ---- UWA (Lehane, Schneider and Xu 2005)

// Effective area ratio 1 - IFR (Di/D)^2 with the incremental filling ratio
// IFR = min(1, (Di / 1.5 m)^0.2); innerDiameter_m is Di in metres.
double uwaAreaRatio(double innerDiameter, double outerDiameter, double innerDiameter_m);

// UWA unit skin friction of sand: radial stress 0.03 qc Ar^0.3 max(h/D, 2)^-0.5 plus the dilation
// term 4 G dr / D with G = 185 qc qc1N^-0.75, qc1N = (qc/pa) / sqrt(max(s/pa, 1e-7)); times
// tan(phi - 5), times 0.75 in tension. h, D and dr in one length unit.
double uwaSandSkinFriction(double qc, double stress, double pa, double areaRatio, double heightOverDiameter,
                           double diameter, double roughness, double phi, bool tension);

// UWA unit end bearing of sand: (0.15 + 0.45 Ar) qc, at least 0.3 qc for a closed-ended or
// forced-plugged pile and at least 0.15 qc otherwise.
double uwaSandEndBearing(double qc, double areaRatio, bool plugged);

}  // namespace velto::engine::offshore
