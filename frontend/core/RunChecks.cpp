#include "RunChecks.h"

#include "ProgramData.h"
#include "ProgramIdentity.h"
#include "WordRead.h"
#include "velto/RunMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace velto::frontend {

namespace {

// Degrees to radians as the program has always converted them.
constexpr double kRadiansPerDegree = 0.01745;

QString TaperProblem(const TProgramData& p) {
  const bool taperedType = p.IPILE == 2 || p.IPILE == 4 || p.IPILE == 5 || p.IPILE == 7;
  if (!AnyChosenUses(p.METHOD, &MethodUses::taper) || !taperedType || !(p.TAPER > 0)) return {};
  // The pile length in the unit of the diameter (in or mm).
  const double length = p.TL * (p.IUNIT == 1 ? 12.0 : 1000.0);
  const double tipDiameter = p.OD - 2.0 * length * std::tan(p.TAPER * kRadiansPerDegree);
  if (tipDiameter >= 0) return {};
  const double largestAngle = std::atan(p.OD / (2.0 * length)) / kRadiansPerDegree;
  return RunText::kTaperTooLarge.arg(largestAngle, 0, 'f', 3);
}

QString SoilProblem(const TProgramData& p) {
  const ProjectTables& tables = p.Tables();
  for (int row = 0; row < tables.D.RowCount(); ++row) {
    const int layer = row + 1;
    if (tables.D.Cells(SoilColumn::Type, row).AsInteger() == Clay) {
      const TGridTable& clay = tables.LayerData(row);
      const bool noRemolded =
          clay.Cells(ClayColumn::Remolded, 0).AsFloat() == 0 && clay.Cells(ClayColumn::Remolded, 1).AsFloat() == 0;
      const MethodInfo* method = FirstChosenUsing(p.METHOD, &MethodUses::remoldedStrength);
      if (noRemolded && method != nullptr) {
        return RunText::kNoRemoldedStrength.arg(layer).arg(QLatin1String(method->name));
      }
    }
    if (!(tables.D.Cells(SoilColumn::TipFactor, row).AsFloat() > 0)) {
      return RunText::kTipFactorNotPositive.arg(layer);
    }
  }
  return {};
}

// The four files of a run on `dataFile`, in the order names.dat lists them.
QStringList RunFileNames(const QString& dataFile) {
  return {dataFile, WithExtension(dataFile, QStringLiteral(".vt7o")), WithExtension(dataFile, QStringLiteral(".vt7p")),
          WithExtension(dataFile, QStringLiteral(".cpt"))};
}

QLatin1String Latin1(std::string_view text) { return QLatin1String(text.data(), qsizetype(text.size())); }

// Whether a report line is the first of a stop by a check.
bool OpensAStop(const QString& line) {
  const QString text = line.trimmed();
  return std::ranges::any_of(message::stopOpenings,
                             [&](std::string_view opening) { return text.startsWith(Latin1(opening)); });
}

// Whether a report line is the engine's line of a fatal error.
bool IsFailureLine(const QString& line) {
  return std::ranges::any_of(message::failurePrefixes,
                             [&](std::string_view prefix) { return line.startsWith(Latin1(prefix)); });
}

}  // namespace

QStringList RunDataProblems(const TProgramData& project) {
  QStringList problems;
  if (QString taper = TaperProblem(project); !taper.isEmpty()) problems << taper;
  if (!(project.EMOD > 0)) {
    problems << RunText::kModulusNotPositive;
  }
  if (QString soil = SoilProblem(project); !soil.isEmpty()) problems << soil;
  return problems;
}

QString WriteNamesFile(const QString& folder, const QString& dataFile) {
  const QString fileName = QDir(folder).filePath(kNamesFileName);
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    throw EInOutError(fileName + QStringLiteral(": ") + file.errorString());
  // Version, the banner lines of the report header (the last is read as an integer), the files.
  QByteArray text = QByteArray(identity::kVersion) + '\n' + identity::kTitle + '\n' + identity::kPurpose + "\n0\n";
  for (const QString& name : RunFileNames(dataFile)) text += QFile::encodeName(name) + '\n';
  file.write(text);
  if (!file.commit()) throw EInOutError(fileName + QStringLiteral(": ") + file.errorString());
  return fileName;
}

QString RunFileNamesProblem(const QString& dataFile) {
  constexpr qsizetype kLongestName = 255;
  const QStringList names = RunFileNames(dataFile);
  for (qsizetype i = 0; i < names.size(); ++i) {
    const qsizetype length = QFile::encodeName(names[i]).size();
    if (length <= kLongestName) continue;
    return RunText::kNameTooLong.arg(QLatin1String(RunText::kFileRoles[i]), names[i]).arg(length).arg(kLongestName);
  }
  return {};
}

QString EngineLibraryPath(const QString& programFolder) {
  const QDir folder(programFolder);
  const QString library = QLatin1String(identity::kEngineLibrary);
  const QString beside = folder.filePath(library);
  const QString installed = QDir::cleanPath(folder.filePath(QStringLiteral("../lib/velto/") + library));
  if (!QFileInfo::exists(beside) && QFileInfo::exists(installed)) return installed;
  return beside;
}

QString RunStatusText(int status) {
  switch (status) {
    case 0: return RunText::kStatusCompleted;
    case 1: return RunText::kStatusStopped;
    default: return RunText::kStatusInputError;
  }
}

QString RunOutcomeMessage(int status, const QString& reportFile) {
  if (status == 0) return RunText::kCompleted;
  QFile file(reportFile);
  QStringList lines;
  if (file.open(QIODevice::ReadOnly | QIODevice::Text))
    lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
  const QString seeReport = RunText::kSeeReport + reportFile;
  if (status == 1) {
    // The stop is the last thing the engine writes: its lines run to the end of the report.
    QStringList reason;
    for (const QString& line : lines) {
      if (OpensAStop(line)) {
        reason = QStringList{line.trimmed()};
      } else if (!reason.isEmpty() && !line.trimmed().isEmpty()) {
        reason << line.trimmed();
      }
    }
    if (reason.isEmpty()) reason << RunText::kNoStopReason;
    return RunText::kStopped + QLatin1Char('\r') + reason.join(QLatin1Char('\r')) + QLatin1Char('\r') + seeReport;
  }
  QString inputError;
  for (const QString& line : lines) {
    if (IsFailureLine(line)) inputError = line.trimmed();
  }
  if (inputError.isEmpty()) inputError = RunText::kReportUnreadable.arg(reportFile);
  return RunText::kInputError + QLatin1Char('\r') + inputError + QLatin1Char('\r') + seeReport;
}

}  // namespace velto::frontend
