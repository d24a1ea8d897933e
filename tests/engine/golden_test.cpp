// Golden files: the report and the plot data file of every example and of the generated projects
// of tests/data/golden/projects, compared byte for byte with the files the engine wrote when they
// were recorded. Only the folder in the report's "Path to file locations" line differs from run to
// run; it is replaced by a fixed placeholder before the comparison.
//
// To record them again after a deliberate change of an output, run this test with
// VELTO_UPDATE_GOLDEN=1 and name the changed files and the reason in the commit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace velto::engine::test {
namespace {

namespace fs = std::filesystem;

const fs::path goldenFolder = fs::path(VELTO_SOURCE_DIR) / "tests/data/golden";
constexpr const char* folderPlaceholder = "<run folder>/";

struct GoldenProject {
  std::string name;
  fs::path project;
  fs::path cpt;
};

std::vector<GoldenProject> goldenProjects() {
  std::vector<GoldenProject> projects;
  for (const fs::path& folder : {fs::path(VELTO_SOURCE_DIR) / "examples", goldenFolder / "projects"})
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".vt7d") {
        const std::string name = entry.path().stem().string();
        projects.push_back({name, entry.path(), fs::path(entry.path()).replace_extension(".cpt")});
      }
  std::sort(projects.begin(), projects.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return projects;
}

std::string withPlaceholderFolder(std::string report, const fs::path& folder) {
  const std::string runFolder = folder.string() + "/";
  for (size_t at = report.find(runFolder); at != std::string::npos; at = report.find(runFolder, at))
    report.replace(at, runFolder.size(), folderPlaceholder);
  return report;
}

// The first line where two texts differ, for the failure message.
std::string firstDifference(const std::string& actual, const std::string& expected) {
  const auto actualLines = splitLines(actual);
  const auto expectedLines = splitLines(expected);
  for (size_t i = 0; i < std::max(actualLines.size(), expectedLines.size()); ++i) {
    const std::string a = i < actualLines.size() ? actualLines[i] : "<end of file>";
    const std::string e = i < expectedLines.size() ? expectedLines[i] : "<end of file>";
    if (a != e) return "line " + std::to_string(i + 1) + "\n  now:    [" + a + "]\n  golden: [" + e + "]";
  }
  return "line ends differ";
}

void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(GoldenFiles, ReportAndPlotDataAreByteIdentical) {
  const bool update = std::getenv("VELTO_UPDATE_GOLDEN") != nullptr;
  const auto projects = goldenProjects();
  ASSERT_GE(projects.size(), 24U) << "the examples and the generated projects were not found";
  for (const GoldenProject& golden : projects) {
    SCOPED_TRACE(golden.name);
    EngineRun run;
    const int32_t status = run.runCopyOf(golden.project, golden.cpt);
    const std::string report =
        "status " + std::to_string(status) + "\n" + withPlaceholderFolder(readFile(run.reportPath()), run.folder());
    const std::string plot = readFile(run.plotPath());
    const fs::path expected = goldenFolder / "expected" / golden.name;
    if (update) {
      fs::create_directories(expected.parent_path());
      writeFile(fs::path(expected).replace_extension(".vt7o"), report);
      writeFile(fs::path(expected).replace_extension(".vt7p"), plot);
      continue;
    }
    ASSERT_TRUE(fs::exists(fs::path(expected).replace_extension(".vt7o"))) << "no golden report";
    const std::string goldenReport = readFile(fs::path(expected).replace_extension(".vt7o"));
    const std::string goldenPlot = readFile(fs::path(expected).replace_extension(".vt7p"));
    EXPECT_TRUE(report == goldenReport) << "report differs at " << firstDifference(report, goldenReport);
    EXPECT_TRUE(plot == goldenPlot) << "plot data file differs at " << firstDifference(plot, goldenPlot);
  }
}

}  // namespace
}  // namespace velto::engine::test
