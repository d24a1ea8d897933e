// The increment table: the soil profile cut into slices of thickness DZ, each holding the soil
// values interpolated at its mid-depth.

#include "core/Engine.h"

namespace velto::engine {

// Moves the working soil-point depths so that no layer is thinner than one increment: a layer
// thinner than half an increment vanishes, a thicker one below a whole increment is widened to one
// increment.
void Engine::adjustThinLayers() {
  for (int p = 1; p <= S.NSOIL - 1; ++p) {
    const double above = S.SOILW[p][soil::DEPTH];
    double& below = S.SOILW[p + 1][soil::DEPTH];
    const double thickness = below - above;
    if (thickness < 0.5 * S.DZ)
      below = above;
    else if (thickness < S.DZ)
      below = above + S.DZ;
  }
}

// Fills the increment table from the soil points for increments 1..NINC: the depths ZTOP and ZBOT
// and the thickness DZINC of each increment, its soil values, and the node depths ZPEN. Every
// other routine reads this geometry and builds none of its own.
void Engine::SOILINC() {
  using namespace soil;
  const bool english = S.IUNIT == 1;
  int j = 1;  // upper point of the bracketing pair; only moves down
  double top = 0.0;
  for (int i = 1; i <= S.NINC; ++i) {
    S.ZTOP[i] = top;
    S.ZBOT[i] = top + S.DZ;
    S.DZINC[i] = S.ZBOT[i] - S.ZTOP[i];
    // The last pair also serves any depth below the deepest point.
    while (j + 1 < S.NSOIL && S.SOILW[j + 1][DEPTH] - S.ZTOP[i] <= 1e-6) ++j;
    const SoilValues& upper = S.SOILW[j];
    const SoilValues& lower = S.SOILW[j + 1];
    const double span = lower[DEPTH] - upper[DEPTH];
    const double midDepth = S.ZTOP[i] + 0.5 * S.DZ;
    SoilValues& increment = S.SOILI[i];
    increment[DEPTH] = 0.0;
    increment[SOILTYPE] = upper[SOILTYPE];
    for (int c = KO; c < COUNT; ++c) {
      const double slope = span > 0.0 ? (lower[c] - upper[c]) / span : 0.0;
      const double value = upper[c] + slope * (midDepth - upper[DEPTH]);
      // English user values: lb/ft^2 at the points, ksf times the tension factor here.
      const bool userValue = c == FUSER || c == QUSER;
      increment[c] = english && userValue ? S.TENSFAC * value / 1000.0 : value;
    }
    top = S.ZBOT[i];
  }
  for (int k = 1; k <= S.NINC + 1; ++k) S.ZPEN[k] = (k - 1) * S.DZ;
}

}  // namespace velto::engine
