// The capacity methods of the two passes: each method's routine, then the common capacity
// sequence for its method index, then its result rows, its report table and its plot group.
//
// Where each method plugs in:
// - A method routine (FHWAMETHOD, USACEMETHOD, LAMBDAMETHOD, USERMETHOD, NGIMETHOD, ICPMETHOD,
//   FUGROMETHOD, UWAMETHOD; declared in Engine.h) fills its increment friction table (FHWAINC or
//   FINC) and its plug copy (FHWAPLUG, USACEPLUG, NGIPLUG, ICPPLUG, FUGROPLUG, UWAPLUG in S.CAP),
//   then sets S.IMETH to its index and calls nodeSideCapacity(table, rule) for FNODE, FNODELIM,
//   QSIDE and QSIDETZ[IMETH] (SideCapacity.cpp). The Revised Lambda method writes QSIDE,
//   QSIDETZ[3] and its node friction FLAM into FNODE itself; the user-specified method writes
//   QSUSER, QTUSER and its node unit friction into FNODE.
// - The sand branch of the unit end bearing (QUNITSTEP_FHWA, QUNITSTEP_USACE, QUNITSTEP_NGI,
//   QUNITSTEP_ICP, QUNITSTEP_FUGRO, QUNITSTEP_UWA) sets QINC top and bottom of every sand increment
//   (SOILTYPE - 1 <= 1e-6) with the method's own limit; OFFCLAYTIP(i) returns the clay end bearing
//   of ICP/MTD, Fugro and UWA. QUNITSTEP applies the QMAX limit of clay itself.
// - storeMethodResults(IMETH) below turns the working rows into the method's printed rows; the
//   report table and the plot group come from writeCapacityTable / writePlotGroup.

#include "run/Engine.h"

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
    USERMETHOD();
    if (S.ILOAD == 1) runCapacitySequence(imeth::USER);
    storeMethodResults(imeth::USER);
    S.USERDONE = true;
    if (S.PASS == 1 && S.METHOD[5] == 1) {
        writeCapacityTable(imeth::USER);
        writePlotGroup(imeth::USER);
    }
}

// FHWA, USACE and Revised Lambda, then their tables and plot groups in this order.
void Engine::runPassOneMethods() {
    // The user-specified switch without any user value still gets its (zero) plot group, so that
    // the method count of the plot header and the groups agree.
    if (S.IUSERINC == 0 && S.METHOD[5] == 1) writePlotGroup(imeth::USER);

    FHWAMETHOD();
    runCapacitySequence(imeth::FHWA);
    storeMethodResults(imeth::FHWA);
    USACEMETHOD();
    runCapacitySequence(imeth::USACE);
    storeMethodResults(imeth::USACE);
    LAMBDAMETHOD();
    runCapacitySequence(imeth::LAMBDA);
    storeMethodResults(imeth::LAMBDA);
    for (int method : {imeth::FHWA, imeth::USACE, imeth::LAMBDA}) {
        if (S.METHOD[static_cast<size_t>(methodCode(method))] != 1) continue;
        writeCapacityTable(method);
        writePlotGroup(method);
    }
}

// API RP 2A and, with the offshore switch, NGI, ICP/MTD, Fugro and UWA; then the input of the
// load-settlement analysis from the load-transfer method.
void Engine::runPassTwoMethods() {
    struct PassTwoMethod {
        int index;
        void (Engine::*routine)();
    };
    const PassTwoMethod methods[] = {{imeth::API, &Engine::APIMETHOD},
                                     {imeth::NGI, &Engine::NGIMETHOD},
                                     {imeth::ICP, &Engine::ICPMETHOD},
                                     {imeth::FUGRO, &Engine::FUGROMETHOD},
                                     {imeth::UWA, &Engine::UWAMETHOD}};
    for (const PassTwoMethod& method : methods) {
        if (method.index != imeth::API && S.IOFFSH != 1) break;
        (this->*method.routine)();
        runCapacitySequence(method.index);
        storeMethodResults(method.index);
        if (S.METHOD[static_cast<size_t>(methodCode(method.index))] == 1) {
            writeCapacityTable(method.index);
            writePlotGroup(method.index);
        }
    }

    // Load-settlement input: the load-transfer method's side capacity for load transfer and its
    // tip value without the end-bearing factor.
    if (S.ITZMETH < 1 || S.ITZMETH > 9) return;
    const int method = methodIndex(S.ITZMETH);
    for (int k = 1; k <= S.NPEN + 1; ++k) {
        const auto node = static_cast<size_t>(k);
        S.SETL.SKINPEN[node] = S.CAP.QSIDETZ[static_cast<size_t>(method)][node];
        S.SETL.ENDPEN[node] = S.CAP.TIPRAW[static_cast<size_t>(method)][node];
    }
}

// Copies the working rows of method IMETH into its result rows: side capacity, tip value times
// the end-bearing factor RFTIP of the increment below the node, their sum and the node friction.
void Engine::storeMethodResults(int IMETH) {
    const auto method = static_cast<size_t>(IMETH);
    auto& cap = S.CAP;
    for (int k = 1; k <= S.NPEN + 1; ++k) {
        const auto node = static_cast<size_t>(k);
        double skin = cap.QSIDE[node];
        double tip = cap.QTIP[node];
        double unitFriction = S.PASS == 2 ? cap.FNODELIM[node] : cap.FNODE[node];
        if (IMETH == imeth::FHWA) tip = cap.QTIPFHWA[node];
        if (IMETH == imeth::USACE) tip = cap.QTIPUSACE[node];
        if (IMETH == imeth::USER) {
            skin = cap.QSUSER[node];
            tip = cap.QTUSER[node];
            unitFriction = cap.FNODE[node];
            cap.QSIDETZ[method][node] = skin;
        }
        const double factoredTip = tip * S.SOILI[incrementBelowNode(k, S.NINC)][soil::RFTIP];
        cap.SKIN[method][node] = skin;
        cap.TIPRAW[method][node] = tip;
        cap.TIP[method][node] = factoredTip;
        cap.TOTAL[method][node] = skin + factoredTip;
        cap.FUNIT[method][node] = unitFriction;
    }
    cap.COMPUTED[method] = true;
}

} // namespace velto::engine
