#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "core/InputError.h"
#include "run/ListReader.h"

namespace velto::engine {
namespace {

class ListReaderTest : public ::testing::Test {
 protected:
  ListReader readerOf(const std::string& text) {
    path_ = test::scratchFolder("list-reader-test") / "file.txt";
    std::ofstream(path_, std::ios::binary) << text;
    return ListReader(path_, "data file test.vt7d");
  }
  void TearDown() override { std::filesystem::remove_all(path_.parent_path()); }
  std::filesystem::path path_;
};

TEST_F(ListReaderTest, RecordsStartOnNewLinesAndIgnoreTheRest) {
  ListReader in = readerOf("Title line that is kept\r\n1 2 3 4 extra words\r\n0.5 -1.25E-2\r\n7\r\n");
  EXPECT_EQ(in.readText("TITLE", 5), "Title");
  in.beginRecord();
  EXPECT_EQ(in.readInteger("A"), 1);
  EXPECT_EQ(in.readInteger("B"), 2);  // 3, 4 and the words are ignored
  in.beginRecord();
  EXPECT_DOUBLE_EQ(in.readReal("C"), 0.5);
  EXPECT_DOUBLE_EQ(in.readReal("D"), -0.0125);
  in.beginRecord();
  EXPECT_EQ(in.readInteger("E"), 7);
  EXPECT_TRUE(in.atEnd());
}

TEST_F(ListReaderTest, ARecordContinuesOnTheNextLineWhenTooShort) {
  ListReader in = readerOf("1 2\r\n\r\n3, 4\r\n5\r\n");
  in.beginRecord();
  EXPECT_EQ(in.readInteger("A"), 1);
  EXPECT_EQ(in.readInteger("B"), 2);
  EXPECT_EQ(in.readInteger("C"), 3);  // blank line skipped, comma separates
  EXPECT_EQ(in.readInteger("D"), 4);
  in.beginRecord();
  EXPECT_EQ(in.readInteger("E"), 5);
}

TEST_F(ListReaderTest, ErrorsNameFileLineItemAndField) {
  struct Case {
    const char* why;
    const char* text;
    bool integer;
    const char* message;
  };
  const Case cases[] = {
      {"a real where an integer belongs", "1 2.5\r\n", true,
       "data file test.vt7d, line 1, item 2: NSOIL \"2.5\" is not an integer"},
      {"a word where a number belongs", "1 abc\r\n", false,
       "data file test.vt7d, line 1, item 2: NSOIL \"abc\" is not a number"},
      {"not-a-number spelled out", "1 nan\r\n", false,
       "data file test.vt7d, line 1, item 2: NSOIL \"nan\" is not a number"},
      {"an infinite value", "1 -inf\r\n", false, "data file test.vt7d, line 1, item 2: NSOIL \"-inf\" is not a number"},
      {"the file ends inside the record", "1\r\n", false,
       "data file test.vt7d, line 2: NSOIL is missing (end of file)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ListReader in = readerOf(c.text);
    in.beginRecord();
    in.readInteger("IUNIT");
    try {
      if (c.integer)
        in.readInteger("NSOIL");
      else
        in.readReal("NSOIL");
      FAIL() << "no error";
    } catch (const InputError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST_F(ListReaderTest, MissingFileIsAnInputError) {
  EXPECT_THROW(ListReader("/nonexistent/folder/file.vt7d", "data file"), InputError);
}

}  // namespace
}  // namespace velto::engine
