#pragma once
// Capacity tables of the methods: the working rows of the common capacity steps and the
// per-method results at the penetration nodes that the report, the plot data file and the
// load-settlement input read.

#include <array>
#include <cstdint>

namespace velto::engine {

inline constexpr int CAP_METHODS = 9; // method index IMETH 1..9
inline constexpr int CAP_NODES = 501;

template <typename T> using MethodRows = std::array<std::array<T, CAP_NODES + 1>, CAP_METHODS + 1>;

struct CapacityState {
    // Results per method index and node k (1..NPEN+1).
    MethodRows<double> SKIN{};    // accumulated skin friction, kips / kN
    MethodRows<double> TIP{};     // tip value: end bearing, or self weight under tension
    MethodRows<double> TOTAL{};   // ultimate capacity
    MethodRows<double> FUNIT{};   // unit skin friction at the node depth, ksf / kPa
    MethodRows<int32_t> TIPFLAG{}; // 2 when the plug's inner friction governs the tip
    MethodRows<double> QSIDETZ{}; // cumulative side capacity handed to the load transfer
};

} // namespace velto::engine
