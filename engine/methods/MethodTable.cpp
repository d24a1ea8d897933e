// The table of the capacity methods, by method index IMETH.

#include "methods/MethodTable.h"

#include "methods/OffshoreIncrements.h"

namespace velto::engine {

// The routines of the methods, each in its method's file.
void FHWAMETHOD(Engine& engine);
void USACEMETHOD(Engine& engine);
void LAMBDAMETHOD(Engine& engine);
void APIMETHOD(Engine& engine);
void NGIMETHOD(Engine& engine);
void ICPMETHOD(Engine& engine);
void FUGROMETHOD(Engine& engine);
void UWAMETHOD(Engine& engine);
void USERMETHOD(Engine& engine);
void QUNITSTEP_FHWA(Engine& engine);
void QUNITSTEP_USACE(Engine& engine);
void QUNITSTEP_API(Engine& engine);  // API RP 2A, also the Revised Lambda method
void QUNITSTEP_NGI(Engine& engine);
void QUNITSTEP_ICP(Engine& engine);
void QUNITSTEP_FUGRO(Engine& engine);
void QUNITSTEP_UWA(Engine& engine);

namespace {

using offshore::OFFSHORE_SIDE_RULE;

// API RP 2A: tension factor and node maximum.
constexpr SideFrictionRule API_SIDE_RULE{};
// USACE: the node itself lowered to the maximum, the tension factor in the accumulation.
constexpr SideFrictionRule USACE_SIDE_RULE{.clampNode = true};
// FHWA: as USACE, on the perimeter of the tapered section.
constexpr SideFrictionRule FHWA_SIDE_RULE{.clampNode = true, .taperedPerimeter = true};

constexpr OneBased<CapacityMethod, CAP_METHODS> methods{{{
    {},
    {.index = imeth::FHWA,
     .echoText = "- FHWA (Federal Highway Administration)",
     .frameIndent = 28,
     .routine = FHWAMETHOD,
     .sandEndBearing = QUNITSTEP_FHWA,
     .sideRule = FHWA_SIDE_RULE,
     .plugCopy = true,
     .pass = 1},
    {.index = imeth::USACE,
     .echoText = "- USACE (U.S. Army Corps of Engineers)",
     .frameIndent = 28,
     .titleMargins = {1, 2},
     .routine = USACEMETHOD,
     .sandEndBearing = QUNITSTEP_USACE,
     .sideRule = USACE_SIDE_RULE,
     .plugCopy = true,
     .pass = 1},
    // The Revised Lambda method accumulates its side capacity itself; its sand end bearing is
    // that of API RP 2A, and its inner wall friction the common one.
    {.index = imeth::LAMBDA,
     .echoText = "- Revised Lambda",
     .frameIndent = 28,
     .titleMargins = {2, 3},
     .routine = LAMBDAMETHOD,
     .sandEndBearing = QUNITSTEP_API,
     .ownSideCapacity = true,
     .pass = 1},
    {.index = imeth::API,
     .echoText = "- API RP 2A (American Petroleum Institute)",
     .frameIndent = 28,
     .routine = APIMETHOD,
     .sandEndBearing = QUNITSTEP_API,
     .sideRule = API_SIDE_RULE,
     .plugCopy = true,
     .pass = 2},
    {.index = imeth::NGI,
     .echoText = "- NGI (Norwegian Geotechnical Institute)",
     .frameIndent = 10,
     .routine = NGIMETHOD,
     .sandEndBearing = QUNITSTEP_NGI,
     .sideRule = OFFSHORE_SIDE_RULE,
     .coneOnAnnulus = true,
     .plugCopy = true,
     .pass = 2},
    {.index = imeth::ICP,
     .echoText = "- ICP/MTD (Imperial College of London)",
     .frameIndent = 20,
     .routine = ICPMETHOD,
     .sandEndBearing = QUNITSTEP_ICP,
     .sideRule = OFFSHORE_SIDE_RULE,
     .coneBasedClay = true,
     .coneOnAnnulus = true,
     .fullSectionAtLeastAnnulus = true,
     .plugCopy = true,
     .pass = 2},
    {.index = imeth::FUGRO,
     .echoText = "- FUGRO (Offshore Driven Piles in Sand)",
     .frameIndent = 20,
     .titleMargins = {4, 4},
     .routine = FUGROMETHOD,
     .sandEndBearing = QUNITSTEP_FUGRO,
     .sideRule = OFFSHORE_SIDE_RULE,
     .coneBasedClay = true,
     .coneOnAnnulus = true,
     .plugCopy = true,
     .pass = 2},
    {.index = imeth::UWA,
     .echoText = "- UWA (University of Western Australia)",
     .frameIndent = 13,
     .routine = UWAMETHOD,
     .sandEndBearing = QUNITSTEP_UWA,
     .sideRule = OFFSHORE_SIDE_RULE,
     .coneBasedClay = true,
     .coneOnAnnulus = true,
     .plugCopy = true,
     .pass = 2},
    // The user-specified method has no soil mechanics: no sand branch and no plug copy; it runs
    // the capacity steps only under tension, for the self weight as its tip.
    {.index = imeth::USER,
     .echoText = "- Load-transfer Units specified by User",
     .frameIndent = 29,
     .titleMargins = {1, 1},
     .routine = USERMETHOD,
     .ownSideCapacity = true,
     .coneOnAnnulus = true,
     .userValues = true,
     .pass = 0},
}}};

// Every slot holds the method of its index.
constexpr bool indexedByMethod() {
  for (int IMETH = 1; IMETH <= CAP_METHODS; ++IMETH)
    if (methods[IMETH].index != IMETH) return false;
  return true;
}
static_assert(indexedByMethod(), "the method table is ordered by method index");

}  // namespace

const CapacityMethod& capacityMethod(int IMETH) { return methods[IMETH]; }

void runMethodRoutine(Engine& engine, int IMETH) {
  const CapacityMethod& method = methods[IMETH];
  engine.S.IMETH = IMETH;
  method.routine(engine);
  if (!method.ownSideCapacity) engine.nodeSideCapacity(engine.S.CAP.FINC);
}

}  // namespace velto::engine
