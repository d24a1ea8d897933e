/*
 * Builds and runs the pile material dialog: pile type and end conditions, taper angle, modulus and
 * the source of the section area. Every click in a radio group re-runs ApplyEnablingRules. That
 * method enables boxes and fields from the dialog's current choices, not from the stored project,
 * and recomputes the read-only section area. WriteProject commits the choices to IPILE, ICIRCULAR,
 * ICLOSED and ISECT together with the field values, then raises a Pile change. The close button is
 * routed through CloseClick, which keeps the dialog open while the modulus is not positive. A
 * Methods change in the document re-reads the whole dialog.
 */
#include "pilemat.h"

#include "DialogFields.h"
#include "MessageBox.h"
#include "PileSection.h"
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

// Radio buttons in a group box, numbered in the button group from `firstId` on.
QButtonGroup* AddChoices(QGroupBox* box, const QStringList& captions, int firstId) {
  auto* layout = new QVBoxLayout(box);
  auto* group = new QButtonGroup(box);
  for (int i = 0; i < captions.size(); ++i) {
    auto* button = new QRadioButton(captions[i], box);
    layout->addWidget(button);
    // With firstId 1 the pile type buttons get ids 1..7, equal to the IPILE values. The two-button
    // groups use firstId 0.
    group->addButton(button, firstId + i);
  }
  return group;
}

// In the type list these ids are timber, step taper, uniform taper and tapered monotube.
bool Tapered(int pileType) { return pileType == 2 || pileType == 4 || pileType == 5 || pileType == 7; }

// The taper angle is used by the capacity methods that read it (FHWA), and only for a tapered pile.
bool TaperRead(const TProgramData& project) { return AnyChosenUses(project.METHOD, &MethodUses::taper); }
// Both tests must hold: a tapered pile gets no angle unless a chosen method reads it, and a
// reading method gets none for a straight pile.
bool TaperUsed(const TProgramData& project, int pileType) { return TaperRead(project) && Tapered(pileType); }

// The clamps keep the ids among the existing buttons, so button() has something to check: IPILE 0
// checks type 1, and ISECT 5 checks source 2.
int PileTypeOf(const TProgramData& project) { return std::clamp(project.IPILE, 1, 7); }
int AreaSourceOf(const TProgramData& project) { return std::clamp(project.ISECT, 0, 2); }

}  // namespace

