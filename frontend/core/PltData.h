#pragma once

#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

namespace velto::frontend {

class TGraphPlot;

struct TFloatPoint {
  double X = 0.0;
  double Y = 0.0;
};

// One curve of a graph: its points in drawing order and how it is listed.
class TLine {
 public:
  TLine(TGraphPlot& owner, double number) : Number(number), FOwner(&owner) {}

  std::vector<TFloatPoint> Points;
  double Number;
  QString LineName;
  bool Visible = true;
  bool Listed = true;

  TGraphPlot& Owner() const { return *FOwner; }
  void SetPointCount(int count) { Points.resize(static_cast<std::size_t>(std::max(0, count))); }
  int PointCount() const { return static_cast<int>(Points.size()); }
  // LineName, or the owner's CurveName followed by the curve's number.
  QString DisplayName() const;

 private:
  TGraphPlot* FOwner;
};

// A curve as the legend lists it: its index among the graph's curves and its position in the
// legend, which selects its colour.
struct TLegendEntry {
  int Curve = 0;
  int Position = 0;
};

// A graph: curves of points with captions, unit patterns and display options. All curves of one
// graph have the same number of points.
class TGraphPlot {
 public:
  TGraphPlot() = default;
  TGraphPlot(const TGraphPlot&) = delete;
  TGraphPlot& operator=(const TGraphPlot&) = delete;

  QString Caption;
  QString CurveName = QStringLiteral("Curve #");
  QString XCaption;
  QString YCaption;
  QString XUnits;
  QString YUnits;
  bool XOnTop = true;
  bool ShowLegend = true;
  bool ShowLayers = false;
  bool ShowFontWidth = true;
  int SizeFont = 10;
  int LegendFont = 11;
  int WidthLine = 1;
  int Markers = 1;
  QString Title;
  bool TitleOnTop = false;
  // Only the first 20 curves are listed when a plot window opens on more.
  bool LimitListed = true;

  int Units() const { return FUnits; }
  // 1 English, 2 S.I., 3 unit patterns as written; other values are clamped into 1 .. 3.
  void SetUnits(int units) { FUnits = std::clamp(units, 1, 3); }

  int LineCount() const { return static_cast<int>(FLines.size()); }
  int PointCount() const { return FLines.empty() ? 0 : FLines.front()->PointCount(); }
  void SetLineCount(int count);
  void SetPointCount(int count);
  TLine& Curve(int index) const { return *FLines.at(static_cast<std::size_t>(index)); }
  TFloatPoint& Point(int line, int point) const { return Curve(line).Points.at(static_cast<std::size_t>(point)); }

  // Soil-layer strips: one curve of one point per layer.
  int LayerCount() const { return static_cast<int>(FLayerLines.size()); }
  void SetLayerCount(int count);
  void SetLayerPointCount(int count);
  TLine& LayerLine(int index) const { return *FLayerLines.at(static_cast<std::size_t>(index)); }

  // The listed curves in legend order; with `drawnOnly`, only the visible ones, each keeping its
  // position among all listed curves.
  std::vector<TLegendEntry> LegendEntries(bool drawnOnly = false) const;

  // Axis titles: the caption alone, or caption, " (", the expanded unit pattern and ")".
  QString XAxisTitle() const;
  QString YAxisTitle() const;

 private:
  static void Resize(TGraphPlot& owner, std::vector<std::unique_ptr<TLine>>& lines, int count, int points);
  int FUnits = 1;
  std::vector<std::unique_ptr<TLine>> FLines;
  std::vector<std::unique_ptr<TLine>> FLayerLines;
};

}  // namespace velto::frontend
