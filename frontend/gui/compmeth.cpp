/*
 * Builds the two-page "Computation Methods" dialog and moves the project's method switches between
 * TProgramData and its widgets. ReadProject loads the widgets and then calls ApplyDisplayRules. A
 * click on a load-transfer, capacity, loading, clay or critical-depth choice calls
 * ApplyDisplayRules again. That method keeps the load-transfer method's capacity box checked,
 * shows "LS" beside it, and enables the option groups only while a checked method reads them.
 * WriteProject compares the widgets with the project, stores them and reports the changed parts to
 * the document. It can also turn silt layers into sand once the user agrees. The widget arrays are
 * indexed by method code from 1 to METHOD_SWITCHES.
 */
#include "compmeth.h"

#include "DialogFields.h"
#include "MessageBox.h"
#include "ProgramData.h"
#include "SoilLayerEdits.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velto::frontend {
namespace {

// %1 is replaced by the number of silt layers; the two \r make a paragraph break before the
// question.
const char* const kSiltBecomesSand =
    "The soil profile has %1 silt layer(s). Silt layers are used only when USACE is the only "
    "capacity method; with the methods chosen they become sand layers that keep their unit "
    "weights, friction angles, blow counts and Ko, and lose their undrained shear strengths.\r\r"
    "Change the silt layers to sand?";

}  // namespace

