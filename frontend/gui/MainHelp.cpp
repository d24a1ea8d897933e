// The text editor, the help window with the two manuals, the about box and the update page.

#include "Main.h"

#include "HelpWindow.h"
#include "MainText.h"
#include "MessageBox.h"
#include "ProgramIdentity.h"
#include "ReportViewer.h"

#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QProcess>
#include <QUrl>

namespace velto::frontend {

namespace {

const QString kUserGuide = QStringLiteral("user-guide.md");
const QString kTechnicalManual = QStringLiteral("technical-manual.md");

}  // namespace

// The editor command (quoted by the user when its path holds blanks) with the file name added.
// Without an editor command, or when it cannot be started, the file is shown in the program's
// own read-only viewer, and a failed command is named with the place where it is set.
void TMainForm::OpenInTextEditor(const QString& fileName) {
  QStringList arguments = QProcess::splitCommand(FWordProcessor);
  if (arguments.isEmpty()) {
    const QString error = ShowInReportViewer(fileName);
    if (!error.isEmpty()) ShowMessage(this, MessageKind::Information, error);
    return;
  }
  const QString program = arguments.takeFirst();
  if (QProcess::startDetached(program, arguments << fileName)) return;
  const QString error = ShowInReportViewer(fileName);
  ShowMessage(this, MessageKind::Information,
              MainText::kEditorFailed + QLatin1Char('\r') + MainText::kEditorCommand.arg(FWordProcessor.trimmed()) +
                  QLatin1Char('\r') + (error.isEmpty() ? MainText::kShownInViewer : error));
}

QString TMainForm::ShowInReportViewer(const QString& fileName) {
  const QString key = QFileInfo(fileName).absoluteFilePath();
  auto* viewer = new TReportViewer;
  QString error;
  if (!viewer->Load(fileName, &error)) {
    delete viewer;
    return error;
  }
  // A file shown already is shown again with its present text.
  if (QMdiSubWindow* old = FReportViewers[key]) old->close();
  FReportViewers[key] = AddChildWindow(viewer);
  return {};
}

void TMainForm::CompInputClick() { OpenInTextEditor(FProject->DATAFILE); }
void TMainForm::CompKernelClick() { OpenInTextEditor(WithExtension(FProject->DATAFILE, QStringLiteral(".vt7r"))); }
void TMainForm::CompOutputClick() { OpenInTextEditor(WithExtension(FProject->DATAFILE, QStringLiteral(".vt7o"))); }
void TMainForm::EditGRLWeapDataFile1Click() {
  OpenInTextEditor(WithExtension(FProject->DATAFILE, QStringLiteral(".gwi")));
}

void TMainForm::ShowDocument(const QString& fileName) {
  const QString path =
      QDir::cleanPath(QDir(FProgramFolder).filePath(QStringLiteral("../share/velto/docs/") + fileName));
  if (!QFileInfo::exists(path)) {
    ShowMessage(this, MessageKind::Information, MainText::kDocumentMissing + path);
    return;
  }
  if (!FHelpWindow) FHelpWindow = new THelpWindow(this);
  FHelpWindow->ShowDocument(path);
  FHelpWindow->show();
  FHelpWindow->raise();
  FHelpWindow->activateWindow();
}

// The user guide begins with the contents of the whole help.
void TMainForm::HelpContentsClick() { ShowDocument(kUserGuide); }
void TMainForm::UserManual1Click() { ShowDocument(kUserGuide); }
void TMainForm::TechnicalManual1Click() { ShowDocument(kTechnicalManual); }

void TMainForm::HelpAboutClick() {
  ShowMessage(this, MessageKind::Information,
              MainText::kAbout.arg(QLatin1String(identity::kProductName), QLatin1String(identity::kVersion),
                                   QFileInfo(FEngineLibraryFile).fileName()));
}

// The update page of the server kept in the settings, asked with the program's name, version and
// today's date.
void TMainForm::CheckforUpdates1Click() {
  if (FUpdatePage.trimmed().isEmpty()) {
    ShowMessage(this, MessageKind::Information, MainText::kNoUpdatePage);
    return;
  }
  const QString today = QDate::currentDate().toString(QStringLiteral("MM/dd/yy"));
  const QString address = FUpdatePage.trimmed() + QStringLiteral("/checkupdates/check/check.php?") +
                          QLatin1String(identity::kProductName) + QLatin1Char(';') + QLatin1String(identity::kVersion) +
                          QLatin1Char(';') + today + QLatin1Char(';') + today;
  QDesktopServices::openUrl(QUrl(address));
}

}  // namespace velto::frontend
