#include "ChangeLineNames.h"

#include "MessageBox.h"
#include "PlotPainter.h"
#include "PltData.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace velto::frontend {

TfrmLineNames::TfrmLineNames(const TGraphPlot& graph, QWidget* parent) : QDialog(parent), FGraph(graph) {
  setWindowTitle(LineNamesText::kTitle);
  setMinimumSize(195, 167);
  for (int c = 0; c < graph.LineCount(); ++c) FNames << graph.Curve(c).DisplayName();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(LineNamesText::kSelectLine, this));
  FList = new QListWidget(this);
  FList->addItems(FNames);
  layout->addWidget(FList, 1);
  layout->addWidget(new QLabel(LineNamesText::kNewLegend, this));
  FEdit = new QLineEdit(this);
  layout->addWidget(FEdit);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(LineNamesText::kOk, QDialogButtonBox::AcceptRole);
  buttons->addButton(LineNamesText::kCancel, QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    StoreEdit();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(FList, &QListWidget::currentRowChanged, this, &TfrmLineNames::ShowSelected);
  connect(FEdit, &QLineEdit::editingFinished, this, &TfrmLineNames::StoreEdit);
  if (!FNames.isEmpty()) FList->setCurrentRow(0);
}

void TfrmLineNames::ShowSelected() {
  const int row = FList->currentRow();
  if (row < 0) return;
  // The colour the curve has in the legend: its position among the listed curves.
  const std::vector<TLegendEntry> entries = FGraph.LegendEntries();
  const auto at = std::find_if(entries.begin(), entries.end(), [row](const TLegendEntry& e) { return e.Curve >= row; });
  QPalette palette = FEdit->palette();
  palette.setColor(QPalette::Text, CurveColor(static_cast<int>(at - entries.begin())));
  FEdit->setPalette(palette);
  FEdit->setText(FNames[row]);
}

void TfrmLineNames::StoreEdit() {
  const int row = FList->currentRow();
  if (row < 0) return;
  if (FEdit->text().isEmpty()) {
    ShowMessage(this, MessageKind::Information, LineNamesText::kNameNeeded);
    FEdit->setText(FNames[row]);
    return;
  }
  FNames[row] = FEdit->text();
  FList->item(row)->setText(FNames[row]);
}

}  // namespace velto::frontend
