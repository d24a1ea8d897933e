#include "ColumnTypes.h"

#include "Expression.h"
#include "NumberText.h"
#include "Table.h"
#include "UnitTokens.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velto::frontend {
namespace {

const QString kFloatColumnMarker = QStringLiteral("FLOATCOLUMN2");
const QString kTableColumnMarker = QStringLiteral("FLEXCOLUMN2");

template <typename T>
void InsertValues(std::vector<T>& cells, int at, int count, const T& value) {
  cells.insert(cells.begin() + at, static_cast<std::size_t>(count), value);
}

template <typename Cells>
void EraseRow(Cells& cells, int row) {
  cells.erase(cells.begin() + row);
}

template <typename Cells>
void CheckRow(const Cells& cells, int row) {
  if (row < 0 || row >= static_cast<int>(cells.size())) {
    throw ETableError(QStringLiteral("Row %1 out of range 0..%2").arg(row).arg(static_cast<int>(cells.size()) - 1));
  }
}

// The nearest whole number (halves to even), kept within the range of a 32-bit integer.
int RoundedToInt(double value) {
  return static_cast<int>(std::clamp(std::nearbyint(value), double(std::numeric_limits<int>::min()),
                                     double(std::numeric_limits<int>::max())));
}

[[noreturn]] void WrongType() { throw ETableError(QLatin1String(CellMessages::WrongType)); }

}  // namespace

// ---- TColumn ----------------------------------------------------------------------------------

TGridTable* TColumn::GetTable(int) const { WrongType(); }
double TColumn::GetFloat(int) const { WrongType(); }
void TColumn::SetFloat(int, double) { WrongType(); }
int TColumn::GetInt(int) const { WrongType(); }
void TColumn::SetInt(int, int) { WrongType(); }
QString TColumn::GetText(int) const { return {}; }
void TColumn::SetText(int, const QString&) {}
void TColumn::SetUnits(int) {}
QStringList TColumn::CaptionLines(int) const { return Captions; }

int TColumn::Index() const { return FTable.IndexOf(*this); }

std::pair<int, int> TColumn::GroupOf(int row) const {
  if (!Grouped) return {row, row + 1};
  const int size = std::max(1, FTable.RowGroup);
  const int first = row / size * size;
  return {first, std::min(first + size, FTable.RowCount())};
}

void TColumn::Notify(int row) const { FTable.CellChanged(Index(), row); }

void TColumn::ReadCommon(TColumnStream& stream) {
  Captions = stream.Read<QStringList>();
  Visible = stream.Read<bool>();
  Grouped = stream.Read<bool>();
}

void TColumn::WriteDefinition(TColumnStream& stream) const {
  stream.Write(Captions);
  stream.Write(Visible);
  stream.Write(Grouped);
}

void TColumn::CopyCommonTo(TColumn& other) const {
  other.Captions = Captions;
  other.Visible = Visible;
  other.Grouped = Grouped;
}

double TColumn::EvaluateCellText(const QString& text) {
  double value = 0;
  try {
    value = static_cast<double>(EvaluateEntry(text));
  } catch (const EAssignError&) {
    if (text.trimmed().isEmpty()) throw EAssignError(QLatin1String(CellMessages::Blank));
    throw EAssignError(text + QLatin1String(CellMessages::NotANumber));
  }
  // A value beyond the range of a cell would be saved as a text that no reader accepts.
  if (!std::isfinite(value)) throw EAssignError(text + QLatin1String(CellMessages::NotANumber));
  return value;
}

// ---- TIntColumn -------------------------------------------------------------------------------

void TIntColumn::InsertRows(int at, int count) { InsertValues(FCells, at, count, Default); }
void TIntColumn::DeleteRow(int row) {
  CheckRow(FCells, row);
  EraseRow(FCells, row);
}

int TIntColumn::GetInt(int row) const {
  CheckRow(FCells, row);
  return FCells[static_cast<std::size_t>(row)];
}

