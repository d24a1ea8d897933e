#pragma once
// Parts of the FHWA method that other steps and the tests read on their own.

#include "core/RunState.h"

namespace velto::engine {

// Displaced volume V (ft^3 per ft of pile, in both unit systems) of sand increment i for the
// Nordlund charts.
double fhwaDisplacedVolume(const RunState& S, int i);

}  // namespace velto::engine
