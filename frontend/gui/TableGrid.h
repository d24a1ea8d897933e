#pragma once

#include <QPersistentModelIndex>
#include <QTableView>

class QLabel;

namespace velto::frontend {

class TGridTable;
class TGridTableModel;
class TTableGridDelegate;

// The grid of a grid table: one row per table row, headed by the column captions, with the row
// numbers (by row group) on the left under the table's top-left text. Choice cells edit through
// a drop-down list of their items, sub-table cells are buttons, all other cells take typed text
// (numbers may be expressions). A refused entry shows its message, the cell keeps its last good
// value and stays current. Enter moves down the column, from its last row to the top of the
// next column, and from the last column back to the first.
class TTableGrid : public QTableView {
  Q_OBJECT

 public:
  explicit TTableGrid(TGridTable& table, QWidget* parent = nullptr);

  TGridTableModel& Model() const { return *FModel; }
  TGridTable& Table() const;
  // Commits the cell being edited, if any; false when its entry was refused.
  bool CommitEdit();
  // Sets each column to the width of its widest caption line plus two blanks, at least half an
  // inch for numbers, an inch and a half for choices and two inches for sub-table buttons.
  void FitColumns();
  // Size that shows every column and at most `rows` data rows.
  QSize SizeForRows(int rows) const;
  // Every column and at most ten data rows; more rows scroll.
  QSize sizeHint() const override;
  // Moves the current cell as Enter does.
  void MoveToNextCell();

 signals:
  // The button of a sub-table cell was pressed (row, visible column).
  void SubTableClicked(int row, int column);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void updateGeometries() override;

 private:
  TGridTableModel* FModel;
  TTableGridDelegate* FDelegate;
  QLabel* FTopLeft;
  bool FLastCommitRefused = false;
};

}  // namespace velto::frontend
