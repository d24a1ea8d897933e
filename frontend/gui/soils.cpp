/*
 * Runs the modal soil-layer dialog. It builds three pages (sand, clay, silt) with PageBuilder, but
 * shows only the page for the soil type given. Each page has its own TDialogFields, and each line
 * binds a top and a bottom field to rows 0 and 1 of one column in the layer's property table.
 * ReadProject fills the shown page and enables or shows lines from the chosen methods, the
 * offshore flag and the pile type. WriteProject stores the page, the clay adhesion choice and, for
 * sand or silt, zeroes whichever of friction angle or blow counts is not chosen. Both accept and
 * reject end in Finish, which checks the focused field, writes and closes.
 */
#include "soils.h"

#include "AdhesionChart.h"
#include "DataEdit.h"
#include "DialogFields.h"
#include "MessageBox.h"
#include "ProgramData.h"
#include "ProjectHost.h"
#include "SoilText.h"
#include "UnitTokens.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace velto::frontend {
namespace {

// Unit tokens turned into unit text for the project's unit system by TableUnitText.
const QString kUnitWeightToken = QStringLiteral("F/L2^3");
const QString kStressToken = QStringLiteral("F/L2^2");
// Must equal the number of adhesion combo items and of the captions in AdhesionChanged.
constexpr int kAdhesionItems = 4;

// Builds the rows of one page: the heading of the two value columns, then lines, texts and
// choices under each other.
class PageBuilder {
 public:
  // The fields of the page are bound to the property table of soil layer `layer` (0-based).
  PageBuilder(QWidget* page, int units, TDialogFields& fields, int layer)
      : FPage(page), FGrid(new QGridLayout(page)), FUnits(units), FFields(fields), FLayer(layer) {
    auto* top = new QLabel(SoilText::kValuesAtTop, page);
    auto* bottom = new QLabel(SoilText::kValuesAtBottom, page);
    top->setAlignment(Qt::AlignCenter);
    bottom->setAlignment(Qt::AlignCenter);
    // The column headings take row 0, so the first line goes into row 1.
    FGrid->addWidget(top, FRow, 1);
    FGrid->addWidget(bottom, FRow, 2);
    ++FRow;
    FGrid->setColumnStretch(0, 1);
  }

  // A labelled line of two fields for `column` of the property table; the label shows the unit
  // of `unitToken` in the project's unit system.
  TSoilLine Line(const QString& caption, int column, const QString& unitToken = {}) {
    QString text = caption;
    // The label reads the caption followed by the unit text in brackets. With an empty token it is
    // the caption alone.
    if (!unitToken.isEmpty()) text += QStringLiteral(" (%1)").arg(TableUnitText(unitToken, FUnits));
    auto* label = new QLabel(text, FPage);
    TSoilLine line = Fields(label, column, false);
    // Makes the label's shortcut move focus to the top field.
    label->setBuddy(line.Top);
    return line;
  }

  // Two fields whose caption is the widget already placed in column 0 of this row (a choice).
  TSoilLine Fields(QWidget* caption, int column, bool integer) {
    TSoilLine line;
    // The cast gives null when the caption is a radio button. SetEnabled and SetVisible then leave
    // the choice alone, and ApplyChoice handles those lines.
    line.Label = qobject_cast<QLabel*>(caption);
    line.Column = column;
    line.Integer = integer;
    // Blow counts: whole numbers 0 .. 100, as the layer table holds them.
    const TFieldLimits limits = integer ? TFieldLimits{0, 100, true} : TFieldLimits{};
    // Row 0 of the cell is the top value and row 1 the bottom value.
    line.Top = FFields.AddUnlabelled(FPage, {{}, {}, TProjectValue::LayerCell(FLayer, column, 0, integer), limits});
    line.Bottom = FFields.AddUnlabelled(FPage, {{}, {}, TProjectValue::LayerCell(FLayer, column, 1, integer), limits});
    for (TDataEdit* field : {line.Top, line.Bottom}) {
      field->setMinimumWidth(110);
      // Both fields show their values in the project's unit system.
      field->SetUnits(FUnits);
    }
    FGrid->addWidget(caption, FRow, 0);
    FGrid->addWidget(line.Top, FRow, 1);
    FGrid->addWidget(line.Bottom, FRow, 2);
    ++FRow;
    return line;
  }

  QLabel* Text(const QString& text) {
    auto* label = new QLabel(text, FPage);
    FGrid->addWidget(label, FRow++, 0, 1, 3);
    return label;
  }

