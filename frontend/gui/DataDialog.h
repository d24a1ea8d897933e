#pragma once

#include "ProjectHost.h"

#include <QWidget>

namespace velto::frontend {

// A modeless data dialog, shown as a child window of the main window. It reads its project
// fields when it is activated and writes them back when it is left or closed; it refuses to close
// while its focused numeric field holds an entry that fails its check.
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
  void closeEvent(QCloseEvent* event) override;

 private:
  TProjectHost& FHost;
};

}  // namespace velto::frontend
