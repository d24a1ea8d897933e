#include "PlotGeometry.h"

#include "PltData.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace velto::frontend {

const std::array<TRgb, 17> CurvePalette = {{{0, 0, 0},
                                            {0, 0, 255},
                                            {255, 0, 0},
                                            {0, 128, 0},
                                            {128, 0, 128},
                                            {128, 0, 0},
                                            {0, 0, 128},
                                            {255, 0, 255},
                                            {128, 128, 0},
                                            {0, 128, 128},
                                            {128, 128, 128},
                                            {0, 255, 0},
                                            {128, 128, 128},
                                            {192, 192, 192},
                                            {192, 192, 192},
                                            {255, 255, 0},
                                            {0, 255, 255}}};

namespace {

// A quotient that is an integer but for the last bits of a decimal step (1.23 / 0.01) counts as
// that integer, so rounding outward does not add a whole step.
double Snapped(double quotient) {
  const double nearest = std::round(quotient);
  return std::abs(quotient - nearest) < 1e-9 * std::max(1.0, std::abs(nearest)) ? nearest : quotient;
}

double AwayFromZero(double quotient) {
  const double q = Snapped(quotient);
  return q >= 0 ? std::ceil(q) : std::floor(q);
}

void RoundAxis(double& min, double& max) {
  if (max == min) {
    min -= 0.01;
    max += 0.01;
  }
  const double step = AxisRoundingStep(min, max);
  min = step * AwayFromZero(min / step);
  max = step * AwayFromZero(max / step);
}

}  // namespace

double AxisRoundingStep(double min, double max) {
  const double exponent = std::log10(max - min);
  double step = std::pow(10.0, std::floor(exponent));
  // The fraction is taken toward zero, so a range below 1 always gets the finer step: -0.37 .. 0
  // keeps its two decimals instead of growing to -0.4.
  if (exponent - std::trunc(exponent) < std::log10(3.0)) step /= 10;
  return step;
}

TPlotRange DataRange(const TGraphPlot& graph) {
  TPlotRange range;
  for (int line = 0; line < graph.LineCount(); ++line) {
    for (const TFloatPoint& p : graph.Curve(line).Points) {
      range.XMin = std::min(range.XMin, p.X);
      range.XMax = std::max(range.XMax, p.X);
      range.YMin = std::min(range.YMin, p.Y);
      range.YMax = std::max(range.YMax, p.Y);
    }
  }
  RoundAxis(range.XMin, range.XMax);
  RoundAxis(range.YMin, range.YMax);
  return range;
}

TPlotLayout LayoutPlot(const TPixelRect& page, int textHeight, int pixelsPerInchX, int pixelsPerInchY,
                       const TGraphPlot& graph, PlotSurface surface) {
  const int F = textHeight;
  const int px = pixelsPerInchX;
  const int py = pixelsPerInchY;
  const bool print = surface == PlotSurface::Printout;
  TPlotLayout layout;
  TPixelRect& r = layout.Plot;
  r.Left = page.Left + 2 * F + px / 8 + F / 8;
  r.Right = print ? page.Right : page.Right - px / 4 - F / 2;
  if (graph.XOnTop) {
    r.Top = page.Top + 2 * F + py / 8 + F / 8;
    r.Bottom = print ? page.Bottom : page.Bottom - py / 4 - F / 2;
  } else {
    r.Top = print ? page.Top : page.Top + F / 2 + py / 4;
    r.Bottom = page.Bottom - 2 * F - py / 8 - F / 8;
  }
  if (!graph.Title.isEmpty()) {
    if (graph.TitleOnTop) {
      r.Top += print ? py / 4 : F / 8 + F;
    } else {
      r.Bottom -= print ? py / 2 : F;
    }
  }
  if (graph.ShowLayers && graph.LayerCount() > 0) {
    const int oldRight = r.Right;
    r.Right -= surface == PlotSurface::Bitmap ? px / 2 : px;
    layout.Layers = {r.Right + px / 5, r.Top, oldRight, r.Bottom};
    layout.HasLayers = true;
  }
  return layout;
}

bool TickSteps(double min, double max, int extentPixels, int textHeight, TTickStep& step) {
  const int count = textHeight > 0 ? extentPixels / (6 * textHeight) : 0;
  if (count <= 0 || !(max > min)) return false;
  const double raw = (max - min) / count;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const int leading = static_cast<int>(Snapped(raw / magnitude));
  const double factor = leading < 2 ? 1 : leading <= 4 ? 2 : leading <= 8 ? 5 : 10;
  step.Labelled = factor * magnitude;
  step.Minor = step.Labelled / 5;
  return true;
}

std::vector<double> TickValues(double min, double max, const TTickStep& step, std::vector<bool>* labelled) {
  std::vector<double> values;
  if (labelled != nullptr) labelled->clear();
  if (!(step.Minor > 0)) return values;
  const auto first = static_cast<long long>(std::ceil(Snapped(min / step.Minor)));
  const auto last = static_cast<long long>(std::floor(Snapped(max / step.Minor)));
  for (long long i = first; i <= last; ++i) {
    values.push_back(static_cast<double>(i) * step.Minor);
    if (labelled != nullptr) labelled->push_back(i % 5 == 0);
  }
  return values;
}

QPointF DataToPixel(const TPlotRange& view, const TPixelRect& plot, bool xOnTop, double x, double y) {
  const double column = plot.Left + std::round((x - view.XMin) / (view.XMax - view.XMin) * plot.Width());
  const double r = std::round((y - view.YMin) / (view.YMax - view.YMin) * plot.Height());
  return {column, xOnTop ? plot.Top + r : plot.Bottom - r};
}

