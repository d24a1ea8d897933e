// names.dat: file names asked for on the console when missing, and names that would lose a file
// refused before anything is written.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "EngineFixture.h"

namespace velto::engine::test {
namespace {

namespace fs = std::filesystem;

// The names.dat written here has only its four head lines and no file names, so the run must ask
// on the console for each missing name; the typed stream answers the prompts in order: data file,
// report, plot data file.
TEST(NamesFile, MissingFileNamesAreAskedForOnTheConsole) {
  const fs::path folder = scratchFolder("prompts-test");
  const fs::path previous = fs::current_path();
  // The engine opens names.dat and the project relative to the working directory, so the test
  // moves into the scratch folder and moves back before removing it.
  fs::current_path(folder);
  {
    std::ofstream project("pile.vt7d", std::ios::binary);
    for (const std::string& line : smallEnglishProject()) project << line << "\r\n";
    std::ofstream("pile.cpt", std::ios::binary) << " 1 0\r\n";
    std::ofstream("names.dat") << "2015.7.8\none\ntwo\n3\n";
  }
  Engine engine;
  std::ostringstream console;
  std::istringstream typed("pile.vt7d\npile.vt7o\npile.vt7p\n");
  engine.console = &console;
  engine.consoleInput = &typed;
  const int32_t status = engine.run();
  fs::current_path(previous);
  fs::remove_all(folder);

  EXPECT_EQ(status, 0) << engine.stopReason;
  EXPECT_TRUE(console.str().starts_with("\n\n       ENTER A FILE NAME FOR YOUR INPUT FILE.\n ENTER >\n\n\n"))
      << console.str();
  EXPECT_NE(console.str().find("       ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.\n ENTER >\n"), std::string::npos);
  // No CPT name is typed, so the CPT data file is expected to be pile.cpt in the data file's
  // folder.
  EXPECT_EQ(engine.S.NAMES.cptFile, "pile.cpt");  // beside the data file

  // End of input at a prompt fails cleanly.
  fs::create_directories(folder);
  fs::current_path(folder);
  std::ofstream("names.dat") << "2015.7.8\none\ntwo\n3\n";
  std::istringstream nothing;
  engine.consoleInput = &nothing;
  EXPECT_EQ(engine.run(), 2);
  fs::current_path(previous);
  fs::remove_all(folder);
}

// A run folder with a small project, its CPT data file and the given names.dat.
class NamesFileRun : public ::testing::Test {
 protected:
  // Each test starts in a fresh scratch folder holding the small English project with CRLF line
  // ends and a CPT data file with unit code 1 and no points.
  void SetUp() override {
    folder_ = scratchFolder("names-test");
    previous_ = fs::current_path();
    fs::current_path(folder_);
    std::ofstream project("pile.vt7d", std::ios::binary);
    for (const std::string& line : smallEnglishProject()) project << line << "\r\n";
    std::ofstream("pile.cpt", std::ios::binary) << " 1 0\r\n";
  }
  // The working directory is restored first, because the folder being removed is the current one.
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }
  // Every call overwrites names.dat and replaces the typed answers, then runs the same engine_
  // again. console_ is never cleared, so its text builds up across calls.
  int32_t run(const std::string& names, const std::string& typed = "") {
    std::ofstream("names.dat") << names;
    typed_.str(typed);
    engine_.console = &console_;
    engine_.consoleInput = &typed_;
    return engine_.run();
  }
  fs::path folder_, previous_;
  Engine engine_;
  std::ostringstream console_;
  std::istringstream typed_;
};

TEST_F(NamesFileRun, RefusesNamesThatWouldLoseAFile) {
  const std::string head = "2015.7.8\none\ntwo\n3\n";
  std::string longName;  // 266 characters; cut to 255 it would name a folder instead
  for (int i = 0; i < 130; ++i) longName += "./";
  longName += "r.vt7o";
  struct Case {
    const char* why;
    std::string names;
    std::string typed;
    std::string message;
  };
  const Case cases[] = {
      {"report and plot data file alike", head + "pile.vt7d\npile.vt7o\npile.vt7o\npile.cpt\n", "",
       "names.dat: the report and the plot data file are the same file \"pile.vt7o\""},
      {"plot data file over the data file", head + "pile.vt7d\npile.vt7o\npile.vt7d\npile.cpt\n", "",
       "names.dat: the data file and the plot data file are the same file \"pile.vt7d\""},
      {"report over the data file by another path", head + "pile.vt7d\n././pile.vt7d\npile.vt7p\npile.cpt\n", "",
       "the data file and the report are the same file"},
      {"report over the CPT data file", head + "pile.vt7d\npile.cpt\npile.vt7p\npile.cpt\n", "",
       "the report and the CPT data file are the same file"},
      {"blank data file line", head + "\npile.vt7o\npile.vt7p\npile.cpt\n", "",
       "names.dat, line 5: the name of the data file is blank"},
      {"name longer than the 255 characters kept", head + "pile.vt7d\n" + longName + "\npile.vt7p\npile.cpt\n", "",
       "names.dat, line 6: the name of the report is longer than 255 characters"},
      {"empty name typed at the prompt", head, "pile.vt7d\n\npile.vt7p\n",
       "the names entered at the console: the name of the report is blank"},
      {"typed report name equal to the plot name", head, "pile.vt7d\npile.vt7p\npile.vt7p\n",
       "the names entered at the console: the report and the plot data file are the same file"},
  };
  // The project text is read once so each refused case can show the data file unchanged byte for
  // byte, the CPT data file untouched and no report created under either name.
  const std::string project = readFile("pile.vt7d");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Status 2 is the input-error status. The message is matched as a substring of stopReason, so
    // the cases give only the part that tells them apart.
    EXPECT_EQ(run(c.names, c.typed), 2);
    EXPECT_NE(engine_.stopReason.find(c.message), std::string::npos) << engine_.stopReason;
    EXPECT_EQ(readFile("pile.vt7d"), project);
    EXPECT_EQ(readFile("pile.cpt"), " 1 0\r\n");
    EXPECT_FALSE(fs::exists("pile.vt7o"));
    EXPECT_FALSE(fs::exists(longName));
  }
}

TEST_F(NamesFileRun, BlankCptLineMeansTheFileBesideTheDataFile) {
  // The eighth line, the CPT name, is blank, while the data file, report and plot data file are
  // named on lines five to seven.
  EXPECT_EQ(run("2015.7.8\none\ntwo\n3\npile.vt7d\npile.vt7o\npile.vt7p\n\n"), 0) << engine_.stopReason;
  EXPECT_EQ(engine_.S.NAMES.cptFile, "pile.cpt");
}

}  // namespace
}  // namespace velto::engine::test
