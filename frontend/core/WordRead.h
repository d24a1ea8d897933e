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

// One line of a text file: its blank-separated words and its untouched text.
struct TWordContainer {
  QString Text;
  QStringList Words;
};

// Reads a whole text file and hands it out as blank-separated items and whole lines, converting
// items to numbers with "." as decimal separator and naming line and item in every error.
class TWordReader {
 public:
  // The largest file read: the biggest plot data file of a run is about 1 MB and a CPT record
  // with its many columns a few MB, so this leaves ample room and still stops an endless file.
  static constexpr qint64 kMaxFileSize = qint64(64) * 1024 * 1024;

  // Reads the file; raises EInOutError with the system's reason when it cannot, or when the file
  // is not a regular file or is larger than kMaxFileSize.
  explicit TWordReader(const QString& fileName);
  // Splits the given text as if it were the content of a file (line ends LF or CRLF).
  static TWordReader FromText(const QString& content);

  bool AtEnd() const { return FLine >= static_cast<qsizetype>(FLines.size()); }
  // Number of items of the current line (0 at the end of the file).
  qsizetype WordCount() const;
  QString NextWord();
  double ReadFloat();
  int ReadInteger();
  // The untouched text of the current line; the next line becomes current.
  QString ReadLine();
  // Number of lines from the current one to the end of the file.
  qsizetype LinesLeft() const { return static_cast<qsizetype>(FLines.size()) - FLine; }

  // Raises the reader's error for the item read last: "Error on Line n Item k" and the reason.
  [[noreturn]] void FailAtLastItem(const QString& reason) const;

 private:
  TWordReader() = default;
  void Split(const QString& content);

  std::vector<TWordContainer> FLines;
  qsizetype FLine = 0;
  qsizetype FItem = 0;
};

}  // namespace velto::frontend
