#include "DataEdit.h"

#include "Expression.h"
#include "MessageBox.h"
#include "NumberText.h"
#include "UnitTokens.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace velto::frontend {
namespace {

constexpr long double kIntMin = -2147483648.0L;
constexpr long double kIntMax = 2147483647.0L;
// Operators that extend the value when the whole text is selected, so typing *2 after tabbing
// into a field doubles it instead of replacing it.
const QString kExtendingOperators = QStringLiteral("+-/*^=%!");

// The failures of the exit check besides the evaluator's own.
struct NotIntegral {};
struct BelowMinimum {};
struct AboveMaximum {};

}  // namespace

TDataEdit::TDataEdit(QWidget* parent) : QLineEdit(QStringLiteral("0"), parent) {}

long double TDataEdit::Number() const { return EvaluateEntry(text()); }

void TDataEdit::SetNumber(long double value) { setText(FormatValue(std::clamp(value, FMinVal, FMaxVal))); }

void TDataEdit::SetMinVal(long double value) {
  value = std::min(value, FMaxVal);
  if (FIntegerOnly) value = std::clamp(value, kIntMin, kIntMax);
  FMinVal = value;
  try {
    if (Number() < FMinVal) SetNumber(FMinVal);
  } catch (const EAssignError&) {
    // A text that is not a number is left for the exit check to refuse.
  }
}

void TDataEdit::SetMaxVal(long double value) {
  value = std::max(value, FMinVal);
  if (FIntegerOnly) value = std::clamp(value, kIntMin, kIntMax);
  FMaxVal = value;
  try {
    if (Number() > FMaxVal) SetNumber(FMaxVal);
  } catch (const EAssignError&) {
    // As above.
  }
}

void TDataEdit::SetIntegerOnly(bool integerOnly) {
  FIntegerOnly = integerOnly;
  if (integerOnly) {
    SetMaxVal(FMaxVal);
    SetMinVal(FMinVal);
  }
}

void TDataEdit::SetHex(bool hex) { FHex = hex; }

void TDataEdit::SetUnits(int units) {
  FUnits = std::clamp(units, 1, 3);
  RefreshLabel();
}

void TDataEdit::SetUnitsString(const QString& pattern) {
  FUnitsString = pattern;
  RefreshLabel();
}

void TDataEdit::SetCaption(const QString& caption) {
  FCaption = caption;
  RefreshLabel();
}

void TDataEdit::SetEditLabel(QLabel* label) {
  FEditLabel = label;
  if (label) label->setBuddy(this);
  RefreshLabel();
}

QString TDataEdit::LabelText() const {
  if (FUnitsString.isEmpty()) return FCaption;
  return FCaption + QStringLiteral(" (") + ExpandUnits(FUnitsString, FUnits) + QLatin1Char(')');
}

void TDataEdit::RefreshLabel() {
  if (!FEditLabel) return;
  FEditLabel->setEnabled(isEnabled());
  FEditLabel->setText(LabelText());
}

QString TDataEdit::FormatValue(long double value) const {
  if (FHex) {
    const auto whole = static_cast<qint64>(std::llround(value));
    return QStringLiteral("$") + QString::number(whole, 16).toUpper().rightJustified(4, QLatin1Char('0'));
  }
  return FormatGeneral(value, 18);
}

bool TDataEdit::CheckEntry() {
  if (FChecking) return FValid;  // the message box below takes the focus; no second check then
  FChecking = true;
  FValid = false;
  try {
    const long double value = Number();
    if (FIntegerOnly && value != std::trunc(value)) throw NotIntegral{};
    if (value < FMinVal) throw BelowMinimum{};
    if (value > FMaxVal) throw AboveMaximum{};
    setText(FormatValue(value));
    FValid = true;
  } catch (const EAssignError& error) {
    Refuse(FIntegerOnly ? QString::fromLatin1(DataEditMessages::NotAValidInteger) : error.Message());
  } catch (const NotIntegral&) {
    Refuse(QString::fromLatin1(DataEditMessages::NotAnInteger));
  } catch (const BelowMinimum&) {
    setText(FormatValue(FMinVal));
    Refuse(DataEditMessages::BelowMinimum + FormatValue(FMinVal));
  } catch (const AboveMaximum&) {
    setText(FormatValue(FMaxVal));
    Refuse(DataEditMessages::AboveMaximum + FormatValue(FMaxVal));
  }
  FChecking = false;
  if (FValid) emit EntryAccepted();
  return FValid;
}

void TDataEdit::Refuse(const QString& message) {
  ShowMessage(this, MessageKind::Information, message);
  if (window() && isVisible()) setFocus(Qt::OtherFocusReason);
}

void TDataEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A focus lost to a menu or another application returns here; the check waits for that.
  if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) return;
  CheckEntry();
}

void TDataEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    CheckEntry();
    selectAll();
    return;
  }
  if (!event->text().isEmpty() && kExtendingOperators.contains(event->text().front()) && hasSelectedText() &&
      selectedText() == text())
    end(false);
  QLineEdit::keyPressEvent(event);
}

void TDataEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) RefreshLabel();
}

bool CheckDataEdit(QWidget* control) {
  auto* field = qobject_cast<TDataEdit*>(control);
  return field == nullptr || field->CheckEntry();
}

}  // namespace velto::frontend
