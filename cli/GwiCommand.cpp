#include "GwiCommand.h"

#include <iostream>

#include "ProgramData.h"
#include "ProjectFiles.h"
#include "ResultGraphs.h"
#include "WordRead.h"

namespace velto::cli {

using frontend::EInOutError;

void gwiHelp() {
  std::cout << "usage: velto gwi FILE.vt7d\n\n"
               "Writes FILE.gwi, the input file of the wave-equation program, from the project and\n"
               "the capacity curve of its load-transfer method in FILE.vt7p (run the project\n"
               "first). Exit status 0 when the file was written, 2 otherwise.\n";
}

int gwiCommand(std::span<const std::string_view> args) {
  if (args.size() != 1 || args[0].starts_with('-')) {
    std::cerr << "velto gwi: give one project file; see velto gwi --help\n";
    return 2;
  }
  const QString projectFile = fileNameOf(args[0]);
  try {
    frontend::TResultGraphs graphs;
    std::string error;
    auto project = openRunResults(projectFile, graphs, error);
    if (!project) {
      std::cerr << "velto gwi: " << error << '\n';
      return 2;
    }
    project->WriteWaveEquationFile();
    std::cout << project->GWIFILE.toStdString() << '\n';
    return 0;
  } catch (const EInOutError& error) {
    std::cerr << "velto gwi: " << error.Message().toStdString() << '\n';
    return 2;
  }
}

}  // namespace velto::cli
