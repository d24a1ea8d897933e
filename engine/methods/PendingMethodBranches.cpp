// Empty method routines and end-bearing branches of the methods not built yet, so that the
// capacity passes run end to end. Whoever builds a method defines these in the method's own file
// and deletes the stubs here (a small edit; the file goes when it is empty).

#include "run/Engine.h"

namespace velto::engine {

// FHWA and USACE (issue 4).
void Engine::FHWAMETHOD() {}
void Engine::USACEMETHOD() {}
void Engine::QUNITSTEP_FHWA() {}
void Engine::QUNITSTEP_USACE() {}

} // namespace velto::engine
