// The File commands of the main window: new, open, save, save as, the recent-file list, the
// question about unsaved changes, and the settings that keep the list between sessions.

#include "Main.h"

#include "FileDialogs.h"
#include "MainText.h"
#include "MessageBox.h"
#include "WordRead.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QSettings>
#include <QStatusBar>

namespace velto::frontend {

namespace {

const QString kSettingsGroup = QStringLiteral("2015.7.8");
const QString kWordProcessorKey = QStringLiteral("Word Processor");
const QString kOffshoreKey = QStringLiteral("Offshore Methods");
const QString kUpdatePageKey = QStringLiteral("Update Page");
const QString kDefaultWordProcessor = QStringLiteral("xdg-open");

QString RecentKey(int index) { return QStringLiteral("File%1").arg(index + 1); }

// The user's settings file: organisation "Torvek", application "VELTO", one group per version.
std::unique_ptr<QSettings> OpenSettings() {
  auto settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Torvek"),
                                              QStringLiteral("VELTO"));
  settings->beginGroup(kSettingsGroup);
  return settings;
}

// The display name of a project: its file name without the folder, with the first letter in
// upper case when the name is longer than one character.
QString DisplayName(const QString& fileName) {
  QString name = QFileInfo(fileName).fileName();
  if (name.size() > 1) name[0] = name[0].toUpper();
  return name;
}

}  // namespace

// The editor command, the recent files and the offshore mode; a settings file that cannot be
// read gives the defaults.
void TMainForm::ReadSettings() {
  const auto settings = OpenSettings();
  QStringList recent;
  if (settings->status() == QSettings::NoError) {
    const QString editor = settings->value(kWordProcessorKey).toString();
    if (!editor.isEmpty()) FWordProcessor = editor;
    for (int i = 0; i < TRecentFiles::kMaxFiles; ++i) recent << settings->value(RecentKey(i)).toString();
    FOffshoreMode = settings->value(kOffshoreKey, false).toBool();
    FUpdatePage = settings->value(kUpdatePageKey).toString();
  }
  if (FWordProcessor.isEmpty()) FWordProcessor = kDefaultWordProcessor;
  FRecentFiles.Assign(recent);
}

void TMainForm::UpdateRegistry() {
  const auto settings = OpenSettings();
  settings->setValue(kWordProcessorKey, FWordProcessor);
  for (int i = 0; i < TRecentFiles::kMaxFiles; ++i) settings->setValue(RecentKey(i), FRecentFiles.At(i));
  settings->setValue(kOffshoreKey, FOffshoreMode);
  settings->setValue(kUpdatePageKey, FUpdatePage);
}

void TMainForm::UpdatePrevFile(const QString& fileName) {
  if (FRecentFiles.Put(fileName)) UpdateRegistry();
}

void TMainForm::Start(const QString& argument) {
  ReadSettings();
  bool opened = false;
  if (!argument.isEmpty()) {
    QString fileName = argument;
    if (!QFileInfo(fileName).fileName().contains(QLatin1Char('.'))) fileName += QStringLiteral(".vt7d");
    if (QFileInfo::exists(fileName)) opened = OpenByName(QFileInfo(fileName).absoluteFilePath());
  }
  if (!opened) NewProject();
  VisibleOffshoreColumns();
  UpdateCaption();
  UpdateSectionCommands();
}

void TMainForm::UpdateCaption() { setWindowTitle(MainText::kCaptionPrefix + DisplayName(FProject->DATAFILE)); }

void TMainForm::NewProject() {
  FProject = std::make_unique<TProgramData>();
  FProject->IOFFSH = FOffshoreMode ? 1 : 0;
  FProject->SetModified(false);
  FResultsLoaded = false;
}

void TMainForm::FileNewClick() {
  if (!CanCloseProject()) return;
  CloseAllDialogs();
  NewProject();
  UpdateCaption();
  UpdateSectionCommands();
  CheckSpeedButtons();
  VisibleOffshoreColumns();
}

bool TMainForm::CanCloseProject() {
  if (!FProject->IsModified()) return true;
  switch (AskQuestion(this, MainText::kSaveQuestion, QuestionButtons::YesNoCancel)) {
    case MessageAnswer::No: return true;
    case MessageAnswer::Yes: FileSaveClick(); return FProject->DATAFILE != kNewProjectName;
    default: return false;
  }
}

