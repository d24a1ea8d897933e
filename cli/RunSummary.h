#pragma once
// The short summary that `velto run` prints after a finished analysis.

#include <string>

#include "velto/Analysis.h"

namespace velto::cli {

// Lines with the skin friction, tip value and ultimate capacity at the pile tip of every
// capacity method the project asks for; empty when none was computed.
std::string capacitySummary(const AnalysisResult& result);

}  // namespace velto::cli
