#pragma once

#include <QString>
#include <QVariantMap>

#include "ProgramIdentity.h"

namespace velto::frontend {

// The group of this program version's values in the user's settings file: the settings of each
// version are kept apart, as the registry key of the version did.
inline const QString kProgramSettingsGroup = QLatin1String(identity::kVersion);

// The user's settings of the desktop program: one INI file with a group per program version.
// Reading and writing never hold the program up: a settings file that is not a regular file (a
// folder, a pipe, a device) is neither read nor written, the lock beside it is waited for at most
// a second, and the file is replaced as a whole by a regular file (a link in its place is
// replaced, never the file it points to). What could not be done is said in `note`.
class TSettingsFile {
 public:
  explicit TSettingsFile(QString fileName) : FFileName(std::move(fileName)) {}

  // The product's INI file in the maker's folder of the user's INI settings.
  static QString UserFileName();

  const QString& FileName() const { return FFileName; }

  // The values of `group`; empty, with `note` saying why, when the file cannot be read or
  // locked. A file that does not exist yet gives no values and no note.
  QVariantMap Read(const QString& group, QString& note) const;
  // Sets the values of `group`, keeping the file's other values; false, with `note` saying why,
  // when the file cannot be locked or written.
  bool Write(const QString& group, const QVariantMap& values, QString& note) const;
  // The values of `group` of a regular INI file, as Read gives them once the file is checked and
  // locked; false when the file cannot be parsed.
  static bool ReadGroup(const QString& fileName, const QString& group, QVariantMap& values);

  // How long the lock beside the file is waited for.
  static constexpr int kLockWaitMilliseconds = 1000;

 private:
  QString FFileName;
};

}  // namespace velto::frontend
