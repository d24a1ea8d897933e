#pragma once
// The capacity methods, each described once: its data-file code and names (velto/Methods.h),
// its input echo text and report frame, its routine and sand end-bearing branch, its rules of
// side friction, clay end bearing, annulus force and soil plug, and the pass that runs it. The
// capacity steps, the passes, the input echo and the report read this table instead of naming
// methods.

#include <string_view>

#include "run/Engine.h"
#include "velto/Methods.h"

namespace velto::engine {

struct CapacityMethod {
    int index;                    // method index IMETH
    const char* echoText;         // its line in the input echo
    int frameIndent;              // indent of its report table's frame
    std::string_view frameTitle;  // title line of the frame; the frame is as wide as the title
    void (Engine::*routine)();    // unit skin friction, node friction and side capacity
    void (Engine::*sandEndBearing)(); // QINC of the sand increments; none: the previous values stay
    SideFrictionRule sideRule;    // node friction and side capacity from the increment friction
    bool coneBasedClay;           // clay end bearing from the cone (OFFCLAYTIP) instead of 9 x su
    bool coneOnAnnulus;           // annulus force from the cone resistance on an open lower end
    bool fullSectionAtLeastAnnulus; // full-section tip force no less than the annulus force
    bool plugCopy;                // the plug friction is the method's plug copy PLUG[IMETH]
    bool userValues;              // side and tip as the user gave them: headed as compression
                                  // under tension, and no plug mark in the report
    int pass;                     // 1 or 2: the pass that runs it; 0: run once, on its own
};

// The method of index IMETH (1..CAP_METHODS).
const CapacityMethod& capacityMethod(int IMETH);

} // namespace velto::engine
