#pragma once

namespace velto::frontend {

class TProgramData;

// Cross-section area of the pile computed from its section, as the pile-material dialog shows
// it for pile type `pileType` (1 .. 7) and shape `circular`: the noncircular tip area for H-piles
// and square precast piles, the ring area 3.1416 (OD^2 - ID^2) / 4 for steel pipe and circular
// precast piles, the full circle 3.1416 OD^2 / 4 for the other types; in^2 in English units, m^2
// in S.I. units (the diameters are in mm).
double ComputedSectionArea(const TProgramData& project, int pileType, bool circular);

}  // namespace velto::frontend
