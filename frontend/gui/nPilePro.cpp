#include "nPilePro.h"

#include "DialogFields.h"
#include "ProgramData.h"
#include "cpilepro.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace velto::frontend {

TfrmNCsection::TfrmNCsection(TProjectHost& host, QWidget* parent) : TDataDialog(host, parent) {
  setWindowTitle(tr("Noncircular Pile Properties"));
  auto* grid = new QGridLayout(this);
  DataEdit3 = AddNumberField(grid, 0, tr("&Perimeter for Noncircular Section "), QStringLiteral("L1"));
  DataEdit4 = AddNumberField(grid, 1, tr("Tip &Area for Noncircular Section "), QStringLiteral("L^2"));
  DataEdit5 = AddNumberField(grid, 2, tr("&Total Length, TL"), QStringLiteral("L2"));
  DataEdit1 = AddNumberField(grid, 3, tr("&Pile Stickup Length, PSL"), QStringLiteral("L2"));
  DataEdit6 = AddNumberField(grid, 4, tr("Zero-&Friction from Length Ground, ZFL"), QStringLiteral("L2"));
  CheckStickup(DataEdit1);
  auto* examples = new QLabel(tr("Examples:\n   P = 2(L1+L2)\n   A = L1x L2\n   A = 2(L1xW1) + (L2 - 2xW1) x W2\n\n"
                                 "For very soft clays, use:\n   P = 2(L1+L2)\n   A = L1x L2"),
                              this);
  grid->addWidget(examples, 0, 2, 6, 1, Qt::AlignTop);
  grid->addWidget(CloseButton(this), 6, 2, Qt::AlignRight);
}

void TfrmNCsection::ReadProject() {
  const TProgramData& project = Host().Project();
  ShowValue(DataEdit3, project.PERIM, project.IUNIT);
  ShowValue(DataEdit4, project.TIPAREA, project.IUNIT);
  ShowValue(DataEdit5, project.TL, project.IUNIT);
  ShowValue(DataEdit1, project.PSL, project.IUNIT);
  ShowValue(DataEdit6, project.ZFL, project.IUNIT);
}

void TfrmNCsection::WriteProject() {
  TProgramData& project = Host().Project();
  const double before[] = {project.PERIM, project.TIPAREA, project.TL, project.PSL, project.ZFL};
  project.PERIM = FieldValue(DataEdit3, project.PERIM);
  project.TIPAREA = FieldValue(DataEdit4, project.TIPAREA);
  project.TL = FieldValue(DataEdit5, project.TL);
  project.PSL = std::max(0.0, FieldValue(DataEdit1, project.PSL));
  project.ZFL = FieldValue(DataEdit6, project.ZFL);
  const double after[] = {project.PERIM, project.TIPAREA, project.TL, project.PSL, project.ZFL};
  if (!std::equal(std::begin(before), std::end(before), std::begin(after))) project.SetModified(true);
}

}  // namespace velto::frontend
