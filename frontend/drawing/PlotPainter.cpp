#include "PlotPainter.h"

#include "Hatching.h"
#include "NumberText.h"
#include "PltData.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>

namespace velto::frontend {
namespace {

// Fills the rectangle of a soil layer by its fill code: 1 clay (dashes on white), 7 sand (dots on
// cream), 2 to 6 hatches; any other code leaves it unfilled. The fills are drawn stroke by stroke,
// so SVG pictures keep them; their pitch is a twelfth of an inch on every surface.
void FillLayer(QPainter& painter, const QRectF& rect, int code, int pixelsPerInch) {
  struct Fill {
    QColor background;
    Hatch hatch;
    QColor ink;
  };
  std::optional<Fill> fill;
  switch (code) {
    case 1: fill = Fill{Qt::white, Hatch::Dashes, QColor(90, 90, 90)}; break;
    case 2: fill = Fill{{}, Hatch::FallingDiagonal, Qt::black}; break;
    case 3: fill = Fill{{}, Hatch::Cross, Qt::black}; break;
    case 4: fill = Fill{{}, Hatch::DiagonalCross, Qt::black}; break;
    case 5: fill = Fill{{}, Hatch::Horizontal, Qt::black}; break;
    case 6: fill = Fill{{}, Hatch::Vertical, Qt::black}; break;
    case 7: fill = Fill{QColor(255, 248, 220), Hatch::Dots, QColor(150, 110, 40)}; break;
    default: return;
  }
  if (fill->background.isValid()) painter.fillRect(rect, fill->background);
  painter.setPen(QPen(fill->ink, std::max(1, pixelsPerInch / 96)));
  DrawHatch(painter, rect, fill->hatch, pixelsPerInch / 12.0);
}

QRectF ToRect(const TPixelRect& r) { return QRectF(QPointF(r.Left, r.Top), QPointF(r.Right, r.Bottom)); }

void DrawTitles(QPainter& painter, const TGraphPlot& graph, const TPlotDrawing& d, int F) {
  const TPixelRect& page = d.Page;
  const QRectF pageRect(page.Left, page.Top, page.Width(), page.Height());
  const bool print = d.Surface == PlotSurface::Printout;
  const bool titleAbove = !graph.Title.isEmpty() && graph.TitleOnTop;
  const bool titleBelow = !graph.Title.isEmpty() && !graph.TitleOnTop;
  painter.setFont(GraphFont(F, true));
  painter.setPen(Qt::black);
  if (graph.XOnTop) {
    const double top = page.Top + (titleAbove ? (print ? d.PixelsPerInchY / 4 : F / 8 + F) : 0);
    painter.drawText(QRectF(pageRect.left(), top, pageRect.width(), F * 1.3), Qt::AlignHCenter | Qt::AlignTop,
                     graph.XAxisTitle());
  } else {
    const double bottom = page.Bottom - (titleBelow ? (print ? d.PixelsPerInchY / 2 : F / 8 + F) : 0);
    painter.drawText(QRectF(pageRect.left(), bottom - F * 1.3, pageRect.width(), F * 1.3),
                     Qt::AlignHCenter | Qt::AlignBottom, graph.XAxisTitle());
  }
  painter.save();
  painter.translate(page.Left, page.Top + page.Height() / 2.0);
  painter.rotate(-90);
  painter.drawText(QRectF(-page.Height() / 2.0, 0, page.Height(), F * 1.3), Qt::AlignHCenter | Qt::AlignTop,
                   graph.YAxisTitle());
  painter.restore();
  if (!graph.Title.isEmpty()) {
    const Qt::Alignment vertical = graph.TitleOnTop ? Qt::AlignTop : Qt::AlignBottom;
    painter.drawText(pageRect, Qt::AlignHCenter | vertical, graph.Title);
  }
}

// A grid label: four significant digits, or as many as a whole number up to seven digits needs,
// so that loads of 10000 kN and more read 11000 rather than 1.1E4. A value within rounding of
// zero reads 0.
QString TickLabel(double value, const TTickStep& step) {
  if (std::abs(value) < step.Minor * 1e-6) return QStringLiteral("0");
  const int integerDigits = static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
  return FormatGeneral(value, integerDigits > 4 && integerDigits <= 7 ? integerDigits : 4);
}

void DrawGrid(QPainter& painter, const TGraphPlot& graph, const TPlotDrawing& d, const TPixelRect& plot, int F) {
  TTickStep xStep;
  TTickStep yStep;
  const TPlotRange& v = d.View;
  if (!TickSteps(v.XMin, v.XMax, plot.Width(), F, xStep) || !TickSteps(v.YMin, v.YMax, plot.Height(), F, yStep)) return;
  const int px = d.PixelsPerInchX;
  const int py = d.PixelsPerInchY;
  QPen tickPen(Qt::black, 1);
  tickPen.setCosmetic(true);
  QPen gridPen(QColor(128, 128, 128), 1, Qt::DotLine);
  gridPen.setCosmetic(true);
  painter.setFont(GraphFont(F));
  const QFontMetricsF metrics(painter.font());

  std::vector<bool> labelled;
  const std::vector<double> xs = TickValues(v.XMin, v.XMax, xStep, &labelled);
  const double xEdge = graph.XOnTop ? plot.Top : plot.Bottom;
  const double xTick = graph.XOnTop ? py / 16.0 : -py / 16.0;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const double column = DataToPixel(v, plot, graph.XOnTop, xs[i], v.YMin).x();
    painter.setPen(tickPen);
    painter.drawLine(QPointF(column, xEdge), QPointF(column, xEdge + xTick));
    if (!labelled[i]) continue;
    painter.setPen(gridPen);
    painter.drawLine(QPointF(column, plot.Top), QPointF(column, plot.Bottom));
    painter.setPen(Qt::black);
    const QString label = TickLabel(xs[i], xStep);
    const double width = metrics.horizontalAdvance(label);
    if (graph.XOnTop) {
      painter.drawText(QPointF(column - width / 2, plot.Top - py / 32.0 - metrics.descent()), label);
    } else {
      painter.drawText(QPointF(column - width / 2, plot.Bottom + py / 16.0 + metrics.ascent()), label);
    }
  }
  const std::vector<double> ys = TickValues(v.YMin, v.YMax, yStep, &labelled);
  for (std::size_t i = 0; i < ys.size(); ++i) {
    const double row = DataToPixel(v, plot, graph.XOnTop, v.XMin, ys[i]).y();
    painter.setPen(tickPen);
    painter.drawLine(QPointF(plot.Left, row), QPointF(plot.Left + px / 16.0, row));
    if (!labelled[i]) continue;
    painter.setPen(gridPen);
    painter.drawLine(QPointF(plot.Left, row), QPointF(plot.Right, row));
    painter.setPen(Qt::black);
    const QString label = TickLabel(ys[i], yStep);
    painter.save();
    painter.translate(plot.Left - px / 32.0 - metrics.descent(), row + metrics.horizontalAdvance(label) / 2);
    painter.rotate(-90);
    painter.drawText(QPointF(0, 0), label);
    painter.restore();
  }
}

void DrawMarker(QPainter& painter, int curveIndex, QPointF centre, const TPlotDrawing& d) {
  const std::vector<QPointF> vertices =
      MarkerVertices(MarkerKind(curveIndex), centre, d.PixelsPerInchX, d.PixelsPerInchY);
  painter.drawPolygon(vertices.data(), static_cast<int>(vertices.size()));
}

void DrawCurves(QPainter& painter, const TGraphPlot& graph, const TPlotDrawing& d, const TPixelRect& plot) {
  if (graph.LineCount() == 0 || graph.PointCount() < 2) return;
  painter.save();
  painter.setClipRect(ToRect(plot).adjusted(0, 0, 1, 1));
  painter.setBrush(Qt::NoBrush);
  const int width = (static_cast<int>(std::lround(d.PixelsPerInchX / 300.0)) + 1) * std::max(1, graph.WidthLine);
  QPolygonF line;
  for (const TLegendEntry& entry : graph.LegendEntries(true)) {
    const TLine& curve = graph.Curve(entry.Curve);
    QPen pen(CurveColor(entry.Position), width);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    line.clear();
    for (const TFloatPoint& p : curve.Points) line << DataToPixel(d.View, plot, graph.XOnTop, p.X, p.Y);
    painter.drawPolyline(line);
    if (graph.Markers <= 0) continue;
    for (int j = 0; j < line.size(); j += graph.Markers) DrawMarker(painter, entry.Curve, line[j], d);
  }
  painter.restore();
}

void DrawLegendBox(QPainter& painter, const TGraphPlot& graph, const TPlotDrawing& d, const TPixelRect& plot, int F) {
  const std::vector<TLegendEntry> entries = graph.LegendEntries(true);
  if (entries.empty()) return;
  painter.setFont(GraphFont(F));
  const QFontMetricsF metrics(painter.font());
  double widest = 0;
  for (const TLegendEntry& e : entries)
    widest = std::max(widest, metrics.horizontalAdvance(graph.Curve(e.Curve).DisplayName()));
  const int px = d.PixelsPerInchX;
  const int py = d.PixelsPerInchY;
  const double rowHeight = F + py / 32.0;
  const double width = widest + 3 * px / 16.0;
  const double height = rowHeight * static_cast<double>(entries.size()) + py / 32.0;
  double left = plot.Left + plot.Width() * d.LegendFraction.x();
  double top = plot.Top + plot.Height() * d.LegendFraction.y();
  if (d.LegendInFreeCorner) {
    const QPointF corner = FreeLegendCorner(graph, d.View, plot, QSizeF(width, height), py / 16.0);
    left = corner.x();
    top = corner.y();
  }
  left = std::clamp(left, double(plot.Left), std::max(double(plot.Left), plot.Right - width));
  top = std::clamp(top, double(plot.Top), std::max(double(plot.Top), plot.Bottom - height));
  QPen outline(Qt::black, 1);
  outline.setCosmetic(true);
  painter.setPen(outline);
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(left, top, width, height));
  painter.setBrush(Qt::NoBrush);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const double middle = top + py / 32.0 + rowHeight * static_cast<double>(i) + F / 2.0;
    const QColor color = CurveColor(entries[i].Position);
    QPen pen(color, static_cast<int>(std::lround(px / 300.0)) + 1);
    painter.setPen(pen);
    if (graph.Markers > 0)
      DrawMarker(painter, entries[i].Curve, QPointF(left + px / 16.0, middle), d);
    else
      painter.drawLine(QPointF(left + px / 32.0, middle), QPointF(left + 3 * px / 32.0, middle));
    painter.drawText(QRectF(left + px / 8.0, middle - F / 2.0 - 2, width, F + 4), Qt::AlignLeft | Qt::AlignVCenter,
                     graph.Curve(entries[i].Curve).DisplayName());
  }
}

