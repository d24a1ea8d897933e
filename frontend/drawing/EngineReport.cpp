#include "EngineReport.h"

#include "NumberText.h"
#include "velto/Methods.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cmath>
#include <limits>

namespace velto::frontend {
namespace {

// The method code of a framed title line ("*  FED. HWY. METHOD  *"); 0 for any other line.
int MethodOfTitle(const QString& trimmed) {
  if (!trimmed.startsWith(QLatin1Char('*')) || !trimmed.endsWith(QLatin1Char('*')) || trimmed.size() < 3) return 0;
  const QString title = trimmed.mid(1, trimmed.size() - 2).trimmed();
  for (const MethodInfo& method : METHODS)
    if (title == QLatin1String(method.reportTitle)) return method.code;
  return 0;
}

// Second heading line of every capacity table, compression and tension alike.
const QString kTableHeading = QStringLiteral("PENETRATION   FRICTION");

// A number field of the report; a field of asterisks (a value too large for its columns) is NaN.
bool ReadField(QStringView text, double& value) {
  if (!text.isEmpty() && text.count(QLatin1Char('*')) == text.size()) {
    value = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  return ParseNumber(text, value);
}

// A row of a capacity table: four numbers, the tip value followed by "*" when the soil plug
// governs the tip.
std::optional<TCapacityRow> ReadRow(const QString& line) {
  QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (fields.size() != 4) return std::nullopt;
  TCapacityRow row;
  if (fields[2].size() > 1 && fields[2].endsWith(QLatin1Char('*')) && !fields[2].startsWith(QLatin1Char('*'))) {
    row.PlugGoverned = true;
    fields[2].chop(1);
  }
  if (!ReadField(fields[0], row.Penetration) || !ReadField(fields[1], row.SkinFriction) ||
      !ReadField(fields[2], row.Tip) || !ReadField(fields[3], row.Total))
    return std::nullopt;
  return row;
}

// A line that begins a warning or a stop of the run.
bool BeginsNotice(const QString& trimmed) {
  return trimmed.startsWith(QLatin1String("WARNING")) || trimmed.startsWith(QLatin1String("*** ")) ||
         trimmed.startsWith(QLatin1String("COMPUTATION DOES NOT PROCEED")) ||
         trimmed.startsWith(QLatin1String("YOUR NUMBERS OF SEGMENT"));
}

}  // namespace

bool ReadEngineReport(const QString& fileName, TEngineReport& report, QString* error) {
  auto fail = [&](const QString& reason) {
    if (error != nullptr) *error = QDir::toNativeSeparators(fileName) + QStringLiteral(": ") + reason;
    return false;
  };
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString());
  const QStringList lines = QString::fromLatin1(file.readAll()).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
  report = {};
  int methodOfNextTable = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString trimmed = lines[i].trimmed();
    if (report.RunDate.isEmpty() && trimmed.startsWith(QLatin1String("Date:"))) {
      // "Date:  January 05, 2026     Time:  09:30:00"
      QString date = trimmed.mid(5).simplified();
      date.replace(QLatin1String(" Time: "), QLatin1String(", "));
      report.RunDate = date;
    } else if (const int method = MethodOfTitle(trimmed); method != 0) {
      methodOfNextTable = method;
    } else if (trimmed.startsWith(kTableHeading)) {
      // The unit line follows the heading; then one line per printed penetration row.
      TCapacityTable table{methodOfNextTable, {}};
      qsizetype next = i + 2;
      for (; next < lines.size(); ++next) {
        const std::optional<TCapacityRow> row = ReadRow(lines[next]);
        if (!row) break;
        table.Rows.push_back(*row);
      }
      report.CapacityTables.push_back(std::move(table));
      methodOfNextTable = 0;
      i = next - 1;
    } else if (BeginsNotice(trimmed)) {
      // A notice runs on over the following lines up to an empty line.
      QStringList block{trimmed};
      while (i + 1 < lines.size() && !lines[i + 1].trimmed().isEmpty() && !BeginsNotice(lines[i + 1].trimmed()))
        block << lines[++i].trimmed();
      report.Notices << block.join(QLatin1Char(' '));
    }
  }
  if (report.RunDate.isEmpty())
    return fail(QCoreApplication::translate("Report", "no date of a run was found; is this an engine report?"));
  return true;
}

std::optional<double> PenetrationReaching(const std::vector<TCapacityRow>& rows, double target) {
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (!(rows[k].Total >= target)) continue;
    if (k == 0) return rows[0].Penetration;
    const TCapacityRow& above = rows[k - 1];
    const TCapacityRow& below = rows[k];
    const double fraction = (target - above.Total) / (below.Total - above.Total);
    return above.Penetration + fraction * (below.Penetration - above.Penetration);
  }
  return std::nullopt;
}

}  // namespace velto::frontend
