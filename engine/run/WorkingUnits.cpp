// CONVERTUNITS, the one step between the input as read and the computation: it derives the
// working values that later steps read, each in a field of its own with its unit, so that no
// field read from the data file changes value or unit during a run.

#include "run/Engine.h"

namespace velto::engine {

// Sets the embedded length EMBED and the diameters ODTZ and IDTZ of the load-transfer analysis
// from the pile data as read.
void Engine::CONVERTUNITS() {
    const bool english = S.IUNIT == 1;
    S.EMBED = S.TL - S.PSL;
    // The load-transfer analysis measures lengths in inches (English) or metres (S.I.).
    S.ODTZ = english ? S.OD : S.OD / 1000.0;
    S.IDTZ = english ? S.ID : S.ID / 1000.0;
}

} // namespace velto::engine
