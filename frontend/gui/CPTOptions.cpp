#include "CPTOptions.h"

#include "DialogFields.h"
#include "MessageBox.h"
#include "ProgramData.h"
#include "WordRead.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <cstdint>
#include <limits>

namespace velto::frontend {
namespace {

QLabel* Guidance(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

int IntegerValue(const TDataEdit* field, int fallback) {
  return static_cast<int>(std::lround(FieldValue(field, fallback)));
}

}  // namespace

TDlgInputMotion::TDlgInputMotion(TProjectHost& host, QWidget* parent) : TDataDialog(host, parent) {
  setWindowTitle(tr("Data of Cone Penetration Test"));
  auto* layout = new QVBoxLayout(this);

  auto* fileBox = new QGroupBox(tr("CPT Record File"), this);
  auto* fileLayout = new QGridLayout(fileBox);
  EdtWord = new QLineEdit(fileBox);
  EdtWord->setMinimumWidth(340);
  auto* fileLabel = new QLabel(tr("&File name:"), fileBox);
  fileLabel->setBuddy(EdtWord);
  BtnBrowse = new QPushButton(tr("&Browse..."), fileBox);
  Button1 = new QPushButton(tr("&Edit File"), fileBox);
  fileLayout->addWidget(fileLabel, 0, 0);
  fileLayout->addWidget(EdtWord, 0, 1);
  fileLayout->addWidget(BtnBrowse, 0, 2);
  fileLayout->addWidget(Button1, 0, 3);
  PlainTable =
      new QCheckBox(tr("Plain &table with a header line (CSV or blank-separated; all lines are read)"), fileBox);
  fileLayout->addWidget(PlainTable, 1, 0, 1, 4);
  auto* testLabel = new QLabel(tr("&Test:"), fileBox);
  TestChoice = new QComboBox(fileBox);
  testLabel->setBuddy(TestChoice);
  fileLayout->addWidget(testLabel, 2, 0);
  fileLayout->addWidget(TestChoice, 2, 1, 1, 3);
  // Read-only, with a scroll bar: a test's header data and columns take a dozen lines or more.
  SourceInfo = new QPlainTextEdit(fileBox);
  SourceInfo->setReadOnly(true);
  SourceInfo->setFixedHeight(SourceInfo->fontMetrics().lineSpacing() * 8 + 12);
  fileLayout->addWidget(SourceInfo, 3, 0, 1, 4);
  layout->addWidget(fileBox);

  auto* layoutBox = new QGroupBox(tr("Layout of the Record"), this);
  auto* grid = new QGridLayout(layoutBox);
  DataEdit1 = AddNumberField(grid, 0, tr("Number of data &lines to be read from the file"));
  DataEdit1->SetIntegerOnly(true);
  DataEdit1->SetMinVal(2);
  DataEdit1->SetMaxVal(std::numeric_limits<std::int32_t>::max());
  DataEdit4 = AddNumberField(grid, 1, tr("Number of &header lines in file containing cone data"));
  DataEdit4->SetIntegerOnly(true);
  DataEdit4->SetMinVal(0);
  DataEdit4->SetMaxVal(50);
  DataEdit5 = AddNumberField(grid, 2, tr("Number of data &columns per line to be read from the data file"));
  DataEdit5->SetIntegerOnly(true);
  DataEdit5->SetMinVal(2);
  DataEdit5->SetMaxVal(20);
  grid->addWidget(Guidance(tr("( The first two columns are reserved for Depth and  Qc )"), layoutBox), 3, 0, 1, 2);
  DataEdit6 = AddNumberField(grid, 4, tr("Unit conversion factor for stress, &Ua"));
  DataEdit6->SetNumber(1.0);
  grid->addWidget(Guidance(tr("( ksf is required for English units and kPa is used for S.I. units)"), layoutBox), 5, 0,
                  1, 2);
  grid->addWidget(Guidance(tr("(Ex. Ua=1000 if MPa instead of kPa is used in the field CPT data.)"), layoutBox), 6, 0,
                  1, 2);
  layout->addWidget(layoutBox);

  auto* graphBox = new QGroupBox(tr("Graphs"), this);
  auto* graphs = new QHBoxLayout(graphBox);
  Image1 = new QPushButton(tr("&Qc versus depth"), graphBox);
  SpeedButton1 = new QPushButton(tr("Converted &SPT versus depth"), graphBox);
  SpeedButton2 = new QPushButton(tr("Converted S&u versus depth"), graphBox);
  for (QPushButton* button : {Image1, SpeedButton1, SpeedButton2}) graphs->addWidget(button);
  layout->addWidget(graphBox);

  auto* bottom = new QHBoxLayout;
  PointCount = new QLabel(this);
  bottom->addWidget(PointCount, 1);
  bottom->addWidget(CloseButton(this));
  layout->addLayout(bottom);

  connect(BtnBrowse, &QPushButton::clicked, this, &TDlgInputMotion::BrowseClick);
  connect(EdtWord, &QLineEdit::textChanged, this, &TDlgInputMotion::FileNameChanged);
  connect(Button1, &QPushButton::clicked, this, [this] { Host().OpenInTextEditor(EdtWord->text()); });
  connect(PlainTable, &QCheckBox::toggled, this, &TDlgInputMotion::EnableLayoutFields);
  connect(Image1, &QPushButton::clicked, this, [this] { ReadRecord(CptProfile::ConeResistance); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { ReadRecord(CptProfile::ConvertedSpt); });
  connect(SpeedButton2, &QPushButton::clicked, this, [this] { ReadRecord(CptProfile::ConvertedSu); });
  connect(TestChoice, &QComboBox::activated, this, [this] { ReadRecord(CptProfile::ConeResistance); });
  Button1->setEnabled(false);
}

void TDlgInputMotion::ReadProject() {
  const TProgramData& project = Host().Project();
  EdtWord->setText(project.CPTSOURCE);
  // A project that never named a record shows the smallest layout (the fields clamp 0 to it).
  DataEdit1->SetNumber(project.NCPTLINES);
  DataEdit4->SetNumber(project.NCPTHEADER);
  DataEdit5->SetNumber(project.NCPTCOLUMNS);
  FileNameChanged();
  ShowPointCount();
}

void TDlgInputMotion::WriteProject() {
  TProgramData& project = Host().Project();
  project.CPTSOURCE = EdtWord->text();
  project.NCPTLINES = IntegerValue(DataEdit1, project.NCPTLINES);
  project.NCPTHEADER = IntegerValue(DataEdit4, project.NCPTHEADER);
  project.NCPTCOLUMNS = IntegerValue(DataEdit5, project.NCPTCOLUMNS);
}

void TDlgInputMotion::FileNameChanged() {
  Button1->setEnabled(!EdtWord->text().isEmpty());
  // What the dialog shows of a file belongs to that file: another name clears it.
  if (EdtWord->text() != FShownFile) {
    FShownFile.clear();
    ShowTests({});
  }
  if (EdtWord->text() != Host().Project().CPTSOURCE) Host().Document().Changed(ProjectPart::Values);
}

void TDlgInputMotion::EnableLayoutFields() {
  for (TDataEdit* field : {DataEdit1, DataEdit4, DataEdit5}) {
    field->setEnabled(!PlainTable->isChecked());
    field->EditLabel()->setEnabled(field->isEnabled());
  }
}

void TDlgInputMotion::ShowPointCount() {
  PointCount->setText(tr("CPT points in the project: %1").arg(Host().Project().NCPT));
}

void TDlgInputMotion::BrowseClick() {
  const QString chosen = QFileDialog::getOpenFileName(
      this, tr("CPT Record File"), EdtWord->text(),
      tr("CPT recors(.txt) (*.txt *.acc);;CPT tables (*.csv *.txt);;GEF files (*.gef *.GEF);;AGS4 "
         "files (*.ags *.AGS);;All Files (*.*) (*)"));
  if (chosen.isEmpty()) return;
  EdtWord->setText(chosen);
  if (QFileInfo(chosen).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0) PlainTable->setChecked(true);
}

void TDlgInputMotion::ShowTests(const TCptSource& source) {
  const QString chosen = TestChoice->currentText();
  TestChoice->clear();
  for (const TCptTest& test : source.Tests) TestChoice->addItem(test.Id);
  const int index = TestChoice->findText(chosen);
  if (index >= 0) TestChoice->setCurrentIndex(index);
  TestChoice->setEnabled(source.Tests.size() > 1);
  if (source.Tests.empty()) SourceInfo->clear();
}

void TDlgInputMotion::ShowGraph(CptProfile profile, const std::vector<TCptPoint>& points) {
  TProgramData& project = Host().Project();
  ProjectTables& tables = project.Tables();
  if (profile == CptProfile::ConeResistance) {
    SetProjectCptPoints(project, points);
    Host().Document().Changed(ProjectPart::Values);
    ShowPointCount();
    Host().ShowGraph(tables.MotionInput);
    return;
  }
  FillCptGraph(tables.ConvertedCpt, points, profile, project.IUNIT, 1.0);
  Host().ShowGraph(tables.ConvertedCpt);
}

// Without a named file the graphs show the points the project holds, as loaded with it.
bool TDlgInputMotion::ShowProjectPoints(CptProfile profile) {
  TProgramData& project = Host().Project();
  const TGraphPlot& graph = project.Tables().MotionInput;
  if (profile == CptProfile::ConeResistance) {
    Host().ShowGraph(project.Tables().MotionInput);
    return true;
  }
  std::vector<TCptPoint> points;
  for (int index = 0; index < std::min(project.NCPT, graph.PointCount()); ++index)
    points.push_back({graph.Point(0, index).Y, graph.Point(0, index).X});
  ShowGraph(profile, points);
  return true;
}

bool TDlgInputMotion::ReadRecord(CptProfile profile, bool reportErrors) {
  auto refuse = [&](const QString& message) {
    if (reportErrors) ShowMessage(this, MessageKind::Warning, message);
    return false;
  };
  WriteProject();
  const QString fileName = EdtWord->text();
  TProgramData& project = Host().Project();
  if (fileName.isEmpty() && project.NCPT > 0 && project.Tables().MotionInput.LineCount() > 0)
    return ShowProjectPoints(profile);
  if (!QFileInfo(fileName).isFile()) return refuse(QString::fromLatin1(CptRecordMessages::FileMissing).arg(fileName));
  const double stressFactor = FieldValue(DataEdit6, 1.0);
  if (!(stressFactor > 0.0)) return refuse(QString::fromLatin1(CptDialogMessages::StressFactor));
  std::vector<TCptPoint> points;
  QStringList notes;
  try {
    const TCptSource source = ReadCptSource(
        fileName, {PlainTable->isChecked(), {project.NCPTLINES, project.NCPTHEADER, project.NCPTCOLUMNS}});
    ShowTests(source);
    const TCptTest& test = SelectCptTest(source, TestChoice->currentText());
    points = CptPointsForProject(test, project.IUNIT, stressFactor, notes);
    QStringList info{
        tr("%1 file, test %2 of %3").arg(source.Format).arg(TestChoice->currentIndex() + 1).arg(source.Tests.size())};
    if (test.Units == TCptUnits::MetresAndKilopascals)
      info.append(tr("Units converted from the file's to %1; Ua is not applied.")
                      .arg(project.IUNIT == 1 ? QStringLiteral("ft and ksf") : QStringLiteral("m and kPa")));
    info += DescribeCptTest(test);
    info += notes;
    SourceInfo->setPlainText(info.join(QLatin1Char('\n')));
    FShownFile = fileName;
  } catch (const EInOutError& error) {
    return refuse(QString::fromLatin1(CptRecordMessages::ReadError) + QLatin1Char('\r') + error.Message());
  }
  ShowGraph(profile, points);
  if (!notes.isEmpty() && reportErrors) ShowMessage(this, MessageKind::Information, notes.join(QLatin1Char('\r')));
  return true;
}

}  // namespace velto::frontend