void TMainForm::LoadResults() {
  const QString plotFile = WithExtension(FProject->DATAFILE, QStringLiteral(".vt7p"));
  if (!QFileInfo::exists(plotFile)) return;
  QString error;
  FResultsLoaded = ReadPlotData(plotFile, *FProject, FGraphs, &error);
  if (!FResultsLoaded) ShowMessage(this, MessageKind::Information, error);
}

bool TMainForm::OpenFileName(const QString& name, int version) {
  const QString fileName = QFileInfo(name).absoluteFilePath();
  CloseAllDialogs();
  QStringList notices;
  std::unique_ptr<TProgramData> project;
  try {
    project = TProgramData::CreateFromFile(fileName, version, &notices, FOffshoreMode);
  } catch (const EInOutError& error) {
    ShowMessage(this, MessageKind::Information, error.Message());
    return false;
  }
  for (const QString& notice : notices) ShowMessage(this, MessageKind::Information, notice);
  FProject = std::move(project);
  QDir::setCurrent(QFileInfo(fileName).absolutePath());
  UpdateCaption();
  FResultsLoaded = false;
  LoadResults();
  // Reading the results fills the project's result fields; the project is as the file says.
  FProject->SetModified(false);
  CheckSpeedButtons();
  UpdatePrevFile(fileName);
  statusBar()->showMessage(fileName);
  return true;
}

bool TMainForm::OpenByName(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  if (suffix == QLatin1String("vt7d")) return OpenFileName(fileName, CurrentLayout);
  if (suffix == QLatin1String("vt6d")) return OpenFileName(fileName, PreviousLayout);
  return false;
}

void TMainForm::OpenRecentFile(int index) {
  if (!CanCloseProject()) return;
  OpenByName(FRecentFiles.At(index));
  UpdateSectionCommands();
}

void TMainForm::FileOpenClick() {
  if (CanCloseProject()) {
    const TChosenFile chosen = ChooseProjectToOpen(this);
    if (!chosen.fileName.isEmpty()) OpenFileName(chosen.fileName, chosen.version);
  }
  UpdateRegistry();
  VisibleOffshoreColumns();
  UpdateSectionCommands();
}

bool TMainForm::FileSaveClick() {
  try {
    return SaveProject();
  } catch (const EInOutError& error) {
    ShowMessage(this, MessageKind::Warning, error.Message());
    return false;
  }
}

// A project never saved, or read from an earlier layout, is saved under a name chosen by the
// user; any other is written in place (raising EInOutError when that fails).
bool TMainForm::SaveProject() {
  const QString& dataFile = FProject->DATAFILE;
  if (dataFile == kNewProjectName || QFileInfo(dataFile).suffix().toLower() != QLatin1String("vt7d")) {
    FileSaveAsClick();
    return FSaveSucceeded;
  }
  FProject->SaveToFile();
  statusBar()->showMessage(dataFile);
  return true;
}

void TMainForm::FileSaveAsClick() {
  const QString proposed = WithExtension(FProject->DATAFILE, QStringLiteral(".vt7d"));
  const QString title = QStringLiteral("Save ") + DisplayName(FProject->DATAFILE) + QStringLiteral(" As");
  QString chosen = ChooseProjectSaveName(this, proposed, title);
  if (chosen.isEmpty()) {
    FSaveSucceeded = false;
  } else {
    if (QFileInfo(chosen).suffix().isEmpty()) chosen += QStringLiteral(".vt7d");
    FProject->DATAFILE = QFileInfo(chosen).absoluteFilePath();
    UpdateCaption();
    try {
      FProject->SaveToFile();
      FSaveSucceeded = true;
    } catch (const EInOutError& error) {
      FSaveSucceeded = false;
      ShowMessage(this, MessageKind::Warning, error.Message());
    }
    UpdateRegistry();
  }
  CheckSpeedButtons();
  CloseAllDialogs();
}

void TMainForm::SetOffshoreMode(bool on) {
  FOffshoreMode = on;
  const int offshoreSwitch = on ? 1 : 0;
  if (FProject->IOFFSH != offshoreSwitch) {
    CommitActiveDialog();
    FProject->IOFFSH = offshoreSwitch;
    // The offshore load-transfer methods are offered only in the offshore mode.
    if (!on && FProject->ITZMETH > 5) FProject->ITZMETH = 1;
    FProject->SetModified(true);
    VisibleOffshoreColumns();
    RefreshDialog(DialogKind::ComputationMethod);
  }
  UpdateRegistry();
}

}  // namespace velto::frontend
