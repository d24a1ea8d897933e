// The capacity methods of the two passes: each method's routine, then the common capacity
// sequence for its method index, then its result rows, its report table and its plot group.
//
// Where each method plugs in: its row of the method table (MethodTable.cpp) names its routine,
// its sand branch of the unit end bearing and its rules.
// - The routine fills the increment friction table FINC and its plug copy PLUG[IMETH];
//   runMethodRoutine then calls nodeSideCapacity(FINC) for FNODE, FNODELIM, QSIDE and
//   QSIDETZ[IMETH] by the method's side friction rule (SideCapacity.cpp). The Revised Lambda and
//   the user-specified methods write these rows themselves (ownSideCapacity).
// - The sand branch sets QINC top and bottom of every sand increment (SOILTYPE - 1 <= 1e-6) with
//   the method's own limit; OFFCLAYTIP(i) returns the clay end bearing of the cone-based methods.
//   QUNITSTEP applies the QMAX limit of clay itself.
// - storeMethodResults(IMETH) below turns the working rows into the method's printed rows; the
//   report table and the plot group come from writeCapacityTable / writePlotGroup.

#include "methods/MethodTable.h"
#include "core/Engine.h"

namespace velto::engine {

// Runs the six capacity steps for the first three method indices on the penetration grid, before
// any method: fills the step tables, and leaves the FHWA tip flags that the FHWA routine
// reads for its displaced volume.
void Engine::runCapacityPrePass() {
  for (int method : {imeth::FHWA, imeth::USACE, imeth::LAMBDA}) runCapacitySequence(method);
}

// The user-specified method, once per run: its own side and tip capacities, the self weight under
// tension through the capacity steps, and in the first pass its table and plot group.
void Engine::runUserSpecifiedMethod() {
  runMethodRoutine(*this, imeth::USER);
  if (S.ILOAD == 1) runCapacitySequence(imeth::USER);
  storeMethodResults(imeth::USER);
  S.USERDONE = true;
  if (S.PASS == 1 && S.METHOD[methodCode(imeth::USER)] == 1) {
    writeCapacityTable(imeth::USER);
    writePlotGroup(imeth::USER);
  }
}

// The methods of pass S.PASS in the order of the report, each with its table and plot group when
// asked for; the offshore methods only with the offshore switch. After the second pass, the input
// of the load-settlement analysis from the load-transfer method.
void Engine::runPassMethods() {
  // The user-specified switch without any user value still gets its (zero) plot group, so that
  // the method count of the plot header and the groups agree.
  const bool userAskedFor = S.METHOD[methodCode(imeth::USER)] == 1;
  if (S.PASS == 1 && S.IUSERINC == 0 && userAskedFor) writePlotGroup(imeth::USER);

  for (const MethodInfo& info : METHODS) {
    const CapacityMethod& method = capacityMethod(info.index);
    if (method.pass != S.PASS || (info.offshore && S.IOFFSH != 1)) continue;
    runMethodRoutine(*this, info.index);
    runCapacitySequence(info.index);
    storeMethodResults(info.index);
    if (S.METHOD[info.code] == 1) {
      writeCapacityTable(info.index);
      writePlotGroup(info.index);
    }
  }
  if (S.PASS != 2) return;

  // Load-settlement input: the load-transfer method's side capacity for load transfer and its
  // tip value without the end-bearing factor.
  if (S.ITZMETH < 1 || S.ITZMETH > CAP_METHODS) return;
  const int method = methodIndex(S.ITZMETH);
  for (int k = 1; k <= S.NPEN + 1; ++k) {
    S.SETL.SKINPEN[k] = S.CAP.QSIDETZ[method][k];
    S.SETL.ENDPEN[k] = S.CAP.TIPRAW[method][k];
  }
}

// Copies the working rows of method IMETH into its result rows: side capacity, tip value times
// the end-bearing factor RFTIP of the increment below the node, their sum and the node friction
// (the limited one in the second pass).
void Engine::storeMethodResults(int IMETH) {
  auto& cap = S.CAP;
  const NodeRow& unitFriction = S.PASS == 2 ? cap.FNODELIM : cap.FNODE;
  for (int k = 1; k <= S.NPEN + 1; ++k) {
    const double skin = cap.QSIDE[k];
    const double tip = cap.QTIP[k];
    const double factoredTip = tip * S.SOILI[incrementBelowNode(k, S.NINC)][soil::RFTIP];
    cap.SKIN[IMETH][k] = skin;
    cap.TIPRAW[IMETH][k] = tip;
    cap.TIP[IMETH][k] = factoredTip;
    cap.TOTAL[IMETH][k] = skin + factoredTip;
    cap.FUNIT[IMETH][k] = unitFriction[k];
  }
  cap.COMPUTED[IMETH] = true;
}

}  // namespace velto::engine
