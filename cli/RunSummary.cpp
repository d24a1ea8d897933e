#include "RunSummary.h"

#include <array>
#include <string_view>

namespace velto::cli {

namespace {

// Method names by data-file method code 1..9.
constexpr std::array<std::string_view, 10> methodNames{
    "", "FHWA", "USACE", "Revised Lambda", "API RP 2A", "User-specified", "NGI", "ICP/MTD", "Fugro", "UWA",
};

// The method's name cut or padded with blanks to 15 columns.
std::string nameColumn(int methodCode) {
    std::string name(methodCode >= 1 && methodCode <= 9 ? methodNames[static_cast<size_t>(methodCode)] : "");
    name.resize(15, ' ');
    return name;
}

} // namespace

// One heading line with the tip penetration, then per method asked for (the methods whose tables
// the report shows) its skin friction, tip value (self weight under tension) and ultimate capacity
// at the deepest node, in the order of the report.
std::string capacitySummary(const AnalysisResult& result) {
    const std::string force = result.english ? " kips" : " kN";
    std::string lines;
    for (const TipCapacity& method : result.methods) {
        if (!method.requested) continue;
        lines += "    " + nameColumn(method.methodCode) + "  skin" + fixedField(method.skinFriction, 10, 1)
                 + (result.tension ? "  self weight" : "  tip") + fixedField(method.tip, 10, 1) + "  total"
                 + fixedField(method.total, 10, 1) + force + "\n";
    }
    if (lines.empty()) return {};
    std::string penetration = fixedField(result.tipPenetration, 10, 2);
    penetration.erase(0, penetration.find_first_not_of(' '));
    return "  capacity at the pile tip, " + penetration + (result.english ? " ft" : " m") + " penetration:\n" + lines;
}

} // namespace velto::cli