void DrawLayers(QPainter& painter, const TGraphPlot& graph, const TPlotDrawing& d, const TPlotLayout& layout) {
  const TPixelRect& strip = layout.Layers;
  const TPixelRect& plot = layout.Plot;
  painter.setFont(GraphFont(14 * d.PixelsPerInchY / 96));
  const QFontMetricsF metrics(painter.font());
  QPen outline(Qt::black, 1);
  outline.setCosmetic(true);
  double top = plot.Top;
  for (int layer = 0; layer < graph.LayerCount(); ++layer) {
    const TLine& line = graph.LayerLine(layer);
    if (line.Points.empty()) continue;
    const double bottom =
        std::min(double(plot.Bottom), DataToPixel(d.View, plot, true, d.View.XMin, line.Points[0].Y).y());
    if (bottom <= top) continue;
    const QRectF rect(QPointF(strip.Left, top), QPointF(strip.Right, bottom));
    FillLayer(painter, rect, static_cast<int>(line.Points[0].X), d.PixelsPerInchY);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    const QString name = line.DisplayName();
    const QSizeF size(metrics.horizontalAdvance(name) + 4, metrics.height());
    if (size.height() < rect.height()) {
      const QRectF label(rect.center() - QPointF(size.width() / 2, size.height() / 2), size);
      painter.fillRect(label, Qt::white);
      painter.setPen(Qt::black);
      painter.drawText(label, Qt::AlignCenter, name);
    }
    top = bottom;
    if (top >= plot.Bottom) break;
  }
  painter.setBrush(Qt::NoBrush);
}

}  // namespace

