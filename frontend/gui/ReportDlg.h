#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace velto::frontend {

namespace ReportDialogText {
inline const QString kTitle = QStringLiteral("Calculation Report (PDF)");
inline const QString kBrowse = QStringLiteral("&Browse...");
inline const QString kOptional = QStringLiteral("optional");
inline const QString kOpenWhenDone = QStringLiteral("&Open when done");
inline const QString kFileName = QStringLiteral("&File name:");
inline const QString kTarget = QStringLiteral("&Target capacity (%1):");
inline const QString kKips = QStringLiteral("kips");
inline const QString kKilonewtons = QStringLiteral("kN");
inline const QString kSaveTitle = QStringLiteral("Calculation Report");
inline const QString kPdfFilter = QStringLiteral("PDF document (*.pdf)");
inline const QString kTargetNotNumber = QStringLiteral("The target capacity \"%1\" is not a number above 0.");
inline const QString kNoFileName = QStringLiteral("Give the name of the PDF file.");
}  // namespace ReportDialogText

class TProgramData;
class TResultGraphs;

// "Calculation Report (PDF)": asks for the PDF file, an optional target capacity and whether to
// open the document when it is written, then writes the report of the run project.
class TDlgReport : public QDialog {
  Q_OBJECT
 public:
  TDlgReport(const TProgramData& project, const TResultGraphs& graphs, QWidget* parent = nullptr);

  QLineEdit* FileEdit() const { return FFile; }
  QLineEdit* TargetEdit() const { return FTarget; }
  QCheckBox* OpenWhenDone() const { return FOpen; }
  // Writes the report with the dialog's values; a message names what went wrong. Returns true
  // when the PDF was written (and, when ticked, handed to the desktop's viewer).
  bool Generate();

 private:
  void BrowseClick();

  const TProgramData& FProject;
  const TResultGraphs& FGraphs;
  QLineEdit* FFile;
  QLineEdit* FTarget;
  QCheckBox* FOpen;
};

}  // namespace velto::frontend
