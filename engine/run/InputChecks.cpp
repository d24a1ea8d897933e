// Checks of the pile and soil values that no pile or soil can have: a run on them would print
// NaN as asterisks, negative capacities or a diverging settlement as if it were a result. Zero
// keeps the meaning the data file gives it (no inner diameter, no tip area of a circular pile).

#include <charconv>
#include <cmath>
#include <string>

#include "methods/MethodConstants.h"
#include "core/Engine.h"
#include "core/InputError.h"

namespace velto::engine {
namespace {

// The shortest text that reads back as the value.
std::string numberText(double value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

// The value with two decimals, as lengths are printed in the report.
std::string twoDecimals(double value) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  return ec == std::errc() ? std::string(buffer, end) : numberText(value);
}

// "THE <what> (<value> <unit>) <rule>."
[[noreturn]] void refuse(const std::string& what, double value, const std::string& unit, const std::string& rule) {
  throw RunStop("THE " + what + " (" + numberText(value) + (unit.empty() ? "" : " " + unit) + ") " + rule + ".");
}

}  // namespace

void Engine::checkPileAndSoilValues() {
  using namespace soil;
  const bool english = S.IUNIT == 1;
  const std::string diameterUnit = english ? "IN." : "MM.";
  const bool circular = !(S.PERIM > 1e-10);

  if (S.PERIM < 0.0) refuse("PERIMETER PERIM OF THE PILE", S.PERIM, diameterUnit, "CANNOT BE BELOW 0");
  if (S.TIPAREA < 0.0) refuse("TIP AREA TIPAREA OF THE PILE", S.TIPAREA, english ? "IN2" : "M2", "CANNOT BE BELOW 0");
  if (circular) {
    if (!(S.OD > 0.0)) refuse("OUTER DIAMETER OD OF THE PILE", S.OD, diameterUnit, "MUST BE ABOVE 0");
    if (S.ID < 0.0) refuse("INNER DIAMETER ID OF THE PILE", S.ID, diameterUnit, "CANNOT BE BELOW 0");
    if (S.ID >= S.OD)
      refuse("INNER DIAMETER ID OF THE PILE", S.ID, diameterUnit,
             "MUST BE BELOW THE OUTER DIAMETER OD (" + numberText(S.OD) + " " + diameterUnit + ")");
  }
  if (!(S.EMOD > 0.0))
    refuse("MODULUS OF ELASTICITY EMOD OF THE PILE", S.EMOD, english ? "PSI" : "KPA", "MUST BE ABOVE 0");
  if (S.TAPER > 0.0) {
    // The diameter at the tip of the whole pile length, as the capacity steps narrow it.
    const double perLength = constants::diameterPerLength(english);
    const double tipDiameter =
        (S.ODW / perLength - 2.0 * S.TL * std::tan(S.TAPER * constants::RADIANS_PER_DEGREE_TAPER)) * perLength;
    if (!(tipDiameter > 0.0))
      refuse("TAPER OF THE PILE", S.TAPER, "DEGREES",
             "MAKES ITS TIP DIAMETER " + twoDecimals(tipDiameter) + " " + diameterUnit + "; IT MUST STAY ABOVE 0");
  }

  for (int p = 1; p <= S.NSOIL; ++p) {
    const std::string at = std::string(p % 2 == 1 ? "TOP" : "BOTTOM") + " OF SOIL LAYER " + std::to_string((p + 1) / 2);
    if (S.SOILPT[p][GAMMA] < 0.0)
      refuse("UNIT WEIGHT GAMMA AT THE " + at, S.SOILPT[p][GAMMA], english ? "LB/CF" : "KN/CM", "CANNOT BE BELOW 0");
    if (S.SOILPT[p][QC] < 0.0) refuse("CONE RESISTANCE QC AT THE " + at, S.SOILPT[p][QC], "", "CANNOT BE BELOW 0");
  }
  for (int m = 1; m <= S.NCPT; ++m) {
    if (S.CPTQ[m] < 0.0)
      refuse("CONE RESISTANCE OF CPT POINT " + std::to_string(m) + " AT DEPTH " + numberText(S.CPTZ[m]) +
                 (english ? " FT." : " M."),
             S.CPTQ[m], english ? "KSF" : "KPA", "CANNOT BE BELOW 0");
  }
}

}  // namespace velto::engine
