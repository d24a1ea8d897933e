// The exported entry points. The library keeps one engine object and clears its run state at
// every call, so it may stay loaded between runs.

#include "velto/IVELTO.h"

#include <memory>

#include "core/Engine.h"

namespace {

velto::engine::Engine& libraryEngine() {
  static const auto engine = std::make_unique<velto::engine::Engine>();
  return *engine;
}

}  // namespace

// No exception crosses the library boundary: the caller may be a program that cannot catch it.
extern "C" int32_t IVELTO(int32_t /*request*/) {
  try {
    return libraryEngine().run();
  } catch (...) {
    return 2;
  }
}

extern "C" int32_t _IVELTO(int32_t request) { return IVELTO(request); }
