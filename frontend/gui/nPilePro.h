#pragma once

#include "DataDialog.h"

namespace velto::frontend {

class TDataEdit;

// "Noncircular Pile Properties": perimeter, tip area and lengths of a noncircular section.
class TfrmNCsection : public TDataDialog {
  Q_OBJECT

 public:
  explicit TfrmNCsection(TProjectHost& host, QWidget* parent = nullptr);
  void ReadProject() override;
  void WriteProject() override;

  TDataEdit* DataEdit3 = nullptr;  // PERIM
  TDataEdit* DataEdit4 = nullptr;  // TIPAREA
  TDataEdit* DataEdit5 = nullptr;  // TL
  TDataEdit* DataEdit1 = nullptr;  // PSL
  TDataEdit* DataEdit6 = nullptr;  // ZFL
};

}  // namespace velto::frontend
