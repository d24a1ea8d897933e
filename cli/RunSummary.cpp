#include "RunSummary.h"

#include <string>

namespace velto::cli {

namespace {

// The name of the method with data-file code `methodCode`, cut or padded with blanks to 15 columns.
std::string nameColumn(int methodCode) {
  std::string name;
  for (const MethodInfo& method : METHODS)
    if (method.code == methodCode) name = method.name;
  name.resize(15, ' ');
  return name;
}

}  // namespace

// One heading line with the tip penetration, then per method asked for (the methods whose tables
// the report shows) its skin friction, tip value (self weight under tension) and ultimate capacity
// at the deepest node, in the order of the report.
std::string capacitySummary(const AnalysisResult& result) {
  const std::string force = result.english ? " kips" : " kN";
  std::string lines;
  for (const TipCapacity& method : result.methods) {
    if (!method.requested) continue;
    lines += "    " + nameColumn(method.methodCode) + "  skin" + fixedField(method.skinFriction, 10, 1) +
             (result.tension ? "  self weight" : "  tip") + fixedField(method.tip, 10, 1) + "  total" +
             fixedField(method.total, 10, 1) + force + "\n";
  }
  if (lines.empty()) return {};
  std::string penetration = fixedField(result.tipPenetration, 10, 2);
  penetration.erase(0, penetration.find_first_not_of(' '));
  return "  capacity at the pile tip, " + penetration + (result.english ? " ft" : " m") + " penetration:\n" + lines;
}

}  // namespace velto::cli
