// CONVERTUNITS, the one step between the input as read and the computation: it derives the
// working values that later steps read, each in a field of its own with its unit, so that no
// field read from the data file changes value or unit during a run.

#include "core/Engine.h"

namespace velto::engine {

// Sets the working pile values (embedded length, diameters, tip area, end section, and the
// diameters of the load-transfer analysis) and the working soil points SOILW with their no-limit
// marks and their depths adjusted to the increment, from the input as read.
void Engine::CONVERTUNITS() {
  using namespace soil;
  const bool english = S.IUNIT == 1;
  S.EMBED = S.TL - S.PSL;
  S.AREAK = S.AREA;
  S.TIPAREAW = english ? S.TIPAREA / 144.0 : S.TIPAREA;  // in^2 to ft^2
  // A noncircular pile works with the diameter of a circle of its perimeter, and no bore.
  const bool noncircular = S.PERIM > 1e-10;
  S.ODW = noncircular ? S.PERIM / double(3.1416f) : S.OD;
  S.IDW = noncircular ? 0.0 : S.ID;
  // Without an enhanced end section the end section is the whole pile with its own bore.
  const bool noEndSection = S.ESL < 1e-5;
  S.ESLW = noEndSection ? S.TL - 1e-7 : S.ESL;
  S.EIDW = noEndSection ? S.IDW : S.EID;
  // The load-transfer analysis measures lengths in inches (English) or metres (S.I.).
  S.ODTZ = english ? S.ODW : S.ODW / 1000.0;
  S.IDTZ = english ? S.IDW : S.IDW / 1000.0;

  for (int p = 1; p <= S.NSOIL; ++p) {
    SoilValues& point = S.SOILW[p];
    point = S.SOILPT[p];
    if (point[SOILTYPE] == 1.0) {  // sand: the blow count moves to the YSR slot
      point[YSR] = point[SUR];
      point[SUR] = 0.0;
    }
    if (english) {
      for (int c : {FMAX, QMAX, SU, SUR}) point[c] /= 1000.0;  // lb/ft^2 to ksf
      // English runs without the offshore switch have always taken QUSER / 1000 for the cone
      // resistance of the working tables: the default undrained strength SU = QC / 15 of
      // SOILSTRESS (and the cone value of an open lower end under the user-specified method)
      // come from it. The results keep that rule; the cone resistance as read stays in SOILPT.
      if (S.IOFFSH < 1) point[QC] = point[QUSER] / 1000.0;
    }
    S.NOFLIM[p] = point[FMAX] < 1e-10 ? 1 : 0;
    S.NOQLIM[p] = point[QMAX] < 1e-10 ? 1 : 0;
    if (S.NOFLIM[p] == 1) point[FMAX] = NOLIMIT;
    if (S.NOQLIM[p] == 1) point[QMAX] = NOLIMIT;
  }
  adjustThinLayers();
}

}  // namespace velto::engine
