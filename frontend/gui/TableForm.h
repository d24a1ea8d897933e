#pragma once

#include "ProjectHost.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace velto::frontend {

class TGridTable;
class TTableGrid;

// Texts of the table editor.
namespace TableFormMessages {
inline constexpr const char* RowOutOfRange = "Grid.Row not in valid range";
}

// The editor window of a grid table: the grid, the buttons that add, insert and delete row
// groups within the table's row limits, and the table's help text under them. While it is open
// the table's whole-number cells check their range; a sub-table button opens that row's table in
// an editor of its own. The window does not close while the cell being edited holds a refused
// entry, and closes by itself when its table is destroyed.
class TTableForm : public QWidget {
  Q_OBJECT

 public:
  TTableForm(TGridTable& table, TProjectHost& host, QWidget* parent = nullptr);
  ~TTableForm() override;

  // Caption, then the row number of the row that owns the table (for a layer's table).
  QString TitleText() const;
  // Enables and shows the row buttons for the present row count.
  void UpdateButtons();

  TTableGrid* Grid = nullptr;
  QPushButton* AddRow = nullptr;
  QPushButton* InsertRow = nullptr;
  QPushButton* DeleteRow = nullptr;
  QLabel* CommentsLabel = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void AddRowClick();
  void InsertRowClick();
  void DeleteRowClick();
  // Row of the current cell, or -1 (after telling the user) when no data row is current.
  int CurrentDataRow();
  // The table went away (its layer took another soil type): the window closes without it.
  void TableDestroyed();
  TGridTable& FTable;
  TProjectHost& FHost;
  bool FTableGone = false;
};

}  // namespace velto::frontend
