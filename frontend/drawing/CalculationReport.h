#pragma once

#include <QString>
#include <optional>

namespace velto::frontend {

class TProgramData;
class TResultGraphs;

// Writes the calculation report of a run project as a PDF file: title block on every page,
// summary with the capacities at the embedded length (and, with `targetCapacity` in kips or kN,
// the penetration at which each method reaches it), the input with the soil layers, the
// soil-pile profile and the CPT points, the capacity tables and graphs, the engine's warnings,
// and the input file's size and SHA-256. It reads the engine report (.vt7o) beside the project
// file; `graphs` hold the results of its plot data file. The PDF replaces `pdfFile` only when
// complete. False with `error` naming the file that could not be read or written.
bool WriteCalculationReport(const TProgramData& project, const TResultGraphs& graphs, const QString& pdfFile,
                            std::optional<double> targetCapacity, QString* error);

}  // namespace velto::frontend
