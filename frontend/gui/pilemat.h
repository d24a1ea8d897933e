#pragma once

#include "DataDialog.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;

namespace velto::frontend {

class TDataEdit;

// "Pile Material": pile type and end condition, taper angle, modulus of elasticity and the
// source of the cross-section area for the axial stiffness.
class TfrmMaterial : public TDataDialog {
  Q_OBJECT

 public:
  explicit TfrmMaterial(TProjectHost& host, QWidget* parent = nullptr);
  void ReadProject() override;
  void WriteProject() override;

  QButtonGroup* PileType() const { return FPileType; }
  QButtonGroup* SteelEnd() const { return FSteelEnd; }
  QButtonGroup* ConcreteShape() const { return FConcreteShape; }
  QButtonGroup* ConcreteEnd() const { return FConcreteEnd; }
  QButtonGroup* AreaSource() const { return FAreaSource; }
  TDataEdit* deAngle = nullptr;
  TDataEdit* deModulus = nullptr;
  TDataEdit* DeAutoSection = nullptr;
  TDataEdit* DeSection = nullptr;
  QPushButton* DataButton = nullptr;

 private:
  void ApplyEnablingRules();
  void CloseClick();
  QButtonGroup* FPileType;
  QButtonGroup* FSteelEnd;
  QButtonGroup* FConcreteShape;
  QButtonGroup* FConcreteEnd;
  QButtonGroup* FAreaSource;
  QGroupBox* FSteelBox;
  QGroupBox* FShapeBox;
  QGroupBox* FConcreteEndBox;
  QLabel* FTaperNote;
};

}  // namespace velto::frontend
