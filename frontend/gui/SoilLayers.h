#pragma once

#include "DataDialog.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;

namespace velto::frontend {

class TDataEdit;

// "Soill Layers": the soil profile as one row per layer (soil type, depth at bottom, limits on side
// friction and end bearing, the two reduction/resistance factors), with buttons that add, insert
// and delete layers and, per layer, open the dialog of the layer's soil properties.
class TDlgSoilLayers : public TDataDialog {
  Q_OBJECT

 public:
  // Grid columns.
  enum : int {
    ColLayer = 0,
    ColType = 1,
    ColBottom = 2,
    ColMaxSide = 3,
    ColMaxTip = 4,
    ColSideFactor = 5,
    ColTipFactor = 6
  };
  static constexpr int kMaxLayers = 40;

  explicit TDlgSoilLayers(TProjectHost& host, QWidget* parent = nullptr);
  void ReadProject() override;
  void WriteProject() override;

  // The layer the user last touched (0-based).
  int CurrentRow() const { return FCurrentRow; }
  void SetCurrentRow(int row);
  int LayerCount() const;
  // The numeric field of a layer's value (grid columns 2 .. 6).
  TDataEdit* Field(int row, int column) const;
  QComboBox* SoilType(int row) const;
  QPushButton* EditLayer(int row) const;
  bool SiltOffered() const { return FSiltAllowed; }

  QTableWidget* LayerGrid = nullptr;
  QPushButton* ButtonAdd = nullptr;
  QPushButton* ButtonIns = nullptr;
  QPushButton* ButtonDel = nullptr;
  QCheckBox* ConfirmDeletion = nullptr;
  QPushButton* Button1 = nullptr;  // Close

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ButtonAddClick();
  void ButtonInsClick();
  void ButtonDelClick();
  void Button1Click();
  void EditLayerClick(int row);
  void SoilTypeChanged(int row);
  // Gives the grid one row of controls per layer of the project's soil table and shows the layers.
  void BuildRows();
  void CreateRowControls(int row);
  void ShowRow(int row);
  void UpdateButtons();
  void WatchRow(QWidget* control, int row);

  int FCurrentRow = 0;
  bool FSiltAllowed = false;
};

}  // namespace velto::frontend
