#pragma once

#include <QString>
#include <vector>

namespace velto::frontend {

class TGraphPlot;

// Texts of the CPT record readers; the dialog puts ReadError in front of the reader's detail.
namespace CptRecordMessages {
inline constexpr const char* ReadError = "There was an error reading the input CPT file.";
inline constexpr const char* FileMissing = "File %1 does not exists";
inline constexpr const char* FileEnds = "The file ends after line %1, before data line %2 of %3 was read.";
inline constexpr const char* HeaderTooLong = "The file ends after line %1, within its %2 header lines.";
inline constexpr const char* DepthGoesUp =
    "Line %1: the depth %2 lies above the depth of the line before (%3); "
    "the depths of a CPT record must increase downward.";
inline constexpr const char* TooManyPoints = "The record holds more than %1 points, the most an analysis can use.";
inline constexpr const char* NoTableRows = "Line %1: the table has a header line but no data lines.";
inline constexpr const char* MissingCell = "Line %1: column %2 (%3) is missing.";
inline constexpr const char* NotANumber = "Line %1: \"%2\" in column %3 (%4) is not a number.";
}  // namespace CptRecordMessages

// The most CPT points an analysis can use (the engine's storage).
inline constexpr int kMaxCptPoints = 1000;

// One point of a CPT record as the file holds it: depth and cone tip resistance Qc.
struct TCptPoint {
  double Depth = 0.0;
  double Qc = 0.0;
};

// Layout of a CPT record as the user describes it: header lines to skip, then data lines of
// blank-separated numbers, depth and Qc in the first two of `Columns` columns.
struct TCptRecordLayout {
  int DataLines = 2;
  int HeaderLines = 0;
  int Columns = 2;
};

// Reads `DataLines` points of a CPT record of that layout; the columns after the first two are
// read as numbers and ignored, and the rest of each data line is skipped. Raises EInOutError
// naming the line at fault (missing or non-numeric values, a depth above the one before, more
// points than an analysis can use); nothing is returned of a failed read.
std::vector<TCptPoint> ReadCptRecord(const QString& fileName, const TCptRecordLayout& layout);

// Reads a plain table of depth and Qc with a header line, as CPT software exports it: columns
// separated by commas, semicolons (decimal commas allowed), tabs or blanks. The depth column is
// the first whose header names a depth (or z), the Qc column the first that names qc, qt or the
// cone; without such names the first two columns are taken, and a first line of numbers is data.
// A line without numbers right under the header (the units) is skipped; every further non-blank
// line is a point. Raises EInOutError naming the line at fault.
std::vector<TCptPoint> ReadCptTable(const QString& fileName);

// The profile a CPT graph shows: the cone resistance itself or a value derived from it.
enum class CptProfile { ConeResistance, ConvertedSpt, ConvertedSu };

// The value plotted for a cone resistance `qc` (already in ksf or kPa): Qc itself, the SPT blow
// count Qc[kPa] / 280 (47.875 kPa per ksf), or the undrained shear strength Qc / 15 (cone factor
// 15) in the unit of Qc. `units` is 1 English, 2 S.I.
double CptProfileValue(CptProfile profile, double qc, int units);

// Clears the graph to one curve, sets its captions for the profile and unit system, and fills it
// with the points: y the depth, x the profile value of Qc times the stress factor Ua.
void FillCptGraph(TGraphPlot& graph, const std::vector<TCptPoint>& points, CptProfile profile, int units,
                  double stressFactor);

}  // namespace velto::frontend
