#pragma once

#include "DataEdit.h"

#include <QString>
#include <functional>
#include <limits>
#include <vector>

class QGridLayout;
class QPushButton;
class QWidget;

namespace velto::frontend {

class TProgramData;

// Where the value of a dialog field lives in the project: a numeric field of TProgramData or a
// cell of one of its tables. Whole-number places store the entry rounded.
class TProjectValue {
 public:
  TProjectValue(double TProgramData::*member);
  TProjectValue(int TProgramData::*member);
  // Cell (`column`, `row`) of the property table of soil layer `layer` (0-based).
  static TProjectValue LayerCell(int layer, int column, int row, bool whole);

  double Get(const TProgramData& project) const;
  // Stores `value`; true when the stored value changed.
  bool Set(TProgramData& project, double value) const;

 private:
  TProjectValue(std::function<double(const TProgramData&)> get, std::function<void(TProgramData&, double)> set,
                bool whole);
  std::function<double(const TProgramData&)> FGet;
  std::function<void(TProgramData&, double)> FSet;
  bool FWhole;
};

// The entries a field accepts; its exit check refuses others.
struct TFieldLimits {
  double minimum = std::numeric_limits<double>::lowest();
  double maximum = std::numeric_limits<double>::max();
  bool whole = false;
};

// A value given in the project's unit system, or one without a unit system (angles, factors,
// counts), whose unit token is shown as written.
enum class FieldUnits { Project, AsWritten };

// One numeric field of a data dialog, described once: its caption (with an access key), the unit
// token expanded into its label, the project value it edits, the entries it accepts and the rule
// that enables it. `shown` and `stored` say how a project value is shown and how an entry is
// stored when that is not as it is (a value that does not apply to the pile shows 0, a negative
// stick-up is stored as 0).
struct TFieldRow {
  QString caption;
  QString unitToken;
  TProjectValue value;
  TFieldLimits limits{};
  FieldUnits units = FieldUnits::Project;
  std::function<bool()> enabled{};
  std::function<double(const TProgramData&, double)> shown{};
  std::function<double(const TProgramData&, double)> stored{};
};

// The numeric fields of one dialog, each bound to its row: shows the project's values, applies
// the enabling rules and writes the entries back, telling whether any stored value changed.
class TDialogFields {
 public:
  // A labelled field for `row` in two cells of `grid` (label left, field right).
  TDataEdit* Add(QGridLayout* grid, int gridRow, TFieldRow row);
  // A field for `row` without a caption label, which the dialog places itself.
  TDataEdit* AddUnlabelled(QWidget* parent, TFieldRow row);

  // Shows the project's values in the project's unit system, then applies the enabling rules.
  void Read(const TProgramData& project);
  void ApplyEnablingRules() const;
  // Stores every field's entry; true when a stored value changed.
  bool Write(TProgramData& project) const;

 private:
  struct TBound {
    TFieldRow row;
    TDataEdit* field;
  };
  TDataEdit* Bind(TDataEdit* field, TFieldRow row);
  std::vector<TBound> FBound;
};

// A numeric field with its label in two cells of `grid` (label left, field right). The caption
// may carry an access key (&); the label shows it with the unit of `unitToken` expanded for the
// unit system, and Alt+key moves the focus to the field.
TDataEdit* AddNumberField(QGridLayout* grid, int row, const QString& caption, const QString& unitToken = {});

// A project value as a field shows it: as typed, or rounded to six significant digits when it has
// more than ten (the remainder of a conversion between unit systems).
QString DisplayNumber(double value);
// Shows a project value in a field, in the unit system `units`, as DisplayNumber writes it.
void ShowValue(TDataEdit* field, double value, int units = 1);
// The field's value, or `fallback` when its text is not a number (the field's own check, run when
// it was left, has already told the user). A value shown by ShowValue and not edited since comes
// back with its full precision.
double FieldValue(const TDataEdit* field, double fallback);

// A "Close" button that closes the window it stands on, with the child window that holds it.
QPushButton* CloseButton(QWidget* dialog);

}  // namespace velto::frontend
