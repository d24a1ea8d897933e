#pragma once
// The capacity methods, each described once: its data-file code and names (velto/Methods.h),
// its input echo text and report frame, its routine and sand end-bearing branch, its rules of
// side friction, clay end bearing, annulus force and soil plug, and the pass that runs it. The
// capacity steps, the passes, the input echo and the report read this table instead of naming
// methods.

#include "core/Engine.h"
#include "velto/Methods.h"

namespace velto::engine {

// A routine of one method, working on the run state of `engine`.
using MethodRoutine = void (*)(Engine& engine);

// Blanks between the frame's "*" and the method's report title (velto/Methods.h) on the title line
// of its report table; the frame is as wide as that line.
struct TitleMargins {
  int left = 2;
  int right = 2;
};

struct CapacityMethod {
  int index = 0;                // method index IMETH
  const char* echoText = "";    // its line in the input echo
  int frameIndent = 0;          // indent of its report table's frame
  TitleMargins titleMargins{};  // around the report title inside the frame
  // Unit skin friction of every increment into FINC and its plug copy PLUG[IMETH].
  MethodRoutine routine = nullptr;
  // Unit end bearing QINC of the sand increments; without one the previous values stay.
  MethodRoutine sandEndBearing = nullptr;
  // Node friction and side capacity from the increment friction (nodeSideCapacity).
  SideFrictionRule sideRule{};
  // The routine fills FNODE, FNODELIM, QSIDE and QSIDETZ itself instead of by the side rule.
  bool ownSideCapacity = false;
  bool coneBasedClay = false;              // clay end bearing from the cone (OFFCLAYTIP), not 9 x su
  bool coneOnAnnulus = false;              // annulus force from the cone resistance on an open end
  bool fullSectionAtLeastAnnulus = false;  // full-section tip force no less than the annulus force
  bool plugCopy = false;                   // inner wall friction from its plug copy PLUG[IMETH]
  // Side and tip as the user gave them: the report heads the table as compression also under
  // tension and marks no plug.
  bool userValues = false;
  int pass = 0;  // 1 or 2: the pass that runs it; 0: run once, on its own
};

// The method of index IMETH (1..CAP_METHODS).
const CapacityMethod& capacityMethod(int IMETH);

// Runs the routine of method IMETH with S.IMETH set to it, then, unless the routine accumulates
// its side capacity itself, the node friction and side capacity from its FINC by its side rule.
void runMethodRoutine(Engine& engine, int IMETH);

}  // namespace velto::engine
