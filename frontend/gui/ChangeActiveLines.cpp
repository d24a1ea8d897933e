#include "ChangeActiveLines.h"

#include "PltData.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::frontend {

TfrmActiveLines::TfrmActiveLines(const TGraphPlot& graph, QWidget* parent) : QDialog(parent), FGraph(graph) {
  setWindowTitle(ActiveLinesText::kTitle);
  setMinimumSize(190, 234);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(ActiveLinesText::kSelectCurve, this));
  FList = new QListWidget(this);
  FList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  FList->setFont(QFont(QStringLiteral("Monospace")));
  layout->addWidget(FList, 1);
  for (int c = 0; c < graph.LineCount(); ++c) {
    FListed.push_back(graph.Curve(c).Listed);
    FList->addItem(QString());
    ShowRow(c);
  }
  auto* toggle = new QPushButton(ActiveLinesText::kToggle, this);
  auto* all = new QPushButton(ActiveLinesText::kActivateAll, this);
  auto* none = new QPushButton(ActiveLinesText::kDeactivateAll, this);
  layout->addWidget(toggle);
  auto* row = new QHBoxLayout;
  row->addWidget(all);
  row->addWidget(none);
  layout->addLayout(row);
  auto* ok = new QPushButton(ActiveLinesText::kOk, this);
  layout->addWidget(ok, 0, Qt::AlignRight);
  connect(toggle, &QPushButton::clicked, this, &TfrmActiveLines::ToggleSelected);
  connect(all, &QPushButton::clicked, this, [this] { SetAll(true); });
  connect(none, &QPushButton::clicked, this, [this] { SetAll(false); });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(FList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { Toggle(FList->row(item)); });
}

void TfrmActiveLines::ShowRow(int row) {
  const auto index = static_cast<std::size_t>(row);
  FList->item(row)->setText((FListed[index] ? QStringLiteral(" yes : ") : QStringLiteral(" no  : ")) +
                            QStringLiteral("   ") + FGraph.Curve(row).DisplayName());
}

void TfrmActiveLines::Toggle(int row) {
  FListed[static_cast<std::size_t>(row)] = !FListed[static_cast<std::size_t>(row)];
  ShowRow(row);
}

void TfrmActiveLines::ToggleSelected() {
  for (int row = 0; row < FList->count(); ++row) {
    if (FList->item(row)->isSelected()) Toggle(row);
  }
}

void TfrmActiveLines::SetAll(bool listed) {
  for (int row = 0; row < FList->count(); ++row) {
    FListed[static_cast<std::size_t>(row)] = listed;
    ShowRow(row);
  }
}

}  // namespace velto::frontend