TfrmMaterial::TfrmMaterial(TProjectHost& host, QWidget* parent) : TDataDialog(host, parent) {
  setWindowTitle(PileText::kMaterialTitle);
  auto* layout = new QGridLayout(this);

  auto* typeBox = new QGroupBox(PileText::kPileTypeGroup, this);
  FPileType = AddChoices(typeBox,
                         {PileText::kSteelPipe, PileText::kTimber, PileText::kPrecastConcrete, PileText::kStepTaper,
                          PileText::kUniformTaper, PileText::kHPile, PileText::kTaperedMonotube},
                         1);
  layout->addWidget(typeBox, 0, 0, 3, 1);

  FSteelBox = new QGroupBox(PileText::kSteelPipeGroup, this);
  FSteelEnd = AddChoices(FSteelBox, {PileText::kOpenEnded, PileText::kClosedEnded}, 0);
  FShapeBox = new QGroupBox(PileText::kPrecastGroup, this);
  FConcreteShape = AddChoices(FShapeBox, {PileText::kCircularShape, PileText::kSquareShape}, 0);
  FConcreteEndBox = new QGroupBox(PileText::kCircularPrecastGroup, this);
  FConcreteEnd = AddChoices(FConcreteEndBox, {PileText::kOpenEnded, PileText::kClosedEnded}, 0);
  layout->addWidget(FSteelBox, 0, 1);
  layout->addWidget(FShapeBox, 1, 1);
  layout->addWidget(FConcreteEndBox, 2, 1);

  auto* fields = new QGridLayout;
  layout->addLayout(fields, 3, 0, 1, 2);
  TFieldRow taper{PileText::kTaperAngle, QStringLiteral("degrees"), &TProgramData::TAPER, {}, FieldUnits::AsWritten};
  // Enabling uses the type checked in the dialog, so the angle field reacts to a click before
  // anything is written.
  taper.enabled = [this] { return TaperUsed(Host().Project(), FPileType->checkedId()); };
  // An angle the pile does not use shows 0; without FHWA none is stored.
  taper.shown = [](const TProgramData& project, double value) {
    // The shown value uses the stored type instead, since it is applied when the project is read
    // into the field.
    return TaperUsed(project, PileTypeOf(project)) ? value : 0.0;
  };
  // Storing depends only on whether a chosen method reads the angle. With no such method, 0 is
  // stored whatever the pile type.
  taper.stored = [](const TProgramData& project, double value) { return TaperRead(project) ? value : 0.0; };
  deAngle = Fields().Add(fields, 0, taper);
  FTaperNote = new QLabel(PileText::kTaperNote, this);
  fields->addWidget(FTaperNote, 0, 2);
  deModulus = Fields().Add(fields, 1, {PileText::kModulus, QStringLiteral("F/L^2"), &TProgramData::EMOD});

  auto* areaBox = new QGroupBox(PileText::kStiffnessGroup, this);
  auto* areaLayout = new QGridLayout(areaBox);
  FAreaSource = new QButtonGroup(areaBox);
  const QStringList sources{PileText::kAreaFromSection, PileText::kConstantArea, PileText::kAreaTable};
  for (int i = 0; i < sources.size(); ++i) {
    auto* button = new QRadioButton(sources[i], areaBox);
    FAreaSource->addButton(button, i);
    areaLayout->addWidget(button, i, 0);
  }
  DeAutoSection = new TDataEdit(areaBox);
  DeAutoSection->setReadOnly(true);
  DeAutoSection->setFocusPolicy(Qt::NoFocus);
  // A computed value: drawn on the dialog's own background, so it does not look like a field to
  // type in.
  QPalette computed = DeAutoSection->palette();
  computed.setColor(QPalette::Base, computed.color(QPalette::Window));
  DeAutoSection->setPalette(computed);
  DeAutoSection->setFrame(false);
  DeAutoSection->SetUnitsString(QStringLiteral("L^2"));
  TFieldRow area{{}, QStringLiteral("L^2"), &TProgramData::AREA};
  // Only the constant-area choice (id 1) makes the area field editable.
  area.enabled = [this] { return FAreaSource->checkedId() == 1; };
  // A constant area that is not the chosen source shows 0.
  area.shown = [](const TProgramData& project, double value) { return AreaSourceOf(project) == 1 ? value : 0.0; };
  DeSection = Fields().AddUnlabelled(areaBox, area);
  DataButton = new QPushButton(PileText::kDataButton, areaBox);
  areaLayout->addWidget(DeAutoSection, 0, 1);
  areaLayout->addWidget(DeSection, 1, 1);
  // Row 0 gives the computed area its unit label and row 1 gives the constant area its unit label.
  for (int row = 0; row < 2; ++row) {
    auto* unit = new QLabel(areaBox);
    (row == 0 ? DeAutoSection : DeSection)->SetEditLabel(unit);
    areaLayout->addWidget(unit, row, 2);
  }
  areaLayout->addWidget(DataButton, 2, 1);
  areaLayout->addWidget(new QLabel(PileText::kAreaTableNote, areaBox), 2, 2);
  areaLayout->addWidget(new QLabel(PileText::kStiffnessNote, areaBox), 3, 0, 1, 3);
  layout->addWidget(areaBox, 4, 0, 1, 2);

  auto* close = CloseButton(this);
  // Removes every connection from the close button to this dialog that CloseButton made, so
  // closing happens only through CloseClick's checks.
  disconnect(close, nullptr, this, nullptr);
  connect(close, &QPushButton::clicked, this, &TfrmMaterial::CloseClick);
  layout->addWidget(close, 5, 1, Qt::AlignRight);

  // Any click in any of the five groups refreshes enabling and the computed area.
  for (QButtonGroup* group : {FPileType, FSteelEnd, FConcreteShape, FConcreteEnd, FAreaSource}) {
    connect(group, &QButtonGroup::idClicked, this, &TfrmMaterial::ApplyEnablingRules);
  }
  // The taper angle applies only with FHWA: a change of the methods shows the project again.
  connect(&Host().Document(), &TProject::PartChanged, this, [this](ProjectPart part) {
    if (part == ProjectPart::Methods) ReadProject();
  });
  connect(DataButton, &QPushButton::clicked, this, [this] {
    // After the sectional data table is edited, a Values change is raised whether or not the table
    // changed.
    Host().EditTable(Host().Project().Tables().Sectionaldata);
    Host().Document().Changed(ProjectPart::Values);
  });
}

