#pragma once
// velto gwi: the wave-equation export file (.gwi) of a project from its plot data file (.vt7p),
// the same file the desktop program writes after a run.

#include <span>
#include <string_view>

namespace velto::cli {

int gwiCommand(std::span<const std::string_view> args);
void gwiHelp();

}  // namespace velto::cli
