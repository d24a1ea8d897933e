#include "ProjectFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include "ProgramData.h"
#include "ResultGraphs.h"
#include "WordRead.h"

namespace velto::cli {
namespace {

// The project file's own offshore switch: the sixth value of its seventh line.
bool fileOffshoreSwitch(const QString& projectFile) {
  QFile file(projectFile);
  if (!file.open(QIODevice::ReadOnly)) return false;
  for (int line = 1; line < 7 && !file.atEnd(); ++line) file.readLine();
  const QList<QByteArray> values = file.readLine().simplified().split(' ');
  return values.size() > 5 && values[5] == "1";
}

}  // namespace

QString fileNameOf(std::string_view argument) {
  return QString::fromLocal8Bit(argument.data(), static_cast<qsizetype>(argument.size()));
}

std::unique_ptr<frontend::TProgramData> openRunProject(const QString& projectFile) {
  const int layout = frontend::LayoutOfFileName(projectFile);
  return frontend::TProgramData::CreateFromFile(projectFile, layout, nullptr,
                                                layout == frontend::CurrentLayout && fileOffshoreSwitch(projectFile));
}

std::unique_ptr<frontend::TProgramData> openRunResults(const QString& projectFile, frontend::TResultGraphs& graphs,
                                                       std::string& error) {
  auto project = openRunProject(projectFile);
  const QString plotFile = frontend::WithExtension(projectFile, QStringLiteral(".vt7p"));
  QString reason;
  if (frontend::ReadPlotData(plotFile, *project, graphs, &reason)) return project;
  const QFileInfo plot(plotFile);
  const bool noResults = !plot.exists() || (plot.isFile() && plot.size() == 0);
  error = plotFile.toStdString() + ": " + reason.toStdString() + (noResults ? " (run the project first)" : "");
  return nullptr;
}

}  // namespace velto::cli
