#pragma once

#include <QLineEdit>
#include <QLabel>
#include <QPointer>
#include <limits>

namespace velto::frontend {

// Texts of the exit check of a numeric field.
namespace DataEditMessages {
inline constexpr const char* NotAValidInteger = "Entry must be a valid integer.";
inline constexpr const char* NotAnInteger = "Entry must be an integer.";
inline constexpr const char* BelowMinimum = "Entry must be greater than or equal to ";
inline constexpr const char* AboveMaximum = "Entry must be less than or equal to ";
}  // namespace DataEditMessages

// Single-line field for one numeric value. It accepts arithmetic expressions, checks the value
// against a minimum, a maximum and an integer-only rule when the user leaves it (or presses
// Enter), and shows its caption with the value's unit in an attached label. A failed check
// shows its message, puts a clamped or unchanged value back and keeps the focus; Valid() tells
// the dialog whether it may close.
class TDataEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TDataEdit(QWidget* parent = nullptr);

  // Value of the current text through the expression evaluator; raises EAssignError.
  long double Number() const;
  // Shows the value, clamped into [MinVal, MaxVal].
  void SetNumber(long double value);

  long double MinVal() const { return FMinVal; }
  long double MaxVal() const { return FMaxVal; }
  void SetMinVal(long double value);
  void SetMaxVal(long double value);
  bool IntegerOnly() const { return FIntegerOnly; }
  void SetIntegerOnly(bool integerOnly);
  bool Hex() const { return FHex; }
  void SetHex(bool hex);

  // 1 English, 2 S.I., 3 the unit pattern as written; other values are clamped into 1 .. 3.
  int Units() const { return FUnits; }
  void SetUnits(int units);
  const QString& UnitsString() const { return FUnitsString; }
  void SetUnitsString(const QString& pattern);
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& caption);
  QLabel* EditLabel() const { return FEditLabel; }
  // Attaches the label that shows caption and unit; the label's buddy becomes this field.
  void SetEditLabel(QLabel* label);
  // The label text: caption, and the expanded unit pattern in brackets when there is one.
  QString LabelText() const;

  // Result of the last exit check.
  bool Valid() const { return FValid; }
  // Runs the exit check: evaluates the text, applies the integer rule and the limits, shows the
  // value in standard form on success and the message on failure. Returns Valid().
  bool CheckEntry();

  // Text of a value as the field shows it: "$" and at least four hexadecimal digits with Hex,
  // otherwise the general format with 18 significant digits.
  QString FormatValue(long double value) const;

 signals:
  // The exit check accepted the entry (the dialog may check the value further).
  void EntryAccepted();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void RefreshLabel();
  void Refuse(const QString& message);

  QString FCaption;
  QPointer<QLabel> FEditLabel;
  bool FHex = false;
  bool FIntegerOnly = false;
  long double FMinVal = std::numeric_limits<long double>::lowest();
  long double FMaxVal = std::numeric_limits<long double>::max();
  int FUnits = 1;
  QString FUnitsString;
  bool FValid = false;
  bool FChecking = false;
};

// Runs the exit check of `control` when it is a numeric field and returns whether its entry is
// valid; any other control (or none) gives true. Dialogs call it before they close.
bool CheckDataEdit(QWidget* control);

}  // namespace velto::frontend
