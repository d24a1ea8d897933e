// The increment table: the soil profile cut into slices of thickness DZ, each holding the soil
// values interpolated at its mid-depth.

#include "core/Engine.h"

namespace velto::engine {

// Moves the working soil-point depths so that no layer is thinner than one increment: a layer
// thinner than half an increment vanishes, a thicker one below a whole increment is widened to one
// increment.
void Engine::adjustThinLayers() {
    for (int p = 1; p <= S.NSOIL - 1; ++p) {
        const double above = S.SOILW[static_cast<size_t>(p)][soil::DEPTH];
        double& below = S.SOILW[static_cast<size_t>(p + 1)][soil::DEPTH];
        const double thickness = below - above;
        if (thickness < 0.5 * S.DZ) below = above;
        else if (thickness < S.DZ) below = above + S.DZ;
    }
}

// Fills the increment table from the soil points for increments 1..NINC: the depths ZTOP and ZBOT
// and the thickness DZINC of each increment, its soil values, and the node depths ZPEN. Every
// other routine reads this geometry and builds none of its own.
void Engine::SOILINC() {
    using namespace soil;
    const bool english = S.IUNIT == 1;
    int j = 1; // upper point of the bracketing pair; only moves down
    double top = 0.0;
    for (int i = 1; i <= S.NINC; ++i) {
        const auto row = static_cast<size_t>(i);
        S.ZTOP[row] = top;
        S.ZBOT[row] = top + S.DZ;
        S.DZINC[row] = S.ZBOT[row] - S.ZTOP[row];
        // The last pair also serves any depth below the deepest point.
        while (j + 1 < S.NSOIL && S.SOILW[static_cast<size_t>(j + 1)][DEPTH] - S.ZTOP[row] <= 1e-6) ++j;
        const SoilValues& upper = S.SOILW[static_cast<size_t>(j)];
        const SoilValues& lower = S.SOILW[static_cast<size_t>(j + 1)];
        const double span = lower[DEPTH] - upper[DEPTH];
        const double midDepth = S.ZTOP[row] + 0.5 * S.DZ;
        SoilValues& increment = S.SOILI[row];
        increment[DEPTH] = 0.0;
        increment[SOILTYPE] = upper[SOILTYPE];
        for (int c = KO; c < COUNT; ++c) {
            const auto column = static_cast<size_t>(c);
            const double slope = span > 0.0 ? (lower[column] - upper[column]) / span : 0.0;
            const double value = upper[column] + slope * (midDepth - upper[DEPTH]);
            // English user values: lb/ft^2 at the points, ksf times the tension factor here.
            const bool userValue = c == FUSER || c == QUSER;
            increment[column] = english && userValue ? S.TENSFAC * value / 1000.0 : value;
        }
        top = S.ZBOT[row];
    }
    for (int k = 1; k <= S.NINC + 1; ++k) S.ZPEN[static_cast<size_t>(k)] = (k - 1) * S.DZ;
}

} // namespace velto::engine
