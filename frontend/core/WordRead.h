#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace velto::frontend {

// An input/output failure: a file that cannot be opened or written, or a text file whose content
// is not what its reader expects. The message names the place and the fault.
class EInOutError : public std::runtime_error {
 public:
  explicit EInOutError(const QString& message) : std::runtime_error(message.toStdString()), FMessage(message) {}
  const QString& Message() const { return FMessage; }

 private:
  QString FMessage;
};

namespace WordReadMessages {
inline constexpr const char* Incomplete = "This file either invalid or incomplete.";
inline constexpr const char* FloatExpected = "A floating point number was expected but not found.";
inline constexpr const char* IntegerExpected = "An integer was expected but not found.";
inline constexpr const char* EmptyLine = "A value was expected but the line is empty.";
inline constexpr const char* Overflowed =
    "The value overflowed its column and was written as asterisks: it is too large for the file's layout.";
}  // namespace WordReadMessages

// Reads a whole text file and hands it out as blank-separated items and whole lines, converting
// items to numbers with "." as decimal separator and naming line and item in every error.
class TWordReader {
 public:
  // The largest file read: a project or a CPT data file takes some tens of kB, the biggest plot
  // data file of a run under 1 MB and a CPT record of the 1000 points the engine holds, with its
  // many columns, well under a few MB; this leaves ample room and still stops an endless file.
  static constexpr qint64 kMaxFileSize = qint64(16) * 1024 * 1024;

  // Reads the file; raises EInOutError with the system's reason when it cannot, or when the file
  // is not a regular file or is larger than `maxFileSize` (a reader that knows the largest file
  // its writer makes gives that bound).
  explicit TWordReader(const QString& fileName, qint64 maxFileSize = kMaxFileSize);
  // Splits the given text as if it were the content of a file (line ends LF or CRLF).
  static TWordReader FromText(const QString& content);

  bool AtEnd() const { return FLine >= static_cast<qsizetype>(FLineStarts.size()); }
  // Number of items of the current line (0 at the end of the file).
  qsizetype WordCount() const;
  QString NextWord();
  double ReadFloat();
  int ReadInteger();
  // The untouched text of the current line; the next line becomes current.
  QString ReadLine();
  // Number of lines from the current one to the end of the file.
  qsizetype LinesLeft() const { return static_cast<qsizetype>(FLineStarts.size()) - FLine; }

  // Raises the reader's error for the item read last: "Error on Line n Item k" and the reason.
  [[noreturn]] void FailAtLastItem(const QString& reason) const;

 private:
  TWordReader() = default;
  void Split(QString content);

  // The text of line `index`, without its line end.
  QStringView LineText(qsizetype index) const;
  // The words of the current line, split when the line is first looked at: the whole file is
  // held once as text, never as a list of words, whose storage would be many times its size;
  // the words are views of that text, so reading a number copies nothing.
  const std::vector<QStringView>& CurrentWords() const;
  QStringView NextWordView();

  QString FContent;
  std::vector<qsizetype> FLineStarts;  // where each line begins in FContent
  qsizetype FLine = 0;
  qsizetype FItem = 0;
  mutable qsizetype FWordsLine = -1;  // the line whose words FWords holds
  mutable std::vector<QStringView> FWords;
};

}  // namespace velto::frontend
