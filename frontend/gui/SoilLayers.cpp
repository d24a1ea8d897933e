#include "SoilLayers.h"

#include "DataEdit.h"
#include "DialogFields.h"
#include "MessageBox.h"
#include "ProgramData.h"
#include "SoilLayerEdits.h"
#include "SoilText.h"
#include "soils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <array>

namespace velto::frontend {
namespace {

// One column of the layer grid, described once: its heading (first line, second line in English
// and in S.I. units), its width in a grid 817 pixels wide (a wider grid scales the widths in
// proportion) and the column of the soil table that its fields show (-1: the layer's button or
// its soil type).
struct TLayerColumn {
  const QString& first;
  const QString& english;
  const QString& si;
  int width;
  int tableColumn;
};
const std::array<TLayerColumn, 7> kColumns{{
    {SoilText::kLayerHeading, SoilText::kBlankHeading8, SoilText::kBlankHeading8, 131, -1},
    {SoilText::kSoilTypeHeading, SoilText::kBlankHeading11, SoilText::kBlankHeading11, 72, -1},
    {SoilText::kBottomHeading, SoilText::kBottomFeet, SoilText::kBottomMetres, 94, SoilColumn::Bottom},
    {SoilText::kMaxSideHeading, SoilText::kStressPounds, SoilText::kStressKilonewtons, 106,
     SoilColumn::MaxSideFriction},
    {SoilText::kMaxTipHeading, SoilText::kStressPounds, SoilText::kStressKilonewtons, 106, SoilColumn::MaxEndBearing},
    {SoilText::kFactorHeading, SoilText::kSideFactorLine, SoilText::kSideFactorLine, 135, SoilColumn::SideFactor},
    {SoilText::kFactorHeading, SoilText::kTipFactorLine, SoilText::kTipFactorLine, 135, SoilColumn::TipFactor},
}};
constexpr int kDesignWidth = 817;
constexpr int kGridHeight = 186;

int TableColumnOf(int gridColumn) { return kColumns[static_cast<std::size_t>(gridColumn)].tableColumn; }

const char* const kRowProperty = "layerRow";

}  // namespace

TDlgSoilLayers::TDlgSoilLayers(TProjectHost& host, QWidget* parent) : TDataDialog(host, parent) {
  setWindowTitle(SoilText::kLayersTitle);
  auto* outer = new QVBoxLayout(this);
  auto* group = new QGroupBox(SoilText::kLayersGroup, this);
  auto* groupLayout = new QVBoxLayout(group);
  LayerGrid = new QTableWidget(0, static_cast<int>(kColumns.size()), group);
  LayerGrid->verticalHeader()->hide();
  LayerGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  LayerGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  LayerGrid->setMinimumHeight(kGridHeight);
  LayerGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  LayerGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  LayerGrid->setSelectionMode(QAbstractItemView::NoSelection);
  LayerGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LayerGrid->setFocusPolicy(Qt::NoFocus);
  // The columns share the width of the viewport, which is laid out after the grid itself.
  LayerGrid->viewport()->installEventFilter(this);
  groupLayout->addWidget(LayerGrid);

  ButtonAdd = new QPushButton(SoilText::kAddLayer, group);
  ButtonIns = new QPushButton(SoilText::kInsertLayer, group);
  ButtonDel = new QPushButton(SoilText::kDeleteLayer, group);
  ConfirmDeletion = new QCheckBox(SoilText::kConfirmDeletion, group);
  ConfirmDeletion->setChecked(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ButtonAdd);
  buttons->addWidget(ButtonIns);
  buttons->addWidget(ButtonDel);
  buttons->addSpacing(12);
  buttons->addWidget(ConfirmDeletion);
  buttons->addStretch();
  groupLayout->addLayout(buttons);
  outer->addWidget(group, 1);

  auto* notes = new QLabel(SoilText::kLayersNotes, this);
  notes->setWordWrap(true);
  outer->addWidget(notes);
  Button1 = new QPushButton(SoilText::kClose, this);
  outer->addWidget(Button1, 0, Qt::AlignRight);

  connect(ButtonAdd, &QPushButton::clicked, this, &TDlgSoilLayers::ButtonAddClick);
  connect(ButtonIns, &QPushButton::clicked, this, &TDlgSoilLayers::ButtonInsClick);
  connect(ButtonDel, &QPushButton::clicked, this, &TDlgSoilLayers::ButtonDelClick);
  connect(Button1, &QPushButton::clicked, this, &TDlgSoilLayers::Button1Click);
  // A new load-transfer method or offshore switch changes the soil columns the layers show.
  connect(&Host().Document(), &TProject::PartChanged, this, [this](ProjectPart part) {
    if (part == ProjectPart::LoadTransfer) ReadProject();
  });
}

int TDlgSoilLayers::LayerCount() const { return LayerGrid->rowCount(); }

TDataEdit* TDlgSoilLayers::Field(int row, int column) const {
  return qobject_cast<TDataEdit*>(LayerGrid->cellWidget(row, column));
}

QComboBox* TDlgSoilLayers::SoilType(int row) const {
  return qobject_cast<QComboBox*>(LayerGrid->cellWidget(row, ColType));
}

QPushButton* TDlgSoilLayers::EditLayer(int row) const {
  return qobject_cast<QPushButton*>(LayerGrid->cellWidget(row, ColLayer));
}

void TDlgSoilLayers::SetCurrentRow(int row) { FCurrentRow = std::clamp(row, 0, std::max(0, LayerCount() - 1)); }

void TDlgSoilLayers::ReadProject() {
  const TProgramData& project = Host().Project();
  FSiltAllowed = SiltAllowed(project.METHOD);
  QStringList headings;
  for (const TLayerColumn& column : kColumns)
    headings << column.first + QLatin1Char('\n') + (project.IUNIT == 2 ? column.si : column.english);
  LayerGrid->setHorizontalHeaderLabels(headings);
  // The columns keep their proportions; the grid is as wide as the widest heading asks.
  const QFontMetrics metrics = LayerGrid->horizontalHeader()->fontMetrics();
  const int margins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, LayerGrid->horizontalHeader());
  double scale = 1.0;
  for (int column = 0; column < headings.size(); ++column) {
    int widest = 0;
    for (const QString& line : headings[column].split(QLatin1Char('\n')))
      widest = std::max(widest, metrics.horizontalAdvance(line));
    scale = std::max(scale, double(widest + margins) / kColumns[static_cast<std::size_t>(column)].width);
  }
  LayerGrid->setMinimumWidth(static_cast<int>(kDesignWidth * scale) +
                             LayerGrid->verticalScrollBar()->sizeHint().width() + 2 * LayerGrid->frameWidth());
  BuildRows();
}

