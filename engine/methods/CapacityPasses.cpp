// The capacity methods of the two passes and their common capacity steps.

#include "run/Engine.h"

namespace velto::engine {

void Engine::runCapacityPrePass() {}

void Engine::runUserSpecifiedMethod() { S.USERDONE = true; }

void Engine::runPassOneMethods() {}

void Engine::runPassTwoMethods() {}

} // namespace velto::engine
