#pragma once

#include "ColumnTypes.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace velto::frontend {

class TGridTable;

// The tables that know each other by identifier (templates of sub-table columns are found
// here). Identifiers are unique within one registry.
class TTableRegistry {
 public:
  TTableRegistry() = default;
  TTableRegistry(const TTableRegistry&) = delete;
  TTableRegistry& operator=(const TTableRegistry&) = delete;

  TGridTable* Find(int identifier) const;
  int NextFreeIdentifier() const;
  std::size_t Count() const { return FTables.size(); }

 private:
  friend class TGridTable;
  std::vector<TGridTable*> FTables;
};

// Handle of one cell: forwards to its column's operation for its row.
class TData {
 public:
  TData(TColumn& column, int row) : FColumn(column), FRow(row) {}
  TGridTable* AsTable() const { return FColumn.GetTable(FRow); }
  double AsFloat() const { return FColumn.GetFloat(FRow); }
  int AsInteger() const { return FColumn.GetInt(FRow); }
  QString Text() const { return FColumn.GetText(FRow); }
  void SetFloat(double value) const { FColumn.SetFloat(FRow, value); }
  void SetInteger(int value) const { FColumn.SetInt(FRow, value); }
  void SetText(const QString& text) const { FColumn.SetText(FRow, text); }

 private:
  TColumn& FColumn;
  int FRow;
};

// A table of typed columns and rows, with a unit system, a change mark and, for a table owned
// by a row of another table, that row's number.
class TGridTable : public TColumnHost {
 public:
  // Registers the table under `identifier`, or the next free identifier when it is negative.
  explicit TGridTable(TTableRegistry& registry, int identifier = -1);
  ~TGridTable();
  TGridTable(const TGridTable&) = delete;
  TGridTable& operator=(const TGridTable&) = delete;

  TTableRegistry& Registry() const { return FRegistry; }
  int Identifier() const { return FIdentifier; }
  // Takes `identifier`; a table of the registry that held it gets this table's old one.
  void SetIdentifier(int identifier);

  QString Caption;
  QString Comments;
  QString TopLeft;
  int MaxRows = 0;  // 0: no limit
  // Called after every change of a cell value with the column index and the row.
  std::function<void(int, int)> OnCellChanged;
  // Called when the table is destroyed (a layer's table replaced after a new soil type), so that
  // an editor open on it closes instead of using it.
  std::function<void()> OnDestroyed;

  int MinRows() const { return FMinRows; }
  void SetMinRows(int rows);

  int RowCount() const override { return FRowCount; }
  void SetRowCount(int rows);
  void FillToMinimum();
  void AppendRowGroup();
  void InsertRowGroup(int row);
  void DeleteRowGroup(int row);

  int Units() const override { return FUnits; }
  void SetUnits(int units);

  bool IsModified() const;
  void SetModified(bool modified);

  int RowNumber() const { return FRowNumber; }
  void SetRowNumber(int rowNumber) { FRowNumber = rowNumber; }

  TData Cells(int column, int row) const;
  int ColumnCount() const override { return static_cast<int>(FColumns.size()); }
  TColumn& Column(int index) const override;
  int IndexOf(const TColumn& column) const override;
  int VisibleColumnCount() const;
  TColumn& VisibleColumn(int index) const;

  // Replaces the columns by those of a definition stream; raises ETableError on a bad stream.
  void ReadColumns(TColumnStream& stream);
  TColumnStream WriteColumns() const;
  // A new table with this table's properties and a clone of each column, holding its minimum
  // number of rows; it takes `units` and the row number of the row that owns it.
  std::unique_ptr<TGridTable> CreateFromTemplate(int units, int rowNumber) const;

  void CellChanged(int column, int row) override;

 private:
  void InsertRows(int at, int count);
  void DeleteRow(int row);

  TTableRegistry& FRegistry;
  int FIdentifier = 0;
  int FMinRows = 1;
  int FRowCount = 0;
  int FUnits = 1;
  int FRowNumber = 0;
  bool FModified = false;
  std::vector<std::unique_ptr<TColumn>> FColumns;
};

// Each row owns a table of its own, made from the template that the row's first-column choice
// selects (the first template when the first column is not a choice).
class TTableColumn : public TColumn {
 public:
  explicit TTableColumn(TGridTable& table);
  ~TTableColumn() override;
  int TypeCode() const override { return TableColumnCode; }
  void InsertRows(int at, int count) override;
  void DeleteRow(int row) override;
  TGridTable* GetTable(int row) const override;
  bool IsModified() const override;
  void ResetModified() override;
  void SetUnits(int units) override;
  bool UsesEditors() const override { return true; }
  void WriteDefinition(TColumnStream& stream) const override;
  void ReadDefinition(TColumnStream& stream) override;

  // Replaces the sub-table of `row` by a fresh table from the template at `templatePosition`.
  void ReplaceSubTable(int row, int templatePosition);
  // Pads or cuts the template list to `count` entries.
  void ResizeTemplates(int count);

  // Template list: table identifiers, -1 for an empty entry.
  std::vector<int> Templates;

 private:
  template <typename Self>
  static auto DefinitionFields(Self& self);
  std::unique_ptr<TGridTable> MakeSubTable(int row, int templatePosition) const;
  int TemplatePositionOfRow(int row) const;
  void Renumber(int fromRow);
  TGridTable& FOwner;
  std::vector<std::unique_ptr<TGridTable>> FCells;
};

}  // namespace velto::frontend
