#pragma once

#include <QDialog>
#include <vector>

class QListWidget;

namespace velto::frontend {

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
