#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace velto::frontend {

// The recent-file list of the File menu: at most ten project names, the most recent first.
class TRecentFiles {
 public:
  static constexpr int kMaxFiles = 10;

  // Replaces the list by `names` (empty names are dropped, at most ten are kept).
  void Assign(const QStringList& names);
  // Puts `name` at the top. A name that is already first leaves the list as it is and returns
  // false; a name further down moves up; a new name pushes the others down and drops the tenth.
  bool Put(const QString& name);
  void Clear() { FNames.fill(QString()); }

  int Count() const;
  // Entry i (0-based); empty beyond Count().
  const QString& At(int index) const { return FNames.at(static_cast<std::size_t>(index)); }
  // The menu text of entry i: its number, a blank and the name, shown without its folder when
  // the file lies in `currentFolder`.
  QString MenuText(int index, const QString& currentFolder) const;

 private:
  std::array<QString, kMaxFiles> FNames;
};

}  // namespace velto::frontend
