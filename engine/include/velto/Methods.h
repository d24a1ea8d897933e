#pragma once
// The capacity methods as the data file, the report, the plot data file and the front end know
// them: method index, data-file method code, names and whether the method needs the offshore
// switch. Plain data only, so that programs that never link the engine can read the same names
// and order.

#include <array>
#include <cstdint>

namespace velto {

// Method index IMETH of each method (the data-file method code differs, see methodCode).
namespace imeth {
inline constexpr int32_t FHWA = 1, USACE = 2, LAMBDA = 3, API = 4, NGI = 5, ICP = 6, FUGRO = 7, UWA = 8, USER = 9;
}  // namespace imeth

struct MethodInfo {
  int32_t index;          // method index IMETH of the capacity steps, 1..METHOD_COUNT
  int32_t code;           // data-file method code: METHOD switch and load-transfer method ITZMETH
  const char* name;       // name in run summaries
  const char* curveName;  // name of its capacity curves in the result graphs
  bool offshore;          // computed only with the offshore switch on
};

inline constexpr int32_t METHOD_COUNT = 9;

// The methods in the order of the report's capacity tables and the plot data file's groups.
inline constexpr std::array<MethodInfo, METHOD_COUNT> METHODS{{
    {imeth::USER, 5, "User-specified", "User Spec.", false},
    {imeth::FHWA, 1, "FHWA", "FHWA", false},
    {imeth::USACE, 2, "USACE", "USACE", false},
    {imeth::LAMBDA, 3, "Revised Lambda", "Lambda", false},
    {imeth::API, 4, "API RP 2A", "API", false},
    {imeth::NGI, 6, "NGI", "NGI", true},
    {imeth::ICP, 7, "ICP/MTD", "MTD", true},
    {imeth::FUGRO, 8, "Fugro", "FUGRO", true},
    {imeth::UWA, 9, "UWA", "UWA", true},
}};

// Data-file method code of method index IMETH; 0 for an index that is no method.
constexpr int32_t methodCode(int32_t IMETH) {
  for (const MethodInfo& method : METHODS)
    if (method.index == IMETH) return method.code;
  return 0;
}

// Method index of data-file method code `code`; 0 for a code that is no method.
constexpr int32_t methodIndex(int32_t code) {
  for (const MethodInfo& method : METHODS)
    if (method.code == code) return method.index;
  return 0;
}

// Every index and every code from 1 to METHOD_COUNT belongs to exactly one method.
constexpr bool methodsNumberedOnce() {
  for (int32_t n = 1; n <= METHOD_COUNT; ++n) {
    int indices = 0;
    int codes = 0;
    for (const MethodInfo& method : METHODS) {
      indices += method.index == n ? 1 : 0;
      codes += method.code == n ? 1 : 0;
    }
    if (indices != 1 || codes != 1) return false;
  }
  return true;
}
static_assert(methodsNumberedOnce(), "each method index and code must be used exactly once");

}  // namespace velto
