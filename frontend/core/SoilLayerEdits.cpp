#include "SoilLayerEdits.h"

#include "MethodChoice.h"
#include "ProjectTables.h"

#include <numeric>
#include <vector>

namespace velto::frontend {
namespace {

// A value of a property table carried into a table of another soil type.
struct CarriedValue {
  int fromColumn;
  int toColumn;
};

// The columns carried from one soil type to another, as pairs (column in the old table, column
// in the new one).
std::vector<CarriedValue> CarriedColumns(int from, int to, bool withUserValues) {
  std::vector<CarriedValue> carried;
  auto both = [&](int fromColumn, int toColumn) { carried.push_back({fromColumn, toColumn}); };
  // Unit weight and the user-specified columns sit in the same places in every soil type.
  both(SandColumn::UnitWeight, SandColumn::UnitWeight);
  if (withUserValues) {
    both(SandColumn::UserSkinFriction, SandColumn::UserSkinFriction);
    both(SandColumn::UserEndBearing, SandColumn::UserEndBearing);
  }
  const bool granular = (from == Sand && to == Silt) || (from == Silt && to == Sand);
  if (granular) {
    both(SandColumn::FrictionAngle, SiltColumn::FrictionAngle);
    both(SandColumn::BlowCount, SiltColumn::BlowCount);
    both(SandColumn::Ko, SiltColumn::Ko);
  }
  if (from == Clay && to == Silt) both(ClayColumn::Undrained, SiltColumn::Undrained);
  if (from == Silt && to == Clay) both(SiltColumn::Undrained, ClayColumn::Undrained);
  return carried;
}

// Blow counts and the adhesion method are integer columns; every other property is real.
bool IsIntegerColumn(const TGridTable& table, int column) {
  return dynamic_cast<const TIntColumn*>(&table.Column(column)) != nullptr;
}

void SetType(ProjectTables& tables, int row, int type, bool withUserValues) {
  const int from = tables.D.Cells(SoilColumn::Type, row).AsInteger();
  if (from == type) return;
  const std::vector<CarriedValue> carried = CarriedColumns(from, type, withUserValues);
  std::vector<double> remembered;
  const TGridTable& before = tables.LayerData(row);
  for (int point = 0; point < 2; ++point) {
    for (const CarriedValue& value : carried) {
      const TData cell = before.Cells(value.fromColumn, point);
      remembered.push_back(IsIntegerColumn(before, value.fromColumn) ? cell.AsInteger() : cell.AsFloat());
    }
  }
  tables.D.Cells(SoilColumn::Type, row).SetInteger(type);
  TGridTable& after = tables.LayerData(row);
  std::size_t next = 0;
  for (int point = 0; point < 2; ++point) {
    for (const CarriedValue& value : carried) {
      const double number = remembered[next++];
      const TData cell = after.Cells(value.toColumn, point);
      if (IsIntegerColumn(after, value.toColumn)) {
        cell.SetInteger(static_cast<int>(number));
      } else {
        cell.SetFloat(number);
      }
    }
  }
}

}  // namespace

bool SiltAllowed(const MethodSwitches& methods) {
  return AnyChosenUses(methods, &MethodUses::silt) && std::accumulate(methods.begin() + 1, methods.end(), 0) == 1;
}

int SiltLayerCount(const ProjectTables& tables) {
  int count = 0;
  for (int row = 0; row < tables.D.RowCount(); ++row)
    count += tables.D.Cells(SoilColumn::Type, row).AsInteger() == Silt ? 1 : 0;
  return count;
}

void ChangeSoilType(ProjectTables& tables, int row, int type) { SetType(tables, row, type, true); }

void TurnSiltLayersIntoSand(ProjectTables& tables) {
  for (int row = 0; row < tables.D.RowCount(); ++row) {
    if (tables.D.Cells(SoilColumn::Type, row).AsInteger() == Silt) SetType(tables, row, Sand, false);
  }
}

}  // namespace velto::frontend