  void Widget(QWidget* widget, int column = 0, int span = 3) { FGrid->addWidget(widget, FRow++, column, 1, span); }

  // Friction angle or blow counts: the choice, the two lines and the note.
  void AngleOrBlowCounts(QRadioButton*& angleChoice, QRadioButton*& blowChoice, TSoilLine& angle, TSoilLine& blows,
                         int angleColumn, int blowColumn) {
    Text(SoilText::kFrictionAngleHeading);
    angleChoice = new QRadioButton(SoilText::kAngleChoice, FPage);
    blowChoice = new QRadioButton(SoilText::kBlowCountChoice, FPage);
    // The group makes the two choices exclusive, apart from the page's other radio buttons.
    auto* group = new QButtonGroup(FPage);
    group->addButton(angleChoice);
    group->addButton(blowChoice);
    angle = Fields(angleChoice, angleColumn, false);
    blows = Fields(blowChoice, blowColumn, true);
    Text(SoilText::kConversionNote);
  }

  void Close(QWidget* dialog) {
    // The stretch row pushes the close button to the bottom of the page.
    FGrid->setRowStretch(FRow, 1);
    ++FRow;
    auto* close = new QPushButton(SoilText::kClose, FPage);
    QObject::connect(close, &QPushButton::clicked, dialog, &QWidget::close);
    FGrid->addWidget(close, FRow++, 2, Qt::AlignRight);
  }

 private:
  QWidget* FPage;
  QGridLayout* FGrid;
  int FUnits;
  TDialogFields& FFields;
  int FLayer;
  int FRow = 0;
};

// A cell of the property table as a number: blow counts and the adhesion method are whole numbers.
double CellValue(const TGridTable& table, const TSoilLine& line, int row) {
  const TData cell = table.Cells(line.Column, row);
  // Integer lines compare whole numbers, so a stored fraction is read as AsInteger gives it.
  return line.Integer ? cell.AsInteger() : cell.AsFloat();
}

}  // namespace

void TSoilLine::SetEnabled(bool enabled) const {
  // The label is null on choice lines, where it is left untouched.
  if (Label != nullptr) Label->setEnabled(enabled);
  Top->setEnabled(enabled);
  Bottom->setEnabled(enabled);
}

void TSoilLine::SetVisible(bool visible) const {
  if (Label != nullptr) Label->setVisible(visible);
  Top->setVisible(visible);
  Bottom->setVisible(visible);
}

TDlgSoils::TDlgSoils(TProjectHost& host, int layer, int soilType, QWidget* parent)
    : QDialog(parent), FHost(host), FLayer(layer), FSoilType(std::clamp(soilType, 1, 3)) {
  // The title shows the layer number as passed; the table itself is indexed with layer - 1.
  setWindowTitle(SoilText::kPropertiesTitle + QString::number(layer));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  PageControl = new QTabWidget(this);
  PageControl->addTab(BuildSandPage(), SoilText::kSand);
  PageControl->addTab(BuildClayPage(), SoilText::kClay);
  PageControl->addTab(BuildSiltPage(), SoilText::kSilt);
  // Tab index page corresponds to soil type page + 1.
  for (int page = 0; page < PageControl->count(); ++page) {
    const bool shown = page == FSoilType - 1;
    PageControl->setTabVisible(page, shown);
    // Hidden pages take no room: the dialog fits the page it shows.
    if (!shown) PageControl->widget(page)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  }
  PageControl->setCurrentIndex(FSoilType - 1);
  layout->addWidget(PageControl);
  // Runs only after all three pages exist, since ReadProject uses members of each.
  ReadProject();
}

