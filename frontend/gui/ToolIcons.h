#pragma once

#include <QIcon>

namespace velto::frontend {

// Pictures of the tool-bar buttons.
enum class ToolIcon {
  NewFile,
  OpenFile,
  SaveFile,
  Title,
  Method,
  Material,
  CircularSection,
  NoncircularSection,
  SoilLayers,
  Run,
  Output,
  SoilProfile,
  TotalCapacity,
  CombinedPlot,
  TZCurves,
  LoadSettlement,
};

// The picture of a tool-bar button, drawn at 24 by 24 pixels.
QIcon MakeToolIcon(ToolIcon icon);

}  // namespace velto::frontend
