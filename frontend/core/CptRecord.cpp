#include "CptRecord.h"

#include "NumberText.h"
#include "PltData.h"
#include "WordRead.h"

#include <QRegularExpression>
#include <optional>

namespace velto::frontend {
namespace {

using namespace CptRecordMessages;

QString Text(const char* message) { return QString::fromLatin1(message); }

// Appends a point after checking the depth order and the point limit; `line` is the file line
// (from 1) that the point came from.
void AppendPoint(std::vector<TCptPoint>& points, const TCptPoint& point, qsizetype line) {
  if (static_cast<int>(points.size()) == kMaxCptPoints) throw EInOutError(Text(TooManyPoints).arg(kMaxCptPoints));
  if (!points.empty() && point.Depth < points.back().Depth) {
    throw EInOutError(
        Text(DepthGoesUp).arg(line).arg(FormatGeneral(point.Depth, 15), FormatGeneral(points.back().Depth, 15)));
  }
  points.push_back(point);
}

// The cells of one table line. Blank-separated tables split on runs of blanks and tabs; the
// other separators split on each occurrence, and cells lose their blanks and double quotes.
QStringList SplitCells(const QString& line, QChar separator) {
  if (separator == QLatin1Char(' '))
    return line.split(QRegularExpression(QStringLiteral("[ \\t]+")), Qt::SkipEmptyParts);
  QStringList cells = line.split(separator);
  for (QString& cell : cells) {
    cell = cell.trimmed();
    if (cell.size() >= 2 && cell.startsWith(QLatin1Char('"')) && cell.endsWith(QLatin1Char('"')))
      cell = cell.mid(1, cell.size() - 2).trimmed();
  }
  return cells;
}

// The separator of a table, told by its first line: semicolon, tab, comma or else blanks (a tab
// before a comma, so that headings such as "Depth, m" stay whole in a tab-separated table).
QChar SeparatorOf(const QString& firstLine) {
  for (const QChar candidate : {QLatin1Char(';'), QLatin1Char('\t'), QLatin1Char(',')}) {
    if (firstLine.contains(candidate)) return candidate;
  }
  return QLatin1Char(' ');
}

// A cell as a number; a decimal comma is read as a point where the comma does not separate cells.
std::optional<double> CellNumber(QString cell, QChar separator) {
  if (separator != QLatin1Char(',')) cell.replace(QLatin1Char(','), QLatin1Char('.'));
  double value = 0;
  if (!ParseNumber(cell, value)) return std::nullopt;
  return value;
}

bool AllNumbers(const QStringList& cells, QChar separator) {
  for (const QString& cell : cells) {
    if (!CellNumber(cell, separator)) return false;
  }
  return !cells.isEmpty();
}

bool NoNumbers(const QStringList& cells, QChar separator) {
  for (const QString& cell : cells) {
    if (CellNumber(cell, separator)) return false;
  }
  return true;
}

// Index of the first header cell that matches `pattern` (case-insensitive), or -1.
int FindColumn(const QStringList& header, const QString& pattern) {
  const QRegularExpression expression(pattern, QRegularExpression::CaseInsensitiveOption);
  for (int column = 0; column < header.size(); ++column) {
    if (expression.match(header[column]).hasMatch()) return column;
  }
  return -1;
}

}  // namespace

std::vector<TCptPoint> ReadCptRecord(const QString& fileName, const TCptRecordLayout& layout) {
  if (layout.DataLines > kMaxCptPoints) throw EInOutError(Text(TooManyPoints).arg(kMaxCptPoints));
  TWordReader reader(fileName);
  const qsizetype lineCount = reader.LinesLeft();
  for (int header = 0; header < layout.HeaderLines; ++header) {
    if (reader.AtEnd()) throw EInOutError(Text(HeaderTooLong).arg(lineCount).arg(layout.HeaderLines));
    reader.ReadLine();
  }
  std::vector<TCptPoint> points;
  points.reserve(static_cast<std::size_t>(std::max(0, layout.DataLines)));
  for (int dataLine = 1; dataLine <= layout.DataLines; ++dataLine) {
    TCptPoint point;
    try {
      for (int column = 0; column < layout.Columns; ++column) {
        const double value = reader.ReadFloat();
        if (column == 0) point.Depth = value;
        if (column == 1) point.Qc = value;
      }
    } catch (const EInOutError& error) {
      if (error.Message() != QLatin1String(WordReadMessages::Incomplete)) throw;
      throw EInOutError(Text(FileEnds).arg(lineCount).arg(dataLine).arg(layout.DataLines));
    }
    AppendPoint(points, point, lineCount - reader.LinesLeft() + 1);
    reader.ReadLine();  // the rest of the data line
  }
  return points;
}

std::vector<TCptPoint> ReadCptTable(const QString& fileName) {
  TWordReader reader(fileName);
  std::vector<TCptPoint> points;
  QChar separator;
  int depthColumn = 0;
  int qcColumn = 1;
  QStringList names{QStringLiteral("depth"), QStringLiteral("Qc")};
  bool headerSeen = false;
  qsizetype headerLine = 0;
  for (qsizetype line = 1; !reader.AtEnd(); ++line) {
    const QString text = reader.ReadLine();
    if (text.trimmed().isEmpty()) continue;
    if (separator.isNull()) separator = SeparatorOf(text);
    const QStringList cells = SplitCells(text, separator);
    if (!headerSeen) {
      headerSeen = true;
      headerLine = line;
      if (!AllNumbers(cells, separator)) {
        const int depth = FindColumn(cells, QStringLiteral("depth|^z(?![a-z])"));
        const int qc = FindColumn(cells, QStringLiteral("^(qc|q_c|qt|q_t)(?![a-z])|cone"));
        depthColumn = depth >= 0 ? depth : 0;
        qcColumn = qc >= 0 && qc != depthColumn ? qc : (depthColumn == 0 ? 1 : 0);
        if (depthColumn < cells.size()) names[0] = cells[depthColumn];
        if (qcColumn < cells.size()) names[1] = cells[qcColumn];
        continue;
      }
    } else if (points.empty() && NoNumbers(cells, separator)) {
      continue;  // a row of units under the header, as many exports write it
    }
    TCptPoint point;
    const int columns[2] = {depthColumn, qcColumn};
    for (int which = 0; which < 2; ++which) {
      const int column = columns[which];
      if (column >= cells.size()) throw EInOutError(Text(MissingCell).arg(line).arg(column + 1).arg(names[which]));
      const std::optional<double> value = CellNumber(cells[column], separator);
      if (!value) throw EInOutError(Text(NotANumber).arg(line).arg(cells[column]).arg(column + 1).arg(names[which]));
      (which == 0 ? point.Depth : point.Qc) = *value;
    }
    AppendPoint(points, point, line);
  }
  if (points.empty()) throw EInOutError(Text(NoTableRows).arg(headerLine));
  return points;
}

double CptProfileValue(CptProfile profile, double qc, int units) {
  constexpr double kPaPerKsf = 47.875;
  constexpr double sptFactor = 280.0;  // Qc in kPa per SPT blow
  constexpr double coneFactor = 15.0;  // Qc per undrained shear strength
  switch (profile) {
    case CptProfile::ConvertedSpt: return (units == 1 ? qc * kPaPerKsf : qc) / sptFactor;
    case CptProfile::ConvertedSu: return qc / coneFactor;
    case CptProfile::ConeResistance: break;
  }
  return qc;
}

void FillCptGraph(TGraphPlot& graph, const std::vector<TCptPoint>& points, CptProfile profile, int units,
                  double stressFactor) {
  struct Captions {
    const char* graph;
    const char* xEnglish;
    const char* xMetric;
    const char* line;
  };
  static constexpr Captions captions[] = {
      {"CPT Profile", "Qc, ksf", "Qc, kPa", "CPT Data"},
      {"Converted SPT from CPT Data", "SPT, N", "SPT, N", "Converted SPT"},
      {"Converted Undrained Shear Strength Su from CPT Data", "Undrained Shear Strength Su, k/ft^2",
       "Undrained Shear Strength Su, kPa", "Converted Su"},
  };
  const Captions& caption = captions[static_cast<int>(profile)];
  const bool english = units == 1;
  graph.SetLineCount(0);
  graph.SetLineCount(1);
  graph.Caption = QString::fromLatin1(caption.graph);
  graph.XCaption = QString::fromLatin1(english ? caption.xEnglish : caption.xMetric);
  graph.YCaption = english ? QStringLiteral("Depth, ft") : QStringLiteral("Depth, m");
  graph.Curve(0).LineName = QString::fromLatin1(caption.line);
  graph.SetPointCount(static_cast<int>(points.size()));
  for (std::size_t index = 0; index < points.size(); ++index) {
    TFloatPoint& point = graph.Point(0, static_cast<int>(index));
    point.Y = points[index].Depth;
    point.X = CptProfileValue(profile, stressFactor * points[index].Qc, units);
  }
}

}  // namespace velto::frontend
