#include "ColumnTypes.h"

#include "Expression.h"
#include "NumberText.h"
#include "UnitTokens.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velto::frontend {
namespace {

const TColumnMarker kFloatColumnMarker{QStringLiteral("FLOATCOLUMN2")};

template <typename T>
void InsertValues(std::vector<T>& cells, int at, int count, const T& value) {
  cells.insert(cells.begin() + at, static_cast<std::size_t>(count), value);
}

template <typename Cells>
void EraseRow(Cells& cells, int row) {
  cells.erase(cells.begin() + row);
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

template <typename Self>
auto TColumn::DefinitionFields(Self& self) {
  return std::tie(self.Captions, self.Visible, self.Grouped);
}

void TColumn::WriteDefinition(TColumnStream& stream) const { WriteFields(stream, DefinitionFields(*this)); }
void TColumn::ReadDefinition(TColumnStream& stream) { ReadFields(stream, DefinitionFields(*this)); }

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

template <typename Self>
auto TIntColumn::DefinitionFields(Self& self) {
  return std::tie(self.Default, self.Minimum, self.Maximum);
}

void TIntColumn::WriteDefinition(TColumnStream& stream) const {
  TColumn::WriteDefinition(stream);
  WriteFields(stream, DefinitionFields(*this));
}

void TIntColumn::ReadDefinition(TColumnStream& stream) {
  TColumn::ReadDefinition(stream);
  ReadFields(stream, DefinitionFields(*this));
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

// A choice column keeps no default or range of its own in the definition.
template <typename Self>
auto TEnumColumn::DefinitionFields(Self& self) {
  return std::tie(self.Items);
}

void TEnumColumn::WriteDefinition(TColumnStream& stream) const {
  TColumn::WriteDefinition(stream);
  WriteFields(stream, DefinitionFields(*this));
}

void TEnumColumn::ReadDefinition(TColumnStream& stream) {
  TColumn::ReadDefinition(stream);
  ReadFields(stream, DefinitionFields(*this));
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

template <typename Self>
auto TFloatColumn::DefinitionFields(Self& self) {
  return std::tie(self.TopDepth, kFloatColumnMarker, self.UnitToken, self.Default);
}

void TFloatColumn::WriteDefinition(TColumnStream& stream) const {
  TColumn::WriteDefinition(stream);
  WriteFields(stream, DefinitionFields(*this));
}

void TFloatColumn::ReadDefinition(TColumnStream& stream) {
  TColumn::ReadDefinition(stream);
  if (ReadFields(stream, DefinitionFields(*this))) return;
  // The older form has no default: the unit token follows the top-depth flag.
  UnitToken = stream.Read<QString>();
  Default = 0.0;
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

template <typename Self>
auto TStringColumn::DefinitionFields(Self& self) {
  return std::tie(self.Default, self.WidthInches);
}

void TStringColumn::WriteDefinition(TColumnStream& stream) const {
  TColumn::WriteDefinition(stream);
  WriteFields(stream, DefinitionFields(*this));
}

void TStringColumn::ReadDefinition(TColumnStream& stream) {
  TColumn::ReadDefinition(stream);
  ReadFields(stream, DefinitionFields(*this));
}

// ---- value column classes ----------------------------------------------------------------------

std::unique_ptr<TColumn> NewValueColumn(int code, TColumnHost& table) {
  switch (code) {
    case EnumColumnCode: return std::make_unique<TEnumColumn>(table);
    case IntColumnCode: return std::make_unique<TIntColumn>(table);
    case FloatColumnCode: return std::make_unique<TFloatColumn>(table);
    case StringColumnCode: return std::make_unique<TStringColumn>(table);
    default: return nullptr;
  }
}

}  // namespace velto::frontend