void TIntColumn::SetInt(int row, int value) {
  CheckRow(FCells, row);
  const auto [first, last] = GroupOf(row);
  for (int r = first; r < last; ++r) {
    FCells[static_cast<std::size_t>(r)] = value;
    Notify(r);
  }
}

QString TIntColumn::GetText(int row) const { return QString::number(GetInt(row)); }

void TIntColumn::SetText(int row, const QString& text) {
  const double value = EvaluateCellText(text);
  if (Table().EditorOpen) {
    if (std::fabs(value - std::round(value)) > 1e-10) throw EAssignError(QLatin1String(CellMessages::NotAnInteger));
    if (value < Minimum || value > Maximum) {
      throw EAssignError(QString::fromLatin1(CellMessages::OutOfRange).arg(Minimum).arg(Maximum));
    }
  }
  SetInt(row, RoundedToInt(value));
}

void TIntColumn::ReadData(TColumnStream& stream) {
  Default = stream.Read<int>();
  Minimum = stream.Read<int>();
  Maximum = stream.Read<int>();
}

void TIntColumn::WriteDefinition(TColumnStream& stream) const {
  TColumn::WriteDefinition(stream);
  stream.Write(Default);
  stream.Write(Minimum);
  stream.Write(Maximum);
}

std::unique_ptr<TColumn> TIntColumn::Clone(TGridTable& table) const {
  auto column = std::make_unique<TIntColumn>(table);
  CopyCommonTo(*column);
  column->Default = Default;
  column->Minimum = Minimum;
  column->Maximum = Maximum;
  return column;
}

// ---- TEnumColumn ------------------------------------------------------------------------------

void TEnumColumn::InsertRows(int at, int count) { InsertValues(FCells, at, count, 1); }

void TEnumColumn::SetInt(int row, int value) {
  CheckRow(FCells, row);
  if (FCells[static_cast<std::size_t>(row)] == value) return;
  TIntColumn::SetInt(row, value);
}

void TEnumColumn::SetText(int row, const QString& text) {
  const double value = EvaluateCellText(text);
  if (std::fabs(value - std::round(value)) > 1e-10) throw EAssignError(QLatin1String(CellMessages::ChoiceNotInteger));
  SetInt(row, RoundedToInt(value));
}

void TEnumColumn::ReadData(TColumnStream& stream) { Items = stream.Read<QStringList>(); }

void TEnumColumn::WriteDefinition(TColumnStream& stream) const {
  TColumn::WriteDefinition(stream);
  stream.Write(Items);
}

std::unique_ptr<TColumn> TEnumColumn::Clone(TGridTable& table) const {
  auto column = std::make_unique<TEnumColumn>(table);
  CopyCommonTo(*column);
  column->Items = Items;
  return column;
}

// ---- TFloatColumn -----------------------------------------------------------------------------

TFloatColumn* TFloatColumn::Neighbour(int offset) const {
  const int index = Index() + offset;
  if (index < 0 || index >= Table().ColumnCount()) return nullptr;
  return dynamic_cast<TFloatColumn*>(&Table().Column(index));
}

void TFloatColumn::InsertRows(int at, int count) {
  const TFloatColumn* next = TopDepth ? Neighbour(+1) : nullptr;
  const TFloatColumn* previous = Neighbour(-1);
  if (previous != nullptr && !previous->TopDepth) previous = nullptr;
  InsertValues(FCells, at, count, Default);
  for (int r = at; r < at + count; ++r) {
    // A layer's top starts where the layer above ends, and its bottom where the next begins.
    if (next != nullptr && r >= 1 && r - 1 < static_cast<int>(next->FCells.size())) {
      FCells[static_cast<std::size_t>(r)] = next->FCells[static_cast<std::size_t>(r - 1)];
    } else if (previous != nullptr && r + 1 < static_cast<int>(previous->FCells.size())) {
      FCells[static_cast<std::size_t>(r)] = previous->FCells[static_cast<std::size_t>(r + 1)];
    }
  }
}

