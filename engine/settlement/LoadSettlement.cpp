// The load-settlement analysis of the pile head from the load-transfer method's capacities.

#include "run/Engine.h"

namespace velto::engine {

void Engine::runLoadSettlement() {}

} // namespace velto::engine