QColor CurveColor(int listedPosition) {
  const TRgb& c = CurvePalette[static_cast<std::size_t>(listedPosition) % CurvePalette.size()];
  return QColor(c.Red, c.Green, c.Blue);
}

QFont GraphFont(int pixelHeight, bool bold) {
  QFont font(QStringLiteral("Times New Roman"));
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(std::max(1, pixelHeight));
  font.setBold(bold);
  return font;
}

int GraphTextHeight(const TGraphPlot& graph, int pixelsPerInchY) {
  return graph.SizeFont * 14 * pixelsPerInchY / (10 * 96);
}

TPlotLayout DrawGraph(QPainter& painter, const TGraphPlot& graph, const TPlotDrawing& d) {
  const int F = GraphTextHeight(graph, d.PixelsPerInchY);
  const TPlotLayout layout = LayoutPlot(d.Page, F, d.PixelsPerInchX, d.PixelsPerInchY, graph, d.Surface);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  // The page's right and bottom edges are its last pixels, so the page is one wider and higher.
  painter.fillRect(QRectF(d.Page.Left, d.Page.Top, d.Page.Width() + 1, d.Page.Height() + 1), Qt::white);
  if (d.Page.Width() < d.PixelsPerInchX || d.Page.Height() < d.PixelsPerInchY) {
    painter.restore();
    return layout;
  }
  DrawTitles(painter, graph, d, F);
  DrawGrid(painter, graph, d, layout.Plot, F);
  DrawCurves(painter, graph, d, layout.Plot);
  if (d.LegendBox) DrawLegendBox(painter, graph, d, layout.Plot, F);
  if (layout.HasLayers) DrawLayers(painter, graph, d, layout);
  QPen frame(Qt::black, 1);
  frame.setCosmetic(true);
  painter.setPen(frame);
  painter.setBrush(Qt::NoBrush);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.drawRect(ToRect(layout.Plot));
  painter.restore();
  return layout;
}

}  // namespace velto::frontend
