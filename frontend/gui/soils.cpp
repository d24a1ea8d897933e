#include "soils.h"

#include "AdhesionChart.h"
#include "DataEdit.h"
#include "DialogFields.h"
#include "MessageBox.h"
#include "ProgramData.h"
#include "ProjectHost.h"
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

constexpr const char* kUnitWeightToken = "F/L2^3";
constexpr const char* kStressToken = "F/L2^2";
constexpr int kAdhesionItems = 4;

// Builds the rows of one page: the heading of the two value columns, then lines, texts and
// choices under each other.
class PageBuilder {
 public:
  PageBuilder(QWidget* page, int units) : FPage(page), FGrid(new QGridLayout(page)), FUnits(units) {
    auto* top = new QLabel(QObject::tr("Values at\nTop of Layer"), page);
    auto* bottom = new QLabel(QObject::tr("Values at\nBottom of Layer"), page);
    top->setAlignment(Qt::AlignCenter);
    bottom->setAlignment(Qt::AlignCenter);
    FGrid->addWidget(top, FRow, 1);
    FGrid->addWidget(bottom, FRow, 2);
    ++FRow;
    FGrid->setColumnStretch(0, 1);
  }

  // A labelled line of two fields for `column` of the property table; the label shows the unit
  // of `unitToken` in the project's unit system.
  TSoilLine Line(const QString& caption, int column, const char* unitToken = nullptr, bool integer = false) {
    QString text = caption;
    if (unitToken != nullptr)
      text += QStringLiteral(" (%1)").arg(TableUnitText(QString::fromLatin1(unitToken), FUnits));
    auto* label = new QLabel(text, FPage);
    TSoilLine line = Fields(label, column, integer);
    label->setBuddy(line.Top);
    return line;
  }

  // Two fields whose caption is the widget already placed in column 0 of this row (a choice).
  TSoilLine Fields(QWidget* caption, int column, bool integer) {
    TSoilLine line;
    line.Label = qobject_cast<QLabel*>(caption);
    line.Column = column;
    line.Integer = integer;
    line.Top = new TDataEdit(FPage);
    line.Bottom = new TDataEdit(FPage);
    for (TDataEdit* field : {line.Top, line.Bottom}) {
      field->setMinimumWidth(110);
      field->SetUnits(FUnits);
      if (integer) {
        // Blow counts: whole numbers 0 .. 100, as the layer table holds them.
        field->SetIntegerOnly(true);
        field->SetMinVal(0);
        field->SetMaxVal(100);
      }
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
    Text(QObject::tr("2. Friction Angle (Degrees)"));
    angleChoice = new QRadioButton(QObject::tr("Enter Friction Angle (Preferred)"), FPage);
    blowChoice = new QRadioButton(QObject::tr("Enter Blow Counts from SPT"), FPage);
    auto* group = new QButtonGroup(FPage);
    group->addButton(angleChoice);
    group->addButton(blowChoice);
    angle = Fields(angleChoice, angleColumn, false);
    blows = Fields(blowChoice, blowColumn, true);
    Text(QObject::tr("(See Manuals for conversion reference)"));
  }

  void Close(QWidget* dialog) {
    FGrid->setRowStretch(FRow, 1);
    ++FRow;
    auto* close = new QPushButton(QObject::tr("Close"), FPage);
    QObject::connect(close, &QPushButton::clicked, dialog, &QWidget::close);
    FGrid->addWidget(close, FRow++, 2, Qt::AlignRight);
  }

 private:
  QWidget* FPage;
  QGridLayout* FGrid;
  int FUnits;
  int FRow = 0;
};

void SetText(QLabel* label, const char* text) { label->setText(QString::fromUtf8(text)); }

// A cell of the property table as a number: blow counts and the adhesion method are whole numbers.
double CellValue(const TGridTable& table, const TSoilLine& line, int row) {
  const TData cell = table.Cells(line.Column, row);
  return line.Integer ? cell.AsInteger() : cell.AsFloat();
}

}  // namespace

void TSoilLine::SetEnabled(bool enabled) const {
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
  setWindowTitle(tr("Data for Layer ") + QString::number(layer));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  PageControl = new QTabWidget(this);
  PageControl->addTab(BuildSandPage(), tr("Sand"));
  PageControl->addTab(BuildClayPage(), tr("Clay"));
  PageControl->addTab(BuildSiltPage(), tr("Silt"));
  for (int page = 0; page < PageControl->count(); ++page) {
    const bool shown = page == FSoilType - 1;
    PageControl->setTabVisible(page, shown);
    // Hidden pages take no room: the dialog fits the page it shows.
    if (!shown) PageControl->widget(page)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  }
  PageControl->setCurrentIndex(FSoilType - 1);
  layout->addWidget(PageControl);
  ReadProject();
}