void TFloatColumn::DeleteRow(int row) {
  CheckRow(FCells, row);
  const TFloatColumn* next = TopDepth ? Neighbour(+1) : nullptr;
  const int rows = static_cast<int>(FCells.size());
  if (next != nullptr && row >= 1 && row + 1 < rows) {
    FCells[static_cast<std::size_t>(row + 1)] = next->FCells[static_cast<std::size_t>(row - 1)];
  }
  EraseRow(FCells, row);
}

double TFloatColumn::GetFloat(int row) const {
  CheckRow(FCells, row);
  return FCells[static_cast<std::size_t>(row)];
}

void TFloatColumn::SetFloat(int row, double value) {
  CheckRow(FCells, row);
  if (Grouped) {
    const auto [first, last] = GroupOf(row);
    for (int r = first; r < last; ++r) {
      FCells[static_cast<std::size_t>(r)] = value;
      Notify(r);
    }
    return;
  }
  FCells[static_cast<std::size_t>(row)] = value;
  Notify(row);
  // Keep layers contiguous: the top of a layer equals the bottom of the layer above.
  if (TFloatColumn* next = TopDepth ? Neighbour(+1) : nullptr; next != nullptr && row >= 1) {
    next->FCells[static_cast<std::size_t>(row - 1)] = value;
    next->Notify(row - 1);
  }
  if (TFloatColumn* previous = Neighbour(-1);
      previous != nullptr && previous->TopDepth && row + 1 < static_cast<int>(previous->FCells.size())) {
    previous->FCells[static_cast<std::size_t>(row + 1)] = value;
    previous->Notify(row + 1);
  }
}

QString TFloatColumn::GetText(int row) const { return FormatGeneral(GetFloat(row), 8); }

void TFloatColumn::SetText(int row, const QString& text) { SetFloat(row, EvaluateCellText(text)); }

void TFloatColumn::SetUnits(int units) {
  if (units == Table().Units() || UnitToken.isEmpty()) return;
  const double toEnglish = SiToEnglishFactor(UnitToken);
  const double factor = units == English ? toEnglish : 1.0 / toEnglish;
  for (std::size_t r = 0; r < FCells.size(); ++r) {
    FCells[r] *= factor;
    Notify(static_cast<int>(r));
  }
}

QStringList TFloatColumn::CaptionLines(int units) const {
  QStringList lines = Captions;
  if (UnitToken.isEmpty() || lines.isEmpty()) return lines;
  lines.last() = QStringLiteral("%1 (%2)  ").arg(lines.last(), TableUnitText(UnitToken, units));
  return lines;
}

void TFloatColumn::ReadData(TColumnStream& stream) {
  TopDepth = stream.Read<bool>();
  if (stream.ReadMarker(kFloatColumnMarker)) {
    UnitToken = stream.Read<QString>();
    Default = stream.Read<double>();
  } else {
    UnitToken = stream.Read<QString>();
    Default = 0.0;
  }
}

void TFloatColumn::WriteDefinition(TColumnStream& stream) const {
  TColumn::WriteDefinition(stream);
  stream.Write(TopDepth);
  stream.Write(kFloatColumnMarker);
  stream.Write(UnitToken);
  stream.Write(Default);
}

std::unique_ptr<TColumn> TFloatColumn::Clone(TGridTable& table) const {
  auto column = std::make_unique<TFloatColumn>(table);
  CopyCommonTo(*column);
  column->TopDepth = TopDepth;
  column->UnitToken = UnitToken;
  column->Default = Default;
  return column;
}

// ---- TStringColumn ----------------------------------------------------------------------------

void TStringColumn::InsertRows(int at, int count) { InsertValues(FCells, at, count, Default); }
void TStringColumn::DeleteRow(int row) {
  CheckRow(FCells, row);
  EraseRow(FCells, row);
}

QString TStringColumn::GetText(int row) const {
  CheckRow(FCells, row);
  return FCells[static_cast<std::size_t>(row)];
}

