#include "TableModel.h"

#include "Expression.h"

namespace velto::frontend {

TGridTableModel::TGridTableModel(TGridTable& table, QObject* parent) : QAbstractTableModel(parent), FTable(table) {
  FTable.OnCellChanged = [this](int column, int row) { CellChanged(column, row); };
}

TGridTableModel::~TGridTableModel() {
  if (!FDetached) FTable.OnCellChanged = nullptr;
}

int TGridTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || FDetached ? 0 : FTable.RowCount();
}

int TGridTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || FDetached ? 0 : FTable.VisibleColumnCount();
}

QVariant TGridTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const TColumn& column = FTable.VisibleColumn(index.column());
  const int row = index.row();
  if (role == static_cast<int>(TableRole::ChoiceItems)) {
    const auto* choice = dynamic_cast<const TEnumColumn*>(&column);
    return choice != nullptr ? QVariant(choice->Items) : QVariant();
  }
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  if (column.TypeCode() == TableColumnCode) {
    // The button of a sub-table cell: row number and the sub-table's caption.
    const TGridTable* subTable = column.GetTable(row);
    return subTable != nullptr ? QStringLiteral("%1: %2").arg(row + 1).arg(subTable->Caption) : QString();
  }
  return column.GetText(row);
}

bool TGridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || FDetached || role != Qt::EditRole) return false;
  TColumn& column = FTable.VisibleColumn(index.column());
  if (column.TypeCode() == TableColumnCode) return false;
  try {
    column.SetText(index.row(), value.toString());
  } catch (const EAssignError& error) {
    FLastError = error.Message();
    return false;
  }
  FLastError.clear();
  return true;
}

QVariant TGridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || FDetached) return {};
  if (orientation == Qt::Vertical) return section / std::max(1, FTable.RowGroup) + 1;
  if (section < 0 || section >= FTable.VisibleColumnCount()) return {};
  return FTable.VisibleColumn(section).CaptionLines(FTable.Units()).join(QLatin1Char('\n'));
}

Qt::ItemFlags TGridTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  return FTable.VisibleColumn(index.column()).TypeCode() == TableColumnCode ? base : base | Qt::ItemIsEditable;
}

bool TGridTableModel::insertRows(int row, int count, const QModelIndex& parent) {
  if (FDetached) return false;
  const int group = std::max(1, FTable.RowGroup);
  if (parent.isValid() || count <= 0 || count % group != 0 || row < 0 || row > FTable.RowCount()) return false;
  if (FTable.MaxRows > 0 && FTable.RowCount() + count > FTable.MaxRows) return false;
  const int first = row / group * group;
  beginInsertRows({}, first, first + count - 1);
  for (int inserted = 0; inserted < count; inserted += group) {
    if (first == FTable.RowCount()) {
      FTable.AppendRowGroup();
    } else {
      FTable.InsertRowGroup(first);
    }
  }
  endInsertRows();
  FTable.SetModified(true);
  return true;
}

bool TGridTableModel::removeRows(int row, int count, const QModelIndex& parent) {
  if (FDetached) return false;
  const int group = std::max(1, FTable.RowGroup);
  if (parent.isValid() || count <= 0 || count % group != 0 || row < 0 || row + count > FTable.RowCount()) return false;
  if (FTable.RowCount() - count < FTable.MinRows()) return false;
  const int first = row / group * group;
  beginRemoveRows({}, first, first + count - 1);
  for (int removed = 0; removed < count; removed += group) FTable.DeleteRowGroup(first);
  endRemoveRows();
  FTable.SetModified(true);
  return true;
}

void TGridTableModel::Refresh() {
  beginResetModel();
  endResetModel();
}

void TGridTableModel::Detach() {
  beginResetModel();
  FDetached = true;
  endResetModel();
}

void TGridTableModel::CellChanged(int column, int row) {
  // A new choice in the first column also replaces the row's sub-table: the whole row changes.
  if (column == 0) {
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    return;
  }
  const TColumn& changed = FTable.Column(column);
  if (!changed.Visible) return;
  for (int visible = 0; visible < FTable.VisibleColumnCount(); ++visible) {
    if (&FTable.VisibleColumn(visible) == &changed) emit dataChanged(index(row, visible), index(row, visible));
  }
}

}  // namespace velto::frontend
