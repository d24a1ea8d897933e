#pragma once
// Capacity tables of the methods: the unit friction tables of the increments, the working rows of
// the common capacity steps (unit end bearing, annulus force, soil plug, tip at the nodes) and the
// per-method results at the penetration nodes that the report, the plot data file and the
// load-settlement input read.

#include <array>
#include <cstddef>
#include <cstdint>

#include "velto/Methods.h"
#include "core/OneBased.h"

namespace velto::engine {

inline constexpr int CAP_METHODS = METHOD_COUNT;  // method index IMETH 1..CAP_METHODS
inline constexpr int CAP_NODES = 501;             // penetration nodes
inline constexpr int CAP_INCREMENTS = 501;        // increment rows (500 and the spare row below the deepest node)

// A value at the top and at the bottom of one increment.
struct EndValues {
  double top = 0.0;
  double bottom = 0.0;
};

// One top/bottom pair per increment i (1..NINC; slot 0 unused).
using IncrementPairs = OneBased<EndValues, CAP_INCREMENTS>;
// One value per penetration node k (1..NPEN+1; slot 0 unused).
using NodeRow = OneBased<double, CAP_NODES>;
// One value per method index IMETH (1..CAP_METHODS; slot 0 unused).
template <typename T>
using PerMethod = OneBased<T, CAP_METHODS>;
template <typename T>
using MethodRows = PerMethod<OneBased<T, CAP_NODES>>;

// The method indices (imeth::FHWA, ...) and the index/code conversions of velto/Methods.h.
namespace imeth = velto::imeth;
using velto::methodCode;
using velto::methodIndex;

// Row of the increment below node k, whose limits and factors the node takes. A tip node at the
// bottom of the increment table (the embedded length within one increment of the deepest soil)
// takes the deepest increment's values instead of the empty row below it.
constexpr int incrementBelowNode(int k, int NINC) { return k <= NINC ? k : NINC; }

// How a method turns its increment friction into node friction and side capacity.
struct SideFrictionRule {
  // Node friction times TENSFAC under tension (API RP 2A, FHWA, USACE; not the offshore methods).
  bool tensionFactor = true;
  // Node maximum FMAX of the increment below the node: limits FNODELIM and caps the increment
  // force by the average maximum of its two nodes. The offshore methods have no maximum.
  bool limited = true;
  // FHWA and USACE: from node 2 on, the tension factor is applied in the accumulation loop and
  // FNODE itself is lowered to the maximum after its increment force was formed.
  bool clampNode = false;
  // FHWA: the perimeter at node k is that of the tapered section, pi x (D - 2 (PSL + z) tan(taper)).
  bool taperedPerimeter = false;
};

struct CapacityState {
  // ---- Unit skin friction per increment, ksf / kPa (top and bottom of each increment).
  IncrementPairs FINC{};  // of the current method, written by its routine
  // Plug copy of each method's increment friction, for the friction on the inner wall; for clay
  // the top value is the remolded one in API RP 2A, FHWA, USACE and NGI. Kept from pass to pass:
  // the pre-pass of the second pass reads the FHWA and USACE copies of the first.
  PerMethod<IncrementPairs> PLUG{};

  // ---- Working rows of the capacity steps, per increment (top and bottom).
  IncrementPairs QINC{};   // unit end bearing of the current method, ksf / kPa
  IncrementPairs QANN{};   // end-bearing force on the annulus (or the given tip area), kips / kN
  IncrementPairs PLUGF{};  // friction force on the inner wall from the surface down, kips / kN
  IncrementPairs QUNPL{};  // unplugged resistance QANN + PLUGF, kips / kN
  IncrementPairs QFULL{};  // end-bearing force on the full tip section, kips / kN

  // ---- Working rows of the current method, per penetration node k.
  NodeRow FNODE{};     // unit skin friction at the node, ksf / kPa
  NodeRow FNODELIM{};  // the same limited to the node maximum
  NodeRow QSIDE{};     // cumulative side capacity with the side factors, kips / kN
  NodeRow QTIPU{};     // unplugged tip resistance, kips / kN
  NodeRow QTIPAVG{};   // full-section tip force averaged over three diameters, kips / kN
  NodeRow QTIP{};      // tip value of the current method (self weight under tension)
  NodeRow WSELF{};     // self weight of the pile above the node under tension, kips / kN

  // ---- Results per method index and node k (1..NPEN+1), as printed and plotted.
  MethodRows<double> SKIN{};      // accumulated skin friction, kips / kN
  MethodRows<double> TIP{};       // tip value times RFTIP: end bearing, or self weight under tension
  MethodRows<double> TIPRAW{};    // tip value before RFTIP (the load-settlement input)
  MethodRows<double> TOTAL{};     // ultimate capacity
  MethodRows<double> FUNIT{};     // unit skin friction at the node depth, ksf / kPa
  MethodRows<int32_t> TIPFLAG{};  // 2 when the plug's inner friction governs the tip, else 1
  MethodRows<double> QSIDETZ{};   // cumulative side capacity for load transfer, written by the method
                                  // routine (unfactored, or with the side factors when IREDUCE = 1)
  PerMethod<bool> COMPUTED{};     // the method's rows hold results of this run
};

}  // namespace velto::engine
