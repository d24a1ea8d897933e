#pragma once

#include "PltData.h"
#include "Table.h"

#include <memory>

namespace velto::frontend {

// Columns of the soil-layer table D.
namespace SoilColumn {
enum : int {
  Type = 0,
  Bottom = 1,
  LayerData = 2,
  MaxSideFriction = 3,
  MaxEndBearing = 4,
  SideFactor = 5,
  TipFactor = 6
};
}
// Columns of the per-layer property tables, by soil type; row 0 is the top, row 1 the bottom.
namespace SandColumn {
enum : int {
  UnitWeight = 0,
  FrictionAngle = 1,
  BlowCount = 2,
  Ko = 3,
  Nq = 4,
  Qc = 5,
  UserSkinFriction = 6,
  UserEndBearing = 7
};
}
namespace ClayColumn {
enum : int {
  UnitWeight = 0,
  Undrained = 1,
  Remolded = 2,
  PlasticityIndex = 3,
  YieldStressRatio = 4,
  Qc = 5,
  UserSkinFriction = 6,
  UserEndBearing = 7,
  Adhesion = 8
};
}
namespace SiltColumn {
enum : int {
  UnitWeight = 0,
  FrictionAngle = 1,
  BlowCount = 2,
  Ko = 3,
  Undrained = 4,
  Dummy = 5,
  UserSkinFriction = 6,
  UserEndBearing = 7
};
}
enum SoilType : int { Sand = 1, Clay = 2, Silt = 3 };

// Column-definition streams of the program's tables.
TColumnStream SoilLayersDefinition();
TColumnStream SandLayerDefinition();
TColumnStream ClayLayerDefinition();
TColumnStream SiltLayerDefinition();
TColumnStream TZDepthDefinition();
TColumnStream SectionAreaDefinition();

// The tabular data of a project: the soil layers D with the three layer templates, the t-z
// print depths, the cross-section areas along the pile, and the CPT points (curve 0 of
// MotionInput: x = Qc, y = depth). The tables know each other through their own registry.
class ProjectTables {
 public:
  ProjectTables();
  ProjectTables(const ProjectTables&) = delete;
  ProjectTables& operator=(const ProjectTables&) = delete;

  TTableRegistry Registry;
  TGridTable tblDataSand{Registry, 1};
  TGridTable tblDataClay{Registry, 2};
  TGridTable tblDataSilt{Registry, 19};
  TGridTable D{Registry, 10};
  TGridTable TblTZDepth{Registry, 0};
  TGridTable Sectionaldata{Registry, 46};
  TGraphPlot MotionInput;
  // The SPT blow count or undrained shear strength derived from a CPT record, shown on request;
  // the project keeps and saves only the cone resistance of MotionInput.
  TGraphPlot ConvertedCpt;

  // The tables that take part in unit switches, resets and the modified state.
  std::vector<TGridTable*> All();
  // The property table of soil layer `row` (0-based).
  TGridTable& LayerData(int row) const;
  // Shows the offshore soil columns only with the offshore switch on and the user-specified
  // load-transfer columns only for the user-specified method, in the templates and every layer.
  void VisibleOffshoreColumns(int offshoreSwitch, int loadTransferMethod);
};

}  // namespace velto::frontend