void TStringColumn::SetText(int row, const QString& text) {
  CheckRow(FCells, row);
  FCells[static_cast<std::size_t>(row)] = text;
  Notify(row);
}

void TStringColumn::ReadData(TColumnStream& stream) {
  Default = stream.Read<QString>();
  WidthInches = stream.Read<double>();
}

void TStringColumn::WriteDefinition(TColumnStream& stream) const {
  TColumn::WriteDefinition(stream);
  stream.Write(Default);
  stream.Write(WidthInches);
}

std::unique_ptr<TColumn> TStringColumn::Clone(TGridTable& table) const {
  auto column = std::make_unique<TStringColumn>(table);
  CopyCommonTo(*column);
  column->Default = Default;
  column->WidthInches = WidthInches;
  return column;
}

// ---- TTableColumn -----------------------------------------------------------------------------

TTableColumn::TTableColumn(TGridTable& table) : TColumn(table) {}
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
      inList ? Table().Registry().Find(Templates[static_cast<std::size_t>(templatePosition)]) : nullptr;
  if (source == nullptr) return nullptr;  // an empty template entry gives an empty cell
  return source->CreateFromTemplate(Table().Units(), row + 1);
}

void TTableColumn::InsertRows(int at, int count) {
  for (int r = at; r < at + count; ++r) {
    FCells.insert(FCells.begin() + r, MakeSubTable(r, TemplatePositionOfRow(r)));
  }
  Renumber(at + count);
}

void TTableColumn::DeleteRow(int row) {
  CheckRow(FCells, row);
  EraseRow(FCells, row);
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

void TTableColumn::ReadData(TColumnStream& stream, const TColumn* firstColumn) {
  if (stream.ReadMarker(kTableColumnMarker)) {
    Templates = stream.Read<std::vector<int>>();
    return;
  }
  // The older form names one template: the template of every choice, or the only one.
  const int identifier = stream.Read<int>();
  const auto* choices = dynamic_cast<const TEnumColumn*>(firstColumn);
  Templates.assign(choices != nullptr ? static_cast<std::size_t>(choices->Items.size()) : 1U, identifier);
}

void TTableColumn::WriteDefinition(TColumnStream& stream) const {
  TColumn::WriteDefinition(stream);
  stream.Write(kTableColumnMarker);
  stream.Write(Templates);
}

std::unique_ptr<TColumn> TTableColumn::Clone(TGridTable& table) const {
  auto column = std::make_unique<TTableColumn>(table);
  CopyCommonTo(*column);
  column->Templates = Templates;
  return column;
}

// ---- class registry ---------------------------------------------------------------------------

std::unique_ptr<TColumn> CreateColumnFromStream(int code, TGridTable& table, TColumnStream& stream) {
  const TColumn* first = table.ColumnCount() > 0 ? &table.Column(0) : nullptr;
  switch (code) {
    case EnumColumnCode: {
      auto column = std::make_unique<TEnumColumn>(table);
      column->ReadCommon(stream);
      column->ReadData(stream);
      return column;
    }
    case IntColumnCode: {
      auto column = std::make_unique<TIntColumn>(table);
      column->ReadCommon(stream);
      column->TIntColumn::ReadData(stream);
      return column;
    }
    case FloatColumnCode: {
      auto column = std::make_unique<TFloatColumn>(table);
      column->ReadCommon(stream);
      column->ReadData(stream);
      return column;
    }
    case TableColumnCode: {
      auto column = std::make_unique<TTableColumn>(table);
      column->ReadCommon(stream);
      column->ReadData(stream, first);
      return column;
    }
    case StringColumnCode: {
      auto column = std::make_unique<TStringColumn>(table);
      column->ReadCommon(stream);
      column->ReadData(stream);
      return column;
    }
    default: throw ETableError(QStringLiteral("Error Column Class not defined"));
  }
}

}  // namespace velto::frontend
