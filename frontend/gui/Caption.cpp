#include "Caption.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::frontend {

TfrmGraphCaption::TfrmGraphCaption(const QString& title, bool onTop, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Graph Caption"));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(tr("Enter Graph Caption"), this);
  FTitle = new QLineEdit(title, this);
  FTitle->setMinimumWidth(320);
  label->setBuddy(FTitle);
  layout->addWidget(label);
  layout->addWidget(FTitle);
  auto* location = new QGroupBox(tr("Caption Location"), this);
  auto* locationLayout = new QHBoxLayout(location);
  FTop = new QRadioButton(tr("Top"), location);
  auto* bottom = new QRadioButton(tr("Bottom"), location);
  (onTop ? FTop : bottom)->setChecked(true);
  locationLayout->addWidget(FTop);
  locationLayout->addWidget(bottom);
  layout->addWidget(location);
  auto* ok = new QPushButton(tr("&OK"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(ok, 0, Qt::AlignRight);
}

QString TfrmGraphCaption::Title() const { return FTitle->text(); }
bool TfrmGraphCaption::TitleOnTop() const { return FTop->isChecked(); }

}  // namespace velto::frontend
