/*
 * Builds and runs the circular pile dialog, plus the stick-up row and check that the noncircular
 * dialog also uses. Each field row binds a label and unit token to a member of TProgramData. The
 * inner diameter and end section rows carry an enabling predicate and the HollowOnly value hook,
 * so they apply only to hollow or open-ended piles. ReadProject fills the fields and the plug
 * choice from the project. WriteProject copies them back and raises one Values change, only when
 * something differed.
 */
#include "cpilepro.h"

#include "DialogFields.h"
#include "MessageBox.h"
#include "PileText.h"
#include "ProgramData.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::frontend {
namespace {

// Steel pipe piles and circular precast piles are hollow: only they have an inner diameter.
bool HasInnerDiameter(const TProgramData& project) {
  // IPILE 1 is always hollow; IPILE 3 is hollow only when ICIRCULAR is set, so IPILE 3 with
  // ICIRCULAR false gives false.
  return project.IPILE == 1 || (project.IPILE == 3 && project.ICIRCULAR);
}

// A lower end section exists only in an open-ended hollow pile.
bool HasEndSection(const TProgramData& project) { return HasInnerDiameter(project) && !project.ICLOSED; }

// The value of a hollow pile: a solid pile shows 0 and so stores 0 when the dialog is left.
double HollowOnly(const TProgramData& project, double value) { return HasInnerDiameter(project) ? value : 0.0; }

}  // namespace

TFieldRow StickupRow() {
  TFieldRow row{PileText::kStickup, QStringLiteral("L2"), &TProgramData::PSL};
  // Clamps on the way into the project: an entry of -1.5 is stored as 0, while 2.0 stays 2.0.
  row.stored = [](const TProgramData&, double value) { return std::max(0.0, value); };
  return row;
}

void CheckStickup(TDataEdit* field) {
  QObject::connect(field, &TDataEdit::EntryAccepted, field, [field] {
    // Zero and positive entries pass without a message; only a value below 0 reaches the lines
    // below.
    if (FieldValue(field, 0) >= 0) return;
    ShowMessage(field, MessageKind::Information, PileText::kNegativeStickup);
    ShowValue(field, 0, field->Units());
    field->setFocus();
  });
}

TfrmShaftpeneta::TfrmShaftpeneta(TProjectHost& host, QWidget* parent) : TDataDialog(host, parent) {
  setWindowTitle(PileText::kCircularTitle);
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  // The lambdas read Host().Project() each time they run, so enabling follows the project as it is
  // then, not as it was when the dialog was built.
  auto innerDiameter = [this] { return HasInnerDiameter(Host().Project()); };
  auto endSection = [this] { return HasEndSection(Host().Project()); };
  DataEdit8 = Fields().Add(grid, 0, {PileText::kOuterDiameter, QStringLiteral("L1"), &TProgramData::OD});
  DataEdit9 = Fields().Add(
      grid, 1, {PileText::kInnerDiameter, QStringLiteral("L1"), &TProgramData::ID, {}, {}, innerDiameter, HollowOnly});
  DataEdit10 = Fields().Add(grid, 2, {PileText::kTotalLength, QStringLiteral("L2"), &TProgramData::TL});
  DataEdit1 = Fields().Add(grid, 3, StickupRow());
  DataEdit13 = Fields().Add(grid, 4, {PileText::kZeroFriction, QStringLiteral("L2"), &TProgramData::ZFL});
  DataEdit12 = Fields().Add(
      grid, 5, {PileText::kEndInnerDiameter, QStringLiteral("L1"), &TProgramData::EID, {}, {}, endSection, HollowOnly});
  DataEdit11 = Fields().Add(
      grid, 6, {PileText::kEndLength, QStringLiteral("L2"), &TProgramData::ESL, {}, {}, endSection, HollowOnly});
  FEndNote = new QLabel(PileText::kEndSectionNote, this);
  grid->addWidget(FEndNote, 7, 0, 1, 2);
  CheckStickup(DataEdit1);

  PlugBox = new QGroupBox(PileText::kPlugGroup, this);
  auto* plugLayout = new QVBoxLayout(PlugBox);
  Plug = new QButtonGroup(PlugBox);
  const QStringList plugs{PileText::kPlugComputed, PileText::kPlugged, PileText::kUnplugged};
  for (int i = 0; i < plugs.size(); ++i) {
    auto* button = new QRadioButton(plugs[i], PlugBox);
    plugLayout->addWidget(button);
    // Button ids 0..2 are the IPLUG values that ReadProject checks and WriteProject stores.
    Plug->addButton(button, i);
  }
  layout->addWidget(PlugBox);
  layout->addWidget(CloseButton(this), 0, Qt::AlignRight);
}

void TfrmShaftpeneta::ReadProject() {
  const TProgramData& project = Host().Project();
  Fields().Read(project);
  const bool endSection = HasEndSection(project);
  // The note and the plug group follow the same open-ended hollow test as the end section rows.
  FEndNote->setEnabled(endSection);
  PlugBox->setVisible(endSection);
  // The clamp keeps the id among the three buttons: a stored IPLUG of 5 checks button 2, and -1
  // checks button 0.
  Plug->button(std::clamp(project.IPLUG, 0, 2))->setChecked(true);
}

void TfrmShaftpeneta::WriteProject() {
  TProgramData& project = Host().Project();
  bool changed = Fields().Write(project);
  if (Plug->checkedId() != project.IPLUG) {
    project.IPLUG = Plug->checkedId();
    changed = true;
  }
  // Listeners are told only when a field or the plug choice actually differed.
  if (changed) Host().Document().Changed(ProjectPart::Values);
}

}  // namespace velto::frontend
