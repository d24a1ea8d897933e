#include "DataDialog.h"

#include "DataEdit.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>

namespace velto::frontend {
namespace {

// The control that an access key in `widget`'s caption reaches: a label's buddy or the button.
QWidget* AccessKeyControl(QWidget* widget, const QKeyCombination& key) {
  QString caption;
  QWidget* control = nullptr;
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    caption = label->text();
    control = label->buddy();
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    caption = button->text();
    control = button;
  }
  if (control == nullptr || !control->isVisible() || !control->isEnabled()) return nullptr;
  const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
  return !mnemonic.isEmpty() && mnemonic[0] == key ? control : nullptr;
}

}  // namespace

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

QWidget* TDataDialog::AccessKeyTarget(const QKeyEvent* event) const {
  if (event->modifiers() != Qt::AltModifier) return nullptr;
  QList<QWidget*> targets;
  for (QWidget* widget : findChildren<QWidget*>()) {
    QWidget* control = AccessKeyControl(widget, event->keyCombination());
    if (control != nullptr && !targets.contains(control)) targets.push_back(control);
  }
  if (targets.isEmpty()) return nullptr;
  const qsizetype current = targets.indexOf(focusWidget());
  return targets[(current + 1) % targets.size()];
}

void TDataDialog::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (FWatchingAccessKeys) return;
  FWatchingAccessKeys = true;
  // The focused control sees a key first (a text field would take Alt+letter as typing), so
  // every control of the dialog passes its keys here.
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

bool TDataDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
    return QWidget::eventFilter(watched, event);
  QWidget* target = AccessKeyTarget(static_cast<QKeyEvent*>(event));
  if (target == nullptr) return QWidget::eventFilter(watched, event);
  // Claiming the override keeps the main window's menu shortcut from taking the key.
  event->accept();
  if (event->type() == QEvent::KeyPress) {
    target->setFocus(Qt::ShortcutFocusReason);
    if (auto* button = qobject_cast<QAbstractButton*>(target)) button->click();
  }
  return true;
}

}  // namespace velto::frontend
