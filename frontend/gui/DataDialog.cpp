#include "DataDialog.h"

#include "DataEdit.h"

#include <QCloseEvent>

namespace velto::frontend {

TDataDialog::TDataDialog(TProjectHost& host, QWidget* parent) : QWidget(parent), FHost(host) {}

bool TDataDialog::CanLeave() { return CheckDataEdit(focusWidget()); }

void TDataDialog::closeEvent(QCloseEvent* event) {
  if (!CanLeave()) {
    event->ignore();
    return;
  }
  WriteProject();
  event->accept();
}

}  // namespace velto::frontend
