/*
 * Shows the open and save dialogs for project files or, while a handler is set through
 * SetFileDialogHandler, asks that handler and shows nothing. The handler is one function-local
 * static, so each Choose function checks it first. The open dialog also reports which name filter
 * was picked, as a layout number.
 */
#include "FileDialogs.h"

#include "ProgramIdentity.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace velto::frontend {

namespace {

FileDialogHandler& Handler() {
  static FileDialogHandler handler;
  return handler;
}

// The project layouts by the program versions that wrote them: this one, the previous one and the
// oldest that can be read.
const QString kProjectFilter = QLatin1String(identity::kTitle) + QStringLiteral("(*.vt7d)");
const QStringList kOpenFilters = {kProjectFilter, QStringLiteral("VELTO 2014(*.vt6d)"),
                                  QStringLiteral("VELTO Plus 5(*.vtd)"), QStringLiteral("All Files(*)")};
const QStringList kSaveFilters = {kProjectFilter, QStringLiteral("All files (*)")};

}  // namespace

void SetFileDialogHandler(FileDialogHandler handler) { Handler() = std::move(handler); }

TChosenFile ChooseProjectToOpen(QWidget* parent) {
  if (Handler()) return Handler()(false, QString());
  QFileDialog dialog(parent, QStringLiteral("Open"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(kOpenFilters);
  dialog.setDefaultSuffix(QStringLiteral("vt7d"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  // The layout is the picked filter's place in kOpenFilters plus one: the project filter gives 1,
  // the .vt6d filter 2, the .vtd filter 3 and All Files 4.
  return {dialog.selectedFiles().front(), static_cast<int>(kOpenFilters.indexOf(dialog.selectedNameFilter())) + 1};
}

QString ChooseProjectSaveName(QWidget* parent, const QString& proposed, const QString& title) {
  if (Handler()) return Handler()(true, proposed).fileName;
  QFileDialog dialog(parent, title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(kSaveFilters);
  dialog.setDefaultSuffix(QStringLiteral("vt7d"));
  dialog.selectFile(proposed);
  // An absolute proposed path opens the dialog in that file's folder; a relative name leaves the
  // dialog's own starting folder.
  if (QFileInfo(proposed).isAbsolute()) dialog.setDirectory(QFileInfo(proposed).absolutePath());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

}  // namespace velto::frontend
