/*
 * Checks TWordReader in several ways: items split on blanks and tabs and continuing across lines,
 * ReadLine returning a whole line, and the wording of EInOutError messages with their line and
 * item numbers. It also covers a missing file and how a file's bytes are decoded.
 */
#include "CoreTestSupport.h"
#include "WordRead.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto::frontend;

namespace {
// Runs the action and returns the message of the EInOutError it throws, or "(no error)" if it
// returns normally. Exceptions of other types reach gtest.
QString MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const EInOutError& error) {
    return error.Message();
  }
  return QStringLiteral("(no error)");
}
}  // namespace

TEST(WordReader, SplitsItemsOnBlanksAndTabs) {
  auto reader = TWordReader::FromText("  1   2.5\t3 \r\nnext line\r\n");
  EXPECT_EQ(reader.NextWord(), "1");
  // WordCount counts the items of the current line even after one item has been taken.
  EXPECT_EQ(reader.WordCount(), 3);
  EXPECT_DOUBLE_EQ(reader.ReadFloat(), 2.5);
  EXPECT_EQ(reader.ReadInteger(), 3);
  EXPECT_EQ(reader.NextWord(), "next");  // a fourth item comes from the next line
  EXPECT_EQ(reader.NextWord(), "line");
  // Reading past the last item gives the generic incomplete-file message, without a line or item
  // number.
  EXPECT_EQ(MessageOf([&] { reader.NextWord(); }), "This file either invalid or incomplete.");
}

TEST(WordReader, ReadLineReturnsTheWholeLineAndMovesOn) {
  auto reader = TWordReader::FromText("Title with  blanks\r\n1 2 3\r\n4\r\n");
  EXPECT_EQ(reader.ReadLine(), "Title with  blanks");
  reader.NextWord();
  reader.NextWord();
  // ReadLine returns the entire current line even after two of its items were read, not just the
  // rest of it.
  EXPECT_EQ(reader.ReadLine(), "1 2 3");
  EXPECT_EQ(reader.ReadInteger(), 4);
  // After the last item the reader may be at its end or still on the one-item line; both states
  // are accepted.
  EXPECT_TRUE(reader.AtEnd() || reader.WordCount() == 1);
  EXPECT_EQ(MessageOf([&] {
              reader.ReadLine();
              reader.ReadLine();
            }),
            "This file either invalid or incomplete.");
}

TEST(WordReader, IntegersAndErrorsNameLineAndItem) {
  auto reader = TWordReader::FromText("2.0 2.5\n\n\n\n\n\n1 2 abc\n3.5\n\n7\n");
  // "2.0" is accepted as an integer because its value is whole, while "2.5" on the next read is
  // rejected.
  EXPECT_EQ(reader.ReadInteger(), 2);
  EXPECT_EQ(MessageOf([&] { reader.ReadInteger(); }), "Error on Line 1 Item 2\nAn integer was expected but not found.");
  // The empty lines right after a consumed line are passed over only once: the next one is empty.
  EXPECT_EQ(MessageOf([&] { reader.ReadInteger(); }),
            "Error on Line 2 Item 1\nA value was expected but the line is empty.");
  auto seventh = TWordReader::FromText("\n\n\n\n\n\n1 2 abc\n3.5\n");
  for (int line = 0; line < 6; ++line) seventh.ReadLine();
  seventh.ReadInteger();
  seventh.ReadInteger();
  EXPECT_EQ(MessageOf([&] { seventh.ReadInteger(); }),
            "Error on Line 7 Item 3\nAn integer was expected but not found.");
  EXPECT_EQ(MessageOf([&] { seventh.ReadFloat(); }), "(no error)");
  auto words = TWordReader::FromText("x\n");
  EXPECT_EQ(MessageOf([&] { words.ReadFloat(); }),
            "Error on Line 1 Item 1\nA floating point number was expected but not found.");
  // 3000000000 is beyond the 32-bit signed range and is reported like any non-integer.
  auto huge = TWordReader::FromText("3000000000\n");
  EXPECT_EQ(MessageOf([&] { huge.ReadInteger(); }), "Error on Line 1 Item 1\nAn integer was expected but not found.");
}

TEST(WordReader, MissingFileIsAnInputError) { EXPECT_THROW(TWordReader("/nonexistent/folder/file.vt7d"), EInOutError); }

TEST(WordReader, TextInASingleByteCodePageKeepsItsCharacters) {
  QTemporaryDir folder;
  const QString fileName = folder.filePath("latin1.vt7d");
  // The lone 0xE4 byte makes the first file invalid UTF-8. The whole file is then read as a
  // single-byte code page, so the later 0xC3 0xA4 pair becomes two characters. The second file is
  // valid UTF-8 and decodes as UTF-8.
  velto::frontend::test::WriteFile(fileName, QByteArray("Pf\xe4hle am Kai\r\n\xc3\xa4 1\r\n"));
  TWordReader reader(fileName);
  EXPECT_EQ(reader.ReadLine(), QString::fromUtf8("Pf\u00e4hle am Kai"));
  EXPECT_EQ(reader.NextWord(), QString::fromUtf8("\u00c3\u00a4"));  // the whole file is one code page
  velto::frontend::test::WriteFile(fileName, QByteArray("Pf\xc3\xa4hle\r\n"));
  EXPECT_EQ(TWordReader(fileName).ReadLine(), QString::fromUtf8("Pf\u00e4hle"));
}
