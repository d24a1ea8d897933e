#include "RunSummary.h"

namespace velto::cli {

std::string capacitySummary(const engine::Engine& /*engine*/) { return {}; }

} // namespace velto::cli
