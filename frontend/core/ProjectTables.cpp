#include "ProjectTables.h"

#include "MethodChoice.h"

namespace velto::frontend {
namespace {

QString S(const char* text) { return QString::fromUtf8(text); }
QStringList Lines(std::initializer_list<const char*> lines) {
  QStringList list;
  for (const char* line : lines) list.append(QString::fromUtf8(line));
  return list;
}

const QString kReal = QStringLiteral("FLOATCOLUMN2");
const QString kSubTable = QStringLiteral("FLEXCOLUMN2");

}  // namespace

// Per column: type code, caption lines, Visible, Grouped, then the data of its class (choice:
// items; integer: default, minimum, maximum; real: TopDepth, marker, unit token, default;
// sub-table: marker, template identifiers by choice).
// clang-format off
TColumnStream SoilLayersDefinition() {
  return {7,
          EnumColumnCode, Lines({"Soil Type"}), true, false, Lines({"sand", "clay", "silt"}),
          FloatColumnCode, Lines({"Depth at Bottom ", "of each Layer"}), true, false, false, kReal, S("L2"), 0.0,
          TableColumnCode, Lines({"Layer Data"}), true, false, kSubTable, std::vector<int>{1, 2, 19},
          FloatColumnCode, Lines({"Max. Side Friction", ""}), true, false, false, kReal, S("F/L2^2"), 0.0,
          FloatColumnCode, Lines({"Max. End Bearing", ""}), true, false, false, kReal, S("F/L2^2"), 0.0,
          FloatColumnCode, Lines({"Reduction/Resistance ", "Factors on Side Friction"}), true, false, false, kReal, S(""), 1.0,
          FloatColumnCode, Lines({"Reduction/Resistance ", "Factors on End Bearing"}), true, false, false, kReal, S(""), 1.0};
}

TColumnStream SandLayerDefinition() {
  return {8,
          FloatColumnCode, Lines({"Effective Unit ", "Weight,"}), true, false, false, kReal, S("F/L2^3"), 0.0,
          FloatColumnCode, Lines({"Friction ", "Angle (Deg.)"}), true, false, false, kReal, S(""), 0.0,
          IntColumnCode, Lines({"Blow Counts ", "(optional)"}), true, false, 0, 0, 100,
          FloatColumnCode, Lines({"Ko  "}), true, false, false, kReal, S(""), 0.0,
          FloatColumnCode, Lines({"Bearing Capacity ", "Factor, Nq (API)"}), true, false, false, kReal, S(""), 0.0,
          FloatColumnCode, Lines({"Qc from CPT", "(optional), "}), false, false, false, kReal, S("F/L2^2"), 0.0,
          FloatColumnCode, Lines({"Unit Skin Friction", "(user specified), "}), true, false, false, kReal, S("F/L2^2"), 0.0,
          FloatColumnCode, Lines({"Unit End Baering", "(user Specified),"}), true, false, false, kReal, S("F/L2^2"), 0.0};
}

TColumnStream ClayLayerDefinition() {
  return {9,
          FloatColumnCode, Lines({"Effective Unit ", "Weight,"}), true, false, false, kReal, S("F/L2^3"), 0.0,
          FloatColumnCode, Lines({"Undrained Shear", "Strength,"}), true, false, false, kReal, S("F/L2^2"), 0.0,
          FloatColumnCode, Lines({"Remolded Shear ", "Strength,"}), true, false, false, kReal, S("F/L2^2"), 0.0,
          FloatColumnCode, Lines({"Plastic Index (PI)", "(optional), %"}), true, false, false, kReal, S(""), 0.0,
          FloatColumnCode, Lines({"Yield Stress Ratio", "YSR (optional), "}), true, false, false, kReal, S(""), 0.0,
          FloatColumnCode, Lines({"Qc from CPT", "(optional],"}), true, false, false, kReal, S("F/L2^2"), 0.0,
          FloatColumnCode, Lines({"Unit Skin Friction", "(user specified),"}), true, false, false, kReal, S("F/L2^2"), 0.0,
          FloatColumnCode, Lines({"Unit End Bearing", "(user specified),"}), true, false, false, kReal, S("F/L2^2"), 0.0,
          IntColumnCode, Lines({"Adhesion Method"}), true, false, 0, 0, 4};
}

TColumnStream SiltLayerDefinition() {
  return {8,
          FloatColumnCode, Lines({"Effective Unit ", "Weight,"}), true, false, false, kReal, S("F/L2^3"), 0.0,
          FloatColumnCode, Lines({"Friction ", "Angle (Deg.)"}), true, false, false, kReal, S(""), 0.0,
          IntColumnCode, Lines({"Blow Counts ", "(optional)"}), true, false, 0, 0, 100,
          FloatColumnCode, Lines({"Ko  "}), true, false, false, kReal, S(""), 0.0,
          FloatColumnCode, Lines({"Undrained Shear", "Strength,"}), true, false, false, kReal, S("F/L2^2"), 0.0,
          FloatColumnCode, Lines({"Dummy"}), true, false, false, kReal, S(""), 0.0,
          FloatColumnCode, Lines({"Unit Skin Friction", "(user specified),"}), true, false, false, kReal, S("F/L2^2"), 0.0,
          FloatColumnCode, Lines({"Unit End Bearing", "(user specified),", ""}), true, false, false, kReal, S("F/L2^2"), 0.0};
}

TColumnStream TZDepthDefinition() {
  return {1, FloatColumnCode, Lines({"Depth below the ground", "surface"}), true, false, false, kReal, S("L2"), 0.0};
}

TColumnStream SectionAreaDefinition() {
  return {2,
          FloatColumnCode, Lines({"Distance from ", "pile head,"}), true, false, false, kReal, S("L2"), 0.0,
          FloatColumnCode, Lines({"Cross section area,"}), true, false, false, kReal, S("L^2"), 0.0};
}
// clang-format on

namespace {

void Define(TGridTable& table, TColumnStream stream, const char* caption, int minRows, int maxRows,
            const char* topLeft) {
  table.ReadColumns(stream);
  table.Caption = S(caption);
  table.SetMinRows(minRows);
  table.MaxRows = maxRows;
  table.TopLeft = S(topLeft);
}

const char* const kSoilLayersComment =
    "Max. Side Friction and Max. End Bearing:\n"
    "\u00b7 If entries are left as zero, the program assumes no limits in side transfer\n"
    "\u00b7 Use a very small number (eg. 0.001) for layers where load transfer should be ignored\n"
    "\u00b7 The bottom of the last layer has to be deeper than the pile tip by 2 pile diameters.\n"
    "\u00b7 The user can use the reduction factors for LRFD requirement or other design considerations such as "
    "driving strength loss.";

}  // namespace

ProjectTables::ProjectTables() {
  const char* layerTopLeft = "Location, 1=Top, 2=Bottom";
  Define(tblDataSand, SandLayerDefinition(), "Sand Layer Data", 2, 2, layerTopLeft);
  Define(tblDataClay, ClayLayerDefinition(), "Clay Layer Data", 2, 2, layerTopLeft);
  Define(tblDataSilt, SiltLayerDefinition(), "Silt Layer Data", 2, 2, layerTopLeft);
  Define(D, SoilLayersDefinition(), "Soil Properties", 1, 40, "Layer");
  D.Comments = S(kSoilLayersComment);
  Define(TblTZDepth, TZDepthDefinition(), "Depths for Internally-generated t-z curves", 1, 0, "");
  Define(Sectionaldata, SectionAreaDefinition(), "Cross Section Area", 2, 100, "");
}

std::vector<TGridTable*> ProjectTables::All() {
  return {&D, &tblDataSand, &tblDataClay, &tblDataSilt, &TblTZDepth, &Sectionaldata};
}

TGridTable& ProjectTables::LayerData(int row) const {
  TGridTable* table = D.Cells(SoilColumn::LayerData, row).AsTable();
  if (table == nullptr) throw ETableError(QStringLiteral("Layer %1 has no property table").arg(row + 1));
  return *table;
}

void ProjectTables::VisibleOffshoreColumns(int offshoreSwitch, int loadTransferMethod) {
  const bool offshore = offshoreSwitch == 1;
  const bool userSpecified = MethodUsesOf(loadTransferMethod, &MethodUses::userValues);
  auto apply = [&](TGridTable& table, int type) {
    if (type == Sand) {
      table.Column(SandColumn::Qc).Visible = offshore;
      table.Column(SandColumn::UserSkinFriction).Visible = userSpecified;
      table.Column(SandColumn::UserEndBearing).Visible = userSpecified;
    } else if (type == Clay) {
      table.Column(ClayColumn::PlasticityIndex).Visible = offshore;
      table.Column(ClayColumn::YieldStressRatio).Visible = offshore;
      table.Column(ClayColumn::Qc).Visible = offshore;
      table.Column(ClayColumn::UserSkinFriction).Visible = userSpecified;
      table.Column(ClayColumn::UserEndBearing).Visible = userSpecified;
    }
  };
  apply(tblDataSand, Sand);
  apply(tblDataClay, Clay);
  for (int row = 0; row < D.RowCount(); ++row) {
    if (TGridTable* layer = D.Cells(SoilColumn::LayerData, row).AsTable())
      apply(*layer, D.Cells(SoilColumn::Type, row).AsInteger());
  }
}

}  // namespace velto::frontend
