#include "PltData.h"

#include "NumberText.h"
#include "UnitTokens.h"

namespace velto::frontend {

QString TLine::DisplayName() const {
  if (!LineName.isEmpty()) return LineName;
  return FOwner->CurveName + FormatGeneral(Number, 15);
}

void TGraphPlot::Resize(TGraphPlot& owner, std::vector<std::unique_ptr<TLine>>& lines, int count, int points) {
  lines.resize(std::min(lines.size(), static_cast<std::size_t>(std::max(0, count))));
  while (static_cast<int>(lines.size()) < count) {
    auto line = std::make_unique<TLine>(owner, static_cast<double>(lines.size() + 1));
    line->SetPointCount(points);
    lines.push_back(std::move(line));
  }
}

void TGraphPlot::SetLineCount(int count) { Resize(*this, FLines, count, PointCount()); }

void TGraphPlot::SetPointCount(int count) {
  for (const auto& line : FLines) line->SetPointCount(count);
}

void TGraphPlot::SetLayerCount(int count) {
  const int points = FLayerLines.empty() ? 0 : FLayerLines.front()->PointCount();
  Resize(*this, FLayerLines, count, points);
}

void TGraphPlot::SetLayerPointCount(int count) {
  for (const auto& line : FLayerLines) line->SetPointCount(count);
}

std::vector<TLegendEntry> TGraphPlot::LegendEntries(bool drawnOnly) const {
  std::vector<TLegendEntry> entries;
  int position = 0;
  for (int c = 0; c < LineCount(); ++c) {
    const TLine& curve = Curve(c);
    if (!curve.Listed) continue;
    if (curve.Visible || !drawnOnly) entries.push_back({c, position});
    ++position;
  }
  return entries;
}

namespace {
QString AxisTitle(const QString& caption, const QString& pattern, int units) {
  if (pattern.isEmpty()) return caption;
  return caption + QStringLiteral(" (") + ExpandGraphUnits(pattern, units) + QLatin1Char(')');
}
}  // namespace

QString TGraphPlot::XAxisTitle() const { return AxisTitle(XCaption, XUnits, FUnits); }
QString TGraphPlot::YAxisTitle() const { return AxisTitle(YCaption, YUnits, FUnits); }

}  // namespace velto::frontend
