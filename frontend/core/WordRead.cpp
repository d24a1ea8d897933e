#include "WordRead.h"

#include "NumberText.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cmath>
#include <limits>

namespace velto::frontend {
namespace {

bool IsBlankOrControl(QChar c) { return c.unicode() <= 0x20; }

QStringList SplitWords(const QString& line) {
  qsizetype begin = 0;
  qsizetype end = line.size();
  while (begin < end && IsBlankOrControl(line[begin])) ++begin;
  while (end > begin && IsBlankOrControl(line[end - 1])) --end;
  QStringList words;
  QString rest = line.mid(begin, end - begin);
  while (!rest.isEmpty()) {
    qsizetype separator = 0;
    while (separator < rest.size() && rest[separator] != QLatin1Char(' ') && rest[separator] != QLatin1Char('\t')) {
      ++separator;
    }
    words.append(rest.left(separator));
    rest = rest.mid(separator);
    qsizetype next = 0;
    while (next < rest.size() && IsBlankOrControl(rest[next])) ++next;
    rest = rest.mid(next);
  }
  return words;
}

}  // namespace

TWordReader::TWordReader(const QString& fileName) {
  // A device or a pipe (a link to /dev/zero) may never end; no text file of the program is one.
  const QFileInfo info(fileName);
  if (info.exists() && !info.isFile()) {
    throw EInOutError(QStringLiteral("%1 is not a regular file").arg(fileName));
  }
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    throw EInOutError(file.errorString());
  }
  if (file.size() > kMaxFileSize) {
    throw EInOutError(QStringLiteral("%1 is larger than %2 MB; no file this program reads is that large")
                          .arg(fileName)
                          .arg(kMaxFileSize / (1024 * 1024)));
  }
  // Projects written here are UTF-8; files from older Windows installations are in a single-byte
  // code page, read as Latin-1 so that no byte is lost.
  const QByteArray bytes = file.read(kMaxFileSize);
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString content = utf8(bytes);
  if (utf8.hasError()) content = QString::fromLatin1(bytes);
  Split(content);
}

TWordReader TWordReader::FromText(const QString& content) {
  TWordReader reader;
  reader.Split(content);
  return reader;
}

void TWordReader::Split(const QString& content) {
  QStringList lines = content.split(QLatin1Char('\n'));
  // A final line end closes the last line; it does not open an empty one.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (QString& line : lines) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    FLines.push_back({line, SplitWords(line)});
  }
}

qsizetype TWordReader::WordCount() const { return AtEnd() ? 0 : FLines[static_cast<std::size_t>(FLine)].Words.size(); }

QString TWordReader::NextWord() {
  if (!AtEnd() && FItem == WordCount()) {
    ++FLine;
    FItem = 0;
  }
  if (AtEnd()) throw EInOutError(QLatin1String(WordReadMessages::Incomplete));
  if (FItem >= WordCount()) {
    FItem = 1;  // so that the message names item 1 of the empty line
    FailAtLastItem(QLatin1String(WordReadMessages::EmptyLine));
  }
  return FLines[static_cast<std::size_t>(FLine)].Words[FItem++];
}

void TWordReader::FailAtLastItem(const QString& reason) const {
  throw EInOutError(QStringLiteral("Error on Line %1 Item %2\n%3").arg(FLine + 1).arg(FItem).arg(reason));
}

double TWordReader::ReadFloat() {
  double value = 0;
  const QString word = NextWord();
  if (!ParseNumber(word, value)) {
    const bool asterisks = word.count(QLatin1Char('*')) == word.size();
    FailAtLastItem(QLatin1String(asterisks ? WordReadMessages::Overflowed : WordReadMessages::FloatExpected));
  }
  return value;
}

int TWordReader::ReadInteger() {
  double value = 0;
  const bool isNumber = ParseNumber(NextWord(), value);
  if (!isNumber || value != std::trunc(value) || value < std::numeric_limits<int>::min() ||
      value > std::numeric_limits<int>::max()) {
    FailAtLastItem(QLatin1String(WordReadMessages::IntegerExpected));
  }
  return static_cast<int>(value);
}

QString TWordReader::ReadLine() {
  if (AtEnd()) throw EInOutError(QLatin1String(WordReadMessages::Incomplete));
  const QString text = FLines[static_cast<std::size_t>(FLine)].Text;
  ++FLine;
  FItem = 0;
  return text;
}

}  // namespace velto::frontend
