// User-specified load-transfer method: the unit skin friction and unit end bearing the user gave
// per layer, turned into side and tip capacities along the penetration with no soil mechanics,
// limit or zero-friction length of its own.
//     side(k) = side(k-1) + pi x D x FUSER x DZ x RFSIDE,   tip(k) = A x QUSER
// Units: English ft, ksf (FUSER and QUSER already scaled by TENSFAC / 1000), kips; S.I. m, kPa, kN.

#include "methods/MethodConstants.h"
#include "core/Engine.h"

namespace velto::engine {

// Fills the side capacity QSIDE (also the load-transfer table QSIDETZ), the tip capacity QTIP and
// the node unit friction FNODE (unlimited, so FNODELIM is the same) at the nodes 1..NPEN+1 from the
// user values of the increment above each node (increment 1 at node 1).
void USERMETHOD(Engine& engine) {
  RunState& S = engine.S;
  using namespace soil;
  const double diameter = S.ODW / constants::diameterPerLength(S.IUNIT == 1);
  const double perimeter = constants::PI * diameter;
  const double tipArea = S.TIPAREAW > 1e-4 ? S.TIPAREAW : constants::PI_OVER_4 * diameter * diameter;
  auto& cap = S.CAP;
  auto& loadTransfer = cap.QSIDETZ[imeth::USER];

  cap.QSIDE[1] = 0.0;
  cap.QTIP[1] = tipArea * S.SOILI[1][QUSER];
  cap.FNODE[1] = S.SOILI[1][FUSER];
  int j = 1;  // increment holding the node: the one just above it
  for (int k = 2; k <= S.NPEN + 1; ++k) {
    while (j < S.NINC && S.ZPEN[k] - S.ZBOT[j] > 1e-6) ++j;
    const SoilValues& above = S.SOILI[j];
    cap.QTIP[k] = tipArea * above[QUSER];
    cap.FNODE[k] = above[FUSER];
    cap.QSIDE[k] = cap.QSIDE[k - 1] + perimeter * above[FUSER] * S.DZ * S.SOILI[incrementBelowNode(k, S.NINC)][RFSIDE];
  }
  for (int k = 1; k <= S.NPEN + 1; ++k) {
    cap.FNODELIM[k] = cap.FNODE[k];
    loadTransfer[k] = cap.QSIDE[k];
  }
}

}  // namespace velto::engine
