// The table of the capacity methods, by method index IMETH.

#include "methods/MethodTable.h"

#include <array>

#include "methods/OffshoreIncrements.h"

namespace velto::engine {
namespace {

using offshore::OFFSHORE_SIDE_RULE;

// API RP 2A: tension factor and node maximum.
constexpr SideFrictionRule API_SIDE_RULE{};
// USACE: the node itself lowered to the maximum, the tension factor in the accumulation.
constexpr SideFrictionRule USACE_SIDE_RULE{true, true, true, false};
// FHWA: as USACE, on the perimeter of the tapered section.
constexpr SideFrictionRule FHWA_SIDE_RULE{true, true, true, true};

constexpr std::array<CapacityMethod, CAP_METHODS + 1> methods{{
    {},
    {imeth::FHWA, "- FHWA (Federal Highway Administration)", 28, "*  FED. HWY. METHOD  *", &Engine::FHWAMETHOD,
     &Engine::QUNITSTEP_FHWA, FHWA_SIDE_RULE, false, false, false, true, false, 1},
    {imeth::USACE, "- USACE (U.S. Army Corps of Engineers)", 28, "* ARMY CORPS METHOD  *", &Engine::USACEMETHOD,
     &Engine::QUNITSTEP_USACE, USACE_SIDE_RULE, false, false, false, true, false, 1},
    // The Revised Lambda method accumulates its side capacity itself; its sand end bearing is
    // that of API RP 2A.
    {imeth::LAMBDA, "- Revised Lambda", 28, "*  LAMBDA 2 METHOD   *", &Engine::LAMBDAMETHOD, &Engine::QUNITSTEP_API,
     API_SIDE_RULE, false, false, false, false, false, 1},
    {imeth::API, "- API RP 2A (American Petroleum Institute)", 28, "*  API RP-2A (1994)  *", &Engine::APIMETHOD,
     &Engine::QUNITSTEP_API, API_SIDE_RULE, false, false, false, true, false, 2},
    {imeth::NGI, "- NGI (Norwegian Geotechnical Institute)", 10, "*  NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD  *",
     &Engine::NGIMETHOD, &Engine::QUNITSTEP_NGI, OFFSHORE_SIDE_RULE, false, true, false, true, false, 2},
    {imeth::ICP, "- ICP/MTD (Imperial College of London)", 20, "*  IMPERIAL COLLEGE (MTD) METHOD  *", &Engine::ICPMETHOD,
     &Engine::QUNITSTEP_ICP, OFFSHORE_SIDE_RULE, true, true, true, true, false, 2},
    {imeth::FUGRO, "- FUGRO (Offshore Driven Piles in Sand)", 20, "*    FUGRO 2004 (FUGRO) METHOD    *",
     &Engine::FUGROMETHOD, &Engine::QUNITSTEP_FUGRO, OFFSHORE_SIDE_RULE, true, true, false, true, false, 2},
    {imeth::UWA, "- UWA (University of Western Australia)", 13, "*  UNIV. OF WESTERN AUSTRALIA (UWA) METHOD  *",
     &Engine::UWAMETHOD, &Engine::QUNITSTEP_UWA, OFFSHORE_SIDE_RULE, true, true, false, true, false, 2},
    // The user-specified method has no soil mechanics: no sand branch, no plug copy; under
    // tension its tip is the self weight of the capacity steps.
    {imeth::USER, "- Load-transfer Units specified by User", 29, "* GENERAL METHOD *", &Engine::USERMETHOD, nullptr,
     API_SIDE_RULE, false, true, false, false, true, 0},
}};

// Every slot holds the method of its index.
constexpr bool indexedByMethod() {
    for (int IMETH = 1; IMETH <= CAP_METHODS; ++IMETH)
        if (methods[static_cast<size_t>(IMETH)].index != IMETH) return false;
    return true;
}
static_assert(indexedByMethod(), "the method table is ordered by method index");

} // namespace

const CapacityMethod& capacityMethod(int IMETH) { return methods[static_cast<size_t>(IMETH)]; }

} // namespace velto::engine
