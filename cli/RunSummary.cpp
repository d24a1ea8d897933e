#include "RunSummary.h"

#include <array>

#include "run/FortranFormat.h"

namespace velto::cli {

namespace {

using engine::fmt::A;
using engine::fmt::F;

// Method names by method index, in the order of the report.
constexpr std::array<std::pair<int, const char*>, 9> methodsInReportOrder{{
    {engine::imeth::USER, "User-specified"},
    {engine::imeth::FHWA, "FHWA"},
    {engine::imeth::USACE, "USACE"},
    {engine::imeth::LAMBDA, "Revised Lambda"},
    {engine::imeth::API, "API RP 2A"},
    {engine::imeth::NGI, "NGI"},
    {engine::imeth::ICP, "ICP/MTD"},
    {engine::imeth::FUGRO, "Fugro"},
    {engine::imeth::UWA, "UWA"},
}};

} // namespace

// One heading line with the tip penetration, then per method asked for (the methods whose tables
// the report shows) its skin friction, tip value (self weight under tension) and ultimate capacity
// at the deepest node.
std::string capacitySummary(const engine::Engine& engine) {
    const engine::RunState& S = engine.S;
    if (S.NPEN < 1) return {};
    const auto tipNode = static_cast<size_t>(S.NPEN + 1);
    const bool english = S.IUNIT == 1;
    const std::string force = english ? " kips" : " kN";
    std::string lines;
    for (const auto& [method, name] : methodsInReportOrder) {
        const auto m = static_cast<size_t>(method);
        const bool askedFor = S.METHOD[static_cast<size_t>(engine::methodCode(method))] == 1;
        if (!S.CAP.COMPUTED[m] || !askedFor) continue;
        lines += "    " + A(name, 15) + "  skin" + F(S.CAP.SKIN[m][tipNode], 10, 1) + (S.ILOAD == 1 ? "  self weight" : "  tip")
                 + F(S.CAP.TIP[m][tipNode], 10, 1) + "  total" + F(S.CAP.TOTAL[m][tipNode], 10, 1) + force + "\n";
    }
    if (lines.empty()) return {};
    std::string penetration = F(S.NPEN * S.DZ, 10, 2);
    penetration.erase(0, penetration.find_first_not_of(' '));
    return "  capacity at the pile tip, " + penetration + (english ? " ft" : " m") + " penetration:\n" + lines;
}

} // namespace velto::cli
