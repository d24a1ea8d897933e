#pragma once

#include "DataDialog.h"

class QButtonGroup;
class QGroupBox;
class QLabel;

namespace velto::frontend {

class TDataEdit;
struct TFieldRow;

// The stick-up length of both section dialogs; a negative entry is stored as 0.
TFieldRow StickupRow();
// Stick-up check shared by the two section dialogs: a negative stick-up length is refused with
// a message, shown as 0 and the focus stays in the field.
void CheckStickup(TDataEdit* field);

// "Circular Pile Properties": diameters, lengths, the lower end section and the plug condition.
class TfrmShaftpeneta : public TDataDialog {
  Q_OBJECT

 public:
  explicit TfrmShaftpeneta(TProjectHost& host, QWidget* parent = nullptr);
  void ReadProject() override;
  void WriteProject() override;

  TDataEdit* DataEdit8 = nullptr;   // OD
  TDataEdit* DataEdit9 = nullptr;   // ID
  TDataEdit* DataEdit10 = nullptr;  // TL
  TDataEdit* DataEdit1 = nullptr;   // PSL
  TDataEdit* DataEdit13 = nullptr;  // ZFL
  TDataEdit* DataEdit12 = nullptr;  // EID
  TDataEdit* DataEdit11 = nullptr;  // ESL
  QGroupBox* PlugBox = nullptr;
  QButtonGroup* Plug = nullptr;

 private:
  QLabel* FEndNote;
};

}  // namespace velto::frontend