void TfrmMaterial::ReadProject() {
  const TProgramData& project = Host().Project();
  FPileType->button(PileTypeOf(project))->setChecked(true);
  FSteelEnd->button(project.ICLOSED ? 1 : 0)->setChecked(true);
  // ICIRCULAR true checks button 0 (circular); false checks 1 (square).
  FConcreteShape->button(project.ICIRCULAR ? 0 : 1)->setChecked(true);
  // Both end-condition groups mirror the single stored ICLOSED flag.
  FConcreteEnd->button(project.ICLOSED ? 1 : 0)->setChecked(true);
  FAreaSource->button(AreaSourceOf(project))->setChecked(true);
  Fields().Read(project);
  // Runs last, so enabling reflects the radio buttons just checked.
  ApplyEnablingRules();
}

void TfrmMaterial::ApplyEnablingRules() {
  const TProgramData& project = Host().Project();
  const int type = FPileType->checkedId();
  // Field enabling runs first, so the taper note can copy the angle field's new state on the next
  // line.
  Fields().ApplyEnablingRules();
  FTaperNote->setEnabled(deAngle->isEnabled());
  FSteelBox->setEnabled(type == 1);
  FShapeBox->setEnabled(type == 3);
  const bool circular = FConcreteShape->checkedId() == 0;
  FConcreteEndBox->setEnabled(type == 3 && circular);
  DataButton->setEnabled(FAreaSource->checkedId() == 2);
  // The area is computed for the type checked in the dialog. The shape counts as circular for
  // every type except 3, where the shape choice decides: type 3 with square checked passes false.
  ShowValue(DeAutoSection, ComputedSectionArea(project, type, type != 3 || circular), project.IUNIT);
}

void TfrmMaterial::WriteProject() {
  TProgramData& project = Host().Project();
  const int type = FPileType->checkedId();
  // Only the H-pile choice (id 6) is non-circular by default. For types other than 1 and 3 the
  // stored closed flag is kept as it was.
  bool circular = type != 6;
  bool closed = project.ICLOSED;
  if (type == 1) closed = FSteelEnd->checkedId() == 1;
  if (type == 3) {
    circular = FConcreteShape->checkedId() == 0;
    closed = FConcreteEnd->checkedId() == 1;
  }
  const int source = FAreaSource->checkedId();
  // The comparison runs before the assignments below overwrite the stored values.
  bool changed =
      type != project.IPILE || circular != project.ICIRCULAR || closed != project.ICLOSED || source != project.ISECT;
  project.IPILE = type;
  project.ICIRCULAR = circular;
  project.ICLOSED = closed;
  project.ISECT = source;
  // Write is the left operand, so it always runs even when a choice has already changed.
  changed = Fields().Write(project) || changed;
  if (changed) Host().Document().Changed(ProjectPart::Pile);
}

void TfrmMaterial::CloseClick() {
  // If CanLeave reports false, the dialog stays open without the modulus test.
  if (!CanLeave()) return;
  // A modulus of 0 or less, for example 0, gives a warning and puts focus on the field instead of
  // closing.
  if (FieldValue(deModulus, 0) <= 0) {
    ShowMessage(this, MessageKind::Warning, PileText::kModulusNotPositive);
    deModulus->setFocus();
    return;
  }
  close();
}

}  // namespace velto::frontend
