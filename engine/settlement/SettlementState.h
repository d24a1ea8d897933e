#pragma once
// Load-settlement input and working tables.

#include <array>

namespace velto::engine {

struct SettlementState {
    // Input from the load-transfer method, per penetration node k (kips / kN).
    std::array<double, 502> SKINPEN{}; // cumulative side capacity for load transfer
    std::array<double, 502> ENDPEN{};  // tip value without the end-bearing factor
};

} // namespace velto::engine
