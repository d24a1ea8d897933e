#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace velto::frontend {

// The project file chosen in the open dialog and the layout its filter stands for (1 .. 4).
struct TChosenFile {
  QString fileName;  // empty when the dialog was cancelled
  int version = 1;
};

// The open dialog of projects: the current layout, the two earlier ones, all files.
TChosenFile ChooseProjectToOpen(QWidget* parent);
// The save dialog, proposing `proposed`; returns the chosen name ("vt7d" appended to a name typed
// without an extension) or an empty string when cancelled.
QString ChooseProjectSaveName(QWidget* parent, const QString& proposed, const QString& title);

// While set, the dialogs are not shown: the handler gets whether it is the save dialog and the
// proposed name, and answers with the chosen file (tests use this).
using FileDialogHandler = std::function<TChosenFile(bool saving, const QString& proposed)>;
void SetFileDialogHandler(FileDialogHandler handler);

}  // namespace velto::frontend
