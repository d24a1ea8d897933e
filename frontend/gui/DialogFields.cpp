#include "DialogFields.h"

#include "DataDialog.h"

#include "Expression.h"
#include "NumberText.h"
#include "ProgramData.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace velto::frontend {

TProjectValue::TProjectValue(std::function<double(const TProgramData&)> get,
                             std::function<void(TProgramData&, double)> set, bool whole)
    : FGet(std::move(get)), FSet(std::move(set)), FWhole(whole) {}

TProjectValue::TProjectValue(double TProgramData::*member)
    : TProjectValue([member](const TProgramData& project) { return project.*member; },
                    [member](TProgramData& project, double value) { project.*member = value; }, false) {}

TProjectValue::TProjectValue(int TProgramData::*member)
    : TProjectValue([member](const TProgramData& project) { return project.*member; },
                    [member](TProgramData& project, double value) { project.*member = static_cast<int>(value); },
                    true) {}

TProjectValue TProjectValue::LayerCell(int layer, int column, int row, bool whole) {
  return TProjectValue(
      [=](const TProgramData& project) {
        const TData cell = project.Tables().LayerData(layer).Cells(column, row);
        return whole ? cell.AsInteger() : cell.AsFloat();
      },
      [=](TProgramData& project, double value) {
        const TData cell = project.Tables().LayerData(layer).Cells(column, row);
        if (whole)
          cell.SetInteger(static_cast<int>(value));
        else
          cell.SetFloat(value);
      },
      whole);
}

double TProjectValue::Get(const TProgramData& project) const { return FGet(project); }

bool TProjectValue::Set(TProgramData& project, double value) const {
  if (FWhole) value = static_cast<double>(std::lround(value));
  // A value already stored is not written again: writing a cell marks its table modified.
  if (value == FGet(project)) return false;
  FSet(project, value);
  return true;
}

TDataEdit* TDialogFields::Add(QGridLayout* grid, int gridRow, TFieldRow row) {
  TDataEdit* field = AddNumberField(grid, gridRow, row.caption, row.unitToken);
  return Bind(field, std::move(row));
}

TDataEdit* TDialogFields::AddUnlabelled(QWidget* parent, TFieldRow row) {
  auto* field = new TDataEdit(parent);
  field->SetUnitsString(row.unitToken);
  return Bind(field, std::move(row));
}

TDataEdit* TDialogFields::Bind(TDataEdit* field, TFieldRow row) {
  if (row.limits.minimum > std::numeric_limits<double>::lowest()) field->SetMinVal(row.limits.minimum);
  if (row.limits.maximum < std::numeric_limits<double>::max()) field->SetMaxVal(row.limits.maximum);
  field->SetIntegerOnly(row.limits.whole);
  if (row.units == FieldUnits::AsWritten) field->SetUnits(3);
  FBound.push_back({std::move(row), field});
  return field;
}

void TDialogFields::Read(const TProgramData& project) {
  for (const TBound& bound : FBound) {
    double value = bound.row.value.Get(project);
    if (bound.row.shown) value = bound.row.shown(project, value);
    ShowValue(bound.field, value, bound.row.units == FieldUnits::AsWritten ? 3 : project.IUNIT);
  }
  ApplyEnablingRules();
}

void TDialogFields::ApplyEnablingRules() const {
  for (const TBound& bound : FBound) {
    if (bound.row.enabled) bound.field->setEnabled(bound.row.enabled());
  }
}

bool TDialogFields::Write(TProgramData& project) const {
  bool changed = false;
  for (const TBound& bound : FBound) {
    double value = FieldValue(bound.field, bound.row.value.Get(project));
    if (bound.row.stored) value = bound.row.stored(project, value);
    changed = bound.row.value.Set(project, value) || changed;
  }
  return changed;
}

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

namespace {

// The value a field was last given by ShowValue and the text it showed for it.
const char* const kShownValue = "shownValue";
const char* const kShownText = "shownText";

}  // namespace

QString DisplayNumber(double value) {
  // Fifteen digits show a decimal value as it was typed (18 would show the binary remainder); a
  // value with more than ten significant digits comes from a unit conversion and shows six.
  const QString typed = FormatGeneral(value, 15);
  qsizetype digits = 0;
  for (const QChar c : typed.section(QLatin1Char('e'), 0, 0, QString::SectionCaseInsensitiveSeps)) {
    if (c.isDigit() && (digits > 0 || c != QLatin1Char('0'))) ++digits;
  }
  return digits > 10 ? FormatGeneral(value, 6) : typed;
}

void ShowValue(TDataEdit* field, double value, int units) {
  field->SetUnits(units);
  const QString text = DisplayNumber(value);
  field->setText(text);
  field->setProperty(kShownValue, value);
  field->setProperty(kShownText, text);
}

double FieldValue(const TDataEdit* field, double fallback) {
  // A value shown rounded and left as it was keeps its full precision.
  const QVariant shown = field->property(kShownValue);
  if (shown.isValid() && field->property(kShownText).toString() == field->text()) return shown.toDouble();
  try {
    return static_cast<double>(field->Number());
  } catch (const EAssignError&) {
    return fallback;
  }
}

QPushButton* CloseButton(QWidget* dialog) {
  auto* button = new QPushButton(QObject::tr("Close"), dialog);
  // The child window of the workspace that holds the dialog closes with it.
  QObject::connect(button, &QPushButton::clicked, dialog, [dialog] {
    if (dialog->close()) CloseEnclosingWindow(*dialog);
  });
  return button;
}

}  // namespace velto::frontend
