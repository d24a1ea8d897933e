// The table of named project values and their reading and writing through the project model.
#include "ProjectFields.h"

#include "ProgramData.h"
#include "SoilLayerEdits.h"

#include <charconv>
#include <cmath>

namespace velto::frontend {
namespace {

template <double TProgramData::*Member>
double GetReal(const TProgramData& project) {
  return project.*Member;
}
template <double TProgramData::*Member>
void SetReal(TProgramData& project, double value) {
  project.*Member = value;
}
template <int TProgramData::*Member>
double GetInt(const TProgramData& project) {
  return project.*Member;
}
template <int TProgramData::*Member>
void SetInt(TProgramData& project, double value) {
  project.*Member = static_cast<int>(value);
}
#define VELTO_REAL(member) &GetReal<&TProgramData::member>, &SetReal<&TProgramData::member>
#define VELTO_INT(member) &GetInt<&TProgramData::member>, &SetInt<&TProgramData::member>

constexpr TFieldRange kAny{};
constexpr TFieldRange kNonNegative{0.0};
constexpr TFieldRange kPositive{0.0, 1e300, true};
constexpr TFieldRange Whole(double minimum, double maximum) { return {minimum, maximum, false, true}; }

std::string FormatValue(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

}  // namespace

std::string TFieldInfo::Help() const {
  std::string help = description;
  if (!englishUnit.empty()) help += ", " + englishUnit + " (English) or " + siUnit + " (S.I.)";
  return help;
}

// clang-format off
const std::vector<TPileField>& PileFields() {
  static const std::vector<TPileField> fields{
      {{"TL", "total_length", "total pile length", "ft", "m", kPositive}, VELTO_REAL(TL)},
      {{"PSL", "stick_up", "stick-up length of the pile above the ground", "ft", "m", kNonNegative}, VELTO_REAL(PSL)},
      {{"OD", "outer_diameter", "outer diameter of a circular pile", "in", "mm", kNonNegative}, VELTO_REAL(OD)},
      {{"ID", "inner_diameter", "inner diameter of a circular pile", "in", "mm", kNonNegative}, VELTO_REAL(ID)},
      {{"PERIM", "perimeter", "perimeter of a noncircular section", "in", "mm", kNonNegative}, VELTO_REAL(PERIM)},
      {{"TIPAREA", "tip_area", "tip area of a noncircular section", "in^2", "m^2", kNonNegative}, VELTO_REAL(TIPAREA)},
      {{"EMOD", "elastic_modulus", "modulus of elasticity of the pile", "lb/in^2", "kPa", kPositive}, VELTO_REAL(EMOD)},
      {{"ESL", "enhanced_end_length", "length of the enhanced end section (0: none)", "ft", "m", kNonNegative}, VELTO_REAL(ESL)},
      {{"EID", "enhanced_end_inner_diameter", "inner diameter of the enhanced end section", "in", "mm", kNonNegative}, VELTO_REAL(EID)},
      {{"ZFL", "zero_friction_length", "length below the ground without skin friction", "ft", "m", kNonNegative}, VELTO_REAL(ZFL)},
      {{"DZ", "increment_length", "length of the soil increments", "ft", "m", kPositive}, VELTO_REAL(DZ)},
      {{"TAPER", "taper_angle", "angle of taper, degrees", "", "", kNonNegative}, VELTO_REAL(TAPER)},
      {{"AREA", "stiffness_area", "constant cross-section area for the axial stiffness (0: the pile section)", "in^2", "m^2", kNonNegative}, VELTO_REAL(AREA)},
      {{"TENSFAC", "tension_factor", "reduction factor of the skin friction under tension", "", "", kNonNegative}, VELTO_REAL(TENSFAC)},
      {{"CRITDEPTH", "critical_depth", "critical depth for sand (critical depth method 2)", "ft", "m", kNonNegative}, VELTO_REAL(CRITDEPTH)},
      {{"NPRINT", "print_step", "every how many penetration nodes a result row is printed", "", "", Whole(1, 500)}, VELTO_INT(NPRINT)},
      {{"IPILE", "pile_type", "pile type, 1 to 7", "", "", Whole(1, 7)}, VELTO_INT(IPILE)},
      {{"ITZMETH", "load_transfer_method", "method code of the load-transfer (t-z) analysis, 1 to 9", "", "", Whole(1, METHOD_SWITCHES)}, VELTO_INT(ITZMETH)},
      {{"IOFFSH", "offshore", "offshore methods: 1 on, 0 off", "", "", Whole(0, 1)}, VELTO_INT(IOFFSH)},
      {{"IREDUCE", "reduce_side_capacity", "1: side capacity for load transfer reduced by the side factors", "", "", Whole(0, 1)}, VELTO_INT(IREDUCE)},
      {{"ILOAD", "tension", "loading: 1 tension, 0 compression", "", "", Whole(0, 1)}, VELTO_INT(ILOAD)},
      {{"IPLUG", "plug", "soil plug: 0 computed, 1 plugged, 2 unplugged", "", "", Whole(0, 2)}, VELTO_INT(IPLUG)},
      {{"IDRAINED", "drained_clay", "1: drained clay in ICP/MTD", "", "", Whole(0, 1)}, VELTO_INT(IDRAINED)},
      {{"ICRIT", "critical_depth_method", "critical depth method for sand, 0 to 2", "", "", Whole(0, 2)}, VELTO_INT(ICRIT)},
      {{"ISECT", "section_area_source", "area of the axial stiffness: 0 pile section, 1 constant area, 2 table", "", "", Whole(0, 2)}, VELTO_INT(ISECT)},
  };
  return fields;
}

const std::vector<TLayerField>& LayerFields() {
  struct PointValue {
    const char* key;
    const char* attribute;
    const char* description;
    const char* englishUnit;
    const char* siUnit;
    TFieldRange range;
    std::array<int, 3> columns;  // sand, clay, silt
  };
  static const PointValue pointValues[] = {
      {"GAMMA", "unit_weight", "effective unit weight", "lb/ft^3", "kN/m^3", kNonNegative, {SandColumn::UnitWeight, ClayColumn::UnitWeight, SiltColumn::UnitWeight}},
      {"PHI", "friction_angle", "friction angle, degrees (sand, silt)", "", "", {0.0, 90.0, false, false}, {SandColumn::FrictionAngle, -1, SiltColumn::FrictionAngle}},
      {"N", "blow_count", "SPT blow count (sand, silt)", "", "", Whole(0, 100), {SandColumn::BlowCount, -1, SiltColumn::BlowCount}},
      {"KO", "earth_pressure_coefficient", "coefficient of lateral earth pressure Ko (sand, silt)", "", "", kNonNegative, {SandColumn::Ko, -1, SiltColumn::Ko}},
      {"NQ", "bearing_factor", "bearing capacity factor Nq of API RP 2A (sand)", "", "", kNonNegative, {SandColumn::Nq, -1, -1}},
      {"SU", "undrained_strength", "undrained shear strength (clay, silt)", "lb/ft^2", "kPa", kNonNegative, {-1, ClayColumn::Undrained, SiltColumn::Undrained}},
      {"SUR", "remolded_strength", "remolded shear strength (clay)", "lb/ft^2", "kPa", kNonNegative, {-1, ClayColumn::Remolded, -1}},
      {"PI", "plasticity_index", "plasticity index, % (clay)", "", "", kNonNegative, {-1, ClayColumn::PlasticityIndex, -1}},
      {"YSR", "yield_stress_ratio", "yield stress ratio (clay)", "", "", kNonNegative, {-1, ClayColumn::YieldStressRatio, -1}},
      {"QC", "cone_resistance", "cone resistance from CPT (sand, clay)", "lb/ft^2", "kPa", kNonNegative, {SandColumn::Qc, ClayColumn::Qc, -1}},
      {"FUSER", "user_skin_friction", "user-specified unit skin friction", "lb/ft^2", "kPa", kNonNegative, {SandColumn::UserSkinFriction, ClayColumn::UserSkinFriction, SiltColumn::UserSkinFriction}},
      {"QUSER", "user_end_bearing", "user-specified unit end bearing", "lb/ft^2", "kPa", kNonNegative, {SandColumn::UserEndBearing, ClayColumn::UserEndBearing, SiltColumn::UserEndBearing}},
      {"IADH", "adhesion_method", "adhesion method, 0 to 4 (clay)", "", "", Whole(0, 4), {-1, ClayColumn::Adhesion, -1}},
  };
  static const std::vector<TLayerField> fields = [] {
    std::vector<TLayerField> list{
        {{"TYPE", "soil_type", "soil type: 1 sand, 2 clay, 3 silt", "", "", Whole(1, 3)}, SoilColumn::Type, {-1, -1, -1}, 0},
        {{"BOTTOM", "bottom_depth", "depth of the layer's bottom below the ground", "ft", "m", kNonNegative}, SoilColumn::Bottom, {-1, -1, -1}, 0},
        {{"FMAX", "max_side_friction", "limit of the unit side friction (0: none)", "lb/ft^2", "kPa", kNonNegative}, SoilColumn::MaxSideFriction, {-1, -1, -1}, 0},
        {{"QMAX", "max_end_bearing", "limit of the unit end bearing (0: none)", "lb/ft^2", "kPa", kNonNegative}, SoilColumn::MaxEndBearing, {-1, -1, -1}, 0},
        {{"RFSIDE", "side_factor", "reduction/resistance factor on side friction", "", "", kNonNegative}, SoilColumn::SideFactor, {-1, -1, -1}, 0},
        {{"RFTIP", "tip_factor", "reduction/resistance factor on end bearing", "", "", kNonNegative}, SoilColumn::TipFactor, {-1, -1, -1}, 0},
    };
    for (const PointValue& value : pointValues)
      for (int point = 0; point < 2; ++point) {
        const std::string where = point == 0 ? "top" : "bottom";
        list.push_back({{std::string(value.key) + (point == 0 ? "_TOP" : "_BOT"), value.attribute + ("_" + where),
                         std::string(value.description) + " at the " + where + " of the layer", value.englishUnit,
                         value.siUnit, value.range},
                        -1, value.columns, point});
      }
    return list;
  }();
  return fields;
}
// clang-format on

void CheckFieldValue(const TFieldInfo& field, const std::string& name, double value) {
  auto refuse = [&](const std::string& what) {
    throw EFieldError(name + " must be " + what + "; " + FormatValue(value) + " was given");
  };
  if (!std::isfinite(value)) refuse("a finite number");
  if (field.range.whole && value != std::floor(value)) refuse("a whole number");
  if (field.range.aboveMinimum && !(value > field.range.minimum)) refuse("above " + FormatValue(field.range.minimum));
  if (value < field.range.minimum || value > field.range.maximum) {
    if (field.range.maximum >= 1e300) refuse("at least " + FormatValue(field.range.minimum));
    refuse("from " + FormatValue(field.range.minimum) + " to " + FormatValue(field.range.maximum));
  }
}

namespace {

std::string LayerName(int layer) { return "layer" + std::to_string(layer + 1); }

void CheckLayer(const TProgramData& project, int layer) {
  const int count = project.Tables().D.RowCount();
  if (layer < 0 || layer >= count)
    throw EUnknownField("the project has no " + LayerName(layer) + "; its layers are layer1 to " +
                        LayerName(count - 1));
}

// The property column of the field for the layer's soil type.
int PropertyColumn(const TProgramData& project, int layer, const TLayerField& field) {
  const int type = project.Tables().D.Cells(SoilColumn::Type, layer).AsInteger();
  const int column = type >= Sand && type <= Silt ? field.propertyColumn[static_cast<std::size_t>(type - 1)] : -1;
  if (column < 0) {
    static const char* const typeNames[] = {"sand", "clay", "silt"};
    const std::string typeName = type >= Sand && type <= Silt ? typeNames[type - 1] : "of no known soil type";
    throw EFieldError(LayerName(layer) + "." + field.info.key + ": layer " + std::to_string(layer + 1) + " is " +
                      typeName + ", which has no " +
                      field.info.description.substr(0, field.info.description.find(" (")));
  }
  return column;
}

}  // namespace

double LayerValue(const TProgramData& project, int layer, const TLayerField& field) {
  CheckLayer(project, layer);
  const ProjectTables& tables = project.Tables();
  // The soil type, the blow count and the adhesion method are kept as whole numbers.
  const auto cell = field.layerColumn >= 0
                        ? tables.D.Cells(field.layerColumn, layer)
                        : tables.LayerData(layer).Cells(PropertyColumn(project, layer, field), field.point);
  return field.info.range.whole ? cell.AsInteger() : cell.AsFloat();
}

void SetLayerValue(TProgramData& project, int layer, const TLayerField& field, double value) {
  CheckLayer(project, layer);
  CheckFieldValue(field.info, LayerName(layer) + "." + field.info.key, value);
  ProjectTables& tables = project.Tables();
  if (field.layerColumn == SoilColumn::Type) {
    ChangeSoilType(tables, layer, static_cast<int>(value));
  } else if (field.layerColumn >= 0) {
    tables.D.Cells(field.layerColumn, layer).SetFloat(value);
  } else {
    const auto cell = tables.LayerData(layer).Cells(PropertyColumn(project, layer, field), field.point);
    if (field.info.range.whole)
      cell.SetInteger(static_cast<int>(value));
    else
      cell.SetFloat(value);
  }
}

namespace {

struct NamedField {
  const TPileField* pile = nullptr;
  const TLayerField* layer = nullptr;
  int layerIndex = -1;
};

NamedField FindField(const std::string& name) {
  NamedField found;
  std::string key = name;
  if (name.starts_with("layer")) {
    const size_t dot = name.find('.');
    int number = 0;
    const char* first = name.data() + 5;
    const char* last = name.data() + (dot == std::string::npos ? name.size() : dot);
    const auto parsed = std::from_chars(first, last, number);
    if (dot == std::string::npos || parsed.ec != std::errc() || parsed.ptr != last || number < 1)
      throw EUnknownField("\"" + name + "\" is no field: a layer field is written layerN.KEY, e.g. layer3.SU_TOP");
    found.layerIndex = number - 1;
    key = name.substr(dot + 1);
    for (const TLayerField& field : LayerFields())
      if (field.info.key == key) found.layer = &field;
    if (found.layer == nullptr) throw EUnknownField("\"" + key + "\" in \"" + name + "\" is no layer field");
    return found;
  }
  for (const TPileField& field : PileFields())
    if (field.info.key == key) found.pile = &field;
  if (found.pile == nullptr) throw EUnknownField("\"" + name + "\" is no pile field (see velto study --fields)");
  return found;
}

}  // namespace

double FieldValue(const TProgramData& project, const std::string& name) {
  const NamedField field = FindField(name);
  if (field.pile != nullptr) return field.pile->get(project);
  return LayerValue(project, field.layerIndex, *field.layer);
}

void SetFieldValue(TProgramData& project, const std::string& name, double value) {
  const NamedField field = FindField(name);
  if (field.pile != nullptr) {
    CheckFieldValue(field.pile->info, name, value);
    field.pile->set(project, value);
  } else {
    SetLayerValue(project, field.layerIndex, *field.layer, value);
  }
}

}  // namespace velto::frontend
