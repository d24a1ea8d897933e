#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QListWidget;

namespace velto::frontend {

namespace LineNamesText {
inline const QString kTitle = QStringLiteral("Legend");
inline const QString kSelectLine = QStringLiteral("Select line to modify:");
inline const QString kNewLegend = QStringLiteral("Type new legend below:");
inline const QString kOk = QStringLiteral("&OK");
inline const QString kCancel = QStringLiteral("&Cancel");
inline const QString kNameNeeded = QStringLiteral("The line must have a name!");
}  // namespace LineNamesText

class TGraphPlot;

// "Legend": renames the curves of a graph. The names take effect on OK.
class TfrmLineNames : public QDialog {
  Q_OBJECT
 public:
  TfrmLineNames(const TGraphPlot& graph, QWidget* parent = nullptr);
  // The names of every curve as edited.
  QStringList Names() const { return FNames; }
  QListWidget* List() const { return FList; }
  QLineEdit* Edit() const { return FEdit; }
  // Stores the edited text into the selected entry; an empty text is refused with a message.
  void StoreEdit();

 private:
  void ShowSelected();

  const TGraphPlot& FGraph;
  QStringList FNames;
  QListWidget* FList;
  QLineEdit* FEdit;
};

}  // namespace velto::frontend
