#pragma once
// velto convert: projects of the previous (.vt6d) and oldest (.vtd) layouts saved in the
// current layout (.vt7d), with their CPT data file beside them.

#include <span>
#include <string_view>

namespace velto::cli {

int convertCommand(std::span<const std::string_view> args);
void convertHelp();

}  // namespace velto::cli
