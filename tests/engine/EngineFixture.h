#pragma once
// Runs the engine on a project held in memory or on a file of examples/, in a folder of its own,
// with a fixed clock, and reads back the report and the plot data file.

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Engine.h"

namespace velto::engine::test {

std::string readFile(const std::filesystem::path& path);
// A new, empty folder for one test's files. CTest runs tests as separate processes at the same
// time, so the name carries the process id and a counter.
std::filesystem::path scratchFolder(const std::string& purpose);
std::vector<std::string> splitLines(const std::string& text);

// Appends a soil layer as the data-file reader leaves it: a top and a bottom point with the same
// values but the depth. The depth of the deepest soil DSOIL follows the new bottom.
void addSoilLayer(RunState& S, double top, double bottom, SoilValues values);
// Builds the increment table and the stresses from the soil points, as every pass does.
void buildIncrements(Engine& engine);

// Lines of a project file (CRLF joined when written).
using ProjectLines = std::vector<std::string>;

// A small valid English project: a closed-ended 12 in steel pipe, 20 ft long (no stick-up), in
// one sand layer 0 to 30 ft, DZ 1 ft, API RP 2A selected.
ProjectLines smallEnglishProject();

class EngineRun {
 public:
  EngineRun();
  ~EngineRun();

  // Writes the project and its CPT data file (CPT lines, default: no points) and runs the engine.
  int32_t run(const ProjectLines& project, const std::vector<std::string>& cpt = {" 1 0"});
  // Copies a project of examples/ with its CPT data file and runs it.
  int32_t runExample(const std::string& name);
  // Copies a project file and its CPT data file into the run folder and runs it.
  int32_t runCopyOf(const std::filesystem::path& project, const std::filesystem::path& cpt);
  // The folder of the run's files.
  const std::filesystem::path& folder() const { return folder_; }

  std::vector<std::string> reportLines() const { return splitLines(readFile(reportPath())); }
  std::string plotText() const { return readFile(plotPath()); }
  std::filesystem::path reportPath() const { return folder_ / "project.vt7o"; }
  std::filesystem::path plotPath() const { return folder_ / "project.vt7p"; }
  std::string consoleText() const;

  std::unique_ptr<Engine> engine;

 private:
  int32_t runProjectFile();
  std::filesystem::path folder_;
  std::unique_ptr<std::ostringstream> console_;
};

}  // namespace velto::engine::test
