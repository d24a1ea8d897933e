#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace velto::frontend {

// "Graph Caption": the title of a graph and whether it stands above or below it.
class TfrmGraphCaption : public QDialog {
  Q_OBJECT
 public:
  TfrmGraphCaption(const QString& title, bool onTop, QWidget* parent = nullptr);
  QString Title() const;
  bool TitleOnTop() const;

 private:
  QLineEdit* FTitle;
  QRadioButton* FTop;
};

}  // namespace velto::frontend
