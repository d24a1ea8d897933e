#pragma once
// velto export: the spreadsheet workbook (.xlsx) of a run project's result graphs, read from its
// plot data file (.vt7p), the same workbook the desktop program's export writes.

#include <span>
#include <string_view>

namespace velto::cli {

int exportCommand(std::span<const std::string_view> args);
void exportHelp();

}  // namespace velto::cli
