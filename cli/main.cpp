// velto: run analyses, convert old project layouts and export results from the command line.

#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "Commands.h"
#include "ProgramIdentity.h"
#ifdef VELTO_WITH_FRONTEND_CORE
#include "ConvertCommand.h"
#include "CptCommand.h"
#include "ExportCommand.h"
#include "GwiCommand.h"
#include "StudyCommand.h"
#endif
#ifdef VELTO_WITH_REPORT
#include "ReportCommand.h"
#endif

namespace {

using velto::cli::Command;

// The subcommands, in the order `velto --help` lists them.
const Command commands[] = {
    {"run", "run the analysis of one or more projects (.vt7d)", velto::cli::runCommand, velto::cli::runHelp},
#ifdef VELTO_WITH_FRONTEND_CORE
    {"convert", "save projects of earlier layouts (.vt6d, .vtd) as .vt7d", velto::cli::convertCommand,
     velto::cli::convertHelp},
    {"gwi", "write the wave-equation export file (.gwi) of a run project", velto::cli::gwiCommand, velto::cli::gwiHelp},
    {"export", "write the result graphs of a run project into a spreadsheet (.xlsx)", velto::cli::exportCommand,
     velto::cli::exportHelp},
    {"cpt", "write a project's CPT data file from a GEF, AGS4 or table file", velto::cli::cptCommand,
     velto::cli::cptHelp},
    {"study", "run a project for every combination of field values (parameter study)", velto::cli::studyCommand,
     velto::cli::studyHelp},
#endif
#ifdef VELTO_WITH_REPORT
    {"report", "write the calculation report (PDF) of a run project", velto::cli::reportCommand,
     velto::cli::reportHelp},
#endif
};

void printUsage() {
  std::cout << "velto " << velto::identity::kVersion
            << " - axial capacity and settlement of one driven pile\n\n"
               "usage: velto COMMAND [ARGS...]\n"
               "       velto COMMAND --help\n\ncommands:\n";
  for (const Command& command : commands) {
    std::string name(command.name);
    name.resize(10, ' ');
    std::cout << "  " << name << command.summary << '\n';
  }
  std::cout << "\nexit status: 0 success, 1 a run stopped by a check (reason in its report),\n"
               "             2 bad input or usage\n";
}

}  // namespace

int main(int argc, char** argv) {
  // Beyond a file-size limit a write then fails and the command reports it, instead of the
  // signal ending the program with a partial file and no message.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    printUsage();
    return args.empty() ? 2 : 0;
  }
  if (args[0] == "--version") {
    std::cout << "velto " << velto::identity::kVersion << '\n';
    return 0;
  }
  for (const Command& command : commands) {
    if (command.name != args[0]) continue;
    const std::span<const std::string_view> rest(args.begin() + 1, args.end());
    for (std::string_view arg : rest)
      if (arg == "--help" || arg == "-h") {
        command.help();
        return 0;
      }
    // No exception may end the program without a message and a status the caller can read.
    try {
      return command.run(rest);
    } catch (const std::exception& error) {
      std::cerr << "velto " << args[0] << ": " << error.what() << '\n';
    } catch (...) {
      std::cerr << "velto " << args[0] << ": an unexpected error ended the command\n";
    }
    return 2;
  }
  std::cerr << "velto: unknown command \"" << args[0] << "\"; see velto --help\n";
  return 2;
}
