#pragma once

#include "velto/Methods.h"

namespace velto::frontend {

class ProjectTables;

// Silt layers are offered only when the one capacity method chosen is one that reads silt.
bool SiltAllowed(const MethodSwitches& methods);
// Number of silt layers in the soil table D.
int SiltLayerCount(const ProjectTables& tables);

// Gives layer `row` (0-based) of D the soil type `type` and a fresh property table of that type,
// carrying over what both types share: unit weights and user-specified unit skin friction and
// end bearing always; friction angles, blow counts and Ko between sand and silt; undrained shear
// strengths between clay and silt.
void ChangeSoilType(ProjectTables& tables, int row, int type);

// Turns every silt layer into sand that keeps the unit weights, friction angles, blow counts and
// Ko of its top and bottom; its other values take the sand defaults.
void TurnSiltLayersIntoSand(ProjectTables& tables);

}  // namespace velto::frontend