QWidget* TDlgSoils::BuildSandPage() {
  auto* page = new QWidget;
  PageBuilder build(page, FHost.Project().IUNIT);
  SandUnitWeight = build.Line(tr("1. Effective Unit Weight"), SandColumn::UnitWeight, kUnitWeightToken);
  build.AngleOrBlowCounts(SandAngleChoice, SandBlowChoice, SandAngle, SandBlowCount, SandColumn::FrictionAngle,
                          SandColumn::BlowCount);
  SandBlock3Heading = build.Text({});
  SandBlock3Note = build.Text({});
  SandKo = build.Line(tr("3a. Coefficient of Lateral Earth Pressure, Ko"), SandColumn::Ko);
  SandKoHint = build.Text({});
  SandNq = build.Line(tr("3b. Bearing Capacity Factor, Nq"), SandColumn::Nq);
  SandNqHint = build.Text(tr("(API has a range of values for Nq from 8 to\n50 according to density of sand)"));
  SandBlock4Heading = build.Text(tr("4. Data for User-Specified Load Transfers"));
  SandBlock4Note = build.Text(tr("(Not used in other methods)"));
  SandUserSkin = build.Line(tr("4a. Unit Skin Friction"), SandColumn::UserSkinFriction, kStressToken);
  SandUserTip = build.Line(tr("4b. Unit End Bearing"), SandColumn::UserEndBearing, kStressToken);
  SandQc = build.Line(tr("5. Qc from Cone Penetration Data"), SandColumn::Qc, kStressToken);
  SandQcNote = build.Text(tr("(Only used in Offshore Computation Methods)"));
  build.Close(this);
  connect(SandAngleChoice, &QRadioButton::toggled, this, &TDlgSoils::ApplyChoice);
  return page;
}

QWidget* TDlgSoils::BuildClayPage() {
  auto* page = new QWidget;
  PageBuilder build(page, FHost.Project().IUNIT);
  ClayUnitWeight = build.Line(tr("1. Effective Unit Weight"), ClayColumn::UnitWeight, kUnitWeightToken);
  ClayUndrained = build.Line(tr("2. Undrained Shear Strength"), ClayColumn::Undrained, kStressToken);
  ClayRemolded = build.Line(tr("3. Remolded Shear Strength"), ClayColumn::Remolded, kStressToken);
  ClayRemoldedNote =
      build.Text(tr("- Used for open-ended pipe piles only: skin friction along the inner\n"
                    "  surface of the pipe as the soil plug enters it.\n"
                    "- Also used in Offshore Computation Methods."));
  ClayUserSkin = build.Line(tr("4a. Unit Skin Friction"), ClayColumn::UserSkinFriction, kStressToken);
  ClayUserTip = build.Line(tr("4b. Unit End Bearing"), ClayColumn::UserEndBearing, kStressToken);
  ClayQc = build.Line(tr("5. Qc from Cone Penetration Data"), ClayColumn::Qc, kStressToken);
  ClayQcNote = build.Text(tr("(Only used in Offshore Computation Methods)"));
  ClayIcpHeading = build.Text(tr("6. Data for ICP/MTD Computation Method"));
  ClayPlasticity = build.Line(tr("6a. Plasticity Index, PI(%)"), ClayColumn::PlasticityIndex);
  ClayYsr = build.Line(tr("6b. Yield STress Ratio, YSR"), ClayColumn::YieldStressRatio);
  ClayAdhesionHeading = build.Text(tr("7. Estimation of Adhesion Factor \n(Only for FHWA Method)"));
  Adhesion = new QComboBox(page);
  Adhesion->addItems({tr("0 - Estimated by the program"), tr("1 - Using Tomlinson Graph A"),
                      tr("2 - Using Tomlinson Graph B"), tr("3 - Using Tomlinson Graph C")});
  ShowGraph = new QPushButton(tr("Show Graph"), page);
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
  PageBuilder build(page, FHost.Project().IUNIT);
  SiltUnitWeight = build.Line(tr("1. Effective Unit Weight"), SiltColumn::UnitWeight, kUnitWeightToken);
  build.AngleOrBlowCounts(SiltAngleChoice, SiltBlowChoice, SiltAngle, SiltBlowCount, SiltColumn::FrictionAngle,
                          SiltColumn::BlowCount);
  SiltKo = build.Line(tr("3. Coefficient of Lateral Earth Pressure, Ko"), SiltColumn::Ko);
  build.Text(
      tr("Used only for USACE Method\n(USACE recommends Ko=1.25 for compression\nand Ko=0.5 to 0.7 for tension)"));
  SiltUndrained = build.Line(tr("4. Undrained Shear Strength"), SiltColumn::Undrained, kStressToken);
  build.Close(this);
  connect(SiltAngleChoice, &QRadioButton::toggled, this, &TDlgSoils::ApplyChoice);
  return page;
}