QPointF FreeLegendCorner(const TGraphPlot& graph, const TPlotRange& view, const TPixelRect& plot, QSizeF size,
                         double margin) {
  const double right = plot.Right - size.width() - margin;
  const double bottom = plot.Bottom - size.height() - margin;
  const QPointF corners[] = {{right, bottom},
                             {plot.Left + margin, bottom},
                             {right, plot.Top + margin},
                             {plot.Left + margin, plot.Top + margin}};
  // Pixels of the lines between data points, about every four pixels along each line.
  constexpr double kSampleSpacing = 4.0;
  QPointF best = corners[0];
  std::pair<int, int> leastCovered{std::numeric_limits<int>::max(), 0};
  for (const QPointF& corner : corners) {
    const QRectF box(corner, size);
    std::pair<int, int> covered{0, 0};
    for (const TLegendEntry& entry : graph.LegendEntries(true)) {
      const TLine& curve = graph.Curve(entry.Curve);
      for (std::size_t j = 0; j < curve.Points.size(); ++j) {
        const QPointF point = DataToPixel(view, plot, graph.XOnTop, curve.Points[j].X, curve.Points[j].Y);
        covered.first += box.contains(point) ? 1 : 0;
        if (j + 1 == curve.Points.size()) continue;
        const QPointF next = DataToPixel(view, plot, graph.XOnTop, curve.Points[j + 1].X, curve.Points[j + 1].Y);
        const QPointF step = next - point;
        const int samples = std::clamp(static_cast<int>(std::hypot(step.x(), step.y()) / kSampleSpacing), 1, 200);
        for (int k = 1; k < samples; ++k) covered.second += box.contains(point + step * (double(k) / samples)) ? 1 : 0;
      }
    }
    if (covered < leastCovered) {
      leastCovered = covered;
      best = corner;
    }
  }
  return best;
}

QPointF PixelToData(const TPlotRange& view, const TPixelRect& plot, bool xOnTop, QPointF pixel) {
  const double column = std::clamp(pixel.x(), double(plot.Left), double(plot.Right));
  const double row = std::clamp(pixel.y(), double(plot.Top), double(plot.Bottom));
  const double fromTop = (row - plot.Top) / std::max(1, plot.Height());
  const double x = view.XMin + (column - plot.Left) / std::max(1, plot.Width()) * (view.XMax - view.XMin);
  const double y =
      xOnTop ? view.YMin + fromTop * (view.YMax - view.YMin) : view.YMax - fromTop * (view.YMax - view.YMin);
  return {x, y};
}

namespace {

// One axis of a zoomed view from lo .. hi, at least 1/20 of the full extent and inside it.
void ZoomAxis(double fullMin, double fullMax, double& lo, double& hi) {
  const double least = (fullMax - fullMin) / 20;
  if (hi - lo >= least) return;
  const double centre = (lo + hi) / 2;
  lo = centre - least / 2;
  hi = centre + least / 2;
  if (lo < fullMin) {
    hi += fullMin - lo;
    lo = fullMin;
  } else if (hi > fullMax) {
    lo -= hi - fullMax;
    hi = fullMax;
  }
}

void ZoomOutAxis(double fullMin, double fullMax, double viewMin, double viewMax, double pointer, double& lo,
                 double& hi) {
  const double half = std::min(viewMax - viewMin, (fullMax - fullMin) / 2);
  const double centre = std::clamp(pointer, fullMin + half, fullMax - half);
  lo = centre - half;
  hi = centre + half;
}

}  // namespace

TPlotRange ZoomToBand(const TPlotRange& full, QPointF corner1, QPointF corner2) {
  TPlotRange view{std::min(corner1.x(), corner2.x()), std::max(corner1.x(), corner2.x()),
                  std::min(corner1.y(), corner2.y()), std::max(corner1.y(), corner2.y())};
  ZoomAxis(full.XMin, full.XMax, view.XMin, view.XMax);
  ZoomAxis(full.YMin, full.YMax, view.YMin, view.YMax);
  return view;
}

TPlotRange ZoomOut(const TPlotRange& full, const TPlotRange& view, QPointF centre) {
  TPlotRange result;
  ZoomOutAxis(full.XMin, full.XMax, view.XMin, view.XMax, centre.x(), result.XMin, result.XMax);
  ZoomOutAxis(full.YMin, full.YMax, view.YMin, view.YMax, centre.y(), result.YMin, result.YMax);
  return result;
}

int MarkerKind(int curveIndex) { return curveIndex % 10 + 1; }

std::vector<QPointF> MarkerVertices(int kind, QPointF centre, int pixelsPerInchX, int pixelsPerInchY) {
  std::vector<double> degrees;
  if (kind == 1) {
    degrees = {180, 300, 60};
  } else if (kind == 2) {
    degrees = {45, 135, 225, 315};
  } else {
    for (int vertex = 0; vertex < kind; ++vertex) degrees.push_back(360.0 * vertex / kind);
  }
  const double rx = pixelsPerInchX / 32.0;
  const double ry = pixelsPerInchY / 32.0;
  std::vector<QPointF> vertices;
  for (double angle : degrees) {
    const double a = angle * std::numbers::pi / 180;
    // Screen rows grow downward, so a vertex above the centre has a smaller row.
    vertices.emplace_back(centre.x() + rx * std::cos(a), centre.y() - ry * std::sin(a));
  }
  return vertices;
}

void MarkListedCurves(TGraphPlot& graph) {
  constexpr int kMaxListedAtOpening = 20;
  for (int line = 0; line < graph.LineCount(); ++line) {
    graph.Curve(line).Listed = !graph.LimitListed || line < kMaxListedAtOpening;
  }
}

}  // namespace velto::frontend
