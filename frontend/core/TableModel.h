#pragma once

#include "Table.h"

#include <QAbstractTableModel>

namespace velto::frontend {

// Extra data roles of the grid-table model.
enum class TableRole : int {
  ChoiceItems = Qt::UserRole + 1,  // item texts of a choice column (QStringList)
};

// The visible columns and the rows of a grid table as a Qt item model, for the table editor and
// the dialogs' grids. Cells show and take the text of their column (expressions are evaluated,
// units are those of the table); a refused entry leaves the cell and sets LastError().
class TGridTableModel : public QAbstractTableModel {
 public:
  explicit TGridTableModel(TGridTable& table, QObject* parent = nullptr);
  ~TGridTableModel() override;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Rows go in and out by whole row groups, within the table's row limits.
  bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
  bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

  // To be called after the table's rows, units or column visibility changed outside the model.
  void Refresh();
  // Lets go of a table that is being destroyed: the model is empty from then on.
  void Detach();
  TGridTable& Table() const { return FTable; }
  const QString& LastError() const { return FLastError; }

 private:
  void CellChanged(int column, int row);
  TGridTable& FTable;
  bool FDetached = false;
  QString FLastError;
};

}  // namespace velto::frontend
