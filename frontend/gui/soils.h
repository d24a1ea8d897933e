#pragma once

#include "DialogFields.h"

#include <QDialog>
#include <array>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace velto::frontend {

class TDataEdit;
class TGridTable;
class TProjectHost;

// One line of the dialog: a label and the fields of the values at the top and at the bottom of the
// layer, for one column of the layer's property table.
struct TSoilLine {
  QLabel* Label = nullptr;
  TDataEdit* Top = nullptr;
  TDataEdit* Bottom = nullptr;
  int Column = 0;
  bool Integer = false;
  void SetEnabled(bool enabled) const;
  void SetVisible(bool visible) const;
};

// "Data for Layer n": the values at the top and at the bottom of one soil layer, on the page of its
// soil type, each enabled when a chosen computation method or the pile uses it. Opened modally by
// the soil-layers dialog; the values reach the layer's property table when the dialog closes.
class TDlgSoils : public QDialog {
  Q_OBJECT

 public:
  // `layer` counts from 1; `soilType` is 1 sand, 2 clay, 3 silt.
  TDlgSoils(TProjectHost& host, int layer, int soilType, QWidget* parent = nullptr);

  // Shows the layer's values and applies the enabling rules.
  void ReadProject();
  // Writes the page's values into the layer's table.
  void WriteProject();

  QTabWidget* PageControl = nullptr;
  // Sand page.
  TSoilLine SandUnitWeight, SandAngle, SandBlowCount, SandKo, SandNq, SandUserSkin, SandUserTip, SandQc;
  QRadioButton* SandAngleChoice = nullptr;
  QRadioButton* SandBlowChoice = nullptr;
  QLabel* SandBlock3Heading = nullptr;
  QLabel* SandBlock3Note = nullptr;
  QLabel* SandKoHint = nullptr;
  QLabel* SandNqHint = nullptr;
  QLabel* SandBlock4Heading = nullptr;
  QLabel* SandBlock4Note = nullptr;
  QLabel* SandQcNote = nullptr;
  // Clay page.
  TSoilLine ClayUnitWeight, ClayUndrained, ClayRemolded, ClayUserSkin, ClayUserTip, ClayQc, ClayPlasticity, ClayYsr;
  QLabel* ClayRemoldedNote = nullptr;
  QLabel* ClayQcNote = nullptr;
  QLabel* ClayIcpHeading = nullptr;
  QLabel* ClayAdhesionHeading = nullptr;
  QComboBox* Adhesion = nullptr;
  QPushButton* ShowGraph = nullptr;
  // Silt page.
  TSoilLine SiltUnitWeight, SiltAngle, SiltBlowCount, SiltKo, SiltUndrained;
  QRadioButton* SiltAngleChoice = nullptr;
  QRadioButton* SiltBlowChoice = nullptr;

  int Layer() const { return FLayer; }
  int SoilType() const { return FSoilType; }

 public slots:
  // Escape and the window's close box keep what was typed: the page is checked and written.
  void reject() override;
  void accept() override;

 private:
  QWidget* BuildSandPage();
  QWidget* BuildClayPage();
  QWidget* BuildSiltPage();
  void ApplyChoice();
  void AdhesionChanged();
  void ShowGraphClick();
  // Closes after the focused field's check and the write-back agreed.
  void Finish();
  TGridTable& LayerTable() const;

  TProjectHost& FHost;
  int FLayer;
  int FSoilType;
  // The fields of the sand, clay and silt pages; only those of the page shown are read and written.
  std::array<TDialogFields, 3> FPageFields;
};

}  // namespace velto::frontend
