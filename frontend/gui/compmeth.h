#pragma once

#include "DataDialog.h"
#include "MethodChoice.h"

#include <QList>
#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace velto::frontend {

class TDataEdit;

// "Computation Methods": the load-transfer method, the capacity methods and the options that
// only some methods use (critical depth for sand, drained clay, tension loading).
class TfrmWaterDepth : public TDataDialog {
  Q_OBJECT

 public:
  explicit TfrmWaterDepth(TProjectHost& host, QWidget* parent = nullptr);
  void ReadProject() override;
  void WriteProject() override;

  // Load-transfer choices and capacity check boxes by method code 1 .. METHOD_SWITCHES (index 0
  // unused).
  std::array<QRadioButton*, METHOD_SWITCHES + 1> LoadTransfer{};
  std::array<QCheckBox*, METHOD_SWITCHES + 1> Capacity{};
  std::array<QLabel*, METHOD_SWITCHES + 1> LS{};
  QButtonGroup* Factors = nullptr;        // 0 unfactored, 1 reduced
  QButtonGroup* CriticalDepth = nullptr;  // ICRIT 0 .. 2
  TDataEdit* CriticalDepthEdit = nullptr;
  QRadioButton* Drained = nullptr;
  QRadioButton* Undrained = nullptr;
  QRadioButton* Compression = nullptr;
  QRadioButton* Tension = nullptr;
  TDataEdit* deREDUCT = nullptr;
  QPushButton* SelectAll = nullptr;
  QPushButton* ClearSelections = nullptr;
  QTabWidget* Pages = nullptr;

 private:
  void ApplyDisplayRules();
  void SetAll(bool checked);
  int ChosenLoadTransfer() const;
  // Whether a checked capacity method reads `use`; only enabled check boxes count when
  // `enabledOnly`.
  bool CheckedMethodUses(MethodUse use, bool enabledOnly) const;
  QGroupBox* FCriticalBox;
  QLabel* FReductNote;
  MethodSwitches FDeclinedSiltChange{};  // the capacity choice for which silt was kept
};

}  // namespace velto::frontend
