#include "Options.h"

#include "DialogFields.h"
#include "OptionsText.h"
#include "ProgramData.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace velto::frontend {
namespace {

// The description the user may type: one line of the data file.
constexpr int kTitleLength = 80;

}  // namespace

TDlgOptions::TDlgOptions(TProjectHost& host, QWidget* parent) : TDataDialog(host, parent) {
  setWindowTitle(OptionsText::kOptionsTitle);
  auto* layout = new QVBoxLayout(this);
  auto* printBox = new QGroupBox(OptionsText::kPrintGroup, this);
  auto* grid = new QGridLayout(printBox);
  TFieldRow increment{OptionsText::kIncrement, QStringLiteral("L2"), &TProgramData::DZ, {.maximum = 500}};
  // A project without an increment computes with 1.
  increment.shown = [](const TProgramData&, double value) { return value < 1e-6 ? 1.0 : value; };
  DataEdit3 = Fields().Add(grid, 0, increment);
  DataEdit2 = Fields().Add(
      grid, 1,
      {OptionsText::kPrintEvery, {}, &TProgramData::NPRINT, {.minimum = 1, .maximum = 500}, FieldUnits::AsWritten});
  grid->addWidget(new QLabel(OptionsText::kPrintEveryUnit, printBox), 1, 2);
  layout->addWidget(printBox);

  auto* editorBox = new QGroupBox(OptionsText::kEditorGroup, this);
  auto* editorLayout = new QHBoxLayout(editorBox);
  EdtWord = new QLineEdit(editorBox);
  EdtWord->setMinimumWidth(260);
  auto* browse = new QPushButton(OptionsText::kBrowse, editorBox);
  editorLayout->addWidget(EdtWord);
  editorLayout->addWidget(browse);
  layout->addWidget(editorBox);

  auto* updateBox = new QGroupBox(OptionsText::kUpdateGroup, this);
  auto* updateLayout = new QVBoxLayout(updateBox);
  EdtUpdatePage = new QLineEdit(updateBox);
  EdtUpdatePage->setPlaceholderText(OptionsText::kUpdatePlaceholder);
  updateLayout->addWidget(EdtUpdatePage);
  updateLayout->addWidget(new QLabel(OptionsText::kUpdateNote, updateBox));
  layout->addWidget(updateBox);
  layout->addWidget(CloseButton(this), 0, Qt::AlignRight);
  connect(browse, &QPushButton::clicked, this, &TDlgOptions::BrowseClick);
}

void TDlgOptions::BrowseClick() {
  const QString chosen =
      QFileDialog::getOpenFileName(this, OptionsText::kEditorGroup, EdtWord->text(), OptionsText::kEditorFilter);
  if (chosen.isEmpty()) return;
  if (!QFileInfo(chosen).isExecutable()) return;
  EdtWord->setText(chosen);
}

void TDlgOptions::ReadProject() {
  Fields().Read(Host().Project());
  EdtWord->setText(Host().WordProcessor());
  EdtUpdatePage->setText(Host().UpdatePage());
}

void TDlgOptions::WriteProject() {
  TProgramData& project = Host().Project();
  Host().SetWordProcessor(EdtWord->text());
  Host().SetUpdatePage(EdtUpdatePage->text());
  if (Fields().Write(project)) Host().Document().Changed(ProjectPart::Values);
}

TDlgTZPrint::TDlgTZPrint(TProjectHost& host, QWidget* parent) : TDataDialog(host, parent) {
  setWindowTitle(OptionsText::kTzPrintTitle);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(OptionsText::kTzVerification, this));
  PrintInternally = new QCheckBox(OptionsText::kPrintInternally, this);
  EditDepths = new QPushButton(OptionsText::kEditDepths, this);
  auto* row = new QHBoxLayout;
  row->addWidget(PrintInternally);
  row->addWidget(EditDepths);
  layout->addLayout(row);
  layout->addWidget(CloseButton(this), 0, Qt::AlignRight);
  connect(PrintInternally, &QCheckBox::toggled, EditDepths, &QWidget::setEnabled);
  connect(EditDepths, &QPushButton::clicked, this, [this] { Host().EditTable(Host().Project().Tables().TblTZDepth); });
}

void TDlgTZPrint::ReadProject() {
  PrintInternally->setChecked(Host().Project().ITZPRINT == 1);
  EditDepths->setEnabled(PrintInternally->isChecked());
}

void TDlgTZPrint::WriteProject() {
  TProgramData& project = Host().Project();
  const int print = PrintInternally->isChecked() ? 1 : 0;
  if (print == project.ITZPRINT) return;
  project.ITZPRINT = print;
  Host().Document().Changed(ProjectPart::Values);
}

TdlgTitle::TdlgTitle(TProjectHost& host, QWidget* parent) : TDataDialog(host, parent) {
  setWindowTitle(OptionsText::kTitleTitle);
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(OptionsText::kDescription, this), 0, 0, 1, 2);
  TitleMemo = new QLineEdit(this);
  TitleMemo->setMaxLength(kTitleLength);
  // Wide enough to show a whole description without scrolling.
  TitleMemo->setMinimumWidth(TitleMemo->fontMetrics().horizontalAdvance(QString(kTitleLength, QLatin1Char('n'))));
  grid->addWidget(TitleMemo, 1, 0, 1, 2);
  DataEdit1 = new QLineEdit(this);
  DataEdit2 = new QLineEdit(this);
  auto* designer = new QLabel(OptionsText::kDesigner, this);
  auto* job = new QLabel(OptionsText::kJobNumber, this);
  designer->setBuddy(DataEdit1);
  job->setBuddy(DataEdit2);
  grid->addWidget(designer, 2, 0);
  grid->addWidget(DataEdit1, 2, 1);
  grid->addWidget(job, 3, 0);
  grid->addWidget(DataEdit2, 3, 1);
  grid->addWidget(CloseButton(this), 4, 1, Qt::AlignRight);
}

void TdlgTitle::ReadProject() {
  const TProgramData& project = Host().Project();
  // A longer description read from a data file is shown and kept whole; typing cannot make it longer.
  TitleMemo->setMaxLength(std::max(kTitleLength, static_cast<int>(project.TITLE.size())));
  TitleMemo->setText(project.TITLE);
  DataEdit1->setText(project.DESIGNER);
  DataEdit2->setText(project.JOBNUMBER);
}

void TdlgTitle::WriteProject() {
  TProgramData& project = Host().Project();
  if (TitleMemo->text() != project.TITLE) {
    project.TITLE = TitleMemo->text();
    Host().Document().Changed(ProjectPart::Values);
  }
  project.DESIGNER = DataEdit1->text();
  project.JOBNUMBER = DataEdit2->text();
}

}  // namespace velto::frontend
