/*
 * Helpers for engine tests. Each EngineRun gets its own scratch folder and a string stream as
 * console, and presets the engine's file names and a fixed clock. It then writes or copies the
 * project and CPT files to those names and calls Engine::run. The free functions read files, split
 * text into lines, and put soil points and the increment table straight into a RunState.
 */
#include "EngineFixture.h"

#include <fstream>
#include <sstream>

#include <unistd.h>

namespace velto::engine::test {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

fs::path scratchFolder(const std::string& purpose) {
  // The counter keeps folders distinct within one process. remove_all clears anything left by an
  // earlier process with the same id.
  static int counter = 0;
  const fs::path folder = fs::temp_directory_path() /
                          ("velto-" + purpose + "-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  std::string line;
  while (std::getline(stream, line)) lines.push_back(line);
  return lines;
}

void addSoilLayer(RunState& S, double top, double bottom, SoilValues values) {
  // NSOIL is incremented before use, so the first layer's top lands at index 1 and its bottom at
  // index 2.
  for (double depth : {top, bottom}) {
    values[soil::DEPTH] = depth;
    S.SOILW[++S.NSOIL] = values;
  }
  S.DSOIL = bottom;
}

void buildIncrements(Engine& engine) {
  RunState& S = engine.S;
  // The 1e-6 keeps a quotient such as 29.9999999 from truncating to 29; DSOIL 30 with DZ 1 gives
  // 30. The three calls that follow run in the order the header gives for every pass.
  S.NINC = static_cast<int32_t>(S.DSOIL / S.DZ + 1e-6);
  engine.adjustThinLayers();
  engine.SOILINC();
  engine.SOILSTRESS();
}

ProjectLines smallEnglishProject() {
  return {
      "Small test pile",
      "Tester",
      "T-1",
      "1 1 2 1 ",
      "0 0 12 11 29000000 20 0",
      "0 0",
      "0 1 1 0 4 0 0",
      "0 0 0 1 0 0 0 0 0 ",
      "30 0",
      "0.0 1 0.8 120 30 20 ",
      "1700 100000 0.0 10 0.0 0.0 0 0 0 1 1 0 ",
      "30 1 0.8 120 30 20 ",
      "1700 100000 0.0 10 0.0 0.0 0 0 0 1 1 0 ",
      "0",
      "0 1",
      "0 0",
      "2 0",
      "0 0",
      "20 0",
      "0 0",
  };
}

namespace {

void writeLines(const fs::path& path, const std::vector<std::string>& lines) {
  std::ofstream file(path, std::ios::binary);
  // Every line, the last one included, ends with CRLF.
  for (const std::string& line : lines) file << line << "\r\n";
}

// A fixed time makes every report print the same date and time; tm_mon counts from 0.
std::tm fixedClock() {
  std::tm time{};
  time.tm_year = 2026 - 1900;
  time.tm_mon = 2;  // March
  time.tm_mday = 7;
  time.tm_hour = 9;
  time.tm_min = 5;
  time.tm_sec = 3;
  return time;
}

}  // namespace

// engine->console holds only a raw pointer into console_, which keeps ownership of the stream.
EngineRun::EngineRun() : engine(std::make_unique<Engine>()), console_(std::make_unique<std::ostringstream>()) {
  folder_ = scratchFolder("engine-test");
  engine->console = console_.get();
  engine->clock = fixedClock;
  RunFiles names;
  names.version = "2015.7.8";
  names.bannerText1 = "First banner line";
  names.bannerText2 = "Second banner line";
  names.bannerNumber = 42;
  // Every file name points into the scratch folder. run and runCopyOf write their input files
  // under exactly these names.
  names.dataFile = (folder_ / "project.vt7d").string();
  names.reportFile = reportPath().string();
  names.plotFile = plotPath().string();
  names.cptFile = (folder_ / "project.cpt").string();
  engine->preset = names;
}

EngineRun::~EngineRun() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(folder_, ignored);
}

std::string EngineRun::consoleText() const { return console_->str(); }

// Both input files are overwritten on each call, so one EngineRun can run several projects in
// turn.
int32_t EngineRun::run(const ProjectLines& project, const std::vector<std::string>& cpt) {
  writeLines(folder_ / "project.vt7d", project);
  writeLines(folder_ / "project.cpt", cpt);
  return engine->run();
}

int32_t EngineRun::runExample(const std::string& name) {
  // VELTO_SOURCE_DIR is a macro holding the source tree path.
  const fs::path examples = fs::path(VELTO_SOURCE_DIR) / "examples";
  return runCopyOf(examples / (name + ".vt7d"), examples / (name + ".cpt"));
}

int32_t EngineRun::runCopyOf(const fs::path& project, const fs::path& cpt) {
  fs::copy_file(project, folder_ / "project.vt7d", fs::copy_options::overwrite_existing);
  fs::copy_file(cpt, folder_ / "project.cpt", fs::copy_options::overwrite_existing);
  return engine->run();
}

}  // namespace velto::engine::test
