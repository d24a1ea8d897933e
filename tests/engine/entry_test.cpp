// The shared library as the desktop program uses it: names.dat in the current directory, one
// call of the exported entry.

#include <gtest/gtest.h>
#include <dlfcn.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"

namespace velto::engine::test {
namespace {

namespace fs = std::filesystem;

// Each test runs in its own scratch folder, made the current directory, holding the small English
// project as pile.vt7d with CRLF line ends and a one-line pile.cpt. The engine library is loaded
// fresh for each test. TearDown unloads it, restores the previous directory and deletes the
// folder, so no test sees another's files.
class SharedLibraryRun : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = scratchFolder("entry-test");
    previous_ = fs::current_path();
    fs::current_path(folder_);
    std::ofstream project("pile.vt7d", std::ios::binary);
    for (const std::string& line : smallEnglishProject()) project << line << "\r\n";
    std::ofstream("pile.cpt", std::ios::binary) << " 1 0\r\n";
    // RTLD_NOW resolves every symbol at load time, so an unresolved dependency fails this
    // assertion rather than the first call.
    library_ = dlopen(VELTO_ENGINE_LIBRARY, RTLD_NOW);
    ASSERT_NE(library_, nullptr) << dlerror();
  }
  void TearDown() override {
    if (library_ != nullptr) dlclose(library_);
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }
  // Looks up the exported name and calls it with 2015. When the symbol is absent the expectation
  // records the failure and -1 is returned instead of calling through a null pointer.
  int32_t callEntry(const char* name) {
    auto entry = reinterpret_cast<int32_t (*)(int32_t)>(dlsym(library_, name));
    EXPECT_NE(entry, nullptr) << name;
    return entry == nullptr ? -1 : entry(2015);
  }
  fs::path folder_, previous_;
  void* library_ = nullptr;
};

TEST_F(SharedLibraryRun, BothEntryNamesRunTheAnalysisNamedInNamesDat) {
  std::ofstream("names.dat") << "2015.7.8\nbanner one\nbanner two\n7\npile.vt7d\npile.vt7o\npile.vt7p\npile.cpt\n";
  for (const char* entry : {"IVELTO", "_IVELTO"}) {
    SCOPED_TRACE(entry);
    // The old report is removed first, so the report read below can only come from this call.
    fs::remove("pile.vt7o");
    EXPECT_EQ(callEntry(entry), 0);
    const std::vector<std::string> report = splitLines(readFile("pile.vt7o"));
    ASSERT_GT(report.size(), 20u);
    EXPECT_EQ(report[4], "                    Run Serial Number:          7");
    EXPECT_EQ(report[17], "     banner one");
  }
}

// No names.dat is written in this test, so the entry finds nothing to run and returns 2.
TEST_F(SharedLibraryRun, MissingNamesFileIsAnInputError) { EXPECT_EQ(callEntry("IVELTO"), 2); }

TEST_F(SharedLibraryRun, BlankDataFileNameReturnsAnInputErrorToTheCaller) {
  // The caller is still running after the call, and the entry keeps working for the next run.
  std::ofstream("names.dat") << "2015.7.8\none\ntwo\n7\n\npile.vt7o\npile.vt7p\npile.cpt\n";
  // The fifth line, the data file name, is blank here.
  EXPECT_EQ(callEntry("_IVELTO"), 2);
  std::ofstream("names.dat") << "2015.7.8\none\ntwo\n7\npile.vt7d\npile.vt7o\npile.vt7p\npile.cpt\n";
  EXPECT_EQ(callEntry("_IVELTO"), 0);
}

}  // namespace
}  // namespace velto::engine::test
