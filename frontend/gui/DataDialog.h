#pragma once

#include "DialogFields.h"
#include "ProjectHost.h"

#include <QWidget>

namespace velto::frontend {

// A modeless data dialog, shown as a child window of the main window. It reads its project
// fields when it is activated and writes them back when it is left or closed; it refuses to close
// while its focused numeric field holds an entry that fails its check. Its access keys (Alt+letter)
// take precedence over the main window's menus, as in any dialog; Escape closes it and Enter presses
// the focused button.
class TDataDialog : public QWidget {
  Q_OBJECT

 public:
  explicit TDataDialog(TProjectHost& host, QWidget* parent = nullptr);

  // Shows the project's fields in the widgets.
  virtual void ReadProject() = 0;
  // Writes the widgets' values into the project (marking it modified when a value changed).
  virtual void WriteProject() = 0;
  // Checks the focused numeric field; false keeps the dialog open and the focus in the field.
  bool CanLeave();

 protected:
  TProjectHost& Host() const { return FHost; }
  // The dialog's numeric fields, one row each: ReadProject and WriteProject read and write them
  // through it.
  TDialogFields& Fields() { return FFields; }
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The visible, enabled control whose caption carries the access key of `event`; a second press
  // of the same key moves on to the next such control. Null when no caption carries it.
  QWidget* AccessKeyTarget(const QKeyEvent* event) const;
  // Escape closes the dialog (unless a grid cell is being edited); Enter presses the focused
  // button. True when the key was used.
  bool DialogKey(QObject* watched, const QKeyEvent* event);

  TProjectHost& FHost;
  TDialogFields FFields;
  bool FWatchingAccessKeys = false;
};

// Once the content of a child window of the workspace has accepted its close, closes the frame
// that holds it too, so that no empty frame stays behind. Does nothing outside the workspace.
void CloseEnclosingWindow(QWidget& content);

}  // namespace velto::frontend
