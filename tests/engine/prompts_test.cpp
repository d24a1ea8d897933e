// names.dat without file names: the run asks for them on the console.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "EngineFixture.h"

namespace velto::engine::test {
namespace {

namespace fs = std::filesystem;

TEST(NamesFile, MissingFileNamesAreAskedForOnTheConsole) {
    const fs::path folder = scratchFolder("prompts-test");
    const fs::path previous = fs::current_path();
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
    EXPECT_TRUE(console.str().starts_with("\n\n       ENTER A FILE NAME FOR YOUR INPUT FILE.\n ENTER >\n\n\n")) << console.str();
    EXPECT_NE(console.str().find("       ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.\n ENTER >\n"), std::string::npos);
    EXPECT_EQ(engine.S.NAMES.CPTFILE, "pile.cpt"); // beside the data file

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

} // namespace
} // namespace velto::engine::test
