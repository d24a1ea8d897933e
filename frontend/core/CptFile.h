#pragma once

#include <QString>

namespace velto::frontend {

class TProgramData;

// Writes the project's CPT points (curve 0 of MotionInput: x = Qc, y = depth) as the CPT data
// file: " 1 " or " 2 " and the count, then "  depth  Qc" per point in 3-digit exponent form.
// Raises EInOutError naming the file when it cannot be written.
void WriteCptFile(const TProgramData& project, const QString& fileName);

// Reads a CPT data file written by WriteCptFile back into the project's CPT points, so that a
// reopened project saves the points it was run with. Raises EInOutError on a malformed file or
// one written in the other unit system.
void ReadCptFile(TProgramData& project, const QString& fileName);

}  // namespace velto::frontend
