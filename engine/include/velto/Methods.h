#pragma once
// The capacity methods as the data file, the report, the plot data file and the front end know
// them: method index, data-file method code, names, captions, the options and soil data each
// method reads, and the rules that follow from them. Plain data only, so that programs that never
// link the engine can read the same names and order; nothing outside this table names a method by
// its number.

#include <array>
#include <cstdint>
#include <stdexcept>

namespace velto {

// Method index IMETH of each method (the data-file method code differs, see methodCode).
namespace imeth {
inline constexpr int32_t FHWA = 1, USACE = 2, LAMBDA = 3, API = 4, NGI = 5, ICP = 6, FUGRO = 7, UWA = 8, USER = 9;
}  // namespace imeth

// Shape of the load-transfer (t-z and Q-w) curves built from a method's unit values.
enum class TzCurveFamily { ReeseSkemptonMosher, Api };

// What a method reads beyond the pile, the loading and the soil types, and so what the program
// asks for, shows and checks when the method is chosen.
struct MethodUses {
  bool taper = false;             // taper angle of tapered piles
  bool criticalDepth = false;     // critical depth method for sand
  bool clayDrainage = false;      // drained or undrained condition of clay
  bool tensionFactor = false;     // reduction factor for tension loading
  bool sandKo = false;            // earth pressure coefficient Ko of sand
  bool sandNq = false;            // bearing capacity factor Nq of sand
  bool userValues = false;        // the user's unit skin friction and unit end bearing per layer
  bool cone = false;              // cone resistance qc
  bool clayIndexData = false;     // plasticity index and yield stress ratio of clay
  bool adhesionChart = false;     // adhesion factor chart of clay
  bool remoldedStrength = false;  // a remolded shear strength of every clay layer
  bool silt = false;              // silt layers, kept as silt only while this is the sole method
};

struct MethodInfo {
  int32_t index;                // method index IMETH of the capacity steps, 1..METHOD_COUNT
  int32_t code;                 // data-file method code: METHOD switch and load-transfer method ITZMETH
  const char* name;             // name in run summaries and messages
  const char* curveName;        // name of its capacity curves in the result graphs
  const char* reportTitle;      // title of its capacity table in the report, inside a frame of "*"
  bool offshore;                // computed only with the offshore switch on
  const char* capacityCaption;  // its check box among the capacity methods ("&" marks the key)
  const char* transferCaption;  // its button among the load-transfer methods, before the curve mark
  TzCurveFamily tzCurves;       // its load-transfer curves
  MethodUses uses;
};

inline constexpr int32_t METHOD_COUNT = 9;

// The methods in the order of the report's capacity tables and the plot data file's groups.
inline constexpr std::array<MethodInfo, METHOD_COUNT> METHODS{{
    {.index = imeth::USER,
     .code = 5,
     .name = "User-specified",
     .curveName = "User Spec.",
     .reportTitle = "GENERAL METHOD",
     .offshore = false,
     .capacityCaption = "Load-transfer Units specified by &User",
     .transferCaption = "Load-transfer Units specified by &User",
     .tzCurves = TzCurveFamily::ReeseSkemptonMosher,
     .uses = {.userValues = true}},
    {.index = imeth::FHWA,
     .code = 1,
     .name = "FHWA",
     .curveName = "FHWA",
     .reportTitle = "FED. HWY. METHOD",
     .offshore = false,
     .capacityCaption = "&FHWA (Federal Highway Administration) ",
     .transferCaption = "&FHWA (Federal Highway Administration)",
     .tzCurves = TzCurveFamily::ReeseSkemptonMosher,
     .uses = {.taper = true, .adhesionChart = true}},
    {.index = imeth::USACE,
     .code = 2,
     .name = "USACE",
     .curveName = "USACE",
     .reportTitle = "ARMY CORPS METHOD",
     .offshore = false,
     .capacityCaption = "USACE (U.S. Army &Corps of Engineers) ",
     .transferCaption = "USACE (U.S. Army &Corps of Engineers)",
     .tzCurves = TzCurveFamily::ReeseSkemptonMosher,
     .uses = {.criticalDepth = true, .sandKo = true, .silt = true}},
    {.index = imeth::LAMBDA,
     .code = 3,
     .name = "Revised Lambda",
     .curveName = "Lambda",
     .reportTitle = "LAMBDA 2 METHOD",
     .offshore = false,
     .capacityCaption = "Revised Lambda ",
     .transferCaption = "Revised &Lambda",
     .tzCurves = TzCurveFamily::ReeseSkemptonMosher,
     .uses = {.sandKo = true}},
    {.index = imeth::API,
     .code = 4,
     .name = "API RP 2A",
     .curveName = "API",
     .reportTitle = "API RP-2A (1994)",
     .offshore = false,
     .capacityCaption = "&API RP 2A (American Petroleum Institute) ",
     .transferCaption = "&API RP 2A (American Petroleum Institute)",
     .tzCurves = TzCurveFamily::Api,
     .uses = {.tensionFactor = true, .sandKo = true, .sandNq = true}},
    {.index = imeth::NGI,
     .code = 6,
     .name = "NGI",
     .curveName = "NGI",
     .reportTitle = "NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD",
     .offshore = true,
     .capacityCaption = "&NGI (Norwegian Geotechnical Institute) ",
     .transferCaption = "&NGI (Norwegian Geotechnical Institute)",
     .tzCurves = TzCurveFamily::Api,
     .uses = {.cone = true}},
    {.index = imeth::ICP,
     .code = 7,
     .name = "ICP/MTD",
     .curveName = "MTD",
     .reportTitle = "IMPERIAL COLLEGE (MTD) METHOD",
     .offshore = true,
     .capacityCaption = "&ICP/MTD (Imperial College of London) ",
     .transferCaption = "&ICP/MTD (Imperial College of London)",
     .tzCurves = TzCurveFamily::Api,
     .uses = {.clayDrainage = true, .cone = true, .clayIndexData = true, .remoldedStrength = true}},
    {.index = imeth::FUGRO,
     .code = 8,
     .name = "Fugro",
     .curveName = "FUGRO",
     .reportTitle = "FUGRO 2004 (FUGRO) METHOD",
     .offshore = true,
     .capacityCaption = "Fugro (Offshore Driven Piles in Sand) ",
     .transferCaption = "Fugro (Offshore Driven Piles in Sand)",
     .tzCurves = TzCurveFamily::Api,
     .uses = {.cone = true, .remoldedStrength = true}},
    {.index = imeth::UWA,
     .code = 9,
     .name = "UWA",
     .curveName = "UWA",
     .reportTitle = "UNIV. OF WESTERN AUSTRALIA (UWA) METHOD",
     .offshore = true,
     .capacityCaption = "UWA (University of Western Australia) ",
     .transferCaption = "UWA (University of Western Australia)",
     .tzCurves = TzCurveFamily::Api,
     .uses = {.cone = true, .remoldedStrength = true}},
}};

// The analysis data file's record of method switches: one switch per method code, 1..9.
inline constexpr int32_t METHOD_SWITCHES = 9;
static_assert(METHOD_SWITCHES == METHOD_COUNT,
              "every method needs its switch in the data file: extend the layout of the switch record");

// The method switches of a project by method code (slot 0 unused): 1 on, 0 off.
using MethodSwitches = std::array<int, METHOD_SWITCHES + 1>;

// The method of a new project: its switch on, and the load-transfer method.
inline constexpr int32_t DEFAULT_METHOD = imeth::API;

// The method of data-file method code `code`; nullptr for a code that is no method.
constexpr const MethodInfo* methodWithCode(int32_t code) {
  for (const MethodInfo& method : METHODS)
    if (method.code == code) return &method;
  return nullptr;
}

// The method of index IMETH; nullptr for an index that is no method.
constexpr const MethodInfo* methodWithIndex(int32_t IMETH) {
  for (const MethodInfo& method : METHODS)
    if (method.index == IMETH) return &method;
  return nullptr;
}

// The method of index IMETH and of data-file code `code`, where the caller knows it is a method's.
constexpr const MethodInfo& methodOfIndex(int32_t IMETH) {
  const MethodInfo* method = methodWithIndex(IMETH);
  if (method == nullptr) throw std::out_of_range("no capacity method has this index");
  return *method;
}
constexpr const MethodInfo& methodOfCode(int32_t code) {
  const MethodInfo* method = methodWithCode(code);
  if (method == nullptr) throw std::out_of_range("no capacity method has this code");
  return *method;
}

// Data-file method code of method index IMETH; 0 for an index that is no method.
constexpr int32_t methodCode(int32_t IMETH) {
  const MethodInfo* method = methodWithIndex(IMETH);
  return method == nullptr ? 0 : method->code;
}

// Method index of data-file method code `code`; 0 for a code that is no method.
constexpr int32_t methodIndex(int32_t code) {
  const MethodInfo* method = methodWithCode(code);
  return method == nullptr ? 0 : method->index;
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
