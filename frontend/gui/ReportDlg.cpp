#include "ReportDlg.h"

#include "CalculationReport.h"
#include "MessageBox.h"
#include "NumberText.h"
#include "ProgramData.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

namespace velto::frontend {

TDlgReport::TDlgReport(const TProgramData& project, const TResultGraphs& graphs, QWidget* parent)
    : QDialog(parent), FProject(project), FGraphs(graphs) {
  setWindowTitle(ReportDialogText::kTitle);
  FFile = new QLineEdit(WithExtension(project.DATAFILE, QStringLiteral(".pdf")), this);
  auto* browse = new QPushButton(ReportDialogText::kBrowse, this);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(FFile, 1);
  fileRow->addWidget(browse);
  FTarget = new QLineEdit(this);
  FTarget->setPlaceholderText(ReportDialogText::kOptional);
  FOpen = new QCheckBox(ReportDialogText::kOpenWhenDone, this);
  FOpen->setChecked(true);
  auto* form = new QFormLayout;
  form->addRow(ReportDialogText::kFileName, fileRow);
  form->addRow(
      ReportDialogText::kTarget.arg(project.IUNIT == 1 ? ReportDialogText::kKips : ReportDialogText::kKilonewtons),
      FTarget);
  form->addRow(QString(), FOpen);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  resize(560, sizeHint().height());
  connect(browse, &QPushButton::clicked, this, &TDlgReport::BrowseClick);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (Generate()) accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TDlgReport::BrowseClick() {
  const QString name =
      QFileDialog::getSaveFileName(this, ReportDialogText::kSaveTitle, FFile->text(), ReportDialogText::kPdfFilter);
  if (!name.isEmpty()) FFile->setText(name);
}

bool TDlgReport::Generate() {
  std::optional<double> target;
  const QString targetText = FTarget->text().trimmed();
  if (!targetText.isEmpty()) {
    double value = 0;
    if (!ParseNumber(targetText, value) || !(value > 0)) {
      ShowMessage(this, MessageKind::Warning, ReportDialogText::kTargetNotNumber.arg(targetText));
      FTarget->setFocus();
      return false;
    }
    target = value;
  }
  const QString fileName = FFile->text().trimmed();
  if (fileName.isEmpty()) {
    ShowMessage(this, MessageKind::Warning, ReportDialogText::kNoFileName);
    return false;
  }
  QString error;
  if (!WriteCalculationReport(FProject, FGraphs, fileName, target, &error)) {
    ShowMessage(this, MessageKind::Warning, error);
    return false;
  }
  if (FOpen->isChecked()) QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
  return true;
}

}  // namespace velto::frontend
