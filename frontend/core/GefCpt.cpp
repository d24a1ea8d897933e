#include "GefCpt.h"

#include "CptReading.h"
#include "NumberText.h"
#include "WordRead.h"

#include <QRegularExpression>
#include <map>
#include <optional>

namespace velto::frontend {
namespace {

// Quantity numbers of the GEF-CPT columns that the reader looks for.
enum Quantity {
  PenetrationLength = 1,
  ConeResistance = 2,
  SleeveFriction = 3,
  FrictionRatio = 4,
  PorePressureU2 = 6,
  CorrectedDepth = 11,
  CorrectedConeResistance = 13,
};

struct QuantityName {
  int number;
  const char* name;
};
constexpr QuantityName quantityNames[] = {
    {PenetrationLength, "depth (penetration length)"},
    {CorrectedDepth, "depth (corrected depth)"},
    {ConeResistance, "cone resistance qc"},
    {SleeveFriction, "sleeve friction fs"},
    {FrictionRatio, "friction ratio"},
    {PorePressureU2, "pore pressure u2"},
    {CorrectedConeResistance, "corrected cone resistance qt"},
};

struct ColumnInfo {
  int column = 0;  // from 1
  QString unit;
  QString name;
  int quantity = 0;
  qsizetype line = 0;
};

[[noreturn]] void Fail(qsizetype line, const QString& reason) {
  throw EInOutError(QStringLiteral("Line %1: %2").arg(line).arg(reason));
}

// The comma-separated fields of a header value, trimmed.
QStringList Fields(const QString& value) {
  QStringList fields = value.split(QLatin1Char(','));
  for (QString& field : fields) field = field.trimmed();
  return fields;
}

int IntegerField(const QStringList& fields, int index, qsizetype line, const QString& keyword) {
  bool ok = false;
  const int value = index < fields.size() ? fields[index].toInt(&ok) : 0;
  if (!ok) Fail(line, QStringLiteral("%1 field %2 is not a whole number.").arg(keyword).arg(index + 1));
  return value;
}

double NumberField(const QStringList& fields, int index, qsizetype line, const QString& keyword) {
  double value = 0;
  if (index >= fields.size() || !ParseNumber(fields[index], value))
    Fail(line, QStringLiteral("%1 field %2 is not a number.").arg(keyword).arg(index + 1));
  return value;
}

struct Header {
  std::map<int, ColumnInfo> columns;  // by column number
  std::map<int, double> voids;        // by column number
  int columnCount = 0;
  QChar columnSeparator;
  QChar recordSeparator;
  std::vector<std::pair<QString, QString>> data;
  QString testId;
};

void AddHeaderItem(Header& header, const QString& label, const QString& value) {
  if (!value.isEmpty()) header.data.emplace_back(label, value);
}

// Reads one header line "#KEYWORD= value" into the header.
void ReadHeaderLine(Header& header, const QString& keyword, const QString& value, qsizetype line) {
  const QStringList fields = Fields(value);
  if (keyword == QLatin1String("COLUMN")) {
    header.columnCount = IntegerField(fields, 0, line, QStringLiteral("#COLUMN"));
  } else if (keyword == QLatin1String("COLUMNINFO")) {
    if (fields.size() < 4)
      Fail(line, QStringLiteral("#COLUMNINFO needs column number, unit, name and quantity number."));
    ColumnInfo info{IntegerField(fields, 0, line, keyword), fields[1], fields[2],
                    IntegerField(fields, 3, line, keyword), line};
    if (info.column < 1)
      Fail(line, QStringLiteral("#COLUMNINFO names column %1; columns count from 1.").arg(info.column));
    header.columns[info.column] = info;
  } else if (keyword == QLatin1String("COLUMNVOID")) {
    header.voids[IntegerField(fields, 0, line, keyword)] = NumberField(fields, 1, line, keyword);
  } else if (keyword == QLatin1String("COLUMNSEPARATOR")) {
    if (!value.trimmed().isEmpty()) header.columnSeparator = value.trimmed().front();
  } else if (keyword == QLatin1String("RECORDSEPARATOR")) {
    if (!value.trimmed().isEmpty()) header.recordSeparator = value.trimmed().front();
  } else if (keyword == QLatin1String("TESTID")) {
    header.testId = value.trimmed();
  } else if (keyword == QLatin1String("XYID") && fields.size() >= 3) {
    AddHeaderItem(header, QStringLiteral("Location"),
                  QStringLiteral("x %1, y %2 (coordinate system %3)").arg(fields[1], fields[2], fields[0]));
  } else if (keyword == QLatin1String("ZID") && fields.size() >= 2) {
    AddHeaderItem(header, QStringLiteral("Surface level"),
                  QStringLiteral("%1 m (height system %2)").arg(fields[1], fields[0]));
  } else if (keyword == QLatin1String("STARTDATE") && fields.size() >= 3) {
    AddHeaderItem(header, QStringLiteral("Date"),
                  QStringLiteral("%1-%2-%3")
                      .arg(fields[0], fields[1].rightJustified(2, QLatin1Char('0')),
                           fields[2].rightJustified(2, QLatin1Char('0'))));
  } else if (keyword == QLatin1String("MEASUREMENTTEXT") && fields.size() >= 2 && fields[0] == QLatin1String("4")) {
    AddHeaderItem(header, QStringLiteral("Cone type"), fields[1]);
  } else if (keyword == QLatin1String("MEASUREMENTVAR") && fields.size() >= 3) {
    if (fields[0] == QLatin1String("1"))
      AddHeaderItem(header, QStringLiteral("Cone area"), QStringLiteral("%1 %2").arg(fields[1], fields[2]));
    else if (fields[0] == QLatin1String("13"))
      AddHeaderItem(header, QStringLiteral("Pre-excavated depth"), QStringLiteral("%1 %2").arg(fields[1], fields[2]));
  }
}

const ColumnInfo* FindQuantity(const Header& header, int quantity) {
  for (const auto& [column, info] : header.columns) {
    if (info.quantity == quantity) return &info;
  }
  return nullptr;
}

// The value of a column of a record as a number; a void value gives nullopt.
std::optional<double> Value(const QStringList& values, const ColumnInfo& info, const Header& header,
                            const QString& what, qsizetype line) {
  if (info.column > values.size()) {
    Fail(line, QStringLiteral("the record has %1 values; column %2 (%3) is missing.")
                   .arg(values.size())
                   .arg(info.column)
                   .arg(what));
  }
  const QString& text = values[info.column - 1];
  double value = 0;
  if (!ParseNumber(text, value)) {
    const QString hint = text.contains(QLatin1Char(','))
                             ? QStringLiteral(" (GEF numbers take a decimal point, not a decimal comma)")
                             : QString();
    Fail(line,
         QStringLiteral("\"%1\" in column %2 (%3) is not a number%4.").arg(text).arg(info.column).arg(what, hint));
  }
  const auto found = header.voids.find(info.column);
  if (found != header.voids.end() && value == found->second) return std::nullopt;
  return value;
}

QStringList SplitValues(const QString& record, QChar separator) {
  static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
  if (separator.isNull() || separator == QLatin1Char(' ')) return record.split(blanks, Qt::SkipEmptyParts);
  QStringList values = record.split(separator);
  for (QString& value : values) value = value.trimmed();
  while (!values.isEmpty() && values.back().isEmpty()) values.removeLast();  // a separator ending the record
  return values;
}

}  // namespace

bool IsGefFile(const QStringList& lines) {
  for (const QString& line : lines) {
    if (line.trimmed().isEmpty()) continue;
    return line.trimmed().startsWith(QLatin1String("#GEFID"), Qt::CaseInsensitive);
  }
  return false;
}

TCptSource ReadGefCpt(const QStringList& lines) {
  Header header;
  qsizetype line = 0;
  bool headerEnded = false;
  while (line < lines.size() && !headerEnded) {
    const QString text = lines[line++].trimmed();
    if (text.isEmpty()) continue;
    if (!text.startsWith(QLatin1Char('#')))
      Fail(line, QStringLiteral("a GEF header line starts with \"#\"; the header ends with \"#EOH=\"."));
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0) Fail(line, QStringLiteral("a GEF header line reads \"#KEYWORD= values\"."));
    const QString keyword = text.mid(1, equals - 1).trimmed().toUpper();
    if (keyword == QLatin1String("EOH"))
      headerEnded = true;
    else
      ReadHeaderLine(header, keyword, text.mid(equals + 1), line);
  }
  if (!headerEnded)
    Fail(line, QStringLiteral("the file ends within its header: no \"#EOH=\" line, so the file is cut off."));