TfrmWaterDepth::TfrmWaterDepth(TProjectHost& host, QWidget* parent) : TDataDialog(host, parent) {
  setWindowTitle(tr("Computation Methods"));
  auto* outer = new QVBoxLayout(this);
  Pages = new QTabWidget(this);
  outer->addWidget(Pages);

  // Page 1: the load-transfer method.
  auto* settlement = new QWidget(Pages);
  auto* settlementLayout = new QVBoxLayout(settlement);
  auto* methodBox = new QGroupBox(tr("Method for Unit Load Transfers (and shape of Load-Transfer Curves)"), settlement);
  auto* methodLayout = new QVBoxLayout(methodBox);
  auto* transferGroup = new QButtonGroup(methodBox);
  // One radio button per method code, with the button id equal to the code. Its mark, (**) for the
  // API curve family and (*) otherwise, matches the note below.
  for (int code = 1; code <= METHOD_SWITCHES; ++code) {
    const MethodInfo& method = methodOfCode(code);
    const char* curveMark = method.tzCurves == TzCurveFamily::Api ? " (**)" : " (*)";
    LoadTransfer[code] = new QRadioButton(QLatin1String(method.transferCaption) + QLatin1String(curveMark), methodBox);
    transferGroup->addButton(LoadTransfer[code], code);
    methodLayout->addWidget(LoadTransfer[code]);
  }
  settlementLayout->addWidget(methodBox);
  settlementLayout->addWidget(new QLabel(tr("Notes on shape of load-transfer curves:\n"
                                            "(*) Uses Reese/Skepmton/Mosher curves\n(**) Uses API RP 2A Curves"),
                                         settlement));
  auto* factorBox = new QGroupBox(tr("Factors for t-z and Q-w Curves"), settlement);
  auto* factorLayout = new QVBoxLayout(factorBox);
  Factors = new QButtonGroup(factorBox);
  const QStringList factorCaptions{tr("Use Unfactored Unit Side Friction and Unit Tip Resistance"),
                                   tr("Use Reduced Unit Side Friction and Unit Tip Resistance")};
  // The button ids 0 and 1 are the IREDUCE values that WriteProject stores.
  for (int i = 0; i < 2; ++i) {
    auto* button = new QRadioButton(factorCaptions[i], factorBox);
    Factors->addButton(button, i);
    factorLayout->addWidget(button);
  }
  settlementLayout->addWidget(factorBox);
  settlementLayout->addWidget(CloseButton(this), 0, Qt::AlignRight);
  Pages->addTab(settlement, tr("Method for Load Settlement"));

  // Page 2: the capacity methods and their options.
  auto* capacity = new QWidget(Pages);
  auto* capacityLayout = new QGridLayout(capacity);
  auto* capacityBox = new QGroupBox(tr("Computation Methods for Pile Capacity"), capacity);
  auto* boxLayout = new QGridLayout(capacityBox);
  boxLayout->addWidget(new QLabel(tr("Select one or more method(s)"), capacityBox), 0, 0, 1, 2);
  for (int code = 1; code <= METHOD_SWITCHES; ++code) {
    Capacity[code] = new QCheckBox(QString::fromLatin1(methodOfCode(code).capacityCaption), capacityBox);
    LS[code] = new QLabel(QStringLiteral("LS"), capacityBox);
    boxLayout->addWidget(Capacity[code], code, 0);
    boxLayout->addWidget(LS[code], code, 1);
    connect(Capacity[code], &QCheckBox::clicked, this, &TfrmWaterDepth::ApplyDisplayRules);
  }
  SelectAll = new QPushButton(tr("Select All"), capacityBox);
  ClearSelections = new QPushButton(tr("Clear Selections"), capacityBox);
  // Spare height goes below the check boxes, so the prompt stays right above the first one.
  boxLayout->setRowStretch(METHOD_SWITCHES + 1, 1);
  boxLayout->addWidget(SelectAll, METHOD_SWITCHES + 2, 0);
  boxLayout->addWidget(ClearSelections, METHOD_SWITCHES + 3, 0);
  capacityLayout->addWidget(capacityBox, 0, 0, 3, 1);

  FCriticalBox = new QGroupBox(tr("Critical Depth Method for Sand"), capacity);
  auto* criticalLayout = new QGridLayout(FCriticalBox);
  CriticalDepth = new QButtonGroup(FCriticalBox);
  const QStringList criticalCaptions{tr("Original Recommendations "),
                                     tr("At Effective Stress Reaching 3,500 psf (185 kPa)"),
                                     tr("At User-Specified Critical Depth")};
  // Option 0 goes on grid row 0, and options 1 and 2 on rows 2 and 3. That leaves row 1 for the
  // note under the first option and row 4 for the depth edit; for example, i = 2 lands on row 3.
  for (int i = 0; i < 3; ++i) {
    auto* button = new QRadioButton(criticalCaptions[i], FCriticalBox);
    CriticalDepth->addButton(button, i);
    criticalLayout->addWidget(button, i == 0 ? 0 : i + 1, 0, 1, 2);
  }
  criticalLayout->addWidget(new QLabel(tr("     (10 to 20 Pile Diameter based on the Density)"), FCriticalBox), 1, 0, 1,
                            2);
  auto* criticalUnit = new QLabel(FCriticalBox);
  TFieldRow criticalDepth{{}, QStringLiteral("L2"), &TProgramData::CRITDEPTH};
  // A checked method counts here even when its box is disabled. The edit opens only for the third
  // option, the user-specified depth.
  criticalDepth.enabled = [this] {
    return CheckedMethodUses(&MethodUses::criticalDepth, false) && CriticalDepth->checkedId() == 2;
  };
  CriticalDepthEdit = Fields().AddUnlabelled(FCriticalBox, criticalDepth);
  CriticalDepthEdit->SetEditLabel(criticalUnit);
  criticalLayout->addWidget(CriticalDepthEdit, 4, 0);
  criticalLayout->addWidget(criticalUnit, 4, 1);
  capacityLayout->addWidget(FCriticalBox, 0, 1);

  auto* clayBox = new QGroupBox(tr("Clay Condition (ICP/MTD)"), capacity);
  auto* clayLayout = new QVBoxLayout(clayBox);
  Drained = new QRadioButton(tr("Use Drained Condition for Clay"), clayBox);
  Undrained = new QRadioButton(tr("Use Undrained Condition for Clay"), clayBox);
  clayLayout->addWidget(Drained);
  clayLayout->addWidget(Undrained);
  capacityLayout->addWidget(clayBox, 1, 1);

  auto* loadingBox = new QGroupBox(tr("Type of Loading"), capacity);
  auto* loadingLayout = new QGridLayout(loadingBox);
  Compression = new QRadioButton(tr("&Compression"), loadingBox);
  Tension = new QRadioButton(tr("&Tension"), loadingBox);
  loadingLayout->addWidget(Compression, 0, 0, 1, 2);
  loadingLayout->addWidget(Tension, 1, 0, 1, 2);
  TFieldRow tensionFactor{tr("&Reduction factor for tension loading"),
                          {},
                          &TProgramData::TENSFAC,
                          {.minimum = 0.001, .maximum = 10},
                          FieldUnits::AsWritten};
  // The factor reduces the API RP 2A skin friction under tension; compression stores 1.
  tensionFactor.enabled = [this] {
    return Tension->isChecked() && CheckedMethodUses(&MethodUses::tensionFactor, false);
  };
  tensionFactor.stored = [this](const TProgramData&, double value) { return Tension->isChecked() ? value : 1.0; };
  deREDUCT = Fields().Add(loadingLayout, 2, tensionFactor);
  FReductNote = new QLabel(tr("(only applied to API RP 2A method)"), loadingBox);
  loadingLayout->addWidget(FReductNote, 3, 0, 1, 2);
  capacityLayout->addWidget(loadingBox, 2, 1);
  capacityLayout->addWidget(CloseButton(this), 3, 1, Qt::AlignRight);
  Pages->addTab(capacity, tr("Method for Pile Capacity"));

  // Loading and clay choices re-run the rules, because the tension factor edit depends on Tension.
  for (QRadioButton* button : {Compression, Tension, Drained, Undrained}) {
    connect(button, &QRadioButton::clicked, this, &TfrmWaterDepth::ApplyDisplayRules);
  }
  connect(transferGroup, &QButtonGroup::idClicked, this, &TfrmWaterDepth::ApplyDisplayRules);
  connect(CriticalDepth, &QButtonGroup::idClicked, this, &TfrmWaterDepth::ApplyDisplayRules);
  connect(SelectAll, &QPushButton::clicked, this, [this] { SetAll(true); });
  connect(ClearSelections, &QPushButton::clicked, this, [this] { SetAll(false); });
}

