#pragma once

#include <QDialog>
#include <vector>

class QListWidget;

namespace velto::frontend {

namespace ActiveLinesText {
inline const QString kTitle = QStringLiteral("Active Curves");
inline const QString kSelectCurve = QStringLiteral("Select Curve to Active/Desactive");
inline const QString kToggle = QStringLiteral("Activate/Deactivate Selected");
inline const QString kActivateAll = QStringLiteral("Activate All");
inline const QString kDeactivateAll = QStringLiteral("Deactivate All");
inline const QString kOk = QStringLiteral("&OK");
}  // namespace ActiveLinesText

class TGraphPlot;

// "Active Curves": which curves of a graph are listed in the legend and the Plot menu and drawn.
class TfrmActiveLines : public QDialog {
  Q_OBJECT
 public:
  TfrmActiveLines(const TGraphPlot& graph, QWidget* parent = nullptr);
  const std::vector<bool>& Listed() const { return FListed; }
  QListWidget* List() const { return FList; }
  void Toggle(int row);
  void ToggleSelected();
  void SetAll(bool listed);

 private:
  void ShowRow(int row);

  const TGraphPlot& FGraph;
  std::vector<bool> FListed;
  QListWidget* FList;
};

}  // namespace velto::frontend
