#include "DialogFields.h"

#include "Expression.h"
#include "NumberText.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace velto::frontend {

TDataEdit* AddNumberField(QGridLayout* grid, int row, const QString& caption, const QString& unitToken) {
  auto* label = new QLabel(grid->parentWidget());
  auto* field = new TDataEdit(grid->parentWidget());
  field->SetCaption(caption);
  field->SetUnitsString(unitToken);
  field->SetEditLabel(label);
  field->setMinimumWidth(110);
  grid->addWidget(label, row, 0);
  grid->addWidget(field, row, 1);
  return field;
}

void ShowValue(TDataEdit* field, double value, int units) {
  field->SetUnits(units);
  // Fifteen digits show a decimal value as it was typed (18 would show the binary remainder).
  field->setText(FormatGeneral(value, 15));
}

double FieldValue(const TDataEdit* field, double fallback) {
  try {
    return static_cast<double>(field->Number());
  } catch (const EAssignError&) {
    return fallback;
  }
}

QPushButton* CloseButton(QWidget* dialog) {
  auto* button = new QPushButton(QObject::tr("Close"), dialog);
  QObject::connect(button, &QPushButton::clicked, dialog, &QWidget::close);
  return button;
}

}  // namespace velto::frontend
