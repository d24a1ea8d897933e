#pragma once

#include <QString>

namespace velto::frontend {

// Copies the workbook archive `source` to `target`, giving the legend of every chart a black
// border and a white fill (the spreadsheet library writes legends without either). Returns false
// with `reason` when either archive cannot be read or written.
bool CopyWithFramedChartLegends(const QString& source, const QString& target, QString* reason);

}  // namespace velto::frontend
