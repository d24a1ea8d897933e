// The capacity table of a method in the report and its group of capacity curves in the plot data
// file, one line per printed penetration node.

#include <cctype>
#include <string>

#include "methods/MethodTable.h"
#include "core/Engine.h"
#include "core/FortranFormat.h"
#include "core/StarFrame.h"

namespace velto::engine {
namespace {

using fmt::X;

// " OF THE <name> METHOD" for method index IMETH, in the report's capitals.
std::string ofMethod(int IMETH) {
  std::string name = methodOfIndex(IMETH).name;
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return " OF THE " + name + " METHOD";
}

}  // namespace

// The table of method IMETH: frame and title from the method table, the compression or tension
// headings, and one row per printed node with penetration, skin friction, tip value and ultimate
// capacity; an asterisk before the capacity where the soil plug's inner friction governed the tip.
void Engine::writeCapacityTable(int IMETH) {
  const CapacityMethod& capacity = capacityMethod(IMETH);
  const std::string title =
      "*" + X(capacity.titleMargins.left) + methodOfIndex(IMETH).reportTitle + X(capacity.titleMargins.right) + "*";
  for (const char* line : {"", "", ""}) report.line(line);
  writeStarFrame(report, capacity.frameIndent, {title});
  report.line("");

  // The user-specified method is headed as compression also under tension; a loading code
  // other than 0 or 1 leaves the headings out.
  const bool user = capacity.userValues;
  const bool headed = S.ILOAD == 0 || S.ILOAD == 1;
  if (S.ILOAD == 0 || (user && headed)) {
    report.line(X(10) + "   PILE       TOTAL SKIN       END       ULTIMATE");
    report.line(X(10) + "PENETRATION   FRICTION       BEARING     CAPACITY");
  } else if (S.ILOAD == 1) {
    report.line(X(10) + "   PILE       TOTAL SKIN       SELF      ULTIMATE");
    report.line(X(10) + "PENETRATION   FRICTION        WEIGHT     CAPACITY");
  }
  if (headed) report.line(X(10) + X(4) + S.LBLLEN + X(10) + S.LBLFORCE + X(11) + S.LBLFORCE + X(10) + S.LBLFORCE);

  std::string row;  // one buffer for all rows
  for (int k = 1; k <= S.NPEN + 1; ++k) {
    if (!isPrintedNode(k)) continue;
    const bool plugGoverns = !user && S.CAP.TIPFLAG[IMETH][k] == 2;
    row.assign(11, ' ');
    row.append(fmt::F(S.ZPEN[k], 7, 2)).append(6, ' ').append(fmt::F(S.CAP.SKIN[IMETH][k], 8, 1)).append(6, ' ');
    row.append(fmt::F(S.CAP.TIP[IMETH][k], 8, 1)).append(plugGoverns ? "*   " : "    ");
    row.append(fmt::F(S.CAP.TOTAL[IMETH][k], 9, 1));
    report.line(row);
  }
}

// The plot group of method IMETH: per printed node the penetration, skin friction, tip value,
// ultimate capacity and unit skin friction.
void Engine::writePlotGroup(int IMETH) {
  const std::string context = ofMethod(IMETH);
  std::string row;  // one buffer for all rows
  for (int k = 1; k <= S.NPEN + 1; ++k) {
    if (!isPrintedNode(k)) continue;
    row.assign(2, ' ');
    row.append(fmt::F(S.ZPEN[k], 7, 2)).append(2, ' ').append(fmt::F(S.CAP.SKIN[IMETH][k], 8, 1)).append(2, ' ');
    row.append(fmt::F(S.CAP.TIP[IMETH][k], 8, 1)).append(2, ' ').append(fmt::F(S.CAP.TOTAL[IMETH][k], 9, 1));
    row.append(2, ' ').append(fmt::F(S.CAP.FUNIT[IMETH][k], 9, 3));
    plotLine(row,
             {"PENETRATION", "ACCUMULATED SKIN FRICTION", S.ILOAD == 1 ? "SELF WEIGHT" : "END BEARING",
              "ULTIMATE CAPACITY", "UNIT SKIN FRICTION"},
             context);
  }
}

}  // namespace velto::engine