QWidget* TDlgSoils::BuildSandPage() {
  auto* page = new QWidget;
  // Each page gets its own field list, so reading or writing one page never touches the others'
  // fields.
  PageBuilder build(page, FHost.Project().IUNIT, FPageFields[Sand - 1], FLayer - 1);
  SandUnitWeight = build.Line(SoilText::kUnitWeight, SandColumn::UnitWeight, kUnitWeightToken);
  build.AngleOrBlowCounts(SandAngleChoice, SandBlowChoice, SandAngle, SandBlowCount, SandColumn::FrictionAngle,
                          SandColumn::BlowCount);
  SandBlock3Heading = build.Text({});
  SandBlock3Note = build.Text({});
  SandKo = build.Line(SoilText::kSandKo, SandColumn::Ko);
  SandKoHint = build.Text({});
  SandNq = build.Line(SoilText::kSandNq, SandColumn::Nq);
  SandNqHint = build.Text(SoilText::kNqHint);
  SandBlock4Heading = build.Text(SoilText::kUserHeading);
  SandBlock4Note = build.Text(SoilText::kNotUsedElsewhere);
  SandUserSkin = build.Line(SoilText::kUserSkinFriction, SandColumn::UserSkinFriction, kStressToken);
  SandUserTip = build.Line(SoilText::kUserEndBearing, SandColumn::UserEndBearing, kStressToken);
  SandQc = build.Line(SoilText::kQc, SandColumn::Qc, kStressToken);
  SandQcNote = build.Text(SoilText::kQcNote);
  build.Close(this);
  // In the exclusive group the angle choice toggles whenever the blow choice does, so one
  // connection covers both.
  connect(SandAngleChoice, &QRadioButton::toggled, this, &TDlgSoils::ApplyChoice);
  return page;
}

QWidget* TDlgSoils::BuildClayPage() {
  auto* page = new QWidget;
  PageBuilder build(page, FHost.Project().IUNIT, FPageFields[Clay - 1], FLayer - 1);
  ClayUnitWeight = build.Line(SoilText::kUnitWeight, ClayColumn::UnitWeight, kUnitWeightToken);
  ClayUndrained = build.Line(SoilText::kUndrained, ClayColumn::Undrained, kStressToken);
  ClayRemolded = build.Line(SoilText::kRemolded, ClayColumn::Remolded, kStressToken);
  ClayRemoldedNote = build.Text(SoilText::kRemoldedNote);
  ClayUserSkin = build.Line(SoilText::kUserSkinFriction, ClayColumn::UserSkinFriction, kStressToken);
  ClayUserTip = build.Line(SoilText::kUserEndBearing, ClayColumn::UserEndBearing, kStressToken);
  ClayQc = build.Line(SoilText::kQc, ClayColumn::Qc, kStressToken);
  ClayQcNote = build.Text(SoilText::kQcNote);
  ClayIcpHeading = build.Text(SoilText::kIcpHeading);
  ClayPlasticity = build.Line(SoilText::kPlasticity, ClayColumn::PlasticityIndex);
  ClayYsr = build.Line(SoilText::kYieldStressRatio, ClayColumn::YieldStressRatio);
  ClayAdhesionHeading = build.Text(SoilText::kAdhesionHeading);
  Adhesion = new QComboBox(page);
  Adhesion->addItems(
      {SoilText::kAdhesionEstimated, SoilText::kAdhesionGraphA, SoilText::kAdhesionGraphB, SoilText::kAdhesionGraphC});
  ShowGraph = new QPushButton(SoilText::kShowGraph, page);
  auto* adhesionRow = new QWidget(page);
  auto* adhesionLayout = new QHBoxLayout(adhesionRow);
  adhesionLayout->setContentsMargins(0, 0, 0, 0);
  adhesionLayout->addWidget(Adhesion, 1);
  adhesionLayout->addWidget(ShowGraph);
  build.Widget(adhesionRow);
  build.Close(this);
  connect(Adhesion, &QComboBox::currentIndexChanged, this, &TDlgSoils::AdhesionChanged);
  connect(ShowGraph, &QPushButton::clicked, this, &TDlgSoils::ShowGraphClick);
  return page;
}

QWidget* TDlgSoils::BuildSiltPage() {
  auto* page = new QWidget;
  PageBuilder build(page, FHost.Project().IUNIT, FPageFields[Silt - 1], FLayer - 1);
  SiltUnitWeight = build.Line(SoilText::kUnitWeight, SiltColumn::UnitWeight, kUnitWeightToken);
  build.AngleOrBlowCounts(SiltAngleChoice, SiltBlowChoice, SiltAngle, SiltBlowCount, SiltColumn::FrictionAngle,
                          SiltColumn::BlowCount);
  SiltKo = build.Line(SoilText::kSiltKo, SiltColumn::Ko);
  build.Text(SoilText::kSiltKoNote);
  SiltUndrained = build.Line(SoilText::kSiltUndrained, SiltColumn::Undrained, kStressToken);
  build.Close(this);
  connect(SiltAngleChoice, &QRadioButton::toggled, this, &TDlgSoils::ApplyChoice);
  return page;
}

// FLayer is 1-based, so layer 1 uses table 0.
TGridTable& TDlgSoils::LayerTable() const { return FHost.Project().Tables().LayerData(FLayer - 1); }

