#pragma once

#include "DataEdit.h"

#include <QString>

class QGridLayout;
class QPushButton;
class QWidget;

namespace velto::frontend {

// A numeric field with its label in two cells of `grid` (label left, field right). The caption
// may carry an access key (&); the label shows it with the unit of `unitToken` expanded for the
// unit system, and Alt+key moves the focus to the field.
TDataEdit* AddNumberField(QGridLayout* grid, int row, const QString& caption, const QString& unitToken = {});

// Shows a project value in a field, in the unit system `units`, with the digits a double holds.
void ShowValue(TDataEdit* field, double value, int units = 1);
// The field's value, or `fallback` when its text is not a number (the field's own check, run when
// it was left, has already told the user).
double FieldValue(const TDataEdit* field, double fallback);

// A "Close" button that closes the window it stands on.
QPushButton* CloseButton(QWidget* dialog);

}  // namespace velto::frontend