void TDlgSoilLayers::BuildRows() {
  const TGridTable& layers = Host().Project().Tables().D;
  // Rows that exist keep their controls (a click that activated the dialog reaches them); rows
  // beyond the soil table go, new rows get controls.
  const int rowsBefore = LayerGrid->rowCount();
  LayerGrid->setRowCount(layers.RowCount());
  for (int row = rowsBefore; row < layers.RowCount(); ++row) CreateRowControls(row);
  for (int row = 0; row < layers.RowCount(); ++row) ShowRow(row);
  SetCurrentRow(FCurrentRow);
  UpdateButtons();
}

void TDlgSoilLayers::CreateRowControls(int row) {
  LayerGrid->setItem(row, ColLayer, new QTableWidgetItem(SoilText::kLayerRow.arg(row + 1)));
  auto* edit = new QPushButton(SoilText::kEditLayer + QString::number(row + 1));
  LayerGrid->setCellWidget(row, ColLayer, edit);
  connect(edit, &QPushButton::clicked, this, [this, row] { EditLayerClick(row); });
  WatchRow(edit, row);
  auto* soilType = new QComboBox;
  LayerGrid->setCellWidget(row, ColType, soilType);
  connect(soilType, &QComboBox::activated, this, [this, row] { SoilTypeChanged(row); });
  WatchRow(soilType, row);
  for (int column = ColBottom; column <= ColTipFactor; ++column) {
    auto* field = new TDataEdit;
    field->setFrame(false);
    // Depths, limits and factors are never negative; the check runs when the cell is left.
    field->SetMinVal(0);
    LayerGrid->setCellWidget(row, column, field);
    WatchRow(field, row);
  }
}

void TDlgSoilLayers::ShowRow(int row) {
  const TGridTable& layers = Host().Project().Tables().D;
  const int type = layers.Cells(SoilColumn::Type, row).AsInteger();
  QComboBox* soilType = SoilType(row);
  // A silt layer kept while silt is not offered still shows as silt rather than changing unasked.
  const int items = FSiltAllowed || type == Silt ? 3 : 2;
  if (soilType->count() != items) {
    soilType->clear();
    soilType->addItem(SoilText::kSand, int(Sand));
    soilType->addItem(SoilText::kClay, int(Clay));
    if (items == 3) soilType->addItem(SoilText::kSilt, int(Silt));
  }
  soilType->setCurrentIndex(std::max(0, soilType->findData(type)));
  for (int column = ColBottom; column <= ColTipFactor; ++column) {
    const double value = layers.Cells(TableColumnOf(column), row).AsFloat();
    TDataEdit* field = Field(row, column);
    if (field->text() != DisplayNumber(value) || FieldValue(field, value) != value)
      ShowValue(field, value, Host().Project().IUNIT);
  }
}