// Returns the first checked code. When no button is checked yet, it falls back to the code of
// DEFAULT_METHOD.
int TfrmWaterDepth::ChosenLoadTransfer() const {
  for (int code = 1; code <= METHOD_SWITCHES; ++code) {
    if (LoadTransfer[code]->isChecked()) return code;
  }
  return methodCode(DEFAULT_METHOD);
}

bool TfrmWaterDepth::CheckedMethodUses(MethodUse use, bool enabledOnly) const {
  for (int code = 1; code <= METHOD_SWITCHES; ++code) {
    const QCheckBox* box = Capacity[code];
    // `uses.*use` reads the flag that the member pointer names. A checked but disabled box counts
    // only when `enabledOnly` is false.
    if (methodOfCode(code).uses.*use && box->isChecked() && (box->isEnabled() || !enabledOnly)) return true;
  }
  return false;
}

void TfrmWaterDepth::ReadProject() {
  TProgramData& project = Host().Project();
  // Offshore mode forces the project offshore on read, and the document is told because the
  // project itself changed.
  if (Host().OffshoreMode() && project.IOFFSH != 1) {
    project.IOFFSH = 1;
    Host().Document().Changed(ProjectPart::LoadTransfer);
  }
  const bool offshore = project.IOFFSH == 1;
  // Out-of-range file values select the nearest method; for example, an ITZMETH of 0 checks code
  // 1.
  LoadTransfer[std::clamp(project.ITZMETH, 1, METHOD_SWITCHES)]->setChecked(true);
  for (int code = 1; code <= METHOD_SWITCHES; ++code) {
    Capacity[code]->setChecked(project.METHOD[code] == 1);
    // Offshore-only methods can be chosen only in offshore projects. Other methods keep their
    // enabled state.
    if (methodOfCode(code).offshore) {
      LoadTransfer[code]->setEnabled(offshore);
      Capacity[code]->setEnabled(offshore);
    }
  }
  (project.ILOAD == 1 ? Tension : Compression)->setChecked(true);
  (project.IDRAINED == 1 ? Drained : Undrained)->setChecked(true);
  // Any IREDUCE other than 1 reads as unfactored, and ICRIT is clamped to the three buttons.
  Factors->button(project.IREDUCE == 1 ? 1 : 0)->setChecked(true);
  CriticalDepth->button(std::clamp(project.ICRIT, 0, 2))->setChecked(true);
  Fields().Read(project);
  // Runs last so that the enabling state matches everything just loaded.
  ApplyDisplayRules();
}