TGridTable& TDlgSoils::LayerTable() const { return FHost.Project().Tables().LayerData(FLayer - 1); }

std::vector<const TSoilLine*> TDlgSoils::PageLines() const {
  switch (FSoilType) {
    case Sand:
      return {&SandUnitWeight, &SandAngle, &SandBlowCount, &SandKo, &SandNq, &SandUserSkin, &SandUserTip, &SandQc};
    case Clay:
      return {&ClayUnitWeight, &ClayUndrained, &ClayRemolded,   &ClayUserSkin,
              &ClayUserTip,    &ClayQc,        &ClayPlasticity, &ClayYsr};
    default: return {&SiltUnitWeight, &SiltAngle, &SiltBlowCount, &SiltKo, &SiltUndrained};
  }
}

void TDlgSoils::ReadProject() {
  const TProgramData& project = FHost.Project();
  const TGridTable& table = LayerTable();
  for (const TSoilLine* line : PageLines()) {
    ShowValue(line->Top, CellValue(table, *line, 0), project.IUNIT);
    ShowValue(line->Bottom, CellValue(table, *line, 1), project.IUNIT);
  }
  const auto& method = project.METHOD;
  const bool offshore = project.IOFFSH == 1;
  const bool anyOffshoreMethod = method[6] + method[7] + method[8] + method[9] > 0;
  const bool userSpecified = method[5] == 1;
  if (FSoilType == Sand || FSoilType == Silt) {
    const TSoilLine& blows = FSoilType == Sand ? SandBlowCount : SiltBlowCount;
    const bool blowCountsGiven =
        table.Cells(blows.Column, 0).AsInteger() != 0 || table.Cells(blows.Column, 1).AsInteger() != 0;
    (FSoilType == Sand ? SandBlowChoice : SiltBlowChoice)->setChecked(blowCountsGiven);
    (FSoilType == Sand ? SandAngleChoice : SiltAngleChoice)->setChecked(!blowCountsGiven);
    ApplyChoice();
  }
  if (FSoilType == Sand) {
    const char* apiKoHint = "(API recommends Ko=1 for full displacement\npiles and Ko=0.8 for open ended pipe piles)";
    const bool api = method[4] == 1;
    const bool usace = !api && method[2] == 1;
    const bool lambda = !api && !usace && method[3] == 1;
    if (usace) {
      SetText(SandBlock3Heading, "3. Data for USACE Computation Method");
      SetText(SandBlock3Note, "(Ko also used for Lambda Method)");
      SetText(SandKoHint, "(USACE recommends Ko=1.25 for compression\nand Ko=0.5 to 0.7 for tension)");
    } else if (lambda) {
      SetText(SandBlock3Heading, "3. Data for Revised Lambda Computation Method");
      SetText(SandBlock3Note, "(Not used in other methods)");
      SetText(SandKoHint, apiKoHint);
    } else {
      SetText(SandBlock3Heading, "3. Data for API Computation Method");
      SetText(SandBlock3Note, "(Ko also used for Lambda Method)");
      SetText(SandKoHint, apiKoHint);
    }
    const bool block3 = api || usace || lambda;
    for (QLabel* label : {SandBlock3Heading, SandBlock3Note, SandKoHint}) label->setEnabled(block3);
    SandKo.SetEnabled(block3);
    SandNq.SetEnabled(api);
    SandNqHint->setEnabled(api);
    for (QLabel* label : {SandBlock4Heading, SandBlock4Note}) label->setEnabled(userSpecified);
    SandUserSkin.SetEnabled(userSpecified);
    SandUserTip.SetEnabled(userSpecified);
    SandQc.SetVisible(offshore);
    SandQcNote->setVisible(offshore);
    SandQc.SetEnabled(anyOffshoreMethod);
  } else if (FSoilType == Clay) {
    ClayRemolded.SetEnabled(project.IPILE == 1 || offshore);
    ClayRemoldedNote->setEnabled(project.IPILE == 1 || offshore);
    ClayUserSkin.SetEnabled(userSpecified);
    ClayUserTip.SetEnabled(userSpecified);
    for (const TSoilLine* line : {&ClayQc, &ClayPlasticity, &ClayYsr}) line->SetVisible(offshore);
    for (QLabel* label : {ClayQcNote, ClayIcpHeading}) label->setVisible(offshore);
    ClayQc.SetEnabled(anyOffshoreMethod);
    ClayIcpHeading->setEnabled(method[7] == 1);
    ClayPlasticity.SetEnabled(method[7] == 1);
    ClayYsr.SetEnabled(method[7] == 1);
    const bool fhwa = method[1] == 1;
    for (QWidget* widget : {static_cast<QWidget*>(ClayAdhesionHeading), Adhesion->parentWidget()})
      widget->setVisible(fhwa);
    Adhesion->setCurrentIndex(std::clamp(table.Cells(ClayColumn::Adhesion, 1).AsInteger(), 0, kAdhesionItems - 1));
    AdhesionChanged();
  }
}

