// velto run as a user calls it: exit status and messages for good, stopped and bad projects.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct CommandResult {
  int exitStatus = -1;
  std::string output;  // standard output and standard error together
};

// Runs velto through the shell; `shellSetup` is a shell command run first (a limit, for example).
CommandResult runVelto(const std::string& arguments, const std::string& shellSetup = "") {
  CommandResult result;
  const std::string command = shellSetup + std::string(VELTO_COMMAND) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> buffer{};
  size_t count = 0;
  while ((count = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), count);
  const int status = pclose(pipe);
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

class RunCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("velto-cli-run-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    const fs::path examples = fs::path(VELTO_SOURCE_DIR) / "examples";
    for (const char* name : {"pipe_sand_over_clay_english", "closed_pile_layered_si"})
      for (const char* extension : {".vt7d", ".cpt"})
        fs::copy_file(examples / (std::string(name) + extension), folder_ / (std::string(name) + extension));
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  // A copy of the English example whose soil ends at 50 ft, above the 84 ft it needs.
  std::string shallowProject() const {
    std::ifstream in(folder_ / "pipe_sand_over_clay_english.vt7d", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    text.replace(text.find("\r\n100 0\r\n"), 9, "\r\n50 0\r\n");
    std::ofstream(folder_ / "shallow.vt7d", std::ios::binary) << text;
    fs::copy_file(folder_ / "pipe_sand_over_clay_english.cpt", folder_ / "shallow.cpt");
    return path("shallow.vt7d");
  }

  fs::path folder_;
};

TEST_F(RunCommand, RunsEveryFileOnSeveralThreadsAndWritesTheFilesBesideIt) {
  const CommandResult result =
      runVelto("run --jobs 2 " + path("pipe_sand_over_clay_english.vt7d") + " " + path("closed_pile_layered_si.vt7d"));
  EXPECT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_NE(result.output.find(path("pipe_sand_over_clay_english.vt7d") + ": done"), std::string::npos);
  EXPECT_NE(result.output.find(path("closed_pile_layered_si.vt7d") + ": done"), std::string::npos);
  for (const char* file : {"pipe_sand_over_clay_english.vt7o", "pipe_sand_over_clay_english.vt7p",
                           "closed_pile_layered_si.vt7o", "closed_pile_layered_si.vt7p"})
    EXPECT_GT(fs::file_size(folder_ / file), 0u) << file;
}

TEST_F(RunCommand, ExitStatusTellsTheWorstOutcome) {
  struct Case {
    const char* why;
    std::string arguments;
    int exitStatus;
    std::string message;
  };
  const Case cases[] = {
      {"a stopped run", "run " + shallowProject(), 1,
       ": stopped: the deepest soil is less than the embedded length plus two pile diameters"},
      {"a missing file among good ones", "run " + path("pipe_sand_over_clay_english.vt7d") + " " + path("missing.vt7d"),
       2, path("missing.vt7d") + ": cannot read the project file"},
      {"a bad job count", "run --jobs 0 " + path("pipe_sand_over_clay_english.vt7d"), 2, "--jobs needs a whole number"},
      {"no file", "run", 2, "name at least one project file"},
      {"an unknown command", "fly", 2, "unknown command \"fly\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const CommandResult result = runVelto(c.arguments);
    EXPECT_EQ(result.exitStatus, c.exitStatus) << result.output;
    EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
  }
}

TEST_F(RunCommand, MalformedProjectNamesLineAndItem) {
  std::ifstream in(folder_ / "closed_pile_layered_si.vt7d", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  text.replace(text.find("2 2 8 1 "), 8, "2 2 8.5 1 ");
  std::ofstream(folder_ / "closed_pile_layered_si.vt7d", std::ios::binary) << text;
  const CommandResult result = runVelto("run " + path("closed_pile_layered_si.vt7d"));
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_NE(result.output.find("error: data file " + path("closed_pile_layered_si.vt7d") +
                               ", line 4, item 3: NSOIL \"8.5\" is not an integer"),
            std::string::npos)
      << result.output;
}

TEST_F(RunCommand, RefusesNamesThatAreNotProjectsBeforeOpeningAnything) {
  // Running a report or plot data file would derive its own name for the report and write over it.
  const std::string plotText = "plot data that must survive\n";
  for (const char* name : {"old.vt7p", "old.vt7o", "old.cpt", "old"}) {
    SCOPED_TRACE(name);
    std::ofstream(folder_ / name, std::ios::binary) << plotText;
    const CommandResult result = runVelto("run " + path("pipe_sand_over_clay_english.vt7d") + " " + path(name));
    EXPECT_EQ(result.exitStatus, 2) << result.output;
    EXPECT_NE(result.output.find(path(name) + " is not a project file (.vt7d)"), std::string::npos) << result.output;
    std::ifstream in(folder_ / name, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), plotText);
    // Nothing ran, not even the good project named first.
    EXPECT_FALSE(fs::exists(folder_ / "pipe_sand_over_clay_english.vt7o"));
    fs::remove(folder_ / name);
  }
}

TEST_F(RunCommand, RunsAFileNamedSeveralWaysOnce) {
  fs::create_symlink(folder_ / "closed_pile_layered_si.vt7d", folder_ / "link.vt7d");
  const std::string dotted = (folder_ / "." / "closed_pile_layered_si.vt7d").string();
  const CommandResult result =
      runVelto("run " + path("closed_pile_layered_si.vt7d") + " " + dotted + " " + path("link.vt7d") + " --jobs 3");
  EXPECT_EQ(result.exitStatus, 0) << result.output;
  size_t runs = 0;
  for (size_t at = result.output.find(": done"); at != std::string::npos; at = result.output.find(": done", at + 1))
    ++runs;
  EXPECT_EQ(runs, 1u) << result.output;
  EXPECT_NE(result.output.find(dotted + " is a file named before; it is run once"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find(path("link.vt7d") + " is a file named before; it is run once"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder_ / "link.vt7o"));
}

TEST_F(RunCommand, FileSizeLimitEndsTheRunWithAnErrorInsteadOfTheSignal) {
  // 4 KiB per file: the report of the example is longer, so its writing fails part way. A run
  // ended by the signal has no exit status (-1 here).
  const CommandResult result = runVelto("run " + path("pipe_sand_over_clay_english.vt7d"), "ulimit -f 4; ");
  EXPECT_EQ(result.exitStatus, 2) << result.output;
  EXPECT_NE(result.output.find("could not be written completely"), std::string::npos) << result.output;
}

}  // namespace
