// velto run: one analysis per project file, optionally on several threads with one engine
// object each. The report (.vt7o), plot data file (.vt7p) and the CPT data file (.cpt) lie
// beside the project, named as the desktop program names them.

#include <algorithm>
#include <atomic>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "Commands.h"
#include "ProgramIdentity.h"
#include "RunSummary.h"
#include "velto/Analysis.h"

namespace velto::cli {
namespace {

namespace fs = std::filesystem;

struct RunResult {
  int status = 0;
  std::string lines;  // what the command prints for this file
};

RunFiles filesFor(const fs::path& project) {
  RunFiles files;
  files.version = identity::kVersion;
  files.bannerText1 = "Run from the velto command line";
  files.bannerText2 = "";
  files.bannerNumber = 0;
  files.dataFile = project.string();
  files.reportFile = fs::path(project).replace_extension(".vt7o").string();
  files.plotFile = fs::path(project).replace_extension(".vt7p").string();
  files.cptFile = fs::path(project).replace_extension(".cpt").string();
  return files;
}

RunResult runOne(const fs::path& project) {
  RunResult result;
  if (!std::ifstream(project)) {
    result.status = 2;
    result.lines = project.string() + ": cannot read the project file\n";
    return result;
  }
  const RunFiles files = filesFor(project);
  const AnalysisResult analysis = runAnalysis(files);
  result.status = analysis.status;
  switch (result.status) {
    case 0:
      result.lines = project.string() + ": done\n" + capacitySummary(analysis);
      result.lines += "  report: " + files.reportFile + "\n  plot data: " + files.plotFile + "\n";
      break;
    case 1:
      result.lines = project.string() + ": stopped: " + analysis.stopReason + "\n  report: " + files.reportFile + "\n";
      break;
    default: result.lines = project.string() + ": error: " + analysis.stopReason + "\n"; break;
  }
  return result;
}

// The report and the plot data file take the project's name with their own extensions, so only
// a project named .vt7d can be run without the run writing over one of its own files.
bool isProjectName(const fs::path& project) { return project.extension() == ".vt7d"; }

// The projects in the order given, each file once: names that lead to the same file (a relative
// and an absolute name, a link) would run one project twice at once into the same report.
std::vector<fs::path> distinctFiles(const std::vector<fs::path>& projects) {
  std::vector<fs::path> distinct;
  std::vector<fs::path> resolved;
  for (const fs::path& project : projects) {
    std::error_code error;
    fs::path target = fs::weakly_canonical(project, error);
    if (error) target = fs::absolute(project, error).lexically_normal();
    if (std::find(resolved.begin(), resolved.end(), target) != resolved.end()) {
      std::cerr << "velto run: " << project.string() << " is a file named before; it is run once\n";
      continue;
    }
    resolved.push_back(std::move(target));
    distinct.push_back(project);
  }
  return distinct;
}

bool parseJobs(std::string_view text, int& jobs) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  return ec == std::errc() && end == text.data() + text.size() && jobs >= 1;
}

}  // namespace

void runHelp() {
  std::cout << "usage: velto run FILE.vt7d... [--jobs N]\n\n"
               "Runs the analysis of each project file. The CPT data file (.cpt) must lie beside\n"
               "the project; the report (.vt7o) and the plot data file (.vt7p) are written beside\n"
               "it. Prints for each file its status and the capacity at the pile tip of every\n"
               "capacity method the project asks for. Only names ending in .vt7d are run, and a\n"
               "file named twice (by any path) is run once.\n\n"
               "  --jobs N   run N files at a time (default 1)\n\n"
               "exit status: 0 when every run went through, 1 when a run stopped at a check,\n"
               "2 when a file is missing or malformed, or the arguments are wrong\n";
}

int runCommand(std::span<const std::string_view> args) {
  std::vector<fs::path> projects;
  int jobs = 1;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--jobs" || args[i] == "-j") {
      if (i + 1 >= args.size() || !parseJobs(args[i + 1], jobs)) {
        std::cerr << "velto run: --jobs needs a whole number of at least 1\n";
        return 2;
      }
      ++i;
    } else if (args[i].starts_with("-")) {
      std::cerr << "velto run: unknown option \"" << args[i] << "\"; see velto run --help\n";
      return 2;
    } else {
      projects.emplace_back(args[i]);
    }
  }
  if (projects.empty()) {
    std::cerr << "velto run: name at least one project file; see velto run --help\n";
    return 2;
  }
  for (const fs::path& project : projects)
    if (!isProjectName(project)) {
      std::cerr << "velto run: " << project.string()
                << " is not a project file (.vt7d); its report and plot data file would replace it or its results\n";
      return 2;
    }
  projects = distinctFiles(projects);

  std::vector<RunResult> results(projects.size());
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < projects.size(); i = next++) results[i] = runOne(projects[i]);
  };
  const size_t threadCount = std::min(projects.size(), static_cast<size_t>(jobs));
  std::vector<std::thread> threads;
  for (size_t t = 1; t < threadCount; ++t) threads.emplace_back(worker);
  worker();
  for (std::thread& thread : threads) thread.join();

  int worst = 0;
  for (const RunResult& result : results) {
    (result.status == 0 ? std::cout : std::cerr) << result.lines;
    worst = std::max(worst, result.status == 0 ? 0 : (result.status == 1 ? 1 : 2));
  }
  return worst;
}

}  // namespace velto::cli
