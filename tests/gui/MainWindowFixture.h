#pragma once

#include "FileDialogs.h"
#include "Main.h"
#include "MessageRecorder.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <memory>

namespace velto::frontend {

// A main window with its settings in a folder of its own, its messages recorded, and the file
// dialogs answered from `chosenFiles` (an empty name cancels; nothing queued cancels too).
class MainWindowFixture {
 public:
  MainWindowFixture() {
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.filePath(QStringLiteral("settings")));
    SetFileDialogHandler([this](bool saving, const QString& proposed) {
      dialogs << (saving ? QStringLiteral("save ") : QStringLiteral("open ")) + proposed;
      if (chosenFiles.empty()) return TChosenFile{};
      TChosenFile chosen = chosenFiles.front();
      chosenFiles.pop_front();
      return chosen;
    });
    window = std::make_unique<TMainForm>(QStringLiteral(VELTO_BIN_DIR));
  }
  ~MainWindowFixture() { SetFileDialogHandler({}); }
  MainWindowFixture(const MainWindowFixture&) = delete;
  MainWindowFixture& operator=(const MainWindowFixture&) = delete;

  // Copies an example project and its CPT data file into the test folder; returns its path.
  QString CopyExample(const QString& name, const QString& asName = QString()) const {
    const QString target = folder.filePath(asName.isEmpty() ? name : asName);
    const QString source = QStringLiteral(VELTO_SOURCE_DIR "/examples/") + name;
    QFile::copy(source + QStringLiteral(".vt7d"), target + QStringLiteral(".vt7d"));
    QFile::copy(source + QStringLiteral(".cpt"), target + QStringLiteral(".cpt"));
    return target + QStringLiteral(".vt7d");
  }

  QAction* Action(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }

  QByteArray FileBytes(const QString& fileName) const {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir folder;
  MessageRecorder messages;
  std::deque<TChosenFile> chosenFiles;
  QStringList dialogs;
  std::unique_ptr<TMainForm> window;
};

}  // namespace velto::frontend
