#pragma once
// Headings of the engine report framed in asterisks.

#include <initializer_list>
#include <string_view>

#include "core/OutputFile.h"

namespace velto::engine {

// Writes the title lines between two lines of asterisks as long as the first title line, every
// line after `indent` blanks.
void writeStarFrame(OutputFile& report, int indent, std::initializer_list<std::string_view> titleLines);

// The heading of a part of the load-transfer results: the two title lines framed at column 17,
// with two blank lines above and below.
void writeResultPartHeading(OutputFile& report, std::string_view firstLine, std::string_view secondLine);

}  // namespace velto::engine
