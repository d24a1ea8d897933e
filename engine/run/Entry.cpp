// The exported entry points. The library keeps one engine object and clears its run state at
// every call, so it may stay loaded between runs.

#include "velto/IVELTO.h"

#include <memory>

#include "run/Engine.h"

namespace {

velto::engine::Engine& libraryEngine() {
    static const auto engine = std::make_unique<velto::engine::Engine>();
    return *engine;
}

} // namespace

extern "C" int32_t IVELTO(int32_t /*request*/) { return libraryEngine().run(); }

extern "C" int32_t _IVELTO(int32_t request) { return IVELTO(request); }