  const ColumnInfo* depth = FindQuantity(header, CorrectedDepth);
  if (depth == nullptr) depth = FindQuantity(header, PenetrationLength);
  const ColumnInfo* qc = FindQuantity(header, ConeResistance);
  if (depth == nullptr || qc == nullptr) {
    Fail(line, QStringLiteral("the header names no %1 column (#COLUMNINFO with quantity number %2).")
                   .arg(depth == nullptr ? QStringLiteral("depth") : QStringLiteral("cone resistance"))
                   .arg(depth == nullptr ? QStringLiteral("1 or 11") : QStringLiteral("2")));
  }
  for (const auto& [column, info] : header.columns) {
    if (header.columnCount > 0 && column > header.columnCount) {
      Fail(info.line, QStringLiteral("#COLUMNINFO names column %1, but the file has %2 columns (#COLUMN).")
                          .arg(column)
                          .arg(header.columnCount));
    }
  }
  const double metres = MetresPerUnit(depth->unit);
  if (metres == 0) Fail(depth->line, QStringLiteral("the depth unit \"%1\" is not m, cm, mm or ft.").arg(depth->unit));
  const double kilopascals = KilopascalsPerUnit(qc->unit);
  if (kilopascals == 0) {
    Fail(qc->line,
         QStringLiteral("the cone resistance unit \"%1\" is not MPa, MN/m2, kPa, kN/m2, bar or ksf.").arg(qc->unit));
  }

