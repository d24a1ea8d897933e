#pragma once

#include "CptRecord.h"
#include "DataDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::frontend {

class TDataEdit;

namespace CptDialogMessages {
inline constexpr const char* StressFactor = "The unit conversion factor for stress, Ua, must be greater than zero.";
}

// "Data of Cone Penetration Test": names the user's CPT record, describes its layout (header
// lines, data lines, columns, stress factor Ua) or marks it a plain table with a header line,
// reads it into the project's CPT points and shows the cone resistance, or the SPT blow count or
// undrained shear strength derived from it, as a graph.
class TDlgInputMotion : public TDataDialog {
  Q_OBJECT

 public:
  explicit TDlgInputMotion(TProjectHost& host, QWidget* parent = nullptr);
  void ReadProject() override;
  void WriteProject() override;

  // Reads the named record into the graph of the profile (the cone resistance becomes the
  // project's CPT points) and shows the graph. A missing or unreadable file shows its message
  // when `reportErrors` is set, changes nothing and returns false.
  bool ReadRecord(CptProfile profile, bool reportErrors = true);

  QLineEdit* EdtWord = nullptr;
  QPushButton* BtnBrowse = nullptr;
  QPushButton* Button1 = nullptr;  // Edit File
  QCheckBox* PlainTable = nullptr;
  TDataEdit* DataEdit1 = nullptr;       // data lines
  TDataEdit* DataEdit4 = nullptr;       // header lines
  TDataEdit* DataEdit5 = nullptr;       // columns
  TDataEdit* DataEdit6 = nullptr;       // stress factor Ua
  QPushButton* Image1 = nullptr;        // Qc versus depth
  QPushButton* SpeedButton1 = nullptr;  // converted SPT
  QPushButton* SpeedButton2 = nullptr;  // converted Su
  QLabel* PointCount = nullptr;

 private:
  void BrowseClick();
  void FileNameChanged();
  void ShowPointCount();
  void EnableLayoutFields();
  std::vector<TCptPoint> ReadPoints(const QString& fileName);
};

}  // namespace velto::frontend
