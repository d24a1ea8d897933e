#include "SettingsFile.h"

#include "ProgramIdentity.h"
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace velto::frontend {

namespace {

QString LockFileName(const QString& fileName) { return fileName + QStringLiteral(".lock"); }

QString NotRegular(const QString& fileName) {
  return QStringLiteral("%1 is not a regular file").arg(QDir::toNativeSeparators(fileName));
}

QString NotLocked(const QString& fileName) {
  return QStringLiteral("%1 could not be locked within a second (%2)")
      .arg(QDir::toNativeSeparators(fileName), QDir::toNativeSeparators(LockFileName(fileName)));
}

}  // namespace

QString TSettingsFile::UserFileName() {
  // The organisation's own file lies in the user's INI folder; it is never more than read.
  const QString maker = QLatin1String(identity::kMaker);
  const QSettings organisation(QSettings::IniFormat, QSettings::UserScope, maker);
  return QFileInfo(organisation.fileName())
      .absoluteDir()
      .filePath(maker + QLatin1Char('/') + QLatin1String(identity::kProductName) + QStringLiteral(".ini"));
}

QVariantMap TSettingsFile::Read(const QString& group, QString& note) const {
  const QFileInfo info(FFileName);
  if (!info.exists() && !info.isSymLink()) return {};
  // A pipe would block the read for good, a folder or a device reads as nothing sensible.
  if (!info.isFile()) {
    note = NotRegular(FFileName);
    return {};
  }
  QLockFile lock(LockFileName(FFileName));
  if (!lock.tryLock(kLockWaitMilliseconds)) {
    note = NotLocked(FFileName);
    return {};
  }
  QVariantMap values;
  if (!ReadGroup(FFileName, group, values)) {
    note = QStringLiteral("%1 could not be read").arg(QDir::toNativeSeparators(FFileName));
    return {};
  }
  return values;
}

bool TSettingsFile::ReadGroup(const QString& fileName, const QString& group, QVariantMap& values) {
  QSettings settings(fileName, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) return false;
  settings.beginGroup(group);
  for (const QString& key : settings.childKeys()) values.insert(key, settings.value(key));
  return true;
}

bool TSettingsFile::Write(const QString& group, const QVariantMap& values, QString& note) const {
  const QFileInfo info(FFileName);
  if (info.exists() && !info.isSymLink() && !info.isFile()) {
    note = NotRegular(FFileName);
    return false;
  }
  if (!QDir().mkpath(info.absolutePath())) {
    note = QStringLiteral("the folder %1 could not be made").arg(QDir::toNativeSeparators(info.absolutePath()));
    return false;
  }
  QLockFile lock(LockFileName(FFileName));
  if (!lock.tryLock(kLockWaitMilliseconds)) {
    note = NotLocked(FFileName);
    return false;
  }
  // The new content goes into a file of its own beside the settings file, renamed over it when
  // complete: the settings file is never half-written, and a link in its place is replaced.
  QTemporaryFile replacement(FFileName + QStringLiteral(".XXXXXX"));
  if (!replacement.open()) {
    note =
        QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(replacement.fileTemplate()), replacement.errorString());
    return false;
  }
  replacement.close();
  {
    QSettings out(replacement.fileName(), QSettings::IniFormat);
    if (info.isFile()) {
      const QSettings in(FFileName, QSettings::IniFormat);
      for (const QString& key : in.allKeys()) out.setValue(key, in.value(key));
    }
    out.beginGroup(group);
    for (auto value = values.cbegin(); value != values.cend(); ++value) out.setValue(value.key(), value.value());
    out.endGroup();
    out.sync();
    if (out.status() != QSettings::NoError) {
      note = QStringLiteral("%1 could not be written").arg(QDir::toNativeSeparators(replacement.fileName()));
      return false;
    }
  }
  if (std::rename(QFile::encodeName(replacement.fileName()).constData(), QFile::encodeName(FFileName).constData()) !=
      0) {
    note =
        QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(FFileName), QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
  replacement.setAutoRemove(false);
  return true;
}

}  // namespace velto::frontend