void TDlgSoils::ReadProject() {
  const TProgramData& project = FHost.Project();
  const TGridTable& table = LayerTable();
  // Only the shown page's fields are filled.
  FPageFields[FSoilType - 1].Read(project);
  const MethodSwitches& method = project.METHOD;
  const bool offshore = project.IOFFSH == 1;
  const bool anyOffshoreMethod = AnyChosenUses(method, &MethodUses::cone);
  const bool userSpecified = AnyChosenUses(method, &MethodUses::userValues);
  if (FSoilType == Sand || FSoilType == Silt) {
    const TSoilLine& blows = FSoilType == Sand ? SandBlowCount : SiltBlowCount;
    // Blow counts count as given when either row is nonzero: top 0 and bottom 12 checks the blow
    // choice.
    const bool blowCountsGiven =
        table.Cells(blows.Column, 0).AsInteger() != 0 || table.Cells(blows.Column, 1).AsInteger() != 0;
    (FSoilType == Sand ? SandBlowChoice : SiltBlowChoice)->setChecked(blowCountsGiven);
    (FSoilType == Sand ? SandAngleChoice : SiltAngleChoice)->setChecked(!blowCountsGiven);
    // Called directly because setChecked emits toggled only when the state changes.
    ApplyChoice();
  }
  if (FSoilType == Sand) {
    const bool api = Chosen(method, imeth::API);
    // API wins over USACE and USACE over LAMBDA. With none of the three chosen, the API texts are
    // shown.
    const bool usace = !api && Chosen(method, imeth::USACE);
    const bool lambda = !api && !usace && Chosen(method, imeth::LAMBDA);
    if (usace) {
      SandBlock3Heading->setText(SoilText::kUsaceHeading);
      SandBlock3Note->setText(SoilText::kKoAlsoLambda);
      SandKoHint->setText(SoilText::kUsaceKoHint);
    } else if (lambda) {
      SandBlock3Heading->setText(SoilText::kLambdaHeading);
      SandBlock3Note->setText(SoilText::kNotUsedElsewhere);
      SandKoHint->setText(SoilText::kApiKoHint);
    } else {
      SandBlock3Heading->setText(SoilText::kApiHeading);
      SandBlock3Note->setText(SoilText::kKoAlsoLambda);
      SandKoHint->setText(SoilText::kApiKoHint);
    }
    // The Ko block is enabled when any chosen method uses it, whatever texts were picked above.
    const bool block3 = AnyChosenUses(method, &MethodUses::sandKo);
    for (QLabel* label : {SandBlock3Heading, SandBlock3Note, SandKoHint}) label->setEnabled(block3);
    SandKo.SetEnabled(block3);
    const bool nq = AnyChosenUses(method, &MethodUses::sandNq);
    SandNq.SetEnabled(nq);
    SandNqHint->setEnabled(nq);
    for (QLabel* label : {SandBlock4Heading, SandBlock4Note}) label->setEnabled(userSpecified);
    SandUserSkin.SetEnabled(userSpecified);
    SandUserTip.SetEnabled(userSpecified);
    // Qc is shown only offshore and can be edited only when a chosen method uses cone data.
    SandQc.SetVisible(offshore);
    SandQcNote->setVisible(offshore);
    SandQc.SetEnabled(anyOffshoreMethod);
  } else if (FSoilType == Clay) {
    // The remolded strength applies to pile type 1 or to offshore projects.
    ClayRemolded.SetEnabled(project.IPILE == 1 || offshore);
    ClayRemoldedNote->setEnabled(project.IPILE == 1 || offshore);
    ClayUserSkin.SetEnabled(userSpecified);
    ClayUserTip.SetEnabled(userSpecified);
    for (const TSoilLine* line : {&ClayQc, &ClayPlasticity, &ClayYsr}) line->SetVisible(offshore);
    for (QLabel* label : {ClayQcNote, ClayIcpHeading}) label->setVisible(offshore);
    ClayQc.SetEnabled(anyOffshoreMethod);
    const bool indexData = AnyChosenUses(method, &MethodUses::clayIndexData);
    ClayIcpHeading->setEnabled(indexData);
    ClayPlasticity.SetEnabled(indexData);
    ClayYsr.SetEnabled(indexData);
    const bool adhesionChart = AnyChosenUses(method, &MethodUses::adhesionChart);
    // The parent of Adhesion is the row widget holding the combo and the button, so the whole row
    // hides with the heading.
    for (QWidget* widget : {static_cast<QWidget*>(ClayAdhesionHeading), Adhesion->parentWidget()})
      widget->setVisible(adhesionChart);
    // The adhesion choice is read from the bottom row and clamped to the items: a stored 7 selects
    // the last item.
    Adhesion->setCurrentIndex(std::clamp(table.Cells(ClayColumn::Adhesion, 1).AsInteger(), 0, kAdhesionItems - 1));
    // Called directly, since setCurrentIndex emits nothing when the index is unchanged.
    AdhesionChanged();
  }
}

