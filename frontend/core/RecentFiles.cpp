#include "RecentFiles.h"

#include <QDir>
#include <algorithm>

namespace velto::frontend {

void TRecentFiles::Assign(const QStringList& names) {
  Clear();
  std::size_t next = 0;
  for (const QString& name : names) {
    if (name.isEmpty() || next == FNames.size()) continue;
    FNames[next++] = name;
  }
}

bool TRecentFiles::Put(const QString& name) {
  if (FNames.front() == name) return false;
  auto found = std::find(FNames.begin(), FNames.end(), name);
  // A name found further down moves up over the entries before it; a new one drops the last.
  if (found == FNames.end()) found = FNames.end() - 1;
  std::rotate(FNames.begin(), found, found + 1);
  FNames.front() = name;
  return true;
}

int TRecentFiles::Count() const {
  return static_cast<int>(
      std::count_if(FNames.begin(), FNames.end(), [](const QString& name) { return !name.isEmpty(); }));
}

QString TRecentFiles::MenuText(int index, const QString& currentFolder) const {
  QString name = At(index);
  const QString folderPrefix = QDir::cleanPath(currentFolder) + QLatin1Char('/');
  const qsizetype at = name.indexOf(folderPrefix);
  if (at >= 0) name = name.mid(at + folderPrefix.size());
  // The number is the entry's access key; ampersands of the name are shown as they are.
  name.replace(QLatin1Char('&'), QLatin1String("&&"));
  const int number = index + 1;
  const QString numberText = number < 10 ? QStringLiteral("&%1").arg(number) : QStringLiteral("1&0");
  return numberText + QLatin1Char(' ') + name;
}

}  // namespace velto::frontend
