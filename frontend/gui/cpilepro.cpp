#include "cpilepro.h"

#include "DialogFields.h"
#include "MessageBox.h"
#include "ProgramData.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::frontend {
namespace {
const char* const kNegativeStickup = "Pile Stickup Length should be a positive number\rIt will be set as 0";
}

void CheckStickup(TDataEdit* field) {
  QObject::connect(field, &TDataEdit::EntryAccepted, field, [field] {
    if (FieldValue(field, 0) >= 0) return;
    ShowMessage(field, MessageKind::Information, QString::fromLatin1(kNegativeStickup));
    ShowValue(field, 0, field->Units());
    field->setFocus();
  });
}

TfrmShaftpeneta::TfrmShaftpeneta(TProjectHost& host, QWidget* parent) : TDataDialog(host, parent) {
  setWindowTitle(tr("Circular Pile Properties"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  DataEdit8 = AddNumberField(grid, 0, tr("&Outer Diameter, OD"), QStringLiteral("L1"));
  DataEdit9 = AddNumberField(grid, 1, tr("&Inner Diameter, ID"), QStringLiteral("L1"));
  DataEdit10 = AddNumberField(grid, 2, tr("&Total Length, TL"), QStringLiteral("L2"));
  DataEdit1 = AddNumberField(grid, 3, tr("&Pile Stickup Length, PSL"), QStringLiteral("L2"));
  DataEdit13 = AddNumberField(grid, 4, tr("Zero-&Friction Length from Ground, ZFL"), QStringLiteral("L2"));
  DataEdit12 = AddNumberField(grid, 5, tr("Inner &Diameter of Lower-End Section, EID"), QStringLiteral("L1"));
  DataEdit11 = AddNumberField(grid, 6, tr("&Lower End Section Length, ESL"), QStringLiteral("L2"));
  FEndNote = new QLabel(tr("(Note: leave values of end section as zero if none is present)"), this);
  grid->addWidget(FEndNote, 7, 0, 1, 2);
  CheckStickup(DataEdit1);

  PlugBox = new QGroupBox(tr("Plugged / Unplugged Conditions "), this);
  auto* plugLayout = new QVBoxLayout(PlugBox);
  Plug = new QButtonGroup(PlugBox);
  const QStringList plugs{tr("Internal Pile Plug Calculated by Program"), tr("Plugged for open-ended pile"),
                          tr("Unplugged for open-ended pile")};
  for (int i = 0; i < plugs.size(); ++i) {
    auto* button = new QRadioButton(plugs[i], PlugBox);
    plugLayout->addWidget(button);
    Plug->addButton(button, i);
  }
  layout->addWidget(PlugBox);
  layout->addWidget(CloseButton(this), 0, Qt::AlignRight);
}

void TfrmShaftpeneta::ReadProject() {
  TProgramData& project = Host().Project();
  const bool innerDiameter = project.IPILE == 1 || (project.IPILE == 3 && project.ICIRCULAR);
  const bool endSection = innerDiameter && !project.ICLOSED;
  const int units = project.IUNIT;
  ShowValue(DataEdit8, project.OD, units);
  ShowValue(DataEdit9, innerDiameter ? project.ID : 0, units);
  ShowValue(DataEdit10, project.TL, units);
  ShowValue(DataEdit1, project.PSL, units);
  ShowValue(DataEdit13, project.ZFL, units);
  ShowValue(DataEdit12, innerDiameter ? project.EID : 0, units);
  ShowValue(DataEdit11, innerDiameter ? project.ESL : 0, units);
  DataEdit9->setEnabled(innerDiameter);
  DataEdit12->setEnabled(endSection);
  DataEdit11->setEnabled(endSection);
  FEndNote->setEnabled(endSection);
  PlugBox->setVisible(endSection);
  Plug->button(std::clamp(project.IPLUG, 0, 2))->setChecked(true);
}

void TfrmShaftpeneta::WriteProject() {
  TProgramData& project = Host().Project();
  const double before[] = {project.OD, project.ID, project.TL, project.PSL, project.ZFL, project.EID, project.ESL};
  const int plugBefore = project.IPLUG;
  project.OD = FieldValue(DataEdit8, project.OD);
  project.ID = FieldValue(DataEdit9, project.ID);
  project.TL = FieldValue(DataEdit10, project.TL);
  project.PSL = std::max(0.0, FieldValue(DataEdit1, project.PSL));
  project.ZFL = FieldValue(DataEdit13, project.ZFL);
  project.EID = FieldValue(DataEdit12, project.EID);
  project.ESL = FieldValue(DataEdit11, project.ESL);
  project.IPLUG = Plug->checkedId();
  const double after[] = {project.OD, project.ID, project.TL, project.PSL, project.ZFL, project.EID, project.ESL};
  if (!std::equal(std::begin(before), std::end(before), std::begin(after)) || plugBefore != project.IPLUG) {
    project.SetModified(true);
  }
}

}  // namespace velto::frontend
