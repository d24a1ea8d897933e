// The File commands of the main window: new, open, save, save as, the recent-file list, the
// question about unsaved changes, and the settings that keep the list between sessions.

#include "Main.h"

#include "FileDialogs.h"
#include "MainText.h"
#include "MessageBox.h"
#include "SettingsFile.h"
#include "WordRead.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QStatusBar>

namespace velto::frontend {

namespace {

const QString& kSettingsGroup = kProgramSettingsGroup;
const QString kWordProcessorKey = QStringLiteral("Word Processor");
const QString kOffshoreKey = QStringLiteral("Offshore Methods");
const QString kUpdatePageKey = QStringLiteral("Update Page");
const QString kGeometryKey = QStringLiteral("Window Geometry");
const QString kDefaultWordProcessor = QStringLiteral("xdg-open");

QString RecentKey(int index) { return QStringLiteral("File%1").arg(index + 1); }

// The display name of a project: its file name without the folder, with the first letter in
// upper case when the name is longer than one character.
QString DisplayName(const QString& fileName) {
  QString name = QFileInfo(fileName).fileName();
  if (name.size() > 1) name[0] = name[0].toUpper();
  return name;
}

}  // namespace

// The editor command, the recent files, the offshore switch of new projects and the update page.
// Settings that cannot be read within a second give the defaults, and the status bar says so.
void TMainForm::ReadSettings() {
  QString note;
  const QVariantMap settings = TSettingsFile(TSettingsFile::UserFileName()).Read(kSettingsGroup, note);
  QStringList recent;
  const QString editor = settings.value(kWordProcessorKey).toString();
  if (!editor.isEmpty()) FWordProcessor = editor;
  for (int i = 0; i < TRecentFiles::kMaxFiles; ++i) recent << settings.value(RecentKey(i)).toString();
  FOffshoreDefault = settings.value(kOffshoreKey, false).toBool();
  FUpdatePage = settings.value(kUpdatePageKey).toString();
  if (FWordProcessor.isEmpty()) FWordProcessor = kDefaultWordProcessor;
  FRecentFiles.Assign(recent);
  // The main window's last size and position, fitted to the present screens.
  const QByteArray geometry = settings.value(kGeometryKey).toByteArray();
  if (!geometry.isEmpty()) restoreGeometry(geometry);
  if (!note.isEmpty()) statusBar()->showMessage(MainText::kSettingsDefaults + note);
}

void TMainForm::UpdateRegistry() {
  QVariantMap settings{{kWordProcessorKey, FWordProcessor},
                       {kOffshoreKey, FOffshoreDefault},
                       {kUpdatePageKey, FUpdatePage},
                       {kGeometryKey, saveGeometry()}};
  for (int i = 0; i < TRecentFiles::kMaxFiles; ++i) settings.insert(RecentKey(i), FRecentFiles.At(i));
  QString note;
  if (!TSettingsFile(TSettingsFile::UserFileName()).Write(kSettingsGroup, settings, note))
    statusBar()->showMessage(MainText::kSettingsNotSaved + note);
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
  auto project = std::make_unique<TProgramData>();
  project->IOFFSH = FOffshoreDefault ? 1 : 0;
  FProject.Replace(std::move(project));
  FResultsLoaded = false;
  ForgetCurveChoices(FGraphs);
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
    // The project keeps the offshore switch it was saved with, whatever the default for new ones.
    project = TProgramData::CreateFromFile(fileName, version, &notices,
                                           version == CurrentLayout && FileOffshoreSwitch(fileName));
  } catch (const EInOutError& error) {
    ShowMessage(this, MessageKind::Information, error.Message());
    return false;
  }
  for (const QString& notice : notices) ShowMessage(this, MessageKind::Information, notice);
  QDir::setCurrent(QFileInfo(fileName).absolutePath());
  FProject.Replace(std::move(project));
  FResultsLoaded = false;
  ForgetCurveChoices(FGraphs);
  LoadResults();
  // Reading the results fills the project's result fields; the project is as the file says.
  FProject.SetModified(false);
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
  FProject.SetModified(false);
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
    // The project takes the new name only once it has been written under it.
    const QString previousName = FProject->DATAFILE;
    FProject->DATAFILE = QFileInfo(chosen).absoluteFilePath();
    try {
      FProject->SaveToFile();
      FProject.SetModified(false);
      FSaveSucceeded = true;
    } catch (const EInOutError& error) {
      FProject->DATAFILE = previousName;
      FSaveSucceeded = false;
      ShowMessage(this, MessageKind::Warning, error.Message());
    }
    UpdateCaption();
    UpdateRegistry();
  }
  CheckSpeedButtons();
  CloseAllDialogs();
}

void TMainForm::SetOffshoreMode(bool on) {
  FOffshoreDefault = on;
  const int offshoreSwitch = on ? 1 : 0;
  if (FProject->IOFFSH != offshoreSwitch) {
    CommitActiveDialog();
    FProject->IOFFSH = offshoreSwitch;
    // The offshore load-transfer methods are offered only in the offshore mode.
    if (!on && OffshoreOnlyLoadTransfer(FProject->ITZMETH)) FProject->ITZMETH = methodCode(imeth::FHWA);
    FProject.Changed(ProjectPart::LoadTransfer);
    RefreshDialog(DialogKind::ComputationMethod);
  }
  UpdateRegistry();
}

}  // namespace velto::frontend
