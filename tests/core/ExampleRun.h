#pragma once
// Runs the engine on a copy of an example project in a temporary folder and reads its plot data
// file into the result graphs, as the desktop program does after Run Analysis.

#include "ProgramData.h"
#include "ResultGraphs.h"
#include "velto/Analysis.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace velto::frontend::test {

// The two onshore examples the desktop program opens as they are.
inline const char* const kOnshoreExamples[] = {"pipe_sand_over_clay_english", "closed_pile_layered_si"};

struct ExampleRun {
  QTemporaryDir folder;
  std::unique_ptr<TProgramData> project;
  TResultGraphs graphs;
  int status = -1;
  bool read = false;
  QString error;

  // Copies examples/<name>.vt7d and .cpt, lets `edit` change the project text, runs the engine and
  // reads the results.
  explicit ExampleRun(const QString& name, const std::function<void(QByteArray&)>& edit = {}) {
    const QString source = QStringLiteral(VELTO_SOURCE_DIR "/examples/") + name;
    const QString data = folder.filePath(name + QStringLiteral(".vt7d"));
    QFile::copy(source + QStringLiteral(".cpt"), folder.filePath(name + QStringLiteral(".cpt")));
    QFile in(source + QStringLiteral(".vt7d"));
    if (!in.open(QIODevice::ReadOnly)) return;
    QByteArray text = in.readAll();
    if (edit) edit(text);
    QFile out(data);
    if (!out.open(QIODevice::WriteOnly)) return;
    out.write(text);
    out.close();
    RunFiles files;
    files.version = "test";
    files.dataFile = data.toStdString();
    files.reportFile = WithExtension(data, QStringLiteral(".vt7o")).toStdString();
    files.plotFile = WithExtension(data, QStringLiteral(".vt7p")).toStdString();
    files.cptFile = WithExtension(data, QStringLiteral(".cpt")).toStdString();
    status = runAnalysis(files).status;
    // The offshore examples are opened as with the Offshore Methods setting on.
    project = TProgramData::CreateFromFile(data, CurrentLayout, nullptr, name.startsWith(QLatin1String("offshore_")));
    read = ReadPlotData(WithExtension(data, QStringLiteral(".vt7p")), *project, graphs, &error);
  }
};

}  // namespace velto::frontend::test
