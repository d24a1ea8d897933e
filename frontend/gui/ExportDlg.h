#pragma once

#include <QDialog>
#include <array>

class QListWidget;
class QPushButton;

namespace velto::frontend {

namespace ExportText {
inline const QString kTitle = QStringLiteral("Export to Excel");
inline const QString kAvailablePlots = QStringLiteral("Available Plots");
inline const QString kSelectAll = QStringLiteral("Select All");
inline const QString kUnselectAll = QStringLiteral("Unselect All");
inline const QString kGenerate = QStringLiteral("Generate Excel File");
inline const QString kClose = QStringLiteral("Close Window");
inline const QString kNoteWrite = QStringLiteral("The workbook is written to the file you name.");
inline const QString kNoteWait = QStringLiteral("Please wait until all the data has been exported.");
inline const QString kNoteOpen = QStringLiteral("It then opens in your spreadsheet program, if you wish.");
inline const QString kWorkbookFilter = QStringLiteral("Excel workbook (*.xlsx)");
inline const QString kCompleted = QStringLiteral("Export to Excel Completed\r%1\rOpen the workbook now?");
}  // namespace ExportText

class TGraphPlot;
class TProjectHost;
class TResultGraphs;

// "Export to Excel": picks result graphs and writes them into a spreadsheet workbook (a legend
// sheet with links, a data sheet and a chart sheet per graph), then offers to open it.
class TDlgExport : public QDialog {
  Q_OBJECT
 public:
  // `enabled`: which of the ten graphs the Graphics menu offers.
  TDlgExport(TResultGraphs& graphs, TProjectHost& host, const std::array<bool, 10>& enabled, QWidget* parent = nullptr);

  QListWidget* CheckListBoxPlots() const { return FList; }
  QPushButton* GenerateButton() const { return FGenerate; }
  int GetNPlots() const;
  // Check, respectively uncheck, every enabled item.
  void Button1Click();
  void Button2Click();
  // Asks for the workbook's name and writes it.
  void Button3Click();
  // Writes the checked graphs into `fileName`; shows a message naming the file when it fails.
  // Returns true when the workbook was written.
  bool Generate(const QString& fileName);

 private:
  void FormActivate(const std::array<bool, 10>& enabled);
  void CheckGenerateBtn();

  TResultGraphs& FGraphs;
  TProjectHost& FHost;
  QListWidget* FList;
  QPushButton* FGenerate;
};

}  // namespace velto::frontend
