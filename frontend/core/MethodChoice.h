#pragma once
// Questions about a project's choice of methods, answered from the method table: which chosen
// method reads an option or a soil value, and what the load-transfer method asks for.

#include "velto/Methods.h"

namespace velto::frontend {

// One of the things a method reads (a member of MethodUses).
using MethodUse = bool MethodUses::*;

// Whether the switch of method index IMETH is on.
inline bool Chosen(const MethodSwitches& switches, int32_t IMETH) {
  return switches[static_cast<std::size_t>(methodCode(IMETH))] == 1;
}

// The first method by code whose switch is on and that reads `use`; nullptr when none.
inline const MethodInfo* FirstChosenUsing(const MethodSwitches& switches, MethodUse use) {
  for (int32_t code = 1; code <= METHOD_SWITCHES; ++code) {
    const MethodInfo& method = methodOfCode(code);
    if (method.uses.*use && switches[static_cast<std::size_t>(code)] == 1) return &method;
  }
  return nullptr;
}

// Whether a method whose switch is on reads `use`.
inline bool AnyChosenUses(const MethodSwitches& switches, MethodUse use) {
  return FirstChosenUsing(switches, use) != nullptr;
}

// Whether the method of code `code` reads `use`; false for a code that is no method.
inline bool MethodUsesOf(int code, MethodUse use) {
  const MethodInfo* method = methodWithCode(code);
  return method != nullptr && method->uses.*use;
}

// A load-transfer method code that only the offshore mode offers: an offshore method's, or an
// unknown code above the methods (the offshore methods have the highest codes).
inline bool OffshoreOnlyLoadTransfer(int code) {
  const MethodInfo* method = methodWithCode(code);
  return method == nullptr ? code > METHOD_COUNT : method->offshore;
}

// The switches of a new project: the default method's only.
constexpr MethodSwitches DefaultMethodSwitches() {
  MethodSwitches switches{};
  switches[static_cast<std::size_t>(methodCode(DEFAULT_METHOD))] = 1;
  return switches;
}

}  // namespace velto::frontend
