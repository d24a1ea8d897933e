#include "Table.h"

#include <algorithm>

namespace velto::frontend {
namespace {

const TColumnMarker kTableColumnMarker{QStringLiteral("FLEXCOLUMN2")};

// A new, empty column of the class with type `code`.
std::unique_ptr<TColumn> NewColumn(int code, TGridTable& table) {
  if (code == TableColumnCode) return std::make_unique<TTableColumn>(table);
  if (auto column = NewValueColumn(code, table)) return column;
  throw ETableError(QStringLiteral("Error Column Class not defined"));
}

}  // namespace

// ---- TTableRegistry ---------------------------------------------------------------------------

TGridTable* TTableRegistry::Find(int identifier) const {
  const auto found = std::find_if(FTables.begin(), FTables.end(),
                                  [identifier](const TGridTable* table) { return table->Identifier() == identifier; });
  return found == FTables.end() ? nullptr : *found;
}

int TTableRegistry::NextFreeIdentifier() const {
  int highest = -1;
  for (const TGridTable* table : FTables) highest = std::max(highest, table->Identifier());
  return highest + 1;
}

// ---- TGridTable -------------------------------------------------------------------------------

TGridTable::TGridTable(TTableRegistry& registry, int identifier) : FRegistry(registry) {
  FIdentifier = registry.NextFreeIdentifier();
  registry.FTables.push_back(this);
  if (identifier >= 0) SetIdentifier(identifier);
}

TGridTable::~TGridTable() {
  if (OnDestroyed) OnDestroyed();
  FColumns.clear();  // sub-tables leave the registry before this table does
  auto& tables = FRegistry.FTables;
  tables.erase(std::remove(tables.begin(), tables.end(), this), tables.end());
}

void TGridTable::SetIdentifier(int identifier) {
  if (TGridTable* holder = FRegistry.Find(identifier); holder != nullptr && holder != this) {
    holder->FIdentifier = FIdentifier;
  }
  FIdentifier = identifier;
}

void TGridTable::SetMinRows(int rows) {
  if (rows <= 0) throw ETableError(QStringLiteral("Value must be greater than 0"));
  FMinRows = rows;
}

void TGridTable::InsertRows(int at, int count) {
  FRowCount += count;
  for (const auto& column : FColumns) column->InsertRows(at, count);
}

void TGridTable::DeleteRow(int row) {
  for (const auto& column : FColumns) column->DeleteRow(row);
  --FRowCount;
}

void TGridTable::SetRowCount(int rows) {
  rows = std::max(0, rows);
  while (FRowCount > rows) DeleteRow(FRowCount - 1);
  if (rows > FRowCount) InsertRows(FRowCount, rows - FRowCount);
}

void TGridTable::FillToMinimum() {
  if (FRowCount < FMinRows) SetRowCount(FMinRows);
}

void TGridTable::AppendRowGroup() { InsertRows(FRowCount, std::max(1, RowGroup)); }

void TGridTable::InsertRowGroup(int row) {
  const int group = std::max(1, RowGroup);
  InsertRows(std::clamp(row / group * group, 0, FRowCount), group);
}

void TGridTable::DeleteRowGroup(int row) {
  const int group = std::max(1, RowGroup);
  const int first = row / group * group;
  for (int i = 0; i < group && first < FRowCount; ++i) DeleteRow(first);
}

void TGridTable::SetUnits(int units) {
  if (units == FUnits) return;
  for (const auto& column : FColumns) column->SetUnits(units);
  FUnits = units;
}

bool TGridTable::IsModified() const {
  return FModified ||
         std::any_of(FColumns.begin(), FColumns.end(), [](const auto& column) { return column->IsModified(); });
}

void TGridTable::SetModified(bool modified) {
  FModified = modified;
  if (!modified) {
    for (const auto& column : FColumns) column->ResetModified();
  }
}

TColumn& TGridTable::Column(int index) const {
  if (index < 0 || index >= ColumnCount()) throw ETableError(QStringLiteral("Index out of bounds"));
  return *FColumns[static_cast<std::size_t>(index)];
}

int TGridTable::IndexOf(const TColumn& column) const {
  for (std::size_t i = 0; i < FColumns.size(); ++i) {
    if (FColumns[i].get() == &column) return static_cast<int>(i);
  }
  return -1;
}

TData TGridTable::Cells(int column, int row) const { return TData(Column(column), row); }

int TGridTable::VisibleColumnCount() const {
  return static_cast<int>(
      std::count_if(FColumns.begin(), FColumns.end(), [](const auto& column) { return column->Visible; }));
}

TColumn& TGridTable::VisibleColumn(int index) const {
  int seen = 0;
  for (const auto& column : FColumns) {
    if (column->Visible && seen++ == index) return *column;
  }
  throw ETableError(QStringLiteral("Index out of bounds"));
}

void TGridTable::CellChanged(int column, int row) {
  FModified = true;
  // A new soil type (or any first-column choice) brings a fresh property table of that type.
  if (column == 0 && !FColumns.empty() && FColumns[0]->TypeCode() == EnumColumnCode) {
    for (const auto& candidate : FColumns) {
      if (auto* tables = dynamic_cast<TTableColumn*>(candidate.get())) {
        tables->ReplaceSubTable(row, FColumns[0]->GetInt(row) - 1);
        break;
      }
    }
  }
  if (OnCellChanged) OnCellChanged(column, row);
}

void TGridTable::ReadColumns(TColumnStream& stream) {
  SetRowCount(0);
  FColumns.clear();
  if (!stream.NextIs<int>()) throw ETableError(QStringLiteral("Error reading column count"));
  const int count = stream.Read<int>();
  for (int i = 0; i < count; ++i) {
    try {
      auto column = NewColumn(stream.Read<int>(), *this);
      column->ReadDefinition(stream);
      FColumns.push_back(std::move(column));
    } catch (const ETableError& error) {
      throw ETableError(
          QStringLiteral("Error occured when creating column %1: %2").arg(i).arg(QString::fromUtf8(error.what())));
    }
    // Template lists follow the number of choices of the first column.
    const auto* choices = dynamic_cast<const TEnumColumn*>(FColumns.front().get());
    const int templateCount = choices != nullptr ? static_cast<int>(choices->Items.size()) : 1;
    for (const auto& column : FColumns) {
      if (auto* tables = dynamic_cast<TTableColumn*>(column.get())) tables->ResizeTemplates(templateCount);
    }
  }
}

TColumnStream TGridTable::WriteColumns() const {
  TColumnStream stream;
  stream.Write(ColumnCount());
  for (const auto& column : FColumns) {
    stream.Write(column->TypeCode());
    column->WriteDefinition(stream);
  }
  return stream;
}

std::unique_ptr<TGridTable> TGridTable::CreateFromTemplate(int units, int rowNumber) const {
  auto table = std::make_unique<TGridTable>(FRegistry);
  table->Caption = Caption;
  table->Comments = Comments;
  table->TopLeft = TopLeft;
  table->FMinRows = FMinRows;
  table->MaxRows = MaxRows;
  table->RowGroup = RowGroup;
  table->FUnits = units;
  table->FRowNumber = rowNumber;
  // The new table's columns are read from this table's definition: same definition, no values.
  TColumnStream definition = WriteColumns();
  table->ReadColumns(definition);
  table->SetRowCount(FMinRows);
  table->FModified = false;
  return table;
}

// ---- TTableColumn -----------------------------------------------------------------------------

TTableColumn::TTableColumn(TGridTable& table) : TColumn(table), FOwner(table) {}
TTableColumn::~TTableColumn() = default;

int TTableColumn::TemplatePositionOfRow(int row) const {
  if (Table().ColumnCount() == 0) return 0;
  const TColumn& first = Table().Column(0);
  if (first.TypeCode() != EnumColumnCode || row >= Table().RowCount()) return 0;
  return first.GetInt(row) - 1;
}

std::unique_ptr<TGridTable> TTableColumn::MakeSubTable(int row, int templatePosition) const {
  const bool inList = templatePosition >= 0 && templatePosition < static_cast<int>(Templates.size());
  const TGridTable* source =
      inList ? FOwner.Registry().Find(Templates[static_cast<std::size_t>(templatePosition)]) : nullptr;
  if (source == nullptr) return nullptr;  // an empty template entry gives an empty cell
  return source->CreateFromTemplate(FOwner.Units(), row + 1);
}

void TTableColumn::InsertRows(int at, int count) {
  for (int r = at; r < at + count; ++r) {
    FCells.insert(FCells.begin() + r, MakeSubTable(r, TemplatePositionOfRow(r)));
  }
  Renumber(at + count);
}

void TTableColumn::DeleteRow(int row) {
  CheckRow(FCells, row);
  FCells.erase(FCells.begin() + row);
  Renumber(row);
}

void TTableColumn::Renumber(int fromRow) {
  for (std::size_t r = static_cast<std::size_t>(std::max(0, fromRow)); r < FCells.size(); ++r) {
    if (FCells[r]) FCells[r]->SetRowNumber(static_cast<int>(r) + 1);
  }
}

TGridTable* TTableColumn::GetTable(int row) const {
  CheckRow(FCells, row);
  return FCells[static_cast<std::size_t>(row)].get();
}

void TTableColumn::ReplaceSubTable(int row, int templatePosition) {
  CheckRow(FCells, row);
  FCells[static_cast<std::size_t>(row)] = MakeSubTable(row, templatePosition);
}

bool TTableColumn::IsModified() const {
  for (const auto& table : FCells) {
    if (table && table->IsModified()) return true;
  }
  return false;
}

void TTableColumn::ResetModified() {
  for (const auto& table : FCells) {
    if (table) table->SetModified(false);
  }
}

void TTableColumn::SetUnits(int units) {
  for (const auto& table : FCells) {
    if (table) table->SetUnits(units);
  }
}

void TTableColumn::ResizeTemplates(int count) { Templates.resize(static_cast<std::size_t>(std::max(0, count)), -1); }

template <typename Self>
auto TTableColumn::DefinitionFields(Self& self) {
  return std::tie(kTableColumnMarker, self.Templates);
}

void TTableColumn::WriteDefinition(TColumnStream& stream) const {
  TColumn::WriteDefinition(stream);
  WriteFields(stream, DefinitionFields(*this));
}

void TTableColumn::ReadDefinition(TColumnStream& stream) {
  TColumn::ReadDefinition(stream);
  if (ReadFields(stream, DefinitionFields(*this))) return;
  // The older form names one template: the template of every choice, or the only one.
  const int identifier = stream.Read<int>();
  const auto* choices = FOwner.ColumnCount() > 0 ? dynamic_cast<const TEnumColumn*>(&FOwner.Column(0)) : nullptr;
  Templates.assign(choices != nullptr ? static_cast<std::size_t>(choices->Items.size()) : 1U, identifier);
}

}  // namespace velto::frontend