  TCptTest test;
  test.Id = header.testId;
  test.Units = TCptUnits::MetresAndKilopascals;
  test.Header = header.data;
  if (!header.testId.isEmpty()) test.Header.insert(test.Header.begin(), {QStringLiteral("Test ID"), header.testId});
  for (const QuantityName& quantity : quantityNames) {
    const ColumnInfo* info = FindQuantity(header, quantity.number);
    if (info == nullptr) continue;
    test.Columns.push_back(
        {QString::fromLatin1(quantity.name), info->name, info->unit, info->column, info == depth || info == qc});
  }
  for (; line < lines.size(); ++line) {
    const QStringList records =
        header.recordSeparator.isNull() ? QStringList{lines[line]} : lines[line].split(header.recordSeparator);
    for (const QString& record : records) {
      const QStringList values = SplitValues(record, header.columnSeparator);
      if (values.isEmpty()) continue;
      const std::optional<double> z = Value(values, *depth, header, QStringLiteral("depth"), line + 1);
      const std::optional<double> q = Value(values, *qc, header, QStringLiteral("cone resistance"), line + 1);
      if (!z || !q) {
        ++test.SkippedRows;
        continue;
      }
      AppendCptReading(test.Points, {*z * metres, *q * kilopascals}, line + 1);
    }
  }
  if (test.Points.empty())
    Fail(lines.size(), QStringLiteral("the file holds no readings with a depth and a cone resistance."));
  return {QStringLiteral("GEF"), {test}};
}

}  // namespace velto::frontend
