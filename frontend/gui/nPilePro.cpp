/*
 * Builds and runs the noncircular pile dialog: perimeter, tip area, total length, the shared
 * stick-up row and zero-friction length. It has the same refusal of negative stick-up entries as
 * the circular dialog. Reading and writing go entirely through the field list, and a Values change
 * is raised only when Write reports a difference.
 */
#include "nPilePro.h"

#include "PileText.h"
#include "ProgramData.h"
#include "cpilepro.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace velto::frontend {

TfrmNCsection::TfrmNCsection(TProjectHost& host, QWidget* parent) : TDataDialog(host, parent) {
  setWindowTitle(PileText::kNoncircularTitle);
  auto* grid = new QGridLayout(this);
  DataEdit3 = Fields().Add(grid, 0, {PileText::kPerimeter, QStringLiteral("L1"), &TProgramData::PERIM});
  DataEdit4 = Fields().Add(grid, 1, {PileText::kTipArea, QStringLiteral("L^2"), &TProgramData::TIPAREA});
  DataEdit5 = Fields().Add(grid, 2, {PileText::kTotalLength, QStringLiteral("L2"), &TProgramData::TL});
  DataEdit1 = Fields().Add(grid, 3, StickupRow());
  DataEdit6 = Fields().Add(grid, 4, {PileText::kZeroFrictionNoncircular, QStringLiteral("L2"), &TProgramData::ZFL});
  CheckStickup(DataEdit1);
  // The examples label spans grid rows 0..5 in column 2, beside the five fields.
  grid->addWidget(new QLabel(PileText::kSectionExamples, this), 0, 2, 6, 1, Qt::AlignTop);
  grid->addWidget(CloseButton(this), 6, 2, Qt::AlignRight);
}

void TfrmNCsection::ReadProject() { Fields().Read(Host().Project()); }

void TfrmNCsection::WriteProject() {
  if (Fields().Write(Host().Project())) Host().Document().Changed(ProjectPart::Values);
}

}  // namespace velto::frontend
