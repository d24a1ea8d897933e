#include "PileSection.h"

#include "ProgramData.h"

namespace velto::frontend {

double ComputedSectionArea(const TProgramData& project, int pileType, bool circular) {
  constexpr double kPi = 3.1416;  // the value the program has always shown areas with
  const bool precast = pileType == 3;
  if (pileType == 6 || (precast && !circular)) return project.TIPAREA;
  const bool hollow = pileType == 1 || precast;
  double area =
      hollow ? kPi * (project.OD * project.OD - project.ID * project.ID) / 4 : kPi * project.OD * project.OD / 4;
  if (project.IUNIT == 2) area /= 1000.0 * 1000.0;
  return area;
}

}  // namespace velto::frontend
