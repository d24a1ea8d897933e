#pragma once

#include <QString>
#include <vector>

namespace velto::frontend {

class TGraphPlot;

// Column letters of a worksheet column: 1 .. 26 give A .. Z, 27 .. 702 give AA .. ZZ.
QString GetExcelCol(int column);

// Writes a workbook of the graphs, numbered 1 .. n in the given order: a sheet "Legend" listing
// them with links, then per graph k a data sheet "Page_k" with every curve's points and a chart
// sheet "Plot_k" drawing them as an x-y scatter chart (depth growing downward when the graph has
// its x axis on top). The file is written under a temporary name in the target folder and renamed
// when complete; on failure false is returned, `error` names the file and the reason, and nothing
// is left under the target name that was not there before.
bool WriteWorkbook(const QString& fileName, const std::vector<const TGraphPlot*>& graphs, QString* error);

}  // namespace velto::frontend
