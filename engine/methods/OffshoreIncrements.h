#pragma once
// Values of one increment that the four offshore methods share: which soil rule applies, the
// atmospheric pressures, the height of the increment above the pile tip and the limit of the
// sand end bearing.

#include "core/RunState.h"

namespace velto::engine {

class Engine;

// ICP/MTD unit skin friction of clay increment i, also the clay rule of Fugro and UWA.
EndValues ICPCLAY(Engine& engine, int i);
// Cone-based unit end bearing of clay increment i for ICP/MTD, Fugro and UWA.
double OFFCLAYTIP(Engine& engine, int i);

}  // namespace velto::engine

namespace velto::engine::offshore {

// The offshore skin-friction rules treat an increment as sand when SOILTYPE - 1 <= 0 (English)
// or <= 1e-6 (S.I.); the end-bearing step uses 1e-6 in both systems.
bool isSandForFriction(const RunState& S, int i);
bool isSandForEndBearing(const RunState& S, int i);

// Atmospheric pressure of the skin-friction and of the end-bearing rules, ksf / kPa.
double skinFrictionAtmosphere(const RunState& S);
double endBearingAtmosphere(const RunState& S);

// In per ft (English) or mm per m (S.I.): small lengths near the tip are in in / mm.
double smallLengthsPerLength(const RunState& S);

// Radial movement of the shaft interface that dilation imposes: 0.0007874 in (0.02 mm) or 0.02 mm.
double interfaceRoughness(const RunState& S);

// Inner diameter of the lower end as the cone-based rules see it, in / mm: 0 for a closed-ended
// pile, which displaces its full section whatever bore its section has, otherwise EIDW.
double coneMethodBore(const RunState& S);

// Whether the pile tip is open, as the offshore skin-friction rules test it (bore > 1e-5).
bool isOpenForFriction(const RunState& S);

// Height h of the top of increment i above the pile tip, in / mm, at least 1e-5. The top of
// increment i is the penetration node i, (i - 1) x DZ.
double heightAboveTip(const RunState& S, int i);

// Whether increment i lies along the pile or starts at its tip (the top of increment NPEN + 1).
bool reachesPile(const RunState& S, int i);

// A sand end bearing limited to the layer's maximum unit end bearing when the user gave one
// (QMAX not the no-limit marker and above 0.001).
double limitedSandEndBearing(const RunState& S, int i, double bearing);

// Offshore node friction: no tension factor and no maximum (the user's FMAX does not apply).
inline constexpr SideFrictionRule OFFSHORE_SIDE_RULE{false, false, false, false};

}  // namespace velto::engine::offshore
