#pragma once
// Load-settlement input, the t-z and Q-w curves and the results of the load-settlement sweep.
// Everything after the input rows is in the working units of the load-transfer analysis:
// English lb, in, lb/in^2; S.I. kN, m, kPa.

#include <array>
#include <cstdint>

#include "core/OneBased.h"

namespace velto::engine {

// t-z curves of the load-settlement analysis: three per soil layer for the 40 layers the data
// file allows, and three on the stick-up.
inline constexpr int MAXCURVE = 3 * 40 + 3;
inline constexpr int MAXCURVESLOTS = MAXCURVE;  // curve slots: also one per t-z print depth (at most 100)
inline constexpr int CURVEPOINTS = 10;          // points of every t-z and Q-w curve
inline constexpr int MAXSTIFFROWS = 100;        // rows of the axial-stiffness table
inline constexpr int TIPMOVES = 9;              // assumed tip movements of the load-settlement curve

// The t-z curves that act at one depth of the shaft: t is taken on curve `upper` and, when
// `lower` differs, interpolated linearly towards curve `lower`, `offset` below the upper curve
// over the `span` between the two; none act above the zero-friction length or without curves.
struct CurveBracket {
  bool acting = false;
  int32_t upper = 0;
  int32_t lower = 0;
  double offset = 0;
  double span = 0;
};

struct SettlementState {
  // Input from the load-transfer method, per penetration node k (kips / kN).
  OneBased<double, 501> SKINPEN{};  // cumulative side capacity for load transfer
  OneBased<double, 501> ENDPEN{};   // tip value without the end-bearing factor

  // t-z curve set, curves 1..NCURVE from the pile head down (slot 0 unused).
  int32_t NCURVE = 0;
  OneBased<double, MAXCURVESLOTS> ZCURVE{};      // depth below the pile head
  OneBased<int32_t, MAXCURVESLOTS> CURVETYPE{};  // 1 sand-type, 2 clay-type
  OneBased<double, MAXCURVESLOTS> PHICURVE{};    // friction angle, degrees
  OneBased<double, MAXCURVESLOTS> TMAXC{};       // maximum unit side load transfer
  OneBased<int32_t, MAXCURVESLOTS> NPTC{};       // number of points (10)
  OneBased<int32_t, MAXCURVESLOTS> CURVENO{};    // running number of the curve
  // Points k = 1..10 of curve j: TZT[j][k] unit load transfer, TZZ[j][k] pile movement.
  OneBased<OneBased<double, CURVEPOINTS>, MAXCURVESLOTS> TZT{}, TZZ{};

  // t-z print depths: 1 when the depth lies inside the soil profile.
  OneBased<int32_t, MAXCURVESLOTS> INSOIL{};

  // Tip load-movement (Q-w) curve, points 1..10, and the maximum tip load.
  OneBased<double, CURVEPOINTS> QWLOAD{}, QWMOVE{};
  double QTIPMAX = 0;

  // Pile elements and axial stiffness.
  double LHEAD = 0;                         // pile head to tip
  int32_t NELEM = 0;                        // number of elements (the printed capacity rows)
  double HELEM = 0;                         // element length
  int32_t NSECAE = 0;                       // rows of the stiffness table (2 for a uniform pile: head and tip)
  OneBased<double, MAXSTIFFROWS> ZSECAE{};  // distance below the pile head
  OneBased<double, MAXSTIFFROWS> AESECT{};  // axial stiffness AE (lb / kN)
  double TOLMOVE = 0;                       // convergence tolerance of an element's mid-movement

  // Load-settlement curve, one point per assumed tip movement.
  OneBased<double, TIPMOVES> TIPMOVE{}, TIPLOAD{}, TOPLOAD{}, TOPMOVE{};
  bool ITERWARNED = false;  // the iteration-cap warning was written in this run
};

}  // namespace velto::engine