void TDlgSoils::ApplyChoice() {
  const bool sand = FSoilType == Sand;
  const bool angleChosen = (sand ? SandAngleChoice : SiltAngleChoice)->isChecked();
  const TSoilLine& angle = sand ? SandAngle : SiltAngle;
  const TSoilLine& blows = sand ? SandBlowCount : SiltBlowCount;
  angle.Top->setEnabled(angleChosen);
  angle.Bottom->setEnabled(angleChosen);
  blows.Top->setEnabled(!angleChosen);
  blows.Bottom->setEnabled(!angleChosen);
}

void TDlgSoils::AdhesionChanged() {
  static const char* const captions[kAdhesionItems] = {"Show Graph", "Show Graph A", "Show Graph B", "Show Graph C"};
  const int item = std::max(0, Adhesion->currentIndex());
  ShowGraph->setText(tr(captions[item]));
  ShowGraph->setEnabled(item > 0);
}

void TDlgSoils::ShowGraphClick() {
  if (Adhesion->currentIndex() < 1) return;
  ShowAdhesionChart(this, Adhesion->currentIndex());
}

void TDlgSoils::WriteProject() {
  TProgramData& project = FHost.Project();
  TGridTable& table = LayerTable();
  bool changed = false;
  auto store = [&](int column, int row, double value, bool integer) {
    const TData cell = table.Cells(column, row);
    if (integer) {
      const int whole = static_cast<int>(std::lround(value));
      if (whole == cell.AsInteger()) return;
      cell.SetInteger(whole);
    } else {
      if (value == cell.AsFloat()) return;
      cell.SetFloat(value);
    }
    changed = true;
  };
  for (const TSoilLine* line : PageLines()) {
    store(line->Column, 0, FieldValue(line->Top, CellValue(table, *line, 0)), line->Integer);
    store(line->Column, 1, FieldValue(line->Bottom, CellValue(table, *line, 1)), line->Integer);
  }
  if (FSoilType == Clay) {
    store(ClayColumn::Adhesion, 0, Adhesion->currentIndex(), true);
    store(ClayColumn::Adhesion, 1, Adhesion->currentIndex(), true);
  }
  if (FSoilType == Sand || FSoilType == Silt) {
    // The choice says which of the two the layer gives; the other is set to 0, after the user
    // agreed when it holds values.
    const bool sand = FSoilType == Sand;
    QRadioButton* angleChoice = sand ? SandAngleChoice : SiltAngleChoice;
    QRadioButton* blowChoice = sand ? SandBlowChoice : SiltBlowChoice;
    const bool angleChosen = angleChoice->isChecked();
    const TSoilLine& cleared = angleChosen ? (sand ? SandBlowCount : SiltBlowCount) : (sand ? SandAngle : SiltAngle);
    const bool holdsValues = CellValue(table, cleared, 0) != 0 || CellValue(table, cleared, 1) != 0;
    const QString what = angleChosen ? tr("blow counts") : tr("friction angles");
    const QString question = QString::fromUtf8(SoilsMessages::KeepOnlyQuestion)
                                 .arg(FLayer)
                                 .arg((angleChosen ? angleChoice : blowChoice)->text(), what);
    if (!holdsValues || AskQuestion(this, question, QuestionButtons::YesNo) == MessageAnswer::Yes) {
      store(cleared.Column, 0, 0, cleared.Integer);
      store(cleared.Column, 1, 0, cleared.Integer);
    }
  }
  if (changed) project.SetModified(true);
}

void TDlgSoils::Finish() {
  if (!CheckDataEdit(focusWidget())) return;
  WriteProject();
  QDialog::accept();
}

void TDlgSoils::reject() { Finish(); }

void TDlgSoils::accept() { Finish(); }

}  // namespace velto::frontend