void TDlgSoils::ApplyChoice() {
  const bool sand = FSoilType == Sand;
  const bool angleChosen = (sand ? SandAngleChoice : SiltAngleChoice)->isChecked();
  const TSoilLine& angle = sand ? SandAngle : SiltAngle;
  const TSoilLine& blows = sand ? SandBlowCount : SiltBlowCount;
  // Only the fields change; the captions are the radio buttons themselves and stay enabled so the
  // user can switch.
  angle.Top->setEnabled(angleChosen);
  angle.Bottom->setEnabled(angleChosen);
  blows.Top->setEnabled(!angleChosen);
  blows.Bottom->setEnabled(!angleChosen);
}

void TDlgSoils::AdhesionChanged() {
  static const QString* const captions[kAdhesionItems] = {&SoilText::kShowGraph, &SoilText::kShowGraphA,
                                                          &SoilText::kShowGraphB, &SoilText::kShowGraphC};
  // currentIndex is -1 for an empty combo, so the max keeps the array index valid. Item 0 has no
  // graph, so the button is disabled for it.
  const int item = std::max(0, Adhesion->currentIndex());
  ShowGraph->setText(*captions[item]);
  ShowGraph->setEnabled(item > 0);
}

void TDlgSoils::ShowGraphClick() {
  // Guards item 0 and an empty combo, which have no chart.
  if (Adhesion->currentIndex() < 1) return;
  ShowAdhesionChart(this, Adhesion->currentIndex());
}

void TDlgSoils::WriteProject() {
  TProgramData& project = FHost.Project();
  const TGridTable& table = LayerTable();
  bool changed = FPageFields[FSoilType - 1].Write(project);
  // A value of the layer's table that the page sets without a field of its own.
  auto store = [&](int column, double value, bool whole) {
    // Set runs before the ||, so both rows are always written.
    for (int row = 0; row < 2; ++row)
      changed = TProjectValue::LayerCell(FLayer - 1, column, row, whole).Set(project, value) || changed;
  };
  // The adhesion index goes into both rows, though ReadProject reads only row 1.
  if (FSoilType == Clay) store(ClayColumn::Adhesion, Adhesion->currentIndex(), true);
  if (FSoilType == Sand || FSoilType == Silt) {
    // The choice says which of the two the layer gives; the other is set to 0, after the user
    // agreed when it holds values.
    const bool sand = FSoilType == Sand;
    QRadioButton* angleChoice = sand ? SandAngleChoice : SiltAngleChoice;
    QRadioButton* blowChoice = sand ? SandBlowChoice : SiltBlowChoice;
    const bool angleChosen = angleChoice->isChecked();
    const TSoilLine& cleared = angleChosen ? (sand ? SandBlowCount : SiltBlowCount) : (sand ? SandAngle : SiltAngle);
    // The table is read after the page was written, so the test sees the values just stored.
    const bool holdsValues = CellValue(table, cleared, 0) != 0 || CellValue(table, cleared, 1) != 0;
    const QString what = angleChosen ? SoilText::kBlowCounts : SoilText::kFrictionAngles;
    const QString question =
        SoilText::kKeepOnlyQuestion.arg(FLayer).arg((angleChosen ? angleChoice : blowChoice)->text(), what);
    // With no values to lose the column is cleared silently. Otherwise only a Yes clears it, and
    // No keeps both.
    if (!holdsValues || AskQuestion(this, question, QuestionButtons::YesNo) == MessageAnswer::Yes)
      store(cleared.Column, 0, cleared.Integer);
  }
  if (changed) FHost.Document().Changed(ProjectPart::Soil);
}

void TDlgSoils::Finish() {
  // When the focused field fails its check the dialog stays open and nothing is written.
  if (!CheckDataEdit(focusWidget())) return;
  WriteProject();
  QDialog::accept();
}

// Escape and the window close both go through Finish, so leaving the dialog always writes the
// page.
void TDlgSoils::reject() { Finish(); }

void TDlgSoils::accept() { Finish(); }

}  // namespace velto::frontend
