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

// The words of a line: runs of characters up to a blank or a tab, with every blank or control
// character between them and at both ends left out. One pass, so that a long line costs no more
// than its length.
void SplitWords(QStringView line, std::vector<QStringView>& words) {
  words.clear();
  qsizetype begin = 0;
  qsizetype end = line.size();
  while (begin < end && IsBlankOrControl(line[begin])) ++begin;
  while (end > begin && IsBlankOrControl(line[end - 1])) --end;
  for (qsizetype at = begin; at < end;) {
    qsizetype stop = at;
    while (stop < end && line[stop] != QLatin1Char(' ') && line[stop] != QLatin1Char('\t')) ++stop;
    words.push_back(line.mid(at, stop - at));
    at = stop;
    while (at < end && IsBlankOrControl(line[at])) ++at;
  }
}

}  // namespace

TWordReader::TWordReader(const QString& fileName, qint64 maxFileSize) {
  // A device or a pipe (a link to /dev/zero) may never end; no text file of the program is one.
  const QFileInfo info(fileName);
  if (info.exists() && !info.isFile()) {
    throw EInOutError(QStringLiteral("%1 is not a regular file").arg(fileName));
  }
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    throw EInOutError(file.errorString());
  }
  if (file.size() > maxFileSize) {
    throw EInOutError(QStringLiteral("%1 is larger than %2 MB; no file this program reads is that large")
                          .arg(fileName)
                          .arg(maxFileSize / (1024 * 1024)));
  }
  // Projects written here are UTF-8; files from older Windows installations are in a single-byte
  // code page, read as Latin-1 so that no byte is lost.
  // As much as the file holds: a read of the whole bound would first take that much memory.
  const QByteArray bytes = file.read(file.size());
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString content = utf8(bytes);
  if (utf8.hasError()) content = QString::fromLatin1(bytes);
  Split(std::move(content));
}

TWordReader TWordReader::FromText(const QString& content) {
  TWordReader reader;
  reader.Split(content);
  return reader;
}

void TWordReader::Split(QString content) {
  FContent = std::move(content);
  // A final line end closes the last line; it does not open an empty one.
  for (qsizetype start = 0; start < FContent.size();) {
    FLineStarts.push_back(start);
    const qsizetype end = FContent.indexOf(QLatin1Char('\n'), start);
    if (end < 0) break;
    start = end + 1;
  }
}

QStringView TWordReader::LineText(qsizetype index) const {
  const auto i = static_cast<std::size_t>(index);
  const qsizetype begin = FLineStarts[i];
  qsizetype end = i + 1 < FLineStarts.size() ? FLineStarts[i + 1] - 1 : FContent.size();
  if (end > begin && FContent[end - 1] == QLatin1Char('\n')) --end;  // the last line's end
  if (end > begin && FContent[end - 1] == QLatin1Char('\r')) --end;
  return QStringView(FContent).mid(begin, end - begin);
}

const std::vector<QStringView>& TWordReader::CurrentWords() const {
  if (FWordsLine != FLine) {
    SplitWords(LineText(FLine), FWords);
    FWordsLine = FLine;
  }
  return FWords;
}

qsizetype TWordReader::WordCount() const { return AtEnd() ? 0 : static_cast<qsizetype>(CurrentWords().size()); }

QString TWordReader::NextWord() { return NextWordView().toString(); }

QStringView TWordReader::NextWordView() {
  if (!AtEnd() && FItem == WordCount()) {
    ++FLine;
    FItem = 0;
  }
  if (AtEnd()) throw EInOutError(QLatin1String(WordReadMessages::Incomplete));
  if (FItem >= WordCount()) {
    FItem = 1;  // so that the message names item 1 of the empty line
    FailAtLastItem(QLatin1String(WordReadMessages::EmptyLine));
  }
  return CurrentWords()[static_cast<std::size_t>(FItem++)];
}

void TWordReader::FailAtLastItem(const QString& reason) const {
  throw EInOutError(QStringLiteral("Error on Line %1 Item %2\n%3").arg(FLine + 1).arg(FItem).arg(reason));
}

double TWordReader::ReadFloat() {
  double value = 0;
  const QStringView word = NextWordView();
  if (!ParseNumber(word, value)) {
    const bool asterisks = word.count(QLatin1Char('*')) == word.size();
    FailAtLastItem(QLatin1String(asterisks ? WordReadMessages::Overflowed : WordReadMessages::FloatExpected));
  }
  return value;
}

int TWordReader::ReadInteger() {
  double value = 0;
  const bool isNumber = ParseNumber(NextWordView(), value);
  if (!isNumber || value != std::trunc(value) || value < std::numeric_limits<int>::min() ||
      value > std::numeric_limits<int>::max()) {
    FailAtLastItem(QLatin1String(WordReadMessages::IntegerExpected));
  }
  return static_cast<int>(value);
}

QString TWordReader::ReadLine() {
  if (AtEnd()) throw EInOutError(QLatin1String(WordReadMessages::Incomplete));
  const QString text = LineText(FLine).toString();
  ++FLine;
  FItem = 0;
  return text;
}

}  // namespace velto::frontend
