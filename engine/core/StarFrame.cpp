/*
 * Writes report headings framed in asterisks; writeResultPartHeading frames its two lines at
 * indent 16 between pairs of blank lines.
 */
#include "core/StarFrame.h"

#include <string>

#include "core/FortranFormat.h"

namespace velto::engine {

void writeStarFrame(OutputFile& report, int indent, std::initializer_list<std::string_view> titleLines) {
  // The frame takes its width from the first title line alone, so titleLines must hold at least
  // one line.
  const std::string stars = fmt::X(indent) + std::string(titleLines.begin()->size(), '*');
  report.line(stars);
  for (std::string_view line : titleLines) report.line(fmt::X(indent) + std::string(line));
  report.line(stars);
}

void writeResultPartHeading(OutputFile& report, std::string_view firstLine, std::string_view secondLine) {
  report.line("");
  report.line("");
  writeStarFrame(report, 16, {firstLine, secondLine});
  report.line("");
  report.line("");
}

}  // namespace velto::engine