void TDlgSoilLayers::WatchRow(QWidget* control, int row) {
  control->setProperty(kRowProperty, row);
  control->installEventFilter(this);
}

bool TDlgSoilLayers::eventFilter(QObject* watched, QEvent* event) {
  if (watched == LayerGrid->viewport() && event->type() == QEvent::Resize) {
    const int width = LayerGrid->viewport()->width();
    for (int column = 0; column < static_cast<int>(kColumns.size()); ++column)
      LayerGrid->setColumnWidth(column, kColumns[static_cast<std::size_t>(column)].width * width / kDesignWidth);
  } else if (event->type() == QEvent::FocusIn) {
    const QVariant row = watched->property(kRowProperty);
    if (row.isValid()) FCurrentRow = row.toInt();
    // The grid hands the focus on to the next cell by itself when Tab is pressed, not as a Tab
    // focus change: a cell entered so selects its text here, so that typing replaces the value.
    // A click keeps the cursor where it fell.
    auto* field = qobject_cast<TDataEdit*>(watched);
    if (field != nullptr && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
      QTimer::singleShot(0, field, [field] {
        if (field->hasFocus()) field->selectAll();
      });
  }
  return TDataDialog::eventFilter(watched, event);
}

void TDlgSoilLayers::UpdateButtons() {
  ButtonAdd->setEnabled(LayerCount() < kMaxLayers);
  ButtonIns->setEnabled(LayerCount() >= 1 && LayerCount() < kMaxLayers);
  ButtonDel->setEnabled(LayerCount() >= 1);
}

void TDlgSoilLayers::WriteProject() {
  TProgramData& project = Host().Project();
  TGridTable& layers = project.Tables().D;
  bool changed = false;
  for (int row = 0; row < std::min(LayerCount(), layers.RowCount()); ++row) {
    const int type = SoilType(row)->currentData().toInt();
    if (type != layers.Cells(SoilColumn::Type, row).AsInteger()) {
      ChangeSoilType(project.Tables(), row, type);
      changed = true;
    }
    for (int column = ColBottom; column <= ColTipFactor; ++column) {
      const TData cell = layers.Cells(TableColumnOf(column), row);
      const double value = FieldValue(Field(row, column), cell.AsFloat());
      if (value == cell.AsFloat()) continue;
      cell.SetFloat(value);
      changed = true;
    }
  }
  if (changed) Host().Document().Changed(ProjectPart::Soil);
}

void TDlgSoilLayers::ButtonAddClick() {
  if (LayerCount() >= kMaxLayers) return;
  WriteProject();
  TProgramData& project = Host().Project();
  project.Tables().D.AppendRowGroup();
  Host().Document().Changed(ProjectPart::Soil);
  FCurrentRow = project.Tables().D.RowCount() - 1;
  BuildRows();
  LayerGrid->scrollToBottom();
}

void TDlgSoilLayers::ButtonInsClick() {
  if (LayerCount() < 1 || LayerCount() >= kMaxLayers) return;
  WriteProject();
  TProgramData& project = Host().Project();
  project.Tables().D.InsertRowGroup(FCurrentRow);
  Host().Document().Changed(ProjectPart::Soil);
  BuildRows();
  LayerGrid->scrollTo(LayerGrid->model()->index(FCurrentRow, 0));
}

void TDlgSoilLayers::ButtonDelClick() {
  if (LayerCount() < 1) return;
  if (ConfirmDeletion->isChecked() &&
      AskQuestion(this, SoilText::kConfirmDeletionQuestion + QString::number(FCurrentRow + 1),
                  QuestionButtons::YesNo) != MessageAnswer::Yes) {
    return;
  }
  WriteProject();
  TProgramData& project = Host().Project();
  project.Tables().D.DeleteRowGroup(FCurrentRow);
  Host().Document().Changed(ProjectPart::Soil);
  BuildRows();
}

void TDlgSoilLayers::SoilTypeChanged(int row) {
  SetCurrentRow(row);
  WriteProject();
}

void TDlgSoilLayers::EditLayerClick(int row) {
  SetCurrentRow(row);
  if (!CanLeave()) return;
  WriteProject();
  TDlgSoils properties(Host(), row + 1, SoilType(row)->currentData().toInt(), this);
  properties.exec();
  BuildRows();
}

void TDlgSoilLayers::Button1Click() {
  for (int row = 0; row < LayerCount(); ++row) {
    const double factor = FieldValue(Field(row, ColTipFactor), 0.0);
    if (factor > 0) continue;
    ShowMessage(this, MessageKind::Warning, SoilText::kTipFactorNotPositive.arg(row + 1));
    return;
  }
  close();
}

}  // namespace velto::frontend
