#include "ExportDlg.h"

#include "ChildWindows.h"
#include "ExcelExport.h"
#include "MessageBox.h"
#include "ProgramData.h"
#include "ResultGraphs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace velto::frontend {

TDlgExport::TDlgExport(TResultGraphs& graphs, TProjectHost& host, const std::array<bool, 10>& enabled, QWidget* parent)
    : QDialog(parent), FGraphs(graphs), FHost(host) {
  setWindowTitle(ExportText::kTitle);
  auto* layout = new QHBoxLayout(this);
  auto* group = new QGroupBox(ExportText::kAvailablePlots, this);
  auto* groupLayout = new QVBoxLayout(group);
  FList = new QListWidget(group);
  FList->setMinimumSize(330, 230);
  groupLayout->addWidget(FList);
  layout->addWidget(group, 1);

  auto* side = new QVBoxLayout;
  auto* selectAll = new QPushButton(ExportText::kSelectAll, this);
  auto* unselectAll = new QPushButton(ExportText::kUnselectAll, this);
  FGenerate = new QPushButton(ExportText::kGenerate, this);
  auto* close = new QPushButton(ExportText::kClose, this);
  for (QPushButton* button : {selectAll, unselectAll, FGenerate, close}) side->addWidget(button);
  for (const QString& note : {ExportText::kNoteWrite, ExportText::kNoteWait, ExportText::kNoteOpen}) {
    auto* label = new QLabel(note, this);
    label->setWordWrap(true);
    side->addWidget(label);
  }
  side->addStretch();
  layout->addLayout(side);

  connect(selectAll, &QPushButton::clicked, this, &TDlgExport::Button1Click);
  connect(unselectAll, &QPushButton::clicked, this, &TDlgExport::Button2Click);
  connect(FGenerate, &QPushButton::clicked, this, &TDlgExport::Button3Click);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(FList, &QListWidget::itemChanged, this, &TDlgExport::CheckGenerateBtn);
  FormActivate(enabled);
}

void TDlgExport::FormActivate(const std::array<bool, 10>& enabled) {
  FList->clear();
  const std::vector<TGraphPlot*> all = FGraphs.All();
  for (std::size_t i = 0; i < all.size(); ++i) {
    auto* item = new QListWidgetItem(all[i]->Caption, FList);
    item->setFlags(enabled[i] ? Qt::ItemIsUserCheckable | Qt::ItemIsEnabled : Qt::ItemIsUserCheckable);
    item->setCheckState(enabled[i] ? Qt::Checked : Qt::Unchecked);
  }
  CheckGenerateBtn();
}

int TDlgExport::GetNPlots() const {
  int count = 0;
  for (int row = 0; row < FList->count(); ++row) count += FList->item(row)->checkState() == Qt::Checked ? 1 : 0;
  return count;
}

void TDlgExport::CheckGenerateBtn() { FGenerate->setEnabled(GetNPlots() > 0); }

void TDlgExport::Button1Click() {
  for (int row = 0; row < FList->count(); ++row) {
    if (FList->item(row)->flags().testFlag(Qt::ItemIsEnabled)) FList->item(row)->setCheckState(Qt::Checked);
  }
  CheckGenerateBtn();
}

void TDlgExport::Button2Click() {
  for (int row = 0; row < FList->count(); ++row) {
    if (FList->item(row)->flags().testFlag(Qt::ItemIsEnabled)) FList->item(row)->setCheckState(Qt::Unchecked);
  }
  CheckGenerateBtn();
}

void TDlgExport::Button3Click() {
  const QString suggested = WithExtension(FHost.Project().DATAFILE, QStringLiteral(".xlsx"));
  const QString fileName =
      QFileDialog::getSaveFileName(this, ExportText::kTitle, suggested, ExportText::kWorkbookFilter);
  if (fileName.isEmpty()) return;
  if (!Generate(fileName)) return;
  const QString question = ExportText::kCompleted.arg(QDir::toNativeSeparators(fileName));
  if (AskQuestion(this, question, QuestionButtons::YesNo) == MessageAnswer::Yes)
    QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

bool TDlgExport::Generate(const QString& fileName) {
  std::vector<const TGraphPlot*> picked;
  const std::vector<TGraphPlot*> all = FGraphs.All();
  for (int row = 0; row < FList->count(); ++row) {
    if (FList->item(row)->checkState() == Qt::Checked) picked.push_back(all[static_cast<std::size_t>(row)]);
  }
  QString error;
  if (WriteWorkbook(fileName, picked, &error)) return true;
  ShowMessage(this, MessageKind::Warning, error);
  return false;
}

bool ShowExportDialog(QWidget* parent, TResultGraphs& graphs, TProjectHost& host) {
  // The Graphics menu offers the export only after results were read.
  TDlgExport dialog(graphs, host, ResultGraphsEnabled(host.Project(), true), parent);
  dialog.exec();
  return true;
}

}  // namespace velto::frontend