void TfrmWaterDepth::ApplyDisplayRules() {
  const int transfer = ChosenLoadTransfer();
  for (int code = 1; code <= METHOD_SWITCHES; ++code) LS[code]->setVisible(code == transfer);
  // The load-transfer method always stays among the capacity methods, even after Clear Selections.
  Capacity[transfer]->setChecked(true);
  FCriticalBox->setEnabled(CheckedMethodUses(&MethodUses::criticalDepth, false));
  // Only enabled boxes count here, so a checked offshore-only method in an onshore project does
  // not open the clay choices.
  const bool clayDrainage = CheckedMethodUses(&MethodUses::clayDrainage, true);
  Drained->setEnabled(clayDrainage);
  Undrained->setEnabled(clayDrainage);
  Fields().ApplyEnablingRules();
  FReductNote->setEnabled(deREDUCT->isEnabled());
}

// In onshore projects, offshore-only methods are left as they are. ApplyDisplayRules then
// re-checks the load-transfer method.
void TfrmWaterDepth::SetAll(bool checked) {
  const bool offshore = Host().Project().IOFFSH == 1;
  for (int code = 1; code <= METHOD_SWITCHES; ++code)
    if (offshore || !methodOfCode(code).offshore) Capacity[code]->setChecked(checked);
  ApplyDisplayRules();
}

void TfrmWaterDepth::WriteProject() {
  TProgramData& project = Host().Project();
  MethodSwitches methods{};
  for (int code = 1; code <= METHOD_SWITCHES; ++code) methods[code] = Capacity[code]->isChecked() ? 1 : 0;
  const bool tension = Tension->isChecked();
  const int transfer = ChosenLoadTransfer();
  // Any state other than Undrained checked stores 1, drained.
  const int drained = Undrained->isChecked() ? 0 : 1;
  const int reduce = Factors->checkedId() == 0 ? 0 : 1;
  const int critical = CriticalDepth->checkedId();
  // This compares the widgets with the old project values, so it must run before any assignment
  // below.
  bool changed = transfer != project.ITZMETH || methods != project.METHOD || (tension ? 1 : 0) != project.ILOAD ||
                 drained != project.IDRAINED || reduce != project.IREDUCE || critical != project.ICRIT;
  // Write comes first in the `||`, so the fields are always stored even when `changed` is already
  // true.
  changed = Fields().Write(project) || changed;
  // Taken before ITZMETH is overwritten on the next line.
  const bool transferChanged = transfer != project.ITZMETH;
  project.ITZMETH = transfer;
  // The taper angle is used only by the methods that read it (FHWA).
  if (!MethodUsesOf(transfer, &MethodUses::taper) && project.TAPER != 0) {
    project.TAPER = 0;
    changed = true;
  }
  project.METHOD = methods;
  project.ILOAD = tension ? 1 : 0;
  project.IDRAINED = drained;
  project.IREDUCE = reduce;
  project.ICRIT = critical;
  // A new load-transfer method is reported on its own, and any change at all also reports Methods.
  if (transferChanged) Host().Document().Changed(ProjectPart::LoadTransfer);
  if (changed) Host().Document().Changed(ProjectPart::Methods);

  // Silt layers the methods no longer use turn into sand, after the user agreed.
  const int siltLayers = SiltLayerCount(project.Tables());
  // The question is asked only when silt exists, the chosen methods exclude it, and this exact
  // selection was not declined before. A declined selection is remembered, so closing again with
  // it stays silent, while any other selection asks again.
  if (siltLayers > 0 && !SiltAllowed(methods) && methods != FDeclinedSiltChange) {
    const QString question = QString::fromLatin1(kSiltBecomesSand).arg(siltLayers);
    if (AskQuestion(this, question, QuestionButtons::YesNo) == MessageAnswer::Yes) {
      TurnSiltLayersIntoSand(project.Tables());
      Host().Document().Changed(ProjectPart::Soil);
    } else {
      FDeclinedSiltChange = methods;
    }
  }
}

}  // namespace velto::frontend
